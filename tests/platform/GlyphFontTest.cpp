/*
 * Checks the conversions between CP949 and Unicode, and the glyph masks that fonts give for CP949
 * codes. The font tests turn UTF-8 into a code with Code, fetch its mask with Get and count the
 * set bits with Pixels, so they ask whether a glyph has ink and keeps to its cell, not what it
 * looks like. The last test changes the font root, which later OpenGlyphFont calls depend on, and
 * sets it again before it ends.
 */
#include "platform/text/Cp949.h"
#include "platform/text/GlyphFont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

uint16_t Code(const char* utf8)
{
    std::string s = plat::Utf8ToCp949(utf8);
    // The lead byte goes on top: "가" is B0 A1 and gives 0xB0A1, "A" gives 0x41. Without the
    // uint8_t casts a byte above 0x7F could be sign-extended and spoil the upper half.
    return s.size() == 2 ? uint16_t(uint8_t(s[0]) << 8 | uint8_t(s[1])) : uint16_t(uint8_t(s[0]));
}

int Pixels(const plat::GlyphMask& g)
{
    int n = 0;
    // A mask without ink has null bits and counts as 0.
    for (int i = 0; g.bits && i < g.height * g.words; ++i)
        n += __builtin_popcountll(g.bits[i]);
    return n;
}

TEST(Cp949, TableAndConversions)
{
    EXPECT_EQ(plat::Cp949MappedCount(), 17048); // every double-byte character of CP949
    EXPECT_EQ(plat::Cp949ToUnicode(0xB0A1), U'가');
    EXPECT_EQ(plat::Cp949ToUnicode(0xC8FE), U'힝');
    EXPECT_EQ(plat::Cp949ToUnicode(0xA1A4), U'·');
    EXPECT_EQ(plat::Cp949ToUnicode(0xA3C1), U'Ａ');
    EXPECT_EQ(plat::Cp949ToUnicode(0xCAA1), U'伽');
    EXPECT_EQ(plat::Cp949ToUnicode(0x8141), U'갂'); // an extended syllable
    EXPECT_EQ(plat::Cp949ToUnicode(0xC9A1), 0u);    // no character
    EXPECT_EQ(plat::Cp949ToUnicode(0x0041), 0u);
    EXPECT_EQ(plat::Utf8ToCp949("가a"), "\xB0\xA1" "a");
    EXPECT_EQ(plat::Cp949ToUtf8("\xB0\xA1" "a"), "가a");
    // One stray byte costs one question mark and the text after it still converts. The literal is
    // split because b would otherwise be read as another hex digit.
    EXPECT_EQ(plat::Utf8ToCp949("a\xFF" "b€"), "a?b\xA2\xE6");
    EXPECT_EQ(plat::Utf8ToCp949("😀!"), "?!");
    // A pair without a character gives a single question mark, and so does a lead byte cut off by
    // the end of the text.
    EXPECT_EQ(plat::Cp949ToUtf8("\xC9\xA1" "x\xB0"), "?x?");
}

TEST(GlyphFont, DefaultCellDrawsEveryKindOfCharacter)
{
    plat::GlyphFont* font = plat::OpenGlyphFont(SIZE{6, 12});
    ASSERT_NE(font, nullptr) << plat::GetGlyphFontError();
    EXPECT_EQ(font, plat::OpenGlyphFont(SIZE{6, 12})); // shared
    EXPECT_EQ(font->Cell(), (SIZE{6, 12}));
    struct Case {
        const char* utf8;
        // Columns the glyph may fill: one cell of 6 for a single-byte character, two for a
        // double-byte one.
        int box;
    };
    for (const Case& c : {Case{"가", 12}, Case{"힝", 12}, Case{"漢", 12}, Case{"「", 12}, Case{"！", 12},
                          Case{"A", 6}, Case{"g", 6}, Case{"0", 6}, Case{"%", 6}}) {
        const plat::GlyphMask& g = font->Get(Code(c.utf8));
        EXPECT_GT(Pixels(g), 3) << c.utf8;
        // Inside its cell.
        EXPECT_GE(g.left, 0) << c.utf8;
        EXPECT_GE(g.top, 0) << c.utf8;
        EXPECT_LE(g.left + g.width, c.box) << c.utf8;
        EXPECT_LE(g.top + g.height, 12) << c.utf8;
        EXPECT_EQ(&g, &font->Get(Code(c.utf8))); // rendered once
    }
    EXPECT_EQ(font->Get(' ').bits, nullptr);
    EXPECT_EQ(font->Get(0xC9A1).bits, nullptr);
    EXPECT_EQ(font->Get(0xB0).bits, nullptr); // a lone lead byte
}

TEST(GlyphFont, EveryCellTheGameUses)
{
    for (SIZE cell : {SIZE{8, 16}, SIZE{10, 20}, SIZE{8, 32}, SIZE{24, 48}, SIZE{32, 64}, SIZE{7, 13}}) {
        plat::GlyphFont* font = plat::OpenGlyphFont(cell);
        ASSERT_NE(font, nullptr) << plat::GetGlyphFontError();
        const plat::GlyphMask& wide = font->Get(Code("한"));
        const plat::GlyphMask& narrow = font->Get('W');
        // The least ink grows with the cell: more than 8 pixels at 8x16, more than 24 at 24x48.
        EXPECT_GT(Pixels(wide), cell.cy / 2) << cell.cx << "x" << cell.cy;
        EXPECT_GT(Pixels(narrow), cell.cy / 4);
        // A pixel of overhang at most.
        EXPECT_LE(wide.left + wide.width, 2 * cell.cx + 1);
        EXPECT_LE(narrow.left + narrow.width, cell.cx + 1);
        EXPECT_LE(wide.top + wide.height, cell.cy + 1);
        EXPECT_GE(wide.top, -1);
    }
}

TEST(GlyphFont, MissingFontsGiveAClearMessage)
{
    plat::SetGlyphFontRoot("/nonexistent-font-root");
    // This cell may already be open from an earlier test, so null here also means that such a font
    // is not handed out under a new root.
    EXPECT_EQ(plat::OpenGlyphFont(SIZE{6, 12}), nullptr);
    EXPECT_NE(plat::GetGlyphFontError().find("xfonts-baekmuk"), std::string::npos) << plat::GetGlyphFontError();
    plat::SetGlyphFontRoot("");
    EXPECT_NE(plat::OpenGlyphFont(SIZE{6, 12}), nullptr);
    // The line above opened a font from the same root, so this null comes from the zero width.
    EXPECT_EQ(plat::OpenGlyphFont(SIZE{0, 12}), nullptr);
}

} // namespace
