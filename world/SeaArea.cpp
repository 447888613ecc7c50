/*
 * Holds the sea areas as rectangles in a constant table and finds the area of a position; the last
 * row is the whole world, which only GetSeaAreaOrWorld hands out.
 */
#include "world/SeaArea.h"

#include "world/WorldTables.h"

namespace {
// Short form for "no neighbour", to keep the table rows readable.
constexpr int32_t N = kNoSeaArea;
}

const SSeaArea g_seaAreas[kSeaAreaCount + 1] = {
    {"\xBA\xCF\xC7\xD8", 19200, 2720, 22880, 5120, {N, N, N, N, 1, 6, N, N}}, // 북해
    {"\xC1\xF6\xC1\xDF\xC7\xD8", 17760, 3840, 24320, 8160, {0, N, N, N, 2, N, 6, N}}, // 지중해
    {"\xBE\xC6\xC7\xC1\xB8\xAE\xC4\xAB", 16640, 8000, 26368, 14400, {1, 3, N, N, N, N, N, 6}}, // 아프리카
    {"\xC0\xCE\xB5\xB5\xBE\xE7", 24320, 5920, 31360, 10560, {N, N, N, 4, N, 2, N, N}}, // 인도양
    {"\xB5\xBF\xB3\xB2\xBE\xC6\xBD\xC3\xBE\xC6", 30560, 8000, 35200, 11200, {5, N, N, N, N, N, N, 3}}, // 동남아시아
    {"\xB5\xBF\xBE\xC6\xBD\xC3\xBE\xC6", 31360, 5056, 35840, 8000, {N, N, N, N, 4, N, N, N}}, // 동아시아
    {"\xBD\xC5\xB4\xEB\xB7\xFA", 7040, 5200, 16640, 11520, {N, 0, 1, 2, N, N, N, N}}, // 신대륙
    {"\xC0\xFC\xBC\xBC\xB0\xE8", 0, 0, kWorldWidth, kWorldHeight, {N, N, N, N, N, N, N, N}}, // 전세계
};

const SSeaArea* GetSeaArea(int area)
{
    return area >= 0 && area < kSeaAreaCount ? &g_seaAreas[area] : nullptr;
}

const SSeaArea* GetSeaAreaOrWorld(int area)
{
    return area >= 0 && area <= kWholeWorldArea ? &g_seaAreas[area] : nullptr;
}

int FindSeaArea(const SWorldPos& pos)
{
    // The rectangles overlap, so the order decides: x 25000, y 9000 lies in areas 3 and 2 and
    // counts as 3, and x 20000, y 4000 lies in 0 and 1 and counts as 0.
    static constexpr int kSearchOrder[kSeaAreaCount] = {0, 1, 3, 2, 4, 5, 6};
    for (int area : kSearchOrder) {
        const SSeaArea& r = g_seaAreas[area];
        // Right and bottom are exclusive, so y 8000 on the border of areas 5 and 4 belongs to 4.
        if (pos.x >= r.left && pos.x < r.right && pos.y >= r.top && pos.y < r.bottom)
            return area;
    }
    return kNoSeaArea;
}

const char* GetSeaAreaName(int area)
{
    const SSeaArea* a = GetSeaArea(area);
    return a ? a->name : nullptr;
}
