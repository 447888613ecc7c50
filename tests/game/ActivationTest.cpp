// The activation state and the window's events: minimising and another
// program in front pause the music and stop the frames, coming back resumes
// them once; nothing changes while the game is not running; a close asks
// the quit question only during a game.
#include "engine/CDisplayManager.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "engine/CVivizad.h"
#include "game/CSoundManager.h"
#include "game/MainWindowProc.h"
#include "game/SActivationState.h"
#include "platform/headless/Headless.h"
#include "tests/support/TempFolder.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

#include <gtest/gtest.h>

namespace {

using plat::WindowEventKind;

plat::headless::HeadlessVideo& Video() { return *plat::headless::GetVideo(); }

// Works on the global window, display, input and sound managers, so whatever a test changes must
// be put back in TearDown or it leaks into the next one.
class Activation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window comes first because the display and input managers are both started on it;
        // TearDown undoes these steps in the opposite order.
        ASSERT_TRUE(g_mainWindow.Create(0, 0));
        g_mainWindow.SetProcedure(&g_mainWindowProc);
        ASSERT_TRUE(g_displayManager.Start(&g_mainWindow, 0, nullptr));
        ASSERT_TRUE(g_inputManager.Start(&g_mainWindow, 0));
        g_activationState.Reset();
        // Set after Reset, as a test's starting point: with running at 0 the window events below
        // change nothing.
        g_activationState.running = 1;
        // The pause count belongs to the global sound manager and is not reset here, so tests
        // compare the difference from this starting value.
        basePauses = g_soundManager.GetPauseCount();
        // Empties the list of shown messages, so a later count holds only the questions of this
        // test.
        Video().TakeMessages();
    }
    void TearDown() override
    {
        g_activationState.Reset();
        g_inputManager.Stop();
        g_displayManager.Stop();
        g_mainWindow.SetProcedure(nullptr);
        g_mainWindow.Destroy();
        g_gameState = kGameTitle;
        Video().SetMessageAnswer(plat::kAnswerOk);
    }
    void Send(WindowEventKind kind)
    {
        // Injecting only hands the event to the headless video; the pump that follows brings it to
        // the window procedure, so effects can be checked once Send returns.
        Video().InjectEvent(plat::WindowEvent{kind});
        g_mainWindow.PumpEvents();
    }
    int Pauses() const { return g_soundManager.GetPauseCount() - basePauses; }

    int basePauses = 0;
};

TEST_F(Activation, LeavingAndComingBackPausesAndResumesOnce)
{
    struct Row {
        WindowEventKind event;
        // The state expected after the event. Rows build on each other without a reset, so their
        // order matters: row 3 restores a window that lost focus in row 1, hence minimised 0 but
        // inactive still 1.
        int pauses, gameActive, minimised, inactive, inputActive;
    } rows[] = {
        {WindowEventKind::Minimised, 1, 0, 1, 0, 0},
        {WindowEventKind::FocusLost, 1, 0, 1, 1, 0},  // already paused: no second pause
        {WindowEventKind::Minimised, 1, 0, 1, 1, 0},  // repeated: nothing
        {WindowEventKind::Restored, 0, 0, 0, 1, 1},   // resumed, still behind another program
        {WindowEventKind::FocusGained, 0, 1, 0, 0, 1},
        {WindowEventKind::FocusGained, 0, 1, 0, 0, 1},
        {WindowEventKind::FocusLost, 1, 0, 0, 1, 0},
        {WindowEventKind::FocusGained, 0, 1, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(&r - rows));
        Send(r.event);
        EXPECT_EQ(Pauses(), r.pauses);
        EXPECT_EQ(IsGameActive(), r.gameActive);
        EXPECT_EQ(g_displayManager.IsMinimised(), r.minimised);
        EXPECT_EQ(g_displayManager.IsInactive(), r.inactive);
        EXPECT_EQ(g_inputManager.IsActive(), r.inputActive);
        // The desktop's pointer shows only while the game's is not in use.
        EXPECT_EQ(Video().IsSystemPointerShown(), !r.inputActive);
    }
}

TEST_F(Activation, NothingChangesWhileTheGameIsNotRunning)
{
    g_activationState.running = 0;
    for (WindowEventKind e : {WindowEventKind::Minimised, WindowEventKind::FocusLost}) {
        Send(e);
        EXPECT_EQ(Pauses(), 0);
        EXPECT_EQ(g_activationState.windowInactive, 0);
        EXPECT_EQ(g_activationState.appInactive, 0);
        EXPECT_EQ(g_displayManager.IsMinimised(), 0);
        EXPECT_EQ(g_displayManager.IsInactive(), 0);
    }
    // Both inactive flags are 0 here, yet the game does not count as active: running must be set
    // too.
    EXPECT_EQ(IsGameActive(), 0);
}

TEST_F(Activation, CloseAsksTheQuitQuestionOnlyDuringAGame)
{
    testsupport::TempFolder folder; // no message file: the question is empty but asked
    struct Row {
        int state;
        int answer;
        bool asked;
        bool closed;
    } rows[] = {
        {kGamePlaying, plat::kAnswerNo, true, false},
        {kGamePlaying, plat::kAnswerYes, true, true},
        {kGameTitle, plat::kAnswerNo, false, true},
        {kGameOver, plat::kAnswerNo, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        // A row that closes destroys the window. The second row does so, and the third needs a new
        // one to receive its request.
        if (!g_mainWindow.IsCreated()) {
            ASSERT_TRUE(g_mainWindow.Create(0, 0));
        }
        g_gameState = r.state;
        Video().SetMessageAnswer(r.answer);
        Send(WindowEventKind::CloseRequest);
        auto shown = Video().TakeMessages();
        // Stops the test on a wrong count, so shown[0] is not read from an empty list.
        ASSERT_EQ(shown.size(), r.asked ? 1u : 0u);
        if (r.asked) {
            EXPECT_EQ(shown[0].title, "Talverano\xA5\xB3 Forvik");
            EXPECT_EQ(shown[0].buttons, plat::MessageButtons::YesNo);
        }
        EXPECT_EQ(g_mainWindow.IsQuitPosted() != 0, r.closed);
        EXPECT_EQ(g_mainWindow.IsCreated() == 0, r.closed);
    }
}

TEST_F(Activation, TheExitCommandClosesWithoutAQuestionAndTheTitleShowsWhileMinimised)
{
    // Minimised, an uncovered window shows the title picture on white in
    // place of the stale frame; while the display draws nothing is painted.
    EXPECT_EQ(g_mainWindowProc.PaintTitle(), 0);
    Send(WindowEventKind::Minimised);
    // Counted after minimising, so that the difference below comes from the exposure alone.
    int presents = Video().GetPresentCount();
    Send(WindowEventKind::Exposed);
    EXPECT_EQ(Video().GetPresentCount(), presents + 1);
    uint32_t corner = 0;
    ASSERT_NE(Video().GetLastFrame(), nullptr);
    Video().GetLastFrame()->GetPixel(0, 0, &corner);
    EXPECT_EQ(corner, 0xFFFFu);

    // In this state a close request would ask first, so the empty message list shows that the exit
    // command bypasses the question.
    g_gameState = kGamePlaying;
    EXPECT_EQ(g_mainWindowProc.OnCommand(g_mainWindow, kCommandExit), 1);
    EXPECT_TRUE(Video().TakeMessages().empty());
    EXPECT_EQ(g_mainWindow.IsQuitPosted(), 1);
    // An unknown command returns 0, where a handled one returns 1.
    EXPECT_EQ(g_mainWindowProc.OnCommand(g_mainWindow, 12345), 0);
}

} // namespace

namespace {

TEST_F(Activation, TheVersionCommandShowsTheDialogWithTheMusicPaused)
{
    struct Watch : CVivizad {
        // Runs with the dialog's frames and keeps the count of the latest one; the initial -1
        // would remain if no frame ran, and fail the check.
        void Run() override { pauses = g_soundManager.GetPauseCount(); }
        int pauses = -1;
    } watch;
    watch.Register();
    g_viewManager.Start();
    std::string error;
    // Loaded beforehand because OnCommand returns only when the dialog has ended: return goes down
    // at 4 and up at 5, which closes it.
    ASSERT_TRUE(plat::headless::GetInput()->LoadScript("4 key down return\n5 key up return\n", &error)) << error;
    int base = g_soundManager.GetPauseCount();
    EXPECT_EQ(g_mainWindowProc.OnCommand(g_mainWindow, kCommandVersion), 1);
    // The dialog's frames ran with the music paused; afterwards it plays.
    EXPECT_EQ(watch.pauses, base + 1);
    EXPECT_EQ(g_soundManager.GetPauseCount(), base);
    // Nothing pending means the dialog took in the release as well as the press.
    EXPECT_EQ(plat::headless::GetInput()->GetPendingCount(), 0u);
    g_viewManager.Stop();
    // The watch is a local object, so it must leave the registry before the test returns.
    watch.Unregister();
}

} // namespace
