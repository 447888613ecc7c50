#pragma once
// The program's own tables of the persons' names, the forces' names, the
// cultures with their prices and the trade goods. BuiltInTables.cpp is
// written by `tv4data recordtables` from the sample world's records
// (tools/records); a test checks that the two agree. Texts are CP949.
#include "world/WorldTables.h"

#include <cstdint>

// A person's three name parts; null for a part the person lacks.
struct SPersonNameRow {
    const char* first;
    const char* family;
    const char* middle;
};
extern const SPersonNameRow g_personNameTable[kPersonCount];

extern const char* const g_forceNameTable[kForceCount];

struct SCultureRow {
    const char* name;
    uint8_t region;        // 0-6
    uint8_t demandBuildUp; // steer the special demands of the culture's towns
    uint8_t demandFade;
    uint16_t prices[kTradingItemCount];
};
extern const SCultureRow g_cultureTable[kCultureCount];

struct SGoodsRow {
    const char* name;
    uint16_t basePrice;
    uint8_t kind;    // 0-18
    uint8_t keyItem; // 209 none
    uint16_t developmentPerGrade;
    uint8_t flags;   // bit 0: on a market somewhere from the start
};
extern const SGoodsRow g_goodsTable[kTradingItemCount];
