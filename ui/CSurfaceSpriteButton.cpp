#include "ui/CSurfaceSpriteButton.h"

#include "ui/CButtonFramePieces.h"
#include "ui/CViewManager.h"

namespace {

// Buttons higher than this take the tall frame.
constexpr int kShortFrameHeight = 16;
constexpr COLORREF kPlainFace = MakeColourRef(200, 200, 200);
constexpr COLORREF kPlainPressed = MakeColourRef(150, 150, 150);
constexpr COLORREF kPlainEdge = MakeColourRef(64, 64, 64);

// The face of a button whose pictures and frame pieces could not be read:
// a grey box with a dark edge, so that the button is still seen and used.
void DrawPlainFace(CSurfaceBase& surface, bool pressed)
{
    int w = surface.GetWidth(), h = surface.GetHeight();
    surface.FillRect(nullptr, surface.MakePixel(kPlainEdge));
    RECT inside{1, 1, w - 1, h - 1};
    if (w > 2 && h > 2)
        surface.FillRect(&inside, surface.MakePixel(pressed ? kPlainPressed : kPlainFace));
}

} // namespace

int CSurfaceSpriteModelButton::Create(uint32_t layer, const RECT& rect, int key, CView* parent, int enabled)
{
    m_enabled = enabled ? 1 : 0;
    if (!CSurfaceSpriteView::Create(layer, rect, key, parent))
        return 0;
    SetState(kFaceNormal);
    return 1;
}

int CSurfaceSpriteModelButton::HitTest(POINT point) const { return m_enabled && CSurfaceSpriteView::HitTest(point); }

int CSurfaceSpriteModelButton::SetFocusHighlight(int on)
{
    CView::SetFocusHighlight(on);
    Redraw();
    return 1;
}

int CSurfaceSpriteModelButton::Release()
{
    int r = CSurfaceSpriteView::Release();
    m_state = kFaceNotDrawn;
    return r;
}

int CSurfaceSpriteModelButton::Redraw()
{
    if (!GetPixels())
        return 0;
    CSurface* picture = m_state == kFacePressed && m_pressed ? m_pressed : m_normal;
    if (picture && picture->GetSurface()) {
        BltFrom(picture->GetSurface(), 0, nullptr, nullptr);
    } else {
        CButtonFramePieces* pieces = g_viewManager.GetHooks().framePieces;
        int style = GetHeight() > kShortFrameHeight ? kFrameStyleTall : m_dimmed ? kFrameStyleDimmed : kFrameStyleNormal;
        if (!pieces || !pieces->Draw(*this, style))
            DrawPlainFace(*this, m_state == kFacePressed);
    }
    Invalidate();
    return 1;
}

void CSurfaceSpriteModelButton::SetState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    Redraw();
}

void CSurfaceSpriteModelButton::SetImages(CSurface* normal, CSurface* pressed)
{
    StoreImages(normal, pressed);
    Redraw();
}

void CSurfaceSpriteModelButton::SetDimmed(int dimmed)
{
    dimmed = dimmed ? 1 : 0;
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    Redraw();
}

void CSurfaceSpriteModelButton::SetEnabled(int enabled)
{
    enabled = enabled ? 1 : 0;
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Redraw();
}

void CSurfaceSpriteButton::SetPressed(int on) { SetState(on ? kFacePressed : kFaceNormal); }

void CSurfaceSpriteButton::OnHover(int on)
{
    SetState(on ? kFaceHovered : kFaceNormal);
    CButton::OnHover(on);
}

int CSurfaceSpriteButton::SetFocusHighlight(int on)
{
    CButton::SetFocusHighlight(on);
    Redraw();
    return 1;
}

void CSurfaceSpriteSlideButton::SetPressed(int on) { SetState(on ? kFacePressed : kFaceNormal); }

void CSurfaceSpriteSlideButton::OnHover(int on)
{
    SetState(on ? kFaceHovered : kFaceNormal);
    CViewFrames& frames = g_viewManager.GetFrames();
    if (on)
        frames.Show(kHoverFrame, GetScreenRect(), IsInnermostFocus() ? kFrameOrange : kFrameYellow, this, kFrameOrder);
    else if (frames.GetOwner(kHoverFrame) == this)
        frames.Hide(kHoverFrame);
}
