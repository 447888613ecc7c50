#pragma once
// An invisible button over the whole screen that waits for a click or the
// decide or cancel key.
#include "ui/CPushButton.h"

class CWaitTriggerView : public CPushButton {
public:
    int IsModal() const override { return 1; }
    // Ends its own modal run, silently.
    void Press(const POINT* point) override { EndModal(GetResult()); }
    int HasFocusFrame() const override { return 0; }
    int HasHoverFrame() const override { return 0; }
    // Decide or cancel: once every key and button is up, pressed. A key
    // (or the right button) already held when the wait began was pressed
    // for what came before: its release is no click here.
    int OnInput(uint32_t input) override;

private:
    uint32_t m_held = 0;
    friend void WaitForClick();
};

// Runs a CWaitTriggerView over the whole screen until it is clicked (down
// and up over it) or the decide or cancel key is pressed.
void WaitForClick();
