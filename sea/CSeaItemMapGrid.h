#pragma once
// The world map grid "World.dat" as the item maps of the screens read it:
// 2500 × 1250 cells of 16 bits, row after row from the north, each naming
// the tile it shows; a tile outside the sea and coast rows is land. Read
// whole while a map is drawn and freed after.
#include "screens/ItemUse.h"

#include <cstdint>
#include <vector>

class CSeaItemMapGrid : public CItemMapGrid {
public:
    static constexpr int kColumns = 2500;
    static constexpr int kRows = 1250;

    // 0 when the file is missing or shorter than the grid.
    int Open() override;
    int IsLandCell(int column, int row) const override;
    void Close() override { m_cells.clear(); }

    // The class of a cell value: land unless its tile lies in the sea's
    // rows 0-1 (columns 0-1) or the coast's rows 2-12 (and columns 0-4 and
    // 13-15 of row 13).
    static int IsLandTile(uint16_t cell);

private:
    std::vector<uint16_t> m_cells;
};

