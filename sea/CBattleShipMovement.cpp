/*
 * Moves one ship of a battle by one step. Move turns the ship first, because its speed depends on
 * the new heading, then tests the way for land, looks for another heading only when blocked, and
 * last writes position and wake. GetBattleShipSpeed can also be used alone; it changes nothing in
 * the ship, but for a creature each call draws a new random value.
 */
#include "sea/CBattleShipMovement.h"

#include "sea/CFlagshipMovement.h"
#include "sea/CSailingScene.h"
#include "sea/CShipStateSprite.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/COceanMapData.h"
#include "world/CPlayerFleetData.h"
#include "world/CWorld.h"
#include "world/math/IntSqrt.h"
#include "world/math/Random.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct SCreatureRhythm {
    int base;   // the speed of a lunge is up to four times this
    int phases; // frames of its animation, a phase every fourth step
};
constexpr SCreatureRhythm kCreatures[kLastCreatureType - kFirstCreatureType + 1] = {
    {20, 6}, {10, 5}, {30, 5}, {50, 8}};
constexpr int kLungePhases = 3;
constexpr int kDriftSpeed = 20;
constexpr int kHeadWindAngle = 32;

} // namespace

SAngle TurnToward(SAngle heading, SAngle wanted, int rate)
{
    uint8_t h = heading.value;
    // The byte difference wraps: from 250 to 10 it is 16, so the heading climbs through 0. At
    // exactly 128 it also climbs.
    const int way = uint8_t(wanted.value - h) <= 128 ? 1 : -1;
    for (int i = 0; i < rate && h != wanted.value; ++i)
        h = uint8_t(h + way);
    return SAngle(h);
}

int GetBattleShipSpeed(const CMobileShip& ship)
{
    const int type = ship.GetType();
    if (type >= kFirstCreatureType && type <= kLastCreatureType) {
        const SCreatureRhythm& c = kCreatures[type - kFirstCreatureType];
        const uint32_t since = GetWorld()->GetStepCount() - GetFleetElement()->GetPlayerFleetData()->GetIncidentTime();
        // Counted from the start of the incident. Six phases make a cycle of 24 steps, of which
        // the first 12 are the lunge and the rest slow drifting.
        const int phase = int(since / 4 % uint32_t(c.phases));
        return phase < kLungePhases ? GetRandom(4 * c.base) : GetRandom(kDriftSpeed);
    }
    SAngle wind, current;
    int strength = 0, cs = 0;
    GetWorld()->GetWind(&wind, &strength);
    GetWorld()->GetCurrent(&current, &cs);
    int64_t sq = ship.GetSquareSailPower() + ship.GetSquareSailBonus();
    const int64_t lt = ship.GetLateenSailPower() + ship.GetLateenSailBonus();
    // Plain byte values, as the flagship's bonuses.
    if (std::abs(int(ship.heading.value) - int(wind.value)) < kHeadWindAngle)
        sq /= 4;
    const int64_t v = sq + lt;
    // The current helps when its angle agrees with the heading and hinders when opposed: v 30 and
    // cs 10 give 1300, root 36, or 700, root 26.
    const int64_t square = v * v + int64_t(cs) * cs + int64_t(SAngle(current.value - ship.heading.value).Cos()) * cs * v / 256;
    const int64_t s = square > 0 ? int64_t(IntSqrt64(uint64_t(square))) : 0;
    return int((s + ship.GetRowingSpeed()) * 8 / 30);
}

int CBattleShipMovement::Move(int index, SAngle wanted)
{
    CMobileShip* ship = GetMobileShipElement()->GetShip(index);
    if (!ship || !ship->IsInUse())
        return 0;
    const int rate = GetTurnRate(ship->GetSizeClass(), 0);
    const SAngle previous = ship->heading;
    ship->SetHeading(TurnToward(previous, wanted, rate));
    const int speed = GetBattleShipSpeed(*ship);
    const SWorldPos from{ship->x, ship->y};
    const COceanMapData& grid = m_scene.GetMapGrid();
    // Land is tested for the step as it would be taken. The replacement search starts from the
    // heading before the turn and keeps the speed already computed.
    int free = !IsFineStepBlocked(grid, from, ship->heading, speed);
    if (!free)
        ship->SetHeading(FindFreeHeading(grid, from, previous, speed, 2 * rate - 1, &free));
    if (!free) {
        // The ship stays where it is, so its wake is removed.
        m_scene.SetWake(index, nullptr);
        return 0;
    }
    const SWorldPos step = GetFineHeadingVector(ship->heading, speed);
    SWorldPos to = from;
    to.OffsetFine(step);
    ship->x = to.x;
    ship->y = to.y;
    const POINT wake{step.x, step.y};
    m_scene.SetWake(index, &wake);
    return 1;
}
