#pragma once
#include "platform/FrameCapture.h"
#include "platform/VideoDriver.h"

#include <deque>
#include <string>
#include <vector>

namespace plat::headless {

// A window that exists only as state: frames are kept (the last one readable
// at any time) and written as PNG files while a capture runs; window events
// are queued by tests; message boxes are recorded and answered from a
// preset answer.
class HeadlessVideo final : public VideoDriver {
public:
    struct Message {
        std::string title; // CP949, as given
        std::string text;
        MessageButtons buttons;
        MessageIcon icon;
    };

    bool IsAvailable() override { return m_available; }
    bool OpenWindow(const char* title, int width, int height, bool fullScreen) override;
    void CloseWindow() override;
    bool IsWindowOpen() const override { return m_open; }
    bool SetFullScreen(bool fullScreen) override;
    void SetClientSize(int width, int height) override;
    RECT GetClientRect() const override;
    SIZE GetDesktopSize() const override { return m_desktop; }
    PixelFormat GetFrameFormat() const override { return m_format; }
    int GetFrameDepth() const override { return m_depth; }
    bool Present(const std::shared_ptr<PixelSurface>& frame) override;
    bool StartCapture(const std::string& folder) override;
    bool PollEvent(WindowEvent* out) override;
    int ShowMessage(const char* title, const char* text, MessageButtons buttons, MessageIcon icon) override;
    void DebugOutput(const char* line) override;
    void ShowSystemPointer(bool shown) override { m_systemPointer = shown; }

    // Test controls.
    void SetAvailable(bool available) { m_available = available; }
    void SetDesktopSize(SIZE size) { m_desktop = size; }
    void SetFrameFormat(const PixelFormat& format) { m_format = format; }
    // The depth a windowed display finds (the frames stay 16-bit).
    void SetFrameDepth(int depth) { m_depth = depth; }
    void InjectEvent(const WindowEvent& e) { m_events.push_back(e); }
    // The answer every later message box gives (kAnswerOk by default; a
    // Yes/No box given kAnswerOk answers Yes).
    void SetMessageAnswer(int answer) { m_answer = answer; }
    std::vector<Message> TakeMessages();
    std::vector<std::string> TakeDebugLines();

    const std::string& GetTitle() const { return m_title; }
    bool IsFullScreen() const { return m_fullScreen; }
    // The last frame shown, null before the first; it stays what was shown
    // until the next Present.
    const PixelSurface* GetLastFrame() const { return m_last.get(); }
    int GetPresentCount() const { return m_presents; }
    bool IsSystemPointerShown() const { return m_systemPointer; }

private:
    bool m_available = true;
    bool m_open = false;
    bool m_fullScreen = false;
    bool m_systemPointer = false;
    std::string m_title;
    SIZE m_client{640, 480};
    POINT m_position{192, 144};
    SIZE m_desktop{1024, 768};
    PixelFormat m_format = Format565();
    int m_depth = 16;
    std::shared_ptr<PixelSurface> m_last;
    int m_presents = 0;
    FrameCapture m_capture;
    std::deque<WindowEvent> m_events;
    int m_answer = kAnswerOk;
    std::vector<Message> m_messages;
    std::vector<std::string> m_debugLines;
};

} // namespace plat::headless
