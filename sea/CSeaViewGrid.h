#pragma once
// The map grid "World.dat" as the sea view's land layer reads it: 2500 x
// 1250 16-bit tile numbers, row after row from the north edge, read only at
// their exact length. (A stand-in until the ocean scene's own grid exists.)
#include <cstddef>
#include <cstdint>
#include <vector>

class CSeaViewGrid {
public:
    static constexpr int kColumns = 2500;
    static constexpr int kRows = 1250;
    // What a row off the map reads as: land.
    static constexpr uint16_t kOffMapCell = 0xFFFF;

    virtual ~CSeaViewGrid() = default;
    // 0, with nothing kept, when the file is missing or of another length.
    int Load();
    int IsLoaded() const { return !m_cells.empty(); }
    // The column wraps; a row off the map reads kOffMapCell.
    uint16_t GetCell(int column, int row) const;
    // For tests: every cell one tile.
    void Fill(uint16_t cell) { m_cells.assign(size_t(kColumns) * kRows, cell); }
    void SetCell(int column, int row, uint16_t cell) { m_cells[size_t(row) * kColumns + size_t(column)] = cell; }

private:
    std::vector<uint16_t> m_cells;
};

// Open sea: tile rows 0-1, columns 0-1.
inline bool IsSeaTile(uint16_t cell) { return (cell >> 4 & 0xFFF) <= 1 && (cell & 15) <= 1; }
// Coast: rows 2-12, and row 13 columns 0-4 and 13-15.
inline bool IsCoastTile(uint16_t cell)
{
    int row = cell >> 4 & 0xFFF, column = cell & 15;
    return (row >= 2 && row <= 12) || (row == 13 && (column <= 4 || column >= 13));
}
