/*
 * Builds the shared effects and pictures, lends some of them to the view manager, the display and
 * the message window, and takes them back before they are destroyed. Load starts with Release, so
 * it can be repeated, and ends with Connect, once the objects to lend exist. Fades go through Mask
 * and Unmask, which keep at most one masker in force at a time.
 */
#include "ui/CScreenEffect.h"

#include "engine/CDisplayManager.h"
#include "engine/CPalette.h"
#include "ui/CViewManager.h"

CScreenEffect g_screenEffect;

namespace {

constexpr const char* kCursorArchive = "mainbox.tv4";
constexpr int kFirstCursorImage = 5;
constexpr int kCursorPalette = 5;
constexpr const char* kDigitArchive = "ScEffect.tv4";

// The top-left pixel gives the colour key of the whole surface; a negative result leaves the key
// as it was.
void KeyByTopLeft(CSurfaceBase& s)
{
    int32_t key = s.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
    if (key >= 0)
        s.SetColourKey(uint32_t(key));
}

// The display's hook is a plain function pointer with no object to go with it, hence the way
// through the global.
void AddRisingText(const char* text, int x, int y, int rise, uint32_t order)
{
    g_screenEffect.GetSmokeManager().AddText(text, POINT{x, y}, rise, order);
}

} // namespace

CScreenEffect::CScreenEffect() = default;

CScreenEffect::~CScreenEffect()
{
    // At exit the view manager may already be gone; nothing is left to
    // unhook then.
    if (!CViewManager::IsAlive())
        m_loaded = 0;
    Release();
}

void CScreenEffect::Connect(int on)
{
    // The hooks are read, changed and stored back, so that fields not touched here keep their
    // values.
    SViewManagerHooks hooks = g_viewManager.GetHooks();
    if (on) {
        hooks.frames = &m_viewFrames;
        hooks.framePieces = &m_framePieces;
    } else {
        // On the way out a hook is cleared only if it still points to this object's member;
        // another owner's stays.
        if (hooks.frames == &m_viewFrames)
            hooks.frames = nullptr;
        if (hooks.framePieces == &m_framePieces)
            hooks.framePieces = nullptr;
    }
    g_viewManager.SetHooks(hooks);
    SFrameRateHooks rate = g_displayManager.GetFrameRateHooks();
    rate.addRisingText = on ? &AddRisingText : nullptr;
    g_displayManager.SetFrameRateHooks(rate);
    // Hand the message window its cursor and caption strip only while they
    // are ours; a later owner's are left alone.
    if (on) {
        SMessageEffects effects;
        effects.waitCursor = m_cursorStrip.get();
        effects.caption = m_captionLink.get();
        SetMessageEffects(effects);
    } else {
        const SMessageEffects& now = GetMessageEffects();
        if (now.waitCursor == m_cursorStrip.get() && now.caption == m_captionLink.get())
            SetMessageEffects(SMessageEffects{});
    }
}

RECT CScreenEffect::CCaptionLink::GetScreenRect() const
{
    RECT r{};
    m_strip.GetRect(&r);
    return r;
}

int CScreenEffect::Load()
{
    Release();
    m_loaded = 1;
    m_balloon.Create();
    m_mesBalloon.Create();
    m_smoke.Create();
    m_framePieces.Load();

    m_cursorStrip = std::make_unique<CSurface>();
    if (m_cursorStrip->Create(SIZE{kCursorFrame, kCursorFrame * kCursorFrames})) {
        CPalette palette;
        if (palette.LoadEntry(kCursorArchive, kCursorPalette)) {
            // Image 5 + f goes to the cell at y = 32f: frame 2 is image 7, at 64 to 96. An
            // unreadable image is skipped and the others keep their places.
            for (int f = 0; f < kCursorFrames; ++f) {
                CSurface frame;
                if (!frame.LoadIndexedEntryWithPalette(kCursorArchive, kFirstCursorImage + f, palette, 0))
                    continue;
                RECT dst{0, kCursorFrame * f, kCursorFrame, kCursorFrame * (f + 1)};
                RECT src{0, 0, frame.GetWidth(), frame.GetHeight()};
                m_cursorStrip->BltClipped(frame.GetSurface(), 0, dst, src);
            }
            // Read after the frames are copied: the corner of frame 0 gives the key for all four.
            KeyByTopLeft(*m_cursorStrip);
        }
    }
    for (int i = 0; i < 2; ++i) {
        m_digits[i] = std::make_unique<CSurface>();
        if (m_digits[i]->LoadBitmapEntry(kDigitArchive, i, 0))
            KeyByTopLeft(*m_digits[i]);
    }
    m_caption = std::make_unique<CCaptionSurfaceSprite>();
    if (m_caption->Create())
        m_caption->Show();
    m_captionLink = std::make_unique<CCaptionLink>(*m_caption);
    // Last, because it hands out the raw pointers of the cursor strip and the caption link made
    // above.
    Connect(1);
    return 1;
}

void CScreenEffect::Release()
{
    // Every step below finds nothing to do the second time; only the hooks
    // need the flag, as the managers they live in may be gone at exit.
    if (m_loaded)
        Connect(0);
    m_loaded = 0;
    // The link holds a reference to the caption strip, so it goes first. Connect(0) has to run
    // before both, as it compares the message window's pointers with these.
    m_captionLink.reset();
    if (m_caption) {
        m_caption->Hide();
        m_caption.reset();
    }
    for (auto& font : m_digits)
        font.reset();
    m_cursorStrip.reset();
    m_framePieces.Release();
    m_viewFrames.Hide(kHoverFrame);
    m_viewFrames.Hide(kFocusFrame);
    m_smoke.Release();
    m_balloon.Release();
    m_mesBalloon.Release();
    // Before the masker's own Release: the fade back in needs the cover, and without one the
    // screen would be uncovered at once.
    Unmask();
    m_masker.Release();
}

void CScreenEffect::Mask(CScreenMasker* masker)
{
    Unmask();
    if (!masker)
        return;
    // The masker is only pointed to, so it must stay alive until it is lifted.
    m_mask = masker;
    masker->Mask();
}

void CScreenEffect::Unmask()
{
    if (!m_mask)
        return;
    CScreenMasker* mask = m_mask;
    // Cleared before the effect, which may run whole frames: a call to Unmask made meanwhile finds
    // nothing to lift.
    m_mask = nullptr;
    mask->Unmask();
}

void CScreenEffect::FadeOut(int toBlack, int frames)
{
    m_masker.SetToBlack(toBlack);
    if (frames >= 0)
        m_masker.SetFrameCount(frames);
    // If this masker already covers the screen, Mask first lifts it, with the colour and count
    // just set.
    Mask(&m_masker);
}

void CScreenEffect::FadeIn(int toBlack, int frames)
{
    m_masker.SetToBlack(toBlack);
    if (frames >= 0)
        m_masker.SetFrameCount(frames);
    // Lifts whichever masker is in force; the colour and count above matter only if it is
    // m_masker.
    Unmask();
}

int CScreenEffect::DrawDigits(CSurfaceBase* target, const char* text, int font, const POINT* at)
{
    CSurface* digits = GetDigitFont(font);
    if (!target || !text || !digits || !digits->GetSurface())
        return 1;
    POINT p = at ? *at : POINT{0, 0};
    for (const char* c = text; *c; ++c, p.x += kDigitCell) {
        if (*c < '0' || *c > '9')
            continue;
        int d = *c - '0';
        // The digits stand one below another in the picture: 7 is taken from rows 84 to 96.
        RECT src{0, kDigitCell * d, kDigitCell, kDigitCell * (d + 1)};
        RECT dst{p.x, p.y, p.x + kDigitCell, p.y + kDigitCell};
        target->BltClipped(digits->GetSurface(), 1, dst, src);
    }
    return 1;
}
