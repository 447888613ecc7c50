/*
 * Blocks the caller on a modal full-screen button until a fresh click or key press ends its run.
 */
#include "ui/CWaitTriggerView.h"

#include "engine/CInputManager.h"
#include "engine/CDisplayManager.h"
#include "ui/CViewManager.h"

namespace {

constexpr uint32_t kClickKeys = InputMask(kInputDecide) | InputMask(kInputCancel);

} // namespace

int CWaitTriggerView::OnInput(uint32_t input)
{
    // Once let go, a held key counts again when pressed anew.
    m_held &= input;
    return (input & kClickKeys & ~m_held) ? PressWhenReleased() : 0;
}

void WaitForClick()
{
    CWaitTriggerView view;
    // Read before the modal run starts, so a key still down from earlier is ignored until an input
    // arrives without it.
    view.m_held = g_inputManager.GetButtons(1) & kClickKeys;
    view.Create(RECT{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()}, -1, nullptr);
    view.Show();
    view.RunModal(-1);
    view.Hide();
    view.Detach();
}
