/*
 * Turns SDL's key, mouse and joystick events into the program's own and keeps them in m_pending
 * until a poll. Poll pumps the shared queue, which calls back into Take; Take and OpenJoystick add
 * to the list through Queue, and ApplyPending empties it into the state and, when recording, into
 * the file. Both get the same stamped event, so a recorded line names the poll count at which the
 * state changed. At most one joystick is open at a time, known by its SDL instance id.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/sdl/SdlEvents.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace plat::sdl {
namespace {

// More events than this waiting for a poll (the program is not polling) are
// taken into the state at once, so that memory stays bounded.
constexpr size_t kMaxPending = 4096;

// The key must be non-zero and fit a byte: the lookup table stores uint8_t and reads 0 as no key.
struct ScanKey {
    SDL_Scancode scancode;
    int key;
};

// The physical keys with a code of the program's; every other key is ignored.
// The keypad is read by its physical keys, whatever NumLock says.
constexpr ScanKey kScanKeys[] = {
    {SDL_SCANCODE_RETURN, kKeyReturn},
    {SDL_SCANCODE_ESCAPE, kKeyEscape},
    {SDL_SCANCODE_BACKSPACE, kKeyBackspace},
    {SDL_SCANCODE_TAB, kKeyTab},
    {SDL_SCANCODE_SPACE, kKeySpace},
    {SDL_SCANCODE_CAPSLOCK, kKeyCapsLock},
    {SDL_SCANCODE_PAUSE, kKeyPause},
    {SDL_SCANCODE_INSERT, kKeyInsert},
    {SDL_SCANCODE_HOME, kKeyHome},
    {SDL_SCANCODE_PAGEUP, kKeyPageUp},
    {SDL_SCANCODE_DELETE, kKeyDelete},
    {SDL_SCANCODE_END, kKeyEnd},
    {SDL_SCANCODE_PAGEDOWN, kKeyPageDown},
    {SDL_SCANCODE_RIGHT, kKeyRight},
    {SDL_SCANCODE_LEFT, kKeyLeft},
    {SDL_SCANCODE_DOWN, kKeyDown},
    {SDL_SCANCODE_UP, kKeyUp},
    {SDL_SCANCODE_NUMLOCKCLEAR, kKeyNumLock},
    {SDL_SCANCODE_KP_DIVIDE, kKeyDivide},
    {SDL_SCANCODE_KP_MULTIPLY, kKeyMultiply},
    {SDL_SCANCODE_KP_MINUS, kKeySubtract},
    {SDL_SCANCODE_KP_PLUS, kKeyAdd},
    {SDL_SCANCODE_KP_ENTER, kKeyReturn},
    {SDL_SCANCODE_KP_PERIOD, kKeyDecimal},
    {SDL_SCANCODE_KP_0, kKeyNumpad0},
    {SDL_SCANCODE_LCTRL, kKeyControl},
    {SDL_SCANCODE_RCTRL, kKeyControl},
    {SDL_SCANCODE_LSHIFT, kKeyShift},
    {SDL_SCANCODE_RSHIFT, kKeyShift},
    {SDL_SCANCODE_LALT, kKeyAlt},
    {SDL_SCANCODE_RALT, kKeyAlt},
};

// The program's key of a scancode, 0 for none.
int KeyOfScancode(int scancode)
{
    // Built once, on the first call. It starts zeroed, so a scancode nobody fills in stays 0.
    static const std::array<uint8_t, SDL_NUM_SCANCODES> table = [] {
        std::array<uint8_t, SDL_NUM_SCANCODES> t{};
        for (const ScanKey& k : kScanKeys)
            t[size_t(k.scancode)] = uint8_t(k.key);
        // Needs the program's letter codes to run without gaps as SDL's do: i = 2 maps
        // SDL_SCANCODE_C to kKeyA + 2.
        for (int i = 0; i < 26; ++i)
            t[size_t(SDL_SCANCODE_A + i)] = uint8_t(kKeyA + i);
        // SDL puts 0 after 9, on the digit row and on the keypad, so the loop covers 1 to 9 and
        // the zeros are set apart: i = 0 maps SDL_SCANCODE_1 to kKey0 + 1.
        for (int i = 0; i < 9; ++i) {
            t[size_t(SDL_SCANCODE_1 + i)] = uint8_t(kKey0 + 1 + i);
            t[size_t(SDL_SCANCODE_KP_1 + i)] = uint8_t(kKeyNumpad0 + 1 + i);
        }
        t[size_t(SDL_SCANCODE_0)] = uint8_t(kKey0);
        for (int i = 0; i < 12; ++i)
            t[size_t(SDL_SCANCODE_F1 + i)] = uint8_t(kKeyF1 + i);
        return t;
    }();
    // Take relies on this range test too: a non-zero key means that the scancode is also a valid
    // index into m_scanDown.
    return scancode >= 0 && scancode < SDL_NUM_SCANCODES ? table[size_t(scancode)] : 0;
}

// SDL's mouse buttons as the program numbers them; -1 for the others.
int ButtonOf(int sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return kMouseLeft;
    case SDL_BUTTON_RIGHT:
        return kMouseRight;
    case SDL_BUTTON_MIDDLE:
        return kMouseMiddle;
    default:
        return -1;
    }
}

} // namespace

// Only the reference is kept, so the pump must outlive this driver.
SdlInput::SdlInput(SdlEvents& events) : m_events(events), m_scanDown(SDL_NUM_SCANCODES, 0) {}

void SdlInput::Start()
{
    // The joystick is read whether or not the window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL counts subsystem starts; the flag pairs one successful start with one quit in Stop.
    if (!m_joystickSubsystem)
        m_joystickSubsystem = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (m_joystickSubsystem)
        OpenJoystick();
    // A second Start keeps the open recording, which "w" would otherwise truncate.
    if (const char* path = std::getenv("TV4_RECORD_INPUT"); path && *path && !m_record) {
        m_record = std::fopen(path, "w");
        if (m_record)
            std::fputs("# input recorded while playing: FRAME EVENT a line, frames counting the input polls\n",
                       m_record);
        else
            std::fprintf(stderr, "input not recorded: cannot write %s\n", path);
    }
}

// May be called again, as the destructor does after the backend: each resource is cleared once
// released.
void SdlInput::Stop()
{
    // The joystick has to be closed while its subsystem still runs.
    CloseJoystick();
    if (m_joystickSubsystem)
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    m_joystickSubsystem = false;
    if (m_record)
        std::fclose(m_record);
    m_record = nullptr;
}

void SdlInput::Poll()
{
    // Pumping first lets this poll see what has just arrived. ApplyPending stamps events with
    // GetPollCount, so it runs before CountPoll.
    m_events.Pump();
    ApplyPending();
    CountPoll();
}

void SdlInput::ApplyPending()
{
    for (const InputEvent& e : m_pending) {
        // Stamped here and not in Queue, so an event queued between polls gets the count at which
        // it is applied.
        InputEvent framed = e;
        framed.frame = GetPollCount();
        Apply(framed);
        if (m_record)
            std::fprintf(m_record, "%s\n", FormatInputEvent(framed).c_str());
    }
    // One flush a batch: a program that dies later leaves the events up to here in the file.
    if (m_record && !m_pending.empty())
        std::fflush(m_record);
    m_pending.clear();
}

// What a and b hold depends on the kind: a key or button, x and y, wheel notches, or an axis and
// its value.
void SdlInput::Queue(InputEventKind kind, int32_t a, int32_t b)
{
    // The waiting events are applied before the new one is added, which keeps their order: with
    // 4096 waiting, the list ends up holding just the new one.
    if (m_pending.size() >= kMaxPending)
        ApplyPending();
    InputEvent e;
    e.kind = kind;
    e.a = a;
    e.b = b;
    m_pending.push_back(e);
}

void SdlInput::Take(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Read as the number it is: a code outside SDL's own list is no
        // value of its enumeration.
        int32_t scancode = 0;
        static_assert(sizeof(e.key.keysym.scancode) == sizeof(scancode));
        std::memcpy(&scancode, &e.key.keysym.scancode, sizeof scancode);
        int key = KeyOfScancode(scancode);
        if (!key)
            return;
        // The desktop's repeat of a held key is no new press.
        bool down = e.type == SDL_KEYDOWN;
        // Kept by scancode, not by key: left and right Shift share kKeyShift, yet each has its own
        // down and up. A release without a known press is dropped as well.
        if (m_scanDown[size_t(scancode)] == (down ? 1 : 0))
            return;
        m_scanDown[size_t(scancode)] = down ? 1 : 0;
        Queue(down ? InputEventKind::KeyDown : InputEventKind::KeyUp, key);
        return;
    }
    case SDL_MOUSEMOTION:
        // The renderer has already turned the position into frame pixels.
        if (e.motion.x != m_lastPointer.x || e.motion.y != m_lastPointer.y) {
            m_lastPointer = POINT{e.motion.x, e.motion.y};
            Queue(InputEventKind::Move, e.motion.x, e.motion.y);
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int button = ButtonOf(e.button.button);
        if (button < 0)
            return;
        // A click can carry a position that no motion reported, so the move is queued first and
        // the button then acts at the right place.
        if (e.button.x != m_lastPointer.x || e.button.y != m_lastPointer.y) {
            m_lastPointer = POINT{e.button.x, e.button.y};
            Queue(InputEventKind::Move, e.button.x, e.button.y);
        }
        Queue(e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::ButtonDown : InputEventKind::ButtonUp, button);
        return;
    }
    case SDL_MOUSEWHEEL: {
        // SDL negates a flipped wheel's values, so -1 becomes 1 again. A purely sideways turn has
        // y = 0 and queues nothing.
        int32_t notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (notches)
            Queue(InputEventKind::Wheel, notches);
        return;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
            Queue(InputEventKind::Leave);
            m_lastPointer = POINT{-1, -1}; // the next position is news
        }
        return;
    case SDL_JOYDEVICEADDED:
        // SDL also sends this for devices present at the start; with a joystick already open the
        // call does nothing.
        OpenJoystick();
        return;
    case SDL_JOYDEVICEREMOVED:
        // Another device's removal changes nothing. The unplug is queued before OpenJoystick can
        // queue the plug of a replacement.
        if (m_joystick && e.jdevice.which == m_joystickId) {
            CloseJoystick();
            Queue(InputEventKind::JoyUnplug);
            OpenJoystick();
        }
        return;
    case SDL_JOYAXISMOTION:
        // Events of a joystick closed since may still be in SDL's queue; the id tells them from
        // those of the open one.
        if (m_joystick && e.jaxis.which == m_joystickId && e.jaxis.axis < kJoystickAxisCount)
            Queue(InputEventKind::JoyAxis, e.jaxis.axis, e.jaxis.value);
        return;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (m_joystick && e.jbutton.which == m_joystickId && e.jbutton.button < kJoystickButtonCount)
            Queue(e.type == SDL_JOYBUTTONDOWN ? InputEventKind::JoyButtonDown : InputEventKind::JoyButtonUp,
                  e.jbutton.button);
        return;
    default:
        return;
    }
}

void SdlInput::OpenJoystick()
{
    if (m_joystick || !m_joystickSubsystem)
        return;
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
        // The index i shifts as devices come and go, so refusals are remembered by instance id.
        int32_t id = SDL_JoystickGetDeviceInstanceID(i);
        if (id < 0 || std::find(m_refused.begin(), m_refused.end(), id) != m_refused.end())
            continue;
        SDL_Joystick* j = SDL_JoystickOpen(i);
        if (!j)
            continue;
        m_joystick = j;
        m_joystickId = id;
        // Plugged in as it is now: the program judges a stick or button
        // held at this moment.
        Queue(InputEventKind::JoyPlug);
        // Only what is not at rest is sent after JoyPlug. A failed count is negative and runs no
        // step.
        for (int axis = 0; axis < std::min(kJoystickAxisCount, SDL_JoystickNumAxes(j)); ++axis)
            if (int16_t v = SDL_JoystickGetAxis(j, axis))
                Queue(InputEventKind::JoyAxis, axis, v);
        for (int b = 0; b < std::min(kJoystickButtonCount, SDL_JoystickNumButtons(j)); ++b)
            if (SDL_JoystickGetButton(j, b))
                Queue(InputEventKind::JoyButtonDown, b);
        return;
    }
}

// Queues no event itself: removal adds JoyUnplug, while refusal and Stop do not.
void SdlInput::CloseJoystick()
{
    if (m_joystick)
        SDL_JoystickClose(m_joystick);
    m_joystick = nullptr;
    m_joystickId = -1;
}

void SdlInput::RefuseJoystick()
{
    // The id is saved before CloseJoystick resets it to -1; without it OpenJoystick below would
    // pick the same device again.
    if (m_joystick)
        m_refused.push_back(m_joystickId);
    CloseJoystick();
    // The program refuses it again when the recording is played: no event.
    InputDriver::RefuseJoystick();
    OpenJoystick();
}

} // namespace plat::sdl
