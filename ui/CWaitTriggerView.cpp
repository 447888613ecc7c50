#include "ui/CWaitTriggerView.h"

#include "engine/CDInputManager.h"
#include "engine/CDisplayManager.h"
#include "ui/CViewManager.h"

int CWaitTriggerView::OnInput(uint32_t input)
{
    return (input & (InputMask(kInputDecide) | InputMask(kInputCancel))) ? PressWhenReleased() : 0;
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
