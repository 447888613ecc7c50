#include "ui/CSlideButton.h"

#include "ui/CViewManager.h"

#include <algorithm>

void CSlideButton::SetLimits(int minX, int minY, int maxX, int maxY)
{
    m_minX = minX;
    m_minY = minY;
    m_maxX = maxX;
    m_maxY = maxY;
}

int CSlideButton::OnMouseDown(POINT point)
{
    g_viewManager.SetCapture(this);
    m_pressed = 1;
    SetPressed(1);
    m_grab = point;
    return 1;
}

void CSlideButton::OnMouseMove(POINT point)
{
    if (g_viewManager.GetCapture() != this || point == m_grab)
        return;
    POINT origin = GetOrigin();
    // Limits the wrong way round give their minimum.
    POINT to{std::max(m_minX, std::min(origin.x + point.x - m_grab.x, m_maxX)),
             std::max(m_minY, std::min(origin.y + point.y - m_grab.y, m_maxY))};
    if (CView* parent = GetParent())
        parent->OnChildTrigger(this, GetKey(), STriggerState(0, kSoundNone, to));
}

int CSlideButton::OnMouseUp(POINT point) { return CRectView::OnMouseUp(point); }

void CSlideButton::OnCaptureEnd()
{
    if (m_pressed) {
        m_pressed = 0;
        SetPressed(0);
    }
}
