#pragma once
// The sea and coast of the sea view without the 3D device (the 3dRendering
// setting off): the map square composed as the 3D picture composes it, into
// a plain surface, then projected row by row by the projection's row table:
// each texture row from the horizon down one stretched band of the picture,
// the bands stacked from the horizon line. The finished picture is copied
// below the horizon; the sky shows above it.
#include "engine/CFlatSprite.h"
#include "engine/CSurface.h"
#include "sea/CLandSurface.h"
#include "sea/CMapMarkers.h"
#include "sea/COceanSurface.h"

#include <memory>

class C3DMapData;

class CMapFlatSprite : public CFlatSimpleSprite {
public:
    static constexpr uint32_t kOrder = 201;

    explicit CMapFlatSprite(const C3DMapData* projection) : m_projection(projection) {}
    ~CMapFlatSprite() override;

    // The projected picture of the view's size, the map square, the sea
    // layer (none in the speed-first mode), the land layer and the markers;
    // in the sprite screen at order 201. 0, with everything released, on
    // failure.
    int Create(const RECT& view, const COceanMapData* grid);
    void Release();
    // The map square composed and projected for this frame, the sprite
    // invalidated. The map view calls it once a frame; it is not the
    // sprite's own Update, which the display runs and which does nothing.
    void Compose();
    int Draw(CRenderTarget& target) override;

    CSurface* GetPicture() const { return m_picture.get(); }
    CSurface* GetMapSquare() const { return m_square.get(); }

private:
    void Project();

    const C3DMapData* m_projection;
    std::unique_ptr<CSurface> m_picture;
    std::unique_ptr<CSurface> m_square;
    std::unique_ptr<COceanSurface> m_sea;
    std::unique_ptr<CLandSurface> m_land;
    TMapMarkers<CSurface> m_markers;
};
