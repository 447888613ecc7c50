/*
 * Joins a button in the view tree with a figure in the sprite layer, two objects with separate
 * positions. The button leads: m_dx and m_dy hold the figure's offset from the button's screen
 * origin, and PlaceFigure applies it.
 */
#include "ui/CCharacterPushButton.h"

CCharacterPushButton::~CCharacterPushButton()
{
    CView::Detach();
    Unload();
}

int CCharacterPushButton::Create(POINT point, int kind, uint32_t layer, int key, CView* parent)
{
    // Loaded first, because the button's rectangle is built from the frame size.
    Load(kind, layer);
    SIZE frame = GetFrameSize();
    m_dx = m_dy = 0;
    if (!CRectView::Create(RECT{point.x, point.y, point.x + frame.cx, point.y + frame.cy}, key, parent))
        return 0;
    ShowAt(GetScreenOrigin());
    return 1;
}

int CCharacterPushButton::CreateCentred(const RECT& rect, int kind, uint32_t layer, int key, CView* parent)
{
    Load(kind, layer);
    SIZE frame = GetFrameSize();
    // A 100 x 60 rectangle and a 56 x 48 frame give offsets 22 and 6.
    m_dx = ((rect.right - rect.left) - frame.cx) / 2;
    m_dy = ((rect.bottom - rect.top) - frame.cy) / 2;
    if (!CRectView::Create(rect, key, parent))
        return 0;
    POINT origin = GetScreenOrigin();
    ShowAt(POINT{origin.x + m_dx, origin.y + m_dy});
    return 1;
}

int CCharacterPushButton::Detach()
{
    int had = CView::Detach();
    Unload();
    return had;
}

void CCharacterPushButton::MoveTo(POINT point) { CRectView::MoveTo(point); }

void CCharacterPushButton::UpdatePosition()
{
    PlaceFigure();
    CRectView::UpdatePosition();
}

void CCharacterPushButton::PlaceFigure()
{
    POINT origin = GetScreenOrigin();
    CModelFlatSprite::MoveTo(POINT{origin.x + m_dx, origin.y + m_dy});
}
