/*
 * Runs a visit to the port: supplies are offered first, then a menu leads to departure, the dock
 * or the cargo screen. Run repeats OfferSupplies until it returns 1; PlanSupplies works out the
 * purchase from plain numbers, and only an accepted plan reaches DistributeProvisions and the
 * player's gold. CheckDeparture judges the fleet as it stands at that moment, so its day count
 * includes supplies just bought. The scene pointer kept by Run may be null and is tested before
 * each redraw.
 */
#include "town/CPort.h"

#include "engine/Cp949.h"
#include "game/CSceneManager.h"
#include "screens/COrganizeLoadView.h"
#include "screens/CSupplyRateView.h"
#include "town/CMpDock.h"
#include "town/CTownScene.h"
#include "town/TownPlaces.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CShipElement.h"
#include "world/CTown.h"
#include "world/Hero.h"

#include <algorithm>

namespace {

constexpr int kStoreCapacity = 100;
constexpr uint32_t kPopupLayer = 401;
constexpr int kFirstMatePost = 1;
constexpr int kDamagePost = 1;
constexpr int kTiredFleet = 30;

// Message numbers. kTooMuchFood and kTooMuchWater also travel in SSupplyPlan::surplus, where 0
// means no surplus, so neither may become 0.
constexpr int kSupplyCost = 54;
constexpr int kFreeSupply = 958;
constexpr int kTooMuchFood = 951;
constexpr int kTooMuchWater = 957;
constexpr int kPartialSupply = 961;
constexpr int kChangeRatio = 962;
constexpr int kCrewless = 29;
constexpr int kCrewShort = 30;
constexpr int kFleetTired = 959;
constexpr int kSupplyDays = 92;
constexpr int kNoCargo = 960;
constexpr SpeakerKindTable kDamageRemark = {31, 32, 33, -1, 34, 35, 36, 37, 38};
constexpr SpeakerKindTable kFewDaysRemark = {39, -1, 40, -1, 41, 42, 43, 44, 45};
constexpr SpeakerKindTable kSomeDaysRemark = {46, -1, 47, 48, 49, 50, 51, 52, 53};

CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }
CForce* PlayerForce() { return GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()); }
int PlayerGold()
{
    // The gold is unsigned, so it is capped at the largest int before the cast; a larger fortune
    // would otherwise turn negative.
    const CForce* force = PlayerForce();
    return force ? int(std::min<uint32_t>(force->GetGold(), 0x7FFFFFFF)) : 0;
}
void PayGold(int amount)
{
    if (CForce* force = PlayerForce())
        force->AddGold(-int64_t(amount));
}

} // namespace

int GetWaterPrice(const CTown* town)
{
    const int culture = town ? town->GetCultureIndex() : 0;
    // Water has a price only in cultures 9 to 12. A null town counts as culture 0 and leaves here,
    // which keeps null from the call below.
    if (culture < 9 || culture > 12)
        return 0;
    return town->IsCity() ? 1 : 2;
}

int GetFoodPrice(const CTown* town) { return town && town->GetStatus() == kStatusFamine ? 5 : 2; }

void DistributeProvisions(CFleet* fleet, int water, int food)
{
    const int stores = fleet ? fleet->CountCabins(kCabinSupplyStore) : 0;
    if (stores <= 0)
        return;
    // Dividing first gives every store the same whole amount. With 250 water, 100 food and 3
    // stores, a store gets 83 water and 33 food, and 1 of each is left over.
    int waterLeft = water % stores, foodLeft = food % stores;
    for (int place = 0; place < kFleetShipPlaces; ++place) {
        CShip* ship = fleet->GetShipPlace(place)->GetShip();
        if (!ship)
            continue;
        const int c = ship->CountCabins(kCabinSupplyStore);
        int w = water / stores * c, f = food / stores * c;
        // Leftover water takes free room before leftover food does, and what finds no room in any
        // ship is dropped.
        const int extraWater = std::min(waterLeft, std::max(0, c * kStoreCapacity - w - f));
        w += extraWater;
        waterLeft -= extraWater;
        const int extraFood = std::min(foodLeft, std::max(0, c * kStoreCapacity - w - f));
        f += extraFood;
        foodLeft -= extraFood;
        // These replace the ship's stores, so the caller passes the fleet's new totals, not the
        // amount bought.
        ship->SetWater(w);
        ship->SetFood(f);
    }
}

int CPort::AskSupplyRatio()
{
    // The ratio window opens on yes and the offer is made again.
    if (!AskSpeakerYesNoById(GetPlaceKeeper(kPlacePort), kChangeRatio))
        return 1;
    RunSupplyRate(kPopupLayer);
    return 0;
}

SSupplyPlan PlanSupplies(int capacity, int ratio, int h0, int h1, int waterPrice, int foodPrice, int64_t gold)
{
    SSupplyPlan plan;
    // The ratio is the percentage for water, and food gets the rest: capacity 300 at ratio 60
    // gives targets of 180 and 120.
    const int t0 = ratio * capacity / 100, t1 = (100 - ratio) * capacity / 100;
    const int need0 = t0 - h0, need1 = t1 - h1;
    if (h0 >= t0 && h1 >= t1)
        return plan;
    int cost = 0;
    if (h0 < t0 && h1 >= t1)
        cost = waterPrice * need0;
    else if (h0 < t0)
        cost = foodPrice * need1 + waterPrice * need0;
    else
        cost = foodPrice * need1;
    // One stock may lie above its target while the other is short. The full plan then lowers it to
    // the target, and surplus carries the question to ask. Both cannot be above here, since that
    // case has returned.
    if (gold >= cost) {
        plan.kind = SSupplyPlan::kFull;
        plan.cost = cost;
        plan.water = t0;
        plan.food = t1;
        plan.surplus = need1 < 0 ? kTooMuchFood : need0 < 0 ? kTooMuchWater : 0;
        return plan;
    }
    // Gold is short, so both targets shrink to the percentage it covers. With targets 180 and 120,
    // 40 water and 20 food held, and prices 1 and 2, the cost is 140 + 200 = 340. Gold of 170
    // covers 50 percent, so the amounts become 90 and 60, for 50 + 80 = 130 gold.
    const unsigned pct = unsigned(gold) * 100u / unsigned(cost);
    const int a0 = int(pct * unsigned(ratio) * unsigned(capacity) / 10000u);
    const int a1 = int(pct * unsigned(100 - ratio) * unsigned(capacity) / 10000u);
    // Where water has a price, one stock already at its reduced amount ends the offer. Where it is
    // free, the offer stands until the stores are full.
    if ((h0 >= a0 || h1 >= a1) && (waterPrice > 0 || h0 + h1 >= capacity))
        return plan;
    int new0 = h0, new1 = h1, paid = 0;
    if (h0 < t0) {
        if (waterPrice == 0) {
            new0 = t0;
        } else if (h0 < int(pct * unsigned(t0) / 100u)) {
            new0 = a0;
            paid += (a0 - h0) * waterPrice;
        }
    }
    if (h1 < t1 && h1 < int(pct * unsigned(t1) / 100u)) {
        new1 = a1;
        paid += (a1 - h1) * foodPrice;
    }
    // Water above its target gives way to the food bought. With capacity 300, 200 water and 114
    // food would make 314, so water falls to 186.
    if (h0 >= t0 && h0 + new1 > capacity)
        new0 = capacity - new1;
    if (h1 >= t1 && h1 + new0 > capacity)
        new1 = capacity - new0;
    if (waterPrice == 0)
        new0 = capacity - new1;
    plan.kind = SSupplyPlan::kPartial;
    plan.cost = paid;
    plan.water = new0;
    plan.food = new1;
    return plan;
}

int CPort::OfferSupplies()
{
    CFleet* fleet = PlayerFleet();
    if (!fleet)
        return 1;
    CPerson* keeper = GetPlaceKeeper(kPlacePort);
    int held[2];
    fleet->GetProvisions(held);
    const CTown* town = GetCurrentTown();
    const SSupplyPlan plan =
        PlanSupplies(fleet->GetProvisionCapacity(), GetPersonElement()->GetPlayerPerson()->GetProvisionShare(), held[0],
                     held[1], GetWaterPrice(town), GetFoodPrice(town), PlayerGold());
    if (plan.kind == SSupplyPlan::kNothing)
        return 1;
    if (plan.kind == SSupplyPlan::kFull) {
        const int yes = plan.cost ? AskSpeakerYesNoById(keeper, kSupplyCost, FormatFullWidthNumber(plan.cost))
                                  : AskSpeakerYesNoById(keeper, kFreeSupply);
        if (!yes)
            return AskSupplyRatio();
        // Refusing to give up the surplus ends the offer with stores and gold unchanged; refusing
        // the price leads to the ratio question instead.
        if (plan.surplus && !AskSpeakerYesNoById(keeper, plan.surplus))
            return 1;
    } else if (!AskSpeakerYesNoById(keeper, kPartialSupply)) {
        return AskSupplyRatio();
    }
    DistributeProvisions(fleet, plan.water, plan.food);
    PayGold(plan.cost);
    if (m_scene)
        m_scene->DrawGold();
    return 1;
}

int CPort::CheckDeparture()
{
    CFleet* fleet = PlayerFleet();
    CPerson* keeper = GetPlaceKeeper(GetCurrentSceneDesc().GetPlace());
    if (!fleet)
        return kPortStay;
    int water = 0, food = 0, crew = 0, short_ = 0, damaged = 0;
    for (int place = 0; place < kFleetShipPlaces; ++place) {
        const CShip* ship = fleet->GetShipPlace(place)->GetShip();
        if (!ship)
            continue;
        // A ship without crew stops the departure at once, while the findings after the loop only
        // warn.
        if (ship->GetCrew() == 0) {
            ShowSpeakerMessageById(keeper, kCrewless);
            return kPortStay;
        }
        water += ship->GetWater();
        food += ship->GetFood();
        crew += ship->GetCrew();
        if (ship->GetCrew() < ship->GetRequiredCrew())
            short_ = 1;
        // Damaged means 70 percent of full durability or less: out of 100, 70 counts and 71 does
        // not.
        if (ship->GetMaxDurability() * 7 / 10 >= ship->GetDurability())
            damaged = 1;
    }
    if (short_)
        ShowSpeakerMessageById(keeper, kCrewShort);
    if (damaged)
        ShowOfficerMessageByKind(kDamagePost, kDamageRemark);
    if (fleet->GetFatigue() >= kTiredFleet)
        ShowSpeakerMessageById(keeper, kFleetTired);
    // A unit of each lasts ten crew a day, and the scarcer one sets the limit: 120 water, 90 food
    // and 150 crew give 900 / 150 = 6 days. The test for crew avoids dividing by zero when the
    // fleet has no ships.
    const int days = crew > 0 ? std::min(water, food) * 10 / crew : 0;
    ShowMessageById(kSupplyDays, FormatFullWidthNumber(days));
    if (days <= 5)
        ShowOfficerMessageByKind(kFirstMatePost, kFewDaysRemark);
    else if (days <= 15)
        ShowOfficerMessageByKind(kFirstMatePost, kSomeDaysRemark);

    const SMenuItem rows[] = {
        {Cp949("바다 위로"), 1, 1, 0},
        {Cp949("자동 이동"), 1, 1, 0},
        {Cp949("취소"), 1, 1, 1},
    };
    while (g_gameState == kGamePlaying) {
        switch (RunElementMenu(rows, 3)) {
        case 0: return kPortPutToSea;
        case 1: return kPortAutomaticMove;
        default: return kPortStay;
        }
    }
    return kPortStay;
}

int CPort::Run(CTownScene* scene)
{
    // Set before the first offer, because OfferSupplies redraws the gold through it.
    m_scene = scene;
    while (g_gameState == kGamePlaying && !OfferSupplies()) {
    }
    if (scene)
        scene->RefreshPanel();
    const SMenuItem rows[] = {
        {Cp949("출항"), 1, 1, 0},
        {Cp949("도크"), 1, 1, 0},
        {Cp949("짐 편성"), 1, 1, 0},
        {Cp949("출항소를 나간다"), 1, 1, 1},
    };
    while (g_gameState == kGamePlaying) {
        const int row = RunElementMenu(rows, 4);
        if (row == 0) {
            const int result = CheckDeparture();
            // Any other result falls back to the port menu, so a cancelled departure does not
            // leave the port.
            if (result == kPortPutToSea || result == kPortAutomaticMove) {
                if (scene)
                    scene->RefreshPanel();
                return result;
            }
        } else if (row == 1) {
            CMpDock().Run(scene);
        } else if (row == 2) {
            SCargoEntry cargo[kMaxFleetLoads];
            const CFleet* fleet = PlayerFleet();
            if (!fleet || fleet->ListCargo(cargo) == 0)
                ShowSpeakerMessageById(GetPlaceKeeper(kPlacePort), kNoCargo);
            else
                RunCargoArrangement(nullptr, 0, 1);
        } else {
            break;
        }
    }
    if (scene)
        scene->RefreshPanel();
    return kPortStay;
}
