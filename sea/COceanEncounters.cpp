/*
 * Decides which fleets around the player are met, starts the battles that come of it, and moves
 * the ships of those fleets. The shared state is the table of encounter places: Upkeep clears and
 * fills the places from 1 on, and CheckMeetings walks them, with kMet keeping a fleet from being
 * met twice. Meet sorts a meeting by event, force, alliance and war before it calls StartBattle.
 * FollowWorld and SteerBattleLeaders move the flagships and push their positions to a track, from
 * which MoveFollowers places the other ships.
 */
#include "sea/COceanEncounters.h"

#include "engine/Cp949.h"
#include "engine/Random.h"
#include "sea/CSeaLifeScene.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPersonElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/SCannonType.h"

namespace {

constexpr int kNone = -1;
// The commander index by which Upkeep knows a fleet that goes out of use once it drops out of the
// encounter.
constexpr int kSeaCreature = 197;
constexpr int kFirstMetPlace = 1;
constexpr int kNearOffset = 10;
// Compared with squared lengths, so the reach is 128 map units: 128 x 128 = 16384 = 0x4000.
constexpr uint32_t kFortReach = 0x4000;

// Each table holds the message numbers for one occasion, from which one is picked by the kind of
// person speaking; kNone marks an entry without a number.
constexpr SpeakerKindTable kWanderersAttack = {2655, kNone, 2656, kNone, 2657, 2658, 2659, 2660, kNone};
constexpr SpeakerKindTable kPiratesAttack = {2668, kNone, kNone, kNone, kNone, 2669, 2670, 2671, kNone};
constexpr SpeakerKindTable kEnemyAttacks = {685, 686, 687, 688, 689, 690, 691, 692, 693};
constexpr SpeakerKindTable kPlanAttacks = {694, kNone, 695, 696, 697, 698, 699, 700, kNone};
constexpr SpeakerKindTable kAllyJoins = {1756, kNone, 1757, kNone, 1758, 1759, 1760, 1761, kNone};
constexpr SpeakerKindTable kAllyAsks = {1533, 1534, 1535, 1536, 1537, 1538, 1539, 1540, kNone};
constexpr SpeakerKindTable kFortFires = {1541, 1542, 1543, 1544, 1545, 1546, 1547, 1548, kNone};

// Clockwise from north in steps of 32 heading units; the index worked out in GetDirectionText
// relies on this order.
const char* const kDirections[8] = {"북쪽", "북동쪽", "동쪽", "남동쪽", "남쪽", "남서쪽", "서쪽", "북서쪽"};

CFleetElement* Fleets() { return GetFleetElement(); }
CFleet* PlayerFleet() { return Fleets()->GetFleet(GetHero()); }
// Without a player fleet this gives the default position instead of failing.
SWorldPos PlayerPosition()
{
    const CFleet* f = PlayerFleet();
    return f ? f->GetPosition() : SWorldPos{};
}
int PlayerForce() { return CForceElement::GetPlayerForceIndex(); }
CForce* Force(int f) { return GetForceElement()->GetForce(f); }

// The mate is looked up first because the wording depends on who speaks; the same person then puts
// the question.
int AskFirstMate(const SpeakerKindTable& table, std::initializer_list<SMessageArg> args)
{
    const CPerson* mate = Fleets()->GetPlayerFleetData()->GetPostSpeaker(kPostFirstMate);
    return AskWorldSpeakerYesNo(mate, PickMessageBySpeakerKind(mate, table), args);
}

// Takes a null fleet and an empty place alike, so callers may pass the fleet of an encounter place
// before testing it.
CMobileShip* PlaceShip(const CFleet* fleet, int place)
{
    const CFleetShip* p = fleet ? fleet->GetShipPlace(place) : nullptr;
    return p ? p->GetMobileShip() : nullptr;
}

// A fleet of the force near the player (proximity 0 or 1), in use, not
// retreating; 70 when none.
int FindNearFleetOfForce(int force)
{
    const SWorldPos here = PlayerPosition();
    // The first match in index order is returned, which need not be the nearest fleet.
    for (int f = 0; f < kFleetCount; ++f) {
        const CFleet* fleet = Fleets()->GetFleet(f);
        if (f == GetHero() || !fleet->IsInUse() || fleet->GetForceIndex() != force)
            continue;
        if (GetProximityClass(here, fleet->GetPosition()) <= 1 && fleet->GetMission() != kMissionRetreat)
            return f;
    }
    return kNoFleet;
}

// It is `by` whose relation changes, turning hostile to `on`. A war already running returns early,
// so the 25 points of friendship are lost once per war and repeated calls are harmless.
void DeclareWar(int on, int by)
{
    CForce* f = Force(by);
    if (!f || f->IsAtWarWith(on))
        return;
    f->SetRelation(on, kRelationAtWar, kNoForce);
    f->AddFriendship(on, -25);
}

// `place` indexes the encounter places and `fleet` the fleet table; the two numbers are not
// interchangeable.
struct SMeeting {
    int place;
    int fleet;
    const char* direction;
};

// The met fleet's force F is the player's ally: a fleet of F's foe near
// the player is fought together. 1 when a battle started.
int CallAllies(CSeaLifeScene& scene, const SMeeting& m, int ally)
{
    CForce* f = Force(ally);
    const int foe = f->GetAllianceTarget();
    CForce* t = Force(foe);
    // No foe, or a foe allied with either the ally or the player, means there is nobody to fight
    // together.
    if (!t || t->GetRelation(ally) == kRelationAllied || t->GetRelation(PlayerForce()) == kRelationAllied)
        return 0;
    const int foeFleet = FindNearFleetOfForce(foe);
    if (foeFleet == kNoFleet)
        return 0;
    // Marked before the player is asked, so the foe's fleet gets no meeting of its own in
    // CheckMeetings, even after a refusal.
    Fleets()->GetFleet(foeFleet)->m_flags |= CFleet::kMet;
    int battleFleet = GetHero();
    // A foe already at war with the player leaves no choice: the ally simply joins and the
    // player's own fleet is passed to StartBattle. Otherwise the player may decline, and on
    // agreeing the ally's fleet is passed instead.
    if (t->IsAtWarWith(PlayerForce())) {
        ShowWorldOfficerLine(kPostFirstMate, kEnemyAttacks, {m.direction, t->GetName()});
        ShowWorldOfficerLine(kPostFirstMate, kAllyJoins, {f->GetName()});
    } else {
        if (!AskFirstMate(kAllyAsks, {f->GetName()})) {
            // Declining costs a random bit of the ally's friendship and ends the meeting without a
            // battle.
            f->AddFriendship(PlayerForce(), -GetRandom(3));
            return 0;
        }
        battleFleet = m.fleet;
        DeclareWar(PlayerForce(), foe);
    }
    // Both sides take their places before StartBattle is called. It gets no message, since the
    // officer's lines or the question have already been shown.
    Fleets()->JoinEncounter(m.fleet, SEncounterSlot::kPlayerSide, 1);
    Fleets()->JoinEncounter(foeFleet, SEncounterSlot::kOpponent, 1);
    const int started = scene.StartBattle(foeFleet, battleFleet, nullptr);
    if (started)
        DeclareWar(ally, foe);
    return started;
}

// The met fleet's force M is not the player's ally: an ally of the player
// whose foe is M and who has a fleet near may take part. 1 when a battle
// started.
int CallPlayersAllies(CSeaLifeScene& scene, const SMeeting& m, int met)
{
    CForce* enemy = Force(met);
    const int player = PlayerForce();
    for (int a = 0; a < kForceCount; ++a) {
        CForce* ally = Force(a);
        if (!ally || a == player || ally->GetRelation(player) != kRelationAllied)
            continue;
        // The ally must have the met force as its declared target; an alliance between the two
        // rules it out.
        if (ally->GetRelation(met) == kRelationAllied || ally->GetAllianceTarget() != met)
            continue;
        const int allyFleet = FindNearFleetOfForce(a);
        if (allyFleet == kNoFleet)
            continue;
        Fleets()->GetFleet(allyFleet)->m_flags |= CFleet::kMet;
        int battleFleet = GetHero();
        const bool atWar = enemy->IsAtWarWith(player) != 0;
        // As in CallAllies, war with the player settles the matter without a question.
        if (atWar) {
            ShowWorldOfficerLine(kPostFirstMate, kEnemyAttacks, {m.direction, enemy->GetName()});
            ShowWorldOfficerLine(kPostFirstMate, kAllyJoins, {ally->GetName()});
        } else if (AskFirstMate(kAllyAsks, {ally->GetName()})) {
            battleFleet = allyFleet;
        } else {
            ally->AddFriendship(player, -GetRandom(3));
            // A refusal only rules out this ally; the search goes on with the next force, so the
            // player may be asked several times in one meeting.
            continue;
        }
        Fleets()->JoinEncounter(m.fleet, SEncounterSlot::kOpponent, 1);
        Fleets()->JoinEncounter(allyFleet, SEncounterSlot::kPlayerSide, 1);
        const int started = scene.StartBattle(m.fleet, battleFleet, nullptr);
        // Changes nothing when the met force is already at war with the player.
        DeclareWar(player, met);
        if (!atWar)
            DeclareWar(a, met);
        return started;
    }
    return 0;
}

// One meeting; 1 when a battle started.
int Meet(CSeaLifeScene& scene, const SMeeting& m)
{
    CFleet* fleet = Fleets()->GetFleet(m.fleet);
    // Set before anything else, so that a meeting which comes to nothing is not held again on the
    // next round.
    fleet->m_flags |= CFleet::kMet;
    const int eventFleet = scene.RunMeetingEvents(m.fleet);
    // An event may name a fleet to fight, which need not be the one met; it takes precedence over
    // every rule below.
    if (eventFleet != kNoFleet) {
        Fleets()->GetPlayerFleetData()->SetFlag(CPlayerFleetData::kFlagInBattle, 1);
        return scene.StartBattle(eventFleet, GetHero(), nullptr);
    }
    const int force = fleet->GetForceIndex();
    const int player = PlayerForce();
    if (force == kNoForce) {
        const int mission = fleet->GetMission();
        // Fleets without a force attack only on these three missions; with any other they pass by.
        if (mission != kMissionChase && mission != kMissionWander && mission != kMissionPiracy)
            return 0;
        Fleets()->SetEncounterSlot(m.place, m.fleet, SEncounterSlot::kOpponent);
        const CPerson* commander = fleet->GetCommander();
        // Wanderers have their own lines, while chasing and pirate fleets share the other table. A
        // fleet without a commander gets an empty name.
        SBattleMessage message{mission == kMissionWander ? &kWanderersAttack : &kPiratesAttack, m.direction,
                               commander ? commander->GetFullName() : ""};
        return scene.StartBattle(m.fleet, GetHero(), &message);
    }
    if (force == player)
        return 0;
    CForce* f = Force(force);
    // An allied fleet never attacks: the outcome of CallAllies is final, battle or not.
    if (f->GetRelation(player) == kRelationAllied)
        return CallAllies(scene, m, force);
    if (CallPlayersAllies(scene, m, force))
        return 1;
    // Guards against opening a second battle when the scene is already in one although the call
    // above returned 0.
    if (scene.IsInBattle())
        return 0;
    const bool atWar = f->IsAtWarWith(player) != 0;
    // Without a war, a force of normal relation still attacks if its plan is number 2 and aimed at
    // the player.
    const bool planned = f->GetRelation(player) == kRelationNormal && f->GetAiPlan() == 2 && f->GetAiTarget() == player;
    if (!atWar && !planned)
        return 0;
    Fleets()->SetEncounterSlot(m.place, m.fleet, SEncounterSlot::kOpponent);
    SBattleMessage message{atWar ? &kEnemyAttacks : &kPlanAttacks, m.direction, f->GetName()};
    const int started = scene.StartBattle(m.fleet, GetHero(), &message);
    // A planned attack becomes a war only once the battle has really started.
    if (started && !atWar)
        DeclareWar(player, force);
    return started;
}

// A fort of a visited town held whole by a force at war with the player
// opens fire when the fleet comes within reach; the nearest one.
int CheckForts(CSeaLifeScene& scene)
{
    const SWorldPos here = PlayerPosition();
    const int player = PlayerForce();
    CTownElement* towns = GetTownElement();
    int nearest = kNoTown;
    uint32_t best = kFortReach;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = towns->GetTown(t);
        if (!town || !town->IsVisited())
            continue;
        const int ruler = town->GetSoleOwner();
        if (ruler == kNoForce || ruler == player || !Force(ruler) || !Force(ruler)->IsAtWarWith(player))
            continue;
        // The distance is measured from a point offset from the town's stored position, 24 units
        // on both axes for a city and 16 otherwise.
        const int offset = town->IsCity() ? 24 : 16;
        const SWorldPos anchor{town->GetPosition().x + offset, town->GetPosition().y + offset};
        const uint32_t d2 = GetSquaredLength(GetDelta(here, anchor));
        // Strictly less: a fort exactly 128 units away stays silent, and of two equally near forts
        // the lower town index wins.
        if (d2 < best) {
            best = d2;
            nearest = t;
        }
    }
    if (nearest == kNoTown)
        return 0;
    ShowWorldOfficerLine(kPostFirstMate, kFortFires, {towns->GetTown(nearest)->GetName(), SMessageArg::Particle(0)});
    // The fort is set before the battle starts, because the opponent passed to StartBattle is
    // kNoFleet.
    GetMobileShipElement()->SetFort(nearest);
    return scene.StartBattle(kNoFleet, GetHero(), nullptr);
}

// The position is kept in the ship's fine units, so MoveFollowers can copy it back without
// scaling.
STrackEntry EntryOf(const CMobileShip& ship) { return STrackEntry{ship.heading, ship.x, ship.y}; }

// The ship flees from the player's fleet.
void Flee(CSeaLifeScene& scene, CMobileShip& ship)
{
    // The vector runs from the player's fleet to the ship, so its heading points straight away
    // from the player.
    const SAngle away(GetVectorHeading(GetDelta(PlayerPosition(), ship.GetPosition())).value);
    scene.MoveInBattle(ship, away);
}

// The target ship in the fleet by the choice: 0 its flagship, 1 its
// weakest ship in play, 2 and above its ship in play nearest to `from`.
const CMobileShip* PickTarget(int fleetIndex, int choice, const CMobileShip& from)
{
    const CFleet* fleet = Fleets()->GetFleet(fleetIndex);
    if (!fleet)
        return nullptr;
    // A flagship out of play gives null here; no other ship of the fleet is chosen in its place.
    if (choice == 0) {
        const CMobileShip* flagship = PlaceShip(fleet, 0);
        return flagship && flagship->IsInPlay() ? flagship : nullptr;
    }
    const CMobileShip* best = nullptr;
    uint32_t bestValue = 0;
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        const CMobileShip* ship = PlaceShip(fleet, p);
        if (!ship || !ship->IsInPlay())
            continue;
        // Durability and squared distance share one comparison, the smaller value winning. The
        // cast gives both the same unsigned type.
        const uint32_t value = choice == 1 ? uint32_t(ship->GetDurability())
                                           : GetSquaredLength(GetDelta(from.GetPosition(), ship->GetPosition()));
        // The test for no ship yet makes the initial 0 harmless; on a tie the ship in the earlier
        // place stays.
        if (!best || value < bestValue) {
            best = ship;
            bestValue = value;
        }
    }
    return best;
}

} // namespace

const char* COceanEncounters::GetDirectionText(const SWorldPos& from, const SWorldPos& to)
{
    const SWorldPos d = GetAbsDelta(from, to);
    // The game's texts are CP949; the literals here are not.
    if (d.x <= kNearOffset && d.y <= kNearOffset)
        return Cp949("최단 거리");
    const int heading = GetVectorHeading(GetDelta(from, to)).value;
    // A circle has 256 heading units, and adding 16 centres each 32-unit sector on its direction.
    // Heading 20 gives 36 / 32 = 1, north-east; heading 250 gives 266, wrapped to 10, so 0, north.
    return Cp949(kDirections[((heading + 16) & 0xFF) / 32]);
}

int COceanEncounters::GetSteeringHeading(int mode, int d2, int h, int targetHeading, int range)
{
    // A right angle to the line to the target, the side depending on the target's course. With h =
    // 0 and the target heading 64, the difference is 64, so the result is -64, which the final
    // mask turns into 192.
    const int alongside = ((targetHeading - h) & 0xFF) <= 128 ? h - 64 : h + 64;
    // Limits of about 0.8 and 1.5 times the range, squared to match d2. For a range of 10 they are
    // 8 x 8 = 64 and 15 x 15 = 225; the divisions round down.
    const int inner = (range - range / 5) * (range - range / 5);
    const int outer = (range + range / 2) * (range + range / 2);
    int wanted = h;
    // Mode 0 closes in and then turns its side; 1 heads straight for the target; 2 turns its side
    // while beyond the outer limit and runs when within it; 3 approaches but backs off inside the
    // inner limit; the rest close in only from within the outer limit and otherwise turn away.
    switch (mode) {
    case 0:
        wanted = d2 < inner ? alongside : h;
        break;
    case 1:
        break;
    case 2:
        wanted = d2 > outer ? alongside : h + 128;
        break;
    case 3:
        wanted = d2 < inner ? h + 128 : h;
        break;
    default:
        wanted = d2 <= outer ? h : h + 128;
        break;
    }
    return wanted & 0xFF;
}

void COceanEncounters::Upkeep(int sceneStart)
{
    CFleetElement* fleets = Fleets();
    const SWorldPos here = PlayerPosition();
    for (int s = kFirstMetPlace; s < kEncounterPlaces; ++s) {
        CFleet* fleet = fleets->GetEncounterFleet(s);
        // Proximity class 3 is the farthest used here; a fleet in class 1 or 2 keeps its place
        // although it is too far for a meeting.
        if (!fleet || !fleet->IsInUse() || GetProximityClass(here, fleet->GetPosition()) != 3)
            continue;
        fleets->ClearEncounterSlot(s);
        // Taken out of use, the fleet is also skipped by the loop below and cannot join again.
        if (fleet->GetCommanderIndex() == kSeaCreature)
            fleet->m_flags |= CFleet::kNotInUse;
    }
    for (int f = 0; f < kFleetCount; ++f) {
        const CFleet* fleet = fleets->GetFleet(f);
        if (f == GetHero() || !fleet->IsInUse() || fleet->GetMission() == kMissionRetreat)
            continue;
        // A fleet that already holds a place must not be given another.
        if (fleets->FindEncounterSlot(f) != CFleetElement::kNoEncounterSlot)
            continue;
        const int proximity = GetProximityClass(here, fleet->GetPosition());
        // While sailing, a fleet joins in class 1 or 2, before it reaches class 0, where
        // CheckMeetings meets it. At the scene's start those already in class 0 have to be taken
        // in directly.
        if (sceneStart ? proximity == 0 : proximity == 1 || proximity == 2)
            fleets->JoinEncounter(f, SEncounterSlot::kAbsent, 0);
    }
}

int COceanEncounters::CheckMeetings(CSeaLifeScene& scene)
{
    CFleetElement* fleets = Fleets();
    const SWorldPos here = PlayerPosition();
    for (int s = kFirstMetPlace; s < kEncounterPlaces; ++s) {
        CFleet* fleet = fleets->GetEncounterFleet(s);
        if (!fleet || !fleet->IsInUse() || (fleet->m_flags & CFleet::kMet))
            continue;
        // Only class 0 is near enough; a fleet farther off stays unmet and is tried again on a
        // later call.
        if (GetProximityClass(here, fleet->GetPosition()) != 0)
            continue;
        const SMeeting meeting{s, fleets->IndexOf(fleet), GetDirectionText(here, fleet->GetPosition())};
        // One battle at a time: a meeting that started one ends the round.
        if (Meet(scene, meeting) || scene.IsInBattle())
            return 1;
    }
    // Reached only when no meeting led to a battle, so a fort never fires into one that has just
    // begun.
    if (CheckForts(scene))
        return 1;
    scene.RestartIncidentSoundAndMusic();
    return 0;
}

void COceanEncounters::FollowWorld(CSeaLifeScene& scene)
{
    CFleetElement* fleets = Fleets();
    CMobileShipElement* mobiles = GetMobileShipElement();
    for (int s = kFirstMetPlace; s < kEncounterPlaces; ++s) {
        CFleet* fleet = fleets->GetEncounterFleet(s);
        CMobileShip* flagship = PlaceShip(fleet, 0);
        // The null fleet is tested only here, after PlaceShip, which accepts it.
        if (!fleet || !fleet->IsInUse() || !flagship || !flagship->IsInPlay())
            continue;
        // The world keeps fleets in map units and ships in units kFineScale times finer.
        const SWorldPos to{fleet->GetPosition().x * kFineScale, fleet->GetPosition().y * kFineScale};
        // The step must be taken before the ship's position is overwritten below, or the wake
        // would get no movement.
        const SWorldPos step = GetFineDelta({flagship->x, flagship->y}, to);
        fleet->GetHeading(&flagship->heading);
        flagship->x = to.x;
        flagship->y = to.y;
        scene.SetWake(mobiles->IndexOf(flagship), step);
        // Pushed after the move, so the track holds the new position and heading for the ships
        // behind.
        mobiles->PushTrack(s, EntryOf(*flagship));
    }
}

void COceanEncounters::MoveFollowers(CSeaLifeScene& scene)
{
    CFleetElement* fleets = Fleets();
    CMobileShipElement* mobiles = GetMobileShipElement();
    const int battle = scene.IsInBattle();
    // Unlike the flagship passes, this one starts at place 0; ship 0 of each fleet is left out
    // because it leads the track.
    for (int s = 0; s < kEncounterPlaces; ++s) {
        const CFleet* fleet = fleets->GetEncounterFleet(s);
        for (int p = 1; p < kFleetShipPlaces && fleet; ++p) {
            CMobileShip* ship = PlaceShip(fleet, p);
            if (!ship || !ship->IsInPlay())
                continue;
            // A ship breaking off steers for itself and ignores the track, but only in battle;
            // when sailing, the flag has no effect.
            if (battle && (ship->secondState & CMobileShip::kBreakingOff)) {
                Flee(scene, *ship);
                continue;
            }
            // The place in the fleet selects the track entry, so each ship follows its own one;
            // without an entry it stays where it is.
            const STrackEntry* entry = mobiles->GetTrackEntry(s, p);
            if (!entry)
                continue;
            const SWorldPos step = GetFineDelta({ship->x, ship->y}, {entry->x, entry->y});
            ship->x = entry->x;
            ship->y = entry->y;
            ship->heading = entry->heading;
            scene.SetWake(mobiles->IndexOf(ship), step);
        }
    }
}

void COceanEncounters::SteerBattleLeaders(CSeaLifeScene& scene)
{
    CFleetElement* fleets = Fleets();
    CMobileShipElement* mobiles = GetMobileShipElement();
    for (int s = kFirstMetPlace; s < kEncounterPlaces; ++s) {
        const SEncounterSlot* slot = fleets->GetEncounterSlot(s);
        CMobileShip* flagship = PlaceShip(fleets->GetEncounterFleet(s), 0);
        if (!flagship || !flagship->IsInPlay())
            continue;
        if (flagship->secondState & CMobileShip::kBreakingOff) {
            Flee(scene, *flagship);
        } else {
            // Used as it stands when there is no target, which means a heading of 0, north.
            int wanted = 0;
            // The side of the encounter place decides which fleet is aimed at; behaviour2 then
            // picks the ship and behaviour1 the way of steering.
            const int targetFleet = mobiles->GetTargetFleet(slot->IsPlayerSide());
            if (const CMobileShip* target = PickTarget(targetFleet, slot->behaviour2, *flagship)) {
                const SWorldPos d = GetDelta(flagship->GetPosition(), target->GetPosition());
                wanted = GetSteeringHeading(slot->behaviour1, int(GetSquaredLength(d)), GetVectorHeading(d).value,
                                            target->heading.value, GetCannonRange(flagship->GetGunType()));
            }
            scene.MoveInBattle(*flagship, SAngle(wanted));
        }
        // A fleeing flagship pushes its track too, so ships that are not breaking off themselves
        // still follow it.
        mobiles->PushTrack(s, EntryOf(*flagship));
    }
}
