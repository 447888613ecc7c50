#pragma once
#include "platform/InputDriver.h"

#include <cstdint>
#include <cstdio>
#include <vector>

union SDL_Event;
struct _SDL_Joystick;

namespace plat::sdl {

class SdlEvents;

// Keys, the mouse and its wheel from SDL's events, and SDL's joystick API
// with hot-plugging. Events are turned into the program's input events as
// they are pumped and taken into the state at the next poll. With
// TV4_RECORD_INPUT=path every event taken is also written to that file as
// an input script, which the headless backend plays back.
class SdlInput final : public InputDriver {
public:
    explicit SdlInput(SdlEvents& events);
    ~SdlInput() override { Stop(); }
    // The joystick part of SDL and the recorder; input works without either.
    void Start();
    void Stop();

    void Poll() override;
    void RefuseJoystick() override;

    // An event of the input's kinds, from the pump.
    void Take(const SDL_Event& e);

private:
    void Queue(InputEventKind kind, int32_t a = 0, int32_t b = 0);
    // Takes events into the state, recording them as events of this frame.
    void ApplyPending();
    // Opens the first attached joystick that was not refused, when none is open.
    void OpenJoystick();
    void CloseJoystick();

    SdlEvents& m_events;
    bool m_joystickSubsystem = false;
    std::vector<InputEvent> m_pending;
    std::vector<uint8_t> m_scanDown; // by SDL scancode
    POINT m_lastPointer{-1, -1};
    _SDL_Joystick* m_joystick = nullptr;
    int32_t m_joystickId = -1;
    std::vector<int32_t> m_refused; // SDL instance ids, never reused by SDL
    std::FILE* m_record = nullptr;
};

} // namespace plat::sdl
