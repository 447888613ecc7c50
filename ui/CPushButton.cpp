#include "ui/CPushButton.h"

#include "ui/CViewManager.h"

int CPushButton::OnMouseUp(POINT point)
{
    if (g_viewManager.GetCapture() != this)
        return 0;
    g_viewManager.ReleaseCapture();
    if (TriggersOutside() || HitTest(point))
        Press(&point);
    return 1;
}
