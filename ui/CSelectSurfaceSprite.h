#pragma once
// The frame that several screens put around a chosen item: a 2-px outline
// whose colour runs round red, magenta, blue, cyan, green and yellow, one
// step a frame, 66 frames a round.
#include "engine/CSurfaceSprite.h"

#include <cstdint>

class CSelectSurfaceSprite : public CSurfaceSprite {
public:
    static constexpr int kPhaseFrames = 10; // the counter runs 0-10 in each phase

    // A magenta-keyed surface of the rectangle's size shown there with the
    // layer as draw order; 0 when it cannot be made.
    int Create(const RECT& rect, uint32_t layer);
    int Release() override;
    // Each display frame: the colour one step on, the outline redrawn.
    void Update() override;

    uint8_t GetRed() const { return m_rgb[0]; }
    uint8_t GetGreen() const { return m_rgb[1]; }
    uint8_t GetBlue() const { return m_rgb[2]; }
    int GetPhase() const { return m_phase; }
    int GetCounter() const { return m_counter; }

private:
    void StepColour();

    uint8_t m_rgb[3] = {255, 0, 0};
    int m_phase = 0;
    int m_thickness = 2;
    int m_counter = 0;
};
