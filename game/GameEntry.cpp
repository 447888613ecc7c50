#include "game/GameEntry.h"

#include "game/CTv4Game.h"
#include "game/WinMain.h"

int RunGameObject()
{
    // The screens of the title's rows that live outside the game object.
    STitleScreens screens;
    screens.settingsDialog = &RunSettingsDialog;
    g_game.SetTitleScreens(screens);
    return g_game.Run();
}
