#pragma once
// The world map grid of "World.dat": 2500 x 1250 cells of 16 x 16 map
// units, row after row from the north edge, each a 16-bit tile number of
// the map's tile picture (bits 0-3 its column, 4-15 its row). The tile's
// place tells open sea, coast or land. Every move at sea is tested against
// it, the sea view draws its land from it, and a few searches use it to
// find free water near a point. The ocean scene holds the one grid the game
// reads; the world's rules ask it where ships may be.
#include "platform/Types.h"
#include "world/math/SWorldPos.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The file's exact length: no header, little-endian cells.
constexpr size_t kMapGridBytes = size_t(kMapColumns) * kMapRows * 2;

enum MapCellClass : int { kSeaCell, kCoastCell, kLandCell };

// Sea: tile rows 0-1, columns 0-1; coast: rows 2-12, and row 13 columns 0-4
// and 13-15; land: every other tile.
MapCellClass GetCellClass(uint16_t cell);
inline int IsSeaCell(uint16_t cell) { return GetCellClass(cell) == kSeaCell; }
inline int IsCoastCell(uint16_t cell) { return GetCellClass(cell) == kCoastCell; }
inline int IsLandCell(uint16_t cell) { return GetCellClass(cell) == kLandCell; }

// The cell of a point in map units: the column wrapped east-west, the row
// as it falls (below 0 north of the map); and a cell's centre.
int GetMapColumn(int32_t x);
int GetMapRow(int32_t y);
inline SWorldPos GetCellCentre(int column, int row) { return {column * kMapCellSize + 8, row * kMapCellSize + 8}; }

class COceanMapData {
public:
    // What a cell off the map (a row outside 0-1249) or of a grid not
    // loaded reads as: land, so that nothing is placed or moves there.
    static constexpr uint16_t kOffMapCell = 0xFFFF;
    // The eight directions of FindFreeCellToward.
    enum Direction : int {
        kNorthWest = 0,
        kNorth = 1,
        kNorthEast = 2,
        kEast = 3,
        kSouthEast = 4,
        kSouth = 5,
        kSouthWest = 6,
        kWest = 7,
    };

    virtual ~COceanMapData() = default;

    // Reads "World.dat" from the program's folder whole. 0, with nothing
    // kept, when it is missing or not exactly 6,250,000 bytes long.
    int Load();
    // The same from a file's bytes.
    int LoadCells(const uint8_t* bytes, size_t size);
    // 0 when nothing was loaded.
    int Free();
    int IsLoaded() const { return !m_cells.empty(); }

    // The column wraps east-west; a row off the map reads kOffMapCell.
    uint16_t GetCell(int column, int row) const
    {
        if (row < 0 || row >= kMapRows || m_cells.empty())
            return kOffMapCell;
        column %= kMapColumns;
        if (column < 0)
            column += kMapColumns;
        return m_cells[size_t(row) * kMapColumns + size_t(column)];
    }
    MapCellClass GetClass(int column, int row) const { return GetCellClass(GetCell(column, row)); }
    int IsLandCell(int column, int row) const { return GetClass(column, row) == kLandCell; }

    // The cell's 16 x 16 tile in the tile picture, and when asked whether
    // the cell is coast; 1 unless it is sea.
    static int GetTileRect(uint16_t cell, RECT* out, int* coast);

    // In map units: where a ship may not be. Land always, sea never; in a
    // coast cell the 5 units along a side whose neighbour is land (the
    // neighbours wrap both ways), its middle band always free. A point
    // north or south of the map is blocked.
    int IsBlocked(const SWorldPos& pos) const;
    // The point's cell or one of its four side neighbours is coast (rows
    // do not wrap).
    int IsNearCoast(const SWorldPos& pos) const;
    // No land in the point's cell nor on a square spiral of 272 cells
    // around it (legs 1, 1, 2, 2 ... 16, 16, turning west, north, east,
    // south); 0 as soon as the spiral would leave the map's top or bottom.
    int IsOpenSea(const SWorldPos& pos) const;
    // Walks from the point's cell in the direction until `count` steps in a
    // row have landed off land. A step that would land on land is not
    // taken: the walker turns to the next direction where it stands and
    // counts again; each time the directions come round to the first one
    // `count` drops by 1, and at 0 the walk fails. On success *out is the
    // reached cell's centre (map units) and 1 is returned; otherwise
    // *out = from and 0.
    int FindFreeCellToward(const SWorldPos& from, SWorldPos* out, int direction, int count) const;
    // In fine units, in place: a point on land moves to the centre of the
    // nearest sea or coast cell on a square spiral (legs up to 1249, rows
    // off the map skipped), one on coast to its own cell's centre; 1 when
    // it moved. A sea point, or land with no water found, stays (0).
    int SnapToWater(SWorldPos* finePos) const;

protected:
    // For the tools that make the grid: every cell sea.
    void ResetCells() { m_cells.assign(size_t(kMapColumns) * kMapRows, 0); }
    uint16_t* GetCells() { return m_cells.data(); }

private:
    // The file's cells are little-endian whatever the machine.
    void FromLittleEndian();

    std::vector<uint16_t> m_cells;
};
