// The program's start: the order of its steps, every check that ends it
// with its message, the passes repeated for changed display options, the
// settings dialog after a display that cannot start, and the desktop size
// that forces full screen.
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "engine/Cp949.h"
#include "game/CMoviePlayer.h"
#include "game/SActivationState.h"
#include "game/WinMain.h"
#include "platform/InstanceLock.h"
#include "platform/Settings.h"
#include "platform/headless/Headless.h"
#include "tests/game/GameAnswersFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::string>;

plat::headless::HeadlessVideo& Video() { return *plat::headless::GetVideo(); }

// What the game saw each time it ran.
struct GameRun {
    int active, input, display, views;
};
std::vector<GameRun> g_runs;
int g_restarts = 0;
int g_openings = 0;

void RecordingOpening() { ++g_openings; }

int RecordingGame()
{
    g_runs.push_back({IsGameActive(), g_inputManager.IsStarted(), g_displayManager.IsReady(), g_viewManager.IsStarted()});
    return g_restarts-- > 0 ? 1 : 0;
}

class Startup : public ::testing::Test {
protected:
    CGameAnswers m_answers; // what the program installs before the start
    void SetUp() override
    {
        plat::SetSettingsPath(folder.PathOf("settings.ini"));
        plat::InstanceLock::SetFolder(folder.Path());
        folder.CopyBuilt("World0.DLL");
        folder.CopyBuilt("World1.DLL");
        // The folder that stands in for the movie disc.
        mkdir(folder.PathOf("TV4FV").c_str(), 0755);
        g_runs.clear();
        g_restarts = 0;
        g_openings = 0;
        g_gameState = kGameTitle;
        SetGameEntry(&RecordingGame);
        SetOpeningEntry(&RecordingOpening);
        Video().TakeMessages();
    }
    void TearDown() override
    {
        SetGameEntry(nullptr);
        SetOpeningEntry(nullptr);
        g_mainWindow.Destroy();
        Video().SetMessageAnswer(plat::kAnswerOk);
        Video().SetAvailable(true);
        Video().SetDesktopSize(SIZE{1024, 768});
        Video().SetFrameDepth(16);
        plat::headless::GetInput()->SetScript({});
        plat::InstanceLock::SetFolder("");
        plat::SetSettingsPath("");
        g_gameState = kGameTitle;
    }
    // The texts of the message boxes shown, as UTF-8 would read them back
    // from CP949: compared with Cp949 of the expected texts.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& m : Video().TakeMessages())
            texts.push_back(m.text);
        return texts;
    }

    testsupport::TempFolder folder;
};

const Steps kWholeRun = {"lock",    "settings",   "probe",          "world libraries", "font",
                         "window",  "movies",     "sound",          "event versions",  "display",
                         "input",   "collection", "effects",        "opening",         "tables",
                         "game",    "save collection", "teardown"};
// The steps made once for the whole process, before the first pass.
constexpr int kProcessSteps = 9;

TEST_F(Startup, RunsEveryStepInOrderAndTearsDownAfterTheGame)
{
    EXPECT_EQ(WinMain(1), 0);
    EXPECT_EQ(GetStartupSteps(), kWholeRun);
    ASSERT_EQ(g_runs.size(), 1u);
    // The game runs with display, input and the frame pump up, and active.
    EXPECT_EQ(g_runs[0].active, 1);
    EXPECT_EQ(g_runs[0].input, 1);
    EXPECT_EQ(g_runs[0].display, 1);
    EXPECT_EQ(g_runs[0].views, 1);
    // Afterwards all of them are down again and the collection is written.
    EXPECT_EQ(IsGameActive(), 0);
    EXPECT_EQ(g_inputManager.IsStarted(), 0);
    EXPECT_EQ(g_displayManager.IsReady(), 0);
    EXPECT_EQ(g_viewManager.IsStarted(), 0);
    EXPECT_EQ(folder.Read("savedata.tv4").size(), 256u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Startup, ChangedOptionsRebuildDisplayAndInputButTheTablesAreMadeOnce)
{
    g_restarts = 2;
    EXPECT_EQ(WinMain(1), 0);
    Steps expected(kWholeRun.begin(), kWholeRun.begin() + kProcessSteps);
    const Steps pass = {"display", "input", "collection", "effects", "game", "save collection"};
    for (int i = 0; i < 3; ++i) {
        for (const std::string& s : pass) {
            expected.push_back(s);
            if (i == 0 && s == "effects") {
                expected.push_back("opening");
                expected.push_back("tables");
            }
        }
    }
    expected.push_back("teardown");
    EXPECT_EQ(GetStartupSteps(), expected);
    ASSERT_EQ(g_runs.size(), 3u);
    EXPECT_EQ(g_openings, 1);
    for (const GameRun& r : g_runs) {
        EXPECT_EQ(r.active, 1);
        EXPECT_EQ(r.input, 1);
        EXPECT_EQ(r.display, 1);
    }
}

TEST_F(Startup, EachFailedCheckEndsTheProgramWithItsMessage)
{
    static plat::InstanceLock other;
    struct Case {
        const char* name;
        void (*prepare)(testsupport::TempFolder& folder);
        const char* title; // UTF-8; null: no message
        const char* text;
        const char* lastStep;
    } cases[] = {
        {"another copy runs", [](testsupport::TempFolder&) { other.Acquire("tv4fv.lock"); }, nullptr, nullptr,
         "lock"},
        {"no display", [](testsupport::TempFolder&) { Video().SetAvailable(false); }, "실행할 수 없습니다．",
         "TalveranoⅣ Forvik의 실행에는\r\nDirectX 7.0이상이 필요합니다．", "probe"},
        {"first library missing", [](testsupport::TempFolder& f) { std::remove(f.PathOf("World0.DLL").c_str()); },
         "TalveranoⅣ Forvik", "Sorry No World0.DLL", "world libraries"},
        {"second library missing", [](testsupport::TempFolder& f) { std::remove(f.PathOf("World1.DLL").c_str()); },
         "TalveranoⅣ Forvik", "Sorry No World1.DLL", "world libraries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.CopyBuilt("World0.DLL");
        folder.CopyBuilt("World1.DLL");
        c.prepare(folder);
        EXPECT_EQ(WinMain(1), 0);
        EXPECT_EQ(GetStartupSteps().back(), c.lastStep);
        EXPECT_TRUE(g_runs.empty());
        auto shown = Video().TakeMessages();
        if (!c.title) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].title, Cp949(c.title));
            EXPECT_EQ(shown[0].text, Cp949(c.text));
            EXPECT_EQ(shown[0].buttons, plat::MessageButtons::Ok);
        }
        Video().SetAvailable(true);
        other.Release();
    }
    // With the other copy gone and both libraries there the program starts.
    folder.CopyBuilt("World1.DLL");
    EXPECT_EQ(WinMain(1), 0);
    EXPECT_EQ(g_runs.size(), 1u);
}

// A lock that cannot be taken does not keep the player out; it is said.
TEST_F(Startup, NoLockIsSaidAndTheGameRunsUnguarded)
{
    ASSERT_EQ(mkdir(folder.PathOf("tv4fv.lock").c_str(), 0700), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain(1), 0);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_runs.size(), 1u);
    EXPECT_NE(told.find("tv4: no single-instance lock: the lock file "), std::string::npos) << told;
    EXPECT_NE(told.find("tv4fv.lock cannot be made: Is a directory"), std::string::npos) << told;
    rmdir(folder.PathOf("tv4fv.lock").c_str());
}

TEST_F(Startup, WithoutTheMovieDiscThePlayerIsAskedWhetherToGoOn)
{
    rmdir(folder.PathOf("TV4FV").c_str());
    const char question[] = "동영상을 재생할 수 없게 되어 있습니다만 이대로 계속하겠습니까？";
    // No: the program ends before any sound is started.
    Video().SetMessageAnswer(plat::kAnswerNo);
    EXPECT_EQ(WinMain(1), 0);
    EXPECT_EQ(GetStartupSteps(), (Steps{"lock", "settings", "probe", "world libraries", "font", "window", "movies"}));
    EXPECT_TRUE(g_runs.empty());
    auto shown = Video().TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, Cp949(question));
    EXPECT_EQ(shown[0].buttons, plat::MessageButtons::YesNo);
    EXPECT_EQ(shown[0].icon, plat::MessageIcon::Warning);
    // Yes: the game runs without movies.
    g_mainWindow.Destroy();
    Video().SetMessageAnswer(plat::kAnswerYes);
    EXPECT_EQ(WinMain(1), 0);
    EXPECT_EQ(GetStartupSteps(), kWholeRun);
    EXPECT_EQ(g_runs.size(), 1u);
    EXPECT_EQ(g_moviePlayer.IsReady(), 0);
    EXPECT_EQ(Video().TakeMessages().size(), 1u);
}

TEST_F(Startup, ADisplayThatCannotStartOpensTheSettingsDialog)
{
    // A window cannot be shown on a 256-colour desktop; the dialog then
    // finds a display of its own full screen.
    CEnvironment stored;
    stored.fullScreen = 0;
    stored.Write();
    Video().SetFrameDepth(8);
    std::string error;
    // OK in the first dialog (the default button has the focus), cancel in
    // the second.
    ASSERT_TRUE(plat::headless::GetInput()->LoadScript(
        "5 key down return\n6 key up return\n30 key down escape\n31 key up escape\n", &error))
        << error;
    EXPECT_EQ(WinMain(1), 0);
    Steps expected(kWholeRun.begin(), kWholeRun.begin() + kProcessSteps);
    for (int i = 0; i < 2; ++i) {
        expected.push_back("display");
        expected.push_back("settings dialog");
    }
    expected.push_back("teardown");
    EXPECT_EQ(GetStartupSteps(), expected);
    EXPECT_TRUE(g_runs.empty());
    EXPECT_EQ(g_displayManager.IsReady(), 0);
    EXPECT_EQ(g_inputManager.IsStarted(), 0);
    // OK stored the set.
    EXPECT_EQ(g_environment.IsStored(), 1);
}

TEST_F(Startup, TheSoundStartResultGoesOnAsksOrStops)
{
    struct Case {
        int result;
        int answer;
        int goOn;
        const char* text; // null: no message
        plat::MessageButtons buttons;
    } cases[] = {
        {0, plat::kAnswerNo, 1, nullptr, plat::MessageButtons::Ok},
        {1, plat::kAnswerYes, 1, "효과음을 재생할 수 없게 되어 있습니다만 이대로 계속하겠습니까？", plat::MessageButtons::YesNo},
        {1, plat::kAnswerNo, 0, "효과음을 재생할 수 없게 되어 있습니다만 이대로 계속하겠습니까？", plat::MessageButtons::YesNo},
        {2, plat::kAnswerYes, 0, "CD 드라이브를 초기화하는데 실패했습니다．", plat::MessageButtons::Ok},
        {3, plat::kAnswerYes, 0, "사운드를 초기화하는데 실패했습니다．", plat::MessageButtons::Ok},
        {-1, plat::kAnswerYes, 0, "사운드를 초기화하는데 실패했습니다．", plat::MessageButtons::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Video().SetMessageAnswer(c.answer);
        EXPECT_EQ(ReactToSoundStart(c.result), c.goOn);
        auto shown = Video().TakeMessages();
        ASSERT_EQ(shown.size(), c.text ? 1u : 0u);
        if (c.text) {
            EXPECT_EQ(shown[0].text, Cp949(c.text));
            EXPECT_EQ(shown[0].title, "Talverano\xA5\xB3 Forvik");
            EXPECT_EQ(shown[0].buttons, c.buttons);
            EXPECT_EQ(shown[0].icon, plat::MessageIcon::Warning);
        }
    }
    Video().SetMessageAnswer(plat::kAnswerOk);
}

TEST_F(Startup, ASmallDesktopAlwaysStartsFullScreen)
{
    struct Case {
        SIZE desktop;
        int fullScreen;
    } cases[] = {
        {{640, 480}, 1}, {{800, 480}, 1}, {{640, 768}, 1}, {{641, 481}, 0}, {{1920, 1080}, 0},
    };
    CEnvironment stored;
    stored.fullScreen = 0;
    stored.Write();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop.cx);
        Video().SetDesktopSize(c.desktop);
        EXPECT_EQ(WinMain(1), 0);
        EXPECT_EQ(g_environment.fullScreen, c.fullScreen);
        EXPECT_EQ(Video().IsFullScreen(), c.fullScreen != 0);
        g_mainWindow.Destroy();
    }
}

} // namespace
