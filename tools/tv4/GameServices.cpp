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
    // The sea-area map's own scene is still to come: the plain scenes stand
    // in, and the sea's and the towns' answers replace theirs.
    InstallPlainScenes();
    InstallSeaAnswers();
    InstallMiniGameAnswers();
    // The towns' scene replaces the plain one; the rat hunt is still to
    // come, which nothing built yet starts.
    InstallTownAnswers();
}
