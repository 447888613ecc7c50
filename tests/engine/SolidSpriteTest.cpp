// The sprites drawn by the 3D device: lines (straight ones too), flat and
// textured quads with colour keys, their texture co-ordinates, and what a
// partial redraw redraws. The pictures are compared with reference PNGs in
// tests/engine/data/.
#include "engine/CQuadSolidSprite.h"
#include "engine/CSolidLineSprite.h"
#include "tests/engine/DisplayFixture.h"
#include "tests/support/ReferenceImage.h"

#include <cmath>
#include <vector>

using namespace displaytest;

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kYellow = 0xFFFFFF00, kCyan = 0xFF00FFFF, kWhite = 0xFFFFFFFF;

// A part of the back buffer as a surface of its own.
std::shared_ptr<plat::PixelSurface> Crop(const RECT& area)
{
    auto s = plat::PixelSurface::Create(area.right - area.left, area.bottom - area.top,
                                        g_displayManager.GetBackBuffer()->Format());
    plat::CopyRect(*s, POINT{0, 0}, *g_displayManager.GetBackBuffer(), &area, false);
    return s;
}

// A texture of w × h whose texels all differ, magenta (the key) in a
// pattern of dots when keyed.
void Paint(CTexture& t, int w, int h, bool keyed)
{
    ASSERT_TRUE(t.Create(SIZE{w, h}));
    plat::PixelSurface& s = *t.GetSurface();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixel(x, y, t.MakePixel(MakeColourRef(uint8_t(40 + x * 200 / w), uint8_t(40 + y * 200 / h),
                                                       uint8_t((x ^ y) & 1 ? 200 : 60))));
    if (keyed) {
        uint32_t key = t.MakePixel(MakeColourRef(255, 0, 255));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x / 3 + y / 3) % 3 == 0)
                    s.SetPixel(x, y, key);
        t.SetColourKey(key);
    }
    t.LoadDeviceCopy();
}

// Over black: the first layer does not clear what it redraws.
class SolidSprites : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        SSpriteScreenState cleared(0, 1, 0);
        g_displayManager.PushScreen(&cleared);
    }
};

} // namespace

TEST_F(SolidSprites, StraightLinesAreDrawnWithTheirLastPoint)
{
    // Along one row, along one column, and one slanted, each to its last point.
    CSolidLineSprite row, column, slant;
    const POINT rowPoints[] = {{10, 10}, {30, 10}};
    const POINT columnPoints[] = {{40, 5}, {40, 25}};
    const POINT slantPoints[] = {{50, 5}, {60, 15}};
    row.Show(rowPoints, 2, 10, kRed);
    column.Show(columnPoints, 2, 10, kRed);
    slant.Show(slantPoints, 2, 10, kRed);
    RECT r;
    row.GetRect(&r);
    EXPECT_TRUE(r == (RECT{10, 10, 31, 11}));
    column.GetRect(&r);
    EXPECT_TRUE(r == (RECT{40, 5, 41, 26}));
    ASSERT_EQ(Frame(), 1);
    uint32_t red = Pixel(MakeColourRef(255, 0, 0));
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{10, 10, 31, 11}, red), 0);
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{40, 5, 41, 26}, red), 0);
    EXPECT_EQ(BackPixel(60, 15), red);
    EXPECT_EQ(BackPixel(50, 5), red);
    EXPECT_NE(BackPixel(31, 10), red);
    // The frame on screen shows them too.
    const plat::PixelSurface& shown = *Video().GetLastFrame();
    EXPECT_EQ(CountOther(shown, RECT{10, 10, 31, 11}, red), 0);

    // Hidden, the line is gone at the next frame (dirty mode redraws its area).
    row.Hide();
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{10, 10, 31, 11}, red), 21);
}

TEST_F(SolidSprites, ALineNeedsTwoPoints)
{
    CSolidLineSprite line;
    const POINT one[] = {{5, 5}};
    line.Show(one, 1, 0, kRed);
    EXPECT_EQ(line.IsShown(), 0);
    EXPECT_EQ(line.GetLayer(), nullptr);
    CModelSolidLineSprite model;
    plat::TLVertex v[2] = {CSolidSprite::MakeVertex(POINT{5, 30}, kYellow), CSolidSprite::MakeVertex(POINT{25, 30}, kYellow)};
    model.Show(v, 1, 0);
    EXPECT_EQ(model.IsShown(), 0);
    model.Show(v, 2, 0);
    model.SetBounds(CSolidLineSprite::LineBounds(std::vector<POINT>{{5, 30}, {25, 30}}.data(), 2));
    ASSERT_EQ(Frame(), 1);
    uint32_t yellow = Pixel(MakeColourRef(255, 255, 0));
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{5, 30, 26, 31}, yellow), 0);
    model.Hide();
    EXPECT_EQ(model.GetVertices(), nullptr);
}

TEST_F(SolidSprites, LinesAsTheReferenceShowsThem)
{
    // A route, a circle and a wheel's spokes, in four colours, over a block.
    Block back(96, 64, MakeColourRef(30, 40, 60));
    back.Show(RECT{0, 0, 96, 64}, 0, nullptr);
    std::vector<POINT> circle;
    for (int i = 0; i <= 24; ++i)
        circle.push_back(POINT{int(std::lround(60 + 20 * std::cos(i * 3.14159265 / 12))),
                               int(std::lround(32 + 20 * std::sin(i * 3.14159265 / 12)))});
    const POINT route[] = {{4, 60}, {12, 40}, {30, 36}, {34, 10}, {4, 4}};
    const POINT spokes[] = {{40, 32}, {80, 32}, {60, 32}, {60, 12}, {60, 52}, {60, 32}, {46, 18}, {74, 46}};
    const POINT edge[] = {{0, 63}, {95, 63}};
    CSolidLineSprite a, b, c, d;
    a.Show(route, 5, 10, kRed);
    b.Show(circle.data(), int(circle.size()), 10, kCyan);
    c.Show(spokes, 8, 11, kYellow);
    d.Show(edge, 2, 12, kWhite);
    ASSERT_EQ(Frame(), 1);
    EXPECT_TRUE(testsupport::MatchesReference(*Crop(RECT{0, 0, 96, 64}), "engine/data/solid_lines.png"));
}

TEST_F(SolidSprites, QuadsAsTheReferenceShowsThem)
{
    // Over a striped background: a grey quad, a keyed texture showing the
    // background through its keyed texels, a slanted quad with a part of a
    // texture, the same texture darkened, and a texture that is its own quad.
    Block back(128, 64, MakeColourRef(20, 60, 20));
    back.Show(RECT{0, 0, 128, 64}, 0, nullptr);
    Block stripe(128, 8, MakeColourRef(200, 200, 60));
    stripe.Show(RECT{0, 28, 128, 36}, 1, nullptr);

    CTexture keyed, plain;
    Paint(keyed, 32, 32, true);
    Paint(plain, 128, 64, false);
    CSquareSolidSprite grey, keyedSquare, darkened;
    grey.Show(RECT{4, 4, 28, 28}, nullptr, 10, nullptr, 128);
    keyedSquare.Show(RECT{32, 16, 64, 48}, &keyed, 10, nullptr, 255);
    darkened.Show(RECT{4, 36, 28, 60}, &plain, 10, nullptr, 96);
    CQuadSolidSprite slanted;
    const POINT corners[] = {{76, 4}, {120, 14}, {110, 58}, {68, 40}};
    RECT quarter{0, 0, 64, 32};
    slanted.Show(corners, &plain, 10, &quarter, 255);
    CSquareTextureSprite own;
    Paint(own, 16, 16, true);
    own.CModelSquareSolidSprite::Show(RECT{66, 44, 82, 60}, 12, nullptr, GreyColour(255));
    ASSERT_EQ(Frame(), 1);
    EXPECT_TRUE(testsupport::MatchesReference(*Crop(RECT{0, 0, 128, 64}), "engine/data/solid_quads.png"));

    // The grey quad is exactly its rectangle, mid-grey.
    uint32_t mid = Pixel(MakeColourRef(128, 128, 128));
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{4, 4, 28, 28}, mid), 0);
    EXPECT_NE(BackPixel(28, 10), mid);
    EXPECT_NE(BackPixel(10, 28), mid);
}

TEST_F(SolidSprites, TextureRectanglesBecomeTextureCoordinates)
{
    CTexture t;
    Paint(t, 128, 64, false);
    CSquareSolidSprite s;
    RECT part{0, 0, 64, 32};
    s.Show(RECT{10, 10, 74, 42}, &t, 0, &part, 255);
    const plat::TLVertex* v = s.GetVertices();
    const float u[4] = {0, 0.5f, 0.5f, 0}, w[4] = {0, 0, 0.5f, 0.5f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].tu, u[i]) << i;
        EXPECT_FLOAT_EQ(v[i].tv, w[i]) << i;
        EXPECT_EQ(v[i].diffuse, 0xFFFFFFFFu);
        EXPECT_EQ(v[i].sz, 0.0f);
        EXPECT_EQ(v[i].rhw, 1.0f);
    }
    EXPECT_EQ(v[2].sx, 74.0f);
    EXPECT_EQ(v[2].sy, 42.0f);
    s.SetTextureRect(RECT{64, 32, 128, 64});
    EXPECT_FLOAT_EQ(s.GetVertices()[0].tu, 0.5f);
    EXPECT_FLOAT_EQ(s.GetVertices()[2].tv, 1.0f);
    // Without a texture rectangle, or without a texture, the whole texture.
    CSquareSolidSprite whole;
    whole.Show(RECT{0, 0, 8, 8}, nullptr, 0, &part, 50);
    EXPECT_FLOAT_EQ(whole.GetVertices()[2].tu, 1.0f);
    EXPECT_EQ(whole.GetVertices()[0].diffuse, 0xFF323232u);
    whole.SetTextureRect(part); // no texture: nothing
    EXPECT_FLOAT_EQ(whole.GetVertices()[2].tu, 1.0f);
    EXPECT_EQ(whole.Hide(), 1);
    EXPECT_EQ(whole.Hide(), 0);
    EXPECT_EQ(whole.GetTexture(), nullptr);
}

TEST_F(SolidSprites, OnlyTheDirtyPartIsRedrawnAndTheViewportComesBack)
{
    CSquareSolidSprite square;
    square.Show(RECT{100, 100, 200, 200}, nullptr, 0, nullptr, 255);
    ASSERT_EQ(Frame(), 1);
    uint32_t white = Pixel(MakeColourRef(255, 255, 255)), red = Pixel(MakeColourRef(255, 0, 0));
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{100, 100, 200, 200}, white), 0);

    // Paint over it behind the display's back, then dirty a part of it.
    RECT all{100, 100, 200, 200};
    plat::FillRect(*g_displayManager.GetBackBuffer(), &all, red);
    g_displayManager.NoteBackBufferChange(&all);
    g_displayManager.AddRect(RECT{150, 150, 170, 160});
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{150, 150, 170, 160}, white), 0);
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), all, red), 20 * 10);
    EXPECT_TRUE(g_displayManager.GetViewport() == (RECT{0, 0, 640, 480}));

    // Moved, the old place is redrawn without it.
    g_displayManager.SetAllDirty();
    ASSERT_EQ(Frame(), 1);
    square.MoveTo(POINT{300, 100});
    square.MoveTo(POINT{300, 100});
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{300, 100, 400, 200}, white), 0);
    EXPECT_EQ(CountOther(*g_displayManager.GetBackBuffer(), RECT{100, 100, 200, 200}, white), 100 * 100);
}

TEST_F(SolidSprites, WithoutADisplayNothingIsDrawn)
{
    CSolidLineSprite line;
    const POINT points[] = {{0, 0}, {10, 0}};
    line.Show(points, 2, 0, kRed);
    g_displayManager.Stop();
    EXPECT_EQ(g_displayManager.GetDevice(), nullptr);
    EXPECT_EQ(line.Draw(g_displayManager), 0);
}
