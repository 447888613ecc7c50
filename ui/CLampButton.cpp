/*
 * Ties the picture's visibility to the lit flag but hit testing to the enabled state and layer, so
 * a slot whose lamp is hidden still takes clicks.
 */
#include "ui/CLampButton.h"

int CLampButton::Create(uint32_t layer, const RECT& rect, int key, CView* parent, CSurface* picture)
{
    StoreImages(picture, nullptr);
    return CSurfaceSpriteModelButton::Create(layer, rect, key, parent, 1);
}

void CLampButton::SetLit(int lit)
{
    m_lit = lit ? 1 : 0;
    SetVisible(m_lit && IsShown());
}

int CLampButton::HitTest(POINT point) const { return IsEnabled() && GetLayer() && CRectView::HitTest(point); }

void CLampButton::OnShow()
{
    CSurfaceSpritePushButton::OnShow();
    SetVisible(m_lit);
}
