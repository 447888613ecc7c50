// The screen effects over the headless display: fades that cover and
// uncover on their frame and clock budget, the frames and notices hooked
// into the view manager and the display, the digits, the selection frame's
// colour cycle and the caption strip.
#include "tests/ui/ScreenEffectFixture.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/CSelectSurfaceSprite.h"

#include <functional>

using namespace viewtest;
using displaytest::Block;

namespace {

// Runs fades, markers, digits and captions against a full-screen block of one known colour and
// judges them by pixels read back from the last frame shown. The fixture loads the effects, shows
// that block and waits until it is on screen, so each test starts from an uncovered sea. Tests
// then call the shared effect object, advance frames and compare pixels, present counts and hooked
// pointers. The effect object and the managers it hooks into are global, so TearDown must release
// them before the next test.
constexpr COLORREF kSea = MakeColourRef(40, 120, 200);
constexpr COLORREF kBlack = MakeColourRef(0, 0, 0);
constexpr COLORREF kWhite = MakeColourRef(255, 255, 255);

// Black and white survive the trip through 5-6-5 unchanged and are compared directly; other
// colours go through Colour565 first, as the display cannot hold all their bits.
class ScreenEffect : public EffectTest {
protected:
    void SetUp() override
    {
        EffectTest::SetUp();
        m_sea.Show(RECT{0, 0, 640, 480}, 0, nullptr);
        // Shown reads the last presented frame, so the block has to be drawn before the assertion
        // can see it.
        Frames(2);
        ASSERT_EQ(Shown(100, 100), Colour565(kSea));
    }
    void TearDown() override
    {
        m_sea.Hide();
        EffectTest::TearDown();
    }
    // A colour as a 5-6-5 frame shows it.
    static COLORREF Colour565(COLORREF c)
    {
        uint8_t r, g, b;
        plat::PixelToRgb(plat::Format565(), displaytest::Pixel(c), &r, &g, &b);
        return MakeColourRef(r, g, b);
    }
    // The count runs on through the whole test, so callers store it first and compare differences.
    int Presents() { return Video().GetPresentCount(); }

    Block m_sea{640, 480, kSea};
};

} // namespace

TEST_F(ScreenEffect, AFadeOutTakesAtMost24StepsWithinItsBudgetAndStaysCovered)
{
    // Each round ends uncovered, which lets the white round start from the same sea as the black
    // one.
    for (int toBlack : {1, 0}) {
        SCOPED_TRACE(toBlack ? "to black" : "to white");
        const COLORREF cover = toBlack ? kBlack : kWhite;
        // Blue suits both directions: it starts near 200 and can fall to 0 for black or rise to
        // 255 for white.
        std::vector<int> blues;
        int presents = Presents();
        uint32_t start = Now();
        {
            // The watcher lives only in this block, so the samples stop with the fade and exclude
            // the later frames under the cover.
            Watcher watch([&] { blues.push_back(BlueOf(Shown(100, 100))); });
            g_screenEffect.FadeOut(toBlack, 25);
        }
        // 825 is 33 for each of the 25 requested frames; one further frame of up to 34 is
        // tolerated.
        EXPECT_LE(Now() - start, 825u + 34u);
        EXPECT_LE(Presents() - presents, 25) << "24 steps and the covered frame";
        EXPECT_GE(Presents() - presents, 20);
        // Each step a little further toward the colour, never back.
        ASSERT_GE(blues.size(), 3u);
        for (size_t i = 1; i < blues.size(); ++i)
            EXPECT_TRUE(toBlack ? blues[i] <= blues[i - 1] : blues[i] >= blues[i - 1]) << "step " << i;
        // A fade that jumped straight to the full colour would still pass the ordering check
        // above; this one demands visible steps in between.
        EXPECT_NE(blues[1], blues.back());
        EXPECT_EQ(Shown(100, 100), cover);
        EXPECT_EQ(Shown(639, 479), cover);
        ASSERT_EQ(g_screenEffect.GetCurrentMask(), &g_screenEffect.GetMasker());
        Frames(3);
        EXPECT_EQ(Shown(320, 240), cover) << "the cover stays";

        presents = Presents();
        // With -1 as the frame count, the fade in must keep to the same present limits as the
        // 25-frame fade out before it.
        g_screenEffect.FadeIn(toBlack, -1);
        EXPECT_LE(Presents() - presents, 25);
        EXPECT_GE(Presents() - presents, 20);
        EXPECT_EQ(Shown(100, 100), Colour565(kSea));
        EXPECT_EQ(g_screenEffect.GetCurrentMask(), nullptr);
        EXPECT_EQ(g_screenEffect.GetMasker().GetCover(), nullptr);
    }
}

TEST_F(ScreenEffect, FadesOfNoneOrOneFrameCoverAndUncoverAtOnce)
{
    // Both counts cost exactly one present, so even a fade of 0 frames shows its result before it
    // returns.
    for (int frames : {0, 1}) {
        int presents = Presents();
        g_screenEffect.FadeOut(1, frames);
        EXPECT_EQ(Presents() - presents, 1);
        EXPECT_EQ(Shown(200, 150), kBlack);
        presents = Presents();
        g_screenEffect.FadeIn(1, frames);
        EXPECT_EQ(Presents() - presents, 1);
        EXPECT_EQ(Shown(200, 150), Colour565(kSea));
    }
    // Nothing covered: nothing to uncover.
    int presents = Presents();
    // No mask is current after the loop, so the call returns without presenting. It still stores
    // its frame count: the last fade used 1, and 25 is read back below.
    g_screenEffect.FadeIn(1, 25);
    EXPECT_EQ(Presents(), presents);
    EXPECT_EQ(g_screenEffect.GetMasker().GetFrameCount(), 25);
}

TEST_F(ScreenEffect, TheSceneBuiltBehindTheCoverIsWhatFadesIn)
{
    g_screenEffect.FadeOut(1, 0);
    Block land(640, 480, MakeColourRef(90, 160, 60));
    // Order 1 puts the land above the sea at order 0, yet both stay under the cover until the last
    // fade in.
    land.Show(RECT{0, 0, 640, 480}, 1, nullptr);
    Frames(2);
    EXPECT_EQ(Shown(50, 50), kBlack);
    // Fading out again first lifts the cover.
    g_screenEffect.FadeOut(0, 0);
    EXPECT_EQ(Shown(50, 50), kWhite);
    g_screenEffect.FadeIn(0, 0);
    EXPECT_EQ(Shown(50, 50), Colour565(MakeColourRef(90, 160, 60)));
    land.Hide();
}

TEST_F(ScreenEffect, QuittingEndsAFadeAtOnceYetLeavesTheScreenCovered)
{
    // The quit falls due on frame 4, well inside the 25-frame fade, hence at most 5 presents
    // instead of 20 or more.
    QuitAfter quit(4);
    int presents = Presents();
    g_screenEffect.FadeOut(1, 25);
    EXPECT_LE(Presents() - presents, 5);
    EXPECT_EQ(Shown(320, 240), kBlack);
    EXPECT_EQ(g_screenEffect.GetCurrentMask(), &g_screenEffect.GetMasker());
    // The quit must not leave the mask behind: the fade in still removes it and shows the sea.
    g_screenEffect.FadeIn(1, 25);
    EXPECT_EQ(g_screenEffect.GetCurrentMask(), nullptr);
    EXPECT_EQ(Shown(320, 240), Colour565(kSea));
}

TEST_F(ScreenEffect, LoadMakesTheSharedPicturesAndHooksTheFramesAndNotices)
{
    ASSERT_NE(g_screenEffect.GetCursorStrip(), nullptr);
    EXPECT_EQ(g_screenEffect.GetCursorStrip()->GetSize(), (SIZE{32, 128}));
    EXPECT_TRUE(g_screenEffect.GetCursorStrip()->HasColourKey());
    for (int f = 0; f < 2; ++f) {
        ASSERT_NE(g_screenEffect.GetDigitFont(f), nullptr);
        // Ten digits are stacked in cells 12 px wide and 12 px high, so digit d starts at row 12 *
        // d.
        EXPECT_EQ(g_screenEffect.GetDigitFont(f)->GetSize(), (SIZE{12, 120}));
    }
    EXPECT_NE(g_screenEffect.GetFramePieces().Get(2, 2), nullptr);
    ASSERT_NE(g_screenEffect.GetCaption(), nullptr);
    EXPECT_EQ(g_screenEffect.GetCaption()->GetDestRect(), (RECT{32, 368, 608, 448}));

    // The buttons' frames are the markers, drawn as 1-px outlines.
    ASSERT_EQ(&g_viewManager.GetFrames(), &g_screenEffect.GetViewFrames());
    // Right and bottom are exclusive: the last outlined pixel is (89, 79), and (90, 80) remains
    // sea. After the move to (200, 200) the 40 by 20 size is kept, so the last pixel becomes (239,
    // 219).
    g_viewManager.GetFrames().Show(kHoverFrame, RECT{50, 60, 90, 80}, kFrameYellow, nullptr, kFrameOrder);
    Frames(1);
    const COLORREF yellow = Colour565(kFrameYellow);
    EXPECT_EQ(Shown(50, 60), yellow);
    EXPECT_EQ(Shown(89, 79), yellow);
    EXPECT_EQ(Shown(70, 60), yellow);
    EXPECT_EQ(Shown(89, 70), yellow);
    EXPECT_EQ(Shown(70, 70), Colour565(kSea));
    EXPECT_EQ(Shown(90, 80), Colour565(kSea));
    g_viewManager.GetFrames().MoveTo(kHoverFrame, POINT{200, 200});
    Frames(1);
    EXPECT_EQ(Shown(50, 60), Colour565(kSea));
    EXPECT_EQ(Shown(200, 200), yellow);
    EXPECT_EQ(Shown(239, 219), yellow);
    // Kind 2 selects the orange frame; (300, 305) lies on its left edge.
    g_screenEffect.GetFocusFrame().ShowKind(RECT{300, 300, 310, 310}, 2, nullptr, kFrameOrder);
    Frames(1);
    EXPECT_EQ(Shown(300, 305), Colour565(kFrameOrange));
    g_viewManager.GetFrames().Hide(kHoverFrame);
    g_screenEffect.GetFocusFrame().Hide();
    Frames(1);
    EXPECT_EQ(Shown(200, 200), Colour565(kSea));
    EXPECT_EQ(Shown(300, 305), Colour565(kSea));

    // The display's frame-rate text rises as a notice.
    auto add = g_displayManager.GetFrameRateHooks().addRisingText;
    ASSERT_NE(add, nullptr);
    add("FPS 30", 100, 456, 256, 301);
    EXPECT_TRUE(g_screenEffect.GetSmokeManager().GetSprite(0)->IsShown());

    // The message window gets the click-wait cursor and the caption strip.
    const SMessageEffects& handed = GetMessageEffects();
    EXPECT_EQ(handed.waitCursor, g_screenEffect.GetCursorStrip());
    ASSERT_NE(handed.caption, nullptr);
    EXPECT_EQ(handed.caption->GetScreenRect(), (RECT{32, 368, 608, 448}));

    // Release has to withdraw each hook as well as the pictures, or the message window, display
    // and view manager would keep pointing at released effects.
    g_screenEffect.Release();
    EXPECT_EQ(GetMessageEffects().waitCursor, nullptr);
    EXPECT_EQ(GetMessageEffects().caption, nullptr);
    EXPECT_EQ(g_displayManager.GetFrameRateHooks().addRisingText, nullptr);
    EXPECT_NE(&g_viewManager.GetFrames(), &g_screenEffect.GetViewFrames());
    EXPECT_EQ(g_screenEffect.GetCaption(), nullptr);
    EXPECT_FALSE(g_screenEffect.GetSmokeManager().GetSprite(0));
    g_screenEffect.Release(); // twice is harmless
}

TEST_F(ScreenEffect, DigitsAreDrawnInTwelvePixelCellsAndOtherCharactersLeaveTheirsEmpty)
{
    CSurface target;
    // Four 12-px cells for a three-character text leave one cell past its end to check, and one
    // spare row lies above and below the digits.
    ASSERT_TRUE(target.Create(SIZE{48, 14}));
    const uint32_t paper = target.MakePixel(kSea);
    target.FillRect(nullptr, paper);
    POINT at{0, 1};
    EXPECT_EQ(g_screenEffect.DrawDigits(&target, "1 2", 1, &at), 1);
    CSurface* font = g_screenEffect.GetDigitFont(1);
    uint32_t key = 0;
    ASSERT_TRUE(font->GetColourKey(&key));
    int inked = 0;
    for (int cell = 0; cell < 4; ++cell)
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                uint32_t want = paper;
                // Cells 0 and 2 hold the digits; the space in cell 1 and the unused cell 3 must
                // remain paper. For the 2 in cell 2, the expected pixels come from font rows 24 to
                // 35, and those in the colour key let the paper through.
                if (cell == 0 || cell == 2) {
                    int digit = cell == 0 ? 1 : 2;
                    uint32_t f = uint32_t(font->ReadPixel(POINT{x, 12 * digit + y}, CSurfaceBase::kNoColour));
                    if (f != key)
                        want = f, ++inked;
                }
                ASSERT_EQ(uint32_t(target.ReadPixel(POINT{12 * cell + x, 1 + y}, CSurfaceBase::kNoColour)), want)
                    << "cell " << cell << " at " << x << "," << y;
            }
    // If the font were entirely transparent, the comparison above would pass with nothing drawn;
    // this count rules that out.
    EXPECT_GT(inked, 20);
    EXPECT_EQ(uint32_t(target.ReadPixel(POINT{5, 0}, CSurfaceBase::kNoColour)), paper);
}

TEST_F(ScreenEffect, TheSelectionFrameRunsRoundItsSixColoursIn66Frames)
{
    struct Stop {
        int frame;
        COLORREF colour;
    };
    // Stops are reached 11 frames apart, at 10, 21, 32, 43, 54 and 65. The first ends at blue 247
    // and not 255, because (255, 0, 255) is the transparent colour; in five bits 247 gives 30 and
    // 255 gives 31, so they stay distinct. Frame 11 holds the stop, and frame 12 starts the next
    // run with red down to 230. Entries must be in frame order, since the loop walks them with one
    // index.
    const Stop stops[] = {
        {1, MakeColourRef(255, 0, 25)},   {10, MakeColourRef(255, 0, 247)}, {11, MakeColourRef(255, 0, 247)},
        {12, MakeColourRef(230, 0, 255)}, {21, MakeColourRef(0, 0, 255)},   {32, MakeColourRef(0, 255, 255)},
        {43, MakeColourRef(0, 255, 0)},   {54, MakeColourRef(255, 255, 0)}, {65, MakeColourRef(255, 0, 0)},
    };
    CSelectSurfaceSprite frame;
    ASSERT_EQ(frame.Create(RECT{100, 100, 140, 130}, 500), 1);
    const uint32_t key = frame.MakePixel(MakeColourRef(255, 0, 255));
    size_t next = 0;
    for (int f = 1; f <= 66; ++f) {
        Frames(1);
        COLORREF c = MakeColourRef(frame.GetRed(), frame.GetGreen(), frame.GetBlue());
        ASSERT_NE(frame.MakePixel(c), key) << "frame " << f << " took the transparent colour";
        if (next < std::size(stops) && stops[next].frame == f) {
            EXPECT_EQ(c, stops[next].colour) << "frame " << f;
            ++next;
        }
        // The outline is 2 px thick; inside it the picture stays transparent.
        ASSERT_EQ(uint32_t(frame.ReadPixel(POINT{1, 1}, CSurfaceBase::kNoColour)), frame.MakePixel(c));
        // The surface is 40 px wide, so its right band covers columns 38 and 39.
        ASSERT_EQ(uint32_t(frame.ReadPixel(POINT{38, 15}, CSurfaceBase::kNoColour)), frame.MakePixel(c));
        ASSERT_EQ(uint32_t(frame.ReadPixel(POINT{2, 2}, CSurfaceBase::kNoColour)), key);
    }
    // Proves that no stop was skipped, which the loop alone would not notice.
    EXPECT_EQ(next, std::size(stops));
    // After 66 frames, six runs of 11, phase and counter are back at zero and the colour is red
    // again, so the cycle can repeat without a jump.
    EXPECT_EQ(frame.GetPhase(), 0);
    EXPECT_EQ(frame.GetCounter(), 0);
    EXPECT_EQ(MakeColourRef(frame.GetRed(), frame.GetGreen(), frame.GetBlue()), MakeColourRef(255, 0, 0));
    EXPECT_EQ(Shown(101, 101), Colour565(MakeColourRef(255, 0, 0)));
    EXPECT_EQ(Shown(110, 110), Colour565(kSea));
    frame.Release();
}

TEST_F(ScreenEffect, TheCaptionStripWritesThreeLinesAndHandsBackTheRest)
{
    CCaptionSurfaceSprite* caption = g_screenEffect.GetCaption();
    ASSERT_NE(caption, nullptr);
    const char* shortText = "Ahoy";
    // The return value points at the text that did not fit, so a text written whole yields an
    // empty string.
    const char* rest = caption->WriteText(shortText);
    EXPECT_EQ(*rest, '\0');
    std::string lines;
    for (int i = 0; i < 5; ++i)
        lines += "Line " + std::to_string(i) + "\n";
    rest = caption->WriteText(lines.c_str());
    EXPECT_STREQ(rest, "Line 3\nLine 4\n");
    Frames(1);
    // White letters over the sea, the rest of the strip transparent.
    int white = 0;
    // Only the left 88 px are scanned, where these short lines begin; (600, 380) below is inside
    // the strip but beyond their letters.
    for (int y = 368; y < 448; ++y)
        for (int x = 32; x < 120; ++x)
            white += Shown(x, y) == kWhite;
    EXPECT_GT(white, 40);
    EXPECT_EQ(Shown(600, 380), Colour565(kSea));
}
