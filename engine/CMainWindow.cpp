/*
 * Opens the game's window through the platform's video driver, tracks its client rectangle and
 * hands its events to a window procedure. PumpEvents polls the events; the default procedure
 * passes minimising and focus changes on to the display and answers a close request with Destroy.
 * Closing takes two steps: Destroy closes the window and posts the quit, then PumpEvents sees it,
 * marks the window closed and returns 0.
 */
#include "engine/CMainWindow.h"

#include "engine/CDisplayManager.h"
#include "platform/Driver.h"

// "TalveranoⅣ Forvik"
const char kProgramTitle[] = "Talverano\xA5\xB3 Forvik";

CMainWindow g_mainWindow;

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;

CWindowProcedure& DefaultProcedure()
{
    static CWindowProcedure procedure;
    return procedure;
}

} // namespace

void CWindowProcedure::OnEvent(CMainWindow& window, const plat::WindowEvent& event)
{
    switch (event.kind) {
    case plat::WindowEventKind::CloseRequest:
        window.Destroy();
        break;
    case plat::WindowEventKind::Minimised:
        g_displayManager.SetMinimised(1);
        break;
    case plat::WindowEventKind::Restored:
        g_displayManager.SetMinimised(0);
        break;
    case plat::WindowEventKind::FocusLost:
        g_displayManager.SetInactive(1);
        break;
    case plat::WindowEventKind::FocusGained:
        g_displayManager.SetInactive(0);
        break;
    case plat::WindowEventKind::Moved:
        window.UpdateClientRect();
        break;
    case plat::WindowEventKind::Exposed:
        break; // the backend has shown the last frame again
    }
}

CMainWindow::~CMainWindow()
{
    MarkClosed();
    // The backend may be gone already at exit; a window is closed with it.
}

int CMainWindow::Create(int showCommand, int fullScreen)
{
    plat::VideoDriver* video = plat::GetDriver().video;
    if (!video->OpenWindow(kProgramTitle, kClientWidth, kClientHeight, fullScreen != 0))
        return 0;
    // Set before SetFullScreen, which reaches the driver only when there is a window.
    m_window = 1;
    m_quitPosted = 0;
    SetFullScreen(fullScreen);
    UpdateClientRect();
    m_alive = 1;
    return 1;
}

void CMainWindow::SetFullScreen(int fullScreen)
{
    m_fullScreen = fullScreen ? 1 : 0;
    if (m_window)
        plat::GetDriver().video->SetFullScreen(m_fullScreen != 0);
    // The window moved with its new style.
    UpdateClientRect();
}

void CMainWindow::SetClientSize(int width, int height)
{
    if (m_window)
        plat::GetDriver().video->SetClientSize(width, height);
    UpdateClientRect();
}

void CMainWindow::UpdateClientRect()
{
    // Full screen always uses 640 × 480 at the origin, without asking the driver. In window mode
    // with no window open the last rectangle stays.
    if (m_fullScreen)
        m_clientRect = RECT{0, 0, kClientWidth, kClientHeight};
    else if (m_window)
        m_clientRect = plat::GetDriver().video->GetClientRect();
}

void CMainWindow::MarkClosed() { m_alive = 0; }

void CMainWindow::Destroy()
{
    if (m_window)
        plat::GetDriver().video->CloseWindow();
    m_window = 0;
    m_quitPosted = 1;
}

int CMainWindow::PumpEvents()
{
    plat::WindowEvent event;
    // The conditions are tested again after each event, because a handler may call Destroy; events
    // still waiting are then left unpolled.
    while (!m_quitPosted && m_window && plat::GetDriver().video->PollEvent(&event))
        (m_procedure ? *m_procedure : DefaultProcedure()).OnEvent(*this, event);
    if (m_quitPosted) {
        MarkClosed();
        return 0;
    }
    return 1;
}

// Null brings back the default procedure. Only the pointer is kept, so the object must live as
// long as events are pumped through it.
void CMainWindow::SetProcedure(CWindowProcedure* procedure) { m_procedure = procedure; }
