#pragma once
// The 97 towns and the travelling promoter.
#include "world/CTown.h"

#include <cstdint>
#include <functional>

class CAdman : public TWorldRecord<kClassAdman, 6> {
public:
    int GetIndex() const override { return 0; }
    int IsInUse() const override { return goods != kNoGoods; }
    int InitNewGame(const SGameSeed&) override
    {
        town = kNoTown;
        goods = kNoGoods;
        return 1;
    }
    const char* GetName() const override { return "\xC0\xFC\xB5\xB5\xBB\xE7"; } // 전도사
    // The town and the goods; Load refuses others than a town or 98 and
    // goods or 106.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;
    // A second demand for its goods in its town, when the town is normal and
    // neither sells nor demands them; 1 when planted.
    int Promote(int value);

    uint8_t town = kNoTown;
    uint8_t goods = kNoGoods;
};

class CTownElement : public CWorldElement {
public:
    using TownTest = std::function<bool(const CTown&)>;

    int InitNewGame(const SGameSeed& seed) override { return InitTables(seed, m_towns, m_adman); }
    int Save(CSaveDataFile& file) override { return SaveTables(file, m_towns, m_adman); }
    int Load(CSaveDataFile& file) override { return LoadTables(file, m_towns, m_adman); }
    int GetKind() const override { return kElementTowns; }

    // Town 0-96, null outside.
    CTown* GetTown(int index) { return m_towns.Get(index); }
    CAdman* GetAdman() { return &m_adman; }
    int IndexOf(const CTown* town) const { return m_towns.IndexOf(town); }

    // Lists of the towns in use (region 8: any region); their counts.
    int ListTownsWhere(uint8_t out[kTownCount], const TownTest& test);
    int ListTownsOfRegion(uint8_t out[kTownCount], int region);
    int CountTownsWithShare(int force, int region);
    int ListTownsWithShare(uint8_t out[kTownCount], int exceptTown, int force, int region);
    int ListTownsSellingTo(uint8_t out[kTownCount], int exceptTown, int force, int goods, int region);
    int ListTownsWithDemand(uint8_t out[kTownCount], int exceptTown, int force, int goods, int region);
    // The town's route neighbours in use in the region (at most 8).
    int ListNeighbours(uint8_t out[8], int town, int region);
    int ListNeighboursWithShare(uint8_t out[8], int town, int force, int region);
    int ListNeighboursOpenToForce(uint8_t out[8], int town, int force, int region);
    // 98 when the region has no town.
    int PickRandomTown(int region);

    // The towns' own life, at the first step of each day and the last step
    // of each month: demands, the promoter, statuses, price rates, levels,
    // stocks and taxes.
    void OnCalendarStep(const SCalendar& calendar) override;
    // A sea battle at `pos`: every town in use within 3333 map units on both
    // axes (x the short way round) loses the loser's share to the winner; 1
    // when any town changed.
    int ShiftSharesAfterBattle(int loser, const SWorldPos& pos, int winner);

protected:
    ~CTownElement() = default;

private:
    // The phases of the calendar step, in the order they run.
    void AddRandomDemand();
    void GrowDemands();
    void MovePromoter();
    void SpreadDemands();
    void ChangeStatuses();
    void UpdatePriceRates();
    void ConvertAndRestock(int month);
    void CollectTaxes();

    TRecordArray<CTown, kTownCount> m_towns;
    CAdman m_adman;
};

// The parts of the towns' calendar step, in the order they run.
enum TownPhase : int {
    kPhaseNewDemand,
    kPhaseDemandGrowth,
    kPhasePromoter,
    kPhaseDemandSpread,
    kPhaseStatuses,
    kPhasePriceRates,
    kPhaseLevelsAndStocks,
    kPhaseTaxes,
    kTownPhaseCount,
};
// The phases due at a calendar position, in order; their count.
int ListTownPhases(const SCalendar& calendar, int phases[kTownPhaseCount]);

// The goods kinds a month start (month 0-11) refills.
void GetRestockKinds(int month, bool kinds[kGoodsKindCount]);

// The cities of a region (8 any) among all 97 records; their count.
int ListCities(uint8_t out[kTownCount], int region);

// The fixed records of the 97 towns of the running game's world data, kept
// for the game's lifetime: the towns' constant fields are read there.
extern SFixedTown g_townFixedData[kTownCount];
// Town 0-96; null outside.
const SFixedTown* GetTownFixedData(int town);
// The record of a town no world data describes: not in use, no culture,
// nothing produced, no holders.
SFixedTown MakeEmptyFixedTown();

// The towns of the running game (g_world's).
CTownElement* GetTownElement();
