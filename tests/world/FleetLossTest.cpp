// The loss check after a world step: which fleets it looks at, ships that
// sink or lose their crew, the player's choice for a crewless ship, and where
// it stops; wiping fleets out and regrouping a force leader's fleet with
// their gold and person rules.
#include "tests/world/SeaFixture.h"
#include "ui/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace seatest;

class FleetLossTest : public SeaTest {
protected:
    // The ship records of a fleet's places, 208 for empty ones.
    std::vector<int> Places(int f)
    {
        std::vector<int> out;
        for (int p = 0; p < kFleetShipPlaces; ++p)
            out.push_back(Fleet(f)->GetPlaceShipIndex(p));
        return out;
    }
    bool Gone(int f) { return (Fleet(f)->GetFlags() & (CFleet::kNotInUse | CFleet::kDestroyed)) == 0x11; }
};

constexpr int kNone = kNoShip;

TEST_F(FleetLossTest, ComputerFleetsLoseSunkAndCrewlessShipsAndAreWipedOut)
{
    // Fleet 30: the flagship sinks, the second takes its place. Fleet 31:
    // both ships lose their crew in one step and the fleet is gone. Fleet 32
    // lies in port and fleet 33 is of the player's force: neither is
    // looked at.
    CFleet* a = MakeFleet(30, 60, {10, 11, 12});
    Ship(10)->SetDurability(0);
    Ship(11)->SetDurability(5);
    MakeFleet(31, 61, {13, 14});
    Ship(13)->SetCrew(0);
    Ship(14)->SetCrew(0);
    CFleet* inPort = MakeFleet(32, 62, {15});
    inPort->EnterTown(3);
    Ship(15)->SetCrew(0);
    MakeFleet(33, 20, {16});
    Ship(16)->SetDurability(0);

    EXPECT_EQ(GetFleetElement()->CheckLosses(), 1);
    EXPECT_EQ(Places(30), (std::vector<int>{12, 11, kNone, kNone, kNone})); // the sturdiest first
    EXPECT_TRUE(a->IsInUse());
    EXPECT_TRUE(Gone(31));
    EXPECT_EQ(Places(31), (std::vector<int>(5, kNone)));
    EXPECT_EQ(Places(32)[0], 15);
    EXPECT_EQ(Places(33)[0], 16);
    EXPECT_TRUE(host.said.empty()); // nothing said about computer fleets
}

TEST_F(FleetLossTest, AFleetInTheEncounterWaitsWhileTheBattleRuns)
{
    MakePlayerFleet(1);
    MakeFleet(30, 60, {10});
    Ship(10)->SetDurability(0);
    GetFleetElement()->MeetFleet(30, SEncounterSlot::kOpponent);
    GetMobileShipElement()->GetShip(5)->durability = 0;
    GetMobileShipElement()->battleFleet = 30;
    GetFleetElement()->CheckLosses();
    EXPECT_EQ(Places(30)[0], 10);
    GetMobileShipElement()->battleFleet = kNoFleet;
    GetFleetElement()->CheckLosses();
    EXPECT_TRUE(Gone(30));
    EXPECT_EQ(GetFleetElement()->FindEncounterSlot(30), CFleetElement::kNoEncounterSlot);
}

TEST_F(FleetLossTest, ThePlayersSunkFlagshipIsReplacedByTheSturdiestShip)
{
    MakePlayerFleet(3);
    Place(kMembers[3], 5, 6); // a first mate
    Ship(0)->SetDurability(0);
    Ship(1)->SetDurability(10);
    Ship(2)->SetDurability(20);
    Ship(2)->SetName("B");
    const uint32_t heroA = Person(0)->GetExperienceA(), heroB = Person(0)->GetExperienceB();
    EXPECT_EQ(GetFleetElement()->CheckLosses(), 1);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].substr(0, 4), "364:");
    EXPECT_EQ(Person(0)->GetExperienceA(), heroA + 300);
    EXPECT_EQ(Person(0)->GetExperienceB(), heroB + 500);
    EXPECT_EQ(Places(0), (std::vector<int>{2, 1, kNone, kNone, kNone}));
    // The first mate names the new flagship; every cabin but the hero's is
    // emptied and the hero captains it.
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_EQ(host.said[0].substr(0, 3), std::to_string(kMembers[3]) + ">");
    EXPECT_NE(host.said[0].find(":B"), std::string::npos);
    EXPECT_EQ(Data()->GetCabinPerson(5), kNoPerson);
    EXPECT_EQ(Data()->GetCabinPerson(14), 0);
    EXPECT_EQ(Ship(2)->GetCaptainIndex(), 0);
}

TEST_F(FleetLossTest, ACrewlessShipIsArrangedOrAbandonedAsThePlayerChooses)
{
    MakePlayerFleet(3);
    Ship(2)->SetCrew(0);
    // Arrange the crews: the screen fails the first time (the menu comes
    // back), then moves sailors over and the check looks again.
    host.choices = {0, 0};
    int opened = 0;
    host.crewView = [&] {
        if (++opened == 1)
            return 0;
        Ship(2)->SetCrew(10);
        return 1;
    };
    GetFleetElement()->CheckLosses();
    EXPECT_EQ(host.crewViews, (std::vector<int>{401, 401}));
    EXPECT_EQ(host.menus.size(), 2u);
    EXPECT_EQ(Places(0)[2], 2);
    ASSERT_EQ(host.said.size(), 1u); // its captain cries out once
    EXPECT_EQ(host.said[0].substr(0, 3), std::to_string(kMembers[1]) + ">");
    EXPECT_TRUE(host.Said(2716));

    // Abandon: "no" brings the menu back, a cancel asks again, "yes" loses
    // the ship. The captain asks.
    Ship(2)->SetCrew(0);
    host.menus.clear();
    host.choices = {1, -1};
    host.yes = {0, 1};
    GetFleetElement()->CheckLosses();
    EXPECT_EQ(host.menus.size(), 2u);
    ASSERT_EQ(host.asked.size(), 2u);
    EXPECT_EQ(host.asked[0].substr(0, 3), std::to_string(kMembers[1]) + ">");
    EXPECT_EQ(Places(0), (std::vector<int>{0, 1, kNone, kNone, kNone}));
    EXPECT_TRUE(Ship(2)->IsInUse() == 0); // a record 0-99 lost is freed
}

TEST_F(FleetLossTest, TheHerosOwnOrACaptainlessShipIsAskedForByTheFirstMate)
{
    MakePlayerFleet(2);
    Place(kMembers[3], 5, 6);
    Ship(1)->SetCaptain(kNoPerson);
    Ship(1)->SetCrew(0);
    host.choices = {1};
    host.yes = {1};
    GetFleetElement()->CheckLosses();
    // The ship has no captain: a sailor of the fleet cries out, the first
    // mate asks.
    const int sailor = Fleet(0)->GetDefaultSpeaker();
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_EQ(host.said[0].substr(0, host.said[0].find('>')), std::to_string(sailor));
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].substr(0, 3), std::to_string(kMembers[3]) + ">");

    // The flagship without crew while another ship keeps its own: message
    // 365, then the choice; abandoned, the other ship becomes the flagship.
    MakePlayerFleet(2);
    Place(kMembers[3], 5, 6);
    Ship(0)->SetCrew(0);
    host.shown.clear();
    host.asked.clear();
    host.choices = {1};
    host.yes = {1};
    GetFleetElement()->CheckLosses();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].substr(0, 4), "365:");
    EXPECT_EQ(host.asked[0].substr(0, 3), std::to_string(kMembers[3]) + ">");
    EXPECT_EQ(Places(0)[0], 1);
    EXPECT_TRUE(Fleet(0)->IsInUse());
}

TEST_F(FleetLossTest, TheCheckStopsWhereTheGameEnds)
{
    // The player's fleet has no crew at all: no choice is offered, the fleet
    // is wiped out and the game is over; fleet 40's crewless ship, checked
    // later in the order, is left as it is.
    MakePlayerFleet(2);
    Ship(0)->SetCrew(0);
    Ship(1)->SetCrew(0);
    MakeFleet(40, 60, {10});
    Ship(10)->SetCrew(0);
    EXPECT_EQ(GetFleetElement()->CheckLosses(), 0);
    EXPECT_EQ(g_gameState, kGameOver);
    EXPECT_EQ(host.gameOvers, (std::vector<int>{0}));
    EXPECT_TRUE(host.menus.empty());
    EXPECT_TRUE(Gone(0));
    EXPECT_EQ(Places(40)[0], 10);

    // Quitting inside the choice ends the check there too.
    g_gameState = kGamePlaying;
    MakePlayerFleet(2);
    Ship(1)->SetCrew(0);
    host.crewView = [] {
        g_gameState = kGameQuit;
        return 0;
    };
    host.choices = {0, 0, 0};
    EXPECT_EQ(GetFleetElement()->CheckLosses(), 0);
    EXPECT_EQ(host.crewViews.size(), 1u);
    EXPECT_EQ(Places(0)[1], 1);
    EXPECT_EQ(Places(40)[0], 10);

    // A step checks its losses after its rules.
    g_gameState = kGamePlaying;
    Ship(0)->SetDurability(0);
    Ship(1)->SetDurability(0);
    EXPECT_EQ(StepWorld(), 0);
    EXPECT_EQ(g_gameState, kGameOver);
}

TEST_F(FleetLossTest, AnotherFleetOfThePlayersForceLeavesItsCommanderDying)
{
    CFleet* fleet = MakeFleet(63, kMembers[0], {10});
    CPerson* commander = Person(kMembers[0]);
    const uint32_t a = commander->GetExperienceA(), b = commander->GetExperienceB();
    EXPECT_EQ(fleet->Annihilate(0), 1);
    EXPECT_EQ(commander->GetHealth(), kDying);
    EXPECT_EQ(commander->GetExperienceA(), a + 100);
    EXPECT_EQ(commander->GetExperienceB(), b + 500);
    EXPECT_TRUE(Gone(63));
    EXPECT_EQ(g_gameState, kGamePlaying);
    // With full pools the experience grows nothing, and the life points are
    // plainly halved, never below 1.
    commander->AddExperience(kExperienceMax, kExperienceMax, 0);
    for (int lp : {41, 1}) {
        commander->SetLifePoints(lp);
        MakeFleet(63, kMembers[0], {10})->Annihilate(0);
        EXPECT_EQ(commander->GetLifePoints(), std::max(1, lp / 2));
    }
}

// The leader's fleet 30 of force 5 with two fixed ships, the cheaper in
// place 0; the force's gold decides what comes back.
class RegroupTest : public FleetLossTest {
protected:
    void SetUp() override
    {
        FleetLossTest::SetUp();
        CTown* home = GetTownElement()->GetTown(3);
        home->m_culture = 0;
        home->m_levels[0] = 2000;
        home->m_anchorage = {1234, 5678};
        first = Ship(120)->GetPrice() <= Ship(121)->GetPrice() ? 120 : 121;
        second = first == 120 ? 121 : 120;
        g_fleetFixedData[30].ships[0] = uint8_t(first);
        g_fleetFixedData[30].ships[2] = uint8_t(second);
        leader = MakeFleet(30, kOtherLeader, {10, 11});
        price0 = Ship(first)->GetPrice();
        price2 = Ship(second)->GetPrice();
        ASSERT_GT(price0, 0);
    }
    void TearDown() override
    {
        g_fleetFixedData[30] = MakeEmptyFixedFleet();
        FleetLossTest::TearDown();
    }
    void SetGold(int64_t gold) { Force(kOtherForce)->AddGold(gold - int64_t(Force(kOtherForce)->GetGold())); }

    CFleet* leader = nullptr;
    int first = 0, second = 0;
    int price0 = 0, price2 = 0;
};

TEST_F(RegroupTest, TheFixedShipsComeBackWhileTheGoldLasts)
{
    struct Case {
        int64_t gold;
        bool first, second; // places 0 and 2 bought
    } cases[] = {
        {int64_t(price0) + 1000, false, false},                    // the price and the reserve: not below
        {int64_t(price0) + 1001, true, false},                     // the first, then too little for the second
        {int64_t(price0) + price2 + 1001, true, true},             // both
    };
    for (const Case& c : cases) {
        leader = MakeFleet(30, kOtherLeader, {10, 11});
        // No yard in the home port: only the fixed ships can come back.
        GetTownElement()->GetTown(3)->m_culture = kNoCulture;
        MakeFleet(31, 41, {12}); // another fleet of the force, to fall back on
        Person(41)->SetForce(kOtherForce);
        SetGold(c.gold);
        const uint32_t a = Person(kOtherLeader)->GetExperienceA();
        ASSERT_EQ(leader->Annihilate(0), 0) << c.gold;
        EXPECT_EQ(leader->GetPlaceShipIndex(0) == first, c.first) << c.gold;
        EXPECT_EQ(leader->GetPlaceShipIndex(1) == second, c.second) << c.gold;
        const int64_t paid = (c.first ? price0 : 0) + (c.second ? price2 : 0);
        EXPECT_EQ(int64_t(Force(kOtherForce)->GetGold()), c.gold - paid);
        EXPECT_EQ(Person(kOtherLeader)->GetExperienceA(), a + 100);
        // Only when nothing was bought does the other fleet hand its ship
        // over.
        EXPECT_EQ(Fleet(31)->IsInUse(), c.first ? 1 : 0) << c.gold;
        EXPECT_TRUE(leader->IsInUse());
        EXPECT_EQ(leader->GetFlags() & CFleet::kDestroyed, 0);
        EXPECT_EQ(leader->GetMission(), kMissionRetreat);
        EXPECT_EQ(leader->GetMissionTarget(), 3);
        EXPECT_EQ(leader->GetPosition().x, 1234);
        EXPECT_EQ(leader->GetFatigue(), 0);
        EXPECT_EQ(leader->GetFlags() & CFleet::kKnown, 0);
    }
}

TEST_F(RegroupTest, OtherFleetsHandOverEveryShipAndGoDown)
{
    // Too poor for a fixed ship: fleets 31 and 32 hand over theirs. Both
    // hold a ship in place 0; the second goes to a free place instead of
    // pushing the first out of the fleet.
    GetTownElement()->GetTown(3)->m_culture = kNoCulture;
    SetGold(0);
    for (int f : {31, 32}) {
        MakeFleet(f, 41 + f - 31, {f == 31 ? 12 : 13, f == 31 ? 14 : 15});
        Person(41 + f - 31)->SetForce(kOtherForce);
    }
    ASSERT_EQ(leader->Annihilate(0), 0);
    std::vector<int> places = Places(30);
    std::sort(places.begin(), places.begin() + 4);
    EXPECT_EQ(places, (std::vector<int>{12, 13, 14, 15, kNone}));
    EXPECT_TRUE(Gone(31));
    EXPECT_TRUE(Gone(32));
}

TEST_F(RegroupTest, WithNothingToRegroupTheForceIsRuined)
{
    SetGold(0);
    EXPECT_EQ(leader->Annihilate(0), 1);
    EXPECT_TRUE(Gone(30));
    EXPECT_FALSE(Force(kOtherForce)->IsInUse());
    EXPECT_EQ(Person(kOtherLeader)->GetForce(), kNoForce);

    // Asked not to regroup, a leader's fleet just goes.
    Person(kOtherLeader)->SetForce(kOtherForce);
    Force(kOtherForce)->SetHomePort(3);
    SetGold(1000000);
    EXPECT_EQ(MakeFleet(30, kOtherLeader, {10})->Annihilate(1), 1);
    EXPECT_TRUE(Force(kOtherForce)->IsInUse());
}

TEST_F(RegroupTest, TheHomeYardFillsTheFirstFourPlacesWhenItBuilds)
{
    g_fleetFixedData[30].ships[2] = kNoShip;
    CTown* home = GetTownElement()->GetTown(3);
    int types[kShipTypeCount];
    const int n = home->ListBuildableShipTypes(types, kAnySizeClass);
    ASSERT_GT(n, 0);
    SetGold(int64_t(price0) + 1001 + 4 * 200000);
    ASSERT_EQ(leader->Annihilate(0), 0);
    EXPECT_EQ(leader->GetPlaceShipIndex(0), first);
    for (int p = 1; p < 4; ++p)
        EXPECT_NE(std::find(types, types + n, leader->GetPlaceShipIndex(p)), types + n) << p;
    EXPECT_EQ(leader->GetPlaceShipIndex(4), kNone);

    // A yard that builds nothing offers nothing (and nothing is drawn from
    // its empty list).
    home->m_culture = kNoCulture;
    leader = MakeFleet(30, kOtherLeader, {10});
    MakeFleet(31, 41, {12});
    Person(41)->SetForce(kOtherForce);
    SetGold(0);
    ASSERT_EQ(leader->Annihilate(0), 0);
    EXPECT_EQ(Places(30), (std::vector<int>{12, kNone, kNone, kNone, kNone}));
}

} // namespace
