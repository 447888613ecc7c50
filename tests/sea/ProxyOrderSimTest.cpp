// A fleet of the player's force ordered on the route map's rules, then left
// to the world: the headless simulation's days carry the order out.
#include "sea/CSelectTownRouteMap.h"
#include "tools/tv4sim/Simulation.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "world/CFixedDataSource.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CTownElement.h"

#include <gtest/gtest.h>

// Gives the first proxy fleet in use a port call at Seville, then runs the world a day at a time
// until the fleet's town is Seville or 30 days have passed. The test never moves the fleet itself:
// the accepted order must take effect through RunDay. The world's invariants are checked once,
// after the voyage.
TEST(ProxyFleetOrders, TheWorldSailsAnOrderedFleetToItsPort)
{
    constexpr int kSeville = 13;
    SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
    ASSERT_TRUE(sim::SetUpWorld(0));
    ASSERT_TRUE(sim::CommissionTradingFleet());
    int proxy = -1;
    for (int f = CFleetElement::kFirstProxyFleet; f <= CFleetElement::kLastProxyFleet && proxy < 0; ++f)
        if (GetFleetElement()->GetFleet(f)->IsInUse())
            proxy = f;
    ASSERT_GE(proxy, 0);
    CFleet* fleet = GetFleetElement()->GetFleet(proxy);
    // A fleet already there would count as arrived without sailing.
    ASSERT_NE(fleet->GetTown(), kSeville);
    GetTownElement()->GetTown(kSeville)->RaiseShare(CForceElement::GetPlayerForceIndex(), 10, 1, 0);
    ASSERT_EQ(ValidateFleetOrder(proxy, kMissionPortCall, kSeville), 1);
    bool arrived = false;
    // Looked at after each day, so a fleet that later leaves Seville still counts.
    for (int day = 0; day < 30 && !arrived; ++day) {
        ASSERT_TRUE(sim::RunDay(7));
        arrived = fleet->GetTown() == kSeville;
    }
    EXPECT_TRUE(arrived) << "the fleet never reached Seville";
    EXPECT_EQ(sim::CheckInvariants(), "");
}
