#include "tools/geo/MapGrid.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace geo {

CellClass ClassOfTile(uint16_t tile)
{
    int column = tile & 15, row = tile >> 4 & 0xFFF;
    if (row <= 1 && column <= 1)
        return kSeaCell;
    if (row >= 2 && row <= 12)
        return kCoastCell;
    if (row == 13 && (column <= 4 || column >= 13))
        return kCoastCell;
    return kLandCell;
}

bool MapGrid::IsBlocked(const SWorldPos& pos) const
{
    if (pos.y < 0 || pos.y >= kWorldHeight)
        return true;
    int x = ((pos.x % kWorldWidth) + kWorldWidth) % kWorldWidth;
    int c = x / kMapCellSize, r = pos.y / kMapCellSize;
    int fx = x - c * kMapCellSize, fy = pos.y - r * kMapCellSize;
    switch (GetClass(c, r)) {
    case kSeaCell: return false;
    case kLandCell: return true;
    case kCoastCell: break;
    }
    if (fx < 5 && GetClass(c - 1, r) == kLandCell)
        return true;
    if (fx >= 11 && GetClass(c + 1, r) == kLandCell)
        return true;
    int north = r == 0 ? kMapRows - 1 : r - 1, south = r == kMapRows - 1 ? 0 : r + 1;
    if (fy < 5 && GetClass(c, north) == kLandCell)
        return true;
    if (fy >= 11 && GetClass(c, south) == kLandCell)
        return true;
    return false;
}

bool MapGrid::IsLegClear(const SWorldPos& from, const SWorldPos& to) const
{
    // The same points whichever end the leg is sailed from.
    bool swap = std::pair(from.x, from.y) > std::pair(to.x, to.y);
    const SWorldPos& a = swap ? to : from;
    const SWorldPos& b = swap ? from : to;
    SWorldPos d = GetDelta(a, b);
    int steps = std::max(std::abs(d.x), std::abs(d.y)) / 2 + 1;
    for (int k = 0; k <= steps; ++k) {
        SWorldPos p{a.x + int32_t(int64_t(d.x) * k / steps), a.y + int32_t(int64_t(d.y) * k / steps)};
        if (IsBlocked(p))
            return false;
    }
    return true;
}

datakit::Bytes MapGrid::Encode() const
{
    datakit::Bytes out(m_cells.size() * 2);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        out[2 * i] = uint8_t(m_cells[i]);
        out[2 * i + 1] = uint8_t(m_cells[i] >> 8);
    }
    return out;
}

bool MapGrid::Decode(const datakit::Bytes& bytes)
{
    if (bytes.size() != m_cells.size() * 2)
        return false;
    for (size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i] = uint16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return true;
}

} // namespace geo
