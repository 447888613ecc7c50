// The bonus gallery: the card's rows and their wrap, every transition of the
// draw one the effect player has, a picture brought in and sent away by the
// mouse, the gallery's music, a missing archive, and the card's look.
#include "engine/Random.h"
#include "game/CExtraHall.h"
#include "tests/game/ExtraModesFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tools/datakit/PictureWriter.h"

using namespace extratest;

namespace {

// Checks the bonus gallery at two levels. Some tests build a CExtraHall and feed it triggers
// directly, while others run the whole of RunBonusGallery with clicks scripted by frame and watch
// the frames it shows. The scripted runs share the global game state, so they put it back to the
// title once the gallery has returned.
class BonusGallery : public ExtraModeTest {};

constexpr POINT kPrevious{268, 320}, kNext{372, 320}, kView{320, 296}, kClose{320, 344};

} // namespace

TEST_F(BonusGallery, TheCardsRowsWrap)
{
    CExtraHall hall;
    ASSERT_EQ(hall.Create(), 1);
    EXPECT_EQ(hall.GetRow(), 0);
    // The steps build on each other: from row 0 back to 9, on to 0 and 1, then back to 0, so both
    // ends of the ten rows are crossed.
    const struct {
        int key, row;
    } steps[] = {{CExtraHall::kPreviousKey, 9}, {CExtraHall::kNextKey, 0}, {CExtraHall::kNextKey, 1},
                 {CExtraHall::kPreviousKey, 0}};
    for (auto s : steps) {
        hall.OnChildTrigger(nullptr, s.key, g_decideTrigger);
        EXPECT_EQ(hall.GetRow(), s.row);
    }
    EXPECT_EQ(g_viewManager.GetInnermostFocus(), hall.FindChild(CExtraHall::kViewKey)) << "view has the focus";
    hall.Release();
}

TEST_F(BonusGallery, EveryDrawIsATransitionThePlayerHas)
{
    // Goes through the draws 0 to 10 directly instead of at random, so a bad entry cannot hide
    // behind a lucky seed.
    for (int draw = 0; draw < 11; ++draw) {
        SBackEffectParams p = CExtraHall::GetTransition(draw);
        EXPECT_TRUE(CEventBackEffect::IsVariantValid(p.kind, p.variant)) << draw;
        EXPECT_GT(CEventBackEffect::FrameCount(p.kind, p.speed), 0) << draw;
    }
}

TEST_F(BonusGallery, APictureComesAndGoesByTheMouse)
{
    datakit::Canvas second = sample::DrawExtraPicture(1);
    // The way the picture comes in depends on chance, so the same script must hold for several
    // seeds.
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // Silence and a playing sound beforehand make the later checks prove that the gallery
        // itself started track 19 and stopped sound 60.
        g_soundManager.StopMusic(0);
        g_soundManager.PlaySound(60, 1, 1);
        int shownFrames = 0, maxShown = 0;
        uint32_t middle = 0;
        viewtest::Watcher watch([&] {
            auto* hall = dynamic_cast<CExtraHall*>(g_viewManager.GetFirstChild());
            if (hall && hall->GetPicture()) {
                // Counts an unbroken run of frames with a picture; middle keeps the last pixel
                // read, from after the transition has ended.
                ++shownFrames;
                maxShown = std::max(maxShown, shownFrames);
                if (auto frame = viewtest::LastFrameArea(RECT{320, 240, 321, 241}))
                    frame->GetPixel(0, 0, &middle);
            } else {
                shownFrames = 0;
            }
        });
        // Next to row 1, view; a click once it is shown sends it away; close.
        // Clicks while the picture comes in are not seen.
        Script(Click(2, kNext) + Click(6, kView) + Click(12, kView) + Click(400, kPrevious) + Click(410, kClose));
        viewtest::QuitAfter guard(3000);
        RunBonusGallery();
        EXPECT_NE(g_gameState, kGameQuit) << "the close button ended the gallery";
        g_gameState = kGameTitle;
        EXPECT_EQ(g_soundManager.GetCurrentTrack(), 19);
        EXPECT_FALSE(g_soundManager.IsSoundPlaying(60)) << "the sounds of the title stop";
        EXPECT_GT(maxShown, 100) << "the picture stayed until the click";
        datakit::Rgb want = second.At(320, 240);
        // The watcher reads raw pixels, so the expected colour is converted to the frame's own
        // format before comparing.
        uint32_t expected = plat::RgbToPixel(plat::headless::GetVideo()->GetLastFrame()->Format(), want.r, want.g, want.b);
        EXPECT_EQ(middle, expected) << "the picture of row 1 is entry 2, wholly drawn";
        EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    }
}

TEST_F(BonusGallery, AMissingArchiveEndsTheGalleryAtOnce)
{
    std::remove(m_folder.PathOf("Extra.tv4").c_str());
    CExtraHall hall;
    EXPECT_EQ(hall.Create(), 0);
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    // Without a script or a frame limit, this call has to return by itself.
    RunBonusGallery();
}

TEST_F(BonusGallery, LooksAsTheReferenceShowsIt)
{
    // Row 3: a title of two lines.
    viewtest::FrameGrabber grab(20, RECT{156, 80, 484, 368});
    // Three steps lead from row 0 to row 3, and the close at 30 leaves the card up for the grab at
    // 20.
    Script(Clicks({kNext, kNext, kNext}) + Click(30, kClose));
    viewtest::QuitAfter guard(300);
    RunBonusGallery();
    g_gameState = kGameTitle;
    ASSERT_TRUE(grab.picture);
    EXPECT_TRUE(testsupport::MatchesReference(*grab.picture, "game/data/bonus_gallery.png"));
}
