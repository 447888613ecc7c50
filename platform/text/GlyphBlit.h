#pragma once
// Drawing glyph masks into 16-bit pixels.
#include "platform/text/GlyphFont.h"

#include <cstdint>

namespace plat {

// A block of 16-bit pixels: `pitch` is in pixels.
struct PixelTarget16 {
    uint16_t* pixels;
    int pitch;
    int width;
    int height;
};

// Draws `glyph` with its cell's top-left at (x, y) in the raw pixel `ink`, and
// first, when `shadowed`, the same shape one pixel right and one down in
// `shadow`; the character's own pixels win where the two meet. Clipped to the
// target.
void DrawGlyph16(const PixelTarget16& target, int x, int y, const GlyphMask& glyph, uint16_t ink, bool shadowed,
                 uint16_t shadow);

} // namespace plat
