#pragma once
// The sea and coast of the sea view drawn by the 3D device (the 3dRendering
// setting on): every frame the map square is composed into one 256 x 256
// texture, which is drawn over the projection's transformed mesh as one
// perspective-correct triangle strip from the horizon to the near row, in
// the quality-first graphics mode shaded by the rows' colours and haze.
#include "engine/CSolidSprite.h"
#include "engine/CTexture.h"
#include "sea/CLandSurface.h"
#include "sea/CMapMarkers.h"
#include "sea/COceanSurface.h"

#include <memory>

class C3DMapData;

class CMapSolidSprite : public CSolidSprite {
public:
    static constexpr uint32_t kOrder = 201;

    explicit CMapSolidSprite(const C3DMapData* projection) : m_projection(projection) {}
    ~CMapSolidSprite() override;

    // The map texture (first holding the chip sheet), the sea layer (none
    // in the speed-first mode), the land layer and the markers; in the
    // sprite screen at order 201. 0, with everything released, on failure.
    int Create(const RECT& view, const COceanMapData* grid);
    void Release();
    // The map square composed for this frame and the sprite invalidated.
    // The map view calls it once a frame; it is not the sprite's own
    // Update, which the display runs and which does nothing here.
    void Compose();
    int DrawSolid(CRenderTarget& target) override;

    CTexture* GetMapTexture() const { return m_texture.get(); }

private:
    const C3DMapData* m_projection;
    std::unique_ptr<CTexture> m_texture;
    std::unique_ptr<COceanTextureSurface> m_sea;
    std::unique_ptr<CLandTextureSurface> m_land;
    TMapMarkers<CTextureSurface> m_markers;
};
