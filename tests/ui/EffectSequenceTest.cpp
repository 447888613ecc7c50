// A captured sequence of the screen effects, compared pixel for pixel with
// reference pictures: a harbour scene half faded to black, half faded to
// white, and a speech balloon beside a figure with a tooltip under it.
#include "engine/Cp949.h"
#include "tests/support/ReferenceImage.h"
#include "tests/ui/ScreenEffectFixture.h"
#include "tests/ui/WidgetFixture.h"

#include <memory>

using namespace viewtest;
using displaytest::Block;

namespace {

std::shared_ptr<plat::PixelSurface> CopyOfLastFrame()
{
    const plat::PixelSurface* last = plat::headless::GetVideo()->GetLastFrame();
    auto copy = plat::PixelSurface::Create(last->Width(), last->Height(), last->Format());
    plat::CopySurface(*copy, *last);
    return copy;
}

class EffectSequence : public EffectTest {
protected:
    void SetUp() override
    {
        EffectTest::SetUp();
        // Sky, sea, a quay, a figure on it, and a band of pure colours that
        // shows each channel reaching its end at its own time.
        Add(RECT{0, 0, 640, 200}, MakeColourRef(150, 200, 240), 0);
        Add(RECT{0, 200, 640, 480}, MakeColourRef(30, 80, 150), 0);
        Add(RECT{0, 330, 640, 400}, MakeColourRef(140, 120, 90), 1);
        Add(RECT{300, 250, 324, 330}, MakeColourRef(90, 50, 30), 2);   // the figure's body
        Add(RECT{302, 230, 322, 250}, MakeColourRef(230, 190, 150), 2); // its head
        const COLORREF band[] = {MakeColourRef(255, 0, 0),   MakeColourRef(0, 255, 0),   MakeColourRef(0, 0, 255),
                                 MakeColourRef(255, 255, 0), MakeColourRef(40, 40, 40), MakeColourRef(220, 220, 220),
                                 MakeColourRef(255, 255, 255), MakeColourRef(0, 0, 0)};
        for (int i = 0; i < 8; ++i)
            Add(RECT{40 + 70 * i, 420, 100 + 70 * i, 460}, band[i], 3);
        g_inputManager.SetMousePosition(POINT{-100, -100});
        Frames(2);
    }
    void TearDown() override
    {
        for (auto& b : m_blocks)
            b->Hide();
        EffectTest::TearDown();
    }
    void Add(RECT r, COLORREF c, uint32_t order)
    {
        m_blocks.push_back(std::make_unique<Block>(r.right - r.left, r.bottom - r.top, c));
        m_blocks.back()->Show(r, order, nullptr);
    }
    // The frame on screen after `steps` steps of a 25-frame fade out.
    std::shared_ptr<plat::PixelSurface> FadeOutAndTake(int toBlack, int steps)
    {
        std::shared_ptr<plat::PixelSurface> taken;
        int frames = 0;
        {
            // Each step runs one frame; the frame of step n is on screen
            // when the task runs for the next one.
            Watcher watch([&] {
                if (++frames == steps + 1)
                    taken = CopyOfLastFrame();
            });
            g_screenEffect.FadeOut(toBlack, 25);
        }
        return taken;
    }

    std::vector<std::unique_ptr<Block>> m_blocks;
};

} // namespace

TEST_F(EffectSequence, AFadeToBlackAFadeToWhiteAndASpeechBalloon)
{
    auto black = FadeOutAndTake(1, 12);
    ASSERT_TRUE(black);
    EXPECT_TRUE(testsupport::MatchesReference(*black, "ui/data/fade_black_step12.png"));
    g_screenEffect.FadeIn(1, 25);

    auto white = FadeOutAndTake(0, 8);
    ASSERT_TRUE(white);
    EXPECT_TRUE(testsupport::MatchesReference(*white, "ui/data/fade_white_step8.png"));
    g_screenEffect.FadeIn(0, 25);

    const RECT figure{300, 230, 324, 330};
    g_screenEffect.GetMesBalloon().ShowText(Cp949("어서 오시게, 선장.\n오늘은 바람이 좋군."), figure, 2,
                                            MakeColourRef(0, 0, 0), nullptr, uint32_t(-4));
    g_screenEffect.GetBalloon().ShowText(Cp949("항해사 마르코"), POINT{300, 334}, 2, MakeColourRef(0, 0, 160),
                                         uint32_t(-4), nullptr);
    Frames(1);
    EXPECT_TRUE(testsupport::MatchesReference(*CopyOfLastFrame(), "ui/data/speech_balloon.png"));
    g_screenEffect.GetMesBalloon().Hide();
    g_screenEffect.GetBalloon().Hide();
}
