/*
 * Carries ships through a sea battle or through sailing in view, together with their guns, the
 * shells in flight and what drifts around them. SetupFromFleet copies a fleet place into a mobile
 * ship, play then changes that copy, and the ship record sees the result only once StoreToShip is
 * called. Position alone ties things together: gun n belongs to ship n, and ship n / 5 names the
 * encounter slot from which side and fleet are looked up anew. Launching a shell starts its gun's
 * reload, and Step then moves the shell until it frees itself. Saving and loading share one field
 * order, which is therefore the file format.
 */
#include "world/CMobileShipElement.h"

#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CItemElement.h"
#include "world/COceanMapData.h"
#include "world/CPerson.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/ShipReference.h"
#include "world/math/IntSqrt.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/PersonTables.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Types 34 and above are sea creatures and drifting things, except 38.
constexpr int kFirstCreatureType = 34;
constexpr int kFigureheadKeepsAfloat = 7;
constexpr int kFigureheadStubborn = 11; // keeps afloat and manned, for the others
// An item number, unlike the two figurehead numbers above: item 114 is figurehead 0, so 121 is
// figurehead 7, the one that keeps a ship afloat.
constexpr int kUntakableFigurehead = 121;

int IsRealShip(const CShipObject& s) { return s.GetType() < kFirstCreatureType; }

} // namespace

int CMobileShip::GetIndex() const
{
    return GetMobileShipElement()->IndexOf(this);
}

int CMobileShip::InitNewGame(const SGameSeed&)
{
    Clear();
    return 1;
}

void CMobileShip::Clear()
{
    // Only the ship number marks a place as empty; position, crew and durability keep their old
    // values and mean nothing until the next set-up.
    if (ship != kNoShip) {
        ship = kNoShip;
        if (CBattleGun* gun = GetGun())
            gun->Clear();
    }
}

SEncounterSlot* CMobileShip::GetEncounterSlot() const
{
    // Five ships share a slot: 0-4 use slot 0 and 15-19 slot 3, so ship 13 belongs to slot 2.
    return GetFleetElement()->GetEncounterSlot(GetIndex() / 5);
}

int CMobileShip::GetFleetIndex() const
{
    const SEncounterSlot* slot = GetEncounterSlot();
    return slot ? slot->fleet : kNoFleet;
}

int CMobileShip::IsPlayerSideShip() const
{
    const SEncounterSlot* slot = GetEncounterSlot();
    return slot && slot->IsPlayerSide();
}

int CMobileShip::IsPlayerFlagship() const
{
    // The hero's number serves as the number of the player's own fleet, here and in the post
    // lookups below.
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    return fleet && fleet->GetShipPlace(0)->GetMobileShip() == this;
}

void CMobileShip::SetDurability(int value)
{
    // Tests the value asked for, before a figurehead can raise it. The division drops the
    // remainder: with a most of 50 the limit is 12, so 11 sets the bit and 12 does not. Nothing
    // here clears the bit again; ResetState does.
    if (IsRealShip(*this) && value < GetMaxDurability() / 4)
        secondState |= kBreakingOff;
    const SEncounterSlot* slot = GetEncounterSlot();
    // Compares with kPlayer itself rather than asking IsPlayerSide, because figurehead 11 is
    // refused only to the player's own fleet. A ship without a slot counts as not his.
    const int ownFleet = slot && slot->side == SEncounterSlot::kPlayer;
    const int figurehead = GetFigurehead();
    if (value <= 0 && (figurehead == kFigureheadKeepsAfloat || (figurehead == kFigureheadStubborn && !ownFleet)))
        value = 1;
    // Negative values must be cut off before the narrowing, or -1 would be stored as 65535.
    durability = uint16_t(std::max(value, 0));
}

void CMobileShip::SetCrew(int value)
{
    if (IsRealShip(*this) && value < GetRequiredCrew() / 4)
        secondState |= kBreakingOff;
    const SEncounterSlot* slot = GetEncounterSlot();
    const int ownFleet = slot && slot->side == SEncounterSlot::kPlayer;
    // Figurehead 7 has no say here: it saves the hull but not the crew.
    if (value <= 0 && GetFigurehead() == kFigureheadStubborn && !ownFleet)
        value = 1;
    crew = uint16_t(std::max(value, 0));
}

int CMobileShip::SetupFromFleet(CFleet* fleet, int place)
{
    const CShip* record = fleet ? fleet->GetShipPlace(place) ? fleet->GetShipPlace(place)->GetShip() : nullptr : nullptr;
    if (!record)
        return 0;
    ship = uint8_t(record->GetIndex());
    SWorldPos pos = fleet->GetPosition();
    // The fleet's position is in map units and the ship's in fine units; GetPosition divides by
    // the same scale.
    x = pos.x * kFineScale;
    y = pos.y * kFineScale;
    fleet->GetHeading(&heading);
    // Written directly, not through the setters, so a damaged record is copied as it is, without
    // the figurehead rules.
    durability = uint16_t(record->GetDurability());
    crew = uint16_t(record->GetCrew());
    ResetState();
    return 1;
}

int CMobileShip::StoreToShip()
{
    CShip* record = GetShipRecord();
    if (!record)
        return 0;
    // Records from kOwnShipCount up are left unchanged, yet the call still returns 1; 0 means only
    // that there is no ship record.
    if (ship < kOwnShipCount) {
        record->SetDurability(durability);
        record->SetCrew(crew);
    }
    return 1;
}

void CMobileShip::Replenish(CFleet* fleet)
{
    const CForce* force = fleet ? fleet->GetForce() : nullptr;
    // A fleet with a force is judged by the leader alone: if there is none, the random sum of 300
    // to 599 is used and the commander is not asked.
    const CPerson* judge = force ? force->GetLeader() : fleet ? fleet->GetCommander() : nullptr;
    int skills = 0;
    if (judge) {
        for (int s = 0; s < kSkillCount; ++s)
            skills += judge->GetSkill(s);
    } else {
        skills = 300 + GetRandom(300);
    }
    int required = GetRequiredCrew(), most = GetMaxCrew();
    // With 20 required, 80 at most and skills adding up to 300, this gives 20 + 60 * 300 / 600 =
    // 50, and the random part adds 0 to 5. The clamp then keeps strong leaders from exceeding the
    // most.
    int value = required + (most - required) * skills / 600 - GetRandom(6) + 5;
    SetCrew(std::clamp(value, 0, most));
    SetDurability(GetMaxDurability());
}

namespace {

// The person who works a post on the ship, by the rule of GetPersonSkill;
// null for the player's flagship, whose posts the fleet data answers.
const CPerson* PostWorker(const CMobileShip& ship)
{
    if (ship.GetFleetIndex() != GetHero()) {
        const CFleet* fleet = GetFleetElement()->GetFleet(ship.GetFleetIndex());
        return fleet ? fleet->GetCommander() : nullptr;
    }
    const CShip* record = ship.GetShipRecord();
    return record ? record->GetCaptainPerson() : nullptr;
}

} // namespace

int CMobileShip::GetPersonSkill(int post, int skill) const
{
    // Must come before PostWorker, which would name the flagship's captain for any post. On other
    // ships the post makes no difference: one person answers for all of them.
    if (IsPlayerFlagship())
        return GetFleetElement()->GetPlayerFleetData()->GetPostSkill(post, skill, 0);
    const CPerson* p = PostWorker(*this);
    return p ? p->GetSkill(skill) : 0;
}

int CMobileShip::GetPersonAttribute(int post, int attribute) const
{
    if (IsPlayerFlagship())
        return GetFleetElement()->GetPlayerFleetData()->GetPostAttribute(post, attribute);
    const CPerson* p = PostWorker(*this);
    return p ? p->GetAttribute(attribute) : 0;
}

CPerson* CMobileShip::GetSpeaker(int post) const
{
    if (GetFleetIndex() != GetHero()) {
        const CFleet* fleet = GetFleetElement()->GetFleet(GetFleetIndex());
        return fleet ? fleet->GetCommander() : nullptr;
    }
    if (IsPlayerFlagship())
        return GetFleetElement()->GetPlayerFleetData()->GetPostSpeaker(post);
    const CShip* record = GetShipRecord();
    return record ? record->GetCaptainPerson() : nullptr;
}

CBattleGun* CMobileShip::GetGun() const
{
    return GetMobileShipElement()->GetGun(GetIndex());
}

CItem* CMobileShip::TakeFigurehead()
{
    CShip* record = GetShipRecord();
    if (!record)
        return nullptr;
    int item = record->GetFigureheadItem();
    CItem* figurehead = GetItemElement()->GetItem(item);
    if (!figurehead || item == kUntakableFigurehead)
        return nullptr;
    record->RemoveFigurehead();
    figurehead->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0);
    // The most is asked again after the removal, since it may have dropped. The direct write
    // avoids setting the breaking-off bit.
    durability = uint16_t(std::min<int>(durability, GetMaxDurability()));
    return figurehead;
}

const char* CMobileShip::GetName() const
{
    const CShip* record = GetShipRecord();
    return record ? record->GetName() : "";
}

int CMobileShip::GetShipReference() const
{
    return MakeShipReference(kShipReferenceMobile, GetIndex());
}

int CMobileShip::Transfer(CSaveDataFile& f)
{
    // One ship takes 1 + 4 + 4 + 1 + 2 + 2 + 1 + 1 = 16 bytes, the 20 * 16 in kSavedBytes; a new
    // field changes that sum.
    int ok = f.Field(&ship, 0);
    ok &= f.Field(&x, 0);
    ok &= f.Field(&y, 0);
    ok &= f.Field(&heading.value, 0);
    ok &= f.Field(&durability, 0);
    ok &= f.Field(&crew, 0);
    ok &= f.Field(&state, 0);
    ok &= f.Field(&secondState, 0);
    return ok;
}

int CMobileShip::Load(CSaveDataFile& f)
{
    int ok = Transfer(f);
    f.Check(ship < kShipCount || ship == kNoShip);
    return ok;
}

// ---- guns

int CBattleGun::GetIndex() const
{
    // The index comes from the gun's address within the element's array, so a copied gun has no
    // valid one. Slot 20 is reported as 21; GetGun expects the slot, not this index.
    int slot = GetMobileShipElement()->IndexOf(this);
    return slot == CMobileShipElement::kFortGunSlot ? kFortGun : slot;
}

CMobileShip* CBattleGun::GetShip() const
{
    int index = GetIndex();
    return index == kFortGun ? nullptr : GetMobileShipElement()->GetShip(index);
}

void CBattleGun::StartReload()
{
    reloadCounter = 0;
    int a = 0, b = 0;
    if (GetIndex() == kFortGun) {
        const CTown* town = GetTownElement()->GetTown(GetMobileShipElement()->fortTown);
        // A better armed town reloads faster: level 0 gives 54 frames, level 1000 gives (549 - 50)
        // / 10 = 49.
        b = (549 - (town ? town->GetLevel(1) : 0) / 20) / 10;
    } else if (const CMobileShip* ship = GetShip(); ship && ship->IsInUse()) {
        // Each gun deck saves a frame. With two decks and a gunner's skill of 100, a ship other
        // than the flagship needs 3 + (550 - 100) / 10 = 48 frames.
        a = 5 - ship->CountCabins(kCabinGunDeck);
        if (ship->IsPlayerFlagship())
            b = (1100 - GetFleetElement()->GetPlayerFleetData()->GetPostSkill(kPostGunner, kSkillMarksmanship, 0)) / 10;
        else
            b = (550 - ship->GetPersonSkill(kPostGunner, kSkillMarksmanship)) / 10;
    } else {
        reloadTime = 2;
        return;
    }
    int time = b > 0 ? a + b : a + 1;
    // Six gun decks or more would make it 0 (idle) or wrap the counter: a
    // gun always takes at least a frame.
    reloadTime = uint16_t(std::clamp(time, 1, 0xFFFF));
}

void CBattleGun::Fire(SAngle heading)
{
    // Puts the counter back to 0, which together with the fired flag makes ShowsMuzzleFlash true
    // until the counter passes 1.
    StartReload();
    fired = 1;
    aim = heading;
}

// ---- shells

void CShell::Launch(int gunIndex, int shotValue, const SWorldPos& from, const SWorldPos& to)
{
    gun = uint8_t(gunIndex);
    value = uint16_t(shotValue);
    posX = from.x;
    posY = from.y;
    frame = 0;
    // A frame for every 4 map units; a shot from closer than that still
    // flies one frame rather than dividing by none.
    int frames = std::max<int>(1, int(IntSqrt(GetFineSquaredLength(GetFineDelta(from, to)), 1)) / 4);
    flightFrames = uint16_t(std::min(frames, 0xFFFF));
    SWorldPos target = to;
    // Scatter grows with the flight: over 10 frames each axis shifts by -1920 to 1919 fine units.
    int sx = GetRandom(384 * frames) - 192 * frames;
    int sy = GetRandom(384 * frames) - 192 * frames;
    target.OffsetFine({sx, sy});
    targetX = target.x;
    targetY = target.y;
    // Measured again after the scatter, so that the gun's aim and the shell's steps both lead to
    // the scattered point.
    SWorldPos d = GetFineDelta(from, target);
    // The fort's gun is number 21 but lies in slot 20, so the number has to be translated before
    // GetGun.
    int slot = gunIndex == CBattleGun::kFortGun ? CMobileShipElement::kFortGunSlot : gunIndex;
    if (gunIndex != kNoShooter)
        if (CBattleGun* g = GetMobileShipElement()->GetGun(slot))
            g->Fire(GetFineVectorHeading(d));
    stepX = d.x / frames;
    stepY = d.y / frames;
}

void CShell::Step()
{
    if (IsFree())
        return;
    ++frame;
    // A flight of 5 frames moves on frames 1 to 4, stands still on 5, 6 and 7, and is freed on
    // frame 8.
    if (frame < flightFrames) {
        SWorldPos p{posX, posY};
        p.OffsetFine({stepX, stepY});
        posX = p.x;
        posY = p.y;
    } else if (frame >= flightFrames + 3) {
        Free();
    }
}

int CShell::GetHeight() const
{
    int f = flightFrames, c = frame;
    // Climbs 2 a frame, levels off at a third of the flight, then falls. For 12 frames the height
    // is 2, 4, 6, then 8 from frame 4 to 8, and back to 0 at frame 12. In the splash f - c is
    // negative, hence the max.
    return std::max(0, 2 * std::min({c, f - c, f / 3}));
}

void CShell::Free()
{
    // A flight time of 0 is what marks the shell free. Gun and steps stay behind, but Launch sets
    // both again.
    frame = flightFrames = value = 0;
    posX = posY = targetX = targetY = 0;
}

CMobileShip* CShell::GetShooter() const
{
    return gun < kMobileShipCount ? GetMobileShipElement()->GetShip(gun) : nullptr;
}

// ---- the element

int CMobileShipElement::InitNewGame(const SGameSeed& seed)
{
    m_ships.InitNewGame(seed);
    for (CBattleGun& g : m_guns) {
        // Clear resets only the reload time, so the shot flag needs its own reset.
        g.fired = 0;
        g.Clear();
    }
    for (CShell& s : m_shells)
        s.Free();
    fortTown = kNoTown;
    fortStrength = 0;
    driftMask = 0;
    battleFleet = kNoFleet;
    return 1;
}

CShell* CMobileShipElement::FindFreeShell()
{
    for (CShell& s : m_shells)
        if (s.IsFree())
            return &s;
    return nullptr;
}

int CMobileShipElement::FindFreeShip(int group)
{
    if (group < 0 || group >= kTrackCount)
        return kNoMobileShip;
    for (int i = 5 * group; i < 5 * group + 5; ++i)
        if (!GetShip(i)->IsInUse())
            return i;
    return kNoMobileShip;
}

void CMobileShipElement::FillTrack(int track, const STrackEntry& entry)
{
    if (track < 0 || track >= kTrackCount)
        return;
    for (STrackEntry& e : m_tracks[track])
        e = entry;
}

void CMobileShipElement::PushTrack(int track, const STrackEntry& entry)
{
    if (track < 0 || track >= kTrackCount)
        return;
    // Source and target overlap, so the copy runs from the old end; copying forward would spread
    // entry 0 over the whole track.
    std::copy_backward(m_tracks[track], m_tracks[track] + kTrackLength - 1, m_tracks[track] + kTrackLength);
    m_tracks[track][0] = entry;
}

const STrackEntry* CMobileShipElement::GetTrackEntry(int track, int place) const
{
    const STrackEntry* t = GetTrack(track);
    // Place 4 reads entry 32. The length of 65 allows places up to 8, whose entry is 64.
    return t && place >= 0 && 8 * place < kTrackLength ? &t[8 * place] : nullptr;
}

int CMobileShipElement::AddDriftingObject(const SWorldPos& finePos)
{
    for (int i = 0; i < kDriftingCount; ++i)
        if (!(driftMask & 1 << i)) {
            // The lowest clear bit is taken: mask 001011 yields object 2 and becomes 001111.
            driftMask = uint8_t(driftMask | 1 << i);
            drifting[i] = finePos;
            return i;
        }
    return -1;
}

void CMobileShipElement::MoveDriftingObjects(int spread, const COceanMapData* grid)
{
    for (int i = 0; i < kDriftingCount; ++i) {
        if (!(driftMask & 1 << i))
            continue;
        SWorldPos p = drifting[i];
        int dx = GetRandom(2 * spread + 1);
        int dy = GetRandom(2 * spread + 1);
        // Wrapped before the grid is asked: east of the last column is the
        // first, not a column past the grid.
        p.OffsetFine({dx, dy});
        // Division rounds toward zero, so a point just north of the map would pass for row 0; -1
        // keeps it outside. On a blocked point the object stays where it was.
        SWorldPos map{p.x / kFineScale, p.y >= 0 ? p.y / kFineScale : -1};
        if (!grid || !grid->IsBlocked(map))
            drifting[i] = p;
    }
}

void CMobileShipElement::SetFort(int town)
{
    fortTown = uint8_t(town);
    const CTown* t = GetTownElement()->GetTown(town);
    int armament = t ? t->GetLevel(1) : 0;
    // An armament of 1005 gives 1005 - 100 = 905.
    fortStrength = uint16_t(armament - armament / 10);
    // StartReload reads fortTown, so the town has to be set first. Calling this again during a
    // reload does not restart it.
    if (GetFortGun()->IsIdle())
        GetFortGun()->StartReload();
}

void CMobileShipElement::ClearFort()
{
    fortTown = kNoTown;
    GetFortGun()->Clear();
}

int CMobileShipElement::GetTargetFleet(int fromPlayerSide)
{
    if (!fromPlayerSide)
        return battleFleet;
    // With several opponents, the lowest encounter place wins.
    for (int place = 0; place < kEncounterPlaces; ++place) {
        const SEncounterSlot* slot = GetFleetElement()->GetEncounterSlot(place);
        if (slot->side == SEncounterSlot::kOpponent)
            return slot->fleet;
    }
    return kNoFleet;
}

// Ships, guns, shells, fort, tracks, drifting objects, battle fleet: every
// field since version 0, the same list for save and load. A shell's gun is
// not kept.
int CMobileShipElement::Transfer(CSaveDataFile& f)
{
    // Field works in both directions, but the ship array has separate calls for saving and
    // loading.
    if (f.IsWriting())
        m_ships.Save(f);
    else
        m_ships.Load(f);
    // Two 16-bit fields a gun, the 21 * 4 in kSavedBytes; the shot flag and the aim are not kept.
    for (CBattleGun& g : m_guns) {
        f.Field(&g.reloadCounter, 0);
        f.Field(&g.reloadTime, 0);
    }
    for (CShell& s : m_shells) {
        for (int32_t* d : {&s.targetX, &s.targetY, &s.posX, &s.posY, &s.stepX, &s.stepY})
            f.Field(d, 0);
        f.Field(&s.frame, 0);
        f.Field(&s.flightFrames, 0);
        f.Field(&s.value, 0);
    }
    f.Field(&fortTown, 0);
    f.Field(&fortStrength, 0);
    for (auto& track : m_tracks)
        for (STrackEntry& e : track) {
            f.Field(&e.heading.value, 0);
            f.Field(&e.x, 0);
            f.Field(&e.y, 0);
        }
    f.Field(&driftMask, 0);
    for (SWorldPos& p : drifting) {
        f.Field(&p.x, 0);
        f.Field(&p.y, 0);
    }
    f.Field(&battleFleet, 0);
    return 1;
}

int CMobileShipElement::Load(CSaveDataFile& f)
{
    Transfer(f);
    // What the save does not keep must not credit ship 0 with the hits.
    for (CShell& s : m_shells)
        s.gun = CShell::kNoShooter;
    // Checked only after every field has been read. Six objects allow masks 0 to 63.
    f.Check((fortTown < kTownCount || fortTown == kNoTown) && (battleFleet < kFleetCount || battleFleet == kNoFleet) &&
            driftMask < 1u << kDriftingCount);
    return 1;
}

int IsOceanBattle()
{
    return GetWorldHost().GetSceneKind() == CWorldHost::kOceanScene && GetMobileShipElement()->IsBattleActive();
}

int IsOceanSailing()
{
    // Not simply the opposite of IsOceanBattle: outside the ocean scene both are 0.
    return GetWorldHost().GetSceneKind() == CWorldHost::kOceanScene && !GetMobileShipElement()->IsBattleActive();
}
