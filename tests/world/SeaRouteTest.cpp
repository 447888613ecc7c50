// The sea areas, the route graph's search on small graphs written out here,
// the routes and navigators of the sample world, and the voyages planned on
// it.
#include "tests/world/SampleWorld.h"
#include "world/CFleetElement.h"
#include "world/CRouteGraph.h"
#include "world/CTownElement.h"
#include "world/CTownNavigator.h"
#include "world/SeaArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SeaAreaTest, LookupsFollowTheSearchOrderAndTheEdges)
{
    const struct {
        SWorldPos pos;
        int area;
    } cases[] = {
        {{20000, 4000}, 0},  // North Sea inside the Mediterranean's band
        {{25000, 9000}, 3},  // Africa and the Indian Ocean overlap
        {{22880, 4000}, 1},  // the North Sea's east edge belongs to the next
        {{20000, 5120}, 1},  // its south edge too
        {{22000, 14399}, 2}, // Africa's last row
        {{100, 100}, 8},     // the far north-west
        {{16640, 9000}, 2},  // the New World's east edge is Africa's west
        {{35839, 7999}, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindSeaArea(c.pos), c.area) << c.pos.x << "," << c.pos.y;
    EXPECT_EQ(GetSeaArea(7), nullptr);
    ASSERT_NE(GetSeaAreaOrWorld(7), nullptr);
    EXPECT_EQ(GetSeaAreaOrWorld(7)->right, 40000);
    for (int bad : {8, -1})
        EXPECT_TRUE(!GetSeaArea(bad) && !GetSeaAreaOrWorld(bad)) << bad;
    EXPECT_EQ(GetSeaArea(6)->neighbours[1], 0);
    EXPECT_EQ(GetSeaArea(3)->neighbours[3], 4);
    EXPECT_EQ(GetSeaArea(5)->neighbours[0], 8);
}

// A graph of the test's own: {route, a, b, length} rows.
struct SRow {
    int route, a, b;
    uint32_t length;
};
CRouteGraph Graph(std::initializer_list<SRow> rows)
{
    CRouteGraph g;
    for (const SRow& r : rows)
        g.SetRoute(r.route, r.a, r.b, r.length);
    g.Finish();
    return g;
}
std::vector<int> Path(const CRouteGraph& g, int from, int to, int capacity, const uint8_t* usable = nullptr)
{
    uint8_t out[kMaxVoyageLegs] = {};
    const int n = g.FindPath(from, to, out, capacity, usable);
    return std::vector<int>(out, out + n);
}

TEST(RouteSearchTest, TiesKeepThePathFoundFirst)
{
    // Two paths of 20 from 0 to 3: through 1 (routes 0, 1) is found first,
    // from the target, by the lower route into 3.
    CRouteGraph square = Graph({{0, 0, 1, 10}, {1, 1, 3, 10}, {2, 0, 2, 10}, {3, 2, 3, 10}});
    EXPECT_EQ(Path(square, 0, 3, 28), (std::vector<int>{0, 1}));
    // Numbered the other way round, the path through the lower town is
    // still the one kept: town 1 is expanded before town 2.
    CRouteGraph swapped = Graph({{3, 0, 1, 10}, {2, 1, 3, 10}, {1, 0, 2, 10}, {0, 2, 3, 10}});
    EXPECT_EQ(Path(swapped, 0, 3, 28), (std::vector<int>{3, 2}));
    // A direct route as long as the two legs is found in an earlier pass and
    // stays; a strictly shorter chain of more legs replaces it.
    CRouteGraph direct = Graph({{0, 0, 1, 10}, {1, 1, 3, 10}, {4, 0, 3, 20}});
    EXPECT_EQ(Path(direct, 0, 3, 28), (std::vector<int>{4}));
    CRouteGraph shorter = Graph({{0, 0, 1, 10}, {1, 1, 3, 9}, {4, 0, 3, 20}});
    EXPECT_EQ(Path(shorter, 0, 3, 28), (std::vector<int>{0, 1}));
}

TEST(RouteSearchTest, TheCapOfLegsAndChainsThatEndShort)
{
    CRouteGraph line = Graph({{0, 0, 1, 5}, {1, 1, 2, 5}, {2, 2, 3, 5}});
    EXPECT_EQ(Path(line, 0, 3, 3), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Path(line, 0, 3, 2).empty()) << "three legs do not fit in two";
    EXPECT_EQ(Path(line, 3, 0, 28), (std::vector<int>{2, 1, 0}));
    // Capped after two passes, town 1 is improved in the last one and its
    // chain (4 -> 0 -> 1) never reaches town 2: no voyage rather than a
    // voyage that ends short.
    CRouteGraph knot = Graph({{0, 0, 4, 10}, {1, 1, 3, 50}, {2, 2, 4, 50}, {3, 4, 3, 26}, {4, 3, 0, 49},
                              {5, 0, 2, 11}, {6, 3, 2, 45}, {7, 2, 1, 4}, {8, 1, 0, 2}});
    EXPECT_TRUE(Path(knot, 4, 2, 2).empty());
    EXPECT_EQ(Path(knot, 4, 2, 3), (std::vector<int>{0, 8, 7}));
    EXPECT_EQ(Path(knot, 4, 2, 28), (std::vector<int>{0, 8, 7}));
}

TEST(RouteSearchTest, ClosedRoutesAndNoVoyage)
{
    CRouteGraph g = Graph({{0, 0, 1, 10}, {1, 1, 2, 10}, {2, 0, 3, 30}, {3, 3, 2, 30}, {5, 4, 5, 1}});
    uint8_t usable[kRouteCount] = {};
    for (int r : {0, 2, 3})
        usable[r] = 1;
    EXPECT_EQ(Path(g, 0, 2, 28), (std::vector<int>{0, 1}));
    EXPECT_EQ(Path(g, 0, 2, 28, usable), (std::vector<int>{2, 3})) << "route 1 is closed";
    usable[3] = 0;
    EXPECT_TRUE(Path(g, 0, 2, 28, usable).empty());
    EXPECT_TRUE(Path(g, 0, 4, 28).empty()) << "no route reaches town 4";
    EXPECT_TRUE(Path(g, 2, 2, 28).empty()) << "a voyage to the same town";
    EXPECT_TRUE(Path(g, 0, 98, 28).empty());
}

class SampleRouteTest : public ::testing::Test {
protected:
    void SetUp() override { sampletest::NewSampleGame(0); }
    void TearDown() override { g_world.InitNewGame(SGameSeed{}); }
};

TEST_F(SampleRouteTest, RoutesSlotsAndLengths)
{
    // Every town has a neighbour, and a voyage reaches it from town 0.
    for (int t = 0; t < kTownCount; ++t) {
        int n[8];
        EXPECT_GE(g_townRoute.GetNeighbours(t, n), 1) << t;
        EXPECT_TRUE(t == 0 || CountRouteLegs(0, t) > 0) << t;
    }
    const SRoute* r63 = GetRoute(63);
    SRoute copy = *r63;
    copy.ComputeLength();
    EXPECT_EQ(r63->length, copy.length * 8 / 10);
    EXPECT_GT(r63->length, 0);
    EXPECT_EQ(GetRoute(200), nullptr);
    EXPECT_EQ(GetRouteIndex(GetRoute(17)), 17);
    // A route without junctions goes from one end straight to the other.
    int bare = -1;
    for (int r = 0; r < kRouteCount && bare < 0; ++r)
        if (GetRoute(r)->points[1] == kNoLocator)
            bare = r;
    ASSERT_GE(bare, 0);
    const SRoute* route = GetRoute(bare);
    EXPECT_EQ(route->GetNextSlot(0, 5), 5);
    EXPECT_EQ(route->GetNextSlot(5, 0), 0);
    EXPECT_EQ(route->GetNextSlot(5, 5), 7);
    CRouteNavigator nav;
    EXPECT_FALSE(nav.StartRoute(bare, 98));
    EXPECT_EQ(nav.route, kNoRoute);
    ASSERT_TRUE(nav.StartRoute(bare, route->GetTown(1)));
    EXPECT_EQ(nav.endSlot, 0);
    EXPECT_EQ(nav.GetNextPointId(), MakeLocatorId(kLocatorTown, route->GetTown(0)));
    EXPECT_EQ(nav.GetDestination(), route->GetTown(0));
    EXPECT_FALSE(nav.Advance());
    EXPECT_TRUE(nav.HasArrived());
    EXPECT_EQ(nav.GetNextPoint(), nullptr);
    // Route 0 has four junctions: A, 1, 2, 3, 4, B.
    ASSERT_TRUE(nav.StartRoute(0, GetRoute(0)->GetTown(0)));
    std::vector<int> slots{nav.currentSlot};
    while (nav.Advance())
        slots.push_back(nav.currentSlot);
    slots.push_back(nav.currentSlot);
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(SampleRouteTest, VoyagesTakeTheSameRoutesBothWays)
{
    CTownNavigator there, back;
    const int legs = there.PlanVoyage(60, 5, kNoForce);
    ASSERT_GT(legs, 1);
    ASSERT_EQ(back.PlanVoyage(5, 60, kNoForce), legs);
    for (int i = 0; i < legs; ++i)
        EXPECT_EQ(there.legs.routes[i], back.legs.routes[i]) << "listed from the lower town";
    EXPECT_EQ(CountRouteLegs(5, 60), legs);
    // Sailed leg by leg, the voyage from 60 ends at 5 and the one back at 60.
    for (CTownNavigator* nav : {&there, &back}) {
        std::vector<int> sailed{nav->route};
        int guard = 0;
        while (!nav->HasArrived() && ++guard < 200) {
            while (nav->Advance()) {
            }
            if (!nav->HasArrived()) {
                ASSERT_TRUE(nav->StartNextLeg());
                sailed.push_back(nav->route);
            }
        }
        EXPECT_EQ(int(sailed.size()), legs);
        EXPECT_EQ(nav->CRouteNavigator::GetDestination(), nav->toTown);
    }
    // The list runs from 5: the voyage from 60 sails it backwards.
    EXPECT_EQ(there.route, there.legs.routes[0]);
    EXPECT_EQ(back.route, back.legs.routes[legs - 1]);
    // To itself there is no voyage.
    CTownNavigator self;
    EXPECT_EQ(self.PlanVoyage(7, 7, kNoForce), 0);
    EXPECT_EQ(self.legs.count, 0);
    EXPECT_EQ(self.legs.routes[0], kNoRoute);
}

TEST_F(SampleRouteTest, AForceSailsOnlyThroughTownsOfItsShare)
{
    // A force with a share in nothing has no voyage; with a share in both
    // ends of one route, just that route.
    const int force = 24;
    const SRoute* r = GetRoute(100);
    uint8_t legs[28];
    EXPECT_EQ(FindShortestRoutePath(r->GetTown(0), r->GetTown(1), legs, 28, force), 0);
    for (int end = 0; end < 2; ++end) {
        CTown* t = GetTownElement()->GetTown(r->GetTown(end));
        t->m_shares[2] = {uint8_t(force), 1};
    }
    CTownNavigator nav;
    ASSERT_EQ(nav.PlanVoyage(r->GetTown(1), r->GetTown(0), force), 1);
    EXPECT_EQ(nav.route, 100);
    EXPECT_EQ(nav.endSlot, r->GetTown(1) < r->GetTown(0) ? 5 : 0);
}

TEST(RouteArrayTest, NextAndPreviousRoutes)
{
    STownAccess list;
    list.routes[0] = 4;
    list.routes[1] = 9;
    list.routes[2] = 2;
    list.count = 3;
    EXPECT_EQ(list.GetNextRoute(4), 9);
    EXPECT_EQ(list.GetNextRoute(2), kNoRoute);
    EXPECT_EQ(list.GetPreviousRoute(9), 4);
    EXPECT_EQ(list.GetPreviousRoute(4), kNoRoute);
    EXPECT_EQ(list.GetNextRoute(7), kNoRoute);
}

} // namespace
