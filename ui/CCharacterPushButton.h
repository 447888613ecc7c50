#pragma once
// A figure that is a push button: the button's rectangle is the figure's
// frame (or a given rectangle with the figure centred in it). It shows the
// hover and focus frames and has no pressed look.
#include "ui/CCharacter.h"
#include "ui/CPushButton.h"

class CCharacterPushButton : public CPushButton, public CCharacter {
public:
    CCharacterPushButton() = default;
    ~CCharacterPushButton() override;

    using CRectView::GetRect;
    using CView::Hide;
    using CView::IsShown;
    using CView::Show;

    // The figure loaded, the button its frame at `point` (parent
    // co-ordinates), the figure visible at the button's screen origin.
    int Create(POINT point, int kind, uint32_t layer, int key, CView* parent);
    // The button is `rect`, the figure centred in it.
    int CreateCentred(const RECT& rect, int kind, uint32_t layer, int key, CView* parent);

    // Out of the tree, the figure unloaded.
    int Detach() override;
    // The button moves, the figure with it.
    void MoveTo(POINT point) override;
    // The figure follows the button's screen origin.
    void UpdatePosition() override;

    POINT GetFigureOffset() const { return POINT{m_dx, m_dy}; }

private:
    void PlaceFigure();

    int m_dx = 0;
    int m_dy = 0;
};
