#pragma once
// How the bits of one pixel of a surface hold its colour. The display and the
// 3D device describe their formats with this record; surfaces here are 16-bit
// RGB, in the 5-6-5 or the 5-5-5 layout.
#include <cstdint>

namespace plat {

enum PixelFormatFlags : uint32_t {
    kPixelRgb = 1,       // the masks below give the colour
    kPixelIndexed8 = 2,  // 8-bit indexes into a palette (no surface of ours uses it)
    kPixelHasAlpha = 4,  // the alpha mask is in use
};

// 32 bytes, kept whole by the engine's pixel information.
struct PixelFormat {
    uint32_t size = 32;
    uint32_t flags = 0;
    uint32_t fourCC = 0;
    uint32_t bitCount = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
    uint32_t alphaMask = 0;
};

bool operator==(const PixelFormat& a, const PixelFormat& b);

PixelFormat Format565();
PixelFormat Format555();

// 16 bits, RGB, three non-empty masks that do not overlap and fit in 16 bits.
bool IsSurfaceFormat(const PixelFormat& f);

// The pixel of an 8-bit-per-channel colour: each channel keeps its top bits,
// as many as its mask holds.
uint32_t RgbToPixel(const PixelFormat& f, uint8_t r, uint8_t g, uint8_t b);

// The colour of a pixel, each channel widened back to 8 bits (its top bits
// repeated into the low ones, so that full channels give 255).
void PixelToRgb(const PixelFormat& f, uint32_t pixel, uint8_t* r, uint8_t* g, uint8_t* b);

// Three tables of 256 entries that turn a colour into a pixel of one format
// by three look-ups and two ORs.
struct ChannelTables {
    explicit ChannelTables(const PixelFormat& f);
    uint16_t operator()(uint8_t r, uint8_t g, uint8_t b) const { return uint16_t(red[r] | green[g] | blue[b]); }
    uint16_t red[256];
    uint16_t green[256];
    uint16_t blue[256];
};

} // namespace plat
