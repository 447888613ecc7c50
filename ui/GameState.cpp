/*
 * Holds the one game state shared by every loop; it starts at the title.
 */
#include "ui/GameState.h"

int g_gameState = kGameTitle;
