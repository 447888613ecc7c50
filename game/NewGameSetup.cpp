/*
 * Loops between two screens over one seed, which is reset before the loop and after each hero
 * choice, until a result or the game's quitting.
 */
#include "game/NewGameSetup.h"

#include "game/CPlayerStatusView.h"
#include "game/CScenarioSelectView.h"
#include "ui/GameState.h"

int RunNewGameSetup(SGameSeed& seed)
{
    seed.SetDefaults(0, 1);
    while (g_gameState != kGameQuit) {
        int hero = RunHeroChoice();
        if (hero == CScenarioSelectView::kCancelled)
            return 0;
        // Edits made before going back are not kept.
        seed.SetDefaults(hero, 1);
        if (RunPlayerStatus(seed))
            return 1;
    }
    return 0;
}
