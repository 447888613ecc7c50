// Decoding the two picture entry forms into surfaces, and refusing damaged ones.
#include "engine/CBitmap.h"
#include "engine/CPalette.h"
#include "engine/CSurface.h"
#include "engine/ProgramResources.h"

#include "tests/support/TempFolder.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/datakit/PictureWriter.h"

#include <gtest/gtest.h>

using datakit::Bytes;
using datakit::Rgb;
using testsupport::TempFolder;
using Grid = std::vector<std::vector<int>>;

namespace {

// Must stay above kWorked: objects at namespace scope in one file are initialised from top to
// bottom, and kWorked reads this list while it is being built.
const std::vector<Rgb> kColours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 64, 32}};
// The 3 × 2 worked case: rows 0 1 2 and 3 2 1.
const Bytes kWorked = datakit::BuildIndexedEntry(3, 2, kColours, {0, 1, 2, 3, 2, 1});
// The same picture in 5-6-5 pixels. The fourth colour shows the packing: 128 / 8 = 16, 64 / 4 = 16
// and 32 / 8 = 4 give 0x8000 + 0x0200 + 0x0004 = 0x8204.
const Grid kWorked565 = {{0xF800, 0x07E0, 0x001F}, {0x8204, 0x001F, 0x07E0}};

// Copies the surface out as rows[y][x], top row first, so that it compares directly with a Grid
// written in the test.
Grid Pixels(const CSurfaceBase& s)
{
    Grid rows(size_t(s.GetHeight()));
    for (int y = 0; y < s.GetHeight(); ++y)
        for (int x = 0; x < s.GetWidth(); ++x)
            rows[size_t(y)].push_back(s.GetSurface()->Row(y)[x]);
    return rows;
}

void WriteArchive(const TempFolder& dir, const std::string& name, const std::vector<Bytes>& entries)
{
    Bytes archive;
    // ASSERT needs a function that returns void. On failure it leaves only this helper, so the
    // calling test goes on and then fails at its load.
    ASSERT_TRUE(datakit::BuildLw2(entries, {}, archive));
    dir.Write(name, archive);
}

// Writes little-endian, low byte first: 40 becomes 28 00 00 00. The four bytes must already exist,
// since nothing here grows the vector.
void Put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A bitmap file laid out by hand: any depth, masks, colour table and rows.
Bytes HandBmp(int32_t w, int32_t h, int bits, uint32_t compression, const std::vector<uint32_t>& masks,
              const std::vector<RGBQUAD>& colours, const Bytes& rows)
{
    // The 14-byte file header and the 40-byte information header. Fields not set below stay zero.
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 14, 40);
    Put32(b, 18, uint32_t(w));
    // A negative height keeps its two's complement bits, so -2 is stored as 0xFFFFFFFE and marks
    // rows stored from the top down.
    Put32(b, 22, uint32_t(h));
    b[26] = 1;
    b[28] = uint8_t(bits);
    Put32(b, 30, compression);
    Put32(b, 46, uint32_t(colours.size()));
    // Masks come straight after the headers and before the colour table. Each one needs its four
    // bytes added first, because Put32 only overwrites.
    for (uint32_t m : masks) {
        b.resize(b.size() + 4);
        Put32(b, b.size() - 4, m);
    }
    // Colour table entries are stored blue first, with a zero fourth byte.
    for (const RGBQUAD& q : colours)
        b.insert(b.end(), {q.blue, q.green, q.red, 0});
    // Taken before the rows are appended, so the size so far is the offset of the first row: two
    // colours and no masks give 54 + 8 = 62.
    Put32(b, 10, uint32_t(b.size()));
    b.insert(b.end(), rows.begin(), rows.end());
    // The file size has to wait until the rows are in: 62 + 8 = 70 for the two-colour cases.
    Put32(b, 2, uint32_t(b.size()));
    return b;
}

// One damaged field: `bytes` little-endian bytes at `at` replaced by `value`.
struct Damage {
    const char* what;
    size_t at;
    // Negative numbers are given as their unsigned bits; only the lowest `bytes` bytes are
    // written.
    uint32_t value;
    int bytes;
};

// Each damage goes into a fresh copy, so result i carries damage i alone and its index also finds
// the description. The field must lie inside `good`, as the writes are not checked.
std::vector<Bytes> Damaged(const Bytes& good, const std::vector<Damage>& damages)
{
    std::vector<Bytes> out;
    for (const Damage& d : damages) {
        Bytes e = good;
        for (int i = 0; i < d.bytes; ++i)
            e[d.at + size_t(i)] = uint8_t(d.value >> (8 * i));
        out.push_back(e);
    }
    return out;
}

} // namespace

TEST(IndexedPicture, WorkedCaseGivesItsPixelsInRowsOfFourBytes)
{
    CPalette palette;
    // Palette and indexes come out of the same entry, but are read by two separate calls.
    ASSERT_TRUE(palette.LoadFromEntry(kWorked.data(), kWorked.size()));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.DecodeIndexedEntry(kWorked.data(), kWorked.size(), palette));
    const plat::DibImage* image = bitmap.GetImage();
    // Three one-byte indexes are padded to the next multiple of four, so the fourth byte of each
    // row below is filler.
    ASSERT_EQ(image->RowSize(), 4u);
    EXPECT_TRUE(image->IsTopDown());
    EXPECT_EQ(Bytes(image->Row(0), image->Row(0) + 4), (Bytes{0, 1, 2, 0}));
    EXPECT_EQ(Bytes(image->Row(1), image->Row(1) + 4), (Bytes{3, 2, 1, 0}));

    TempFolder dir;
    WriteArchive(dir, "p.tv4", {kWorked});
    CSurface surface;
    // The numbers are the picture's entry, the palette's entry and the mirror switch; here entry 0
    // supplies both picture and colours.
    ASSERT_TRUE(surface.LoadIndexedEntry("p.tv4", 0, 0, 0));
    EXPECT_EQ(surface.GetSize(), (SIZE{3, 2}));
    EXPECT_EQ(Pixels(surface), kWorked565);
}

// The indexes stay 0 1 2 and 3 2 1 while the colours become black, white, magenta and cyan, so the
// second row reads cyan, magenta, white.
TEST(IndexedPicture, AnotherEntrysPaletteColoursTheSameIndexes)
{
    TempFolder dir;
    Bytes palette = datakit::BuildPaletteEntry({{0, 0, 0}, {255, 255, 255}, {255, 0, 255}, {0, 255, 255}});
    WriteArchive(dir, "p.tv4", {kWorked, palette});
    CSurface surface;
    ASSERT_TRUE(surface.LoadIndexedEntry("p.tv4", 0, 1, 0));
    EXPECT_EQ(Pixels(surface), (Grid{{0x0000, 0xFFFF, 0xF81F}, {0x07FF, 0xF81F, 0xFFFF}}));
    // The palette entry is no image of its own.
    EXPECT_FALSE(surface.LoadIndexedEntry("p.tv4", 1, 1, 0));
    // A missing palette fails the load.
    EXPECT_FALSE(surface.LoadIndexedEntry("p.tv4", 0, 5, 0));
}

// With two colours the valid indexes are 0 and 1. Index 2 is the first one past the end and 255
// the largest a byte holds; both must give black, not a read beyond the palette.
TEST(IndexedPicture, IndexesPastThePaletteDrawBlack)
{
    TempFolder dir;
    WriteArchive(dir, "p.tv4", {datakit::BuildIndexedEntry(3, 1, {{255, 255, 255}, {255, 0, 0}}, {1, 2, 255})});
    CSurface surface;
    ASSERT_TRUE(surface.LoadIndexedEntry("p.tv4", 0, 0, 0));
    EXPECT_EQ(Pixels(surface), (Grid{{0xF800, 0, 0}}));
}

// Only the order within a row turns round: 0 1 2 becomes 2 1 0 and 3 2 1 becomes 1 2 3, while the
// upper row stays on top.
TEST(IndexedPicture, MirroredLoadPutsTheLeftColumnAtTheRightEdge)
{
    TempFolder dir;
    WriteArchive(dir, "p.tv4", {kWorked});
    CSurface surface;
    ASSERT_TRUE(surface.LoadIndexedEntry("p.tv4", 0, 0, 1));
    EXPECT_EQ(Pixels(surface), (Grid{{0x001F, 0x07E0, 0xF800}, {0x07E0, 0x001F, 0x8204}}));
}

TEST(IndexedPicture, DamagedHeadersAreRefused)
{
    // The sound entry has its colour count (4) at byte 2, width (3) at 4 and height (2) at 8,
    // followed by the colours and 6 index bytes. A height of 3 would need 9 index bytes and a
    // width of 4 would need 8, so both run past the end.
    const std::vector<Damage> cases = {
        {"colour list past the entry", 2, 10, 2},
        {"pixels past the entry", 8, 3, 4},
        {"width past the entry", 4, 4, 4},
        {"width x height beyond 32 bits", 4, 0x10000, 4},
        {"negative width", 4, uint32_t(-3), 4},
        {"negative height", 8, uint32_t(-2), 4},
        {"zero height", 8, 0, 4},
    };
    TempFolder dir;
    std::vector<Bytes> entries = Damaged(kWorked, cases);
    entries.push_back(Bytes(kWorked.begin(), kWorked.begin() + 10)); // a cut header
    // The colours are really there, so the entry is not too short; the count above 256 has to be
    // the reason for refusal.
    std::vector<Rgb> many(300, Rgb{1, 2, 3});
    entries.push_back(datakit::BuildIndexedEntry(1, 1, many, {0})); // 300 colours, all present
    WriteArchive(dir, "bad.tv4", entries);
    for (size_t i = 0; i < entries.size(); ++i) {
        // The two entries added by hand follow the table: the cut one is next to last and the one
        // with 300 colours is last.
        const char* what = i < cases.size() ? cases[i].what : i == entries.size() - 1 ? "300 colours" : "cut";
        CSurface surface;
        // The entry serves as its own palette here, so a refusal may come from either step; the
        // call with a ready palette below tests the picture step by itself.
        EXPECT_FALSE(surface.LoadIndexedEntry("bad.tv4", int(i), int(i), 0)) << what;
        EXPECT_FALSE(surface.IsCreated()) << what;
        // A sound palette does not save a damaged image.
        CPalette palette;
        ASSERT_TRUE(palette.LoadFromEntry(kWorked.data(), kWorked.size()));
        EXPECT_FALSE(surface.LoadIndexedEntryWithPalette("bad.tv4", int(i), palette, 0)) << what;
    }
}

TEST(CPalette, KeepsItsColoursAndRefusesMoreThan256)
{
    CPalette palette;
    ASSERT_TRUE(palette.LoadFromEntry(kWorked.data(), kWorked.size()));
    ASSERT_EQ(palette.GetCount(), 4);
    RGBQUAD quads[4];
    PALETTEENTRY entries[4];
    palette.ToRGBQuads(quads);
    palette.ToPaletteEntries(entries);
    // Colour 3 is red 128, green 64, blue 32. The two structures hold the same colour with their
    // members in opposite order.
    EXPECT_EQ((std::vector<int>{quads[3].blue, quads[3].green, quads[3].red, quads[3].reserved}),
              (std::vector<int>{32, 64, 128, 0}));
    EXPECT_EQ((std::vector<int>{entries[3].red, entries[3].green, entries[3].blue, entries[3].flags}),
              (std::vector<int>{128, 64, 32, 0}));
    // With no buffer to fill, the colours are read through the returned pointer.
    EXPECT_EQ(palette.ToRGBQuads(nullptr)[0].red, 255);

    // One colour over the limit. The refusal must also drop the four colours loaded before, so the
    // count falls to 0.
    Bytes big = datakit::BuildPaletteEntry(std::vector<Rgb>(257));
    EXPECT_FALSE(palette.LoadFromEntry(big.data(), big.size()));
    EXPECT_EQ(palette.GetCount(), 0);
    EXPECT_FALSE(palette.LoadFromEntry(big.data(), 20));
    TempFolder dir;
    EXPECT_FALSE(palette.LoadEntry("missing.tv4", 0));
}

// The rows are stored from the bottom up but must come out top row first. Red in the top left
// corner and blue in the bottom right make a wrong flip in either direction visible.
TEST(BitmapFile, EightAndTwentyFourBitFilesDecodeBottomUp)
{
    datakit::Canvas canvas(3, 2, Rgb{255, 255, 255});
    canvas.Plot(0, 0, Rgb{255, 0, 0});
    canvas.Plot(2, 1, Rgb{0, 0, 255});
    Bytes bmp8;
    ASSERT_TRUE(datakit::BuildBmp8(canvas, bmp8));
    TempFolder dir;
    WriteArchive(dir, "b.tv4", {datakit::BuildBmp24(canvas), bmp8});
    Grid want = {{0xF800, 0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF, 0x001F}};
    // Entry 0 is the 24-bit file and entry 1 the 8-bit one; both must give the same pixels.
    for (int entry : {0, 1}) {
        CSurface surface;
        ASSERT_TRUE(surface.LoadBitmapEntry("b.tv4", entry, 0)) << entry;
        EXPECT_EQ(Pixels(surface), want) << entry;
        // Loads into the surface that already holds the unmirrored picture, which must be replaced
        // completely.
        ASSERT_TRUE(surface.LoadBitmapEntry("b.tv4", entry, 1)) << entry;
        EXPECT_EQ(Pixels(surface), (Grid{{0xFFFF, 0xFFFF, 0xF800}, {0x001F, 0xFFFF, 0xFFFF}})) << entry;
    }
}

TEST(BitmapFile, EveryDepthAndTopDownRows)
{
    // The members run blue, green, red, so the 255 in third place is red.
    const RGBQUAD red{0, 0, 255, 0}, green{0, 255, 0, 0};
    // Each row is padded to four bytes. In the 1-bit case the first stored row is 0x40, bits 0 and
    // 1, so red then green at the bottom; 0x80 gives green then red above it. The top-down case
    // stores the same two rows in the opposite order.
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"1 bit", HandBmp(2, 2, 1, 0, {}, {red, green}, {0x40, 0, 0, 0, 0x80, 0, 0, 0})},
        {"4 bits", HandBmp(2, 2, 4, 0, {}, {red, green}, {0x01, 0, 0, 0, 0x10, 0, 0, 0})},
        {"16 bits, 5-5-5", HandBmp(2, 2, 16, 0, {}, {}, {0x00, 0x7C, 0xE0, 0x03, 0xE0, 0x03, 0x00, 0x7C})},
        {"16 bits, masks 5-6-5",
         HandBmp(2, 2, 16, 3, {0xF800, 0x07E0, 0x001F}, {}, {0x00, 0xF8, 0xE0, 0x07, 0xE0, 0x07, 0x00, 0xF8})},
        {"32 bits", HandBmp(2, 2, 32, 0, {}, {}, {0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0})},
        {"top-down", HandBmp(2, -2, 4, 0, {}, {red, green}, {0x10, 0, 0, 0, 0x01, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.DecodeBitmapEntry(c.file.data(), c.file.size())) << c.what;
        // The same size as the pictures, so each source pixel lands on exactly one surface pixel.
        auto s = plat::PixelSurface::Create(2, 2, plat::Format565());
        ASSERT_TRUE(bitmap.StretchToSurface(s.get(), nullptr, nullptr)) << c.what;
        // Every case shows green, red over red, green.
        EXPECT_EQ((Grid{{s->Row(0)[0], s->Row(0)[1]}, {s->Row(1)[0], s->Row(1)[1]}}),
                  (Grid{{0x07E0, 0xF800}, {0xF800, 0x07E0}}))
            << c.what;
    }
}

TEST(BitmapFile, DamagedHeadersAreRefused)
{
    datakit::Canvas canvas(4, 2, Rgb{10, 20, 30});
    canvas.Plot(1, 1, Rgb{200, 0, 0});
    Bytes good;
    ASSERT_TRUE(datakit::BuildBmp8(canvas, good));
    uint32_t size = uint32_t(good.size());
    // The sound file is 4 × 2 at 8 bits, so it has 8 bytes of rows; a height of 3 or -3 would need
    // 12. The width 0x7FFFFFFF overflows a signed 32-bit number once rounded up to a multiple of
    // four, and the height 0x80000000 has no positive counterpart in 32 bits.
    const std::vector<Damage> cases = {
        {"bits offset past the entry", 10, size + 1, 4},
        {"rows past the entry", 22, 3, 4},
        {"top-down rows past the entry", 22, uint32_t(-3), 4},
        {"width past the rows", 18, 1000, 4},
        {"huge width", 18, 0x7FFFFFFF, 4},
        {"most negative height", 22, 0x80000000, 4},
        {"zero width", 18, 0, 4},
        {"information header past the entry", 14, 1000, 4},
        {"core header", 14, 12, 4},
        {"colour table past the entry", 46, 200, 4},
        {"more than 256 colours", 46, 300, 4},
        {"unknown depth", 28, 7, 2},
        {"compressed rows", 30, 1, 4},
        {"colour masks at 8 bits", 30, 3, 4},
        {"two planes", 26, 2, 2},
    };
    TempFolder dir;
    std::vector<Bytes> entries = Damaged(good, cases);
    // Ends inside the 54 bytes of headers; the next entry lacks only its last row byte.
    entries.push_back(Bytes(good.begin(), good.begin() + 40));
    entries.push_back(Bytes(good.begin(), good.end() - 1));
    WriteArchive(dir, "bad.tv4", entries);
    // The same list goes into both containers, so index i names the same damage in each.
    dir.Write("bad.lnk", datakit::BuildLnk(entries));
    for (size_t i = 0; i < entries.size(); ++i) {
        const char* what = i < cases.size() ? cases[i].what : "cut";
        CSurface surface;
        EXPECT_FALSE(surface.LoadBitmapEntry("bad.tv4", int(i), 0)) << what;
        EXPECT_FALSE(surface.LoadLinkEntry("bad.lnk", int(i), 0)) << what;
        EXPECT_FALSE(surface.IsCreated()) << what;
    }
    // The sound file itself loads from both containers.
    WriteArchive(dir, "good.tv4", {good});
    dir.Write("good.lnk", datakit::BuildLnk({good}));
    CSurface surface;
    EXPECT_TRUE(surface.LoadBitmapEntry("good.tv4", 0, 0));
    EXPECT_TRUE(surface.LoadLinkEntry("good.lnk", 0, 0));
    // The container holds one entry, so index 1 is the first that does not exist.
    EXPECT_FALSE(surface.LoadLinkEntry("good.lnk", 1, 0));
}

TEST(CBitmap, StretchRectanglesFollowTheirRules)
{
    datakit::Canvas canvas(4, 4, Rgb{0, 0, 255});
    // The edges are left, top, right and bottom, with right and bottom excluded: columns 2 and 3
    // turn red, 0 and 1 stay blue.
    canvas.FillRect(2, 0, 4, 4, Rgb{255, 0, 0});
    Bytes file = datakit::BuildBmp24(canvas);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.DecodeBitmapEntry(file.data(), file.size()));
    auto s = plat::PixelSurface::Create(20, 20, plat::Format565());
    // (10, 10, 10, 10) stretches to the surface's size from (10, 10).
    RECT at{10, 10, 10, 10};
    // Four columns over 20 pixels make each one 5 wide. Starting at 10, pixel 19 shows column (19
    // - 10) / 5 = 1, still blue; red would begin at pixel 20, beyond the edge.
    ASSERT_TRUE(bitmap.StretchToSurface(s.get(), &at, nullptr));
    EXPECT_EQ(s->Row(9)[9], 0);
    EXPECT_EQ(s->Row(10)[10], 0x001F);
    EXPECT_EQ(s->Row(19)[19], 0x001F); // still the left half of the picture
    // Null rectangles: the whole bitmap over the whole surface.
    ASSERT_TRUE(bitmap.StretchToSurface(s.get(), nullptr, nullptr));
    // Now the stretch starts at 0, so pixel 9 shows column 1 (blue) and pixel 10 column 2 (red).
    EXPECT_EQ(s->Row(0)[9], 0x001F);
    EXPECT_EQ(s->Row(19)[10], 0xF800);
    // A lost surface is restored first.
    auto lost = plat::PixelSurface::Create(4, 4, plat::Format565(), plat::MemoryKind::Video);
    lost->MarkLost();
    EXPECT_TRUE(bitmap.StretchToSurface(lost.get(), nullptr, nullptr));
    EXPECT_EQ(lost->Row(0)[3], 0xF800);
    EXPECT_FALSE(bitmap.StretchToSurface(nullptr, nullptr, nullptr));
}

TEST(CBitmap, FilesResourcesAndColourTables)
{
    TempFolder dir;
    datakit::Canvas canvas(2, 1, Rgb{0, 255, 0});
    Bytes bmp8;
    ASSERT_TRUE(datakit::BuildBmp8(canvas, bmp8));
    dir.Write("Pic.bmp", bmp8);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFile("pic.BMP")); // names match in any case
    PALETTEENTRY table[256];
    // Copies the bitmap's colour table out into the caller's array. The picture has one colour,
    // which sits at index 0.
    ASSERT_TRUE(bitmap.SetPaletteEntries(table));
    EXPECT_EQ((std::vector<int>{table[0].red, table[0].green, table[0].blue}), (std::vector<int>{0, 255, 0}));
    EXPECT_FALSE(bitmap.LoadFile("../Pic.bmp"));
    // The refused load also dropped the picture loaded before it.
    EXPECT_TRUE(bitmap.IsEmpty());

    auto s = plat::PixelSurface::Create(16, 16, plat::Format565());
    ASSERT_TRUE(bitmap.LoadResource(kResourceTextureBitmap));
    ASSERT_TRUE(bitmap.BltToSurface(s.get()));
    EXPECT_EQ(s->Row(0)[0], plat::RgbToPixel(plat::Format565(), 128, 128, 128));
    EXPECT_EQ(s->Row(0)[4], plat::RgbToPixel(plat::Format565(), 224, 224, 224));
    EXPECT_FALSE(bitmap.LoadResource(1));
    EXPECT_TRUE(DrawBitmapFile(s.get(), "pic.bmp"));
    // The 2 × 1 picture is stretched over the whole surface, so even the last pixel turns green.
    EXPECT_EQ(s->Row(15)[15], 0x07E0);
    datakit::Canvas big(300, 1);
    // 300 different colours: 255 gives (255, 0, 0) and 256 gives (0, 1, 0). That is more than an
    // 8-bit colour table can index, so the writer must refuse.
    for (int x = 0; x < 300; ++x)
        big.Plot(x, 0, Rgb{uint8_t(x), uint8_t(x / 256), 0});
    EXPECT_FALSE(datakit::BuildBmp8(big, bmp8));
}
