#pragma once
// What a mini-game's view ends with, and what the game that started it
// hears. A game left because the whole game is quitting ends with -1; the
// event script that started it, and the rats' incident, count only a win
// as won, so a quit is never taken for one.
enum MiniGameResult : int {
    kMiniGameQuit = -1,
    kMiniGameLost = 0,
    kMiniGameWon = 1,
};

// 1 for a won game, 0 for a lost or quit one.
inline int IsMiniGameWon(int result) { return result == kMiniGameWon; }
