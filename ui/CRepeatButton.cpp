#include "ui/CRepeatButton.h"

namespace {

// The key-repeat code of the held mouse button.
constexpr int kMouseRepeatCode = 0;

} // namespace

uint32_t GetRepeatButtonDelay(int repeat) { return repeat ? 150 : 450; }

int CRepeatButton::OnMouseDown(POINT point)
{
    // The press may end the screen and the button with it.
    CViewWatch self(this);
    Press(&point);
    if (!self)
        return 1;
    StartKeyRepeat(kMouseRepeatCode, 0);
    return CButton::OnMouseDown(point);
}

void CRepeatButton::OnCapturedMove(POINT point, int left, int right)
{
    int repeat = 0;
    if (!CheckKeyRepeat(kMouseRepeatCode, &repeat))
        return;
    CViewWatch self(this);
    Press(&point);
    if (self)
        StartKeyRepeat(kMouseRepeatCode, 1);
}
