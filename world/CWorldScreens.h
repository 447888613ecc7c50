#pragma once
// What the world's rules ask of the fleet, ship, person and item screens: a
// post's name (a person's title shows the post he holds) and the crew
// dialog (the loss check opens it when a ship has lost its crew). The
// screens answer (screens/CScreenServices.h).
#include <cstdint>

class CWorldScreens {
public:
    virtual ~CWorldScreens() = default;
    // The name of CrewPost 0-15; null outside the range.
    virtual const char* GetPostName(int post) const = 0;
    // The crew-distribution dialog for the player's fleet with `sailors`
    // new hands, run modally on the layer: 1 confirmed with a change, 0
    // confirmed without one (also when the dialog cannot be made), -1 when
    // the game quit.
    virtual int RunCrewView(int sailors, uint32_t layer) const = 0;
};

// The installed answer; a fault before one is installed.
const CWorldScreens& GetWorldScreens();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CWorldScreens* InstallWorldScreens(const CWorldScreens* screens);
