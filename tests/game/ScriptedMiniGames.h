#pragma once
// The seven mini-games answered by one function of the game's number (0 the
// coins ... 6 the stone wall): 1 won, 0 lost. Every game is won unless the
// test says otherwise.
#include "game/CGameMiniGames.h"

#include <functional>

struct SScriptedMiniGames : CGameMiniGames {
    int RunCoinGame() const override { return play(0); }
    int RunNimGame() const override { return play(1); }
    int RunAcrossGame() const override { return play(2); }
    int RunWaterGame() const override { return play(3); }
    int RunCatchGame() const override { return play(4); }
    int RunChurchGame() const override { return play(5); }
    int RunStoneWallGame() const override { return play(6); }

    std::function<int(int)> play = [](int) { return 1; };
};
