#pragma once
// What the sound manager asks of the rest of the game: the player's sound
// preferences (kept in the collection record) and, for the choice of
// music, the world's current sea area and a town's culture. The game hands
// the sound manager its own once those exist; this base answers for a game
// without them: music and effects on at full level, no area, no culture.
class CSoundHost {
public:
    static constexpr int kNoRegion = 8;
    static constexpr int kNoCulture = 22;

    virtual ~CSoundHost() = default;
    virtual bool IsBgmOn() const { return true; }
    virtual bool IsSeOn() const { return true; }
    virtual int GetBgmVolume() const { return 7; } // 0-7
    virtual int GetSeVolume() const { return 7; }  // 0-7
    virtual int GetCurrentRegion() const { return kNoRegion; }
    virtual int GetTownCulture(int town) const { return kNoCulture; }
};
