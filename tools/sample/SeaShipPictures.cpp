/*
 * Draws the pictures of the sea ship archive in code and writes them as indexed entries.
 * WriteSeaShipPictures asks DrawSeaShipEntry for each entry number, which picks one picture or a
 * column of frames lying one under another. Apart from the bars, a canvas starts filled with the
 * key colour, and a pixel still holding it counts as empty. Shapes are painted back to front, as
 * later ones cover earlier ones, and creatures pass through Submerge to be set into the sea.
 * Colours are reduced only once all canvases are drawn, because most of them share one palette.
 */
#include "tools/sample/SeaShipPictures.h"

#include "tools/datakit/Quantize.h"
#include "tools/sample/SeaShipPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Rgb;

constexpr double kPi = 3.14159265358979323846;
// The headings plus the three sinking poses of DrawHullColumn; the canvas height rests on this
// sum, so a change to either part must be made here too.
constexpr int kHullFrames = 12;
// Steps of 22.5 degrees from north through west to south: frame 0 is heading 0, frame 4 is 270,
// frame 8 is 180. No easterly heading is drawn.
constexpr int kHeadingFrames = 9;
// Submerge tells figure from empty sea by this colour alone, so a shape painted in it becomes a
// hole. The splash ring and the target marker use that on purpose.
constexpr Rgb kKey = kSeaShipKey;

constexpr Rgb kFoam{236, 244, 248}, kSpray{196, 220, 236}, kDeepWater{40, 74, 120};
constexpr Rgb kWhite{250, 250, 246}, kInk{24, 22, 26};

using Points = std::vector<std::pair<double, double>>;

// An ellipse turned by `angle` degrees.
Points EllipsePoints(double cx, double cy, double rx, double ry, double angle, int n = 28)
{
    // The corners are worked out on the upright ellipse and then turned about its centre. Rows
    // grow downward, so a positive angle turns clockwise on the picture.
    Points p;
    double a = angle * kPi / 180;
    for (int i = 0; i < n; ++i) {
        double t = 2 * kPi * i / n, x = rx * std::cos(t), y = ry * std::sin(t);
        p.push_back({cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a)});
    }
    return p;
}

void Ellipse(Canvas& c, double cx, double cy, double rx, double ry, double angle, Rgb colour)
{
    c.FillPolygonExact(EllipsePoints(cx, cy, rx, ry, angle), colour);
}

// A point turned by `angle` degrees about (cx, cy).
std::pair<double, double> Rotate(double x, double y, double cx, double cy, double angle)
{
    // The same turn as in EllipsePoints, so parts placed with Rotate stay fixed to a body ellipse
    // drawn with the same centre and angle.
    double a = angle * kPi / 180, dx = x - cx, dy = y - cy;
    return {cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a)};
}

// A thick bent line, as a chain of quads.
void ThickPath(Canvas& c, const Points& path, double width0, double width1, Rgb colour)
{
    // Written as i + 1 < size so that an empty path does not wrap the unsigned count; with fewer
    // than two points nothing is drawn, and the division by size - 1 below is never by zero.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        auto [x0, y0] = path[i];
        auto [x1, y1] = path[i + 1];
        double len = std::hypot(x1 - x0, y1 - y0);
        // Two equal points have no direction, and the normal below would divide by zero.
        if (len <= 0)
            continue;
        // The widths are half widths, laid off to both sides of the line. They taper by point
        // index, not by length: a squid arm of 9 points going from 4 to 1.2 loses 0.35 at each
        // point, so its second point has 3.65.
        double w0 = width0 + (width1 - width0) * double(i) / double(path.size() - 1);
        double w1 = width0 + (width1 - width0) * double(i + 1) / double(path.size() - 1);
        double nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
        c.FillPolygonExact({{x0 + nx * w0, y0 + ny * w0}, {x1 + nx * w1, y1 + ny * w1}, {x1 - nx * w1, y1 - ny * w1},
                            {x0 - nx * w0, y0 - ny * w0}},
                           colour);
        // A disc at the joint fills the wedge that opens between two quads where the path bends,
        // and rounds the far end.
        Ellipse(c, x1, y1, w1, w1, 0, colour);
    }
}

// What lies under the water line of a frame shows dim through the sea;
// foam where the figure meets the surface.
void Submerge(Canvas& c, int top, int height, int waterline)
{
    // Works on the rows of one frame but across the full canvas width, so it suits columns one
    // frame wide. It must run after the figure is drawn and before any spray, or the spray below
    // the waterline would be dimmed as well.
    for (int y = top + waterline; y < top + height; ++y)
        for (int x = 0; x < c.Width(); ++x) {
            Rgb p = c.At(x, y);
            if (!(p == kKey))
                c.Plot(x, y, Mix(p, kDeepWater, 170));
        }
    // The foam comes after the dimming so that it stays bright. A column gets foam if the figure
    // touches the row just above or just below the waterline; where neither row is covered, the
    // sea stays empty.
    const int y = top + waterline;
    // The outermost column on each side is left out.
    for (int x = 1; x + 1 < c.Width(); ++x) {
        bool above = !(c.At(x, y - 1) == kKey), below = !(c.At(x, y + 1) == kKey);
        if (above || below) {
            c.Plot(x, y, kFoam);
            c.Plot(x, y + 1, kSpray);
        }
    }
}

void Splash(Canvas& c, double cx, double cy, double size, int seed)
{
    for (int k = 0; k < 7; ++k) {
        // Seven drops fan out from 27 to 153 degrees, and the seed only varies how far each one
        // flies. With size 6 and seed 1, drop 0 gets 0.6 + 0.4 * 1/4 = 0.7, so r is 4.2. Nothing
        // is random, so each run gives the same picture; seeds that differ by 5 look alike.
        double a = kPi * (0.15 + 0.7 * k / 6.0), r = size * (0.6 + 0.4 * ((k * 7 + seed) % 5) / 4.0);
        Ellipse(c, cx + std::cos(a) * r * 1.3 * (k % 2 ? 1 : -1) * 0.6, cy - std::sin(a) * r, size * 0.22, size * 0.3, 0,
                k % 2 ? kFoam : kSpray);
    }
    // The flat patch comes last and hides the feet of the drops.
    Ellipse(c, cx, cy, size * 1.1, size * 0.25, 0, kFoam);
}

// ---- the hulls and the wake ----

Canvas DrawHullColumn(int type)
{
    Canvas c(kShipFrameSide, kShipFrameSide * kHullFrames, kKey);
    // The fmod turns the 360 of frame 0 into heading 0; the other frames already lie below 360.
    for (int f = 0; f < kHeadingFrames; ++f)
        PaintSeaShip(c, 0, kShipFrameSide * f, type, ShipPose{std::fmod(360 - 22.5 * f, 360.0), 0, 0, 0});
    // Going down: heeling toward the viewer, the bow under first.
    const ShipPose sinking[3] = {{270, -14, 4, 2}, {270, -32, 10, 6}, {270, -58, 18, 13}};
    // The sinking frames follow the headings in the same column. Heel counts to starboard, and a
    // ship heading west has its port side to the south, where the camera is, so the negative heel
    // tips it toward the viewer.
    for (int k = 0; k < 3; ++k) {
        const int top = kShipFrameSide * (kHeadingFrames + k);
        PaintSeaShip(c, 0, top, type, sinking[k]);
        // The foam thickens as the ship goes down: 4, 7, then 10 patches, each wider than in the
        // frame before. It is painted over the hull, at or just under the waterline.
        for (int b = 0; b < 4 + 3 * k; ++b)
            Ellipse(c, 14 + (b * 37 % 36), top + kShipFrameWaterline + 1 + (b % 3), 2.5 + k, 1.2, 0,
                    b % 2 ? kFoam : kSpray);
    }
    // Done after all drawing, so the top left pixel holds the key colour whatever the frames
    // painted there. The other pictures on a key background end the same way.
    c.Plot(0, 0, kKey);
    return c;
}

// Uses the same heading formula as DrawHullColumn, so wake frame f belongs under hull frame f. The
// sinking frames have no wake.
Canvas DrawWakeColumn(int phase)
{
    Canvas c(kShipFrameSide, kShipFrameSide * kHeadingFrames, kKey);
    for (int f = 0; f < kHeadingFrames; ++f)
        PaintWake(c, 0, kShipFrameSide * f, std::fmod(360 - 22.5 * f, 360.0), phase);
    c.Plot(0, 0, kKey);
    return c;
}

// ---- the creatures (facing west, their waterline at 5/8 of a frame) ----

constexpr Rgb kFishBack{44, 86, 92}, kFishBelly{170, 186, 150}, kFishFin{70, 120, 108}, kEyeRed{230, 60, 40};

// The monster fish: it swims up, leaps with its jaws open and dives again.
void DrawMonsterFish(Canvas& c, int top, int frame)
{
    struct Leap {
        double y, pitch;
        bool jaws;
    };
    // Offsets from the waterline, negative being higher: the centre is 16 pixels under in frame 0,
    // 28 above in frame 3 and 20 under in frame 5. The frame number indexes this table directly,
    // so its length must match the 6 frames that DrawCreatureColumn asks for.
    static const Leap kLeaps[6] = {{16, 0, false}, {4, -16, false}, {-18, -30, true},
                                   {-28, 0, true}, {-10, 28, false}, {20, 18, false}};
    const Leap& l = kLeaps[frame];
    const double cx = 64, cy = top + 80 + l.y;
    // Places a point given relative to the body's centre and turns it with the pitch, so fins, eye
    // and jaws follow the body.
    auto at = [&](double x, double y) { return Rotate(cx + x, cy + y, cx, cy, l.pitch); };
    // The tail's fork and the fins behind the body.
    c.FillPolygonExact({at(30, -2), at(52, -18), at(46, 0), at(52, 16), at(30, 3)}, kFishFin);
    c.FillPolygonExact({at(-6, -12), at(10, -30), at(18, -11)}, kFishFin);
    Ellipse(c, cx, cy, 36, 14, l.pitch, kFishBack);
    c.FillPolygonExact(EllipsePoints(cx - 2, cy + 5, 32, 7, l.pitch), kFishBelly);
    // The head: an eye, and the jaws open when it strikes.
    Ellipse(c, at(-24, -5).first, at(-24, -5).second, 3, 3, 0, kEyeRed);
    if (l.jaws) {
        c.FillPolygonExact({at(-36, -2), at(-22, 2), at(-38, 10)}, kInk);
        for (int t = 0; t < 3; ++t)
            c.FillPolygonExact({at(-34 + 4 * t, 1), at(-32 + 4 * t, 5), at(-30 + 4 * t, 1)}, kWhite);
    } else {
        c.Line(int(at(-36, 2).first), int(at(-36, 2).second), int(at(-22, 4).first), int(at(-22, 4).second), kInk);
    }
    c.FillPolygonExact({at(-4, 10), at(6, 22), at(10, 9)}, kFishFin);
    // Row 80 is 5/8 of the 128 pixel frame. The splash below is added afterwards so that its lower
    // half keeps its full brightness.
    Submerge(c, top, 128, 80);
    if (frame == 5 || frame == 2)
        Splash(c, cx + (frame == 5 ? -14 : 22), top + 80, 14, frame);
}

constexpr Rgb kSquidSkin{178, 72, 62}, kSquidDark{120, 44, 44}, kSucker{236, 176, 160};

// The giant squid: its mantle out of the water, arms lashing about.
void DrawGiantSquid(Canvas& c, int top, int frame)
{
    const double cx = 64, water = top + 80;
    // One full sine wave over the 5 frames, so the last leads back into the first; frame 1 stands
    // about 5.7 pixels higher than frame 0.
    const double rise = 6 * std::sin(frame * 2 * kPi / 5);
    for (int arm = 0; arm < 8; ++arm) {
        Points path;
        // The arms' roots are 7.4 pixels apart, from cx - 26 to about cx + 26; the first four lean
        // left and the others right.
        double base = cx - 26 + arm * 7.4, dir = arm < 4 ? -1 : 1;
        for (int k = 0; k <= 8; ++k) {
            double t = k / 8.0;
            // Each arm is one radian out of step with its neighbour, so they don't wave together.
            // Five frames of 1.25 make 6.25, close enough to a full turn of 6.28 for the motion to
            // loop.
            double sway = 10 * std::sin(t * 3 + frame * 1.25 + arm);
            path.push_back({base + dir * t * 26 + sway * 0.6, water + 6 - t * (30 + (arm % 3) * 10) + sway * 0.4});
        }
        ThickPath(c, path, 4, 1.2, arm % 2 ? kSquidSkin : kSquidDark);
        // Suckers sit on points 1, 3 and 5 of the 9; the thin tip gets none.
        for (size_t k = 1; k + 2 < path.size(); k += 2)
            c.Plot(int(path[k].first), int(path[k].second), kSucker);
    }
    // The mantle, a long hood, and its two eyes.
    c.FillPolygonExact({{cx - 15, water + 8}, {cx - 12, water - 34 - rise}, {cx, water - 60 - rise},
                        {cx + 12, water - 34 - rise}, {cx + 15, water + 8}},
                       kSquidSkin);
    c.FillPolygonExact({{cx - 15, water - 30 - rise}, {cx, water - 44 - rise}, {cx + 15, water - 30 - rise},
                        {cx, water - 26 - rise}},
                       kSquidDark);
    Ellipse(c, cx - 7, water - 8 - rise, 4, 3.5, 0, kWhite);
    Ellipse(c, cx + 7, water - 8 - rise, 4, 3.5, 0, kWhite);
    Ellipse(c, cx - 7, water - 8 - rise, 2, 2, 0, kInk);
    Ellipse(c, cx + 7, water - 8 - rise, 2, 2, 0, kInk);
    Submerge(c, top, 128, 80);
}

constexpr Rgb kSharkGrey{108, 118, 128}, kSharkDark{70, 78, 88}, kSharkBelly{222, 226, 226};

// The shark: its fin cuts across, it lunges out with its jaws open, and
// goes under again.
void DrawShark(Canvas& c, int top, int frame)
{
    const double water = top + 40;
    if (frame < 3) {
        const double x = 26 + frame * 6;
        // The body's top edge is at water + 1, so Submerge dims all of it and only the two fins
        // stand clear of the sea.
        Ellipse(c, x + 4, water + 6, 20, 5, 0, kSharkDark);
        c.FillPolygonExact({{x - 4, water + 1}, {x + 2, water - 14}, {x + 8, water + 1}}, kSharkGrey);
        c.FillPolygonExact({{x + 18, water + 2}, {x + 22, water - 6 + frame}, {x + 23, water + 2}}, kSharkGrey);
    } else if (frame == 3) {
        const double cx = 32, cy = water - 8;
        Ellipse(c, cx, cy, 22, 8, -18, kSharkGrey);
        c.FillPolygonExact(EllipsePoints(cx - 2, cy + 3, 18, 4, -18), kSharkBelly);
        c.FillPolygonExact({Rotate(cx - 4, cy - 6, cx, cy, -18), Rotate(cx + 4, cy - 18, cx, cy, -18),
                            Rotate(cx + 8, cy - 6, cx, cy, -18)},
                           kSharkDark);
        c.FillPolygonExact({Rotate(cx - 24, cy - 1, cx, cy, -18), Rotate(cx - 12, cy + 2, cx, cy, -18),
                            Rotate(cx - 24, cy + 6, cx, cy, -18)},
                           kInk);
        for (int t = 0; t < 3; ++t)
            c.Plot(int(cx - 21 + 3 * t), int(cy - 6 + t), kWhite);
    } else {
        Ellipse(c, 34, water + 8, 16, 4, 0, kSharkDark);
    }
    Submerge(c, top, 64, 40);
    // Only the lunge and the dive throw up spray, and it is painted after Submerge for the same
    // reason as the fish's.
    if (frame >= 3)
        Splash(c, 30, water, 9, frame);
}

constexpr Rgb kWhaleWhite{232, 234, 228}, kWhaleShade{178, 186, 190}, kWhaleScar{150, 150, 146};

// The white whale: it surfaces, blows, arches its back, lifts its flukes
// and dives.
void DrawWhale(Canvas& c, int top, int frame)
{
    const double water = top + 80;
    struct Pose {
        double back, x;
        bool spout, flukes;
    };
    // One row for each of the 8 frames drawn for kind 37. A negative back lifts the whale: frame 3
    // with -16 is the highest, and by frame 7 with 24 the whole body is under.
    static const Pose kPoses[8] = {{6, 60, false, false},   {-6, 58, true, false},  {-10, 56, true, false},
                                   {-16, 54, false, false}, {-6, 52, false, true},  {4, 50, false, true},
                                   {14, 48, false, true},   {24, 48, false, false}};
    const Pose& p = kPoses[frame];
    Ellipse(c, p.x, water + p.back + 12, 46, 20, 0, kWhaleShade);
    Ellipse(c, p.x, water + p.back + 8, 44, 17, 0, kWhaleWhite);
    for (int s = 0; s < 4; ++s)
        c.Line(int(p.x - 20 + s * 11), int(water + p.back - 2 + s % 2), int(p.x - 14 + s * 11), int(water + p.back + 2),
               kWhaleScar);
    Ellipse(c, p.x - 34, water + p.back + 10, 2, 2, 0, kInk);
    if (p.flukes) {
        // The flukes show in frames 4 to 6 and climb 6 pixels a frame, fy being 12, 18 and 24
        // above the water. Their stem starts below the waterline, so Submerge puts foam around it.
        const double fx = p.x + 40, fy = water - 6 - (frame - 3) * 6;
        c.FillPolygonExact({{fx - 4, water + 4}, {fx, fy + 10}, {fx + 4, water + 4}}, kWhaleShade);
        c.FillPolygonExact({{fx, fy + 10}, {fx - 18, fy - 4}, {fx - 8, fy + 2}, {fx, fy - 2}, {fx + 8, fy + 2},
                            {fx + 18, fy - 4}},
                           kWhaleWhite);
    }
    Submerge(c, top, 128, 80);
    // The spout widens and climbs from frame 1 to frame 2. In frame 2 the top puff's centre is 14
    // rows below the frame's top edge, so a taller spout would soon run into the frame above.
    if (p.spout) {
        const double sx = p.x - 24, sy = water + p.back - 6;
        for (int k = 0; k < 6; ++k)
            Ellipse(c, sx + (k - 2.5) * (3 + frame), sy - 10 - k * (4 + frame * 2), 4, 6, 0, k % 2 ? kSpray : kFoam);
    }
    if (frame == 7)
        for (int r = 0; r < 3; ++r)
            c.FillPolygonExact(EllipsePoints(48, water + 2, 14 + 9 * r, 3 + r, 0), r % 2 ? kSpray : kFoam);
}

Canvas DrawCreatureColumn(int kind)
{
    // The sides match the heights the drawers hand to Submerge, 64 for the shark and 128 for the
    // others.
    const int side = kind == 36 ? 64 : 128;
    // The counts must not exceed the drawers' pose tables, 6 for the fish and 8 for the whale,
    // which are indexed without a check.
    const int frames = kind == 34 ? 6 : kind == 37 ? 8 : 5;
    Canvas c(side, side * frames, kKey);
    for (int f = 0; f < frames; ++f) {
        switch (kind) {
        case 34:
            DrawMonsterFish(c, side * f, f);
            break;
        case 35:
            DrawGiantSquid(c, side * f, f);
            break;
        case 36:
            DrawShark(c, side * f, f);
            break;
        default:
            DrawWhale(c, side * f, f);
            break;
        }
    }
    c.Plot(0, 0, kKey);
    return c;
}

// ---- the battle's small pictures ----

Canvas DrawShell()
{
    Canvas c(8, 8, kKey);
    Ellipse(c, 4, 4, 3.4, 3.4, 0, Rgb{36, 34, 34});
    Ellipse(c, 3, 3, 1.2, 1.2, 0, Rgb{150, 150, 150});
    c.Plot(0, 0, kKey);
    return c;
}

// A shell falls into the sea: spray, a column of water, its fall, a ring.
Canvas DrawSplash(int frame)
{
    Canvas c(32, 32, kKey);
    const double foot = 20; // 5/8 of the picture
    switch (frame) {
    case 0:
        Splash(c, 16, foot, 6, 1);
        break;
    case 1:
        c.FillPolygonExact({{11, foot}, {13, 4}, {16, 1}, {19, 4}, {21, foot}}, kSpray);
        c.FillPolygonExact({{13, foot}, {15, 6}, {17, 6}, {19, foot}}, kFoam);
        Ellipse(c, 16, foot, 10, 2.5, 0, kFoam);
        break;
    case 2:
        // The drops form an arch: the middle ones hang 6.5 pixels above the foot, the outer ones
        // only half a pixel.
        for (int k = 0; k < 6; ++k)
            Ellipse(c, 8 + k * 3.2, foot - 8 + std::abs(k - 2.5) * 3, 2.4, 4, 0, k % 2 ? kFoam : kSpray);
        Ellipse(c, 16, foot, 12, 3, 0, kSpray);
        break;
    default:
        c.FillPolygonExact(EllipsePoints(16, foot, 13, 4, 0), kFoam);
        // Filling the middle with the key colour turns the foam disc into a ring with the sea
        // showing through.
        c.FillPolygonExact(EllipsePoints(16, foot, 9, 2.4, 0), kKey);
        break;
    }
    c.Plot(0, 0, kKey);
    return c;
}

// A hit on a ship: a burst of fire and splinters, then fire in smoke.
Canvas DrawHit(int frame, bool creature)
{
    Canvas c(32, 32, kKey);
    if (creature) {
        const Rgb blood{196, 36, 40}, dark{128, 20, 30};
        for (int k = 0; k < 7; ++k) {
            // Adding the frame turns the drops by one radian, and in frame 1 they also lie further
            // out, 9 by 7 instead of 6 by 5.
            double a = 2 * kPi * k / 7 + frame;
            Ellipse(c, 16 + std::cos(a) * (6 + 3 * frame), 16 + std::sin(a) * (5 + 2 * frame), 3, 2.4, 0,
                    k % 2 ? blood : dark);
        }
        Ellipse(c, 16, 18, 7, 3, 0, kFoam);
    } else if (frame == 0) {
        Points star;
        for (int k = 0; k < 16; ++k) {
            // Even corners reach 14 pixels and odd ones 6, which makes a star of eight spikes.
            double r = k % 2 ? 6 : 14, a = 2 * kPi * k / 16;
            star.push_back({16 + std::cos(a) * r, 16 + std::sin(a) * r});
        }
        c.FillPolygonExact(star, Rgb{244, 140, 40});
        Ellipse(c, 16, 16, 6, 6, 0, Rgb{255, 230, 120});
        Ellipse(c, 16, 16, 2.5, 2.5, 0, kWhite);
        for (int k = 0; k < 5; ++k)
            c.Line(16, 16, 16 + int(std::cos(k * 1.3) * 15), 16 + int(std::sin(k * 1.3) * 15), Rgb{110, 70, 36});
    } else {
        // The smoke goes first so that the flames burn in front of it.
        Ellipse(c, 14, 10, 9, 7, 0, Rgb{96, 92, 90});
        Ellipse(c, 20, 8, 7, 6, 0, Rgb{130, 126, 122});
        c.FillPolygonExact({{9, 26}, {12, 14}, {16, 20}, {19, 12}, {23, 26}}, Rgb{236, 110, 36});
        c.FillPolygonExact({{12, 26}, {15, 19}, {17, 23}, {20, 26}}, Rgb{255, 214, 90});
    }
    c.Plot(0, 0, kKey);
    return c;
}

// Over a ship struck by a shot that stopped it: a white flag, waving.
Canvas DrawStruckFlag(int phase)
{
    Canvas c(32, 32, kKey);
    c.FillRect(10, 4, 12, 30, Rgb{92, 60, 30});
    if (phase == 0)
        c.FillPolygonExact({{12, 5}, {26, 3}, {28, 9}, {26, 16}, {12, 14}}, kWhite);
    else
        c.FillPolygonExact({{12, 5}, {22, 7}, {27, 5}, {27, 14}, {22, 16}, {12, 14}}, Rgb{220, 222, 216});
    c.Plot(0, 0, kKey);
    return c;
}

// Kind 0 is a white cross on blue, kind 1 plain red, and kind 2 the red flag with a gold border
// and a jagged gold badge.
Canvas DrawBattleFlag(int kind)
{
    Canvas c(12, 12, kKey);
    if (kind == 0) {
        c.FillRect(1, 2, 11, 10, Rgb{40, 80, 190});
        c.FillRect(1, 5, 11, 7, kWhite);
        c.FillRect(4, 2, 6, 10, kWhite);
    } else {
        c.FillRect(1, 2, 11, 10, Rgb{200, 36, 36});
        if (kind == 2) {
            c.FrameRect(1, 2, 11, 10, Rgb{236, 196, 60});
            c.FillPolygon({{3, 8}, {3, 5}, {5, 6}, {6, 4}, {7, 6}, {9, 5}, {9, 8}}, Rgb{236, 196, 60});
        }
    }
    c.FillRect(0, 1, 1, 12, Rgb{92, 60, 30});
    c.Plot(0, 0, kKey);
    return c;
}

// The target marker: a ring with four ticks that pulses in and out.
Canvas DrawTargetMarker(int which)
{
    // The largest radius is bound by the picture: 14 plus the 1.5 of the edge reaches 15.5 from
    // the centre at 16, just inside the 32 pixels.
    static const double kRadius[4] = {10, 8, 12, 14};
    Canvas c(32, 32, kKey);
    const Rgb ring{250, 214, 40}, edge{200, 40, 30};
    const double r = kRadius[which];
    // Three discs from large to small leave a ring 2 pixels wide inside an edge of 1.5. The ticks
    // must follow the key coloured disc, which would otherwise wipe out their inner ends.
    c.FillPolygonExact(EllipsePoints(16, 16, r + 1.5, r + 1.5, 0, 36), edge);
    c.FillPolygonExact(EllipsePoints(16, 16, r, r, 0, 36), ring);
    c.FillPolygonExact(EllipsePoints(16, 16, r - 2, r - 2, 0, 36), kKey);
    for (int k = 0; k < 4; ++k) {
        // The last and widest marker has its ticks on the diagonals.
        double a = kPi / 2 * k + (which == 3 ? kPi / 4 : 0);
        c.Line(16 + int(std::cos(a) * (r - 5)), 16 + int(std::sin(a) * (r - 5)), 16 + int(std::cos(a) * (r + 2)),
               16 + int(std::sin(a) * (r + 2)), edge);
    }
    c.Plot(0, 0, kKey);
    return c;
}

// The muzzle flash: fire, fire in smoke, smoke.
Canvas DrawMuzzleFlash(int frame)
{
    Canvas c(32, 32, kKey);
    const Rgb smoke{206, 204, 198}, smokeDark{150, 148, 144};
    // Frame 1 passes both tests, and the smoke is drawn first so that the shrinking fire shows on
    // top of it.
    if (frame >= 1) {
        Ellipse(c, 12, 16, 8, 6, 0, frame == 1 ? smoke : smokeDark);
        Ellipse(c, 20, 14, 7, 6, 0, smoke);
        Ellipse(c, 17, 19, 6, 4, 0, smokeDark);
    }
    if (frame <= 1) {
        Ellipse(c, 16, 16, frame == 0 ? 11 : 6, frame == 0 ? 7 : 4, 0, Rgb{246, 140, 36});
        Ellipse(c, 16, 16, frame == 0 ? 6 : 3, frame == 0 ? 4 : 2, 0, Rgb{255, 238, 140});
    }
    c.Plot(0, 0, kKey);
    return c;
}

// ---- the objects of sea incidents (64-pixel frames, centred) ----

constexpr Rgb kDolphin{90, 110, 140}, kDolphinBelly{200, 210, 220}, kRock{104, 96, 88}, kRockLight{150, 140, 126};

void Dolphin(Canvas& c, double cx, double cy, double angle)
{
    Ellipse(c, cx, cy, 11, 3.6, angle, kDolphin);
    // The belly is shifted straight down the picture before it is turned about its own centre, so
    // it stays on the lower side at any angle.
    c.FillPolygonExact(EllipsePoints(cx, cy + 1.4, 8, 1.6, angle), kDolphinBelly);
    c.FillPolygonExact({Rotate(cx - 1, cy - 3, cx, cy, angle), Rotate(cx + 3, cy - 8, cx, cy, angle),
                        Rotate(cx + 4, cy - 3, cx, cy, angle)},
                       kDolphin);
    c.FillPolygonExact({Rotate(cx + 10, cy, cx, cy, angle), Rotate(cx + 15, cy - 4, cx, cy, angle),
                        Rotate(cx + 15, cy + 4, cx, cy, angle)},
                       kDolphin);
}

void DrawIncidentFrame(Canvas& c, int type, int top, int frame)
{
    const double cx = 32, cy = top + 32;
    switch (type) {
    case 0: { // dolphins leaping in turn
        for (int d = 0; d < 2; ++d) {
            // The second dolphin is half a leap behind the first. In frame 0 one is at t = 0,
            // level with cy + 8, while the other is at t = 0.5, the top of its arc at cy - 10.
            // Foam marks only the first and last fifth of a leap.
            double t = std::fmod(frame / 5.0 + d * 0.5, 1.0);
            double x = cx - 16 + 32 * t - d * 6, y = cy + 8 - 18 * std::sin(t * kPi);
            Dolphin(c, x, y, -60 + 120 * t);
            if (t < 0.2 || t > 0.8)
                Ellipse(c, x, cy + 10, 6, 1.6, 0, kFoam);
        }
        break;
    }
    case 1: { // a mermaid on her rock; in frames 2-6 she slips away
        c.FillPolygonExact({{cx - 16, cy + 14}, {cx - 10, cy + 2}, {cx + 4, cy}, {cx + 16, cy + 14}}, kRock);
        c.FillPolygonExact({{cx - 10, cy + 4}, {cx - 2, cy + 1}, {cx + 2, cy + 6}}, kRockLight);
        Ellipse(c, cx, cy + 15, 20, 2.4, 0, kFoam);
        const Rgb skin{240, 200, 170}, hair{230, 180, 60}, tail{40, 160, 140};
        if (frame <= 1) {
            c.FillPolygonExact({{cx - 2, cy}, {cx + 12, cy + 2}, {cx + 18, cy - 4 + 2 * frame}, {cx + 14, cy + 4}, {cx, cy + 4}},
                               tail);
            Ellipse(c, cx - 2, cy - 6, 3, 6, 0, skin);
            Ellipse(c, cx - 2, cy - 14, 3.4, 3.4, 0, skin);
            c.FillPolygonExact({{cx - 6, cy - 16}, {cx + 1, cy - 17}, {cx + 2 + frame, cy - 4}, {cx - 7, cy - 6}}, hair);
        } else if (frame <= 3) {
            // She is level with the rock in frame 2 and 6 pixels lower in frame 3; after that only
            // the tail shows, and in frame 6 only spray.
            double dip = (frame - 2) * 6;
            c.FillPolygonExact({{cx + 6, cy + 2 + dip}, {cx + 18, cy - 6 + dip}, {cx + 16, cy + 8}, {cx + 6, cy + 8}}, tail);
            Ellipse(c, cx + 10, cy - 4 + dip, 3, 4, 0, hair);
        } else if (frame <= 5) {
            c.FillPolygonExact({{cx + 14, cy + 12}, {cx + 18, cy - 2 - 4 * (5 - frame)}, {cx + 22, cy + 12}}, tail);
            Ellipse(c, cx + 18, cy + 14, 8, 2, 0, kSpray);
        } else {
            Ellipse(c, cx + 18, cy + 14, 10, 2.4, 0, kSpray);
        }
        break;
    }
    case 2: // foam and bubbles drifting
        for (int k = 0; k < 9; ++k) {
            // The remainder keeps the patches in a band 40 pixels wide, so one that drifts off the
            // right comes back on the left: patch 3 goes from x = 51 in frame 0 to 16 in frame 1.
            double x = cx - 20 + (k * 13 + frame * 5) % 40, y = cy - 8 + (k * 7) % 18;
            Ellipse(c, x, y, 2.5 + (k % 3), 1.6 + (k % 2), 0, (k + frame) % 2 ? kFoam : kSpray);
        }
        break;
    case 3: { // a waterspout, turning
        const Rgb spout{156, 172, 188}, spoutLight{200, 212, 224};
        c.FillPolygonExact({{cx - 4, cy + 24}, {cx - 12, cy - 30}, {cx + 12, cy - 30}, {cx + 4, cy + 24}}, spout);
        for (int k = 0; k < 5; ++k) {
            // The stripes are 11 pixels apart and move 3.6 a frame. After 3 frames that is 10.8,
            // so each stripe has nearly reached the next one's place and the turning looks
            // endless.
            double y = cy - 26 + k * 11 + frame * 3.6;
            double w = 4 + (cy + 24 - y) / 54.0 * -8 + 12;
            c.Line(int(cx - w * 0.6), int(y), int(cx + w * 0.6), int(y - 3), spoutLight);
        }
        Ellipse(c, cx, cy + 24, 12, 3, 0, kFoam);
        break;
    }
    case 4: { // a maelstrom: arms of a spiral going round
        Ellipse(c, cx, cy, 28, 12, 0, Rgb{30, 60, 100});
        for (int arm = 0; arm < 3; ++arm)
            for (int k = 0; k < 24; ++k) {
                // Three frames of 0.7 make 2.1 radians, almost the third of a turn between two
                // arms, so the loop closes without a visible jump. The factor 0.42 below flattens
                // the spiral to the slant of the dark ellipse.
                double a = arm * 2 * kPi / 3 + k * 0.26 + frame * 0.7, r = 3 + k;
                Ellipse(c, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.42, 1.4, 1, 0, k % 3 ? kSpray : kFoam);
            }
        Ellipse(c, cx, cy, 4, 2, 0, Rgb{14, 26, 50});
        break;
    }
    case 5: { // an iceberg, the light on it moving
        const Rgb ice{226, 240, 248}, iceShade{156, 196, 220}, glint{255, 255, 255};
        c.FillPolygonExact({{cx - 24, cy + 14}, {cx - 14, cy - 6}, {cx - 4, cy - 20}, {cx + 8, cy - 12}, {cx + 20, cy - 16},
                            {cx + 26, cy + 14}},
                           ice);
        c.FillPolygonExact({{cx - 4, cy - 20}, {cx + 8, cy - 12}, {cx + 4, cy + 14}, {cx - 10, cy + 14}}, iceShade);
        Ellipse(c, cx - 12 + frame * 10, cy - 6 - frame * 3, 1.6, 1.6, 0, glint);
        Ellipse(c, cx, cy + 15, 28, 2.4, 0, kFoam);
        break;
    }
    default: { // a reef with the surf breaking on it
        c.FillPolygonExact({{cx - 22, cy + 8}, {cx - 16, cy - 2}, {cx - 8, cy + 2}, {cx - 2, cy - 6}, {cx + 6, cy}, {cx + 14, cy - 4},
                            {cx + 22, cy + 8}},
                           kRock);
        c.FillPolygonExact({{cx - 16, cy - 2}, {cx - 10, cy + 2}, {cx - 14, cy + 4}}, kRockLight);
        // The surf's height runs through 0, 2 and 4 pixels along the reef and shifts by one patch
        // each frame.
        for (int k = 0; k < 6; ++k)
            Ellipse(c, cx - 20 + k * 8, cy + 9 - ((k + frame) % 3) * 2, 4, 1.8, 0, (k + frame) % 2 ? kFoam : kSpray);
        break;
    }
    }
}

Canvas DrawIncidentColumn(int type)
{
    // The dolphins need 5 frames because their leap is divided into fifths, and the mermaid 7 for
    // her slipping away; the others run on 3.
    const int frames = type == 0 ? 5 : type == 1 ? 7 : 3;
    Canvas c(64, 64 * frames, kKey);
    for (int f = 0; f < frames; ++f)
        DrawIncidentFrame(c, type, 64 * f, f);
    c.Plot(0, 0, kKey);
    return c;
}

// The frame of a bar: its colour inside, where the losses are drawn black
// and red over it.
Canvas DrawBar(bool durability)
{
    // The bars are solid pictures without the key colour, so the corner pixel is not reset here.
    Canvas c(64, 8, Rgb{60, 40, 24});
    c.FillRect(1, 1, 63, 7, durability ? Rgb{70, 186, 80} : Rgb{70, 130, 214});
    c.FillRect(1, 1, 63, 2, durability ? Rgb{150, 226, 150} : Rgb{150, 190, 240});
    return c;
}

} // namespace

Canvas DrawSeaShipEntry(int entry)
{
    // The tests run upward and each relies on those before it. The ghost ship, 38, must be caught
    // here, or it would reach the wakes as phase -1.
    if (entry < 34 || entry == 38)
        return DrawHullColumn(entry);
    if (entry <= 37)
        return DrawCreatureColumn(entry);
    if (entry <= 41)
        return DrawWakeColumn(entry - 39);
    if (entry == 42)
        return DrawShell();
    if (entry <= 46)
        return DrawSplash(entry - 43);
    // Entries 47 and 48 are the two frames of a hit on a ship, 49 and 50 the two on a creature.
    if (entry <= 50)
        return DrawHit((entry - 47) % 2, entry >= 49);
    if (entry <= 52)
        return DrawStruckFlag(entry - 51);
    if (entry <= 55)
        return DrawBattleFlag(entry - 53);
    if (entry <= 59)
        return DrawTargetMarker(entry - 56);
    if (entry <= 62)
        return DrawMuzzleFlash(entry - 60);
    if (entry <= 69)
        return DrawIncidentColumn(entry - 63);
    // What remains are the bars: 71 is the green durability bar, 70 the blue one.
    return DrawBar(entry == 71);
}

bool WriteSeaShipPictures(SampleContext& ctx)
{
    std::vector<Canvas> canvases;
    for (int e = 0; e < kSeaShipEntryCount; ++e)
        canvases.push_back(DrawSeaShipEntry(e));
    // One colour list for all but the ghost ship and the bars, which have
    // their own.
    std::vector<Canvas*> shared;
    // The list points into canvases, which must not grow from here on, or the pointers would
    // dangle.
    for (int e = 0; e < 70; ++e)
        if (e != 38)
            shared.push_back(&canvases[size_t(e)]);
    const std::vector<Rgb> palette = datakit::ReduceToSharedPalette(shared, {kKey}, 256);
    std::vector<datakit::Bytes> entries;
    for (int e = 0; e < kSeaShipEntryCount; ++e) {
        Canvas& c = canvases[size_t(e)];
        std::vector<Rgb> own;
        // The ghost ship keeps the key colour in its own palette; the bars have no transparent
        // pixels and reserve nothing.
        if (e == 38 || e >= 70)
            own = datakit::ReduceToSharedPalette({&c}, e == 38 ? std::vector<Rgb>{kKey} : std::vector<Rgb>{}, 256);
        // An empty own list means the entry uses the shared palette. A failure here returns before
        // the archive is written.
        if (!ctx.AddIndexedEntry(kSeaShipArchive, c, own.empty() ? palette : own, entries))
            return false;
    }
    return ctx.WriteLw2(kSeaShipArchive, entries);
}

} // namespace sample
