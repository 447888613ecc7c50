#pragma once
// The input of the program, read once a frame: the keyboard, the joystick and
// the two mouse buttons turned into one mask of InputButton bits, the mouse
// position in screen pixels, its movement and the wheel's notches. The frame
// pump polls it once a frame and hands the result to the views; the display
// draws the pointer at the mouse position.
#include "platform/Types.h"

#include <cstdint>

class CMainWindow;

// The bits of the input word, by number.
enum InputButton : int {
    kInputDecide = 0,
    kInputCancel = 1,
    kInputNext = 2,
    kInputPrevious = 3,
    kInputUp = 4,
    kInputRight = 5,
    kInputDown = 6,
    kInputLeft = 7,
    kInputLeftArrow = 8,  // the Left arrow key, not a direction
    kInputRightArrow = 9, // the Right arrow key, not a direction
    kInputF1 = 10,        // to kInputF5 = 14
    kInputF5 = 14,
};

constexpr uint32_t InputMask(int bit) { return 1u << bit; }

class CDInputManager {
public:
    CDInputManager() = default;
    virtual ~CDInputManager();
    CDInputManager(const CDInputManager&) = delete;
    CDInputManager& operator=(const CDInputManager&) = delete;

    // Takes the joystick (unless it reads as pressed now) and the mouse;
    // 1 on success, 0 without a window.
    int Start(CMainWindow* window, int fullScreen);
    // Lets the joystick go; clears the flags and both masks.
    void Stop();
    // After the window's activation changed: the mouse reset and the
    // buttons read once when started.
    void Reacquire();
    // Once a frame: the buttons, then the mouse. 2 when the secondary mouse
    // button is held (cancel is then set in both masks), else 0; 0 unless
    // started.
    int Poll();
    // Both masks cleared, then the joystick and the keyboard read into them.
    void ReadButtons();
    // Both masks cleared, as if nothing had been held at the last poll.
    void ClearButtons() { m_buttons = m_buttonsNow = 0; }
    void ReadMouse();
    // The position becomes the pointer's; movement, wheel and buttons 0.
    void ResetMouse();

    // A bit of the mask held now (now ≠ 0) or held or pressed since the
    // last poll (now = 0), and the whole masks.
    int IsButtonDown(int bit, int now) const;
    uint32_t GetButtons(int now) const { return now ? m_buttonsNow : m_buttons; }

    int IsStarted() const { return m_started; }
    // Whether the program is in front (the activation state keeps it); the
    // window shows the system pointer only while it is not.
    void SetActive(int active) { m_active = active ? 1 : 0; }
    int IsActive() const { return m_active; }
    int IsFullScreen() const { return m_fullScreen; }
    int HasWheel() const { return m_wheelPresent; }
    int HasJoystick() const { return m_joystick; }
    int AreButtonsSwapped() const { return m_buttonsSwapped; }
    // Screen pixels, inside the display.
    POINT GetMousePosition() const { return POINT{m_mouseX, m_mouseY}; }
    // The movement of the last poll.
    POINT GetMouseMovement() const { return POINT{m_mouseDX, m_mouseDY}; }
    // The wheel's notches of the last poll (0 unless the UseWheel setting is
    // on), positive away from the player, and their sum since the last reset.
    int GetWheelNotches() const { return m_wheelNotches; }
    int GetWheelTotal() const { return m_wheelTotal; }
    // Non-zero while held, the swap of the desktop's setting applied.
    int IsPrimaryDown() const { return m_primary; }
    int IsSecondaryDown() const { return m_secondary; }
    // The pointer placed until the next poll, for programs that move it
    // themselves.
    void SetMousePosition(POINT point);

private:
    void ReadJoystick();
    void ReadKeyboard();

    int m_started = 0;
    int m_active = 1;
    int m_fullScreen = 0;
    int m_wheelPresent = 0;
    int m_wheelGranularity = 0; // units of the wheel per notch
    int m_buttonsSwapped = 0;
    int m_mouseX = 0;
    int m_mouseY = 0;
    int m_mouseDX = 0;
    int m_mouseDY = 0;
    int m_wheelTotal = 0;
    int m_wheelNotches = 0;
    int m_primary = 0;
    int m_secondary = 0;
    int m_joystick = 0;             // 1 while a joystick is in use
    uint32_t m_joystickSerial = 0;  // which attached joystick was judged last
    uint32_t m_buttons = 0;         // held, or pressed since the last poll
    uint32_t m_buttonsNow = 0;      // held now
};

// Whether a key (plat::KeyCode) is held, as the keyboard was at the last poll.
int IsKeyDown(int key);
