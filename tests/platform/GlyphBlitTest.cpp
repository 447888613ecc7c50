/*
 * Draws glyphs with DrawGlyph16 and checks the 16-bit pixels it leaves. The first test gives two
 * equal buffers the same glyph, one through DrawGlyph16 and one through the plain loop in
 * Reference, and compares them whole, from positions off one edge to positions off the other. The
 * second draws into a view narrower than its rows and checks the columns beyond it.
 */
#include "platform/text/Cp949.h"
#include "platform/text/GlyphBlit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shadow first, then the character, pixel by pixel: what a glyph draw must give.
void Reference(std::vector<uint16_t>& px, int w, int h, int x, int y, const plat::GlyphMask& g, uint16_t ink,
               bool shadowed, uint16_t shadow)
{
    for (int pass = shadowed ? 0 : 1; pass < 2; ++pass) {
        // The shadow lies one pixel right and down; where both fall on a pixel, the ink of the
        // second pass wins.
        int d = pass == 0 ? 1 : 0;
        for (int r = 0; r < g.height; ++r)
            for (int c = 0; c < g.width; ++c) {
                int X = x + g.left + c + d, Y = y + g.top + r + d;
                // A mask row is g.words 64-bit words with the leftmost pixel in the top bit:
                // column 70 is word 1, shifted down by 63 - 6 = 57.
                if (X >= 0 && X < w && Y >= 0 && Y < h && (g.bits[r * g.words + c / 64] >> (63 - c % 64) & 1))
                    px[size_t(Y * w + X)] = pass == 0 ? shadow : ink;
            }
    }
}

TEST(GlyphBlit, MatchesThePixelByPixelDrawEverywhere)
{
    const int w = 40, h = 30;
    for (SIZE cell : {SIZE{6, 12}, SIZE{24, 48}, SIZE{32, 64}}) {
        plat::GlyphFont* font = plat::OpenGlyphFont(cell);
        ASSERT_NE(font, nullptr) << plat::GetGlyphFontError();
        std::string han = plat::Utf8ToCp949("한");
        for (uint16_t code : {uint16_t('W'), uint16_t(uint8_t(han[0]) << 8 | uint8_t(han[1]))}) {
            const plat::GlyphMask& g = font->Get(code);
            ASSERT_NE(g.bits, nullptr);
            for (int shadowed = 0; shadowed < 2; ++shadowed) {
                for (int y = -cell.cy; y <= h; y += 3) {
                    // Starts two cell widths to the left, the full width of the Korean character.
                    for (int x = -2 * cell.cx; x <= w; x += 1) {
                        std::vector<uint16_t> got(size_t(w * h), 0x1234), want = got;
                        plat::PixelTarget16 t{got.data(), w, w, h};
                        plat::DrawGlyph16(t, x, y, g, 0xFFFF, shadowed, 0x0001);
                        Reference(want, w, h, x, y, g, 0xFFFF, shadowed, 0x0001);
                        ASSERT_EQ(got, want) << cell.cx << "x" << cell.cy << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(GlyphBlit, PitchLeavesTheRestOfTheRowAlone)
{
    plat::GlyphFont* font = plat::OpenGlyphFont(SIZE{6, 12});
    ASSERT_NE(font, nullptr);
    std::vector<uint16_t> px(size_t(64 * 14), 7);
    plat::PixelTarget16 t{px.data(), 64, 16, 14}; // a 16 × 14 view of wider rows
    plat::DrawGlyph16(t, 4, 0, font->Get('M'), 1, true, 2);
    for (int y = 0; y < 14; ++y)
        for (int x = 16; x < 64; ++x)
            ASSERT_EQ(px[size_t(y * 64 + x)], 7);
}

} // namespace
