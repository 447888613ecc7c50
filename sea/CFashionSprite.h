#pragma once
// The pulsing mark of a town with a special demand on the market-price
// map: from 6 px inside its rectangle it grows to the whole rectangle in
// five steps, one every 6 frames, and starts again.
#include "engine/CSimpleFlatSprite.h"

class CFashionSprite : public CSimpleFlatSprite {
public:
    static constexpr int kFramesPerStep = 6;
    static constexpr int kSteps = 4;
    static constexpr int kInset = 6;

    // The step it starts at (0-4).
    explicit CFashionSprite(int phase);
    // The rectangle it was shown in is the whole one.
    void Update() override;
    int GetPhase() const { return m_phase; }

private:
    int m_counter = 0;
    int m_phase = 0;
    int m_hasFull = 0;
    RECT m_full{0, 0, 0, 0};
};
