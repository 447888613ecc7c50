// The sample world's geography: its invariants, the map grid's file and
// rules, and the program's built-in tables that must agree with it.
#include "tools/geo/GeoSource.h"
#include "tools/geo/Geography.h"
#include "world/tables/SeaRouteTables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const geo::SGeography& World()
{
    std::string error;
    const geo::SGeography* g = geo::GetSampleGeography(&error);
    if (!g)
        ADD_FAILURE() << error;
    static geo::SGeography empty;
    return g ? *g : empty;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

TEST(GeographyTest, SampleWorldKeepsEveryInvariant)
{
    std::vector<std::string> problems = geo::ValidateGeography(World());
    EXPECT_TRUE(problems.empty()) << Join(problems);

    // Every culture and every sea area has its ports.
    std::set<int> cultures, areas;
    for (const geo::STownSite& t : geo::g_townSites) {
        cultures.insert(t.culture);
        areas.insert(geo::GetCultureRegion(t.culture));
    }
    EXPECT_EQ(cultures.size(), 21u);
    EXPECT_EQ(areas.size(), 7u);
}

TEST(GeographyTest, BuiltInTablesAgreeWithTheSampleWorld)
{
    // On a difference: tv4data geotables world/tables/SeaRouteTables.cpp
    const geo::SGeography& g = World();
    for (int j = 0; j < kJunctionCount; ++j) {
        EXPECT_EQ(g_junctionTable[j][0], g.junctions[j].x) << "junction " << j;
        EXPECT_EQ(g_junctionTable[j][1], g.junctions[j].y) << "junction " << j;
    }
    for (int r = 0; r < kRouteCount; ++r)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(g_routeDefinitions[r][k], g.routes[r][k]) << "route " << r;
}

TEST(GeographyTest, ValidatorCatchesBrokenWorlds)
{
    auto broken = std::make_unique<geo::SGeography>(World());
    auto problemsAfter = [&](auto change) {
        *broken = World();
        change(*broken);
        return Join(geo::ValidateGeography(*broken));
    };
    // A junction moved inland (the middle of the Sahara).
    EXPECT_NE(problemsAfter([](geo::SGeography& g) { g.junctions[40] = geo::FromLatLong(23, 10); })
                  .find("junction 40 is not on water"),
              std::string::npos);
    // Two routes between the same towns, and a junction no route uses.
    std::string twice = problemsAfter([](geo::SGeography& g) {
        g.routes[5][0] = g.routes[6][0];
        g.routes[5][1] = g.routes[6][1];
    });
    EXPECT_NE(twice.find("joined twice"), std::string::npos) << twice;
    std::string gap = problemsAfter([](geo::SGeography& g) {
        g.routes[0][3] = kNoJunction; // junction 129 is used by route 7 too; a gap is left
    });
    EXPECT_NE(gap.find("route 0 has a bad junction slot"), std::string::npos) << gap;
    // A town put inland.
    EXPECT_NE(problemsAfter([](geo::SGeography& g) { g.towns[11].position = geo::FromLatLong(40, -4); })
                  .find("town 11 is not on a coast cell"),
              std::string::npos);
}

TEST(MapGridTest, TileClassesAndTheFile)
{
    const int tiles[][2] = {{0, kSeaCell},         {1, kSeaCell},          {16, kSeaCell},
                            {17, kSeaCell},        {2, kLandCell},         {18, kLandCell},
                            {32, kCoastCell},      {12 * 16 + 15, kCoastCell}, {13 * 16 + 4, kCoastCell},
                            {13 * 16 + 5, kLandCell}, {13 * 16 + 12, kLandCell}, {13 * 16 + 13, kCoastCell},
                            {14 * 16, kLandCell},  {0xFFFF, kLandCell}};
    for (const auto& t : tiles)
        EXPECT_EQ(GetCellClass(uint16_t(t[0])), t[1]) << t[0];

    geo::MapGrid grid;
    grid.SetCell(2499, 3, 0x1234);
    grid.SetCell(0, 1249, 0xBEEF);
    datakit::Bytes bytes = grid.Encode();
    ASSERT_EQ(bytes.size(), 6250000u);
    EXPECT_EQ(bytes[2 * (2499 + 3 * 2500)], 0x34);
    EXPECT_EQ(bytes[2 * (2499 + 3 * 2500) + 1], 0x12);
    geo::MapGrid back;
    ASSERT_TRUE(back.Decode(bytes));
    EXPECT_EQ(back.GetCell(2499, 3), 0x1234);
    EXPECT_EQ(back.GetCell(0, 1249), 0xBEEF);
    bytes.pop_back();
    EXPECT_FALSE(back.Decode(bytes));

    const geo::MapGrid& world = World().grid;
    datakit::Bytes file = world.Encode();
    ASSERT_TRUE(back.Decode(file));
    EXPECT_EQ(back.Encode(), file);
}

TEST(MapGridTest, CoastCellsBlockOnlyBesideLand)
{
    geo::MapGrid grid;
    grid.SetCell(10, 10, 32);      // coast
    grid.SetCell(9, 10, 14 * 16);  // land to its west
    EXPECT_TRUE(grid.IsBlocked({160 + 4, 168}));
    EXPECT_FALSE(grid.IsBlocked({160 + 5, 168}));
    EXPECT_FALSE(grid.IsBlocked({160 + 15, 168})); // the east side borders sea
    grid.SetCell(0, 0, 32);
    grid.SetCell(2499, 0, 14 * 16); // west of column 0 is column 2499
    EXPECT_TRUE(grid.IsBlocked({2, 8}));
    grid.SetCell(0, 1249, 14 * 16); // north of row 0 is row 1249
    EXPECT_TRUE(grid.IsBlocked({8, 2}));
    EXPECT_FALSE(grid.IsBlocked({8, 8}));
    EXPECT_TRUE(grid.IsBlocked({9 * 16 + 8, 168}));
    EXPECT_FALSE(grid.IsLegClear({100, 168}, {200, 168}));
    EXPECT_TRUE(grid.IsLegClear({100, 300}, {39900, 300})); // the short way across the date line
}

} // namespace
