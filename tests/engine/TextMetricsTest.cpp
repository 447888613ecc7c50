#include "engine/Cp949.h"
#include "engine/TextMetrics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LineCase {
    const char* utf8; // converted to CP949; escapes stay as they are
    int cells, count, wide;
    bool raw = false; // CP949 bytes already
};

TEST(TextMetrics, MeasureTextLineCountsCells)
{
    const LineCase cases[] = {
        {"가나", 4, 2, 1},
        {"A，B", 3, 3, 0},       // the full-width comma takes one cell
        {"　．", 2, 2, 0},       // full-width space and period too
        {"\x1B" "C1X", 1, 1, 0}, // ESC C and one byte take no room
        {"\x1B" "zX", 1, 1, 0},  // ESC and any other byte: two bytes
        {"\x1B" "A", 0, 0, 0},   // a code cut short by the NUL
        {"ab\ncdef", 2, 2, 0},   // up to the first LF
        {"", 0, 0, 0},
        {"\xB0\xA1\xB0", 3, 2, 1, true}, // a lead byte before the NUL is one single byte
        {"\x81\x41", 2, 2, 0, true},      // 81 is no lead byte here
        {"\xA1\n", 2, 1, 1, true},        // a lead byte pairs even with a line feed
    };
    for (const LineCase& c : cases) {
        int count = -1, wide = -1;
        EXPECT_EQ(MeasureTextLine(c.raw ? c.utf8 : Cp949(c.utf8), &count, &wide), c.cells) << c.utf8;
        EXPECT_EQ(count, c.count) << c.utf8;
        EXPECT_EQ(wide, c.wide) << c.utf8;
    }
    EXPECT_EQ(MeasureTextLine(nullptr, nullptr, nullptr), 0);
}

TEST(TextMetrics, FullWidthLatinFollowsTheFlag)
{
    const char* abc = Cp949("ＡＢｃ");
    int wide = 0;
    EXPECT_EQ(MeasureTextLine(abc, nullptr, &wide), 3);
    EXPECT_EQ(wide, 0);
    g_halfWidthLatin = 0;
    EXPECT_EQ(MeasureTextLine(abc, nullptr, &wide), 6);
    EXPECT_EQ(wide, 1);
    g_halfWidthLatin = 1;
    // Full-width digits are never narrowed.
    EXPECT_EQ(MeasureTextLine(Cp949("１２"), nullptr, nullptr), 4);
}

TEST(TextMetrics, BlockCellsAndExtent)
{
    const SIZE cell{6, 12}, spacing{1, 2}, none{0, 0};
    EXPECT_EQ(GetTextBlockCells("ab\ncde"), (SIZE{3, 2}));
    EXPECT_EQ(GetTextExtent("ab\ncde", &cell, &spacing), (SIZE{20, 26}));
    EXPECT_EQ(GetTextBlockCells("ab\n"), (SIZE{2, 2})); // a trailing LF adds an empty line
    EXPECT_EQ(GetTextBlockCells(Cp949("가\n나다\n")), (SIZE{4, 3}));
    EXPECT_EQ(GetTextBlockCells(""), (SIZE{0, 1}));
    EXPECT_EQ(GetTextBlockCells(nullptr), (SIZE{0, 0}));
    // No spacing is taken off a zero count.
    EXPECT_EQ(GetTextExtent("", &cell, &spacing), (SIZE{0, 12}));
    EXPECT_EQ(GetTextExtent(nullptr, &cell, &spacing), (SIZE{0, 0}));
    EXPECT_EQ(GetTextExtent(Cp949("한글"), &cell, &none), (SIZE{24, 12}));
}

TEST(TextMetrics, CentredTextRect)
{
    struct Case {
        RECT rect;
        const char* utf8;
        SIZE cell;
        int vertical;
        RECT want;
    };
    const Case cases[] = {
        {{0, 0, 100, 50}, "가나", {6, 12}, 0, {38, 19, 62, 31}},
        {{10, 20, 110, 70}, "abc", {6, 12}, 0, {51, 39, 69, 51}},
        {{0, 0, 100, 50}, "가나\n다라마바", {6, 12}, 0, {38, 19, 62, 31}}, // the first line only
        {{0, 0, 100, 100}, "가나다", {6, 12}, 1, {44, 32, 56, 68}},        // one column, 2 cells wide
        {{0, 0, 100, 100}, "abc", {6, 12}, 1, {47, 32, 53, 68}},
        {{0, 0, 10, 10}, "가나다라", {6, 12}, 0, {-19, -1, 29, 11}},    // wider than the rectangle
        {{0, 0, 100, 50}, "", {6, 12}, 0, {50, 19, 50, 31}},
    };
    for (const Case& c : cases) {
        RECT out{1, 1, 1, 1};
        GetCentredTextRect(&out, &c.rect, Cp949(c.utf8), &c.cell, c.vertical);
        EXPECT_EQ(out, c.want) << c.utf8 << " vertical " << c.vertical;
    }
    RECT out{1, 2, 3, 4}, rect{0, 0, 10, 10};
    SIZE cell{6, 12};
    GetCentredTextRect(&out, &rect, nullptr, &cell, 0);
    EXPECT_EQ(out, (RECT{0, 0, 0, 0}));
}

TEST(TextMetrics, ReadTextCharNeverPassesTheNul)
{
    // The buffer ends right after the lead byte: reading on would be caught by ASan.
    std::string lead(1, '\xB0');
    STextChar c = ReadTextChar(lead.c_str(), true);
    EXPECT_EQ(c.bytes, 1);
    EXPECT_EQ(c.cells, 1);
    std::string esc("\x1B");
    EXPECT_EQ(ReadTextChar(esc.c_str(), true).bytes, 1);
    EXPECT_EQ(ReadTextChar("", true).bytes, 0);
}

} // namespace
