/*
 * Stands in for a real window by keeping its state in members that tests can set and read. Window
 * calls change the size, place and mode, Present keeps the frame and passes it to a running
 * capture, and PollEvent hands out queued events oldest first. Message boxes and debug lines pile
 * up until a Take call empties their list.
 */
#include "platform/headless/HeadlessVideo.h"

#include <algorithm>

namespace plat::headless {

bool HeadlessVideo::OpenWindow(const char* title, int width, int height, bool fullScreen)
{
    if (!m_available || width < 1 || height < 1)
        return false;
    m_title = title ? title : "";
    // A window already open takes the new title but keeps its size, place and mode.
    if (!m_open) {
        m_client = SIZE{width, height};
        // 640 by 480 on a desktop of 1024 by 768 lands at 192, 144; a window larger than the
        // desktop starts at 0.
        m_position = POINT{std::max(0, (m_desktop.cx - width) / 2), std::max(0, (m_desktop.cy - height) / 2)};
        m_fullScreen = fullScreen;
        m_open = true;
    }
    return true;
}

void HeadlessVideo::CloseWindow()
{
    m_open = false;
    m_events.clear();
}

bool HeadlessVideo::SetFullScreen(bool fullScreen)
{
    if (!m_open)
        return false;
    m_fullScreen = fullScreen;
    return true;
}

void HeadlessVideo::SetClientSize(int width, int height)
{
    if (m_open && !m_fullScreen && width > 0 && height > 0)
        m_client = SIZE{width, height};
}

RECT HeadlessVideo::GetClientRect() const
{
    // m_client is left alone in full screen, so going back to a window restores the old size.
    if (m_fullScreen)
        return RECT{0, 0, m_desktop.cx, m_desktop.cy};
    return RECT{m_position.x, m_position.y, m_position.x + m_client.cx, m_position.y + m_client.cy};
}

bool HeadlessVideo::Present(const std::shared_ptr<PixelSurface>& frame)
{
    if (!m_open || !frame || frame->IsLost())
        return false;
    // The caller leaves the frame alone until the next Present, so keeping
    // the surface itself is keeping what was shown.
    m_last = frame;
    ++m_presents;
    // The frame is already kept and counted here; a failed write returns false without undoing
    // either.
    if (m_capture.Active() && !m_capture.Write(*frame))
        return false;
    return true;
}

bool HeadlessVideo::StartCapture(const std::string& folder)
{
    m_capture.Start(folder);
    return true;
}

bool HeadlessVideo::PollEvent(WindowEvent* out)
{
    if (m_events.empty() || !out)
        return false;
    *out = m_events.front();
    m_events.pop_front();
    return true;
}

int HeadlessVideo::ShowMessage(const char* title, const char* text, MessageButtons buttons, MessageIcon icon)
{
    m_messages.push_back(Message{title ? title : "", text ? text : "", buttons, icon});
    if (buttons == MessageButtons::Ok)
        return kAnswerOk;
    return m_answer == kAnswerNo ? kAnswerNo : kAnswerYes;
}

void HeadlessVideo::DebugOutput(const char* line)
{
    if (line)
        m_debugLines.emplace_back(line);
}

std::vector<HeadlessVideo::Message> HeadlessVideo::TakeMessages()
{
    std::vector<Message> out;
    out.swap(m_messages);
    return out;
}

std::vector<std::string> HeadlessVideo::TakeDebugLines()
{
    std::vector<std::string> out;
    out.swap(m_debugLines);
    return out;
}

} // namespace plat::headless
