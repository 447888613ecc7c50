#include "world/CFleetElement.h"

#include "world/CWorld.h"
#include "world/PersonTables.h"
#include "world/ShipTables.h"

int CFleet::GetIndex() const
{
    return GetFleetElement()->IndexOf(this);
}

int CFleet::GetForceIndex() const
{
    const CPerson* commander = GetPersonElement()->GetPerson(m_commander);
    return commander ? commander->GetForce() : kNoForce;
}

int CFleet::GetNumberInForce() const
{
    int force = GetForceIndex();
    if (force == kNoForce)
        return -1;
    int rank = 0;
    for (int f = 0; f < GetIndex(); ++f) {
        const CFleet* other = GetFleetElement()->GetFleet(f);
        rank += other->IsInUse() && other->GetForceIndex() == force;
    }
    return rank;
}

int CFleet::GetDefaultSpeaker() const
{
    const CForce* force = GetForceElement()->GetForce(GetForceIndex());
    const CTown* home = force ? force->GetHomePortTown() : nullptr;
    return GetStockSailorOfCulture(home ? home->GetCultureIndex() : kNoCulture);
}

int CPlayerFleetData::FindPostSpeaker(int post) const
{
    constexpr int kLastPost = 15;
    constexpr int kNeverSpeaker = 27;
    const int hero = GetHero();
    int holders[kShipCabins];
    if (int n = ListPostHolders(post, holders); n > 0) {
        for (int i = 0; i < n; ++i)
            if (holders[i] != hero)
                return holders[i];
        if (post == 0)
            return hero;
    } else if (post != 0) {
        for (int pass = 0; pass < 2; ++pass)
            for (int q = pass == 0 ? post + 1 : 1; q <= kLastPost; ++q) {
                int m = ListPostHolders(q, holders);
                for (int i = 0; i < m; ++i)
                    if (holders[i] != hero && holders[i] != kNeverSpeaker)
                        return holders[i];
            }
    }
    const CFleet* own = GetFleetElement()->GetFleet(hero);
    return own ? own->GetDefaultSpeaker() : GetStockSailorOfCulture(kNoCulture);
}

CPerson* CPlayerFleetData::GetPostSpeaker(int post) const
{
    return GetPersonElement()->GetPerson(FindPostSpeaker(post));
}

int CFleetElement::FindFleetByCommander(int person) const
{
    if (person < 0 || person >= kNoPerson)
        return kNoFleet;
    for (int f = 0; f < kFleetCount; ++f)
        if (m_fleets.Get(f)->IsInUse() && m_fleets.Get(f)->GetCommanderIndex() == person)
            return f;
    return kNoFleet;
}

// ---- ship places

CShip* CFleetShip::GetShip() const
{
    return ship == kNoShip ? nullptr : GetShipElement()->GetShip(ship);
}

int CFleet::FindPlaceCaptainedBy(int person) const
{
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        const CShip* s = m_places[p].GetShip();
        if (m_places[p].ship < kNamedShipFirst && s && s->IsInUse() && s->GetCaptainIndex() == person)
            return p;
    }
    return -1;
}

const char* CFleet::GetPlaceShipName(int place) const
{
    const CShip* s = place >= 0 && place < kFleetShipPlaces ? m_places[place].GetShip() : nullptr;
    return s ? s->GetName() : "";
}

int CFleet::HasShips() const
{
    for (const CFleetShip& p : m_places)
        if (p.ship != kNoShip)
            return 1;
    return 0;
}

// ---- new game

SFixedFleet g_fleetFixedData[kFleetCount];

const SFixedFleet* GetFleetFixedData(int fleet)
{
    return fleet >= 0 && fleet < kFleetCount ? &g_fleetFixedData[fleet] : nullptr;
}

SFixedFleet MakeEmptyFixedFleet()
{
    SFixedFleet r{};
    r.commander = kNoPerson;
    for (uint8_t& s : r.ships)
        s = kNoShip;
    r.town = kNoTown;
    r.mission = 11;
    r.target = kNoTown;
    r.cargoGoods = kNoGoods;
    r.flags = CFleet::kNotInUse;
    return r;
}

int CFleet::InitNewGame(const SGameSeed&)
{
    const SFixedFleet* fixed = GetFleetFixedData(GetIndex());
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
    m_navigator.Reset();
    const SFixedTown* town = GetTownFixedData(m_town);
    if (!town)
        return;
    SWorldPos anchorage{town->anchorX, town->anchorY};
    if (GetIndex() == GetHero()) {
        // The protagonist's own fleet keeps its place unless it has none.
        if (m_position.x == 0 || m_position.y == 0)
            m_position = anchorage;
        return;
    }
    m_position = anchorage;
    SetMission(GetPersonCategory(m_commander) == 2 ? 8 : 3, m_town);
}

void CFleet::Form(int commander, int town)
{
    for (CFleetShip& p : m_places)
        p.SetShip(kNoShip);
    m_commander = uint8_t(commander);
    m_town = uint8_t(town);
    if (const CTown* t = GetTownElement()->GetTown(town))
        m_position = t->GetAnchorPosition();
    // In use and known (the leader's acquaintance comes with the fleets'
    // rules).
    m_flags = kKnown;
    m_fatigue = 0;
    SetMission(11, town);
}

void CFleet::PutToSea()
{
    m_flags |= kAtSea;
    if (GetIndex() == GetHero())
        GetFleetElement()->GetPlayerFleetData()->SetDeparture(m_town, GetWorld()->GetStepCount());
}

void CFleet::EnterTown(int town)
{
    if (GetIndex() == GetHero()) {
        if (CTown* t = GetTownElement()->GetTown(town)) {
            t->SetVisited(1);
            GetWorld()->currentArea = uint8_t(t->GetRegion());
        }
    }
    m_flags &= uint8_t(~kAtSea);
    m_town = uint8_t(town);
}

int CFleetElement::SetEncounterSlot(int place, int fleet, int side)
{
    SEncounterSlot* slot = GetEncounterSlot(place);
    CFleet* f = GetFleet(fleet);
    if (!slot || !f)
        return 0;
    if (f->GetTown() != kNoTown && side != kSideAbsent)
        f->PutToSea();
    if (!f->HasShips())
        return 0;
    if (slot->fleet != fleet) {
        ClearEncounterSlot(place);
        slot->fleet = uint8_t(fleet);
    }
    slot->side = uint8_t(side);
    return 1;
}

void CFleetElement::ClearEncounterSlot(int place)
{
    if (SEncounterSlot* slot = GetEncounterSlot(place))
        slot->Clear();
}

int CFleetElement::FindOpponentSlot() const
{
    for (int p = 0; p < kEncounterPlaces; ++p)
        if (m_encounter[p].fleet != kNoFleet && m_encounter[p].side == kSideOpponent)
            return p;
    return 5;
}
