#pragma once
// The 97 towns and the travelling promoter.
#include "world/CLocator.h"
#include "world/SFixedRecords.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

class CCulture;

// One of a town's three share slots (force 26 = empty).
struct STownShare {
    uint8_t force = kNoForce;
    uint8_t share = 0;
};

constexpr int kTownShareSlots = 3;
constexpr int kProductSlots = 5;
constexpr int kNoGrade = 6;
constexpr int kTownDemandPairs = 2;

class CTown : public TWorldRecord<kClassTown, 16>, public CLocator {
public:
    int GetIndex() const override;
    const char* GetName() const override;
    int IsInUse() const override { return (m_flags & kInUse) != 0; }
    // A new game: the town's fixed record.
    int InitNewGame(const SGameSeed& seed) override;
    void InitFromFixed(const SFixedTown& fixed);
    SWorldPos GetPosition() const override { return m_position; }
    SWorldPos GetAnchorPosition() const override { return m_anchorage; }
    LocatorId GetLocatorId() const override { return MakeLocatorId(kLocatorTown, GetIndex()); }

    int IsCity() const { return m_isCity; }
    int IsVisited() const { return (m_flags & kVisited) != 0; }
    void SetVisited(int on) { m_flags = uint16_t(on ? m_flags | kVisited : m_flags & ~kVisited); }
    int HasPlace(int place) const { return place >= 0 && place < 32 && (m_places >> place & 1) != 0; }
    // The site near the town, 25 none.
    int GetSiteIndex() const;
    int GetStatus() const { return m_status; }
    int GetPendingInvestment(int which) const { return which == 0 || which == 1 ? int(m_pending[which]) : 0; }
    const STownProduct* GetProductState(int slot) const
    {
        return slot >= 0 && slot < kProductSlots ? &m_productState[slot] : nullptr;
    }
    int GetPriceRate(int kind) const { return kind >= 0 && kind < kGoodsKindCount ? m_priceRates[kind] : 100; }
    const STownDemand* GetDemandEntry(int i) const
    {
        return i >= 0 && i < kTownDemandPairs ? &m_demands[i] : nullptr;
    }
    int GetCultureIndex() const { return m_culture; }
    CCulture* GetCulture() const;
    // The region of the town's culture, 8 without one.
    int GetRegion() const;

    // The share 0-100 a force holds, 0 when none.
    int GetShare(int force) const;
    // Slot 0-2 when it holds a share; null when empty or outside.
    const STownShare* GetShareEntry(int i) const;
    // The force holding all 100, else 26.
    int GetSoleOwner() const;
    // A ruined force's slots become empty.
    void RemoveForce(int force);
    // Level 0 development, 1 armament; 0 outside.
    int GetLevel(int which) const { return which == 0 || which == 1 ? m_levels[which] : 0; }
    // The goods of product slot 0-4 (only while on sale when asked), 106 for
    // none; its quality grade 1-5, 6 not on sale.
    int GetProductGoods(int slot, int onlyAvailable) const;
    int GetProductGrade(int slot) const;

    // The fields the new game fills (saving them comes with the towns'
    // rules). What a product slot sells now and at which grade follow from
    // its state at the new game.
    static constexpr uint16_t kInUse = 1 << 0;
    static constexpr uint16_t kVisited = 1 << 1;
    SWorldPos m_position;
    SWorldPos m_anchorage;
    uint16_t m_flags = 0;
    uint8_t m_isCity = 0;
    uint8_t m_culture = kNoCulture;
    STownShare m_shares[kTownShareSlots];
    uint16_t m_levels[2] = {};
    uint8_t m_productGoods[kProductSlots] = {kNoGoods, kNoGoods, kNoGoods, kNoGoods, kNoGoods};
    uint8_t m_productGrade[kProductSlots] = {kNoGrade, kNoGrade, kNoGrade, kNoGrade, kNoGrade};
    uint8_t m_productAvailable[kProductSlots] = {};
    uint32_t m_places = 0;
    uint32_t m_pending[2] = {};
    STownProduct m_productState[kProductSlots] = {};
    uint16_t m_priceRates[kGoodsKindCount] = {};
    STownDemand m_demands[kTownDemandPairs] = {{kNoGoods, 0}, {kNoGoods, 0}};
    uint8_t m_status = 12;
    uint8_t m_statusAge = 0;
};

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

    uint8_t town = kNoTown;
    uint8_t goods = kNoGoods;
};

class CTownElement : public CWorldElement {
public:
    int InitNewGame(const SGameSeed& seed) override { return InitTables(seed, m_towns, m_adman); }
    int Save(CSaveDataFile& file) override { return SaveTables(file, m_towns, m_adman); }
    int Load(CSaveDataFile& file) override { return LoadTables(file, m_towns, m_adman); }
    int GetKind() const override { return kElementTowns; }

    // Town 0-96, null outside.
    CTown* GetTown(int index) { return m_towns.Get(index); }
    CAdman* GetAdman() { return &m_adman; }
    int IndexOf(const CTown* town) const { return m_towns.IndexOf(town); }

protected:
    ~CTownElement() = default;

private:
    TRecordArray<CTown, kTownCount> m_towns;
    CAdman m_adman;
};

// The fixed records of the 97 towns of the running game's world data, kept
// for the game's lifetime: the towns' constant fields are read there.
extern SFixedTown g_townFixedData[kTownCount];
// Town 0-96; null outside.
const SFixedTown* GetTownFixedData(int town);
// The record of a town no world data describes: not in use, no culture,
// nothing produced, no holders.
SFixedTown MakeEmptyFixedTown();
