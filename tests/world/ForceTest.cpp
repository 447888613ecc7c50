// Forces: the pair entries of relations and friendships, gold and shares,
// alliances, vassals and ruin, the planning step, the monthly turn of the
// computer forces, the rumour tables, save and load.
#include "engine/Cp949.h"
#include "tests/world/PeopleFixture.h"
#include "tests/world/TestWorldHost.h"
#include "ui/GameState.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CSchemeElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTownRoute.h"
#include "world/SForceFleetPool.h"
#include "world/math/Random.h"

namespace {

using peopletest::CRecordingHost;
using peopletest::CTestFixedData;

// Callers chain straight onto the result, so pass only 0-24: for 25 or kNoForce the table answers
// nullptr.
CForce* Force(int f)
{
    return GetForceElement()->GetForce(f);
}

// The tests share one pattern. `data` holds the fixed data, Restart builds the world from it, and
// the world itself is reached through global accessors. A change made to `data` after Restart
// therefore has no effect until Restart runs again or the one record is initialised from it anew.
class ForceTest : public ::testing::Test {
protected:
    CTestWorldHost m_worldHost; // rules that tell or ask find a host
    void SetUp() override
    {
        // The game state is a global, and one test drives it to kGameOver, so TearDown puts the
        // old value back.
        savedState = g_gameState;
        // Forces 0-9 in use, each led by person 40 + f from town f; the
        // player is protagonist 0 (force 0).
        for (int f = 0; f < 10; ++f) {
            // Force 0 is led by person 0 and force 5 by person 45. Later tests rely on this when
            // they name persons 43 to 47 directly.
            data.forces[f].leader = uint8_t(f == 0 ? 0 : 40 + f);
            data.forces[f].homePort = uint8_t(f);
            data.forces[f].gold = 50000;
            // The link runs both ways: the force names its leader and the leader names his force.
            // Both sides have to be written, or leader and force disagree.
            data.persons[f == 0 ? 0 : 40 + f].force = uint8_t(f);
        }
        Restart();
    }
    // A new game of the fixture's forces, towns 0-9 in use.
    void Restart()
    {
        // Forces 0-9 in use; the player is protagonist 0 (force 0).
        peopletest::LeadForces(data, 10);
        peopletest::NewGame(data, 0);
        for (int t = 0; t < 10; ++t) {
            CTown* town = GetTownElement()->GetTown(t);
            town->m_flags = CTown::kInUse;
            // With home port f in town f, this also places forces 0-4 at home in region 0 and
            // forces 5-9 in region 1. The region and victory tests count on that split.
            town->m_culture = uint8_t(t < 5 ? 0 : 4); // region 0 or 1
        }
    }
    void TearDown() override
    {
        // The loop covers the whole town table, not just towns 0-9, because a test may open
        // neighbours of town 4 that lie outside the first ten.
        for (int t = 0; t < kTownCount; ++t)
            *GetTownElement()->GetTown(t) = CTown{};
        // Some tests play as protagonist 1 or 6, and g_hero would otherwise carry over into the
        // next test.
        g_hero = 0;
        g_gameState = savedState;
    }

    // Edits to this member survive a Restart within one test. They don't reach the next test,
    // since gtest builds a new fixture object for each.
    CTestFixedData data;
    int savedState = 0;
};

TEST_F(ForceTest, APairsRelationLivesInTheLowerForce)
{
    // The pair is written once from the higher and once from the lower force and read from both
    // ends, so a second copy kept in force 7 would show up as a mismatch.
    Force(7)->SetRelation(3, kRelationAtWar, kNoForce);
    EXPECT_EQ(Force(3)->GetRelation(7), kRelationAtWar);
    EXPECT_EQ(Force(7)->GetRelation(3), kRelationAtWar);
    Force(3)->SetRelation(7, kRelationNormal, kNoForce);
    EXPECT_EQ(Force(7)->GetRelation(3), kRelationNormal);
    Force(9)->AddFriendship(2, -30);
    // A fresh pair starts at friendship 50, so 50 - 30 = 20. The next call would reach 520 and is
    // capped at 100.
    EXPECT_EQ(Force(2)->GetFriendship(9), 20);
    Force(2)->AddFriendship(9, 500);
    EXPECT_EQ(Force(9)->GetFriendship(2), 100);
    // Towards itself: normal and 100, unchanged by any call.
    Force(4)->SetRelation(4, kRelationAtWar, kNoForce);
    Force(4)->AddFriendship(4, -50);
    EXPECT_EQ(Force(4)->GetRelation(4), kRelationNormal);
    EXPECT_EQ(Force(4)->GetFriendship(4), 100);
    // Towards no force (26) or anything else outside the table: nothing is
    // read or written outside the arrays.
    for (int other : {kNoForce, 25, -1, 255}) {
        // Force 24 is the last in the table and has no higher partner to keep a pair for, so an
        // unchecked index here would leave the arrays.
        Force(24)->SetRelation(other, kRelationAtWar, kNoForce);
        Force(24)->AddFriendship(other, 10);
        EXPECT_EQ(Force(24)->GetRelation(other), kRelationNormal) << other;
        EXPECT_EQ(Force(24)->GetFriendship(other), 0) << other;
        EXPECT_EQ(Force(24)->IsAtWarWith(other), 0) << other;
    }
    EXPECT_EQ(GetForceElement()->GetForce(kNoForce), nullptr);
    EXPECT_EQ(GetForceElement()->GetForce(25), nullptr);
}

TEST_F(ForceTest, GoldAndSharesStayWithinTheirRanges)
{
    CForce* f = Force(5);
    // Adding the negated balance plus 50 sets the gold to exactly 50. The cast is needed because
    // the balance is unsigned and negating it directly would wrap round.
    f->AddGold(-int64_t(f->GetGold()) + 50);
    f->AddGold(-80);
    EXPECT_EQ(f->GetGold(), 0u);
    // 0 + 99999990 + 20 would be 100000010, so the second call stops at the ceiling of 99999999.
    f->AddGold(99999990);
    f->AddGold(20);
    EXPECT_EQ(f->GetGold(), 99999999u);
    // 9000 + 5000 = 14000 is cut to 9999, and taking 20000 from that stops at 0 instead of going
    // negative.
    f->AddShare(2, 9000);
    f->AddShare(2, 5000);
    EXPECT_EQ(f->GetShare(2), 9999);
    f->AddShare(2, -20000);
    EXPECT_EQ(f->GetShare(2), 0);
    // Regions run from 0 to 6. An index on either side of that is ignored, and reading region 7
    // gives 0.
    f->AddShare(7, 100);
    f->AddShare(-1, 100);
    EXPECT_EQ(f->GetShare(7), 0);
    f->AddShare(0, 30);
    f->AddShare(6, 12);
    // Region 2 is back at 0 and the two bad indices added nothing, which leaves 30 + 12.
    EXPECT_EQ(f->GetTotalShare(), 42);
}

TEST_F(ForceTest, AlliancesWithThePlayerRememberTheirTargetAndWarEndsVassalage)
{
    // Force 4 allies with the player (force 0) against force 6.
    Force(0)->SetRelation(4, kRelationAllied, 6);
    // The call was made on the player's force, yet the target is kept by the ally. The player's
    // own force has none.
    EXPECT_EQ(Force(4)->GetAllianceTarget(), 6);
    EXPECT_EQ(Force(0)->GetAllianceTarget(), kNoForce);
    EXPECT_TRUE(Force(4)->IsAlliedWithPlayer());
    // The standing is a code: 2 for an ally here, and further down 1 for a plain relation, 4 for a
    // vassal and 0 for the player's own force.
    EXPECT_EQ(Force(4)->GetStandingToPlayer(), 2);
    // Peace with force 6 is not for force 4 while that alliance holds.
    EXPECT_FALSE(Force(4)->CanMakePeace(6));
    EXPECT_TRUE(Force(4)->CanMakePeace(7));
    EXPECT_TRUE(Force(0)->CanMakePeace(6));
    // Ending the alliance from the ally's side has to clear the remembered target too, or force 4
    // would stay barred from peace with force 6.
    Force(4)->SetRelation(0, kRelationNormal, kNoForce);
    EXPECT_EQ(Force(4)->GetAllianceTarget(), kNoForce);
    EXPECT_EQ(Force(4)->GetStandingToPlayer(), 1);

    Force(8)->SetOverlord(3);
    EXPECT_EQ(Force(8)->GetOverlord(), 3);
    // The war is set from the overlord's side while the bond is stored in the vassal, so
    // SetRelation has to look at both forces to dissolve it.
    Force(3)->SetRelation(8, kRelationAtWar, kNoForce);
    EXPECT_EQ(Force(8)->GetOverlord(), kNoForce);
    EXPECT_EQ(Force(8)->GetStandingToPlayer(), 1);
    Force(9)->SetOverlord(0);
    EXPECT_TRUE(Force(9)->IsVassalOfPlayer());
    EXPECT_EQ(Force(9)->GetStandingToPlayer(), 4);
    EXPECT_EQ(Force(0)->GetStandingToPlayer(), 0);
    Force(0)->SetOverlord(5);
    EXPECT_TRUE(Force(5)->IsOverlordOfPlayer());
    // The relation between forces 5 and 0 was never changed, so the bond of vassalage is worded
    // ahead of the plain relation, which would read as it does for forces 6 and 8 below.
    EXPECT_STREQ(Force(5)->GetRelationText(0), Cp949("소속군"));
    EXPECT_STREQ(Force(6)->GetRelationText(8), Cp949("통상"));
    Force(6)->SetRelation(8, kRelationAtWar, kNoForce);
    EXPECT_STREQ(Force(6)->GetRelationText(8), Cp949("교전중"));
}

TEST_F(ForceTest, FriendsEnemiesAndLeaders)
{
    // Forces 7 and 8 both end at 50 + 40 = 90, which makes the tie.
    Force(3)->AddFriendship(7, 40);
    Force(3)->AddFriendship(8, 40);
    EXPECT_EQ(Force(3)->FindBestFriend(), 7); // the first on ties
    // The wars are set in the order 2, 9, 5, but the list comes back in ascending force order and
    // leaves out force 5, the exception passed in. The return value is the number of entries
    // filled.
    Force(3)->SetRelation(2, kRelationAtWar, kNoForce);
    Force(3)->SetRelation(9, kRelationAtWar, kNoForce);
    Force(3)->SetRelation(5, kRelationAtWar, kNoForce);
    int enemies[kForceCount];
    ASSERT_EQ(Force(3)->ListEnemiesExcept(enemies, 5), 2);
    EXPECT_EQ(enemies[0], 2);
    EXPECT_EQ(enemies[1], 9);
    // A force without leader answers 0 for the leader's skills.
    EXPECT_EQ(Force(15)->GetLeader(), nullptr);
    EXPECT_EQ(Force(15)->GetLeaderSkill(kSkillLeadership), 0);
    EXPECT_EQ(Force(15)->GetLeaderAcquaintance(), 0);
    EXPECT_STREQ(Force(5)->GetDisplayName(), Cp949("？"));
    // The name stays hidden behind the placeholder until the force's leader is an acquaintance, so
    // the same call gives the real name after this line.
    Force(5)->GetLeader()->RaiseAcquaintance(1, 1);
    EXPECT_STREQ(Force(5)->GetDisplayName(), GetForceName(5));
    // The player's force goes by the name the player typed.
    GetPersonElement()->GetPlayerPerson()->SetForceName("Mine");
    EXPECT_STREQ(Force(0)->GetDisplayName(), "Mine");
    EXPECT_STREQ(Force(0)->GetKindName(), Cp949("상인"));
}

TEST_F(ForceTest, PlansFollowVassalageGoldWarsInSharedTownsAndTheLeader)
{
    CForce* f = Force(4);
    // A share of 1000 puts the limit at 30 x 1000 = 30000 gold. 29999 is one short and means hold,
    // and the single coin added later lifts the force over it.
    f->AddShare(0, 1000);
    // Gold below 30 times the total share: hold.
    f->AddGold(-int64_t(f->GetGold()) + 29999);
    f->ChoosePlan();
    EXPECT_EQ(f->GetAiPlan(), kPlanHold);
    f->AddGold(1);
    // At war with a force that shares one of its towns: attack it.
    CTown* town = GetTownElement()->GetTown(2);
    town->m_shares[0] = {4, 60};
    town->m_shares[1] = {7, 40};
    // No ChoosePlan call follows, so the change of relation itself makes the force plan again. The
    // SetOverlord calls below have the same effect.
    f->SetRelation(7, kRelationAtWar, kNoForce);
    EXPECT_EQ(f->GetAiPlan(), kPlanAttack);
    EXPECT_EQ(f->GetAiTarget(), 7);
    // A vassal holds whatever its wars.
    f->SetOverlord(9);
    EXPECT_EQ(f->GetAiPlan(), kPlanHold);
    f->SetOverlord(kNoForce);
    EXPECT_EQ(f->GetAiPlan(), kPlanAttack);
    // Allied with the player against a force it is at war with: attack that.
    f->SetRelation(0, kRelationAllied, 8);
    // Force 7 is still an enemy in a shared town at this point, so the target of the alliance with
    // the player is preferred to it.
    f->SetRelation(8, kRelationAtWar, kNoForce);
    EXPECT_EQ(f->GetAiPlan(), kPlanAttack);
    EXPECT_EQ(f->GetAiTarget(), 8);
    // A strong leader with gold to spare grows, on a coin toss.
    f->SetRelation(0, kRelationNormal, kNoForce);
    // These wars have to end first, because an enemy would lead to an attack before growth is
    // considered.
    f->SetRelation(7, kRelationNormal, kNoForce);
    f->SetRelation(8, kRelationNormal, kNoForce);
    data.persons[44].attributes[kCharm] = 100;
    data.persons[44].attributes[kSpirit] = 100;
    data.persons[44].experienceA = data.persons[44].experienceB = 300000;
    // Only the leader is rebuilt from the changed data. A full Restart would also throw away the
    // shares and relations set up above.
    GetPersonElement()->GetPerson(44)->InitFromFixed(data.persons[44], 44);
    f->AddGold(200001 - int64_t(f->GetGold()));
    int grew = 0;
    for (int i = 0; i < 40; ++i) {
        f->ChoosePlan();
        grew += f->GetAiPlan() == kPlanGrow;
    }
    // The random generator isn't seeded in this test, so the bounds are wide: 40 fair tosses give
    // about 20, and 5 or 35 lies far outside normal scatter.
    EXPECT_GT(grew, 5);
    EXPECT_LT(grew, 35);
    // The player's force never plans.
    Force(0)->ChoosePlan();
    EXPECT_EQ(Force(0)->GetAiPlan(), kPlanNone);
}

TEST_F(ForceTest, RuinFreesVassalsEmptiesTownsAndMakesItsPeopleForceless)
{
    CRecordingHost host;
    // The lines up to Ruin give force 3 one tie of each kind: a vassal, an enemy, an alliance
    // aimed at it, a town share and a failure record. Each must be undone, or the world would keep
    // pointing at a force that is gone.
    Force(6)->SetOverlord(3);
    Force(7)->SetRelation(3, kRelationAtWar, kNoForce);
    Force(0)->SetRelation(8, kRelationAllied, 3);
    GetTownElement()->GetTown(1)->m_shares[0] = {3, 100};
    GetForceElement()->GetForceFailure(2)->Set(3, 1, 4, 10);
    Force(3)->Ruin();
    EXPECT_FALSE(Force(3)->IsInUse());
    EXPECT_EQ(Force(6)->GetOverlord(), kNoForce);
    // Ruin leaves its own mark on the pair instead of falling back to normal, so a ruined force
    // can be told from a peaceful one.
    EXPECT_EQ(Force(7)->GetRelation(3), kRelationRuined);
    // Force 8 was allied with the player only against force 3, and the alliance lapses with its
    // target.
    EXPECT_EQ(Force(8)->GetRelation(0), kRelationNormal);
    EXPECT_EQ(GetTownElement()->GetTown(1)->GetShare(3), 0);
    EXPECT_FALSE(GetForceElement()->GetForceFailure(2)->IsInUse());
    EXPECT_EQ(GetPersonElement()->GetPerson(43)->GetForce(), kNoForce);
    ASSERT_EQ(host.shown.size(), 1u);
    // The recording host writes a message as its number, a colon and the arguments joined by bars.
    EXPECT_EQ(host.shown[0], std::string("363:") + GetForceName(3) + "|P1");
    EXPECT_EQ(host.sounds, std::vector<int>{56});
    // Ruining the player's force ends the game and leaves the world as it was.
    g_gameState = kGamePlaying;
    // This vassal is the probe: force 6 above was freed by its overlord's ruin, while force 9 must
    // still have overlord 0 when the game ends.
    Force(9)->SetOverlord(0);
    Force(0)->Ruin();
    EXPECT_EQ(g_gameState, kGameOver);
    EXPECT_EQ(host.gameOvers, std::vector<int>{0});
    EXPECT_TRUE(Force(0)->IsInUse());
    EXPECT_EQ(Force(9)->GetOverlord(), 0);
}

TEST_F(ForceTest, LosingTheLastTownRuinsAndLosingTheHomePortMovesIt)
{
    CRecordingHost host;
    CTown* t1 = GetTownElement()->GetTown(1);
    CTown* t2 = GetTownElement()->GetTown(2);
    CTown* t3 = GetTownElement()->GetTown(3);
    t2->m_shares[0] = {5, 30};
    t3->m_shares[0] = {5, 50};
    // Town 3 has the larger share of force 5, 50 against 30, but is no city. The home port is
    // therefore expected in town 2.
    t3->m_isCity = 0;
    t2->m_isCity = 1;
    Force(5)->SetHomePort(1);
    // Its share in the region falls by change × (levels + 1000) / 2000.
    Force(5)->AddShare(0, 500);
    // The levels add up to 3000, so the loss of 40 costs 40 x (3000 + 1000) / 2000 = 80 and the
    // regional share goes from 500 to 420.
    t1->m_levels[0] = 1000;
    t1->m_levels[1] = 2000;
    // The call only reports a change of share; the town's own table is set by the test. The last
    // argument is the force that caused the loss, and the pair's friendship falls from 50 to 40
    // for it.
    Force(5)->OnTownShareChanged(1, -40, 0, 6);
    EXPECT_EQ(Force(5)->GetShare(0), 500 - 40 * 4000 / 2000);
    EXPECT_EQ(Force(6)->GetFriendship(5), 40);
    // The home port moves to the city with the largest share.
    EXPECT_EQ(Force(5)->GetHomePort(), 2);
    // One town left and too little gold: ruined.
    t2->m_shares[0] = {};
    // Force 5 has no fleets in this test. With 999 gold and only town 3 left it has nothing to
    // raise money from; the next test shows what a fleet changes.
    Force(5)->AddGold(-int64_t(Force(5)->GetGold()) + 999);
    Force(5)->OnTownShareChanged(2, -30, 0, kNoForce);
    EXPECT_FALSE(Force(5)->IsInUse());
}

TEST_F(ForceTest, AForceLeftWithOneTownSellsAShipBeforeItIsRuined)
{
    CRecordingHost host;
    auto ship = [](int r) {
        // Every ship here is made from ship 100, so the price read once from ship 20 serves for
        // the others as well. Returning the index lets the lambda stand inside a fleet's ship
        // list.
        GetShipElement()->GetShip(r)->InitFromShip(100, kNoTown);
        return r;
    };
    // Force 5 holds town 1 only, with 999 gold; its leader's own fleet is
    // never sold from.
    auto lose = [&] {
        // Share and gold are set again on each call, so each loss meets the force in the same
        // state: one town and 999 gold, whatever the last sale brought in.
        GetTownElement()->GetTown(1)->m_shares[0] = {5, 30};
        Force(5)->AddGold(999 - int64_t(Force(5)->GetGold()));
        Force(5)->OnTownShareChanged(2, -30, 0, kNoForce);
    };
    const int price = GetShipElement()->GetShip(ship(20))->GetPrice();
    ASSERT_GT(price, 0);
    GetPersonElement()->GetPerson(60)->SetForce(5);
    GetPersonElement()->GetPerson(61)->SetForce(5);
    // Person 45 leads force 5, so this fleet is the protected one. The other two differ only in
    // size: fleet 21 has one ship, fleet 22 has two.
    CFleet* leaders = peopletest::FormFleet(20, 45, {ship(21), ship(22)});
    CFleet* lone = peopletest::FormFleet(21, 60, {ship(23)});
    CFleet* pair = peopletest::FormFleet(22, 61, {ship(24), ship(25)});

    // The first fleet with a second ship sells its last.
    lose();
    EXPECT_TRUE(Force(5)->IsInUse());
    EXPECT_EQ(Force(5)->GetGold(), uint32_t(999 + price));
    // Fleet 22 is down from two ships to one, although fleet 21 comes earlier in the table. A
    // fleet that survives the sale is preferred to one that would be wiped out.
    EXPECT_EQ(pair->FindLastShipPlace(), 0);
    EXPECT_EQ(leaders->FindLastShipPlace(), 1);
    EXPECT_EQ(lone->FindLastShipPlace(), 0);

    // Then a fleet of one ship sells it and is wiped out.
    lose();
    EXPECT_TRUE(Force(5)->IsInUse());
    EXPECT_EQ(Force(5)->GetGold(), uint32_t(999 + price));
    // After the first sale both fleets have a single ship, so either may be chosen. The test asks
    // only that exactly one is gone.
    EXPECT_EQ(!lone->IsInUse() + !pair->IsInUse(), 1);
    EXPECT_TRUE(leaders->IsInUse());

    // With nothing left to sell from, the force is ruined.
    lose();
    // The call before this one sells the last ship outside the leader's fleet. This one finds only
    // that fleet, which may not be touched, and the force falls.
    lose();
    EXPECT_FALSE(Force(5)->IsInUse());
}

TEST_F(ForceTest, RegionsLeadersAndVictories)
{
    CRecordingHost host;
    EXPECT_EQ(GetForceElement()->FindLeadingForce(3), kNoForce);
    // Force 4 gets its share first, but on equal shares the lower index leads. With no shares at
    // all, as just above, the answer is kNoForce.
    Force(4)->AddShare(3, 200);
    Force(2)->AddShare(3, 200);
    EXPECT_EQ(GetForceElement()->FindLeadingForce(3), 2);
    int out[kForceCount];
    // Region 1 is home to forces 5-9. Leaving out force 6 gives 5, 7, 8 and 9, in that order.
    ASSERT_EQ(GetForceElement()->ListForcesWithHomeRegion(out, 1, 6, kNoForce), 4);
    EXPECT_EQ(out[0], 5);
    EXPECT_EQ(out[1], 7);
    EXPECT_EQ(out[3], 9);
    EXPECT_EQ(Force(7)->GetHomeRegion(), 1);
    EXPECT_EQ(Force(20)->GetHomeRegion(), kNoSeaArea);
    // Being in a region here depends on holding a town share there, in whichever slot, and not on
    // the home port. Force 2 counts for region 1 through town 7, while force 8, at home in region
    // 1, doesn't, as its share is in town 2.
    GetTownElement()->GetTown(6)->m_shares[0] = {9, 50};
    GetTownElement()->GetTown(7)->m_shares[1] = {2, 20};
    GetTownElement()->GetTown(2)->m_shares[0] = {8, 20};
    ASSERT_EQ(CollectForcesInRegion(out, 1), 2);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1], 9);

    // A victory over force 6 (home in region 1) gains a fiftieth of its share
    // there; the player hears of it.
    Force(6)->AddShare(1, 1000);
    // 1000 / 50 = 20.
    GetForceElement()->GainShareFromVictory(0, 6);
    EXPECT_EQ(Force(0)->GetShare(1), 20);
    EXPECT_EQ(host.shown, std::vector<std::string>{"298:#20"});
    g_hero = 1; // protagonists 1 and 4 gain twice as much (force 2)
    GetForceElement()->GainShareFromVictory(2, 6);
    // Twice 1000 / 50. The earlier victory took nothing from force 6's own share, since a base of
    // 980 would give less than 40.
    EXPECT_EQ(Force(2)->GetShare(1), 40);
    // A missing winner, a missing loser and a loser without a home region must each leave the
    // shares alone, so the total stays at 40.
    GetForceElement()->GainShareFromVictory(kNoForce, 6);
    GetForceElement()->GainShareFromVictory(2, kNoForce);
    GetForceElement()->GainShareFromVictory(2, 20); // no home port
    EXPECT_EQ(Force(2)->GetShare(1), 40);
}

TEST_F(ForceTest, BattleRecordsAgeAndTributeIsPaid)
{
    CRecordingHost host;
    CBattleResult* r = GetForceElement()->FindFreeBattleResult();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetKind(), kBattleNone);
    // Days count from 0 on 1 January and the ten months to October have 304 days, so 304 + 3 is 4
    // November. The record takes its month from this clock, which has to be set first; months also
    // count from 0, hence the 10 below.
    GetWorld()->stepCount = kStepsPerDay * (304 + 3); // 4 November
    r->RecordSeaBattle(2, 5, 1);
    EXPECT_EQ(r->GetKind(), kBattleAtSea);
    EXPECT_EQ(r->GetMonth(), 10);
    EXPECT_TRUE(r->FirstForceWon());
    EXPECT_STREQ(r->GetName(), GetForceName(2));
    GetForceElement()->GetBattleResult(1)->RecordPortAttack(3, 12, 0);
    EXPECT_EQ(GetForceElement()->GetBattleResult(1)->GetKind(), kBattlePortAttack);
    GetForceElement()->GetBattleResult(2)->RecordPortBattle(3, 12, 4, 0);
    EXPECT_EQ(GetForceElement()->GetBattleResult(2)->GetKind(), kBattleAtPort);
    // A record without its port or its first force isn't stored, so slot 3 stays free after both
    // calls.
    GetForceElement()->GetBattleResult(3)->RecordPortAttack(3, kNoTown, 0);
    GetForceElement()->GetBattleResult(3)->RecordSeaBattle(kNoForce, 2, 0);
    EXPECT_FALSE(GetForceElement()->GetBattleResult(3)->IsInUse());
    // A record of November is told until the start of February.
    GetForceElement()->OnCalendarStep(SCalendar(kStepsPerDay * 334)); // 1 December
    EXPECT_TRUE(r->IsInUse());
    GetForceElement()->OnCalendarStep(SCalendar(kStepsPerDay * 365)); // 1 January
    EXPECT_TRUE(r->IsInUse());
    // The age has to be counted across the year's end: from November, month 10, to February, month
    // 1, is 1 + 12 - 10 = 3 months.
    GetForceElement()->OnCalendarStep(SCalendar(kStepsPerDay * (365 + 31))); // 1 February
    EXPECT_FALSE(r->IsInUse());
    EXPECT_TRUE(host.shown.empty());

    g_hero = 6;
    Force(21)->AddGold(12345);
    Force(21)->SetOverlord(4);
    uint32_t overlordGold = Force(4)->GetGold();
    // Day 59 is 1 March and day 90 is 1 April, so two payments fall due. The first is 12345 / 100
    // = 123, the second (12345 - 123) / 100 = 122, both rounded down.
    GetForceElement()->OnCalendarStep(SCalendar(kStepsPerDay * 59));
    GetForceElement()->OnCalendarStep(SCalendar(kStepsPerDay * 90));
    // Protagonist 6 pays a hundredth of his gold to his overlord each month.
    EXPECT_EQ(Force(4)->GetGold(), overlordGold + 123 + 122);
    EXPECT_EQ(Force(21)->GetGold(), 12345u - 123 - 122);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0], std::string("359:") + GetForceName(4) + "|#123");
    // The step count is global and TearDown leaves it alone, so the test sets it back itself.
    GetWorld()->stepCount = 0;
}

TEST_F(ForceTest, SaveAndLoadKeepTheForcesAndRefuseDamage)
{
    // The values sit mostly at the ends of their tables: force 24, region 6, failure 6 and battle
    // record 4. A loop that stops one short on saving or loading would lose them.
    Force(3)->SetRelation(20, kRelationAtWar, kNoForce);
    Force(3)->AddFriendship(21, 17);
    Force(24)->AddGold(777);
    Force(12)->AddShare(6, 4321);
    Force(10)->SetOverlord(11);
    GetForceElement()->GetForceFailure(6)->Set(12, 3, 40, 104);
    GetWorld()->stepCount = kStepsPerDay * 40;
    GetForceElement()->GetBattleResult(4)->RecordPortBattle(1, 96, 2, 1);
    // Per force: home port, gold, 7 shares, overlord, a pair for each higher
    // force, three bytes; 7 failures of 4 and 5 battle records of 5.
    datakit::Bytes saved = peopletest::RoundTrip(
        [&](CSaveDataFile& f) { EXPECT_EQ(GetForceElement()->Save(f), 1); },
        [&](CSaveDataFile& f) {
            // The new game wipes what was set above before the load, so the values checked
            // afterwards can only come from the saved bytes.
            peopletest::NewGame(data, 0);
            // Naming the class pins the call to CForceElement's own Load, without virtual
            // dispatch.
            EXPECT_EQ(GetForceElement()->CForceElement::Load(f), 1);
        });
    // The pairs come to 25 x 24 / 2 = 300, each with one byte for the relation and one for
    // friendship. In all that is 575 + 600 + 28 + 25 = 1228 bytes. A change to the save format has
    // to change this sum and the offsets below.
    EXPECT_EQ(saved.size(), 25u * (1 + 4 + 14 + 1 + 3) + 2 * 300 + 7 * 4 + 5 * 5);
    EXPECT_EQ(Force(20)->GetRelation(3), kRelationAtWar);
    // The starting value 50 plus 17.
    EXPECT_EQ(Force(21)->GetFriendship(3), 67);
    EXPECT_EQ(Force(24)->GetGold(), 777u);
    EXPECT_EQ(Force(12)->GetShare(6), 4321);
    EXPECT_EQ(Force(10)->GetOverlord(), 11);
    EXPECT_EQ(GetForceElement()->GetForceFailure(6)->GetGoods(), 104);
    // Day 40 is 10 February, and months count from 0.
    EXPECT_EQ(GetForceElement()->GetBattleResult(4)->GetMonth(), 1);
    EXPECT_EQ(GetForceElement()->GetBattleResult(4)->GetPort(), 96);
    // Leader and kind come from the new game.
    EXPECT_EQ(Force(5)->GetLeaderIndex(), 45);

    auto loads = [&](size_t at, uint8_t value) {
        // Each case damages one byte in a new copy, so a refusal can only come from that byte.
        datakit::Bytes bad = saved;
        bad[at] = value;
        return peopletest::LoadsSound(bad, [](CSaveDataFile& f) { return GetForceElement()->CForceElement::Load(f); });
    };
    // The offsets follow force 0, the first in the file: home port at 0, gold at 1-4, seven shares
    // at 5-18, overlord at 19, then relation and friendship towards force 1 at 20 and 21.
    EXPECT_EQ(loads(0, 97), 0);                        // home port 97
    EXPECT_EQ(loads(19, 26), 1);                       // overlord none
    EXPECT_EQ(loads(19, 0), 0);                        // its own overlord
    EXPECT_EQ(loads(20, 3), 1);                        // a relation of 3 is no relation, but 0-4 load
    EXPECT_EQ(loads(20, 5), 0);
    EXPECT_EQ(loads(21, 101), 0);                      // friendship 101
    // This is 1228 - 28 - 25 = 1175, the first failure's force byte. Its goods follow three bytes
    // later.
    size_t failures = saved.size() - 7 * 4 - 5 * 5;
    EXPECT_EQ(loads(failures, 25), 0);                 // a failure of force 25
    EXPECT_EQ(loads(failures + 3, 105), 0);            // goods 105
    // The last byte of the file is the month of the last battle record. Valid months are 0-11.
    EXPECT_EQ(loads(saved.size() - 1, 12), 0);         // month 12
}

// ---- the computer forces' monthly turn

int CountSchemes(int actor, int kind = -1)
{
    int n = 0;
    for (int i = 0; i < kSchemeCount; ++i) {
        const CScheme* s = GetSchemeElement()->GetScheme(i);
        // The check for use comes first because a freed slot keeps its old contents and would
        // otherwise be counted. A negative kind counts schemes of any kind.
        n += s->IsInUse() && s->GetForce() == actor && (kind < 0 || s->GetKind() == kind);
    }
    return n;
}

// The days from now until the scheme falls due.
int SchemeDays(const CScheme* s)
{
    // The division drops part of a day. The result means something only while the due step isn't
    // behind the clock.
    return int((s->GetDueStep() - GetWorld()->GetStepCount()) / kStepsPerDay);
}

// The filler schemes belong to force 9, so a count for the force under test stays unaffected.
void FillSchemeSlots()
{
    for (int i = kFirstForceScheme; i < kSchemeCount; ++i)
        GetSchemeElement()->GetScheme(i)->Set(kSchemeGoodwill, 9, kNoPerson, 8, 5, kNoTown, kNoForce);
}

void SetGold(int force, int64_t gold)
{
    // AddGold takes only a difference, so the wanted amount is passed as the distance from the
    // balance. It is still held to the range 0 to 99999999.
    Force(force)->AddGold(gold - int64_t(Force(force)->GetGold()));
}

TEST_F(ForceTest, SchemesTakeTheFirstFreeForceSlotAndPaidOnesCostGold)
{
    SetGold(5, 20000);
    // The third argument makes the scheme a paid one, 20000 - 1000 = 19000, and the fourth fixes
    // the days. Slot 14 is the first that belongs to the forces.
    ASSERT_TRUE(Force(5)->StartScheme(kSchemeDeclarationOfWar, 7, 1, 5));
    const CScheme* s = GetSchemeElement()->GetScheme(14);
    EXPECT_EQ(s->GetKind(), kSchemeDeclarationOfWar);
    EXPECT_EQ(s->GetForce(), 5);
    EXPECT_EQ(s->GetAgent(), 45);
    EXPECT_EQ(s->GetTarget(), 7);
    EXPECT_EQ(SchemeDays(s), 5);
    EXPECT_EQ(s->GetTown(), kNoTown);
    EXPECT_EQ(s->GetThird(), kNoForce);
    EXPECT_EQ(Force(5)->GetGold(), 19000u);
    // Unpaid, with the usual 5-9 days, in the next slot.
    for (int i = 0; i < 20; ++i) {
        // Freeing the slot makes the next scheme land in 15 again. Without it the twenty rounds
        // would run through slots 15-23 and then be refused.
        GetSchemeElement()->GetScheme(15)->Clear();
        ASSERT_TRUE(Force(5)->StartScheme(kSchemeCeasefire, 7, 0));
        int days = SchemeDays(GetSchemeElement()->GetScheme(15));
        EXPECT_GE(days, 5);
        EXPECT_LE(days, 9);
    }
    EXPECT_EQ(Force(5)->GetGold(), 19000u);
    // Slots 0-13 are not the forces'; all of 14-23 taken: nothing, free.
    EXPECT_FALSE(GetSchemeElement()->GetScheme(0)->IsInUse());
    FillSchemeSlots();
    EXPECT_EQ(GetSchemeElement()->FindFreeScheme(kFirstForceScheme, kSchemeCount), nullptr);
    // The search for a slot has to come before the payment, or a refused scheme would still cost
    // 1000 gold.
    EXPECT_FALSE(Force(5)->StartScheme(kSchemeDeclarationOfWar, 7, 1));
    EXPECT_EQ(Force(5)->GetGold(), 19000u);
}

TEST_F(ForceTest, AProtagonistsForceAtWarWithThePlayerSuesForPeaceWhenRich)
{
    // Force 2 holds no towns and has no fleets: its one deterministic act
    // is the paid ceasefire towards the player's force.
    struct Case {
        int64_t gold;
        int overlord;
        int slotsFull;
        int schemes;
        uint32_t goldAfter;
    } cases[] = {
        {10999, kNoForce, 0, 0, 10999},
        {11000, kNoForce, 0, 1, 10000},
        {11000, kNoForce, 1, 0, 11000},
        {50000, 5, 0, 0, 50000}, // a vassal goes no further than its fleets
    };
    // The limit lies at 11000: one coin less does nothing, while 11000 pays 1000 and keeps 10000.
    // With no free slot the force keeps its gold, and a vassal with 50000 sends nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        Restart();
        Force(2)->SetRelation(0, kRelationAtWar, kNoForce);
        Force(2)->SetOverlord(c.overlord);
        SetGold(2, c.gold);
        if (c.slotsFull)
            FillSchemeSlots();
        // The turn draws random numbers, so a fixed seed makes each case come out the same on
        // every run.
        SeedRandom(7);
        Force(2)->RunAiTurn();
        EXPECT_EQ(CountSchemes(2, kSchemeCeasefire), c.schemes);
        EXPECT_EQ(Force(2)->GetGold(), c.goldAfter);
        if (c.schemes)
            EXPECT_EQ(GetSchemeElement()->GetScheme(14)->GetTarget(), 0);
    }
}

TEST_F(ForceTest, OnlyComputerForcesInUseActAndOnlyAtTheMonthsStart)
{
    // A rich force whose best friend is at war with nobody it is allied to
    // proposes an agreement against its enemy.
    auto prepare = [](int me, int enemy, int ally) {
        // The friendship is lifted to 100 so that FindBestFriend settles on the intended ally and
        // not on another force still at 50.
        Force(me)->AddFriendship(ally, 100);
        Force(me)->SetRelation(enemy, kRelationAtWar, kNoForce);
    };
    prepare(5, 6, 7);
    SeedRandom(3);
    Force(5)->RunAiTurn();
    ASSERT_EQ(CountSchemes(5, kSchemeAgreement), 1);
    const CScheme* s = GetSchemeElement()->GetScheme(14);
    EXPECT_EQ(s->GetTarget(), 7);
    EXPECT_EQ(s->GetThird(), 6);

    Restart();
    // Force 24 gets a home port, gold and a leader, and is prepared like force 5, yet it has to
    // stay idle in the monthly step below.
    data.forces[24].homePort = 9;
    data.forces[24].gold = 50000;
    data.forces[24].leader = 70;
    data.persons[70].force = 24;
    Restart();
    prepare(24, 6, 7);
    prepare(0, 6, 7);
    prepare(5, 6, 7);
    // Mid-month: nobody acts.
    GetForceElement()->OnCalendarStep(SCalendar(kStepsPerDay * 33));
    EXPECT_EQ(CountSchemes(5), 0);
    // Day 31 is 1 February, while day 33 above was the 3rd. The step goes by the calendar it is
    // handed, so the earlier date may follow the later one.
    GetForceElement()->OnCalendarStep(SCalendar(kStepsPerDay * 31));
    EXPECT_EQ(CountSchemes(5, kSchemeAgreement), 1);
    EXPECT_EQ(CountSchemes(24), 0);
    EXPECT_EQ(CountSchemes(0), 0);
    // Calling the turn directly shows that the player's force is held back by RunAiTurn itself and
    // not only by the monthly loop.
    Force(0)->RunAiTurn();
    EXPECT_EQ(CountSchemes(0), 0);
}

TEST_F(ForceTest, FleetPoolsAssignEachFleetOnce)
{
    for (int p = 60; p < 63; ++p)
        data.persons[p].force = 4;
    Restart();
    for (int f : {3, 10, 20})
        GetFleetElement()->GetFleet(f)->Form(60 + (f % 3), 4);
    SForceFleetPool pool;
    pool.Init(4);
    // The pool lists the force's fleets in ascending order. Its methods take a place in that list,
    // not a fleet number, so place 0 stands for fleet 3.
    ASSERT_EQ(pool.count, 3);
    EXPECT_EQ(pool.fleets[0], 3);
    EXPECT_EQ(pool.fleets[2], 20);
    EXPECT_EQ(pool.FirstFree(), 0);
    pool.Assign(0, kMissionTrade, 7);
    // Assigning a place twice and assigning place 5 of a pool of three must both be ignored.
    // Otherwise assignedCount would run ahead and HasFree would turn false too early.
    pool.Assign(0, kMissionTrade, 7);
    pool.Assign(5, kMissionTrade, 7);
    EXPECT_EQ(pool.assignedCount, 1);
    EXPECT_EQ(GetFleetElement()->GetFleet(3)->GetMission(), kMissionTrade);
    EXPECT_EQ(GetFleetElement()->GetFleet(3)->GetMissionTarget(), 7);
    EXPECT_EQ(pool.FirstFree(), 1);
    pool.Assign(2, kMissionPatrol, 4);
    // Places 0 and 2 are taken, so the random choice has one candidate left and can be checked
    // exactly.
    EXPECT_EQ(pool.RandomFree(), 1);
    pool.Assign(1, kMissionPatrol, 4);
    EXPECT_FALSE(pool.HasFree());
    EXPECT_EQ(pool.FirstFree(), -1);
    EXPECT_EQ(pool.RandomFree(), -1);
}

TEST_F(ForceTest, FleetsOnHoldTradeWhereTheForceHoldsSharesElseBuyThem)
{
    int neighbours[CTownRoute::kMaxNeighbours];
    int n = g_townRoute.GetNeighbours(4, neighbours);
    // The cases use neighbours[1], so town 4 needs at least two neighbours.
    ASSERT_GT(n, 1);
    for (int p = 60; p < 62; ++p)
        data.persons[p].force = 4;
    data.forces[4].gold = 5000; // not rich: no schemes
    struct Case {
        int mission;   // before the turn
        int shareTown; // a neighbour holding a share of force 4, -1 none
        int wantMission;
    } cases[] = {
        {kMissionPatrol, 1, kMissionTrade},
        {kMissionPortCall, 0, kMissionTrade}, // a port call that has arrived
        {kMissionPatrol, -1, kMissionBuyShares},
        {kMissionTrade, 1, kMissionTrade}, // busy: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission * 10 + c.shareTown);
        Restart();
        // The fixture opens only towns 0-9, and a neighbour may lie beyond them. All are opened
        // and emptied, so the only share of force 4 next door is the one the case hands out.
        for (int i = 0; i < n; ++i) {
            CTown* t = GetTownElement()->GetTown(neighbours[i]);
            t->m_flags = CTown::kInUse;
            t->m_shares[0] = t->m_shares[1] = t->m_shares[2] = STownShare{};
        }
        GetTownElement()->GetTown(4)->m_flags = CTown::kInUse;
        if (c.shareTown >= 0)
            GetTownElement()->GetTown(neighbours[c.shareTown])->m_shares[0] = {4, 30};
        CFleet* fleet = GetFleetElement()->GetFleet(0);
        fleet->Form(60, 4);
        // Target 50 is a marker: the fleet that is already trading must still have it after the
        // turn. The port call aims at town 4, the home port, so it counts as arrived.
        fleet->SetMission(c.mission, c.mission == kMissionPortCall ? 4 : 50);
        Force(4)->ChoosePlan();
        // The cases hold only under this plan. If the plan came out differently, the missions
        // checked below would say nothing about holding.
        ASSERT_EQ(Force(4)->GetAiPlan(), kPlanHold);
        SeedRandom(11);
        Force(4)->RunAiTurn();
        EXPECT_EQ(fleet->GetMission(), c.wantMission);
        if (c.mission == kMissionTrade)
            EXPECT_EQ(fleet->GetMissionTarget(), 50);
        else if (c.shareTown >= 0)
            EXPECT_EQ(fleet->GetMissionTarget(), neighbours[c.shareTown]);
        else
            EXPECT_TRUE(GetTownElement()->GetTown(fleet->GetMissionTarget())->CanTakeShareSlot(4));
    }
}

TEST_F(ForceTest, WarsEndByChanceUnlessAnAllianceWithThePlayerForbids)
{
    CRecordingHost host;
    struct Case {
        int alliedAgainst; // force 5 allied with the player against force 6
        int maySettle;
    } cases[] = {{0, 1}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alliedAgainst);
        Restart();
        host.shown.clear();
        host.sounds.clear();
        GetPersonElement()->GetPerson(45)->RaiseAcquaintance(2, 1);
        GetPersonElement()->GetPerson(46)->RaiseAcquaintance(2, 1);
        if (c.alliedAgainst)
            Force(5)->SetRelation(0, kRelationAllied, 6);
        Force(5)->SetRelation(6, kRelationAtWar, kNoForce);
        // In the first case force 5 is at war with the player too, which lets the last check show
        // that ReviewWars leaves that war running.
        Force(5)->SetRelation(0, c.alliedAgainst ? kRelationAllied : kRelationAtWar, 6);
        // The reading is taken after the war has begun, so the gain checked below is that of the
        // peace alone.
        int before = Force(5)->GetFriendship(6);
        SeedRandom(5);
        int months = 0;
        // In the allied case the war never ends and the limit of 300 stops the loop. In the other,
        // at about one in ten a month, 300 months without peace are next to impossible.
        while (Force(5)->IsAtWarWith(6) && months < 300) {
            Force(5)->ReviewWars();
            ++months;
        }
        EXPECT_EQ(!Force(5)->IsAtWarWith(6), c.maySettle);
        if (!c.maySettle)
            continue;
        // About one month in ten.
        EXPECT_LT(months, 100);
        EXPECT_EQ(Force(5)->GetRelation(6), kRelationNormal);
        int gained = Force(5)->GetFriendship(6) - before;
        EXPECT_GE(gained, 26);
        EXPECT_LE(gained, 35);
        ASSERT_FALSE(host.shown.empty());
        EXPECT_EQ(host.shown.back(), std::string("383:") + GetForceName(5) + "|P3|" + GetForceName(6) + "|P1");
        EXPECT_EQ(host.sounds.back(), 1);
        // A war with the player's force never ends here.
        EXPECT_TRUE(Force(5)->IsAtWarWith(0));
    }
}

TEST_F(ForceTest, ALosingForceAtWarWithThePlayerSometimesAsksForACeasefire)
{
    struct Case {
        int myShare, playerShare, asks;
    } cases[] = {{100, 201, 1}, {100, 200, 0}};
    // The player's share in the home region has to exceed twice the force's own: 201 against 100
    // asks, exactly 200 doesn't.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerShare);
        Restart();
        Force(5)->SetRelation(0, kRelationAtWar, kNoForce);
        int region = Force(5)->GetHomeRegion();
        Force(5)->AddShare(region, c.myShare);
        Force(0)->AddShare(region, c.playerShare);
        uint32_t gold = Force(5)->GetGold();
        SeedRandom(9);
        // The request comes by chance, so the review is repeated until one appears. In the second
        // case all 200 reviews have to stay silent.
        for (int i = 0; i < 200 && CountSchemes(5) == 0; ++i)
            Force(5)->ReviewWars();
        EXPECT_EQ(CountSchemes(5, kSchemeCeasefire), c.asks);
        EXPECT_EQ(Force(5)->GetGold(), gold); // unpaid
    }
}

TEST_F(ForceTest, ComputerFleetsBuyShipsOnlyInJanuaryAndJuly)
{
    data.persons[60].force = 4;
    Restart();
    int type = GetShipElement()->GetShip(100)->GetType();
    int region = GetTownElement()->GetTown(4)->GetRegion();
    // Only the type of ship 100 is offered in the region of town 4; the others get an empty mask.
    // That makes the type of a bought ship predictable.
    for (int t = 0; t < kShipTypeCount; ++t)
        GetShipTypeElement()->GetShipType(t)->SetRegionMask(t == type ? 1 << region : 0);
    CFleet* fleet = GetFleetElement()->GetFleet(0);
    fleet->Form(60, 4);
    SetGold(4, 5000000);
    int64_t before = Force(4)->GetGold();
    struct Case {
        uint32_t day;
        int ships;
    } cases[] = {{31, 0}, {59, 0}, {181, 1}, {365, 2}};
    // Day 31 is 1 February, 59 is 1 March, 181 is 1 July and 365 is 1 January of the next year.
    // The counts build up, as the ship bought in July is still there in January.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        GetForceElement()->OnCalendarStep(SCalendar(kStepsPerDay * c.day));
        int ships[kFleetShipPlaces];
        ASSERT_EQ(fleet->ListShipIndexes(ships, 0, 0), c.ships);
        if (c.ships)
            EXPECT_EQ(GetShipElement()->GetShip(ships[c.ships - 1])->GetType(), type);
    }
    int64_t paid = 0;
    int ships[kFleetShipPlaces];
    for (int i = 0, n = fleet->ListShipIndexes(ships, 0, 0); i < n; ++i)
        paid += GetShipElement()->GetShip(ships[i])->GetPrice();
    // The gold spent has to match the prices of the ships in the fleet, so a purchase without
    // payment or a second charge would show.
    EXPECT_EQ(int64_t(Force(4)->GetGold()), before - paid);
}

TEST_F(ForceTest, RivalsInSharedTownsGetWarOrAnAnnulledAgreement)
{
    struct Case {
        int relation, friendship, sameGroup, protagonist;
        int kind; // the scheme ordered, -1 none
    } cases[] = {
        {kRelationNormal, 19, 0, 0, kSchemeDeclarationOfWar},
        {kRelationNormal, 20, 0, 0, -1},
        {kRelationNormal, 10, 1, 0, -1}, // one group: no war
        {kRelationAllied, 10, 1, 0, kSchemeAnnulment},
        {kRelationAtWar, 10, 0, 0, -1},
        {kRelationNormal, 10, 0, 1, -1}, // a protagonist's force never does
    };
    // War needs a friendship below 20 and leaders of different groups, so 19 declares it and 20
    // doesn't. An ally at 10 has the agreement annulled instead, and an enemy already at war is
    // left alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation * 100 + c.friendship);
        int me = c.protagonist ? 3 : 5;
        data.persons[40 + me].group = 1;
        data.persons[47].group = uint8_t(c.sameGroup ? 1 : 2);
        Restart();
        CTown* town = GetTownElement()->GetTown(2);
        town->m_shares[0] = {uint8_t(me), 50};
        town->m_shares[1] = {7, 30};
        Force(me)->SetRelation(7, c.relation, kNoForce);
        // Adding the difference brings the pair to exactly the wanted value, whatever it stood at
        // after the relation was set.
        Force(me)->AddFriendship(7, c.friendship - Force(me)->GetFriendship(7));
        Force(me)->AddFriendship(6, 100); // its best friend is at war with nobody
        SeedRandom(1);
        Force(me)->RunAiTurn();
        int want = c.kind < 0 ? 0 : 1;
        // Both kinds are counted together, so a case that wants none also fails if the wrong one
        // is ordered.
        EXPECT_EQ(CountSchemes(me, kSchemeDeclarationOfWar) + CountSchemes(me, kSchemeAnnulment), want);
        if (want) {
            const CScheme* s = GetSchemeElement()->GetScheme(14);
            EXPECT_EQ(s->GetKind(), c.kind);
            EXPECT_EQ(s->GetTarget(), 7);
            EXPECT_EQ(SchemeDays(s), 5);
        }
        // Restart reads `data` again, so a group left here would still be set in a later case that
        // uses other persons.
        data.persons[40 + me].group = data.persons[47].group = 0;
    }
}

TEST_F(ForceTest, AnAttackingForceSendsItsFleetsToTownsItSharesWithTheEnemy)
{
    for (int p = 60; p < 62; ++p)
        data.persons[p].force = 5;
    Restart();
    CTown* town = GetTownElement()->GetTown(2);
    town->m_shares[0] = {5, 50};
    town->m_shares[1] = {7, 30};
    GetFleetElement()->GetFleet(0)->Form(60, 5);
    GetFleetElement()->GetFleet(1)->Form(61, 5);
    Force(5)->SetRelation(7, kRelationAtWar, kNoForce);
    // The outbreak of war has already changed the plan, with no call to ChoosePlan. The turn below
    // depends on it.
    ASSERT_EQ(Force(5)->GetAiPlan(), kPlanAttack);
    ASSERT_EQ(Force(5)->GetAiTarget(), 7);
    SeedRandom(4);
    Force(5)->RunAiTurn();
    int trading = 0;
    for (int f = 0; f < 2; ++f) {
        const CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (fleet->GetMission() == kMissionTrade) {
            EXPECT_EQ(fleet->GetMissionTarget(), 2);
            ++trading;
        } else {
            // The other patrols towards a town it could invest in.
            EXPECT_EQ(fleet->GetMission(), kMissionPatrol);
            EXPECT_TRUE(GetTownElement()->GetTown(fleet->GetMissionTarget())->CanRaiseShare(5, 0));
        }
    }
    // Exactly one of the two goes to the shared town. Which fleet that is depends on the draw, so
    // the loop accepts either.
    EXPECT_EQ(trading, 1);
}

TEST_F(ForceTest, TheProtagonistsRivalCourtsThePlayerOrSuesForPeace)
{
    // Hero 0's rival is force 7; force 8 is nobody's.
    struct Case {
        int force, atWar, friendship, kind; // -1 none
    } cases[] = {
        {7, 0, 35, kSchemeGoodwill},
        {7, 0, 36, -1},
        {7, 1, 80, kSchemeCeasefire},
        {8, 1, 10, -1},
    };
    // At peace the rival offers goodwill up to a friendship of 35 and no longer at 36. At war it
    // asks for a ceasefire even at 80, while force 8 does neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.force * 1000 + c.atWar * 100 + c.friendship);
        Restart();
        CForce* f = Force(c.force);
        if (c.atWar)
            f->SetRelation(0, kRelationAtWar, kNoForce);
        f->AddFriendship(0, c.friendship - f->GetFriendship(0));
        SeedRandom(12);
        // The rival acts by chance, so a case that wants a scheme gets up to 100 turns, and a case
        // that wants none must get through all of them without one.
        for (int i = 0; i < 100 && CountSchemes(c.force) == 0; ++i)
            f->RunAiTurn();
        EXPECT_EQ(CountSchemes(c.force), c.kind < 0 ? 0 : 1);
        if (c.kind >= 0) {
            EXPECT_EQ(GetSchemeElement()->GetScheme(14)->GetKind(), c.kind);
            EXPECT_EQ(GetSchemeElement()->GetScheme(14)->GetTarget(), 0);
            // One paid scheme: 50000 - 1000.
            EXPECT_EQ(f->GetGold(), 49000u);
        }
    }
}

TEST_F(ForceTest, AGrowingForceWithNowhereToInvestAngersTheHolderItLikesLeast)
{
    data.persons[44].attributes[kCharm] = 100;
    data.persons[44].attributes[kSpirit] = 100;
    data.persons[44].experienceA = data.persons[44].experienceB = 300000;
    Restart();
    // Every town of force 4 is full, and no town beside one is open.
    for (int t = 0; t < 10; ++t)
        GetTownElement()->GetTown(t)->m_shares[0] = {uint8_t(t == 4 ? 4 : 9), 100};
    // Both towns add up to 100, 70 + 30 and 40 + 60, so force 4 can't raise its share in them.
    GetTownElement()->GetTown(2)->m_shares[0] = {4, 70};
    GetTownElement()->GetTown(2)->m_shares[1] = {7, 30};
    GetTownElement()->GetTown(3)->m_shares[0] = {4, 40};
    GetTownElement()->GetTown(3)->m_shares[1] = {8, 60};
    CForce* f = Force(4);
    // The pairs end at 40 for force 7 and 30 for force 8, which makes force 8 the one liked least.
    f->AddFriendship(7, -10);
    f->AddFriendship(8, -20);
    SetGold(4, 200001);
    int lost = 0, months = 0;
    SeedRandom(21);
    for (; months < 30; ++months) {
        // Growing depends on a coin toss, so the plan is drawn up to 20 times. All of them failing
        // is about one chance in a million.
        for (int i = 0; i < 20 && f->GetAiPlan() != kPlanGrow; ++i)
            f->ChoosePlan();
        ASSERT_EQ(f->GetAiPlan(), kPlanGrow);
        int before = f->GetFriendship(8);
        f->RunAiTurn();
        int loss = before - f->GetFriendship(8);
        EXPECT_GE(loss, 0);
        EXPECT_LE(loss, 2);
        lost += loss;
        EXPECT_EQ(f->GetFriendship(7), 40);
        // From 30, at no more than 2 a month, this takes at least nine months.
        if (f->GetFriendship(8) <= 12)
            break;
    }
    EXPECT_GT(lost, 0);
}

// A digest of what the monthly turns decide.
std::string DigestForces()
{
    std::string d;
    for (int f = 0; f < kForceCount; ++f) {
        const CForce* x = Force(f);
        d += std::to_string(x->GetGold()) + "/" + std::to_string(x->GetAiPlan());
        // The relation goes in as a letter from 'a' on, which keeps the friendship numbers of
        // neighbouring forces from running together.
        for (int g = 0; g < kForceCount; ++g)
            d += char('a' + x->GetRelation(g)) + std::to_string(x->GetFriendship(g));
        d += ";";
    }
    for (int i = 0; i < kSchemeCount; ++i) {
        // A free slot keeps what it last held; only the slots in use count.
        const CScheme* s = GetSchemeElement()->GetScheme(i);
        d += s->IsInUse() ? std::to_string(s->GetKind()) + "," + std::to_string(s->GetTarget()) + "," +
                                std::to_string(SchemeDays(s))
                          : std::string("-");
    }
    for (int f = 0; f < kFleetCount; ++f)
        d += std::to_string(GetFleetElement()->GetFleet(f)->GetMission()) + ":" +
             std::to_string(GetFleetElement()->GetFleet(f)->GetMissionTarget());
    return d;
}

TEST_F(ForceTest, ASeededRunOfTwoYearsRepeatsItself)
{
    // 1 + p % 9 gives forces 1-9 and never 0, so the player's force gets none of these captains.
    // Person 60 goes to force 7, person 63 to force 1.
    for (int p = 60; p < 70; ++p)
        data.persons[p].force = uint8_t(1 + p % 9);
    auto run = [this] {
        Restart();
        for (int t = 0; t < 10; ++t) {
            CTown* town = GetTownElement()->GetTown(t);
            town->m_shares[0] = {uint8_t(t), 50};
            // Each town has a second holder three forces on: town 5 belongs to force 5 with 50 and
            // force 8 with 20. That gives the forces rivals in shared towns.
            town->m_shares[1] = {uint8_t((t + 3) % 10), 20};
        }
        for (int p = 60; p < 70; ++p)
            GetFleetElement()->GetFleet(p - 60)->Form(p, 1 + p % 9);
        Force(3)->SetRelation(5, kRelationAtWar, kNoForce);
        Force(7)->SetRelation(0, kRelationAtWar, kNoForce);
        Force(2)->SetRelation(8, kRelationAllied, kNoForce);
        // Seeding comes last, so both runs draw the same numbers from here on, however many the
        // setup used.
        SeedRandom(2026);
        std::vector<std::string> months;
        int day = 0;
        for (int m = 0; m < 24; ++m) {
            GetForceElement()->OnCalendarStep(SCalendar(kStepsPerDay * uint32_t(day)));
            // Adding the length of the month just played keeps each step on the first of a month:
            // 0, 31, 59 and so on. The forces act only on such days.
            day += GetMonthLength(m % 12);
            months.push_back(DigestForces());
        }
        return months;
    };
    std::vector<std::string> first = run();
    std::vector<std::string> second = run();
    // Comparing month by month shows the first month in which the runs part, which a digest of the
    // end state alone would hide.
    EXPECT_EQ(first, second);
    // Something happened.
    EXPECT_NE(first.front(), first.back());
}

} // namespace
