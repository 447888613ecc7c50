/*
 * Holds 16-bit pixel surfaces and fills, copies, keys and stretches them. Surfaces link themselves
 * into a global list while they exist, which is how LoseVideoMemory reaches them; a lost one
 * refuses locks, pixel access and blits until Restore. Blits move pixels without conversion, so
 * both surfaces must share a format. StretchRect passes unmirrored work of equal size to CopyRect;
 * otherwise it builds one map per axis and MappedRow draws each row through them.
 */
#include "platform/image/PixelSurface.h"

#include "platform/image/StretchMap.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat {
namespace {

// Head of a doubly linked list of plain pointers that owns nothing. No lock guards it, so
// creating, destroying and LoseVideoMemory must not overlap between threads.
PixelSurface* g_firstLive = nullptr;

bool Clip(const RECT& r, const RECT& bounds, RECT* out)
{
    *out = RECT{std::max(r.left, bounds.left), std::max(r.top, bounds.top), std::min(r.right, bounds.right),
                std::min(r.bottom, bounds.bottom)};
    // False means an empty intersection, also for an inverted input; the edges in `out` may then
    // be crossed.
    return out->left < out->right && out->top < out->bottom;
}

bool Usable(const PixelSurface& dst, const PixelSurface& src)
{
    return !dst.IsLost() && !src.IsLost() && dst.Format() == src.Format();
}

// A copy of a source area, for blits of a surface onto itself.
std::shared_ptr<PixelSurface> Snapshot(const PixelSurface& src)
{
    auto copy = PixelSurface::Create(src.Width(), src.Height(), src.Format());
    if (copy) {
        CopySurface(*copy, src);
        // CopySurface moves pixels alone, so without this a keyed blit from the copy would draw
        // the key colour too.
        if (src.HasColourKey())
            copy->SetColourKey(src.GetColourKey());
    }
    return copy;
}

typedef uint16_t Pixels8 __attribute__((vector_size(16)));

} // namespace

std::shared_ptr<PixelSurface> PixelSurface::Create(int width, int height, const PixelFormat& format, MemoryKind memory)
{
    // The product is taken in 64 bits so that it cannot overflow before the comparison.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || int64_t(width) * height > kMaxPixels ||
        !IsSurfaceFormat(format))
        return nullptr;
    return std::shared_ptr<PixelSurface>(new PixelSurface(width, height, format, memory));
}

// The pitch is two bytes a pixel rounded up to 16: a width of 9 gives (18 + 15) & ~15 = 32.
PixelSurface::PixelSurface(int width, int height, const PixelFormat& format, MemoryKind memory)
    : m_width(width), m_height(height), m_pitch((width * 2 + 15) & ~15), m_format(format), m_memory(memory)
{
    // A few bytes past the last row, so that the 3D device's loops may read
    // a texel as the lower half of a 32-bit word anywhere.
    size_t bytes = size_t(m_pitch) * size_t(height) + kReadSlack;
    m_bits.reset(new uint8_t[bytes]);
    std::memset(m_bits.get(), 0, bytes);
    m_nextLive = g_firstLive;
    if (g_firstLive)
        g_firstLive->m_prevLive = this;
    g_firstLive = this;
}

PixelSurface::~PixelSurface()
{
    // A null previous link marks the head of the list, so the head pointer has to move on instead.
    if (m_prevLive)
        m_prevLive->m_nextLive = m_nextLive;
    else
        g_firstLive = m_nextLive;
    if (m_nextLive)
        m_nextLive->m_prevLive = m_prevLive;
}

bool PixelSurface::Lock(const RECT* area, LockedPixels* out)
{
    RECT r = area ? *area : Bounds();
    // The area is not clipped: it must be non-empty and lie wholly inside the surface.
    if (m_lost || !out || r.left < 0 || r.top < 0 || r.right > m_width || r.bottom > m_height || r.left >= r.right ||
        r.top >= r.bottom)
        return false;
    // Locks are counted, not remembered by area, so several may be open and each success needs its
    // own Unlock.
    ++m_locks;
    // The pointer is to the area's top-left pixel, while the pitch stays that of the whole
    // surface.
    out->bits = m_bits.get() + size_t(r.top) * size_t(m_pitch) + size_t(r.left) * 2;
    out->pitch = m_pitch;
    out->width = r.right - r.left;
    out->height = r.bottom - r.top;
    out->format = m_format;
    return true;
}

bool PixelSurface::Unlock()
{
    if (m_locks == 0)
        return false;
    --m_locks;
    return true;
}

void PixelSurface::MarkLost()
{
    if (m_memory != MemoryKind::Video || m_lost)
        return;
    m_lost = true;
    // Open locks are forgotten, so an Unlock that follows straight after returns false.
    m_locks = 0;
    // What the memory holds now is somebody else's: a fixed pattern, so that
    // a restore that forgets to reload shows.
    for (int y = 0; y < m_height; ++y) {
        uint16_t* row = Row(y);
        for (int x = 0; x < m_width; ++x)
            row[x] = uint16_t(0xA5C3 ^ (x * 0x9E37) ^ (y * 0x79B9));
    }
}

bool PixelSurface::Restore()
{
    // Only the flag changes: the pixels keep the pattern until the caller reloads them, and the
    // colour key is as it was before the loss.
    m_lost = false;
    return true;
}

bool PixelSurface::SetColourKey(uint32_t pixel)
{
    if (m_lost)
        return false;
    m_keyed = true;
    m_key = uint16_t(pixel);
    return true;
}

bool PixelSurface::ClearColourKey()
{
    if (m_lost)
        return false;
    m_keyed = false;
    m_key = 0;
    return true;
}

bool PixelSurface::GetPixel(int x, int y, uint32_t* out) const
{
    if (m_lost || !out || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    *out = Row(y)[x];
    return true;
}

bool PixelSurface::SetPixel(int x, int y, uint32_t pixel)
{
    if (m_lost || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    Row(y)[x] = uint16_t(pixel);
    return true;
}

void LoseVideoMemory()
{
    for (PixelSurface* s = g_firstLive; s; s = s->m_nextLive)
        s->MarkLost();
}

bool FillRect(PixelSurface& dst, const RECT* area, uint32_t pixel)
{
    if (dst.IsLost())
        return false;
    RECT r;
    // An area wholly outside the surface counts as success with nothing drawn.
    if (!Clip(area ? *area : dst.Bounds(), dst.Bounds(), &r))
        return true;
    uint16_t v = uint16_t(pixel);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill_n(dst.Row(y) + r.left, r.right - r.left, v);
    return true;
}

// The rows must not overlap, since blocks of eight are read and written in turn. They need no
// alignment, as memcpy does the loads and stores.
void KeyedRow(uint16_t* dst, const uint16_t* src, int n, uint16_t key)
{
    int i = 0;
    // Eight pixels at a time: keep the destination where the source is the key.
    Pixels8 k = {key, key, key, key, key, key, key, key};
    for (; i + 8 <= n; i += 8) {
        Pixels8 s, d;
        std::memcpy(&s, src + i, 16);
        std::memcpy(&d, dst + i, 16);
        // The comparison gives 0xFFFF in lanes that hold the key and 0 elsewhere, so the next line
        // takes the old destination there and the source in the rest.
        Pixels8 m = (Pixels8)(s == k);
        d = (d & m) | (s & ~m);
        std::memcpy(dst + i, &d, 16);
    }
    // The last n % 8 pixels: for 19, two blocks cover 16 and this loop does 3.
    for (; i < n; ++i)
        if (src[i] != key)
            dst[i] = src[i];
}

bool CopyRect(PixelSurface& dst, POINT at, const PixelSurface& src, const RECT* srcArea, bool keyed)
{
    if (!Usable(dst, src))
        return false;
    RECT s;
    RECT want = srcArea ? *srcArea : src.Bounds();
    if (!Clip(want, src.Bounds(), &s))
        return true;
    // The destination moves with whatever the source clip took off.
    int64_t dx = int64_t(at.x) + (s.left - want.left), dy = int64_t(at.y) + (s.top - want.top);
    int64_t dr = dx + (s.right - s.left), db = dy + (s.bottom - s.top);
    int64_t cl = std::max<int64_t>(dx, 0), ct = std::max<int64_t>(dy, 0);
    int64_t cr = std::min<int64_t>(dr, dst.Width()), cb = std::min<int64_t>(db, dst.Height());
    if (cl >= cr || ct >= cb)
        return true;
    // What the destination clip takes off the left or top is skipped in the source too: dx = -3
    // with s.left = 10 gives cl = 0 and sx = 13.
    int sx = int(s.left + (cl - dx)), sy = int(s.top + (ct - dy));
    int w = int(cr - cl), h = int(cb - ct);
    bool useKey = keyed && src.HasColourKey();
    uint16_t key = src.GetColourKey();
    if (&dst == &src) {
        // KeyedRow could read pixels it had already written here, so the source is copied first.
        // The nested call sees two different surfaces and does not return to this branch.
        if (useKey) {
            auto copy = Snapshot(src);
            RECT part{sx, sy, sx + w, sy + h};
            return copy && CopyRect(dst, POINT{int(cl), int(ct)}, *copy, &part, true);
        }
        // Rows in the order that never reads a row already overwritten.
        bool up = ct > sy;
        // When rows 0 to 2 move down by one, r runs 2, 1, 0, so row 2 is read before row 1 lands
        // on it. memmove handles overlap inside a single row.
        for (int j = 0; j < h; ++j) {
            int r = up ? h - 1 - j : j;
            std::memmove(dst.Row(int(ct) + r) + cl, src.Row(sy + r) + sx, size_t(w) * 2);
        }
        return true;
    }
    for (int j = 0; j < h; ++j) {
        uint16_t* d = dst.Row(int(ct) + j) + cl;
        const uint16_t* p = src.Row(sy + j) + sx;
        if (useKey)
            KeyedRow(d, p, w, key);
        else
            std::memcpy(d, p, size_t(w) * 2);
    }
    return true;
}

bool MapStretchAxis(int64_t dstFrom, int64_t dstExtent, int64_t srcFrom, int64_t srcExtent, int dstLimit,
                    int srcLimit, StretchAxis* out)
{
    out->src.clear();
    if (dstExtent == 0 || srcExtent == 0)
        return false;
    bool dstFlip = dstExtent < 0, srcFlip = srcExtent < 0;
    int64_t dn = dstFlip ? -dstExtent : dstExtent, sn = srcFlip ? -srcExtent : srcExtent;
    // A negative extent runs down from its start, which is included: from 9 with extent -10 covers
    // 0 to 9, hence the + 1.
    int64_t dlo = dstFlip ? dstFrom + dstExtent + 1 : dstFrom;
    int64_t slo = srcFlip ? srcFrom + srcExtent + 1 : srcFrom;
    bool mirror = dstFlip != srcFlip;
    // Limits the loop to visible pixels: dlo = -4, dn = 10 and a limit of 5 give i from 4 to 8,
    // which is destination 0 to 4.
    int64_t first = std::max<int64_t>(0, -dlo), last = std::min<int64_t>(dn, int64_t(dstLimit) - dlo);
    out->src.reserve(size_t(std::max<int64_t>(last - first, 0)));
    for (int64_t i = first; i < last; ++i) {
        // Rounding down repeats or skips source pixels: 2 onto 4 gives 0, 0, 1, 1, and 4 onto 2
        // gives 0, 2, or 3, 1 when mirrored.
        int64_t k = i * sn / dn;
        int64_t s = mirror ? slo + sn - 1 - k : slo + k;
        if (s < 0 || s >= srcLimit) {
            if (!out->src.empty())
                break; // the source run is contiguous: nothing further maps inside
            continue;
        }
        // Set with the first pixel kept, so entry n of the map belongs to destination dstFirst +
        // n.
        if (out->src.empty())
            out->dstFirst = int(dlo + i);
        out->src.push_back(int32_t(s));
    }
    if (out->src.empty())
        return false;
    auto [lo, hi] = std::minmax_element(out->src.begin(), out->src.end());
    out->srcMin = *lo;
    out->srcMax = *hi;
    // Steps between entries are sn / dn rounded down or up, so the span equals the count only when
    // each step is one. A single entry sets both flags, and MappedRow tests straight first.
    bool oneEach = out->srcMax - out->srcMin + 1 == out->Count();
    out->straight = oneEach && out->src.front() == out->srcMin;
    out->reversed = oneEach && out->src.front() == out->srcMax;
    return true;
}

void MappedRow(uint16_t* dst, const uint16_t* src, const StretchAxis& x, bool keyed, uint16_t key)
{
    uint16_t* d = dst + x.dstFirst;
    int n = x.Count();
    if (x.straight) {
        if (keyed)
            KeyedRow(d, src + x.srcMin, n, key);
        else
            std::memcpy(d, src + x.srcMin, size_t(n) * 2);
        return;
    }
    if (x.reversed) {
        // Starts at the highest source pixel and walks down as the destination walks up.
        const uint16_t* s = src + x.srcMax;
        if (keyed) {
            for (int i = 0; i < n; ++i)
                if (s[-i] != key)
                    d[i] = s[-i];
        } else {
            for (int i = 0; i < n; ++i)
                d[i] = s[-i];
        }
        return;
    }
    const int32_t* map = x.src.data();
    if (keyed) {
        for (int i = 0; i < n; ++i)
            if (src[map[i]] != key)
                d[i] = src[map[i]];
    } else {
        for (int i = 0; i < n; ++i)
            d[i] = src[map[i]];
    }
}

bool StretchRect(PixelSurface& dst, const RECT* dstArea, const PixelSurface& src, const RECT* srcArea, bool keyed)
{
    if (!Usable(dst, src))
        return false;
    RECT d = dstArea ? *dstArea : dst.Bounds();
    RECT s = srcArea ? *srcArea : src.Bounds();
    int64_t dw = int64_t(d.right) - d.left, dh = int64_t(d.bottom) - d.top;
    int64_t sw = int64_t(s.right) - s.left, sh = int64_t(s.bottom) - s.top;
    // Extents must be positive here because CopyRect cannot mirror.
    if (dw > 0 && dh > 0 && dw == sw && dh == sh)
        return CopyRect(dst, POINT{d.left, d.top}, src, &s, keyed);
    // A stretch may read a row after drawing over it, so the source is copied first.
    if (&dst == &src) {
        auto copy = Snapshot(src);
        return copy && StretchRect(dst, &d, *copy, &s, keyed);
    }
    StretchAxis ax, ay;
    // False from either axis means no pixel is visible, or an extent is zero; that is success with
    // nothing drawn.
    if (!MapStretchAxis(d.left, dw, s.left, sw, dst.Width(), src.Width(), &ax) ||
        !MapStretchAxis(d.top, dh, s.top, sh, dst.Height(), src.Height(), &ay))
        return true;
    bool useKey = keyed && src.HasColourKey();
    // The column map is built once and serves every row; the row map picks the source row, which
    // may repeat when enlarging.
    for (int j = 0; j < ay.Count(); ++j)
        MappedRow(dst.Row(ay.dstFirst + j), src.Row(ay.src[size_t(j)]), ax, useKey, src.GetColourKey());
    return true;
}

bool CopySurface(PixelSurface& dst, const PixelSurface& src)
{
    if (!Usable(dst, src) || dst.Width() != src.Width() || dst.Height() != src.Height())
        return false;
    if (&dst == &src)
        return true;
    // Copies only the pixels of each row, leaving the padding alone; the colour key is not carried
    // over.
    for (int y = 0; y < src.Height(); ++y)
        std::memcpy(dst.Row(y), src.Row(y), size_t(src.Width()) * 2);
    return true;
}

} // namespace plat
