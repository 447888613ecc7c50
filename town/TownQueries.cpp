/*
 * Answers questions about items, forces, cargo and demands by scanning the world's tables. The
 * listing functions fill an array owned by the caller and return how many entries they wrote,
 * without checking its size. The region-based ones start from the current town's region and drop
 * forces whose leader the player has not met. ChooseTownForce goes further, showing an officer's
 * remark and letting the player pick.
 */
#include "town/TownQueries.h"

#include "screens/CSelectObjectFuncView.h"
#include "town/TownPlaces.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CTown.h"
#include "world/CTradingItemElement.h"
#include "world/Hero.h"
#include "world/WorldTables.h"

namespace {

constexpr int kConquerorToken = 8;
constexpr int kTokenMap = 9;
constexpr int kPickerLayer = 401;
constexpr SpeakerKindTable kStratagemLines = {1304, -1, 1305, -1, -1, 1306, 1307, 1308, 1309};
constexpr SpeakerKindTable kDocumentLines = {1109, -1, 1110, 1111, 1112, 1113, 1114, 1115, -1};
constexpr SpeakerKindTable kNoStratagemTarget = {1335, 1336, 1337, -1, 1338, 1339, 1340, 1341, 1342};

int KnowsLeader(const CForce* force) { return force && force->GetLeaderAcquaintance() > 0; }

int CurrentRegion()
{
    const CTown* town = GetCurrentTown();
    return town ? town->GetRegion() : 8;
}

} // namespace

// The array needs room for kItemCount entries in the worst case. The town matters only when the
// owner kind is kTown.
int ListItemsByOwnerKind(int out[], int ownerKind, int town)
{
    int n = 0;
    for (int i = 0; i < kItemCount; ++i) {
        const CItem* item = GetItemElement()->GetItem(i);
        if (!item)
            continue;
        const SItemOwner owner = item->GetOwner();
        if (owner.kind != ownerKind)
            continue;
        // Items of these two kinds are held back from the player's own list, though other owners'
        // lists still include them.
        if (ownerKind == SItemOwner::kPlayer && (item->GetKind() == kConquerorToken || item->GetKind() == kTokenMap))
            continue;
        if (ownerKind == SItemOwner::kTown && owner.index != town)
            continue;
        out[n++] = i;
    }
    return n;
}

// The array should hold kForceCount entries. The player's own force is never among them.
int ListRegionForces(int out[])
{
    int forces[kForceCount];
    const int count = CollectForcesInRegion(forces, CurrentRegion());
    const int player = CForceElement::GetPlayerForceIndex();
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (forces[i] != player && KnowsLeader(GetForceElement()->GetForce(forces[i])))
            out[n++] = forces[i];
    return n;
}

int ChooseTownForce(int excludedForce, int purpose, int allForces)
{
    int pool[kForceCount];
    int poolCount = 0;
    // A nonzero allForces lifts two limits at once: the region here and the acquaintance with the
    // leader further down.
    if (allForces)
        for (int f = 0; f < kForceCount; ++f)
            pool[poolCount++] = f;
    else
        poolCount = CollectForcesInRegion(pool, CurrentRegion());
    const int player = CForceElement::GetPlayerForceIndex();
    int candidates[kForceCount];
    int n = 0;
    for (int i = 0; i < poolCount; ++i) {
        const CForce* force = GetForceElement()->GetForce(pool[i]);
        if (pool[i] == player || pool[i] == excludedForce || !force || !force->IsInUse())
            continue;
        if (!allForces && !KnowsLeader(force))
            continue;
        candidates[n++] = pool[i];
    }
    if (n == 0) {
        // Only the stratagem has a remark for an empty list; other purposes return kNoForce
        // silently.
        if (purpose == kPickForStratagem)
            ShowOfficerMessageByKind(kPostFirstMate, kNoStratagemTarget);
        return kNoForce;
    }
    if (purpose == kPickForStratagem)
        ShowOfficerMessageByKind(kPostFirstMate, kStratagemLines);
    else if (purpose == kPickForDocument)
        ShowOfficerMessageByKind(kPostStaffOfficer, kDocumentLines);
    const int row = SelectForce(candidates, n, kPickerLayer);
    // The picker returns a row, not a force: with candidates 3, 7 and 12, row 1 means force 7. A
    // row outside the list becomes kNoForce.
    return row >= 0 && row < n ? candidates[row] : kNoForce;
}

int ListPlacedRegionItems(int out[], int region)
{
    int n = 0;
    for (int i = 0; i < kItemCount; ++i) {
        const CItem* item = GetItemElement()->GetItem(i);
        // An item must be placed but neither discovered nor have its location revealed, so one the
        // player already knows of is not listed.
        if (item && item->GetRegion() == region && item->IsPlaced() && !item->IsDiscovered() &&
            !item->IsLocationRevealed())
            out[n++] = i;
    }
    return n;
}

int FleetCarriesFashionGoods()
{
    const int fashion = GetTradingItemElement()->GetGoodsInFashion();
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    if (fashion == kNoGoods || !fleet)
        return 0;
    SCargoEntry cargo[kMaxFleetLoads];
    const int count = fleet->ListCargo(cargo);
    for (int i = 0; i < count; ++i)
        if (cargo[i].goods == fashion && cargo[i].grade == 1)
            return 1;
    return 0;
}

const STownDemand* GetLesserDemandEntry(const CTown* town)
{
    if (!town)
        return nullptr;
    const STownDemand* first = town->GetDemandEntry(0);
    const STownDemand* second = town->GetDemandEntry(1);
    // An empty second entry never wins, and an empty first one always loses to a filled second.
    // With values 30 and 20 the second is returned; equal values give the first.
    if (second->goods != kNoGoods && (first->goods == kNoGoods || first->value > second->value))
        return second;
    // If both entries are empty this still returns the first, not null, so the caller must check
    // its goods.
    return first;
}
