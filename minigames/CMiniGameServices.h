#pragma once
// The mini-games as the event scripts ask for them, every one played here:
// the coins, nim, water measuring, the stone wall, the river crossing, the
// catch game and spot the differences; and the rat hunt as the rats' sea
// incident asks for it.
#include "game/CGameMiniGames.h"
#include "world/CWorldMiniGames.h"

class CMiniGameServices : public CGameMiniGames, public CWorldMiniGames {
public:
    int RunCoinGame() const override;
    int RunNimGame() const override;
    int RunAcrossGame() const override;
    int RunWaterGame() const override;
    int RunCatchGame() const override;
    int RunChurchGame() const override;
    int RunStoneWallGame() const override;
    int RunRatGame() const override;
};

// Installs them as the answer to the event scripts and to the world's
// rules (at start-up).
void InstallMiniGameAnswers();
