// The fleets' movement along their voyages and the fleet element's step:
// who moves, who meets whom, the days, the months' accounts and what comes
// twice a year.
#include "world/FleetStep.h"

#include "ui/GameState.h"
#include "ui/Particle.h"
#include "world/CBattleSide.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/CWorldSea.h"
#include "world/Hero.h"
#include "world/PlayerFleetAtSea.h"
#include "world/SRoute.h"
#include "world/math/IntSqrt.h"
#include "world/math/Random.h"
#include "world/math/SDate.h"
#include "world/tables/PersonTables.h"

#include <algorithm>

namespace {

// The floor GetTravelSpeed applies last, so a fleet under way gains ground even when its sails and
// oars come to nothing.
constexpr int kMinTravelSpeed = 4;
constexpr int kStepsOfGrowth = 144;
constexpr int kDamagedShipSteps = 4;
// A vassal must own more than this: at 99999 it pays nothing, at 100000 it pays 1000.
constexpr uint32_t kTributeGold = 99999;
constexpr int kFirstFreeCaptain = 39;
// Inclusive: RevivePirates passes over fleets whose commander has a higher number.
constexpr int kLastRevivedCommander = 73;
// Charged on top of the ships' prices when the player rebuilds, not merely kept back.
constexpr int kRebuildReserve = 100000;
// The fleet whose fixed ship list is the model for the player's rebuilt fleet.
constexpr int kRebuildSourceFleet = 34;
constexpr int kReportQuestion = 99;
constexpr int kRebuildQuestion = 360;

// What a commander of the player's force says on meeting a fleet.
constexpr SpeakerKindTable kWandererMetLines = {2661, -1, 2662, 2663, 2664, 2665, 2666, -1, 2667};
constexpr SpeakerKindTable kPirateMetLines = {2672, 2673, 2674, 2675, 2676, 2677, 2678, -1, 2679};
constexpr SpeakerKindTable kEnemyMetLines = {2561, -1, -1, -1, 2562, 2563, 2564, -1, 2565};
constexpr SpeakerKindTable kMetByEnemyLines = {2566, -1, -1, -1, 2567, 2568, 2569, -1, 2570};
// The month's accounts of a commissioned fleet, the accountant on a loss
// not covered, a vassal's tribute.
constexpr SpeakerKindTable kMonthGainLines = {2605, -1, -1, -1, 2606, 2607, 2608, -1, 2609};
constexpr SpeakerKindTable kMonthLossLines = {2598, -1, 2599, 2600, 2601, 2602, 2603, -1, 2604};
constexpr SpeakerKindTable kShortfallLines = {2610, -1, 2611, -1, 2612, 2613, 2614, -1, -1};
constexpr SpeakerKindTable kTributeLines = {83, 84, 85, 86, 87, 88, -1, 89, -1};

int Distance(const SWorldPos& a, const SWorldPos& b)
{
    const SWorldPos d = GetAbsDelta(a, b);
    return int(IntSqrt(uint32_t(d.x) * uint32_t(d.x) + uint32_t(d.y) * uint32_t(d.y), 1));
}

// The point step/steps of the way from p to q, taken the short way round.
SWorldPos Toward(const SWorldPos& p, const SWorldPos& q, int step, int steps)
{
    // A leg of no length has no fraction to take; returning its end also avoids dividing by zero.
    if (steps <= 0)
        return q;
    // The end is laid out from p by the shorter difference, so it may fall off the map's edge. The
    // mix is made there and wrapped only at the end; wrapping first would send the fleet the long
    // way round.
    const SWorldPos d = GetDelta(p, q);
    const SWorldPos to{p.x + d.x, p.y + d.y};
    // The products are 64-bit because a coordinate times a step count could overflow 32 bits.
    const SWorldPos r{int32_t((int64_t(to.x) * step + int64_t(p.x) * (steps - step)) / steps),
                      int32_t((int64_t(to.y) * step + int64_t(p.y) * (steps - step)) / steps)};
    return WrapWorldPos(r);
}

CTown* Town(int town)
{
    return GetTownElement()->GetTown(town);
}

// False for no town, so callers may pass the result of a failed lookup.
bool IsNear(const CTown* town, const SWorldPos& pos)
{
    return town && GetProximityClass(town->GetAnchorPosition(), pos) == 0;
}

// A fleet of the player's force with too few sailors waits in port.
bool WaitsForCrew(const CFleet& fleet)
{
    return fleet.IsPlayerForceFleet() && !fleet.IsFullyManned();
}

// Gives an empty string for no person or no name, so the message arguments never receive a null
// pointer.
const char* FirstName(const CPerson* p)
{
    const char* name = p ? p->GetFirstName() : nullptr;
    return name ? name : "";
}

} // namespace

// ---- two fleets

int IsHeadWind(const SWorldPos& pos, SAngle heading)
{
    // The month comes from the running step count: whole days, reduced to the day of the year,
    // looked up in the date table. The wind's strength is fetched but plays no part in the answer.
    SAngle wind;
    int strength = 0;
    const int month = g_dateTables.monthOfDay[GetWorld()->GetStepCount() / kStepsPerDay % kDaysPerYear];
    GetWorld()->CClimate::GetWind(pos, month, &wind, &strength);
    // The difference wraps at 256, a full turn, and 128 is the exact opposite. Up to 32 either
    // side of that counts: wind 10 and heading 150 give -140, which wraps to 116, a head wind.
    const int d = uint8_t(wind.value - heading.value);
    return d >= 96 && d <= 160;
}

int CanSeekFleets(const CFleet& a)
{
    return CanSeekFleets(a, a.IsInEncounter());
}

// Takes the encounter state from the caller so that RunMeetings can use its own table instead of
// asking the fleet again. Patrols and pirates seek; a fleet of the player's force seeks on any
// mission but a retreat.
int CanSeekFleets(const CFleet& a, bool inEncounter)
{
    if (!a.IsInUse() || a.GetMission() == kMissionRetreat || !a.IsAtSea() || inEncounter)
        return 0;
    return a.GetMission() == kMissionPatrol || a.GetMission() == kMissionPiracy || a.IsPlayerForceFleet();
}

int CanBeMet(const CFleet& b)
{
    return CanBeMet(b, b.IsInEncounter());
}

// Unlike a seeker, the fleet met need not be at sea and its mission matters only if it is a
// retreat.
int CanBeMet(const CFleet& b, bool inEncounter)
{
    return b.IsInUse() && b.GetMission() != kMissionRetreat && !inEncounter;
}

// The order of the arguments matters: a is the seeker and b the fleet it comes upon. Swapping them
// can change the answer, as a wanderer is only noticed when the player's force is the seeker.
int GetMeetingKind(const CFleet& a, const CFleet& b)
{
    const CForce* force = a.GetForce();
    const int other = b.GetForceIndex();
    // A seeker without a force can only start a pirate's attack, and only on the player's force.
    if (!force) {
        return a.GetMission() == kMissionPiracy && b.IsPlayerForceFleet() ? kMeetingPirate : kMeetingNone;
    }
    if (other == kNoForce) {
        if (!a.IsPlayerForceFleet())
            return kMeetingNone;
        if (b.GetMission() == kMissionPiracy)
            return kMeetingPirate;
        // RunMeetings marks a wanderer known once it has been announced, so the same one is not
        // greeted again while the flag stands.
        if (b.GetMission() == kMissionWander && !(b.GetFlags() & CFleet::kKnown))
            return kMeetingWanderer;
        return kMeetingNone;
    }
    // The force's own fleets are ruled out before the war is asked about.
    return other != force->GetIndex() && force->IsAtWarWith(other) ? kMeetingBattle : kMeetingNone;
}

// The speaker is the commander on the player's side, whichever fleet did the seeking. Meetings
// between two other forces pass in silence, and so does one where either fleet lacks a commander.
void AnnounceMeeting(const CFleet& a, const CFleet& b, int kind)
{
    const CPerson* ca = a.GetCommander();
    const CPerson* cb = b.GetCommander();
    if (!ca || !cb)
        return;
    if (a.IsPlayerForceFleet()) {
        if (kind == kMeetingWanderer)
            ShowWorldSpeakerLine(ca, kWandererMetLines, {FirstName(cb)});
        else if (kind == kMeetingPirate)
            ShowWorldSpeakerLine(ca, kPirateMetLines, {FirstName(cb), SMessageArg::Particle(kParticleSubject)});
        else if (kind == kMeetingBattle)
            ShowWorldSpeakerLine(ca, kEnemyMetLines, {b.GetForce()->GetName()});
    } else if (b.IsPlayerForceFleet()) {
        // Here a is the pirate, so the player's commander speaks the same lines as above but names
        // a's commander.
        if (kind == kMeetingPirate)
            ShowWorldSpeakerLine(cb, kPirateMetLines, {FirstName(ca), SMessageArg::Particle(kParticleSubject)});
        else if (kind == kMeetingBattle)
            ShowWorldSpeakerLine(cb, kMetByEnemyLines, {a.GetForce()->GetName()});
    }
}

// A force that is its own overlord is excluded, so the player's force never pays tribute to
// itself.
int IsTributaryVassal(int force)
{
    const CForce* f = GetForceElement()->GetForce(force);
    return f && f->IsInUse() && f->GetOverlord() == CForceElement::GetPlayerForceIndex() &&
           f->GetOverlord() != force && f->GetGold() > kTributeGold;
}

// ---- one fleet's movement

int CFleet::GetSailPowers(int* squarePower, int* squareBonus, int* lateenPower, int* lateenBonus) const
{
    // Weighted averages over the places that hold a ship. The first place counts twice: square
    // powers of 60 and 30 give (2 * 60 + 30) / 3 = 50. Without ships all four figures are set to 0
    // and the result is 0.
    int sum[4] = {}, shares = 0;
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        const CShipObject* o = m_places[p].GetShipObject();
        if (!o)
            continue;
        const int weight = p == 0 ? 2 : 1;
        const SSailFigures f = o->GetSailFigures();
        sum[0] += weight * f.squarePower;
        sum[1] += weight * f.squareBonus;
        sum[2] += weight * f.lateenPower;
        sum[3] += weight * f.lateenBonus;
        shares += weight;
    }
    int* out[4] = {squarePower, squareBonus, lateenPower, lateenBonus};
    for (int i = 0; i < 4; ++i)
        *out[i] = shares ? sum[i] / shares : 0;
    return shares ? 1 : 0;
}

const CFleet::SShipFactors& CFleet::GetShipFactors() const
{
    SShipFactors& f = m_factors;
    // The mobile ship standing in for a place names its ship record too.
    auto standIn = [](const CFleetShip& place) -> uint8_t {
        if (place.mobileShip == kNoMobileShip)
            return kNoShip;
        const CMobileShip* mobile = place.GetMobileShip();
        return mobile ? mobile->ship : uint8_t(kNoShip);
    };
    // The loop stops at the first place that differs; an entry not yet valid skips it altogether.
    bool same = f.valid && f.rigRevision == CShip::GetRigRevision();
    for (int p = 0; p < kFleetShipPlaces && same; ++p)
        same = f.ships[p] == m_places[p].ship && f.standIns[p] == standIn(m_places[p]);
    if (same)
        return f;
    // The key is stored for all places, empty ones too, so that a ship added to or taken from a
    // place is noticed next time.
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        f.ships[p] = m_places[p].ship;
        f.standIns[p] = standIn(m_places[p]);
    }
    f.rigRevision = CShip::GetRigRevision();
    GetSailPowers(&f.sails[0], &f.sails[1], &f.sails[2], &f.sails[3]);
    f.oarShips = CountOarShips(&f.shipCount);
    const CShipObject* flagship = m_places[0].GetShipObject();
    f.flagshipMasts = flagship ? flagship->CountMasts() : 0;
    f.valid = 1;
    return f;
}

// Remembers one result with the inputs it was worked out from. When the commander cannot supply
// plain inputs, the skill is worked out directly and the remembered entry is left as it was.
int CFleet::GetCommanderSeamanship(const CPerson& commander) const
{
    SSkillInputs now;
    if (!commander.GetPlainSkillInputs(&now))
        return commander.GetSkillIn(kSkillSeamanship, kNoCabinKind);
    SCommanderSkill& c = m_commanderSkill;
    if (!c.valid || !(c.inputs == now)) {
        c.seamanship = commander.GetSkillIn(kSkillSeamanship, kNoCabinKind);
        c.inputs = now;
        c.valid = 1;
    }
    return c.seamanship;
}

int CFleet::GetTravelSpeed() const
{
    // The ships' sail figures change only with the ships and their rigs.
    const SShipFactors& ships = GetShipFactors();
    // Square and lateen sails are kept apart because the wind treats them differently: a head wind
    // cuts square power to a fifth and lateen power to two thirds.
    const int q = ships.sails[0] + ships.sails[1], t = ships.sails[2] + ships.sails[3];
    SAngle heading;
    GetHeading(&heading);
    const bool head = IsHeadWind(m_position, heading);
    // A fleet without ships has no oars to count.
    const int rowing = ships.shipCount > 0 && IsRowing() ? 3 * ships.oarShips / ships.shipCount : 0;
    int v;
    if (IsPlayerFleet()) {
        const CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
        // With q 800 and t 480 this gives 30 + 100 = 130 in a fair wind, but 20 + 20 = 40 in a
        // head wind.
        v = head ? q / 40 + t / 24 : t / 16 + q / 8;
        const int skills = data->SumMastSkill(kSkillSeamanship) +
                           data->GetPostSkill(kPostHelmsman, kSkillSeamanship, 0) +
                           data->GetPostSkill(kPostSurveyor, kSkillSurveying, 0);
        // More masts on the flagship ask for more skill. From 130, skills of 300 and two masts
        // give 130 * 300 / 400 = 97, then 97 / 4 = 24.
        v = v * skills / 400 / (ships.flagshipMasts + 2);
        v += rowing;
        const int required = GetRequiredCrew(), crew = GetCrew();
        // Averages full speed with speed in proportion to the crew, so a lack of sailors costs at
        // most half. At 24 with 50 of 100 sailors: 24 * 150 / 100 / 2 = 18. The oars' share is
        // already in v and shrinks too.
        if (required > 0 && crew < required)
            v = v * (crew + required) / required / 2;
    } else {
        // Other fleets have smaller base figures and one skill: q 800 and t 480 give 104 in a fair
        // wind, and a seamanship of 80 makes that 104 * 80 / 500 = 16. Their crew does not count.
        v = head ? q / 50 + t / 30 : t / 20 + q / 10;
        if (const CPerson* commander = GetCommander())
            v = v * GetCommanderSeamanship(*commander) / 500;
        v += rowing;
    }
    return std::max(v, kMinTravelSpeed);
}

// Sets the fleet on the starting town's anchor position before planning, so the voyage begins
// where its first leg does. An unknown town leaves the position alone. Only the player's fleet
// hands its force to the planner.
int CFleet::PlanRoute(int fromTown, int toTown)
{
    if (const CTown* from = Town(fromTown))
        m_position = from->GetAnchorPosition();
    const int force = IsPlayerFleet() ? CForceElement::GetPlayerForceIndex() : kNoForce;
    return m_navigator.PlanVoyage(fromTown, toTown, force);
}

// One step either moves a fleet at sea or takes one out of port, not both: a fleet that leaves now
// covers its first distance on the next step.
void CFleet::SailOrLeavePort()
{
    if (IsAtSea()) {
        SailOnRoute();
        return;
    }
    if (m_target == kNoTown || m_target == m_town || WaitsForCrew(*this))
        return;
    // The town is read again for the route after putting to sea, so PutToSea must leave m_town as
    // it is.
    PutToSea();
    PlanRoute(m_town, m_target);
}


// Carries the fleet along its route by one step's speed, through as many points as that reaches.
// The result is 1 when it moved on or was set down at a port for lack of a route, and 0 when it
// stayed put or came to the end of a route.
int CFleet::SailOnRoute()
{
    if (IsOceanBattle() && IsInEncounter())
        return 0;
    CTownNavigator& nav = m_navigator;
    // With no route left to follow, a fleet other than the player's is set down at a port at once,
    // without sailing there.
    if (nav.route == kNoRoute || nav.nextSlot == CRouteNavigator::kEndReached) {
        if (IsPlayerFleet())
            return 0;
        // A patrol already close to its target keeps the sea there instead of being drawn into
        // port.
        if (m_mission == kMissionPatrol && IsNear(Town(m_target), m_position))
            return 0;
        // A fleet that never lay in a port goes to its target, else home;
        // with neither it stays where it is.
        int town = m_town != kNoTown ? m_town : m_target != kNoTown ? m_target : GetHomePort();
        const CTown* port = Town(town);
        if (!port)
            return 0;
        m_position = port->GetAnchorPosition();
        // The attack comes before entering, and it may finish the fleet; a fleet no longer in use
        // must not enter the town or plan a voyage.
        if (!CheckPortAttackOnArrival(town))
            return 1;
        EnterTown(town);
        if (town == m_target) {
            // If the port was only the last one it lay in, the fleet leaves again at once on a new
            // route. One short of crew stays, and SailOrLeavePort sends it off when it is manned.
            OnArriveAtTarget();
        } else if (m_target != kNoTown && !WaitsForCrew(*this)) {
            PutToSea();
            PlanRoute(town, m_target);
        }
        return 1;
    }
    SWorldPos p, q, pos = m_position;
    if (!nav.GetCurrentPointPosition(&p) || !nav.GetNextPointPosition(&q))
        return 0;
    int s = GetTravelSpeed();
    // Speed left over at a point carries on towards the next one.
    const SRoute* route = GetRoute(nav.route);
    for (;;) {
        // Progress is not stored; it is measured from the leg's starting point to the present
        // position. With a leg of 100, 90 done and a speed of 25, the fleet reaches q, spends 10
        // and has 15 left for the next leg.
        const int length = route->GetLegLength(nav.currentSlot, nav.nextSlot), done = Distance(p, pos);
        if (done + s < length) {
            pos = Toward(p, q, done + s, length);
            break;
        }
        pos = q;
        const int more = nav.Advance();
        // At least 1 is spent at each point. Legs of no length, or a measured distance beyond the
        // leg's length, would otherwise let the loop run on without using up speed.
        s -= std::max(1, length - done);
        if (!more) {
            m_position = pos;
            // The qualified call gives the town where this route ends; nav.GetDestination() below
            // gives that of the whole voyage, which may take several routes.
            const int town = nav.CRouteNavigator::GetDestination();
            if (IsPlayerFleet()) {
                // The player's fleet calls at the port and is put straight back to sea, with no
                // port attack and no onward planning.
                EnterTown(town);
                PutToSea();
                return 0;
            }
            if (!CheckPortAttackOnArrival(town))
                return 0;
            EnterTown(town);
            if (town == m_target) {
                // Cleared before the arrival is handled, so that a route planned during it would
                // not be wiped out.
                nav.route = kNoRoute;
                OnArriveAtTarget();
            } else if (!WaitsForCrew(*this)) {
                // The target may have changed since the voyage was planned. If so, a new one
                // starts from this town; otherwise the next leg of the old one is taken up. If
                // that fails the fleet stays in port, where SailOrLeavePort can plan anew.
                if (m_target != nav.GetDestination()) {
                    PutToSea();
                    PlanRoute(town, m_target);
                } else if (nav.StartNextLeg()) {
                    PutToSea();
                }
            }
            return 0;
        }
        p = q;
        // With the speed used up exactly, the fleet stops on the point itself.
        if (!nav.GetNextPointPosition(&q) || s <= 0)
            break;
    }
    m_position = pos;
    return 1;
}

// The result tells whether the fleet is still in use after any attack, not whether one took place.
// Callers must check it before doing more with the fleet.
int CFleet::CheckPortAttackOnArrival(int town)
{
    CTown* t = Town(town);
    if (m_mission == kMissionRetreat || !t)
        return IsInUse();
    if (const CForce* force = GetForce()) {
        // A town shared between forces has no sole owner and is left alone, even if one of them is
        // an enemy.
        const int owner = t->GetSoleOwner();
        if (owner != kNoForce && force->IsAtWarWith(owner))
            AttackTown(this, town, owner);
    } else if (m_mission == kMissionPiracy) {
        // Pirates strike only where the player holds a share and nobody else does. The level sets
        // the odds: at 0 the roll must reach 200 of 300, one chance in three; at 4000 it must
        // reach 240, one in five; from 10000 on it cannot succeed.
        int holders[kTownShareSlots];
        if (t->GetPlayerShare() > 0 && t->ListShareHolders(holders) == 1 &&
            GetRandom(300) >= t->GetLevel(1) / 100 + 200)
            AttackTown(this, town, kNoForce);
    }
    return IsInUse();
}

void CFleet::MoveToTown(int town)
{
    const CTown* t = Town(town);
    if (!t)
        return;
    m_position = t->GetAnchorPosition();
    // The leading mobile ship keeps its own position on the finer scale and must be moved along,
    // or the two would disagree.
    if (CMobileShip* lead = m_places[0].GetMobileShip()) {
        lead->x = m_position.x * kFineScale;
        lead->y = m_position.y * kFineScale;
    }
    // A fleet lying in another port leaves it first, so EnterTown is reached from the sea in
    // either case.
    if (!IsAtSea())
        PutToSea();
    EnterTown(town);
}

// Joins the player in his port if he is in one. At sea it moves the fleet only in the ocean scene,
// and not when it is already close by.
void CFleet::PlaceNearPlayer()
{
    const CFleet* player = GetFleetElement()->GetFleet(GetHero());
    if (!player)
        return;
    if (!player->IsAtSea()) {
        MoveToTown(player->GetTownIndex());
        return;
    }
    if (GetProximityClass(m_position, player->GetPosition()) == 0)
        return;
    if (GetWorldHost().GetSceneKind() != CWorldHost::kOceanScene)
        return;
    const SWorldPos at = player->GetExactPosition();
    // A random start followed by a full round tries each of the 36 cells at most once, in varying
    // order. The offsets run from -3 to 2 on each axis: i = 0 is (-3, -3), i = 21 the player's own
    // cell.
    const int start = GetRandom(36);
    for (int k = 0; k < 36; ++k) {
        const int i = (start + k) % 36;
        // The cells round the player, across the date line; none beyond
        // the map's top or bottom.
        SWorldPos cell{(at.x / kMapCellSize + i / 6 - 3) * kMapCellSize, (at.y / kMapCellSize + i % 6 - 3) * kMapCellSize};
        if (cell.y < 0 || cell.y >= kWorldHeight)
            continue;
        // The remainder of a negative number is negative, so the width is added and the remainder
        // taken again: -40 becomes the width less 40.
        cell.x = (cell.x % kWorldWidth + kWorldWidth) % kWorldWidth;
        if (!GetWorldSea().IsSeaBlocked(cell)) {
            m_position = cell;
            return;
        }
    }
    // When no cell is open sea, the fleet shares the player's position.
    m_position = at;
}

// ---- the fleet element's step

void CFleetElement::OnCalendarStep(const SCalendar& calendar)
{
    const bool dayStart = calendar.step == 0;
    // Months count from 0, so these are January and July. The half-yearly work belongs to the
    // month's start and the accounts to its end, so the two do not fall in the same step.
    const bool halfYear = calendar.phase == kMonthStart && (calendar.month == 0 || calendar.month == 6);
    // 1. Every fleet moves.
    for (int f = 0; f < kFleetCount && g_gameState == kGamePlaying; ++f)
        if (f != kEventFleet && GetFleet(f)->IsInUse())
            GetFleet(f)->SailOrLeavePort();
    // 2. Fleets that come close meet.
    RunMeetings();
    // 3.-4. The player's ships in storms and after a battle.
    if (dayStart)
        WearShipsInStorm();
    if (calendar.step % kDamagedShipSteps == 0)
        RecoverDamagedShips();
    // 5. The day of every fleet.
    if (dayStart)
        for (int f = 0; f < kFleetCount && g_gameState == kGamePlaying; ++f)
            if (f != kEventFleet && GetFleet(f)->IsInUse())
                GetFleet(f)->OnDayStart();
    // 6. The officers grow.
    if (calendar.count % kStepsOfGrowth == 0)
        GrowOfficersAtSea();
    // 7. Pirates come back.
    if (halfYear)
        RevivePirates();
    // 8. The month's accounts.
    if (calendar.phase == kMonthEnd && g_gameState == kGamePlaying)
        SettleMonth(calendar);
    // 9.-10. Twice a year: the sturdiest ship leads, destroyed fleets are
    // rebuilt.
    if (halfYear && g_gameState == kGamePlaying) {
        PutSturdiestFirst();
        RebuildFleets();
    }
}

// Each seeker in number order is held against the fleets near it. The hero's fleet and the event
// fleet take no part on either side. A battle can change both, so nothing read before FightFleets
// may be relied on after it.
void CFleetElement::RunMeetings()
{
    const int hero = GetHero();
    // Who is in the encounter, and the fleets that may be met with where
    // they are, in number order; both made again after every battle, which
    // may move, end or regroup fleets.
    bool inEncounter[kFleetCount];
    // Positions are copied into plain arrays so that the many distance tests need not ask each
    // fleet.
    int32_t xs[kFleetCount], ys[kFleetCount];
    int fleets[kFleetCount];
    int count = 0;
    auto look = [&] {
        std::fill(std::begin(inEncounter), std::end(inEncounter), false);
        // A slot whose number is out of range holds no fleet; the test also guards the array.
        for (const SEncounterSlot& slot : m_encounter)
            if (slot.fleet < kFleetCount)
                inEncounter[slot.fleet] = true;
        count = 0;
        for (int f = 0; f < kFleetCount; ++f)
            if (f != hero && f != kEventFleet && CanBeMet(*GetFleet(f), inEncounter[f])) {
                const SWorldPos pos = GetFleet(f)->GetPosition();
                xs[count] = pos.x;
                ys[count] = pos.y;
                fleets[count++] = f;
            }
    };
    // The tables are made only when the first seeker turns up, so a step without one costs little.
    // Until then the fleet itself is asked whether it is in an encounter.
    bool looked = false;
    for (int a = 0; a < kFleetCount && g_gameState == kGamePlaying; ++a) {
        CFleet* seeker = GetFleet(a);
        if (a == hero || a == kEventFleet || (looked && inEncounter[a]) ||
            !CanSeekFleets(*seeker, looked ? false : seeker->IsInEncounter()))
            continue;
        if (!looked) {
            look();
            looked = true;
        }
        SWorldPos at = seeker->GetPosition();
        for (int i = 0; i < count; ++i) {
            // Within 96 map units on both axes (proximity class 0).
            const int32_t dy = ys[i] - at.y;
            // The cheap test comes first. Only x needs the wrapped difference, as the map joins
            // east to west but not top to bottom.
            if (dy >= 96 || dy <= -96)
                continue;
            const int b = fleets[i];
            CFleet* other = GetFleet(b);
            if (b == a || GetAbsDelta(at, {xs[i], ys[i]}).x >= 96 || !CanBeMet(*other, inEncounter[b]))
                continue;
            const int kind = GetMeetingKind(*seeker, *other);
            if (kind == kMeetingNone)
                continue;
            AnnounceMeeting(*seeker, *other, kind);
            if (kind == kMeetingWanderer) {
                // Being known is the whole outcome of such a meeting; the seeker goes on to the
                // next fleet.
                other->SetKnown(1);
                continue;
            }
            FightFleets(seeker, other);
            look();
            // The seeker may have been beaten, sent into retreat or drawn into the encounter,
            // which ends its turn.
            if (!CanSeekFleets(*seeker, inEncounter[a]) || g_gameState != kGamePlaying)
                break;
            // Made again, the list goes on after b.
            at = seeker->GetPosition();
            // Positions in the list may have shifted, so the place is found again by fleet number.
            // After b = 12 with a new list of 3, 9, 15, i stops at 9 and the loop goes on with 15.
            // This keeps a seeker from fighting the same fleet twice in its turn.
            i = -1;
            while (i + 1 < count && fleets[i + 1] <= b)
                ++i;
        }
    }
}

void CFleetElement::SettleMonth(const SCalendar& calendar)
{
    const int playerIndex = CForceElement::GetPlayerForceIndex();
    CForce* player = GetForceElement()->GetForce(playerIndex);
    // The player is asked only when there is a fleet or a vassal to report on.
    bool ask = false;
    for (int f = kFirstProxyFleet; f <= kLastProxyFleet; ++f)
        ask = ask || GetFleet(f)->IsInUse();
    for (int f = 0; f < kForceCount; ++f)
        ask = ask || IsTributaryVassal(f);
    if (!ask || !player)
        return;
    // The answer decides only whether the reports are spoken; the gold changes hands either way.
    const bool heard = AskWorldYesNo(kReportQuestion) == 1;
    // The next step starts January or July.
    const bool shipMonth = calendar.month == 5 || calendar.month == 11;
    bool shortfall = false;
    for (int f = kFirstProxyFleet; f <= kLastProxyFleet; ++f) {
        CFleet* fleet = GetFleet(f);
        SProxyFleetReport* report = fleet->GetProxyReport();
        if (!fleet->IsInUse() || !report)
            continue;
        // Done before the result is taken, so that what the purchase enters in the report counts
        // for this month.
        if (fleet->HasHiredCommander() && shipMonth)
            fleet->BuyShipWithReport(report);
        const int64_t result = int64_t(report->sales) - report->investments - report->expenses;
        if (heard)
            if (const CPerson* commander = fleet->GetCommander())
                ShowWorldSpeakerLine(commander, result >= 0 ? kMonthGainLines : kMonthLossLines,
                                     {SMessageArg::FullWidth(result >= 0 ? result : -result)});
        // The result is read before the month is closed and a shortfall is written after it; in
        // another order one or the other could be lost.
        report->CloseMonth();
        if (result >= 0) {
            player->AddGold(result);
            continue;
        }
        // Gold is read afresh for each fleet, so an earlier fleet's gain can cover a later one's
        // loss.
        const int64_t loss = -result, gold = player->GetGold();
        if (gold >= loss) {
            player->AddGold(-loss);
            continue;
        }
        // What the gold does not cover is the new month's first expense.
        player->AddGold(-gold);
        // With a loss of 500 and 300 in gold, the gold falls to 0 and 200 is carried over, to be
        // taken off next month's result. The figure is capped to fit the report's field.
        report->expenses = int32_t(std::min<int64_t>(loss - gold, INT32_MAX));
        shortfall = true;
    }
    // Spoken once, however many fleets fell short.
    if (heard && shortfall)
        ShowWorldOfficerLine(kPostAccountant, kShortfallLines);
    // Tribute comes in after the fleets are settled, so it does not help to cover this month's
    // losses.
    for (int f = 0; f < kForceCount; ++f) {
        if (!IsTributaryVassal(f))
            continue;
        CForce* vassal = GetForceElement()->GetForce(f);
        // One hundredth of the vassal's gold, rounded down: 250000 pays 2500.
        const int64_t tribute = vassal->GetGold() / 100;
        if (tribute <= 0)
            continue;
        vassal->AddGold(-tribute);
        player->AddGold(tribute);
        if (heard)
            ShowWorldSpeakerLine(vassal->GetLeader(), kTributeLines, {SMessageArg::FullWidth(tribute)});
    }
}

// Brings back fleets without a force that are out of use but not destroyed, each with one chance
// in three. Only the flag is cleared; ships, mission and position stay as they were.
void CFleetElement::RevivePirates()
{
    for (int f = 0; f < kFleetCount; ++f) {
        CFleet* fleet = GetFleet(f);
        const int flags = fleet->GetFlags();
        const int commander = fleet->GetCommanderIndex();
        if (f == kEventFleet || !(flags & CFleet::kNotInUse) || (flags & CFleet::kDestroyed) ||
            commander > kLastRevivedCommander || fleet->GetForceIndex() != kNoForce)
            continue;
        const CPerson* person = fleet->GetCommander();
        if (person && person->GetExtra() == 0 && GetRandom(3) == 0)
            fleet->m_flags = uint8_t(flags & ~CFleet::kNotInUse);
    }
}

void CFleetElement::PutSturdiestFirst()
{
    for (int f = 0; f < kFleetCount; ++f) {
        CFleet* fleet = GetFleet(f);
        if (f == kEventFleet || !fleet->IsInUse() || fleet->IsInEncounter())
            continue;
        // The player's own order of ships is respected, except in the last proxy fleet while a
        // hired commander leads it.
        if (fleet->IsPlayerForceFleet() && !(f == kLastProxyFleet && fleet->HasHiredCommander()))
            continue;
        // Packing closes the gaps, so the first n places can be read below without looking for
        // empty ones.
        const int n = fleet->PackShips();
        if (n < 2)
            continue;
        // Only a greater durability takes the lead, so on a tie the earlier place wins: 50, 80, 80
        // moves the second ship to the front.
        int best = 0, most = fleet->GetShipPlace(0)->GetShipObject()->GetMaxDurability();
        for (int p = 1; p < n; ++p)
            if (const int d = fleet->GetShipPlace(p)->GetShipObject()->GetMaxDurability(); d > most) {
                best = p;
                most = d;
            }
        // The two places change their ships; no ship record is freed on the
        // way (a ship of its own would be if it were lost and added back).
        if (best != 0)
            std::swap(*fleet->GetShipPlace(0), *fleet->GetShipPlace(best));
    }
}

// Restores destroyed fleets whose hired commander is still in use, at their force's expense. The
// player is asked first and receives copies of model ships; other forces pay without asking and
// get their fleet's own fixed ships back.
void CFleetElement::RebuildFleets()
{
    const int playerIndex = CForceElement::GetPlayerForceIndex();
    for (int f = 0; f < kFleetCount && g_gameState == kGamePlaying; ++f) {
        CFleet* fleet = GetFleet(f);
        CForce* force = fleet->GetForce();
        // The commander is looked at only after HasHiredCommander has passed, as he is used
        // without a null check.
        if (f == kEventFleet || !(fleet->GetFlags() & CFleet::kDestroyed) || !fleet->HasHiredCommander() || !force ||
            !fleet->GetCommander()->IsInUse())
            continue;
        const int home = force->GetHomePort();
        if (force->GetIndex() == playerIndex) {
            if (f != kLastProxyFleet)
                continue;
            const SFixedFleet* source = GetFleetFixedData(kRebuildSourceFleet);
            int64_t cost = kRebuildReserve;
            int ships = 0;
            for (uint8_t s : source->ships)
                if (const CShip* ship = GetShipElement()->GetShip(s); ship && ship->IsInUse()) {
                    cost += ship->GetPrice();
                    ++ships;
                }
            // Only when every ship can be had: the player pays for no ship
            // that is not delivered.
            int free = 0;
            for (int r = CShipElement::kPoolFirst; r < kOwnShipCount; ++r)
                free += !GetShipElement()->GetShip(r)->IsInUse();
            // The gold must be more than twice the cost: ships worth 50000 make a cost of 150000,
            // so more than 300000 is needed.
            if (ships == 0 || free < ships || int64_t(force->GetGold()) <= 2 * cost)
                continue;
            if (AskWorldYesNo(kRebuildQuestion, {SMessageArg::FullWidth(cost), fleet->GetCommander()->GetName()}) != 1)
                continue;
            force->AddGold(-cost);
            // The fleet is formed anew before any ship is added, with the same commander and at
            // the force's home port.
            fleet->Form(fleet->GetCommanderIndex(), home);
            for (uint8_t s : source->ships) {
                const CShip* stock = GetShipElement()->GetShip(s);
                if (!stock || !stock->IsInUse())
                    continue;
                // Used without a null check because the free records were counted against this
                // same list before the gold was taken.
                CShip* copy = GetShipElement()->FindFreeShip();
                copy->InitFromShip(s, kNoTown);
                fleet->AddShip(copy->GetIndex(), kFleetShipPlaces + 1);
            }
            fleet->SetMission(kMissionPortCall, home);
            continue;
        }
        const SFixedFleet* fixed = GetFleetFixedData(f);
        int64_t cost = 0;
        int ships = 0;
        for (uint8_t s : fixed->ships)
            if (const CShip* ship = GetShipElement()->GetShip(s); ship && ship->IsInUse()) {
                cost += ship->GetPrice();
                ++ships;
            }
        // A fleet with no ship of its own to be given back stays destroyed.
        if (ships == 0 || int64_t(force->GetGold()) <= 5 * cost)
            continue;
        force->AddGold(-cost);
        // Each ship returns to the place it has in the fixed list, so an entry that is not in use
        // leaves its place unfilled.
        for (int p = 0; p < kFleetShipPlaces; ++p)
            if (const CShip* ship = GetShipElement()->GetShip(fixed->ships[p]); ship && ship->IsInUse())
                fleet->AddShip(fixed->ships[p], p);
        // Both flags must go: either one left standing would keep the fleet out of use or have it
        // rebuilt and charged again.
        fleet->m_flags = uint8_t(fleet->GetFlags() & ~(CFleet::kNotInUse | CFleet::kDestroyed));
        fleet->SetMission(kMissionPortCall, home);
    }
}
