#include "tools/tv4-seaview/SeaViewStage.h"

#include "engine/CEnvironment.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CShipElement.h"
#include "world/Hero.h"
#include "world/math/SAngle.h"
#include "world/tables/ShipTables.h"

#include <algorithm>
#include <cstdlib>

bool SeaViewStage::Create(const COceanMapData* grid, int rendering3D, int tilt)
{
    g_environment.rendering3D = rendering3D;
    return m_view.Create(kView, 0, nullptr, grid) && (tilt == 0 || GetProjection().Build(tilt));
}

bool SeaViewStage::SetTilt(int tilt) { return GetProjection().Build(tilt) && GetProjection().SetShading(1); }

// ---- the flotilla ----

namespace {

// Ship types in the order the flotilla takes them: every family of hull and
// rig, the ghost ship, a creature.
constexpr int kTypes[Flotilla::kMaxShips - 1] = {6, 15, 21, 28, 24, 33, 3, 12, 19, 26, 38, 0, 9, 22, 29, 16, 35, 31, 14};
// Where they keep about the flagship (map units east and south) and how
// they turn (steps of a turn a frame).
constexpr SWorldPos kPlaces[Flotilla::kMaxShips - 1] = {
    {-46, -10}, {44, -24},  {-90, -60}, {80, -70},  {-20, -84}, {30, 30},   {-70, 24}, {100, 10}, {-110, -20}, {0, -46},
    {60, -100}, {-54, -104}, {-100, -140}, {40, -150}, {110, -46}, {-30, -170}, {0, -126}, {90, -130}, {-80, -30}};
constexpr int kHit = 100;
constexpr int kTurns[Flotilla::kMaxShips - 1] = {2, -3, 1, -2, 3, -1, 2, -2, 1, 3, -1, 2, -3, 1, -2, 2, 1, -1, 3};

// The built-in ship record of a type: the stock ship of types 0-33, the
// creatures and the ghost ship.
int RecordOfType(int type)
{
    for (int n = 0; n < kNamedShipCount; ++n)
        if (g_namedShipTable[n].type == type)
            return kNamedShipFirst + n;
    return kNoShip;
}

SWorldPos Offset(SWorldPos fine, SWorldPos units)
{
    return fine.OffsetFine(SWorldPos{units.x * kFineScale, units.y * kFineScale});
}

CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }

// The first fleet in use, not the player's, with a ship in its first place.
int OtherFleet()
{
    for (int f = 0; f < kFleetCount; ++f) {
        const CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (f != GetHero() && fleet && fleet->IsInUse() && fleet->GetShipPlace(0) && fleet->GetShipPlace(0)->GetShip())
            return f;
    }
    return kNoFleet;
}

} // namespace

int Flotilla::Place(int count, bool battle)
{
    CMobileShipElement* ships = GetMobileShipElement();
    CFleet* fleet = PlayerFleet();
    m_count = std::clamp(count, 1, kMaxShips);
    m_battle = battle;
    if (!fleet)
        return 0;
    // Without a ship of its own (a world not set up from its libraries) the
    // fleet sails a galleon.
    CMobileShip* flagship = ships->GetShip(0);
    if (!flagship->SetupFromFleet(fleet, 0)) {
        flagship->ship = uint8_t(RecordOfType(6));
        flagship->durability = uint16_t(flagship->GetMaxDurability());
        flagship->crew = uint16_t(flagship->GetMaxCrew());
        flagship->state = CMobileShip::kStateSetUp;
    }
    fleet->GetShipPlace(0)->SetMobileShip(0);
    for (int i = 1; i < kMaxShips; ++i) {
        CMobileShip* ship = ships->GetShip(i);
        ship->Clear();
        if (i >= m_count)
            continue;
        ship->ship = uint8_t(RecordOfType(kTypes[i - 1]));
        ship->durability = uint16_t(ship->GetMaxDurability());
        ship->crew = uint16_t(ship->GetMaxCrew());
        ship->state = CMobileShip::kStateSetUp;
        ship->heading = SAngle(uint8_t(i * 37));
        m_offsets[i] = kPlaces[i - 1];
        m_turn[i] = kTurns[i - 1];
    }
    if (battle) {
        // The player's side against the first other fleet, whose flagship
        // is ship 5.
        CFleetElement* fleets = GetFleetElement();
        ships->battleFleet = uint8_t(GetHero());
        fleets->GetEncounterSlot(0)->SetFleet(GetHero());
        fleets->GetEncounterSlot(0)->side = SEncounterSlot::kPlayer;
        if (int other = OtherFleet(); other != kNoFleet && m_count > 5) {
            fleets->GetEncounterSlot(1)->SetFleet(other);
            fleets->GetEncounterSlot(1)->side = SEncounterSlot::kOpponent;
            fleets->GetFleet(other)->GetShipPlace(0)->SetMobileShip(5);
        }
    }
    return 1;
}

void Flotilla::Step(const SWorldPos& fleetFine, const POINT& step, CDrawShipManager& drawing)
{
    CMobileShipElement* ships = GetMobileShipElement();
    ++m_frame;
    CMobileShip* flagship = ships->GetShip(0);
    flagship->x = fleetFine.x;
    flagship->y = fleetFine.y;
    if (step.x || step.y)
        flagship->heading = GetVectorHeading(SWorldPos{step.x, step.y});
    drawing.GetShipInfo(0).SetWake(&step);
    for (int i = 1; i < m_count; ++i) {
        CMobileShip* ship = ships->GetShip(i);
        SWorldPos p = Offset(fleetFine, m_offsets[i]);
        ship->x = p.x;
        ship->y = p.y;
        ship->heading = SAngle(uint8_t(ship->heading.value + m_turn[i]));
        // A ship's own way through the water: it turns as it goes.
        SWorldPos way = GetHeadingVector(ship->heading, 400);
        POINT own{way.x, way.y};
        drawing.GetShipInfo(i).SetWake(m_frame % 90 < 60 ? &own : nullptr);
    }
    if (!m_battle)
        return;

    // Every ship of the two sides reloads; one fires every few frames at
    // a ship of the other side, and every other shot hits.
    const int sides = std::min(m_count, 10);
    for (int i = 0; i < sides; ++i)
        ships->GetGun(i)->AdvanceReload();
    if (sides >= 6 && m_frame % 6 == 0) {
        const int shooter = (m_frame / 6) % sides;
        const int target = shooter < 5 ? 5 + (m_frame / 12) % (sides - 5) : (m_frame / 12) % 5;
        CMobileShip *from = ships->GetShip(shooter), *to = ships->GetShip(target);
        const SWorldPos a{from->x, from->y}, b{to->x, to->y};
        ships->GetGun(shooter)->Fire(GetVectorHeading(GetFineDelta(a, b)));
        // The shot remembers whom it will hit; a miss falls short.
        const bool hits = (m_frame / 6) % 2 == 1;
        if (CShell* shell = ships->FindFreeShell())
            shell->Launch(shooter, hits ? kHit + target : target, a, hits ? b : Offset(b, SWorldPos{6, 8}));
    }
    for (int s = 0; s < CDrawShipManager::kShells; ++s) {
        CShell* shell = ships->GetShell(s);
        if (shell->IsFree())
            continue;
        shell->Step();
        if (shell->frame == shell->flightFrames && shell->value >= kHit) {
            // A hit: the ship loses durability and crew, both shown.
            const int target = shell->value - kHit;
            CMobileShip* hit = ships->GetShip(target);
            const int damage = 3 + m_frame % 5, lost = 2 + m_frame % 7;
            hit->durability = uint16_t(std::max(1, hit->durability - damage));
            hit->crew = uint16_t(std::max(1, hit->crew - lost));
            drawing.GetShipInfo(target).hullDamage.Set(damage);
            drawing.GetShipInfo(target).crewLoss.Set(lost);
        }
    }
}
