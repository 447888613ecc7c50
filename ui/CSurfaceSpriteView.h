#pragma once
// A view that owns the surface it shows: at once view, sprite and surface,
// the base of most screens and of the buttons that draw themselves. Screens
// draw into the view itself (it is the surface) and invalidate it.
//
// Its Release is also the surface's: releasing or re-creating the surface
// (CSurface::Create, and the picture loaders, which create the surface at
// the picture's size) takes the view out of the tree. Load pictures into
// surfaces of their own and blit them in.
#include "engine/CSurfaceSprite.h"
#include "ui/CModelFlatSpriteView.h"

class CSurfaceSpriteView : public CModelFlatSpriteView, public CSurfaceSprite {
public:
    CSurfaceSpriteView() = default;
    // Out of the tree and its layer, the surface released.
    ~CSurfaceSpriteView() override;

    using CRectView::GetHeight;
    using CRectView::GetWidth;
    using CSurface::Create;

    // A surface of the rectangle's size, then CModelFlatSpriteView::Create;
    // 0 when the surface cannot be made.
    int Create(uint32_t layer, const RECT& rect, int key, CView* parent);
    // Out of the tree, the sprite out of its layer, the surface released.
    int Release() override;
    // Release; 0 when the view had no parent.
    int Detach() override;
    // Draws what the view shows into its surface; nothing here.
    virtual int Redraw() { return 1; }
};

// The panel of the deck screens: RGB (48, 48, 48) with a 1-px border of
// RGB (128, 128, 255); 0 for a null surface.
int PaintDarkPanel(CSurfaceBase* surface);
