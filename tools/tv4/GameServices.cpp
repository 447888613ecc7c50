#include "tools/tv4/GameServices.h"

#include "game/CPlainScene.h"
#include "game/GameAnswers.h"
#include "screens/CScreenServices.h"
#include "sea/SeaAnswers.h"
#include "world/WorldAnswers.h"

void InstallGameServices()
{
    InstallWorldAnswers();
    InstallGameAnswers();
    InstallScreenAnswers();
    InstallSeaAnswers();
    // The sea's and the towns' own scenes are still to come; the mini-games
    // too, which nothing built yet starts.
    InstallPlainScenes();
}
