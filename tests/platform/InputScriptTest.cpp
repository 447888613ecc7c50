// The input script: every event written and read back, key names, the
// lines refused, and events outside the ranges left alone by the state.
#include "platform/InputEvent.h"
#include "platform/InputState.h"

#include <gtest/gtest.h>

using namespace plat;

// Writes a list of events as text, one line each, and parses the whole as one script. The list is
// already in frame order, so the parser's ordering by frame leaves each event at its own index and
// the two can be compared pair by pair.
TEST(InputScript, EveryEventReadsBackAsWritten)
{
    // What a and b hold depends on the kind: a key or button in a, x and y for Move, axis and
    // value for JoyAxis. A field the kind does not use is 0, because the comparison below covers
    // both fields for every event.
    const InputEvent events[] = {
        {0, InputEventKind::KeyDown, kKeyNumpad0 + 7, 0},
        {0, InputEventKind::KeyUp, kKeyF1 + 11, 0},
        {1, InputEventKind::Move, -3, 480},
        {1, InputEventKind::Leave, 0, 0},
        {2, InputEventKind::ButtonDown, kMouseMiddle, 0},
        {2, InputEventKind::ButtonUp, kMouseRight, 0},
        {3, InputEventKind::Wheel, -2, 0},
        {4, InputEventKind::JoyPlug, 0, 0},
        {4, InputEventKind::JoyAxis, 1, -32768},
        {5, InputEventKind::JoyButtonDown, 31, 0},
        {5, InputEventKind::JoyButtonUp, 0, 0},
        {6, InputEventKind::JoyUnplug, 0, 0},
        {7, InputEventKind::Window, kScriptWindowClose, 0},
        {7, InputEventKind::Window, kScriptWindowFocus, 0},
    };
    std::string text;
    for (const InputEvent& e : events)
        text += FormatInputEvent(e) + "\n";
    std::vector<InputEvent> back;
    std::string error;
    ASSERT_TRUE(ParseInputScript(text, &back, &error)) << error;
    // The loop below indexes events by the length of back, so a longer result has to stop the test
    // here.
    ASSERT_EQ(back.size(), std::size(events));
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].frame, events[i].frame);
        EXPECT_EQ(back[i].kind, events[i].kind);
        EXPECT_EQ(back[i].a, events[i].a);
        EXPECT_EQ(back[i].b, events[i].b);
    }
    EXPECT_EQ(FormatInputEvent(events[0]), "0 key down numpad7");
    EXPECT_EQ(FormatInputEvent(events[9]), "5 joy button 31 down");
    EXPECT_EQ(FormatInputEvent(events[12]), "7 window close");

    // Every named key reads back as itself.
    for (int key = 1; key < kKeyCodeCount; ++key) {
        // Codes without a name are skipped. Two keys sharing one name would fail, since the name
        // can lead back to only one of them.
        if (const char* name = KeyName(key)) {
            EXPECT_EQ(KeyFromName(name), key) << name;
        }
    }
    EXPECT_EQ(KeyFromName("space"), kKeySpace);
    EXPECT_EQ(KeyName(0), nullptr);
    EXPECT_EQ(KeyName(300), nullptr);
}

TEST(InputScript, CommentsBlankLinesAndFrameOrder)
{
    std::vector<InputEvent> events;
    std::string error;
    // The events stand in the file as 5 down, 2 move, 5 up, 2 leave and must come back as 2 move,
    // 2 leave, 5 down, 5 up. An ordering that did not keep file order within a frame could release
    // the key before it is pressed.
    ASSERT_TRUE(ParseInputScript("# a walk\n\n  5 key down a   # late\n2 move 1 2\r\n5 key up a\n2 leave\n", &events,
                                 &error))
        << error;
    ASSERT_EQ(events.size(), 4u);
    // By frame; one frame's events in file order.
    EXPECT_EQ(events[0].kind, InputEventKind::Move);
    EXPECT_EQ(events[1].kind, InputEventKind::Leave);
    EXPECT_EQ(events[2].kind, InputEventKind::KeyDown);
    EXPECT_EQ(events[3].kind, InputEventKind::KeyUp);
}

TEST(InputScript, LinesThatAreNoEventAreRefusedWithTheirNumber)
{
    const char* bad[] = {
        "key down space",          // no frame
        "-1 key down space",       // negative frame
        "0 key down hyper",        // unknown key
        "0 key sideways space",    //
        "0 move 10",               // one co-ordinate
        "0 move 10 y",             //
        "0 button down fourth",    // unknown button
        "0 wheel",                 //
        "0 joy axis 2 0",          // axis outside 0-1
        "0 joy axis 0 40000",      // value outside the range
        "0 joy button 32 down",    // button outside 0-31
        "0 joy wiggle",            //
        "0 leave now",             // words left over
        "0 window shake",          // unknown window event
        "99999999999 leave",       // frame too large
    };
    for (const char* line : bad) {
        std::vector<InputEvent> events;
        std::string error;
        // A good line goes first, so the message has to count lines from 1 and name the second,
        // and the good event must not be handed out along with the failure.
        EXPECT_FALSE(ParseInputScript(std::string("0 leave\n") + line + "\n", &events, &error)) << line;
        // Searching backwards from position 0 can match only at the very start of the message.
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
        EXPECT_TRUE(events.empty());
    }
    std::vector<InputEvent> events;
    std::string error;
    // A file that cannot be read is reported through the same string as a bad line.
    EXPECT_FALSE(LoadInputScript("/nonexistent/script.txt", &events, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

// Hands events straight to Apply, past the range checks of the script parser, so the state has to
// refuse bad codes by itself.
TEST(InputState, EventsOutsideTheRangesAreIgnored)
{
    InputState s;
    s.Apply({0, InputEventKind::KeyDown, 0, 0});
    s.Apply({0, InputEventKind::KeyDown, -5, 0});
    s.Apply({0, InputEventKind::KeyDown, 256, 0});
    s.Apply({0, InputEventKind::ButtonDown, 3, 0});
    s.Apply({0, InputEventKind::ButtonDown, -1, 0});
    s.Apply({0, InputEventKind::JoyButtonDown, 2, 0}); // no joystick yet
    EXPECT_EQ(s.ReadMouse().buttons, 0u);
    EXPECT_FALSE(s.IsKeyDown(256));
    EXPECT_FALSE(s.TakeKeyPress(-5));
    s.Apply({0, InputEventKind::JoyPlug, 0, 0});
    // The axes are 0 and 1; both are read below, so the 100 must not have landed in either.
    s.Apply({0, InputEventKind::JoyAxis, 2, 100});
    s.Apply({0, InputEventKind::JoyButtonDown, 32, 0});
    s.Apply({0, InputEventKind::JoyButtonDown, -1, 0});
    // This covers button 2 from before the plug as well: a press without a joystick is not kept
    // for the one plugged in later.
    EXPECT_EQ(s.GetJoystick().buttons, 0u);
    EXPECT_EQ(s.GetJoystick().axes[0], 0);
    EXPECT_EQ(s.GetJoystick().axes[1], 0);
    // Releasing what was never held leaves nothing held below zero.
    s.Apply({0, InputEventKind::KeyUp, kKeySpace, 0});
    s.Apply({0, InputEventKind::KeyDown, kKeySpace, 0});
    EXPECT_TRUE(s.IsKeyDown(kKeySpace));
}
