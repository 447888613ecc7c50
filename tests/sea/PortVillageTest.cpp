// Ports and villages at sea: discovery by the lookout, the reach of a port
// and of a village, the entry question asked once until the fleet has left
// and come back, the landing menu's rows by the village's number, and the
// arrival of an automatic voyage.
#include "sea/CPortEntry.h"
#include "sea/CVillageLanding.h"
#include "sea/SearchRadius.h"
#include "tests/sea/SailingTestScene.h"
#include "engine/Cp949.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CVillageElement.h"
#include "world/SRoute.h"

#include <algorithm>
#include <string>

namespace {

using sailtest::FromTable;
using sailtest::SailingTest;

// Records which rows each landing menu showed.
class CMenuHost : public seatest::CSeaHost {
public:
    // Turns each menu into a string of digits, one per row, where a null text (a hidden row) gives
    // 0 and a shown one gives 1. It then hands the call to the base host, whose result stands as
    // the player's choice, so recording does not change how the menu runs.
    int RunStringMenu(const char* const* texts, int count) const override
    {
        std::string rows;
        for (int i = 0; i < count; ++i)
            rows += texts[i] ? '1' : '0';
        shownRows.push_back(rows);
        return seatest::CSeaHost::RunStringMenu(texts, count);
    }
    // Mutable because RunStringMenu is const and still has to append here. There is one entry per
    // menu shown, in order.
    mutable std::vector<std::string> shownRows;
};

// The tests place the fleet at exact distances from a lone town or village, so that a neighbouring
// place cannot answer in its stead.
class PortVillageTest : public SailingTest {
protected:
    void SetUp() override
    {
        SailingTest::SetUp();
        InitVillages();
        // Everything known, so that only the place under test speaks.
        for (int t = 0; t < kTownCount; ++t)
            if (CTown* town = GetTownElement()->GetTown(t))
                town->SetVisited(1);
        for (int v = 0; v < kVillageCount; ++v)
            GetVillageElement()->GetVillage(v)->SetDiscovered(1);
    }
    // A town in use with no other town or village within 300 map units.
    int LoneTown()
    {
        // Returns the lowest town number that qualifies, or kNoTown when none does; callers assert
        // on that before using the number.
        for (int t = 0; t < kTownCount; ++t) {
            const CTown* town = GetTownElement()->GetTown(t);
            if (!town || !town->IsInUse())
                continue;
            bool alone = true;
            for (int u = 0; u < kTownCount && alone; ++u) {
                const CTown* other = GetTownElement()->GetTown(u);
                // The town itself, empty records and towns not in use do not count as neighbours.
                // Squared lengths are compared, so the limit is 90000, and a neighbour at exactly
                // 300 units already spoils the town.
                alone = u == t || !other || !other->IsInUse() ||
                        GetSquaredLength(GetDelta(town->GetPosition(), other->GetPosition())) > 300u * 300u;
            }
            // Skipped altogether when a town was already too near, since alone is then false on
            // entry.
            for (int v = 0; v < kVillageCount && alone; ++v)
                alone = GetSquaredLength(GetDelta(town->GetPosition(), GetVillageElement()->GetVillage(v)->GetPosition())) >
                        300u * 300u;
            if (alone)
                return t;
        }
        return kNoTown;
    }
    // The point a port's distances are measured from: the town's position moved by its reach
    // offset on both axes.
    SWorldPos TownAnchor(int t)
    {
        const SWorldPos p = GetTownElement()->GetTown(t)->GetPosition();
        const int b = GetTownReachOffset(t);
        return {p.x + b, p.y + b};
    }
    // The same for villages, but with a fixed offset of 16 on both axes.
    SWorldPos VillageAnchor(int v)
    {
        const SWorldPos p = GetVillageElement()->GetVillage(v)->GetPosition();
        return {p.x + 16, p.y + 16};
    }
    // Unlike LoneTown this does not search: it returns the wanted number, or -1 if another
    // village's anchor is nearer than 80 units. A distance of exactly 80 passes, as 6400 < 6400 is
    // false. Towns are not looked at.
    int LoneVillage(int wanted)
    {
        const SWorldPos p = VillageAnchor(wanted);
        for (int v = 0; v < kVillageCount; ++v)
            if (v != wanted && GetSquaredLength(GetDelta(p, VillageAnchor(v))) < 80u * 80u)
                return -1;
        return wanted;
    }

    // Tests fill yes and choices before the call and read asked, said, shown and shownRows after
    // it. These lists grow through a whole test, so checks compare sizes or look at the last
    // entry.
    CMenuHost menuHost;
};

TEST_F(PortVillageTest, TheLookoutDiscoversAPortWithinSightThenItComesInReach)
{
    const int t = LoneTown();
    ASSERT_NE(t, kNoTown);
    CTown* town = GetTownElement()->GetTown(t);
    const int b = GetTownReachOffset(t), r = GetSearchRadius();
    const SWorldPos anchor = TownAnchor(t);
    CPortEntry ports(scene);
    // dx is the distance east of the anchor. Both limits are inclusive: sight ends at b + r and
    // reach at b + 16. With b = 16 and r = 32, say, 49 is unseen, 48 is discovered but out of
    // reach, 33 is out of reach and 32 is in. The second row needs r above 16, or the town would
    // be in reach as well.
    const struct {
        int visited, dx, discovered, inReach;
    } cases[] = {
        {0, b + r + 1, 0, 0}, {0, b + r, 1, 0}, {1, b + 17, 1, 0}, {1, b + 16, 1, 1}, {1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        // Set afresh for each row, because a discovery marks the town visited.
        town->SetVisited(c.visited);
        PlaceFleet(SWorldPos{anchor.x + c.dx, anchor.y});
        const size_t spoken = menuHost.said.size();
        // This one call both discovers and tests the reach, so the visited state is only read
        // after it.
        EXPECT_EQ(ports.FindPortInReach(1), c.inReach ? t : kNoTown) << c.dx;
        EXPECT_EQ(town->IsVisited(), c.discovered) << c.dx;
        // Found now: the lookout's cry, the sound and the name.
        const bool found = !c.visited && c.discovered;
        // Only a new discovery speaks: a town already known, or one still out of sight, adds no
        // line.
        EXPECT_EQ(menuHost.said.size(), spoken + (found ? 1 : 0)) << c.dx;
        if (found) {
            EXPECT_TRUE(FromTable(menuHost.said.back(), {1526, 1527, 1528, 1529, 1530, 1531, 1532}));
            EXPECT_NE(std::find(menuHost.sounds.begin(), menuHost.sounds.end(), 49), menuHost.sounds.end());
            // Recorded texts are the message number, a colon, then the arguments separated by
            // bars.
            EXPECT_EQ(menuHost.shown.back(), "312:" + std::string(town->GetName()) + "|P2");
            EXPECT_GT(scene.redraws, 0);
        }
    }
    // Without the entry test nothing is in reach.
    EXPECT_EQ(ports.FindPortInReach(0), kNoTown);
}

TEST_F(PortVillageTest, ADeclinedPortIsNotAskedAgainUntilTheFleetHasLeftItsReach)
{
    const int t = LoneTown();
    ASSERT_NE(t, kNoTown);
    CPortEntry ports(scene);
    const SWorldPos anchor = TownAnchor(t);
    PlaceFleet(anchor);
    menuHost.yes = {0};
    EXPECT_EQ(ports.CheckPortEntry(), 0);
    ASSERT_EQ(menuHost.asked.size(), 1u);
    EXPECT_TRUE(FromTable(menuHost.asked[0], {70, 71, 72, 73, 74, 75, 76}));
    EXPECT_NE(menuHost.asked[0].find(GetTownElement()->GetTown(t)->GetName()), std::string::npos);
    EXPECT_EQ(scene.askedTown, t);
    // The fleet has not moved and askedTown still names this town, which keeps the question from
    // coming up again.
    EXPECT_EQ(ports.CheckPortEntry(), 0);
    EXPECT_EQ(menuHost.asked.size(), 1u);
    // Out of reach and back: asked again, and yes enters the town map.
    PlaceFleet(SWorldPos{anchor.x + 100, anchor.y});
    // This check has to run while the fleet is away: it is the call that clears askedTown. Moving
    // out and back between two checks would leave the town marked as asked.
    EXPECT_EQ(ports.CheckPortEntry(), 0);
    EXPECT_EQ(scene.askedTown, kNoTown);
    PlaceFleet(anchor);
    menuHost.yes = {1};
    EXPECT_EQ(ports.CheckPortEntry(), 1);
    EXPECT_EQ(menuHost.asked.size(), 2u);
    // A yes shows in the game's second scene description, which now names the town scene, this
    // town and its map as the place.
    EXPECT_EQ(g_game.GetSecondDesc().GetKind(), kSceneTown);
    EXPECT_EQ(g_game.GetSecondDesc().GetTown(), t);
    EXPECT_EQ(g_game.GetSecondDesc().GetPlace(), kPlaceTownMap);
}

TEST(VillageRowsTest, RowsByTheVillagesNumber)
{
    // The rows fit a rule of divisors: lodging at multiples of 2, repair at multiples of 3,
    // recruiting at multiples of 5, with supply and setting sail in each case. So 6 gives 11101,
    // 15 gives 10111, and 0, a multiple of all three, gives 11111.
    const struct {
        int village;
        const char* rows; // supply, lodging, repair, recruiting, setting sail
    } cases[] = {{0, "11111"}, {1, "10001"}, {2, "11001"}, {3, "10101"}, {5, "10011"}, {6, "11101"}, {15, "10111"},
                 {10, "11011"}};
    for (const auto& c : cases) {
        std::string rows;
        for (int r = 0; r < CVillageLanding::kRowCount; ++r)
            rows += CVillageLanding::HasRow(c.village, r) ? '1' : '0';
        EXPECT_EQ(rows, c.rows) << c.village;
    }
}

TEST_F(PortVillageTest, TheLandingMenuHidesWhatWasUsedAndAFullCrewStillGetsOneHand)
{
    // Village 0 has all five rows, so a 0 in a later menu can only come from a row being used up.
    const int v = LoneVillage(0);
    ASSERT_EQ(v, 0);
    // Every ship fully manned, the stores empty.
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (CShipObject* ship = fleet->GetShipPlace(p)->GetShipObject()) {
            // With no berth free, recruiting has to go through its full-crew case.
            ship->SetCrew(ship->GetMaxCrew());
            if (CShip* record = fleet->GetShipPlace(p)->GetShip()) {
                record->SetWater(0);
                record->SetFood(0);
            }
        }
    CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    ASSERT_NE(force, nullptr);
    const uint32_t gold = force->GetGold();
    PlaceFleet(VillageAnchor(v));
    menuHost.yes = {1};
    // The -1 is a menu left without a choice. It must bring the same menu up again rather than end
    // the landing, and only setting sail ends it.
    menuHost.choices = {CVillageLanding::kSupply, -1, CVillageLanding::kRecruit, CVillageLanding::kSetSail};
    CVillageLanding(scene).CheckVillageLanding();
    ASSERT_EQ(menuHost.asked.size(), 1u);
    EXPECT_TRUE(FromTable(menuHost.asked[0], {70, 71, 72, 73, 74, 75, 76}));
    // Supply clears the first digit, the -1 changes nothing, and recruiting clears the fourth.
    const std::vector<std::string> expected = {"11111", "01111", "01111", "01101"};
    EXPECT_EQ(menuHost.shownRows, expected);
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (CShip* record = fleet->GetShipPlace(p)->GetShip()) {
            // Stores began at 0, so the amount is exactly what the village gave: 50 per cabin of
            // kind 9. A ship with two such cabins holds 100 of each, one with none stays at 0.
            EXPECT_EQ(record->GetWater(), 50 * record->CountCabins(9)) << p;
            EXPECT_EQ(record->GetFood(), 50 * record->CountCabins(9)) << p;
        }
    EXPECT_EQ(menuHost.crewViews, std::vector<int>{1 * 1000 + 401});
    // The gain varies from 1 to 5, so a force with 100 gold must end between 101 and 105.
    if (gold > 0) {
        EXPECT_GE(force->GetGold(), gold + 1);
        EXPECT_LE(force->GetGold(), gold + 5);
        EXPECT_TRUE(FromTable(menuHost.said.back(), {1586, 1587, 1588, 1589, 1590, 1591, 1592}));
    }
    // Still in reach: not asked again.
    CVillageLanding(scene).CheckVillageLanding();
    EXPECT_EQ(menuHost.asked.size(), 1u);
    EXPECT_EQ(scene.askedVillage, v);
}

TEST_F(PortVillageTest, LodgingRestsTheCrewAndEndsScurvy)
{
    const int v = LoneVillage(0);
    ASSERT_EQ(v, 0);
    fleet->SetFatigue(70);
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    data->SetIncident(kIncidentScurvy);
    CPerson* hero = GetPersonElement()->GetPerson(GetHero());
    // Lowered to 1 so that the rest has something to restore; the full value is the hero's
    // vitality base.
    hero->SetLifePoints(1);
    PlaceFleet(VillageAnchor(v));
    menuHost.yes = {1};
    menuHost.choices = {CVillageLanding::kLodging, CVillageLanding::kRepair, CVillageLanding::kSetSail};
    CVillageLanding(scene).CheckVillageLanding();
    EXPECT_EQ(fleet->GetFatigue(), 0);
    EXPECT_EQ(data->GetIncident(), kNoIncident);
    EXPECT_EQ(hero->GetLifePoints(), hero->GetSkillBase(kSkillVitality, 0));
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        if (CShipObject* ship = fleet->GetShipPlace(p)->GetShipObject()) {
            EXPECT_EQ(ship->GetDurability(), ship->GetMaxDurability()) << p;
        }
    }
}

TEST_F(PortVillageTest, FindingTheVillageOfTheRequestCarriesItOut)
{
    const int v = LoneVillage(0);
    ASSERT_EQ(v, 0);
    // SetUp made every village known, so this one is hidden again to be found.
    GetVillageElement()->GetVillage(v)->SetDiscovered(0);
    GetRequestElement()->GetRequest(69)->SetVillageSearch(v);
    CPlayerPerson* hero = GetPersonElement()->GetPlayerPerson();
    // Cleared first, so that the flag seen afterwards comes from this discovery.
    hero->SetFlag(CPlayerPerson::kRequestAccomplished, 0);
    // The edge of sight, as for ports: the radius plus the offset of 16. That lies beyond the
    // landing reach, so the village is discovered while the call still returns kNoVillage.
    PlaceFleet(SWorldPos{VillageAnchor(v).x + GetSearchRadius() + 16, VillageAnchor(v).y});
    EXPECT_EQ(CVillageLanding(scene).FindVillageInReach(1), kNoVillage);
    EXPECT_TRUE(GetVillageElement()->GetVillage(v)->IsDiscovered());
    EXPECT_TRUE(hero->GetFlags() & CPlayerPerson::kRequestAccomplished);
    EXPECT_TRUE(FromTable(menuHost.said.back(), {1549, 1550, 1551, 1552, 1553, 1554, 1555, 1556}));
    // Landing reach: 32 map units.
    PlaceFleet(SWorldPos{VillageAnchor(v).x + 32, VillageAnchor(v).y});
    EXPECT_EQ(CVillageLanding(scene).FindVillageInReach(1), v);
    PlaceFleet(SWorldPos{VillageAnchor(v).x + 33, VillageAnchor(v).y});
    EXPECT_EQ(CVillageLanding(scene).FindVillageInReach(1), kNoVillage);
}

TEST_F(PortVillageTest, AnAutomaticVoyageArrivesOrStopsForWantOfSupplies)
{
    g_game.SetCurrentDesc(SSceneDesc::Sailing(1));
    const SRoute* route = GetRoute(0);
    ASSERT_NE(route, nullptr);
    const int a = route->GetTown(0), b = route->GetTown(1);
    CTownNavigator* nav = fleet->GetTownNavigator();
    ASSERT_GT(nav->PlanVoyage(a, b, 26), 0);
    // Goes through the voyage without sailing it: each leg is marked as ended, and the next is
    // started until the destination is reached. The bound keeps a plan that never arrives from
    // looping for ever, and the assertion after it catches that case.
    for (int leg = 0; leg < STownAccess::kCapacity; ++leg) {
        nav->nextSlot = CRouteNavigator::kEndReached;
        if (nav->HasArrived() || !nav->StartNextLeg())
            break;
    }
    ASSERT_TRUE(nav->HasArrived());
    CPortEntry ports(scene);
    menuHost.yes = {0};
    EXPECT_EQ(ports.CheckRouteArrival(), 0);
    ASSERT_EQ(menuHost.asked.size(), 1u);
    EXPECT_TRUE(FromTable(menuHost.asked[0], {70, 71, 72, 73, 74, 75, 76}));
    EXPECT_EQ(scene.askedTown, b);
    EXPECT_EQ(scene.returns, 1);

    // At a leg's end short of the destination, without water or food.
    nav->toTown = uint8_t(kNoTown);
    for (int p = 0; p < kFleetShipPlaces; ++p)
        if (CShip* record = fleet->GetShipPlace(p)->GetShip()) {
            record->SetWater(0);
            // Five units of food on the first ship are enough for the fleet not to lack food, so
            // the message must name water alone.
            record->SetFood(p == 0 ? 5 : 0);
        }
    EXPECT_EQ(ports.CheckRouteArrival(), 0);
    EXPECT_EQ(scene.returns, 2);
    // The stop for supplies also clears the town left from the declined arrival.
    EXPECT_EQ(scene.askedTown, kNoTown);
    ASSERT_TRUE(FromTable(menuHost.said.back(), {674, 675, 676, 677, 678}));
    EXPECT_NE(menuHost.said.back().find(std::string(":") + GetSupplyName(0) + "|P0|" + Cp949("자동 이동") + "|P2"),
              std::string::npos);
    fleet->GetShipPlace(0)->GetShip()->SetFood(0);
    EXPECT_EQ(ports.CheckRouteArrival(), 0);
    // With the last food gone both names appear, joined by the Korean "and" and a full-width
    // space. The colon before and the bar after, in the check below, make sure the argument holds
    // nothing else.
    const std::string both = std::string(GetSupplyName(0)) + Cp949("과　") + GetSupplyName(1);
    EXPECT_NE(menuHost.said.back().find(":" + both + "|P0"), std::string::npos);
}

} // namespace
