#include "tools/tv4/GameServices.h"

#include "game/CPlainScene.h"
#include "game/GameAnswers.h"
#include "minigames/CMiniGameServices.h"
#include "screens/CScreenServices.h"
#include "sea/SeaAnswers.h"
#include "world/WorldAnswers.h"

void InstallGameServices()
{
    InstallWorldAnswers();
    InstallGameAnswers();
    InstallScreenAnswers();
    InstallSeaAnswers();
    InstallMiniGameAnswers();
    // The towns' own scene and the ocean's are still to come, the rat hunt
    // too, which nothing built yet starts; the sea-area scene is the sea's.
    InstallPlainScenes();
    InstallSeaScenes();
}
