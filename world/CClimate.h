#pragma once
// The wind and the sea current at any map position, from the built-in grids.
#include "world/math/SAngle.h"
#include "world/math/SWorldPos.h"

class CClimate {
public:
    // The grid cell of a position; positions outside the map take the
    // nearest cell, so a grid is never read outside.
    static int GetGridColumn(int32_t x);
    static int GetGridRow(int32_t y);

    // Direction and strength (0-15) of the grid wind at a position in a month
    // (grid 0 for months 0-5, grid 1 for any other).
    void GetWind(const SWorldPos& pos, int month, SAngle* direction, int* strength) const;
    // The same from the current grid.
    void GetCurrent(const SWorldPos& pos, SAngle* direction, int* strength) const;

protected:
    ~CClimate() = default;
};
