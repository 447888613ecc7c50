// The frame pump on the virtual clock: 34 ms a frame, exactly; the quit,
// from the state or from the window's close; the inactive program standing
// still; and the waits built on the pump.
#include "tests/ui/ViewFixture.h"
#include "ui/CWaitTriggerView.h"

using namespace viewtest;

namespace {

class FramePump : public ViewTest {};

int g_activeAfter = 0; // calls of the activity test still answering "inactive"
int g_activityCalls = 0;

int ActiveLater()
{
    ++g_activityCalls;
    return g_activeAfter-- <= 0;
}

} // namespace

TEST_F(FramePump, AFrameComesEvery34MillisecondsAndShowsOneDisplayFrame)
{
    uint32_t start = Now();
    int presents = Video().GetPresentCount();
    for (int f = 1; f <= 1000; ++f) {
        g_viewManager.RunFrame();
        ASSERT_EQ(Now() - start, uint32_t(34 * f)) << "frame " << f;
        ASSERT_EQ(g_viewManager.GetFrameClock(), Now());
    }
    EXPECT_EQ(Video().GetPresentCount() - presents, 1000);

    // Time spent between two calls counts: a frame comes once more than 33 ms
    // have passed since the last one, not 34 ms after the call.
    plat::headless::GetSystem()->Sleep(20);
    g_viewManager.RunFrame();
    EXPECT_EQ(Now() - start, 34000u + 34u);
    plat::headless::GetSystem()->Sleep(50);
    g_viewManager.RunFrame();
    EXPECT_EQ(Now() - start, 34000u + 34u + 50u);
}

TEST_F(FramePump, QuitStopsThePumpAndEveryLoop)
{
    // Already quit: no waiting, no event handled, nothing dispatched.
    g_gameState = kGameQuit;
    Video().InjectEvent(plat::WindowEvent{plat::WindowEventKind::Minimised});
    uint32_t start = Now();
    EXPECT_EQ(g_viewManager.RunFrame(), 0);
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(g_displayManager.IsMinimised(), 0);
    Screen screen;
    screen.Show();
    EXPECT_EQ(screen.RunModal(7), 7);
    plat::WindowEvent e;
    EXPECT_TRUE(Video().PollEvent(&e));

    // The window's close button: the state becomes quit and the window closed.
    g_gameState = kGameTitle;
    Video().InjectEvent(plat::WindowEvent{plat::WindowEventKind::CloseRequest});
    EXPECT_EQ(screen.RunModal(-1), -1);
    EXPECT_EQ(g_gameState, kGameQuit);
    EXPECT_EQ(g_mainWindow.IsAlive(), 0);
    screen.Hide();
    screen.Detach();
}

TEST_F(FramePump, AnInactiveProgramHandlesEventsButDoesNotReturn)
{
    // Minimised by the window: the pump goes on until it is restored.
    Video().InjectEvent(plat::WindowEvent{plat::WindowEventKind::Minimised});
    SViewManagerHooks hooks = g_viewManager.GetHooks();
    hooks.isGameActive = &ActiveLater;
    g_viewManager.SetHooks(hooks);
    g_activeAfter = 5;
    g_activityCalls = 0;
    uint32_t start = Now();
    int presents = Video().GetPresentCount();
    g_viewManager.RunFrame();
    EXPECT_EQ(g_activityCalls, 6);
    EXPECT_EQ(Now() - start, 6u * 34u) << "looked again every 34 ms";
    EXPECT_EQ(g_displayManager.IsMinimised(), 1) << "events were handled meanwhile";
    EXPECT_EQ(Video().GetPresentCount(), presents) << "nothing is shown while minimised";

    // Without a hook the display's state decides; a quit ends the waiting.
    hooks.isGameActive = nullptr;
    g_viewManager.SetHooks(hooks);
    Video().InjectEvent(plat::WindowEvent{plat::WindowEventKind::CloseRequest});
    EXPECT_EQ(g_viewManager.RunFrame(), 0);
    EXPECT_EQ(g_gameState, kGameQuit);
}

TEST_F(FramePump, WaitsRunFramesWithoutInputForTheViews)
{
    Screen screen;
    Button button(&screen, 1, At(100, 100));
    screen.Show();

    // Wait: frames until the time has passed, the decide key unheard.
    Script("0 key down return\n1 key up return\n");
    uint32_t start = Now();
    g_viewManager.Wait(100);
    EXPECT_EQ(Now() - start, 102u);
    EXPECT_TRUE(screen.keys.empty());
    EXPECT_EQ(g_viewManager.IsInputSuspended(), 0);

    // WaitForInputRelease: at once when nothing is held, else until all is up.
    start = Now();
    WaitForInputRelease();
    EXPECT_EQ(Now(), start);
    Script("0 move 10 10\n0 button down left\n0 key down up\n3 key up up\n5 button up left\n");
    g_viewManager.RunFrame();
    WaitForInputRelease();
    EXPECT_EQ(Now() - start, 6u * 34u);

    struct Case {
        const char* name;
        const char* script;
        int frames;
        int mask;      // -1: no mask
        int expected;  // the mask afterwards
        int framesRun;
    };
    const Case cases[] = {
        {"no frames: exactly one frame", "", 0, -1, 0, 1},
        {"time-out", "", 5, -1, 0, 6},
        {"decide", "2 key down space\n3 key up space\n", 10, -1, 4, 3},
        {"unwanted input is ignored until the time-out", "1 key down escape\n2 key up escape\n", 4, 4, 0, 5},
        {"wanted cancel by the right button", "0 move 5 5\n1 button down right\n3 button up right\n", 10, 8, 8 | 2, 2},
        {"no time-out past 960 frames: any input ends it", "1000 move 5 5\n1001 button down left\n1003 button up left\n", 961, 4, 1, 1002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script(c.script);
        int mask = c.mask;
        start = Now();
        WaitForInput(c.frames, c.mask < 0 ? nullptr : &mask);
        EXPECT_EQ(Now() - start, uint32_t(34 * c.framesRun));
        if (c.mask >= 0) {
            EXPECT_EQ(mask, c.expected);
        }
        WaitForInputRelease();
    }
    EXPECT_TRUE(screen.keys.empty());
    screen.Hide();
    screen.Detach();
}

TEST_F(FramePump, WaitForClickEndsOnAClickOrTheDecideOrCancelKey)
{
    Screen screen;
    Button button(&screen, 1, At(100, 100));
    screen.Show();
    for (const char* script : {"0 move 300 300\n2 button down left\n3 button up left\n",
                               "2 key down escape\n3 key up escape\n", "2 key down return\n4 key up return\n"}) {
        SCOPED_TRACE(script);
        Script(script);
        uint32_t start = Now();
        WaitForClick();
        EXPECT_GE(Now() - start, 4u * 34u);
        EXPECT_LE(Now() - start, 5u * 34u);
        // The screen has the keyboard again; the click reached none of it.
        EXPECT_EQ(g_viewManager.GetFocus(), &screen);
        EXPECT_TRUE(screen.keys.empty());
        EXPECT_TRUE(Sounds().empty());
    }
    screen.Hide();
    screen.Detach();
}

// What a wait for input took is held on into the click wait that follows:
// letting it go is no click, only a press of the wait's own is.
TEST_F(FramePump, WaitForClickTakesNoReleaseOfAPressBeforeIt)
{
    Screen screen;
    screen.Show();
    for (const char* held : {"button down left\n6 button up left", "key down return\n6 key up return",
                             "key down escape\n6 key up escape", "button down right\n6 button up right"}) {
        SCOPED_TRACE(held);
        Script(std::string("0 move 300 300\n1 ") + held + "\n12 key down return\n13 key up return\n");
        int mask = 0;
        WaitForInput(1000, &mask);
        EXPECT_NE(mask, 0);
        const uint32_t start = Now();
        WaitForClick();
        // The wait began on frame 2; the press of frame 12 ends it once
        // let go (not the release of frame 6, 4 frames in).
        EXPECT_EQ((Now() - start) / 34, 12u);
    }
    screen.Hide();
    screen.Detach();
}
