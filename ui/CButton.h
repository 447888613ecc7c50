#pragma once
// A rectangle that can be pressed: by the decide key while it has the focus,
// by the mouse, or by code. A press plays its sound and tells the parent
// (whose default ends its modal run with the button's key). The focus and
// hover frames go around it; the mouse's pressed look is SetPressed's.
// The rectangle part is a virtual base, shared with the sprite side of the
// buttons that draw themselves.
#include "ui/CRectView.h"

class CButton : public virtual CRectView {
public:
    // A trigger by a key (no point) or by the mouse at `point`, with sound 15.
    virtual void Press(const POINT* point);
    virtual int HasFocusFrame() const { return 1; }
    virtual int HasHoverFrame() const { return 1; }
    // The pressed look on or off.
    virtual void SetPressed(int on) {}

    void OnHover(int on) override;
    int OnMouseDown(POINT point) override;
    int OnMouseUp(POINT point) override;
    void OnMouseMove(POINT point) override;
    // The decide key presses it once every key is up; other input is the
    // business of the views around it.
    int OnInput(uint32_t input) override;
    int SetFocusHighlight(int on) override;
    void OnCaptureEnd() override;
    // A button tells its parent itself; it hands no trigger to a child.
    void Trigger(const STriggerState& trigger) override;

    int IsPressed() const { return m_pressed; }

protected:
    // The pressed flag and look together.
    void ShowPressed(int on);
    // Once every key and mouse button is up, a press by key; 1.
    int PressWhenReleased();

private:
    int m_pressed = 0;
};
