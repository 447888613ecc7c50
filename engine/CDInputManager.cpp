/*
 * Turns the state of the keyboard, joystick and mouse into two button masks and a pointer state,
 * once per poll. One mask holds what is down at the poll; the other also keeps keys that went down
 * and up again since the last one. Poll lets the driver gather its input first, then has the masks
 * rebuilt from zero, then reads the mouse, and only then merges the secondary button in as cancel.
 * The joystick and keyboard readers only add bits, so whoever calls them clears the masks
 * beforehand.
 */
#include "engine/CDInputManager.h"

#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CMainWindow.h"
#include "platform/Driver.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr uint32_t kDecide = InputMask(kInputDecide), kCancel = InputMask(kInputCancel),
                   kNext = InputMask(kInputNext), kPrevious = InputMask(kInputPrevious), kUp = InputMask(kInputUp),
                   kRight = InputMask(kInputRight), kDown = InputMask(kInputDown), kLeft = InputMask(kInputLeft);

struct KeyBits {
    int key;
    uint32_t bits;
    uint32_t bitsWithShift; // what the key gives while Shift is held
};

// The keys that make the input word; the diagonal numpad keys give two
// directions, numpad 5 nothing.
constexpr KeyBits kKeyTable[] = {
    {plat::kKeySpace, kDecide, kDecide},
    {plat::kKeyReturn, kDecide, kDecide},
    {plat::kKeyEscape, kCancel, kCancel},
    {plat::kKeyNumpad0, kCancel, kCancel},
    {plat::kKeyTab, kNext, kPrevious},
    {plat::kKeyAdd, kNext, kNext},
    {plat::kKeySubtract, kPrevious, kPrevious},
    {plat::kKeyUp, kUp, kUp},
    {plat::kKeyNumpad0 + 8, kUp, kUp},
    {plat::kKeyNumpad0 + 7, kUp | kLeft, kUp | kLeft},
    {plat::kKeyNumpad0 + 9, kUp | kRight, kUp | kRight},
    {plat::kKeyNumpad0 + 6, kRight, kRight},
    {plat::kKeyNumpad0 + 3, kRight | kDown, kRight | kDown},
    {plat::kKeyDown, kDown, kDown},
    {plat::kKeyNumpad0 + 2, kDown, kDown},
    {plat::kKeyNumpad0 + 1, kDown | kLeft, kDown | kLeft},
    {plat::kKeyNumpad0 + 4, kLeft, kLeft},
    {plat::kKeyLeft, InputMask(kInputLeftArrow), InputMask(kInputLeftArrow)},
    {plat::kKeyRight, InputMask(kInputRightArrow), InputMask(kInputRightArrow)},
    {plat::kKeyF1 + 0, InputMask(kInputF1 + 0), InputMask(kInputF1 + 0)},
    {plat::kKeyF1 + 1, InputMask(kInputF1 + 1), InputMask(kInputF1 + 1)},
    {plat::kKeyF1 + 2, InputMask(kInputF1 + 2), InputMask(kInputF1 + 2)},
    {plat::kKeyF1 + 3, InputMask(kInputF1 + 3), InputMask(kInputF1 + 3)},
    {plat::kKeyF1 + 4, InputMask(kInputF1 + 4), InputMask(kInputF1 + 4)},
};

// Joystick buttons 0 to 7; the others give nothing.
constexpr uint32_t kJoystickButtonBits[] = {
    kNext, kCancel, kDecide, 0, kPrevious, kNext, InputMask(kInputLeftArrow), InputMask(kInputRightArrow),
};

// The joystick's axes as the program reads them: −1000 to 1000, with the
// inner half of the range as the dead zone.
constexpr int kAxisRange = 1000;
constexpr int kDeadZone = kAxisRange / 2;

// Scales a raw axis by 1000/32767, in 64 bits so that the product cannot overflow. A raw 16384
// gives 500, still in the dead zone, and so 0; 16417 gives 501, the first value that counts as a
// direction.
int AxisValue(int32_t raw)
{
    int v = int(int64_t(raw) * kAxisRange / 32767);
    v = std::clamp(v, -kAxisRange, kAxisRange);
    return std::abs(v) <= kDeadZone ? 0 : v;
}

plat::InputDriver& Input() { return *plat::GetDriver().input; }

} // namespace

CDInputManager::~CDInputManager() { Stop(); }

int CDInputManager::Start(CMainWindow* window, int fullScreen)
{
    if (!window || !window->IsCreated())
        return 0;
    m_fullScreen = fullScreen ? 1 : 0;
    // A joystick that reads as pressed at this moment is not used.
    m_buttons = m_buttonsNow = 0;
    // Forgetting the last serial makes ReadJoystick judge an attached joystick as new, so the
    // pressed-at-start test applies to it again.
    m_joystickSerial = 0;
    m_joystick = 0;
    ReadJoystick();
    // Start wants only that judgement; bits read along the way must not show up as input before
    // the first poll.
    m_buttons = m_buttonsNow = 0;
    // The wheel's notches come whole.
    m_wheelPresent = 1;
    m_wheelGranularity = 1;
    m_started = 1;
    ResetMouse();
    return 1;
}

void CDInputManager::Stop()
{
    m_started = 0;
    m_fullScreen = 0;
    m_wheelPresent = 0;
    m_buttons = 0;
    m_buttonsNow = 0;
    m_joystick = 0;
}

// The key presses waiting in the driver are taken here, so the next Poll, which clears both masks,
// will not report them again.
void CDInputManager::Reacquire()
{
    if (!m_started)
        return;
    ResetMouse();
    ReadButtons();
}

int CDInputManager::Poll()
{
    if (!m_started)
        return 0;
    Input().Poll();
    ReadButtons();
    ReadMouse();
    // Must follow both reads: ReadButtons would wipe the cancel bit, and ReadMouse is what sets
    // m_secondary.
    if (m_secondary) {
        m_buttons |= kCancel;
        m_buttonsNow |= kCancel;
        return 2;
    }
    return 0;
}

void CDInputManager::ReadButtons()
{
    m_buttons = 0;
    m_buttonsNow = 0;
    ReadJoystick();
    ReadKeyboard();
}

void CDInputManager::ReadJoystick()
{
    plat::InputDriver& input = Input();
    const plat::JoystickReading& j = input.GetJoystick();
    if (!j.attached) {
        m_joystick = 0;
        return;
    }
    uint32_t bits = 0;
    // Each axis adds at most one direction, so x = -700 with y = 600 gives left and down together.
    int x = AxisValue(j.axes[0]), y = AxisValue(j.axes[1]);
    bits |= x < 0 ? kLeft : x > 0 ? kRight : 0;
    bits |= y < 0 ? kUp : y > 0 ? kDown : 0;
    for (size_t b = 0; b < std::size(kJoystickButtonBits); ++b)
        if (j.buttons & (1u << b))
            bits |= kJoystickButtonBits[b];
    // The test runs once per serial; after that the same joystick may be held down without being
    // refused.
    if (j.serial != m_joystickSerial) {
        // Newly attached: one that already reads as pressed is not used.
        m_joystickSerial = j.serial;
        if (bits) {
            input.RefuseJoystick();
            m_joystick = 0;
            return;
        }
    }
    m_joystick = 1;
    m_buttons |= bits;
    m_buttonsNow |= bits;
}

void CDInputManager::ReadKeyboard()
{
    plat::InputDriver& input = Input();
    // Shift is sampled once, as it stands at the poll and not when the key went down: a quick
    // Shift+Tab with Shift already released gives next, not previous.
    bool shift = input.IsKeyDown(plat::kKeyShift);
    for (const KeyBits& k : kKeyTable) {
        uint32_t bits = shift ? k.bitsWithShift : k.bits;
        // Asked every time, so that an old press is not found later.
        bool pressed = input.TakeKeyPress(k.key);
        if (input.IsKeyDown(k.key)) {
            m_buttons |= bits;
            m_buttonsNow |= bits;
        } else if (pressed) {
            // Pressed and released between two polls: only m_buttons gets it, so a short tap still
            // counts while the held mask stays true.
            m_buttons |= bits;
        }
    }
}

void CDInputManager::ReadMouse()
{
    plat::MouseReading m = Input().ReadMouse();
    m_mouseDX = m.motion.x;
    m_mouseDY = m.motion.y;
    int w = g_displayManager.GetScreenWidth(), h = g_displayManager.GetScreenHeight();
    // Screen coordinates end one short of the size: on a 640 wide display a pointer at 700 becomes
    // 639.
    m_mouseX = std::clamp<int>(m.pointer.position.x, 0, w - 1);
    m_mouseY = std::clamp<int>(m.pointer.position.y, 0, h - 1);
    // In a window, a pointer outside the client area stays at its edge and
    // neither clicks nor turns the wheel.
    bool outside = !m_fullScreen && !m.pointer.inside;
    m_wheelNotches = 0;
    if (!outside && m_wheelPresent && g_environment.useWheel && m_wheelGranularity > 0 && m.wheel != 0) {
        m_wheelNotches = m.wheel / m_wheelGranularity;
        m_wheelTotal += m_wheelNotches;
    }
    if (outside)
        return;
    int first = (m.buttons & (1u << plat::kMouseLeft)) ? 1 : 0;
    int second = (m.buttons & (1u << plat::kMouseRight)) ? 1 : 0;
    // The physical buttons are exchanged here, so callers see primary and secondary whatever hand
    // the mouse is set up for.
    m_primary = m_buttonsSwapped ? second : first;
    m_secondary = m_buttonsSwapped ? first : second;
}

void CDInputManager::ResetMouse()
{
    plat::InputDriver& input = Input();
    // What moved, turned or was pressed before the reset is not news after it.
    plat::PointerPosition p = input.ReadMouse().pointer;
    m_mouseX = std::clamp<int>(p.position.x, 0, g_displayManager.GetScreenWidth() - 1);
    m_mouseY = std::clamp<int>(p.position.y, 0, g_displayManager.GetScreenHeight() - 1);
    m_mouseDX = m_mouseDY = 0;
    m_wheelNotches = 0;
    m_wheelTotal = 0;
    m_primary = m_secondary = 0;
    // The desktop's swap setting is read only here; a change to it takes effect at the next reset.
    m_buttonsSwapped = input.AreMouseButtonsSwapped() ? 1 : 0;
}

// Bit numbers outside 0 to 14 answer 0 before InputMask could shift by a negative or too large
// count.
int CDInputManager::IsButtonDown(int bit, int now) const
{
    if (bit < 0 || bit > kInputF5)
        return 0;
    return (GetButtons(now) & InputMask(bit)) ? 1 : 0;
}

// The point is stored without clamping, unlike a position from ReadMouse.
void CDInputManager::SetMousePosition(POINT point)
{
    m_mouseX = point.x;
    m_mouseY = point.y;
}

// Asks the driver directly, past the masks and the manager's started state, so it also answers for
// keys that have no input bit.
int IsKeyDown(int key) { return plat::GetDriver().input->IsKeyDown(key) ? 1 : 0; }
