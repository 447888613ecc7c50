// The fleets in view of the player's in a new sample game: who joins and
// leaves the encounter by distance, the meetings (events, pirates by
// mission, forces at war or with a plan against the player, one battle at
// a time, a fort that opens fire), the direction said, the formation and
// the leaders' steering in a battle.
#include "sea/COceanEncounters.h"

#include "engine/Cp949.h"
#include "tests/sea/SampleSeaFixture.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"

#include <gtest/gtest.h>

namespace {

// Drives the encounter rules on real fleets of a sample world and reads the outcome from the
// encounter slots and from a scene that logs what it is told. A test places a fleet by its offset
// from the player, calls Upkeep to let it into the encounter, then CheckMeetings to let it meet
// and perhaps fight. Met and not-in-use are bits on the fleet that outlast a call, so tests clear
// or set them between rounds. The direction and steering tests call plain functions and need no
// world.
class OceanEncounterTest : public sealifetest::SampleSeaTest {
protected:
    // A fleet of the sample world with ships, with (or without) a force,
    // sailing on the mission at the offset from the player's fleet.
    int Sail(bool withForce, int mission, int dx, int dy, int skip = kNoFleet)
    {
        const int player = CForceElement::GetPlayerForceIndex();
        // Takes the first fleet that fits, so two calls in a row can return the same one; skip
        // lets a test ask for a second, different fleet.
        for (int f = 1; f < CFleetElement::kEventFleet; ++f) {
            CFleet* fleet = Fleet(f);
            const int force = fleet->GetForceIndex();
            if (f == skip || !fleet->HasShips() || fleet->GetCommanderIndex() == kNoPerson)
                continue;
            // With a force, both fleets of no force and those of the player's own are passed over;
            // without one, a fleet of any force is.
            if (withForce ? force == kNoForce || force == player : force != kNoForce)
                continue;
            // Earlier rows retire their fleet with this bit, so it is cleared to let the same
            // fleet sail again.
            fleet->m_flags &= uint8_t(~CFleet::kNotInUse);
            fleet->m_flags &= uint8_t(~CFleet::kMet);
            fleet->PutToSea();
            fleet->SetMission(mission, 0);
            Move(f, dx, dy);
            return f;
        }
        ADD_FAILURE() << "no fleet";
        return kNoFleet;
    }
    // The offset counts from where the player is now, x growing east and y south. If the player
    // moves later, the fleet does not follow.
    void Move(int f, int dx, int dy)
    {
        Fleet(f)->m_position = {Player()->GetPosition().x + dx, Player()->GetPosition().y + dy};
    }
    int InEncounter(int f) { return GetFleetElement()->FindEncounterSlot(f) != CFleetElement::kNoEncounterSlot; }
    CForce* ForceOf(int f) { return Fleet(f)->GetForce(); }
};

TEST_F(OceanEncounterTest, FleetsJoinAtMiddleDistanceAndLeaveFarAway)
{
    // While sailing, a fleet at 150 joins but one at 50 or at 200 does not. At the start of the
    // scene it is the reverse for the near ones: 50 joins and 150 stays out.
    struct Row {
        int dx, dy, sceneStart, joins;
    } const rows[] = {
        {50, 0, 0, 0},  // near but never seen coming
        {50, 0, 1, 1},  // near at the scene's start
        {150, 0, 0, 1}, {150, 0, 1, 0}, {0, 150, 0, 1}, {250, 0, 0, 0}, {0, 200, 0, 0},
    };
    for (const Row& r : rows) {
        const int f = Sail(false, kMissionPiracy, r.dx, r.dy);
        COceanEncounters::Upkeep(r.sceneStart);
        EXPECT_EQ(InEncounter(f), r.joins) << r.dx << "," << r.dy << " start " << r.sceneStart;
        // A fleet enters on no side; it becomes an opponent when a battle begins. Moved to 300, it
        // must lose its slot at the next upkeep.
        if (r.joins) {
            EXPECT_EQ(GetFleetElement()->GetEncounterSlot(GetFleetElement()->FindEncounterSlot(f))->side,
                      SEncounterSlot::kAbsent);
            Move(f, 300, 0);
            COceanEncounters::Upkeep(0);
            EXPECT_FALSE(InEncounter(f));
        }
        // Retires the fleet so that it cannot take part in the next row.
        Fleet(f)->m_flags |= CFleet::kNotInUse;
    }
    // A retreating fleet keeps out of it.
    const int f = Sail(false, kMissionRetreat, 150, 0);
    COceanEncounters::Upkeep(0);
    EXPECT_FALSE(InEncounter(f));
}

TEST_F(OceanEncounterTest, PiratesAttackByTheirMissionOnce)
{
    struct Row {
        int mission;
        const char* battle; // the start of the battle record, "" none
    } const rows[] = {
        {kMissionPiracy, "2668 동쪽|"},
        {kMissionChase, "2668 동쪽|"},
        {kMissionWander, "2655 동쪽|"},
        {kMissionBuyShares, ""},
    };
    for (const Row& r : rows) {
        scene.log.clear();
        // Cleared along with the log, so that the battle of the row before does not hold back this
        // one.
        scene.battle = 0;
        const int f = Sail(false, r.mission, 40, 0);
        // The fleet is only 40 away, which lets it in at a scene's start but not while sailing,
        // hence the 1.
        COceanEncounters::Upkeep(1);
        ASSERT_TRUE(InEncounter(f));
        // The direction reaches the message in the game's own encoding.
        const std::string battle = "battle " + std::to_string(f) + " by 0 " + Cp949(r.battle);
        EXPECT_EQ(COceanEncounters::CheckMeetings(scene), *r.battle != 0) << r.mission;
        EXPECT_EQ(scene.Began(battle), *r.battle != 0) << r.mission << ": " << scene.log.back();
        // The meeting takes place whether or not it leads to a battle, so the fleet that does not
        // attack is marked as met too.
        EXPECT_EQ(scene.Count("meet " + std::to_string(f)), 1);
        EXPECT_TRUE(Fleet(f)->m_flags & CFleet::kMet);
        // Met once: not again.
        scene.battle = 0;
        COceanEncounters::CheckMeetings(scene);
        EXPECT_EQ(scene.Count("meet " + std::to_string(f)), 1);
        GetFleetElement()->RemoveFromEncounter(f);
        Fleet(f)->m_flags |= CFleet::kNotInUse;
    }
}

TEST_F(OceanEncounterTest, ForcesAtWarOrWithAPlanAttack)
{
    const int player = CForceElement::GetPlayerForceIndex();
    const int f = Sail(true, kMissionTrade, -40, 0);
    CForce* force = ForceOf(f);
    const int force0 = Fleet(f)->GetForceIndex();
    // At peace without a plan: they pass.
    force->SetRelation(player, kRelationNormal, kNoForce);
    force->SetAiPlan(0);
    COceanEncounters::Upkeep(1);
    EXPECT_EQ(COceanEncounters::CheckMeetings(scene), 0);
    // A plan against the player: war is declared as they attack.
    Fleet(f)->m_flags &= uint8_t(~CFleet::kMet);
    force->SetAiPlan(2);
    force->SetAiTarget(player);
    // Taken before the attack, since the declaration of war also lowers the friendship.
    const int friendship = force->GetFriendship(player);
    EXPECT_EQ(COceanEncounters::CheckMeetings(scene), 1);
    EXPECT_TRUE(scene.Began("battle " + std::to_string(f) + " by 0 694 " + Cp949("서쪽") + "|" + force->GetName()));
    EXPECT_TRUE(force->IsAtWarWith(player));
    EXPECT_LT(force->GetFriendship(player), friendship);
    EXPECT_EQ(GetFleetElement()->GetEncounterSlot(GetFleetElement()->FindEncounterSlot(f))->side,
              SEncounterSlot::kOpponent);
    // At war already: the war's lines.
    scene.log.clear();
    // The attack above made the two enemies, so the same fleet now opens with message 685 instead
    // of 694.
    scene.battle = 0;
    Fleet(f)->m_flags &= uint8_t(~CFleet::kMet);
    EXPECT_EQ(COceanEncounters::CheckMeetings(scene), 1);
    EXPECT_TRUE(scene.Began("battle " + std::to_string(f) + " by 0 685 "));
    (void)force0;
}

TEST_F(OceanEncounterTest, OneBattleAtATimeAndEventsFirst)
{
    const int a = Sail(false, kMissionPiracy, 20, 0);
    // Passing a as the fleet to skip is needed, as it still fits the search and would be returned
    // again.
    const int b = Sail(false, kMissionPiracy, 0, 20, a);
    COceanEncounters::Upkeep(1);
    ASSERT_TRUE(InEncounter(a) && InEncounter(b));
    EXPECT_EQ(COceanEncounters::CheckMeetings(scene), 1);
    // The first battle ends the round of meetings: the other pirate is just as near but has not
    // been met at all.
    EXPECT_EQ(scene.Count("meet " + std::to_string(a)) + scene.Count("meet " + std::to_string(b)), 1);
    int battles = 0;
    for (const std::string& s : scene.log)
        battles += s.rfind("battle ", 0) == 0;
    EXPECT_EQ(battles, 1);

    // An event that leaves a battle decides the meeting.
    scene.log.clear();
    scene.battle = 0;
    Fleet(a)->m_flags &= uint8_t(~CFleet::kMet);
    Fleet(b)->m_flags &= uint8_t(~CFleet::kMet);
    // Makes the scene's event start a battle with b, which must then be the one fought, whatever
    // the order of the fleets.
    scene.eventBattleFleet = b;
    EXPECT_EQ(COceanEncounters::CheckMeetings(scene), 1);
    EXPECT_TRUE(scene.Did("battle " + std::to_string(b) + " by 0"));
    EXPECT_TRUE(GetFleetElement()->GetPlayerFleetData()->TestFlag(CPlayerFleetData::kFlagInBattle));
}

TEST_F(OceanEncounterTest, AFortAtWarOpensFire)
{
    const int player = CForceElement::GetPlayerForceIndex();
    // Sailed only to find a force other than the player's; at 1000 away the fleet itself plays no
    // part.
    const int f = Sail(true, kMissionTrade, 1000, 0);
    const int enemy = Fleet(f)->GetForceIndex();
    GetForceElement()->GetForce(enemy)->SetRelation(player, kRelationAtWar, kNoForce);
    CTown* town = GetTownElement()->GetTown(5);
    town->RaiseShare(enemy, 100, 1, 1);
    ASSERT_EQ(town->GetSoleOwner(), enemy);
    const int offset = town->IsCity() ? 24 : 16;
    // The offset leads from the town's position to a point inside it, larger for a city. The
    // player lies 100 east of that point and level with it.
    SailTo({town->GetPosition().x + offset + 100, town->GetPosition().y + offset});
    // Not visited: no fire.
    town->SetVisited(0);
    EXPECT_EQ(COceanEncounters::CheckMeetings(scene), 0);
    town->SetVisited(1);
    EXPECT_EQ(COceanEncounters::CheckMeetings(scene), 1);
    // The fort fights as fleet number 70, and fortTown tells which town it belongs to.
    EXPECT_TRUE(scene.Did("battle 70 by 0"));
    EXPECT_EQ(GetMobileShipElement()->fortTown, 5);
    EXPECT_FALSE(host.said.empty());
}

TEST(OceanDirectionTest, TheDirectionIsTheCompassPointOfTheFleet)
{
    // A fleet 10 off on both axes is still at the shortest distance and gets no compass point; 11
    // to the east is already named east.
    struct Row {
        int dx, dy;
        const char* text;
    } const rows[] = {
        {10, -10, "최단 거리"}, {0, -50, "북쪽"}, {40, -40, "북동쪽"}, {50, 0, "동쪽"}, {40, 40, "남동쪽"},
        {0, 50, "남쪽"},       {-40, 40, "남서쪽"}, {-50, 0, "서쪽"}, {-40, -40, "북서쪽"}, {11, 0, "동쪽"},
    };
    const SWorldPos from{20000, 10000};
    for (const Row& r : rows)
        EXPECT_STREQ(COceanEncounters::GetDirectionText(from, {from.x + r.dx, from.y + r.dy}), Cp949(r.text))
            << r.dx << "," << r.dy;
}

TEST(OceanSteeringTest, EachModeKeepsItsDistance)
{
    // Range 100: inner 80 (6400), outer 150 (22500); the target heading 0.
    struct Row {
        // d2 is the squared distance and h the heading the result is built on. In mode 0, 10000 is
        // outside the inner 6400 and keeps 64; 6000 is inside and turns a quarter, to 128 or 0
        // depending on the target's heading. In mode 4, 22500 still keeps 64, while 22501 turns
        // right round to 192.
        int mode, d2, h, targetHeading, wanted;
    } const rows[] = {
        {0, 10000, 64, 0, 64},   {0, 6000, 64, 0, 128}, {0, 6000, 64, 100, 0},
        {1, 100, 64, 0, 64},     {2, 30000, 64, 0, 128}, {2, 20000, 64, 0, 192},
        {3, 6000, 64, 0, 192},   {3, 7000, 64, 0, 64},   {4, 22500, 64, 0, 64},
        {4, 22501, 64, 0, 192},  {6, 30000, 0, 0, 128},
    };
    for (const Row& r : rows)
        EXPECT_EQ(COceanEncounters::GetSteeringHeading(r.mode, r.d2, r.h, r.targetHeading, 100), r.wanted)
            << r.mode << " " << r.d2;
}

TEST_F(OceanEncounterTest, FollowersKeepTheirPlaceOnTheTrack)
{
    const int f = Sail(true, kMissionTrade, 150, 0);
    COceanEncounters::Upkeep(0);
    const int place = GetFleetElement()->FindEncounterSlot(f);
    ASSERT_NE(place, CFleetElement::kNoEncounterSlot);
    CMobileShipElement* mobiles = GetMobileShipElement();
    // The leader goes where the world moved its fleet, and leaves a track.
    for (int step = 0; step < 20; ++step) {
        // The world moves the fleet first, then the leader is brought to it and the followers are
        // set from its track. Twenty steps leave a track for them to lie on.
        Fleet(f)->m_position.x += 1;
        COceanEncounters::FollowWorld(scene);
        COceanEncounters::MoveFollowers(scene);
    }
    const CMobileShip* leader = Fleet(f)->GetShipPlace(0)->GetMobileShip();
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->x, Fleet(f)->m_position.x * kFineScale);
    EXPECT_GT(scene.wakes[mobiles->IndexOf(leader)], 0);
    // Place 0 is the leader, so the followers start at 1. Each sits on the track entry of its own
    // place number, and as the fleet sails east they all have a smaller x.
    for (int p = 1; p < kFleetShipPlaces; ++p) {
        const CMobileShip* follower = Fleet(f)->GetShipPlace(p)->GetMobileShip();
        if (!follower)
            continue;
        EXPECT_EQ(follower->x, mobiles->GetTrackEntry(place, p)->x) << p;
        EXPECT_LT(follower->x, leader->x) << p;
    }
}

} // namespace
