// The sea view's archives of the sample set, read as the sea view reads
// them: the sky of every weather and the aurora, the weather's pictures and
// clouds, and every ship and battle picture at the size its frames need;
// ships of different types, and one ship at different headings, look
// different.
#include "engine/CSurface.h"
#include "engine/LW2.h"
#include "tools/geo/Geography.h"
#include "tools/sample/ChipPictures.h"
#include "tools/sample/SeaShipPictures.h"
#include "tools/sample/SkyPictures.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

constexpr int kViewWidth = 464;
// The tallest sky band: the camera at its highest.
constexpr int kTallestSky = 118;

SIZE SizeOf(const char* archive, int entry, int palette)
{
    CSurface s;
    if (!s.LoadIndexedEntry(archive, entry, palette, 0))
        return SIZE{-1, -1};
    return s.GetSize();
}

} // namespace

TEST(SeaPicturesSample, SkyAndWeatherPicturesFitTheView)
{
    testsupport::TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteSkyPictures(ctx)) << ctx.Error();
    ASSERT_TRUE(sample::WriteWeatherPictures(ctx)) << ctx.Error();

    for (int k = 0; k < sample::kSkyPictureCount; ++k) {
        SIZE s = SizeOf(sample::kSkyArchive, k, k);
        EXPECT_GE(s.cy, kTallestSky) << k;
        // The aurora pans, so it is wider than the view.
        if (k == sample::kSkyPictureCount - 1)
            EXPECT_GT(s.cx, kViewWidth);
        else
            EXPECT_EQ(s.cx, sample::kSkyWidth) << k;
    }
    for (int a = 0; a < sample::kSkyPictureCount; ++a)
        for (int b = a + 1; b < sample::kSkyPictureCount; ++b)
            EXPECT_FALSE(sample::DrawSkyPicture(a).Pixels() == sample::DrawSkyPicture(b).Pixels()) << a << " " << b;

    struct Case {
        int entry;
        SIZE least, most;
    } cases[] = {
        {sample::kWeatherFog, {kViewWidth + 31, 432 + 31}, {4096, 4096}}, // moved by the pattern offsets
        {sample::kWeatherRain, {32, 32}, {32, 32}},
        {sample::kWeatherStorm, {32, 32}, {32, 32}},
        {sample::kWeatherSnow, {32, 32}, {32, 32}},
        {sample::kWeatherLightning, {432, 320}, {432, 320}}, // three frames of 144
    };
    for (const Case& c : cases) {
        SIZE s = SizeOf(sample::kWeatherArchive, c.entry, 0);
        EXPECT_TRUE(s.cx >= c.least.cx && s.cy >= c.least.cy && s.cx <= c.most.cx && s.cy <= c.most.cy)
            << c.entry << ": " << s.cx << " x " << s.cy;
    }
    for (int i = 0; i < 4; ++i) {
        const int light = sample::kWeatherFirstCloud + 2 * i;
        SIZE s = SizeOf(sample::kWeatherArchive, light, 0);
        EXPECT_TRUE(s.cx > 0 && s.cx < kViewWidth && s.cy > 0 && s.cy < 432) << light;
        EXPECT_EQ(SizeOf(sample::kWeatherArchive, light + 1, 0), s) << light + 1;
        // The corner gives the key: what shows the sea through.
        EXPECT_EQ(sample::DrawWeatherPicture(light).At(0, 0), sample::kWeatherKey) << light;
    }
    EXPECT_EQ(sample::DrawWeatherPicture(sample::kWeatherFog).At(0, 0), sample::kWeatherKey);
    LW2 weather;
    ASSERT_TRUE(weather.Open(sample::kWeatherArchive));
    EXPECT_FALSE(weather.HasEntry(sample::kWeatherEntryCount));
}

TEST(SeaPicturesSample, EveryShipPictureHoldsItsFrames)
{
    testsupport::TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteSeaShipPictures(ctx)) << ctx.Error();
    const char* archive = sample::kSeaShipArchive;
    LW2 file;
    ASSERT_TRUE(file.Open(archive));
    EXPECT_TRUE(file.HasEntry(sample::kSeaShipEntryCount - 1));
    EXPECT_FALSE(file.HasEntry(sample::kSeaShipEntryCount));
    file.Close();

    // Entries, the colour list each is read with, the frame width and the
    // frames the sea view takes from the column.
    struct Case {
        int first, last, palette, width, frames;
    } cases[] = {
        {0, 33, 0, 64, 12},  {38, 38, 38, 64, 12}, // heading and sinking frames
        {34, 34, 0, 128, 6}, {35, 35, 0, 128, 5},  {36, 36, 0, 64, 5}, {37, 37, 0, 128, 8},
        {39, 41, 0, 64, 9},                        // the wake by heading
        {63, 63, 0, 64, 5},  {64, 64, 0, 64, 7},   {65, 69, 0, 64, 3}, // incident objects
    };
    for (const Case& c : cases)
        for (int e = c.first; e <= c.last; ++e) {
            SIZE s = SizeOf(archive, e, c.palette == 0 ? 0 : e);
            EXPECT_EQ(s.cx, c.width) << e;
            EXPECT_GE(s.cy, c.width * c.frames) << e;
        }
    for (int e : {70, 71})
        EXPECT_EQ(SizeOf(archive, e, e), (SIZE{64, 8})) << e;
    for (int e = 42; e <= 62; ++e) {
        SIZE s = SizeOf(archive, e, 0);
        EXPECT_TRUE(s.cx > 0 && s.cy > 0) << e;
        EXPECT_EQ(sample::DrawSeaShipEntry(e).At(0, 0), sample::kSeaShipKey) << e;
    }

    // A player tells the types apart at the heading they are seen most
    // (frame 4, broadside), and one ship's headings from each other.
    auto frame = [](const datakit::Canvas& hull, int f) {
        std::vector<datakit::Rgb> px;
        for (int y = 64 * f; y < 64 * f + 64; ++y)
            for (int x = 0; x < 64; ++x)
                px.push_back(hull.At(x, y));
        return px;
    };
    std::vector<std::vector<datakit::Rgb>> broadside;
    for (int t = 0; t <= 33; ++t)
        broadside.push_back(frame(sample::DrawSeaShipEntry(t), 4));
    for (int a = 0; a < int(broadside.size()); ++a)
        for (int b = a + 1; b < int(broadside.size()); ++b)
            EXPECT_NE(broadside[a], broadside[b]) << a << " " << b;
    const datakit::Canvas hull = sample::DrawSeaShipEntry(12);
    for (int a = 0; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            EXPECT_NE(frame(hull, a), frame(hull, b)) << a << " " << b;
}

// The map's chips against the rule that keeps ships off land: wherever the
// grid blocks a ship, the chip drawn there shows land (grass or sand), so a
// ship never stops at a shore the player sees as open water. A coast cell's
// blocking follows its side neighbours, so every kind of tile is tried with
// every set of land sides it meets in the sample world, at all 256 points.
TEST(SeaPicturesSample, TheChipsShowLandWhereverTheGridBlocksAShip)
{
    std::string error;
    const geo::SGeography* world = geo::GetSampleGeography(&error);
    ASSERT_TRUE(world) << error;
    const geo::MapGrid& grid = world->grid;
    const datakit::Canvas sheet = sample::DrawChipSheet();
    const datakit::Rgb water[] = {{255, 0, 0}, {200, 224, 238}}; // the key, the surf
    auto showsWater = [&](uint16_t tile, int fx, int fy) {
        const datakit::Rgb p = sheet.At((tile & 15) * sample::kChipSize + fx, (tile >> 4) * sample::kChipSize + fy);
        return p == water[0] || p == water[1];
    };

    // One cell for each tile and set of land sides (north, east, south, west).
    std::map<std::pair<uint16_t, int>, std::pair<int, int>> kinds;
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c) {
            const uint16_t tile = grid.GetCell(c, r);
            if (grid.GetClass(c, r) == kSeaCell)
                continue;
            const int sides = grid.IsLandCell(c, (r + kMapRows - 1) % kMapRows) |
                              grid.IsLandCell((c + 1) % kMapColumns, r) << 1 |
                              grid.IsLandCell(c, (r + 1) % kMapRows) << 2 |
                              grid.IsLandCell((c + kMapColumns - 1) % kMapColumns, r) << 3;
            kinds.emplace(std::pair(tile, sides), std::pair(c, r));
        }
    ASSERT_GT(kinds.size(), 40u);
    int wrong = 0;
    for (const auto& [kind, cell] : kinds)
        for (int fy = 0; fy < 16; ++fy)
            for (int fx = 0; fx < 16; ++fx) {
                const SWorldPos at{cell.first * 16 + fx, cell.second * 16 + fy};
                if (grid.IsBlocked(at) && showsWater(kind.first, fx, fy) && ++wrong <= 10)
                    ADD_FAILURE() << "cell " << cell.first << "," << cell.second << " (tile " << kind.first
                                  << ", land sides " << kind.second << ") blocks at " << fx << "," << fy
                                  << " where its chip shows water";
            }
    EXPECT_EQ(wrong, 0);
}
