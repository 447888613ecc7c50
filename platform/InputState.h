#pragma once
// The input as the events have left it: keys held, presses not yet asked
// for, the pointer, the buttons, wheel notches and motion not yet read, and
// the joystick. Both backends keep theirs in one of these, so that an event
// means the same to each.
#include "platform/InputEvent.h"
#include "platform/Types.h"

#include <array>
#include <cstdint>

namespace plat {

struct PointerPosition {
    POINT position{0, 0}; // frame pixels; may lie outside the frame
    bool inside = false;  // in the window and inside the frame
};

struct MouseReading {
    PointerPosition pointer;
    POINT motion{0, 0};   // pixels moved since the last read
    int32_t wheel = 0;    // notches since the last read, positive away from the player
    uint32_t buttons = 0; // bit MouseButton: held now or pressed since the last read
};

struct JoystickReading {
    bool attached = false;
    uint32_t serial = 0; // goes up with every joystick attached
    int32_t axes[kJoystickAxisCount] = {0, 0};
    uint32_t buttons = 0; // bit n: button n held
};

class InputState {
public:
    // The frame the pointer's position is judged inside of.
    static constexpr int kFrameWidth = 640;
    static constexpr int kFrameHeight = 480;

    // Events with a key, button or axis outside the ranges are ignored.
    void Apply(const InputEvent& e);

    bool IsKeyDown(int key) const;
    bool TakeKeyPress(int key);
    MouseReading ReadMouse();
    PointerPosition GetPointer() const { return m_pointer; }
    const JoystickReading& GetJoystick() const { return m_joystick; }
    // The joystick is no longer attached (its later events are ignored).
    void Detach();

private:
    // Held counts: one key code may be on several physical keys.
    std::array<uint8_t, kKeyCodeCount> m_held{};
    std::array<uint8_t, kKeyCodeCount> m_pressed{};
    PointerPosition m_pointer;
    POINT m_readAt{0, 0};
    int32_t m_wheel = 0;
    uint32_t m_buttons = 0;
    uint32_t m_buttonPresses = 0;
    JoystickReading m_joystick;
};

} // namespace plat
