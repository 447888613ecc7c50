/*
 * Builds device-independent bitmaps from a header in memory or from given dimensions, and draws
 * them stretched onto a 16-bit surface. FromInfo reads and checks the header, masks and colour
 * table, then goes through Make, as Create does, so that both obey the same limits. FromInfo
 * leaves the pixel rows zeroed; nothing here reads them from the input. StretchDib maps each axis
 * separately, then has a RowDecoder turn the needed part of each source row into surface pixels.
 * The decoder prepares its colour tables once per draw, which keeps the work per pixel to lookups.
 */
#include "platform/image/DibImage.h"

#include "platform/image/StretchMap.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

uint32_t LoadLE16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t LoadLE32(const uint8_t* p) { return LoadLE16(p) | LoadLE16(p + 2) << 16; }

// Tells whether the set bits are adjacent: shifted down, a run is one less than a power of two.
// 0x07E0 becomes 0x3F, and 0x40 has a single bit; 0x0A becomes 5, and 6 has two. Zero, an absent
// channel, is tested first because shifting by its 32 trailing zeros would be undefined.
bool IsMaskRun(uint32_t m) { return m == 0 || std::has_single_bit((m >> std::countr_zero(m)) + 1); }

// One channel of a 16- or 32-bit pixel widened to 8 bits.
struct MaskedChannel {
    uint32_t mask = 0;
    int low = 0;
    int width = 0;
    uint8_t widen[256] = {}; // for channels of up to 8 bits

    // The mask must be one run of bits, as IsMaskRun checks, since the width is simply the number
    // of bits set. A zero mask makes the channel read as 0.
    void Set(uint32_t m)
    {
        mask = m;
        if (!m)
            return;
        low = std::countr_zero(m);
        width = std::popcount(m);
        if (width < 8) {
            // The channel is placed alone in the low bits of red, so that PixelToRgb does the
            // widening and narrow channels get the same values here as elsewhere.
            PixelFormat f;
            f.redMask = (1u << width) - 1;
            for (uint32_t v = 0; v < (1u << width); ++v) {
                uint8_t r, g, b;
                PixelToRgb(f, v, &r, &g, &b);
                widen[v] = r;
            }
        }
    }
    uint8_t operator()(uint32_t pixel) const
    {
        if (!mask)
            return 0;
        uint32_t v = (pixel & mask) >> low;
        // Wide channels keep their top 8 bits: with 10 bits, 1023 >> 2 gives 255.
        return width >= 8 ? uint8_t(v >> (width - 8)) : widen[v];
    }
};

// Turns a stretch of one row of the image into pixels of the surface format.
class RowDecoder {
public:
    RowDecoder(const DibImage& image, const PixelFormat& format) : m_bits(image.BitsPerPixel()), m_tables(format)
    {
        const auto& colours = image.Colours();
        // All 256 entries are filled whatever the depth, so an index byte of any value finds a
        // pixel.
        for (int i = 0; i < 256; ++i) {
            // Past the table: black, never a read outside it.
            m_index[i] = size_t(i) < colours.size()
                             ? m_tables(colours[size_t(i)].red, colours[size_t(i)].green, colours[size_t(i)].blue)
                             : 0;
        }
        m_red.Set(image.Masks()[0]);
        m_green.Set(image.Masks()[1]);
        m_blue.Set(image.Masks()[2]);
    }

    // Writes `n` pixels starting at column `x0`. The caller keeps x0 + n within the image's width;
    // nothing is checked here.
    void Decode(const uint8_t* row, int x0, int n, uint16_t* out) const
    {
        switch (m_bits) {
        case 1:
            for (int i = 0; i < n; ++i) {
                int x = x0 + i;
                // The leftmost pixel is the highest bit: column 10 is in byte 1, shifted down by 7
                // - 2 = 5.
                out[i] = m_index[(row[x >> 3] >> (7 - (x & 7))) & 1];
            }
            break;
        case 4:
            for (int i = 0; i < n; ++i) {
                int x = x0 + i;
                // Even columns are in the high half of the byte, odd ones in the low half.
                out[i] = m_index[(x & 1) ? row[x >> 1] & 15 : row[x >> 1] >> 4];
            }
            break;
        case 8:
            Decode8(row + x0, n, out);
            break;
        case 16:
            for (int i = 0; i < n; ++i)
                out[i] = Masked(LoadLE16(row + 2 * size_t(x0 + i)));
            break;
        case 24:
            for (int i = 0; i < n; ++i) {
                const uint8_t* p = row + 3 * size_t(x0 + i);
                // The bytes are stored blue, green, red.
                out[i] = m_tables(p[2], p[1], p[0]);
            }
            break;
        // This is 32 bits, the one depth left of those that Make accepts.
        default:
            for (int i = 0; i < n; ++i)
                out[i] = Masked(LoadLE32(row + 4 * size_t(x0 + i)));
            break;
        }
    }

private:
    // The common case, the indexed pictures. Sixteen indexes are compared at
    // once: sixteen equal ones (flat areas, common in drawn pictures) become
    // one pixel written sixteen times, the others are looked up one by one.
    void Decode8(const uint8_t* __restrict p, int n, uint16_t* __restrict out) const
    {
        const uint16_t* __restrict t = m_index;
        int i = 0;
        for (; i + 16 <= n; i += 16) {
            if (SixteenEqual(p + i)) {
                // Adding a scalar to a zero vector copies it into all eight lanes; two such stores
                // make the sixteen pixels. memcpy is used because `out` need not be aligned to 16
                // bytes.
                Pixels8 w = Pixels8{} + t[p[i]];
                std::memcpy(out + i, &w, 16);
                std::memcpy(out + i + 8, &w, 16);
                continue;
            }
            // Pairs of pixels per store keep the loads and stores few.
            for (int k = 0; k < 16; k += 4) {
                // A little-endian machine stores the low half first, so the earlier pixel of each
                // pair goes there.
                uint32_t a = t[p[i + k]] | uint32_t(t[p[i + k + 1]]) << 16;
                uint32_t b = t[p[i + k + 2]] | uint32_t(t[p[i + k + 3]]) << 16;
                std::memcpy(out + i + k, &a, 4);
                std::memcpy(out + i + k + 2, &b, 4);
            }
        }
        for (; i < n; ++i)
            out[i] = t[p[i]];
    }

    typedef uint16_t Pixels8 __attribute__((vector_size(16)));

    static bool SixteenEqual(const uint8_t* p)
    {
#if defined(__SSE2__)
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Each equal byte gives one set bit in the result, so 0xFFFF means that all sixteen match
        // the first.
        return _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(p[0])))) == 0xFFFF;
#else
        uint64_t a, b;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + 8, 8);
        // The multiplication repeats one byte eight times: 0x2A gives 0x2A2A2A2A2A2A2A2A, which
        // matches only if the whole half is that byte.
        return a == b && a == (a & 0xFF) * 0x0101010101010101ull;
#endif
    }

    uint16_t Masked(uint32_t v) const { return m_tables(m_red(v), m_green(v), m_blue(v)); }

    int m_bits;
    ChannelTables m_tables;
    uint16_t m_index[256];
    MaskedChannel m_red, m_green, m_blue;
};

} // namespace

// Rows are rounded up to whole bytes and then to a multiple of 4: 5 pixels of 24 bits take 15
// bytes and are stored in 16. The product is formed in 64 bits so that it cannot overflow an int.
size_t DibImage::RowSizeFor(int width, int bitsPerPixel)
{
    return (size_t((int64_t(width) * bitsPerPixel + 7) / 8) + 3) / 4 * 4;
}

// The one place where an image is made, and so where its limits are kept. A negative height means
// that the rows run from the top down. `masks` is read only for kBitFields and must then hold
// three values, and `table` must hold `colourCount` entries for depths up to 8. Anything refused
// gives null.
std::unique_ptr<DibImage> DibImage::Make(int64_t width, int64_t height, int bitsPerPixel, uint32_t compression,
                                         const uint32_t* masks, const RGBQUAD* table, size_t colourCount,
                                         bool zeroRows)
{
    int64_t rows = height < 0 ? -height : height;
    bool depthOk = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 ||
                   bitsPerPixel == 24 || bitsPerPixel == 32;
    bool compressionOk =
        compression == kPlainRgb || (compression == kBitFields && (bitsPerPixel == 16 || bitsPerPixel == 32));
    if (!depthOk || !compressionOk || width < 1 || rows < 1 || width > PixelSurface::kMaxSide ||
        rows > PixelSurface::kMaxSide || width * rows > PixelSurface::kMaxPixels || colourCount > kMaxColours)
        return nullptr;
    auto image = std::unique_ptr<DibImage>(new DibImage);
    image->m_width = int(width);
    image->m_height = int(rows);
    image->m_topDown = height < 0;
    image->m_bitsPerPixel = bitsPerPixel;
    image->m_rowSize = RowSizeFor(int(width), bitsPerPixel);
    if (bitsPerPixel == 16 || bitsPerPixel == 32) {
        static constexpr uint32_t k555[3] = {0x7C00, 0x03E0, 0x001F};
        static constexpr uint32_t k888[3] = {0xFF0000, 0x00FF00, 0x0000FF};
        // Without explicit masks, 16-bit pixels are five bits a channel and 32-bit pixels eight.
        const uint32_t* m = compression == kBitFields ? masks : bitsPerPixel == 16 ? k555 : k888;
        for (int i = 0; i < 3; ++i) {
            // MaskedChannel relies on unbroken runs, and a 16-bit pixel has no bits above 0xFFFF
            // to select.
            if (!IsMaskRun(m[i]) || (bitsPerPixel == 16 && m[i] > 0xFFFF))
                return nullptr;
            image->m_masks[i] = m[i];
        }
    }
    if (bitsPerPixel <= 8)
        image->m_colours.assign(table, table + colourCount);
    // The trailing parentheses zero the memory. Without them the rows hold indeterminate values,
    // so a caller that passes false must write them before they are read.
    if (zeroRows)
        image->m_bits.reset(new uint8_t[image->BitsSize()]());
    else
        image->m_bits.reset(new uint8_t[image->BitsSize()]);
    return image;
}

namespace {

bool Refuse(std::string* why, const std::string& reason)
{
    if (why)
        *why = reason;
    return false;
}

// Why the loader takes no picture of this kind: the fields that Make and
// FromInfo refuse, in words.
bool DescribeFields(int64_t width, int64_t height, uint32_t planes, int bitsPerPixel, uint32_t compression,
                    std::string* why)
{
    char text[96];
    if (planes != 1) {
        std::snprintf(text, sizeof text, "%u colour planes", planes);
        return Refuse(why, text);
    }
    // Compression is judged before depth, so that a compressed picture is refused by the name of
    // its method and not for its bit count.
    switch (compression) {
    case DibImage::kPlainRgb: break;
    case DibImage::kBitFields:
        if (bitsPerPixel != 16 && bitsPerPixel != 32) {
            std::snprintf(text, sizeof text, "colour masks at %d bits a pixel", bitsPerPixel);
            return Refuse(why, text);
        }
        break;
    case 1: return Refuse(why, "RLE-compressed (8 bits a pixel)");
    case 2: return Refuse(why, "RLE-compressed (4 bits a pixel)");
    case 4: return Refuse(why, "JPEG-compressed");
    case 5: return Refuse(why, "PNG-compressed");
    default:
        std::snprintf(text, sizeof text, "compression %u", compression);
        return Refuse(why, text);
    }
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 &&
        bitsPerPixel != 32) {
        std::snprintf(text, sizeof text, "%d bits a pixel", bitsPerPixel);
        return Refuse(why, text);
    }
    // In 64 bits even the lowest 32-bit height can be negated.
    int64_t rows = height < 0 ? -height : height;
    if (width < 1 || rows < 1 || width > PixelSurface::kMaxSide || rows > PixelSurface::kMaxSide ||
        width * rows > PixelSurface::kMaxPixels) {
        std::snprintf(text, sizeof text, "a size of %lld x %lld pixels", static_cast<long long>(width),
                      static_cast<long long>(height));
        return Refuse(why, text);
    }
    return true;
}

} // namespace

// `info` points at the header itself, and `size` counts the bytes from there on. Each field is
// read only after the size is known to cover it; null comes back with the reason in `why`.
std::unique_ptr<DibImage> DibImage::FromInfo(const uint8_t* info, size_t size, std::string* why)
{
    if (!info || size < 4) {
        Refuse(why, "the bitmap header is cut short");
        return nullptr;
    }
    uint32_t headerSize = LoadLE32(info);
    if (headerSize == kCoreHeaderSize || headerSize == kCoreHeader2Size) {
        Refuse(why, "an OS/2 bitmap header (" + std::to_string(headerSize) + " bytes)");
        return nullptr;
    }
    if (headerSize < kInfoHeaderSize) {
        Refuse(why, "a bitmap header of " + std::to_string(headerSize) + " bytes");
        return nullptr;
    }
    if (size < kInfoHeaderSize || headerSize > size) {
        Refuse(why, "the bitmap header is cut short");
        return nullptr;
    }
    int64_t width = int32_t(LoadLE32(info + 4));
    int64_t height = int32_t(LoadLE32(info + 8));
    uint32_t planes = LoadLE16(info + 12);
    int bitsPerPixel = int(LoadLE16(info + 14));
    uint32_t compression = LoadLE32(info + 16);
    uint32_t coloursUsed = LoadLE32(info + 32);
    if (!DescribeFields(width, height, planes, bitsPerPixel, compression, why))
        return nullptr;
    size_t at = headerSize;
    uint32_t masks[3] = {};
    if (compression == kBitFields) {
        // The masks follow the 40-byte header; the longer headers hold them.
        if (size < kInfoHeaderSize + 12) {
            Refuse(why, "the colour masks are cut short");
            return nullptr;
        }
        // With a 40-byte header the colour table starts at 52, after the masks; with a 108-byte
        // header it starts at 108. Both candidates are at most `size`, so `size - at` below cannot
        // wrap.
        at = std::max<size_t>(at, kInfoHeaderSize + 12);
        for (int i = 0; i < 3; ++i)
            masks[i] = LoadLE32(info + kInfoHeaderSize + 4 * i);
    }
    size_t count = 0;
    // A stored count of 0 means the full table for the depth, 16 colours at 4 bits. Deeper
    // pictures may also name a count, which is ignored because their pixels hold no indexes.
    if (bitsPerPixel >= 1 && bitsPerPixel <= 8)
        count = coloursUsed ? coloursUsed : size_t(1) << bitsPerPixel;
    if (count > kMaxColours) {
        Refuse(why, std::to_string(count) + " colours");
        return nullptr;
    }
    // Dividing the space left, instead of multiplying the count, leaves nothing to overflow.
    if ((size - at) / 4 < count) {
        Refuse(why, "the colour table is cut short");
        return nullptr;
    }
    std::vector<RGBQUAD> table(count);
    // The four bytes of a stored entry have the layout of RGBQUAD: blue, green, red and a reserved
    // byte.
    if (count)
        std::memcpy(table.data(), info + at, count * 4);
    auto image = Make(width, height, bitsPerPixel, compression, masks, table.data(), count, true);
    // The checks above cover Make's other refusals, so the masks are the cause left to report.
    if (!image)
        Refuse(why, "colour masks that are not runs of bits");
    return image;
}

std::unique_ptr<DibImage> DibImage::Create(int width, int height, int bitsPerPixel, const RGBQUAD* colours,
                                           int colourCount, bool zeroRows)
{
    // Checked before the cast to size_t, which would turn a negative count into a huge one.
    if (colourCount < 0 || (colourCount > 0 && !colours))
        return nullptr;
    return Make(width, height, bitsPerPixel, kPlainRgb, nullptr, colours, size_t(colourCount), zeroRows);
}

// False means that the surface is lost. Areas that leave nothing to map on either axis count as
// drawn, with no pixel changed.
bool StretchDib(PixelSurface& dst, const RECT& dstArea, const DibImage& src, const RECT& srcArea)
{
    if (dst.IsLost())
        return false;
    StretchAxis ax, ay;
    // The extents are taken in 64 bits, since the difference of two 32-bit edges may not fit in
    // 32.
    if (!MapStretchAxis(dstArea.left, int64_t(dstArea.right) - dstArea.left, srcArea.left,
                        int64_t(srcArea.right) - srcArea.left, dst.Width(), src.Width(), &ax) ||
        !MapStretchAxis(dstArea.top, int64_t(dstArea.bottom) - dstArea.top, srcArea.top,
                        int64_t(srcArea.bottom) - srcArea.top, dst.Height(), src.Height(), &ay))
        return true;
    RowDecoder decoder(src, dst.Format());
    // Without a plain copy, the used part of a source row is converted once
    // into `line` and then mapped.
    std::vector<uint16_t> line;
    StretchAxis local = ax;
    if (!ax.straight) {
        line.resize(size_t(ax.srcMax - ax.srcMin + 1));
        // `line` begins at column srcMin, so the map is shifted to match: with srcMin 100 and
        // srcMax 163 it holds 64 pixels, and source column 100 becomes 0.
        for (int32_t& s : local.src)
            s -= ax.srcMin;
        local.srcMax -= local.srcMin;
        local.srcMin = 0;
    }
    for (int j = 0; j < ay.Count(); ++j) {
        const uint8_t* row = src.Row(ay.src[size_t(j)]);
        uint16_t* out = dst.Row(ay.dstFirst + j);
        if (ax.straight) {
            // A straight axis needs no mapping, so the pixels are decoded directly into the
            // surface row.
            decoder.Decode(row, ax.srcMin, ax.Count(), out + ax.dstFirst);
        } else {
            decoder.Decode(row, ax.srcMin, int(line.size()), line.data());
            MappedRow(out, line.data(), local, false, 0);
        }
    }
    return true;
}

} // namespace plat
