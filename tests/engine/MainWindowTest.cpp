// The main window, the version probe, the display's start and stop, the
// window's events and the captured frames.
#include "engine/DirectXVersion.h"
#include "platform/image/PngWriter.h"
#include "tests/engine/DisplayFixture.h"
#include "tests/support/TempFolder.h"

#include <filesystem>

using namespace displaytest;
using plat::WindowEvent;
using plat::WindowEventKind;

TEST(GetDirectXVersion, ReportsWhatThePlatformProvides)
{
    plat::StartDriver(plat::BackendKind::Headless);
    // Neither expectation is -1, so a probe that left a variable unwritten would fail here.
    int version = -1, platform = -1;
    GetDirectXVersion(&version, &platform);
    EXPECT_EQ(version, 0x700);
    EXPECT_EQ(platform, 2);

    plat::headless::GetVideo()->SetAvailable(false);
    // The variables still hold 0x700 and 2 from the first call, so the zeros show that a failed
    // probe writes both outputs too.
    GetDirectXVersion(&version, &platform);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(platform, 0);
    EXPECT_EQ(plat::headless::GetVideo()->TakeDebugLines(), std::vector<std::string>{"Couldn't create DDraw\r\n"});
    plat::StartDriver(plat::BackendKind::Headless);
}

TEST(CDisplayManager, StartFailsWithoutAWindowOrADisplay)
{
    plat::StartDriver(plat::BackendKind::Headless);
    EXPECT_EQ(g_displayManager.Start(nullptr, 0, nullptr), 0);
    // A window object is not enough: until Create has run, Start refuses it just as it refuses a
    // null pointer.
    EXPECT_EQ(g_displayManager.Start(&g_mainWindow, 0, nullptr), 0); // not created
    ASSERT_TRUE(g_mainWindow.Create(0, 0));
    auto* video = plat::headless::GetVideo();
    video->SetAvailable(false);
    EXPECT_EQ(g_displayManager.Start(&g_mainWindow, 0, nullptr), 0);
    // No messages were taken since the driver started, so the count of one also covers the two
    // earlier refusals: only the unavailable display is reported to the player.
    auto messages = video->TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "ERROR");
    // A backward search from position 0 can match only there, so this tests that the text begins
    // with the title. The space before the F also ends the hex escape, which would otherwise take
    // in that letter.
    EXPECT_EQ(messages[0].text.rfind("Talverano\xA5\xB3 Forvik", 0), 0u);
    EXPECT_NE(messages[0].text.find("DirectDraw4"), std::string::npos);
    EXPECT_EQ(g_displayManager.IsReady(), 0);
    EXPECT_EQ(g_displayManager.UpdateFrame(), 0);
    g_mainWindow.Destroy();
}

TEST(CDisplayManager, WindowedStartChecksTheDesktopDepth)
{
    plat::StartDriver(plat::BackendKind::Headless);
    auto* video = plat::headless::GetVideo();
    ASSERT_TRUE(g_mainWindow.Create(0, 0));
    // One desktop depth, the answer given to a message box, the result expected from Start and the
    // number of boxes it shows.
    struct Case {
        int depth;
        int answer;
        int started;
        size_t messages;
    };
    const Case cases[] = {
        {8, plat::kAnswerOk, 0, 1},   // refused with a warning
        {32, plat::kAnswerYes, 0, 1}, // the player goes to change the desktop
        {32, plat::kAnswerNo, 1, 1},  // goes on
        {16, plat::kAnswerOk, 1, 0},
    };
    for (const Case& c : cases) {
        video->SetFrameDepth(c.depth);
        // The answer has to be in place before Start, because the question is asked and answered
        // inside that call.
        video->SetMessageAnswer(c.answer);
        EXPECT_EQ(g_displayManager.Start(&g_mainWindow, 0, nullptr), c.started) << c.depth;
        EXPECT_EQ(video->TakeMessages().size(), c.messages) << c.depth;
        // Stop also runs after the refused starts, so it has to accept a display that never came
        // up. Each case then begins from a stopped display.
        g_displayManager.Stop();
    }
    // Full screen always runs at 16 bits: no question.
    video->SetFrameDepth(32);
    // The window's mode is switched first so that it agrees with the full-screen flag given to
    // Start.
    g_mainWindow.SetFullScreen(1);
    EXPECT_EQ(g_displayManager.Start(&g_mainWindow, 1, nullptr), 1);
    EXPECT_TRUE(video->TakeMessages().empty());
    g_displayManager.Stop();
    g_mainWindow.Destroy();
}

TEST_F(DisplayTest, WindowFollowsItsModeAndClientArea)
{
    EXPECT_EQ(Video().GetTitle(), "Talverano\xA5\xB3 Forvik");
    RECT client = g_mainWindow.GetClientRect();
    EXPECT_EQ(client.right - client.left, 640);
    EXPECT_EQ(client.bottom - client.top, 480);
    EXPECT_TRUE(client == Video().GetClientRect());
    EXPECT_FALSE(g_displayManager.IsFullScreenMode());

    // A start on a started display starts it again, with one layer.
    g_mainWindow.SetFullScreen(1);
    ASSERT_TRUE(g_displayManager.Start(&g_mainWindow, 1, nullptr));
    EXPECT_TRUE(Video().IsFullScreen());
    EXPECT_TRUE(g_displayManager.IsFullScreenMode());
    EXPECT_TRUE(g_mainWindow.GetClientRect() == (RECT{0, 0, 640, 480}));
    // Had the restart put a new layer on top of the old one, the top screen would have another
    // below it.
    EXPECT_EQ(CSpriteScreenManager::GetBelow(g_displayManager.GetTopScreen()), nullptr);
    EXPECT_EQ(Frame(), 1);

    g_mainWindow.SetFullScreen(0);
    EXPECT_FALSE(Video().IsFullScreen());
}

TEST_F(DisplayTest, ACloseRequestPostsTheQuitAndMarksTheWindowClosed)
{
    // An ordinary event leaves the result at 1, which tells the calling loop to go on; 0 tells it
    // to end.
    Video().InjectEvent(WindowEvent{WindowEventKind::Moved, 123, 45});
    EXPECT_EQ(g_mainWindow.PumpEvents(), 1);

    Video().InjectEvent(WindowEvent{WindowEventKind::CloseRequest});
    EXPECT_EQ(g_mainWindow.PumpEvents(), 0);
    EXPECT_EQ(g_mainWindow.IsAlive(), 0);
    EXPECT_FALSE(Video().IsWindowOpen());
    EXPECT_EQ(g_mainWindow.PumpEvents(), 0); // every later loop meets it too
    // With the window closed nothing is backed up or drawn any more.
    EXPECT_EQ(g_displayManager.BackupSurfaces(&g_mainWindow), 0);
    EXPECT_EQ(g_displayManager.UpdateFrame(), 0);
}

TEST_F(DisplayTest, AnOwnWindowProcedureReceivesTheEvents)
{
    // The comparison adds 1 for a close request and 0 for other events. The override does nothing
    // else, so the window stays open.
    struct Counter : CWindowProcedure {
        int closes = 0;
        void OnEvent(CMainWindow&, const WindowEvent& e) override { closes += e.kind == WindowEventKind::CloseRequest; }
    } counter;
    g_mainWindow.SetProcedure(&counter);
    Video().InjectEvent(WindowEvent{WindowEventKind::CloseRequest});
    EXPECT_EQ(g_mainWindow.PumpEvents(), 1); // this one asks before closing
    EXPECT_EQ(counter.closes, 1);
    // The same event closed the window in the test before, so closing is the work of the procedure
    // and not of PumpEvents itself.
    EXPECT_EQ(g_mainWindow.IsAlive(), 1);
}

TEST_F(DisplayTest, PresentedFramesAreCapturedAndReadable)
{
    testsupport::TempFolder folder;
    ASSERT_TRUE(Video().StartCapture(folder.Path()));
    Block block(40, 40, MakeColourRef(0, 200, 0));
    for (int i = 0; i < 3; ++i) {
        // The block moves 10 pixels a frame, from x 0 to x 20, so no two captured pictures are
        // alike and a file holding the wrong frame would show.
        block.Show(RECT{10 * i, 10, 10 * i + 40, 50}, 0, nullptr);
        EXPECT_EQ(Frame(POINT{300, 300}), 1);
        EXPECT_TRUE(PixelsOf(*Video().GetLastFrame()) == PixelsOf(*g_displayManager.GetBackBuffer()));
    }
    Video().StartCapture("");
    for (const char* name : {"frame0000.png", "frame0001.png", "frame0002.png"})
        EXPECT_TRUE(std::filesystem::exists(folder.PathOf(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf("frame0003.png")));
    std::vector<uint8_t> png;
    ASSERT_TRUE(plat::EncodePng(*Video().GetLastFrame(), png));
    // The last frame is encoded again and compared byte for byte with the third file, which relies
    // on equal pixels giving equal PNG bytes.
    EXPECT_EQ(folder.Read("frame0002.png"), png);
}

namespace {

// The hooks are plain functions with no context argument, so what they read and record is kept at
// file scope.
int g_keysHeld[256];
std::vector<std::string> g_risingTexts;

// The mask keeps the index within the 256 entries for whatever key code is asked.
int IsHeld(int key) { return g_keysHeld[key & 0xFF]; }
// Runs inside Frame() and checks the placing of each text as it arrives; the test itself compares
// only the collected strings.
void AddText(const char* text, int x, int y, int rise, uint32_t order)
{
    EXPECT_TRUE(x >= 0 && x < 500);
    EXPECT_EQ(y, 456);
    EXPECT_EQ(rise, 256);
    EXPECT_EQ(order, 301u);
    g_risingTexts.emplace_back(text);
}

} // namespace

TEST_F(DisplayTest, CtrlShiftF12ShowsTheFrameRateOncePerPress)
{
    SFrameRateHooks hooks;
    hooks.isKeyDown = IsHeld;
    hooks.addRisingText = AddText;
    g_displayManager.SetFrameRateHooks(hooks);
    g_risingTexts.clear();
    // A second of frames 40 ms apart: 25 a second.
    for (int i = 0; i < 27; ++i) {
        Frame();
        plat::Sleep(40);
    }
    EXPECT_EQ(g_displayManager.GetFrameRate(), 25);
    g_keysHeld[plat::kKeyControl] = g_keysHeld[plat::kKeyShift] = 1;
    g_keysHeld[plat::kKeyF12] = 1;
    for (int i = 0; i < 5; ++i)
        Frame(); // held down: one text
    // A frame has to see the key up, or the next press would look like the same one still held.
    g_keysHeld[plat::kKeyF12] = 0;
    Frame();
    g_keysHeld[plat::kKeyF12] = 1;
    Frame();
    g_keysHeld[plat::kKeyControl] = 0;
    // F12 is released for a frame here as well, so that the missing third text is due to Ctrl
    // alone.
    g_keysHeld[plat::kKeyF12] = 0;
    Frame();
    g_keysHeld[plat::kKeyF12] = 1;
    Frame(); // without Ctrl: none
    EXPECT_EQ(g_risingTexts, (std::vector<std::string>{"FPS 25", "FPS 25"}));
    // The display manager and the key table outlive this test, so both are put back to having no
    // hooks and no keys held.
    g_displayManager.SetFrameRateHooks(SFrameRateHooks{});
    std::fill(std::begin(g_keysHeld), std::end(g_keysHeld), 0);
}
