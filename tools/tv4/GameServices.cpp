#include "tools/tv4/GameServices.h"

#include "game/CPlainScene.h"
#include "game/GameAnswers.h"
#include "minigames/CMiniGameServices.h"
#include "screens/CScreenServices.h"
#include "sea/SeaAnswers.h"
#include "town/TownAnswers.h"
#include "world/WorldAnswers.h"

void InstallGameServices()
{
    InstallWorldAnswers();
    InstallGameAnswers();
    InstallScreenAnswers();
    // The plain scenes are installed first; the sea's answers replace the
    // ocean's and the sea-area map's, the towns' the town's.
    InstallPlainScenes();
    InstallSeaAnswers();
    InstallMiniGameAnswers();
    InstallTownAnswers();
}
