#pragma once
// Quadrilaterals drawn by the 3D device, flat-coloured or textured (the
// texture modulated by the colour): vertices 0 to 3 in drawing order as one
// triangle fan; for a rectangle (left, top), (right, top), (right, bottom),
// (left, bottom), which covers exactly the pixels of the rectangle.
#include "engine/CSolidSprite.h"

class CTexture;

class CModelQuadSolidSprite : public CSolidSprite {
public:
    int IsShown() override { return m_shown; }
    int DrawSolid(CRenderTarget& target) override;
    // The texture to draw with; null: untextured.
    virtual CTexture* GetTexture() { return nullptr; }
    virtual plat::PrimitiveType GetPrimitiveType() { return plat::PrimitiveType::TriangleFan; }

    // The four vertices at the points with the diffuse colour (ARGB), into
    // the top layer with that order. With a created texture and a texture
    // rectangle, the texture co-ordinates are the rectangle's corners in
    // texture pixels; else the whole texture.
    void Show(const POINT points[4], uint32_t order, const RECT* textureRect, uint32_t colour);
    void SetPoints(const POINT points[4]);
    // Texture co-ordinates in texture pixels; nothing without a texture.
    void SetTexturePoints(const POINT points[4]);
    // Out of its layer, its area dirty; 0 when it was not shown.
    int Hide();

    const plat::TLVertex* GetVertices() const { return m_vertices; }

    // The corners of a rectangle in drawing order.
    static void CornersOf(const RECT& r, POINT out[4]);

private:
    int m_shown = 0;
    plat::TLVertex m_vertices[4]{};
};

// The axis-aligned rectangle that its four vertices form.
class CModelSquareSolidSprite : public virtual CModelQuadSolidSprite {
public:
    void Show(const RECT& rect, uint32_t order, const RECT* textureRect, uint32_t colour);
    void SetRect(const RECT& rect);
    void SetTextureRect(const RECT& textureRect);
    // Nothing when the top-left corner is there already; the size is kept.
    void MoveTo(POINT corner);

    const RECT& GetSquareRect() const { return m_rect; }

private:
    RECT m_rect{0, 0, 0, 0};
};
