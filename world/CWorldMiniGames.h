#pragma once
// What the world's rules ask of the mini-games: the rat hunt on board,
// which a sea incident starts. It runs modally on a sprite layer of its own
// with the CD music paused; 1 when the player caught the rats, 0 when he
// lost (also when the game quits). The mini-games answer.
class CWorldMiniGames {
public:
    virtual ~CWorldMiniGames() = default;
    virtual int RunRatGame() const = 0;
};

// The installed answer; a fault before one is installed.
const CWorldMiniGames& GetWorldMiniGames();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CWorldMiniGames* InstallWorldMiniGames(const CWorldMiniGames* games);
