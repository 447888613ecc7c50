/*
 * Answers requests for mini-games by starting the game and passing its result word straight back.
 * Most games are a view made with new, which RunMiniGameView runs and deletes; nim and the rat
 * hunt have entry functions of their own.
 */
#include "minigames/CMiniGameServices.h"

#include "minigames/CAcrossGameView.h"
#include "minigames/CCatchGameView.h"
#include "minigames/CChurchGameView.h"
#include "minigames/CCoinGameView.h"
#include "minigames/CNimGameManager.h"
#include "minigames/CRatGameView.h"
#include "minigames/CStoneWallGameView.h"
#include "minigames/CWaterGameView.h"

int CMiniGameServices::RunCoinGame() const { return RunMiniGameView(new CCoinGameView); }

int CMiniGameServices::RunNimGame() const { return PlayNimGame(); }

int CMiniGameServices::RunAcrossGame() const { return RunMiniGameView(new CAcrossGameView); }

int CMiniGameServices::RunWaterGame() const { return RunMiniGameView(new CWaterGameView); }

int CMiniGameServices::RunCatchGame() const { return RunMiniGameView(new CCatchGameView); }

int CMiniGameServices::RunChurchGame() const { return RunMiniGameView(new CChurchGameView); }

int CMiniGameServices::RunStoneWallGame() const { return RunMiniGameView(new CStoneWallGameView); }

// The leading :: picks the free function; without it the call would find this member and recurse.
int CMiniGameServices::RunRatGame() const { return ::RunRatGame(); }

void InstallMiniGameAnswers()
{
    // Static, because both installers are given its address.
    static const CMiniGameServices s_games;
    InstallGameMiniGames(&s_games);
    InstallWorldMiniGames(&s_games);
}
