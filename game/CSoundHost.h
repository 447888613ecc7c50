#pragma once
// What the sound manager asks of the rest of the game: the player's sound
// preferences (kept in the collection record) and, for the choice of
// music, the world's current sea area and a town's culture. The game
// answers (game/CSystemSoundHost.h).
class CSoundHost {
public:
    static constexpr int kNoRegion = 8;
    static constexpr int kNoCulture = 22;

    virtual ~CSoundHost() = default;
    virtual bool IsBgmOn() const = 0;
    virtual bool IsSeOn() const = 0;
    virtual int GetBgmVolume() const = 0; // 0-7
    virtual int GetSeVolume() const = 0;  // 0-7
    // The sea area 0-6 the player was last in, 8 none.
    virtual int GetCurrentRegion() const = 0;
    // The culture 0-20 of town 0-96, 22 none.
    virtual int GetTownCulture(int town) const = 0;
};

// The installed host; a fault before one is installed.
const CSoundHost& GetSoundHost();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CSoundHost* InstallSoundHost(const CSoundHost* host);
