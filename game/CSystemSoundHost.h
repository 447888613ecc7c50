#pragma once
// The sound manager's host over the collection record and the world: the
// player's music and effect switches and levels, the current sea area and
// the culture of a town.
#include "game/CSoundHost.h"

class CSystemSoundHost : public CSoundHost {
public:
    bool IsBgmOn() const override;
    bool IsSeOn() const override;
    int GetBgmVolume() const override;
    int GetSeVolume() const override;
    int GetCurrentRegion() const override;
    int GetTownCulture(int town) const override;
};

// Installs the one host above (the game's start-up, and the tools that play
// the game's sounds).
void InstallSystemSoundHost();
