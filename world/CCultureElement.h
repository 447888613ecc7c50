#pragma once
// The 21 cultures: every town belongs to one, and each keeps its own current
// price of each of the 105 trade goods.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

class CCulture : public TWorldRecord<kClassCulture, 16> {
public:
    int GetIndex() const override;
    const char* GetName() const override;
    int IsInUse() const override { return 1; }
    // Name, region, the demand bytes and the prices from the culture's row.
    int InitNewGame(const SGameSeed& seed) override;
    // The 105 prices.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;

    int GetRegion() const { return m_region; }
    int GetDemandBuildUp() const { return m_demandBuildUp; }
    int GetDemandFade() const { return m_demandFade; }
    // The culture's price of a good; 0 for goods outside 0-104.
    int GetPrice(int goods) const;
    void SetPrice(int goods, int price);

private:
    uint8_t m_region = kNoSeaArea;
    uint8_t m_demandBuildUp = 0;
    uint8_t m_demandFade = 0;
    uint16_t m_prices[kTradingItemCount] = {};
};

class CCultureElement : public TRecordElement<CCulture, kCultureCount, kElementCultures> {
public:
    // Culture 0-20, null outside.
    CCulture* GetCulture(int index) { return GetRecord(index); }

protected:
    ~CCultureElement() = default;
};

// The region of a culture 0-20, 8 outside.
int GetCultureRegion(int culture);

// The cultures of the running game (g_world's).
CCultureElement* GetCultureElement();
