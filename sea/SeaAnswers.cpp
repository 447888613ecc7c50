#include "sea/SeaAnswers.h"

#include "game/CPlainScene.h"
#include "platform/Service.h"
#include "sea/COceanScene.h"

void CSeaScreenAnswers::RunFleetOrderMenu(int, int) const { plat::FaultUnbuilt("fleet-order menu"); }

CScene* CSeaSceneAnswers::MakeOceanScene() const { return new COceanScene; }

CScene* CSeaSceneAnswers::MakeSeaAreaScene() const { return new CPlainScene(kSceneSeaArea); }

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
    static const CSeaScreenAnswers s_answers;
    static const CSeaSceneAnswers s_scenes;
    InstallScreenSea(&s_answers);
    InstallGameSea(&s_scenes);
    InstallWorldSea(&s_scenes);
}
