/*
 * Draws the short-lived overlays of the combat screens, each sprite keeping its own frame counter
 * that its Update advances. Create loads or builds the surface and sets its colour key, Show
 * places it and restarts the count, and Update hides or moves it until the count runs out. The
 * strike effect differs: its Play blocks, running display frames itself until the strip has been
 * shown.
 */
#include "sea/CCombatSprites.h"

#include "engine/CSurfaceTextArea.h"
#include "engine/Random.h"
#include "engine/Rect.h"
#include "ui/CViewManager.h"
#include "ui/MessageMacros.h"

namespace {

constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr int kMessageBoxPicture = 2;
constexpr int kPlayerMarkerPicture = 6;
constexpr int kFirstEffectPicture = 8;
constexpr RECT kMessageTextRect{32, 13, 320, 67};
constexpr SIZE kMessageLineSpacing{0, 2};
constexpr SIZE kDamageSize{38, 14};

// Takes the transparent colour from the top left pixel, so a picture keyed this way must have
// background in that corner.
void KeyByCorner(CSurfaceSprite& sprite)
{
    sprite.SetColourKey(uint32_t(sprite.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
}

RECT At(POINT p, int w, int h) { return RECT{p.x, p.y, p.x + w, p.y + h}; }

} // namespace

int CCombatMesSprite::Create(POINT topLeft, int mirrored)
{
    m_mirrored = mirrored;
    if (!LoadBitmapEntry(kCombatArchive, kMessageBoxPicture, mirrored))
        return 0;
    KeyByCorner(*this);
    if (!m_text.Create(GetSize()))
        return 0;
    m_text.FillRect(nullptr, m_text.MakePixel(kMagenta));
    m_text.SetColourKey(m_text.MakePixel(kMagenta));
    CModelFlatSprite::Show(At(topLeft, GetWidth(), GetHeight()), kCombatTopLayer, nullptr);
    m_text.CModelFlatSprite::Show(At(topLeft, GetWidth(), GetHeight()), kCombatTopLayer, nullptr);
    // Showing and hiding at once leaves the rectangle stored in both sprites; the later Show has
    // no position argument and reads it back with GetDestRect.
    CModelFlatSprite::Hide();
    m_text.CModelFlatSprite::Hide();
    return 1;
}

int CCombatMesSprite::Release()
{
    m_text.CModelFlatSprite::Hide();
    m_text.CSurface::Release();
    CModelFlatSprite::Hide();
    // The qualified call goes straight to the base, so it does not come back into this override.
    return CSurface::Release();
}

// A call while a message is still up replaces the text and starts the count again.
void CCombatMesSprite::Show(const char* text, int duration)
{
    if (!IsCreated())
        return;
    m_counter = 0;
    m_duration = duration;
    const RECT dest = GetDestRect();
    CModelFlatSprite::Show(dest, kCombatTopLayer, nullptr);
    m_text.CModelFlatSprite::Show(dest, kCombatTopLayer, nullptr);
    // Wipes the previous message back to the key colour, or the new text would be drawn over the
    // old.
    m_text.FillRect(nullptr, m_text.MakePixel(kMagenta));
    char expanded[1024];
    ExpandMessageMacros(expanded, sizeof expanded, text ? text : "", nullptr);
    CSurfaceTextArea area(&m_text);
    area.SetRect(&kMessageTextRect);
    area.SetSpacing(&kMessageLineSpacing);
    area.SetBreakRules(1);
    area.SetTextColour(MakeColourRef(0, 0, 0));
    area.Home();
    if (area.BeginDraw()) {
        area.Write(expanded);
        area.EndDraw();
    }
    m_text.Invalidate();
}

void CCombatMesSprite::Update()
{
    // The count moves only while the box is shown. With a duration of 3, two updates leave it up
    // and the third hides it; 0 or 1 hides it on the first.
    if (!IsShown() || ++m_counter < m_duration)
        return;
    CModelFlatSprite::Hide();
    m_text.CModelFlatSprite::Hide();
}

int CDamageAnimeSprite::Create()
{
    if (!CSurface::Create(kDamageSize))
        return 0;
    SetColourKey(MakePixel(kMagenta));
    FillRect(nullptr, MakePixel(kMagenta));
    CModelFlatSprite::Show(At(POINT{0, 0}, kDamageSize.cx, kDamageSize.cy), kCombatTopLayer, nullptr);
    CModelFlatSprite::Hide();
    return 1;
}

void CDamageAnimeSprite::Show(int side, int value)
{
    if (!IsCreated())
        return;
    FillRect(nullptr, MakePixel(kMagenta));
    CSurfaceTextArea area(this);
    area.SetTextColour(MakeColourRef(255, 240, 96));
    if (area.BeginDraw()) {
        area.Printf("%d", value);
        area.EndDraw();
    }
    // Side 1 gets the left spot, any other value the right one, 32 px apart.
    const POINT at{side == 1 ? 216 : 248, 216};
    m_counter = 0;
    CModelFlatSprite::Show(At(at, kDamageSize.cx, kDamageSize.cy), kCombatTopLayer, nullptr);
    Invalidate();
}

void CDamageAnimeSprite::Update()
{
    if (!IsShown())
        return;
    if (++m_counter >= kFrames) {
        CModelFlatSprite::Hide();
        return;
    }
    const RECT r = GetDestRect();
    // Each step starts from the current place, so the sideways jitter adds up; draws of 0, 1 and 2
    // shift it by -2, 0 and 2 px. The 16th update hides instead of moving, so the number rises 15
    // times, from y 216 to 186.
    MoveTo(POINT{r.left + 2 * GetRandom(3) - 2, r.top - 2});
}

int CEffectAnimeSprite::Create(int kind, POINT topLeft, uint32_t layer)
{
    m_kind = kind;
    auto strip = std::make_unique<CSurface>();
    if (!strip->LoadBitmapEntry(kCombatArchive, kFirstEffectPicture + kind, 0))
        return 0;
    strip->SetColourKey(uint32_t(strip->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    // The frames are stacked vertically: a strip 440 px high gives 5. Leftover rows are ignored,
    // and a strip lower than one frame fails.
    const int frames = strip->GetHeight() / kHeight;
    if (frames <= 0)
        return 0;
    ResetAnimation();
    SetPicture(std::move(strip), frames);
    std::vector<uint32_t> order;
    for (int i = 0; i < frames; ++i)
        order.push_back(uint32_t(i));
    SetFrames(order.data(), frames);
    // Each frame holds for two display frames, three for the strike flash.
    SetTicksPerFrame(kind == 0 ? 3 : 2);
    Show(At(topLeft, kWidth, kHeight), layer);
    return 1;
}

void CEffectAnimeSprite::Play()
{
    // Five frames at 2 ticks run 10 display frames.
    const int frames = GetFramesInStrip() * GetTicksPerFrame();
    const int wasSuspended = g_viewManager.IsInputSuspended();
    g_viewManager.SuspendInput(1);
    for (int f = 0; f < frames; ++f)
        g_viewManager.RunFrame();
    // Puts back the earlier state instead of plain 0, so input that a caller had already suspended
    // stays suspended.
    g_viewManager.SuspendInput(wasSuspended);
}

int CWinMarkerSprite::Create(int kind, POINT start, POINT end)
{
    m_start = start;
    m_end = end;
    m_counter = 0;
    if (!LoadBitmapEntry(kCombatArchive, kPlayerMarkerPicture + kind, 0))
        return 0;
    KeyByCorner(*this);
    CModelFlatSprite::Show(At(start, GetWidth(), GetHeight()), kCombatTopLayer, nullptr);
    return 1;
}

void CWinMarkerSprite::Update()
{
    const RECT r = GetDestRect();
    // Arrival ends the counting too, so the step never passes the flight length. Equal start and
    // end points count as arrived from the beginning.
    if (r.left == m_end.x && r.top == m_end.y)
        return;
    if (++m_counter <= kWaitFrames)
        return;
    // Updates 1 to 20 only count; the 21st is step 1 of 30 and the 50th is step 30, the end point.
    MoveTo(InterpolatePoint(m_start, m_end, m_counter - kWaitFrames, kFlightFrames));
}
