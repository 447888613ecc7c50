// The transitions on the headless display and the virtual clock: every kind
// drawn at chosen frames against reference pictures, the pixel rules checked
// on pictures whose every pixel says where it came from, the frame clock
// (pacing, skipping ahead, the pause, the quit), and the sweeps and the wave.
#include "engine/Random.h"
#include "game/CEventBackEffect.h"
#include "game/CSlantSprite.h"
#include "game/EventPicture.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/datakit/PictureWriter.h"
#include "tests/ui/ViewFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace viewtest;

namespace {

constexpr int kW = 128;
constexpr int kH = 96;
constexpr uint16_t kNewBit = 0x8000;

// A picture whose pixel (x, y) holds y × kW + x, with the top bit for the
// new picture: every pixel of a frame tells which picture and which place it
// came from.
void FillCoded(CSurfaceBase& s, bool fresh)
{
    plat::PixelSurface& p = *s.GetSurface();
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            p.Row(y)[x] = uint16_t((y * p.Width() + x) & 0x7FFF) | (fresh ? kNewBit : 0);
}

// Pictures for the eye: the old one a navy field with a white 16-px grid,
// the new one orange with dark diagonal stripes and a light disc.
void FillPretty(CSurfaceBase& s, bool fresh)
{
    
    plat::PixelSurface& p = *s.GetSurface();
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            COLORREF c;
            if (!fresh) {
                c = (x % 16 == 0 || y % 16 == 0) ? MakeColourRef(230, 230, 230) : MakeColourRef(20, 30, 110);
            } else {
                int dx = x - p.Width() / 2, dy = y - p.Height() / 2;
                bool disc = dx * dx + dy * dy < 20 * 20;
                bool stripe = ((x + y) / 6) % 2 == 0;
                c = disc ? MakeColourRef(255, 240, 160) : stripe ? MakeColourRef(240, 140, 20) : MakeColourRef(120, 50, 10);
            }
            p.Row(y)[x] = uint16_t(s.MakePixel(c));
        }
}

// Made once the display has started.
class Target : public CSurfaceSprite {
public:
    Target() = default;
    explicit Target(SIZE size) { EXPECT_TRUE(Create(size)); }
};

// An effect that records every wait and can act at a chosen one.
class RecordingEffect : public CEventBackEffect {
public:
    int WaitFrames(int n) override
    {
        waits.push_back(n);
        if (onWait)
            onWait(n);
        return CEventBackEffect::WaitFrames(n);
    }
    int IsRunning() override
    {
        if (onPass)
            onPass();
        return CEventBackEffect::IsRunning();
    }
    std::vector<int> waits;
    std::function<void(int)> onWait;
    std::function<void()> onPass;
};

class BackEffect : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        SeedRandom(4146);
        ASSERT_TRUE(m_target.Create(SIZE{kW, kH}));
        ASSERT_TRUE(m_source.Create(SIZE{kW, kH}));
        FillCoded(m_target, false);
        FillCoded(m_source, true);
        m_effect.SetTarget(&m_target);
        m_effect.SetSource(&m_source);
    }
    void TearDown() override
    {
        m_target.Release();
        m_source.Release();
        ViewTest::TearDown();
    }

    uint16_t At(int x, int y) const { return m_target.GetPixels()->Row(y)[x]; }
    // Whether the target shows the new picture's own pixel at (x, y).
    bool IsNew(int x, int y) const { return At(x, y) == (uint16_t(y * kW + x) | kNewBit); }
    bool IsOld(int x, int y) const { return At(x, y) == uint16_t(y * kW + x); }
    int CountNew() const
    {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                n += IsNew(x, y);
        return n;
    }
    // Every pixel is the new one where `fresh` says so and the old one elsewhere.
    ::testing::AssertionResult Shows(const std::function<bool(int, int)>& fresh) const
    {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (fresh(x, y) ? !IsNew(x, y) : !IsOld(x, y))
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") shows " << At(x, y);
        return ::testing::AssertionSuccess();
    }

    Target m_target;
    Target m_source;
    RecordingEffect m_effect;
};

// ---- Every kind at chosen frames, against the reference pictures ----

struct SFrameCase {
    const char* name;
    int kind, variant, f, n;
};

const SFrameCase kFrameCases[] = {
    {"push_top", 1, 0, 6, 16},      {"push_bottom", 1, 1, 6, 16},   {"push_left", 1, 2, 6, 16},
    {"push_right", 1, 3, 6, 16},    {"dissolve_5", 2, 0, 5, 16},    {"dissolve_11", 2, 0, 11, 16},
    {"blinds_rows", 3, 0, 1, 2},    {"blinds_columns", 3, 1, 1, 2}, {"staircase", 4, 0, 3, 8},
    {"grid_borders", 5, 0, 1, 4},   {"grid_centres", 5, 1, 2, 4},   {"blocks_explode", 6, 0, 3, 8},
    {"blocks_implode", 6, 1, 5, 8}, {"softwipe_top", 7, 0, 12, 32}, {"softwipe_bottom", 7, 1, 12, 32},
    {"softwipe_left", 7, 2, 12, 32}, {"softwipe_right", 7, 3, 12, 32}, {"spiral_in", 8, 0, 5, 20},
    {"spiral_out", 8, 1, 20, 20},   {"iris_closing", 9, 0, 3, 8},   {"iris_opening", 9, 1, 3, 8},
};

TEST_F(BackEffect, EveryKindAtItsChosenFrameMatchesItsReference)
{
    for (const SFrameCase& c : kFrameCases) {
        SCOPED_TRACE(c.name);
        SeedRandom(7);
        FillPretty(m_target, false);
        FillPretty(m_source, true);
        ASSERT_TRUE(m_effect.SaveTargetCopy());
        m_effect.DrawFrame(c.kind, c.variant, c.f, c.n);
        m_effect.FreeTargetCopy();
        EXPECT_TRUE(testsupport::MatchesReference(*m_target.GetPixels(),
                                                  std::string("game/data/transition_") + c.name + ".png"));
    }
}

// ---- The pixel rules ----

TEST_F(BackEffect, BlindsAndGridOpenBandsByTheFrame)
{
    struct Case {
        int kind, variant, f, n;
        std::function<bool(int, int)> fresh;
    };
    const Case cases[] = {
        {3, 0, 1, 2, [](int, int y) { return y % 8 < 4; }},
        {3, 1, 1, 2, [](int x, int) { return x % 8 < 4; }},
        {3, 0, 2, 2, [](int, int) { return true; }},
        {3, 1, 3, 16, [](int x, int) { return x % 8 < 1; }},
        // Bands of 2c on every border, c at the left and top edges.
        {5, 0, 1, 4, [](int x, int y) { return x % 16 < 2 || x % 16 >= 14 || y % 16 < 2 || y % 16 >= 14; }},
        {5, 1, 3, 4, [](int x, int y) { return x % 16 >= 2 && x % 16 < 14 && y % 16 >= 2 && y % 16 < 14; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " variant " << c.variant << " frame " << c.f);
        FillCoded(m_target, false);
        m_effect.DrawFrame(c.kind, c.variant, c.f, c.n);
        EXPECT_TRUE(Shows(c.fresh));
    }
}

TEST_F(BackEffect, DissolveFillsEveryCellInItsOrder)
{
    const int order[16][2] = {{1, 1}, {3, 3}, {2, 0}, {1, 3}, {3, 0}, {0, 0}, {2, 2}, {0, 2},
                              {3, 1}, {0, 3}, {1, 0}, {3, 2}, {0, 1}, {2, 3}, {2, 1}, {1, 2}};
    for (int f = 0; f <= 16; ++f) {
        SCOPED_TRACE(f);
        FillCoded(m_target, false);
        m_effect.DrawFrame(2, 0, f, 16);
        EXPECT_TRUE(Shows([&](int x, int y) {
            for (int i = 0; i < f; ++i)
                if (order[i][0] == x % 4 && order[i][1] == y % 4)
                    return true;
            return false;
        }));
    }
    // At a slower speed the count is 16 f / n: 5 of 16 at frame 11 of 32.
    FillCoded(m_target, false);
    m_effect.DrawFrame(2, 0, 11, 32);
    EXPECT_EQ(CountNew(), 5 * kW * kH / 16);
}

TEST_F(BackEffect, StaircaseFrontRunsFromTheTopLeftCorner)
{
    // 96 / 16 + 128 / 16 - 1 = 13 diagonals.
    for (int f = 0; f <= 8; ++f) {
        SCOPED_TRACE(f);
        FillCoded(m_target, false);
        m_effect.DrawFrame(4, 0, f, 8);
        const int front = f * 13 / 8 * 16;
        EXPECT_TRUE(Shows([&](int x, int y) { return x < front - 16 * (y / 16); }));
    }
}

TEST_F(BackEffect, IrisRadiusShrinksOrGrowsWithTheFrame)
{
    const double half = std::hypot(double(kW), double(kH)) / 2; // 80
    for (int variant : {0, 1})
        for (int f : {0, 2, 5, 8}) {
            SCOPED_TRACE(::testing::Message() << "variant " << variant << " frame " << f);
            FillCoded(m_target, false);
            m_effect.DrawFrame(9, variant, f, 8);
            const double r = variant == 0 ? half * (8 - f) / 8 : half * f / 8;
            EXPECT_TRUE(Shows([&](int x, int y) {
                double dx = x + 0.5 - kW / 2.0, dy = y + 0.5 - kH / 2.0;
                bool inside = dx * dx + dy * dy < r * r;
                return variant == 0 ? !inside : inside;
            }));
        }
}

TEST_F(BackEffect, PushMovesTheOldPictureAlongByTheStep)
{
    // 96 / 16 = 6 rows a frame; 128 / 16 = 8 columns.
    ASSERT_TRUE(m_effect.SaveTargetCopy());
    m_effect.DrawFrame(1, 0, 5, 16);
    const int g = 30;
    for (int y = 0; y < kH; y += 7)
        for (int x = 0; x < kW; x += 5) {
            uint16_t want = y < g ? uint16_t(((kH - g + y) * kW + x) | kNewBit) : uint16_t((y - g) * kW + x);
            ASSERT_EQ(At(x, y), want) << x << ", " << y;
        }
    m_effect.DrawFrame(1, 3, 5, 16);
    for (int y = 0; y < kH; y += 7)
        for (int x = 0; x < kW; x += 5) {
            uint16_t want = x >= kW - 40 ? uint16_t((y * kW + x - (kW - 40)) | kNewBit) : uint16_t(y * kW + x + 40);
            ASSERT_EQ(At(x, y), want) << x << ", " << y;
        }
    m_effect.FreeTargetCopy();
}

TEST_F(BackEffect, SoftWipeLeavesASixteenRowEdgeBehindItsFront)
{
    ASSERT_TRUE(m_effect.SaveTargetCopy());
    m_effect.DrawFrame(7, 0, 16, 32); // front at row 48
    const bool edge[16] = {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1};
    EXPECT_TRUE(Shows([&](int, int y) { return y < 48 || (y < 64 && edge[y - 48]); }));
    m_effect.DrawFrame(7, 3, 16, 32); // from the right: front at column 64
    EXPECT_TRUE(Shows([&](int x, int) {
        int d = kW - 1 - x;
        return d < 64 || (d < 80 && edge[d - 64]);
    }));
    m_effect.FreeTargetCopy();
}

TEST_F(BackEffect, SpiralDrawsFortyTilesByTheLastFrame)
{
    // Inwards: 4 × 4 tiles of 32 × 24; frame 5 of 20 gives 10 tiles: the top
    // row, the right column, then two of the bottom row from the right.
    m_effect.DrawFrame(8, 0, 5, 20);
    const POINT first[10] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}};
    EXPECT_TRUE(Shows([&](int x, int y) {
        for (const POINT& t : first)
            if (x / 32 == t.x && y / 24 == t.y)
                return true;
        return false;
    }));
    // Outwards: 16 × 16 tiles of 8 × 6 from (8, 8).
    FillCoded(m_target, false);
    m_effect.DrawFrame(8, 1, 1, 20); // 2 tiles: (8, 8) then (9, 8)
    EXPECT_TRUE(Shows([](int x, int y) { return y / 6 == 8 && (x / 8 == 8 || x / 8 == 9); }));
}

TEST_F(BackEffect, BlocksFlyOutOfAnOddGridWithTheCentreBlockStill)
{
    // 48 × 48: 3 × 3 blocks, the middle one on the centre (no way out, no
    // division by its zero distance).
    Target old(SIZE{48, 48}), fresh(SIZE{48, 48});
    FillCoded(old, false);
    FillCoded(fresh, true);
    RecordingEffect effect;
    effect.SetTarget(&old);
    effect.SetSource(&fresh);
    ASSERT_TRUE(effect.SaveTargetCopy());
    for (int f = 0; f <= 8; ++f) {
        effect.DrawFrame(6, 0, f, 8);
        // The middle block is the old picture's throughout.
        for (int y = 16; y < 32; ++y)
            for (int x = 16; x < 32; ++x)
                ASSERT_EQ(old.GetPixels()->Row(y)[x], uint16_t(y * 48 + x)) << "frame " << f;
    }
    // By the last frame every other block has left the rectangle.
    int oldLeft = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            oldLeft += !(old.GetPixels()->Row(y)[x] & kNewBit);
    EXPECT_EQ(oldLeft, 16 * 16);
    effect.FreeTargetCopy();
}

TEST_F(BackEffect, ImplodeEndsWithEveryBlockInPlace)
{
    ASSERT_TRUE(m_effect.SaveTargetCopy());
    m_effect.DrawFrame(6, 1, 0, 8);
    EXPECT_LT(CountNew(), kW * kH / 2);
    m_effect.DrawFrame(6, 1, 8, 8);
    EXPECT_EQ(CountNew(), kW * kH);
    m_effect.FreeTargetCopy();
}

// ---- Play: lengths, the clock, quitting ----

TEST_F(BackEffect, EachKindLastsBaseShiftedBySpeedFramesOnTheClock)
{
    struct Case {
        int kind, variant, speed, frames;
    };
    const Case cases[] = {
        {1, 0, 0, 16}, {2, 0, 0, 16}, {3, 0, 0, 2},  {3, 1, 2, 8},   {4, 0, 0, 8},   {5, 1, 1, 8},
        {6, 0, 0, 8},  {6, 1, 0, 8},  {7, 2, 0, 32}, {8, 0, 0, 20},  {9, 1, 0, 8},   {9, 0, -3, 8},
        // The outward spiral: 40 tiles by frame 20, then one tile a frame.
        {8, 1, 0, 20 + 216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " speed " << c.speed);
        FillCoded(m_target, false);
        m_effect.waits.clear();
        uint32_t start = Now();
        int presents = Video().GetPresentCount();
        m_effect.Play(SBackEffectParams{c.kind, c.variant, c.speed});
        EXPECT_EQ(Now() - start, uint32_t(c.frames) * 33);
        ASSERT_EQ(m_effect.waits.size(), size_t(c.frames));
        EXPECT_EQ(m_effect.waits.back(), c.frames);
        EXPECT_EQ(Video().GetPresentCount() - presents, c.frames);
        EXPECT_EQ(CountNew(), kW * kH) << "the new picture stands whole at the end";
    }
    EXPECT_EQ(CEventBackEffect::FrameCount(7, 100), 32 << CEventBackEffect::kMaxSpeed);
}

TEST_F(BackEffect, BlindsAtSpeedZeroAreHalfOpenAfterTheFirstFrame)
{
    std::vector<int> opened;
    m_effect.onWait = [&](int) { opened.push_back(CountNew()); };
    m_effect.Play(SBackEffectParams{3, 0, 0});
    EXPECT_EQ(m_effect.waits, (std::vector<int>{1, 2}));
    EXPECT_EQ(opened, (std::vector<int>{kW * kH / 2, kW * kH}));
}

TEST_F(BackEffect, ASlowFrameMakesTheNextDrawingJumpAhead)
{
    m_effect.onWait = [](int f) {
        if (f == 2)
            plat::headless::GetSystem()->Sleep(5 * 33 + 10);
    };
    uint32_t start = Now();
    m_effect.Play(SBackEffectParams{2, 0, 0});
    EXPECT_EQ(m_effect.waits, (std::vector<int>{1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(Now() - start, 16u * 33);
}

TEST_F(BackEffect, AMinimisedWindowFreezesTheEffectUntilItReturns)
{
    int paused = 0;
    m_effect.onWait = [&](int f) {
        if (f == 3)
            Video().InjectEvent(plat::WindowEvent{plat::WindowEventKind::Minimised});
    };
    m_effect.onPass = [&] {
        if (g_displayManager.IsMinimised() && ++paused == 10)
            Video().InjectEvent(plat::WindowEvent{plat::WindowEventKind::Restored});
    };
    uint32_t start = Now();
    m_effect.Play(SBackEffectParams{4, 0, 0});
    // Every frame drawn in its turn: none skipped for the time away.
    EXPECT_EQ(m_effect.waits, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GT(paused, 9);
    EXPECT_GE(Now() - start, 8u * 33 + 8 * 33);
    EXPECT_EQ(CountNew(), kW * kH);
}

TEST_F(BackEffect, AQuitEndsTheEffectAtOnce)
{
    m_effect.onWait = [&](int f) {
        if (f == 3)
            Video().InjectEvent(plat::WindowEvent{plat::WindowEventKind::CloseRequest});
    };
    uint32_t start = Now();
    m_effect.Play(SBackEffectParams{7, 0, 0});
    EXPECT_EQ(m_effect.waits, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g_gameState, kGameQuit);
    EXPECT_EQ(g_mainWindow.IsAlive(), 0);
    EXPECT_LT(Now() - start, 4u * 33);
    EXPECT_LT(CountNew(), kW * kH / 4) << "left where it stopped";
    // Once quitting, every wait fails at once.
    uint32_t before = Now();
    EXPECT_EQ(m_effect.WaitFrames(1), 0);
    EXPECT_EQ(Now(), before);
}

TEST_F(BackEffect, AWrapOfTheTickCountNeitherEndsNorFreezesAnEffect)
{
    plat::headless::GetSystem()->SetTicks(0xFFFFFFFFu - 100);
    g_viewManager.Stop();
    g_viewManager.Start();
    uint32_t start = Now();
    m_effect.Play(SBackEffectParams{9, 0, 0});
    EXPECT_EQ(m_effect.waits, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Now() - start, 8u * 33);
}

TEST_F(BackEffect, OddKindsAndVariants)
{
    // A variant the kind lacks does nothing at all.
    uint32_t start = Now();
    m_effect.Play(SBackEffectParams{1, 4, 0});
    m_effect.Play(SBackEffectParams{3, -1, 0});
    m_effect.Play(SBackEffectParams{2, 1, 0});
    EXPECT_EQ(CountNew(), 0);
    EXPECT_TRUE(m_effect.waits.empty());
    // Kind 0 and the kinds above 9 copy at once, variant or not.
    for (int kind : {0, 10, -2}) {
        FillCoded(m_target, false);
        m_effect.Play(SBackEffectParams{kind, 7, 3});
        EXPECT_EQ(CountNew(), kW * kH) << kind;
    }
    EXPECT_EQ(Now(), start);
    EXPECT_TRUE(m_effect.waits.empty());
}

TEST_F(BackEffect, TheRectangleTakesTheSourceFromItsCorner)
{
    // A 32 × 32 source into (40, 20)-(72, 52) of the target.
    Target small(SIZE{32, 32});
    FillCoded(small, true);
    m_effect.SetSource(&small);
    m_effect.SetRect(RECT{40, 20, 72, 52});
    m_effect.Play(SBackEffectParams{3, 1, 0});
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            bool in = x >= 40 && x < 72 && y >= 20 && y < 52;
            uint16_t want = in ? uint16_t(((y - 20) * 32 + (x - 40)) | kNewBit) : uint16_t(y * kW + x);
            ASSERT_EQ(At(x, y), want) << x << ", " << y;
        }
    // Past the target's edge: clipped, nothing drawn outside.
    m_effect.SetRect(RECT{kW - 8, kH - 8, kW + 24, kH + 24});
    m_effect.Play(SBackEffectParams{2, 0, 0});
    EXPECT_EQ(At(kW - 1, kH - 1), uint16_t((7 * 32 + 7) | kNewBit));
}

// ---- The sweeps ----

class Sweep : public BackEffect {
protected:
    // The colour of the pixel in the last frame shown.
    static uint32_t Shown(int x, int y)
    {
        uint32_t v = 0;
        plat::headless::GetVideo()->GetLastFrame()->GetPixel(x, y, &v);
        return v;
    }
    void SetUp() override
    {
        BackEffect::SetUp();
        // No pointer over the frames looked at.
        g_displayManager.GetMouse()->SetShown(0);
        ASSERT_TRUE(m_screen.Create(SIZE{640, 480}));
        // Event pictures 0-9: small 4:3 fields of one colour each.
        std::vector<datakit::Bytes> pictures;
        for (int i = 0; i < 10; ++i)
            pictures.push_back(datakit::BuildBmp24(datakit::Canvas(8, 6, datakit::Rgb{40, 200, uint8_t(i * 8)})));
        datakit::Bytes archive;
        ASSERT_TRUE(datakit::BuildLw2(pictures, {}, archive));
        m_folder.Write("EVENTBG1.TV4", archive);
        // Below the covers, as the event screen's background is.
        m_screen.Show(RECT{0, 0, 640, 480}, 0, nullptr);
        m_sweep.SetTarget(&m_screen);
    }
    void TearDown() override
    {
        g_displayManager.GetMouse()->SetShown(1);
        m_screen.Hide();
        m_screen.Release();
        BackEffect::TearDown();
    }
    testsupport::TempFolder m_folder;
    Target m_screen;
    RecordingEffect m_sweep;
};

TEST_F(Sweep, TheGapRunsAcrossTheScreenBetweenBlackCovers)
{
    const uint32_t picture = displaytest::Pixel(MakeColourRef(40, 200, 72));
    const uint32_t black = displaytest::Pixel(0);
    struct Case {
        int kind, flag;
        // Whether (x, y) lies in the open band at offset e of a run with gap g.
        std::function<bool(int, int, int, int)> open;
    };
    const Case cases[] = {
        {0, 1, [](int x, int, int e, int g) { return x >= 640 - e && x < 640 + g - e; }},
        {0, 0, [](int x, int, int e, int g) { return x >= e - g && x < e; }},
        {1, 1, [](int, int y, int e, int g) { return y >= 480 - e && y < 480 + g - e; }},
        {1, 0, [](int, int y, int e, int g) { return y >= e - g && y < e; }},
        {2, 0, [](int x, int y, int e, int g) { return std::max(e - g, 0) < x + y && x + y < e; }},
        {2, 1, [](int x, int y, int e, int g) { return 1120 - e < x + y && x + y < 1120 - std::max(e - g, 0); }},
        {3, 0, [](int x, int y, int e, int g) { return std::max(e - g, 0) - 480 < x - y && x - y < e - 480; }},
        {3, 1, [](int x, int y, int e, int g) { return std::max(e - g, 0) - 640 < y - x && y - x < e - 640; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " flag " << c.flag);
        const int g = 100, n = 16;
        const int run = (c.kind == 0 ? 640 : c.kind == 1 ? 480 : 1120) + g;
        int checked = 0;
        m_sweep.waits.clear();
        m_sweep.onWait = [&](int f) {
            if (f != 9 || checked)
                return;
            // The frame with this offset is shown at the end of this wait.
            m_sweep.CEventBackEffect::WaitFrames(f);
            const int e = std::min(run / n * f, run);
            for (int y = 1; y < 480; y += 6)
                for (int x = 1; x < 640; x += 6) {
                    // Leave the band's edges, where the two ways of drawing may differ.
                    bool near = false;
                    for (int d : {-2, 2})
                        near |= c.open(x + d, y, e, g) != c.open(x, y, e, g) || c.open(x, y + d, e, g) != c.open(x, y, e, g);
                    if (near)
                        continue;
                    ASSERT_EQ(Shown(x, y), c.open(x, y, e, g) ? picture : black) << x << ", " << y << " e " << e;
                    ++checked;
                }
        };
        uint32_t start = Now();
        m_sweep.PlaySweep(SSweepParams{9, c.kind, c.flag, g}, n);
        EXPECT_GT(checked, 1000);
        EXPECT_GE(Now() - start, uint32_t(n) * 33);
        // Uncovered whole at the end.
        Frame();
        EXPECT_EQ(Shown(320, 240), picture);
        EXPECT_EQ(Shown(5, 470), picture);
    }
}

TEST_F(Sweep, SlantPlacementsMatchTheirCorners)
{
    CSlantSprite slant;
    slant.Setup(50, 1);
    slant.Place(1, 600);
    const POINT want1[6] = {{640, -40}, {640, 480}, {120, 480}, {550, 0}, {0, 550}, {0, 0}};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(slant.GetCorners()[i].x == want1[i].x && slant.GetCorners()[i].y == want1[i].y) << i;
    slant.Place(4, 30); // a' = 0: the second triangle is not drawn
    EXPECT_EQ(slant.GetCorners()[3].x, 640);
    EXPECT_EQ(slant.GetCorners()[4].x, 640);
    EXPECT_EQ(slant.GetCorners()[3].y, 0);
    slant.Remove();
}

TEST_F(Sweep, EventPicturesComeFromTheirArchiveAndFitTheSurface)
{
    struct Ref {
        int picture;
        const char* archive;
        int entry;
    };
    for (const Ref& r : {Ref{0, "EVENTBG1.TV4", 0}, Ref{50, "EVENTBG2.TV4", 0}, Ref{399, "EVENTBG8.TV4", 49},
                         Ref{400, "", -1}, Ref{-1, "", -1}, Ref{1023, "", -1}}) {
        SEventPictureRef ref = GetEventPictureRef(r.picture);
        EXPECT_EQ(ref.archive, r.archive) << r.picture;
        EXPECT_EQ(ref.entry, r.entry) << r.picture;
    }
    // Pictures of 16 × 12, 8 × 4 and 20 × 20 onto a 16 × 12 surface.
    datakit::Canvas same(16, 12, datakit::Rgb{200, 0, 0}), wide(8, 4, datakit::Rgb{0, 200, 0}),
        large(20, 20, datakit::Rgb{0, 0, 200});
    large.FillRect(16, 0, 20, 20, datakit::Rgb{255, 255, 255});
    datakit::Bytes archive;
    ASSERT_TRUE(datakit::BuildLw2({datakit::BuildBmp24(same), datakit::BuildBmp24(wide), datakit::BuildBmp24(large)},
                                  {}, archive));
    m_folder.Write("EVENTBG1.TV4", archive);
    Target small(SIZE{16, 12});
    auto colour = [&](int x, int y) {
        uint32_t v = small.GetPixels()->Row(y)[x];
        return v;
    };
    const uint32_t red = displaytest::Pixel(MakeColourRef(200, 0, 0)), green = displaytest::Pixel(MakeColourRef(0, 200, 0)),
                   blue = displaytest::Pixel(MakeColourRef(0, 0, 200)), black = displaytest::Pixel(0);
    EXPECT_EQ(DrawEventPicture(&small, 0), 1);
    EXPECT_EQ(colour(0, 0), red);
    EXPECT_EQ(colour(15, 11), red);
    // 8 × 4 fits as 16 × 8, centred: black bands of 2 rows above and below.
    EXPECT_EQ(DrawEventPicture(&small, 1), 1);
    EXPECT_EQ(colour(5, 1), black);
    EXPECT_EQ(colour(5, 2), green);
    EXPECT_EQ(colour(5, 9), green);
    EXPECT_EQ(colour(5, 10), black);
    // Larger both ways: its top-left part, the white right columns left out.
    EXPECT_EQ(DrawEventPicture(&small, 2), 1);
    EXPECT_EQ(colour(15, 5), blue);
    // A missing entry, a number beyond the archives, a missing archive: black.
    for (int picture : {3, 400, 60}) {
        small.FillRect(nullptr, red);
        EXPECT_EQ(DrawEventPicture(&small, picture), 0) << picture;
        EXPECT_EQ(colour(8, 6), black) << picture;
    }
    small.Release();
}

// ---- The wave ----

TEST_F(Sweep, WaveShiftsEveryLineByTheCosineAndPutsThePictureBack)
{
    // A picture whose every column has its own colour.
    plat::PixelSurface& p = *m_screen.GetPixels();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            p.Row(y)[x] = uint16_t(x + (y & 7) * 1024);
    const int amplitude = 700 % 640, period = 60;
    std::vector<std::vector<int>> shifts; // by frame, the shift of lines 0, 15, 30
    auto shiftOf = [&](int y) {
        uint16_t v = p.Row(y)[0];
        return (640 - (v & 1023)) % 640;
    };
    m_sweep.onWait = [&](int) { shifts.push_back({shiftOf(0), shiftOf(15), shiftOf(30)}); };
    uint32_t start = Now();
    m_sweep.PlayWave(700, period, 4, 4, 0);
    ASSERT_EQ(shifts.size(), 9u);
    EXPECT_EQ(Now() - start, 9u * 33);
    for (int f = 0; f <= 8; ++f) {
        double amp = f < 4 ? amplitude : amplitude - (f - 4) * amplitude / 4;
        const int lines[3] = {0, 15, 30};
        for (int i = 0; i < 3; ++i) {
            int want = int(std::lround(amp * std::cos(2 * 3.141592653589793 * ((f % period + lines[i]) % period) / period)));
            want = ((want % 640) + 640) % 640;
            EXPECT_EQ(shifts[size_t(f)][size_t(i)], want) << "frame " << f << " line " << lines[i];
        }
    }
    for (int y = 0; y < 480; y += 37)
        for (int x = 0; x < 640; x += 41)
            ASSERT_EQ(p.Row(y)[x], uint16_t(x + (y & 7) * 1024));

    // No period: the lines stay; no fade frames: the fade is skipped.
    shifts.clear();
    m_sweep.PlayWave(160, 0, 2, 0, 1);
    ASSERT_EQ(shifts.size(), 3u);
    for (const auto& s : shifts)
        EXPECT_EQ(s, (std::vector<int>{0, 0, 0}));
}

TEST_F(Sweep, WaveFadeModes)
{
    // Amplitude by fade frame: mode 1 quadratic from A, mode 2 quadratic to 0,
    // others linear.
    plat::PixelSurface& p = *m_screen.GetPixels();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            p.Row(y)[x] = uint16_t(x);
    for (int mode : {0, 1, 2}) {
        std::vector<int> amps;
        // Line 0 at frame f has phase f mod P; with P = 1 the cosine is 1.
        m_sweep.onWait = [&](int) { amps.push_back((640 - p.Row(0)[0]) % 640); };
        m_sweep.PlayWave(160, 1, 0, 4, uint16_t(mode));
        std::vector<int> want;
        for (int i = 0; i <= 4; ++i)
            want.push_back(mode == 1 ? 160 - i * i * 160 / 16 : mode == 2 ? (4 - i) * (4 - i) * 160 / 16 : 160 - i * 160 / 4);
        EXPECT_EQ(amps, want) << "mode " << mode;
    }
}

} // namespace
