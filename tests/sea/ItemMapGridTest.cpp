// The world grid as the item maps read it: the class of each tile, the
// cells of "World.dat" (little-endian, row after row), a short file refused
// and cells outside the grid never read.
#include "sea/CSeaItemMapGrid.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(ItemMapGrid, TilesAreLandOutsideTheSeaAndCoastRows)
{
    // A cell names its tile: bits 0-3 the column, 4-15 the row.
    auto tile = [](int row, int column) { return uint16_t(row << 4 | column); };
    const struct {
        uint16_t cell;
        int land;
    } cases[] = {
        {tile(0, 0), 0},   {tile(1, 1), 0},  {tile(0, 2), 1},   {tile(1, 15), 1}, {tile(2, 9), 0},
        {tile(12, 15), 0}, {tile(13, 4), 0}, {tile(13, 5), 1},  {tile(13, 12), 1}, {tile(13, 13), 0},
        {tile(14, 0), 1},  {0xFFFF, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSeaItemMapGrid::IsLandTile(c.cell), c.land) << std::hex << c.cell;
}

TEST(ItemMapGrid, ReadsTheWholeGridOrNothing)
{
    testsupport::TempFolder folder;
    CSeaItemMapGrid grid;
    EXPECT_EQ(grid.Open(), 0) << "no file";
    const size_t cells = size_t(CSeaItemMapGrid::kColumns) * CSeaItemMapGrid::kRows;
    datakit::Bytes bytes(cells * 2, 0);
    // Land (tile row 14) at column 2499 of row 1249, the last cell, and at
    // column 3 of row 0.
    bytes[2 * (cells - 1)] = 0xE0;
    bytes[2 * 3 + 1] = 0x01; // 0x0100: tile row 16
    folder.Write("World.dat", datakit::Bytes(bytes.begin(), bytes.end() - 1));
    EXPECT_EQ(grid.Open(), 0) << "a byte short";
    EXPECT_EQ(grid.IsLandCell(3, 0), 0);
    folder.Write("World.dat", bytes);
    ASSERT_EQ(grid.Open(), 1);
    EXPECT_EQ(grid.IsLandCell(2499, 1249), 1);
    EXPECT_EQ(grid.IsLandCell(3, 0), 1);
    EXPECT_EQ(grid.IsLandCell(2, 0), 0);
    EXPECT_EQ(grid.IsLandCell(2500, 0), 0) << "outside";
    EXPECT_EQ(grid.IsLandCell(0, -1), 0);
    grid.Close();
    EXPECT_EQ(grid.IsLandCell(3, 0), 0) << "freed";
}
