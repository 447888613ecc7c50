#pragma once
// A town: its flags and places, the three (force, share) pairs the forces
// fight over, development and armament with the gold invested in them, its
// status, and its market: five product slots, a price rate per goods kind
// and two special demands.
#include "world/CLocator.h"
#include "world/SFixedRecords.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

class CCulture;
class CPerson;

// One of a town's three share slots (force 26 = empty).
struct STownShare {
    uint8_t force = kNoForce;
    uint8_t share = 0;
};

constexpr int kTownShareSlots = 3;
constexpr int kProductSlots = 5;
constexpr int kNoProductSlot = 6;
constexpr int kNoGrade = 6;
constexpr int kTownDemandPairs = 2;
constexpr int kNoDemandPair = 3;
constexpr int kTownLevelMax = 9999;
constexpr uint32_t kInvestmentMax = 9999999;
constexpr int kPriceRateMin = 25;
constexpr int kPriceRateMax = 500;
constexpr int kPriceMax = 999999;
constexpr int kNoGoodsKind = 20;
// A shipyard's size class for every size.
constexpr int kAnySizeClass = 4;

enum TownPlace : int {
    kPlacePlaza = 0,
    kPlaceMarket = 1,
    kPlaceShipyard = 2,
    kPlacePort = 3,
    kPlaceBar = 4,
    kPlaceGuild = 5,
    kPlacePalace = 6,
    kPlaceGovernor = 7,
    kPlaceInn = 8,
    kPlaceRuins = 9,
    kPlaceChurch = 10,
    kPlaceCityGate = 11,
    kPlaceTownMap = 13,
};

enum TownStatus : int {
    kStatusWar = 0,
    kStatusEpidemic = 1,
    kStatusFamine = 2,
    kStatusBoom = 3,
    kStatusRecession = 4,
    kStatusShortageFirst = 5,
    kStatusShortageLast = 11,
    kStatusNormal = 12,
};

class CTown : public TWorldRecord<kClassTown, 16>, public CLocator {
public:
    static constexpr uint16_t kInUse = 1 << 0;
    static constexpr uint16_t kVisited = 1 << 1;
    static constexpr uint16_t kAttackedByPlayer = 1 << 2;
    static constexpr uint8_t kProductBlocked = 1 << 0;

    int GetIndex() const override;
    const char* GetName() const override;
    int IsInUse() const override { return (m_flags & kInUse) != 0; }
    // A new game: the town's fixed record.
    int InitNewGame(const SGameSeed& seed) override;
    void InitFromFixed(const SFixedTown& fixed);
    // 93 bytes; Load refuses (0) values no game writes.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;
    SWorldPos GetPosition() const override { return m_position; }
    SWorldPos GetAnchorPosition() const override { return m_anchorage; }
    LocatorId GetLocatorId() const override { return MakeLocatorId(kLocatorTown, GetIndex()); }

    // ---- flags, places, fixed data
    void SetInUse(int on) { SetFlag(kInUse, on); }
    int IsVisited() const { return (m_flags & kVisited) != 0; }
    void SetVisited(int on) { SetFlag(kVisited, on); }
    int WasAttackedByPlayer() const { return (m_flags & kAttackedByPlayer) != 0; }
    void SetAttackedByPlayer(int on) { SetFlag(kAttackedByPlayer, on); }
    int HasPlace(int place) const { return place >= 0 && place < 32 && (m_places >> place & 1) != 0; }
    void SetPlace(int place, int on);
    // Within 96 map units of the anchorage on both axes.
    int IsNearAnchorage(const SWorldPos& pos) const;
    int IsCity() const { return m_isCity; }
    // "항구" or "도시".
    const char* GetKindName() const;
    int GetCultureIndex() const { return m_culture; }
    CCulture* GetCulture() const;
    // The region of the town's culture, 8 without one.
    int GetRegion() const;
    // The site near the town, 25 none.
    int GetSiteIndex() const;
    // One of the current protagonist's own towns.
    int IsHeroTown() const;

    // ---- shares (force 0-24; 26 none)
    // The share 0-100 a force holds, 0 when none.
    int GetShare(int force) const;
    int GetPlayerShare() const;
    // Slot 0-2 when it holds a share; null when empty or outside.
    const STownShare* GetShareEntry(int i) const;
    int ListShareHolders(int out[kTownShareSlots]) const;
    // The town's ruler: the force holding all 100, else 26.
    int GetSoleOwner() const;
    // 100 less the shares of the holders other than the player's force.
    int GetShareOpenToPlayer() const;
    // 0 when the force holds none, else the other holders written.
    int ListRivals(int force, int out[kTownShareSlots], int atWarOnly) const;
    int HoldsShareWithout(int force, int other) const;
    int HasHolderAtWarWith(int force) const;
    int HasFriendlyHolder(int force) const;
    int CanTakeShareSlot(int force) const;
    int CanHoldShare(int force) const;
    int CanRaiseShare(int force, int mustHold) const;
    // Raises (delta > 0) or lowers a force's share and tells every force
    // whose share changed; 0 when nothing changed.
    int ChangeShare(int force, int delta, int fromAnyRival, int keepHomeFleets);
    // The raise and the lowering themselves, untold; 0 when nothing changed.
    int RaiseShare(int force, int delta, int fromAnyRival, int keepHomeFleets);
    int LowerShare(int force, int delta);
    // A sea battle near the town; whether the loser held a share.
    int LoseBattleShare(int loser, int winner);
    // A ruined force's slots become empty.
    void RemoveForce(int force);
    // The town taken by an attacker (26 a forceless one); whether there was
    // any holder.
    int SufferCapture(int force);
    // The fleets of the force when this town is its home port, else 0.
    int CountHomeFleets(int force) const;

    // ---- levels (0 development, 1 armament)
    int GetLevel(int which) const { return which == 0 || which == 1 ? m_levels[which] : 0; }
    int GetPendingInvestment(int which) const { return which == 0 || which == 1 ? int(m_pending[which]) : 0; }
    // The gold one share point costs at the palace.
    int GetInvestmentUnit(int which) const;
    void AddInvestment(int which, int force, int64_t gold);
    void AddArmament(int delta);
    // The month's conversion of pending gold into levels; 0 when no level
    // point was gained.
    int ConvertInvestments();

    // ---- status
    int GetStatus() const { return m_status; }
    int GetStatusAge() const { return m_statusAge; }
    // Any status but normal also empties both special demands.
    void SetStatus(int status, int age);
    void SetNormal() { SetStatus(kStatusNormal, 0); }
    void AgeStatus();
    const char* GetStatusName() const;
    int AdjustPriceByStatus(int price) const;

    // ---- persons and ships
    // The person who receives visitors at a place; null for nobody.
    CPerson* GetPlacePerson(int place) const;
    CPerson* GetStaffPerson(int n) const;
    CPerson* GetRulerPerson() const;
    // Stock ships 100 + type of the types the shipyard builds; their count.
    int ListBuildableShipTypes(int out[kShipTypeCount], int sizeClass) const;

    // ---- market: product slots 0-4
    // The slot's fixed entry; an empty one outside.
    SFixedProduct GetFixedProduct(int slot) const;
    const STownProduct* GetProductState(int slot) const
    {
        return slot >= 0 && slot < kProductSlots ? &m_productState[slot] : nullptr;
    }
    int IsProductAvailable(int slot) const;
    int IsProductBlocked(int slot) const;
    void ClearProductBlocked(int slot);
    // 106 for none, or with onlyAvailable when the slot is not on sale.
    int GetProductGoods(int slot, int onlyAvailable) const;
    // The first slot on sale with these goods, else 6.
    int FindProduct(int goods) const;
    int SellsGoods(int goods) const { return FindProduct(goods) != kNoProductSlot; }
    int GetProductBasePrice(int slot) const;
    int GetProductRequiredDevelopment(int slot) const { return GetFixedProduct(slot).development; }
    int GetProductBaseAmount(int slot) const { return GetFixedProduct(slot).baseAmount; }
    int GetProductStock(int slot) const;
    void SetProductStock(int slot, int n);
    void TakeProductStock(int slot, int n);
    int GetProductBought(int slot) const;
    void SetProductBought(int slot, int n);
    void AddProductBought(int slot, int n);
    int GetProductSupply(int slot) const;
    // Stock = supply (kept to what its byte holds), bought = 0; the supply.
    int RestockProduct(int slot);
    void RestockByKinds(const bool flags[kGoodsKindCount]);
    // 1 (best) to 5; 6 when the slot is not on sale.
    int GetProductGrade(int slot) const;
    int GetBuyableAmount(int slot, int force) const;
    int GetProductPrice(int slot) const;

    // ---- prices and rates
    int ComputePrice(int basePrice, int goods, int grade) const;
    int GetPrice(int goods, int grade) const;
    // At the culture's price (the goods' base price without a culture).
    int GetCulturePrice(int goods, int grade) const;
    int GetPriceRate(int kind) const { return kind >= 0 && kind < kGoodsKindCount ? m_priceRates[kind] : 100; }
    void SetPriceRate(int kind, int rate);
    void LowerPriceRate(int kind, int n);
    void RaisePriceRate(int kind, int n);
    void DriftPriceRate(int kind, int target);
    void DriftPriceRates(const int targets[kGoodsKindCount]);
    void RaisePriceRateByPurchase(int kind, int loads, int averagePrice);
    void LowerPriceRateBySales(int kind, int loads, int averagePrice);

    // ---- special demands (pair 0 or 1)
    const STownDemand* GetDemandEntry(int i) const
    {
        return i >= 0 && i < kTownDemandPairs ? &m_demands[i] : nullptr;
    }
    const STownDemand* GetDemandPairs() const { return m_demands; }
    int CountDemands() const;
    int GetDemand(int goods) const;
    int FindDemand(int goods) const;
    void SetDemand(int goods, int value) { SetDemandEntry(0, goods, value); }
    void SetSecondDemand(int goods, int value) { SetDemandEntry(1, goods, value); }
    int SetDemandEntry(int i, int goods, int value);
    void StartDemand(int goods) { SetDemandEntry(0, goods, 20); }
    void ClearDemands();
    void ClearDemand(int goods);
    int AddToDemandPair(int i, int n);
    // The culture's build-up (0) or fade (1) byte; 7 without a culture.
    int GetDemandTrait(int which) const;
    int GetRandomDemandStep(int which) const;
    int PickDemandSlot() const;
    void AddDemandSales(int i, int loads);
    int RecordDemandSales(int force, const int counts[kTownDemandPairs], int capacity);
    int RewardDemandSales(int force, int goods, int loads, int capacity);

    // The saved fields.
    SWorldPos m_position;
    SWorldPos m_anchorage;
    uint16_t m_flags = 0;
    uint8_t m_isCity = 0;
    uint8_t m_culture = kNoCulture;
    uint32_t m_places = 0;
    STownShare m_shares[kTownShareSlots];
    uint16_t m_levels[2] = {};
    uint32_t m_pending[2] = {};
    STownProduct m_productState[kProductSlots] = {};
    uint16_t m_priceRates[kGoodsKindCount] = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                                              100, 100, 100, 100, 100, 100, 100, 100, 100};
    STownDemand m_demands[kTownDemandPairs] = {{kNoGoods, 0}, {kNoGoods, 0}};
    uint8_t m_status = kStatusNormal;
    uint8_t m_statusAge = 0;

private:
    void SetFlag(uint16_t bit, int on) { m_flags = uint16_t(on ? m_flags | bit : m_flags & ~bit); }
    // Largest share first, empty pairs as 0, equal shares in their order.
    void SortShares();
    // Refused for a force other than the player's in a hero town.
    int IsClosedTo(int force) const;
    int CountHolders() const;
    int TotalShares() const;
    void GrowHeroPlaces();
};

// "발전도" or "무장도"; an empty text otherwise.
const char* GetTownLevelLabel(int which);
// The goods kind a shortage status lacks; 20 for other statuses.
int GetStatusGoodsKind(int status);
