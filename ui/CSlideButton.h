#pragma once
// The thumb of a scroll bar: grabbed with the mouse, it reports each wanted
// new top-left, kept within its limits, to its parent (OnChildTrigger with
// the point as the trigger's position) and leaves the moving to the parent.
#include "ui/CRectView.h"

class CSlideButton : public virtual CRectView {
public:
    // The pressed look on or off.
    virtual void SetPressed(int on) {}

    int OnMouseDown(POINT point) override;
    int OnMouseUp(POINT point) override;
    void OnMouseMove(POINT point) override;
    void OnCaptureEnd() override;

    // The range of its top-left, parent co-ordinates; its owner sets it.
    void SetLimits(int minX, int minY, int maxX, int maxY);
    int IsPressed() const { return m_pressed; }
    POINT GetGrabPoint() const { return m_grab; }

private:
    int m_pressed = 0;
    POINT m_grab{0, 0};
    int m_minX = 0;
    int m_minY = 0;
    int m_maxX = 0;
    int m_maxY = 0;
};
