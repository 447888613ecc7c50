#pragma once
// The seven playable sea areas as world rectangles with their neighbours on
// the area maps, the whole world as an eighth row, and the lookup of the
// area that holds a position.
#include "world/math/SWorldPos.h"

constexpr int kSeaAreaCount = 7;
constexpr int kWholeWorldArea = 7;

// One row of the constant table.
struct SSeaArea {
    const char* name; // CP949
    int32_t left, top, right, bottom; // map units; left and top inclusive
    // The adjoining area north, north-east, east ... north-west; 8 none.
    int32_t neighbours[8];
};

// Areas 0-6, then the whole world.
extern const SSeaArea g_seaAreas[kSeaAreaCount + 1];

// The row of area 0-6; null otherwise (7 too).
const SSeaArea* GetSeaArea(int area);
// The row of area 0-7; null otherwise.
const SSeaArea* GetSeaAreaOrWorld(int area);
// The area 0-6 whose rectangle holds the position, searched in the order
// 0, 1, 3, 2, 4, 5, 6 (the Indian Ocean before Africa); 8 when none does.
// x is taken as it is (callers keep it within 0..39999).
int FindSeaArea(const SWorldPos& pos);
// The area's name; null outside 0-6.
const char* GetSeaAreaName(int area);
