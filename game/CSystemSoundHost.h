#pragma once
// The sound manager's host over the collection record and the world: the
// player's music and effect switches and levels, and the current sea area.
#include "game/CSoundHost.h"

class CSystemSoundHost : public CSoundHost {
public:
    bool IsBgmOn() const override;
    bool IsSeOn() const override;
    int GetBgmVolume() const override;
    int GetSeVolume() const override;
    int GetCurrentRegion() const override;
};

// Hands g_soundManager the host above (at start-up, once the collection file
// has been read).
void InstallSystemSoundHost();
