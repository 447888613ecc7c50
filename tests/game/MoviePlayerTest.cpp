// The movie player on the headless display: a movie from the folder that
// stands in for the disc played to its end, skipped, quit mid-way, and a
// damaged one refused; the music paused around it, a pause from before
// kept.
#include "engine/CVivizad.h"
#include "game/CMoviePlayer.h"
#include "game/CSoundManager.h"
#include "platform/movie/MovieWriter.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ViewFixture.h"

#include <vector>

using namespace viewtest;

namespace {

constexpr int kMovieFrames = 20; // 800 ms at 25 a second: about 24 frames of the game

// What every frame of the game showed and heard.
struct SFrameRecord : CVivizad {
    struct SSeen {
        int playing, paused;
        uint32_t middle; // the screen's middle pixel, as composed the frame before
    };
    std::vector<SSeen> seen;
    void Run() override
    {
        uint32_t v = 0;
        g_displayManager.GetBackBuffer()->GetPixel(320, 240, &v);
        seen.push_back({g_moviePlayer.IsPlaying(), g_soundManager.GetPauseCount(), v});
    }
};

class MoviePlayer : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        plat::MovieFormat settings;
        settings.width = 64;
        settings.height = 48;
        settings.frames = kMovieFrames;
        std::string error;
        m_folder.Write("TV4FV/Data/placeholder", {});
        ASSERT_TRUE(plat::EncodeMovie(
            m_folder.PathOf("TV4FV/Data/ormu"), settings,
            [](int, uint8_t* rgb) {
                for (int i = 0; i < 64 * 48; ++i)
                    rgb[3 * i] = 40, rgb[3 * i + 1] = 200, rgb[3 * i + 2] = 60;
            },
            std::vector<int16_t>(44100 * 2 * kMovieFrames / 25, 3000), &error))
            << error;
        const std::string junk(3000, '\x47');
        m_folder.Write("TV4FV/Data/junk", datakit::Bytes(junk.begin(), junk.end()));
        ASSERT_EQ(g_moviePlayer.Initialize(&g_mainWindow), 1) << "the folder beside the game stands in for the disc";
        m_record.Register();
    }
    void TearDown() override
    {
        m_record.Unregister();
        g_moviePlayer.Terminate();
        ViewTest::TearDown();
    }
    // Frames the play took.
    int PlayFor(const char* file, int skippable)
    {
        const uint32_t start = Now();
        g_moviePlayer.Play(file, skippable);
        return int((Now() - start) / 33);
    }
    int GreenFrames() const
    {
        int n = 0;
        const uint32_t green = g_displayManager.GetDisplayPixelFormat().ColourToPixel(MakeColourRef(40, 200, 60));
        for (const auto& s : m_record.seen) {
            uint8_t r, g, b, wr, wg, wb;
            plat::PixelToRgb(plat::Format565(), s.middle, &r, &g, &b);
            plat::PixelToRgb(plat::Format565(), green, &wr, &wg, &wb);
            n += std::abs(r - wr) < 24 && std::abs(g - wg) < 24 && std::abs(b - wb) < 24;
        }
        return n;
    }

    testsupport::TempFolder m_folder;
    SFrameRecord m_record;
};

TEST_F(MoviePlayer, AMoviePlaysToItsEndWithTheMusicPausedAroundIt)
{
    EXPECT_EQ(g_moviePlayer.GetRoot(), m_folder.PathOf("TV4FV") + "/");
    const CSpriteScreen* before = g_displayManager.GetTopScreen();
    const int frames = PlayFor("Data\\ormu", 0);
    EXPECT_GE(frames, 22);
    EXPECT_LE(frames, 27);
    EXPECT_TRUE(g_moviePlayer.GetLastError().empty()) << g_moviePlayer.GetLastError();
    // Shown on the screen, the music paused while it played and resumed
    // after; the screen the game had is back.
    EXPECT_GE(GreenFrames(), 18);
    for (const auto& s : m_record.seen)
        if (s.playing)
            EXPECT_EQ(s.paused, 1);
    EXPECT_EQ(g_soundManager.GetPauseCount(), 0);
    EXPECT_EQ(g_moviePlayer.IsPlaying(), 0);
    EXPECT_EQ(g_displayManager.GetTopScreen(), before);

    // Music paused before (the window was away) stays paused after.
    g_soundManager.PauseMusic();
    PlayFor("Data/ormu", 0);
    EXPECT_EQ(g_soundManager.GetPauseCount(), 1);
    g_soundManager.ResumeMusic();
}

TEST_F(MoviePlayer, ASkippableMovieEndsOnAPressAndAnotherPlaysOnThroughIt)
{
    Script("5 key down return\n40 key up return\n");
    EXPECT_LE(PlayFor("Data\\ormu", 1), 7);
    WaitForInputRelease();
    Script("5 key down return\n6 button down left\n40 key up return\n41 button up left\n");
    EXPECT_GE(PlayFor("Data\\ormu", 0), 22);
    WaitForInputRelease();
}

TEST_F(MoviePlayer, AQuitEndsTheMovieAndLeavesTheGameQuitting)
{
    Script("8 window close\n");
    EXPECT_LE(PlayFor("Data\\ormu", 0), 10);
    EXPECT_EQ(g_gameState, kGameQuit);
    EXPECT_FALSE(g_mainWindow.IsAlive());
    EXPECT_EQ(g_soundManager.GetPauseCount(), 0);
}

TEST_F(MoviePlayer, AMovieThatCannotBePlayedEndsAtOnceWithItsReason)
{
    for (const char* file : {"Data\\junk", "Data\\none", "..\\outside"}) {
        SCOPED_TRACE(file);
        EXPECT_LE(PlayFor(file, 0), 1);
        EXPECT_FALSE(g_moviePlayer.GetLastError().empty());
        EXPECT_EQ(g_soundManager.GetPauseCount(), 0);
    }
    // Without the disc nothing plays at all.
    g_moviePlayer.SetRoot("");
    EXPECT_EQ(PlayFor("Data\\ormu", 0), 0);
    EXPECT_EQ(g_soundManager.GetPauseCount(), 0);
}

} // namespace
