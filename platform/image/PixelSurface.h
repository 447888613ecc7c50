#pragma once
// A 16-bit picture in memory: what the display's surfaces, the back buffer and
// the textures are made of. Its pixels are locked for direct access, blitted
// with or without a colour key, stretched (mirroring through a negative
// width), and filled. A surface made "in video memory" can be lost, as the
// display's memory can be taken away: its pixels are then garbage until it is
// restored and drawn again.
#include "platform/Types.h"
#include "platform/image/PixelFormat.h"

#include <cstdint>
#include <memory>

namespace plat {

enum class MemoryKind {
    System, // never lost
    Video,  // lost when the display is taken away (LoseVideoMemory)
};

// The locked area of a surface.
struct LockedPixels {
    uint8_t* bits = nullptr; // the area's top-left pixel
    int32_t pitch = 0;       // bytes from one row to the next
    int32_t width = 0;
    int32_t height = 0;
    PixelFormat format;
};

class PixelSurface {
    static constexpr size_t kReadSlack = 16;

public:
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t(32) << 20;

    // Null for a side below 1 or above kMaxSide, more than kMaxPixels pixels,
    // or a format that is not a 16-bit RGB format. The pixels start black.
    static std::shared_ptr<PixelSurface> Create(int width, int height, const PixelFormat& format,
                                                MemoryKind memory = MemoryKind::System);
    ~PixelSurface();
    PixelSurface(const PixelSurface&) = delete;
    PixelSurface& operator=(const PixelSurface&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int32_t Pitch() const { return m_pitch; }
    const PixelFormat& Format() const { return m_format; }
    MemoryKind Memory() const { return m_memory; }
    RECT Bounds() const { return RECT{0, 0, m_width, m_height}; }

    // The area (null = all) must lie inside the surface; fails while lost.
    // Locks nest; each needs its Unlock.
    bool Lock(const RECT* area, LockedPixels* out);
    bool Unlock();
    bool IsLocked() const { return m_locks > 0; }

    bool IsLost() const { return m_lost; }
    // The memory is taken away: the pixels become garbage.
    void MarkLost();
    // The memory comes back, its pixels still garbage until redrawn.
    bool Restore();

    // The source colour key: pixels of this value are not copied by keyed
    // blits. Setting or clearing fails while lost.
    bool SetColourKey(uint32_t pixel);
    bool ClearColourKey();
    bool HasColourKey() const { return m_keyed; }
    uint16_t GetColourKey() const { return m_key; }

    // One raw pixel; false outside the surface or while lost.
    bool GetPixel(int x, int y, uint32_t* out) const;
    bool SetPixel(int x, int y, uint32_t pixel);

    // Rows for the platform's own drawing and for presentation; y must lie
    // inside the surface.
    uint16_t* Row(int y) { return reinterpret_cast<uint16_t*>(m_bits.get() + size_t(y) * size_t(m_pitch)); }
    const uint16_t* Row(int y) const
    {
        return reinterpret_cast<const uint16_t*>(m_bits.get() + size_t(y) * size_t(m_pitch));
    }

private:
    PixelSurface(int width, int height, const PixelFormat& format, MemoryKind memory);
    friend void LoseVideoMemory();

    int m_width;
    int m_height;
    int32_t m_pitch;
    PixelFormat m_format;
    MemoryKind m_memory;
    std::unique_ptr<uint8_t[]> m_bits;
    int m_locks = 0;
    bool m_lost = false;
    bool m_keyed = false;
    uint16_t m_key = 0;
    // Every live surface, so that the video-memory ones can be lost together.
    PixelSurface* m_prevLive = nullptr;
    PixelSurface* m_nextLive = nullptr;
};

// Every video-memory surface becomes lost (the display was taken away). The
// headless backend calls it to play a display loss.
void LoseVideoMemory();

// Drawing between surfaces. Each clips to both surfaces, fails while either
// surface is lost or when the formats differ, and succeeds when clipping
// leaves nothing to draw. `keyed` uses the source's colour key, if it has one.

// A colour fill of the area (null = all).
bool FillRect(PixelSurface& dst, const RECT* area, uint32_t pixel);
// The source area (null = all) unchanged at `at` in the destination.
bool CopyRect(PixelSurface& dst, POINT at, const PixelSurface& src, const RECT* srcArea, bool keyed);
// The source area stretched over the destination area (null = whole
// surfaces). A rectangle whose right lies left of its left (or bottom above
// its top) has a negative extent and covers from right + 1 up to left; when
// the two extents of an axis differ in sign the picture is mirrored on that
// axis: (w - 1, 0, -1, h) is the whole of a w × h picture, left-right mirrored.
bool StretchRect(PixelSurface& dst, const RECT* dstArea, const PixelSurface& src, const RECT* srcArea, bool keyed);
// All pixels of a surface of the same size and format (a texture's load into
// its device copy).
bool CopySurface(PixelSurface& dst, const PixelSurface& src);

} // namespace plat
