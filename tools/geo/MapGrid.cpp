/*
 * Tests straight sailing legs against the grid's blocked cells by sampling points along them, and
 * turns the grid into the file's bytes and back.
 */
#include "tools/geo/MapGrid.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace geo {

bool MapGrid::IsLegClear(const SWorldPos& from, const SWorldPos& to) const
{
    // The same points whichever end the leg is sailed from.
    bool swap = std::pair(from.x, from.y) > std::pair(to.x, to.y);
    const SWorldPos& a = swap ? to : from;
    const SWorldPos& b = swap ? from : to;
    SWorldPos d = GetDelta(a, b);
    // One step more than half the longer axis keeps samples within two units: a delta of (10, 4)
    // gives 6 steps.
    int steps = std::max(std::abs(d.x), std::abs(d.y)) / 2 + 1;
    for (int k = 0; k <= steps; ++k) {
        // The product is taken in 64 bits because a long delta times k could overflow 32.
        SWorldPos p{a.x + int32_t(int64_t(d.x) * k / steps), a.y + int32_t(int64_t(d.y) * k / steps)};
        if (IsBlocked(p))
            return false;
    }
    return true;
}

datakit::Bytes MapGrid::Encode() const
{
    datakit::Bytes out(kMapGridBytes);
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c) {
            uint16_t cell = GetCell(c, r);
            // Cells lie row by row, two bytes each, low byte first.
            size_t i = 2 * (size_t(r) * kMapColumns + size_t(c));
            out[i] = uint8_t(cell);
            out[i + 1] = uint8_t(cell >> 8);
        }
    return out;
}

bool MapGrid::Decode(const datakit::Bytes& bytes)
{
    if (bytes.size() != kMapGridBytes)
        return false;
    return LoadCells(bytes.data(), bytes.size()) != 0;
}

} // namespace geo
