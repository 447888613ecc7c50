#include "game/CEventAnimOP.h"

#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "game/CSoundManager.h"


int CEventAnimOP::IsRunning() { return m_running && g_mainWindow.IsAlive(); }

void CEventAnimOP::PlayMusic(int track) { g_soundManager.PlayMusic(track, 1, 0); }

void CEventAnimOP::RunToEnd()
{
    // Frame by frame from the animation's start until the last music
    // record's frame, the captions going on meanwhile.
    m_startTick = GetStartTick();
    while (MusicLeft() && IsRunning())
        if (!WaitFrames(CurrentFrame() + 1))
            break;
}

int CEventAnimOP::PumpAnimationEvents()
{
    // The quit closes the window (the pump marks it) and nothing more.
    return g_mainWindow.PumpEvents();
}

int CEventAnimOP::CheckSkip()
{
    if (!m_skippable || !m_running)
        return 0;
    if (!g_inputManager.GetButtons(0) && !g_inputManager.IsPrimaryDown() && !g_inputManager.IsSecondaryDown())
        return 0;
    m_running = 0;
    g_soundManager.StopMusic(kSkipFade);
    return 1;
}
