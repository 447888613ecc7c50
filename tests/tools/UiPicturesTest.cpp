// The shared picture archives of the sample set, checked against what their
// readers load: every entry decodes with the reader's loader (bitmap file, or
// indexed image with the reader's palette entry) at the size the screens
// place it, and its top-left pixel follows the colour-key convention.
#include "engine/CSurface.h"
#include "tools/sample/UiPictures.h"
#include "tools/sample/ZodiacPictures.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum Kind : char {
    kBmp = 'B', // bitmap-file entry
    kIdx = 'I', // indexed image, drawn with the palette entry given
};
enum Key : char {
    kSee = 'S',    // top-left pixel magenta: a picture with see-through parts
    kOpaque = 'O', // the top-left pixel's value appears only in the four corners
    kPiece = 'P',  // only ever drawn inside a larger picture
};

struct Row {
    const char* archive;
    int index;
    Kind kind;
    int palette;
    int width;
    int height;
    Key key;
};

// The entries the screens read, with the loader and palette they use and the
// size of the place they fill.
constexpr Row kRows[] = {
    // Buttons and the default frame's pieces (styles 0, 1, 2: left, middle, right).
    {"infobox.tv4", 0, kIdx, 0, 64, 16, kOpaque}, {"infobox.tv4", 1, kIdx, 0, 48, 16, kOpaque},
    {"infobox.tv4", 2, kIdx, 0, 24, 16, kOpaque}, {"infobox.tv4", 3, kIdx, 0, 24, 16, kOpaque},
    {"infobox.tv4", 4, kIdx, 0, 48, 16, kOpaque}, {"infobox.tv4", 5, kIdx, 0, 64, 16, kOpaque},
    {"infobox.tv4", 6, kIdx, 0, 64, 16, kOpaque}, {"infobox.tv4", 7, kIdx, 0, 16, 16, kPiece},
    {"infobox.tv4", 8, kIdx, 0, 16, 16, kPiece},  {"infobox.tv4", 9, kIdx, 0, 16, 16, kPiece},
    {"infobox.tv4", 10, kIdx, 0, 16, 24, kPiece}, {"infobox.tv4", 11, kIdx, 0, 16, 24, kPiece},
    {"infobox.tv4", 12, kIdx, 0, 16, 24, kPiece}, {"infobox.tv4", 13, kIdx, 0, 16, 16, kPiece},
    {"infobox.tv4", 14, kIdx, 0, 16, 16, kPiece}, {"infobox.tv4", 15, kIdx, 0, 16, 16, kPiece},
    // Command bar: normal 2i, pressed 2i + 1.
    {"combtn.tv4", 0, kIdx, 0, 80, 16, kOpaque}, {"combtn.tv4", 1, kIdx, 0, 80, 16, kOpaque},
    {"combtn.tv4", 2, kIdx, 0, 80, 16, kOpaque}, {"combtn.tv4", 3, kIdx, 0, 80, 16, kOpaque},
    {"combtn.tv4", 4, kIdx, 0, 80, 16, kOpaque}, {"combtn.tv4", 5, kIdx, 0, 80, 16, kOpaque},
    {"combtn.tv4", 6, kIdx, 0, 80, 16, kOpaque}, {"combtn.tv4", 7, kIdx, 0, 80, 16, kOpaque},
    {"combtn.tv4", 8, kIdx, 0, 80, 16, kOpaque}, {"combtn.tv4", 9, kIdx, 0, 80, 16, kOpaque},
    // Message window: portrait frame, the two boxes, the cursor's frames.
    {"mainbox.tv4", 0, kIdx, 0, 176, 224, kSee}, {"mainbox.tv4", 1, kIdx, 1, 464, 128, kOpaque},
    {"mainbox.tv4", 2, kIdx, 2, 464, 128, kOpaque}, {"mainbox.tv4", 5, kIdx, 5, 32, 32, kSee},
    {"mainbox.tv4", 6, kIdx, 5, 32, 32, kSee},      {"mainbox.tv4", 7, kIdx, 5, 32, 32, kSee},
    {"mainbox.tv4", 8, kIdx, 5, 32, 32, kSee},
    // Digit fonts and the speech balloon's pieces.
    {"ScEffect.tv4", 0, kBmp, 0, 12, 120, kSee}, {"ScEffect.tv4", 1, kBmp, 0, 12, 120, kSee},
    {"ScEffect.tv4", 2, kBmp, 0, 24, 32, kSee},
    // Panels, pads, tabs and pieces.
    {"infobox2.tv4", 0, kIdx, 0, 272, 152, kOpaque},   {"infobox2.tv4", 2, kIdx, 2, 640, 272, kOpaque},
    {"infobox2.tv4", 3, kIdx, 3, 304, 208, kOpaque},   {"infobox2.tv4", 4, kIdx, 4, 128, 16, kSee},
    {"infobox2.tv4", 5, kIdx, 5, 128, 16, kSee},       {"infobox2.tv4", 6, kIdx, 0, 16, 8, kSee},
    {"infobox2.tv4", 7, kIdx, 0, 15, 15, kSee},        {"infobox2.tv4", 8, kIdx, 0, 15, 15, kSee},
    {"infobox2.tv4", 9, kIdx, 9, 480, 384, kSee},      {"infobox2.tv4", 10, kIdx, 10, 640, 480, kOpaque},
    {"infobox2.tv4", 11, kIdx, 11, 496, 88, kOpaque},  {"infobox2.tv4", 12, kIdx, 12, 496, 88, kOpaque},
    {"infobox2.tv4", 13, kIdx, 0, 24, 24, kOpaque},    {"infobox2.tv4", 14, kIdx, 14, 256, 64, kOpaque},
    {"infobox2.tv4", 15, kIdx, 15, 304, 200, kOpaque}, {"infobox2.tv4", 16, kIdx, 16, 304, 392, kOpaque},
    {"infobox2.tv4", 17, kIdx, 17, 54, 54, kSee},      {"infobox2.tv4", 18, kIdx, 18, 54, 54, kOpaque},
    {"infobox2.tv4", 19, kIdx, 19, 272, 24, kOpaque},  {"infobox2.tv4", 20, kIdx, 20, 272, 24, kOpaque},
    {"infobox2.tv4", 21, kIdx, 21, 272, 24, kOpaque},  {"infobox2.tv4", 22, kIdx, 22, 272, 256, kOpaque},
    {"infobox2.tv4", 23, kIdx, 0, 80, 16, kSee},       {"infobox2.tv4", 24, kIdx, 0, 80, 16, kSee},
    {"infobox2.tv4", 25, kIdx, 0, 240, 16, kSee},      {"infobox2.tv4", 26, kIdx, 0, 240, 16, kSee},
    {"infobox2.tv4", 27, kIdx, 0, 48, 16, kSee},       {"infobox2.tv4", 28, kIdx, 0, 48, 16, kSee},
    {"infobox2.tv4", 29, kIdx, 0, 272, 256, kOpaque},  {"infobox2.tv4", 30, kIdx, 0, 336, 192, kOpaque},
    {"infobox2.tv4", 31, kIdx, 0, 192, 96, kOpaque},   {"infobox2.tv4", 32, kIdx, 0, 224, 240, kOpaque},
    {"infobox2.tv4", 33, kIdx, 0, 400, 16, kPiece},    {"infobox2.tv4", 34, kIdx, 0, 448, 240, kOpaque},
    {"infobox2.tv4", 35, kIdx, 0, 144, 480, kOpaque},  {"infobox2.tv4", 36, kIdx, 0, 224, 240, kOpaque},
    {"infobox2.tv4", 37, kIdx, 0, 240, 160, kOpaque},  {"infobox2.tv4", 38, kIdx, 0, 32, 32, kOpaque},
    {"infobox2.tv4", 39, kIdx, 0, 240, 128, kOpaque},  {"infobox2.tv4", 40, kIdx, 0, 32, 32, kOpaque},
    {"infobox2.tv4", 41, kIdx, 0, 176, 16, kSee},      {"infobox2.tv4", 42, kIdx, 0, 16, 8, kPiece},
    {"infobox2.tv4", 43, kIdx, 0, 16, 8, kPiece},      {"infobox2.tv4", 44, kIdx, 0, 16, 8, kPiece},
    {"infobox2.tv4", 45, kIdx, 0, 336, 192, kOpaque},  {"infobox2.tv4", 46, kIdx, 0, 176, 80, kOpaque},
    {"infobox2.tv4", 49, kIdx, 0, 344, 96, kOpaque},   {"infobox2.tv4", 50, kIdx, 0, 512, 64, kPiece},
    {"infobox2.tv4", 51, kIdx, 0, 512, 8, kSee},       {"infobox2.tv4", 52, kIdx, 0, 512, 68, kPiece},
    {"infobox2.tv4", 53, kIdx, 0, 48, 16, kOpaque},    {"infobox2.tv4", 54, kIdx, 0, 16, 16, kOpaque},
    {"infobox2.tv4", 55, kIdx, 0, 16, 16, kOpaque},    {"infobox2.tv4", 56, kIdx, 0, 16, 16, kOpaque},
    {"infobox2.tv4", 57, kIdx, 0, 16, 16, kOpaque},    {"infobox2.tv4", 58, kIdx, 0, 64, 16, kOpaque},
    {"infobox2.tv4", 59, kIdx, 0, 48, 16, kOpaque},    {"infobox2.tv4", 62, kIdx, 0, 64, 16, kOpaque},
    {"infobox2.tv4", 63, kIdx, 0, 64, 16, kOpaque},    {"infobox2.tv4", 64, kIdx, 0, 48, 16, kOpaque},
    {"infobox2.tv4", 65, kIdx, 0, 48, 16, kOpaque},    {"infobox2.tv4", 66, kIdx, 0, 48, 16, kOpaque},
    {"infobox2.tv4", 68, kIdx, 0, 64, 16, kOpaque},
    // New-game screens: frame, board, buttons, emblem, portraits, hero pictures.
    {"FirstGrp.tv4", 0, kIdx, 0, 128, 176, kSee},     {"FirstGrp.tv4", 1, kIdx, 1, 288, 368, kSee},
    {"FirstGrp.tv4", 2, kIdx, 2, 96, 24, kOpaque},    {"FirstGrp.tv4", 3, kIdx, 3, 112, 24, kOpaque},
    {"FirstGrp.tv4", 4, kIdx, 4, 112, 24, kOpaque},   {"FirstGrp.tv4", 5, kIdx, 5, 128, 144, kPiece},
    {"FirstGrp.tv4", 6, kIdx, 6, 112, 144, kOpaque},  {"FirstGrp.tv4", 7, kIdx, 7, 112, 144, kOpaque},
    {"FirstGrp.tv4", 8, kIdx, 8, 112, 144, kOpaque},  {"FirstGrp.tv4", 9, kIdx, 9, 112, 144, kOpaque},
    {"FirstGrp.tv4", 10, kIdx, 10, 112, 144, kOpaque}, {"FirstGrp.tv4", 11, kIdx, 11, 112, 144, kOpaque},
    {"FirstGrp.tv4", 12, kIdx, 12, 112, 144, kOpaque}, {"FirstGrp.tv4", 13, kIdx, 13, 208, 256, kOpaque},
    {"FirstGrp.tv4", 14, kIdx, 14, 208, 256, kOpaque}, {"FirstGrp.tv4", 15, kIdx, 15, 208, 256, kOpaque},
    {"FirstGrp.tv4", 16, kIdx, 16, 208, 256, kOpaque}, {"FirstGrp.tv4", 17, kIdx, 17, 208, 256, kOpaque},
    {"FirstGrp.tv4", 18, kIdx, 18, 208, 256, kOpaque}, {"FirstGrp.tv4", 19, kIdx, 19, 208, 256, kOpaque},
    // The deck plan's cabins (0 and 1 stand in the open air), the extra hold,
    // the rigs and sails, the cabin frame, the posts screen's panels and
    // buttons; the victory banner.
    {"deckscrn.tv4", 0, kBmp, 0, 56, 56, kSee},    {"deckscrn.tv4", 1, kBmp, 0, 56, 56, kSee},
    {"deckscrn.tv4", 2, kBmp, 0, 56, 56, kOpaque}, {"deckscrn.tv4", 3, kBmp, 0, 56, 56, kOpaque},
    {"deckscrn.tv4", 4, kBmp, 0, 56, 56, kOpaque}, {"deckscrn.tv4", 5, kBmp, 0, 56, 56, kOpaque},
    {"deckscrn.tv4", 6, kBmp, 0, 56, 56, kOpaque}, {"deckscrn.tv4", 7, kBmp, 0, 56, 56, kOpaque},
    {"deckscrn.tv4", 8, kBmp, 0, 56, 56, kOpaque}, {"deckscrn.tv4", 9, kBmp, 0, 56, 56, kOpaque},
    {"deckscrn.tv4", 10, kBmp, 0, 56, 56, kOpaque}, {"deckscrn.tv4", 11, kBmp, 0, 56, 56, kOpaque},
    {"deckscrn.tv4", 12, kBmp, 0, 56, 56, kOpaque}, {"deckscrn.tv4", 13, kBmp, 0, 56, 56, kOpaque},
    {"deckscrn.tv4", 14, kBmp, 0, 56, 56, kOpaque}, {"deckscrn.tv4", 15, kBmp, 0, 56, 56, kOpaque},
    {"deckscrn.tv4", 16, kBmp, 0, 56, 56, kOpaque}, {"deckscrn.tv4", 17, kBmp, 0, 56, 56, kOpaque},
    {"deckscrn.tv4", 18, kBmp, 0, 56, 56, kOpaque}, {"deckscrn.tv4", 19, kBmp, 0, 56, 56, kOpaque},
    {"deckscrn.tv4", 20, kBmp, 0, 56, 56, kOpaque}, {"deckscrn.tv4", 28, kBmp, 0, 56, 56, kOpaque},
    {"deckscrn.tv4", 29, kBmp, 0, 56, 56, kSee},   {"deckscrn.tv4", 30, kBmp, 0, 56, 56, kSee},
    {"deckscrn.tv4", 31, kBmp, 0, 56, 56, kSee},   {"deckscrn.tv4", 32, kBmp, 0, 56, 56, kSee},
    {"deckscrn.tv4", 44, kBmp, 0, 56, 56, kSee},   {"deckscrn.tv4", 46, kBmp, 0, 416, 32, kSee},
    {"deckscrn.tv4", 47, kBmp, 0, 96, 32, kSee},   {"deckscrn.tv4", 48, kBmp, 0, 48, 48, kSee},
    {"deckscrn.tv4", 49, kBmp, 0, 48, 48, kSee},   {"deckscrn.tv4", 50, kBmp, 0, 48, 48, kSee},
    {"deckscrn.tv4", 51, kBmp, 0, 48, 48, kSee},   {"CmScreen.tv4", 10, kBmp, 0, 320, 96, kSee},
    // The combat screens: frames, backdrop, message box, field, tile, markers, strike strips.
    {"CmScreen.tv4", 0, kBmp, 0, 464, 416, kOpaque}, {"CmScreen.tv4", 1, kBmp, 0, 432, 128, kOpaque},
    {"CmScreen.tv4", 2, kBmp, 0, 352, 80, kSee},     {"CmScreen.tv4", 3, kBmp, 0, 464, 416, kOpaque},
    {"CmScreen.tv4", 4, kBmp, 0, 400, 200, kOpaque}, {"CmScreen.tv4", 5, kBmp, 0, 88, 72, kOpaque},
    {"CmScreen.tv4", 6, kBmp, 0, 20, 24, kSee},      {"CmScreen.tv4", 7, kBmp, 0, 20, 24, kSee},
    {"CmScreen.tv4", 8, kBmp, 0, 128, 528, kSee},    {"CmScreen.tv4", 9, kBmp, 0, 128, 528, kSee},
    // The zodiac signs of the profile's birthday line.
    {"Zodiac.tv4", 0, kBmp, 0, 16, 16, kSee},  {"Zodiac.tv4", 1, kBmp, 0, 16, 16, kSee},
    {"Zodiac.tv4", 2, kBmp, 0, 16, 16, kSee},  {"Zodiac.tv4", 3, kBmp, 0, 16, 16, kSee},
    {"Zodiac.tv4", 4, kBmp, 0, 16, 16, kSee},  {"Zodiac.tv4", 5, kBmp, 0, 16, 16, kSee},
    {"Zodiac.tv4", 6, kBmp, 0, 16, 16, kSee},  {"Zodiac.tv4", 7, kBmp, 0, 16, 16, kSee},
    {"Zodiac.tv4", 8, kBmp, 0, 16, 16, kSee},  {"Zodiac.tv4", 9, kBmp, 0, 16, 16, kSee},
    {"Zodiac.tv4", 10, kBmp, 0, 16, 16, kSee}, {"Zodiac.tv4", 11, kBmp, 0, 16, 16, kSee},
};

bool (*const kGenerators[])(sample::SampleContext&) = {
    sample::WriteInfobox, sample::WriteInfobox2, sample::WriteMainbox, sample::WriteComButtons,
    sample::WriteScreenEffectPictures, sample::WriteFirstGrp, sample::WriteZodiac, sample::WriteDeckScreenPictures,
    sample::WriteCombatScreenPictures,
};
constexpr const char* kArchives[] = {"infobox.tv4",  "infobox2.tv4", "mainbox.tv4", "combtn.tv4",
                                     "ScEffect.tv4", "FirstGrp.tv4", "Zodiac.tv4", "deckscrn.tv4",
                                     "CmScreen.tv4"};

void WriteAll(const std::string& folder)
{
    sample::SampleContext ctx(folder);
    for (auto write : kGenerators)
        ASSERT_TRUE(write(ctx)) << ctx.Error();
}

uint32_t PixelAt(const CSurface& s, int x, int y)
{
    uint32_t px = 0;
    s.GetSurface()->GetPixel(x, y, &px);
    return px;
}

TEST(UiPictures, EveryEntryDecodesWithItsReadersLoaderAtItsSize)
{
    testsupport::TempFolder dir;
    WriteAll(dir.Path());
    for (const Row& r : kRows) {
        SCOPED_TRACE(std::string(r.archive) + " entry " + std::to_string(r.index));
        CSurface s;
        int ok = r.kind == kBmp ? s.LoadBitmapEntry(r.archive, r.index, 0)
                                : s.LoadIndexedEntry(r.archive, r.index, r.palette, 0);
        ASSERT_TRUE(ok);
        ASSERT_EQ(s.GetSize(), (SIZE{r.width, r.height}));
        const uint32_t magenta = s.MakePixel(MakeColourRef(255, 0, 255));
        const uint32_t key = PixelAt(s, 0, 0);
        if (r.key == kSee) {
            EXPECT_EQ(key, magenta);
        } else if (r.key == kOpaque) {
            // Keyed or not, such a picture shows the same but for its corners.
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    bool corner = (x == 0 || x == r.width - 1) && (y == 0 || y == r.height - 1);
                    if (!corner && PixelAt(s, x, y) == key)
                        ADD_FAILURE() << "the key colour at " << x << "," << y;
                }
        }
        // Every reader of an indexed entry may take any entry's colours: all
        // entries of an archive carry one list.
        if (r.kind == kIdx) {
            CSurface own;
            ASSERT_TRUE(own.LoadIndexedEntry(r.archive, r.index, r.index, 0));
            EXPECT_EQ(PixelAt(own, r.width / 2, r.height / 2), PixelAt(s, r.width / 2, r.height / 2));
        }
    }

    // The portrait shows through the whole window of its frame, which the
    // message functions key by its pixel at (40, 40).
    CSurface frame;
    ASSERT_TRUE(frame.LoadIndexedEntry("mainbox.tv4", 0, 0, 0));
    const uint32_t window = PixelAt(frame, 40, 40);
    for (int y = 8; y < 216; ++y)
        for (int x = 8; x < 168; ++x)
            ASSERT_EQ(PixelAt(frame, x, y), window) << x << "," << y;
    EXPECT_NE(PixelAt(frame, 4, 100), window);
}

TEST(UiPictures, OutputIsTheSameOnEveryRun)
{
    testsupport::TempFolder a, b;
    WriteAll(a.Path());
    WriteAll(b.Path());
    for (const char* name : kArchives)
        EXPECT_EQ(a.Read(name), b.Read(name)) << name;
}

} // namespace
