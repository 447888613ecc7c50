/*
 * Keeps the villages in two parts: fixed facts, which InitVillages copies from the built-in table
 * into g_villages, and a mask of discovered villages, which CVillageElement holds and saves. A
 * village's place in the array is also its table row and its bit in the mask, so the three must
 * stay in step. InitVillages has to run before positions, areas, region or worth are read; names
 * come straight from the table.
 */
#include "world/CVillageElement.h"

#include "world/save/CSaveDataFile.h"

CVillage g_villages[kVillageCount];

// Reordering rows would change which village a saved bit means. A second rectangle of zeros stands
// for none; where there are two, they form one stepped area. In the row at 6608, 6144 the first
// spans cell rows 188 to 325 (188 + 137), and the second goes on from 325 to 656 with a smaller
// width.
const SVillageRow g_villageTable[kVillageCount] = {
    {"\xC0\xCC\xB4\xA9\xBA\xF1\xC5\xA9", 4880, 2304, {{254, 0, 284, 188}, {0, 0, 0, 0}}, 5, 10}, // 이누비크
    {"\xC7\xCF\xBF\xCD\xC0\xCC", 2256, 7536, {{0, 325, 254, 331}, {0, 0, 0, 0}}, 4, 9}, // 하와이
    {"\xB8\xAE\xBF\xEC\xB5\xA5\xC0\xDA\xB3\xD7\xC0\xCC\xB7\xE7", 15120, 12544, {{806, 720, 234, 118}, {0, 0, 0, 0}}, 2, 4}, // 리우데자네이루
    {"\xC3\xB3\xC4\xA5", 9584, 3472, {{538, 0, 282, 272}, {0, 0, 0, 0}}, 6, 9}, // 처칠
    {"\xB9\xDF\xC6\xC4\xB6\xF3\xC0\xCC\xBC\xD2", 11824, 14272, {{440, 838, 366, 412}, {0, 0, 0, 0}}, 6, 5}, // 발파라이소
    {"\xB3\xF0", 1600, 2416, {{0, 0, 254, 325}, {0, 0, 0, 0}}, 5, 9}, // 놈
    {"\xC4\xDA\xB5\xE5", 12176, 5344, {{538, 272, 502, 53}, {0, 0, 0, 0}}, 6, 3}, // 코드
    {"\xB8\xF3\xC5\xD7\xBA\xF1\xB5\xA5\xBF\xC0", 13248, 14304, {{806, 838, 234, 412}, {0, 0, 0, 0}}, 2, 5}, // 몬테비데오
    {"\xC7\xEC\xC5\xAC\xB6\xF3", 17968, 2912, {{1040, 0, 160, 240}, {0, 0, 0, 0}}, 0, 2}, // 헤클라
    {"\xC4\xAB\xB8\xAE\xBA\xF1\xBA\xEA", 21600, 12544, {{1040, 900, 608, 350}, {0, 0, 0, 0}}, 2, 1}, // 카리비브
    {"\xC6\xF7\xB7\xBC", 15584, 2688, {{820, 0, 220, 272}, {0, 0, 0, 0}}, 0, 7}, // 포렐
    {"\xC5\xB8\xC8\xF7\xC6\xBC", 3568, 11648, {{0, 656, 440, 594}, {0, 0, 0, 0}}, 4, 10}, // 타히티
    {"\xB5\xF1\xBC\xD5", 28960, 1824, {{1520, 0, 440, 370}, {0, 0, 0, 0}}, 0, 10}, // 딕손
    {"\xBE\xC6\xC1\xB6\xB7\xB9\xBD\xBA", 16864, 5696, {{1040, 240, 70, 260}, {0, 0, 0, 0}}, 1, 1}, // 아조레스
    {"\xBB\xEA\xC5\xB8\xB9\xD9\xB8\xA3\xB9\xD9\xB6\xF3", 6608, 6144, {{254, 188, 284, 137}, {254, 325, 186, 331}}, 6, 8}, // 산타바르바라
    {"\xB3\xAA\xB8\xA3\xBA\xF1\xC5\xA9", 22032, 2240, {{1200, 0, 320, 170}, {1430, 170, 90, 70}}, 0, 2}, // 나르비크
    {"\xB7\xB9\xB9\xD9\xC5\xA5", 33648, 11824, {{1648, 660, 262, 156}, {1910, 700, 290, 116}}, 3, 4}, // 레바큐
    {"\xC4\xAB\xBE\xDF\xBF\xC0", 11248, 10944, {{440, 720, 366, 118}, {0, 0, 0, 0}}, 6, 7}, // 카야오
    {"\xBF\xA1\xC1\xB6", 35712, 5248, {{1960, 180, 364, 136}, {2240, 316, 84, 184}}, 5, 3}, // 에조
    {"\xC6\xDB\xBD\xBA", 32848, 13520, {{1648, 816, 552, 434}, {0, 0, 0, 0}}, 3, 5}, // 퍼스
    {"\xB1\xA1", 36192, 8288, {{2200, 500, 300, 316}, {0, 0, 0, 0}}, 4, 7}, // 괌
    {"\xC6\xBD\xBD\xC3", 34336, 1920, {{1960, 0, 540, 180}, {0, 0, 0, 0}}, 5, 10}, // 틱시
    {"\xC4\xDA\xB8\xA3\xC7\xC1", 38368, 3280, {{2324, 180, 176, 320}, {0, 0, 0, 0}}, 5, 5}, // 코르프
    {"\xBF\xD5\xB0\xC5\xB4\xA9\xC0\xCC", 39424, 14400, {{2200, 816, 300, 434}, {0, 0, 0, 0}}, 4, 9}, // 왕거누이
};

// The number is the distance from the start of g_villages, so it holds only for the array's own
// elements. A CVillage copied elsewhere would have no valid index, and so no name or discovered
// bit.
int CVillage::GetIndex() const
{
    return int(this - g_villages);
}

const char* CVillage::GetName() const
{
    return g_villageTable[GetIndex()].name;
}

int CVillage::IsDiscovered() const
{
    return GetVillageElement()->IsDiscoveredBit(GetIndex());
}

void CVillage::SetDiscovered(int on)
{
    GetVillageElement()->SetDiscoveredBit(GetIndex(), on);
}

// Either pointer may be null when the caller doesn't need that half; with both null the call just
// tells whether the rectangle exists. On 0 neither output is written.
int CVillage::GetMapArea(int which, SWorldPos* corner, SWorldPos* size) const
{
    if (which < 0 || which > 1 || m_areas[which].width <= 0)
        return 0;
    const SMapArea& a = m_areas[which];
    if (corner)
        *corner = {a.left, a.top};
    if (size)
        *size = {a.width, a.height};
    return 1;
}

void InitVillages()
{
    for (int i = 0; i < kVillageCount; ++i) {
        const SVillageRow& row = g_villageTable[i];
        CVillage& v = g_villages[i];
        v.m_position = {row.x, row.y};
        for (int k = 0; k < 2; ++k) {
            const SMapArea& c = row.cells[k];
            // Cells become map units here, once, so GetMapArea can hand the values out as they
            // are. A width of 0 stays 0 and still marks the rectangle as absent.
            v.m_areas[k] = {c.left * kMapCellSize, c.top * kMapCellSize, c.width * kMapCellSize,
                            c.height * kMapCellSize};
        }
        v.m_region = row.region;
        v.m_worth = row.worth;
    }
}

CVillage* CVillageElement::GetVillage(int index)
{
    return index >= 0 && index < kVillageCount ? &g_villages[index] : nullptr;
}

int CVillageElement::IsDiscoveredBit(int n) const
{
    // The shift binds tighter than the &, so this moves bit n to the bottom and keeps it alone: a
    // mask of 5 gives 1 for village 2 and 0 for village 1.
    return n >= 0 && n < kVillageCount ? int(discovered >> n & 1) : 0;
}

void CVillageElement::SetDiscoveredBit(int n, int on)
{
    if (n < 0 || n >= kVillageCount)
        return;
    // The range test above also keeps the shift below the 32 bits of the mask. Village 3 sets or
    // clears the value 8 and leaves the other bits alone.
    if (on)
        discovered |= 1u << n;
    else
        discovered &= ~(1u << n);
}

int CVillageElement::InitNewGame(const SGameSeed&)
{
    // Only the mask starts over; the fixed data in g_villages don't change between games.
    discovered = 0;
    return 1;
}

int CVillageElement::Save(CSaveDataFile& file)
{
    file.WriteU32(&discovered, 0);
    return 1;
}

int CVillageElement::Load(CSaveDataFile& file)
{
    file.ReadU32(&discovered, 0);
    // With 24 villages, bits 24 to 31 belong to none and must be clear. A mask of 0x01000000
    // shifts down to 1 and fails the check, while 0x00FFFFFF, all villages discovered, gives 0 and
    // passes.
    file.Check(discovered >> kVillageCount == 0);
    return 1;
}
