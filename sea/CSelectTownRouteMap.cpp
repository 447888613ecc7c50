/*
 * Runs the route map as a modal picker and turns its result key into a town number. A caller opens
 * the map, may pick several times while it stays open, and closes it once. The order menu works
 * this way: it picks a town, lets ValidateFleetOrder check and give the order, and asks again on
 * the same map after a refusal.
 */
#include "sea/CSelectTownRouteMap.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "ui/CMenuBaseView.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CTownElement.h"

namespace {

constexpr int kMessageNoShare = 134;
constexpr int kMessageOwnShare = 138;
constexpr int kMessagePeacefulHolder = 139;
constexpr int kMessageNoHolder = 140;
constexpr int kAskArea = 9;

// The four orders with the prompt each shows before the town is picked.
struct SOrder {
    int mission;
    int prompt;
};
// The order menu uses its row number as the index here, so its first four rows must stay in this
// sequence.
constexpr SOrder kOrders[] = {
    {kMissionTrade, 133}, {kMissionPatrol, 135}, {kMissionPortCall, 136}, {kMissionAttackPort, 137}};
constexpr int kOrderCount = 4;

} // namespace

int CSelectTownRouteMap::Open(int area)
{
    // The map gets a screen of its own before it is created. A failure pops that screen at once,
    // so Close belongs only after an Open that answered 1.
    g_displayManager.PushScreen(nullptr);
    if (!Create(area == kAskArea ? GetFleetSeaArea(kNoFleet) : area, 1, 0)) {
        g_displayManager.PopScreen();
        return 0;
    }
    Show();
    return 1;
}

int CSelectTownRouteMap::PickTown()
{
    const int result = RunModal(-1);
    // Keys from kFirstTownKey up to, but not including, kFirstVillageKey are towns; a village or
    // any other result counts as no town.
    return result >= kFirstTownKey && result < kFirstVillageKey ? result - kFirstTownKey : kNoTown;
}

void CSelectTownRouteMap::Close()
{
    Hide();
    Destroy();
    g_displayManager.PopScreen();
}

int RunSelectTownRouteMap(int area)
{
    CSelectTownRouteMap map;
    if (!map.Open(area))
        return kNoTown;
    const int town = map.PickTown();
    map.Close();
    return town;
}

int ValidateFleetOrder(int fleet, int order, int town)
{
    CFleet* f = GetFleetElement()->GetFleet(fleet);
    const CTown* t = GetTownElement()->GetTown(town);
    if (!f || !t)
        return 0;
    const CForce* force = f->GetForce();
    // A fleet without a force has share 0: trade, patrol and port call are then refused, while an
    // attack goes on to the checks below.
    const int fleetShare = force ? t->GetShare(force->GetIndex()) : 0;
    const int playerForce = CForceElement::GetPlayerForceIndex();
    const int playerShare = t->GetShare(playerForce);
    if (order == kMissionTrade || order == kMissionPortCall || order == kMissionPatrol) {
        if (fleetShare <= 0) {
            ShowMessageById(kMessageNoShare);
            return 0;
        }
    } else if (order == kMissionAttackPort) {
        if (fleetShare > 0) {
            ShowMessageById(kMessageOwnShare);
            return 0;
        }
        // An attack needs at least one holder, and each holder must be at war with the player's
        // force. With two holders, one at war and one not, the order is refused by
        // kMessagePeacefulHolder. The search stops at the first such holder, so the count is
        // complete only when none was found, which is the one case that reads it.
        int holders = 0, peaceful = 0;
        for (int i = 0; i < kTownShareSlots && !peaceful; ++i) {
            const STownShare* share = t->GetShareEntry(i);
            if (!share || share->force == kNoForce)
                continue;
            ++holders;
            const CForce* holder = GetForceElement()->GetForce(share->force);
            // A holder whose force cannot be found counts as peaceful, so the attack is refused.
            if (!holder || holder->GetRelation(playerForce) != kRelationAtWar)
                peaceful = 1;
        }
        if (playerShare > 0 || peaceful) {
            ShowMessageById(kMessagePeacefulHolder);
            return 0;
        }
        if (holders == 0) {
            ShowMessageById(kMessageNoHolder);
            return 0;
        }
    }
    // An order that is none of the four kinds reaches this point without a share check.
    f->SetMission(order, town);
    return 1;
}

// Answers 1 also when the menu is cancelled and no order was given; 0 means only that the fleet
// was not found or the map did not open.
int RunFleetOrderMenu(int fleet, int showCancel)
{
    const CFleet* f = GetFleetElement()->GetFleet(fleet);
    if (!f)
        return 0;
    CSelectTownRouteMap map;
    if (!map.Open(GetFleetSeaArea(fleet)))
        return 0;
    SMenuItem rows[kOrderCount + 1] = {
        {Cp949("해역 위임"), 1, 1, 0}, {Cp949("망보기"), 1, 1, 0}, {Cp949("기항"), 1, 1, 0},
        {Cp949("도시 공격"), 1, 1, 0}, {Cp949("취소"), showCancel ? 1 : 0, 1, 0}};
    for (;;) {
        const int choice = RunElementMenu(rows, kOrderCount + 1);
        if (choice < 0 || choice >= kOrderCount || g_gameState != kGamePlaying)
            break;
        const SOrder& order = kOrders[choice];
        int town;
        // A refused town repeats the prompt for the same order; picking none leads back to the
        // menu.
        for (;;) {
            ShowMessageById(order.prompt);
            town = map.PickTown();
            if (town == kNoTown)
                break;
            // The game may have left play while the map or a message was up, in which case the map
            // closes without asking again.
            if (ValidateFleetOrder(fleet, order.mission, town) || g_gameState != kGamePlaying) {
                map.Close();
                return 1;
            }
        }
        if (g_gameState != kGamePlaying)
            break;
    }
    map.Close();
    return 1;
}
