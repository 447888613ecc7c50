#pragma once
// The sign that blinks on the title picture of the opening: shown and
// hidden for 16 frames each.
#include "engine/CSurfaceSprite.h"

class CHitAnyKey : public CSurfaceSprite {
public:
    static constexpr int kPicture = 5;
    static constexpr int kHalfPeriod = 15; // frames counted before each flip

    // The sign's picture, keyed on its top-left pixel.
    int Load();
    void Update() override;
    int GetCounter() const { return m_counter; }

private:
    int m_counter = 0;
};
