#pragma once
// The world map grid as the game reads it from "World.dat": 2500 x 1250
// 16-bit tile numbers, row after row from the north edge. A tile's place in
// the chip sheet tells sea, coast or land.
#include "tools/datakit/Lw2Writer.h"
#include "world/math/SWorldPos.h"

#include <cstdint>
#include <vector>

namespace geo {

enum CellClass { kSeaCell, kCoastCell, kLandCell };

CellClass ClassOfTile(uint16_t tile);

class MapGrid {
public:
    MapGrid() : m_cells(size_t(kMapColumns) * kMapRows, 0) {}

    uint16_t GetCell(int column, int row) const { return m_cells[Index(column, row)]; }
    void SetCell(int column, int row, uint16_t tile) { m_cells[Index(column, row)] = tile; }
    CellClass GetClass(int column, int row) const { return ClassOfTile(GetCell(column, row)); }
    // A point of the map (map units) where a ship may not be: land, or the
    // band of a coast cell along a side that borders land.
    bool IsBlocked(const SWorldPos& pos) const;
    // Whether a ship can sail straight from a to b (the short way round).
    bool IsLegClear(const SWorldPos& a, const SWorldPos& b) const;

    // The file's bytes (little-endian, no header), and back; Decode refuses a
    // file of any other length.
    datakit::Bytes Encode() const;
    bool Decode(const datakit::Bytes& bytes);

private:
    static size_t Index(int column, int row)
    {
        column %= kMapColumns;
        if (column < 0)
            column += kMapColumns;
        return size_t(row) * kMapColumns + size_t(column);
    }

    std::vector<uint16_t> m_cells;
};

// The cell of a point in map units (x wrapped).
inline int ColumnOf(int32_t x) { return ((x % kWorldWidth + kWorldWidth) % kWorldWidth) / kMapCellSize; }
inline int RowOf(int32_t y) { return y / kMapCellSize; }
inline SWorldPos CellCentre(int column, int row) { return {column * kMapCellSize + 8, row * kMapCellSize + 8}; }

} // namespace geo
