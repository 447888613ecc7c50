// SDL's events as the program's input: the keys and buttons outside the
// tables ignored, the desktop's key repeat no new press, and a recording
// that the headless backend plays back to the same input, poll by poll.
#include "platform/headless/HeadlessInput.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlInput.h"

#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace plat;

namespace {

SDL_Event KeyEvent(Uint32 type, int scancode, int repeat = 0)
{
    SDL_Event e{};
    e.type = type;
    // Stored as the number it is: codes outside SDL's list are no value of
    // its enumeration.
    int32_t raw = scancode;
    static_assert(sizeof(e.key.keysym.scancode) == sizeof(raw));
    std::memcpy(&e.key.keysym.scancode, &raw, sizeof raw);
    e.key.repeat = Uint8(repeat);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event Motion(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Button(Uint32 type, int button, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = Uint8(button);
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Wheel(int y, bool flipped)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

SDL_Event Leave()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_LEAVE;
    return e;
}

// What the program can read after one poll.
struct Seen {
    std::vector<int> held;
    std::vector<int> pressed;
    MouseReading mouse;
    bool operator==(const Seen& o) const
    {
        return held == o.held && pressed == o.pressed && mouse.pointer.position == o.mouse.pointer.position &&
               mouse.pointer.inside == o.mouse.pointer.inside && mouse.motion == o.mouse.motion &&
               mouse.wheel == o.mouse.wheel && mouse.buttons == o.mouse.buttons;
    }
};

Seen Look(InputDriver& input)
{
    Seen s;
    for (int key = 1; key < kKeyCodeCount; ++key) {
        if (input.IsKeyDown(key))
            s.held.push_back(key);
        if (input.TakeKeyPress(key))
            s.pressed.push_back(key);
    }
    s.mouse = input.ReadMouse();
    return s;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

} // namespace

TEST_F(SdlInputTest, CodesOutsideTheTablesAndTheDesktopsRepeatAreIgnored)
{
    sdl::SdlEvents events;
    sdl::SdlInput input(events);
    events.Connect(nullptr, &input);
    input.Take(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    input.Take(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1)); // the desktop's repeat
    input.Take(KeyEvent(SDL_KEYDOWN, SDL_NUM_SCANCODES + 88)); // beyond every table
    input.Take(KeyEvent(SDL_KEYDOWN, -7));
    input.Take(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F13)); // a key without a code of ours
    input.Take(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_8));
    input.Take(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT));
    input.Take(Button(SDL_MOUSEBUTTONDOWN, 9, 10, 20)); // only three buttons
    input.Take(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));
    input.Take(Wheel(2, true));
    input.Poll();
    Seen s = Look(input);
    EXPECT_EQ(s.held, (std::vector<int>{kKeyShift, kKeySpace, kKeyNumpad0 + 8}));
    EXPECT_EQ(s.pressed, s.held);
    EXPECT_TRUE(s.mouse.pointer.position == (POINT{10, 20}));
    EXPECT_EQ(s.mouse.buttons, 1u << kMouseRight);
    EXPECT_EQ(s.mouse.wheel, -2);

    // Still held, repeated by the desktop: held, but no new press.
    input.Take(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1));
    input.Poll();
    s = Look(input);
    EXPECT_EQ(s.held, (std::vector<int>{kKeyShift, kKeySpace, kKeyNumpad0 + 8}));
    EXPECT_TRUE(s.pressed.empty());
    // The two Enter keys are one code: held while either is.
    input.Take(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    input.Take(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER));
    input.Take(KeyEvent(SDL_KEYUP, SDL_SCANCODE_RETURN));
    input.Take(KeyEvent(SDL_KEYUP, SDL_SCANCODE_RETURN)); // a second release of the same key
    input.Poll();
    EXPECT_TRUE(input.IsKeyDown(kKeyReturn));
    input.Take(KeyEvent(SDL_KEYUP, SDL_SCANCODE_KP_ENTER));
    input.Poll();
    EXPECT_FALSE(input.IsKeyDown(kKeyReturn));
}

TEST_F(SdlInputTest, ARecordingPlaysBackHeadlessToTheSameInput)
{
    testsupport::TempFolder folder;
    std::string path = folder.PathOf("input.txt");
    setenv("TV4_RECORD_INPUT", path.c_str(), 1);
    std::vector<std::vector<SDL_Event>> frames = {
        {Motion(100, 100), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_TAB)},
        {},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT), Motion(120, 90), Motion(130, 95),
         Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 131, 95), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 131, 95)},
        {KeyEvent(SDL_KEYUP, SDL_SCANCODE_TAB), Wheel(1, false), Wheel(-3, false)},
        {Leave(), KeyEvent(SDL_KEYUP, SDL_SCANCODE_LSHIFT)},
        {Motion(700, 12)},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F1), KeyEvent(SDL_KEYUP, SDL_SCANCODE_F1)},
    };
    std::vector<Seen> live;
    {
        sdl::SdlEvents events;
        sdl::SdlInput input(events);
        events.Connect(nullptr, &input);
        input.Start();
        for (auto& frame : frames) {
            // Through SDL's own queue, as the desktop would deliver them.
            for (SDL_Event& e : frame)
                ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            input.Poll();
            live.push_back(Look(input));
        }
        input.Stop();
    }
    unsetenv("TV4_RECORD_INPUT");

    headless::HeadlessInput replay;
    std::string error;
    ASSERT_TRUE(replay.LoadScriptFile(path, &error)) << error;
    for (size_t f = 0; f < frames.size(); ++f) {
        replay.Poll();
        EXPECT_TRUE(Look(replay) == live[f]) << "frame " << f;
    }
    EXPECT_EQ(replay.GetPendingCount(), 0u);
    EXPECT_EQ(live[2].pressed, std::vector<int>{kKeyShift});
    EXPECT_EQ(live[2].mouse.buttons, 1u << kMouseLeft); // a click within one frame
    EXPECT_FALSE(live[4].mouse.pointer.inside);
    EXPECT_EQ(live[3].mouse.wheel, -2);
}
