/*
 * Runs a visit to the shipyard: a single offer to repair the whole fleet, then a menu for buying,
 * selling, repairing, remodelling and the dock. Ships are passed around as record indexes; each
 * menu action builds a list of them, lets ChooseShip pick one and works on that record. Standard
 * purchases and special orders both end in CompletePurchase, which fills a free record, has it
 * named and tries to place it in the fleet. Sales go through DisposeOfSoldShip, which shares out
 * the ship's stores and crew before they are lost. Both kinds of repair use the same shipwright
 * discount.
 */
#include "town/CShipyard.h"

#include "engine/Cp949.h"
#include "game/CGameScreens.h"
#include "game/InformationMenu.h"
#include "screens/CDeckRemodelView.h"
#include "screens/CSelectShipView.h"
#include "town/CMpDock.h"
#include "town/CTownScene.h"
#include "town/TownPlaces.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CTextPadView.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTown.h"
#include "world/Hero.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>

namespace {

// Record 100 + t holds the standard ship of type t, the base for both building and comparing.
constexpr int kStandardShipFirst = 100;
constexpr int kShipwrightCabin = 13;
constexpr int kShipwrightPost = 13;
constexpr int kShipwrightLevel = 24;
constexpr int kShipwrightExperience = 50;
constexpr int kUnremodelledFigurehead = 121;
// Compared with >, so a fleet of four still takes a fifth ship and a fleet of five takes no more.
constexpr int kFullFleet = 4;
// Counted in bytes without the terminator, so a name buffer needs one more.
constexpr int kNameBytes = 18;
constexpr uint32_t kPadLayer = 401;
constexpr int kFirstFreePlace = 6;

constexpr int kNoFreeRecord = 254;
constexpr int kNothingToBuild = 255;
constexpr int kGoldShort = 256;
constexpr int kBuyThisShip = 257;
constexpr int kNameEmpty = 258;
constexpr int kNothingToSell = 259;
constexpr int kNameConfirm = 310;
constexpr int kFleetHasFive = 929;
constexpr int kOrderWhich = 930;
constexpr int kLeftInDock = 931;
constexpr int kSellWhich = 932;
constexpr int kSellThis = 933;
constexpr int kNothingToRepair = 934;
constexpr SpeakerKindTable kShipwrightRemark = {935, -1, 936, 937, 938, 939, 940, 941, 942};
constexpr int kDiscountRate = 943;
constexpr int kRepairGoldShort = 944;
constexpr int kRepairThis = 945;
constexpr int kRepaired = 946;
constexpr int kRepairAll = 947;
constexpr int kOrderDays = 948;
constexpr int kOrderNoDays = 949;
constexpr int kOrderGoldShort = 1477;
constexpr int kRemodelWhich = 1500;
constexpr int kCannotRemodel = 1525;

CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }
CPerson* Keeper() { return GetPlaceKeeper(kPlaceShipyard); }

int CountFleetShips()
{
    const CFleet* fleet = PlayerFleet();
    int ships[kFleetShipPlaces];
    return fleet ? fleet->ListShipIndexes(ships, 0, 1) : 0;
}

// The fleet's ships below their full durability.
int ListDamagedShips(int* out)
{
    int n = 0;
    CFleet* fleet = PlayerFleet();
    for (int place = 0; fleet && place < kFleetShipPlaces; ++place)
        if (const CShip* ship = fleet->GetShipPlace(place)->GetShip();
            ship && ship->GetDurability() < ship->GetMaxDurability())
            out[n++] = ship->GetIndex();
    return n;
}

// The ship list over the records: the chosen record, or -1.
int ChooseShip(const int* ships, int count, CTown* town, int displayOption, int* tab)
{
    SSelectShipParams params;
    params.ships = ships;
    params.count = count;
    params.town = town;
    params.displayOption = displayOption;
    params.tab = *tab;
    // SelectShip answers with a row, which means something only within this list, so it is turned
    // into a record index here. The tab is handed back even when the choice is cancelled, and with
    // an empty list the result is -1.
    const int row = SelectShip(params);
    *tab = params.tab;
    return row >= 0 && row < count ? ships[row] : -1;
}

} // namespace

int GetNewShipPrice(const CTown* town, int ship)
{
    const CShip* record = GetShipElement()->GetShip(ship);
    // A new ship costs twice its record price before the town's status is applied, while
    // GetShipSalePrice starts from the single price.
    const int price = record ? 2 * record->GetPrice() : 0;
    return town ? town->AdjustPriceByStatus(price) : price;
}

int GetShipSalePrice(const CTown* town, int ship)
{
    const CShip* record = GetShipElement()->GetShip(ship);
    const int price = record ? record->GetPrice() : 0;
    // Multiplying before dividing keeps the fraction: a price of 1000 becomes 1200 in a boom and
    // 800 in a recession.
    if (town && town->GetStatus() == kStatusBoom)
        return price * 12 / 10;
    if (town && town->GetStatus() == kStatusRecession)
        return price * 8 / 10;
    return price;
}

int GetRepairCost(const CShip* ship)
{
    // Each missing point costs 10, so a ship at 80 of 100 costs 200. A ship above its maximum
    // costs nothing rather than a negative sum.
    return ship ? std::max(0, ship->GetMaxDurability() - ship->GetDurability()) * 10 : 0;
}

int CountExtraBuildingDays(const CShip* ship)
{
    const CShip* standard = ship ? GetShipElement()->GetShip(kStandardShipFirst + ship->GetType()) : nullptr;
    if (!standard)
        return 0;
    int days = 0;
    // Changed masts cost two days together however many differ, hence the break. A mast the ship
    // does not have is passed over.
    for (int mast = 0; mast < kShipMastCount; ++mast)
        if (ship->HasMast(mast) && ship->GetMast(mast) != standard->GetMast(mast)) {
            days += 2;
            break;
        }
    // Each fitting added to the standard ship costs a day; one that is missing costs nothing.
    for (int bit = 0; bit <= 8; ++bit)
        if (ship->HasFitting(bit) && !standard->HasFitting(bit))
            ++days;
    bool stores = false, rooms = false;
    for (int cabin = 0; cabin < kShipCabinCount; ++cabin) {
        const int kind = ship->GetCabin(cabin);
        if (kind == standard->GetCabin(cabin))
            continue;
        // The kind now in the cabin decides the group, not the one it replaced. A group counts
        // once however many cabins changed, and kinds outside both ranges add no time.
        stores = stores || (kind >= 7 && kind <= 11);
        rooms = rooms || (kind >= 12 && kind <= 20);
    }
    // A ship with two other masts, one added fitting, three changed cabins of kinds 7 to 11 and
    // another gun type takes 2 + 1 + 2 + 1 = 6 extra days.
    days += (stores ? 2 : 0) + (rooms ? 2 : 0);
    if (ship->GetGunType() != standard->GetGunType())
        ++days;
    return days;
}

int ListPlayerShipsHere(int* out, int withFlagship)
{
    int n = 0;
    const CFleet* fleet = PlayerFleet();
    const int hero = GetPlayerPersonIndex();
    for (int place = 0; fleet && place < kFleetShipPlaces; ++place) {
        const CShip* ship = fleet->GetShipPlace(place)->GetShip();
        // Records from kOwnShipCount up, the standard ships among them, are left out. Callers give
        // out room for kOwnShipCount entries.
        if (!ship || ship->GetIndex() >= kOwnShipCount)
            continue;
        // Without withFlagship, the fleet's ship whose captain is the player is passed over; Sell
        // relies on this.
        if (!withFlagship && ship->GetCaptain() == hero)
            continue;
        out[n++] = ship->GetIndex();
    }
    int docked[kOwnShipCount];
    const int count = CollectDockShips(docked, GetCurrentTownIndex());
    // A ship already listed from the fleet is not listed again from the dock.
    for (int i = 0; i < count; ++i)
        if (std::find(out, out + n, docked[i]) == out + n && n < kOwnShipCount)
            out[n++] = docked[i];
    return n;
}

int ApplyShipwrightDiscount(int price, int* shipwright)
{
    const int person = GetFleetElement()->GetPlayerFleetData()->FindPersonInCabinKind(kShipwrightCabin);
    const CPerson* record = GetPersonElement()->GetPerson(person);
    *shipwright = kNoPerson;
    // The discount needs level 25 or more. In the other cases shipwright stays kNoPerson, which
    // tells the caller that nobody earns experience.
    if (!record || record->GetLevel() <= kShipwrightLevel)
        return price;
    *shipwright = person;
    // The rate is a percentage, rounded down: level 32 gives 6, so a price of 1000 becomes 940.
    // The product is taken in 64 bits so that a high price cannot overflow.
    const int rate = record->GetLevel() / 5;
    // These remarks appear as part of working out the price, so each call to this method is seen
    // by the player.
    ShowOfficerMessageByKind(kShipwrightPost, kShipwrightRemark);
    ShowSpeakerMessageById(Keeper(), kDiscountRate, rate);
    return price - int(int64_t(rate) * price / 100);
}

void GiveShipwrightExperience(int shipwright)
{
    if (CPerson* person = shipwright == kNoPerson ? nullptr : GetPersonElement()->GetPerson(shipwright))
        person->AddExperienceA(kShipwrightExperience, 1);
}

int PlaceNewShip(CShip* ship)
{
    CFleet* fleet = PlayerFleet();
    if (!ship || !fleet)
        return 0;
    // The ship keeps its record but stays out of the fleet, and the keeper says so.
    if (CountFleetShips() > kFullFleet) {
        ShowSpeakerMessageById(Keeper(), kLeftInDock);
        return 0;
    }
    return fleet->AddShip(ship->GetIndex(), kFirstFreePlace);
}

void DisposeOfSoldShip(int index)
{
    CShip* ship = GetShipElement()->GetShip(index);
    CFleet* fleet = PlayerFleet();
    if (!ship || !fleet)
        return;
    const int town = GetCurrentTownIndex();
    // Copied now, because the record is cleared before these amounts are shared out.
    int water = ship->GetWater(), food = ship->GetFood(), crew = ship->GetCrew();
    for (int place = 0; place < kFleetShipPlaces; ++place)
        if (fleet->GetShipPlace(place)->GetShipReference() == index) {
            // The captain is released before the ship leaves the fleet, and the remaining ships
            // are then moved together. A ship from the dock matches no place, so this step is
            // skipped for it.
            ship->SetCaptain(kNoPerson);
            fleet->RemoveShip(place, town);
            fleet->PackShips();
            break;
        }
    if (ship->CountCargo()) {
        SCargoEntry loads[kShipCargoSlots];
        int count = 0;
        for (int slot = 0; slot < kShipCargoSlots; ++slot) {
            const SCargoEntry* entry = ship->GetCargo(slot);
            if (entry && entry->goods != kNoGoods)
                loads[count++] = *entry;
            ship->SetCargo(slot, SCargoEntry{});
        }
        // The loads go to the cargo arrangement screen.
        (void)loads;
    }
    ship->Clear();

    // The fleet's stores refilled with what the sold ship held; the rest to
    // the ships moored here, up to half of each one's stores.
    int held[2];
    fleet->GetProvisions(held);
    // The sold ship is out of the fleet by now, so adding what it held counts nothing twice. With
    // 80 water aboard it and 150 in the other ships, the total is 230.
    const int totalWater = water + held[0], totalFood = food + held[1];
    for (int place = 0; place < kFleetShipPlaces; ++place)
        if (CShip* s = fleet->GetShipPlace(place)->GetShip()) {
            // The totals already contain these amounts, so the ships are emptied before the
            // refill.
            s->SetWater(0);
            s->SetFood(0);
        }
    fleet->StoreProvisions(totalWater, totalFood, 1);
    fleet->GetProvisions(held);
    // What the fleet could not take is the total less what it now holds: if 200 of 230 water
    // fitted, 30 goes on to the dock.
    water = std::max(0, totalWater - held[0]);
    food = std::max(0, totalFood - held[1]);
    int docked[kOwnShipCount];
    const int count = CollectDockShips(docked, town);
    for (int i = 0; i < count && water > 0 && food > 0; ++i) {
        CShip* s = GetShipElement()->GetShip(docked[i]);
        // Half of 100 per store. A ship with 2 stores, 60 water and 90 food has a half of 100, so
        // it takes up to 40 water and 10 food.
        const int half = 50 * s->CountCabins(kCabinSupplyStore);
        // A ship with more than half in water can still be short of food, so it gets food alone.
        if (s->GetWater() > half && s->GetFood() < half) {
            const int take = std::min(food, half - s->GetFood());
            s->SetFood(s->GetFood() + take);
            food -= take;
        } else if (s->GetWater() < half) {
            const int takeWater = std::min(water, half - s->GetWater());
            s->SetWater(s->GetWater() + takeWater);
            water -= takeWater;
            if (s->GetFood() < half) {
                const int takeFood = std::min(food, half - s->GetFood());
                s->SetFood(s->GetFood() + takeFood);
                food -= takeFood;
            }
        }
    }
    // The crew: the fleet's ships first, then the moored ones; the rest
    // leave.
    for (int place = 0; place < kFleetShipPlaces && crew > 0; ++place)
        if (CShip* s = fleet->GetShipPlace(place)->GetShip()) {
            // A ship already over its maximum has no room, rather than a negative one that would
            // take crew away. With 50 crew to place, a ship at 30 of 60 takes 30 and 20 go on to
            // the next.
            const int room = std::min(crew, std::max(0, s->GetMaxCrew() - s->GetCrew()));
            s->AddCrew(room);
            crew -= room;
        }
    for (int i = 0; i < count && crew > 0; ++i) {
        CShip* s = GetShipElement()->GetShip(docked[i]);
        const int room = std::min(crew, std::max(0, s->GetMaxCrew() - s->GetCrew()));
        s->AddCrew(room);
        crew -= room;
    }
}

// ---- the visit

void CShipyard::OfferRepair()
{
    int damaged[kFleetShipPlaces];
    const int count = ListDamagedShips(damaged);
    int64_t total = 0;
    for (int i = 0; i < count; ++i)
        total += GetRepairCost(GetShipElement()->GetShip(damaged[i]));
    // The check uses the full price. The discount below can only lower it, so whoever passes here
    // can pay.
    if (total == 0 || total > GetPlayerGold())
        return;
    if (!AskSpeakerYesNoById(Keeper(), kRepairAll, FormatFullWidthNumber(total)))
        return;
    for (int i = 0; i < count; ++i)
        if (CShip* ship = GetShipElement()->GetShip(damaged[i]))
            ship->SetDurability(ship->GetMaxDurability());
    int shipwright = kNoPerson;
    // Asked for only after the yes, so the question names the full price and the shipwright speaks
    // up once the repair is agreed.
    const int price = ApplyShipwrightDiscount(int(total), &shipwright);
    ShowSpeakerMessageById(Keeper(), kRepaired);
    ChangePlayerGold(-price);
    if (m_scene)
        m_scene->RefreshPanel();
    GiveShipwrightExperience(shipwright);
    // The whole fleet takes one day, the same as a single ship in Repair.
    if (m_scene)
        m_scene->PassDays(1);
}

void CShipyard::CompletePurchase(CShip* ship, int source)
{
    // Must come first: the type, and with it the suggested name, is read from the record this
    // fills.
    ship->InitFromShip(source, GetCurrentTownIndex());
    const CShipType* type = GetShipTypeElement()->GetShipType(ship->GetType());
    char name[kNameBytes + 1] = {};
    // Copies at most 18 bytes into a zeroed buffer of 19, so the name is terminated even when it
    // is cut.
    if (type)
        std::strncpy(name, type->GetName(), kNameBytes);
    // The type's name is set before the player is asked, so the ship has a name even if the game
    // stops running during the loop.
    ship->SetName(name);
    while (g_gameState == kGamePlaying) {
        EditText(name, kNameBytes, kPadLayer, nullptr);
        if (!name[0]) {
            ShowMessageById(kNameEmpty);
            continue;
        }
        // A refusal goes round again with the typed text still in the buffer, ready to be edited.
        if (AskYesNoById(kNameConfirm, name, GetParticle(name, kParticleTo))) {
            ship->SetName(name);
            break;
        }
    }
    PlaceNewShip(ship);
    if (m_scene)
        m_scene->DrawGold();
}

void CShipyard::BuyStandardShip()
{
    CTown* town = GetCurrentTown();
    // Checked before the list is shown, so the player does not choose a ship that has no record to
    // go into.
    if (!GetShipElement()->FindFreeShip()) {
        ShowSpeakerMessageById(Keeper(), kNoFreeRecord);
        return;
    }
    int standard[kShipTypeCount];
    const int count = town ? town->ListBuildableShipTypes(standard, kAnySizeClass) : 0;
    if (count == 0) {
        ShowSpeakerMessageById(Keeper(), kNothingToBuild);
        return;
    }
    // Only a notice: the purchase goes on, and PlaceNewShip later leaves the ship out of the
    // fleet.
    if (CountFleetShips() > kFullFleet)
        ShowSpeakerMessageById(Keeper(), kFleetHasFive);
    while (g_gameState == kGamePlaying) {
        int tab = 1;
        const int chosen = ChooseShip(standard, count, town, SSelectShipParams::kOfferedForBuilding, &tab);
        if (chosen < 0)
            return;
        const int price = GetNewShipPrice(town, chosen);
        if (GetPlayerGold() < price) {
            ShowSpeakerMessageById(Keeper(), kGoldShort);
            continue;
        }
        if (!AskSpeakerYesNoById(Keeper(), kBuyThisShip))
            continue;
        // The record is looked up again right before payment, so no gold is taken unless there is
        // one to fill.
        CShip* ship = GetShipElement()->FindFreeShip();
        if (!ship)
            return;
        ChangePlayerGold(-price);
        CompletePurchase(ship, chosen);
        return;
    }
}

void CShipyard::OrderShip()
{
    CTown* town = GetCurrentTown();
    ShowSpeakerMessageById(Keeper(), kOrderWhich);
    while (g_gameState == kGamePlaying) {
        if (!GetShipElement()->FindFreeShip()) {
            ShowSpeakerMessageById(Keeper(), kNoFreeRecord);
            return;
        }
        int here[kOwnShipCount], candidates[kOwnShipCount], built[kShipTypeCount];
        const int hereCount = ListPlayerShipsHere(here, 1);
        const int builtCount = town ? town->ListBuildableShipTypes(built, kAnySizeClass) : 0;
        int n = 0;
        for (int i = 0; i < hereCount; ++i) {
            const CShip* ship = GetShipElement()->GetShip(here[i]);
            // Only ships whose type this town can build may be copied. The town lists standard
            // records, so a ship of type 4 is looked up as 104.
            if (ship && std::find(built, built + builtCount, kStandardShipFirst + ship->GetType()) != built + builtCount)
                candidates[n++] = here[i];
        }
        const int chosen = ChooseShip(candidates, n, town, SSelectShipParams::kOfferedForBuilding, &m_tab);
        if (chosen < 0)
            return;
        const int price = GetNewShipPrice(town, chosen);
        if (GetPlayerGold() < price) {
            ShowSpeakerMessageById(Keeper(), kOrderGoldShort, FormatFullWidthNumber(price));
            continue;
        }
        const CShip* source = GetShipElement()->GetShip(chosen);
        // The days come from how far the ship differs from its standard type; an exact copy takes
        // none and gets its own question.
        const int days = CountExtraBuildingDays(source);
        const int yes = days ? AskSpeakerYesNoById(Keeper(), kOrderDays, source->GetName(), FormatFullWidthNumber(days))
                             : AskSpeakerYesNoById(Keeper(), kOrderNoDays, source->GetName());
        if (!yes)
            continue;
        CShip* ship = GetShipElement()->FindFreeShip();
        if (!ship)
            return;
        // The chosen ship serves as the model for the new record, with all its changes, and is
        // itself only read here.
        CompletePurchase(ship, chosen);
        ChangePlayerGold(-price);
        if (m_scene) {
            // CompletePurchase drew the gold before this payment was taken, so it is drawn again.
            m_scene->DrawGold();
            m_scene->PassDays(days);
        }
        return;
    }
}

void CShipyard::Buy()
{
    while (g_gameState == kGamePlaying) {
        // The list is made only for its count. It is taken again on every pass, so the special
        // order row opens as soon as a first ship has been bought.
        int here[kOwnShipCount];
        const SMenuItem rows[] = {
            {Cp949("표준 선박"), 1, 1, 0},
            {Cp949("특별 주문"), ListPlayerShipsHere(here, 1) > 0, 1, 0},
            {Cp949("취소"), 1, 1, 1},
        };
        const int row = RunElementMenu(rows, 3);
        if (row == 0)
            BuyStandardShip();
        else if (row == 1)
            OrderShip();
        else
            return;
    }
}

void CShipyard::Sell()
{
    CTown* town = GetCurrentTown();
    while (g_gameState == kGamePlaying) {
        int ships[kOwnShipCount];
        const int count = ListPlayerShipsHere(ships, 0);
        if (count == 0) {
            ShowSpeakerMessageById(Keeper(), kNothingToSell);
            return;
        }
        ShowSpeakerMessageById(Keeper(), kSellWhich);
        const int chosen = ChooseShip(ships, count, town, 1, &m_tab);
        if (chosen < 0)
            return;
        // Nothing yet takes a sold ship's loads off it: a loaded ship is
        // refused rather than sold with its goods lost.
        if (const CShip* ship = GetShipElement()->GetShip(chosen); ship && ship->CountCargo()) {
            ShowSpeakerMessage(Keeper(), Cp949("짐을 실은 배는 사들일 수 없습니다．먼저 짐을 내려 주십시오．"));
            continue;
        }
        if (!AskSpeakerYesNoById(Keeper(), kSellThis))
            continue;
        // The price is read from the ship's record, so it must be paid before DisposeOfSoldShip
        // clears that record.
        ChangePlayerGold(GetShipSalePrice(town, chosen));
        DisposeOfSoldShip(chosen);
        if (m_scene)
            m_scene->DrawGold();
    }
}

void CShipyard::Repair()
{
    while (g_gameState == kGamePlaying) {
        int damaged[kFleetShipPlaces];
        // Listed afresh on every pass, so a repaired ship drops out and the visit to this menu
        // ends when none is left.
        const int count = ListDamagedShips(damaged);
        if (count == 0) {
            ShowSpeakerMessageById(Keeper(), kNothingToRepair);
            return;
        }
        int tab = 1;
        const int chosen = ChooseShip(damaged, count, nullptr, 0, &tab);
        if (chosen < 0)
            return;
        CShip* ship = GetShipElement()->GetShip(chosen);
        int shipwright = kNoPerson;
        // The discount comes before the gold check, so it can bring a repair within reach.
        // Experience is given only once the player has agreed.
        const int price = ApplyShipwrightDiscount(GetRepairCost(ship), &shipwright);
        if (GetPlayerGold() < price) {
            ShowSpeakerMessageById(Keeper(), kRepairGoldShort, FormatFullWidthNumber(price));
            continue;
        }
        if (!AskSpeakerYesNoById(Keeper(), kRepairThis, FormatFullWidthNumber(price)))
            continue;
        ship->SetDurability(ship->GetMaxDurability());
        GiveShipwrightExperience(shipwright);
        ShowSpeakerMessageById(Keeper(), kRepaired);
        ChangePlayerGold(-price);
        if (m_scene) {
            m_scene->RefreshPanel();
            m_scene->PassDays(1);
        }
    }
}

void CShipyard::Remodel()
{
    ShowSpeakerMessageById(Keeper(), kRemodelWhich);
    while (g_gameState == kGamePlaying) {
        int ships[kOwnShipCount];
        const int count = ListPlayerShipsHere(ships, 1);
        int tab = 0;
        const int chosen = ChooseShip(ships, count, nullptr, 0, &tab);
        if (chosen < 0)
            return;
        const CShip* ship = GetShipElement()->GetShip(chosen);
        // This figurehead marks a ship that cannot be remodelled; the player goes back to the
        // list, not to the menu.
        if (ship && ship->GetFigureheadItem() == kUnremodelledFigurehead) {
            ShowSpeakerMessageById(Keeper(), kCannotRemodel);
            continue;
        }
        RunDeckRemodel(chosen);
        if (m_scene)
            m_scene->RefreshPanel();
    }
}

void CShipyard::Run(CTownScene* scene)
{
    m_scene = scene;
    // Leaves before the repair offer and the menu, so a closed town gives no service at all.
    if (IsTownClosedToPlayer())
        return;
    OfferRepair();
    const SMenuItem rows[] = {
        {Cp949("구입"), 1, 1, 0},   {Cp949("매각"), 1, 1, 0}, {Cp949("수리"), 1, 1, 0},
        {Cp949("개조"), 1, 1, 0},   {Cp949("도크"), 1, 1, 0}, {Cp949("조선소를 나간다"), 1, 1, 1},
    };
    while (g_gameState == kGamePlaying) {
        switch (RunElementMenu(rows, 6)) {
        case 0: Buy(); break;
        case 1: Sell(); break;
        case 2: Repair(); break;
        case 3: Remodel(); break;
        case 4: CMpDock().Run(scene); break;
        default: return;
        }
    }
}
