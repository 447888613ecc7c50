/*
 * Writes a caption once and then plays its entrance or exit one step per call. SetText fills the
 * work surface and copies it to the sprite; after that Slide only moves the sprite, while Dissolve
 * and Wipe rewrite its pixels. Init has to succeed first, since both surfaces are made there.
 * Before an out phase with Dissolve, ClearWork must have run, because that phase copies blank
 * pixels over the text.
 */
#include "game/CTextAnimeSprite.h"

#include "engine/CSurfaceTextArea.h"
#include "game/CEventBackEffect.h"

#include <algorithm>

namespace {

constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
// No caption character is taller than the screen.
constexpr int kMaxCharHeight = CTextAnimeSprite::kHeight;

// b of d steps over an extent; the whole extent once b reaches d (an effect
// of no frames is over at once).
int Part(int extent, int b, int d) { return d > 0 && b < d ? int(int64_t(extent) * std::max(b, 0) / d) : extent; }

} // namespace

int CTextAnimeSprite::Init(uint32_t order)
{
    m_work.SetForceSystemMemory(1);
    SetForceSystemMemory(1);
    if (!Create(SIZE{kWidth, kHeight}) || !m_work.Create(SIZE{kWidth, kHeight}))
        return 0;
    Clear(*this);
    Clear(m_work);
    SetColourKey(MakePixel(kMagenta));
    m_work.SetColourKey(m_work.MakePixel(kMagenta));
    Show(RECT{0, 0, 0, 0}, order, nullptr);
    SetVisible(0);
    return 1;
}

int CTextAnimeSprite::Release()
{
    Hide();
    m_work.Release();
    return CSurfaceSprite::Release();
}

void CTextAnimeSprite::Clear(CSurfaceBase& surface)
{
    if (surface.IsCreated())
        surface.FillRect(nullptr, surface.MakePixel(kMagenta));
}

void CTextAnimeSprite::SetText(const char* text, POINT at, int h)
{
    Clear(*this);
    Clear(m_work);
    if (text && h > 0 && at.x >= 0 && at.y >= 0 && at.x < kWidth && at.y < kHeight) {
        h = std::min(h, kMaxCharHeight);
        CSurfaceTextArea area(&m_work);
        // Half as wide as high, but at least 1: h = 1 would otherwise give a width of 0.
        SIZE cell{std::max(h / 2, 1), h};
        RECT rect{at.x, at.y, kWidth, kHeight};
        area.SetRect(&rect);
        area.Home();
        if (area.SetFontSize(&cell)) {
            area.BeginDraw();
            area.Write(text);
            area.EndDraw();
        }
    }
    CopyWork(RECT{0, 0, kWidth, kHeight});
    Invalidate();
}

void CTextAnimeSprite::ClearWork() { Clear(m_work); }

void CTextAnimeSprite::SetLayerVisible(int visible)
{
    SetVisible(visible);
    Invalidate();
}

void CTextAnimeSprite::SetOffset(int x, int y)
{
    const RECT& now = GetDestRect();
    if (now.left == x && now.top == y)
        return;
    SetRect(RECT{x, y, x + kWidth, y + kHeight});
}

void CTextAnimeSprite::CopyWork(const RECT& area)
{
    plat::PixelSurface* to = GetPixels();
    plat::PixelSurface* from = m_work.GetSurface();
    // An empty area is skipped, which is what a wipe in asks for at step 0.
    if (to && from && area.left < area.right && area.top < area.bottom)
        plat::CopyRect(*to, POINT{area.left, area.top}, *from, &area, false);
}

void CTextAnimeSprite::Slide(int effect, int b, int d, int in)
{
    // With b = 5 and d = 20, dy is 120: effect 1 puts the layer at y = -360 on the way in and at y
    // = -120 on the way out. At b = d it rests at 0 or lies wholly off the screen.
    const int dy = Part(kHeight, b, d), dx = Part(kWidth, b, d);
    switch (effect) {
    case 1: in ? SetOffset(0, dy - kHeight) : SetOffset(0, -dy); break;
    case 2: in ? SetOffset(0, kHeight - dy) : SetOffset(0, dy); break;
    case 3: in ? SetOffset(dx - kWidth, 0) : SetOffset(dx, 0); break;
    case 4: in ? SetOffset(kWidth - dx, 0) : SetOffset(-dx, 0); break;
    default: break;
    }
}

void CTextAnimeSprite::Dissolve(int b, int d, int in)
{
    plat::PixelSurface* to = GetPixels();
    plat::PixelSurface* from = m_work.GetSurface();
    if (!to || !from)
        return;
    // Each in step is rebuilt from blank, so it doesn't depend on the step before.
    if (in)
        Clear(*this);
    // For b = 3 and d = 8 this is 6, so 6 of the 16 pixels in every cell are copied.
    const int count = Part(16, b, d);
    for (int i = 0; i < count; ++i) {
        const POINT cell = CEventBackEffect::DissolveCell(i);
        for (int y = int(cell.y); y < kHeight; y += 4) {
            uint16_t* out = to->Row(y);
            const uint16_t* work = from->Row(y);
            for (int x = int(cell.x); x < kWidth; x += 4)
                out[x] = work[x];
        }
    }
    Invalidate();
}

void CTextAnimeSprite::Wipe(int effect, int b, int d, int in)
{
    const int rows = Part(kHeight, b, d), cols = Part(kWidth, b, d);
    RECT shown;
    // Here shown is what remains visible after the step. Effect 14 at a quarter of its way has
    // rows = 120: in shows rows 360 to 479, out keeps rows 120 to 479.
    switch (effect) {
    case 13: shown = in ? RECT{0, 0, kWidth, rows} : RECT{0, 0, kWidth, kHeight - rows}; break;
    case 14: shown = in ? RECT{0, kHeight - rows, kWidth, kHeight} : RECT{0, rows, kWidth, kHeight}; break;
    case 15: shown = in ? RECT{0, 0, cols, kHeight} : RECT{0, 0, kWidth - cols, kHeight}; break;
    case 16: shown = in ? RECT{kWidth - cols, 0, kWidth, kHeight} : RECT{cols, 0, kWidth, kHeight}; break;
    default: return;
    }
    if (in) {
        Clear(*this);
        CopyWork(shown);
    } else {
        // The work surface is already clear in the out phase: the text
        // that stays is the sprite's own, and what the wipe covers goes.
        const uint32_t blank = MakePixel(kMagenta);
        // The bands above, below, left and right of shown. Those without area are skipped; once
        // shown itself is empty, one band covers the whole sprite.
        const RECT around[4] = {RECT{0, 0, kWidth, shown.top}, RECT{0, shown.bottom, kWidth, kHeight},
                                RECT{0, shown.top, shown.left, shown.bottom},
                                RECT{shown.right, shown.top, kWidth, shown.bottom}};
        for (const RECT& r : around)
            if (r.left < r.right && r.top < r.bottom)
                FillRect(&r, blank);
    }
    Invalidate();
}
