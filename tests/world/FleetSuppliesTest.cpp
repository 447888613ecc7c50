// Whole-fleet totals, provision share-out, crew and repair in percent, the
// refit in port and the flagship choice.
#include "tests/support/Installed.h"
#include "tests/world/PeopleFixture.h"
#include "tests/world/TestWorldHost.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CShipElement.h"
#include "world/CWorld.h"
#include "world/CWorldMessagePersons.h"

#include <gtest/gtest.h>

namespace {

using peopletest::CTestFixedData;

constexpr int kPlayerForce = 0;
constexpr int kOtherForce = 5;
// Cabin kind of a supply store. Each one holds 100 units of water and food together, so two stores
// give a ship 200.
constexpr int kSupplyStore = 9;
constexpr int kOars = 11;

// Builds its fleets in the global world. Persons 0 and 20 belong to the player's force and person
// 40 to another, so the choice of commander decides whose rules a fleet follows.
class FleetSuppliesTest : public ::testing::Test {
protected:
    CTestWorldHost m_worldHost; // rules that tell or ask find a host
    testsupport::TInstalled<CMessagePersons> m_persons{&InstallMessagePersons, &GetWorldMessagePersons()};
    // The forces and leaders have to be in the fixed data before NewGame, which starts the world
    // from it.
    void SetUp() override
    {
        data.persons[0].force = kPlayerForce;
        data.persons[20].force = kPlayerForce;
        data.persons[40].force = kOtherForce;
        data.forces[kPlayerForce].leader = 0;
        data.forces[kOtherForce].leader = 40;
        peopletest::NewGame(data, 0);
    }
    // The world outlives the fixture, so it is started afresh to keep these fleets and ships out
    // of later tests.
    void TearDown() override { g_world.InitNewGame(SGameSeed{}); }

    CFleet* Fleet(int f) { return GetFleetElement()->GetFleet(f); }
    CShip* Ship(int r) { return GetShipElement()->GetShip(r); }
    // Ship record r, a copy of built-in ship 100 with `stores` supply stores
    // and `oars` oar cabins first and no other cabin.
    int MakeShip(int r, int stores, int oars = 0)
    {
        CShip* s = Ship(r);
        s->InitFromShip(100, kNoTown);
        // Overwrites each cabin the copy brought along, so capacity depends on the arguments
        // alone. With 2 stores and 1 oar cabin, cabins 0 and 1 are stores, 2 is oars and the rest
        // are empty.
        for (int c = 0; c < kShipCabinCount; ++c)
            s->SetCabinKind(c, c < stores ? kSupplyStore : c < stores + oars ? kOars : kNoCabin);
        return r;
    }
    // Ships take places 0, 1, 2 and so on in list order. Places and ship records are different
    // numbers: record 1 usually lies at place 0.
    CFleet* MakeFleet(int f, int commander, std::initializer_list<int> ships)
    {
        CFleet* fleet = Fleet(f);
        fleet->Form(commander, kNoTown);
        int place = 0;
        for (int s : ships)
            fleet->AddShip(s, place++);
        return fleet;
    }
    // The percentage is water's part of the capacity; food gets the rest.
    void SetShare(int percent) { GetPersonElement()->GetPlayerPerson()->SetProvisionShare(percent); }

    CTestFixedData data;
};

TEST_F(FleetSuppliesTest, TotalsSumTheOccupiedPlaces)
{
    CFleet* fleet = MakeFleet(20, 20, {MakeShip(1, 2, 1), MakeShip(2, 1)});
    // Takes out ship 1 with its two stores and the only oar cabin, so the totals below show that a
    // ship removed no longer counts.
    fleet->RemoveShip(0, kNoTown);
    fleet->AddShip(MakeShip(3, 3), 3); // places 1 and 3 hold ships, 0 is empty
    Ship(2)->SetWater(30);
    Ship(2)->SetFood(0);
    Ship(3)->SetWater(5);
    Ship(3)->SetFood(7);
    Ship(2)->SetCrew(4);
    Ship(3)->SetCrew(6);
    EXPECT_EQ(fleet->GetCrew(), 10);
    EXPECT_EQ(fleet->GetMaxCrew(), Ship(2)->GetMaxCrew() + Ship(3)->GetMaxCrew());
    EXPECT_EQ(fleet->GetRequiredCrew(), Ship(2)->GetRequiredCrew() + Ship(3)->GetRequiredCrew());
    // One store on ship 2 and three on ship 3.
    EXPECT_EQ(fleet->CountCabins(kSupplyStore), 4);
    EXPECT_EQ(fleet->GetProvisionCapacity(), 400);
    // Both start at -1 so that a result never written cannot pass for a count.
    int oarShips = -1, ships = -1;
    oarShips = fleet->CountOarShips(&ships);
    EXPECT_EQ(oarShips, 0);
    EXPECT_EQ(ships, 2);

    // Food without water counts as nothing, so the result is 0, not 2. The last case has water on
    // one ship and food on the other: the fleet is judged as a whole.
    struct Case {
        int water2, food2, water3, food3, result;
    } cases[] = {
        {0, 5, 0, 5, 0},   // no water
        {3, 0, 0, 0, 1},   // water, no food
        {3, 0, 0, 1, 3},   // both
    };
    for (const Case& c : cases) {
        Ship(2)->SetWater(c.water2);
        Ship(2)->SetFood(c.food2);
        Ship(3)->SetWater(c.water3);
        Ship(3)->SetFood(c.food3);
        int out[2] = {-1, -1};
        EXPECT_EQ(fleet->GetProvisions(out), c.result);
        EXPECT_EQ(out[0], c.water2 + c.water3);
        EXPECT_EQ(out[1], c.food2 + c.food3);
    }
}

TEST_F(FleetSuppliesTest, DurabilityPercentAndTheFullChecks)
{
    CFleet* fleet = MakeFleet(20, 20, {MakeShip(1, 0), MakeShip(2, 0)});
    const int most = Ship(1)->GetMaxDurability();
    ASSERT_GT(most, 0);
    for (int r : {1, 2}) {
        Ship(r)->SetCrew(Ship(r)->GetRequiredCrew());
        Ship(r)->SetDurability(most);
    }
    EXPECT_EQ(fleet->GetDurabilityPercent(), 100);
    EXPECT_TRUE(fleet->IsFullyManned());
    EXPECT_TRUE(fleet->IsFullyRepaired());
    // One ship at full durability and one at 0 make half of the summed maximum. A single ship
    // short of one hand is enough to fail the manning check.
    Ship(2)->SetDurability(0);
    Ship(2)->SetCrew(Ship(2)->GetRequiredCrew() - 1);
    EXPECT_EQ(fleet->GetDurabilityPercent(), 50);
    EXPECT_FALSE(fleet->IsFullyManned());
    EXPECT_FALSE(fleet->IsFullyRepaired());
    EXPECT_EQ(Fleet(21)->GetDurabilityPercent(), 0); // no ship: no division
}

TEST_F(FleetSuppliesTest, CrewlessPlaceIsTheFirstOrNone)
{
    CFleet* fleet = MakeFleet(20, 20, {MakeShip(1, 0), MakeShip(2, 0), MakeShip(3, 0)});
    for (int r : {1, 2, 3})
        Ship(r)->SetCrew(5);
    // 6 is the answer when no place lacks a crew.
    EXPECT_EQ(fleet->FindCrewlessPlace(), 6);
    Ship(3)->SetCrew(0);
    EXPECT_EQ(fleet->FindCrewlessPlace(), 2);
    Ship(2)->SetCrew(0);
    EXPECT_EQ(fleet->FindCrewlessPlace(), 1);
    fleet->m_commander = 197; // the sea creature never loses its crew
    // Places 1 and 2 still have no crew, so the 6 comes from the commander alone.
    EXPECT_EQ(fleet->FindCrewlessPlace(), 6);
}

TEST_F(FleetSuppliesTest, FillProvisionsOnlyForThePlayersForce)
{
    SetShare(30);
    CFleet* own = MakeFleet(20, 20, {MakeShip(1, 2), MakeShip(2, 1)});
    CFleet* other = MakeFleet(40, 40, {MakeShip(3, 2)});
    EXPECT_EQ(own->FillProvisions(), 1);
    // 30 percent of ship 1's 200 is 60 water, leaving 140 for food; ship 2 with 100 gets 30 and
    // 70.
    EXPECT_EQ(Ship(1)->GetWater(), 60);
    EXPECT_EQ(Ship(1)->GetFood(), 140);
    EXPECT_EQ(Ship(2)->GetWater(), 30);
    EXPECT_EQ(Ship(2)->GetFood(), 70);
    EXPECT_EQ(other->FillProvisions(), 0);
    EXPECT_EQ(Ship(3)->GetWater(), 0);
}

// Two ships of 200 (or 200 and 100) with water share 50: the four cases of
// the share-out and where it ends.
TEST_F(FleetSuppliesTest, StoreProvisionsSharesOutInPlaceOrder)
{
    // At share 50 a ship of 200 wants 100 of each; when one runs short, the other may fill the
    // space. With 40 water and 300 food the first ship takes 40 and 160, and the second gets the
    // last 140 food. In the pooled case 200 water and 114 food are shared: 100 and 100 go first,
    // then 14 food and 86 water fill the ship of 100.
    struct Case {
        int secondStores, water, food, addCurrent;
        int w1, f1, w2, f2;
    } cases[] = {
        {2, 1000, 0, 0, 200, 0, 200, 0},    // food short: water fills, the rest is lost
        {2, 0, 1000, 0, 0, 200, 0, 200},    // water short: food fills
        {2, 150, 150, 0, 100, 100, 50, 50}, // enough for one, then both short: all that is left
        {2, 50, 50, 0, 50, 50, 7, 7},       // both short: the first gets all, the second keeps its stores
        {2, 40, 300, 0, 40, 160, 0, 140},   // water short, food covers both ships
        {2, 40, 100, 0, 40, 100, 7, 7},     // water short, food runs out: the sharing ends
        {1, 0, 100, 1, 100, 100, 86, 14},   // current stores pooled; food short, water fills
    };
    SetShare(50);
    for (const Case& c : cases) {
        CFleet* fleet = MakeFleet(20, 20, {MakeShip(1, 2), MakeShip(2, c.secondStores)});
        Ship(1)->SetWater(c.addCurrent ? 193 : 0);
        Ship(1)->SetFood(c.addCurrent ? 7 : 0);
        // The 7s mark a ship the sharing never reached; a ship that is reached has its old stores
        // replaced, even by 0.
        Ship(2)->SetWater(7);
        Ship(2)->SetFood(7);
        fleet->StoreProvisions(c.water, c.food, c.addCurrent);
        SCOPED_TRACE(c.water * 10000 + c.food);
        EXPECT_EQ(Ship(1)->GetWater(), c.w1);
        EXPECT_EQ(Ship(1)->GetFood(), c.f1);
        EXPECT_EQ(Ship(2)->GetWater(), c.w2);
        EXPECT_EQ(Ship(2)->GetFood(), c.f2);
        // The next case forms the same fleet from the same ship records, so this one is broken up
        // first.
        fleet->Disband(kNoTown);
    }
}

TEST_F(FleetSuppliesTest, CrewPercentKeepsWithinOneAndTheMaximum)
{
    CFleet* fleet = MakeFleet(20, 20, {MakeShip(1, 0), MakeShip(2, 0)});
    const int most = Ship(1)->GetMaxCrew();
    ASSERT_GT(most, 10);
    // The percentage is of the maximum crew, not of the crew aboard. Taking 50 percent from a half
    // crew would leave 0 but stops at 1; only -100 empties the ship.
    struct Case {
        int crew, percent, expected;
    } cases[] = {
        {most / 2, -50, 1}, {1, -50, 1}, {most / 2, 100, most}, {0, 10, most / 10}, {5, -100, 0}, {most, 0, most},
    };
    for (const Case& c : cases) {
        Ship(1)->SetCrew(c.crew);
        Ship(2)->SetCrew(c.crew);
        fleet->AddCrewPercent(c.percent);
        EXPECT_EQ(Ship(1)->GetCrew(), c.expected) << c.crew << " " << c.percent;
        EXPECT_EQ(Ship(2)->GetCrew(), c.expected);
    }
}

TEST_F(FleetSuppliesTest, RepairPercentAndRefitWithItsCost)
{
    CFleet* fleet = MakeFleet(20, 20, {MakeShip(1, 0), MakeShip(2, 0)});
    const int most = Ship(1)->GetMaxDurability();
    Ship(1)->SetDurability(0);
    Ship(2)->SetDurability(most - 1);
    fleet->RepairPercent(50);
    EXPECT_EQ(Ship(1)->GetDurability(), most / 2);
    EXPECT_EQ(Ship(2)->GetDurability(), most); // clamped

    Ship(1)->SetDurability(most - 3);
    Ship(1)->SetCrew(Ship(1)->GetRequiredCrew() - 1);
    Ship(2)->SetCrew(Ship(2)->GetRequiredCrew()); // not short: kept
    // Read before the refit, which changes the crew. A ship below its required crew is filled to
    // the halfway crew, not merely to the required one.
    const int added = Ship(1)->GetHalfwayCrew() - Ship(1)->GetCrew();
    // Each durability point costs 10 and each added hand 20, so 5 hands would make 30 + 100 = 130.
    // Ship 2 needs nothing and adds no cost.
    EXPECT_EQ(fleet->RefitInPort(), 3 * 10 + added * 20);
    EXPECT_EQ(Ship(1)->GetDurability(), most);
    EXPECT_EQ(Ship(1)->GetCrew(), Ship(1)->GetHalfwayCrew());
    EXPECT_EQ(Ship(2)->GetCrew(), Ship(2)->GetRequiredCrew());
    EXPECT_EQ(fleet->RefitInPort(), 0);
}

TEST_F(FleetSuppliesTest, FatigueStaysWithinZeroAndHundred)
{
    CFleet* fleet = MakeFleet(20, 20, {});
    fleet->AddFatigue(70);
    fleet->AddFatigue(70);
    EXPECT_EQ(fleet->GetFatigue(), 100);
    // The cap applies at each step: from an uncapped 140 this would leave 10 instead of 0.
    fleet->AddFatigue(-130);
    EXPECT_EQ(fleet->GetFatigue(), 0);
}

TEST_F(FleetSuppliesTest, PickFlagshipTakesTheFirstSturdiest)
{
    CFleet* fleet = MakeFleet(40, 40, {MakeShip(1, 0), MakeShip(2, 0), MakeShip(3, 0)});
    Ship(1)->SetDurability(10);
    Ship(2)->SetDurability(30);
    Ship(3)->SetDurability(30);
    // Ships 2 and 3 tie at 30 and the lower place wins. The result 1 tells of a swap, which puts
    // the old flagship in the place the new one left.
    EXPECT_EQ(fleet->PickFlagship(), 1);
    EXPECT_EQ(fleet->GetPlaceShipIndex(0), 2);
    EXPECT_EQ(fleet->GetPlaceShipIndex(1), 1);
    EXPECT_EQ(fleet->PickFlagship(), 0); // already in place 0
    for (int r : {1, 2, 3})
        Ship(r)->SetDurability(0);
    EXPECT_EQ(fleet->PickFlagship(), 0); // nothing sturdy at all
    EXPECT_EQ(fleet->GetPlaceShipIndex(0), 2);
}

TEST_F(FleetSuppliesTest, PlayersNewFlagshipClearsCabinsButTheHeros)
{
    CFleet* fleet = MakeFleet(0, 0, {MakeShip(1, 0), MakeShip(2, 0)});
    CPlayerFleetData* pd = GetFleetElement()->GetPlayerFleetData();
    // A cabin given to someone other than the hero shows whether a change of flagship clears it.
    pd->SetCabinPerson(3, 20);
    Ship(1)->SetDurability(1);
    Ship(2)->SetDurability(5);
    // Sturdiest already first: no cabin changes.
    Ship(1)->SetDurability(9);
    EXPECT_EQ(fleet->PickFlagship(), 0);
    EXPECT_EQ(pd->GetCabinPerson(3), 20);
    Ship(1)->SetDurability(1);
    EXPECT_EQ(fleet->PickFlagship(), 1);
    EXPECT_EQ(fleet->GetPlaceShipIndex(0), 2);
    EXPECT_EQ(pd->GetCabinPerson(3), kNoPerson);
    // Here 0 is the hero's person number, not an empty cabin, which reads kNoPerson. He also
    // becomes captain of the new flagship.
    EXPECT_EQ(pd->GetCabinPerson(14), 0);
    EXPECT_EQ(Ship(2)->GetCaptainIndex(), 0);
}

} // namespace

namespace {

TEST_F(FleetSuppliesTest, PortStateAndThePlayersArrivalClearsMetFleets)
{
    CFleet* own = MakeFleet(0, 0, {MakeShip(1, 0)});
    CFleet* other = MakeFleet(40, 40, {MakeShip(2, 0)});
    // The fleet must lie in a port first, since putting to sea records that port as the one
    // departed from.
    own->EnterTown(7);
    other->m_flags |= CFleet::kMet;
    own->PutToSea();
    // At sea GetTown answers none, while GetTownIndex still gives the port last entered.
    EXPECT_EQ(own->GetTown(), kNoTown);
    EXPECT_EQ(own->GetTownIndex(), 7);
    EXPECT_EQ(GetFleetElement()->GetPlayerFleetData()->GetDeparturePort(), 7);
    other->EnterTown(9); // a computer fleet's arrival leaves the others alone
    EXPECT_NE(other->GetFlags() & CFleet::kMet, 0);
    EXPECT_EQ(other->GetTown(), 9);
    // Only now, with the player's own fleet entering a port, does the other fleet lose its met
    // flag.
    own->EnterTown(8);
    EXPECT_EQ(own->GetTown(), 8);
    EXPECT_FALSE(own->IsAtSea());
    EXPECT_EQ(other->GetFlags() & CFleet::kMet, 0);
}

} // namespace
