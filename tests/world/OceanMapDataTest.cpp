// The world map grid: reading "World.dat", and where ships may be, on grids
// laid out cell by cell and at chosen places of the sample world's Earth.
#include "tests/support/TempFolder.h"
#include "tools/geo/Geography.h"
#include "tools/geo/GeoSource.h"
#include "tools/geo/MapGrid.h"
#include "world/COceanMapData.h"

#include <gtest/gtest.h>

namespace {

constexpr uint16_t kSea = 0;
constexpr uint16_t kCoast = 32;      // tile row 2
constexpr uint16_t kLand = 14 * 16;  // tile row 14

// Open sea everywhere but the cells a test sets.
struct HandGrid : geo::MapGrid {
    void Fill(int c0, int r0, int c1, int r1, uint16_t tile)
    {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                SetCell(c, r, tile);
    }
};

// A point in map units within a cell.
SWorldPos At(int column, int row, int fx = 8, int fy = 8) { return {column * 16 + fx, row * 16 + fy}; }
SWorldPos Fine(const SWorldPos& p) { return {p.x * kFineScale, p.y * kFineScale}; }

const COceanMapData& Earth()
{
    std::string error;
    const geo::SGeography* g = geo::GetSampleGeography(&error);
    if (!g)
        ADD_FAILURE() << error;
    static const geo::MapGrid empty;
    return g ? g->grid : empty;
}
SWorldPos Place(double latitude, double longitude) { return geo::FromLatLong(latitude, longitude); }

TEST(OceanMapDataTest, TheFileIsReadOnlyAtItsExactLength)
{
    testsupport::TempFolder folder;
    COceanMapData grid;
    EXPECT_EQ(grid.Load(), 0); // missing
    EXPECT_FALSE(grid.IsLoaded());
    EXPECT_EQ(grid.Free(), 0);

    datakit::Bytes bytes(kMapGridBytes, 0);
    bytes[2 * (2499 + 3 * 2500)] = 0x34; // little-endian
    bytes[2 * (2499 + 3 * 2500) + 1] = 0x12;
    for (size_t length : {kMapGridBytes - 1, kMapGridBytes + 1, size_t(0)}) {
        datakit::Bytes wrong = bytes;
        wrong.resize(length);
        folder.Write("World.dat", wrong);
        EXPECT_EQ(grid.Load(), 0) << length;
        EXPECT_FALSE(grid.IsLoaded()) << length;
    }
    folder.Write("World.dat", bytes);
    ASSERT_EQ(grid.Load(), 1);
    EXPECT_EQ(grid.GetCell(2499, 3), 0x1234);
    EXPECT_EQ(grid.GetCell(-1, 3), 0x1234); // columns wrap
    // Rows off the map, and a grid not loaded, read as land.
    EXPECT_TRUE(grid.IsLandCell(0, -1));
    EXPECT_TRUE(grid.IsLandCell(0, kMapRows));
    EXPECT_EQ(grid.Free(), 1);
    EXPECT_TRUE(grid.IsLandCell(0, 0));
    EXPECT_EQ(grid.IsBlocked({8, 8}), 1);
}

TEST(OceanMapDataTest, TileRectanglesAndClasses)
{
    struct {
        uint16_t cell;
        RECT rect;
        int coast, result;
    } cases[] = {
        {0x0011, {16, 16, 32, 32}, 0, 0},            // sea: row 1, column 1
        {0x00D4, {64, 208, 80, 224}, 1, 1},          // coast: row 13, column 4
        {0x00D5, {80, 208, 96, 224}, 0, 1},          // land: row 13, column 5
        {0xFFFF, {240, 65520, 256, 65536}, 0, 1},    // land: the last tile
    };
    for (const auto& c : cases) {
        RECT r{};
        int coast = -1;
        EXPECT_EQ(COceanMapData::GetTileRect(c.cell, &r, &coast), c.result) << c.cell;
        EXPECT_EQ(coast, c.coast) << c.cell;
        EXPECT_EQ(r.left, c.rect.left) << c.cell;
        EXPECT_EQ(r.top, c.rect.top) << c.cell;
        EXPECT_EQ(r.right, c.rect.right) << c.cell;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.cell;
    }
    EXPECT_EQ(COceanMapData::GetTileRect(0x0021, nullptr, nullptr), 1);
}

TEST(OceanMapDataTest, CoastBlocksOnlyAlongSidesThatBorderLand)
{
    HandGrid g;
    g.SetCell(10, 10, kCoast);
    g.SetCell(9, 10, kLand);  // west
    g.SetCell(10, 11, kLand); // south
    g.SetCell(20, 20, kLand);
    const struct {
        SWorldPos pos;
        int blocked;
    } cases[] = {
        {At(10, 10, 4, 8), 1},  {At(10, 10, 5, 8), 0},  {At(10, 10, 15, 8), 0}, // the east side is sea
        {At(10, 10, 8, 10), 0}, {At(10, 10, 8, 11), 1}, {At(10, 10, 8, 2), 0},   // north is sea
        {At(10, 10, 8, 8), 0},  {At(20, 20), 1},        {At(21, 20, 0, 0), 0},
        {{8, -1}, 1},           {{8, kWorldHeight}, 1},                          // off the map
    };
    for (const auto& c : cases)
        EXPECT_EQ(g.IsBlocked(c.pos), c.blocked) << c.pos.x << "," << c.pos.y;

    // The neighbours wrap both ways: west of column 0 is column 2499, north
    // of row 0 the bottom row, south of the bottom row row 0.
    g.SetCell(0, 0, kCoast);
    g.SetCell(2499, 0, kLand);
    g.SetCell(0, 1249, kLand);
    EXPECT_EQ(g.IsBlocked(At(0, 0, 2, 8)), 1);
    EXPECT_EQ(g.IsBlocked(At(0, 0, 8, 2)), 1);
    EXPECT_EQ(g.IsBlocked(At(0, 0, 8, 8)), 0);
    EXPECT_EQ(g.IsBlocked({-6, 8}), 1); // x -6 lies in column 2499
    g.SetCell(5, 1249, kCoast);
    g.SetCell(5, 0, kLand);
    EXPECT_EQ(g.IsBlocked(At(5, 1249, 8, 12)), 1);
}

TEST(OceanMapDataTest, NearCoastLooksAtTheCellAndItsFourSides)
{
    HandGrid g;
    g.SetCell(0, 50, kCoast);
    g.SetCell(100, 0, kCoast);
    EXPECT_TRUE(g.IsNearCoast(At(0, 50)));
    EXPECT_TRUE(g.IsNearCoast(At(2499, 50))); // across the date line
    EXPECT_TRUE(g.IsNearCoast(At(0, 51)));
    EXPECT_FALSE(g.IsNearCoast(At(1, 51)));   // a corner is not a side
    EXPECT_TRUE(g.IsNearCoast(At(100, 1)));
    EXPECT_FALSE(g.IsNearCoast(At(100, 1249))); // rows do not wrap
}

TEST(OceanMapDataTest, OpenSeaIsTheSpiralOf272CellsWithinTheMap)
{
    // The spiral around (c, r) covers columns c-8..c+8 and rows r-8..r+8,
    // but of row r+8 only its last cell.
    const int c = 1000, r = 600;
    const struct {
        int dc, dr, open;
    } landAt[] = {
        {0, 0, 0}, {-1, 0, 0}, {-8, -8, 0}, {8, 8, 0}, {7, 8, 1}, {-8, 8, 1}, {9, 0, 1}, {0, -9, 1},
    };
    for (const auto& l : landAt) {
        HandGrid g;
        g.SetCell(c + l.dc, r + l.dr, kLand);
        EXPECT_EQ(g.IsOpenSea(At(c, r)), l.open) << l.dc << "," << l.dr;
    }
    HandGrid sea;
    EXPECT_EQ(sea.IsOpenSea(At(0, 600)), 1);  // across the date line
    EXPECT_EQ(sea.IsOpenSea(At(40, 8)), 1);   // reaches row 0
    EXPECT_EQ(sea.IsOpenSea(At(40, 7)), 0);   // would leave the top
    EXPECT_EQ(sea.IsOpenSea(At(40, 1241)), 1);
    EXPECT_EQ(sea.IsOpenSea(At(40, 1242)), 0); // would leave the bottom
}

TEST(OceanMapDataTest, TheWalkTurnsAtLandAndGoesOnFromWhereItStands)
{
    HandGrid g;
    SWorldPos out;
    // Open sea: four cells east.
    EXPECT_EQ(g.FindFreeCellToward(At(100, 100, 3, 3), &out, COceanMapData::kEast, 4), 1);
    EXPECT_EQ(out, At(104, 100));
    // A wall two cells east: one step, then south-east is land too, so it
    // walks south from the cell it reached.
    g.Fill(102, 90, 102, 110, kLand);
    EXPECT_EQ(g.FindFreeCellToward(At(100, 100), &out, COceanMapData::kEast, 4), 1);
    EXPECT_EQ(out, At(101, 104));
    // North-west wraps to column 2499 and row 99.
    EXPECT_EQ(g.FindFreeCellToward(At(0, 100), &out, COceanMapData::kNorthWest, 1), 1);
    EXPECT_EQ(out, At(2499, 99));
    // Shut in by land: every direction fails four times round and the point
    // stays.
    HandGrid shut;
    shut.Fill(199, 199, 201, 201, kLand);
    shut.SetCell(200, 200, kSea);
    const SWorldPos start = At(200, 200, 1, 2);
    EXPECT_EQ(shut.FindFreeCellToward(start, &out, COceanMapData::kSouth, 4), 0);
    EXPECT_EQ(out, start);
    EXPECT_EQ(shut.FindFreeCellToward(start, &out, COceanMapData::kSouth, 0), 0);
    // At the top of the map north is land: it turns north-east, then east.
    EXPECT_EQ(g.FindFreeCellToward(At(300, 0), &out, COceanMapData::kNorth, 2), 1);
    EXPECT_EQ(out, At(302, 0));
}

TEST(OceanMapDataTest, SnappingToWater)
{
    HandGrid g;
    g.SetCell(50, 50, kCoast);
    g.Fill(99, 99, 101, 101, kLand);
    SWorldPos p = Fine(At(60, 60, 3, 4));
    EXPECT_EQ(g.SnapToWater(&p), 0); // sea stays
    EXPECT_EQ(p, Fine(At(60, 60, 3, 4)));
    p = Fine(At(50, 50, 1, 14));
    EXPECT_EQ(g.SnapToWater(&p), 1); // coast: its own centre
    EXPECT_EQ(p, Fine(At(50, 50)));
    p = Fine(At(100, 100, 0, 0));
    EXPECT_EQ(g.SnapToWater(&p), 1); // land: the first water on the spiral
    EXPECT_EQ(p, Fine(At(98, 101)));
    // A ship pushed north of the map comes back onto its first row.
    p = Fine(At(100, -3));
    EXPECT_EQ(g.SnapToWater(&p), 1);
    EXPECT_EQ(p, Fine(At(103, 0)));
    // No water anywhere: the point stays.
    COceanMapData none;
    p = Fine(At(10, 10));
    EXPECT_EQ(none.SnapToWater(&p), 0);
    EXPECT_EQ(p, Fine(At(10, 10)));
}

TEST(OceanMapDataTest, TheStraitOfGibraltarIsOpenBetweenItsShores)
{
    const COceanMapData& earth = Earth();
    EXPECT_EQ(earth.IsBlocked(Place(37.5, -5.0)), 1); // Spain
    EXPECT_EQ(earth.IsBlocked(Place(34.5, -5.5)), 1); // Morocco
    // Some row across the strait is free from the Atlantic to the Alboran Sea.
    int openRows = 0;
    for (int y = Place(36.3, 0).y; y <= Place(35.7, 0).y; ++y) {
        bool open = true;
        for (int x = Place(0, -7.0).x; x <= Place(0, -4.0).x && open; ++x)
            open = !earth.IsBlocked({x, y});
        openRows += open;
    }
    EXPECT_GT(openRows, 0);
    EXPECT_EQ(earth.IsNearCoast(Place(35.95, -5.6)), 1);
    EXPECT_EQ(earth.IsOpenSea(Place(35.95, -5.6)), 0);
    EXPECT_EQ(earth.IsOpenSea(Place(30.0, -40.0)), 1); // the middle of the Atlantic
    EXPECT_EQ(earth.IsNearCoast(Place(30.0, -40.0)), 0);
}

TEST(OceanMapDataTest, TheDateLineJoinsBothHalvesOfTheMap)
{
    const COceanMapData& earth = Earth();
    // Wrangel Island lies across the date line; find a row of it whose
    // coast cell west of the line borders land east of it.
    int row = -1;
    for (int r = Place(72.5, 0).y / 16; r <= Place(70.0, 0).y / 16 && row < 0; ++r)
        if (earth.GetClass(2499, r) == kCoastCell && earth.IsLandCell(0, r))
            row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(earth.IsBlocked(At(2499, row, 11, 8)), 1);
    EXPECT_EQ(earth.IsBlocked(At(2499, row, 10, 8)), 0);
    EXPECT_EQ(earth.IsBlocked({2499 * 16 + 11 - kWorldWidth, row * 16 + 8}), 1); // the same point, x below 0
    // The open Pacific on the equator: the spiral goes round the wrap.
    EXPECT_EQ(earth.IsOpenSea({0, Place(0, 0).y}), 1);
    EXPECT_EQ(earth.IsOpenSea({kWorldWidth - 1, Place(0, 0).y}), 1);
    SWorldPos out;
    EXPECT_EQ(earth.FindFreeCellToward({kWorldWidth - 8, Place(0, 0).y}, &out, COceanMapData::kEast, 3), 1);
    EXPECT_EQ(out.x, 2 * 16 + 8);
}

TEST(OceanMapDataTest, ThePolesEndTheMap)
{
    const COceanMapData& earth = Earth();
    // The Arctic's top row is sea, but nothing sails north of it, and the
    // spiral cannot test a point near it.
    EXPECT_EQ(earth.IsBlocked({20000, 0}), 0);
    EXPECT_EQ(earth.IsBlocked({20000, -1}), 1);
    EXPECT_EQ(earth.IsOpenSea({20000, 7 * 16}), 0);
    SWorldPos out;
    EXPECT_EQ(earth.FindFreeCellToward({20000, 8}, &out, COceanMapData::kNorth, 3), 1);
    EXPECT_EQ(out, At(1253, 0)); // north is off the map: north-east is too, then east
    // Antarctica: a ship at the South Pole is moved onto the nearest water.
    SWorldPos p{0, (kWorldHeight - 1) * kFineScale};
    EXPECT_EQ(earth.IsBlocked({0, kWorldHeight - 1}), 1);
    ASSERT_EQ(earth.SnapToWater(&p), 1);
    SWorldPos m{p.x / kFineScale, p.y / kFineScale};
    EXPECT_FALSE(earth.IsLandCell(GetMapColumn(m.x), GetMapRow(m.y)));
    EXPECT_LT(m.y, kWorldHeight - 16);
}

} // namespace
