#pragma once
// The button of nearly every screen: pressed when the mouse button goes up
// over it after going down on it.
#include "ui/CButton.h"

class CPushButton : public CButton {
public:
    CPushButton() = default;
    ~CPushButton() override = default;

    // 1: a release outside the button presses it too.
    virtual int TriggersOutside() const { return 0; }

    int OnMouseUp(POINT point) override;
};
