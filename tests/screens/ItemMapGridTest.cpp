// The world grid as the screens' own item maps read it: "World.dat" read
// whole for a map, a file of the wrong length refused, and freed after.
#include "screens/ItemUse.h"
#include "tests/support/TempFolder.h"
#include "tools/geo/MapGrid.h"

#include <gtest/gtest.h>

TEST(ItemMapGrid, ReadsTheWholeGridOrNothing)
{
    testsupport::TempFolder folder;
    CLoadedItemMapGrid grid;
    EXPECT_EQ(grid.Open(), 0) << "no file";
    // Land (tile row 14) in the last cell and at column 3 of row 0; coast
    // (tile row 2) at column 2.
    geo::MapGrid source;
    source.SetCell(2499, 1249, 14 * 16);
    source.SetCell(3, 0, 14 * 16);
    source.SetCell(2, 0, 2 * 16);
    datakit::Bytes bytes = source.Encode();
    folder.Write("World.dat", datakit::Bytes(bytes.begin(), bytes.end() - 1));
    EXPECT_EQ(grid.Open(), 0) << "a byte short";
    EXPECT_EQ(grid.IsLandCell(4, 0), 1) << "nothing read is land";
    folder.Write("World.dat", bytes);
    ASSERT_EQ(grid.Open(), 1);
    EXPECT_EQ(grid.IsLandCell(2499, 1249), 1);
    EXPECT_EQ(grid.IsLandCell(3, 0), 1);
    EXPECT_EQ(grid.IsLandCell(2, 0), 0) << "coast";
    EXPECT_EQ(grid.IsLandCell(4, 0), 0) << "sea";
    grid.Close();
    EXPECT_EQ(grid.IsLandCell(4, 0), 1) << "freed";
}
