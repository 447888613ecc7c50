/*
 * Keeps the display, input, system pointer and music in step with whether the game is in front.
 * The two flag setters go through Change, which tells the display first and then calls SetActive
 * with the opposite value; SetDialogOpen goes to SetActive directly. `running` also guards against
 * re-entry, and since Reset leaves it 0, these setters do nothing until it is raised.
 */
#include "game/SActivationState.h"

#include "engine/CDisplayManager.h"
#include "engine/CInputManager.h"
#include "game/CSoundManager.h"
#include "platform/Driver.h"
#include "ui/CViewManager.h"

SActivationState g_activationState;

void SActivationState::Reset()
{
    active = 1;
    windowInactive = 0;
    appInactive = 0;
    running = 0;
}

void SActivationState::SetActive(int value)
{
    if (active == value)
        return;
    active = value;
    g_inputManager.SetActive(value);
    g_inputManager.Reacquire();
    plat::GetDriver().video->ShowSystemPointer(!value);
    // The pause nests; this pair always alternates.
    if (value)
        g_soundManager.ResumeMusic();
    else
        g_soundManager.PauseMusic();
    // Change has told the display before this point, so the tests see its new state.
    if (value && g_displayManager.IsReady() && !g_displayManager.IsMinimised() && !g_displayManager.IsInactive())
        g_viewManager.RequestRelease();
}

void SActivationState::Change(int* flag, int on, void (*tellDisplay)(int))
{
    // Brought to 0 or 1 so that the comparison with the stored flag holds for any nonzero
    // argument.
    on = on ? 1 : 0;
    if (!running || *flag == on)
        return;
    *flag = on;
    tellDisplay(on);
    // A setter reached again from inside SetActive does nothing.
    running = 0;
    SetActive(!on);
    running = 1;
}

void SActivationState::SetWindowInactive(int on)
{
    Change(&windowInactive, on, [](int v) { g_displayManager.SetMinimised(v); });
}

void SActivationState::SetAppInactive(int on)
{
    Change(&appInactive, on, [](int v) { g_displayManager.SetInactive(v); });
}

void SActivationState::SetDialogOpen(int open)
{
    if (!running || active == !open)
        return;
    running = 0;
    SetActive(!open);
    running = 1;
}

int IsGameActive()
{
    const SActivationState& s = g_activationState;
    return s.running && !s.windowInactive && !s.appInactive;
}

void SetWindowInactive(int on) { g_activationState.SetWindowInactive(on); }
void SetAppInactive(int on) { g_activationState.SetAppInactive(on); }
