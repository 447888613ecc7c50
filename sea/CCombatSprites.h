#pragma once
// The small sprites of the melee and the duel: the duel's message boxes, the
// floating damage number, the strike effect and the melee's win markers.
#include "engine/CSurfaceSprite.h"
#include "ui/CAnimeSprite.h"

#include <cstdint>

constexpr const char* kCombatArchive = "CmScreen.tv4";
// The layers of the combat screens, bottom to top.
constexpr uint32_t kCombatBackLayer = 212;
constexpr uint32_t kCombatFigureLayer = 213;
constexpr uint32_t kCombatEffectLayer = 214;
constexpr uint32_t kCombatTopLayer = 215;

// A message box of the duel: the scroll picture with a transparent text
// sprite on it, shown for a number of frames.
class CCombatMesSprite : public CSurfaceSprite {
public:
    ~CCombatMesSprite() override { Release(); }
    int Create(POINT topLeft, int mirrored);
    int Release() override;
    void Show(const char* text, int duration);
    void Update() override;
    int IsShowing() { return IsShown(); }

private:
    CSurfaceSprite m_text;
    int m_counter = 0;
    int m_duration = 0;
    int m_mirrored = 0;
};

// The damage of a blow: a number that rises 2 px a frame, jittering, for 16
// frames.
class CDamageAnimeSprite : public CSurfaceSprite {
public:
    static constexpr int kFrames = 16;
    ~CDamageAnimeSprite() override { Release(); }
    int Create();
    void Show(int side, int value);
    void Update() override;
    int GetCounter() const { return m_counter; }

private:
    int m_counter = 0;
};

// A strike or special move: a strip of 128 x 88 frames (picture 8 + kind)
// played once through.
class CEffectAnimeSprite : public CAnimeSprite {
public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 88;
    int Create(int kind, POINT topLeft, uint32_t layer);
    // Runs the frames it lasts with the views' input held.
    void Play();

private:
    int m_kind = 0;
};

// A win of the melee: the side's marker waits 20 frames where the fight
// was, then flies to its tally place in 30.
class CWinMarkerSprite : public CSurfaceSprite {
public:
    static constexpr int kWaitFrames = 20;
    static constexpr int kFlightFrames = 30;
    ~CWinMarkerSprite() override { Release(); }
    // kind 0 the player's, 1 the enemy's.
    int Create(int kind, POINT start, POINT end);
    void Update() override;

private:
    POINT m_start{0, 0};
    POINT m_end{0, 0};
    int m_counter = 0;
};
