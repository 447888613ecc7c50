#pragma once
// The input service of a backend: the keyboard by the program's own key
// codes, the mouse (pointer in frame pixels, three buttons, the wheel in
// notches) and one joystick that may be plugged in and out while running.
//
// Input changes only at Poll: what arrived since the last poll (SDL's events,
// or the events of the next frame of an input script) is taken into the
// state that the reads below return, and the poll count goes up by one. A
// frame of input is one poll: the input manager polls once per frame, so the
// events of script frame N are those taken by the poll that finds the count
// at N (the first poll takes frame 0).
#include "platform/InputEvent.h"
#include "platform/InputState.h"
#include "platform/Types.h"

#include <cstdint>

namespace plat {

class InputDriver {
public:
    virtual ~InputDriver() = default;

    // Takes the input that arrived since the last poll; one frame of input.
    virtual void Poll() = 0;
    // A frame passed while the program stood still and read no input: a
    // script plays that frame all the same (its window events among them),
    // live input just waits.
    virtual void IdleFrame() {}
    uint32_t GetPollCount() const { return m_polls; }

    // Held now (any of the physical keys with that code).
    bool IsKeyDown(int key) const { return m_state.IsKeyDown(key); }
    // Whether the key went down since the last time this was asked for it;
    // asking forgets the press. A key held all along was not pressed again
    // (the desktop's repeat of a held key is no new press).
    bool TakeKeyPress(int key) { return m_state.TakeKeyPress(key); }

    // The pointer, its movement and wheel notches since the last read, and
    // each button held now or pressed since the last read (a click quicker
    // than a frame is still seen for one read).
    MouseReading ReadMouse() { return m_state.ReadMouse(); }
    // Where the pointer is now; motion, wheel and presses are left for the
    // next read.
    PointerPosition GetPointer() const { return m_state.GetPointer(); }
    // Whether the program must exchange the first two buttons itself. The
    // desktop's own left-handed setting is applied before the buttons reach
    // the program, so this is false under SDL.
    virtual bool AreMouseButtonsSwapped() const { return false; }

    const JoystickReading& GetJoystick() const { return m_state.GetJoystick(); }
    // The program will not use the joystick now attached: it is let go and
    // not taken again until it is plugged in anew; another one may be taken.
    virtual void RefuseJoystick() { m_state.Detach(); }

protected:
    // The state after an event; every backend feeds its input through here.
    void Apply(const InputEvent& e) { m_state.Apply(e); }
    void CountPoll() { ++m_polls; }

private:
    InputState m_state;
    uint32_t m_polls = 0;
};

} // namespace plat
