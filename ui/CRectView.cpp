/*
 * Keeps a view's rectangle in its parent's co-ordinates and lets the mouse drag it. A press on a
 * draggable view takes the capture and records the grabbed point. Captured moves then go through
 * DragBy, which limits the target on the screen, and MoveTo, which stores it and carries owned
 * frames and children along. The end of the capture stops the drag.
 */
#include "ui/CRectView.h"

#include "engine/CDisplayManager.h"
#include "ui/CViewManager.h"

#include <algorithm>

POINT g_dragAnchor{0, 0};

namespace {

// Into [low, high]; a range turned upside down (a view larger than the
// screen) gives its low end.
int Clamp(int v, int low, int high) { return std::max(low, std::min(v, high)); }

constexpr int kKeptOnScreen = 16;

} // namespace

int CRectView::Create(const RECT& rect, int key, CView* parent)
{
    CView::Create(key, parent);
    m_rect = rect;
    return 1;
}

void CRectView::MoveTo(POINT point)
{
    m_rect = RECT{point.x, point.y, point.x + GetWidth(), point.y + GetHeight()};
    UpdatePosition();
}

int CRectView::HitTest(POINT point) const
{
    return point.x >= 0 && point.x < GetWidth() && point.y >= 0 && point.y < GetHeight();
}

RECT CRectView::GetScreenRect() const
{
    POINT o = GetScreenOrigin();
    return RECT{o.x, o.y, o.x + GetWidth(), o.y + GetHeight()};
}

int CRectView::OnMouseDown(POINT point)
{
    if (!IsDraggable())
        return 0;
    g_viewManager.SetCapture(this);
    g_dragAnchor = point;
    m_dragging = 1;
    return 1;
}

int CRectView::OnMouseUp(POINT point)
{
    if (g_viewManager.GetCapture() != this)
        return 0;
    g_viewManager.ReleaseCapture();
    return 1;
}

void CRectView::OnCaptureEnd() { m_dragging = 0; }

void CRectView::OnCapturedMove(POINT point, int left, int right)
{
    // Both points are in the view's own co-ordinates, so the anchor stays fixed: grabbed at x 5
    // with the pointer now at 9, the view moves by 4 and the pointer is at 5 again.
    if (IsDraggable() && m_dragging && !(point == g_dragAnchor))
        DragBy(POINT{point.x - g_dragAnchor.x, point.y - g_dragAnchor.y});
}

void CRectView::DragBy(POINT offset)
{
    POINT origin = GetOrigin();
    POINT screen = GetScreenOrigin();
    POINT to{screen.x + offset.x, screen.y + offset.y};
    int w = GetWidth(), h = GetHeight();
    int screenW = g_displayManager.GetScreenWidth(), screenH = g_displayManager.GetScreenHeight();
    switch (GetDragMode()) {
    case kDragOnScreen:
        to.x = Clamp(to.x, 0, screenW - w);
        to.y = Clamp(to.y, 0, screenH - h);
        break;
    case kDragKeep16:
        // A 100 px wide view on a 640 px screen may have its left edge from -84 to 624. One of 16
        // px or less in either direction is kept wholly on the screen.
        if (w > kKeptOnScreen && h > kKeptOnScreen) {
            to.x = Clamp(to.x, kKeptOnScreen - w, screenW - kKeptOnScreen);
            to.y = Clamp(to.y, kKeptOnScreen - h, screenH - kKeptOnScreen);
        } else {
            to.x = Clamp(to.x, 0, screenW - w);
            to.y = Clamp(to.y, 0, screenH - h);
        }
        break;
    default:
        break;
    }
    // Back from screen to parent co-ordinates: an origin of 10 shown at 110, dragged to 130,
    // becomes 30.
    MoveTo(POINT{to.x + origin.x - screen.x, to.y + origin.y - screen.y});
}

void CRectView::UpdatePosition()
{
    CViewFrames& frames = g_viewManager.GetFrames();
    POINT screen = GetScreenOrigin();
    for (int f = 0; f < kViewFrameCount; ++f)
        if (frames.IsShown(f) && frames.GetOwner(f) == this)
            frames.MoveTo(f, screen);
    CView::UpdatePosition();
}
