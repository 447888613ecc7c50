// Any bytes as an input script, played into the input state.
#include "platform/InputEvent.h"
#include "platform/InputState.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<plat::InputEvent> events;
    std::string error;
    if (!plat::ParseInputScript(std::string(reinterpret_cast<const char*>(data), size), &events, &error))
        return 0;
    plat::InputState state;
    for (const plat::InputEvent& e : events) {
        state.Apply(e);
        // What is written reads back as the same event.
        std::vector<plat::InputEvent> back;
        if (!plat::ParseInputScript(plat::FormatInputEvent(e), &back, &error) || back.size() != 1 ||
            back[0].kind != e.kind || back[0].a != e.a || back[0].b != e.b || back[0].frame != e.frame)
            __builtin_trap();
    }
    state.ReadMouse();
    return 0;
}
