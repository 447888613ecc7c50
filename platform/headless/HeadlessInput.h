#pragma once
#include "platform/InputDriver.h"

#include <string>
#include <vector>

namespace plat::headless {

// Input played from a script (platform/InputEvent.h): at each poll the
// events of the next frame are taken. The script named by TV4_INPUT_SCRIPT
// is loaded when the backend starts; tests load their own or hand in
// single events for the next poll.
class HeadlessInput final : public InputDriver {
public:
    HeadlessInput();

    void Poll() override;
    void IdleFrame() override { Poll(); }
    bool AreMouseButtonsSwapped() const override { return m_swapped; }

    // A new script, its frame 0 taken by the next poll (the poll count is
    // not reset: script frames count from here). False with a message for
    // a script that does not parse; the running script is kept then.
    bool LoadScript(const std::string& text, std::string* error);
    bool LoadScriptFile(const std::string& path, std::string* error);
    void SetScript(std::vector<InputEvent> events);
    bool HasScript() const { return !m_script.empty(); }
    // The script's events not yet taken.
    size_t GetPendingCount() const { return m_script.size() - m_next; }
    // Taken by the next poll, after that poll's script events.
    void Inject(InputEventKind kind, int32_t a = 0, int32_t b = 0);
    // The desktop's left-handed setting, as the program would find it.
    void SetMouseButtonsSwapped(bool swapped) { m_swapped = swapped; }

private:
    void ToWindow(int which);

    std::vector<InputEvent> m_script;
    size_t m_next = 0;
    uint32_t m_start = 0; // the poll count that script frame 0 falls on
    std::vector<InputEvent> m_injected;
    bool m_swapped = false;
};

} // namespace plat::headless
