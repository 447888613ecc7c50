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
    // The towns' own scene is still to come: the plain scenes stand in,
    // and the sea's answers replace the ocean's and the sea-area map's.
    InstallPlainScenes();
    InstallSeaAnswers();
    InstallMiniGameAnswers();
}
