// Sprites in their layers: draw order, showing, moving, frames, visibility,
// pushing and popping layers, and what a partial redraw redraws.
#include "engine/CSimpleFlatSprite.h"
#include "tests/engine/DisplayFixture.h"

#include <vector>

using namespace displaytest;

namespace {

// Logs its id when drawn.
class Recorder : public CFlatSimpleSprite {
public:
    Recorder(int id, std::vector<int>& log) : m_id(id), m_log(log) { m_rect = RECT{0, 0, 10, 10}; }
    int Draw(CRenderTarget&) override
    {
        m_log.push_back(m_id);
        return 1;
    }

private:
    int m_id;
    std::vector<int>& m_log;
};

constexpr COLORREF kBlue = MakeColourRef(0, 0, 255);
constexpr COLORREF kRed = MakeColourRef(255, 0, 0);
constexpr COLORREF kGreen = MakeColourRef(0, 255, 0);
constexpr COLORREF kYellow = MakeColourRef(255, 255, 0);

class Sprites : public DisplayTest {
protected:
    std::vector<int> DrawOrder()
    {
        m_log.clear();
        g_displayManager.SetAllDirty();
        Frame();
        return m_log;
    }
    std::vector<int> m_log;
};

} // namespace

TEST_F(Sprites, DrawOrderIsAscendingUnsignedAndLaterAmongEquals)
{
    Recorder a(1, m_log), b(2, m_log), c(3, m_log), balloon(4, m_log), menu(5, m_log), back(6, m_log);
    a.AddToScreen(10);
    b.AddToScreen(5);
    c.AddToScreen(10);
    balloon.AddToScreen(uint32_t(-4)); // the small negative orders come last
    menu.AddToScreen(801);
    back.AddToScreen(0);
    EXPECT_EQ(DrawOrder(), (std::vector<int>{6, 2, 1, 3, 5, 4}));

    // A new order moves it; the same order leaves it where it is.
    a.SetOrder(10);
    EXPECT_EQ(DrawOrder(), (std::vector<int>{6, 2, 1, 3, 5, 4}));
    a.SetOrder(900);
    EXPECT_EQ(DrawOrder(), (std::vector<int>{6, 2, 3, 5, 1, 4}));
    c.SetVisible(0);
    EXPECT_EQ(DrawOrder(), (std::vector<int>{6, 2, 5, 1, 4}));
    b.RemoveFromScreen();
    EXPECT_EQ(b.GetLayer(), nullptr);
    EXPECT_EQ(DrawOrder(), (std::vector<int>{6, 5, 1, 4}));
}

TEST_F(Sprites, PoppedLayersHandTheirSpritesDownAndTheFirstLayerStays)
{
    Recorder below(1, m_log), first(2, m_log), second(3, m_log);
    below.AddToScreen(10);
    SSpriteScreenState menuState(0, 1, 0);
    ASSERT_EQ(g_displayManager.PushScreen(&menuState), 1);
    first.AddToScreen(10);
    second.AddToScreen(10);
    EXPECT_EQ(DrawOrder(), (std::vector<int>{2, 3})); // only the top layer is drawn

    g_displayManager.Clear();
    EXPECT_EQ(g_displayManager.PopScreen(), 1);
    EXPECT_TRUE(g_displayManager.IsAllDirty()); // the next frame is a full redraw
    EXPECT_EQ(first.GetLayer(), g_displayManager.GetTopScreen());
    // Moved from the last to the first, after the equal orders already there.
    EXPECT_EQ(DrawOrder(), (std::vector<int>{1, 3, 2}));

    // The first layer is never popped.
    CSpriteScreen* base = g_displayManager.GetTopScreen();
    EXPECT_EQ(g_displayManager.PopScreen(), 0);
    EXPECT_EQ(g_displayManager.GetTopScreen(), base);
    EXPECT_EQ(DrawOrder(), (std::vector<int>{1, 3, 2}));
    Recorder late(4, m_log);
    EXPECT_EQ(late.AddToScreen(0), 1);
}

TEST_F(Sprites, ShowHideMoveAndFramesFollowTheirRules)
{
    Block whole(64, 48, kRed);
    whole.Show(RECT{0, 0, 0, 0}, 0, nullptr);
    EXPECT_TRUE(whole.GetDestRect() == (RECT{0, 0, 640, 480}));
    EXPECT_TRUE(whole.GetSourceRect() == (RECT{0, 0, 64, 48}));

    Block column(32, 128, kRed);
    column.Show(RECT{10, 10, 42, 42}, 5, nullptr);
    EXPECT_EQ(column.SetFrame(2, 4), 1);
    EXPECT_TRUE(column.GetSourceRect() == (RECT{0, 64, 32, 96}));
    EXPECT_EQ(column.SetFrame(0, 0), 0);

    // Moving to the corner it is at dirties nothing.
    Frame();
    column.MoveTo(POINT{10, 10});
    EXPECT_EQ(g_displayManager.GetFirstRect(), nullptr);
    EXPECT_FALSE(g_displayManager.IsAllDirty());
    // A move dirties the old and the new place.
    column.MoveTo(POINT{100, 10});
    int listed = 0;
    for (CRectLink* r = g_displayManager.GetFirstRect(); r; r = CUpdateRectList::GetNextRect(r))
        ++listed;
    EXPECT_EQ(listed, 2);

    // Without a surface the sprite is in the layer but draws nothing.
    CSimpleFlatSprite empty;
    empty.Show(RECT{0, 0, 20, 20}, 3, nullptr);
    EXPECT_NE(empty.GetLayer(), nullptr);
    EXPECT_EQ(empty.Draw(g_displayManager), 0);

    EXPECT_EQ(column.Hide(), 1);
    EXPECT_EQ(column.Hide(), 0);
    EXPECT_EQ(column.GetLayer(), nullptr);
}

TEST_F(Sprites, HidingASpriteRedrawsWhatItCovered)
{
    Block back(640, 480, kBlue);
    back.Show(RECT{0, 0, 0, 0}, 0, nullptr);
    Block front(50, 40, kRed);
    front.Show(RECT{200, 200, 250, 240}, 10, nullptr);
    Frame();
    EXPECT_EQ(BackPixel(220, 220), Pixel(kRed));

    front.SetVisible(0);
    ASSERT_NE(g_displayManager.GetFirstRect(), nullptr);
    EXPECT_TRUE(g_displayManager.GetFirstRect()->rect == (RECT{200, 200, 250, 240}));
    EXPECT_EQ(CUpdateRectList::GetNextRect(g_displayManager.GetFirstRect()), nullptr);
    Frame();
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{200, 200, 250, 240}, Pixel(kBlue)), 0);
}

TEST_F(Sprites, APartlyDirtySpriteIsRedrawnInTheBoundingRectangleOfItsDirtyParts)
{
    Block back(640, 480, kBlue);
    back.Show(RECT{0, 0, 0, 0}, 0, nullptr);
    // A frame with a transparent hole from (125, 125) to (175, 175).
    Block frame(100, 100, kRed, true);
    frame.Show(RECT{100, 100, 200, 200}, 10, nullptr);
    Frame();
    EXPECT_EQ(BackPixel(150, 150), Pixel(kBlue));

    // New pixels that only a redraw shows.
    back.FillRect(nullptr, back.MakePixel(kGreen));
    RECT ring{0, 0, 100, 100};
    frame.FillRect(&ring, frame.MakePixel(kYellow));
    RECT hole{25, 25, 75, 75};
    frame.FillRect(&hole, frame.MakePixel(MakeColourRef(255, 0, 255)));

    // Two small dirty corners of the frame, one partly off it.
    g_displayManager.AddRect(RECT{90, 90, 110, 110});
    g_displayManager.AddRect(RECT{190, 190, 195, 195});
    Frame();
    const plat::PixelSurface& b = *g_displayManager.GetBackBuffer();
    // The frame is redrawn over (100, 100)-(195, 195), the bounding rectangle
    // of its dirty parts, and what lies beneath it there too: the hole shows
    // the new background.
    EXPECT_EQ(CountOther(b, RECT{125, 125, 175, 175}, Pixel(kGreen)), 0);
    EXPECT_EQ(CountOther(b, RECT{100, 100, 195, 125}, Pixel(kYellow)), 0);
    EXPECT_EQ(BackPixel(196, 196), Pixel(kRed));
    // Outside the frame only the dirty corner itself.
    EXPECT_EQ(CountOther(b, RECT{90, 90, 100, 110}, Pixel(kGreen)), 0);
    EXPECT_EQ(BackPixel(89, 89), Pixel(kBlue));
    EXPECT_EQ(BackPixel(300, 300), Pixel(kBlue));
}

TEST_F(Sprites, MirroredAndStretchedSourcesDrawAsTheSurfaceBlitDoes)
{
    Block picture(4, 2, kRed);
    RECT left{0, 0, 2, 2};
    picture.FillRect(&left, picture.MakePixel(kGreen));
    // Mirrored left-right: the green half lands on the right.
    RECT mirrored{3, 0, -1, 2};
    picture.Show(RECT{0, 0, 8, 4}, 0, &mirrored);
    Frame();
    EXPECT_EQ(BackPixel(1, 1), Pixel(kRed));
    EXPECT_EQ(BackPixel(6, 1), Pixel(kGreen));
    EXPECT_EQ(BackPixel(8, 1), Pixel(0));
}
