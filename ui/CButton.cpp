/*
 * Turns presses by key, mouse or code into one trigger that plays a sound and goes to the parent
 * view. A mouse press takes the capture, moves switch the pressed look as the pointer leaves and
 * returns, and the end of the capture clears it.
 */
#include "ui/CButton.h"

#include "engine/CDInputManager.h"
#include "ui/CViewManager.h"

void CButton::Press(const POINT* point)
{
    STriggerState trigger(point ? 0 : 1, kSoundDecide, point ? *point : POINT{0, 0});
    Trigger(trigger);
}

void CButton::Trigger(const STriggerState& trigger)
{
    // The sound plays even for a button without a parent.
    g_viewManager.PlaySound(trigger.code);
    if (CView* parent = GetParent())
        parent->OnChildTrigger(this, GetKey(), trigger);
}

void CButton::ShowPressed(int on)
{
    m_pressed = on;
    SetPressed(on);
}

void CButton::OnHover(int on)
{
    if (!HasHoverFrame())
        return;
    CViewFrames& frames = g_viewManager.GetFrames();
    // Orange means hover and innermost focus together; hover alone is yellow. SetFocusHighlight
    // uses orange likewise, with red for focus alone.
    if (on)
        frames.Show(kHoverFrame, GetScreenRect(), IsInnermostFocus() ? kFrameOrange : kFrameYellow, this, kFrameOrder);
    else
        frames.Hide(kHoverFrame);
}

int CButton::SetFocusHighlight(int on)
{
    CView::SetFocusHighlight(on);
    if (HasFocusFrame()) {
        CViewFrames& frames = g_viewManager.GetFrames();
        if (on)
            frames.Show(kFocusFrame, GetScreenRect(), IsHovered() ? kFrameOrange : kFrameRed, this, kFrameOrder);
        else
            frames.Hide(kFocusFrame);
    }
    return 1;
}

int CButton::OnMouseDown(POINT point)
{
    g_viewManager.SetCapture(this);
    ShowPressed(1);
    return 1;
}

void CButton::OnMouseMove(POINT point)
{
    // A pointer dragged in from elsewhere must not press a button that did not take the capture.
    if (g_viewManager.GetCapture() != this)
        return;
    int inside = HitTest(point);
    if (inside && !m_pressed)
        ShowPressed(1);
    else if (!inside && m_pressed)
        ShowPressed(0);
}

int CButton::OnMouseUp(POINT point) { return CRectView::OnMouseUp(point); }

void CButton::OnCaptureEnd()
{
    if (m_pressed)
        ShowPressed(0);
}

int CButton::OnInput(uint32_t input) { return (input & InputMask(kInputDecide)) ? PressWhenReleased() : 0; }

int CButton::PressWhenReleased()
{
    // The button may be gone when the wait ends, so the watch is tested before Press touches it.
    CViewWatch self(this);
    WaitForInputRelease();
    if (self)
        Press(nullptr);
    return 1;
}
