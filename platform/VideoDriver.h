#pragma once
// The video service of a backend: the program's one window, the frames shown
// in it, the window's events, message boxes and the debugger output line.
// Frames are 16-bit surfaces of the window's client size; the backend scales
// them to the window (full screen: the whole desktop, the aspect kept, every
// pixel a sharp square or rectangle).
#include "platform/Types.h"
#include "platform/image/PixelFormat.h"
#include "platform/image/PixelSurface.h"

#include <memory>
#include <string>

namespace plat {

enum class WindowEventKind {
    CloseRequest, // the player asked to close the window
    Minimised,
    Restored,     // back from the minimised state
    FocusLost,    // another program is in front
    FocusGained,
    Exposed,      // the window was uncovered; the backend has shown the last frame again
    Moved,        // x, y: where the window is now
};

struct WindowEvent {
    WindowEventKind kind;
    int32_t x = 0;
    int32_t y = 0;
};

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Warning, Error };
// The answers of a message box, numbered as the program compares them.
enum MessageAnswer : int { kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

class VideoDriver {
public:
    virtual ~VideoDriver() = default;

    // Whether windows and frames can be shown at all.
    virtual bool IsAvailable() = 0;

    // The one window, its client area width × height, centred on the desktop;
    // the title is CP949. Opening an open window only changes its title.
    virtual bool OpenWindow(const char* title, int width, int height, bool fullScreen) = 0;
    virtual void CloseWindow() = 0;
    virtual bool IsWindowOpen() const = 0;
    // A captioned window of the frame's size, or the whole desktop.
    virtual bool SetFullScreen(bool fullScreen) = 0;
    // Windowed: resizes the client area and moves the window right or down
    // until its frame lies inside the desktop's usable area.
    virtual void SetClientSize(int width, int height) = 0;
    // The client area in desktop co-ordinates.
    virtual RECT GetClientRect() const = 0;
    virtual SIZE GetDesktopSize() const = 0;

    // The pixel format the window shows frames in, and its depth in bits.
    virtual PixelFormat GetFrameFormat() const = 0;
    virtual int GetFrameDepth() const { return 16; }

    // Shows a frame; false when nothing could be shown. The surface is only
    // read, and not written by the caller until the next Present.
    virtual bool Present(const std::shared_ptr<PixelSurface>& frame) = 0;

    // From now on every shown frame is also written to DIR/frame0000.png,
    // frame0001.png, ... as the window shows it; an empty folder stops.
    virtual bool StartCapture(const std::string& folder) = 0;

    // The next pending window event; false when there is none.
    virtual bool PollEvent(WindowEvent* out) = 0;

    // A modal message box over the window; title and text are CP949. Returns
    // a MessageAnswer.
    virtual int ShowMessage(const char* title, const char* text, MessageButtons buttons, MessageIcon icon) = 0;
    // Whether the desktop's own pointer shows over the window: hidden while
    // the game draws its own, shown while the game is inactive.
    virtual void ShowSystemPointer(bool shown) {}
    // One line of diagnostics for a developer, never shown to the player.
    virtual void DebugOutput(const char* line);
};

} // namespace plat
