/*
 * Loads the grid whole and answers land questions from memory. Open empties the old cells first
 * and fills them only after a complete read, so a failed load leaves a grid on which IsLandCell
 * finds no land.
 */
#include "sea/CSeaItemMapGrid.h"

#include "engine/CFile.h"

namespace {

constexpr const char* kGridFile = "World.dat";

} // namespace

int CSeaItemMapGrid::IsLandTile(uint16_t cell)
{
    const int column = cell & 0xF, row = cell >> 4;
    if (row <= 1)
        return column > 1;
    if (row <= 12)
        return 0;
    if (row == 13)
        return !(column <= 4 || column >= 13);
    return 1;
}

int CSeaItemMapGrid::Open()
{
    m_cells.clear();
    CFile file;
    if (!file.Open(kGridFile))
        return 0;
    const uint32_t bytes = uint32_t(kColumns) * kRows * 2;
    if (file.GetSize() < bytes)
        return 0;
    std::vector<uint8_t> raw(bytes);
    uint32_t done = 0;
    if (!file.Read(raw.data(), bytes, &done) || done != bytes)
        return 0;
    m_cells.resize(size_t(kColumns) * kRows);
    // The low byte comes first: bytes D5 00 give 0x00D5, row 13 and column 5, which is land.
    for (size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i] = uint16_t(raw[2 * i] | raw[2 * i + 1] << 8);
    return 1;
}

int CSeaItemMapGrid::IsLandCell(int column, int row) const
{
    // Columns do not wrap here: column 2500 answers 0, not the cell of column 0.
    if (m_cells.empty() || column < 0 || column >= kColumns || row < 0 || row >= kRows)
        return 0;
    return IsLandTile(m_cells[size_t(row) * kColumns + column]);
}
