// Battles fought out of sight: figurehead rules of the battle copies, the
// stronger side winning, ship taking by a forceless winner, plunder, and the
// pass bound.
#include "engine/Random.h"
#include "tests/world/PeopleFixture.h"
#include "tests/world/TestWorldHost.h"
#include "world/CBattleSide.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CShipElement.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

namespace {

// Runs the out-of-sight battle code on a small made-up world. Ships and fleets are set up as world
// records, a battle side or battle ship is built from them, and the tests then check both the
// outcome and what was written back to the records. Some tests fight a whole battle, while others
// mark ships as taken by hand and call a single step, so that no random fight decides the result.
constexpr int kForceA = 5;
constexpr int kForceB = 6;

class BattleTest : public ::testing::Test {
protected:
    CTestWorldHost m_worldHost; // rules that tell or ask find a host
    void SetUp() override
    {
        // The leaders and their forces must be in the data before NewGame reads it. A fleet
        // commanded by 40 then fights for force A, one by 45 for force B.
        data.persons[0].force = 0;
        data.forces[0].leader = 0;
        data.persons[40].force = kForceA;
        data.persons[45].force = kForceB;
        data.forces[kForceA].leader = 40;
        data.forces[kForceB].leader = 45;
        peopletest::NewGame(data, 0);
    }
    void TearDown() override
    {
        // The aftermath and the world are globals, so both are reset to keep one test's battle out
        // of the next.
        GetBattleAftermath() = SBattleAftermath{};
        g_world.InitNewGame(SGameSeed{});
    }
    CShip* Ship(int r) { return GetShipElement()->GetShip(r); }
    int MakeShip(int r, int durability, int crew, int figurehead = 0)
    {
        CShip* s = Ship(r);
        // Initialising comes first, since the setters then replace the values taken from ship 100.
        // The number is returned so that calls can stand inside a MakeFleet list.
        s->InitFromShip(100, kNoTown);
        s->SetDurability(durability);
        s->SetCrew(crew);
        s->SetFigurehead(figurehead);
        return r;
    }
    static CFleet* MakeFleet(int f, int commander, std::initializer_list<int> ships)
    {
        return peopletest::FormFleet(f, commander, ships);
    }
    peopletest::CTestFixedData data;
};

TEST_F(BattleTest, FigureheadsKeepTheCopyAfloat)
{
    // Figurehead 7 lifts only durability (-5 becomes 1, crew stays -5), 11 lifts both from 0 to 1,
    // and 0 lets negative values through. Values above the floor are kept.
    const struct {
        int figurehead, durability, crew, wantDurability, wantCrew;
    } cases[] = {
        {0, -5, -5, -5, -5}, {7, -5, -5, 1, -5}, {11, 0, 0, 1, 1}, {7, 10, 0, 10, 0}, {11, 3, 4, 3, 4},
    };
    for (const auto& c : cases) {
        MakeShip(1, 50, 50, c.figurehead);
        CBattleShip s;
        s.Build(1);
        EXPECT_EQ(s.GetShipObjectKind(), 3);
        EXPECT_EQ(s.GetShipReference(), -1);
        s.SetDurability(c.durability);
        s.SetCrew(c.crew);
        EXPECT_EQ(s.GetDurability(), c.wantDurability) << c.figurehead;
        EXPECT_EQ(s.GetCrew(), c.wantCrew) << c.figurehead;
    }
    CBattleShip none;
    none.Build(kNoShip);
    EXPECT_FALSE(none.IsInUse());
}

TEST_F(BattleTest, PickTargetSkipsEmptyAndTakenShips)
{
    CFleet* f = MakeFleet(10, 40, {MakeShip(1, 50, 50), MakeShip(2, 50, 50)});
    CBattleSide side(f);
    side.m_ships[0].m_taken = 1;
    SeedRandom(3);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(side.PickTarget(), 1);
    side.m_ships[1].m_taken = 1;
    // With both ships taken the answer is 6, not a negative number, so a caller must check it
    // before using it as an index.
    EXPECT_EQ(side.PickTarget(), 6);
}

TEST_F(BattleTest, TheStrongerFleetWinsOverSeeds)
{
    // Five sound ships against one worn one, for a table of seeds: the
    // strong side wins whichever fleet is named first, and the battle ends.
    for (uint64_t seed : {1u, 2u, 7u, 42u, 99u}) {
        for (int strongFirst : {1, 0}) {
            SeedRandom(seed);
            CFleet* strong = MakeFleet(10, 40, {MakeShip(1, 300, 200), MakeShip(2, 300, 200), MakeShip(3, 300, 200),
                                                MakeShip(4, 300, 200), MakeShip(5, 300, 200)});
            CFleet* weak = MakeFleet(11, 45, {MakeShip(6, 40, 40)});
            SBattleOutcome r = strongFirst ? FightFleets(strong, weak) : FightFleets(weak, strong);
            // aWon speaks of the first argument, so it must equal strongFirst in both orders.
            EXPECT_EQ(r.aWon, strongFirst) << seed;
            EXPECT_LE(r.passes, kMaxBattlePasses);
            strong->Disband(kNoTown);
            weak->Disband(kNoTown);
        }
    }
}

TEST_F(BattleTest, UnsinkableShipsWithoutCommandersEndByAttrition)
{
    // No commanders and unsinkable ships: only wear (or the bound) ends it,
    // and then by attrition.
    SeedRandom(5);
    CFleet* a = MakeFleet(10, kNoPerson, {MakeShip(1, 300, 200, 11)});
    CFleet* b = MakeFleet(11, kNoPerson, {MakeShip(2, 300, 200, 11)});
    for (int p = 0; p < 2; ++p)
        Ship(p + 1)->SetCrew(200);
    SBattleOutcome r = FightFleets(a, b);
    EXPECT_EQ(r.attrition, 1);
    EXPECT_LE(r.passes, kMaxBattlePasses);
    EXPECT_EQ(Ship(1)->GetDurability(), 300) << "the ship record keeps its durability";
}

TEST_F(BattleTest, ForcelessWinnerTakesTheStockShipOfATakenType)
{
    CFleet* pirate = MakeFleet(12, kNoPerson, {MakeShip(1, 300, 200)});
    CFleet* loser = MakeFleet(13, 45, {MakeShip(2, 300, 200), MakeShip(3, 300, 200)});
    CBattleSide win(pirate), lose(loser);
    lose.m_ships[1].m_taken = 1;
    win.TakeShips(lose);
    // The prize goes into the place after the winner's own ship, as stock ship 100 plus the type,
    // not as record 3.
    EXPECT_EQ(pirate->GetPlaceShipIndex(1), 100 + Ship(3)->GetType());
    EXPECT_EQ(loser->GetPlaceShipIndex(1), 3) << "the loser keeps its ship record";
}

TEST_F(BattleTest, PlunderOfATakenFlagshipTakesTheLeadersTenth)
{
    CForce* force = GetForceElement()->GetForce(kForceB);
    // Adding the difference makes the balance exactly 10000, whatever the force started with.
    force->AddGold(int64_t(10000) - force->GetGold());
    CFleet* loser = MakeFleet(13, 45, {MakeShip(2, 120, 200), MakeShip(3, 80, 200)});
    CBattleSide side(loser);
    side.m_ships[0].m_taken = 1;
    int stores = side.m_ships[0].CountCabins(9);
    // A tenth of 10000 is 1000, and the taken ship's durability of 120 adds 12000, plus 100 for
    // each cabin counted. Ship 3 was not taken, so it adds nothing and keeps its place.
    EXPECT_EQ(side.Plunder(), 1000 + 100 * (120 + stores));
    EXPECT_EQ(force->GetGold(), 9000u);
    EXPECT_EQ(loser->GetPlaceShipIndex(0), kNoShip);
    EXPECT_EQ(loser->GetPlaceShipIndex(1), 3);
}

TEST(BattleClamp, KeepsTheValueWithinBounds)
{
    // With crossed bounds the upper one wins: 0 between 5 and 3 gives 3.
    const int cases[][4] = {{1, 0, 500, 1}, {1, 1, 500, 1}, {1, 451, 500, 451}, {0, 5, 3, 3}, {0, 3, 3, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(Clamp(c[0], c[1], c[2]), c[3]);
}

} // namespace
