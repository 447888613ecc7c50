#pragma once
// What the player decides before a new game: the hero on the hero choice,
// then his profile on the status screen; going back from the status screen
// chooses the hero again.
#include "world/SGameSeed.h"

// 1 when the player confirmed a profile (the seed then holds it: the hero's
// defaults as edited, fair play on), 0 when he cancelled the hero choice or
// the game quits.
int RunNewGameSetup(SGameSeed& seed);
