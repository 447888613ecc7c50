// The discovery title: the area's picture spins like a coin for 60 frames,
// its back mirrored, then grows in 20 steps from its place on the map to
// the whole screen, and the modal run ends; the villages not yet found are
// black on the map.
#include "sea/CDiscoverTitleView.h"
#include "platform/image/PixelFormat.h"
#include "platform/image/PixelSurface.h"
#include "tests/engine/DisplayFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/datakit/PictureWriter.h"
#include "world/CVillageElement.h"
#include "world/CWorld.h"
#include "world/SGameSeed.h"
#include "world/SeaArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DiscoverTitleTest : public displaytest::DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        InitVillages();
        g_world.InitNewGame(SGameSeed{});
        // Areas 0-6 each a colour of its own, the world map (entry 7) sea blue.
        std::vector<datakit::Bytes> entries;
        for (int i = 0; i < 8; ++i) {
            datakit::Canvas c(i < 7 ? 200 : 1000, i < 7 ? 150 : 500,
                              i < 7 ? datakit::Rgb{uint8_t(30 * i), 200, 40} : datakit::Rgb{20, 60, 160});
            if (i < 7)
                c.FillRect(0, 0, 100, 150, datakit::Rgb{250, 250, 250}); // a white left half
            entries.push_back(datakit::BuildBmp24(c));
        }
        m_folder.Write("RouteMap.tv4", datakit::BuildLnk(entries));
    }
    testsupport::TempFolder m_folder;
};

TEST_F(DiscoverTitleTest, TheCoinSpinsSlowerAndSlowerThenGrowsToTheScreen)
{
    CDiscoverTitleView view;
    ASSERT_TRUE(view.Create(2));
    const SSeaArea* area = GetSeaArea(2);
    const RECT start = view.GetAreaRect();
    EXPECT_EQ(start.left, (area->left * 640 + 20000) / 40000);
    EXPECT_EQ(start.bottom, (area->bottom * 480 + 10000) / 20000);
    int spinFrames = 0, mirroredFrames = 0;
    while (view.GetSpinSpeed() >= 8 && spinFrames < 100) {
        view.Update();
        ++spinFrames;
        RECT r;
        const_cast<CDiscoverTitleMiniMap&>(view.GetMiniMap()).GetRect(&r);
        EXPECT_LE(r.left, r.right);
        mirroredFrames += view.GetMiniMap().IsMirrored();
    }
    EXPECT_EQ(spinFrames, 60);
    // The back shows for the half turn of every round where the cosine is
    // negative: 1 of 4, 3 of 8, 7 of 16, 15 of 32 frames.
    EXPECT_EQ(mirroredFrames, 1 + 3 + 7 + 15);
    RECT r;
    view.Update();
    const_cast<CDiscoverTitleMiniMap&>(view.GetMiniMap()).GetRect(&r);
    // The first zoom frame is already a twentieth of the way.
    EXPECT_EQ(r.left, 19 * start.left / 20);
    EXPECT_EQ(r.right, (640 + 19 * start.right) / 20);
    for (int i = 0; i < 19; ++i)
        view.Update();
    const_cast<CDiscoverTitleMiniMap&>(view.GetMiniMap()).GetRect(&r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 640);
    EXPECT_EQ(r.bottom, 480);
    EXPECT_GT(view.GetZoomStep(), CDiscoverTitleView::kZoomSteps);
    view.Detach();
}

// Frames of the title as the screen shows them over the map, whose villages
// not yet found are black: the picture face up, the coin's back (the white
// half on the right), and half way to the full screen.
TEST_F(DiscoverTitleTest, TheFramesOfTheTitle)
{
    CDiscoverTitleView view;
    ASSERT_TRUE(view.Create(0));
    auto frame = [](const char* reference) {
        ASSERT_TRUE(g_displayManager.UpdateFrame());
        auto screen = plat::PixelSurface::Create(640, 480, plat::Format565());
        const RECT whole{0, 0, 640, 480};
        ASSERT_TRUE(plat::CopyRect(*screen, POINT{0, 0}, *g_displayManager.GetBackBuffer(), &whole, false));
        EXPECT_TRUE(testsupport::MatchesReference(*screen, reference));
    };
    // Each frame of the display updates the title once more: the first
    // shows the picture face up at angle 0.
    frame("sea/data/discovery_start.png");
    view.Update(); // angle 64: edge on
    frame("sea/data/discovery_spin.png"); // angle 128: the back, full width
    EXPECT_TRUE(view.GetMiniMap().IsMirrored());
    while (view.GetSpinSpeed() >= 8)
        view.Update();
    for (int i = 0; i < 10; ++i)
        view.Update();
    frame("sea/data/discovery_zoom.png");
    view.Detach();
}

TEST_F(DiscoverTitleTest, VillagesNotYetFoundAreBlackOnTheMap)
{
    // A village's rectangle, away from the area's picture.
    const CVillage* village = GetVillageElement()->GetVillage(2);
    SWorldPos corner, size;
    ASSERT_TRUE(village->GetMapArea(0, &corner, &size));
    const POINT inside{int((corner.x + size.x / 2) * 640 / 40000), int((corner.y + size.y / 2) * 480 / 20000)};
    auto pixelAt = [&](int discovered) {
        GetVillageElement()->SetDiscoveredBit(2, discovered);
        CDiscoverTitleView view;
        EXPECT_TRUE(view.Create(6));
        EXPECT_TRUE(g_displayManager.UpdateFrame());
        const uint32_t p = displaytest::BackPixel(inside.x, inside.y);
        view.Detach();
        return p;
    };
    EXPECT_EQ(pixelAt(0), displaytest::Pixel(MakeColourRef(0, 0, 0)));
    EXPECT_EQ(pixelAt(1), displaytest::Pixel(MakeColourRef(20, 60, 160)));
}

TEST_F(DiscoverTitleTest, AMissingPictureMakesNoTitle)
{
    CDiscoverTitleView view;
    EXPECT_FALSE(view.Create(9));
    testsupport::TempFolder empty;
    CDiscoverTitleView none;
    EXPECT_FALSE(none.Create(0));
}

} // namespace
