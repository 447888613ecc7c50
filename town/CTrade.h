#pragma once
// The market: buying the town's products, selling cargo, investing in the
// town and buying a look at other markets. A trade is one deal: the fleet's
// cargo and the town's offer are copied, the trading window moves loads
// within the copy, and nothing reaches the world until the deal is settled;
// a cancel simply drops the copy.
#include "world/CTown.h"
#include "world/WorldTables.h"

#include <cstdint>

class CTownScene;
class CPerson;
class CShip;

constexpr int kDealShipPlaces = 5;
constexpr int kDealSlots = 5;
constexpr uint32_t kDealTotalMax = 99999999;
constexpr int kNoDealPlace = 6;

// A load in the deal's copy of a ship's cargo.
struct SDealCargo {
    uint8_t goods = kNoGoods;
    uint8_t grade = 1;
    uint16_t price = 0; // paid per load; 0 for a prize
    uint32_t bought = 0; // bought in this deal
};

// A load sold in this deal, kept per ship so that it can be taken back.
struct SDealSold {
    uint8_t goods = kNoGoods;
    uint8_t grade = 1;
    uint16_t price = 0;
};

// What the market asks and pays for a product slot during the deal.
struct SDealProduct {
    uint32_t price = 0;
    uint32_t doublePrice = 0;
    uint32_t salePrice = 0;
    int32_t allowance = 0;
    int32_t stock = 0;
};

// A product on offer, packed in the order of the town's product slots.
struct SDealEntry {
    int32_t slot = kNoProductSlot;
    int32_t goods = kNoGoods;
    int32_t grade = 0;
    int32_t remaining = 0;
};

// What the market of a town pays for one load; 1 for no goods or no town.
int GetSalePrice(int town, int goods, int grade);
// The product slot 0-4 that sells the goods now, 6 when none.
int FindSellingSlot(int town, int goods);
// The stock of a product slot, 0 for no town or no slot.
int GetMarketStock(int town, int slot);

class CTrade {
public:
    CTrade() = default;
    virtual ~CTrade() = default;

    // The market visit, until the player leaves or the game stops playing.
    void Visit(CTownScene* scene);

    // The town the deal trades in (the fleet's town unless set).
    void SetTown(int town) { m_town = town; }
    int GetTownIndex() const;
    CTown* GetTown() const;

    void LoadDeal();
    void RefreshProducts();
    int GetPurchaseAllowance(int slot) const;
    void UpdateExtraPurchase(int slot, int buying, int atRefresh);
    // 0 when the trading window may close (settled, or nothing to settle),
    // 1 when it must stay open.
    int Settle();
    void Invest();
    void OpenTradingWindow();
    void RunPriceInformation();

    // The deal's moves on the ship at a place of the player's fleet; each
    // does nothing for an empty place.
    void BuyLoad(int place, int entry);
    void SellLoad(int place, int slot);
    void ReturnBoughtLoad(int place, int slot);
    void SellAllLoads(int place);
    void ReturnSoldLoad(int place, int slot);
    // The deal as loaded again, the extra offers re-examined.
    void ResetDeal();

    // The ship at a place 0-4 of the player's fleet, null for none.
    static CShip* GetFleetShip(int place);
    // The cargo-hold slots of the ship at the place (at most five).
    int CountHolds(int place) const;
    // The posted accountant, or null.
    CPerson* GetAccountant() const;
    // The accountant may offer the rest of a stock at double price.
    int CanBuyExtra() const;

    uint32_t GetIncome() const { return m_income; }
    uint32_t GetExpense() const { return m_expense; }
    int IsHaggled() const { return m_haggled; }
    const SDealCargo& GetCargo(int place, int slot) const { return m_cargo[place][slot]; }
    const SDealSold& GetSold(int place, int slot) const { return m_sold[place][slot]; }
    const SDealEntry& GetEntry(int entry) const { return m_list[entry]; }
    const SDealProduct& GetProduct(int slot) const { return m_products[slot]; }
    int GetBoughtInDeal(int slot) const { return m_bought[slot]; }
    int IsExtraMode(int slot) const { return m_extra[slot]; }
    // The list entry that offers the product slot, -1 when none.
    int FindEntry(int slot) const;

protected:
    // The accountant's one chance at a discount: 1 when won, d in percent.
    int Haggle(int* discount);
    void WriteBackCargo();
    void ApplyTradeStatistics();
    // The demanded goods sold: share, letters, the region's share.
    void RewardDemands(int haggled);
    void OfferNativeProduct();
    void DeliverRequestedGoods();

    CTownScene* m_scene = nullptr;
    CPerson* m_speaker = nullptr;
    int m_town = kNoTown;
    int m_haggled = 0;
    uint32_t m_expense = 0;
    uint32_t m_income = 0;
    int m_bought[kProductSlots] = {};
    int m_allowance[kProductSlots] = {};
    int m_extra[kProductSlots] = {};
    int m_grace[kProductSlots] = {};
    SDealProduct m_products[kProductSlots];
    SDealCargo m_cargo[kDealShipPlaces][kDealSlots];
    SDealSold m_sold[kDealShipPlaces][kDealSlots];
    SDealEntry m_list[kProductSlots];
    // The loads of each goods sold at the last settlement.
    int m_soldByGoods[kTradingItemCount] = {};
};
