#pragma once
// The button of nearly every screen: pressed when the mouse button goes up
// over it after going down on it. The button part is a virtual base, so that
// a button that draws itself (ui/CSurfaceSpriteButton.h) has one of it.
#include "ui/CButton.h"

class CPushButton : public virtual CButton {
public:
    CPushButton() = default;
    ~CPushButton() override = default;

    // 1: a release outside the button presses it too.
    virtual int TriggersOutside() const { return 0; }

    int OnMouseUp(POINT point) override;
};
