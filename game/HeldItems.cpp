/*
 * Lists the items within the player's reach and takes them off persons and ships. CollectHeldItems
 * writes item numbers into the caller's array, which SortItems can then put in order. Before an
 * item is taken from a person, CanUnequipItem tells whether he can spare it; ReturnItemToPlayer
 * does not ask this itself. ReturnItemToPlayer and RemoveFigurehead then change the item's owner
 * and tell the player.
 */
#include "game/HeldItems.h"

#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"

#include <utility>

namespace {

constexpr int kReturnedMessage = 344;
constexpr int kFigureheadLostMessage = 346;
constexpr int kLoseFigureheadQuestion = 347;
// The figurehead that sinks when it is taken off.
constexpr int kFragileFigurehead = 121;

constexpr ProtagonistTable kHeroNeedsItTable = {2554, 2555, 2556, 2557, 2558, 2559, 2560};
constexpr SpeakerKindTable kNeedsItTable = {2523, -1, 2524, -1, 2525, 2526, 2527, -1, 2528};

// Whether item a comes after item b.
bool Follows(const CItem& a, const CItem& b)
{
    if (a.GetKind() != b.GetKind())
        return a.GetKind() > b.GetKind();
    if (a.GetRelatedPost() != b.GetRelatedPost())
        return a.GetRelatedPost() > b.GetRelatedPost();
    // The effect value runs the other way from kind and post: of two otherwise equal items, the
    // one with 30 comes before the one with 10. Full equals do not follow each other.
    return a.GetEffectValue() < b.GetEffectValue();
}

int SayReturned(const CItem& item)
{
    return ShowMessageById(kReturnedMessage, item.GetName(), GetParticle(item.GetName(), kParticleObject));
}

} // namespace

// Appends the groups in a fixed order: hero, companions, ships, player. The array is written
// without a limit, so it needs room for everything in the groups asked for. The two flags can
// become 1 only when their group is asked for.
int CollectHeldItems(int* out, int* equipped, int* figureheads, int groups)
{
    int count = 0, wears = 0, carries = 0;
    const CPerson* hero = GetPersonElement()->GetPerson(GetHero());
    if (groups & kHeldByHero)
        for (int s = 0; hero && s < kEquipmentSlots; ++s)
            if (hero->GetEquipment(s) != kEmptyEquipmentSlot) {
                out[count++] = hero->GetEquipment(s);
                wears = 1;
            }
    for (int i = 0; i < kItemCount && (groups & kHeldByCompanions); ++i) {
        SItemOwner owner = GetItemElement()->GetItem(i)->GetOwner();
        const CPerson* holder = owner.kind == SItemOwner::kPerson ? GetPersonElement()->GetPerson(owner.index) : nullptr;
        // The hero is left out here, because his equipment belongs to the first group.
        if (holder && holder != hero && holder->IsWithPlayerFleet())
            out[count++] = i;
    }
    // The player's fleet has the hero's number as its index.
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    for (int place = 0; fleet && place < kFleetShipPlaces && (groups & kHeldByFleetShips); ++place) {
        const CShip* ship = fleet->GetShipPlace(place)->GetShip();
        if (ship && ship->GetFigureheadItem() != kEmptyEquipmentSlot) {
            out[count++] = ship->GetFigureheadItem();
            carries = 1;
        }
    }
    for (int i = 0; i < kItemCount && (groups & kHeldByPlayer); ++i)
        if (GetItemElement()->GetItem(i)->GetOwner().kind == SItemOwner::kPlayer)
            out[count++] = i;
    if (equipped)
        *equipped = wears;
    if (figureheads)
        *figureheads = carries;
    return count;
}

void SortItems(int* items, int count)
{
    if (!items)
        return;
    // Swaps each later item that belongs before position i into it, so the smallest remaining item
    // settles there. Full equals may change places. A count of 0 or 1 does nothing.
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            const CItem* a = GetItemElement()->GetItem(items[i]);
            const CItem* b = GetItemElement()->GetItem(items[j]);
            if (a && b && Follows(*a, *b))
                std::swap(items[i], items[j]);
        }
}

// 1 when the person may give up the slot: he is unknown, his cabin asks for no ability, or he
// meets its demand without the item. A refusal has already shown its message, so the caller need
// not add one.
int CanUnequipItem(int person, int slot)
{
    const CPerson* p = GetPersonElement()->GetPerson(person);
    if (!p)
        return 1;
    int cabin = GetFleetElement()->GetPlayerFleetData()->GetCabinKindOfPerson(person);
    const SCabinKind* kind = GetCabinKind(cabin);
    if (!kind || kind->ability == kAnyoneAbility || p->CanTakeCabinWithout(cabin, slot))
        return 1;
    if (p->IsPlayer())
        ShowHeroMessageByProtagonist(kHeroNeedsItTable);
    else
        ShowSpeakerMessageByKind(p, kNeedsItTable);
    return 0;
}

int ReturnItemToPlayer(int item)
{
    CItem* record = GetItemElement()->GetItem(item);
    if (!record)
        return 0;
    record->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0);
    return SayReturned(*record);
}

// A result of 1 means the figurehead left the ship, not that the player has it: for item 121 the
// owner becomes nobody and `lost` is 1. A no to the question changes nothing and gives 0.
int RemoveFigurehead(int ship, int* lost)
{
    int dummy = 0;
    // Lets the caller pass null; the flag is cleared before the first return, so it is valid on
    // every path.
    int& lostFlag = lost ? *lost : dummy;
    lostFlag = 0;
    const CShip* record = GetShipElement()->GetShip(ship);
    CItem* item = record ? GetItemElement()->GetItem(record->GetFigureheadItem()) : nullptr;
    if (!item)
        return 0;
    if (item->GetIndex() == kFragileFigurehead) {
        if (!AskYesNoById(kLoseFigureheadQuestion))
            return 0;
        SayReturned(*item);
        ShowMessageById(kFigureheadLostMessage);
        item->SetOwner(SItemOwner(SItemOwner::kNobody), CItem::kAnySlot, 0);
        lostFlag = 1;
        return 1;
    }
    SayReturned(*item);
    item->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0);
    return 1;
}
