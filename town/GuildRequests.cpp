/*
 * Runs a town guild's side of the requests, from drawing up offers to paying for finished work.
 * PrepareTownOffers drops stale offers and, when none is left, lets MakeTownOffers walk the
 * generator table; a generator lists its candidates, picks one at random and fills a free record.
 * When the player comes back, CheckRequestAtGuild either sets the achieved mark or hands over to
 * CompleteRequest, which pays through PayRequestReward and may end in PlaceTreasure. The functions
 * share the current town, the player's force and the achieved mark kept on the player person, so
 * the generators and checks need a current town to be set.
 */
#include "town/GuildRequests.h"

#include "engine/Cp949.h"
#include "engine/Random.h"
#include "game/CSoundManager.h"
#include "town/TownPlaces.h"
#include "town/TownQueries.h"
#include "ui/CRingStringBuffer.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CVillageElement.h"
#include "world/Hero.h"
#include "world/RequestReward.h"
#include "world/WorldTables.h"
#include "world/math/SDate.h"

#include <algorithm>
#include <functional>

namespace {

// Index of the map in the item table. The map is an ordinary item, and its owner decides whether
// treasure hunts and map trades can come up.
constexpr int kTreasureMap = 191;
// Exclusive end, so the loop that uses it covers fleets 0 to 62.
constexpr int kPirateFleetEnd = 63;

constexpr int kDeliveredHere = 2864;
constexpr int kThanks = 2882;
constexpr int kGoodsThanks = 2883;
constexpr int kPersonThanks = 2884;
constexpr int kDebtThanks = 2885;
constexpr int kCriminalThanks = 2886;
constexpr int kItemThanks = 2887;
constexpr int kTreasureThanks = 2888;
constexpr int kOfferMap = 2889;
constexpr int kMapTaken = 2890;
constexpr int kRewardPaid = 2891;
constexpr int kAgain = 2892;
constexpr int kReputation = 2901;
constexpr int kShareGained = 298;
constexpr int kGoldReceived = 330;
constexpr int kReputationSound = 1;
constexpr int kGoldSound = 10;

CPerson* Keeper() { return GetPlaceKeeper(kPlaceGuild); }
CForce* PlayerForce() { return GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()); }
CPlayerPerson* Player() { return GetPersonElement()->GetPlayerPerson(); }
CTown* Town(int t) { return GetTownElement()->GetTown(t); }
CItem* Item(int i) { return GetItemElement()->GetItem(i); }
CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }
int CurrentRegion()
{
    const CTown* town = GetCurrentTown();
    return town ? town->GetRegion() : kNoSeaArea;
}
// Without a player force this gives 0, so the share thresholds in the generators simply fail.
int RegionShare()
{
    const CForce* force = PlayerForce();
    return force ? force->GetShare(CurrentRegion()) : 0;
}
int TotalShare()
{
    const CForce* force = PlayerForce();
    return force ? force->GetTotalShare() : 0;
}
void Play(int effect) { g_soundManager.PlaySound(effect, 2, 1); }

// Needs n of at least 1; callers leave early or skip the draw when their list is empty.
int Pick(const int* list, int n) { return list[GetRandom(n)]; }

// The towns (index order) that pass the test.
int ListTowns(int out[kTownCount], const std::function<bool(const CTown&)>& test)
{
    int n = 0;
    for (int t = 0; t < kTownCount; ++t)
        if (const CTown* town = Town(t); town && test(*town))
            out[n++] = t;
    return n;
}
bool InRegion(const CTown& t) { return t.GetRegion() == CurrentRegion(); }
bool VisitedElsewhere(const CTown& t) { return t.IsInUse() && t.IsVisited() && !InRegion(t); }

// The items of the region not found and not kept back: placed in the world
// first; when none are, any of them whose value passes `unplaced`.
int ListHiddenItems(int out[kItemCount], int region, const std::function<bool(const CItem&)>& unplaced)
{
    int n = 0;
    for (int i = 0; i < kItemCount; ++i)
        if (const CItem* it = Item(i);
            it->GetRegion() == region && it->IsPlaced() && !it->IsDiscovered() && !it->IsReserved())
            out[n++] = i;
    // A single placed item is enough to keep the unplaced ones off the list.
    if (n)
        return n;
    // IsPlaced needs no test here: had a placed item met the other conditions, the first pass
    // would have listed it and returned.
    for (int i = 0; i < kItemCount; ++i)
        if (const CItem* it = Item(i);
            it->GetRegion() == region && !it->IsDiscovered() && !it->IsReserved() && unplaced(*it))
            out[n++] = i;
    return n;
}
// Gate shared by MakeTreasureHunt and PayRequestReward. PlaceTreasure closes it by giving the map
// to the player.
bool MapBelongsToNobody() { return Item(kTreasureMap)->GetOwner().kind == SItemOwner::kNobody; }

// The goods on sale (available) in any of the towns, without repeats.
int ListGoodsOnSale(int out[kTradingItemCount], const int* towns, int count, const std::function<bool(int)>& keep)
{
    int n = 0;
    for (int i = 0; i < count; ++i)
        for (int slot = 0; slot < kProductSlots; ++slot) {
            const int goods = Town(towns[i])->GetProductGoods(slot, 1);
            // The search through the part already filled keeps goods sold in several towns from
            // being listed twice. Repeats would raise their chance in Pick and could run past the
            // end of the caller's array.
            if (goods != kNoGoods && keep(goods) && std::find(out, out + n, goods) == out + n)
                out[n++] = goods;
        }
    return n;
}

// ---- the generators: 1 when the record was filled
using Generator = bool (*)(CRequest&);

bool MakeLetter(CRequest& r)
{
    if (TotalShare() < 5000)
        return false;
    const CTown* town = GetCurrentTown();
    // Both conditions are needed for the introduction: a total share of 12000 in a town whose
    // level 0 is 4999 still gives the recommendation.
    if (TotalShare() >= 10000 && town->GetLevel(0) >= 5000)
        r.SetIntroductionLetter();
    else
        r.SetRecommendationLetter();
    return true;
}

// The share needed grows with the village's worth: worth 0 asks for a regional share of 800, worth
// 3 for (3 + 2) * 400 = 2000.
bool MakeVillageSearch(CRequest& r)
{
    int villages[kVillageCount], n = 0;
    for (int v = 0; v < kVillageCount; ++v)
        if (const CVillage* village = GetVillageElement()->GetVillage(v);
            village && village->GetRegion() == CurrentRegion() && !village->IsDiscovered() &&
            (village->GetWorth() + 2) * 400 <= RegionShare())
            villages[n++] = v;
    if (!n)
        return false;
    r.SetVillageSearch(Pick(villages, n));
    return true;
}

bool MakePirateHunt(CRequest& r)
{
    if (RegionShare() < 1000)
        return false;
    // Holds commander indices, not fleet indices. A fleet adds at most one entry in a pass, and
    // the second pass runs only when the first found nothing, so kFleetCount is enough.
    int pirates[kFleetCount];
    const int n = ListPirateHuntTargets(pirates);
    if (!n)
        return false;
    r.SetPirateHunt(Pick(pirates, n));
    return true;
}

bool MakeTreasureHunt(CRequest& r)
{
    if (!MapBelongsToNobody())
        return false;
    int items[kItemCount];
    const int share = RegionShare();
    // The value limit applies only to unplaced items; placed ones are listed whatever they cost.
    // An unplaced item worth 30000 needs a regional share of 1500. Widening to int64_t lets value
    // and share be compared without a sign conversion.
    const int n = ListHiddenItems(items, CurrentRegion(),
                                  [share](const CItem& it) { return int64_t(it.GetValueU() / 20) <= share; });
    if (!n)
        return false;
    r.SetTreasureHunt(Pick(items, n));
    return true;
}

bool MakeItemPurchase(CRequest& r)
{
    int items[kItemCount], n = 0;
    const int here = GetCurrentTownIndex();
    for (int i = 0; i < kItemCount; ++i) {
        // Town gives null for an item that no town holds, which the test below relies on. The
        // owner must also be a town, so that the item can still be bought.
        const CTown* keeper = Town(Item(i)->GetHoldingTown());
        if (keeper && keeper->GetIndex() != here && keeper->IsCity() && keeper->IsVisited() &&
            Item(i)->GetOwner().kind == SItemOwner::kTown)
            items[n++] = i;
    }
    if (!n)
        return false;
    r.SetItemPurchase(Pick(items, n));
    return true;
}

// A person request to a visited town outside the region that passes `test`.
bool MakePersonRequest(CRequest& r, void (CRequest::*set)(int), const std::function<bool(const CTown&)>& test)
{
    int towns[kTownCount];
    const int n = ListTowns(towns, [&](const CTown& t) { return VisitedElsewhere(t) && test(t); });
    if (!n)
        return false;
    (r.*set)(Pick(towns, n));
    // The setter returns nothing; a missing target row is the only sign that it found no person
    // for the drawn town. The record is then emptied so that no half-filled offer stays behind.
    if (r.GetTargetRow() != kNoRequestTarget)
        return true;
    r.Clear();
    return false;
}
bool HasBar(const CTown& t) { return t.HasPlace(kPlaceBar); }
bool MakeCriminalChase(CRequest& r) { return MakePersonRequest(r, &CRequest::SetCriminalChase, HasBar); }
bool MakeDebtCollection(CRequest& r) { return MakePersonRequest(r, &CRequest::SetDebtCollection, HasBar); }
// The town needs a plaza or an inn, either one being enough, where the chase and the debt
// collection ask for a bar.
bool MakePersonSearch(CRequest& r)
{
    return MakePersonRequest(r, &CRequest::SetPersonSearch,
                             [](const CTown& t) { return t.HasPlace(kPlacePlaza) || t.HasPlace(kPlaceInn); });
}
bool MakeEscort(CRequest& r)
{
    return MakePersonRequest(r, &CRequest::SetEscort, [](const CTown&) { return true; });
}

bool MakeItemTransport(CRequest& r)
{
    int items[kItemCount];
    // Only items owned by the current town can be sent, and an empty list ends the attempt further
    // down.
    const int count = ListItemsByOwnerKind(items, SItemOwner::kTown, GetCurrentTownIndex());
    int towns[kTownCount];
    const int here = GetCurrentTownIndex();
    const bool far = RegionShare() >= 1000;
    const int n = ListTowns(towns, [&](const CTown& t) {
        // From a regional share of 1000 the city must lie outside the region. Below that only the
        // current town is ruled out, so a city of another region can be drawn as well.
        return t.IsCity() && t.IsInUse() && (far ? !InRegion(t) : t.GetIndex() != here);
    });
    if (!count || !n)
        return false;
    const int town = Pick(towns, n);
    r.SetItemTransport(town, Pick(items, count));
    return true;
}

bool MakeGoodsTransport(CRequest& r)
{
    const bool far = RegionShare() >= 1000;
    const int here = GetCurrentTownIndex();
    int towns[kTownCount];
    const int n = ListTowns(towns, [&](const CTown& t) {
        if (!t.IsInUse() || !t.HasPlace(kPlaceMarket) || t.GetIndex() == here)
            return false;
        // A well-known player is sent to a visited market town of another region, a lesser one to
        // a market town of this region, visited or not.
        return far ? t.IsVisited() && !InRegion(t) : InRegion(t);
    });
    if (!n)
        return false;
    const int destination = Pick(towns, n);
    int goods[kTradingItemCount];
    // The goods come from the markets of the same candidate towns, less those the destination
    // sells itself, so at least one other candidate has them on sale. The current town is not a
    // candidate, and goods sold only here do not come up.
    const int g = ListGoodsOnSale(goods, towns, n, [&](int x) { return !Town(destination)->SellsGoods(x); });
    if (!g)
        return false;
    r.SetGoodsTransport(destination, Pick(goods, g), DrawGoodsAmount());
    return true;
}

bool MakeDocumentDelivery(CRequest& r)
{
    const int here = GetCurrentTownIndex();
    int towns[kTownCount];
    // This first list is only a probe: it asks whether the region still has a city the player has
    // not visited, and its contents are overwritten below.
    int n = ListTowns(towns, [](const CTown& t) { return t.IsCity() && t.IsInUse() && InRegion(t) && !t.IsVisited(); });
    // With an unvisited city in the region, the destination is drawn from its cities other than
    // this one, visited ones included. Once they have all been visited, the document goes to
    // another region.
    if (n)
        n = ListTowns(towns, [here](const CTown& t) {
            return t.IsCity() && t.IsInUse() && InRegion(t) && t.GetIndex() != here;
        });
    else
        n = ListTowns(towns, [](const CTown& t) { return t.IsCity() && t.IsInUse() && !InRegion(t); });
    if (!n)
        return false;
    r.SetDocumentDelivery(Pick(towns, n));
    return true;
}

bool MakeGoodsPurchase(CRequest& r)
{
    const bool regionOnly = RegionShare() < 10000;
    int towns[kTownCount];
    // The list may be empty or include the current town. An empty one gives no goods and ends the
    // attempt; goods sold here are filtered out below.
    const int n = ListTowns(towns, [regionOnly](const CTown& t) { return t.IsInUse() && (!regionOnly || InRegion(t)); });
    const CTown* here = GetCurrentTown();
    const CFleet* fleet = PlayerFleet();
    int goods[kTradingItemCount];
    const int g = ListGoodsOnSale(goods, towns, n, [&](int x) {
        // Goods sold here or already in the hold are left out, since the request could otherwise
        // be met without leaving town.
        return !here->SellsGoods(x) && !(fleet && fleet->CountCargo(x) > 0);
    });
    if (!g)
        return false;
    r.SetGoodsPurchase(Pick(goods, g), DrawGoodsAmount());
    return true;
}

struct SGenerator {
    int chance; // one in this many
    Generator make;
};
// The order matters, because MakeTownOffers stops at three offers and earlier entries get the
// first claim. Chances rise down the table, and the last entry, with a chance of one in one, is
// tried whenever the walk reaches it.
const SGenerator kGenerators[] = {
    {10, MakeLetter},         {15, MakeVillageSearch},  {8, MakePirateHunt},    {7, MakeTreasureHunt},
    {6, MakeItemPurchase},    {6, MakeCriminalChase},   {6, MakeDebtCollection}, {5, MakePersonSearch},
    {4, MakeEscort},          {3, MakeItemTransport},   {3, MakeGoodsTransport}, {2, MakeDocumentDelivery},
    {1, MakeGoodsPurchase},
};

// Removes every load of the goods from the fleet.
void UnloadGoods(int goods, int loads)
{
    CFleet* fleet = PlayerFleet();
    // Takes off `loads` loads in steps of at most kMaxCargoChange, the last step taking the
    // remainder. Without a fleet nothing happens, so the caller checks the cargo first.
    while (fleet && loads > 0) {
        const int step = std::min(loads, kMaxCargoChange);
        fleet->ChangeCargo(goods, 1, -step);
        loads -= step;
    }
}

int IsRequestClient(const CRequest& r) { return r.GetClientTown() == GetCurrentTownIndex(); }
int IsRequestTarget(const CRequest& r) { return r.GetTarget() == GetCurrentTownIndex(); }
void GiveItemToTown(int item, int town) { Item(item)->SetOwner(SItemOwner::ForTown(town), 0, 0); }

} // namespace

// `out` receives person indices of commanders, ready for SetPirateHunt, and needs room for
// kFleetCount entries.
int ListPirateHuntTargets(int out[])
{
    // A commander the fixed data marks (a non-zero extra word) is never hunted.
    const auto huntable = [](const CFleet& fleet) {
        const CPerson* commander = fleet.GetCommander();
        return fleet.GetForceIndex() == kNoForce && commander && commander->GetExtra() == 0;
    };
    int n = 0;
    for (int f = 0; f < kFleetCount; ++f) {
        const CFleet* fleet = GetFleetElement()->GetFleet(f);
        // The mission target may be no town at all; Town then gives null and the fleet is passed
        // over.
        const CTown* target = fleet ? Town(fleet->GetMissionTarget()) : nullptr;
        if (fleet && fleet->IsInUse() && huntable(*fleet) && target && InRegion(*target))
            out[n++] = fleet->GetCommanderIndex();
    }
    for (int f = 0; n == 0 && f < kPirateFleetEnd; ++f) {
        const CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (fleet && !fleet->IsInUse() && huntable(*fleet) && !(fleet->GetFlags() & CFleet::kDestroyed))
            out[n++] = fleet->GetCommanderIndex();
    }
    return n;
}

int ListTownOffers(int town, int out[kMaxTownOffers])
{
    int n = 0;
    // Stopping before kPlayerRequest leaves the request the player has accepted out of the town's
    // offers.
    for (int i = 0; i < CRequestElement::kPlayerRequest && n < kMaxTownOffers; ++i)
        if (const CRequest* r = GetRequestElement()->GetRequest(i); r->IsInUse() && r->GetClientTown() == town)
            out[n++] = i;
    return n;
}

void MakeTownOffers()
{
    // Counts only offers made in this call, not those the town already has. The limit of three
    // therefore holds only if the caller starts with none, as PrepareTownOffers does.
    int made = 0;
    for (const SGenerator& g : kGenerators) {
        if (made >= kMaxTownOffers)
            return;
        // Fetched anew each round, because a successful generator has used up the previous slot. A
        // full table ends the walk before any further chance is drawn.
        CRequest* slot = GetRequestElement()->FindFreeRequest();
        if (!slot)
            return;
        if (GetRandom(g.chance) != 0)
            continue;
        // A generator that finds no candidate does not count towards the three, and its record is
        // emptied so that it stays free for the next one.
        if (g.make(*slot))
            ++made;
        else
            slot->Clear();
    }
}

void PrepareTownOffers()
{
    const int here = GetCurrentTownIndex();
    int offers[kMaxTownOffers];
    int n = ListTownOffers(here, offers);
    for (int i = 0; i < n; ++i) {
        CRequest* r = GetRequestElement()->GetRequest(offers[i]);
        // Once the player holds the wanted item, accepting the offer would complete it at once, so
        // it is withdrawn.
        if (r->GetKind() == kRequestItemPurchase && Item(r->GetItem()) && Item(r->GetItem())->IsHeldByPlayer())
            r->Clear();
    }
    // Counted again after the withdrawals. If one of three offers was withdrawn the other two
    // stand and no new one is made; only an empty list is refilled.
    if (ListTownOffers(here, offers) == 0)
        MakeTownOffers();
}

// The mark sits on the player and not in the request record, so there is one mark, and it speaks
// only for the player's current request.
int IsRequestAchieved() { return (Player()->GetFlags() & CPlayerPerson::kRequestAccomplished) != 0; }
void SetRequestAchieved(int on) { Player()->SetFlag(CPlayerPerson::kRequestAccomplished, on); }

unsigned GetCollectedDebt(const CRequest& r)
{
    // Because the mark is not tied to a record, the result means something only when `r` is the
    // player's own request.
    const SRequestTarget* target = r.GetTargetEntry();
    return r.GetKind() == kRequestDebtCollection && IsRequestAchieved() && target ? unsigned(target->GetReward())
                                                                                 : 0;
}

// Level 0 pays 200 and level 5 pays 5 * 200 + 200 = 1200.
unsigned GetAbandonPenalty() { return unsigned(Player()->GetLevel()) * 200 + 200; }

int DrawGoodsAmount()
{
    // The floor of 1 keeps the range given to GetRandom from being empty. At level 30 the sum runs
    // from 30 to 59, which divided by 15 gives 2 or 3, so the amount is 3 or 4 loads.
    const int level = std::max(1, Player()->GetLevel());
    return std::clamp((level + GetRandom(level)) / 15 + 1, 1, CRequest::kMaxAmount);
}

int ListTradableItems(int* out)
{
    int held[kItemCount];
    const int count = ListItemsByOwnerKind(held, SItemOwner::kPlayer, kNoTown);
    const CRequest* r = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest);
    const int requested = r->GetKind() == kRequestItemTransport ? r->GetItem() : kEmptyEquipmentSlot;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const CItem* item = Item(held[i]);
        if (held[i] != requested && held[i] != kTreasureMap && item->GetKind() != kItemMysterious &&
            item->GetKind() != kItemKeepsake && item->GetKind() != kItemConquerorToken &&
            item->GetKind() != kItemTokenMap)
            out[n++] = held[i];
    }
    return n;
}

// Every full 50 points of skill take one percent off: at skill 500 an item worth 2000 costs 90 *
// 2000 / 100 = 1800, and skill 49 changes nothing. The sum is unsigned, so skill must not exceed
// 5000.
unsigned GetGuildBuyPrice(unsigned value, int skill)
{
    return skill < 0 ? value : (100 - unsigned(skill) / 50) * value / 100;
}

unsigned GetGuildSellPrice(unsigned value, int skill)
{
    // Without an accountant the division comes first and drops the last digit: 2005 gives 200 * 8
    // = 1600, while skill 0 gives 80 * 2005 / 100 = 1604.
    return skill < 0 ? value / 10 * 8 : (unsigned(skill) / 50 + 80) * value / 100;
}

void CheckRequestAtGuild(CRequest& r)
{
    const int here = GetCurrentTownIndex();
    const CTown* client = Town(r.GetClientTown());
    CItem* item = Item(r.GetItem());
    const bool holds = item && item->IsHeldByPlayer();
    switch (r.GetKind()) {
    case kRequestDocumentDelivery:
        // Delivery only sets the mark here; the reward waits for the requesting town, since
        // CompleteRequest does nothing elsewhere.
        if (IsRequestTarget(r)) {
            ShowSpeakerMessageById(Keeper(), kDeliveredHere, client ? client->GetName() : "");
            SetRequestAchieved(1);
            return;
        }
        break;
    case kRequestGoodsPurchase:
        if (IsRequestClient(r) && PlayerFleet() && PlayerFleet()->CountCargo(r.GetGoods()) >= r.GetAmount()) {
            // The goods must be unloaded first, because CompleteRequest clears the player's record
            // and with it the goods and amount read here.
            UnloadGoods(r.GetGoods(), r.GetAmount());
            CompleteRequest(r);
            return;
        }
        break;
    case kRequestItemTransport:
        if (IsRequestTarget(r) && holds) {
            // Handing the item over ends the player's hold on it, so this branch cannot succeed a
            // second time for the same delivery.
            GiveItemToTown(r.GetItem(), here);
            ShowSpeakerMessageById(Keeper(), kDeliveredHere, client ? client->GetName() : "");
            SetRequestAchieved(1);
            return;
        }
        break;
    case kRequestItemPurchase:
    case kRequestTreasureHunt:
        if (IsRequestClient(r) && holds) {
            int cities[kTownCount];
            const int n = ListTowns(cities, [](const CTown& t) { return t.IsCity() && t.IsInUse(); });
            // The item leaves the player for a random city in use, not necessarily this one. With
            // no such city the player keeps it, and the request is completed all the same.
            if (n)
                GiveItemToTown(r.GetItem(), Pick(cities, n));
            CompleteRequest(r);
            return;
        }
        break;
    case kRequestIntroductionLetter:
    case kRequestRecommendationLetter:
        // Letter value 1 completes either kind, value 0 only the introduction. The value 2 set
        // afterwards completes neither.
        if (IsRequestClient(r) && (Player()->GetLetter() == 1 ||
                                   (r.GetKind() == kRequestIntroductionLetter && Player()->GetLetter() == 0))) {
            CompleteRequest(r);
            Player()->SetLetter(2);
            return;
        }
        break;
    default: break;
    }
    // Reached when no goal was met here, and also for kinds without a case above. It wipes a mark
    // earned elsewhere, so a caller must act on an existing mark before calling this.
    SetRequestAchieved(0);
}

void CompleteRequest(CRequest& r)
{
    if (!IsRequestClient(r))
        return;
    const CTradingItem* goodsRecord = GetTradingItemElement()->GetTradingItem(r.GetGoods());
    const char* goods = goodsRecord ? goodsRecord->GetName() : "";
    const char* target = r.GetTargetEntry() ? r.GetTargetEntry()->name : "";
    const char* item = Item(r.GetItem()) ? Item(r.GetItem())->GetName() : "";
    const CTown* targetTown = Town(r.GetTarget());
    // Kept at its full amount: PayRequestReward cuts only its own copy when the map is taken, so
    // the share gains below do not shrink with the gold.
    const unsigned reward = GetRequestReward(r);
    ShowSpeakerMessageById(Keeper(), kThanks);
    switch (r.GetKind()) {
    case kRequestGoodsPurchase: ShowSpeakerMessageById(Keeper(), kGoodsThanks, goods); break;
    case kRequestPersonSearch: ShowSpeakerMessageById(Keeper(), kPersonThanks, target); break;
    case kRequestDebtCollection: ShowSpeakerMessageById(Keeper(), kDebtThanks, FormatFullWidthNumber(reward)); break;
    case kRequestCriminalChase:
        ShowSpeakerMessageById(Keeper(), kCriminalThanks, target, targetTown ? targetTown->GetName() : "");
        break;
    case kRequestItemPurchase: ShowSpeakerMessageById(Keeper(), kItemThanks, item); break;
    case kRequestTreasureHunt: ShowSpeakerMessageById(Keeper(), kTreasureThanks, item); break;
    default: break;
    }
    PayRequestReward(reward);

    // The requesting town's region thinks better of the player.
    CForce* force = PlayerForce();
    CTown* town = GetCurrentTown();
    // A reward of 60000 gives 24 points; one below 2500 would round to 0 and is lifted to 1.
    const int shareGain = std::max<int>(int(reward / 2500), 1);
    ShowMessageById(kShareGained, FormatFullWidthNumber(shareGain));
    if (force && town)
        force->AddShare(town->GetRegion(), shareGain);
    const int hero = GetHero();
    if (force && town && (hero == 0 || hero == 5) && town->GetPlayerShare() < 100) {
        // Read after AddShare, so the gain just made is part of the total.
        const int64_t total = force->GetTotalShare();
        int rise = 0;
        // Favours a player whose total is small beside the reward. For a reward of 20000 the
        // limits are 1000 and 2000: a total of 800 gives 2 if the player already has a share in
        // this town, otherwise 1; 1500 gives 1 and 2000 nothing.
        if (total > 500 && total < int64_t(reward / 20) && town->GetPlayerShare() > 0)
            rise = 2;
        else if (total < int64_t(reward / 10))
            rise = 1;
        // A rise of 2 is made as two single points, and a point is announced only when ChangeShare
        // reports success.
        for (int i = 0; i < rise; ++i)
            if (town->ChangeShare(force->GetIndex(), 1, 1, 0)) {
                ShowSpeakerMessageById(Keeper(), kReputation);
                Play(kReputationSound);
            }
    }
    ShowSpeakerMessageById(Keeper(), kAgain);
    SetRequestAchieved(0);
    // Must come last: `r` is normally this same record and is empty from here on.
    GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest)->Clear();
}

void PayRequestReward(unsigned reward)
{
    bool mapTaken = false;
    if (MapBelongsToNobody()) {
        int items[kItemCount];
        const CTown* town = GetCurrentTown();
        // Opens one day in three, shifted by the town's index: town 4 qualifies on day 2, as 6
        // divides by 3, and again on day 5.
        const bool dayAllows = town && (town->GetIndex() + g_calendar.day) % 3 == 0;
        int n = 0;
        for (int i = 0; i < kItemCount; ++i)
            if (const CItem* it = Item(i); it->GetRegion() == CurrentRegion() && it->IsPlaced() &&
                                           !it->IsDiscovered() && !it->IsReserved())
                items[n++] = i;
        // Unplaced items are considered only when no placed one is left and the day allows it.
        // Unlike in MakeTreasureHunt, their value is not held against the player's share.
        if (!n && dayAllows)
            for (int i = 0; i < kItemCount; ++i)
                if (const CItem* it = Item(i);
                    it->GetRegion() == CurrentRegion() && !it->IsPlaced() && !it->IsDiscovered() && !it->IsReserved())
                    items[n++] = i;
        if (n && AskSpeakerYesNoById(Keeper(), kOfferMap)) {
            PlaceTreasure(items, n);
            mapTaken = true;
            // Heroes 0 and 5 still get a third, so 30000 becomes 10000. For the others the map
            // replaces the gold entirely, and the function ends just below without a payment
            // message.
            reward = GetHero() == 0 || GetHero() == 5 ? reward / 3 : 0;
        }
    }
    if (reward == 0)
        return;
    ShowSpeakerMessageById(Keeper(), mapTaken ? kMapTaken : kRewardPaid);
    const char* digits = FormatFullWidthNumber(reward);
    const unsigned last = reward % 10;
    // The Korean object particle follows the sound of the last digit: 2, 4, 5 and 9 are read with
    // a final vowel and take 를, the rest end in a consonant and take 을. So 1205 takes 를 and 1200
    // takes 을.
    const char* particle = last == 2 || last == 4 || last == 5 || last == 9 ? "를" : "을";
    ShowMessageById(kGoldReceived, digits, Cp949(particle));
    Play(kGoldSound);
    if (CForce* force = PlayerForce())
        force->AddGold(reward);
}

void PlaceTreasure(const int* items, int count)
{
    if (count <= 0)
        return;
    int cheapest = items[0];
    // The strict comparison keeps the earlier entry when two items cost the same.
    for (int i = 1; i < count; ++i)
        if (Item(items[i])->GetValueU() < Item(cheapest)->GetValueU())
            cheapest = items[i];
    // These three changes belong together: the item exists in the world, the player owns the map,
    // and the remembered item tells what the map leads to.
    Item(cheapest)->SetPlaced(1);
    Item(kTreasureMap)->SetOwner(SItemOwner(SItemOwner::kPlayer), 0, 0);
    Player()->SetRememberedItem(cheapest);
}
