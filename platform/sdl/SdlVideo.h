#pragma once
#include "platform/FrameCapture.h"
#include "platform/VideoDriver.h"

#include <deque>
#include <string>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace plat::sdl {

class SdlEvents;

// The window through SDL: each frame is uploaded into a streaming texture of
// the frame's format and drawn over the window's renderer at the frame's
// logical size, letterboxed and scaled nearest-neighbour.
class SdlVideo final : public VideoDriver {
public:
    ~SdlVideo() override { Stop(); }
    // Closes the window and SDL's video part (the backend calls it before
    // SDL itself stops).
    void Stop();

    // False without a real display, also when SDL would fall back to its
    // offscreen or dummy driver.
    bool IsAvailable() override;
    bool OpenWindow(const char* title, int width, int height, bool fullScreen) override;
    void CloseWindow() override;
    bool IsWindowOpen() const override { return m_window != nullptr; }
    bool SetFullScreen(bool fullScreen) override;
    void SetClientSize(int width, int height) override;
    RECT GetClientRect() const override;
    SIZE GetDesktopSize() const override;
    PixelFormat GetFrameFormat() const override { return Format565(); }
    bool Present(const std::shared_ptr<PixelSurface>& frame) override;
    bool StartCapture(const std::string& folder) override;
    bool PollEvent(WindowEvent* out) override;
    int ShowMessage(const char* title, const char* text, MessageButtons buttons, MessageIcon icon) override;
    void ShowSystemPointer(bool shown) override;

    // The pump of SDL's queue that this driver shares with the input.
    void SetEvents(SdlEvents* events) { m_pump = events; }
    // A window event from the pump, kept for PollEvent.
    void Take(const SDL_Event& e);

private:
    bool InitVideo();
    // After a change to full screen: waits for the window to cover the
    // screen, and shows it as a window when it never does.
    void SettleFullScreen();
    bool MakeTexture(int width, int height);
    // Draws the texture over the window; with a capture running, reads the
    // drawn picture back before showing it.
    bool Render(bool capture);
    bool Translate(const SDL_Event& e, WindowEvent* out);

    bool m_subsystem = false;
    bool m_toldNoDisplay = false;
    bool m_fullScreenRefused = false; // full screen was asked for and the window never grew
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    SIZE m_frame{0, 0};
    SdlEvents* m_pump = nullptr;
    std::deque<WindowEvent> m_events;
    bool m_pumped = false;
    FrameCapture m_capture;
};

} // namespace plat::sdl
