/*
 * Turns window events into calls on the activation state, the input manager and the quit question,
 * and answers the window's commands. Minimise and focus events only pass on a flag; the activation
 * state decides whether anything changes. An exposed window is given the title picture, which is
 * composed on a canvas, copied into a frame and handed to the video driver.
 */
#include "game/MainWindowProc.h"

#include "engine/CDisplayManager.h"
#include "engine/CInputManager.h"
#include "engine/CSurface.h"
#include "game/CAboutDialog.h"
#include "game/CMoviePlayer.h"
#include "game/ConfirmQuit.h"
#include "game/SActivationState.h"
#include "platform/Driver.h"

CMainWindowProc g_mainWindowProc;

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// All three must hold, so PaintTitle may paint before the display is ready and while it is
// minimised or inactive.
bool DisplayDraws()
{
    return g_displayManager.IsReady() && !g_displayManager.IsMinimised() && !g_displayManager.IsInactive();
}

} // namespace

void CMainWindowProc::OnEvent(CMainWindow& window, const plat::WindowEvent& event)
{
    switch (event.kind) {
    case plat::WindowEventKind::CloseRequest:
        if (ConfirmQuit(1))
            window.Destroy();
        else
            g_inputManager.Reacquire(); // the game goes on
        break;
    case plat::WindowEventKind::Minimised:
        SetWindowInactive(1);
        break;
    case plat::WindowEventKind::Restored:
        SetWindowInactive(0);
        break;
    case plat::WindowEventKind::FocusLost:
        SetAppInactive(1);
        break;
    case plat::WindowEventKind::FocusGained:
        SetAppInactive(0);
        break;
    case plat::WindowEventKind::Moved:
        window.UpdateClientRect();
        break;
    case plat::WindowEventKind::Exposed:
        PaintTitle();
        break;
    }
}

int CMainWindowProc::OnCommand(CMainWindow& window, int command)
{
    switch (command) {
    case kCommandExit:
        window.Destroy();
        return 1;
    case kCommandVersion:
        // The two calls belong together: without the second, the game would stay inactive and its
        // music paused after the dialog.
        g_activationState.SetDialogOpen(1);
        RunAboutDialog();
        g_activationState.SetDialogOpen(0);
        return 1;
    case kCommandHelp:
        return 1;
    default:
        return 0;
    }
}

int CMainWindowProc::PaintTitle()
{
    // A movie shows its own pictures.
    if (DisplayDraws() || g_moviePlayer.IsPlaying())
        return 0;
    plat::VideoDriver* video = plat::GetDriver().video;
    CSurface canvas, title;
    if (!canvas.Create(SIZE{kScreenWidth, kScreenHeight}))
        return 0;
    canvas.FillRect(nullptr, canvas.MakePixel(MakeColourRef(255, 255, 255)));
    // If the picture does not load, the plain white canvas is still presented.
    if (title.LoadBitmapEntry("Title.tv4", 0, 0)) {
        // A picture of 400 by 300 goes to (120, 90).
        POINT at{(kScreenWidth - title.GetWidth()) / 2, (kScreenHeight - title.GetHeight()) / 2};
        canvas.BltFastFrom(title.GetSurface(), 0, &at, nullptr);
    }
    // The driver gets a separate surface in its own frame format, not the canvas itself.
    auto frame = plat::PixelSurface::Create(kScreenWidth, kScreenHeight, video->GetFrameFormat());
    if (!frame || !canvas.GetSurface() || !plat::CopySurface(*frame, *canvas.GetSurface()))
        return 0;
    video->Present(frame);
    return 1;
}
