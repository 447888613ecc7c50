/*
 * Folds a stream of events into the present state of keys, mouse and joystick. Events enter
 * through Apply; TakeKeyPress and ReadMouse then hand out what has gathered and clear it, while
 * IsKeyDown only looks. Two callers that both take or read therefore share one supply.
 */
#include "platform/InputState.h"

namespace plat {
namespace {

bool IsKey(int32_t key) { return key > 0 && key < kKeyCodeCount; }

} // namespace

void InputState::Apply(const InputEvent& e)
{
    switch (e.kind) {
    case InputEventKind::KeyDown:
        // The count stops at 255, as one more would wrap the byte to 0 and a held key would read
        // as up.
        if (IsKey(e.a) && m_held[size_t(e.a)] < 255) {
            ++m_held[size_t(e.a)];
            m_pressed[size_t(e.a)] = 1;
        }
        break;
    case InputEventKind::KeyUp:
        // Two downs and one up leave 1, so the key still counts as held. An up without a down is
        // ignored rather than wrapping to 255.
        if (IsKey(e.a) && m_held[size_t(e.a)] > 0)
            --m_held[size_t(e.a)];
        break;
    case InputEventKind::Move:
        m_pointer.position = POINT{e.a, e.b};
        m_pointer.inside = e.a >= 0 && e.a < kFrameWidth && e.b >= 0 && e.b < kFrameHeight;
        break;
    case InputEventKind::Leave:
        m_pointer.inside = false;
        break;
    case InputEventKind::ButtonDown:
        if (e.a >= 0 && e.a < kMouseButtonCount) {
            m_buttons |= 1u << e.a;
            m_buttonPresses |= 1u << e.a;
        }
        break;
    case InputEventKind::ButtonUp:
        if (e.a >= 0 && e.a < kMouseButtonCount)
            m_buttons &= ~(1u << e.a);
        break;
    case InputEventKind::Wheel:
        m_wheel += e.a;
        break;
    case InputEventKind::JoyPlug:
        // Starts from a fresh reading, so axes and buttons of the joystick before do not carry
        // over.
        m_joystick = JoystickReading{true, m_joystick.serial + 1};
        break;
    case InputEventKind::JoyUnplug:
        Detach();
        break;
    case InputEventKind::JoyAxis:
        if (m_joystick.attached && e.a >= 0 && e.a < kJoystickAxisCount)
            m_joystick.axes[e.a] = e.b;
        break;
    case InputEventKind::JoyButtonDown:
    case InputEventKind::JoyButtonUp:
        if (m_joystick.attached && e.a >= 0 && e.a < kJoystickButtonCount) {
            uint32_t bit = 1u << e.a;
            m_joystick.buttons = e.kind == InputEventKind::JoyButtonDown ? m_joystick.buttons | bit
                                                                          : m_joystick.buttons & ~bit;
        }
        break;
    case InputEventKind::Window:
        break; // the window's, not the input's
    }
}

bool InputState::IsKeyDown(int key) const { return IsKey(key) && m_held[size_t(key)] > 0; }

bool InputState::TakeKeyPress(int key)
{
    if (!IsKey(key) || !m_pressed[size_t(key)])
        return false;
    m_pressed[size_t(key)] = 0;
    return true;
}

MouseReading InputState::ReadMouse()
{
    MouseReading r;
    r.pointer = m_pointer;
    r.motion = POINT{m_pointer.position.x - m_readAt.x, m_pointer.position.y - m_readAt.y};
    r.wheel = m_wheel;
    // A click that began and ended between two reads has left m_buttons, but still shows through
    // m_buttonPresses.
    r.buttons = m_buttons | m_buttonPresses;
    m_readAt = m_pointer.position;
    m_wheel = 0;
    m_buttonPresses = 0;
    return r;
}

void InputState::Detach()
{
    // The serial outlives the reset, so the next joystick plugged in gets a new number.
    uint32_t serial = m_joystick.serial;
    m_joystick = JoystickReading{};
    m_joystick.serial = serial;
}

} // namespace plat
