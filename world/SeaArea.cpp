#include "world/SeaArea.h"

#include "world/WorldTables.h"

const SSeaAreaRect g_seaAreaRects[kSeaAreaCount] = {
    {"\xBA\xCF\xC7\xD8", 19200, 2720, 22880, 5120}, // 북해
    {"\xC1\xF6\xC1\xDF\xC7\xD8", 17760, 3840, 24320, 8160}, // 지중해
    {"\xBE\xC6\xC7\xC1\xB8\xAE\xC4\xAB", 16640, 8000, 26368, 14400}, // 아프리카
    {"\xC0\xCE\xB5\xB5\xBE\xE7", 24320, 5920, 31360, 10560}, // 인도양
    {"\xB5\xBF\xB3\xB2\xBE\xC6\xBD\xC3\xBE\xC6", 30560, 8000, 35200, 11200}, // 동남아시아
    {"\xB5\xBF\xBE\xC6\xBD\xC3\xBE\xC6", 31360, 5056, 35840, 8000}, // 동아시아
    {"\xBD\xC5\xB4\xEB\xB7\xFA", 7040, 5200, 16640, 11520}, // 신대륙
};

int FindSeaArea(const SWorldPos& pos)
{
    static constexpr int kSearchOrder[kSeaAreaCount] = {0, 1, 3, 2, 4, 5, 6};
    for (int area : kSearchOrder) {
        const SSeaAreaRect& r = g_seaAreaRects[area];
        if (pos.x >= r.left && pos.x < r.right && pos.y >= r.top && pos.y < r.bottom)
            return area;
    }
    return kNoSeaArea;
}

const char* GetSeaAreaName(int area)
{
    return area >= 0 && area < kSeaAreaCount ? g_seaAreaRects[area].name : nullptr;
}
