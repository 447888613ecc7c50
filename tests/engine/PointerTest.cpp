// The software pointer: no trail in either drawing mode, clipping at the
// screen's edges, hiding, and screen copies without it.
#include "tests/engine/DisplayFixture.h"

#include "engine/Rect.h"

#include <vector>

using namespace displaytest;

namespace {

constexpr COLORREF kRed = MakeColourRef(200, 30, 30);

// The scene drawn from nothing: black, the block, the pointer on top.
std::vector<uint16_t> Expected(const Block& block, POINT pointer)
{
    auto s = plat::PixelSurface::Create(640, 480, g_displayManager.GetDisplayPixelFormat().GetFormat());
    RECT dest = block.GetDestRect();
    plat::StretchRect(*s, &dest, *block.GetPixels(), nullptr, false);
    RECT at{pointer.x, pointer.y, pointer.x + 32, pointer.y + 32};
    plat::StretchRect(*s, &at, *g_displayManager.GetMouse()->GetSurface(), nullptr, true);
    return PixelsOf(*s);
}

struct Mode {
    int fullRedraw;
    int fullScreen;
};

class Pointer : public DisplayTest, public ::testing::WithParamInterface<Mode> {};

} // namespace

// The pointer moves over a block and over bare screen that nothing redraws
// (no clear colour, no background): every frame must be exactly the scene
// with the pointer where it is now, in dirty-rectangle mode and with the
// whole screen redrawn, also when a frame is composed without a new
// position in between.
TEST_P(Pointer, LeavesNoTrail)
{
    if (GetParam().fullScreen) {
        g_mainWindow.SetFullScreen(1);
        ASSERT_TRUE(g_displayManager.Start(&g_mainWindow, 1, nullptr));
    }
    g_displayManager.SetForceAllUpdate(GetParam().fullRedraw);
    Block block(120, 80, kRed);
    block.Show(RECT{200, 150, 320, 230}, 10, nullptr);
    const POINT path[] = {{10, 10},   {30, 20},   {50, 40},  {190, 140}, {210, 160}, {230, 170},
                          {300, 220}, {310, 225}, {600, 60}, {630, 470}, {-20, -20}, {5, 5}};
    for (size_t i = 0; i < std::size(path); ++i) {
        Frame(path[i]);
        ASSERT_TRUE(PixelsOf(*Video().GetLastFrame()) == Expected(block, path[i])) << "frame " << i;
        if (i % 3 == 2) {
            // Composed again behind a cover, the pointer where it was.
            g_displayManager.ComposeFrame();
            ASSERT_TRUE(PixelsOf(*g_displayManager.GetBackBuffer()) == Expected(block, path[i])) << "again " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, Pointer, ::testing::Values(Mode{0, 0}, Mode{1, 0}, Mode{0, 1}, Mode{1, 1}),
                         [](const auto& info) {
                             return std::string(info.param.fullRedraw ? "FullRedraw" : "DirtyRectangles") +
                                    (info.param.fullScreen ? "FullScreen" : "Windowed");
                         });

TEST_F(DisplayTest, PointerIsClippedAtTheScreenEdgeAndNotDrawnOffIt)
{
    CTv4Mouse& mouse = *g_displayManager.GetMouse();
    Frame(POINT{630, 470});
    ASSERT_TRUE(mouse.IsDrawn());
    EXPECT_TRUE(mouse.GetDrawnRect() == (RECT{630, 470, 640, 480}));
    EXPECT_TRUE(mouse.GetDrawnSource() == (RECT{0, 0, 10, 10}));

    Frame(POINT{-40, 100});
    EXPECT_FALSE(mouse.IsDrawn());
    RECT screen, source;
    EXPECT_EQ(mouse.GetRects(POINT{700, 10}, &screen, &source), 0);

    // The picture's magenta is transparent: its key is the pixel at (0, 0).
    uint32_t key = 0;
    ASSERT_TRUE(mouse.GetColourKey(&key));
    EXPECT_EQ(key, Pixel(MakeColourRef(255, 0, 255)));
}

TEST_F(DisplayTest, AHiddenPointerIsTakenOffInTheNextFrame)
{
    Block back(640, 480, MakeColourRef(0, 0, 160));
    back.Show(RECT{0, 0, 0, 0}, 0, nullptr);
    Frame(POINT{100, 100});
    EXPECT_NE(CountOther(*g_displayManager.GetBackBuffer(), RECT{100, 100, 132, 132}, Pixel(MakeColourRef(0, 0, 160))), 0);
    g_displayManager.GetMouse()->SetShown(0);
    Frame(POINT{100, 100});
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{100, 100, 132, 132}, Pixel(MakeColourRef(0, 0, 160))), 0);
}

TEST_F(DisplayTest, ScreenCopiesNeverContainThePointer)
{
    Block block(120, 80, kRed);
    block.Show(RECT{200, 150, 320, 230}, 10, nullptr);
    Frame(POINT{250, 180});
    for (int front : {0, 1}) {
        Block copy(640, 480, 0);
        ASSERT_EQ(g_displayManager.CopyScreenTo(&copy, front, nullptr), 1);
        EXPECT_TRUE(PixelsOf(*copy.GetPixels()) == Expected(block, POINT{-100, -100})) << front;
    }
    // Half the screen into half the size: the pointer's place is the block.
    Block half(120, 80, 0);
    RECT area{200, 150, 320, 230};
    ASSERT_EQ(g_displayManager.CopyScreenTo(&half, 1, &area), 1);
    EXPECT_EQ(CountOther(*half.GetPixels(), RECT{0, 0, 120, 80}, Pixel(kRed)), 0);
}
