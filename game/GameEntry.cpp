/*
 * Fills the title's table of screens with function pointers and hands control to the game object's
 * main loop.
 */
#include "game/GameEntry.h"

#include "game/CExtraHall.h"
#include "game/CItemViewer.h"
#include "game/CShowPortrait.h"
#include "game/CSoundBoard.h"
#include "game/CTv4Game.h"
#include "game/EventGallery.h"
#include "game/NewGameSetup.h"
#include "game/WinMain.h"

int RunGameObject()
{
    // The screens of the title's rows that live outside the game object.
    STitleScreens screens;
    screens.newGameSetup = &RunNewGameSetup;
    screens.settingsDialog = &RunSettingsDialog;
    screens.musicHall = &RunMusicHall;
    screens.bonusGallery = &RunBonusGallery;
    screens.photoStudio = &RunPhotoStudio;
    screens.itemMuseum = &RunItemMuseum;
    screens.eventGallery = &RunEventGallery;
    // Must come before Run, which would otherwise find null entries; the game object keeps its own
    // copy of the table.
    g_game.SetTitleScreens(screens);
    return g_game.Run();
}
