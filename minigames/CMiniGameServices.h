#pragma once
// The mini-games as the event scripts ask for them. The coins, nim, water
// measuring, the stone wall, the river crossing and the catch game are
// played here; spot the differences is still to come and stops the program
// when it is reached.
#include "game/CGameMiniGames.h"

class CMiniGameServices : public CGameMiniGames {
public:
    int RunCoinGame() const override;
    int RunNimGame() const override;
    int RunAcrossGame() const override;
    int RunWaterGame() const override;
    int RunCatchGame() const override;
    int RunChurchGame() const override;
    int RunStoneWallGame() const override;
};

// Installs them as the answer to the event scripts (at start-up).
void InstallMiniGameAnswers();
