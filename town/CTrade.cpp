/*
 * Runs a market visit: trading, investing and price information. Buying and selling change only a
 * draft, made of copies of the ships' cargo, a list of sold loads and two running totals, so a
 * deal can be undone load by load or reset. Settle turns the draft into real changes: gold, cargo,
 * price rates, town stock and rewards for demanded goods. RefreshProducts must set prices and
 * allowances before LoadDeal copies them into the purchase list. UpdateExtraPurchase switches a
 * product between its normal and doubled price as loads are bought and returned.
 */
#include "town/CTrade.h"

#include "engine/Cp949.h"
#include "town/CMarketPriceRouteMap.h"
#include "town/CPriceInformationView.h"
#include "town/CTownScene.h"
#include "town/CTradingView.h"
#include "town/TownPlaces.h"
#include "ui/CInvestmentPadView.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/CCultureElement.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/Hero.h"
#include "world/math/Random.h"

#include <algorithm>

namespace {

constexpr int kAccountingSkill = 4;
constexpr int kAccountantCabin = 20;
constexpr int kExtraSkill = 160;
constexpr int kHaggleFloor = 60;
constexpr int kMaxDiscount = 15;
constexpr int kMerchantHero = 2;
// The price paid per load is kept in 16 bits: a dearer load is kept at the
// most it holds rather than wrapping round to a bargain.
constexpr uint32_t kPricePaidMax = 65535;
constexpr int kCultureRiseSales = 15;
constexpr int kLetterShare = 80;

constexpr int kNoTrade = 888;
constexpr int kInvested = 889;
constexpr int kInvestGoldShort = 890;
constexpr int kNoFreeHold = 891;
constexpr int kSettleGoldShort = 896;
constexpr SpeakerKindTable kExtraOffer = {897, -1, 898, 899, 900, 901, 902, 903, 904};
constexpr SpeakerKindTable kSettleQuestion = {12, -1, 13, 14, 15, 16, 17, 18, -1};
constexpr SpeakerKindTable kHaggleWon = {20, 21, 22, 23, 24, 25, 26, 27, 28};
constexpr int kNoPermission = 905;
constexpr int kInvestNew = 906;
constexpr int kInvestAgain = 907;
constexpr int kNativeOffer = 884;
constexpr int kNativeTaken = 885;
constexpr int kNativeRefused = 886;
constexpr int kDemandSpread = 253;
constexpr int kDelivered = 2894;
constexpr int kRegionShare = 298;
constexpr int kPriceInformation = 19;
// The player fleet's own sea area.
constexpr int kPriceMapArea = 9;

// Works in 64 bits and clamps, so taking 150 from a total of 100 gives 0 instead of wrapping to a
// huge unsigned number.
uint32_t AddTotal(uint32_t total, int64_t delta)
{
    return uint32_t(std::clamp<int64_t>(int64_t(total) + delta, 0, kDealTotalMax));
}
CTown* TownAt(int town) { return GetTownElement()->GetTown(town); }
CTradingItem* Goods(int goods) { return GetTradingItemElement()->GetTradingItem(goods); }
const char* GoodsName(int goods)
{
    const CTradingItem* g = Goods(goods);
    return g ? g->GetName() : "";
}
} // namespace

// A town pays half its own price for goods it sells itself, and the culture's price for others.
// With a town price of 201, the half is 100 and hero 2 gets 105. The result is at least 1, also
// for an unknown town or goods.
int GetSalePrice(int town, int goods, int grade)
{
    const CTown* t = TownAt(town);
    if (!t || goods == kNoGoods || !Goods(goods))
        return 1;
    int price = FindSellingSlot(town, goods) != kNoProductSlot ? t->GetPrice(goods, grade) / 2
                                                               : t->GetCulturePrice(goods, grade);
    if (GetPlayerPersonIndex() == kMerchantHero)
        price = int(int64_t(price) * 105 / 100);
    return std::max(1, price);
}

// Returns the lowest slot that is available, holds the goods and has a real grade. GetSalePrice
// uses it to choose the price rule and ReturnBoughtLoad to find the product a load came from.
int FindSellingSlot(int town, int goods)
{
    const CTown* t = TownAt(town);
    if (!t || goods == kNoGoods)
        return kNoProductSlot;
    for (int slot = 0; slot < kProductSlots; ++slot)
        if (t->IsProductAvailable(slot) && t->GetProductGoods(slot, 1) == goods && t->GetProductGrade(slot) < kNoGrade)
            return slot;
    return kNoProductSlot;
}

int GetMarketStock(int town, int slot)
{
    const CTown* t = TownAt(town);
    return t && slot >= 0 && slot < kProductSlots ? t->GetProductStock(slot) : 0;
}

int CTrade::GetTownIndex() const { return m_town != kNoTown ? m_town : GetCurrentTownIndex(); }
CTown* CTrade::GetTown() const { return TownAt(GetTownIndex()); }

// Null stands for no fleet, a bad place or an empty place. The deal methods use that null as their
// range check before indexing m_cargo and m_sold, so kFleetShipPlaces must not exceed
// kDealShipPlaces.
CShip* CTrade::GetFleetShip(int place)
{
    CFleet* fleet = GetPlayerFleet();
    return fleet && place >= 0 && place < kFleetShipPlaces ? fleet->GetShipPlace(place)->GetShip() : nullptr;
}

int CTrade::CountHolds(int place) const
{
    const CShip* ship = CTrade::GetFleetShip(place);
    // Ship data may give more holds than a ship has cargo slots.
    return ship ? std::clamp(ship->CountCabins(kCabinCargoHold), 0, kDealSlots) : 0;
}

CPerson* CTrade::GetAccountant() const
{
    return GetPersonElement()->GetPerson(GetFleetElement()->GetPlayerFleetData()->FindPostHolder(kPostAccountant));
}

// At a share of 100 the normal allowance already covers the whole supply, so the extra purchase is
// open only below that, and only with an accountant of skill 160 or more.
int CTrade::CanBuyExtra() const
{
    const CTown* town = GetTown();
    const CPerson* accountant = GetAccountant();
    return town && accountant && town->GetPlayerShare() < 100 &&
           accountant->GetSkillIn(kAccountingSkill, kAccountantCabin) >= kExtraSkill;
}

// The purchase list is packed, so an entry's index can differ from its product slot; this maps a
// slot back to its entry, or -1 when it is not listed.
int CTrade::FindEntry(int slot) const
{
    for (int e = 0; e < kProductSlots; ++e)
        if (m_list[e].goods != kNoGoods && m_list[e].slot == slot)
            return e;
    return -1;
}

// Throws away any unsettled draft and rebuilds it from the ships. It leaves m_extra and the
// product prices alone, so callers that need those restored must do it themselves, as ResetDeal
// does.
void CTrade::LoadDeal()
{
    for (auto& ship : m_cargo)
        for (SDealCargo& c : ship)
            c = SDealCargo{};
    for (auto& ship : m_sold)
        for (SDealSold& s : ship)
            s = SDealSold{};
    for (SDealEntry& e : m_list)
        e = SDealEntry{};
    std::fill(std::begin(m_bought), std::end(m_bought), 0);
    m_income = m_expense = 0;
    for (int place = 0; place < kDealShipPlaces; ++place) {
        CShip* ship = CTrade::GetFleetShip(place);
        if (!ship)
            continue;
        ship->PackCargo();
        for (int slot = 0; slot < kDealSlots; ++slot)
            if (const SCargoEntry* load = ship->GetCargo(slot); load && load->goods != kNoGoods)
                m_cargo[place][slot] = SDealCargo{load->goods, load->grade, load->price, 0};
    }
    const CTown* town = GetTown();
    int n = 0;
    for (int slot = 0; town && slot < kProductSlots; ++slot) {
        const int goods = town->GetProductGoods(slot, 1);
        // Slots without goods or grade are skipped: if only slots 0 and 3 are filled, they become
        // entries 0 and 1. The remaining count is the allowance left by the last RefreshProducts.
        if (town->GetProductGrade(slot) < kNoGrade && goods != kNoGoods)
            m_list[n++] = SDealEntry{slot, goods, town->GetProductGrade(slot), m_products[slot].allowance};
    }
}

// The player may buy his share of the supply, less what was bought since the refill, and never
// more than the stock. Supply 50, share 30 and 5 bought give 15 - 5 = 10; with a stock of 8 the
// answer is 8. Loads in the draft are not counted, because the town learns of them only in Settle.
int CTrade::GetPurchaseAllowance(int slot) const
{
    const CTown* town = GetTown();
    if (!town || slot < 0 || slot >= kProductSlots)
        return 0;
    const int s = town->GetProductSupply(slot) * town->GetPlayerShare() / 100 - town->GetProductBought(slot);
    return std::max(0, std::min(town->GetProductStock(slot), s));
}

void CTrade::RefreshProducts()
{
    std::fill(std::begin(m_allowance), std::end(m_allowance), 0);
    std::fill(std::begin(m_extra), std::end(m_extra), 0);
    std::fill(std::begin(m_grace), std::end(m_grace), 0);
    const CTown* town = GetTown();
    for (int slot = 0; town && slot < kProductSlots; ++slot) {
        SDealProduct& p = m_products[slot];
        p.allowance = 0;
        const int goods = town->GetProductGoods(slot, 1);
        const int grade = town->GetProductGrade(slot);
        if (grade >= kNoGrade || goods == kNoGoods)
            continue;
        p.price = uint32_t(town->GetPrice(goods, grade));
        p.doublePrice = 2 * p.price;
        p.allowance = GetPurchaseAllowance(slot);
        // Nothing bought since the refill: one load is always for sale.
        if (p.allowance == 0 && town->GetProductBought(slot) == 0 && town->GetProductStock(slot) > 0) {
            p.allowance = 1;
            // Remembered apart from the allowance, because GetPurchaseAllowance still answers 0
            // for this product and UpdateExtraPurchase must count the one load as normal.
            m_grace[slot] = 1;
        }
        // Saved before UpdateExtraPurchase, which may raise p.allowance to the whole stock. That
        // call also reads p.stock and p.doublePrice, so it has to come last.
        m_allowance[slot] = p.allowance;
        p.stock = GetMarketStock(GetTownIndex(), slot);
        p.salePrice = uint32_t(GetSalePrice(GetTownIndex(), goods, grade));
        UpdateExtraPurchase(slot, 1, 1);
    }
}

// Moves a product into or out of the extra purchase, where loads cost double and the whole stock
// is open. BuyLoad calls it after counting the load, ReturnBoughtLoad before uncounting it; both
// depend on that order to charge and refund the right price.
void CTrade::UpdateExtraPurchase(int slot, int buying, int atRefresh)
{
    const CTown* town = GetTown();
    if (!town || slot < 0 || slot >= kProductSlots || !CanBuyExtra())
        return;
    SDealProduct& p = m_products[slot];
    const int sinceRefill = town->GetProductBought(slot);
    if (buying) {
        // The normal allowance is used up. With stock 20 and allowance 6, the sixth load makes
        // m_bought equal the allowance: the price doubles and the entry offers the other 14. The
        // last test keeps a product of which nothing has been bought at its normal price.
        if (p.stock > 0 && (p.allowance == 0 || p.allowance == m_bought[slot]) && sinceRefill + m_bought[slot] > 0) {
            p.price = p.doublePrice;
            m_extra[slot] = 1;
            if (atRefresh) {
                p.allowance = p.stock;
            } else if (int e = FindEntry(slot); e >= 0) {
                m_list[e].remaining = p.stock - m_bought[slot];
            }
        } else if (GetPurchaseAllowance(slot) == 0 && (sinceRefill > 0 || p.stock == 0)) {
            m_extra[slot] = 1;
        }
        return;
    }
    if (!m_extra[slot])
        return;
    int normal = GetPurchaseAllowance(slot);
    if (normal == 0 && m_grace[slot])
        normal = 1;
    // Only the load that sits exactly on the normal limit switches back. With a limit of 6,
    // returning the seventh load leaves the doubled price in place, and returning the sixth
    // restores the normal one.
    if (m_bought[slot] != normal)
        return;
    // The last load of the normal allowance goes back: the normal price again.
    if (town->GetProductSupply(slot) * town->GetPlayerShare() / 100 >= sinceRefill) {
        p.price = uint32_t(town->GetPrice(town->GetProductGoods(slot, 1), town->GetProductGrade(slot)));
        // Zero, not one: ReturnBoughtLoad adds the returned load to the entry right after this
        // call.
        if (int e = FindEntry(slot); e >= 0)
            m_list[e].remaining = 0;
    }
    m_extra[slot] = GetPurchaseAllowance(slot) == 0 && sinceRefill > 0;
}

// Puts one load into the ship's first empty hold. With no empty hold, or nothing remaining in the
// entry, the draft stays as it is.
void CTrade::BuyLoad(int place, int entry)
{
    const CTown* town = GetTown();
    if (!town || entry < 0 || entry >= kProductSlots || !CTrade::GetFleetShip(place))
        return;
    SDealEntry& e = m_list[entry];
    if (e.goods == kNoGoods || e.remaining <= 0)
        return;
    const int holds = CountHolds(place);
    for (int slot = 0; slot < holds; ++slot) {
        SDealCargo& c = m_cargo[place][slot];
        if (c.goods != kNoGoods)
            continue;
        const SDealProduct& p = m_products[e.slot];
        // Only the price noted on the load is capped. A load at 70000 is noted as 65535, while the
        // expense below grows by the full 70000.
        c = SDealCargo{uint8_t(e.goods), uint8_t(town->GetProductGrade(e.slot)),
                       uint16_t(std::min(p.price, kPricePaidMax)), 1};
        e.remaining = std::max(0, e.remaining - 1);
        m_expense = AddTotal(m_expense, p.price);
        ++m_bought[e.slot];
        // Called after the charge, so the load that uses up the allowance still costs the normal
        // price and only the next one costs double.
        UpdateExtraPurchase(e.slot, 1, 0);
        return;
    }
}

void CTrade::ReturnBoughtLoad(int place, int slot)
{
    if (!CTrade::GetFleetShip(place) || slot < 0 || slot >= kDealSlots)
        return;
    SDealCargo& c = m_cargo[place][slot];
    if (c.goods == kNoGoods || !c.bought)
        return;
    const int product = FindSellingSlot(GetTownIndex(), c.goods);
    // Copied out first, because c refers to the draft slot that the next line empties.
    const int goods = c.goods;
    c = SDealCargo{};
    if (product == kNoProductSlot)
        return;
    // Must run before the count drops and the refund is taken. Going back from 7 loads with a
    // limit of 6, the first refund is at the doubled price and the second at the normal one,
    // matching what each load cost.
    UpdateExtraPurchase(product, 0, 0);
    m_bought[product] = std::max(0, m_bought[product] - 1);
    for (SDealEntry& e : m_list)
        if (e.goods == goods) {
            ++e.remaining;
            break;
        }
    m_expense = AddTotal(m_expense, -int64_t(m_products[product].price));
}

void CTrade::SellLoad(int place, int slot)
{
    if (!CTrade::GetFleetShip(place) || slot < 0 || slot >= kDealSlots)
        return;
    SDealCargo& c = m_cargo[place][slot];
    if (c.goods == kNoGoods)
        return;
    // A load bought in this deal is handed back at its purchase price and does not count as a
    // sale.
    if (c.bought) {
        ReturnBoughtLoad(place, slot);
        return;
    }
    for (SDealSold& s : m_sold[place])
        if (s.goods == kNoGoods) {
            // The price once paid travels with the sold record, so ReturnSoldLoad can put the load
            // back unchanged. If no sold record is free, the load stays aboard.
            s = SDealSold{c.goods, c.grade, c.price};
            m_income = AddTotal(m_income, GetSalePrice(GetTownIndex(), c.goods, c.grade));
            c = SDealCargo{};
            return;
        }
}

void CTrade::SellAllLoads(int place)
{
    if (!CTrade::GetFleetShip(place))
        return;
    // Loads bought in this deal are passed over; SellLoad would return them instead of selling
    // them.
    for (int slot = 0; slot < kDealSlots; ++slot)
        if (m_cargo[place][slot].goods != kNoGoods && !m_cargo[place][slot].bought)
            SellLoad(place, slot);
}

void CTrade::ReturnSoldLoad(int place, int slot)
{
    if (!CTrade::GetFleetShip(place) || slot < 0 || slot >= kDealSlots)
        return;
    SDealSold& s = m_sold[place][slot];
    if (s.goods == kNoGoods)
        return;
    const int holds = CountHolds(place);
    for (int c = 0; c < holds; ++c)
        if (m_cargo[place][c].goods == kNoGoods) {
            m_cargo[place][c] = SDealCargo{s.goods, s.grade, s.price, 0};
            // Takes back the same amount SellLoad added, since price rates move only in Settle.
            // The sale stands when the ship has no empty hold.
            m_income = AddTotal(m_income, -GetSalePrice(GetTownIndex(), s.goods, s.grade));
            s = SDealSold{};
            return;
        }
    ShowSpeakerMessageById(m_speaker, kNoFreeHold);
}

// Undoes the whole draft. The flags are cleared and the bought counts zeroed before
// UpdateExtraPurchase works out afresh which products are in the extra purchase; the prices, which
// may have doubled during the deal, follow from those flags.
void CTrade::ResetDeal()
{
    const CTown* town = GetTown();
    std::fill(std::begin(m_extra), std::end(m_extra), 0);
    LoadDeal();
    for (const SDealEntry& e : m_list)
        if (e.goods != kNoGoods)
            UpdateExtraPurchase(e.slot, 1, 1);
    for (const SDealEntry& e : m_list)
        if (e.goods != kNoGoods && town) {
            SDealProduct& p = m_products[e.slot];
            p.price = m_extra[e.slot] ? p.doublePrice : uint32_t(town->GetPrice(e.goods, town->GetProductGrade(e.slot)));
        }
}

// ---- settlement

int CTrade::Haggle(int* discount)
{
    const CPerson* accountant = GetAccountant();
    const CTown* town = GetTown();
    *discount = 0;
    if (!accountant || !town || m_haggled)
        return 0;
    const int skill = accountant->GetSkillIn(kAccountingSkill, kAccountantCabin);
    const int chance = std::min((skill - kHaggleFloor) / 2, 100);
    if (chance <= 0 || GetRandom(100) >= chance)
        return 0;
    *discount = std::min((town->GetPlayerShare() + 6) / 7, kMaxDiscount);
    return 1;
}

void CTrade::WriteBackCargo()
{
    for (int place = 0; place < kDealShipPlaces; ++place) {
        CShip* ship = CTrade::GetFleetShip(place);
        if (!ship)
            continue;
        const int holds = CountHolds(place);
        for (int slot = 0; slot < holds; ++slot) {
            const SDealCargo& c = m_cargo[place][slot];
            // An empty draft slot writes this blank entry, which clears a load that was sold from
            // the real ship.
            SCargoEntry load;
            if (c.goods != kNoGoods)
                load = SCargoEntry{c.goods, c.grade, c.price};
            ship->SetCargo(slot, load);
        }
        ship->PackCargo();
    }
}

// Turns the draft into price movements. WriteBackCargo copies the draft without emptying it, so
// the bought flags and sold records can still be read here.
void CTrade::ApplyTradeStatistics()
{
    CTown* town = GetTown();
    CTradingItemElement* items = GetTradingItemElement();
    int boughtLoads[kGoodsKindCount] = {}, soldLoads[kGoodsKindCount] = {};
    int64_t boughtSum[kGoodsKindCount] = {}, soldSum[kGoodsKindCount] = {};
    int soldByGoods[kTradingItemCount] = {};
    for (int place = 0; place < kDealShipPlaces; ++place) {
        if (!CTrade::GetFleetShip(place))
            continue;
        const int holds = CountHolds(place);
        for (int slot = 0; slot < holds; ++slot) {
            const SDealCargo& c = m_cargo[place][slot];
            if (c.goods != kNoGoods && c.bought && Goods(c.goods)) {
                const int kind = Goods(c.goods)->GetKind();
                ++boughtLoads[kind];
                // Uses the town's current normal price, not the doubled one, so extra purchases do
                // not inflate the average.
                boughtSum[kind] += town->GetPrice(c.goods, c.grade);
            }
            const SDealSold& s = m_sold[place][slot];
            if (s.goods != kNoGoods && Goods(s.goods)) {
                const int kind = Goods(s.goods)->GetKind();
                ++soldLoads[kind];
                soldSum[kind] += GetSalePrice(GetTownIndex(), s.goods, s.grade);
                ++soldByGoods[s.goods];
            }
        }
    }
    // Runs after all sums are complete, since changing a rate earlier could alter the prices still
    // being added up. Three loads adding up to 330 are passed on as 3 loads at an average of 110.
    for (int kind = 0; kind < kGoodsKindCount; ++kind) {
        if (boughtLoads[kind])
            town->RaisePriceRateByPurchase(kind, boughtLoads[kind], int(boughtSum[kind] / boughtLoads[kind]));
        if (soldLoads[kind])
            town->LowerPriceRateBySales(kind, soldLoads[kind], int(soldSum[kind] / soldLoads[kind]));
    }
    // Much sold of one goods: the culture learns what it is worth.
    if (CCulture* culture = town->GetCulture())
        for (int g = 0; g < kTradingItemCount; ++g) {
            const CTradingItem* goods = items->GetTradingItem(g);
            if (!goods || soldByGoods[g] < kCultureRiseSales)
                continue;
            const int base = goods->GetBasePrice(), price = culture->GetPrice(g);
            // Closes a fifth of the gap to the base price: base 200 and price 100 give 120.
            // Integer division means a gap below 5 moves nothing, and a price at or above the base
            // is left alone.
            if (base > price)
                culture->SetPrice(g, std::min(price + 2 * (base - price) / 10, base));
        }
    // RewardDemands reads these counts, so it must run after this method.
    std::copy(std::begin(soldByGoods), std::end(soldByGoods), m_soldByGoods);
}

// Rewards sales of the goods the town demands. Below a share of 80 the reward is more share in the
// town; from 80 on it is a change of the player's letter value. Sales of demanded goods also raise
// the share in the region in either case.
void CTrade::RewardDemands(int haggled)
{
    CTown* town = GetTown();
    int holdCount = 0;
    for (int place = 0; place < kDealShipPlaces; ++place)
        if (const CShip* ship = CTrade::GetFleetShip(place))
            holdCount += ship->CountCabins(kCabinCargoHold);
    // Half the fleet's holds rounded up: 7 holds give 4. This is the sales count a demanded goods
    // must reach below a share of 80.
    const int h = (holdCount + 1) / 2;
    int sold[kTownDemandPairs] = {}, goods[kTownDemandPairs] = {kNoGoods, kNoGoods};
    for (int i = 0; i < kTownDemandPairs; ++i) {
        const STownDemand* pair = town->GetDemandEntry(i);
        const int g = pair ? pair->goods : kNoGoods;
        sold[i] = g != kNoGoods && g < kTradingItemCount ? m_soldByGoods[g] : 0;
        // A demanded goods that was not sold counts as absent from here on, so it is neither named
        // in the messages nor held against the player.
        goods[i] = sold[i] > 0 ? g : kNoGoods;
    }
    const int total = sold[0] + sold[1];
    const bool has0 = goods[0] != kNoGoods, has1 = goods[1] != kNoGoods;
    const bool any = has0 || has1;

    auto named = [&] {
        if (has0 && has1) {
            const char* first = GoodsName(goods[0]);
            // The names are joined first because the particle that follows depends on how the
            // whole phrase ends.
            const char* both = g_ringStringBuffer.Format("%s%s %s", first, GetParticle(first, kParticleAnd),
                                                         GoodsName(goods[1]));
            ShowSpeakerMessageById(m_speaker, haggled ? 913 : 911, both, GetParticle(both, kParticleObject));
        } else {
            const char* name = GoodsName(has0 ? goods[0] : goods[1]);
            ShowSpeakerMessageById(m_speaker, haggled ? 914 : 912, name, GetParticle(name, kParticleObject));
        }
    };
    // Nothing demanded worth a reward: thanks, and nothing for the region
    // when no demanded goods were sold at all.
    auto plain = [&] {
        if (total > 0) {
            ShowSpeakerMessageById(m_speaker, haggled ? 926 : 927);
            ShowSpeakerMessageById(m_speaker, 910);
            return true;
        }
        ShowSpeakerMessageById(m_speaker, haggled ? 11 : 10);
        return false;
    };

    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    const int share = town->GetPlayerShare();
    const int letter = player->GetLetter();
    bool regionGain = true;
    if (share < kLetterShare) {
        // If both goods were sold, both must reach h. With h = 10, sales of 12 and 9 fail, while
        // 12 and 0 pass because the second goods counts as absent.
        const bool enough = has0 && has1 ? sold[1] >= h && sold[0] >= h : any && (sold[1] >= h || sold[0] >= h);
        if (enough) {
            named();
            ShowSpeakerMessageById(m_speaker, 909);
            ShowSpeakerMessageById(m_speaker, 910);
            // A total of 12 gives 12 / 6 + 1 = 3.
            town->ChangeShare(CForceElement::GetPlayerForceIndex(), total / 6 + 1, 1, 1);
        } else {
            regionGain = plain();
        }
    } else if (letter == 2 && any && total >= 10 && total <= 15) {
        named();
        ShowSpeakerMessageById(m_speaker, 918);
        ShowMessageById(923);
        ShowSpeakerMessageById(m_speaker, 910);
        player->SetLetter(0);
    } else if (letter == 2 && any && total >= 16) {
        named();
        ShowSpeakerMessageById(m_speaker, haggled ? 919 : 922);
        ShowMessageById(924);
        ShowSpeakerMessageById(m_speaker, 910);
        player->SetLetter(1);
    } else if (letter == 0 && any && total >= 16) {
        named();
        ShowSpeakerMessageById(m_speaker, 920);
        ShowSpeakerMessageById(m_speaker, 921);
        ShowMessageById(925);
        ShowSpeakerMessageById(m_speaker, 910);
        player->SetLetter(1);
    } else {
        regionGain = plain();
    }
    // A plain thanks for a few demanded loads still earns the region share; only a total of 0
    // rules it out.
    if (regionGain && any && total > 0) {
        const int gain = GetPlayerPersonIndex() == kMerchantHero ? 2 * total : total;
        if (CForce* force = GetPlayerForce())
            force->AddShare(town->GetRegion(), gain);
        ShowMessageById(kRegionShare, FormatFullWidthNumber(gain));
    }
    for (int i = kTownDemandPairs - 1; i >= 0; --i)
        if (sold[i] > 0)
            town->AddDemandSales(i, sold[i]);
}

// Returns 1 when gold is short or the player declines, with the draft untouched, and 0 when there
// was nothing to settle or the deal is done.
int CTrade::Settle()
{
    CTown* town = GetTown();
    if (!town)
        return 0;
    if (m_income == 0 && m_expense == 0) {
        ShowSpeakerMessageById(m_speaker, kNoTrade);
        return 0;
    }
    // Only the difference has to be paid: an expense of 500 against an income of 450 needs 50
    // gold. The check uses the totals before haggling, which can only improve them for the player.
    const int64_t owed = std::max<int64_t>(0, int64_t(m_expense) - int64_t(m_income));
    if (GetPlayerGold() < owed) {
        ShowSpeakerMessageById(m_speaker, kSettleGoldShort);
        return 1;
    }
    if (!AskSpeakerYesNoByKind(GetOfficerSpeaker(kPostAccountant), kSettleQuestion))
        return 1;
    int discount = 0;
    const int haggled = Haggle(&discount);
    if (haggled) {
        // A discount of 8 turns an income of 1000 into 1080 and an expense of 500 into 460. The
        // product is formed in 64 bits and clamped by AddTotal.
        m_income = AddTotal(0, int64_t(m_income) * (100 + discount) / 100);
        m_expense = AddTotal(0, int64_t(m_expense) * (100 - discount) / 100);
    }
    ChangePlayerGold(int64_t(m_income) - int64_t(m_expense));
    WriteBackCargo();
    ApplyTradeStatistics();
    // Taking the loads from the stock and adding them to the bought count is what shrinks the
    // allowance at the next refresh.
    for (int slot = 0; slot < kProductSlots; ++slot)
        if (m_bought[slot] > 0) {
            town->TakeProductStock(slot, m_bought[slot]);
            town->AddProductBought(slot, m_bought[slot]);
        }
    if (haggled)
        ShowSpeakerMessageByKind(GetAccountant(), kHaggleWon);
    RewardDemands(haggled);
    if (CPerson* hero = GetPersonElement()->GetPerson(GetPlayerPersonIndex()))
        hero->AddExperienceB(10, 1);
    if (CPerson* accountant = GetAccountant()) {
        accountant->AddExperienceB(haggled ? 10 : 5, 1);
        // Set only after this deal has used it; Haggle refuses to try while the flag stands.
        if (haggled)
            m_haggled = 1;
    }
    if (m_scene) {
        m_scene->RefreshPanel();
        m_scene->PassDays(1);
    }
    return 0;
}

void CTrade::Invest()
{
    CTown* town = GetTown();
    if (!town)
        return;
    const int unit = town->GetInvestmentUnit(0);
    const int force = CForceElement::GetPlayerForceIndex();
    // Read before the money goes in, so it tells whether the force already held a share. Only then
    // does the amount also raise the share directly below.
    const int holder = town->GetShare(force) > 0;
    ShowSpeakerMessageById(m_speaker, holder ? kInvestAgain : kInvestNew);
    const int64_t gold = GetPlayerGold();
    if (gold < unit) {
        ShowSpeakerMessageById(m_speaker, kInvestGoldShort);
        return;
    }
    // The offer runs from one unit up to 20 units, or up to the player's gold if that is less. An
    // answer of 0 means no investment.
    const uint32_t amount =
        AskInvestmentAmount(uint32_t(unit), uint32_t(std::min<int64_t>(gold, 20 * int64_t(unit))), CTownScene::kPickerLayer);
    if (amount == 0) {
        ShowSpeakerMessageById(m_speaker, kNoTrade);
        return;
    }
    ShowSpeakerMessageById(m_speaker, kInvested);
    ChangePlayerGold(-int64_t(amount));
    town->AddInvestment(0, force, amount);
    // One point for each full unit: with a unit of 1000, an amount of 3500 gives 3.
    if (holder)
        town->ChangeShare(force, int(amount / uint32_t(unit)), 0, 1);
    if (m_scene) {
        m_scene->PassDays(1);
        m_scene->RefreshPanel();
    }
}

// ---- the visit

void CTrade::DeliverRequestedGoods()
{
    const CRequest* request = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest);
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    CFleet* fleet = GetPlayerFleet();
    if (!request || !request->IsInUse() || request->GetKind() != kRequestGoodsTransport || !fleet ||
        request->GetTarget() != GetTownIndex() || (player->GetFlags() & CPlayerPerson::kRequestAccomplished) ||
        fleet->CountCargo(request->GetGoods()) < request->GetAmount())
        return;
    fleet->ChangeCargo(request->GetGoods(), 3, -request->GetAmount());
    player->SetFlag(CPlayerPerson::kRequestAccomplished, 1);
    ShowSpeakerMessageById(m_speaker, kDelivered, GoodsName(request->GetGoods()));
}

// Lets the player give up an item to open a blocked product whose key item it is. Visit calls this
// before RefreshProducts, so a product opened here is priced and listed in the same visit.
void CTrade::OfferNativeProduct()
{
    CTown* town = GetTown();
    const CRequest* request = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest);
    // kItemCount lies past the last index, so without an active request no item is held back.
    // Otherwise the requested item is kept from being traded away.
    const int requestItem = request && request->IsInUse() ? request->GetItem() : kItemCount;
    struct SPair {
        int item, slot;
    };
    // Sized for the extreme case in which each item matches each slot, so count cannot run past
    // the end.
    SPair pairs[kItemCount * kProductSlots];
    int count = 0;
    for (int i = 0; i < kItemCount; ++i) {
        const CItem* item = GetItemElement()->GetItem(i);
        if (!item || !item->IsHeldByPlayer() || item->GetKind() != 0 || i == requestItem)
            continue;
        for (int slot = 0; slot < kProductSlots; ++slot) {
            const CTradingItem* goods = Goods(town->GetProductGoods(slot, 0));
            if (goods && goods->GetKeyItem() == i && town->IsProductBlocked(slot) &&
                town->GetLevel(0) >= town->GetProductRequiredDevelopment(slot))
                pairs[count++] = SPair{i, slot};
        }
    }
    if (count == 0)
        return;
    const SPair pick = pairs[GetRandom(count)];
    CItem* item = GetItemElement()->GetItem(pick.item);
    const int goods = town->GetProductGoods(pick.slot, 0);
    const char* itemName = item->GetName();
    const char* goodsName = GoodsName(goods);
    if (!AskSpeakerYesNoById(m_speaker, kNativeOffer, itemName, GetParticle(itemName, kParticleObject), goodsName,
                             GetParticle(goodsName, kParticleObject))) {
        ShowSpeakerMessageById(m_speaker, kNativeRefused);
        return;
    }
    Goods(goods)->SetOnMarket();
    town->ClearProductBlocked(pick.slot);
    item->SetOwner(SItemOwner(SItemOwner::kNobody), CItem::kAnySlot, 0);
    ShowSpeakerMessageById(m_speaker, kNativeTaken);
    // The new goods is wanted in one of the player's towns, one with room
    // for a demand first. Without a share anywhere nobody hears of it.
    int open[kTownCount], held[kTownCount], nOpen = 0, nHeld = 0;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* other = TownAt(t);
        if (!other || !other->IsInUse() || other->GetPlayerShare() <= 0)
            continue;
        held[nHeld++] = t;
        if (other->GetDemandEntry(0)->goods == kNoGoods)
            open[nOpen++] = t;
    }
    // Falls back to a town whose first demand is already filled, which is then overwritten. If the
    // chosen town demands the goods already, nothing changes and no other town is tried.
    const int target = nOpen ? PickRandom(open, nOpen, int(kNoTown)) : PickRandom(held, nHeld, int(kNoTown));
    CTown* demanding = TownAt(target);
    if (demanding && demanding->FindDemand(goods) == kNoDemandPair) {
        demanding->SetDemandEntry(0, goods, 1);
        ShowSpeakerMessageById(m_speaker, kDemandSpread, demanding->GetName());
    }
}

// Starts from a fresh draft. The accountant speaks up only if extra purchases are possible and
// some available product is in stock; CanBuyExtra has already made sure there is an accountant.
void CTrade::OpenTradingWindow()
{
    LoadDeal();
    if (CanBuyExtra()) {
        const CTown* town = GetTown();
        bool stocked = false;
        for (int slot = 0; town && slot < kProductSlots; ++slot)
            stocked = stocked || (town->IsProductAvailable(slot) && town->GetProductStock(slot) > 0);
        if (stocked)
            ShowSpeakerMessageByKind(GetAccountant(), kExtraOffer);
    }
    m_haggled = RunTradingWindow(*this);
}

void CTrade::RunPriceInformation()
{
    ShowSpeakerMessageById(m_speaker, kPriceInformation);
    // Towns are picked on the map of the player's sea area until none is;
    // each look paid for shows on the map's money.
    CMarketPriceRouteMap map;
    if (!map.Open(kPriceMapArea))
        return;
    while (g_gameState == kGamePlaying) {
        const int town = map.PickTown();
        if (town == kNoTown)
            break;
        if (ShowPriceInformation(town, m_speaker))
            map.DrawTexts();
    }
    map.Close();
}

// Keeps the order the deal data needs: delivered goods leave the ships before LoadDeal copies the
// cargo, and a native product is opened before the products are refreshed.
void CTrade::Visit(CTownScene* scene)
{
    m_scene = scene;
    m_speaker = GetPlaceKeeper(kPlaceMarket);
    if (m_town == kNoTown)
        m_town = GetCurrentTownIndex();
    CTown* town = GetTown();
    if (!town || IsTownClosedToPlayer())
        return;
    DeliverRequestedGoods();
    m_haggled = 0;
    // Zeroes the bought counts of an earlier deal, which RefreshProducts would otherwise take for
    // purchases of this one. The list built here is made again when the trading window opens.
    LoadDeal();
    std::fill(std::begin(m_extra), std::end(m_extra), 0);
    OfferNativeProduct();
    RefreshProducts();
    const int share = town->GetPlayerShare();
    switch (town->GetStatus()) {
    case kStatusWar: ShowSpeakerMessageById(m_speaker, 915); break;
    case kStatusBoom: ShowSpeakerMessageById(m_speaker, 916); break;
    case kStatusRecession: ShowSpeakerMessageById(m_speaker, 917); break;
    default: {
        const int fashion = GetTradingItemElement()->GetGoodsInFashion();
        // Even when some goods is in fashion, the ordinary greeting is still used about half the
        // time.
        if (fashion != kNoGoods && GetRandom(2) == 0)
            ShowSpeakerMessageById(m_speaker, 928, GoodsName(fashion));
        else
            ShowSpeakerMessageById(m_speaker, 9);
    }
    }
    const SMenuItem rows[] = {
        {Cp949("교역"), 1, 1, 0},
        {Cp949("상업 투자"), 1, 1, 0},
        {Cp949("시세 정보"), 1, 1, 0},
        {Cp949("교역소에서 나간다"), 1, 1, 0},
    };
    while (g_gameState == kGamePlaying) {
        const int row = RunElementMenu(rows, 4);
        // Only the last row leaves. A result outside the four rows matches no branch, and the menu
        // opens again.
        if (row == 3)
            return;
        if (row == 0) {
            if (share > 0) {
                OpenTradingWindow();
                // A settlement changes stock, bought counts and price rates, so allowances and
                // prices are worked out again before the next deal.
                RefreshProducts();
            } else {
                // Without a share the player cannot trade and is told where to turn: the palace if
                // the town has one, otherwise the governor's office.
                ShowSpeakerMessageById(m_speaker, kNoPermission,
                                       Cp949(town->HasPlace(kPlacePalace) ? "왕궁" : "총독부"));
            }
        } else if (row == 1) {
            Invest();
            RefreshProducts();
        } else if (row == 2) {
            RunPriceInformation();
        }
        if (m_scene)
            m_scene->RefreshPanel();
    }
}
