// "Remains.tv4": the pictures of the 25 sites, 640 x 480, one an entry in
// site order: sky and ground of the site's land and the monument's outline
// (standing stones, a cathedral, a dome, a pyramid, a temple front, ...).
#include "tools/sample/RemainsPictures.h"

#include "tools/datakit/PictureWriter.h"

#include <string>
#include <vector>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Rgb;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// The table below needs a row for each site: a missing one would be zeroed and show kStones in
// black, while one too many does not compile.
constexpr int kSiteCount = 25;
// The line where sky meets ground. Monuments are measured upwards from it by subtracting, as y
// grows downwards. The tallest, the towers of kCathedral, rise 240 + 60 = 300 and end at y = 40.
constexpr int kHorizon = 340;

enum Shape : int { kStones, kCathedral, kChurch, kStaveChurch, kDome, kArena, kTemple, kRocks, kPyramid, kMosque,
                   kWalls, kTomb, kSteppedTemple, kPalace, kMound, kPagoda, kStatues, kTerraces, kStupa };

// What distinguishes one site's picture from another's. Sites may share a shape and differ by
// colour alone; the shadow colour is not stored but derived from the stone.
struct SSiteLook {
    Shape shape;
    Rgb sky;
    Rgb ground;
    Rgb stone;
};

// In site order.
constexpr SSiteLook kLooks[kSiteCount] = {
    {kStones, {150, 170, 190}, {90, 140, 70}, {130, 130, 125}},        // standing stones on the plain
    {kCathedral, {140, 170, 210}, {110, 130, 90}, {200, 190, 170}},
    {kChurch, {150, 180, 220}, {100, 140, 80}, {210, 200, 180}},
    {kStaveChurch, {120, 150, 190}, {70, 110, 70}, {90, 60, 40}},
    {kCathedral, {120, 170, 230}, {170, 150, 110}, {230, 220, 200}},
    {kCathedral, {130, 170, 220}, {150, 140, 100}, {210, 180, 130}},
    {kArena, {110, 170, 230}, {180, 160, 120}, {200, 170, 130}},
    {kTemple, {100, 170, 240}, {190, 170, 120}, {235, 230, 215}},
    {kRocks, {120, 170, 230}, {190, 160, 120}, {210, 180, 140}},
    {kPyramid, {130, 180, 240}, {220, 190, 120}, {210, 180, 110}},
    {kMosque, {140, 190, 240}, {200, 160, 100}, {170, 120, 70}},
    {kWalls, {120, 180, 230}, {140, 130, 80}, {150, 130, 110}},
    {kMosque, {110, 170, 230}, {200, 180, 140}, {60, 120, 180}},
    {kTomb, {150, 190, 240}, {100, 150, 90}, {245, 245, 240}},
    {kSteppedTemple, {130, 180, 220}, {60, 130, 60}, {150, 140, 110}},
    {kStupa, {140, 180, 220}, {70, 140, 70}, {130, 120, 110}},
    {kPalace, {150, 180, 220}, {170, 150, 120}, {190, 40, 40}},
    {kMound, {140, 180, 220}, {90, 140, 80}, {110, 150, 90}},
    {kPagoda, {150, 190, 230}, {80, 130, 80}, {220, 180, 60}},
    {kStatues, {120, 180, 240}, {160, 150, 110}, {140, 130, 120}},
    {kPyramid, {120, 170, 230}, {150, 130, 90}, {150, 110, 80}},
    {kTerraces, {140, 170, 210}, {70, 120, 60}, {140, 140, 130}},
    {kSteppedTemple, {120, 170, 210}, {40, 110, 50}, {190, 190, 180}},
    {kStupa, {140, 170, 210}, {90, 120, 70}, {200, 200, 190}},
    {kStupa, {150, 180, 220}, {110, 140, 80}, {170, 110, 80}},
};

// Two thirds of each channel, so 200 becomes 133. The product is computed as int, so 255 * 2 does
// not wrap before the division.
Rgb Darker(Rgb c) { return {uint8_t(c.r * 2 / 3), uint8_t(c.g * 2 / 3), uint8_t(c.b * 2 / 3)}; }

// A block standing on the horizon, centred on cx. The width is halved as an integer, so an odd one
// loses a pixel.
void Box(Canvas& c, int cx, int w, int h, Rgb col) { c.FillRect(cx - w / 2, kHorizon - h, cx + w / 2, kHorizon, col); }
// A triangle whose lower edge lies at the height base, given as a y coordinate and not as a
// distance from the ground. It also serves for spires and whole pyramids.
void Roof(Canvas& c, int cx, int w, int base, int h, Rgb col)
{
    c.FillPolygon({{cx - w / 2, base}, {cx + w / 2, base}, {cx, base - h}}, col);
}

// Builds the monument from flat shapes in two tones, around the middle of the picture. Later
// shapes cover earlier ones, so the order within a case is part of the drawing.
void DrawShape(Canvas& c, const SSiteLook& look)
{
    const Rgb s = look.stone, d = Darker(look.stone);
    const int cx = kWidth / 2;
    switch (look.shape) {
    case kStones:
        for (int i = -3; i <= 3; ++i) {
            Box(c, cx + i * 60, 28, 110, s);
            // Lintels start at i = -2, 0 and 2 and join each of these stones to its right
            // neighbour: 60 for the spacing plus 14 for half a stone gives the 74. The stone at -3
            // stays single, and i < 3 keeps the last stone from starting one.
            if (i < 3 && (i & 1) == 0)
                c.FillRect(cx + i * 60 - 14, kHorizon - 126, cx + i * 60 + 74, kHorizon - 108, d);
        }
        break;
    case kCathedral:
        Box(c, cx, 300, 140, s);
        Box(c, cx - 110, 60, 240, s);
        Box(c, cx + 110, 60, 240, s);
        Roof(c, cx - 110, 60, kHorizon - 240, 60, d);
        Roof(c, cx + 110, 60, kHorizon - 240, 60, d);
        c.FillCircle(cx, kHorizon - 100, 24, d);
        break;
    case kChurch:
        Box(c, cx, 200, 110, s);
        Roof(c, cx, 220, kHorizon - 110, 60, d);
        Box(c, cx + 120, 50, 200, s);
        Roof(c, cx + 120, 50, kHorizon - 200, 70, d);
        break;
    case kStaveChurch:
        for (int i = 0; i < 4; ++i) {
            // Each tier is 50 narrower and stands 50 higher. Wall and roof together are 70 high,
            // so the next tier covers the top 20 pixels of the roof below and hides the seam.
            int w = 220 - i * 50, base = kHorizon - i * 50;
            c.FillRect(cx - w / 2, base - 40, cx + w / 2, base, s);
            Roof(c, cx, w + 30, base - 40, 30, d);
        }
        break;
    case kDome:
    case kMosque:
        Box(c, cx, 260, 100, s);
        // The circle is centred on the upper edge of the block, so its lower half lies in front of
        // the wall and shows there when the darker tone is used.
        c.FillCircle(cx, kHorizon - 100, 80, look.shape == kMosque ? d : s);
        Box(c, cx - 170, 24, 220, s);
        Box(c, cx + 170, 24, 220, s);
        break;
    case kArena:
        // The block is deliberately uneven about cx, reaching 260 to the left and 200 to the
        // right; the twelve openings per row end at cx + 188, inside it.
        c.FillRect(cx - 260, kHorizon - 180, cx + 200, kHorizon, s);
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 12; ++i)
                c.FillRect(cx - 250 + i * 38, kHorizon - 170 + row * 44, cx - 230 + i * 38, kHorizon - 140 + row * 44, d);
        break;
    case kTemple:
        c.FillRect(cx - 220, kHorizon - 20, cx + 220, kHorizon, s);
        for (int i = 0; i < 8; ++i)
            c.FillRect(cx - 200 + i * 56, kHorizon - 150, cx - 180 + i * 56, kHorizon - 20, s);
        // The beam rests on the columns' tops at 150 and carries the gable from 175 upwards, so
        // these heights have to move together.
        c.FillRect(cx - 220, kHorizon - 175, cx + 220, kHorizon - 150, s);
        Roof(c, cx, 440, kHorizon - 175, 50, d);
        break;
    case kRocks:
        // Odd positions, -1 and 1, are 40 pixels taller and darker than the other three; the & 1
        // test works for the negative index too.
        for (int i = -2; i <= 2; ++i)
            c.FillPolygon({{cx + i * 110 - 45, kHorizon}, {cx + i * 110 + 45, kHorizon}, {cx + i * 110 + 10, kHorizon - 170 - (i & 1) * 40},
                           {cx + i * 110 - 10, kHorizon - 170 - (i & 1) * 40}},
                          i & 1 ? d : s);
        break;
    case kPyramid:
        Roof(c, cx - 60, 360, kHorizon, 200, s);
        // The shaded side shares the apex and the right corner of the large pyramid. Its base runs
        // from cx - 120 + 100 = cx - 20 to cx + 120.
        c.FillPolygon({{cx - 60, kHorizon - 200}, {cx + 120, kHorizon}, {cx - 20, kHorizon}}, d);
        Roof(c, cx + 190, 160, kHorizon, 90, s);
        break;
    case kWalls:
        c.FillRect(cx - 260, kHorizon - 90, cx + 260, kHorizon, s);
        // The circle's diameter equals the 80 pixels of the rectangle below it, so together they
        // form one tower with a round top.
        c.FillCircle(cx + 150, kHorizon - 110, 40, d);
        c.FillRect(cx + 110, kHorizon - 110, cx + 190, kHorizon, d);
        break;
    case kTomb:
        Box(c, cx, 240, 140, s);
        c.FillCircle(cx, kHorizon - 150, 70, s);
        // The inner pair stands in front of the block in the same tone, so only the 40 pixels
        // above its top can be made out.
        for (int i : {-1, 1}) {
            Box(c, cx + i * 190, 20, 240, s);
            Box(c, cx + i * 100, 20, 180, s);
        }
        c.FillRect(cx - 30, kHorizon - 100, cx + 30, kHorizon, d);
        break;
    case kSteppedTemple:
    case kTerraces:
        for (int i = 0; i < 5; ++i) {
            // Five steps 40 high, with widths of 440, 360, 280, 200 and 120. The top therefore
            // lies 200 above the horizon, which is where the shrine of kSteppedTemple begins.
            int w = 440 - i * 80;
            c.FillRect(cx - w / 2, kHorizon - (i + 1) * 40, cx + w / 2, kHorizon - i * 40, i & 1 ? d : s);
        }
        if (look.shape == kSteppedTemple)
            Roof(c, cx, 60, kHorizon - 200, 80, s);
        break;
    case kPalace:
        Box(c, cx, 420, 90, s);
        c.FillPolygon({{cx - 240, kHorizon - 90}, {cx + 240, kHorizon - 90}, {cx + 190, kHorizon - 140}, {cx - 190, kHorizon - 140}},
                      Rgb{220, 170, 40});
        c.FillRect(cx - 40, kHorizon - 60, cx + 40, kHorizon, d);
        break;
    case kMound:
        // With its centre 60 below the horizon, the circle of radius 180 rises 120 above it and
        // also covers part of the ground in front.
        c.FillCircle(cx, kHorizon + 60, 180, s);
        c.FillRect(cx - 30, kHorizon - 50, cx + 30, kHorizon, d);
        break;
    case kPagoda:
        c.FillRect(cx - 160, kHorizon - 10, cx + 160, kHorizon, Rgb{60, 100, 150});
        for (int i = 0; i < 3; ++i) {
            // Storeys are 70 apart, while wall and eaves take 62, so 8 pixels of sky show between
            // them.
            int base = kHorizon - 10 - i * 70;
            c.FillRect(cx - 110 + i * 20, base - 50, cx + 110 - i * 20, base, s);
            c.FillRect(cx - 140 + i * 20, base - 62, cx + 140 - i * 20, base - 50, d);
        }
        break;
    case kStatues:
        c.FillRect(cx - 220, kHorizon - 30, cx + 220, kHorizon, d);
        for (int i = 0; i < 4; ++i) {
            c.FillRect(cx - 180 + i * 110, kHorizon - 190, cx - 130 + i * 110, kHorizon - 30, s);
            c.FillRect(cx - 186 + i * 110, kHorizon - 205, cx - 124 + i * 110, kHorizon - 190, d);
        }
        break;
    case kStupa:
        c.FillRect(cx - 200, kHorizon - 40, cx + 200, kHorizon, d);
        c.FillCircle(cx, kHorizon - 40, 110, s);
        // The spire starts 10 pixels below the top of the dome, which is at 150, so that no gap
        // opens on the curve.
        Roof(c, cx, 50, kHorizon - 140, 120, s);
        break;
    }
}

} // namespace

Canvas DrawRemainsSample(int site)
{
    // A number outside the table gives the picture of site 0.
    const SSiteLook& look = kLooks[site >= 0 && site < kSiteCount ? site : 0];
    Canvas c(kWidth, kHeight, look.sky);
    // Bands, not a smooth blend: the picture keeps to an 8-bit palette.
    constexpr int kSkyBands = 6, kGroundBands = 4;
    // Multiplying before dividing makes each band begin where the last ended, despite the
    // remainder: 0, 56, 113, 170, 226, 283 and exactly 340.
    for (int i = 0; i < kSkyBands; ++i)
        c.FillRect(0, kHorizon * i / kSkyBands, kWidth, kHorizon * (i + 1) / kSkyBands,
                   datakit::Mix(look.sky, Rgb{235, 235, 230}, i * 256 / kSkyBands));
    // The 140 rows below the horizon split into four bands of 35, and the darker tone gains weight
    // towards the viewer: 0, 64, 128, 192.
    for (int i = 0; i < kGroundBands; ++i)
        c.FillRect(0, kHorizon + (kHeight - kHorizon) * i / kGroundBands, kWidth,
                   kHorizon + (kHeight - kHorizon) * (i + 1) / kGroundBands,
                   datakit::Mix(look.ground, Darker(look.ground), i * 256 / kGroundBands));
    // Has to follow the bands, which would otherwise paint over the monument.
    DrawShape(c, look);
    return c;
}

bool WriteRemainsPictures(SampleContext& ctx)
{
    std::vector<datakit::Bytes> entries(kSiteCount);
    std::string error;
    for (int i = 0; i < kSiteCount; ++i) {
        // Stops at the first picture that fails, so the archive is only written once each site has
        // its entry.
        if (!datakit::BuildBmp8(DrawRemainsSample(i), entries[size_t(i)], &error)) {
            ctx.Fail("Remains.tv4: picture " + std::to_string(i) + ": " + error);
            return false;
        }
    }
    return ctx.WriteLw2("Remains.tv4", entries);
}

} // namespace sample
