/*
 * Runs the information menu as a loop: a row is picked, its screen opens, and the menu comes back
 * until the back row is chosen or play ends. The helpers gather record numbers into an array of
 * the caller's and hand that array to a screen. The dock and prize lists are gathered once, before
 * the menu opens, and decide whether their rows are visible; navigators, fleet ships, fleets and
 * items are gathered anew whenever their row is chosen. A helper's 0 disables its row for the rest
 * of that run.
 */
#include "game/InformationMenu.h"

#include "engine/Cp949.h"
#include "game/CGameScreens.h"
#include "game/HeldItems.h"
#include "ui/CMenuBaseView.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CRequestElement.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/Hero.h"

#include <algorithm>

namespace {

constexpr uint32_t kLayer = 401;
constexpr int kNoItemsMessage = 348;
// The item picker opens on the first tab that holds items.
constexpr int kAnyTab = 7;
// Commanders of the force's other fleets below this are the player's
// companions; the others are hired captains.
constexpr int kFirstHiredCommander = 39;

const char* const kRowTexts[kInfoRows] = {"항해사",   "배 정보",     "도크의 배", "예항중인 배",
                                          "함대 정보", "소지 아이템", "의뢰 정보", "뒤로"};

// Starts from the list of the player's fleet data and appends the commanders of the force's other
// fleets, so `out` needs room for both parts. The search through what is already listed keeps a
// person from appearing twice.
int ListNavigators(int* out)
{
    int n = GetFleetElement()->GetPlayerFleetData()->ListPersonIndexes(kListHeroInCabin | kListCabinPersons, out);
    for (int f = 0; f < kFleetCount; ++f) {
        const CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (!fleet->IsInUse() || !fleet->IsPlayerForceFleet() || fleet->IsPlayerFleet())
            continue;
        const int commander = fleet->GetCommanderIndex();
        // With the limit at 39, commander 38 is added and commander 39 is not.
        if (commander < kFirstHiredCommander && std::find(out, out + n, commander) == out + n)
            out[n++] = commander;
    }
    return n;
}

// The player's own fleet is included here, unlike in the second half of ListNavigators.
int ListForceFleets(int* out)
{
    int n = 0;
    for (int f = 0; f < kFleetCount; ++f) {
        const CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (fleet->IsInUse() && fleet->IsPlayerForceFleet())
            out[n++] = f;
    }
    return n;
}

int CollectItemsShown(int* out)
{
    int n = CollectHeldItems(out, nullptr, nullptr, kAllHeldItems);
    // The count is passed by address, so the number returned is the one left after this step.
    // ShowItems lists and recounts through this same function, which keeps its two counts
    // comparable.
    RemoveRequestedItem(out, &n);
    return n;
}

void BrowseShipList(const int* ships, int count)
{
    SSelectShipParams params;
    params.ships = ships;
    params.count = count;
    GetGameScreens().BrowseShips(params);
}

// Each returns 0 when it found nothing to show: its row is disabled then.
int ShowNavigators()
{
    int persons[kPlayerSideListMax];
    int n = ListNavigators(persons);
    if (n == 0) {
        ShowMessage(Cp949("동지가 없습니다！"));
        return 0;
    }
    GetGameScreens().BrowsePersons(persons, n, 0, 1, kLayer);
    return 1;
}

int ShowFleetShips()
{
    int ships[kFleetShipPlaces];
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    // The hero's number serves as the number of his fleet; a missing fleet counts as no ships.
    int n = fleet ? fleet->ListShipIndexes(ships, 0, 0) : 0;
    if (n == 0)
        return 0;
    BrowseShipList(ships, n);
    return 1;
}

int ShowFleets()
{
    int fleets[kFleetCount];
    int n = ListForceFleets(fleets);
    if (n == 0)
        return 0;
    while (g_gameState == kGamePlaying) {
        int row = GetGameScreens().SelectFleet(fleets, n, kLayer);
        // The screen answers with a row of the list, not a fleet number, and anything outside 0 to
        // n - 1 leaves. With fleets 0 and 7 listed, row 1 opens fleet 7.
        if (row < 0 || row >= n)
            break;
        GetGameScreens().ShowFleetInformation(fleets[row], 1, nullptr, kLayer);
    }
    return 1;
}

int ShowItems()
{
    int items[kItemCount], again[kItemCount];
    int n = CollectItemsShown(items);
    if (n == 0) {
        ShowMessageById(kNoItemsMessage);
        return 0;
    }
    // Only this list is sorted, as it is the one shown; of the later recount only the number
    // matters.
    SortItems(items, n);
    // Kept outside the loop and passed by address, so what the picker stores here carries over to
    // its next opening.
    int tab = kAnyTab;
    while (g_gameState == kGamePlaying) {
        int chosen = GetGameScreens().SelectItem(items, n, &tab, 0, kLayer);
        if (chosen == kEmptyEquipmentSlot)
            break;
        // The picker gives an item number, but the browser needs a position in the list. An item
        // that is not found gives n, and the browser then starts at 0.
        int first = int(std::find(items, items + n, chosen) - items);
        GetGameScreens().BrowseItems(items, n, first < n ? first : 0, nullptr, kLayer);
        // An item given away or lost changes the list: start again from the menu.
        if (CollectItemsShown(again) != n)
            break;
    }
    return 1;
}

} // namespace

int CollectDockShips(int* out, int town)
{
    CShipElement* ships = GetShipElement();
    if (town != kEveryVisitedTown)
        return ships->ListDockedShips(out, town);
    int n = 0;
    int docked[kOwnShipCount];
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* record = GetTownElement()->GetTown(t);
        if (!record || !record->IsInUse() || !record->IsVisited())
            continue;
        int m = ships->ListDockedShips(docked, t);
        // The second bound keeps the joined list within the 100 places of `out`: with 98 ships
        // gathered and 5 more docked, two are copied.
        for (int i = 0; i < m && n < kOwnShipCount; ++i)
            out[n++] = docked[i];
    }
    return n;
}

// `out` needs room for kOwnShipCount entries, since any of the records may qualify.
int CollectPrizeShips(int* out)
{
    int n = 0;
    for (int i = 0; i < kOwnShipCount; ++i) {
        const CShip* ship = GetShipElement()->GetShip(i);
        if (ship->IsInUse() && ship->IsPrize())
            out[n++] = i;
    }
    return n;
}

void RunInformationMenu()
{
    int docked[kOwnShipCount], prizes[kOwnShipCount];
    const int dockCount = CollectDockShips(docked, kEveryVisitedTown);
    const int prizeCount = CollectPrizeShips(prizes);
    SMenuItem rows[kInfoRows];
    for (int i = 0; i < kInfoRows; ++i)
        rows[i] = SMenuItem{Cp949(kRowTexts[i]), 1, 1, i == kInfoBack ? kMenuItemCancel : 0};
    rows[kInfoDockShips].visible = dockCount > 0;
    rows[kInfoPrizeShips].visible = prizeCount > 0;
    while (g_gameState == kGamePlaying) {
        // Read again on each round, so the row follows a request that begins or ends while another
        // screen is open.
        rows[kInfoRequest].visible = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest)->IsInUse();
        const int row = RunElementMenu(rows, kInfoRows);
        switch (row) {
        case kInfoNavigators: rows[row].enabled = ShowNavigators(); break;
        case kInfoShips: rows[row].enabled = ShowFleetShips(); break;
        case kInfoDockShips: BrowseShipList(docked, dockCount); break;
        case kInfoPrizeShips: BrowseShipList(prizes, prizeCount); break;
        case kInfoFleets: rows[row].enabled = ShowFleets(); break;
        case kInfoItems: rows[row].enabled = ShowItems(); break;
        case kInfoRequest:
            GetGameScreens().ShowRequestInformation(0, CRequestElement::kPlayerRequest, nullptr, kLayer);
            break;
        // Takes the back row and any result that is not a row of the menu.
        default: return;
        }
    }
}
