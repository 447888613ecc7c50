/*
 * Draws text on real surfaces through CSurfaceTextArea and compares the pixels with the glyph
 * masks of the font it draws from. Ink reads one bit of a mask, and ExpectCharacter builds the
 * expected ink, shadow and paper from it for one character box. The other tests cover nested
 * drawing, which holds the surface's lock from the first BeginDraw to the matching EndDraw, and
 * the cell size each area keeps for itself. The last one fills a page with mixed text at several
 * sizes and can save it as a picture.
 */
#include "engine/CSurface.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "platform/image/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// ReadPixel gives -1 off the surface, which the cast turns into 0xFFFFFFFF, a value no 16-bit
// pixel has.
uint32_t Pixel(CSurface& s, int x, int y) { return uint32_t(s.ReadPixel(POINT{x, y}, CSurfaceBase::kNoColour)); }

// Whether the glyph of `code` in the font of `cell` has its pixel (c, r) set.
bool Ink(const plat::GlyphMask& g, int c, int r)
{
    // The mask covers only the glyph's own box, so cell coordinates are first shifted by its
    // offset.
    c -= g.left;
    r -= g.top;
    // The bounds come first because the shadow check asks for column and row -1. Each row is made
    // of 64-bit words with the leftmost pixel in the top bit: column 70 is word 1, shifted right
    // by 57.
    return c >= 0 && r >= 0 && c < g.width && r < g.height && (g.bits[r * g.words + c / 64] >> (63 - c % 64) & 1);
}

// The character at (x, y) on a surface filled with `paper`, pixel by pixel:
// its own colour where the glyph is set, the shadow one pixel right and down
// from there, the paper elsewhere.
void ExpectCharacter(CSurface& s, int x, int y, const plat::GlyphMask& g, int box, COLORREF ink, COLORREF paper)
{
    // Colours are compared as the surface stores them, after the loss of precision in its format.
    uint32_t inkPx = s.MakePixel(ink), shadowPx = s.MakePixel(CSurfaceTextArea::ShadowColour(ink));
    uint32_t paperPx = s.MakePixel(paper);
    int seen = 0;
    // Both loops include their end, one pixel past a 12-pixel cell, because the shadow may spill
    // over there.
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c <= box; ++c) {
            // Ink wins over shadow where the two overlap.
            uint32_t want = Ink(g, c, r) ? inkPx : Ink(g, c - 1, r - 1) ? shadowPx : paperPx;
            ASSERT_EQ(Pixel(s, x + c, y + r), want) << c << "," << r;
            seen += want == shadowPx;
        }
    // Keeps an empty glyph from passing as a correct match of plain paper.
    EXPECT_GT(seen, 3);
}

TEST(SurfaceTextArea, BlackTextHasALightGreyShadowOtherTextABlackOne)
{
    EXPECT_EQ(CSurfaceTextArea::ShadowColour(MakeColourRef(0, 0, 0)), MakeColourRef(0xD0, 0xD0, 0xD0));
    EXPECT_EQ(CSurfaceTextArea::ShadowColour(MakeColourRef(255, 255, 255)), MakeColourRef(0, 0, 0));
    // Only exact black gets the grey shadow; a blue of 1 already counts as another colour, though
    // a five-bit channel would drop it.
    EXPECT_EQ(CSurfaceTextArea::ShadowColour(MakeColourRef(0, 0, 1)), MakeColourRef(0, 0, 0));

    plat::GlyphFont* font = plat::OpenGlyphFont(SIZE{6, 12});
    ASSERT_NE(font, nullptr) << plat::GetGlyphFontError();
    const char* ga = Cp949("가");
    for (COLORREF ink : {MakeColourRef(0, 0, 0), MakeColourRef(255, 255, 255), MakeColourRef(255, 255, 0)}) {
        // Differs from all three inks and both shadow colours, so each kind of pixel can be told
        // apart.
        COLORREF paper = MakeColourRef(40, 80, 160);
        CSurface s;
        ASSERT_TRUE(s.Create(SIZE{40, 20}));
        s.FillRect(nullptr, s.MakePixel(paper));
        CSurfaceTextArea area(&s);
        area.SetTextColour(ink);
        area.SetCursor(2, 3);
        area.Write(ga);
        // The box is 12 wide because a double-byte character takes two 6-pixel cells.
        ExpectCharacter(s, 2, 3, font->Get(Cp949Code(ga)), 12, ink, paper);
    }
}

TEST(SurfaceTextArea, ColourChangesWhileDrawingApplyAtOnce)
{
    plat::GlyphFont* font = plat::OpenGlyphFont(SIZE{6, 12});
    ASSERT_NE(font, nullptr);
    CSurface s;
    ASSERT_TRUE(s.Create(SIZE{40, 20}));
    s.FillRect(nullptr, 0);
    CSurfaceTextArea area(&s);
    // Both letters are written within one drawing session, so the colour changes while the surface
    // is held.
    EXPECT_EQ(area.BeginDraw(), 1);
    area.Write("H");
    area.SetTextColour(MakeColourRef(0, 0, 0));
    area.Write("H");
    EXPECT_EQ(area.EndDraw(), 0);
    // White is the colour an area starts with. The box ends at column 5, since column 6 already
    // belongs to the second letter.
    ExpectCharacter(s, 0, 0, font->Get('H'), 5, MakeColourRef(255, 255, 255), 0);
    // Black ink equals the paper here, so the light grey shadow is what shows that the new colour
    // was used.
    ExpectCharacter(s, 6, 0, font->Get('H'), 5, MakeColourRef(0, 0, 0), 0);
}

TEST(SurfaceTextArea, DrawingNestsAndGivesTheSurfaceBack)
{
    CSurface s;
    ASSERT_TRUE(s.Create(SIZE{64, 32}));
    CSurfaceTextArea area(&s);
    // Without a rectangle of its own the area takes the whole surface.
    EXPECT_EQ(area.GetRect(), (RECT{0, 0, 64, 32}));
    EXPECT_EQ(area.IsDrawing(), 0);
    EXPECT_EQ(area.BeginDraw(), 1);
    // The return value is the nesting depth; only the EndDraw that brings it to 0 unlocks the
    // surface.
    EXPECT_EQ(area.BeginDraw(), 2);
    EXPECT_EQ(area.IsDrawing(), 1);
    EXPECT_TRUE(s.GetSurface()->IsLocked());
    EXPECT_EQ(area.EndDraw(), 1);
    EXPECT_EQ(area.IsDrawing(), 1);
    EXPECT_EQ(area.EndDraw(), 0);
    EXPECT_EQ(area.IsDrawing(), 0);
    EXPECT_FALSE(s.GetSurface()->IsLocked());
    // One EndDraw too many stays at 0 and does not go negative, so a later BeginDraw would still
    // count from 1.
    EXPECT_EQ(area.EndDraw(), 0);

    // A surface never created takes no text: all of it comes back unwritten.
    CSurface none;
    CSurfaceTextArea empty(&none);
    RECT r{0, 0, 100, 100};
    // Gives the text plenty of room, so the missing surface is the only reason nothing is written.
    empty.SetRect(&r);
    const char* text = "abc";
    EXPECT_EQ(empty.Write(text), text);
}

TEST(SurfaceTextArea, FontSizes)
{
    CSurface s;
    ASSERT_TRUE(s.Create(SIZE{64, 64}));
    CSurfaceTextArea area(&s);
    SIZE cell;
    area.GetCellSize(&cell);
    EXPECT_EQ(cell, (SIZE{6, 12}));
    SIZE same{6, 12}, pad{8, 16};
    // Asking for the size already in use succeeds as well.
    EXPECT_EQ(area.SetFontSize(&same), 1);
    EXPECT_EQ(area.SetFontSize(&pad), 1);
    area.GetCellSize(&cell);
    EXPECT_EQ(cell, pad);
    EXPECT_EQ(area.SetFontSize(&pad), 1);
    // Layout follows the cell: 16 pixels for a double-byte character.
    area.Write(Cp949("가나"));
    // Two characters of two 8-pixel cells each: 2 × 16 = 32.
    EXPECT_EQ(area.GetCursor(), (POINT{32, 0}));
    // The area changed its own size only; the shared font keeps its cell.
    EXPECT_EQ(g_font.GetCell(), (SIZE{6, 12}));
}

// The font page: mixed Korean, Hanja, Latin and digits at every cell size the
// game uses, written by the game's own text area. TV4_TEXT_PAGE=file.png
// keeps it as a picture.
TEST(SurfaceTextArea, FontPage)
{
    CSurface page;
    ASSERT_TRUE(page.Create(SIZE{640, 480}));
    page.FillRect(nullptr, page.MakePixel(MakeColourRef(24, 56, 104)));
    struct Line {
        SIZE cell;
        COLORREF colour;
        const char* text;
    };
    const char* sentence = "조선 수군의 함대가 한양 항구에 도착했다. 「무역」과 『전쟁』（가격）은 ３２０두캇！";
    const char* mixed = "漢字 朝鮮 海洋 貿易 港口 船舶 金銀 Latin ABCxyz 0123456789 %d $100 (a,b) ＡＢＣ";
    // The largest cells get short texts: at 32 pixels a cell, the last line's 12 cells take 384 of
    // the 640 pixels.
    const Line lines[] = {
        {{6, 12}, MakeColourRef(255, 255, 255), sentence}, {{6, 12}, MakeColourRef(255, 255, 255), mixed},
        {{6, 12}, MakeColourRef(0, 0, 0), sentence},       {{6, 12}, MakeColourRef(255, 224, 96), mixed},
        {{8, 16}, MakeColourRef(255, 255, 255), sentence}, {{8, 16}, MakeColourRef(255, 255, 255), mixed},
        {{10, 20}, MakeColourRef(255, 255, 255), sentence}, {{8, 32}, MakeColourRef(255, 255, 255), "나머지 ３２마리 Go !"},
        {{24, 48}, MakeColourRef(255, 255, 255), "시작 ３ ２ １ Ｇｏ　！"}, {{32, 64}, MakeColourRef(255, 255, 255), "漢字 한글 Ab"},
    };
    CSurfaceTextArea area(&page);
    area.SetBreakRules(1);
    area.BeginDraw();
    int y = 2;
    for (const Line& l : lines) {
        ASSERT_EQ(area.SetFontSize(&l.cell), 1) << plat::GetGlyphFontError();
        // Black text gets a light band, one pixel taller than the cell above and below.
        if (l.colour == 0) {
            RECT band{0, y - 1, 640, y + l.cell.cy + 1};
            page.FillRect(&band, page.MakePixel(MakeColourRef(230, 220, 190)));
        }
        area.SetTextColour(l.colour);
        area.SetCursor(4, y);
        const char* text = Cp949(l.text);
        // Write returns the first character it did not write, so a NUL means the whole text found
        // room.
        EXPECT_EQ(*area.Write(text), 0) << l.text;
        area.NewLine();
        // Read from the cursor, because a long text may have wrapped onto further lines.
        y = area.GetCursor().y + 2;
    }
    area.EndDraw();
    EXPECT_LE(y, 480);
    if (const char* out = std::getenv("TV4_TEXT_PAGE")) {
        EXPECT_TRUE(plat::WritePng(*page.GetSurface(), out));
    }
}

} // namespace
