#pragma once
// The program's one window, and the procedure that its events go to.
#include "platform/Types.h"
#include "platform/VideoDriver.h"

// The window's title; every message box of the program carries it too (CP949).
extern const char kProgramTitle[];

// The commands of the windowed menu (File/Exit, Help/Version, Help/Further
// information), handled by the window procedure.
constexpr int kCommandExit = 40001;
constexpr int kCommandVersion = 40003;
constexpr int kCommandHelp = 40005;

class CMainWindow;

// Where the window's events go, one by one, while a loop pumps them. The
// default does what the display needs: minimising and deactivation stop the
// frames (and back the surfaces up), and a close request closes the window
// and posts the quit. The mouse and the keys reach the input manager, not
// the procedure.
class CWindowProcedure {
public:
    virtual ~CWindowProcedure() = default;
    virtual void OnEvent(CMainWindow& window, const plat::WindowEvent& event);
};

class CMainWindow {
public:
    CMainWindow() = default;
    virtual ~CMainWindow();
    CMainWindow(const CMainWindow&) = delete;
    CMainWindow& operator=(const CMainWindow&) = delete;

    // Opens the window with a 640 × 480 client area, centred, windowed or
    // full screen; sets the alive flag. 0 when no window can be made.
    int Create(int showCommand, int fullScreen);
    // Windowed: a captioned window; full screen: the whole desktop.
    void SetFullScreen(int fullScreen);
    // The client area of that size (windowed), its caption kept on the desktop.
    void SetClientSize(int width, int height);
    // Full screen (0, 0, 640, 480); windowed the client area on the desktop.
    void UpdateClientRect();
    // Clears the alive flag: from now on the display neither backs up nor
    // restores surfaces. Every loop that meets the quit calls it.
    void MarkClosed();

    // Closes the window and posts the quit (what a confirmed close does).
    void Destroy();
    // Hands every pending window event to the procedure; 0 once the quit has
    // been posted (the window is then marked closed), else 1.
    int PumpEvents();
    // Null restores the default procedure.
    void SetProcedure(CWindowProcedure* procedure);

    int IsCreated() const { return m_window; }
    int IsAlive() const { return m_alive; }
    int IsFullScreen() const { return m_fullScreen; }
    int IsQuitPosted() const { return m_quitPosted; }
    const RECT& GetClientRect() const { return m_clientRect; }

private:
    int m_window = 0; // 1 while the window exists
    RECT m_clientRect{0, 0, 0, 0};
    int m_alive = 0;
    int m_fullScreen = 0;
    CWindowProcedure* m_procedure = nullptr;
    int m_quitPosted = 0;
};

extern CMainWindow g_mainWindow;
