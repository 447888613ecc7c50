#pragma once
// One change of the input, the program's key codes, and the input script: a
// small text file of such changes, frame by frame, that the headless backend
// plays and the SDL backend can record (TV4_RECORD_INPUT=path).
//
// The script, one event a line; '#' starts a comment, blank lines are
// skipped, words are separated by blanks:
//
//   FRAME key down NAME       a key goes down (NAME: see KeyName, e.g. space,
//   FRAME key up NAME         return, escape, tab, shift, up, numpad7, f1, a)
//   FRAME move X Y            the pointer is at X, Y in frame pixels; outside
//                             0..639 × 0..479 it is outside the window
//   FRAME leave               the pointer left the window (position kept)
//   FRAME button down B       B: left, right or middle
//   FRAME button up B
//   FRAME wheel N             N notches, positive away from the player
//   FRAME joy plug            a joystick is plugged in (centred, no button)
//   FRAME joy unplug
//   FRAME joy axis A V        axis A (0 x, 1 y) at V, −32768 to 32767
//   FRAME joy button N down   button N (0 to 31)
//   FRAME joy button N up
//   FRAME window W            the window's own events (headless only), W:
//                             close, minimise, restore, blur, focus
//
// FRAME counts the input manager's polls from the start of the script: the
// events of frame N are taken by the poll that finds N polls done (the
// first poll takes frame 0). Events of one frame apply in file order;
// frames may come in any order.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Keys, numbered as the program's tables compare them (the usual
// virtual-key numbers of desktop keyboards). Codes run from 1 to 255.
enum KeyCode : int {
    kKeyBackspace = 0x08,
    kKeyTab = 0x09,
    kKeyReturn = 0x0D,
    kKeyShift = 0x10,
    kKeyControl = 0x11,
    kKeyAlt = 0x12,
    kKeyPause = 0x13,
    kKeyCapsLock = 0x14,
    kKeyEscape = 0x1B,
    kKeySpace = 0x20,
    kKeyPageUp = 0x21,
    kKeyPageDown = 0x22,
    kKeyEnd = 0x23,
    kKeyHome = 0x24,
    kKeyLeft = 0x25,
    kKeyUp = 0x26,
    kKeyRight = 0x27,
    kKeyDown = 0x28,
    kKeyInsert = 0x2D,
    kKeyDelete = 0x2E,
    kKey0 = 0x30, // to kKey0 + 9
    kKeyA = 0x41, // to kKeyA + 25
    kKeyNumpad0 = 0x60, // to kKeyNumpad0 + 9
    kKeyMultiply = 0x6A,
    kKeyAdd = 0x6B,
    kKeySubtract = 0x6D,
    kKeyDecimal = 0x6E,
    kKeyDivide = 0x6F,
    kKeyF1 = 0x70, // to kKeyF1 + 11
    kKeyF12 = 0x7B,
    kKeyNumLock = 0x90,
    kKeyCodeCount = 256,
};

// The script's name of a key (null for a code without one), and the code
// of a name (0 for none).
const char* KeyName(int key);
int KeyFromName(const std::string& name);

enum class InputEventKind : uint8_t {
    KeyDown,        // a: key code
    KeyUp,          // a: key code
    Move,           // a, b: pointer x, y in frame pixels
    Leave,          // the pointer left the window
    ButtonDown,     // a: MouseButton
    ButtonUp,       // a: MouseButton
    Wheel,          // a: notches
    JoyPlug,
    JoyUnplug,
    JoyAxis,        // a: axis, b: value
    JoyButtonDown,  // a: button
    JoyButtonUp,    // a: button
    Window,         // a: ScriptWindowEvent; goes to the window, not the input
};

// The window events a script can give, as the value of a Window event.
enum ScriptWindowEvent : int {
    kScriptWindowClose = 0,
    kScriptWindowMinimise = 1,
    kScriptWindowRestore = 2,
    kScriptWindowBlur = 3, // another program in front
    kScriptWindowFocus = 4,
    kScriptWindowEventCount = 5,
};

enum MouseButton : int { kMouseLeft = 0, kMouseRight = 1, kMouseMiddle = 2, kMouseButtonCount = 3 };
constexpr int kJoystickButtonCount = 32;
constexpr int kJoystickAxisCount = 2;

struct InputEvent {
    uint32_t frame = 0;
    InputEventKind kind = InputEventKind::Leave;
    int32_t a = 0;
    int32_t b = 0;
};

// A whole script. False, with a message naming the line, for any line that
// is not an event of the list above (the events are then left empty).
bool ParseInputScript(const std::string& text, std::vector<InputEvent>* events, std::string* error);
// Reads a script file; false with a message when it cannot be read or parsed.
bool LoadInputScript(const std::string& path, std::vector<InputEvent>* events, std::string* error);
// One event as its script line (no line end).
std::string FormatInputEvent(const InputEvent& e);

} // namespace plat
