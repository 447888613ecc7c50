/*
 * Joins view, sprite and surface in one object: creation makes the surface before placing the
 * view, and teardown takes the view out of the tree, hides the sprite and frees the surface last.
 */
#include "ui/CSurfaceSpriteView.h"

CSurfaceSpriteView::~CSurfaceSpriteView()
{
    CView::Detach();
    CModelFlatSprite::Hide();
    CSurface::Release();
}

int CSurfaceSpriteView::Create(uint32_t layer, const RECT& rect, int key, CView* parent)
{
    if (!CSurface::Create(SIZE{rect.right - rect.left, rect.bottom - rect.top}))
        return 0;
    return CModelFlatSpriteView::Create(layer, rect, key, parent);
}

int CSurfaceSpriteView::Release()
{
    CView::Detach();
    CModelFlatSprite::Hide();
    return CSurface::Release();
}

int CSurfaceSpriteView::Detach()
{
    // Read before Release, which takes the view away from its parent.
    int had = GetParent() != nullptr;
    Release();
    return had;
}

int PaintDarkPanel(CSurfaceBase* surface)
{
    if (!surface)
        return 0;
    surface->FillRect(nullptr, surface->MakePixel(MakeColourRef(48, 48, 48)));
    surface->FrameRect(nullptr, surface->MakePixel(MakeColourRef(128, 128, 255)), 1);
    return 1;
}
