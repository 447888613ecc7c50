// Minimising and deactivation: every registered surface is backed up before
// the display is lost and comes back with its pixels; frames stop meanwhile.
#include "tests/engine/DisplayFixture.h"

#include <memory>
#include <vector>

using namespace displaytest;
using plat::WindowEvent;
using plat::WindowEventKind;

namespace {

// A surface of w × h whose pixels count up from `seed`.
std::unique_ptr<CSurface> Numbered(int w, int h, int seed, int forceSystem = 0)
{
    // Each pixel has its own number, so a shifted, swapped or partly restored surface shows up in
    // the comparison.
    auto s = std::make_unique<CSurface>();
    // Set before Create, so the choice of memory is already known when the pixels are allocated.
    s->SetForceSystemMemory(forceSystem);
    EXPECT_TRUE(s->Create(SIZE{w, h}));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s->GetSurface()->SetPixel(x, y, uint32_t(seed + y * w + x));
    return s;
}

// One way of losing the display, the event that ends it, and whether surfaces are placed in video
// memory.
struct Loss {
    WindowEventKind away;
    WindowEventKind back;
    int surfaceOnVideo;
};

class DisplayLoss : public DisplayTest, public ::testing::WithParamInterface<Loss> {
protected:
    // SetUp asks for this before it starts the display, so the setting already holds for the
    // surfaces made there.
    int SurfaceOnVideo() const override { return GetParam().surfaceOnVideo; }
    // Injecting only queues the event; the window handles it when the events are pumped.
    void Send(WindowEventKind kind)
    {
        Video().InjectEvent(WindowEvent{kind});
        EXPECT_EQ(g_mainWindow.PumpEvents(), 1);
    }
};

} // namespace

TEST_P(DisplayLoss, EverySurfaceKeepsItsPixels)
{
    const Loss& loss = GetParam();
    // A surface made while the display was stopped takes part too.
    g_displayManager.Stop();
    auto early = Numbered(16, 8, 7);
    ASSERT_TRUE(g_displayManager.Start(&g_mainWindow, 0, nullptr));

    std::vector<std::unique_ptr<CSurface>> surfaces;
    surfaces.push_back(Numbered(64, 32, 100));
    surfaces.push_back(Numbered(33, 17, 5000));
    surfaces.push_back(Numbered(20, 20, 9000, 1)); // forced into system memory
    EXPECT_EQ(surfaces[0]->IsInVideoMemory(), loss.surfaceOnVideo);
    EXPECT_EQ(surfaces[2]->IsInVideoMemory(), 0);
    surfaces.push_back(std::move(early));
    std::vector<std::vector<uint16_t>> before;
    for (auto& s : surfaces)
        before.push_back(PixelsOf(*s->GetSurface()));

    // Covers the whole screen, so the frame compared later has a known colour behind the block and
    // in its hole.
    Block back(640, 480, MakeColourRef(10, 80, 40));
    back.Show(RECT{0, 0, 0, 0}, 0, nullptr);
    Block block(100, 60, MakeColourRef(220, 200, 40), true);
    block.Show(RECT{50, 60, 150, 120}, 5, nullptr);
    // The pointer lies over the block and is put at the same place for the later frames, since it
    // is part of the picture being compared.
    Frame(POINT{70, 70});
    std::vector<uint16_t> shown = PixelsOf(*Video().GetLastFrame());
    auto pointer = PixelsOf(*g_displayManager.GetMouse()->GetSurface());

    Send(loss.away);
    int presents = Video().GetPresentCount();
    // The update still reports a nonzero result, so the present count is what proves that no frame
    // went out.
    EXPECT_NE(Frame(POINT{70, 70}), 0);
    EXPECT_EQ(Video().GetPresentCount(), presents); // nothing is drawn meanwhile
    // Only surfaces in video memory need a copy; the one forced into system memory has none in any
    // of the cases.
    EXPECT_EQ(surfaces[0]->HasPixelCopy(), loss.surfaceOnVideo);
    EXPECT_EQ(surfaces[2]->HasPixelCopy(), 0);

    // Comes between the two events, so what video memory held is gone and the pixels can only
    // return from the copies.
    plat::LoseVideoMemory();
    Send(loss.back);
    for (size_t i = 0; i < surfaces.size(); ++i) {
        EXPECT_FALSE(surfaces[i]->GetSurface()->IsLost()) << i;
        EXPECT_TRUE(PixelsOf(*surfaces[i]->GetSurface()) == before[i]) << i;
    }
    EXPECT_TRUE(PixelsOf(*g_displayManager.GetMouse()->GetSurface()) == pointer);

    // The first frame back is drawn whole, and is the frame shown before.
    EXPECT_TRUE(g_displayManager.IsAllDirty());
    EXPECT_EQ(Frame(POINT{70, 70}), 1);
    EXPECT_EQ(Video().GetPresentCount(), presents + 1);
    EXPECT_TRUE(PixelsOf(*Video().GetLastFrame()) == shown);
}

// The names, such as MinimisedVideoMemory, join the event and the memory kind. They must differ
// from one another, because the test framework refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Losses, DisplayLoss,
                         ::testing::Values(Loss{WindowEventKind::Minimised, WindowEventKind::Restored, 1},
                                           Loss{WindowEventKind::FocusLost, WindowEventKind::FocusGained, 1},
                                           Loss{WindowEventKind::Minimised, WindowEventKind::Restored, 0}),
                         [](const auto& info) {
                             return std::string(info.param.away == WindowEventKind::Minimised ? "Minimised"
                                                                                              : "Deactivated") +
                                    (info.param.surfaceOnVideo ? "VideoMemory" : "SystemMemory");
                         });

TEST_F(DisplayTest, MinimisedWhileInactiveComesBackOnlyWhenBothEnd)
{
    g_displayManager.SetInactive(1);
    g_displayManager.SetMinimised(1);
    // Ends one of the two states; being minimised must still hold back the frame by itself.
    g_displayManager.SetInactive(0);
    int presents = Video().GetPresentCount();
    Frame();
    EXPECT_EQ(Video().GetPresentCount(), presents);
    // With both states ended, the next update presents exactly one frame.
    g_displayManager.SetMinimised(0);
    Frame();
    EXPECT_EQ(Video().GetPresentCount(), presents + 1);
}
