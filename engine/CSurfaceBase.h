#pragma once
// One picture held for as long as a screen needs it: loaded from the
// archives once, then only blitted. Every surface is registered with the
// surface manager (the display) for its whole life, so that the display can
// back all of them up and restore them when it is lost.
#include "engine/CBitmap.h"
#include "engine/CCursor.h"
#include "engine/CSimpleList.h"
#include "platform/Types.h"
#include "platform/image/PixelSurface.h"

#include <cstdint>
#include <memory>

class CSurfaceBase : public CSimpleLink {
public:
    CSurfaceBase();
    ~CSurfaceBase() override;

    // Records the size only; the classes below make the surface.
    virtual int Create(SIZE size);
    virtual int Release();
    // Saves what would be lost with the display; 1 when nothing needs saving.
    virtual int Backup();
    // Gets the memory of a lost surface back and reloads what Backup saved.
    virtual int Restore() = 0;
    // Stretches a bitmap in (rectangles as CBitmap::StretchToSurface).
    virtual int DrawBitmap(const CBitmap& bitmap, const RECT* dst, const RECT* src);
    virtual int DrawCursor(const CCursor& cursor);
    // A bitmap file in the program folder, the surface created at its size.
    virtual int LoadBitmapFile(const char* name);
    // The raw pixel at the point; with a colour (not kNoColour), the raw
    // value of that colour in the surface's own format, the pixel left as it
    // was. -1 without a surface, while lost, or for a point outside it.
    static constexpr COLORREF kNoColour = 0xFFFFFFFF;
    virtual int32_t ReadPixel(POINT point, COLORREF colour);
    virtual int SetColourKey(uint32_t pixel);
    virtual int ClearColourKey();
    // 0 when no key is set (out untouched), else 1 and the key in out.
    virtual int GetColourKey(uint32_t* out);
    // The raw pixel of a colour in this surface's format.
    virtual uint32_t MakePixel(COLORREF colour) = 0;
    virtual int IsCreated();

    // The picture loaders; `mirror` draws the picture mirrored left-right.
    // 0 leaves the surface as it was, or created but unfilled when only the
    // drawing failed.
    int LoadIndexedEntry(const char* archive, int imageEntry, int paletteEntry, int mirror);
    int LoadIndexedEntryWithPalette(const char* archive, int entry, const CPalette& palette, int mirror);
    int LoadBitmapEntry(const char* archive, int entry, int mirror);
    int LoadLinkEntry(const char* archive, int entry, int mirror);
    // Creates the surface at the bitmap's size and draws it whole, mirrored
    // or not: the common end of the loaders.
    int LoadBitmap(const CBitmap& bitmap, int mirror);
    // A bitmap file or a program bitmap over the whole created surface.
    int DrawBitmapFile(const char* name);
    int DrawBitmapResource(int id);

    // Blits from another surface (the colour key is the source's).
    int BltFastFrom(const plat::PixelSurface* src, int keyed, const POINT* dst, const RECT* srcRect);
    int BltFrom(const plat::PixelSurface* src, int keyed, const RECT* dst, const RECT* srcRect);
    // Clips the destination to the surface and maps the source onto what is
    // left; 0 when nothing is left.
    int BltClipped(const plat::PixelSurface* src, int keyed, const RECT& dst, const RECT& srcRect);

    // Fills with a raw pixel (null = the whole surface); FrameRect fills four
    // bands of `thickness` inside the rectangle; FillGrid fills every second
    // row and then every second column.
    virtual int FillRect(const RECT* rect, uint32_t pixel);
    int FrameRect(const RECT* rect, uint32_t pixel, int thickness);
    int FillGrid(const RECT* rect, uint32_t pixel);

    // Where text and other direct drawing go: the surface itself, null
    // without one or while lost. Give it back with ReleaseDC.
    plat::PixelSurface* GetDC();
    int ReleaseDC(plat::PixelSurface* dc);
    // 0 when locked (the area, null = all, must lie inside the surface).
    int Lock(const RECT* rect, plat::LockedPixels* out);
    int Unlock(const RECT* rect);

    plat::PixelSurface* GetSurface() const { return m_surface.get(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    SIZE GetSize() const { return SIZE{m_width, m_height}; }
    int HasColourKey() const { return m_colourKeyed; }

protected:
    RECT Whole() const { return RECT{0, 0, m_width, m_height}; }

    std::shared_ptr<plat::PixelSurface> m_surface;
    int m_colourKeyed = 0;
    int m_width = 0;
    int m_height = 0;
};
