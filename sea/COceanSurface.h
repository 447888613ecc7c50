#pragma once
// The sea under the map square of the sea view: the chip sheet's top-left
// 32 x 32 pattern tiled over a surface, whose sampling window slides by a
// pixel for every map unit the fleet moves and drifts with the sea current.
// The 3D picture keeps it in a texture surface, the pseudo-3D picture in a
// plain surface; both behave the same.
#include "engine/CSurface.h"
#include "engine/CTextureSurface.h"
#include "world/math/SWorldPos.h"

#include <cstdint>

constexpr const char* kChipArchive = "Chip.tv4";
// The sea layer of both map sprites: a window of 256 x 256 slides over it.
constexpr SIZE kSeaLayerSize{288, 288};
// The period of the drift offsets: 32 pixels in 1/128 pixel.
constexpr int32_t kDriftPeriod = 4096;

// The part both sea layers share, on the surface class they live in.
template <class Surface>
class TOceanLayer : public Surface {
public:
    // The surface tiled with the sea pattern; the fleet's position noted.
    int Create(SIZE size) override;
    // This frame's slide and drift; returns the period, 4096.
    int Drift();
    // The window moved by the drift offset in whole pixels.
    void GetSourceRect(RECT* out, const RECT& window) const;

    int32_t GetDriftX() const { return m_driftX; }
    int32_t GetDriftY() const { return m_driftY; }

private:
    SWorldPos m_lastFleet;
    int32_t m_driftX = 0; // 0..4095, 1/128 pixel
    int32_t m_driftY = 0;
};

class COceanTextureSurface : public TOceanLayer<CTextureSurface> {
public:
    // The sea is made again rather than kept over a loss of the display.
    int Backup() override { return 1; }
    int Restore() override { return 1; }
};

class COceanSurface : public TOceanLayer<CSurface> {};

// The drift offset of one axis after this frame: the fleet's move in map
// units and the current's push (1/128 pixel), brought into 0..4095 however
// far the fleet jumped.
int32_t WrapDrift(int32_t offset, int32_t mapUnits, int32_t push);

extern template class TOceanLayer<CTextureSurface>;
extern template class TOceanLayer<CSurface>;
