#include "platform/raster/Device3D.h"
#include "platform/raster/Spans.h"

#include "tests/support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace plat;

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
constexpr uint32_t kYellow = 0xFFFFFF00, kCyan = 0xFF00FFFF, kOrange = 0xFFFF8000, kViolet = 0xFF8000FF;

TLVertex V(float x, float y, uint32_t colour = kWhite, float u = 0, float v = 0)
{
    return TLVertex{x, y, 0.0f, 1.0f, colour, 0, u, v};
}

uint16_t Rgb(uint8_t r, uint8_t g, uint8_t b) { return uint16_t(RgbToPixel(Format565(), r, g, b)); }

std::shared_ptr<PixelSurface> Target(int w, int h, uint16_t background = Rgb(40, 40, 48),
                                     const PixelFormat& format = Format565())
{
    auto s = PixelSurface::Create(w, h, format);
    FillRect(*s, nullptr, background);
    return s;
}

// A device as the display sets it up: flat shading, counter-clockwise
// triangles culled, colour keys on, the texture modulated by the colour.
std::unique_ptr<Device3D> Device(const std::shared_ptr<PixelSurface>& target)
{
    auto d = CreateDevice(DeviceId::Software, target);
    EXPECT_TRUE(d);
    d->SetRenderState(RenderState::ShadeMode, kShadeFlat);
    d->SetRenderState(RenderState::CullMode, kCullCounterClockwise);
    d->SetRenderState(RenderState::ColourKeyEnable, 1);
    d->SetStageState(0, StageState::ColourOp, kStageModulate);
    d->SetStageState(0, StageState::ColourArg1, kArgTexture);
    d->SetStageState(0, StageState::ColourArg2, kArgDiffuse);
    return d;
}

bool Draw(Device3D& d, PrimitiveType type, const std::vector<TLVertex>& v)
{
    d.BeginScene();
    bool ok = d.DrawPrimitive(type, v.data(), int(v.size()));
    d.EndScene();
    return ok;
}

// A quad as the sprites draw it: (left, top), (right, top), (right, bottom),
// (left, bottom) as a fan, texture co-ordinates over the whole texture.
std::vector<TLVertex> Quad(float l, float t, float r, float b, uint32_t colour = kWhite, float u0 = 0, float v0 = 0,
                           float u1 = 1, float v1 = 1)
{
    return {V(l, t, colour, u0, v0), V(r, t, colour, u1, v0), V(r, b, colour, u1, v1), V(l, b, colour, u0, v1)};
}

// A texture of w × h whose texels all differ, with some texels equal to the
// key (magenta) when keyed.
std::shared_ptr<PixelSurface> Texture(int w, int h, bool keyed, const PixelFormat& format = Format565())
{
    auto rgb = [&](uint8_t r, uint8_t g, uint8_t b) { return uint16_t(RgbToPixel(format, r, g, b)); };
    auto t = PixelSurface::Create(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y,
                        rgb(uint8_t(40 + x * 200 / w), uint8_t(40 + y * 200 / h), uint8_t((x ^ y) & 1 ? 200 : 60)));
    if (keyed) {
        uint16_t key = rgb(255, 0, 255);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x / 2 + y / 2) % 3 == 0)
                    t->SetPixel(x, y, key);
        t->SetColourKey(key);
    }
    return t;
}

std::vector<uint16_t> Pixels(const PixelSurface& s)
{
    std::vector<uint16_t> out;
    for (int y = 0; y < s.Height(); ++y)
        out.insert(out.end(), s.Row(y), s.Row(y) + s.Width());
    return out;
}

// Runs a drawing once with the vector loops and once with the plain ones.
class VectorSwitch {
public:
    ~VectorSwitch() { raster::UseVectorSpans(true); }
};

} // namespace

// Triangles with corners and edges exactly on pixel centres: left and top
// edges are inside, right and bottom edges outside.
TEST(SoftwareDevice, FillRuleOnPixelCentres)
{
    auto target = Target(32, 24);
    auto d = Device(target);
    d->SetRenderState(RenderState::CullMode, kCullNone);
    // A 6 × 6 square as two triangles of two colours: 36 pixels, the
    // diagonal's centres go to the triangle on its left.
    Draw(*d, PrimitiveType::TriangleList, {V(2, 2, kRed), V(8, 2, kRed), V(8, 8, kRed)});
    Draw(*d, PrimitiveType::TriangleList, {V(2, 2, kGreen), V(8, 8, kGreen), V(2, 8, kGreen)});
    // Flat top and bottom, a point at the bottom, one at the top.
    Draw(*d, PrimitiveType::TriangleList, {V(11, 2, kYellow), V(19, 2, kYellow), V(15, 8, kYellow)});
    Draw(*d, PrimitiveType::TriangleList, {V(25, 2, kCyan), V(29, 8, kCyan), V(21, 8, kCyan)});
    // Corners between centres (x.5): a sliver and a half-pixel-offset square.
    Draw(*d, PrimitiveType::TriangleList, {V(2.5f, 11.5f, kOrange), V(14.5f, 12.5f, kOrange), V(2.5f, 13.25f, kOrange)});
    Draw(*d, PrimitiveType::TriangleFan, Quad(17.5f, 11.5f, 22.5f, 16.5f, kViolet));
    // A triangle narrower than a pixel and one smaller than a pixel draw
    // only the centres they hold.
    Draw(*d, PrimitiveType::TriangleList, {V(26.2f, 11, kWhite), V(26.8f, 11, kWhite), V(26.5f, 20, kWhite)});
    Draw(*d, PrimitiveType::TriangleList, {V(29.6f, 14.6f, kWhite), V(30.4f, 14.6f, kWhite), V(30, 15.4f, kWhite)});
    // A rectangle drawn as a quad covers exactly its pixels.
    Draw(*d, PrimitiveType::TriangleFan, Quad(3, 17, 13, 22, kBlue));
    EXPECT_TRUE(testsupport::MatchesReference(*target, "platform/data/raster_fill_rule.png"));

    int red = 0, green = 0, blue = 0;
    for (uint16_t p : Pixels(*target)) {
        red += p == Rgb(255, 0, 0);
        green += p == Rgb(0, 255, 0);
        blue += p == Rgb(0, 0, 255);
    }
    EXPECT_EQ(red + green, 36);
    EXPECT_EQ(red, 21); // 6 + 5 + 4 + 3 + 2 + 1: the diagonal is red's left edge
    EXPECT_EQ(blue, 50);
}

// Meshes of triangles with corners anywhere between pixels: every pixel
// inside is drawn by exactly one triangle, whatever the winding.
TEST(SoftwareDevice, SharedEdgesDrawEachPixelOnce)
{
    // Corners anywhere, and corners on pixel centres and half-way between
    // them, where edges run exactly through centres.
    for (float quantum : {0.0f, 0.5f}) {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> jitter(-1.8f, 1.8f); // every cell stays convex
        constexpr int kCells = 6, kSize = 9, kSide = kCells * kSize + 8;
        float px[kCells + 1][kCells + 1], py[kCells + 1][kCells + 1];
        for (int j = 0; j <= kCells; ++j)
            for (int i = 0; i <= kCells; ++i) {
                bool inner = i > 0 && j > 0 && i < kCells && j < kCells;
                float dx = jitter(random), dy = jitter(random);
                if (quantum > 0) {
                    dx = std::round(dx / quantum) * quantum;
                    dy = std::round(dy / quantum) * quantum;
                }
                px[j][i] = 4 + i * kSize + (inner ? dx : 0.37f);
                py[j][i] = 4 + j * kSize + (inner ? dy : 0.61f);
            }
        std::vector<int> covered(kSide * kSide, 0);
        auto target = Target(kSide, kSide, 0);
        auto d = Device(target);
        d->SetRenderState(RenderState::CullMode, kCullNone);
        for (int j = 0; j < kCells; ++j)
            for (int i = 0; i < kCells; ++i) {
                TLVertex a = V(px[j][i], py[j][i]), b = V(px[j][i + 1], py[j][i + 1]);
                TLVertex c = V(px[j + 1][i + 1], py[j + 1][i + 1]), e = V(px[j + 1][i], py[j + 1][i]);
                // Both diagonals in turn, both windings.
                std::vector<std::vector<TLVertex>> triangles =
                    (i + j) % 2 ? std::vector<std::vector<TLVertex>>{{a, b, c}, {a, e, c}}
                                : std::vector<std::vector<TLVertex>>{{b, e, a}, {b, c, e}};
                for (const auto& t : triangles) {
                    FillRect(*target, nullptr, 0);
                    Draw(*d, PrimitiveType::TriangleList, t);
                    std::vector<uint16_t> p = Pixels(*target);
                    for (size_t k = 0; k < p.size(); ++k)
                        covered[k] += p[k] != 0;
                }
            }
        // The mesh's outline is the rectangle of its outer corners (x from
        // 4.37, y from 4.61, kCells × kSize wide and high).
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                bool inside = x >= 5 && x < 5 + kCells * kSize && y >= 5 && y < 5 + kCells * kSize;
                ASSERT_EQ(covered[size_t(y * kSide + x)], inside ? 1 : 0)
                    << "pixel " << x << ", " << y << ", corners in steps of " << quantum;
            }
    }
}

TEST(SoftwareDevice, FansAndStripsShareTheirEdges)
{
    auto target = Target(40, 24);
    auto d = Device(target);
    // A fan of eight triangles around (10, 12) and a strip of six, each
    // triangle in its own flat colour (fan triangle k: vertex k + 1; strip
    // triangle k: vertex k).
    std::vector<TLVertex> fan = {V(10.3f, 11.8f)};
    const uint32_t colours[] = {kRed, kGreen, kBlue, kYellow, kCyan, kOrange, kViolet, kWhite, kRed};
    for (int k = 0; k <= 8; ++k) {
        double a = k * 2 * M_PI / 8;
        fan.push_back(V(float(10.3 + 9 * std::sin(a)), float(11.8 - 9 * std::cos(a)), colours[k]));
    }
    EXPECT_TRUE(Draw(*d, PrimitiveType::TriangleFan, fan));
    std::vector<TLVertex> strip;
    for (int k = 0; k < 8; ++k)
        strip.push_back(V(22.5f + 2.1f * k, k % 2 ? 3.2f : 20.6f, colours[k]));
    EXPECT_TRUE(Draw(*d, PrimitiveType::TriangleStrip, strip));
    EXPECT_TRUE(testsupport::MatchesReference(*target, "platform/data/raster_fan_strip.png"));
}

TEST(SoftwareDevice, CullsByWinding)
{
    struct Case {
        uint32_t cull;
        bool clockwiseDrawn, counterDrawn;
    } cases[] = {
        {kCullNone, true, true},
        {kCullCounterClockwise, true, false},
        {kCullClockwise, false, true},
    };
    for (const Case& c : cases) {
        auto target = Target(16, 16, 0);
        auto d = Device(target);
        d->SetRenderState(RenderState::CullMode, c.cull);
        // Clockwise as seen: right, then down-left (y grows downwards).
        Draw(*d, PrimitiveType::TriangleList, {V(1, 1, kRed), V(7, 1, kRed), V(1, 7, kRed)});
        Draw(*d, PrimitiveType::TriangleList, {V(9, 1, kRed), V(9, 7, kRed), V(15, 1, kRed)});
        EXPECT_EQ(target->Row(2)[2] != 0, c.clockwiseDrawn) << c.cull;
        EXPECT_EQ(target->Row(2)[10] != 0, c.counterDrawn) << c.cull;
    }
    // The sprites' shapes survive counter-clockwise culling: a quad as a fan
    // (TL, TR, BR, BL) and a rectangle as a strip (TL, TR, BL, BR), whose
    // second triangle turns the other way and is drawn all the same.
    auto target = Target(16, 8, 0);
    auto d = Device(target);
    Draw(*d, PrimitiveType::TriangleFan, Quad(0, 0, 8, 8, kRed));
    Draw(*d, PrimitiveType::TriangleStrip, {V(8, 0, kGreen), V(16, 0, kGreen), V(8, 8, kGreen), V(16, 8, kGreen)});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(target->Row(y)[x], x < 8 ? Rgb(255, 0, 0) : Rgb(0, 255, 0)) << x << ", " << y;
}

// Gouraud colours meet the corner colours exactly where a pixel centre lies
// on a corner, and the two triangles of a quad continue each other.
TEST(SoftwareDevice, GouraudReachesItsCornerColours)
{
    auto target = Target(40, 20);
    auto d = Device(target);
    d->SetRenderState(RenderState::ShadeMode, kShadeGouraud);
    Draw(*d, PrimitiveType::TriangleStrip, {V(2, 2, kRed), V(18, 2, kBlue), V(2, 9, kRed), V(18, 9, kBlue)});
    Draw(*d, PrimitiveType::TriangleList, {V(21, 2, kRed), V(38, 2, kGreen), V(21, 18, kBlue)});
    // A gauge as the buckets draw it: two colours left to right.
    Draw(*d, PrimitiveType::TriangleStrip,
         {V(2, 11, 0xFFA2CEEA), V(18, 11, 0xFF516775), V(2, 18, 0xFFA2CEEA), V(18, 18, 0xFF516775)});
    EXPECT_TRUE(testsupport::MatchesReference(*target, "platform/data/raster_gouraud.png"));
    EXPECT_EQ(target->Row(2)[2], Rgb(255, 0, 0));
    EXPECT_EQ(target->Row(2)[21], Rgb(255, 0, 0));
    EXPECT_EQ(target->Row(17)[21], Rgb(15, 0, 239)); // one row above the blue corner
    // Half-way along a row red and blue are both 127.5, kept as 127.
    uint8_t r, g, b;
    PixelToRgb(Format565(), target->Row(5)[10], &r, &g, &b);
    EXPECT_EQ(r >> 3, 127 >> 3);
    EXPECT_EQ(b >> 3, 127 >> 3);

    // Flat shading takes the first vertex of each strip triangle.
    auto flat = Target(8, 8, 0);
    auto f = Device(flat);
    Draw(*f, PrimitiveType::TriangleStrip, {V(0, 0, kRed), V(8, 0, kGreen), V(0, 8, kBlue), V(8, 8, kWhite)});
    EXPECT_EQ(flat->Row(1)[1], Rgb(255, 0, 0));
    EXPECT_EQ(flat->Row(6)[6], Rgb(0, 255, 0));
}

TEST(SoftwareDevice, TexturesModulatedAndColourKeyed)
{
    auto target = Target(40, 24);
    auto d = Device(target);
    auto texture = Texture(16, 16, true);
    ASSERT_TRUE(d->SetTexture(0, texture));
    Draw(*d, PrimitiveType::TriangleFan, Quad(2, 2, 18, 18));             // keyed texels let the background through
    Draw(*d, PrimitiveType::TriangleFan, Quad(21, 2, 37, 10, 0xFF808080)); // grey 128 halves, squeezed to half height
    d->SetRenderState(RenderState::ShadeMode, kShadeGouraud);
    Draw(*d, PrimitiveType::TriangleFan,
         {V(21, 12, kRed, 0, 0), V(37, 12, kGreen, 1, 0), V(37, 22, kBlue, 1, 1), V(21, 22, kWhite, 0, 1)});
    EXPECT_TRUE(testsupport::MatchesReference(*target, "platform/data/raster_texture_key.png"));

    // With colour keying off the key colour is drawn like any other.
    auto plain = Target(16, 16);
    auto p = Device(plain);
    p->SetRenderState(RenderState::ColourKeyEnable, 0);
    p->SetTexture(0, texture);
    Draw(*p, PrimitiveType::TriangleFan, Quad(0, 0, 16, 16));
    EXPECT_EQ(Pixels(*plain), Pixels(*texture));
}

// A textured quad of the size of its texture rectangle copies the texels as
// a blit would: the top-left quarter of a 128 × 64 texture (u and v 0 to
// 0.5), white, onto a quad of 64 × 32.
TEST(SoftwareDevice, TextureRectangleMapsTexelForTexel)
{
    auto texture = Texture(128, 64, false);
    for (bool vector : {true, false}) {
        VectorSwitch restore;
        raster::UseVectorSpans(vector);
        auto target = Target(80, 40);
        auto expected = Target(80, 40);
        RECT quarter{0, 0, 64, 32};
        CopyRect(*expected, POINT{5, 3}, *texture, &quarter, false);
        auto d = Device(target);
        d->SetTexture(0, texture);
        Draw(*d, PrimitiveType::TriangleFan, Quad(5, 3, 69, 35, kWhite, 0, 0, 0.5f, 0.5f));
        EXPECT_EQ(Pixels(*target), Pixels(*expected)) << "vector loops " << vector;
        // Modulated by grey 128 every channel is (texel × 129) >> 8.
        Draw(*d, PrimitiveType::TriangleFan, Quad(5, 3, 69, 35, 0xFF808080, 0, 0, 0.5f, 0.5f));
        uint16_t texel = texture->Row(7)[9], got = target->Row(10)[14];
        EXPECT_EQ(got >> 11, ((texel >> 11) * 129) >> 8);
        EXPECT_EQ((got >> 5) & 63, (((texel >> 5) & 63) * 129) >> 8);
        EXPECT_EQ(got & 31, ((texel & 31) * 129) >> 8);
    }
}

// The viewport clips: what is drawn inside it is what an unclipped drawing
// has there, and nothing outside changes.
TEST(SoftwareDevice, ViewportClips)
{
    auto scene = [](Device3D& d, const std::shared_ptr<PixelSurface>& texture) {
        d.SetRenderState(RenderState::ShadeMode, kShadeGouraud);
        Draw(d, PrimitiveType::TriangleList, {V(-30, -10, kRed), V(60, 4, kGreen), V(8, 50, kBlue)});
        d.SetTexture(0, texture);
        Draw(d, PrimitiveType::TriangleFan, Quad(20, 14, 44, 30, kYellow));
        d.SetTexture(0, nullptr);
        Draw(d, PrimitiveType::LineStrip, {V(0, 31, kWhite), V(47, 0, kWhite), V(47, 31, kCyan)});
    };
    auto texture = Texture(16, 16, true);
    auto whole = Target(48, 32);
    scene(*Device(whole), texture);
    auto clipped = Target(48, 32);
    auto d = Device(clipped);
    RECT view{9, 5, 37, 23};
    ASSERT_TRUE(d->SetViewport(view));
    scene(*d, texture);
    EXPECT_TRUE(testsupport::MatchesReference(*clipped, "platform/data/raster_viewport.png"));
    uint16_t background = Rgb(40, 40, 48);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            bool inside = x >= view.left && x < view.right && y >= view.top && y < view.bottom;
            ASSERT_EQ(clipped->Row(y)[x], inside ? whole->Row(y)[x] : background) << x << ", " << y;
        }
    // A viewport must lie inside the target and hold pixels.
    EXPECT_FALSE(d->SetViewport(RECT{-1, 0, 10, 10}));
    EXPECT_FALSE(d->SetViewport(RECT{0, 0, 49, 10}));
    EXPECT_FALSE(d->SetViewport(RECT{5, 5, 5, 10}));
    EXPECT_EQ(d->GetViewport(), view);
}

// Lines: one pixel per column (or row) along the longer axis; a strip draws
// the joints once and its last point.
TEST(SoftwareDevice, LinesIncludingStraightOnes)
{
    auto target = Target(32, 24);
    auto d = Device(target);
    EXPECT_TRUE(Draw(*d, PrimitiveType::LineStrip, {V(2, 2, kRed), V(12, 2, kRed)}));      // horizontal
    EXPECT_TRUE(Draw(*d, PrimitiveType::LineStrip, {V(2, 4, kGreen), V(2, 14, kGreen)}));  // vertical
    EXPECT_TRUE(Draw(*d, PrimitiveType::LineStrip, {V(12, 14, kBlue), V(12, 4, kBlue)}));  // upwards
    EXPECT_TRUE(Draw(*d, PrimitiveType::LineStrip, {V(4, 4, kYellow), V(10, 12, kYellow), V(10.4f, 6.3f, kCyan)}));
    // A closed square: every corner drawn once.
    EXPECT_TRUE(Draw(*d, PrimitiveType::LineStrip,
                     {V(16, 2, kOrange), V(29, 2, kOrange), V(29, 9, kOrange), V(16, 9, kOrange), V(16, 2, kOrange)}));
    d->SetRenderState(RenderState::ShadeMode, kShadeGouraud);
    EXPECT_TRUE(Draw(*d, PrimitiveType::LineList, {V(16, 12, kRed), V(30, 21, kBlue), V(2.5f, 21.5f, kWhite),
                                                  V(13.5f, 17.2f, kViolet)}));
    EXPECT_TRUE(testsupport::MatchesReference(*target, "platform/data/raster_lines.png"));

    for (int x = 2; x <= 12; ++x)
        EXPECT_EQ(target->Row(2)[x], Rgb(255, 0, 0)) << x;
    EXPECT_NE(target->Row(2)[13], Rgb(255, 0, 0));
    EXPECT_NE(target->Row(2)[1], Rgb(255, 0, 0));
    for (int y = 4; y <= 14; ++y)
        EXPECT_EQ(target->Row(y)[2], Rgb(0, 255, 0)) << y;
    EXPECT_EQ(target->Row(12)[16], Rgb(255, 0, 0));
    EXPECT_EQ(target->Row(21)[30], Rgb(0, 0, 255));
}

// The vector loops draw the same pixels as the plain ones, for every mix
// of shading, texture, modulation and colour key.
TEST(SoftwareDevice, VectorLoopsMatchThePlainOnes)
{
    if (!raster::VectorSpansAvailable())
        GTEST_SKIP() << "no vector loops on this processor";
    auto scene = [](const std::shared_ptr<PixelSurface>& target) {
        const PixelFormat& format = target->Format();
        std::mt19937 random(11);
        std::uniform_real_distribution<float> pos(-40, 200), uv(-1.5f, 2.5f);
        std::uniform_int_distribution<uint32_t> colour(0, 0xFFFFFFFF);
        // Colours at the ends of the channels' range, where the loops clamp.
        const uint32_t extremes[] = {kRed, kWhite, 0xFF000000, kCyan, kViolet};
        std::uniform_int_distribution<size_t> extreme(0, std::size(extremes) - 1);
        // Textures narrower than a row read, and as narrow as one.
        auto keyed = Texture(32, 64, true, format), odd = Texture(24, 10, false, format);
        auto narrow = Texture(4, 4, false, format), eight = Texture(8, 16, true, format);
        auto d = Device(target);
        d->SetRenderState(RenderState::CullMode, kCullNone);
        for (int k = 0; k < 400; ++k) {
            d->SetRenderState(RenderState::ShadeMode, k % 2 ? kShadeGouraud : kShadeFlat);
            d->SetRenderState(RenderState::ColourKeyEnable, (k / 2) % 2);
            d->SetRenderState(RenderState::SpecularEnable, k % 3 == 1);
            d->SetRenderState(RenderState::AlphaBlendEnable, k % 9 == 2);
            d->SetRenderState(RenderState::TexturePerspective, k % 4 == 3);
            const std::shared_ptr<PixelSurface> textures[] = {keyed, keyed, odd, narrow, eight, nullptr};
            d->SetTexture(0, textures[k % 7 == 3 ? 2 : k % 5 == 4 ? 5 : k % 11 == 6 ? 3 : k % 13 == 8 ? 4 : 0]);
            uint32_t c = k % 3 ? colour(random) : kWhite;
            auto corner = [&] {
                return k % 8 == 5 ? extremes[extreme(random)] : k % 4 == 1 ? colour(random) : c;
            };
            std::vector<TLVertex> t;
            for (int i = 0; i < 3; ++i) {
                t.push_back(V(pos(random), pos(random), corner(), uv(random), uv(random)));
                t.back().specular = colour(random);
                t.back().rhw = 0.5f + float(i) * (k % 5) * 0.4f;
            }
            Draw(*d, PrimitiveType::TriangleList, t);
            // Quads the texture is not turned on: read along texture rows,
            // stretched, shrunk, mirrored, wrapping, shaded from corner to
            // corner.
            float l = pos(random), t0 = pos(random), u0 = uv(random) * 4, v0 = uv(random);
            auto quad = Quad(l, t0, l + 20 + pos(random), t0 + 3 + pos(random) / 8, c, u0, v0, u0 + uv(random) * 3,
                             uv(random));
            for (TLVertex& v : quad) {
                v.diffuse = corner();
                v.specular = k % 6 == 1 ? colour(random) : 0x00303030;
            }
            Draw(*d, PrimitiveType::TriangleFan, quad);
        }
    };
    for (const PixelFormat& format : {Format565(), Format555()}) {
        SCOPED_TRACE(format.greenMask);
        VectorSwitch restore;
        raster::UseVectorSpans(true);
        auto fast = Target(160, 160, Rgb(40, 40, 48), format);
        scene(fast);
        raster::UseVectorSpans(false);
        auto plain = Target(160, 160, Rgb(40, 40, 48), format);
        scene(plain);
        EXPECT_EQ(Pixels(*fast), Pixels(*plain));
    }
}

// With perspective on, every pixel of a quad seen at a slant shows the texel
// that the true depth puts there (within the rounding of a texel); drawn
// straight on the screen, the middle of the quad is far off.
TEST(SoftwareDevice, PerspectiveCorrectTexturing)
{
    // Texel (x, y) of a 32 × 32 texture holds x in red and y in green.
    auto texture = PixelSurface::Create(32, 32, Format565());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            texture->SetPixel(x, y, uint16_t(x << 11 | y << 5));
    // Depth grows from the bottom corners to the top ones, and a little
    // from left to right.
    auto corner = [](float x, float y, float u, float v, float rhw) {
        TLVertex t = V(x, y, kWhite, u, v);
        t.rhw = rhw;
        return t;
    };
    const std::vector<TLVertex> quad = {corner(10, 4, 0, 0, 0.5f), corner(70, 4, 1, 0, 0.6f),
                                        corner(70, 60, 1, 1, 2.2f), corner(10, 60, 0, 1, 2.0f)};
    // The exact texel of a pixel centre in the fan's triangles (0, 1, 2) and
    // (0, 2, 3): barycentric weights over 1/w.
    auto exact = [&](double px, double py, double* u, double* v) {
        const TLVertex* tri[2][3] = {{&quad[0], &quad[1], &quad[2]}, {&quad[0], &quad[2], &quad[3]}};
        for (auto& t : tri) {
            double x0 = t[0]->sx, y0 = t[0]->sy, x1 = t[1]->sx, y1 = t[1]->sy, x2 = t[2]->sx, y2 = t[2]->sy;
            double det = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
            double b1 = ((px - x0) * (y2 - y0) - (x2 - x0) * (py - y0)) / det;
            double b2 = ((x1 - x0) * (py - y0) - (px - x0) * (y1 - y0)) / det;
            double b0 = 1 - b1 - b2;
            if (b0 < -1e-9 || b1 < -1e-9 || b2 < -1e-9)
                continue;
            double q = b0 * t[0]->rhw + b1 * t[1]->rhw + b2 * t[2]->rhw;
            *u = (b0 * t[0]->rhw * t[0]->tu + b1 * t[1]->rhw * t[1]->tu + b2 * t[2]->rhw * t[2]->tu) / q * 32;
            *v = (b0 * t[0]->rhw * t[0]->tv + b1 * t[1]->rhw * t[1]->tv + b2 * t[2]->rhw * t[2]->tv) / q * 32;
            return;
        }
    };
    for (bool vector : {true, false}) {
        VectorSwitch restore;
        raster::UseVectorSpans(vector);
        for (int perspective : {1, 0}) {
            auto target = Target(80, 64, 0xFFFF);
            auto d = Device(target);
            d->SetRenderState(RenderState::TexturePerspective, uint32_t(perspective));
            d->SetTexture(0, texture);
            Draw(*d, PrimitiveType::TriangleFan, quad);
            double worst = 0;
            for (int y = 4; y < 60; ++y)
                for (int x = 10; x < 70; ++x) {
                    double u = 0, v = 0;
                    exact(x, y, &u, &v);
                    uint16_t p = target->Row(y)[x];
                    worst = std::max({worst, std::fabs((p >> 11) + 0.5 - u), std::fabs((p >> 5 & 63) + 0.5 - v)});
                }
            if (perspective)
                EXPECT_LT(worst, 1.25) << vector;
            else
                EXPECT_GT(worst, 4.0) << vector;
        }
    }
}

// The specular colour is added after the texture is modulated, each channel
// stopping at its largest value; alpha blending puts the source by its
// alpha over what is there.
TEST(SoftwareDevice, SpecularAddAndAlphaBlending)
{
    auto white = PixelSurface::Create(8, 8, Format565());
    FillRect(*white, nullptr, 0xFFFF);
    for (bool vector : {true, false}) {
        VectorSwitch restore;
        raster::UseVectorSpans(vector);
        auto target = Target(64, 16, Rgb(0, 0, 0));
        auto d = Device(target);
        d->SetTexture(0, white);
        d->SetRenderState(RenderState::SpecularEnable, 1);
        auto quad = Quad(0, 0, 32, 8, 0xFF808080);
        for (TLVertex& v : quad)
            v.specular = 0x004080FF;
        Draw(*d, PrimitiveType::TriangleFan, quad);
        // Texel × 129 / 256 then + specular: red 15 + 8, green 31 + 32, blue 15 + 31 kept at 31.
        EXPECT_EQ(target->Row(4)[16], uint16_t(23 << 11 | 63 << 5 | 31)) << vector;

        // Half a red fan over blue: 127 of 256 of the source. The search
        // circle's blend is the display's: both source alpha.
        d->SetRenderState(RenderState::SpecularEnable, 0);
        d->SetTexture(0, nullptr);
        FillRect(*target, nullptr, Rgb(0, 0, 255));
        d->SetRenderState(RenderState::AlphaBlendEnable, 1);
        d->SetRenderState(RenderState::SourceBlend, kBlendBothSourceAlpha);
        Draw(*d, PrimitiveType::TriangleFan, Quad(0, 0, 32, 16, 0x7FFF0000));
        EXPECT_EQ(target->Row(8)[8], uint16_t((31 * 127 >> 8) << 11 | (31 * 129 >> 8))) << vector;
        // Opaque alpha replaces; inverse both-source alpha swaps the weights.
        Draw(*d, PrimitiveType::TriangleFan, Quad(32, 0, 48, 16, 0xFFFF0000));
        EXPECT_EQ(target->Row(8)[40], Rgb(255, 0, 0));
        d->SetRenderState(RenderState::SourceBlend, kBlendBothInvSourceAlpha);
        Draw(*d, PrimitiveType::TriangleFan, Quad(48, 0, 64, 16, 0x00FF0000));
        EXPECT_EQ(target->Row(8)[56], Rgb(255, 0, 0));
        // A pair of factors the device does not blend with draws nothing.
        d->SetRenderState(RenderState::SourceBlend, kBlendDestColour);
        EXPECT_FALSE(Draw(*d, PrimitiveType::TriangleFan, Quad(0, 0, 8, 8, kGreen)));
        EXPECT_EQ(target->Row(4)[4], uint16_t((31 * 127 >> 8) << 11 | (31 * 129 >> 8)));
    }
}

TEST(SoftwareDevice, TexturesOfAnySizeWrap)
{
    // A 3 × 3 texture four times across and down a 12 × 12 quad: one texel
    // a pixel, repeating every three.
    auto texture = PixelSurface::Create(3, 3, Format565());
    for (int i = 0; i < 9; ++i)
        texture->SetPixel(i % 3, i / 3, Rgb(uint8_t(i * 28), 100, 50));
    auto target = Target(12, 12);
    auto d = Device(target);
    d->SetTexture(0, texture);
    Draw(*d, PrimitiveType::TriangleFan, Quad(0, 0, 12, 12, kWhite, 0, 0, 4, 4));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(target->Row(y)[x], texture->Row(y % 3)[x % 3]) << x << ", " << y;
}

TEST(SoftwareDevice, StageSelectsTextureOrColour)
{
    enum Result { kTexel, kTexelTimesGreen, kGreenPixel, kWhitePixel, kNothing };
    struct Case {
        uint32_t op, arg1, arg2;
        bool hasTexture;
        Result result;
    } cases[] = {
        {kStageModulate, kArgTexture, kArgDiffuse, true, kTexelTimesGreen},
        {kStageModulate, kArgDiffuse, kArgTexture, true, kTexelTimesGreen},
        {kStageModulate, kArgTexture, kArgCurrent, true, kTexelTimesGreen},
        {kStageSelectArg1, kArgTexture, kArgDiffuse, true, kTexel},
        {kStageSelectArg2, kArgTexture, kArgDiffuse, true, kGreenPixel},
        {kStageDisable, kArgTexture, kArgDiffuse, true, kGreenPixel},
        {kStageModulate, kArgTexture, kArgDiffuse, false, kGreenPixel}, // no texture: white × green
        {kStageSelectArg1, kArgTexture, kArgDiffuse, false, kWhitePixel},
        {kStageModulate, kArgDiffuse, kArgCurrent, true, kNothing},
        {kStageModulate, kArgTexture, kArgTexture, true, kNothing},
    };
    auto texture = Texture(8, 8, false);
    for (const Case& c : cases) {
        auto target = Target(8, 8, 0);
        auto d = Device(target);
        d->SetStageState(0, StageState::ColourOp, c.op);
        d->SetStageState(0, StageState::ColourArg1, c.arg1);
        d->SetStageState(0, StageState::ColourArg2, c.arg2);
        d->SetTexture(0, c.hasTexture ? texture : nullptr);
        EXPECT_EQ(Draw(*d, PrimitiveType::TriangleFan, Quad(0, 0, 8, 8, kGreen)), c.result != kNothing);
        uint16_t t = texture->Row(3)[5];
        const uint16_t expected[] = {t, uint16_t(t & 0x07E0), Rgb(0, 255, 0), Rgb(255, 255, 255), 0};
        EXPECT_EQ(target->Row(3)[5], expected[c.result]) << c.op << " " << c.arg1 << " " << c.arg2;
    }
}

TEST(SoftwareDevice, RefusesWhatItCannotDraw)
{
    auto target = Target(16, 16, 0);
    auto d = Device(target);
    std::vector<TLVertex> quad = Quad(0, 0, 8, 8, kRed);
    // Scenes.
    EXPECT_FALSE(d->DrawPrimitive(PrimitiveType::TriangleFan, quad.data(), 4));
    EXPECT_FALSE(d->EndScene());
    EXPECT_TRUE(d->BeginScene());
    EXPECT_FALSE(d->BeginScene());
    EXPECT_TRUE(d->InScene());
    // Too few vertices, points, null arrays, indices past the vertices.
    EXPECT_FALSE(d->DrawPrimitive(PrimitiveType::TriangleFan, quad.data(), 2));
    EXPECT_FALSE(d->DrawPrimitive(PrimitiveType::LineStrip, quad.data(), 1));
    EXPECT_FALSE(d->DrawPrimitive(PrimitiveType::PointList, quad.data(), 4));
    EXPECT_FALSE(d->DrawPrimitive(PrimitiveType::TriangleList, nullptr, 3));
    const uint16_t bad[] = {0, 1, 4, 0, 2, 3};
    EXPECT_FALSE(d->DrawIndexedPrimitive(PrimitiveType::TriangleList, quad.data(), 4, bad, 6));
    EXPECT_EQ(target->Row(1)[1], 0) << "nothing drawn before the bad index was found";
    const uint16_t good[] = {0, 1, 2, 0, 2, 3};
    EXPECT_TRUE(d->DrawIndexedPrimitive(PrimitiveType::TriangleList, quad.data(), 4, good, 6));
    EXPECT_EQ(target->Row(1)[1], Rgb(255, 0, 0));
    // Corners that are not numbers or lie absurdly far away draw nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    std::vector<TLVertex> broken = {V(nan, 0), V(10, 0), V(0, 10), V(inf, 1), V(12, 0), V(0, 12),
                                    V(1e30f, -1e30f), V(15, 0), V(0, 15)};
    EXPECT_TRUE(d->DrawPrimitive(PrimitiveType::TriangleList, broken.data(), 9));
    EXPECT_TRUE(d->DrawPrimitive(PrimitiveType::LineStrip, broken.data(), 9));
    EXPECT_EQ(target->Row(12)[1], 0);
    // Huge but finite triangles are clipped to the viewport; texture
    // co-ordinates far out of range wrap.
    auto texture = Texture(16, 16, false);
    d->SetTexture(0, texture);
    std::vector<TLVertex> big = {V(-3e6f, -3e6f, kWhite, -9e4f, 3e5f), V(3e6f, -3e6f, kWhite, 1e6f, 0),
                                 V(0, 3e6f, kWhite, 0, -7e5f)};
    EXPECT_TRUE(d->DrawPrimitive(PrimitiveType::TriangleList, big.data(), 3));
    EXPECT_TRUE(d->EndScene());

    // Textures in another format, lost surfaces, states out of range.
    EXPECT_FALSE(d->SetTexture(0, PixelSurface::Create(8, 8, Format555())));
    EXPECT_FALSE(d->SetTexture(1, texture));
    auto lost = PixelSurface::Create(8, 8, Format565(), MemoryKind::Video);
    EXPECT_TRUE(d->SetTexture(0, lost));
    lost->MarkLost();
    EXPECT_FALSE(Draw(*d, PrimitiveType::TriangleFan, quad));
    EXPECT_FALSE(d->SetRenderState(RenderState::ShadeMode, 3));
    EXPECT_FALSE(d->SetRenderState(RenderState::CullMode, 0));
    EXPECT_FALSE(d->SetRenderState(RenderState::Count, 0));
    EXPECT_FALSE(d->SetStageState(0, StageState::ColourOp, 9));
    EXPECT_FALSE(d->SetStageState(1, StageState::ColourOp, kStageModulate));
    EXPECT_EQ(d->GetRenderState(RenderState::ShadeMode), kShadeFlat);
    EXPECT_TRUE(d->SetRenderState(RenderState::AlphaBlendEnable, 1));
    EXPECT_EQ(d->GetRenderState(RenderState::AlphaBlendEnable), 1u);
    EXPECT_TRUE(d->SetRenderState(RenderState::SourceBlend, kBlendBothSourceAlpha));

    auto screen = PixelSurface::Create(16, 16, Format565(), MemoryKind::Video);
    auto onScreen = Device(screen);
    screen->MarkLost();
    EXPECT_FALSE(Draw(*onScreen, PrimitiveType::TriangleFan, quad));
}

TEST(SoftwareDevice, ListedAsASoftwareDeviceThatShadesSmoothly)
{
    std::vector<DeviceInfo> devices = ListDevices();
    ASSERT_EQ(devices.size(), 1u);
    const DeviceInfo& d = devices[0];
    EXPECT_EQ(d.id, DeviceId::Software);
    EXPECT_FALSE(d.name.empty());
    EXPECT_EQ(d.hardware.colourModel, 0u);
    EXPECT_EQ(d.software.colourModel, uint32_t(kColourModelRgb));
    EXPECT_TRUE(d.software.fields & kDescDeviceCaps);
    EXPECT_TRUE(d.software.deviceCaps & kDevCapsDrawsTLVertex);
    EXPECT_TRUE(d.software.triangleShadeCaps & kShadeCapsGouraudRgb);

    for (const PixelFormat& f : {Format565(), Format555()}) {
        auto device = CreateDevice(DeviceId::Software, PixelSurface::Create(4, 4, f));
        ASSERT_TRUE(device);
        EXPECT_EQ(device->ListTextureFormats(), std::vector<PixelFormat>{f});
        EXPECT_EQ(device->GetViewport(), (RECT{0, 0, 4, 4}));
    }
    EXPECT_FALSE(CreateDevice(DeviceId::Software, nullptr));
    EXPECT_FALSE(CreateDevice(DeviceId(7), PixelSurface::Create(4, 4, Format565())));
}

// In 5-5-5 the same drawing packs its colours into that layout.
TEST(SoftwareDevice, DrawsIn555)
{
    auto target = PixelSurface::Create(8, 4, Format555());
    auto d = CreateDevice(DeviceId::Software, target);
    d->SetRenderState(RenderState::ShadeMode, kShadeGouraud);
    Draw(*d, PrimitiveType::TriangleStrip, {V(0, 0, kRed), V(8, 0, kBlue), V(0, 4, kRed), V(8, 4, kBlue)});
    EXPECT_EQ(target->Row(0)[0], RgbToPixel(Format555(), 255, 0, 0));
    uint8_t r, g, b;
    PixelToRgb(Format555(), target->Row(2)[4], &r, &g, &b);
    EXPECT_EQ(r >> 3, 127 >> 3);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b >> 3, 127 >> 3);
}
