#pragma once
// The game's window procedure: what the window's events do to the
// activation state, the display, input and the quit question. Minimising
// and restoring make the window inactive and active again; another program
// coming to the front makes the program inactive; a close asks the quit
// question; an uncovered window shows the title picture while the display
// is not drawing.
//
// The window has no menu bar here, so its three commands (exit, the version
// dialog, the help file) are reached only through OnCommand.
#include "engine/CMainWindow.h"

class CMainWindowProc : public CWindowProcedure {
public:
    void OnEvent(CMainWindow& window, const plat::WindowEvent& event) override;
    // Exit (closes at once, no question), version (the version dialog, the
    // music paused meanwhile), help (nothing: there is no help viewer). 1
    // when the command is one of these.
    int OnCommand(CMainWindow& window, int command);
    // The title picture ("Title.tv4" entry 0) centred on white, shown in
    // place of a frame. 0 when the display draws (nothing is painted).
    int PaintTitle();
};

extern CMainWindowProc g_mainWindowProc;
