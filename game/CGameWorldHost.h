#pragma once
// The running game's answers to the world's questions: the world sits below
// the game and reaches its sound manager and event files through this host.
#include "world/CWorldHost.h"

class CGameWorldHost : public CWorldHost {
public:
    uint32_t GetEventFileStamp(int protagonist) const override;
    void PlaySound(int effect, int loopKind, int reload) const override;
    // Stand-ins until the screens that answer them exist: the crew
    // arrangement cannot be opened yet (the player is asked again), the rat
    // hunt is won or lost by a coin toss, and no land is known to be far.
    int RunCrewView(int sailors, int layer) const override;
    int RunRatGame() const override;
    int IsFarFromLand() const override;
};

// Makes the game's host the world's host (start-up does this once).
void InstallGameWorldHost();
