/*
 * Feeds a program scripted and injected input in place of real devices. The constructor or a
 * loader hands events to SetScript, which sorts them by frame and ties frame 0 to the current poll
 * count. Poll then delivers the script events that are due, followed by the injected ones; the
 * script's window events go through the headless video driver's queue instead.
 */
#include "platform/headless/HeadlessInput.h"

#include "platform/headless/Headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace plat::headless {

HeadlessInput::HeadlessInput()
{
    // A replay for any program that runs headless.
    if (const char* path = std::getenv("TV4_INPUT_SCRIPT"); path && *path) {
        std::string error;
        // A script that fails to load is reported, and the program runs on without it.
        if (!LoadScriptFile(path, &error))
            std::fprintf(stderr, "input script not played: %s\n", error.c_str());
    }
}

void HeadlessInput::Poll()
{
    uint32_t frame = GetPollCount() - m_start;
    while (m_next < m_script.size() && m_script[m_next].frame <= frame) {
        const InputEvent& e = m_script[m_next++];
        if (e.kind == InputEventKind::Window)
            ToWindow(e.a);
        else
            Apply(e);
    }
    for (const InputEvent& e : m_injected)
        Apply(e);
    m_injected.clear();
    // Counted last, so the first poll after SetScript finds a difference of 0 and takes frame 0.
    CountPoll();
}

void HeadlessInput::ToWindow(int which)
{
    // The window sees the event at its next pump, as it would a real one.
    static constexpr WindowEventKind kKinds[kScriptWindowEventCount] = {
        WindowEventKind::CloseRequest, WindowEventKind::Minimised, WindowEventKind::Restored,
        WindowEventKind::FocusLost, WindowEventKind::FocusGained};
    // Without a headless video driver, or with a number outside the table, the event is dropped.
    if (HeadlessVideo* video = GetVideo(); video && which >= 0 && which < kScriptWindowEventCount)
        video->InjectEvent(WindowEvent{kKinds[which]});
}

bool HeadlessInput::LoadScript(const std::string& text, std::string* error)
{
    std::vector<InputEvent> events;
    if (!ParseInputScript(text, &events, error))
        return false;
    SetScript(std::move(events));
    return true;
}

bool HeadlessInput::LoadScriptFile(const std::string& path, std::string* error)
{
    std::vector<InputEvent> events;
    if (!LoadInputScript(path, &events, error))
        return false;
    SetScript(std::move(events));
    return true;
}

void HeadlessInput::SetScript(std::vector<InputEvent> events)
{
    m_script = std::move(events);
    // Stable, so events of one frame keep their script order: a press and a release both on frame
    // 5 must not change places.
    std::stable_sort(m_script.begin(), m_script.end(),
                     [](const InputEvent& x, const InputEvent& y) { return x.frame < y.frame; });
    m_next = 0;
    m_start = GetPollCount();
}

void HeadlessInput::Inject(InputEventKind kind, int32_t a, int32_t b)
{
    InputEvent e;
    e.kind = kind;
    e.a = a;
    e.b = b;
    m_injected.push_back(e);
}

} // namespace plat::headless
