/*
 * Converts between 8-bit colour channels and pixels whose layout is given by bit masks. The two
 * channel helpers work from the position and width of a mask's run of bits; the public conversions
 * and the look-up tables are built on them. IsSurfaceFormat accepts only 16-bit layouts whose
 * masks are unbroken runs, which that arithmetic relies on.
 */
#include "platform/image/PixelFormat.h"

#include <bit>

namespace plat {
namespace {

uint32_t ChannelToBits(uint32_t mask, uint8_t value)
{
    if (!mask)
        return 0;
    // For mask 0x07E0 the shift is 21, so 0xFF becomes 0x7F8 and the AND cuts it to 0x07E0.
    return ((uint32_t(value) << 24) >> std::countl_zero(mask)) & mask;
}

uint8_t BitsToChannel(uint32_t mask, uint32_t pixel)
{
    // A width of zero would leave the shift in the loop below unchanged for ever.
    if (!mask)
        return 0;
    int width = std::popcount(mask);
    uint32_t v = (pixel & mask) >> std::countr_zero(mask);
    // Left-align in 8 bits, then repeat the value into the bits below it.
    uint32_t out = 0;
    // For five bits the shifts are 3 and -2, so 16 gives 128 | 4 = 132.
    for (int shift = 8 - width; shift > -width; shift -= width)
        out |= shift >= 0 ? v << shift : v >> -shift;
    return uint8_t(out);
}

PixelFormat RgbFormat16(uint32_t red, uint32_t green, uint32_t blue)
{
    PixelFormat f;
    f.flags = kPixelRgb;
    f.bitCount = 16;
    f.redMask = red;
    f.greenMask = green;
    f.blueMask = blue;
    return f;
}

} // namespace

bool operator==(const PixelFormat& a, const PixelFormat& b)
{
    // The size field takes no part in the comparison.
    return a.flags == b.flags && a.fourCC == b.fourCC && a.bitCount == b.bitCount && a.redMask == b.redMask &&
           a.greenMask == b.greenMask && a.blueMask == b.blueMask && a.alphaMask == b.alphaMask;
}

PixelFormat Format565() { return RgbFormat16(0xF800, 0x07E0, 0x001F); }

PixelFormat Format555() { return RgbFormat16(0x7C00, 0x03E0, 0x001F); }

bool IsSurfaceFormat(const PixelFormat& f)
{
    if (f.bitCount != 16 || !(f.flags & kPixelRgb) || (f.flags & kPixelIndexed8))
        return false;
    uint32_t masks[] = {f.redMask, f.greenMask, f.blueMask};
    uint32_t seen = f.alphaMask;
    // A run moved down to bit 0 plus one is a power of two: 0x07E0 gives 0x3F + 1 = 0x40.
    for (uint32_t m : masks) {
        // Each channel is one run of bits, inside 16 bits, apart from the others.
        if (!m || m > 0xFFFF || (m & seen) || !std::has_single_bit((m >> std::countr_zero(m)) + 1))
            return false;
        seen |= m;
    }
    return true;
}

uint32_t RgbToPixel(const PixelFormat& f, uint8_t r, uint8_t g, uint8_t b)
{
    return ChannelToBits(f.redMask, r) | ChannelToBits(f.greenMask, g) | ChannelToBits(f.blueMask, b);
}

void PixelToRgb(const PixelFormat& f, uint32_t pixel, uint8_t* r, uint8_t* g, uint8_t* b)
{
    *r = BitsToChannel(f.redMask, pixel);
    *g = BitsToChannel(f.greenMask, pixel);
    *b = BitsToChannel(f.blueMask, pixel);
}

ChannelTables::ChannelTables(const PixelFormat& f)
{
    for (int v = 0; v < 256; ++v) {
        red[v] = uint16_t(ChannelToBits(f.redMask, uint8_t(v)));
        green[v] = uint16_t(ChannelToBits(f.greenMask, uint8_t(v)));
        blue[v] = uint16_t(ChannelToBits(f.blueMask, uint8_t(v)));
    }
}

} // namespace plat
