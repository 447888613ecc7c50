#pragma once
// The route map as a town picker: a click on a town closes the map with
// it; fleets are shown but cannot be chosen. The order menu of a fleet of
// the player's force picks its target town on it.
#include "sea/CRouteMap.h"

class CSelectTownRouteMap : public CRouteMap {
public:
    int OnTown(int town) override { return 0; }
    int IsFleetEnabled(int fleet) override { return 0; }

    // On a sprite layer of its own, for the area (9: the player's fleet's).
    int Open(int area);
    // The town picked, 98 when none was.
    int PickTown();
    void Close();
};

// Open, pick, close.
int RunSelectTownRouteMap(int area);

// The order menu of a fleet of the player's force: delegation to the sea
// area, patrol, port call or attack on a town picked on the map; 0 when
// the map could not be shown.
int RunFleetOrderMenu(int fleet, int showCancel);
// Whether the order (a FleetMission) to the town may be given; it is given
// when it may. Refusals are told by message.
int ValidateFleetOrder(int fleet, int order, int town);
