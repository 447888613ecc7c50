#include "world/COceanMapData.h"

#include "engine/CFile.h"

#include <bit>
#include <cstring>

namespace {

// Floor division and remainder: a point a little west of x 0 or north of
// y 0 lies in column 2499 or row -1, not in column or row 0.
int FloorDiv(int32_t v, int32_t d) { return v >= 0 ? v / d : -((-int64_t(v) + d - 1) / d); }

// The spiral's legs turn west, north, east, south.
constexpr int kSpiralStep[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
// The walk's directions 0-7, north-west clockwise to west.
constexpr int kWalkStep[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

// Walks the square spiral around (column, row), legs 1, 1, 2, 2 ... up to
// `longest`; `visit` sees each cell and returns 1 to stop there, -1 to stop
// the walk with nothing found, 0 to go on. Columns wrap; rows are handed on
// as they are. Returns what stopped it, 0 when the spiral ended.
template <class Visit>
int WalkSpiral(int column, int row, int longest, Visit visit)
{
    int leg = 0;
    for (int length = 1; length <= longest; ++length)
        for (int twice = 0; twice < 2; ++twice, leg = (leg + 1) % 4)
            for (int i = 0; i < length; ++i) {
                column = (column + kSpiralStep[leg][0] + kMapColumns) % kMapColumns;
                row += kSpiralStep[leg][1];
                if (int r = visit(column, row))
                    return r;
            }
    return 0;
}

} // namespace

int GetMapColumn(int32_t x)
{
    int c = FloorDiv(x, kMapCellSize) % kMapColumns;
    return c < 0 ? c + kMapColumns : c;
}

int GetMapRow(int32_t y) { return FloorDiv(y, kMapCellSize); }

MapCellClass GetCellClass(uint16_t cell)
{
    int column = cell & 15, row = cell >> 4;
    if (row <= 1 && column <= 1)
        return kSeaCell;
    if ((row >= 2 && row <= 12) || (row == 13 && (column <= 4 || column >= 13)))
        return kCoastCell;
    return kLandCell;
}

int COceanMapData::Load()
{
    Free();
    CFile file;
    if (!file.Open("World.dat"))
        return 0;
    // A file of any other length would leave cells unread or be some other
    // file: refuse it before reading.
    if (file.GetSize() != kMapGridBytes)
        return 0;
    m_cells.resize(kMapGridBytes / 2);
    uint32_t done = 0;
    if (!file.Read(m_cells.data(), uint32_t(kMapGridBytes), &done) || done != kMapGridBytes) {
        Free();
        return 0;
    }
    FromLittleEndian();
    return 1;
}

int COceanMapData::LoadCells(const uint8_t* bytes, size_t size)
{
    Free();
    if (!bytes || size != kMapGridBytes)
        return 0;
    m_cells.resize(size / 2);
    std::memcpy(m_cells.data(), bytes, size);
    FromLittleEndian();
    return 1;
}

void COceanMapData::FromLittleEndian()
{
    if constexpr (std::endian::native != std::endian::little)
        for (uint16_t& c : m_cells)
            c = uint16_t(c >> 8 | c << 8);
}

int COceanMapData::Free()
{
    if (m_cells.empty())
        return 0;
    std::vector<uint16_t>().swap(m_cells);
    return 1;
}

int COceanMapData::GetTileRect(uint16_t cell, RECT* out, int* coast)
{
    int column = cell & 15, row = cell >> 4;
    if (out)
        *out = {16 * column, 16 * row, 16 * column + 16, 16 * row + 16};
    MapCellClass kind = GetCellClass(cell);
    if (coast)
        *coast = kind == kCoastCell;
    return kind != kSeaCell;
}

int COceanMapData::IsBlocked(const SWorldPos& pos) const
{
    int c = GetMapColumn(pos.x), r = GetMapRow(pos.y);
    if (r < 0 || r >= kMapRows)
        return 1;
    switch (GetClass(c, r)) {
    case kSeaCell: return 0;
    case kLandCell: return 1;
    case kCoastCell: break;
    }
    int fx = ((pos.x % kMapCellSize) + kMapCellSize) % kMapCellSize, fy = pos.y - r * kMapCellSize;
    if (fx < 5 && IsLandCell(c - 1, r))
        return 1;
    if (fx >= 11 && IsLandCell(c + 1, r))
        return 1;
    // North of row 0 is the bottom row, south of the bottom row is row 0.
    if (fy < 5 && IsLandCell(c, r == 0 ? kMapRows - 1 : r - 1))
        return 1;
    if (fy >= 11 && IsLandCell(c, r == kMapRows - 1 ? 0 : r + 1))
        return 1;
    return 0;
}

int COceanMapData::IsNearCoast(const SWorldPos& pos) const
{
    int c = GetMapColumn(pos.x), r = GetMapRow(pos.y);
    for (const auto& d : kSpiralStep)
        if (GetClass(c + d[0], r + d[1]) == kCoastCell)
            return 1;
    return GetClass(c, r) == kCoastCell;
}

int COceanMapData::IsOpenSea(const SWorldPos& pos) const
{
    int c = GetMapColumn(pos.x), r = GetMapRow(pos.y);
    if (IsLandCell(c, r))
        return 0;
    int stop = WalkSpiral(c, r, 16, [&](int column, int row) {
        return row < 0 || row >= kMapRows || IsLandCell(column, row) ? -1 : 0;
    });
    return stop == 0;
}

int COceanMapData::FindFreeCellToward(const SWorldPos& from, SWorldPos* out, int direction, int count) const
{
    SWorldPos result = from;
    int c = GetMapColumn(from.x), r = GetMapRow(from.y);
    const int first = ((direction % 8) + 8) % 8;
    int d = first, run = 0;
    int found = 0;
    while (count > 0) {
        int nc = (c + kWalkStep[d][0] + kMapColumns) % kMapColumns, nr = r + kWalkStep[d][1];
        // A row off the map counts as land, so the walk never leaves it.
        if (IsLandCell(nc, nr)) {
            d = (d + 1) % 8;
            run = 0;
            if (d == first)
                --count;
            continue;
        }
        c = nc;
        r = nr;
        if (++run >= count) {
            result = GetCellCentre(c, r);
            found = 1;
            break;
        }
    }
    if (out)
        *out = result;
    return found;
}

int COceanMapData::SnapToWater(SWorldPos* finePos) const
{
    if (!finePos)
        return 0;
    int c = GetMapColumn(FloorDiv(finePos->x, kFineScale)), r = GetMapRow(FloorDiv(finePos->y, kFineScale));
    MapCellClass kind = GetClass(c, r);
    if (kind == kSeaCell)
        return 0;
    int column = c, row = r;
    if (kind == kLandCell &&
        WalkSpiral(c, r, kMapRows - 1, [&](int sc, int sr) {
            if (sr < 0 || sr >= kMapRows || IsLandCell(sc, sr))
                return 0;
            column = sc;
            row = sr;
            return 1;
        }) == 0)
        return 0;
    SWorldPos centre = GetCellCentre(column, row);
    *finePos = {centre.x * kFineScale, centre.y * kFineScale};
    return 1;
}
