/*
 * Sets up, saves and prices the culture records: a new game copies the culture's row of the
 * built-in table, and a save holds just the prices.
 */
#include "world/CCultureElement.h"

#include "world/save/CSaveDataFile.h"
#include "world/tables/BuiltInTables.h"

#include <algorithm>

const char* CCulture::GetName() const
{
    int i = GetIndex();
    return i >= 0 && i < kCultureCount ? g_cultureTable[i].name : "";
}

int CCulture::InitNewGame(const SGameSeed&)
{
    int i = GetIndex();
    // An index outside the table leaves the record as it was and returns 0.
    if (i < 0 || i >= kCultureCount)
        return 0;
    const SCultureRow& row = g_cultureTable[i];
    m_region = row.region;
    m_demandBuildUp = row.demandBuildUp;
    m_demandFade = row.demandFade;
    std::copy(row.prices, row.prices + kTradingItemCount, m_prices);
    return 1;
}

int CCulture::Save(CSaveDataFile& file)
{
    int ok = 1;
    for (uint16_t& p : m_prices)
        ok &= file.Field(&p, 0);
    return ok;
}

int CCulture::Load(CSaveDataFile& file)
{
    return Save(file); // the same fields in the same order
}

int CCulture::GetPrice(int goods) const
{
    return goods >= 0 && goods < kTradingItemCount ? m_prices[goods] : 0;
}

void CCulture::SetPrice(int goods, int price)
{
    // The price is held to the 16 bits of its field: 70000 is kept as 65535, -5 as 0.
    if (goods >= 0 && goods < kTradingItemCount)
        m_prices[goods] = uint16_t(std::clamp(price, 0, 0xFFFF));
}

int GetCultureRegion(int culture)
{
    return culture >= 0 && culture < kCultureCount ? g_cultureTable[culture].region : kNoSeaArea;
}
