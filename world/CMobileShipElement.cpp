#include "world/CMobileShipElement.h"

#include "world/CForce.h"
#include "world/CPerson.h"
#include "world/CShipElement.h"
#include "world/CWorldHost.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/ShipReference.h"

#include <algorithm>
#include <initializer_list>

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
    if (ship != kNoShip) {
        ship = kNoShip;
        if (CBattleGun* gun = GetMobileShipElement()->GetGun(GetIndex()))
            gun->Clear();
    }
}

int CMobileShip::SetupFromFleet(CFleet* fleet, int place)
{
    const CShip* record = fleet ? fleet->GetShipPlace(place) ? fleet->GetShipPlace(place)->GetShip() : nullptr : nullptr;
    if (!record)
        return 0;
    ship = uint8_t(record->GetIndex());
    SWorldPos pos = fleet->GetPosition();
    x = pos.x * kFineScale;
    y = pos.y * kFineScale;
    fleet->GetHeading(&heading);
    durability = uint16_t(record->GetDurability());
    crew = uint16_t(record->GetCrew());
    state = kStateSetUp;
    secondState = 0;
    return 1;
}

int CMobileShip::StoreToShip()
{
    CShip* record = GetShipRecord();
    if (!record)
        return 0;
    if (ship < kOwnShipCount) {
        record->SetDurability(durability);
        record->SetCrew(crew);
    }
    return 1;
}

void CMobileShip::Replenish(CFleet* fleet)
{
    const CForce* force = fleet ? fleet->GetForce() : nullptr;
    const CPerson* judge = force ? force->GetLeader() : fleet ? fleet->GetCommander() : nullptr;
    int skills = 0;
    if (judge) {
        for (int s = 0; s < kSkillCount; ++s)
            skills += judge->GetSkill(s);
    } else {
        skills = 300 + GetRandom(300);
    }
    int required = GetRequiredCrew(), most = GetMaxCrew();
    int value = required + (most - required) * skills / 600 - GetRandom(6) + 5;
    SetCrew(std::clamp(value, 0, most));
    SetDurability(GetMaxDurability());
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

void CShell::Free()
{
    frame = flightFrames = value = 0;
    posX = posY = targetX = targetY = 0;
}

int CMobileShipElement::InitNewGame(const SGameSeed& seed)
{
    m_ships.InitNewGame(seed);
    for (CBattleGun& g : m_guns) {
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

// Ships, guns, shells, fort, tracks, drifting objects, battle fleet: every
// field since version 0, the same list for save and load.
int CMobileShipElement::Transfer(CSaveDataFile& f)
{
    if (f.IsWriting())
        m_ships.Save(f);
    else
        m_ships.Load(f);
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
    return GetWorldHost().GetSceneKind() == CWorldHost::kOceanScene && !GetMobileShipElement()->IsBattleActive();
}
