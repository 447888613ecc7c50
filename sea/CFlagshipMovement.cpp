/*
 * Moves the player's flagship one step in either of two ways. MovePlayerFleet sails it: ReadForces
 * gathers wind, current, sails and crew into plain numbers, ComputeSailingSpeed turns them into a
 * speed, and the step is taken if the map is free there. FollowRoute goes the other way round,
 * putting the ship where its fleet already is and deriving the step from that. The ship is kept in
 * fine units and the fleet in map units, so both have to change together. Sky, wake, speed bar and
 * track are fed from the same step.
 */
#include "sea/CFlagshipMovement.h"

#include "game/CSceneManager.h"
#include "sea/CFrameSprite.h"
#include "sea/CSailingScene.h"
#include "sea/SailTrim.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/COceanMapData.h"
#include "world/CPlayerFleetData.h"
#include "world/CWorld.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/math/IntSqrt.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kSailSound = 17;
constexpr int kSwiftFigurehead = 0;
constexpr int kHeavyFigurehead = 7;
constexpr int kFullBonusAngle = 32;
constexpr int kTiredFatigue = 50;
// The flagship searches a whole turn for a free heading at a coast.
constexpr int kCoastTries = 255;

CFleet* PlayerFleet()
{
    return GetFleetElement()->GetFleet(GetHero());
}

CMobileShip* Flagship()
{
    CFleet* fleet = PlayerFleet();
    CMobileShip* ship = fleet ? fleet->GetShipPlace(0)->GetMobileShip() : nullptr;
    return ship && ship->IsInUse() ? ship : nullptr;
}

int64_t Cos(int angle)
{
    return SAngle(angle).Cos();
}

// The speed from V on: the current, the oars, the crew, the figureheads.
int FinishSpeed(int64_t v, const SSailingForces& in)
{
    const int64_t cs = in.currentStrength;
    // The current adds to the speed when it runs with the heading and takes from it when it runs
    // against.
    const int64_t drift = Cos(in.currentDirection - in.heading) * cs * v / 256;
    int64_t square = v * v + cs * cs + drift;
    // A square that is not positive gives 0, as the cast to unsigned would turn a negative one
    // into a huge speed.
    int64_t s = square > 0 ? int64_t(IntSqrt64(uint64_t(square))) : 0;
    // Outside a battle a crew with a fatigue of 50 or more does not row.
    if (in.inBattle || in.fatigue < kTiredFatigue)
        s += in.rowingSpeed;
    // A short crew costs up to half the speed: 10 of 20 needed leaves 30 / 40, three quarters. The
    // test also keeps the divisor above 0 for a crew of 0 or more.
    if (in.crew < in.requiredCrew)
        s = s * (in.requiredCrew + in.crew) / (2 * in.requiredCrew);
    if (in.swiftFigurehead)
        s += s / 10;
    // Applied after the tenth above, so a ship with both goes from 200 to 220 and then to 176.
    if (in.heavyFigurehead)
        s = 4 * s / 5;
    return int(s);
}

} // namespace

SSailingSpeed ComputeSailingSpeed(const SSailingForces& in)
{
    SSailingSpeed out;
    const int64_t w = in.windStrength;
    // The two bytes as plain numbers, not the shorter way between them.
    const int d = std::abs((in.heading & 0xFF) - (in.windDirection & 0xFF));
    // Below a difference of 32 the bonus grows in proportion, a quarter of it at 8. Heading 2 with
    // wind 250 counts as 248 apart and gets the full bonus.
    const int64_t squareBonus = d >= kFullBonusAngle ? in.squareBonus : in.squareBonus * d / kFullBonusAngle;
    const int64_t lateenBonus = d >= kFullBonusAngle ? in.lateenBonus : in.lateenBonus * d / kFullBonusAngle;
    const int64_t ps = in.squarePower + squareBonus;
    const int64_t pl = in.lateenPower + lateenBonus;
    const int a = in.sailAngle & 0xFF;
    // Where the sail stands in relation to the wind, wrapped to 0-255.
    const int r = (a + in.heading - in.windDirection) & 0xFF;
    int64_t f;
    // 214 is 256 - 42, so this is the sail within 42 to either side of the keel line. Beyond that
    // the square sails give nothing and the lateen sails alone drive the ship.
    if (a <= 42 || a >= 214) {
        f = (Cos(a) * ps + 128 * pl) * Cos(r) * w / 131072;
        out.squareSails = 1;
    } else {
        f = Cos(r) * Cos(a) * pl * w / 131072;
    }
    // A sail that draws gets a base of 192 and the lateen power on top; one that does not still
    // leaves 96, so the ship keeps some way on.
    int64_t v = f > 0 ? f + pl + 192 : 96;
    if (in.halfSail)
        v /= 2;
    out.shown = FinishSpeed(v, in);
    // In a battle the ship covers a third of the speed that the bar shows.
    out.step = in.inBattle ? out.shown / 3 : out.shown;
    return out;
}

int IsFineStepBlocked(const COceanMapData& grid, const SWorldPos& finePos, SAngle heading, int length)
{
    SWorldPos p = finePos;
    p.OffsetFine(GetFineHeadingVector(heading, length));
    // Looks at the map cell in which the step ends, not at those on the way.
    return grid.IsBlocked(SWorldPos{p.x / kFineScale, p.y / kFineScale});
}

SAngle FindFreeHeading(const COceanMapData& grid, const SWorldPos& finePos, SAngle from, int length, int tries,
                       int* found)
{
    int h = from.value;
    for (int k = 1; k <= tries; ++k) {
        // The growing swings alternate around the start: from 100 come 101, 99, 102, 98 and so on,
        // so the nearest free heading wins. With 255 tries each of the other headings is tested
        // once.
        h += k % 2 ? k : -k;
        if (!IsFineStepBlocked(grid, finePos, SAngle(h), length)) {
            *found = 1;
            return SAngle(h);
        }
    }
    *found = 0;
    // With nothing free the last heading tried is returned, and `found` tells the difference.
    return SAngle(h);
}

SSailingForces CFlagshipMovement::ReadForces(const CMobileShip& flagship, int inBattle)
{
    SSailingForces in;
    in.heading = flagship.heading.value;
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    in.sailAngle = data->GetSailAngleRef();
    SAngle wind, current;
    GetWorld()->GetWind(&wind, &in.windStrength);
    GetWorld()->GetCurrent(&current, &in.currentStrength);
    in.windDirection = wind.value;
    in.currentDirection = current.value;
    in.squarePower = flagship.GetSquareSailPower();
    in.squareBonus = flagship.GetSquareSailBonus();
    in.lateenPower = flagship.GetLateenSailPower();
    in.lateenBonus = flagship.GetLateenSailBonus();
    in.rowingSpeed = flagship.GetRowingSpeed();
    in.crew = flagship.GetCrew();
    in.requiredCrew = flagship.GetRequiredCrew();
    in.halfSail = data->IsHalfSail();
    in.inBattle = inBattle;
    if (CFleet* fleet = PlayerFleet()) {
        in.fatigue = fleet->GetFatigue();
        in.swiftFigurehead = fleet->HasFigurehead(kSwiftFigurehead);
        in.heavyFigurehead = fleet->HasFigurehead(kHeavyFigurehead);
    }
    return in;
}

void CFlagshipMovement::MovePlayerFleet()
{
    CMobileShip* ship = Flagship();
    if (!ship)
        return;
    const int index = GetMobileShipElement()->IndexOf(ship);
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    // At anchor the ship does not turn either, because the steering at the end is skipped.
    if (data->TestFlag(CPlayerFleetData::kFlagAtAnchor)) {
        m_scene.ShowSpeed(0);
        m_scene.SetWake(index, nullptr);
        return;
    }
    const int inBattle = GetCurrentSceneDesc().IsBattle();
    if (m_scene.GetSceneFlags() & CSailingScene::kAutoTrim) {
        SAngle wind;
        GetWorld()->GetWind(&wind, nullptr);
        // Must come before ReadForces, which reads the sail angle.
        SetSailAngleHalfway(ship->heading, wind);
    }
    const SSailingSpeed speed = ComputeSailingSpeed(ReadForces(*ship, inBattle));
    const int flags = m_scene.GetSceneFlags();
    if (speed.squareSails) {
        // The square sails fill: heard once on coming into the regime.
        if (!(flags & CSailingScene::kSquareSails) && !inBattle)
            GetWorldHost().PlaySound(kSailSound, 2, 1);
        // The flag is set in a battle too, though silently, so the sound does not come late once
        // the battle is over.
        m_scene.SetSceneFlags(flags | CSailingScene::kSquareSails);
    } else {
        m_scene.SetSceneFlags(flags & ~CSailingScene::kSquareSails);
    }
    m_scene.ShowSpeed(speed.shown);

    const SWorldPos from{ship->x, ship->y};
    const SWorldPos step = GetFineHeadingVector(ship->heading, speed.step);
    SWorldPos to = from;
    to.OffsetFine(step);
    const COceanMapData& grid = m_scene.GetMapGrid();
    if (!grid.IsBlocked(SWorldPos{to.x / kFineScale, to.y / kFineScale})) {
        ship->x = to.x;
        ship->y = to.y;
        if (CFleet* fleet = PlayerFleet())
            fleet->m_position = SWorldPos{to.x / kFineScale, to.y / kFineScale};
        GetMobileShipElement()->PushTrack(0, STrackEntry{ship->heading, to.x, to.y});
        // The sky moves against the ship's sideways step.
        m_scene.ScrollSky(-step.x);
        m_scene.RedrawMap();
        const POINT wake{step.x, step.y};
        m_scene.SetWake(index, &wake);
    } else if (ship->heading == m_scene.GetTargetHeading()) {
        // Straight into the coast: the wheel goes to the nearest heading
        // that is free; the ship waits for it.
        int found = 0;
        // The present heading is known to be blocked, so the search starts beside it. Just the
        // target changes here; the ship turns through SteerFlagship.
        m_scene.SetTargetHeading(FindFreeHeading(grid, from, ship->heading, speed.step, kCoastTries, &found));
        m_scene.ShowSpeed(0);
        m_scene.SetWake(index, nullptr);
    } else {
        // Still turning toward the course.
        m_scene.SetWake(index, nullptr);
    }
    // Steering comes after the step, so a turn first counts in the next one.
    m_scene.SteerFlagship(m_scene.GetTargetHeading());
}

void CFlagshipMovement::FollowRoute()
{
    CMobileShip* ship = Flagship();
    CFleet* fleet = PlayerFleet();
    if (!ship || !fleet)
        return;
    SAngle heading;
    fleet->GetHeading(&heading);
    // The route's heading is taken over directly, without the gradual steering used under sail.
    ship->SetHeading(heading);
    SAngle wind;
    GetWorld()->GetWind(&wind, nullptr);
    SetSailAngleHalfway(heading, wind);
    const SWorldPos from{ship->x, ship->y};
    const SWorldPos to{fleet->m_position.x * kFineScale, fleet->m_position.y * kFineScale};
    // Measured before the ship is moved, since afterwards the difference would be 0.
    const SWorldPos step = GetFineDelta(from, to);
    ship->x = to.x;
    ship->y = to.y;
    GetMobileShipElement()->PushTrack(0, STrackEntry{heading, to.x, to.y});
    m_scene.ScrollSky(-step.x);
    m_scene.RedrawMap();
    const POINT wake{step.x, step.y};
    m_scene.SetWake(GetMobileShipElement()->IndexOf(ship), &wake);
    // Keeps the wheel on the route's heading, so no old turn is left when MovePlayerFleet takes
    // over.
    m_scene.SetTargetHeading(heading);
    const int full = (CSpeedBarSprite::kRect.right - CSpeedBarSprite::kRect.left) * 8;
    // A step longer than the bar on either axis shows it full, which also keeps large steps out of
    // the 32-bit squares below.
    if (std::abs(step.x) > full || std::abs(step.y) > full)
        m_scene.ShowSpeed(full);
    else
        m_scene.ShowSpeed(int(IntSqrt(uint32_t(step.x * step.x + step.y * step.y), 1)));
}
