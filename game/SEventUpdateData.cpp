/*
 * Carries out update words on the running game. The top four bits of a word pick a handler from a
 * table, and the handler cuts its own fields from the remaining bits, looks up the record they
 * name and applies the change through the world's elements. Fields are mostly range-checked before
 * use, because a field can hold numbers beyond the records it indexes. Joining and leaving the
 * player's force goes through one shared function, since cabins, captaincies and fleets must
 * change along with the force.
 */
#include "game/SEventUpdateData.h"

#include "engine/Cp949.h"
#include "game/CEvent.h"
#include "game/CTv4Game.h"
#include "game/SEventReferenceData.h"
#include "ui/CViewManager.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CSchemeElement.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"

#include <algorithm>

namespace {

constexpr int kBuiltInShipFirst = 100;
constexpr int kAnyStatus = 14;
constexpr int kEffectObtained = 1;
constexpr int kEffectJoined = 48;
constexpr int kSoundOnce = 2;
constexpr uint32_t kJoinPauseMs = 500;
constexpr int kMessageEquipped = 343;
constexpr int kMessageObtained = 366;
constexpr int kMessageJoined = 367;
constexpr int kCrewPostCount = 16; // posts 0-15; a word's 16 or more means none

CFleet* Fleet(int fleet)
{
    return GetFleetElement()->GetFleet(fleet);
}

CForce* Force(int force)
{
    // The range test comes first, so callers can pass a raw field and test only for null.
    return force >= 0 && force < kForceCount ? GetForceElement()->GetForce(force) : nullptr;
}

// Persons 0-242 (the hero's number gives the hero's own record).
CPerson* Person(int person)
{
    return person >= 0 && person < kPersonCount ? GetPersonElement()->GetPerson(person) : nullptr;
}

CItem* Item(int item)
{
    return GetItemElement()->GetItem(item);
}

bool IsFleetMission(int mission)
{
    // Relies on the missions from chase to piracy being consecutive numbers.
    return (mission >= kMissionChase && mission <= kMissionPiracy) || mission == kMissionNewlyFormed;
}

bool IsTownOrNone(int town)
{
    return (town >= 0 && town < kTownCount) || town == kNoTown;
}

bool IsForceOrNone(int force)
{
    return (force >= 0 && force < kForceCount) || force == kNoForce;
}

void PlayEffect(int effect)
{
    GetWorldHost().PlaySound(effect, kSoundOnce, 1);
}

// The home port of the player's force, 98 without one.
int PlayerHomePort()
{
    const CForce* force = Force(CForceElement::GetPlayerForceIndex());
    return force ? force->GetHomePort() : kNoTown;
}

// The town the player's fleet lies in, at sea the port it last left.
int PlayerFleetTown()
{
    const CFleet* fleet = Fleet(GetHero());
    return fleet ? fleet->GetTownIndex() : kNoTown;
}

} // namespace

const char* SEventUpdateData::GetRebuiltShipName()
{
    return Cp949("해룡호");
}

// The position in the table is the kind number, so the order must not change. Sixteen entries
// cover every value of four bits, which is why Apply needs no range check.
const SEventUpdateData::Kind SEventUpdateData::kKinds[16] = {
    &SEventUpdateData::ApplyFlag,        &SEventUpdateData::ApplyItemPlaced, &SEventUpdateData::ApplyJoinOrLeave,
    &SEventUpdateData::ApplyItemOwner,   &SEventUpdateData::ApplyRebuildShip, &SEventUpdateData::ApplyDaysPass,
    &SEventUpdateData::ApplyPerson,      &SEventUpdateData::ApplyPlayerFleet, &SEventUpdateData::ApplyFleet,
    &SEventUpdateData::ApplyForce,       &SEventUpdateData::ApplyTown,       &SEventUpdateData::ApplyScheme,
    &SEventUpdateData::ApplyCounter,     &SEventUpdateData::ApplyNothing,    &SEventUpdateData::ApplyNothing,
    &SEventUpdateData::ApplyNothing,
};

void SEventUpdateData::Apply() const
{
    (this->*kKinds[word >> kKindShift])();
}

int SEventUpdateData::SignedField(int shift, int bits) const
{
    const int v = Field(shift, bits);
    // The upper half of the range stands for negatives: in 8 bits, 127 stays 127 and 200 becomes
    // 200 - 256 = -56.
    return v >= 1 << (bits - 1) ? v - (1 << bits) : v;
}

int64_t SEventUpdateData::GetSignedScaledNumber() const
{
    // Low bits 0x002A hold 5 with two tens, giving 500; 0xFFFB holds -1 with three tens, giving
    // -1000.
    return ScaleByTens(SignedField(3, 13), Field(0, 3));
}

void SEventUpdateData::ApplyFlag() const
{
    // Bits 0-7 name the flag and bit 16 is its new value.
    g_eventFlags.Set(Field(0, 8), Field(16, 1) != 0);
}

void SEventUpdateData::ApplyItemPlaced() const
{
    if (CItem* item = Item(Field(0, 8)))
        item->SetPlaced(Field(16, 1));
}

void SEventUpdateData::ApplyJoinOrLeave() const
{
    const int person = Field(0, 8), post = Field(8, 5);
    if (!Person(person))
        return;
    // The post field reaches 31; 16 and above ask for no cabin, and the person still joins.
    JoinOrLeavePlayerForce(person, Field(16, 1), post < kCrewPostCount ? GetCabinKindOfPost(post) : kNoCabinKind);
}

void SEventUpdateData::ApplyItemOwner() const
{
    CItem* item = Item(Field(16, 8));
    if (!item)
        return;
    // A zero low byte takes the item from its owner; any other value gives it to the player.
    if (Field(0, 8) == 0) {
        item->SetOwner(SItemOwner(SItemOwner::kNobody), CItem::kAnySlot, 0);
        return;
    }
    // The sound and the message follow only a change of owner that succeeded.
    if (!item->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0))
        return;
    PlayEffect(kEffectObtained);
    ShowWorldMessage(kMessageObtained, {item->GetName(), SMessageArg::Particle(2)});
}

void SEventUpdateData::ApplyRebuildShip() const
{
    const int ship = Field(16, 3), source = kBuiltInShipFirst + Field(8, 8), town = Field(0, 8);
    CShip* record = GetShipElement()->GetShip(ship);
    // The source field can reach 100 + 255 and the town field 255, so both are tested before the
    // copy. The ship field is three bits wide and stays within 0-7.
    if (source >= kShipCount || town >= kTownCount || !record->InitFromShip(source, town))
        return;
    if (ship == 3)
        record->SetName(GetRebuiltShipName());
}

void SEventUpdateData::ApplyDaysPass() const
{
    // Each step may end the game (the player's force ruined, his fleet lost):
    // the days stop there.
    const int64_t steps = int64_t(kStepsPerDay) * Field(0, 16);
    for (int64_t i = 0; i < steps; ++i)
        if (!StepWorld())
            break;
}

void SEventUpdateData::ApplyPerson() const
{
    const int index = Field(16, 8), what = Field(8, 8), v = Field(0, 8);
    CPerson* person = Person(index);
    if (!person)
        return;
    // Numbers below kAttributeCount are attribute indexes themselves; the switch handles the ones
    // after them.
    if (what < kAttributeCount) {
        person->ChangeAttribute(what, v);
        return;
    }
    switch (what) {
    case 6: person->ChangeLifePoints(v); break;
    case 7:
    case 8:
    // The three numbers act alike: the item goes to the person in any slot, and only the player is
    // told.
    case 9: {
        CItem* item = Item(v);
        if (!item || !item->SetOwner(SItemOwner::ForPerson(index), CItem::kAnySlot, 0) || !person->IsPlayer())
            break;
        PlayEffect(kEffectObtained);
        ShowWorldMessage(kMessageEquipped,
                         {person->GetName(), SMessageArg::Particle(0), item->GetName(), SMessageArg::Particle(2)});
        break;
    }
    case 10:
        // Kept in range by comparing with kDead as the highest health value accepted; mood is
        // limited the same way by kMoodConfused.
        if (v <= kDead)
            person->SetHealth(v);
        break;
    case 11:
        if (v <= kMoodConfused)
            person->SetMood(v);
        break;
    case 12: person->RaiseAcquaintance(v, 1); break;
    // The byte counts hundreds: 3 adds 300 points.
    case 13: person->AddExperienceALevels(100u * uint32_t(v)); break;
    case 14: person->AddExperienceBLevels(100u * uint32_t(v)); break;
    case 15: {
        const int player = CForceElement::GetPlayerForceIndex();
        if (!Force(v))
            break;
        // A move between two other forces only changes the force number. Once the player's force
        // is on either side, the shared function must run so that posts are taken or given up as
        // well.
        if (v != player && person->GetForce() != player)
            person->SetForce(v);
        else
            JoinOrLeavePlayerForce(index, v == player, kNoCabinKind);
        break;
    }
    default: break;
    }
}

void SEventUpdateData::ApplyPlayerFleet() const
{
    CFleet* fleet = Fleet(GetHero());
    // The goods number matters to case 0 only; the signed amount also serves as the percentage for
    // crew and repair.
    const int goods = Field(16, 8), amount = SignedField(0, 16);
    if (!fleet)
        return;
    switch (Field(24, 4)) {
    case 0:
        if (goods < kTradingItemCount)
            fleet->ChangeCargo(goods, 3, amount);
        break;
    case 1:
    case 2: fleet->FillProvisions(); break;
    case 3: fleet->AddCrewPercent(amount); break;
    case 4: fleet->RepairPercent(amount); break;
    default: break;
    }
}

void SEventUpdateData::ApplyFleet() const
{
    // The fleet is not named directly: bit 24 and the byte above bit 16 are resolved to an index
    // first, and the result is tested before any case runs.
    const int index = FindEventFleet(Field(24, 1), Field(16, 8));
    CFleet* fleet = Fleet(index);
    if (!fleet)
        return;
    switch (Field(25, 3)) {
    case 0: fleet->Annihilate(0); break;
    case 1: fleet->AddFatigue(SignedField(0, 8)); break;
    case 2: {
        const int mission = Field(8, 8);
        // A chase always aims at the town of the player's fleet, so the word's own target byte is
        // ignored for it.
        const int target = mission == kMissionChase ? PlayerFleetTown() : Field(0, 8);
        if (IsFleetMission(mission) && IsTownOrNone(target))
            fleet->SetMission(mission, target);
        break;
    }
    case 3: {
        const int bit = Field(0, 8), on = Field(8, 1);
        // The flags are one byte wide. Clearing bit 2 of 0x05 leaves 0x01.
        if (bit >= 8)
            break;
        fleet->m_flags = uint8_t(on ? fleet->m_flags | 1u << bit : fleet->m_flags & ~(1u << bit));
        // Clearing bit 0 also revives the fleet, so that flag must not be cleared by the mask
        // alone.
        if (bit == 0 && !on)
            fleet->Revive();
        break;
    }
    case 4: ApplyFleetShip(index); break;
    default: break;
    }
}

// The ship of a place replaced by a built-in ship, while no sea scene runs
// (the ships there stand in mobile ships).
void SEventUpdateData::ApplyFleetShip(int index) const
{
    // Used without a null test: the caller has already checked this index.
    CFleet* fleet = Fleet(index);
    const int place = Field(8, 3), source = kBuiltInShipFirst + Field(0, 8);
    const CScene* scene = g_game.GetRunningScene();
    if (place >= kFleetShipPlaces || source >= kShipCount || (scene && scene->GetKind() == kSceneOcean))
        return;
    // Other forces sail the built-in record itself. The player's own fleet matches neither branch,
    // so its ships are not replaced, only packed.
    if (!fleet->IsPlayerForceFleet()) {
        fleet->LoseShip(place);
        fleet->AddShip(source, place);
    } else if (!fleet->IsPlayerFleet()) {
        // The player's force gets a ship of its own, built at its home port.
        CShip* copy = GetShipElement()->FindFreeShip();
        // The copy must succeed before the old ship is lost; with no free record or a failed build
        // the fleet keeps what it had.
        if (!copy || !copy->InitFromShip(source, PlayerHomePort()))
            return;
        copy->SetCrew(copy->GetRequiredCrew());
        fleet->LoseShip(place);
        fleet->AddShip(copy->GetIndex(), place);
    }
    fleet->PackShips();
}

void SEventUpdateData::ApplyForce() const
{
    CForce* force = Force(Field(16, 8));
    if (!force)
        return;
    const int other = Field(8, 8);
    switch (Field(24, 4)) {
    case 0: force->Ruin(); break;
    case 1: force->AddGold(GetSignedScaledNumber()); break;
    // A number outside the forces clears the overlord.
    case 2: force->SetOverlord(other < kForceCount ? other : kNoForce); break;
    case 3: {
        // The low byte is split in two: 0x23 is relation 1 with target force 3. The target is
        // passed on only for an alliance.
        const int relation = Field(5, 3), target = Field(0, 5);
        // The record holds relations 0-4 only.
        if (Force(other) && relation <= kRelationRuined)
            force->SetRelation(other, relation,
                               relation == kRelationAllied && target < kForceCount ? target : kNoForce);
        break;
    }
    case 4:
        if (Force(other))
            force->AddFriendship(other, SignedField(0, 8));
        break;
    case 5:
        if (other <= kPlanAttack)
            force->SetAiPlan(other);
        break;
    case 6:
        if (other < kForceCount)
            force->SetAiTarget(other);
        break;
    case 7: {
        // Bits 13-15 are the region and the 13 bits below a signed count of tens: 0x2005 adds 50
        // in region 1.
        const int region = Field(13, 3);
        if (region < kRegionCount)
            force->AddShare(region, 10 * SignedField(0, 13));
        break;
    }
    default: break;
    }
}

void SEventUpdateData::ApplyTown() const
{
    const int what = Field(24, 4);
    // Handled before the town lookup, because this case may read bits 16-23 as a culture or a
    // region instead of a town.
    if (what == 5) {
        ApplyTownStatus();
        return;
    }
    CTown* town = GetTownElement()->GetTown(Field(16, 8));
    const int k = Field(8, 8), b = Field(0, 8);
    if (!town)
        return;
    switch (what) {
    case 0:
        if (k < kForceCount)
            town->ChangeShare(k, SignedField(0, 8), 1, 1);
        break;
    case 1: {
        if (k >= kTradingItemCount)
            break;
        // Values 0-199 are stored as a demand; anything higher removes the demand for these goods.
        if (b > 199) {
            town->ClearDemand(k);
            break;
        }
        const STownDemand* pairs = town->GetDemandPairs();
        // The first empty pair, else the one with the higher value (pair 0
        // on a tie, but pair 1 when both are 0).
        int pair = pairs[1].value > pairs[0].value || (pairs[0].value == 0 && pairs[1].value == 0) ? 1 : 0;
        if (pairs[0].goods == kNoGoods)
            pair = 0;
        else if (pairs[1].goods == kNoGoods)
            pair = 1;
        // With both pairs filled and values 40 and 70, pair 1 is overwritten.
        town->SetDemandEntry(pair, k, b);
        break;
    }
    case 2: {
        const int place = Field(8, 4);
        if (place <= kPlaceCityGate)
            town->SetPlace(place, b & 1);
        break;
    }
    case 3:
        if (CItem* item = Item(b))
            item->SetOwner(SItemOwner::ForTown(town->GetIndex()), CItem::kAnySlot, 0);
        break;
    case 4: town->SetInUse(b & 1); break;
    default: break;
    }
}

void SEventUpdateData::ApplyTownStatus() const
{
    // A low half of 0x40E2 reads as select 1, from 14 and to 2: every town of the culture in bits
    // 16-23 changes, whatever its present status. Select 3 takes all towns.
    const int from = Field(4, 4), to = Field(0, 4), select = Field(14, 2), value = Field(16, 8);
    if (to > kStatusNormal)
        return;
    CTownElement* towns = GetTownElement();
    for (int t = 0; t < kTownCount; ++t) {
        CTown* town = towns->GetTown(t);
        const bool selected = select == 0   ? t == value
                              : select == 1 ? town->GetCultureIndex() == value
                              : select == 2 ? town->GetRegion() == value
                                            : true;
        if (selected && (from == kAnyStatus || town->GetStatus() == from))
            town->SetStatus(to, 1);
    }
}

void SEventUpdateData::ApplyScheme() const
{
    const int kind = Field(24, 4), actor = Field(19, 5), target = Field(14, 5), days = Field(8, 6);
    const CForce* acting = Force(actor);
    if (kind >= kSchemeKindCount || !acting || !Force(target))
        return;
    // The third force and the town share the low bits, so each is read only for the schemes that
    // use it. The others keep the "none" values, which pass the checks below.
    int town = kNoTown, third = kNoForce;
    if (kind == kSchemeAgreement || kind == kSchemeForgery)
        third = Field(0, 5);
    if (kind == kSchemeFleetLure || kind == kSchemeRumour || kind == kSchemeBribery)
        town = Field(0, 7);
    if (!IsForceOrNone(third) || !IsTownOrNone(town))
        return;
    CSchemeElement* schemes = GetSchemeElement();
    // Tried with a limit of 4 first, then with the full count. With no free record the word has no
    // effect.
    CScheme* slot = schemes->FindFreeScheme(0, 4);
    if (!slot)
        slot = schemes->FindFreeScheme(0, kSchemeCount);
    if (slot)
        slot->Set(kind, actor, acting->GetLeaderIndex(), target, days, town, third);
}

void SEventUpdateData::ApplyCounter() const
{
    const int n = Field(24, 2);
    // Bit 23 wins over bit 22: the first stores the current day number, the second a fixed value
    // or 0, and with neither the word adds to the counter.
    if (Field(23, 1)) {
        g_event.SetCounter(n, uint16_t(GetWorld()->GetStepCount() / kStepsPerDay));
    } else if (Field(22, 1)) {
        g_event.SetCounter(n, Field(16, 1) ? 0 : uint16_t(Field(0, 16)));
    } else {
        const uint16_t counter = g_event.GetCounter(n);
        // A counter not yet set stays so. The sum is made in int and clamped, so 65530 plus 10
        // gives 65534 instead of wrapping round.
        if (counter != CEventData::kCounterNotSet)
            g_event.SetCounter(n, uint16_t(std::clamp(counter + SignedField(0, 17), 0, 0xFFFE)));
    }
}

void JoinOrLeavePlayerForce(int person, int join, int cabinKind)
{
    CPerson* p = Person(person);
    if (!p)
        return;
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    if (join) {
        p->SetForce(CForceElement::GetPlayerForceIndex());
        p->RaiseAcquaintance(2, 1);
        if (cabinKind != kNoCabinKind) {
            // With every cabin of the kind taken, the person joins without one.
            const int cabin = data->FindFreeCabinOfKind(cabinKind);
            if (cabin != kNoFlagshipCabin)
                data->SetCabinPerson(cabin, person);
        }
        p->SetLifePoints(p->GetSkillBase(kSkillVitality, 0));
        g_viewManager.Wait(kJoinPauseMs);
        PlayEffect(kEffectJoined);
        ShowWorldMessage(kMessageJoined, {p->GetFullName(), SMessageArg::Particle(0)});
        return;
    }
    CFleet* own = Fleet(GetHero());
    const int cabin = data->FindCabinOfPerson(person);
    int place = -1;
    // Place 0 is not searched. Without a fleet the loop does not run and place stays -1.
    for (int i = 1; i < kFleetShipPlaces && place < 0 && own; ++i)
        if (own->GetPlaceCaptainIndex(i) == person)
            place = i;
    // Only the first post found is given up, in the order cabin, captaincy, fleets.
    if (cabin < kFlagshipCabins) {
        data->ClearCabin(cabin);
    } else if (place >= 0) {
        // The captain is cleared while the place still leads to the ship; removing it first would
        // lose that link.
        own->GetShipPlace(place)->GetShip()->SetCaptain(kNoPerson);
        own->RemoveShip(place, PlayerHomePort());
    } else {
        for (int f = 0; f < kFleetCount; ++f)
            if (Fleet(f)->IsInUse() && Fleet(f)->GetCommanderIndex() == person)
                Fleet(f)->Disband(kNoTown);
    }
    // Reached on every way of leaving, even when the person held no post.
    p->SetForce(kNoForce);
}
