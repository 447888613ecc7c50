/*
 * Runs the fleets: command, ships, cargo, supplies, missions, losses and the day. A fleet keeps
 * indexes and looks up its commander, town and ships in the element tables on use; its force is
 * that of its commander. A ship place names a ship record and, during an encounter, a mobile ship,
 * which SetupMobileShips assigns and ReleaseMobileShips writes back. Cargo has two forms: fleets
 * of the player's force carry it in their ships' slots, the others as one summary load with a
 * count. Annihilate ends a fleet, unless Regroup can raise it again.
 */
#include "world/CFleet.h"

#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CShipElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CTownRoute.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/PlayerFleetAtSea.h"
#include "world/SGameSeed.h"
#include "world/SeaIncidents.h"
#include "world/ShipReference.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/PersonTables.h"
#include "world/tables/ShipTables.h"

#include <algorithm>
#include <type_traits>

namespace {

// Returned by the place searches when they find nothing. Given to AddShip, it asks for the first
// free place.
constexpr int kNoPlace = 6;
constexpr int kFirstHiredCommander = 39;
constexpr int kEventShipFirst = 202;
// ListCargo can write one entry per cargo slot of every ship into a list of kMaxFleetLoads, so the
// two sizes must agree.
static_assert(kMaxFleetLoads == kFleetShipPlaces * kShipCargoSlots);

// A missing name part becomes an empty text before it reaches a %s.
const char* NamePart(const char* part)
{
    return part ? part : "";
}

} // namespace

const char* GetFleetMissionName(int mission)
{
    // The mission number is the index, so the order matters; 0 and 5 have the same wording.
    // Numbers outside the range get the fallback word.
    static const char* const names[] = {"공격", "위임", "계약", "기항", "초계", "공격", "패주", "도망", "배회", "해적"};
    return Cp949(mission >= 0 && mission <= kMissionPiracy ? names[mission] : "불명");
}

// ---- ship places

CShip* CFleetShip::GetShip() const
{
    return ship == kNoShip ? nullptr : GetShipElement()->GetShip(ship);
}

CMobileShip* CFleetShip::GetMobileShip() const
{
    return mobileShip == kNoMobileShip ? nullptr : GetMobileShipElement()->GetShip(mobileShip);
}

CShipObject* CFleetShip::GetShipObject() const
{
    // While a mobile ship is set, it stands in for the ship record. The crew and durability totals
    // read through here and so follow the encounter.
    if (CMobileShip* mobile = GetMobileShip())
        return mobile;
    return GetShip();
}

int CFleetShip::GetShipReference() const
{
    if (GetMobileShip())
        return MakeShipReference(kShipReferenceMobile, mobileShip);
    return GetShip() ? MakeShipReference(kShipReferenceRecord, ship) : kNoShipReference;
}

void CFleetShip::FreeShipObjects()
{
    if (CShip* record = GetShip())
        record->Clear();
    if (CMobileShip* mobile = GetMobileShip())
        mobile->Clear();
}

// ---- identity and standing

int CFleet::GetIndex() const
{
    return GetFleetElement()->IndexOf(this);
}

SWorldPos CFleet::GetExactPosition() const
{
    // Place 0 is the flagship. During an encounter its mobile ship has a position of its own,
    // which is preferred to the fleet's.
    if (const CMobileShip* flagship = m_places[0].GetMobileShip())
        return flagship->GetPosition();
    return m_position;
}

void CFleet::SetPosition(const SWorldPos& pos)
{
    // The remainder of a negative x is negative, so the width is added and the remainder taken
    // again: -1 becomes the last column. y does not wrap but stops at the edge. IsSound relies on
    // both ranges.
    m_position.x = ((pos.x % kWorldWidth) + kWorldWidth) % kWorldWidth;
    m_position.y = std::clamp(pos.y, 0, kWorldHeight - 1);
}

CPerson* CFleet::GetCommander() const
{
    return GetPersonElement()->GetPerson(m_commander);
}

int CFleet::GetForceIndex() const
{
    // The fleet stores no force. When its commander changes force, the fleet goes along.
    const CPerson* commander = GetCommander();
    return commander ? commander->GetForce() : kNoForce;
}

CForce* CFleet::GetForce() const
{
    return GetForceElement()->GetForce(GetForceIndex());
}

int CFleet::GetHomePort() const
{
    const CForce* force = GetForce();
    return force ? force->GetHomePort() : kNoTown;
}

int CFleet::IsPlayerFleet() const
{
    return GetIndex() == GetHero();
}

int CFleet::IsPlayerForceFleet() const
{
    int force = GetForceIndex();
    // Without the first test, a fleet with no force would match a player who has none either.
    return force != kNoForce && force == CForceElement::GetPlayerForceIndex();
}

int CFleet::IsPlayerVassalFleet() const
{
    const CForce* force = GetForce();
    return force && force->IsVassalOfPlayer();
}

int CFleet::IsPlayerOverlordFleet() const
{
    const CForce* force = GetForce();
    return force && force->IsOverlordOfPlayer();
}

int CFleet::GetRelationToPlayer() const
{
    // The order decides, as the first case that holds is returned: the player's own fleet also
    // belongs to the player's force, and vassal and overlord come before the plain relation
    // between the two forces.
    if (IsPlayerFleet())
        return kFleetOwn;
    if (IsPlayerForceFleet())
        return kFleetOfPlayerForce;
    if (IsPlayerVassalFleet())
        return kFleetVassal;
    if (IsPlayerOverlordFleet())
        return kFleetOverlord;
    const CForce* force = GetForce();
    if (!force)
        return kFleetWithoutForce;
    switch (force->GetRelation(CForceElement::GetPlayerForceIndex())) {
    case kRelationAllied: return kFleetAllied;
    case kRelationAtWar: return kFleetAtWar;
    default: return kFleetNeutral;
    }
}

int CFleet::GetNumberInForce() const
{
    int force = GetForceIndex();
    return force == kNoForce ? -1 : GetFleetElement()->GetFleetNumberInForce(GetIndex(), force);
}

const char* CFleet::GetNumberName() const
{
    // Shown one higher than the number in the force, so 2 reads as the third fleet. A fleet
    // without a force has -1 and would read 0.
    return g_ringStringBuffer.Format(Cp949("제%s함대"), FormatFullWidthNumber(GetNumberInForce() + 1));
}

const char* CFleet::GetName() const
{
    const CForce* force = GetForce();
    const CPerson* commander = GetCommander();
    // The player's force names its fleets after the commander, other forces by force and number. A
    // commander without a force counts as a pirate, and a fleet with neither gets a fixed text.
    if (force) {
        if (force->IsPlayerForce() && commander)
            return g_ringStringBuffer.Format(Cp949("%s함대"), NamePart(commander->GetFirstName()));
        return g_ringStringBuffer.Format("%s %s", force->GetName(), GetNumberName());
    }
    if (commander)
        return g_ringStringBuffer.Format(Cp949("해적 %s"), NamePart(commander->GetFamilyName()));
    return g_ringStringBuffer.Format("%s", Cp949("소속 불명함대"));
}

int CFleet::GetDefaultSpeaker() const
{
    const CForce* force = GetForce();
    const CTown* home = force ? force->GetHomePortTown() : nullptr;
    return GetStockSailorOfCulture(home ? home->GetCultureIndex() : kNoCulture);
}

CPerson* CFleet::GetDefaultSpeakerPerson() const
{
    return GetPersonElement()->GetPerson(GetDefaultSpeaker());
}

void CFleet::SetKnown(int on)
{
    if (!on) {
        m_flags = uint8_t(m_flags & ~kKnown);
        return;
    }
    // Only switching on reaches the force's leader; clearing the flag above takes no acquaintance
    // back.
    m_flags |= kKnown;
    if (const CForce* force = GetForce())
        if (CPerson* leader = force->GetLeader())
            leader->RaiseAcquaintance(1, 1);
}

int CFleet::IsInEncounter() const
{
    return GetFleetElement()->FindEncounterSlot(GetIndex()) != CFleetElement::kNoEncounterSlot;
}

int CFleet::HasHiredCommander() const
{
    return m_commander >= kFirstHiredCommander && m_commander <= kPlayerPersonIndex;
}

SProxyFleetReport* CFleet::GetProxyReport() const
{
    int i = GetIndex();
    if (i < CFleetElement::kFirstProxyFleet || i > CFleetElement::kLastProxyFleet)
        return nullptr;
    return GetFleetElement()->GetProxyFleetReport(i - CFleetElement::kFirstProxyFleet);
}

// ---- ship places

int CFleetShip::IsOutOfBattle() const
{
    const CMobileShip* mobile = GetMobileShip();
    // A ship without a mobile ship is in no battle, so it never counts as beaten.
    return mobile && (mobile->state == kMobileOutOfBattle1 || mobile->state == kMobileOutOfBattle2);
}

int CFleet::ListShipIndexes(int* out, int skipFlagship, int skipBeaten) const
{
    int n = 0;
    // The caller's array needs room for kFleetShipPlaces entries. Gaps are closed up, so a
    // position in the list is not a place number.
    for (int p = skipFlagship ? 1 : 0; p < kFleetShipPlaces; ++p)
        if (!m_places[p].IsEmpty() && !(skipBeaten && m_places[p].IsOutOfBattle()))
            out[n++] = m_places[p].ship;
    return n;
}

int CFleet::ListShipPlaces(CFleetShip* out, int skipBeaten) const
{
    int n = 0;
    for (const CFleetShip& p : m_places)
        if (!p.IsEmpty() && !(skipBeaten && p.IsOutOfBattle())) {
            // With a null list the ships are only counted, as Revive does.
            if (out)
                out[n] = p;
            ++n;
        }
    return n;
}

int CFleet::FindFreePlace() const
{
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (m_places[p].IsEmpty())
            return p;
    return kNoPlace;
}

int CFleet::FindLastShipPlace() const
{
    for (int p = kFleetShipPlaces - 1; p >= 0; --p)
        if (!m_places[p].IsEmpty())
            return p;
    return kNoPlace;
}

int CFleet::AddShip(int ship, int place)
{
    // If the fleet is full, the search gives kNoPlace again and the range check below refuses it.
    if (place == kNoPlace)
        place = FindFreePlace();
    if (place < 0 || place >= kFleetShipPlaces || !m_places[place].IsEmpty())
        return 0;
    m_places[place].SetShip(ship);
    // A ship in a fleet lies in no dock; RemoveShip sets the dock town again.
    if (CShip* record = m_places[place].GetShip())
        record->SetDockTown(kNoTown);
    return 1;
}

CShip* CFleet::RemoveShip(int place, int dockTown)
{
    CFleetShip* p = GetShipPlace(place);
    CShip* record = p ? p->GetShip() : nullptr;
    // Null is also the answer for a place that was empty, so it does not tell an empty place from
    // a wrong number.
    if (!p)
        return nullptr;
    p->SetShip(kNoShip);
    if (record)
        record->SetDockTown(dockTown);
    return record;
}

void CFleet::LoseShip(int place)
{
    if (CFleetShip* p = GetShipPlace(place)) {
        // The objects are cleared first, since they are found through the indexes that the next
        // line drops.
        p->FreeShipObjects();
        p->SetShip(kNoShip);
    }
}

int CFleet::SellShip(int place)
{
    const CShip* record = GetShipPlace(place) ? GetShipPlace(place)->GetShip() : nullptr;
    // The price is read before LoseShip clears the record. No gold is paid here; that is left to
    // the caller.
    int price = record ? record->GetPrice() : 0;
    LoseShip(place);
    return price;
}

int CFleet::PackShips()
{
    int n = 0;
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (!m_places[p].IsEmpty()) {
            // n never runs ahead of p, so a ship only moves forward into a place already empty and
            // the order is kept: ships in places 0, 2 and 4 end up in 0, 1 and 2.
            if (p != n) {
                m_places[n].SetShip(m_places[p].ship);
                // The mobile ship moves too, so that packing during an encounter does not part it
                // from its ship.
                m_places[n].SetMobileShip(m_places[p].mobileShip);
                m_places[p].SetShip(kNoShip);
            }
            ++n;
        }
    return n;
}

int CFleet::HasFigurehead(int figurehead) const
{
    for (const CFleetShip& p : m_places)
        if (const CShip* record = p.GetShip(); record && record->GetFigurehead() == figurehead)
            return 1;
    return 0;
}

int CFleet::HasShips() const
{
    return FindLastShipPlace() != kNoPlace;
}

int CFleet::FindPlaceCaptainedBy(int person) const
{
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        const CShip* s = m_places[p].GetShip();
        // Ships numbered from kNamedShipFirst on are passed over. Finding none gives -1 here, not
        // kNoPlace.
        if (m_places[p].ship < kNamedShipFirst && s && s->IsInUse() && s->GetCaptainIndex() == person)
            return p;
    }
    return -1;
}

const char* CFleet::GetPlaceShipName(int place) const
{
    const CShip* s = GetShipPlace(place) ? GetShipPlace(place)->GetShip() : nullptr;
    return s ? s->GetName() : "";
}

int CFleet::GetPlaceCaptainIndex(int place) const
{
    const CShip* s = GetShipPlace(place) ? GetShipPlace(place)->GetShip() : nullptr;
    return s ? s->GetCaptainIndex() : kNoPerson;
}

CPerson* CFleet::GetPlaceCaptain(int place) const
{
    return GetPersonElement()->GetPerson(GetPlaceCaptainIndex(place));
}

const CPerson* CFleet::GetPlaceSpeaker(int place) const
{
    const CPerson* captain = GetPlaceCaptain(place);
    return captain ? captain : GetDefaultSpeakerPerson();
}

int CFleet::SetupMobileShips(int group)
{
    // Fleets outside the player's force enter an encounter replenished; those of the player's
    // force with what they have.
    int replenish = !IsPlayerForceFleet();
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        if (m_places[p].IsEmpty())
            continue;
        // With the group's five taken, the remaining ships stay out of the
        // encounter rather than stand in for a ship that is not there.
        int number = GetMobileShipElement()->FindFreeShip(group);
        CMobileShip* mobile = GetMobileShipElement()->GetShip(number);
        if (!mobile)
            break;
        mobile->SetupFromFleet(this, p);
        if (replenish)
            mobile->Replenish(this);
        // The place learns the number only after the set-up, so GetShipObject gives the ship
        // record until then.
        m_places[p].SetMobileShip(number);
    }
    return 1;
}

void CFleet::ReleaseMobileShips()
{
    for (CFleetShip& p : m_places)
        if (CMobileShip* mobile = p.GetMobileShip()) {
            // The outcome goes back to the ship record before the mobile ship is cleared, or what
            // happened in the encounter would be lost.
            mobile->StoreToShip();
            mobile->Clear();
            p.SetMobileShip(kNoMobileShip);
        }
}

// ---- cargo

int CFleet::ListHoldShips(CShip** ships, int* holds) const
{
    int n = 0;
    for (const CFleetShip& p : m_places) {
        CShip* record = p.GetShip();
        if (!record || !record->IsInUse())
            continue;
        ships[n] = record;
        // The two arrays run in parallel. The holds are capped at the number of slots, because
        // callers use the value as a slot limit and a ship may have more hold cabins than that.
        holds[n] = std::min(record->CountCabins(kCabinCargoHold), kShipCargoSlots);
        ++n;
    }
    return n;
}

int CFleet::ListCargo(SCargoEntry* out) const
{
    int n = 0;
    if (!IsPlayerForceFleet()) {
        // The goods decide whether there is cargo, not the count: InitFromFixed sets the count to
        // 1 in any case, and ClearCargo leaves it as it was.
        if (m_cargo.goods == kNoGoods)
            return 0;
        // A count beyond what five ships hold (from a damaged record, say)
        // never writes past the caller's list.
        for (int i = 0; i < m_loadCount && n < kMaxFleetLoads; ++i)
            out[n++] = m_cargo;
        return n;
    }
    for (const CFleetShip& p : m_places)
        if (const CShip* record = p.GetShip())
            for (int s = 0; s < kShipCargoSlots; ++s)
                if (record->GetCargo(s)->goods != kNoGoods)
                    out[n++] = *record->GetCargo(s);
    return n;
}

int CFleet::CountCargo(int goods) const
{
    if (!IsPlayerForceFleet())
        return m_cargo.goods == goods ? m_loadCount : 0;
    int n = 0;
    for (const CFleetShip& p : m_places)
        if (const CShip* record = p.GetShip())
            for (int s = 0; s < kShipCargoSlots; ++s)
                n += record->GetCargo(s)->goods == goods;
    return n;
}

int CFleet::GetCargoCapacity() const
{
    CShip* ships[kFleetShipPlaces];
    int holds[kFleetShipPlaces];
    int n = ListHoldShips(ships, holds), total = 0;
    for (int i = 0; i < n; ++i)
        total += holds[i];
    return total;
}

void CFleet::LoadCargo(int goods, int grade, int price, int count)
{
    if (!IsPlayerForceFleet()) {
        m_cargo = {uint8_t(goods), uint8_t(grade), uint16_t(price)};
        // The count stops at 255, the most its field holds, and is not measured against the cargo
        // holds.
        m_loadCount = uint8_t(std::clamp(count, 0, 255));
        return;
    }
    CShip* ships[kFleetShipPlaces];
    int holds[kFleetShipPlaces];
    int n = ListHoldShips(ships, holds);
    // Slots are written from the first ship on, whatever they held. With holds of 3 and 2 and a
    // count of 4, the first ship takes three loads and the second one. Loads beyond the last hold
    // are dropped.
    for (int i = 0; i < n && count > 0; ++i)
        for (int s = 0; s < holds[i] && count > 0; ++s, --count)
            ships[i]->PutCargo(s, goods, grade, price);
}

void CFleet::ClearCargo()
{
    if (!IsPlayerForceFleet()) {
        m_cargo = SCargoEntry{};
        return;
    }
    // All slots are emptied, also those past the number of holds, so a load left there after a
    // refit goes too.
    for (const CFleetShip& p : m_places)
        if (CShip* record = p.GetShip())
            for (int s = 0; s < kShipCargoSlots; ++s)
                record->PutCargo(s, kNoGoods, 1, 0);
}

void CFleet::RemoveLoads(int count)
{
    if (!IsPlayerForceFleet()) {
        if (m_cargo.goods == kNoGoods || m_loadCount == 0 || count <= 0)
            return;
        // Never below none: removing more than are carried empties the hold.
        m_loadCount = uint8_t(std::max(0, m_loadCount - count));
        if (m_loadCount == 0)
            m_cargo = SCargoEntry{};
        return;
    }
    for (const CFleetShip& p : m_places)
        if (CShip* record = p.GetShip())
            for (int s = 0; s < kShipCargoSlots && count > 0; ++s, --count)
                record->PutCargo(s, kNoGoods, 1, 0);
}

void CFleet::ChangeCargo(int goods, int grade, int count)
{
    // The limit keeps the list further down large enough: it has room for a full fleet's loads
    // plus kMaxCargoChange new ones.
    count = std::clamp(count, -kMaxCargoChange, kMaxCargoChange);
    int own = IsPlayerForceFleet();
    if (count > 0 && !own) {
        m_cargo = {uint8_t(goods), uint8_t(grade), 0};
        m_loadCount = uint8_t(count);
        return;
    }
    if (count < 0 && !own) {
        if (m_cargo.goods != goods)
            return;
        // Taking away as much as is carried, or more, resets goods and count together. Otherwise
        // the negative count is added: 5 with -3 leaves 2.
        if (-count >= m_loadCount) {
            m_cargo = SCargoEntry{};
            m_loadCount = 0;
        } else {
            m_loadCount = uint8_t(m_loadCount + count);
        }
        return;
    }
    if (count < 0) {
        for (const CFleetShip& p : m_places)
            if (CShip* record = p.GetShip())
                for (int s = 0; s < kShipCargoSlots && count < 0; ++s)
                    if (record->GetCargo(s)->goods == goods) {
                        record->PutCargo(s, kNoGoods, 1, 0);
                        // The count climbs towards 0 with each load removed, so -2 empties the
                        // first two slots that hold these goods and then stops.
                        ++count;
                    }
        return;
    }
    if (count == 0)
        return;
    // The loads carried and the new ones, written back from the end of the
    // list over the cargo-hold slots in order. Only as many new loads are
    // taken as there are free hold slots, so no load already carried is
    // pushed out.
    SCargoEntry list[kMaxFleetLoads + kMaxCargoChange];
    int n = ListCargo(list);
    // With 10 holds, 8 loads and 5 more offered, 2 are taken. More loads than holds would make the
    // room negative, so it ends at 0.
    int room = std::max(0, GetCargoCapacity() - n);
    for (int i = 0; i < std::min(count, room); ++i)
        list[n++] = {uint8_t(goods), uint8_t(grade), 0};
    CShip* ships[kFleetShipPlaces];
    int holds[kFleetShipPlaces];
    int shipCount = ListHoldShips(ships, holds);
    // The loads are in the list by now. Emptying all slots first means that none the refill does
    // not reach keeps an old load.
    ClearCargo();
    for (int i = 0; i < shipCount; ++i)
        for (int s = 0; s < holds[i] && n > 0; ++s)
            ships[i]->SetCargo(s, list[--n]);
}

// ---- mission and port

const char* CFleet::GetMissionName() const
{
    return GetFleetMissionName(m_mission);
}

void CFleet::PutToSea()
{
    m_flags |= kAtSea;
    if (IsPlayerFleet())
        GetFleetElement()->GetPlayerFleetData()->SetDeparture(m_town);
}

void CFleet::EnterTown(int town)
{
    if (IsPlayerFleet()) {
        if (CTown* t = GetTownElement()->GetTown(town)) {
            t->SetVisited(1);
            GetWorld()->currentArea = uint8_t(t->GetRegion());
            // Fleets seen in another region are no longer known here.
            const CTown* last = GetTownElement()->GetTown(m_town);
            // m_town still holds the previous port, since it is only replaced at the end. Setting
            // it earlier would make the two regions equal and the fleets of the old region would
            // stay known.
            if (last && last->GetRegion() != t->GetRegion())
                GetFleetElement()->ForgetAllFleets();
        }
        // Every port call of the player clears the met mark of all fleets.
        for (int f = 0; f < kFleetCount; ++f)
            if (CFleet* fleet = GetFleetElement()->GetFleet(f))
                fleet->m_flags &= uint8_t(~kMet);
    } else if (!IsPlayerForceFleet() && IsInEncounter()) {
        // A fleet outside the player's force that makes port during an encounter gets fresh
        // supplies on its mobile ships, as at the encounter's start.
        for (CFleetShip& place : m_places)
            if (CMobileShip* mobile = place.GetMobileShip())
                mobile->Replenish(this);
    }
    m_flags &= uint8_t(~kAtSea);
    m_town = uint8_t(town);
}

void CFleet::GetHeading(SAngle* out) const
{
    *out = SAngle(0);
    SWorldPos next;
    // With no next point on its route, the fleet keeps heading 0.
    if (m_navigator.GetNextPointPosition(&next))
        *out = GetVectorHeading(GetDelta(m_position, next));
}

// ---- set-up and tear-down

void CFleet::Form(int commander, int town)
{
    if (SProxyFleetReport* report = GetProxyReport())
        report->Clear();
    for (CFleetShip& p : m_places)
        p.SetShip(kNoShip);
    // Set before SetKnown, which finds the force's leader through the commander.
    m_commander = uint8_t(commander);
    m_town = uint8_t(town);
    if (const CTown* t = GetTownElement()->GetTown(town))
        m_position = t->GetAnchorPosition();
    // Clearing all flags also puts the fleet into use. It has to come before SetKnown, whose mark
    // it would otherwise wipe out.
    m_flags = 0;
    m_fatigue = 0;
    SetKnown(1);
    SetMission(kMissionNewlyFormed, town);
}

void CFleet::Disband(int town)
{
    int dock = m_town;
    // In port the ships stay where they are and the argument is ignored. At sea they go to the
    // given town, or else to the home port. That is looked up through the commander, so it must
    // happen before he is dropped.
    if (IsAtSea())
        dock = town != kNoTown ? town : GetHomePort();
    for (int p = 0; p < kFleetShipPlaces; ++p)
        RemoveShip(p, dock);
    m_commander = kNoPerson;
    m_flags |= kNotInUse;
}

void CFleet::Revive()
{
    // Beaten ships don't count. With no other ship left, the fleet starts again from its fixed
    // record; otherwise clearing the flag is enough. The seed only serves the call, as InitNewGame
    // does not read it.
    if (ListShipPlaces(nullptr, 1) == 0) {
        SGameSeed seed(GetHero());
        InitNewGame(seed);
    }
    m_flags = uint8_t(m_flags & ~kNotInUse);
}

int CFleet::SetEventShip(int n)
{
    // Read before the flag changes, so that the caller learns whether the fleet was in use
    // beforehand.
    int wasInUse = IsInUse();
    for (CFleetShip& p : m_places)
        p.SetShip(kNoShip);
    // Only the built-in ships 202-206 exist for it; another number from an
    // event leaves the fleet without a ship rather than name no ship record.
    if (n >= 0 && kEventShipFirst + n < kShipCount)
        AddShip(kEventShipFirst + n, 0);
    m_flags = uint8_t(m_flags & ~kNotInUse);
    return wasInUse;
}

// ---- new game

int CFleet::InitNewGame(const SGameSeed&)
{
    const SFixedFleet* fixed = GetFleetFixedData(GetIndex());
    // Without fixed data the fleet still gets a defined state, that of an empty record.
    InitFromFixed(fixed ? *fixed : MakeEmptyFixedFleet());
    return 1;
}

void CFleet::InitFromFixed(const SFixedFleet& fixed)
{
    m_commander = fixed.commander;
    for (int p = 0; p < kFleetShipPlaces; ++p)
        m_places[p].SetShip(fixed.ships[p]);
    m_position = {fixed.x, fixed.y};
    m_town = fixed.town;
    m_fatigue = fixed.fatigue;
    m_mission = fixed.mission;
    m_target = fixed.target;
    // The fixed record has no price for the summary: 0, rather than what an
    // earlier game left in the record.
    m_cargo.goods = fixed.cargoGoods;
    m_cargo.grade = 5;
    m_cargo.price = 0;
    m_loadCount = 1;
    m_flags = fixed.flags;
    // Drops the route of an earlier game. It must precede SetMission, so that nothing the new
    // mission sets is lost.
    m_navigator.Reset();
    const SFixedTown* town = GetTownFixedData(m_town);
    // Without a fixed town there is no anchorage, and the position and mission of the record
    // stand.
    if (!town)
        return;
    SWorldPos anchorage{town->anchorX, town->anchorY};
    // The player's fleet also keeps the mission from its record; the others get a new one below.
    if (GetIndex() == GetHero()) {
        // The protagonist's own fleet keeps its place unless it has none.
        if (m_position.x == 0 || m_position.y == 0)
            m_position = anchorage;
        return;
    }
    m_position = anchorage;
    // Replaces the mission copied from the record. Commanders of category 2 wander and all others
    // call at port, with the fleet's own town as target.
    SetMission(GetPersonCategory(m_commander) == 2 ? kMissionWander : kMissionPortCall, m_town);
}

// ---- save and load

int CFleet::Transfer(CSaveDataFile& f)
{
    // Save and Load both run through this list, so its order is the layout of the saved record.
    // Moving, adding or dropping a field makes existing saves unreadable.
    int ok = f.Field(&m_commander, 0);
    for (CFleetShip& p : m_places) {
        ok &= f.Field(&p.ship, 0);
        ok &= f.Field(&p.mobileShip, 0);
    }
    // The coordinates pass through unsigned copies and are written back afterwards. On load this
    // brings in the values read; on save it changes nothing.
    uint32_t x = uint32_t(m_position.x), y = uint32_t(m_position.y);
    ok &= f.Field(&x, 0);
    ok &= f.Field(&y, 0);
    m_position = {int32_t(x), int32_t(y)};
    for (uint8_t* b : {&m_town, &m_fatigue, &m_mission, &m_target, &m_cargo.goods, &m_cargo.grade})
        ok &= f.Field(b, 0);
    ok &= f.Field(&m_cargo.price, 0);
    ok &= f.Field(&m_loadCount, 0);
    ok &= f.Field(&m_flags, 0);
    return ok;
}

bool CFleet::IsSound() const
{
    auto isTown = [](int t) { return t < kTownCount || t == kNoTown; };
    // These values are used as indexes into the tables, so each must be a real entry or its value
    // for none.
    if (m_commander > kNoPerson || !isTown(m_town) || !isTown(m_target))
        return false;
    // Positions are kept on the map: x wrapped, y within its rows.
    if (m_position.x < 0 || m_position.x >= kWorldWidth || m_position.y < 0 || m_position.y >= kWorldHeight)
        return false;
    if (m_cargo.goods >= kTradingItemCount && m_cargo.goods != kNoGoods)
        return false;
    for (const CFleetShip& p : m_places)
        if ((p.ship >= kShipCount && p.ship != kNoShip) || (p.mobileShip >= kMobileShipCount && p.mobileShip != kNoMobileShip))
            return false;
    return true;
}

int CFleet::Save(CSaveDataFile& file)
{
    Transfer(file);
    return m_navigator.Save(file);
}

int CFleet::Load(CSaveDataFile& file)
{
    Transfer(file);
    // A record that fails the check becomes an empty fleet. The navigator is loaded either way,
    // because its data come next in the file and must be consumed.
    if (!file.Check(IsSound()))
        InitFromFixed(MakeEmptyFixedFleet());
    return m_navigator.Load(file);
}

// ---- totals

namespace {

// The first mate's announcement of a new flagship, by the speaker's type.
constexpr SpeakerKindTable kNewFlagshipLines = {2730, 2731, 2732, -1, 2733, 2734, 2735, 2736, 2737};
constexpr int kSeaCreature = 197;
constexpr int kProvisionsPerStore = 100;
constexpr int kRepairCostPerPoint = 10;
constexpr int kCostPerSailor = 20;

} // namespace

// Adds up one figure over the ships. Where a mobile ship is set its figure counts in place of the
// record's, and places without a ship add nothing.
template <class F>
static int SumObjects(const CFleetShip* places, F f)
{
    int sum = 0;
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (const CShipObject* o = places[p].GetShipObject())
            sum += f(*o);
    return sum;
}

int CFleet::GetCrew() const
{
    return SumObjects(m_places, [](const CShipObject& o) { return o.GetCrew(); });
}

int CFleet::GetRequiredCrew() const
{
    return SumObjects(m_places, [](const CShipObject& o) { return o.GetRequiredCrew(); });
}

int CFleet::GetMaxCrew() const
{
    return SumObjects(m_places, [](const CShipObject& o) { return o.GetMaxCrew(); });
}

int CFleet::CountCabins(int kind) const
{
    int sum = 0;
    // Cabins are counted on the ship records, also during an encounter.
    for (const CFleetShip& place : m_places)
        if (const CShip* s = place.GetShip())
            sum += s->CountCabins(kind);
    return sum;
}

int CFleet::GetProvisions(int out[2]) const
{
    out[0] = out[1] = 0;
    for (const CFleetShip& place : m_places)
        if (const CShip* s = place.GetShip()) {
            out[0] += s->GetWater();
            out[1] += s->GetFood();
        }
    // Water is tested first: 0 means no water, with or without food, 1 water but no food, and 3
    // both.
    if (out[0] < 1)
        return 0;
    return out[1] < 1 ? 1 : 3;
}

int CFleet::GetProvisionCapacity() const
{
    // Water and food share this room, so three stores hold 300 of both together.
    return kProvisionsPerStore * CountCabins(kCabinSupplyStore);
}

int CFleet::GetDurabilityPercent() const
{
    int64_t now = 0, most = 0;
    for (const CFleetShip& place : m_places)
        if (const CShipObject* o = place.GetShipObject()) {
            now += o->GetDurability();
            most += o->GetMaxDurability();
        }
    // 150 of 400 points give 37, as the fraction is cut off. A fleet without ships gives 0, which
    // also avoids the division by zero.
    return most == 0 ? 0 : int(now * 100 / most);
}

int CFleet::IsFullyManned() const
{
    // A fleet without ships passes as fully manned; IsFullyRepaired treats it the same way.
    for (const CFleetShip& place : m_places)
        if (const CShipObject* o = place.GetShipObject())
            if (o->GetCrew() < o->GetRequiredCrew())
                return 0;
    return 1;
}

int CFleet::IsFullyRepaired() const
{
    for (const CFleetShip& place : m_places)
        if (const CShipObject* o = place.GetShipObject())
            if (o->GetDurability() < o->GetMaxDurability())
                return 0;
    return 1;
}

int CFleet::FindCrewlessPlace() const
{
    // Commander 197 is exempt: its fleet gets the answer for none found, whatever its crew.
    if (m_commander == kSeaCreature)
        return kFleetShipPlaces + 1;
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (const CShipObject* o = m_places[p].GetShipObject())
            if (o->GetCrew() <= 0)
                return p;
    return kFleetShipPlaces + 1;
}

int CFleet::HasLossToSettle() const
{
    // A fleet must have its flagship in place 0, so a gap there is a loss to settle even if the
    // other ships are sound.
    if (m_places[0].IsEmpty())
        return 1;
    // Asked after every step of every fleet at sea: the tables are looked up
    // once, and each ship object is read as what it is (a ship record or a
    // mobile ship), without a call through the common base.
    auto lost = [](const auto* o) {
        using T = std::remove_cv_t<std::remove_pointer_t<decltype(o)>>;
        // The T:: prefix bypasses the virtual call, so T must be the exact class of the object.
        // Broken ships count only while in use, ships without crew in any case, and a null object
        // is no loss.
        return o && ((o->T::IsInUse() && o->T::GetDurability() <= 0) || o->T::GetCrew() <= 0);
    };
    CShipElement* ships = GetShipElement();
    CMobileShipElement* mobiles = GetMobileShipElement();
    for (const CFleetShip& place : m_places)
        if (!place.IsEmpty() &&
            (place.mobileShip != kNoMobileShip ? lost(mobiles->GetShip(place.mobileShip)) : lost(ships->GetShip(place.ship))))
            return 1;
    return 0;
}

int CFleet::CountOarShips(int* shipCount) const
{
    int oars = 0, ships = 0;
    for (const CFleetShip& place : m_places)
        if (const CShip* s = place.GetShip()) {
            ++ships;
            oars += s->HasCabinOfKind(kCabinOars);
        }
    if (shipCount)
        *shipCount = ships;
    return oars;
}

int CFleet::IsRowing() const
{
    // Rowing stops when fatigue reaches 50, except in an ocean battle.
    return m_fatigue < 50 || IsOceanBattle();
}

// ---- supplies, crew and repairs

static int GetWaterShare()
{
    return GetPersonElement()->GetPlayerPerson()->GetProvisionShare();
}

int CFleet::FillProvisions()
{
    if (!IsPlayerForceFleet())
        return 0;
    const int share = GetWaterShare();
    for (CFleetShip& place : m_places)
        if (CShip* s = place.GetShip()) {
            const int capacity = kProvisionsPerStore * s->CountCabins(kCabinSupplyStore);
            // The share is a percentage for water, and food gets the rest, so both always fill the
            // stores: 300 at a share of 35 gives 105 water and 195 food.
            const int water = capacity * share / 100;
            s->SetWater(water);
            s->SetFood(capacity - water);
        }
    return 1;
}

// Spreads one stock over the ships in place order. Each ship takes water and food by the player's
// share and fills what is short of one with the other. The two parameters carry the remainder to
// the next ship. When the stock runs out, later ships are left as they are; what is over after the
// last ship is dropped.
void CFleet::StoreProvisions(int water, int food, int addCurrent)
{
    const int share = GetWaterShare();
    for (CFleetShip& place : m_places) {
        CShip* s = place.GetShip();
        if (!s || !s->IsInUse())
            continue;
        // The ship's supplies are overwritten below, so its present ones are put into the stock
        // first if they are to be kept.
        if (addCurrent) {
            water += s->GetWater();
            food += s->GetFood();
        }
        const int capacity = kProvisionsPerStore * s->CountCabins(kCabinSupplyStore);
        const int w = capacity * share / 100;
        const int f = capacity - w;
        if (water >= w && food >= f) {
            s->SetWater(w);
            s->SetFood(f);
            water -= w;
            food -= f;
        } else if (water < w && food >= f) {
            s->SetWater(water);
            // Example with room for 200 and a share of 50: 30 water and 500 food give the ship 30
            // and 170, and 330 food go on to the next. With only 120 food it takes both remainders
            // and the work ends.
            if (food >= capacity - water) {
                s->SetFood(capacity - water);
                food -= capacity - water;
                water = 0;
            } else {
                s->SetFood(food);
                return;
            }
        } else if (food < f && water >= w) {
            s->SetFood(food);
            // The mirror case: too little food, and water fills the rest of the room.
            if (water >= capacity - food) {
                s->SetWater(capacity - food);
                water -= capacity - food;
                food = 0;
            } else {
                s->SetWater(water);
                return;
            }
        } else {
            // Both fall short of their share, so this ship takes all that is left.
            s->SetWater(water);
            s->SetFood(food);
            return;
        }
    }
}

void CFleet::AddCrewPercent(int percent)
{
    for (CFleetShip& place : m_places)
        if (CShipObject* o = place.GetShipObject()) {
            const int most = o->GetMaxCrew();
            // A loss of 100 percent or more is the one way to take a crew down to 0; smaller
            // losses leave a sailor aboard.
            if (percent <= -100) {
                o->SetCrew(0);
                continue;
            }
            // A ship that carries no crew at all stays at 0: the range 1..0
            // is empty.
            const int least = most < 1 ? 0 : 1;
            // The percentage is of the full crew, not of the present one: with room for 40 and 15
            // aboard, -50 takes off 20 and the result is raised to 1.
            o->SetCrew(std::clamp(o->GetCrew() + percent * most / 100, least, std::max(most, 0)));
        }
}

void CFleet::RepairPercent(int percent)
{
    for (CFleetShip& place : m_places)
        if (CShipObject* o = place.GetShipObject())
            o->AddDurability(percent * o->GetMaxDurability() / 100);
}

int CFleet::RefitInPort()
{
    int cost = 0;
    for (CFleetShip& place : m_places) {
        CShip* s = place.GetShip();
        if (!s)
            continue;
        const int most = s->GetMaxDurability();
        if (s->GetDurability() < most) {
            // Ten per point: a ship at 70 of 100 costs 300. The sum is only returned, and the
            // caller has to charge it.
            cost += (most - s->GetDurability()) * kRepairCostPerPoint;
            s->SetDurability(most);
        }
        if (s->GetCrew() < s->GetRequiredCrew()) {
            // Hiring starts only below the required crew but then goes to the halfway crew. From
            // 10 to 25 sailors costs 300.
            const int crew = s->GetHalfwayCrew();
            cost += (crew - s->GetCrew()) * kCostPerSailor;
            s->SetCrew(crew);
        }
    }
    return cost;
}

int CFleet::PickFlagship()
{
    int best = -1, bestDurability = 0;
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (const CShipObject* o = m_places[p].GetShipObject())
            if (o->GetDurability() > bestDurability) {
                best = p;
                bestDurability = o->GetDurability();
            }
    // 0 means the flagship is already the strongest, -1 that no ship has durability left. On equal
    // durability the lower place wins, so a flagship is not replaced by its equal.
    if (best <= 0)
        return 0;
    // Whole places are exchanged, so a mobile ship stays with its ship record. From here on, place
    // 0 names the new flagship, as the message below expects.
    std::swap(m_places[0], m_places[best]);
    if (IsPlayerFleet()) {
        CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
        const CPerson* mate = GetPersonElement()->GetPerson(data->FindPostSpeaker(1));
        ShowWorldSpeakerMessage(mate, PickMessageBySpeakerKind(mate, kNewFlagshipLines), {GetPlaceShipName(0)});
        data->ClearCabins();
        if (CShip* flagship = m_places[0].GetShip())
            flagship->SetCaptain(GetHero());
    }
    return 1;
}

// ---- losses

namespace {

constexpr int kRegroupReserve = 1000;
constexpr int kGameOverByLoss = 0;

// The ship's price plus the reserve lies below the force's gold: it is
// paid.
bool Buy(CForce* force, int ship)
{
    const CShip* record = GetShipElement()->GetShip(ship);
    if (!record)
        return false;
    const int64_t price = record->GetPrice();
    // The gold must exceed price and reserve: a ship at 4000 needs at least 5001.
    if (price + kRegroupReserve >= int64_t(force->GetGold()))
        return false;
    force->AddGold(-price);
    return true;
}

} // namespace

// Removes the fleet with all its ships. The player's own fleet ends the game. Another fleet of the
// player's force leaves its commander dying. A force leader's fleet outside it may regroup, unless
// noRegroup is set, and its failure ruins the force. Returns 0 if the fleet lives on through
// Regroup, else 1.
int CFleet::Annihilate(int noRegroup)
{
    GetFleetElement()->RemoveFromEncounter(GetIndex());
    for (int p = 0; p < kFleetShipPlaces; ++p)
        LoseShip(p);
    bool ruin = false;
    CForce* force = GetForce();
    if (IsPlayerForceFleet()) {
        if (IsPlayerFleet()) {
            g_gameState = kGameOver;
            GetWorldHost().SetGameOverKind(kGameOverByLoss);
        } else if (CPerson* commander = GetCommander()) {
            commander->AddExperience(100, 500, 1);
            commander->SetHealth(kDying);
            // Halves the life points but leaves at least one: 7 becomes 3, and 1 stays 1.
            commander->SetLifePoints(std::max(1, commander->GetLifePoints() / 2));
        }
    } else if (force && !noRegroup && m_commander == force->GetLeaderIndex()) {
        if (Regroup(m_commander, kNoTown)) {
            if (CPerson* leader = force->GetLeader())
                leader->AddExperience(100, 600, 1);
            return 0;
        }
        ruin = true;
    }
    m_flags |= kNotInUse | kDestroyed;
    // Ruin waits until the fleet is marked as destroyed, so that the force is wound up with this
    // fleet already out of use.
    if (ruin)
        force->Ruin();
    return 1;
}

int CFleet::Regroup(int commander, int town)
{
    // Set first, because the force is found through the commander.
    m_commander = uint8_t(commander);
    CForce* force = GetForce();
    const CTown* home = force ? force->GetHomePortTown() : nullptr;
    if (!home)
        return 0;
    // 1. The fleet's own fixed ships, each where it stood.
    int bought = 0;
    if (const SFixedFleet* fixed = GetFleetFixedData(GetIndex()))
        for (int p = 0; p < kFleetShipPlaces; ++p)
            if (fixed->ships[p] != kNoShip && m_places[p].IsEmpty() && Buy(force, fixed->ships[p])) {
                // The place was found empty before Buy took the gold, so AddShip does not refuse a
                // ship already paid for.
                AddShip(fixed->ships[p], p);
                ++bought;
            }
    // 2. None paid for: the force's other fleets hand over their ships and
    // are wiped out. A ship goes to its own place when that is free, else to
    // the first free one; one that finds none goes down with its fleet, so
    // no ship is left in no fleet.
    if (bought == 0) {
        int others[kFleetCount];
        const int n = GetFleetElement()->ListFleetsOfForce(force->GetIndex(), others);
        int handed = 0;
        for (int i = 0; i < n; ++i) {
            CFleet* other = GetFleetElement()->GetFleet(others[i]);
            if (other == this)
                continue;
            ++handed;
            // Only the ship numbers change hands, so the state from an encounter must be in the
            // ship records before they move.
            other->ReleaseMobileShips();
            for (int p = 0; p < kFleetShipPlaces; ++p) {
                const int ship = other->m_places[p].ship;
                if (ship == kNoShip)
                    continue;
                const int to = m_places[p].IsEmpty() ? p : FindFreePlace();
                if (to == kNoPlace)
                    continue;
                // The old place is emptied before the other fleet is annihilated. Otherwise
                // LoseShip would clear the record of a ship that now sails here.
                other->m_places[p].SetShip(kNoShip);
                AddShip(ship, to);
            }
            // Only the fleet of the force's leader regroups, so this call does not lead back here
            // as long as the leader commands no second fleet.
            other->Annihilate(0);
        }
        // Fleets are counted, not ships: 0 means that the force has no other fleet, and regrouping
        // fails.
        if (handed == 0)
            return 0;
    }
    // 3. Short of four: stock ships of the types the home port's yard
    // builds, into the empty places among the first four. A yard that builds
    // none has nothing to offer.
    if (bought < 4) {
        // After a handover bought is still 0, so this step also fills the gaps which that left
        // among the first four places.
        int types[kShipTypeCount];
        const int n = home->ListBuildableShipTypes(types, kAnySizeClass);
        for (int p = 0; p < 4 && n > 0; ++p) {
            if (!m_places[p].IsEmpty())
                continue;
            // The type number serves as the number of the stock ship. It is drawn anew for each
            // place, so one type can come up more than once.
            const int ship = types[GetRandom(n)];
            if (Buy(force, ship))
                AddShip(ship, p);
        }
    }
    // 4. To the town, or home; it rests and retreats there.
    const CTown* to = GetTownElement()->GetTown(town != kNoTown ? town : force->GetHomePort());
    if (to) {
        m_town = uint8_t(to->GetIndex());
        m_position = to->GetAnchorPosition();
    }
    m_fatigue = 0;
    SetKnown(0);
    RetreatToBase();
    // Places whose ship could not be paid for are still empty; packing closes them and brings a
    // ship into place 0.
    PackShips();
    m_flags = uint8_t(m_flags & ~kNotInUse);
    return 1;
}

void CFleet::RetreatToBase()
{
    int target = GetHomePort();
    if (target == kNoTown) {
        int neighbours[CTownRoute::kMaxNeighbours];
        // Without a home port the fleet makes for a random neighbour of its town. A town number
        // outside the table gives no neighbours, so only the fallback is left and the mission
        // stays unchanged.
        const int n = m_town < kTownCount ? g_townRoute.GetNeighbours(m_town, neighbours) : 0;
        target = PickRandom(neighbours, n, int(kNoTown));
    }
    if (target != kNoTown)
        SetMission(kMissionRetreat, target);
}

// ---- the day

void CFleet::OnDayStart()
{
    if (IsPlayerFleet())
        OnPlayerFleetDay();
    else
        OnComputerFleetDay();
}

void CFleet::OnPlayerFleetDay()
{
    if (!IsAtSea()) {
        // In port the crew recovers 2 to 6 points a day, and the steps below are left out.
        AddFatigue(-(2 + GetRandom(5)));
        return;
    }
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    int shortfall[2];
    // Eating comes first, since what was lacking then goes into the day's fatigue.
    data->ConsumeProvisions(shortfall);
    AddFatigueAtSea(*this, shortfall);
    AgeIncident();
    RepairByShipwright(*this);
    SPersonKind persons[kPlayerSideListMax];
    const int n = ListPersonsOnBoard(persons);
    UpdatePersonsOnBoard(persons, n, data->GetIncident());
    // Asked after AgeIncident has had its turn, so a day on which an incident ends can already
    // bring a new happening, with a chance of one in 30.
    if (data->GetIncident() == kNoIncident && GetRandom(30) == 0)
        DrawHappening(persons, n);
    // The incident is read again, so that a change made by DrawHappening counts on the same day.
    GiveIncidentExperience(data->GetIncident(), persons, n);
}
