#pragma once
// A button pressed as soon as the mouse button goes down on it, and again
// and again while it is held (after 450 ms, then every 150 ms), wherever the
// pointer goes meanwhile.
#include "ui/CButton.h"

// The repeat delays of repeat buttons: 450 ms the first time, then 150.
uint32_t GetRepeatButtonDelay(int repeat);

class CRepeatButton : public virtual CButton {
public:
    CRepeatButton() = default;
    ~CRepeatButton() override = default;

    uint32_t GetRepeatDelay(int repeat) const override { return GetRepeatButtonDelay(repeat); }
    int OnMouseDown(POINT point) override;
    int OnMouseUp(POINT point) override { return CButton::OnMouseUp(point); }
    void OnMouseMove(POINT point) override {}
    void OnCapturedMove(POINT point, int left, int right) override;
};
