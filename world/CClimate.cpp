/*
 * Turns a map position into a cell of the built-in grids and splits that cell's word into a
 * direction and a strength, for wind and current alike.
 */
#include "world/CClimate.h"

#include "world/tables/ClimateGrids.h"

namespace {

int Clamp(int64_t v, int last)
{
    return v < 0 ? 0 : v > last ? last : int(v);
}

void ReadCell(int grid, const SWorldPos& pos, SAngle* direction, int* strength)
{
    uint16_t word = g_climateGrids[grid][CClimate::GetGridRow(pos.y)][CClimate::GetGridColumn(pos.x)];
    // The low four bits pick one of 16 directions in angle steps of 16, so 5 gives 80.
    if (direction)
        *direction = SAngle((word & 0x0F) * 16);
    if (strength)
        *strength = word >> 4 & 0x0F;
}

} // namespace

int CClimate::GetGridColumn(int32_t x)
{
    // The product needs 64 bits, since x times the column count can pass 32.
    return Clamp(int64_t(x) * kClimateColumns / kWorldWidth, kClimateColumns - 1);
}

int CClimate::GetGridRow(int32_t y)
{
    return Clamp(int64_t(y) * kClimateRows / kWorldHeight, kClimateRows - 1);
}

void CClimate::GetWind(const SWorldPos& pos, int month, SAngle* direction, int* strength) const
{
    ReadCell(month >= 0 && month <= 5 ? kWindGridFirstHalf : kWindGridSecondHalf, pos, direction, strength);
}

void CClimate::GetCurrent(const SWorldPos& pos, SAngle* direction, int* strength) const
{
    ReadCell(kCurrentGrid, pos, direction, strength);
}
