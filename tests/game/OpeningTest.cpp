// The opening on the virtual clock, without the movie disc: how long each
// of its two pictures waits by what is pressed (the second only for what
// ended the first), the title's wait and the sign's blinking, the whole
// again when the title waits out, and the window closed midway.
#include "engine/CVivizad.h"
#include "game/CHitAnyKey.h"
#include "game/CMoviePlayer.h"
#include "game/Opening.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ViewFixture.h"
#include "ui/CScreenEffect.h"
#include "tools/datakit/Canvas.h"
#include "tools/datakit/PictureWriter.h"

#include <string>
#include <vector>

using namespace viewtest;

namespace {

enum Seen : char { kOther = '.', kFirst = '3', kSecond = '2', kTitle = 'T' };

// Which picture each frame showed with no fade over it, as a string, one
// letter a frame.
struct SScreens : CVivizad {
    std::string seen;
    void Run() override
    {
        uint32_t v = 0;
        // Away from the pointer's corner and from the sign.
        g_displayManager.GetBackBuffer()->GetPixel(600, 20, &v);
        uint8_t r, g, b;
        plat::PixelToRgb(g_displayManager.GetBackBuffer()->Format(), v, &r, &g, &b);
        seen += g_screenEffect.GetCurrentMask() ? kOther
                : r > 200 && g < 60 ? kFirst : b > 200 && r < 60 ? kSecond : g > 200 && r < 60 ? kTitle : kOther;
    }
    int Count(char c) const { return int(std::count(seen.begin(), seen.end(), c)); }
    // The number of runs of c at least `least` long.
    int Runs(char c, size_t least = 1) const
    {
        int n = 0;
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i] == c && (i == 0 || seen[i - 1] != c))
                n += seen.find_first_not_of(c, i) - i >= least;
        return n;
    }
};

class Opening : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        g_displayManager.GetMouse()->SetShown(0);
        // Title.tv4: 2 blue, 3 red, 4 green, 5 the sign (yellow inside a
        // magenta edge, its key).
        std::vector<datakit::Bytes> pictures;
        for (datakit::Rgb c : {datakit::Rgb{0, 0, 0}, datakit::Rgb{0, 0, 0}, datakit::Rgb{20, 20, 240},
                               datakit::Rgb{240, 20, 20}, datakit::Rgb{20, 240, 20}})
            pictures.push_back(datakit::BuildBmp24(datakit::Canvas(640, 480, c)));
        datakit::Canvas sign(200, 24, datakit::Rgb{255, 0, 255});
        sign.FillRect(4, 4, 196, 20, datakit::Rgb{250, 230, 60});
        pictures.push_back(datakit::BuildBmp24(sign));
        datakit::Bytes archive;
        ASSERT_TRUE(datakit::BuildLw2(pictures, {}, archive));
        m_folder.Write("Title.tv4", archive);
        g_moviePlayer.SetRoot("");
        m_screens.Register();
    }
    void TearDown() override
    {
        m_screens.Unregister();
        g_displayManager.GetMouse()->SetShown(1);
        ViewTest::TearDown();
    }

    testsupport::TempFolder m_folder;
    SScreens m_screens;
};

TEST_F(Opening, TheSecondPictureWaitsOnlyForWhatEndedTheFirst)
{
    // Nothing pressed: 30 and 60 frames of waiting, each picture also seen
    // for the same few frames at the ends of its fades.
    ShowOpeningPictures();
    const int edges = m_screens.Count(kFirst) - 30;
    EXPECT_EQ(m_screens.Count(kSecond) - 60, edges) << m_screens.seen;
    // The first picture stands whole from here.
    const int at = int(m_screens.seen.find(std::string(5, kFirst)));
    ASSERT_GT(at, 0);
    struct Case {
        const char* name;
        std::string script; // frames from the first picture standing whole
        int firstWait, secondWait;
    } cases[] = {
        {"decide held", "10 key down return\n400 key up return\n", 8, 0},
        {"decide, then cancel", "10 key down return\n11 key up return\n80 key down escape\n81 key up escape\n", 8,
         60},
        {"decide, then decide", "10 key down return\n11 key up return\n80 key down return\n81 key up return\n", 8,
         21},
        {"the left button, then decide",
         "0 move 320 240\n10 button down left\n11 button up left\n80 key down return\n81 key up return\n", 8, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Script frames count from the next poll.
        std::string script;
        for (size_t pos = 0; pos < c.script.size();) {
            const size_t nl = c.script.find('\n', pos);
            const std::string line = c.script.substr(pos, nl - pos);
            script += std::to_string(std::stoi(line) + at) + line.substr(line.find(' ')) + "\n";
            pos = nl + 1;
        }
        Script(script);
        m_screens.seen.clear();
        ShowOpeningPictures();
        EXPECT_EQ(m_screens.Count(kFirst) - edges, c.firstWait) << m_screens.seen;
        EXPECT_EQ(m_screens.Count(kSecond) - edges, c.secondWait) << m_screens.seen;
        WaitForInputRelease();
        Script("");
    }
}

TEST_F(Opening, TheTitleWaitsNineHundredFramesWithItsSignBlinking)
{
    EXPECT_EQ(ShowTitleScreen(), 0);
    EXPECT_EQ(m_screens.Count(kTitle), 900);
    Script("0 move 320 240\n100 button down left\n101 button up left\n");
    m_screens.seen.clear();
    EXPECT_EQ(ShowTitleScreen(), 1);
    EXPECT_LT(m_screens.seen.size(), 140u);

    CHitAnyKey sign;
    ASSERT_TRUE(sign.Load());
    sign.Show(RECT{221, 370, 221 + sign.GetWidth(), 370 + sign.GetHeight()}, 101, nullptr);
    std::string blinks;
    for (int i = 0; i < 64; ++i) {
        g_viewManager.RunFrame();
        blinks += sign.IsVisible() ? '+' : '-';
    }
    EXPECT_EQ(blinks, std::string(15, '+') + std::string(16, '-') + std::string(16, '+') + std::string(16, '-') + "+");
    uint32_t key = 0;
    EXPECT_EQ(sign.GetColourKey(&key), 1);
    EXPECT_EQ(key, sign.MakePixel(MakeColourRef(255, 0, 255)));
    sign.Hide();
}

TEST_F(Opening, TheWholeComesAgainWhenTheTitleWaitsOut)
{
    // One pass: about 230 frames of pictures and fades, 901 of the title.
    Script("1500 key down return\n1501 key up return\n");
    RunOpening();
    EXPECT_EQ(m_screens.Runs(kFirst, 30), 2) << m_screens.seen;
    EXPECT_EQ(m_screens.Runs(kTitle), 2);
    EXPECT_EQ(g_displayManager.GetMouse()->IsShown(), 1) << "the pointer is shown again";
    m_screens.seen.clear();
    Script("");
    g_displayManager.GetMouse()->SetShown(0);

    // The window closed during the first picture: no title.
    Script("60 window close\n");
    RunOpening();
    EXPECT_EQ(m_screens.Count(kTitle), 0) << m_screens.seen;
    EXPECT_FALSE(g_mainWindow.IsAlive());
}

} // namespace
