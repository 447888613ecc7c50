#include "tools/sample/SkyPictures.h"

#include "tools/datakit/Quantize.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Rgb;

constexpr double kPi = 3.14159265358979323846;

uint32_t Hash(uint32_t a, uint32_t b)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// 0 <= result < 1, the same for the same seeds.
double Unit(uint32_t a, uint32_t b) { return double(Hash(a, b) & 0xFFFFFF) / double(0x1000000); }

// A smooth noise of period `period` cells east-west, 0..1.
double SmoothNoise(double x, double y, int period, uint32_t seed)
{
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) { return Unit(uint32_t(((i % period) + period) % period) + seed, uint32_t(j) * 7919u); };
    auto ease = [](double t) { return t * t * (3 - 2 * t); };
    double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * ease(fx);
    double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * ease(fx);
    return a + (b - a) * ease(fy);
}

// ---- the skies ------------------------------------------------------------

// One weather's sky: a gradient from the zenith (row 0) to the horizon
// (the bottom row), a brighter patch on the horizon, clouds between two
// heights above the horizon, stars and a moon for the dark skies.
struct SkyLook {
    Rgb zenith, horizon;
    Rgb glow;
    int glowX, glowReach; // reach 0: no patch
    int clouds;           // how many
    Rgb cloudLit, cloudShade;
    int cloudLow, cloudHigh; // rows above the horizon
    int stretch;             // puff width to height, in tenths
    int stars;
    bool moon;
};

// By weather kind: 0 clear, 1 fair, 2 cloudy, 3 overcast, 4 very fine, 5 hazy,
// 6 morning, 7 sunset, 8 dusk, 9 storm front, 10 night, 11 breezy, 12 grey.
// The skies whose sea takes the dark haze end dark at the horizon, those
// with the red haze red, the others pale.
const SkyLook kSkies[kSkyPictureCount - 1] = {
    {{64, 124, 206}, {196, 222, 240}, {}, 0, 0, 7, {250, 250, 252}, {206, 216, 230}, 4, 40, 22, 0, false},
    {{84, 146, 214}, {208, 228, 240}, {}, 0, 0, 22, {248, 248, 250}, {176, 190, 210}, 2, 64, 20, 0, false},
    {{104, 110, 122}, {58, 62, 70}, {}, 0, 0, 46, {150, 152, 160}, {86, 90, 100}, 0, 90, 26, 0, false},
    {{76, 80, 90}, {36, 38, 44}, {}, 0, 0, 70, {112, 114, 122}, {58, 60, 68}, 0, 110, 30, 0, false},
    {{28, 86, 196}, {168, 208, 244}, {255, 250, 226}, 150, 150, 0, {}, {}, 0, 0, 10, 0, false},
    {{146, 176, 208}, {226, 230, 232}, {}, 0, 0, 18, {244, 246, 248}, {214, 222, 230}, 18, 90, 60, 0, false},
    {{106, 156, 214}, {250, 224, 178}, {255, 236, 190}, 96, 180, 14, {250, 220, 214}, {196, 168, 176}, 6, 60, 28, 0, false},
    {{86, 56, 106}, {244, 112, 56}, {255, 200, 96}, 300, 170, 24, {236, 146, 92}, {92, 50, 70}, 2, 46, 34, 0, false},
    {{28, 28, 68}, {190, 66, 58}, {226, 110, 70}, 440, 150, 16, {120, 60, 80}, {52, 30, 54}, 2, 40, 36, 30, false},
    {{40, 44, 52}, {20, 22, 26}, {}, 0, 0, 80, {72, 76, 86}, {30, 32, 38}, 0, 120, 30, 0, false},
    {{6, 10, 34}, {28, 38, 68}, {}, 0, 0, 6, {52, 58, 84}, {22, 26, 42}, 6, 50, 30, 140, true},
    {{58, 138, 226}, {214, 234, 248}, {}, 0, 0, 30, {255, 255, 255}, {196, 212, 230}, 4, 80, 18, 0, false},
    {{118, 138, 164}, {184, 194, 204}, {}, 0, 0, 40, {132, 136, 146}, {84, 88, 98}, 0, 90, 28, 0, false},
};

// Lighter toward the horizon, most of the change low down.
Rgb GradientAt(int y, int height, Rgb zenith, Rgb horizon)
{
    return Mix(zenith, horizon, int(std::pow(double(y) / double(height - 1), 1.6) * 256));
}

void SkyGradient(Canvas& c, Rgb zenith, Rgb horizon)
{
    for (int y = 0; y < c.Height(); ++y)
        c.FillRect(0, y, c.Width(), y + 1, GradientAt(y, c.Height(), zenith, horizon));
}

// A flat puff centred at (cx, cy), wrapping east-west, in three tones from
// its lit top to its shaded base.
void Puff(Canvas& c, double cx, double cy, double rx, double ry, Rgb lit, Rgb shade, bool wrap)
{
    Rgb mid = Mix(lit, shade, 128);
    for (int y = int(cy - ry); y <= int(cy + ry) + 1; ++y)
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy > 1)
                continue;
            Rgb tone = dy < -0.2 ? lit : dy < 0.35 ? mid : shade;
            int px = wrap ? ((x % c.Width()) + c.Width()) % c.Width() : x;
            c.Plot(px, y, tone);
        }
}

// A cloud of a few puffs over a flat base, its base at row `base`.
void Cloud(Canvas& c, double cx, double base, double size, int stretch, Rgb lit, Rgb shade, uint32_t seed, bool wrap)
{
    double rx = size * stretch / 10.0, ry = size;
    Puff(c, cx, base - ry * 0.4, rx, ry * 0.45, lit, shade, wrap);
    int bumps = 2 + int(Unit(seed, 1) * 3);
    for (int b = 0; b < bumps; ++b) {
        double bx = cx + (Unit(seed, 10 + b) - 0.5) * rx * 1.2;
        double br = ry * (0.45 + 0.35 * Unit(seed, 20 + b));
        Puff(c, bx, base - ry * 0.4 - br * 0.6, br * std::max(1.0, stretch / 14.0), br, lit, shade, wrap);
    }
}

void Stars(Canvas& c, int count, int bottom, uint32_t seed)
{
    for (int s = 0; s < count; ++s) {
        int x = int(Unit(seed, uint32_t(s) * 2) * c.Width());
        int y = int(Unit(seed, uint32_t(s) * 2 + 1) * bottom);
        int bright = 150 + int(Unit(seed + 1, uint32_t(s)) * 105);
        c.Plot(x, y, Rgb{uint8_t(bright), uint8_t(bright), uint8_t(std::min(255, bright + 20))});
    }
}

Canvas DrawSky(const SkyLook& look, int kind)
{
    Canvas c(kSkyWidth, kSkyHeight);
    SkyGradient(c, look.zenith, look.horizon);
    const int h = c.Height();
    if (look.glowReach > 0)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < c.Width(); ++x) {
                int dx = std::abs(x - look.glowX);
                dx = std::min(dx, c.Width() - dx);
                double d = std::sqrt(double(dx * dx) + 9.0 * (h - y) * (h - y)) / look.glowReach;
                if (d < 1)
                    c.Plot(x, y, Mix(c.At(x, y), look.glow, int((1 - d) * (1 - d) * 230)));
            }
    Stars(c, look.stars, h - 8, uint32_t(kind) * 131);
    if (look.moon) {
        c.FillCircle(380, 34, 7, Rgb{236, 232, 200});
        c.FillCircle(384, 32, 6, GradientAt(32, h, look.zenith, look.horizon));
    }
    // Far clouds (low over the horizon) first: small and flat; the nearer
    // ones higher up, larger, over them.
    std::vector<std::pair<double, int>> order;
    for (int i = 0; i < look.clouds; ++i)
        order.push_back({Unit(uint32_t(kind) * 977, uint32_t(i)), i});
    std::sort(order.begin(), order.end());
    for (const auto& [height, i] : order) {
        double base = h - 1 - look.cloudLow - height * (look.cloudHigh - look.cloudLow);
        double nearness = double(h - base) / h;
        double size = 2.5 + 16 * nearness * nearness + 2 * Unit(uint32_t(kind), uint32_t(i) + 500);
        double cx = Unit(uint32_t(kind) * 31 + 7, uint32_t(i)) * c.Width();
        Cloud(c, cx, base, size, look.stretch, look.cloudLit, look.cloudShade, uint32_t(kind * 1000 + i), true);
    }
    return c;
}

// The aurora: a night sky with stars and green curtains that turn violet at
// their tops, rays of light along them; every wave's period divides the
// width, so that it is seamless too.
Canvas DrawAurora()
{
    Canvas c(kAuroraWidth, kSkyHeight);
    SkyGradient(c, Rgb{4, 6, 22}, Rgb{16, 28, 48});
    Stars(c, 260, c.Height() - 6, 1313);
    const Rgb green{90, 250, 150}, violet{160, 90, 210};
    const double w = kAuroraWidth;
    for (int x = 0; x < c.Width(); ++x) {
        double base = c.Height() * 0.7 + 12 * std::sin(2 * kPi * x / (w / 2)) + 7 * std::sin(2 * kPi * x / (w / 5) + 1);
        double height = 46 + 20 * std::sin(2 * kPi * x / (w / 3) + 2);
        double rays = 0.55 + 0.45 * std::sin(2 * kPi * x / (w / 30)) * std::sin(2 * kPi * x / (w / 12) + 0.5);
        for (int y = 0; y < c.Height(); ++y) {
            double t = (base - y) / height; // 0 at the lower edge, 1 at the top
            if (t < -0.08 || t > 1)
                continue;
            double strength = t < 0 ? (t + 0.08) / 0.08 : std::pow(1 - t, 1.3);
            Rgb tint = Mix(green, violet, int(std::clamp(t, 0.0, 1.0) * 256));
            c.Plot(x, y, Mix(c.At(x, y), tint, int(std::clamp(strength * rays, 0.0, 1.0) * 200)));
        }
    }
    return c;
}

// ---- the weather ------------------------------------------------------------

const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Banks of fog: the sea shows through a dither whose density drifts.
Canvas DrawFog()
{
    Canvas c(512, 480, kWeatherKey);
    const Rgb thick{224, 228, 232}, thin{196, 202, 210};
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            double density = 0.3 + 0.45 * SmoothNoise(x / 64.0, y / 40.0, 8, 77);
            if (kBayer[y & 3][x & 3] / 16.0 < density)
                c.Plot(x, y, SmoothNoise(x / 24.0, y / 16.0, 512 / 24 + 1, 91) > 0.5 ? thick : thin);
        }
    c.Plot(0, 0, kWeatherKey);
    return c;
}

// Streaks (rain, storm) or flakes (snow) on a seamless 32 × 32 tile: one
// table row a kind.
struct TileLook {
    int count;
    int length;    // rows a streak covers; 0 for flakes
    int slant;     // columns a streak moves left over its length
    Rgb head, tail;
};
const TileLook kRainTile{7, 6, 0, {200, 214, 232}, {150, 168, 196}};
const TileLook kStormTile{12, 9, 6, {188, 198, 214}, {128, 140, 160}};
const TileLook kSnowTile{7, 0, 0, {252, 252, 252}, {214, 220, 232}};

Canvas DrawTile(const TileLook& look, uint32_t seed)
{
    Canvas c(32, 32, kWeatherKey);
    auto plot = [&](int x, int y, Rgb colour) { c.Plot(((x % 32) + 32) % 32, ((y % 32) + 32) % 32, colour); };
    for (int i = 0; i < look.count; ++i) {
        int x = int(Unit(seed, uint32_t(i) * 2) * 32), y = int(Unit(seed, uint32_t(i) * 2 + 1) * 32);
        if (look.length == 0) {
            bool big = i % 3 == 0;
            plot(x, y, look.head);
            if (big) {
                plot(x + 1, y, look.tail);
                plot(x - 1, y, look.tail);
                plot(x, y + 1, look.tail);
                plot(x, y - 1, look.tail);
            }
            continue;
        }
        for (int k = 0; k < look.length; ++k)
            plot(x - k * look.slant / look.length, y + k, k + 2 >= look.length ? look.head : look.tail);
    }
    // The key at the top-left, as the picture's own key is read there.
    c.Plot(0, 0, kWeatherKey);
    return c;
}

// Three frames of a flash on black: the bolt reaching down, at its
// brightest with its branches, and fading.
Canvas DrawLightning()
{
    Canvas c(432, 320, Rgb{0, 0, 0});
    const Rgb core{255, 255, 255}, glow{150, 170, 255}, dim{110, 120, 190};
    // One path of the bolt for every frame: points every 16 rows.
    std::vector<std::pair<int, int>> path;
    int x = 70;
    for (int y = 0; y <= 304; y += 16) {
        path.push_back({x, y});
        x = std::clamp(x + int(Unit(35, uint32_t(y)) * 36) - 18, 20, 124);
    }
    auto stroke = [&](int x0, int y0, int x1, int y1, int frame, int width, Rgb colour) {
        int ox = 144 * frame;
        for (int d = -width; d <= width; ++d) {
            c.Line(ox + x0 + d, y0, ox + x1 + d, y1, colour);
        }
    };
    for (int frame = 0; frame < 3; ++frame) {
        size_t reach = frame == 0 ? path.size() / 2 : path.size();
        for (size_t i = 0; i + 1 < reach; ++i) {
            auto [ax, ay] = path[i];
            auto [bx, by] = path[i + 1];
            if (frame == 1) {
                stroke(ax, ay, bx, by, frame, 3, glow);
                stroke(ax, ay, bx, by, frame, 1, core);
            } else {
                stroke(ax, ay, bx, by, frame, 1, frame == 0 ? glow : dim);
                stroke(ax, ay, bx, by, frame, 0, frame == 0 ? core : glow);
            }
        }
        if (frame == 1)
            for (size_t i = 3; i + 1 < path.size(); i += 4) {
                auto [ax, ay] = path[i];
                int dir = Unit(36, uint32_t(i)) < 0.5 ? -1 : 1;
                stroke(ax, ay, ax + dir * 22, ay + 30, frame, 1, glow);
                stroke(ax, ay, ax + dir * 22, ay + 30, frame, 0, core);
            }
    }
    return c;
}

// Cloud i seen from above as it drifts over the sea: light in fair weather,
// dark in foul.
const int kCloudSizes[4][2] = {{128, 56}, {96, 44}, {160, 64}, {112, 48}};

Canvas DrawCloudPicture(int index, bool dark)
{
    const int w = kCloudSizes[index][0], h = kCloudSizes[index][1];
    Canvas c(w, h, kWeatherKey);
    Rgb lit = dark ? Rgb{150, 154, 162} : Rgb{250, 250, 252};
    Rgb shade = dark ? Rgb{88, 92, 102} : Rgb{198, 206, 218};
    int puffs = 4 + index;
    for (int p = 0; p < puffs; ++p) {
        double rx = w * (0.16 + 0.1 * Unit(uint32_t(index) + 40, uint32_t(p)));
        double ry = h * (0.24 + 0.12 * Unit(uint32_t(index) + 50, uint32_t(p)));
        double cx = rx + 2 + (w - 2 * rx - 4) * (p + 0.5) / puffs;
        double cy = h * 0.55 + (Unit(uint32_t(index) + 60, uint32_t(p)) - 0.5) * h * 0.2;
        Puff(c, cx, cy, rx, ry, lit, shade, false);
    }
    c.Plot(0, 0, kWeatherKey);
    return c;
}

} // namespace

Canvas DrawSkyPicture(int kind)
{
    if (kind < 0 || kind >= kSkyPictureCount - 1)
        return DrawAurora();
    return DrawSky(kSkies[kind], kind);
}

Canvas DrawWeatherPicture(int entry)
{
    switch (entry) {
    case kWeatherFog:
        return DrawFog();
    case kWeatherRain:
        return DrawTile(kRainTile, 11);
    case kWeatherStorm:
        return DrawTile(kStormTile, 12);
    case kWeatherSnow:
        return DrawTile(kSnowTile, 13);
    case kWeatherLightning:
        return DrawLightning();
    default: {
        int cloud = std::clamp(entry - kWeatherFirstCloud, 0, 7);
        return DrawCloudPicture(cloud / 2, cloud % 2 == 1);
    }
    }
}

bool WriteSkyPictures(SampleContext& ctx)
{
    std::vector<datakit::Bytes> entries;
    for (int kind = 0; kind < kSkyPictureCount; ++kind) {
        Canvas c = DrawSkyPicture(kind);
        if (!ctx.AddIndexedEntry(kSkyArchive, c, datakit::ReduceToSharedPalette({&c}, {}, 256), entries))
            return false;
    }
    return ctx.WriteLw2(kSkyArchive, entries);
}

bool WriteWeatherPictures(SampleContext& ctx)
{
    std::vector<Canvas> canvases;
    for (int e = 0; e < kWeatherEntryCount; ++e)
        canvases.push_back(DrawWeatherPicture(e));
    std::vector<Canvas*> all;
    for (Canvas& c : canvases)
        all.push_back(&c);
    std::vector<Rgb> palette = datakit::ReduceToSharedPalette(all, {kWeatherKey, Rgb{0, 0, 0}}, 256);
    std::vector<datakit::Bytes> entries;
    for (const Canvas& c : canvases)
        if (!ctx.AddIndexedEntry(kWeatherArchive, c, palette, entries))
            return false;
    return ctx.WriteLw2(kWeatherArchive, entries);
}

} // namespace sample
