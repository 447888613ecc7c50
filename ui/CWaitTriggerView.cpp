#include "ui/CWaitTriggerView.h"

#include "engine/CDInputManager.h"
#include "engine/CDisplayManager.h"
#include "ui/CViewManager.h"

int CWaitTriggerView::OnInput(uint32_t input)
{
    if (!(input & (InputMask(kInputDecide) | InputMask(kInputCancel))))
        return 0;
    CViewWatch self(this);
    WaitForInputRelease();
    if (self)
        Press(nullptr);
    return 1;
}

void WaitForClick()
{
    CWaitTriggerView view;
    view.Create(RECT{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()}, -1, nullptr);
    view.Show();
    view.RunModal(-1);
    view.Hide();
    view.Detach();
}
