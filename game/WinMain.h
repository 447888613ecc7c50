#pragma once
// The program's start and end: one instance only, the display settings,
// the checks of the platform (display, world data libraries, font), the
// window and the sound, then passes of display, input and the game until
// the player quits; a pass is repeated when the player confirmed changed
// display options. Returns 0 on every path.
#include <string>
#include <vector>

int WinMain(int showCommand);

// The settings dialog: 1 when the player pressed OK. It can open without a
// display (when the display could not start): it then brings up one of its
// own for its length, in a window or, failing that, full screen.
int RunSettingsDialog();

// What the start makes of the sound manager's start result: 1 to go on
// (ready, or effects unavailable and the player chose to go on), 0 to stop
// after the message.
int ReactToSoundStart(int result);

// The game each pass runs (null: the game object's); 1 asks for another pass.
using GameEntry = int (*)();
void SetGameEntry(GameEntry entry);

// The opening the first pass plays (null: RunOpening).
using OpeningEntry = void (*)();
void SetOpeningEntry(OpeningEntry entry);

// The steps of the last start in the order they ran ("lock", "settings",
// "probe", ..., "teardown"), for the tests of the order.
const std::vector<std::string>& GetStartupSteps();
