/*
 * Turns mouse positions into row numbers and keeps two of them: the hovered row, which has a
 * frame, and the pressed row, which has its held-down look. A press takes the capture, moves under
 * capture change the pressed row, and the release only gives the capture up. The click itself is
 * reported from OnCaptureEnd through NotifyRow, so a derived list changes what a click does by
 * overriding that one method.
 */
#include "ui/CListView.h"

#include "engine/CInputManager.h"
#include "ui/CViewManager.h"

void CListView::NotifyRow(int row)
{
    if (CView* parent = GetParent())
        parent->OnChildTrigger(this, GetKey(), STriggerState(1, kSoundNone, POINT{0, row}));
}

void CListView::ShowRowFrame(int on, int row)
{
    CViewFrames& frames = g_viewManager.GetFrames();
    if (!on) {
        frames.Hide(kHoverFrame);
        return;
    }
    RECT r;
    GetRowRect(&r, row);
    // Row rectangles are relative to the view, the frame is placed on the screen, so the view's
    // origin is added.
    POINT o = GetScreenOrigin();
    frames.Show(kHoverFrame, RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y}, kFrameYellow, nullptr,
                kFrameOrder);
}

void CListView::GetRowRect(RECT* out, int row) const
{
    *out = RECT{0, row * m_rowHeight, GetWidth(), row * m_rowHeight + m_rowHeight};
}

int CListView::GetVisibleRowCount() const { return m_rowHeight > 0 ? GetHeight() / m_rowHeight : 0; }

int CListView::GetRowAt(POINT point) const
{
    if (m_rowHeight <= 0 || !HitTest(point))
        return -1;
    int row = point.y / m_rowHeight;
    // A strip too low for a whole row belongs to none: with height 100 and rows of 16, y = 98
    // gives row 6, past the six visible ones, and so -1.
    return row >= 0 && row < GetVisibleRowCount() ? row : -1;
}

void CListView::SetHoverRow(int row)
{
    if (row == m_hoverRow)
        return;
    if (m_hoverRow >= 0)
        ShowRowFrame(0, m_hoverRow);
    m_hoverRow = row;
    if (row >= 0)
        ShowRowFrame(1, row);
}

void CListView::SetPressedRow(int row)
{
    if (row == m_pressedRow)
        return;
    // The old row's look is undone before the new one is drawn, so at most one row appears held
    // down.
    if (m_pressedRow >= 0)
        DrawRowState(0, m_pressedRow);
    m_pressedRow = row;
    if (row >= 0)
        DrawRowState(1, row);
}

void CListView::OnHover(int on)
{
    if (!on) {
        SetHoverRow(-1);
        return;
    }
    POINT mouse = g_inputManager.GetMousePosition(), o = GetScreenOrigin();
    SetHoverRow(GetRowAt(POINT{mouse.x - o.x, mouse.y - o.y}));
}

int CListView::OnMouseDown(POINT point)
{
    g_viewManager.SetCapture(this);
    SetPressedRow(GetRowAt(point));
    return 1;
}

void CListView::OnMouseMove(POINT point)
{
    if (g_viewManager.GetCapture() == this)
        SetPressedRow(GetRowAt(point));
    else if (IsHovered())
        SetHoverRow(GetRowAt(point));
}

int CListView::OnMouseUp(POINT point)
{
    if (g_viewManager.GetCapture() != this)
        return 0;
    g_viewManager.ReleaseCapture();
    return 1;
}

void CListView::OnCaptureEnd()
{
    // Dragging off the rows has already set this to -1, so letting go there reports nothing.
    int row = m_pressedRow;
    if (row < 0)
        return;
    DrawRowState(0, row);
    // Cleared before the report, so that a handler which comes back to this list finds no row
    // still pressed.
    m_pressedRow = -1;
    NotifyRow(row);
}

int CSurfaceSpriteListView::Redraw()
{
    Clear();
    return 1;
}

void CSurfaceSpriteListView::Clear()
{
    uint32_t key = MakePixel(MakeColourRef(255, 0, 255));
    // Filling with the key colour makes the whole surface transparent until rows are drawn on it.
    FillRect(nullptr, key);
    SetColourKey(key);
}
