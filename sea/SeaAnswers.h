#pragma once
// The sea's answers to what the layers below it ask: the order menu of a
// fleet of the player's force; the ocean and sea-area scenes the game runs;
// and what the world's rules ask of the sea while the ocean scene holds the
// world map. The program installs them once at start-up.
#include "game/CGameSea.h"
#include "screens/CScreenSea.h"
#include "world/CWorldSea.h"

class CSeaScreenAnswers : public CScreenSea {
public:
    // The target town is picked on the route map.
    void RunFleetOrderMenu(int fleet, int showCancel) const override;
};

class CSeaSceneAnswers : public CGameSea, public CWorldSea {
public:
    CScene* MakeOceanScene() const override;
    CScene* MakeSeaAreaScene() const override;
    // Both through the running ocean scene's grid; outside it the fleet is
    // never far from land and every point is kept off.
    int IsFarFromLand() const override;
    int IsSeaBlocked(const SWorldPos& pos) const override;
};

void InstallSeaAnswers();
