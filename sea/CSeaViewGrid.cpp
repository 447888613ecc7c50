/*
 * Keeps the grid in memory for single-cell lookups that wrap from east to west but not over the
 * poles. Load empties it first, so after a failure GetCell answers kOffMapCell everywhere.
 */
#include "sea/CSeaViewGrid.h"

#include "engine/CFile.h"

int CSeaViewGrid::Load()
{
    m_cells.clear();
    CFile file;
    const uint32_t bytes = uint32_t(kColumns) * kRows * 2;
    if (!file.Open("World.dat") || file.GetSize() != bytes)
        return 0;
    std::vector<uint8_t> raw(bytes);
    uint32_t done = 0;
    if (!file.Read(raw.data(), bytes, &done) || done != bytes)
        return 0;
    m_cells.resize(size_t(kColumns) * kRows);
    for (size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i] = uint16_t(raw[2 * i] | raw[2 * i + 1] << 8);
    return 1;
}

uint16_t CSeaViewGrid::GetCell(int column, int row) const
{
    if (row < 0 || row >= kRows || m_cells.empty())
        return kOffMapCell;
    // The remainder keeps its sign: column -1 stays -1 and becomes 2499, while column 2500 becomes
    // 0.
    column %= kColumns;
    if (column < 0)
        column += kColumns;
    return m_cells[size_t(row) * kColumns + size_t(column)];
}
