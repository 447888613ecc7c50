// The sample story's event scenes ("EVA.TV4" entries 0 and 1) played on the
// event screen's 608 x 448 background over the sample's own pictures, looked
// at while their pictures come in.
#include "tests/game/GameAnswersFixture.h"
#include "tests/game/WatchedAnimation.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ViewFixture.h"
#include "tools/sample/SampleContext.h"

#include <map>

using namespace viewtest;

namespace sample {
// Declared by hand, so the parameters must match the definitions or the test will not link.
bool WriteEventAnimations(SampleContext& ctx);
bool WriteEventPictures(SampleContext& ctx);
} // namespace sample

namespace {

class StorySceneTest : public ViewTest {
protected:
    CGameAnswers answers; // the sound host among them
};

// Plays both scenes in turn and compares the back buffer with a stored picture at chosen frames,
// two for each scene. The pictures are taken during playback, since the effects under test are
// gone once a scene has finished.
TEST_F(StorySceneTest, TheStormAndTheDawnComeInOverTheBackground)
{
    testsupport::TempFolder folder;
    sample::SampleContext ctx(folder.Path());
    ASSERT_TRUE(sample::WriteEventAnimations(ctx)) << ctx.Error();
    ASSERT_TRUE(sample::WriteEventPictures(ctx)) << ctx.Error();
    CSurfaceSprite background;
    ASSERT_TRUE(background.Create(SIZE{608, 448}));
    background.FillRect(nullptr, background.MakePixel(0));
    // The rectangle is exactly the size of the sprite: 624 - 16 = 608 and 464 - 16 = 448.
    background.Show(RECT{16, 16, 624, 464}, 1, nullptr);
    const struct {
        int animation, frame;
        const char* name;
    } shots[] = {{0, 50, "storm_blinds"}, {0, 100, "storm_wave"}, {1, 50, "dawn_iris"}, {1, 110, "dawn_harbour"}};
    for (int animation = 0; animation <= 1; ++animation) {
        // Holds the frames of this scene still to be looked at, keyed by frame number.
        std::map<int, std::string> wanted;
        for (const auto& s : shots)
            if (s.animation == animation)
                wanted[s.frame] = s.name;
        TWatchedAnimation<CEventAnimation> player;
        player.onFrame = [&](int frame) {
            auto it = wanted.find(frame);
            if (it == wanted.end())
                return;
            EXPECT_TRUE(testsupport::MatchesReference(*g_displayManager.GetBackBuffer(),
                                                      "game/data/story_" + it->second + ".png"));
            // Each frame is struck off once compared, so anything left after Play is a frame that
            // was never reached.
            wanted.erase(it);
        };
        // Pictures are drawn onto the shared background, which therefore has to outlive both
        // players.
        ASSERT_TRUE(player.Load(&background, animation)) << animation;
        player.Play();
        player.Unload();
        EXPECT_TRUE(wanted.empty()) << "animation " << animation << " ended before every frame was looked at";
    }
    background.Hide();
    background.Release();
}

} // namespace
