/*
 * Holds one pixel surface with its size and colour-key flag, and fills it from bitmaps, other
 * surfaces or plain pixels. The loaders read a CBitmap and end in LoadBitmap, which calls the
 * virtual Create, so the derived class decides how the surface is made; drawing a bitmap without
 * loading needs a surface already there. Blits pass through BltFastFrom or BltFrom, fills through
 * FillRect.
 */
#include "engine/CSurfaceBase.h"

#include "engine/CSurfaceBaseManager.h"
#include "engine/Rect.h"

CSurfaceBase::CSurfaceBase() { CSurfaceBaseManager::Current().AddSurface(this); }

CSurfaceBase::~CSurfaceBase()
{
    CSurfaceBase::Release();
    // The current manager is the right one even if another was installed since construction,
    // because Install moves the whole list.
    CSurfaceBaseManager::Current().RemoveSurface(this);
}

int CSurfaceBase::Create(SIZE size)
{
    // Kept even when the derived class then fails to make the surface, and not reset by Release.
    m_width = size.cx;
    m_height = size.cy;
    return 1;
}

int CSurfaceBase::Release()
{
    m_surface.reset();
    // The flag goes with the surface, so a CSurface needs its key set again after each load, whose
    // Create releases first.
    m_colourKeyed = 0;
    return 1;
}

int CSurfaceBase::Backup() { return 1; }

int CSurfaceBase::DrawBitmap(const CBitmap& bitmap, const RECT* dst, const RECT* src)
{
    return bitmap.StretchToSurface(m_surface.get(), dst, src);
}

int CSurfaceBase::DrawCursor(const CCursor& cursor) { return cursor.DrawToSurface(m_surface.get()); }

int CSurfaceBase::LoadBitmapFile(const char* name)
{
    CBitmap bitmap;
    return bitmap.LoadFile(name) && LoadBitmap(bitmap, 0);
}

int32_t CSurfaceBase::ReadPixel(POINT point, COLORREF colour)
{
    plat::PixelSurface* s = m_surface.get();
    uint32_t old = 0;
    if (!s || !s->GetPixel(point.x, point.y, &old))
        return -1;
    if (colour == kNoColour)
        return int32_t(old);
    // Painted and read back, as the surface's own format gives it; the old
    // pixel is put back.
    uint32_t value = 0;
    s->SetPixel(point.x, point.y, plat::RgbToPixel(s->Format(), RedOf(colour), GreenOf(colour), BlueOf(colour)));
    s->GetPixel(point.x, point.y, &value);
    s->SetPixel(point.x, point.y, old);
    return int32_t(value);
}

int CSurfaceBase::SetColourKey(uint32_t pixel)
{
    // A failed attempt also clears the flag, so later blits from this surface are unkeyed.
    m_colourKeyed = m_surface && m_surface->SetColourKey(pixel) ? 1 : 0;
    return m_colourKeyed;
}

int CSurfaceBase::ClearColourKey()
{
    m_colourKeyed = 0;
    return m_surface && m_surface->ClearColourKey() ? 1 : 0;
}

int CSurfaceBase::GetColourKey(uint32_t* out)
{
    if (!m_colourKeyed || !m_surface || !out)
        return 0;
    *out = m_surface->GetColourKey();
    return 1;
}

int CSurfaceBase::IsCreated() { return m_surface ? 1 : 0; }

int CSurfaceBase::LoadIndexedEntry(const char* archive, int imageEntry, int paletteEntry, int mirror)
{
    CPalette palette;
    return palette.LoadEntry(archive, paletteEntry) && LoadIndexedEntryWithPalette(archive, imageEntry, palette, mirror);
}

int CSurfaceBase::LoadIndexedEntryWithPalette(const char* archive, int entry, const CPalette& palette, int mirror)
{
    CBitmap bitmap;
    return bitmap.LoadIndexedEntryWithPalette(archive, entry, palette) && LoadBitmap(bitmap, mirror);
}

int CSurfaceBase::LoadBitmapEntry(const char* archive, int entry, int mirror)
{
    CBitmap bitmap;
    return bitmap.LoadBitmapEntry(archive, entry) && LoadBitmap(bitmap, mirror);
}

int CSurfaceBase::LoadLinkEntry(const char* archive, int entry, int mirror)
{
    CBitmap bitmap;
    return bitmap.LoadLinkEntry(archive, entry) && LoadBitmap(bitmap, mirror);
}

int CSurfaceBase::LoadBitmap(const CBitmap& bitmap, int mirror)
{
    SIZE size;
    // The size is asked first: a bitmap without one leaves the old surface untouched.
    if (!bitmap.GetSize(&size) || !Create(size))
        return 0;
    // The mirrored source runs from the right column leftwards.
    RECT mirrored{size.cx - 1, 0, -1, size.cy};
    // Width 4 gives left 3 and right -1, the exclusive end, so columns 3, 2, 1, 0 are read.
    return DrawBitmap(bitmap, nullptr, mirror ? &mirrored : nullptr);
}

int CSurfaceBase::DrawBitmapFile(const char* name)
{
    CBitmap bitmap;
    return bitmap.LoadFile(name) && DrawBitmap(bitmap, nullptr, nullptr);
}

int CSurfaceBase::DrawBitmapResource(int id)
{
    CBitmap bitmap;
    return bitmap.LoadResource(id) && DrawBitmap(bitmap, nullptr, nullptr);
}

int CSurfaceBase::BltFastFrom(const plat::PixelSurface* src, int keyed, const POINT* dst, const RECT* srcRect)
{
    if (!m_surface || !src)
        return 0;
    return plat::CopyRect(*m_surface, dst ? *dst : POINT{0, 0}, *src, srcRect, keyed != 0) ? 1 : 0;
}

int CSurfaceBase::BltFrom(const plat::PixelSurface* src, int keyed, const RECT* dst, const RECT* srcRect)
{
    if (!m_surface || !src)
        return 0;
    return plat::StretchRect(*m_surface, dst, *src, srcRect, keyed != 0) ? 1 : 0;
}

int CSurfaceBase::BltClipped(const plat::PixelSurface* src, int keyed, const RECT& dst, const RECT& srcRect)
{
    RECT whole = Whole(), clipped, mapped;
    // On a surface 100 wide, a destination from x -20 to 80 fed from source 0 to 50 loses its
    // first fifth, so 0 to 80 is drawn from 10 to 50 and the scale is kept.
    if (!IntersectRects(&dst, &whole, &clipped) || !MapRect(&dst, &clipped, &srcRect, &mapped))
        return 0;
    return BltFrom(src, keyed, &clipped, &mapped);
}

int CSurfaceBase::FillRect(const RECT* rect, uint32_t pixel)
{
    return m_surface && plat::FillRect(*m_surface, rect, pixel) ? 1 : 0;
}

int CSurfaceBase::FrameRect(const RECT* rect, uint32_t pixel, int thickness)
{
    RECT r = rect ? *rect : Whole();
    // With thickness 2 on {0, 0, 10, 10} the top band is rows 0 and 1, the bottom one rows 8 and
    // 9. The corners are filled twice with the same pixel.
    RECT bands[] = {
        {r.left, r.top, r.right, r.top + thickness},
        {r.left, r.bottom - thickness, r.right, r.bottom},
        {r.left, r.top, r.left + thickness, r.bottom},
        {r.right - thickness, r.top, r.right, r.bottom},
    };
    for (const RECT& band : bands)
        FillRect(&band, pixel);
    return 1;
}

int CSurfaceBase::FillGrid(const RECT* rect, uint32_t pixel)
{
    RECT whole = Whole(), r;
    if (!IntersectRects(rect ? rect : &whole, &whole, &r))
        return 1;
    // Both passes start at the clipped corner. On 4 by 4 pixels rows 0 and 2, then columns 0 and 2
    // are filled, which leaves the four pixels with odd x and y.
    for (int y = r.top; y < r.bottom; y += 2) {
        RECT line{r.left, y, r.right, y + 1};
        FillRect(&line, pixel);
    }
    for (int x = r.left; x < r.right; x += 2) {
        RECT line{x, r.top, x + 1, r.bottom};
        FillRect(&line, pixel);
    }
    return 1;
}

plat::PixelSurface* CSurfaceBase::GetDC() { return m_surface && !m_surface->IsLost() ? m_surface.get() : nullptr; }

// GetDC holds nothing that must be undone; this only tells whether dc is still the present
// surface.
int CSurfaceBase::ReleaseDC(plat::PixelSurface* dc) { return dc && dc == m_surface.get() ? 1 : 0; }

int CSurfaceBase::Lock(const RECT* rect, plat::LockedPixels* out)
{
    // Success is 0 here, unlike Unlock, which returns 1.
    return m_surface && m_surface->Lock(rect, out) ? 0 : -1;
}

int CSurfaceBase::Unlock(const RECT* rect) { return m_surface && m_surface->Unlock() ? 1 : 0; }
