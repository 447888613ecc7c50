#pragma once
// The sea's answers to what the layers below it ask: the order menu of a
// fleet of the player's force, and the sea's scenes. The program installs
// them once at start-up.
#include "game/CGameSea.h"
#include "screens/CScreenSea.h"

class CSeaScreenAnswers : public CScreenSea {
public:
    // The target town is picked on the route map.
    void RunFleetOrderMenu(int fleet, int showCancel) const override;
};

// The sea-area scene is the sea's own; the ocean is still the plain one.
class CSeaScenes : public CGameSea {
public:
    CScene* MakeOceanScene() const override;
    CScene* MakeSeaAreaScene() const override;
};

void InstallSeaAnswers();
// After the plain scenes, whose sea-area scene it replaces.
void InstallSeaScenes();
