#pragma once
// The running game's answers to the world's questions: the world sits below
// the game and reaches its sound manager and event files through this host.
#include "world/CWorldHost.h"

class CGameWorldHost : public CWorldHost {
public:
    uint32_t GetEventFileStamp(int protagonist) const override;
    void PlaySound(int effect, int loopKind, int reload) const override;
};

// Makes the game's host the world's host (start-up does this once).
void InstallGameWorldHost();
