#pragma once
// Sprites drawn by the 3D device rather than blitted: lines and flat or
// textured quadrilaterals of pre-transformed, pre-lit vertices. They live in
// the sprite layers and take part in the dirty rectangles like the flat
// sprites; each draws only inside its clipped update rectangle, which it
// makes the device's viewport while it draws.
#include "engine/CSprite.h"
#include "platform/raster/Device3D.h"

#include <cstdint>

class CTexture;

class CSolidSprite : public CSprite {
public:
    int IsShown() override { return 1; }
    void GetRect(RECT* out) override { *out = m_bounds; }
    // DrawSolid inside a scene of the render target's device.
    int Draw(CRenderTarget& target) override;
    void Update() override {}
    int IsSolid() override { return 1; }
    // The bounding rectangle becomes dirty (when it is not empty).
    void Invalidate() override;
    virtual int DrawSolid(CRenderTarget& target) = 0;

    // The smallest and largest x and y of the points (n ≥ 1) as left, top,
    // right and bottom, then Invalidate.
    void SetBoundsFromPoints(const POINT* points, int n);
    void SetBounds(const RECT& bounds);

    static RECT BoundsOfPoints(const POINT* points, int n);
    // A vertex at a point: depth 0, reciprocal w 1, no specular colour.
    static plat::TLVertex MakeVertex(POINT point, uint32_t diffuse, float u = 0, float v = 0);

protected:
    // The clipped update rectangle of the bounds as the device's viewport,
    // the texture set (its colour-keyed texels transparent) or cleared, the
    // primitive drawn, the whole screen again; 0 when nothing of the sprite
    // is to be redrawn.
    int DrawClipped(CRenderTarget& target, plat::PrimitiveType type, const plat::TLVertex* vertices, int count,
                    CTexture* texture);

private:
    RECT m_bounds{0, 0, 0, 0};
};
