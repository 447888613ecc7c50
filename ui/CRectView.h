#pragma once
// A view that occupies a rectangle of its parent: its origin is the
// rectangle's top-left, the mouse hits it inside the rectangle, and a view
// that says it is draggable follows the mouse while the button is held.
#include "ui/CView.h"

// Where the one drag that can run at a time grabbed its view (the view's
// own co-ordinates).
extern POINT g_dragAnchor;

// How far a dragged view may leave the screen.
enum DragMode : int {
    kDragOnScreen = 0,   // wholly on the screen
    kDragKeep16 = 1,     // at least 16 px of it on the screen
    kDragUnclamped = 2,  // anywhere (any other value too)
};

class CRectView : public CView {
public:
    CRectView() = default;
    ~CRectView() override = default;

    // The top-left moves to `point` (parent co-ordinates), the size kept.
    virtual void MoveTo(POINT point);
    virtual int IsDraggable() const { return 0; }
    virtual int GetDragMode() const { return kDragKeep16; }

    POINT GetOrigin() const override { return POINT{m_rect.left, m_rect.top}; }
    int HitTest(POINT point) const override;
    int OnMouseDown(POINT point) override;
    int OnMouseUp(POINT point) override;
    void OnCaptureEnd() override;
    void OnCapturedMove(POINT point, int left, int right) override;
    // The frames this view owns follow it, then its children.
    void UpdatePosition() override;

    // CView::Create, then the rectangle (parent co-ordinates).
    int Create(const RECT& rect, int key, CView* parent);
    using CView::Create;
    // The new top-left is the screen origin moved by `offset`, kept on the
    // screen as the drag mode says.
    void DragBy(POINT offset);

    const RECT& GetRect() const { return m_rect; }
    int GetWidth() const { return m_rect.right - m_rect.left; }
    int GetHeight() const { return m_rect.bottom - m_rect.top; }
    // The rectangle on the screen.
    RECT GetScreenRect() const;
    int IsDragging() const { return m_dragging; }

protected:
    void SetRect(const RECT& rect) { m_rect = rect; }

private:
    RECT m_rect{0, 0, 0, 0};
    int m_dragging = 0;
};
