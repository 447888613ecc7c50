/*
 * Draws the flat pictures around and over the sea view. Create loads or paints a picture and then
 * puts the sprite on the screen, releasing everything if a step fails; the still picture is set up
 * in ShowSurface instead. The Draw methods go through DrawPicture, which copies just the part
 * lying in the area being updated. A new speed, a pause or a change of battle only stores a value
 * and invalidates the sprite, leaving the painting to the next Draw.
 */
#include "sea/CFrameSprite.h"

#include "engine/CRenderTarget.h"
#include "engine/CSurface.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "world/CMobileShipElement.h"

#include <algorithm>

namespace {

// The picture of an entry with its own top-left pixel as its key, or null.
std::unique_ptr<CSurface> LoadPicture(int entry, int palette)
{
    auto picture = std::make_unique<CSurface>();
    if (!picture->LoadIndexedEntry(kOceanFrameArchive, entry, palette, 0))
        return nullptr;
    // The key takes effect in a copy made with kBltKeySource; the sprites that load through here
    // pass no such flag and are copied whole.
    picture->SetColourKey(uint32_t(picture->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    return picture;
}

// The picture copied to the rectangle's top-left over the update area;
// `width` limits it from the left edge.
int DrawPicture(CRenderTarget& target, const RECT& rect, CSurface* picture, int flags, int width = -1)
{
    RECT clip;
    if (!picture || !target.GetClippedUpdateRect(rect, &clip))
        return 0;
    // Moves the right edge alone, so the bar grows from the left; a clip lying wholly past the
    // width becomes empty and returns below.
    if (width >= 0)
        clip.right = std::min<int32_t>(clip.right, rect.left + width);
    if (clip.left >= clip.right)
        return 0;
    RECT src{clip.left - rect.left, clip.top - rect.top, clip.right - rect.left, clip.bottom - rect.top};
    // A picture smaller than its rectangle is not stretched: the source is cut to the picture's
    // size and the target is built from what is left.
    src.right = std::min<int32_t>(src.right, picture->GetWidth());
    src.bottom = std::min<int32_t>(src.bottom, picture->GetHeight());
    if (src.left >= src.right || src.top >= src.bottom)
        return 0;
    RECT dst{clip.left, clip.top, clip.left + (src.right - src.left), clip.top + (src.bottom - src.top)};
    return target.BltFrom(&dst, picture, &src, flags | kBltWait);
}

} // namespace

// ---- frame pieces

CFrameSprite::CFrameSprite() = default;
CFrameSprite::~CFrameSprite() { Release(); }

int CFrameSprite::Create(const RECT& rect, int imageEntry, int paletteEntry)
{
    Release();
    m_rect = rect;
    m_picture = LoadPicture(imageEntry, paletteEntry);
    if (!m_picture || !AddToScreen(kOrder)) {
        Release();
        return 0;
    }
    Invalidate();
    return 1;
}

void CFrameSprite::Release()
{
    RemoveFromScreen();
    m_picture.reset();
}

int CFrameSprite::Draw(CRenderTarget& target) { return DrawPicture(target, m_rect, m_picture.get(), 0); }

// ---- right panel

CRightFrameSprite::CRightFrameSprite() = default;
CRightFrameSprite::~CRightFrameSprite() { Release(); }

int CRightFrameSprite::Create(const RECT& rect)
{
    Release();
    m_rect = rect;
    m_sailing = LoadPicture(kSailingEntry, 0);
    m_battlePicture = LoadPicture(kBattleEntry, 0);
    // Read here so that the first Draw has the right picture and Update reacts to changes from now
    // on.
    m_battle = GetMobileShipElement()->IsBattleActive();
    if (!m_sailing || !m_battlePicture || !AddToScreen(kOrder)) {
        Release();
        return 0;
    }
    Invalidate();
    return 1;
}

void CRightFrameSprite::Release()
{
    RemoveFromScreen();
    m_sailing.reset();
    m_battlePicture.reset();
}

void CRightFrameSprite::Update()
{
    const int battle = GetMobileShipElement()->IsBattleActive();
    if (battle == m_battle)
        return;
    m_battle = battle;
    Invalidate();
}

int CRightFrameSprite::Draw(CRenderTarget& target)
{
    return DrawPicture(target, m_rect, m_battle ? m_battlePicture.get() : m_sailing.get(), 0);
}

// ---- speed bar

CSpeedBarSprite::CSpeedBarSprite() = default;
CSpeedBarSprite::~CSpeedBarSprite() { Release(); }

int CSpeedBarSprite::Create(const RECT& rect)
{
    Release();
    m_rect = rect;
    // The bar stays empty until SetSpeed is called, as Draw skips a width of 0.
    m_width = 0;
    m_picture = LoadPicture(kEntry, 0);
    if (!m_picture || !AddToScreen(kOrder)) {
        Release();
        return 0;
    }
    return 1;
}

void CSpeedBarSprite::Release()
{
    RemoveFromScreen();
    m_picture.reset();
}

void CSpeedBarSprite::SetSpeed(int speed)
{
    // Speed 200 gives 25 pixels and a speed from 0 to 7 none. Past the full scale, 1152 for the
    // 144 pixel kRect, the clip to the rectangle holds the bar.
    m_width = speed / 8;
    Invalidate();
}

int CSpeedBarSprite::Draw(CRenderTarget& target)
{
    return m_width > 0 ? DrawPicture(target, m_rect, m_picture.get(), 0, m_width) : 0;
}

// ---- pause sign

CPauseSprite::CPauseSprite() = default;
CPauseSprite::~CPauseSprite() { Release(); }

int CPauseSprite::Create(const RECT& rect)
{
    static constexpr SIZE kCell{8, 16};
    Release();
    m_rect = rect;
    m_shown = 0;
    m_picture = std::make_unique<CSurface>();
    if (!m_picture->Create(SIZE{rect.right - rect.left, rect.bottom - rect.top})) {
        Release();
        return 0;
    }
    const uint32_t key = m_picture->MakePixel(MakeColourRef(255, 0, 255));
    // Filled with the key colour, so just the letters cover the view.
    m_picture->FillRect(nullptr, key);
    m_picture->SetColourKey(key);
    CSurfaceTextArea area(m_picture.get());
    area.SetFontSize(&kCell);
    area.SetTextColour(MakeColourRef(255, 255, 255));
    area.BeginDraw();
    area.SetCursor(0, 0);
    area.Write(Cp949("　　ＰＡＵＳＥ"));
    area.EndDraw();
    if (!AddToScreen(kOrder)) {
        Release();
        return 0;
    }
    return 1;
}

void CPauseSprite::Release()
{
    RemoveFromScreen();
    m_picture.reset();
}

void CPauseSprite::SetShown(int shown)
{
    m_shown = shown ? 1 : 0;
    Invalidate();
}

int CPauseSprite::Draw(CRenderTarget& target)
{
    return m_shown ? DrawPicture(target, m_rect, m_picture.get(), kBltKeySource) : 0;
}

// ---- still picture

COceanStillSprite::COceanStillSprite() = default;
COceanStillSprite::~COceanStillSprite() { Hide(); }

int COceanStillSprite::Show(const char* archive, int entry)
{
    auto picture = std::make_unique<CSurface>();
    // A failed load returns before ShowSurface, so a picture already showing stays up.
    if (!picture->LoadBitmapEntry(archive, entry, 0))
        return 0;
    return ShowSurface(picture.release());
}

// Owns the picture from here on and frees it even when the sprite cannot be added to the screen.
// Null just takes down the present picture and returns 0.
int COceanStillSprite::ShowSurface(CSurface* picture)
{
    Hide();
    if (!picture)
        return 0;
    m_picture.reset(picture);
    const int w = m_picture->GetWidth(), h = m_picture->GetHeight();
    // The full size is added to the left and top edges, so odd sizes lose no pixel: a width of 101
    // runs from 206 to 307.
    m_rect = RECT{kCentre.x - w / 2, kCentre.y - h / 2, kCentre.x - w / 2 + w, kCentre.y - h / 2 + h};
    if (!AddToScreen(kOrder)) {
        m_picture.reset();
        return 0;
    }
    Invalidate();
    return 1;
}

// The picture is freed last, after the sprite has left the screen and its area has been marked for
// repainting.
void COceanStillSprite::Hide()
{
    if (!m_picture)
        return;
    RemoveFromScreen();
    Invalidate();
    m_picture.reset();
}

int COceanStillSprite::Draw(CRenderTarget& target) { return DrawPicture(target, m_rect, m_picture.get(), 0); }
