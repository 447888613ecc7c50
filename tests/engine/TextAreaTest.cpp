#include "engine/CTextArea.h"
#include "engine/Cp949.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Drawn {
    int x, y;
    std::string glyph;
    bool operator==(const Drawn&) const = default;
};

// Records what would be drawn, in the 6 × 12 cell of the default font.
class RecordingArea : public CTextArea {
public:
    using CTextArea::CTextArea;

    int IsDrawing() override { return depth > 0; }
    int BeginDraw() override { return ++depth; }
    int EndDraw() override { return --depth; }
    void DrawText(POINT at, const char* character) override { drawn.push_back({at.x, at.y, character}); }
    void GetCellSize(SIZE* out) override { *out = SIZE{6, 12}; }

    int depth = 0;
    std::vector<Drawn> drawn;
};

// The positions of the drawn characters, as "x,y" joined by spaces.
std::string Positions(const RecordingArea& a)
{
    std::string s;
    for (const Drawn& d : a.drawn)
        s += (s.empty() ? "" : " ") + std::to_string(d.x) + "," + std::to_string(d.y);
    return s;
}

struct WriteCase {
    const char* name;
    RECT rect;
    int rules;
    const char* utf8;
    const char* positions;
    int rest; // byte offset of the first character not written
};

TEST(TextArea, WriteBreaksLinesAtTheExactEdges)
{
    const WriteCase cases[] = {
        // Without rules a line breaks only once the cursor has reached the edge.
        {"five fit exactly", {0, 0, 60, 100}, 0, "가가가가가가", "0,0 12,0 24,0 36,0 48,0 0,12", 12},
        {"single bytes", {0, 0, 60, 100}, 0, "aaaaaaaaaaa", "0,0 6,0 12,0 18,0 24,0 30,0 36,0 42,0 48,0 54,0 0,12", 11},
        {"runs past the edge", {0, 0, 60, 100}, 0, "aaaaaaaaa가a", "0,0 6,0 12,0 18,0 24,0 30,0 36,0 42,0 48,0 54,0 0,12", 12},
        // With rules a two-cell character must fit short of the edge.
        {"rules: four fit", {0, 0, 60, 100}, 1, "가가가가가", "0,0 12,0 24,0 36,0 0,12", 10},
        {"rules: single bytes", {0, 0, 60, 100}, 1, "aaaaaaaaa", "0,0 6,0 12,0 18,0 24,0 30,0 36,0 42,0 0,12", 9},
        {"rules: ！ stays past the edge", {0, 0, 58, 100}, 1, "가가가가！가", "0,0 12,0 24,0 36,0 48,0 0,12", 12},
        {"rules: ） stays", {0, 0, 60, 100}, 1, "가가가가）", "0,0 12,0 24,0 36,0 48,0", 10},
        {"rules: 「 moves down", {0, 0, 60, 100}, 1, "가가가「가", "0,0 12,0 24,0 0,12 12,12", 10},
        {"no rules: 「 stays", {0, 0, 60, 100}, 0, "가가가「가", "0,0 12,0 24,0 36,0 48,0", 10},
        {"rules: 「 with room stays", {0, 0, 60, 100}, 1, "가가「가", "0,0 12,0 24,0 36,0", 8},
        // Line feeds, and what does not fit.
        {"line feed", {0, 0, 60, 100}, 0, "ab\ncd", "0,0 6,0 0,12 6,12", 5},
        {"LF leaves the area", {0, 0, 60, 12}, 0, "ab\ncd", "0,0 6,0", 3},
        {"the rest is returned", {0, 0, 24, 24}, 0, "가나다라마바", "0,0 12,0 0,12 12,12", 8},
        {"too small both ways", {0, 0, 5, 11}, 0, "가", "", 0},
        {"narrow but tall", {0, 0, 5, 30}, 0, "가나다", "0,0 0,12 0,24", 6},
    };
    for (const WriteCase& c : cases) {
        RecordingArea area(&c.rect, c.rules);
        const char* text = Cp949(c.utf8);
        const char* rest = area.Write(text);
        EXPECT_EQ(Positions(area), c.positions) << c.name;
        EXPECT_EQ(rest - text, c.rest) << c.name;
        EXPECT_EQ(area.depth, 0) << c.name;
    }
}

TEST(TextArea, LeadByteAtTheEndIsOneByte)
{
    // Exactly the bytes of the text: reading past its NUL would be caught by ASan.
    std::string text("ab\xB0");
    RECT r{0, 0, 60, 100};
    RecordingArea area(&r);
    const char* rest = area.Write(text.c_str());
    EXPECT_EQ(Positions(area), "0,0 6,0 12,0");
    EXPECT_EQ(area.drawn[2].glyph, "\xB0");
    EXPECT_EQ(rest, text.c_str() + 3);
}

TEST(TextArea, HalfWidthCharacters)
{
    RECT r{0, 0, 200, 100};
    RecordingArea area(&r);
    area.Write(Cp949("Ａ，ｂ．　가"));
    std::vector<Drawn> want = {{0, 0, "A"}, {6, 0, ","}, {12, 0, "b"}, {18, 0, "."}, {24, 0, " "}, {30, 0, Cp949("가")}};
    EXPECT_EQ(area.drawn, want);

    g_halfWidthLatin = 0;
    RecordingArea wide(&r);
    wide.Write(Cp949("Ａ，"));
    g_halfWidthLatin = 1;
    want = {{0, 0, Cp949("Ａ")}, {12, 0, ","}};
    EXPECT_EQ(wide.drawn, want);
}

TEST(TextArea, SpacingAndLineStep)
{
    RECT r{10, 20, 60, 100};
    SIZE spacing{4, 9};
    RecordingArea area(&r, 0, &spacing);
    area.Write(Cp949("가나다a\nb"));
    // 16 pixels a double-byte character, 10 a single byte, 21 a line.
    EXPECT_EQ(Positions(area), "10,20 26,20 42,20 58,20 10,41");
}

TEST(TextArea, VerticalWritingRunsInColumnsFromTheRight)
{
    RECT r{0, 0, 60, 48};
    RecordingArea area(&r);
    area.SetVertical(1);
    area.SetCursor(48, 0);
    const char* text = Cp949("가나다라마바");
    area.Write(text);
    EXPECT_EQ(Positions(area), "48,0 48,12 48,24 48,36 42,0 42,12");

    // A column that leaves the area on the left ends the text there.
    RecordingArea last(&r);
    last.SetVertical(1);
    last.SetCursor(0, 24);
    const char* rest = last.Write(text);
    EXPECT_EQ(Positions(last), "0,24 0,36");
    EXPECT_EQ(rest - text, 4);
}

TEST(TextArea, CentredWriting)
{
    RECT r{0, 0, 100, 50};
    RecordingArea area(&r);
    area.WriteCentred(Cp949("가나"));
    EXPECT_EQ(Positions(area), "38,19 50,19");

    RecordingArea line(&r);
    line.SetCursor(0, 5);
    line.WriteCentredLine("abc");
    EXPECT_EQ(Positions(line), "41,5 47,5 53,5");
    EXPECT_EQ(line.depth, 0);
    EXPECT_EQ(line.WriteCentredLine(nullptr), nullptr);
    EXPECT_EQ(line.Write(nullptr), nullptr);
}

TEST(TextArea, PrintfFormatsThenWrites)
{
    RECT r{0, 0, 640, 480};
    RecordingArea area(&r);
    area.Printf(Cp949("%s함대 %d"), Cp949("이순"), 7);
    std::string text;
    for (const Drawn& d : area.drawn)
        text += d.glyph;
    EXPECT_EQ(text, std::string(Cp949("이순함대")) + " 7");

    // A format from the data asking for arguments that were not given.
    RecordingArea hostile(&r);
    hostile.Printf("%s%s%d%c%x!");
    ASSERT_EQ(hostile.drawn.size(), 1u);
    EXPECT_EQ(hostile.drawn[0].glyph, "!");

    // Long output is cut at the buffer: 1023 characters of a 1024-byte buffer.
    std::string many(3000, 'x');
    RecordingArea big(&r);
    big.Printf("%s", many.c_str());
    EXPECT_EQ(big.drawn.size(), 1023u);
    RecordingArea bigger(&r);
    bigger.FormatWrite(2001, "%s", many.c_str());
    EXPECT_EQ(bigger.drawn.size(), 2000u);
}

} // namespace
