// Fleets moving over the sample world's routes: leaving port, sailing a
// voyage of several legs with the speed left at a point carried on, arriving,
// patrols, the travel speed; and the fleet step's meetings, months and half
// years.
#include "tests/world/SampleWorld.h"
#include "tests/world/SeaFixture.h"
#include "world/CBattleSide.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/FleetStep.h"
#include "world/math/IntSqrt.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace {

constexpr int kHero = 0;
constexpr int kPlayerForce = 0;
constexpr int kMember = 18; // of the player's force in the sample world

// The sea host that also answers the plain yes/no questions and records
// what was asked.
class CStepHost : public seatest::CSeaHost {
public:
    int AskYesNo(const char* text) const override
    {
        plainAsked.push_back(text);
        if (plainYes.empty())
            return 0;
        int v = plainYes.front();
        plainYes.pop_front();
        return v;
    }

    mutable std::vector<std::string> plainAsked;
    mutable std::deque<int> plainYes;
};

int Distance(const SWorldPos& a, const SWorldPos& b)
{
    const SWorldPos d = GetAbsDelta(a, b);
    return int(IntSqrt(uint32_t(d.x) * uint32_t(d.x) + uint32_t(d.y) * uint32_t(d.y), 1));
}

class FleetStepTest : public ::testing::Test {
protected:
    // The speakers' names and the officers who speak for the posts.
    testsupport::TInstalled<CMessagePersons> m_persons{&InstallMessagePersons, &GetWorldMessagePersons()};
    void SetUp() override
    {
        sampletest::NewQuietSampleGame(kHero);
        GetWorld()->stepCount = 48 * 40 + 20;
        host.scene = CWorldHost::kOceanScene;
        SeedRandom(77);
    }
    void TearDown() override
    {
        g_gameState = kGamePlaying;
        g_world.InitNewGame(SGameSeed{});
    }

    CFleet* Fleet(int f) { return GetFleetElement()->GetFleet(f); }
    CTown* Town(int t) { return GetTownElement()->GetTown(t); }
    CForce* Force(int f) { return GetForceElement()->GetForce(f); }
    // Fleet f under the commander in the town's port, in use, on the mission,
    // with the built-in ships given.
    CFleet* MakeFleet(int f, int commander, int town, int mission, int target, std::initializer_list<int> ships)
    {
        return sampletest::MakeFleet(f, commander, town, mission, target, ships);
    }
    int OwnShip(int record, int source) { return sampletest::OwnShip(record, source); }
    // Steps the fleet alone until it lies in port again; the steps taken.
    int SailUntilInPort(CFleet* fleet, int limit)
    {
        int steps = 0;
        do {
            fleet->SailOrLeavePort();
            ++steps;
        } while (fleet->IsAtSea() && steps < limit);
        return steps;
    }
    // A town two or more legs from `from`.
    int FarTown(int from, int legs)
    {
        for (int t = 0; t < kTownCount; ++t)
            if (CountRouteLegs(from, t) == legs)
                return t;
        return kNoTown;
    }

    CStepHost host;
};

TEST_F(FleetStepTest, AComputerFleetSailsItsVoyageLegByLegAndArrives)
{
    const int from = 0, to = FarTown(0, 3);
    ASSERT_NE(to, kNoTown);
    CFleet* fleet = MakeFleet(30, 60, from, kMissionPortCall, to, {100, 101});
    std::set<int> routes;
    SWorldPos last = fleet->GetPosition();
    int steps = 0;
    fleet->SailOrLeavePort();
    ASSERT_TRUE(fleet->IsAtSea()) << "it leaves for its target";
    ASSERT_EQ(fleet->GetTownNavigator()->legs.count, 3);
    while (fleet->IsAtSea() && ++steps < 20000) {
        const int speed = fleet->GetTravelSpeed();
        routes.insert(fleet->GetTownNavigator()->route);
        fleet->SailOrLeavePort();
        // Never farther than its speed, along or across the legs.
        EXPECT_LE(Distance(last, fleet->GetPosition()), speed + 1);
        last = fleet->GetPosition();
    }
    EXPECT_FALSE(fleet->IsAtSea());
    EXPECT_EQ(fleet->GetTownIndex(), to);
    EXPECT_EQ(fleet->GetPosition(), Town(to)->GetAnchorPosition());
    EXPECT_EQ(fleet->GetTownNavigator()->route, kNoRoute) << "the voyage is over";
    EXPECT_EQ(routes.size(), 3u);
    EXPECT_GE(fleet->GetTravelSpeed(), 4);
}

TEST_F(FleetStepTest, SpeedLeftAtAPointCarriesOnTowardsTheNext)
{
    // Route 0 runs A, four junctions, B; the fleet stands one unit short of
    // the first junction.
    const SRoute* route = GetRoute(0);
    CFleet* fleet = MakeFleet(30, 60, route->GetTown(0), kMissionPortCall, route->GetTown(1), {100});
    fleet->PutToSea();
    ASSERT_TRUE(fleet->GetTownNavigator()->StartRoute(0, route->GetTown(0)));
    const SWorldPos a = route->GetPointLocator(0)->GetAnchorPosition();
    const SWorldPos j = route->GetPointLocator(1)->GetAnchorPosition();
    const SWorldPos k = route->GetPointLocator(2)->GetAnchorPosition();
    const int length = Distance(a, j);
    fleet->m_position = {a.x + (j.x - a.x) * (length - 1) / length, a.y + (j.y - a.y) * (length - 1) / length};
    const int done = Distance(a, fleet->GetPosition());
    const int speed = fleet->GetTravelSpeed();
    ASSERT_LT(speed, Distance(j, k));
    EXPECT_EQ(fleet->SailOnRoute(), 1);
    EXPECT_EQ(fleet->GetTownNavigator()->currentSlot, 1);
    EXPECT_NEAR(Distance(j, fleet->GetPosition()), speed - (length - done), 1);
}

TEST_F(FleetStepTest, PatrolsStayNearTheirTownAndOthersGoBackToTheirs)
{
    const int town = 0;
    const SWorldPos anchorage = Town(town)->GetAnchorPosition();
    CFleet* patrol = MakeFleet(30, 60, town, kMissionPatrol, town, {100});
    patrol->PutToSea();
    patrol->m_position = {anchorage.x + 40, anchorage.y + 40};
    EXPECT_EQ(patrol->SailOnRoute(), 0);
    EXPECT_TRUE(patrol->IsAtSea());
    EXPECT_EQ(patrol->GetPosition().x, anchorage.x + 40);
    // Far from it, a fleet without a route is back at its town's anchorage
    // and arrives there.
    CFleet* lost = MakeFleet(31, 61, town, kMissionPortCall, town, {101});
    lost->PutToSea();
    lost->m_position = {anchorage.x + 3000, anchorage.y};
    EXPECT_EQ(lost->SailOnRoute(), 1);
    EXPECT_FALSE(lost->IsAtSea());
    EXPECT_EQ(lost->GetPosition(), anchorage);
    // A fleet that never lay in a port goes to its target's.
    CFleet* stray = MakeFleet(32, 62, town, kMissionPortCall, 2, {102});
    stray->PutToSea();
    stray->m_town = kNoTown;
    EXPECT_EQ(stray->SailOnRoute(), 1);
    EXPECT_EQ(stray->GetTownIndex(), 2);
}

TEST_F(FleetStepTest, AFleetOfThePlayersForceShortOfCrewWaitsInPort)
{
    CFleet* fleet = MakeFleet(63, kMember, 11, kMissionTrade, 13, {OwnShip(20, 100)});
    GetShipElement()->GetShip(20)->SetCrew(0);
    fleet->SailOrLeavePort();
    EXPECT_FALSE(fleet->IsAtSea());
    GetShipElement()->GetShip(20)->SetCrew(GetShipElement()->GetShip(20)->GetMaxCrew());
    fleet->SailOrLeavePort();
    EXPECT_TRUE(fleet->IsAtSea());
}

TEST_F(FleetStepTest, TravelSpeedCountsTheFlagshipTwiceAndNeverDropsBelowFour)
{
    CFleet* fleet = MakeFleet(30, 60, 0, kMissionPortCall, 0, {100, 120});
    int sq, sqb, lat, latb;
    ASSERT_TRUE(fleet->GetSailPowers(&sq, &sqb, &lat, &latb));
    const SSailFigures a = GetShipElement()->GetShip(100)->GetSailFigures();
    const SSailFigures b = GetShipElement()->GetShip(120)->GetSailFigures();
    EXPECT_EQ(sq, (2 * a.squarePower + b.squarePower) / 3);
    EXPECT_EQ(latb, (2 * a.lateenBonus + b.lateenBonus) / 3);
    // No ships, no commander: the floor.
    CFleet* empty = MakeFleet(31, kNoPerson, 0, kMissionPortCall, 0, {});
    EXPECT_EQ(empty->GetSailPowers(&sq, &sqb, &lat, &latb), 0);
    EXPECT_EQ(sq + sqb + lat + latb, 0);
    EXPECT_EQ(empty->GetTravelSpeed(), 4);
    // A remodelled ship changes the speed at once (without a commander,
    // whose seamanship would scale it down to the floor).
    CFleet* bare = MakeFleet(32, kNoPerson, 0, kMissionPortCall, 0, {OwnShip(21, 100)});
    const int before = bare->GetTravelSpeed();
    CShip* own = GetShipElement()->GetShip(21);
    ASSERT_GT(before, 4);
    for (int m = 0; m < kShipMastCount; ++m)
        own->SetMast(m, 0);
    own->SetFitting(kFittingSpritsail, 0)->SetFitting(kFittingJiggerSpanker, 0);
    EXPECT_LT(bare->GetTravelSpeed(), before);
}

TEST_F(FleetStepTest, ForcesAtWarFightWhenTheyMeetAndWanderersBecomeKnown)
{
    const int townA = 0, townB = 6; // London and Lubeck: forces 4 and 5
    Force(4)->SetRelation(5, kRelationAtWar, kNoForce);
    const SWorldPos at = Town(townB)->GetAnchorPosition();
    CFleet* patrol = MakeFleet(30, 39, townA, kMissionPatrol, townB, {100, 101, 102});
    patrol->PutToSea();
    patrol->m_position = {at.x + 50, at.y};
    CFleet* inPort = MakeFleet(31, 40, townB, kMissionPortCall, townB, {103});
    ASSERT_EQ(GetMeetingKind(*patrol, *inPort), kMeetingBattle);
    GetFleetElement()->OnCalendarStep(SCalendar(GetWorld()->stepCount));
    const bool fought = patrol->GetMission() == kMissionRetreat || inPort->GetMission() == kMissionRetreat ||
                        !patrol->IsInUse() || !inPort->IsInUse();
    EXPECT_TRUE(fought);
    // A fleet of the player's force finds a wanderer it did not know.
    CFleet* ours = MakeFleet(63, kMember, 11, kMissionPatrol, 11, {OwnShip(22, 100)});
    ours->PutToSea();
    CFleet* wanderer = MakeFleet(32, 74, 11, kMissionWander, 11, {104});
    wanderer->SetKnown(0);
    ASSERT_EQ(GetMeetingKind(*ours, *wanderer), kMeetingWanderer);
    host.said.clear();
    GetFleetElement()->OnCalendarStep(SCalendar(GetWorld()->stepCount));
    EXPECT_TRUE(wanderer->GetFlags() & CFleet::kKnown);
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_EQ(host.said[0].rfind(std::to_string(kMember) + ">266", 0), 0u) << host.said[0];
}

// The last step of January, not the first of a day.
SCalendar MonthEnd()
{
    return SCalendar(31 * 48 - 1);
}

TEST_F(FleetStepTest, WithNoCommissionedFleetNorRichVassalNoReportIsAsked)
{
    GetFleetElement()->OnCalendarStep(MonthEnd());
    EXPECT_TRUE(host.plainAsked.empty());
}

TEST_F(FleetStepTest, AMonthsLossBeyondTheGoldBecomesNextMonthsExpense)
{
    CFleet* proxy = MakeFleet(63, kMember, 11, kMissionPortCall, 11, {OwnShip(20, 100)});
    SProxyFleetReport* report = proxy->GetProxyReport();
    report->expenses = 5000;
    Force(kPlayerForce)->AddGold(3000 - int64_t(Force(kPlayerForce)->GetGold()));
    host.plainYes = {1};
    GetFleetElement()->OnCalendarStep(MonthEnd());
    EXPECT_EQ(host.plainAsked.size(), 1u);
    EXPECT_EQ(Force(kPlayerForce)->GetGold(), 0u);
    EXPECT_EQ(report->expenses, 2000);
    EXPECT_EQ(report->lastExpenses, 5000);
    EXPECT_TRUE(host.Said(2598) || host.Said(2599) || host.Said(2601)) << "the commander reports the loss";
    EXPECT_TRUE(host.Said(2610) || host.Said(2611) || host.Said(2612) || host.Said(2613) || host.Said(2614));
    // A gain goes to the gold; a rich vassal pays a hundredth of its gold.
    report->sales = 7000;
    report->expenses = 0;
    Force(9)->SetOverlord(kPlayerForce);
    Force(9)->AddGold(200000 - int64_t(Force(9)->GetGold()));
    host.plainYes = {0};
    GetFleetElement()->OnCalendarStep(MonthEnd());
    EXPECT_EQ(Force(kPlayerForce)->GetGold(), 7000u + 2000u);
    EXPECT_EQ(Force(9)->GetGold(), 198000u);
    EXPECT_EQ(report->lastSales, 7000);
}

TEST_F(FleetStepTest, TwiceAYearTheSturdiestShipLeadsAndDestroyedFleetsAreRebuilt)
{
    // Ship records of their own in a computer fleet: the swap frees neither.
    CFleet* fleet = MakeFleet(30, 60, 0, kMissionPortCall, 0, {OwnShip(30, 100), OwnShip(31, 106)});
    ASSERT_GT(GetShipElement()->GetShip(31)->GetMaxDurability(), GetShipElement()->GetShip(30)->GetMaxDurability());
    // A destroyed fleet of a rich force comes back with its fixed ships.
    CFleet* lost = Fleet(7);
    const SFixedFleet* fixed = GetFleetFixedData(7);
    const int home = lost->GetHomePort();
    lost->Annihilate(1);
    ASSERT_TRUE(lost->GetFlags() & CFleet::kDestroyed);
    Force(lost->GetForceIndex())->AddGold(5000000);
    // The player's fleet 68 is not offered while the ship records run short.
    CFleet* ours = Fleet(68);
    ours->Form(100, 11);
    GetPersonElement()->GetPerson(100)->SetForce(kPlayerForce);
    ours->Annihilate(1);
    Force(kPlayerForce)->AddGold(50000000);
    for (int r = CShipElement::kPoolFirst; r < kOwnShipCount; ++r)
        if (!GetShipElement()->GetShip(r)->IsInUse())
            GetShipElement()->GetShip(r)->InitFromShip(100, 0);
    GetFleetElement()->OnCalendarStep(SCalendar(kStepsPerYear + 6 * 0));
    EXPECT_EQ(fleet->GetPlaceShipIndex(0), 31);
    EXPECT_EQ(fleet->GetPlaceShipIndex(1), 30);
    EXPECT_TRUE(GetShipElement()->GetShip(30)->IsInUse());
    EXPECT_TRUE(lost->IsInUse());
    EXPECT_FALSE(lost->GetFlags() & CFleet::kDestroyed);
    EXPECT_EQ(lost->GetPlaceShipIndex(0), fixed->ships[0]);
    EXPECT_EQ(lost->GetMission(), kMissionPortCall);
    EXPECT_EQ(lost->GetMissionTarget(), home);
    EXPECT_TRUE(host.plainAsked.empty()) << "no question 360 without the ships to give";
}

TEST_F(FleetStepTest, PlacedNearThePlayerAcrossTheDateLine)
{
    CFleet* player = Fleet(kHero);
    player->PutToSea();
    player->m_position = {8, 10000};
    // Only the water west of the date line is open.
    host.blocked = [](const SWorldPos& p) { return p.x < 20000; };
    CFleet* fleet = MakeFleet(30, 60, 0, kMissionPortCall, 0, {100});
    fleet->PlaceNearPlayer();
    EXPECT_GE(fleet->GetPosition().x, 40000 - 3 * 16);
    EXPECT_LT(fleet->GetPosition().x, 40000);
    EXPECT_EQ(GetProximityClass(fleet->GetPosition(), player->GetPosition()), 0);
    // With the player in port it is moved into that port.
    player->EnterTown(11);
    fleet->PlaceNearPlayer();
    EXPECT_EQ(fleet->GetTownIndex(), 11);
    EXPECT_FALSE(fleet->IsAtSea());
}

} // namespace
