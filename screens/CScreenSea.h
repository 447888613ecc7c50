#pragma once
// What the fleet, ship, person and item screens ask of the sea: the order
// menu of a fleet of the player's force (the fleet card's "명령 변경"),
// which picks the target town on the route map. The sea answers.
class CScreenSea {
public:
    virtual ~CScreenSea() = default;
    // The orders for the fleet; "취소" listed when `showCancel`. An order
    // given stays given.
    virtual void RunFleetOrderMenu(int fleet, int showCancel) const = 0;
};

// The installed answer; a fault before one is installed.
const CScreenSea& GetScreenSea();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CScreenSea* InstallScreenSea(const CScreenSea* sea);
