#pragma once
// The seven playable sea areas as world rectangles, and the lookup of the
// area that holds a position.
#include "world/math/SWorldPos.h"

constexpr int kSeaAreaCount = 7;

struct SSeaAreaRect {
    const char* name; // CP949
    int32_t left, top, right, bottom; // left and top inclusive
};

extern const SSeaAreaRect g_seaAreaRects[kSeaAreaCount];

// The area 0-6 whose rectangle holds the position, searched in the order
// 0, 1, 3, 2, 4, 5, 6 (the Indian Ocean before Africa); 8 when none does.
int FindSeaArea(const SWorldPos& pos);
// The area's name; null outside 0-6.
const char* GetSeaAreaName(int area);
