#pragma once
// A view that is also a flat sprite in a layer of the display: the sprite is
// placed when the view is created, made visible while the view is shown and
// follows the view when it moves. The rectangle part is a virtual base,
// shared with the buttons' side of the classes built on it.
//
// Both sides have a Show, a Hide, an IsShown, a GetRect and a MoveTo: by
// their plain names these mean the view's; the sprite's are reached as
// CModelFlatSprite::Show and so on.
#include "engine/CModelFlatSprite.h"
#include "engine/CSimpleFlatSprite.h"
#include "ui/CRectView.h"

#include <cstdint>

class CModelFlatSpriteView : public virtual CModelFlatSprite, public virtual CRectView {
public:
    CModelFlatSpriteView() = default;
    // Out of the tree, then out of its layer.
    ~CModelFlatSpriteView() override;

    using CRectView::GetRect;
    using CModelFlatSprite::GetRect;
    using CRectView::MoveTo;
    using CView::Hide;
    using CView::IsShown;
    using CView::Show;

    // CRectView::Create, then the sprite placed invisible in the top layer
    // with `layer` as its draw order, at the view's screen rectangle. 0 when
    // the view part fails.
    int Create(uint32_t layer, const RECT& rect, int key, CView* parent);

    void OnShow() override;
    void OnHide() override;
    // 0 while the sprite is not in a layer or not visible, else the rectangle test.
    int HitTest(POINT point) const override;
    // The sprite to the view's screen origin first.
    void UpdatePosition() override;
    // Out of the tree, then the sprite out of its layer.
    int Detach() override;
    // The backdrop (when set) under the sprite's own picture, both stretched
    // over the sprite's rectangle and keyed when they have a key.
    int Draw(CRenderTarget& target) override;

    // A picture drawn under the sprite's own, held, not owned; null: none.
    void SetBackdrop(CSurface* backdrop) { m_backdrop = backdrop; }
    CSurface* GetBackdrop() const { return m_backdrop; }

private:
    CSurface* m_backdrop = nullptr;
};

// A view showing a picture surface it does not own.
class CSimpleFlatSpriteView : public CModelFlatSpriteView, public CSimpleFlatSprite {
public:
    CSimpleFlatSpriteView() = default;
    ~CSimpleFlatSpriteView() override = default;

    // Remembers the picture, then CModelFlatSpriteView::Create.
    int Create(CSurface* picture, uint32_t layer, const RECT& rect, int key, CView* parent);
};
