#pragma once
// The sea's answers to what the screens below it ask: the order menu of a
// fleet of the player's force. The program installs them once at start-up.
#include "screens/CScreenSea.h"

class CSeaScreenAnswers : public CScreenSea {
public:
    // The order menu picks its target town on the route map, which the sea
    // does not draw yet: reaching it stops the program, naming it.
    void RunFleetOrderMenu(int fleet, int showCancel) const override;
};

void InstallSeaAnswers();
