#pragma once
// The state of the game that every loop tests after each frame: a scene loop
// ends when it leaves playing, every loop ends at once on quit.
enum GameState : int {
    kGameTitle = 0,         // the title (also: go back to it)
    kGamePlaying = 1,
    kGameLoadRequested = 2, // from the in-game menu: the title loads at once
    kGameOver = 3,
    kGameEnding = 4,
    kGameQuit = 5,
};

// Kept by the game object; read everywhere.
extern int g_gameState;
