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
    InstallSeaAnswers();
    InstallMiniGameAnswers();
    // The sea's own scenes are still to come; the rat hunt too, which
    // nothing built yet starts. The towns' scene replaces the plain one.
    InstallPlainScenes();
    InstallTownAnswers();
}
