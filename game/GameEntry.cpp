#include "game/GameEntry.h"

#include "ui/CViewManager.h"
#include "ui/GameState.h"

// Until the game object has its own loop: an empty title that runs frames
// until the window is closed.
int RunGameObject()
{
    g_gameState = kGameTitle;
    while (g_gameState != kGameQuit)
        g_viewManager.RunFrame();
    return 0;
}
