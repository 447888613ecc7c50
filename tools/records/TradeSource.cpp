// The 21 cultures and the 105 trade goods, and the prices that follow from
// them: a good is cheap in the regions that produce it and dearer the
// farther a culture lies from all of them.
#include "tools/records/RecordSource.h"

#include <algorithm>

namespace records {
namespace {

constexpr uint8_t R0 = 1 << 0, R1 = 1 << 1, R2 = 1 << 2, R3 = 1 << 3, R4 = 1 << 4, R5 = 1 << 5, R6 = 1 << 6;
constexpr uint8_t NK = 209; // no key item

// How far apart two regions lie for trade (0 the same region).
constexpr uint8_t kRegionDistance[7][7] = {
    {0, 1, 2, 3, 4, 4, 3}, // northern Europe
    {1, 0, 1, 2, 3, 4, 3}, // the Mediterranean
    {2, 1, 0, 2, 3, 4, 2}, // Africa
    {3, 2, 2, 0, 1, 2, 4}, // Arabia and India
    {4, 3, 3, 1, 0, 1, 4}, // the East Indies
    {4, 4, 4, 2, 1, 0, 4}, // the Far East
    {3, 3, 2, 4, 4, 4, 0}, // the New World
};
// Percent of the base price by that distance to the nearest producer.
constexpr int kPriceByDistance[5] = {65, 90, 110, 130, 150};

// The first row's first prices, as the game has them.
constexpr uint16_t kFirstRowStart[6] = {800, 1230, 1550, 910, 1250, 700};

} // namespace

// name, region, demand build-up, demand fade
const SCultureSource g_cultures[kCultureCount] = {
    {"영국", 0, 7, 4},       {"플랑드르", 0, 5, 7},   {"독일", 0, 1, 2},       {"북유럽", 0, 2, 1},
    {"포르투갈", 1, 3, 3},   {"스페인", 1, 2, 1},     {"이탈리아", 1, 6, 6},   {"그리스", 1, 2, 4},
    {"터키", 1, 4, 3},       {"이집트", 1, 3, 2},     {"서아프리카", 2, 2, 1}, {"동아프리카", 2, 3, 2},
    {"아랍", 3, 1, 3},       {"인도", 3, 4, 1},       {"인도차이나", 4, 2, 0}, {"인도네시아", 4, 0, 2},
    {"중국", 5, 2, 1},       {"조선", 5, 3, 2},       {"일본", 5, 4, 5},       {"카리브 해", 6, 2, 2},
    {"멕시코", 6, 0, 1},
};

// name, base price, kind, key item, on a market from the start, producing regions
const SGoodsSource g_goods[kTradingItemCount] = {
    {"밀", 1100, 0, NK, 1, R0 | R1},
    {"쌀", 1200, 0, NK, 1, R3 | R4 | R5},
    {"옥수수", 1100, 0, NK, 1, R6},
    {"감자", 1000, 0, NK, 1, R6},
    {"대두", 1000, 0, NK, 1, R5},
    {"어육", 1100, 0, NK, 1, R0},
    {"쇠고기", 1200, 0, NK, 1, R0 | R6},
    {"호박", 1300, 0, 0, 1, R6},
    {"치즈", 1200, 0, NK, 1, R0},
    {"토마토", 1300, 0, 1, 1, R6},
    {"바나나", 1400, 0, 2, 1, R2 | R4},
    {"설탕", 1700, 1, NK, 1, R3 | R6},
    {"꿀", 1800, 1, 3, 0, R1},
    {"소금", 1600, 1, NK, 1, R1 | R2},
    {"올리브유", 1200, 1, NK, 1, R1},
    {"야자유", 1100, 1, NK, 1, R2 | R4},
    {"생강", 2000, 1, NK, 1, R3 | R4},
    {"라이치", 2000, 2, NK, 1, R5},
    {"개암", 1600, 2, NK, 1, R1},
    {"살타나", 1200, 2, NK, 1, R1},
    {"캐비어", 5200, 2, 4, 0, R1},
    {"상어 지느러미", 5200, 2, 4, 0, R4 | R5},
    {"후추", 4200, 3, 5, 1, R3},
    {"정향", 4200, 3, 6, 1, R4},
    {"육두구", 3500, 3, NK, 1, R4},
    {"계피", 4200, 3, 7, 1, R3},
    {"피멘트", 3500, 3, 8, 1, R6},
    {"타마린드", 2500, 3, NK, 0, R3},
    {"사프란", 2400, 3, NK, 1, R1},
    {"바닐라", 3200, 3, NK, 1, R6},
    {"고추", 3800, 3, NK, 1, R6},
    {"커피", 3500, 4, 9, 1, R3},
    {"차", 3500, 4, 10, 1, R5},
    {"카카오", 3300, 4, 11, 1, R6},
    {"담배", 4000, 4, 12, 1, R6},
    {"와인", 1900, 5, NK, 1, R1},
    {"브랜디", 2100, 5, NK, 1, R0},
    {"럼주", 1750, 5, NK, 1, R6},
    {"청주", 2000, 5, NK, 1, R5},
    {"금", 9000, 6, NK, 1, R2 | R6},
    {"은", 5200, 6, NK, 1, R5 | R6},
    {"백금", 9500, 6, 13, 0, R6},
    {"유리", 2600, 7, 14, 1, R1},
    {"도자기", 4200, 7, NK, 1, R5},
    {"칠기", 2700, 7, NK, 1, R5},
    {"상감 세공", 2200, 7, NK, 1, R3},
    {"조금 세공", 3000, 7, NK, 0, R1},
    {"양모", 1500, 8, NK, 1, R0},
    {"면화", 1400, 8, NK, 1, R3},
    {"생사", 3500, 8, 15, 1, R5},
    {"마", 1100, 8, NK, 1, R0},
    {"모직물", 2200, 9, 16, 1, R0},
    {"면직물", 2100, 9, 16, 1, R3},
    {"견직물", 5000, 9, 16, 1, R5},
    {"마직물", 1600, 9, 16, 1, R0},
    {"융단", 4200, 9, NK, 1, R3},
    {"편사", 3500, 9, NK, 1, R0},
    {"벨벳", 3200, 9, NK, 1, R1},
    {"골동품", 5500, 10, NK, 1, R1},
    {"모피", 2900, 10, NK, 1, R0},
    {"회화", 6000, 10, NK, 1, R1},
    {"조각", 5900, 10, NK, 1, R1},
    {"사향", 3500, 11, NK, 0, R5},
    {"유향", 3800, 11, NK, 1, R3},
    {"용연향", 4000, 11, NK, 0, R2},
    {"백단향", 3400, 11, NK, 1, R3},
    {"비취", 4000, 12, NK, 1, R5},
    {"상아", 4400, 12, NK, 1, R2},
    {"산호", 3200, 12, NK, 1, R1},
    {"별갑", 2750, 12, NK, 1, R4},
    {"호박", 3400, 12, NK, 1, R0},
    {"수정", 2600, 12, NK, 1, R0},
    {"하석", 2000, 12, NK, 1, R2},
    {"진주", 5200, 13, 17, 1, R3},
    {"다이아몬드", 9500, 13, NK, 0, R3},
    {"사파이어", 7500, 13, NK, 1, R3},
    {"에메랄드", 6900, 13, NK, 1, R6},
    {"루비", 7200, 13, NK, 1, R4},
    {"청금석", 3400, 13, NK, 1, R3},
    {"코뿔소 뿔", 4300, 14, NK, 1, R2},
    {"인삼", 5200, 14, NK, 1, R5},
    {"키니네", 3100, 14, NK, 1, R6},
    {"아몬드", 2000, 14, NK, 1, R1},
    {"동충하초", 6100, 14, 18, 0, R5},
    {"울금", 2300, 15, NK, 1, R3},
    {"인디고", 3400, 15, NK, 1, R3},
    {"코치닐", 2300, 15, NK, 1, R6},
    {"빈랑", 2300, 15, NK, 1, R4},
    {"대황", 2200, 15, NK, 1, R5},
    {"망고스틴", 2200, 15, 19, 0, R4},
    {"철포", 3400, 16, NK, 1, R0 | R5},
    {"대포", 5200, 16, NK, 1, R0},
    {"도검", 1700, 16, NK, 1, R1 | R5},
    {"갑주", 1900, 16, NK, 1, R0 | R5},
    {"철 광석", 2100, 17, NK, 1, R0},
    {"구리 광석", 1750, 17, NK, 1, R5 | R6},
    {"주석 광석", 1750, 17, NK, 1, R4},
    {"초석", 2100, 17, NK, 1, R3},
    {"유황", 2500, 17, NK, 1, R5},
    {"석탄", 2000, 17, NK, 1, R0},
    {"목재", 1550, 18, NK, 1, R0 | R2},
    {"피혁", 1700, 18, NK, 1, R6},
    {"왁스", 1700, 18, 3, 1, R0},
    {"치클", 1700, 18, NK, 1, R6},
    {"구아노", 4800, 18, NK, 0, R6},
};

uint16_t GetCulturePrice(int culture, int goods)
{
    if (culture < 0 || culture >= kCultureCount || goods < 0 || goods >= kTradingItemCount)
        return 0;
    if (culture == 0 && goods < 6)
        return kFirstRowStart[goods];
    const SGoodsSource& g = g_goods[goods];
    int region = g_cultures[culture].region;
    int nearest = 4;
    for (int r = 0; r < 7; ++r)
        if (g.origins & (1 << r))
            nearest = std::min<int>(nearest, kRegionDistance[region][r]);
    // A little of the culture's own taste: up to 8 percent either way.
    int percent = kPriceByDistance[nearest] + int(MixHash(uint32_t(culture) + 1000, uint32_t(goods)) % 17) - 8;
    int price = g.basePrice * percent / 100 / 10 * 10;
    return uint16_t(std::clamp(price, 50, 9600));
}

uint16_t GetDevelopmentPerGrade(int goods)
{
    if (goods < 0 || goods >= kTradingItemCount)
        return 0;
    switch (goods) { // the grades the game has for these
    case 0: return 500;
    case 39: return 1800;
    case 104: return 300;
    }
    // Dearer goods need a more developed town for each better grade.
    int d = 400 + (g_goods[goods].basePrice - 1000) * 1400 / 8500;
    return uint16_t(std::clamp(d / 50 * 50, 300, 1900));
}

} // namespace records
