// The program's built-in wind and current grids: they agree with the sample
// world's generator and blow and flow the way the Earth's do.
#include "tools/geo/ClimateGridBuilder.h"
#include "world/tables/ClimateGrids.h"

#include <gtest/gtest.h>

namespace {

const geo::SClimateGrids& Built()
{
    static geo::SClimateGrids grids;
    static bool built = [] {
        std::string error;
        bool ok = geo::BuildClimateGrids(grids, &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    (void)built;
    return grids;
}

int Direction(int grid, int row, int column) { return g_climateGrids[grid][row][column] & 15; }
int Strength(int grid, int row, int column) { return g_climateGrids[grid][row][column] >> 4 & 15; }

TEST(ClimateGridsTest, BuiltInGridsAgreeWithTheSampleWorld)
{
    // On a difference: tv4data climategrids world/tables/ClimateGrids.cpp
    const geo::SClimateGrids& g = Built();
    for (int k = 0; k < kClimateGridCount; ++k)
        for (int r = 0; r < kClimateRows; ++r)
            for (int c = 0; c < kClimateColumns; ++c)
                ASSERT_EQ(g_climateGrids[k][r][c], g.cells[k][r][c]) << "grid " << k << " row " << r << " column " << c;
}

TEST(ClimateGridsTest, WindsAndCurrentsFollowTheEarthsPattern)
{
    // Column 20 lies in the mid-Atlantic (36 W), column 3 in the Pacific.
    for (int column : {3, 20}) {
        // North-east trades at 14.4 N blow toward the south-west quarter,
        // westerlies at 50.4 N toward the north-east quarter, and the
        // roaring forties at 50.4 S are the strongest winds.
        int trades = Direction(kWindGridFirstHalf, 10, column);
        EXPECT_TRUE(trades >= 9 && trades <= 12) << trades;
        int westerlies = Direction(kWindGridFirstHalf, 5, column);
        EXPECT_TRUE(westerlies >= 1 && westerlies <= 4) << westerlies;
        EXPECT_EQ(Strength(kWindGridFirstHalf, 19, column), 6);
        // The doldrums at the equator are calm.
        EXPECT_EQ(Strength(kWindGridFirstHalf, 12, column), 0);
    }
    // The belts move north in the second half of the year: the calm row too.
    EXPECT_EQ(Strength(kWindGridSecondHalf, 11, 20), 0);
    // The monsoon of the Arabian Sea (14.4 N, 64.8 E) turns with the season.
    EXPECT_EQ(Direction(kWindGridFirstHalf, 10, 34), 10);
    EXPECT_EQ(Direction(kWindGridSecondHalf, 10, 34), 2);

    // Currents: some cells run along coasts with strength, the Gulf Stream
    // off North America flows to the north or north-east, land cells are
    // still, and the circumpolar current flows east.
    int coastal = 0;
    for (int r = 0; r < kClimateRows; ++r)
        for (int c = 0; c < kClimateColumns; ++c)
            coastal += Strength(kCurrentGrid, r, c) >= 3;
    EXPECT_GT(coastal, 40);
    int gulfStream = Direction(kCurrentGrid, 7, 14); // 36 N, 75.6 W
    EXPECT_TRUE(gulfStream <= 2) << gulfStream;
    EXPECT_GE(Strength(kCurrentGrid, 7, 14), 5);
    EXPECT_EQ(Strength(kCurrentGrid, 7, 10), 0); // inside North America
    EXPECT_EQ(Direction(kCurrentGrid, 19, 30), 4);
}

} // namespace
