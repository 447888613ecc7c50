#pragma once
// A decoded picture as a bitmap file describes it: width, height, bits per
// pixel, a colour table and rows padded to four bytes, bottom row first
// unless it is stored top-down. Pictures are decoded into one of these and
// then stretched into a surface, converted to the surface's format.
#include "platform/Types.h"
#include "platform/image/PixelSurface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class DibImage {
public:
    static constexpr int kMaxColours = 256;
    static constexpr uint32_t kInfoHeaderSize = 40;
    // The headers of the OS/2 bitmap files, which are not read.
    static constexpr uint32_t kCoreHeaderSize = 12;
    static constexpr uint32_t kCoreHeader2Size = 16;
    enum Compression : uint32_t { kPlainRgb = 0, kBitFields = 3 };

    // Bytes of one row: bits per pixel × width rounded up to whole bytes,
    // then up to a multiple of 4.
    static size_t RowSizeFor(int width, int bitsPerPixel);

    // From the bitmap information of a bitmap file (what it holds from byte
    // 14: the information header, 40 bytes or one of its longer successors,
    // then the colour masks where they are used, then the colour table);
    // `size` bytes are there. Null when a field is refused or the colour
    // table does not fit: 1, 4, 8, 16, 24 or 32 bits per pixel, plain RGB
    // (or colour masks at 16 and 32 bits), at most 256 colours, sides within
    // a surface's limits. The rows are zero. `why` says what was refused
    // (an OS/2 header, RLE compression, the depth, ...).
    static std::unique_ptr<DibImage> FromInfo(const uint8_t* info, size_t size, std::string* why = nullptr);
    // An image with these colours; a negative height makes it top-down.
    // Null when FromInfo would refuse the same fields. Without `zeroRows`
    // the caller writes every byte of the rows, padding included.
    static std::unique_ptr<DibImage> Create(int width, int height, int bitsPerPixel, const RGBQUAD* colours,
                                            int colourCount, bool zeroRows = true);

    int Width() const { return m_width; }
    int Height() const { return m_height; } // always positive
    bool IsTopDown() const { return m_topDown; }
    int BitsPerPixel() const { return m_bitsPerPixel; }
    size_t RowSize() const { return m_rowSize; }
    const std::vector<RGBQUAD>& Colours() const { return m_colours; }

    // The rows in their stored order.
    uint8_t* Bits() { return m_bits.get(); }
    size_t BitsSize() const { return m_rowSize * size_t(m_height); }
    // Row y counted from the top of the picture.
    uint8_t* Row(int y) { return m_bits.get() + StoredRow(y) * m_rowSize; }
    const uint8_t* Row(int y) const { return m_bits.get() + StoredRow(y) * m_rowSize; }

    // The red, green and blue masks of a 16- or 32-bit image.
    const uint32_t* Masks() const { return m_masks; }

private:
    DibImage() = default;
    size_t StoredRow(int y) const { return size_t(m_topDown ? y : m_height - 1 - y); }
    static std::unique_ptr<DibImage> Make(int64_t width, int64_t height, int bitsPerPixel, uint32_t compression,
                                          const uint32_t* masks, const RGBQUAD* table, size_t colourCount,
                                          bool zeroRows);

    int m_width = 0;
    int m_height = 0;
    bool m_topDown = false;
    int m_bitsPerPixel = 0;
    size_t m_rowSize = 0;
    uint32_t m_masks[3] = {};
    std::vector<RGBQUAD> m_colours;
    std::unique_ptr<uint8_t[]> m_bits;
};

// Stretches the source area of the image over the destination area of the
// surface, converting each pixel to the surface's format; the rectangles
// follow StretchRect (a negative extent mirrors). Colour indexes past the
// image's colour table draw black. Fails while the surface is lost.
bool StretchDib(PixelSurface& dst, const RECT& dstArea, const DibImage& src, const RECT& srcArea);

} // namespace plat
