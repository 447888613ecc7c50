// Where the tooltip and the speech balloon go for short and long texts and
// for points near each edge, and the rising notices' schedule.
#include "engine/Cp949.h"
#include "tests/ui/ScreenEffectFixture.h"
#include "ui/BalloonGeometry.h"

#include <string>

using namespace viewtest;

namespace {

constexpr COLORREF kInk = MakeColourRef(0, 0, 0);
const RECT kScreen{0, 0, 640, 480};

class Balloons : public EffectTest {};

bool Inside(const RECT& r, const RECT& clip)
{
    return r.left >= clip.left && r.top >= clip.top && r.right <= clip.right && r.bottom <= clip.bottom &&
           r.right >= r.left && r.bottom >= r.top;
}

std::string Repeat(const char* piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

} // namespace

TEST(BalloonGeometry, PlacesBesideClampsAndFlips)
{
    const RECT t{100, 100, 140, 160};
    const SIZE s{30, 20};
    EXPECT_EQ(PlaceBesideRect(0, t, s), (POINT{70, 120}));
    EXPECT_EQ(PlaceBesideRect(1, t, s), (POINT{105, 80}));
    EXPECT_EQ(PlaceBesideRect(2, t, s), (POINT{140, 120}));
    EXPECT_EQ(PlaceBesideRect(3, t, s), (POINT{105, 160}));
    // Centring a box wider than the target truncates toward zero.
    EXPECT_EQ(PlaceBesideRect(1, RECT{0, 0, 10, 10}, SIZE{13, 4}), (POINT{-1, -4}));
    EXPECT_EQ(ClampPointToRect(POINT{-5, 700}, kScreen), (POINT{0, 480}));
    EXPECT_EQ(ClampPointToRect(POINT{10, 20}, kScreen), (POINT{10, 20}));
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(GetOppositeSide(GetOppositeSide(side)), side);
    EXPECT_EQ(GetOppositeSide(0), 2);
    EXPECT_EQ(GetOppositeSide(3), 1);
}

TEST_F(Balloons, TheTooltipSitsByItsSideOfTheAnchorAndInsideItsClip)
{
    // "가나다": 36 × 12, a box of 44 × 20.
    const char* text = Cp949("가나다");
    struct Case {
        POINT anchor;
        int side;
        const RECT* clip;
        RECT want;
    };
    const RECT panel{200, 200, 400, 300};
    const Case cases[] = {
        {{100, 100}, 0, nullptr, {100, 80, 144, 100}},
        {{100, 100}, 1, nullptr, {56, 80, 100, 100}},
        {{100, 100}, 2, nullptr, {100, 100, 144, 120}},
        {{100, 100}, 3, nullptr, {56, 100, 100, 120}},
        // Near the right edge it is pushed left to end at the edge, near
        // the top down to it, near the left and bottom likewise.
        {{630, 200}, 0, nullptr, {596, 180, 640, 200}},
        {{300, 5}, 0, nullptr, {300, 0, 344, 20}},
        {{10, 470}, 3, nullptr, {0, 460, 44, 480}},
        {{390, 250}, 2, &panel, {356, 250, 400, 270}},
    };
    CBalloon& tip = g_screenEffect.GetBalloon();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << "," << c.anchor.y << " side " << c.side);
        ASSERT_EQ(tip.ShowText(text, c.anchor, c.side, kInk, uint32_t(-4), c.clip), 1);
        EXPECT_EQ(tip.GetDestRect(), c.want);
        EXPECT_EQ(tip.GetSourceRect(), (RECT{0, 0, 44, 20}));
        EXPECT_EQ(tip.GetAnchor(), c.anchor);
        EXPECT_EQ(tip.GetOrder(), uint32_t(-4));
    }
    Frames(1);
    EXPECT_EQ(Shown(357, 251), MakeColourRef(255, 255, 255)) << "white inside the black frame";
    EXPECT_EQ(Shown(356, 250), kInk);
    tip.Hide();
}

TEST_F(Balloons, ATooltipOfAnyLengthStaysWithinThePictureTheClipAndTheScreen)
{
    CBalloon& tip = g_screenEffect.GetBalloon();
    const RECT tiny{600, 0, 630, 10};
    struct Case {
        std::string text;
        const RECT* clip;
        RECT bound;
    };
    const Case cases[] = {
        {Repeat("A", 200), nullptr, kScreen},
        {Repeat(Cp949("항구"), 400), nullptr, kScreen},
        {"one\ntwo\nthree\nfour\nfive", nullptr, kScreen},
        {Repeat("B", 30), &tiny, tiny},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        for (POINT anchor : {POINT{0, 0}, POINT{639, 479}, POINT{320, 240}})
            for (int side = 0; side < 4; ++side) {
                ASSERT_EQ(tip.ShowText(c.text.c_str(), anchor, side, kInk, 10, c.clip), 1);
                RECT r = tip.GetDestRect();
                EXPECT_TRUE(Inside(r, c.bound)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
                EXPECT_LE(r.right - r.left, CBalloon::kWidth);
                EXPECT_LE(r.bottom - r.top, CBalloon::kHeight);
                EXPECT_EQ(tip.GetSourceRect(), (RECT{0, 0, r.right - r.left, r.bottom - r.top}));
            }
    }
    Frames(1);
    // Missing text or picture: nothing.
    tip.Release();
    EXPECT_EQ(tip.ShowText("A", POINT{5, 5}, 0, kInk, 10, nullptr), 0);
    EXPECT_EQ(tip.GetAnchor(), (POINT{5, 5}));
}

TEST_F(Balloons, TheSpeechBalloonPointsAtItsTargetFromTheSideAskedOrTheOpposite)
{
    // "가나다": a box of 52 × 28; with the pointer 60 × 28 across, 52 × 36 up or down.
    const char* text = Cp949("가나다");
    struct Case {
        RECT target;
        int side;
        RECT want;
        int shownSide;
        POINT pointer;
    };
    const Case cases[] = {
        {{300, 200, 340, 260}, 0, {240, 216, 300, 244}, 0, {52, 10}},
        {{300, 200, 340, 260}, 1, {294, 164, 346, 200}, 1, {22, 28}},
        {{300, 200, 340, 260}, 2, {340, 216, 400, 244}, 2, {0, 10}},
        {{300, 200, 340, 260}, 3, {294, 260, 346, 296}, 3, {22, 0}},
        // At the left edge it is clamped onto the target and flips right.
        {{0, 200, 40, 260}, 0, {40, 216, 100, 244}, 2, {0, 10}},
        // Near the top it is pushed down 4 px: the pointer moves up 4 px,
        // still level with the target's middle (y 10).
        {{300, 0, 340, 20}, 0, {240, 0, 300, 28}, 0, {52, 6}},
        // Above a target at the top: flips below it.
        {{300, 0, 340, 20}, 1, {294, 20, 346, 56}, 3, {22, 0}},
        // Covering the target on both sides: it stays where the flip put it.
        {{0, 200, 640, 260}, 0, {580, 216, 640, 244}, 2, {0, 10}},
    };
    CMesBalloon& balloon = g_screenEffect.GetMesBalloon();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.left << "," << c.target.top << " side " << c.side);
        ASSERT_EQ(balloon.ShowText(text, c.target, c.side, kInk, nullptr, uint32_t(-4)), 1);
        EXPECT_EQ(balloon.GetDestRect(), c.want);
        EXPECT_EQ(balloon.GetShownSide(), c.shownSide);
        EXPECT_EQ(balloon.GetPointerAt(), c.pointer);
    }
    Frames(1);
    // The pointer cell, pointing right from (580 + 0, 226): its black tip
    // column touches the box.
    EXPECT_EQ(Shown(600, 230), MakeColourRef(255, 255, 255));
    balloon.Hide();
    EXPECT_EQ(balloon.ShowText(nullptr, RECT{0, 0, 1, 1}, 0, kInk, nullptr, 1), 0);
}

TEST_F(Balloons, ASpeechBalloonOfAnyLengthIsWrappedAndCutToFit)
{
    CMesBalloon& balloon = g_screenEffect.GetMesBalloon();
    const RECT narrow{100, 100, 180, 200};
    const RECT sliver{0, 0, 20, 10};
    // A sentence too wide for one line is wrapped onto more lines.
    const std::string sentence = Repeat(Cp949("바다"), 20);
    ASSERT_EQ(balloon.ShowText(sentence.c_str(), RECT{300, 300, 340, 340}, 1, kInk, nullptr, 5), 1);
    RECT box = balloon.GetBoxRect();
    EXPECT_LE(box.right - box.left, CMesBalloon::kWidth);
    EXPECT_GE(box.bottom - box.top, 2 * 12 + 2 + 16) << "two lines at least";

    struct Case {
        std::string text;
        const RECT* clip;
        RECT bound;
    };
    const Case cases[] = {
        {Repeat(Cp949("바다"), 1000), nullptr, kScreen},
        {Repeat("line\n", 50), nullptr, kScreen},
        {Repeat("C", 100), &narrow, narrow},
    };
    for (const Case& c : cases)
        for (RECT target : {RECT{0, 0, 20, 20}, RECT{620, 460, 640, 480}, RECT{300, 200, 340, 260}})
            for (int side = 0; side < 4; ++side) {
                SCOPED_TRACE(testing::Message() << c.text.substr(0, 10) << " side " << side << " target " << target.left);
                ASSERT_EQ(balloon.ShowText(c.text.c_str(), target, side, kInk, c.clip, 5), 1);
                RECT r = balloon.GetDestRect(), b = balloon.GetBoxRect();
                EXPECT_TRUE(Inside(r, c.bound)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
                EXPECT_LE(r.right - r.left, CMesBalloon::kWidth);
                EXPECT_LE(r.bottom - r.top, CMesBalloon::kHeight);
                EXPECT_TRUE(Inside(b, RECT{0, 0, CMesBalloon::kWidth, CMesBalloon::kHeight}));
            }
    Frames(1);
    // No room for even the corners: nothing is shown.
    EXPECT_EQ(balloon.ShowText("D", RECT{0, 0, 5, 5}, 2, kInk, &sliver, 5), 0);
    EXPECT_FALSE(balloon.IsShown());
}

// ---- rising notices ----

TEST_F(Balloons, ANoticeRises2PixelsAFrameAndVanishesOnSchedule)
{
    CSmokeManager& smoke = g_screenEffect.GetSmokeManager();
    smoke.AddText(Cp949("레벨 업"), POINT{100, 300}, 48, 301);
    CSmokeSprite* s = smoke.GetSprite(0);
    ASSERT_TRUE(s->IsShown());
    EXPECT_EQ(s->GetDestRect().top, 300);
    EXPECT_EQ(s->GetOrder(), 301u);
    for (int f = 1; f <= 24; ++f) {
        Frames(1);
        ASSERT_TRUE(s->IsShown()) << "frame " << f;
        EXPECT_EQ(s->GetDestRect().top, 300 - 2 * f);
        EXPECT_LE(std::abs(int(s->GetDestRect().left) - 100), f);
    }
    Frames(1);
    EXPECT_FALSE(s->IsShown()) << "gone on the 25th frame";

    // Its start is kept on the screen.
    smoke.AddText("FPS 30", POINT{630, 470}, 256, 301);
    EXPECT_EQ(s->GetDestRect(), (RECT{640 - 44, 480 - 20, 640, 480}));
    smoke.Clear();
    EXPECT_FALSE(s->IsShown());
}

TEST_F(Balloons, ANoticeOverARisingOneWaitsUntilTheWayIsClear)
{
    CSmokeManager& smoke = g_screenEffect.GetSmokeManager();
    smoke.AddText("first", POINT{100, 300}, 100, 301);
    smoke.AddText("second", POINT{100, 300}, 100, 301);
    EXPECT_EQ(smoke.GetWaitingCount(), 1);
    // 20 px high: clear once the first has risen 20 px, on its 10th frame.
    for (int f = 1; f < 10; ++f) {
        Frames(1);
        ASSERT_EQ(smoke.GetWaitingCount(), 1) << "frame " << f;
    }
    Frames(1);
    EXPECT_EQ(smoke.GetWaitingCount(), 0);
    EXPECT_TRUE(smoke.GetSprite(1)->IsShown());
    EXPECT_EQ(smoke.GetSprite(1)->GetDestRect().top, 300);

    // A text of more than 40 bytes is not shown and leaves the ring as it was.
    smoke.AddText("third", POINT{100, 300}, 100, 301);
    ASSERT_EQ(smoke.GetWaitingCount(), 1);
    smoke.AddText(std::string(41, 'x').c_str(), POINT{400, 100}, 100, 301);
    EXPECT_EQ(smoke.GetWaitingCount(), 1);
    EXPECT_FALSE(smoke.GetSprite(2)->IsShown());
    smoke.AddText(std::string(40, 'x').c_str(), POINT{300, 100}, 100, 301);
    EXPECT_EQ(smoke.GetWaitingCount(), 2) << "40 bytes are allowed; it queues behind the third";
}

TEST_F(Balloons, AFullRingStartsItsOldestTextOnTheNoticeNearestItsEnd)
{
    CSmokeManager& smoke = g_screenEffect.GetSmokeManager();
    // Eight rising at once, far apart; the fourth has the least rise left.
    for (int i = 0; i < 8; ++i)
        smoke.AddText("busy", POINT{20 + 70 * i, 400}, i == 3 ? 60 : 200 + i, 301);
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(smoke.GetSprite(i)->IsShown());
    // Fifteen wait over the first one; the ring is then full.
    for (int i = 0; i < 15; ++i)
        smoke.AddText(("wait" + std::to_string(i)).c_str(), POINT{20, 400}, 30 + i, 301);
    EXPECT_EQ(smoke.GetWaitingCount(), 15);
    // The next forces the oldest waiting one onto the fourth notice.
    smoke.AddText("last", POINT{20, 400}, 99, 301);
    EXPECT_EQ(smoke.GetWaitingCount(), 15);
    CSmokeSprite* reused = smoke.GetSprite(3);
    EXPECT_EQ(reused->GetDestRect().left, 20);
    EXPECT_EQ(reused->GetRise(), 30) << "the oldest waiting text, wait0";
    EXPECT_EQ(reused->GetRisen(), 0);
    smoke.Clear();
    EXPECT_EQ(smoke.GetWaitingCount(), 0);
}
