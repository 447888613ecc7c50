#pragma once
// What the event scripts ask of the mini-games: seven puzzle games, each
// run modally on a sprite layer of its own; 1 when the player won, 0
// otherwise (also when the game quits). Several leave a count in event
// counter 3. The mini-games answer.
class CGameMiniGames {
public:
    virtual ~CGameMiniGames() = default;
    // The five-coin sliding game: counter 3 the slides made.
    virtual int RunCoinGame() const = 0;
    // Nim against a person.
    virtual int RunNimGame() const = 0;
    // The river crossing: counter 3 the restarts.
    virtual int RunAcrossGame() const = 0;
    // Water measuring: counter 3 the pourings since the last reset.
    virtual int RunWaterGame() const = 0;
    // The catch game: counter 3 the turn reached.
    virtual int RunCatchGame() const = 0;
    // Spot the differences: counter 3 is 1 after a judgement without the
    // five marked, 0 when the player gives up.
    virtual int RunChurchGame() const = 0;
    // The stone wall: counter 3 is 1 when the stones ended it, 0 when the
    // player gives up.
    virtual int RunStoneWallGame() const = 0;
};

// The installed answer; a fault before one is installed.
const CGameMiniGames& GetGameMiniGames();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CGameMiniGames* InstallGameMiniGames(const CGameMiniGames* games);
