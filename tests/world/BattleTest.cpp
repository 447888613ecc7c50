// Battles fought out of sight: figurehead rules of the battle copies, the
// stronger side winning, ship taking by a forceless winner, plunder, and the
// pass bound.
#include "engine/Random.h"
#include "tests/world/PeopleFixture.h"
#include "tests/world/SeaFixture.h"
#include "tests/world/TestWorldHost.h"
#include "world/CBattleSide.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CShipElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

namespace {

constexpr int kForceA = 5;
constexpr int kForceB = 6;

class BattleTest : public ::testing::Test {
protected:
    CTestWorldHost m_worldHost; // rules that tell or ask find a host
    // The speakers' names and the officers who speak for the posts.
    testsupport::TInstalled<CMessagePersons> m_persons{&InstallMessagePersons, &GetWorldMessagePersons()};
    void SetUp() override
    {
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
        g_world.InitNewGame(SGameSeed{});
    }
    CShip* Ship(int r) { return GetShipElement()->GetShip(r); }
    int MakeShip(int r, int durability, int crew, int figurehead = 0)
    {
        CShip* s = Ship(r);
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
    EXPECT_EQ(pirate->GetPlaceShipIndex(1), 100 + Ship(3)->GetType());
    EXPECT_EQ(loser->GetPlaceShipIndex(1), 3) << "the loser keeps its ship record";
    // A sea creature (built-in 202, type 34) has no stock ship to stand for it.
    CFleet* creature = MakeFleet(14, 45, {202});
    CBattleSide beast(creature);
    beast.m_ships[0].m_taken = 1;
    win.TakeShips(beast);
    EXPECT_EQ(pirate->GetPlaceShipIndex(2), kNoShip);
}

TEST_F(BattleTest, PlunderOfATakenFlagshipTakesTheLeadersTenthAndTheCargo)
{
    CForce* force = GetForceElement()->GetForce(kForceB);
    force->AddGold(int64_t(10000) - force->GetGold());
    CFleet* loser = MakeFleet(13, 45, {MakeShip(2, 120, 200), MakeShip(3, 80, 200)});
    const int goods = 47;
    loser->ChangeCargo(goods, 2, 25);
    CBattleSide side(loser);
    side.m_ships[0].m_taken = 1;
    const int stores = side.m_ships[0].CountCabins(9);
    const int holds = side.m_ships[0].CountCabins(10);
    ASSERT_GT(holds, 0);
    const int value = GetTradingItemElement()->GetTradingItem(goods)->GetBasePrice();
    EXPECT_EQ(side.Plunder(), 1000 + 100 * (120 + stores) + holds * value);
    EXPECT_EQ(force->GetGold(), 9000u);
    EXPECT_EQ(loser->GetLoadCount(), 25 - holds);
    EXPECT_EQ(loser->GetPlaceShipIndex(0), kNoShip);
    EXPECT_EQ(loser->GetPlaceShipIndex(1), 3);
}

TEST_F(BattleTest, TheCommissionedFleetsSideHearsOfItsVictory)
{
    seatest::CSeaHost host;
    GetPersonElement()->GetPerson(20)->SetForce(0);
    CFleet* ours = MakeFleet(63, 20, {MakeShip(1, 300, 200), MakeShip(4, 300, 200), MakeShip(5, 300, 200)});
    CFleet* theirs = MakeFleet(13, 45, {MakeShip(2, 40, 40)});
    GetForceElement()->GetForce(kForceB)->AddGold(50000);
    SeedRandom(9);
    SBattleOutcome r = FightFleets(ours, theirs);
    ASSERT_EQ(r.aWon, 1);
    // Said by our commander: a line of victory, outright or by attrition,
    // with the other's names.
    bool victory = false;
    for (const std::string& line : host.said)
        victory = victory || (line.rfind("20>25", 0) == 0 && line.substr(3, 4) >= "2571" && line.substr(3, 4) <= "2583");
    EXPECT_TRUE(victory);
    EXPECT_EQ(GetForceElement()->FindFreeBattleResult(), GetForceElement()->GetBattleResult(0))
        << "a battle the player hears of is not a rumour";
}

// ---- a fleet against a town

class AttackTownTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        town = GetTownElement()->GetTown(kTown);
        town->m_flags = CTown::kInUse;
        town->m_culture = 0;
        town->m_shares[0] = {uint8_t(kForceB), 60};
        town->m_shares[1] = {0, 40}; // the player's
        host.scene = CWorldHost::kNoScene;
    }
    void TearDown() override
    {
        *town = CTown{};
        BattleTest::TearDown();
    }
    bool Shown(int message) const
    {
        for (const std::string& s : host.shown)
            if (s.rfind(std::to_string(message) + ":", 0) == 0)
                return true;
        return false;
    }

    static constexpr int kTown = 10;
    CTown* town = nullptr;
    peopletest::CRecordingHost host;
};

TEST_F(AttackTownTest, ATownWithoutArmamentFallsToTheFirstHit)
{
    town->m_levels[1] = 0;
    CFleet* fleet = MakeFleet(10, 40, {MakeShip(1, 300, 200), MakeShip(2, 300, 200)});
    SeedRandom(4);
    EXPECT_EQ(AttackTown(fleet, kTown, kNoForce), kAttackTaken);
    EXPECT_TRUE(Shown(97)) << "the player held a share: he hears the town fell";
    EXPECT_EQ(town->GetShare(kForceB), 60 - 12 / 2);
    EXPECT_EQ(town->GetShare(kForceA), 10) << "the attacker takes the free slot";
    EXPECT_EQ(fleet->GetMission(), kMissionPortCall);
    EXPECT_EQ(fleet->GetMissionTarget(), kTown);
    EXPECT_EQ(town->GetLevel(1), 0);
}

TEST_F(AttackTownTest, AFortBeatsOffAWeakFleetAndAWornFleetGivesUp)
{
    // Armament 9000: the fort hits nearly every shot for 20, and a flagship
    // of 15 sinks at the first.
    town->m_levels[1] = 9000;
    CFleet* weak = MakeFleet(10, kNoPerson, {MakeShip(1, 15, 200)});
    SeedRandom(2);
    EXPECT_EQ(AttackTown(weak, kTown, kNoForce), kAttackBeatenOff);
    EXPECT_TRUE(Shown(95));
    EXPECT_FALSE(weak->IsInUse()) << "without ships the fleet is gone";
    EXPECT_EQ(town->GetLevel(1), 9000);
    // A flagship worn down to 30 withdraws after the first pass; the town
    // mends six tenths of what its fort lost.
    const int a0 = 5000;
    town->m_levels[1] = a0;
    GetForceElement()->GetForce(kForceA)->SetHomePort(12);
    CFleet* worn = MakeFleet(11, 40, {MakeShip(2, 30, 200), MakeShip(3, 300, 200)});
    const int firepower = Ship(3)->GetFirepower();
    ASSERT_EQ(Ship(2)->GetFirepower(), firepower);
    host.shown.clear();
    EXPECT_EQ(AttackTown(worn, kTown, kForceB), kAttackGivenUp);
    EXPECT_TRUE(Shown(96));
    const int kept = a0 - town->GetLevel(1);
    bool mended = false;
    for (int hits = 0; hits <= 2; ++hits) {
        const int lost = std::min(a0, hits * firepower);
        mended = mended || kept == lost - lost * 6 / 10;
    }
    EXPECT_TRUE(mended) << kept;
    EXPECT_EQ(worn->GetMission(), kMissionRetreat) << "beaten, a force's fleet retreats";
}

TEST_F(AttackTownTest, AFleetWithoutShipsHasNothingForTheFortToShootAt)
{
    town->m_levels[1] = 3000;
    CFleet* empty = MakeFleet(10, 40, {});
    EXPECT_EQ(AttackTown(empty, kTown, kNoForce), kAttackBeatenOff);
    EXPECT_EQ(town->GetLevel(1), 3000);
    EXPECT_FALSE(empty->IsInUse());
}

TEST(BattleClamp, KeepsTheValueWithinBounds)
{
    const int cases[][4] = {{1, 0, 500, 1}, {1, 1, 500, 1}, {1, 451, 500, 451}, {0, 5, 3, 3}, {0, 3, 3, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(Clamp(c[0], c[1], c[2]), c[3]);
}

} // namespace
