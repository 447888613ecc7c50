#pragma once
// The compass of the ocean screen's panel, (528,248)-(608,328): the
// flagship seen from above at its heading, its sail at the sail angle, and
// the wind's arrow drifting across the rose with the wind. It also turns
// the flagship toward the course each step and keeps the sail's angle
// within 63 steps either side of the hull.
#include "engine/CSolidSprite.h"
#include "world/math/SAngle.h"

#include <memory>

class CTexture;

class CShipStateSprite : public CSolidSprite {
public:
    static constexpr RECT kRect{528, 248, 608, 328};
    static constexpr uint32_t kOrder = 101;
    static constexpr int kTextureEntry = 0;
    static constexpr int kTextureSize = 128;

    CShipStateSprite();
    ~CShipStateSprite() override;
    int Create(const RECT& rect);
    void Release();
    // Each frame: the wind read, the arrow drifted with it.
    void UpdateWind();
    // The sail turned by `steps` (as a byte); a value landing in 64..192
    // comes in at the other end.
    void TurnSail(int steps);
    // One step of the flagship's turn toward the course; the number of
    // steps turned (signed).
    int SteerTowards(const SAngle& course);
    int DrawSolid(CRenderTarget& target) override;

    int GetWindDirection() const { return m_windDirection; }
    int GetWindStrength() const { return m_windStrength; }
    POINT GetArrow() const { return m_arrow; }

private:
    std::unique_ptr<CTexture> m_texture;
    RECT m_rect{0, 0, 0, 0};
    POINT m_centre{0, 0};
    POINT m_arrow{0, 0};
    uint8_t m_windDirection = 0;
    int m_windStrength = 0;
};

// The sail angle S turned by `steps`: folded back into 63 steps either
// side, 64..127 to S - 127 and 128..192 to S + 127.
uint8_t TurnSailAngle(uint8_t sail, int steps);
// Steps a heading turns in one step: 12, 4 or 2 by size class, plus a
// fortieth of the helmsman's seamanship.
int GetTurnRate(int sizeClass, int seamanship);
