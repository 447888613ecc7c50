// Life at sea in the running ocean scene: the rules in the scene's step
// place a reef's rocks about the fleet, which the sea view draws, and the
// search pictures show over the sea view; reference frames of both.
#include "sea/COceanSceneLife.h"
#include "platform/image/PixelFormat.h"
#include "platform/image/PixelSurface.h"
#include "engine/Random.h"
#include "tests/sea/OceanSceneFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tools/sample/SearchPictures.h"

#include <gtest/gtest.h>

namespace {

class OceanLifeFrameTest : public oceantest::OceanSceneTest {
protected:
    void SetUp() override
    {
        OceanSceneTest::SetUp();
        sample::SampleContext ctx(m_folder->Path());
        ASSERT_TRUE(sample::WriteSearchPictures(ctx));
        // The clouds and the rocks' places are drawn: the same each run.
        SeedRandom(20261228);
    }
    void Frame(const char* reference)
    {
        ASSERT_TRUE(g_displayManager.UpdateFrame());
        auto screen = plat::PixelSurface::Create(640, 480, plat::Format565());
        const RECT whole{0, 0, 640, 480};
        ASSERT_TRUE(plat::CopyRect(*screen, POINT{0, 0}, *g_displayManager.GetBackBuffer(), &whole, false));
        EXPECT_TRUE(testsupport::MatchesReference(*screen, reference));
    }
    int Objects() const { return __builtin_popcount(GetMobileShipElement()->driftMask); }
};

TEST_F(OceanLifeFrameTest, AReefShowsItsRocksAboutTheFleet)
{
    GetMobileShipElement()->driftMask = 0;
    Build();
    FleetData()->SetIncident(kIncidentReef);
    // The step of the reef's first moment places its rocks, once however
    // many frames follow while the clock stands.
    RunFrames(1);
    const int placed = Objects();
    EXPECT_GE(placed, 3);
    EXPECT_LE(placed, 6);
    Frame("sea/data/ocean_reef.png");
    m_scene->TearDown();
    FleetData()->ClearIncident();
    GetMobileShipElement()->driftMask = 0;
}

TEST_F(OceanLifeFrameTest, ASearchPictureShowsOverTheSeaView)
{
    COceanScene& scene = Build();
    RunFrames(1);
    COceanSceneLife life(scene);
    life.ShowSearchPicture(5);
    Frame("sea/data/ocean_search_beach.png");
    life.ShowSearchPicture(-1);
    life.ShowSearchCircle(40, 1);
    ASSERT_TRUE(g_displayManager.UpdateFrame());
    life.ShowSearchCircle(40, 0);
    scene.TearDown();
}

} // namespace
