#include "ui/CPushButton.h"

int CPushButton::OnMouseUp(POINT point)
{
    // The capture it holds is released first, ending the pressed look.
    if (!CRectView::OnMouseUp(point))
        return 0;
    if (TriggersOutside() || HitTest(point))
        Press(&point);
    return 1;
}
