/*
 * Shared base of the sprites drawn by the 3D device: it wraps the derived DrawSolid in a scene and
 * clips the drawing to the area to be redrawn. The stored bounds decide both what is marked dirty
 * and whether anything is drawn, so derived classes must keep them in step with their vertices.
 */
#include "engine/CSolidSprite.h"

#include "engine/CDisplayManager.h"
#include "engine/CRenderTarget.h"
#include "engine/CTexture.h"
#include "engine/Rect.h"

#include <algorithm>

int CSolidSprite::Draw(CRenderTarget& target)
{
    plat::Device3D* device = target.GetDevice();
    if (!device)
        return 0;
    // Inside a scene already (the sea view's), the sprite draws in that one.
    bool began = device->BeginScene();
    int drawn = DrawSolid(target);
    // Ends just the scene begun here; an enclosing one stays open for its owner.
    if (began)
        device->EndScene();
    return drawn;
}

void CSolidSprite::Invalidate()
{
    if (!IsRectEmpty(m_bounds))
        g_displayManager.AddRect(m_bounds);
}

RECT CSolidSprite::BoundsOfPoints(const POINT* points, int n)
{
    if (!points || n < 1)
        return RECT{0, 0, 0, 0};
    RECT r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 1; i < n; ++i) {
        r.left = std::min(r.left, points[i].x);
        r.top = std::min(r.top, points[i].y);
        r.right = std::max(r.right, points[i].x);
        r.bottom = std::max(r.bottom, points[i].y);
    }
    return r;
}

void CSolidSprite::SetBoundsFromPoints(const POINT* points, int n) { SetBounds(BoundsOfPoints(points, n)); }

// Marks the new area alone. Code that moves a shown sprite calls Invalidate first, as SetPoints
// does.
void CSolidSprite::SetBounds(const RECT& bounds)
{
    m_bounds = bounds;
    Invalidate();
}

plat::TLVertex CSolidSprite::MakeVertex(POINT point, uint32_t diffuse, float u, float v)
{
    return plat::TLVertex{float(point.x), float(point.y), 0.0f, 1.0f, diffuse, 0, u, v};
}

int CSolidSprite::DrawClipped(CRenderTarget& target, plat::PrimitiveType type, const plat::TLVertex* vertices,
                              int count, CTexture* texture)
{
    RECT clip;
    if (!target.GetClippedUpdateRect(m_bounds, &clip))
        return 0;
    // The vertices are sent whole; the viewport cuts them to `clip`, and is set back to the whole
    // screen afterwards.
    target.SetViewportRect(&clip);
    if (texture)
        target.SetTexture(texture, texture->HasColourKey());
    else
        target.ClearTexture();
    int drawn = target.DrawPrimitive(int(type), kVertexTypeTL, vertices, count);
    target.SetViewportRect(nullptr);
    return drawn;
}
