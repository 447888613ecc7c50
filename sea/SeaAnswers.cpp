#include "sea/SeaAnswers.h"

#include "game/CPlainScene.h"
#include "sea/CSeaAreaScene.h"
#include "sea/CSelectTownRouteMap.h"

void CSeaScreenAnswers::RunFleetOrderMenu(int fleet, int showCancel) const { ::RunFleetOrderMenu(fleet, showCancel); }

CScene* CSeaScenes::MakeOceanScene() const { return new CPlainScene(kSceneOcean); }
CScene* CSeaScenes::MakeSeaAreaScene() const { return new CSeaAreaScene; }

void InstallSeaAnswers()
{
    static const CSeaScreenAnswers s_answers;
    InstallScreenSea(&s_answers);
}

void InstallSeaScenes()
{
    static const CSeaScenes s_scenes;
    InstallGameSea(&s_scenes);
}
