/*
 * Connects the lower layers' sea interfaces to the ocean and sea-area scenes, answering world
 * questions through whichever ocean scene is running.
 */
#include "sea/SeaAnswers.h"

#include "sea/COceanScene.h"
#include "sea/CSeaAreaScene.h"
#include "sea/CSelectTownRouteMap.h"

// The leading :: reaches the free function; without it the method would call itself.
void CSeaScreenAnswers::RunFleetOrderMenu(int fleet, int showCancel) const { ::RunFleetOrderMenu(fleet, showCancel); }

CScene* CSeaSceneAnswers::MakeOceanScene() const { return new COceanScene; }

CScene* CSeaSceneAnswers::MakeSeaAreaScene() const { return new CSeaAreaScene; }

int CSeaSceneAnswers::IsFarFromLand() const
{
    const COceanScene* scene = GetRunningOceanScene();
    return scene ? scene->IsFleetInOpenSea() : 0;
}

int CSeaSceneAnswers::IsSeaBlocked(const SWorldPos& pos) const
{
    const COceanScene* scene = GetRunningOceanScene();
    return scene ? scene->IsBlocked(pos) : 1;
}

void InstallSeaAnswers()
{
    // Static because the layers are given addresses that must outlive this call. One scenes object
    // serves both the game and the world interface.
    static const CSeaScreenAnswers s_answers;
    static const CSeaSceneAnswers s_scenes;
    InstallScreenSea(&s_answers);
    InstallGameSea(&s_scenes);
    InstallWorldSea(&s_scenes);
}
