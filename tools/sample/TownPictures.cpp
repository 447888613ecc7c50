// "TownGrp.TV4" and "mappoint.tv4". A town picture is 607 × 448: the
// scene shows 464 of it at a time and pans over the rest, the market's side
// on the left and the harbour on the right. Each culture has its look: the
// walls and roofs of its houses, one great building, its trees and the rig
// of its ships; a city's picture puts the view inside its walls, a
// developed town has taller and more houses. Every entry is a whole bitmap
// file keyed by its top-left pixel.
#include "tools/sample/TownPictures.h"

#include "tools/datakit/PictureWriter.h"
#include "tools/sample/UiPictureKit.h"
#include "tools/worlddata/BuiltInWorldData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Rgb;
using ui::kKey;

// The positions below are fixed pixels worked out for this size, so changing width or height means
// going through the rows and columns in PaintTown as well.
constexpr int kPictureWidth = 607;
constexpr int kPictureHeight = 448;
// Row where the sky's gradient ends and the ground begins. The water is filled from four rows
// higher, and the hills are measured up and down from here.
constexpr int kHorizon = 150;
// This also bounds the land side: the spacing of both rows of houses, the range of the trees and
// the end of the hills are derived from it.
constexpr int kQuayX = 392; // the harbour water begins here
// Entries 0-2 hold the frame, the bottom bar and the home-port mark, so the numbering of town
// pictures starts here. Both bounds are inclusive.
constexpr int kFirstPicture = 3;
constexpr int kLastPicture = 60;

// Picks the roof shape in House. kCurved and kDark run the same drawing code there and differ only
// through the colours of their look.
enum class Roof { kGable, kFlat, kCone, kTiered, kCurved, kDark, kAdobe };
enum class Landmark { kSpire, kDome, kRoundHall, kStupa, kPagoda, kCastle, kPyramid, kPalaceHall };
// The functions Tree and Landmark further down reuse these enum names. Tree::kPalm still finds the
// enum, because a name before :: ignores functions, but a variable declared after the function
// would need "enum Tree".
enum class Tree { kBroadleaf, kPalm, kPine, kCherry };
enum class Rig { kSquare, kLateen, kJunk };

// kLooks fills this by position, so the field order is part of the table: a field moved or
// inserted here shifts colours to the wrong part without a compile error as long as the types
// still match.
struct STownLook {
    Rgb skyTop, skyLow, hills, ground, street;
    Rgb wall, wallShade, roof, roofShade, trim;
    Rgb water, waterDeep;
    Roof roofKind;
    Landmark landmark;
    Tree tree;
    Rig rig;
};

// By culture group: Europe, the Islamic lands, Africa, India and the
// islands, China, Japan, the New World, Korea.
enum Look { kEurope, kIslam, kAfrica, kIndia, kChina, kJapan, kNewWorld, kKorea, kLookCount };
// Indexed by Look, so the rows must stay in the order of the enumerators.
constexpr STownLook kLooks[kLookCount] = {
    {{96, 150, 214}, {196, 220, 236}, {92, 128, 84}, {150, 140, 112}, {176, 164, 132},
     {226, 214, 186}, {180, 168, 140}, {176, 64, 44}, {128, 44, 32}, {96, 70, 50},
     {52, 96, 150}, {30, 64, 112}, Roof::kGable, Landmark::kSpire, Tree::kBroadleaf, Rig::kSquare},
    {{70, 140, 220}, {226, 224, 200}, {190, 160, 110}, {214, 190, 140}, {226, 206, 160},
     {244, 238, 222}, {206, 196, 170}, {232, 222, 196}, {190, 178, 150}, {40, 110, 120},
     {40, 120, 170}, {24, 80, 130}, Roof::kFlat, Landmark::kDome, Tree::kPalm, Rig::kLateen},
    {{80, 150, 230}, {236, 220, 170}, {120, 140, 70}, {184, 140, 90}, {200, 160, 104},
     {176, 112, 64}, {140, 86, 48}, {196, 168, 92}, {150, 124, 64}, {90, 56, 30},
     {40, 120, 160}, {24, 84, 120}, Roof::kCone, Landmark::kRoundHall, Tree::kPalm, Rig::kLateen},
    {{90, 160, 220}, {240, 216, 170}, {70, 130, 70}, {176, 150, 100}, {196, 170, 118},
     {236, 206, 150}, {196, 164, 112}, {164, 70, 40}, {120, 48, 28}, {200, 150, 40},
     {34, 120, 140}, {20, 84, 104}, Roof::kTiered, Landmark::kStupa, Tree::kPalm, Rig::kLateen},
    {{110, 150, 190}, {210, 214, 206}, {80, 110, 90}, {160, 150, 130}, {180, 170, 150},
     {210, 200, 180}, {170, 160, 140}, {60, 80, 96}, {40, 54, 66}, {180, 40, 36},
     {60, 100, 120}, {36, 70, 90}, Roof::kCurved, Landmark::kPagoda, Tree::kPine, Rig::kJunk},
    {{120, 160, 210}, {224, 226, 220}, {70, 110, 80}, {150, 144, 120}, {176, 168, 146},
     {236, 232, 220}, {190, 184, 170}, {56, 60, 70}, {36, 40, 48}, {140, 100, 60},
     {50, 90, 130}, {30, 60, 100}, Roof::kDark, Landmark::kCastle, Tree::kCherry, Rig::kJunk},
    {{60, 150, 230}, {230, 230, 190}, {60, 130, 60}, {190, 150, 100}, {206, 170, 120},
     {220, 170, 120}, {180, 130, 90}, {190, 90, 50}, {140, 60, 36}, {40, 130, 110},
     {30, 140, 170}, {20, 100, 130}, Roof::kAdobe, Landmark::kPyramid, Tree::kPalm, Rig::kSquare},
    {{120, 170, 220}, {220, 228, 224}, {80, 120, 80}, {160, 150, 124}, {180, 172, 146},
     {236, 230, 214}, {196, 188, 170}, {70, 76, 80}, {46, 50, 56}, {60, 120, 90},
     {50, 96, 140}, {30, 66, 108}, Roof::kCurved, Landmark::kPalaceHall, Tree::kPine, Rig::kJunk},
};

// Maps a culture number to its look. Numbers outside 0-20 fall back to the European look, so the
// result is a valid index into kLooks.
Look LookOfCulture(int culture)
{
    static constexpr Look kByCulture[21] = {kEurope, kEurope, kEurope,  kEurope, kEurope, kEurope,   kEurope,
                                            kEurope, kIslam,  kIslam,   kAfrica, kAfrica, kIslam,    kIndia,
                                            kIndia,  kIndia,  kChina,   kKorea,  kJapan,  kNewWorld, kNewWorld};
    return culture >= 0 && culture < 21 ? kByCulture[culture] : kEurope;
}

// The pictures of the cultures without a town of their own.
struct SCulturePicture {
    // Index of the picture in TownGrp.TV4.
    int entry;
    Look look;
};
// WriteTownPictures marks these entries as drawn in their own right, so none of 45-51 is taken for
// the city view of the entry before it.
constexpr SCulturePicture kCulturePictures[] = {
    {45, kEurope}, {46, kAfrica}, {47, kIslam}, {48, kIndia}, {49, kChina}, {50, kJapan}, {51, kNewWorld},
};
// Developed pictures: the second of a growing town's pair, and the grown
// picture of the town that otherwise shows the Japanese one.
constexpr int kDevelopedPictures[] = {53, 55, 57, 59, 39};

// Mixes two numbers into one that looks random but depends on nothing else, so the pictures come
// out the same on each run. The arithmetic is unsigned on purpose: it wraps on overflow, where
// signed arithmetic would be undefined.
uint32_t Hash(uint32_t a, uint32_t b)
{
    // The constant added to b keeps the second product from vanishing when b is 0.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    // The low bits of a product depend only on the low bits of its factors. Folding the high bits
    // down lets them reach the remainder that Pick takes.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    return h;
}
// Gives a value from 0 to range - 1, so range must be above zero. The same seed and n give the
// same hash, which is why each property of a picture draws with its own n: 100 + i for the far
// houses' widths, 200 + i for their heights. Renumbering them changes the pictures.
int Pick(uint32_t seed, uint32_t n, int range) { return int(Hash(seed, n) % uint32_t(range)); }

// ---- the pieces of a town

void Tree(Canvas& c, const STownLook& look, int x, int base, int size)
{
    // The tree stands on row `base` and is about `size` pixels high. Trunks are painted first so
    // that the leaves cover their upper ends.
    const Rgb trunk{96, 64, 36};
    switch (look.tree) {
    case Tree::kPalm: {
        // One row at a time, the trunk leans a pixel to the right for each six rows: at size 36
        // its top row is shifted by 35 / 6 = 5.
        for (int i = 0; i < size; ++i)
            c.FillRect(x + i / 6, base - i, x + i / 6 + 3, base - i + 1, trunk);
        // The tip follows the same lean, and the added 1 centres it on the three-pixel trunk.
        const int tx = x + size / 6 + 1, ty = base - size;
        const Rgb leaf{40, 130, 50};
        // Five fronds fan out from the tip. At size 40 they end 20, 10 and 0 pixels to either
        // side, the outer ones 10 rows below the tip and the middle one 14.
        for (int d = -2; d <= 2; ++d) {
            c.Line(tx, ty, tx + d * size / 4, ty + size / 5 - std::abs(d) * 2 + 6, leaf);
            // The same line one row lower makes the frond two pixels thick.
            c.Line(tx, ty + 1, tx + d * size / 4, ty + size / 5 - std::abs(d) * 2 + 7, leaf);
        }
        break;
    }
    case Tree::kPine:
        c.FillRect(x - 1, base - size / 3, x + 2, base, trunk);
        // Each tier starts a quarter of the size lower and is wider than the last. At size 40 the
        // tops are 40, 30 and 20 rows above the base, the half widths 10, 15 and 20, and each tier
        // is 13 high, so neighbours overlap by 3 rows and leave no gap.
        for (int tier = 0; tier < 3; ++tier) {
            const int top = base - size + tier * size / 4, w = size / 4 + tier * size / 8;
            c.FillPolygon({{x, top}, {x - w, top + size / 3}, {x + w, top + size / 3}}, {36, 90, 56});
        }
        break;
    case Tree::kCherry:
        c.FillRect(x - 1, base - size / 2, x + 2, base, trunk);
        // The crown is two overlapping discs: at size 40 one of radius 13 centred 28 rows up, and
        // a paler one of radius 10 that is 8 pixels to the left and 20 rows up. The broadleaf tree
        // mirrors this to the right.
        c.FillCircle(x, base - size / 2 - size / 5, size / 3, {236, 176, 196});
        c.FillCircle(x - size / 5, base - size / 2, size / 4, {244, 196, 210});
        break;
    case Tree::kBroadleaf:
        c.FillRect(x - 1, base - size / 2, x + 2, base, trunk);
        c.FillCircle(x, base - size / 2 - size / 5, size / 3, {60, 120, 60});
        c.FillCircle(x + size / 5, base - size / 2, size / 4, {76, 136, 70});
        break;
    }
}

// One house of width w, wall height h, standing on `base`.
void House(Canvas& c, const STownLook& look, int x, int base, int w, int h, uint32_t seed)
{
    // Only the wall is h high; the roof is added above `top`, so a house takes up more rows than
    // h.
    const int top = base - h;
    // The weight runs to 256, so at most 119 keeps the wall nearer to its lit colour while
    // neighbouring houses still differ.
    const Rgb wall = Mix(look.wall, look.wallShade, Pick(seed, 1, 120));
    c.FillRect(x, top, x + w, base, wall);
    c.FrameRect(x, top, x + w, base, Mix(look.wallShade, {0, 0, 0}, 60));
    // Windows and a door.
    const Rgb dark = Mix(look.trim, {0, 0, 0}, 80);
    // The limits keep windows clear of the right wall and above the door. A house 22 wide and 20
    // high gets two columns, at x + 4 and x + 14, and one row; at a height of 34 a second row
    // fits.
    for (int wx = x + 4; wx + 5 < x + w - 2; wx += 10)
        for (int wy = top + 5; wy + 6 < base - 8; wy += 13)
            c.FillRect(wx, wy, wx + 4, wy + 6, dark);
    // Nine rows high. The window loop ends its panes at base - 9 or above, so the door never cuts
    // into one.
    c.FillRect(x + w / 2 - 3, base - 9, x + w / 2 + 3, base, look.trim);
    switch (look.roofKind) {
    case Roof::kGable:
        // The shaded triangle goes first and the smaller lit one over it, which leaves a dark rim
        // along the slopes. With w = 30 the ridge is 15 rows above the wall and the lit part
        // starts 3 rows lower.
        c.FillPolygon({{x - 3, top}, {x + w / 2, top - w / 2}, {x + w + 3, top}}, look.roofShade);
        c.FillPolygon({{x - 1, top}, {x + w / 2, top - w / 2 + 3}, {x + w + 1, top}},
                      Mix(look.roof, look.roofShade, Pick(seed, 2, 100)));
        break;
    case Roof::kFlat:
        c.FillRect(x - 2, top - 4, x + w + 2, top, look.roof);
        // The hash decides which houses get a small room on the roof, one outcome in three.
        if (Pick(seed, 3, 3) == 0)
            c.FillRect(x + 3, top - 10, x + 10, top - 4, look.wall);
        break;
    case Roof::kCone:
        c.FillPolygon({{x - 6, top + 2}, {x + w / 2, top - w * 2 / 3}, {x + w + 6, top + 2}}, look.roofShade);
        c.FillPolygon({{x - 4, top + 1}, {x + w / 2, top - w * 2 / 3 + 3}, {x + w + 4, top + 1}}, look.roof);
        break;
    case Roof::kTiered:
        // Two tiers of nine rows, the upper standing exactly on the lower and drawn in by a fifth
        // of the width at each side: 6 pixels for w = 30.
        for (int t = 0; t < 2; ++t) {
            const int tt = top - t * 9, inset = t * w / 5;
            c.FillPolygon({{x - 5 + inset, tt}, {x + inset + 4, tt - 9}, {x + w - inset - 4, tt - 9}, {x + w + 5 - inset, tt}},
                          t ? look.roof : look.roofShade);
        }
        break;
    case Roof::kCurved:
    case Roof::kDark:
        // The fifth point lies two rows above the outer corners, so the lower edge rises towards
        // the middle and the eaves seem to turn down at the ends.
        c.FillPolygon({{x - 7, top - 2}, {x + 4, top - 12}, {x + w - 4, top - 12}, {x + w + 7, top - 2}, {x + w / 2, top - 4}},
                      look.roof);
        c.FillRect(x - 7, top - 4, x - 3, top, look.roofShade);
        c.FillRect(x + w + 3, top - 4, x + w + 7, top, look.roofShade);
        c.FillRect(x + 2, top - 14, x + w - 2, top - 11, look.roofShade);
        break;
    case Roof::kAdobe:
        c.FillRect(x - 2, top - 3, x + w + 2, top, look.roofShade);
        // Small blocks four pixels wide with gaps of four, standing on the band just painted.
        for (int bx = x; bx < x + w; bx += 8)
            c.FillRect(bx, top - 6, bx + 4, top - 3, look.roof);
        break;
    }
}

// Paints the look's great building centred on cx with its foot on row `base`. `scale` is in
// tenths, so 10 is the plain size and the callers' 11 and 13 enlarge it. Each product is formed
// before the division: 40 * 13 / 10 is 52, while 40 * (13 / 10) would stay 40. A few small
// offsets, such as the 5 in cx - 5, are not scaled.
void Landmark(Canvas& c, const STownLook& look, int cx, int base, int scale)
{
    const Rgb stone = Mix(look.wall, look.wallShade, 80);
    const Rgb edge = Mix(look.wallShade, {0, 0, 0}, 80);
    switch (look.landmark) {
    case Landmark::kSpire: // a church with a tall tower
        c.FillRect(cx - 40 * scale / 10, base - 50 * scale / 10, cx + 30 * scale / 10, base, stone);
        c.FillPolygon({{cx - 44 * scale / 10, base - 50 * scale / 10}, {cx - 5, base - 80 * scale / 10},
                       {cx + 34 * scale / 10, base - 50 * scale / 10}},
                      look.roofShade);
        // The tower comes after the nave and its roof because it covers their right end: the nave
        // reaches 30 tenths to the right, the tower runs from 22 to 42. With its spire it is 160
        // tenths high, which at scale 13 is 208 rows and stands well above the horizon.
        c.FillRect(cx + 22 * scale / 10, base - 110 * scale / 10, cx + 42 * scale / 10, base, stone);
        c.FillPolygon({{cx + 20 * scale / 10, base - 110 * scale / 10}, {cx + 32 * scale / 10, base - 160 * scale / 10},
                       {cx + 44 * scale / 10, base - 110 * scale / 10}},
                      {70, 90, 96});
        c.FillCircle(cx - 5, base - 32 * scale / 10, 7 * scale / 10, edge);
        break;
    case Landmark::kDome: // a domed hall and two slender towers
        c.FillRect(cx - 40 * scale / 10, base - 40 * scale / 10, cx + 40 * scale / 10, base, stone);
        c.FillCircle(cx, base - 40 * scale / 10, 28 * scale / 10, {90, 150, 160});
        c.FillRect(cx - 30 * scale / 10, base - 42 * scale / 10, cx + 30 * scale / 10, base - 38 * scale / 10, stone);
        // Integer division rounds towards zero, so both signs give the same distance: at scale 13
        // the towers stand 70 pixels left and right of the centre.
        for (int side : {-1, 1}) {
            const int tx = cx + side * 54 * scale / 10;
            c.FillRect(tx - 4, base - 110 * scale / 10, tx + 4, base, look.wall);
            c.FillRect(tx - 6, base - 84 * scale / 10, tx + 6, base - 80 * scale / 10, edge);
            c.FillPolygon({{tx - 5, base - 110 * scale / 10}, {tx, base - 126 * scale / 10}, {tx + 5, base - 110 * scale / 10}},
                          {90, 150, 160});
        }
        break;
    case Landmark::kRoundHall: // the chief's great round house and a baobab
        c.FillRect(cx - 36 * scale / 10, base - 34 * scale / 10, cx + 36 * scale / 10, base, look.wall);
        c.FillPolygon({{cx - 50 * scale / 10, base - 30 * scale / 10}, {cx, base - 90 * scale / 10},
                       {cx + 50 * scale / 10, base - 30 * scale / 10}},
                      look.roof);
        c.FillRect(cx - 6, base - 20 * scale / 10, cx + 6, base, look.trim);
        c.FillRect(cx + 70 * scale / 10, base - 60 * scale / 10, cx + 80 * scale / 10, base, {110, 80, 50});
        c.FillCircle(cx + 75 * scale / 10, base - 66 * scale / 10, 20 * scale / 10, {90, 120, 50});
        break;
    case Landmark::kStupa: // a white bell on a terrace, a golden spire
        c.FillRect(cx - 46 * scale / 10, base - 14 * scale / 10, cx + 46 * scale / 10, base, stone);
        c.FillCircle(cx, base - 34 * scale / 10, 30 * scale / 10, look.wall);
        // Squares off the lower half of the disc, so the bell's sides run straight down to the
        // terrace.
        c.FillRect(cx - 30 * scale / 10, base - 34 * scale / 10, cx + 30 * scale / 10, base - 14 * scale / 10, look.wall);
        c.FillPolygon({{cx - 8, base - 60 * scale / 10}, {cx, base - 120 * scale / 10}, {cx + 8, base - 60 * scale / 10}},
                      look.trim);
        break;
    case Landmark::kPagoda: // five storeys of curved eaves
        // A storey is 22 tenths high: the body takes the lower 16 and the eaves run from 14 to 22,
        // overlapping the body and ending where the next storey begins. The half width shrinks
        // from 34 to 14 tenths.
        for (int s = 0; s < 5; ++s) {
            const int y = base - s * 22 * scale / 10, w = (34 - s * 5) * scale / 10;
            c.FillRect(cx - w + 6, y - 16 * scale / 10, cx + w - 6, y, look.trim);
            c.FillPolygon({{cx - w - 6, y - 14 * scale / 10}, {cx - w + 4, y - 22 * scale / 10},
                           {cx + w - 4, y - 22 * scale / 10}, {cx + w + 6, y - 14 * scale / 10}},
                          look.roof);
        }
        // The mast starts at 108 tenths, just inside the top roof that ends at 110, so no gap
        // shows between them.
        c.FillRect(cx - 1, base - 130 * scale / 10, cx + 2, base - 108 * scale / 10, {200, 170, 60});
        break;
    case Landmark::kCastle: // a white keep on a stone base
        c.FillPolygon({{cx - 50 * scale / 10, base}, {cx - 40 * scale / 10, base - 30 * scale / 10},
                       {cx + 40 * scale / 10, base - 30 * scale / 10}, {cx + 50 * scale / 10, base}},
                      {120, 116, 110});
        // Storeys are 26 tenths apart but each roof peaks at 32, so the next storey, painted
        // later, hides the peak below it. Painting from the bottom up is what makes this work;
        // only the topmost peak stays in view.
        for (int s = 0; s < 3; ++s) {
            const int y = base - 30 * scale / 10 - s * 26 * scale / 10, w = (36 - s * 9) * scale / 10;
            c.FillRect(cx - w, y - 20 * scale / 10, cx + w, y, look.wall);
            c.FillPolygon({{cx - w - 8, y - 18 * scale / 10}, {cx, y - 32 * scale / 10}, {cx + w + 8, y - 18 * scale / 10}},
                          look.roof);
        }
        break;
    case Landmark::kPyramid: // a stepped temple with its shrine
        // Five steps of 14 tenths, each narrower and mixed a little more towards the shade. They
        // end at 70 tenths, which is where the stair stops and the shrine begins.
        for (int s = 0; s < 5; ++s) {
            const int y = base - s * 14 * scale / 10, w = (60 - s * 10) * scale / 10;
            c.FillRect(cx - w, y - 14 * scale / 10, cx + w, y, Mix(stone, look.wallShade, s * 30));
        }
        c.FillRect(cx - 6, base - 70 * scale / 10, cx + 6, base, Mix(stone, {0, 0, 0}, 50));
        c.FillRect(cx - 14 * scale / 10, base - 86 * scale / 10, cx + 14 * scale / 10, base - 70 * scale / 10, look.trim);
        break;
    case Landmark::kPalaceHall: // a wide hall on a platform, green eaves
        c.FillRect(cx - 60 * scale / 10, base - 12 * scale / 10, cx + 60 * scale / 10, base, stone);
        c.FillRect(cx - 44 * scale / 10, base - 42 * scale / 10, cx + 44 * scale / 10, base - 12 * scale / 10, {170, 50, 40});
        // Six pillars, at -40, -24, -8, 8, 24 and 40 tenths from the centre.
        for (int p = -40; p <= 40; p += 16)
            c.FillRect(cx + p * scale / 10 - 1, base - 42 * scale / 10, cx + p * scale / 10 + 2, base - 12 * scale / 10, look.trim);
        c.FillPolygon({{cx - 64 * scale / 10, base - 40 * scale / 10}, {cx - 40 * scale / 10, base - 64 * scale / 10},
                       {cx + 40 * scale / 10, base - 64 * scale / 10}, {cx + 64 * scale / 10, base - 40 * scale / 10}},
                      look.roof);
        break;
    }
}

// A ship seen from the side: `size` is the length of its hull, x its left end and `water` the row
// of the waterline, which the hull passes by two rows. The rig of the look sets the sails, the
// seed the number of masts.
void Ship(Canvas& c, const STownLook& look, int x, int water, int size, uint32_t seed)
{
    const Rgb hull{90, 58, 30}, sail{238, 232, 214}, rope{60, 40, 24};
    c.FillPolygon({{x, water - size / 4}, {x + size, water - size / 4}, {x + size * 5 / 6, water + 2}, {x + size / 8, water + 2}},
                  hull);
    c.FillRect(x + size / 10, water - size / 4 - 3, x + size / 3, water - size / 4, hull);
    // One or two masts.
    const int masts = 1 + Pick(seed, 7, 2);
    for (int m = 0; m < masts; ++m) {
        // At size 80 the deck is 20 rows above the water. The first mast stands 34 pixels from the
        // left end and is 64 high, the second stands at 58 and is 56 high.
        const int mx = x + size * (3 + 3 * m) / 10 + size / 8;
        const int top = water - size / 4 - size * (8 - m) / 10;
        c.FillRect(mx, top, mx + 2, water - size / 4, rope);
        switch (look.rig) {
        case Rig::kSquare:
            c.FillRect(mx - size / 7, top + 6, mx + size / 7 + 2, top + size / 4, sail);
            c.FillRect(mx - size / 6, top + size / 4 + 4, mx + size / 6 + 2, top + size / 2, sail);
            break;
        case Rig::kLateen:
            c.FillPolygon({{mx + 1, top}, {mx + size / 4, water - size / 3}, {mx - size / 5, water - size / 3}}, sail);
            break;
        case Rig::kJunk:
            c.FillRect(mx - size / 6, top + 4, mx + size / 8, water - size / 3, {190, 96, 60});
            // The battens, one each eight rows, are drawn over the sail and stop before its lower
            // edge.
            for (int b = top + 10; b < water - size / 3; b += 8)
                c.FillRect(mx - size / 6, b, mx + size / 8, b + 1, {120, 60, 36});
            break;
        }
    }
}

// The whole harbour town; `city` looks from within its walls, `developed`
// has more, taller houses.
void PaintTown(Canvas& c, const STownLook& look, bool city, bool developed, uint32_t seed)
{
    // Painted from back to front, since later shapes simply cover earlier ones: sky, hills, far
    // houses, landmark, near houses, trees, ships and last the city wall. Moving a step changes
    // what hides what.
    c.VerticalGradient(0, kHorizon, look.skyTop, look.skyLow);
    // A cloud or two.
    for (int i = 0; i < 3; ++i) {
        // The three clouds each take their place from their own hash numbers; the four discs of a
        // cloud alternate between radius 12 and 9 to give an uneven outline.
        const int cx = 60 + Pick(seed, 20 + i, 500), cy = 24 + Pick(seed, 30 + i, 60);
        for (int p = 0; p < 4; ++p)
            c.FillCircle(cx + p * 14, cy + (p % 2) * 4, 12 - (p % 2) * 3, Mix(look.skyLow, {255, 255, 255}, 160));
    }
    // The hills behind, the sea to the right of the quay.
    std::vector<std::pair<int, int>> hills{{0, kHorizon + 30}};
    // The ridge has a point each 40 pixels, between rows 101 and 140. The first and last points of
    // the outline lie 30 rows below the horizon, so the hills overlap the ground and no sky shows
    // beneath them.
    for (int x = 0; x <= kQuayX + 40; x += 40)
        hills.push_back({x, kHorizon - 10 - Pick(seed, 40 + uint32_t(x), 40)});
    hills.push_back({kQuayX + 80, kHorizon + 30});
    c.FillRect(0, kHorizon, kPictureWidth, kPictureHeight, look.ground);
    c.FillRect(kQuayX, kHorizon - 4, kPictureWidth, kPictureHeight, look.water);
    c.FillPolygon(hills, look.hills);
    // y / 14 goes up by one with each row of ripples, so its parity shifts every other row by 20
    // pixels, half the spacing: row 160 gives 11 and is shifted, row 174 gives 12 and is not.
    for (int y = kHorizon + 10; y < kPictureHeight; y += 14)
        for (int x = kQuayX + 14 + (y / 14 % 2) * 20; x < kPictureWidth; x += 40)
            c.FillRect(x, y, x + 12, y + 1, look.waterDeep);
    // The quay's edge and a pier.
    c.FillRect(kQuayX - 6, kHorizon + 20, kQuayX + 2, kPictureHeight, Mix(look.street, {0, 0, 0}, 70));
    // Painted before the ships, so a ship lying here passes in front of the pier.
    c.FillRect(kQuayX, 300, kQuayX + 120, 310, {120, 84, 50});
    for (int px = kQuayX + 8; px < kQuayX + 120; px += 24)
        c.FillRect(px, 310, px + 3, 322, {80, 56, 34});
    // The street along the front.
    c.FillRect(0, 392, kQuayX - 6, 448, look.street);

    // Houses in two rows, the far row smaller; the landmark between them.
    const int far = developed ? 14 : 10, near = developed ? 8 : 6;
    // Developed towns get 14 far houses instead of 10, with walls 12 rows higher.
    for (int i = 0; i < far; ++i) {
        const int w = 22 + Pick(seed, 100 + i, 12), h = 20 + Pick(seed, 200 + i, 14) + (developed ? 12 : 0);
        // Multiplying before dividing spreads the houses evenly whatever their number. The 40 held
        // back keeps the last one on land: with 14 houses it starts at 339 at most and, being up
        // to 33 wide, ends at 372, short of the quay at 392.
        const int x = 6 + i * (kQuayX - 40) / far + Pick(seed, 300 + i, 8);
        House(c, look, x, 230 + Pick(seed, 400 + i, 10), w, h, seed + i);
    }
    // Its foot on row 300 lies between the far row, at 230-239, and the near row, at 388.
    Landmark(c, look, 150 + Pick(seed, 5, 120), 300, developed ? 13 : 11);
    for (int i = 0; i < near; ++i) {
        const int w = 36 + Pick(seed, 500 + i, 16), h = 34 + Pick(seed, 600 + i, 20) + (developed ? 18 : 0);
        const int x = 8 + i * (kQuayX - 60) / near + Pick(seed, 700 + i, 10);
        // The added 50 keeps these seeds apart from the far row's, which use seed + 0 to seed +
        // 13, so the two rows do not repeat each other's shades.
        House(c, look, x, 388, w, h, seed + 50 + i);
    }
    // The trees stand on rows 392-421, in the street. In a city picture the wall painted later
    // hides the feet of many of them.
    for (int i = 0; i < 5; ++i)
        Tree(c, look, 20 + Pick(seed, 800 + i, kQuayX - 50), 392 + Pick(seed, 900 + i, 30), 34 + Pick(seed, 950 + i, 14));

    // Ships in the harbour.
    for (int i = 0; i < 3; ++i)
        Ship(c, look, kQuayX + 24 + i * 62 + Pick(seed, 1000 + i, 16), 270 + i * 52, 70 + Pick(seed, 1100 + i, 30), seed + i);

    // Comes last because the wall stands nearest to the viewer and has to cover the street and
    // whatever reaches down into it.
    if (city) {
        // Seen from inside the walls: a wall with towers and a gate across
        // the front.
        const Rgb stone = Mix(look.wallShade, {90, 90, 90}, 120);
        c.FillRect(0, 404, kPictureWidth, 448, stone);
        for (int x = 0; x < kPictureWidth; x += 20)
            c.FillRect(x, 396, x + 12, 404, stone);
        // Four towers, at 40, 190, 340 and 490, each with a dark window slit. The gate at 250-294
        // falls between the second and the third.
        for (int x = 40; x < kPictureWidth; x += 150) {
            c.FillRect(x, 372, x + 34, 448, Mix(stone, {0, 0, 0}, 40));
            c.FillRect(x + 12, 384, x + 20, 396, {30, 30, 30});
        }
        c.FillRect(250, 414, 294, 448, {60, 42, 26});
        // The radius is half the gate's width, so the disc rounds off its top into an arch.
        c.FillCircle(272, 414, 22, {60, 42, 26});
    }
}

// ---- the frame, the bottom bar, the home-port mark

void PaintFrame(Canvas& c)
{
    // Wood around the picture window (16, 16)-(480, 464); the right part is
    // the panel's navy under the town's facts.
    ui::WoodFace(c, RECT{0, 0, 496, 480}, ui::Face::kNormal);
    // The opening is 464 × 448, the part of a town picture that shows at one time.
    c.FillRect(16, 16, 480, 464, {0, 0, 0});
    c.FrameRect(14, 14, 482, 466, ui::kGoldDark, 2);
    // The wood was laid as far as column 496, so the panel must follow it to cover the strip from
    // 480 on.
    ui::NavyPanel(c, RECT{480, 0, 640, 480});
    for (int y : {72, 148, 292, 430})
        c.FillRect(500, y, 628, y + 1, ui::kGold);
}

void PaintBottomBar(Canvas& c)
{
    ui::WoodFace(c, RECT{0, 0, 497, 40}, ui::Face::kNormal);
    c.FillRect(0, 0, 497, 2, ui::kGoldDark);
    c.FillRect(8, 12, 489, 36, ui::kWoodDark);
    ui::MarkCorners(c);
}

void PaintHomePortMark(Canvas& c)
{
    // The key colour has to fill the canvas first: the staff and its foot leave the top-left pixel
    // alone, and that pixel tells which colour is see-through.
    c.Fill(kKey);
    // A pennant on a staff.
    c.FillRect(2, 1, 4, 23, {90, 60, 30});
    c.FillPolygon({{4, 2}, {22, 7}, {4, 12}}, {210, 40, 40});
    c.FillRect(0, 22, 12, 24, {90, 60, 30});
}

// ---- the map points

enum class Sign { kFountain, kScales, kHull, kAnchor, kMug, kSeal, kCrown, kFlag, kBed, kColumns, kBell, kGate };
// The order is that of the entries within a layout and of the columns in kPointSizes: place k has
// sign k and size k.
constexpr Sign kSigns[12] = {Sign::kFountain, Sign::kScales, Sign::kHull,    Sign::kAnchor, Sign::kMug,  Sign::kSeal,
                             Sign::kCrown,    Sign::kFlag,   Sign::kBed,     Sign::kColumns, Sign::kBell, Sign::kGate};
// The point sizes of the first layout, and of the two others.
constexpr SIZE kPointSizes[3][12] = {
    {{80, 64}, {88, 72}, {80, 96}, {80, 80}, {80, 72}, {80, 96}, {56, 80}, {54, 88}, {88, 88}, {88, 96}, {72, 96}, {104, 88}},
    {{88, 72}, {80, 64}, {72, 72}, {80, 64}, {72, 64}, {88, 72}, {88, 56}, {88, 56}, {88, 104}, {88, 96}, {72, 96}, {80, 88}},
    {{78, 62}, {85, 80}, {100, 90}, {90, 90}, {81, 72}, {88, 90}, {68, 85}, {68, 85}, {88, 85}, {88, 96}, {72, 96}, {80, 81}},
};

// Paints one map point: a round board with a dark rim and the sign in its middle. The disc follows
// the shorter side and leaves the corners in the key colour. An 80 × 64 point gives r = 29 and s =
// 19.
void PaintSign(Canvas& c, Sign sign, Rgb board, Rgb ink)
{
    const int w = c.Width(), h = c.Height(), cx = w / 2, cy = h / 2;
    const int r = std::min(w, h) / 2 - 3;
    c.Fill(kKey);
    c.FillCircle(cx, cy, r, Mix(board, {0, 0, 0}, 90));
    c.FillCircle(cx, cy, r - 3, board);
    // Half the extent of a sign; its parts are fractions of this, so they grow with the point.
    // Some loops below step by s / 4 or s / 3 and would never end if that became zero. The
    // smallest side in kPointSizes, 54, gives s = 16.
    const int s = r * 2 / 3;
    switch (sign) {
    case Sign::kFountain:
        c.FillRect(cx - s, cy + s / 3, cx + s, cy + s / 2, ink);
        c.FillRect(cx - 2, cy - s / 2, cx + 2, cy + s / 3, ink);
        c.Circle(cx - s / 3, cy - s / 4, s / 3, {60, 120, 200});
        c.Circle(cx + s / 3, cy - s / 4, s / 3, {60, 120, 200});
        break;
    case Sign::kScales:
        c.FillRect(cx - 1, cy - s, cx + 2, cy + s, ink);
        c.FillRect(cx - s, cy - s + 4, cx + s, cy - s + 6, ink);
        c.FillPolygon({{cx - s, cy}, {cx - s / 2 - 4, cy}, {cx - s * 3 / 4, cy - s + 6}}, ink);
        c.FillPolygon({{cx + s / 2 + 4, cy}, {cx + s, cy}, {cx + s * 3 / 4, cy - s + 6}}, ink);
        c.FillRect(cx - s / 2, cy + s - 3, cx + s / 2, cy + s, ink);
        break;
    case Sign::kHull:
        c.FillPolygon({{cx - s, cy}, {cx + s, cy}, {cx + s / 2, cy + s / 2}, {cx - s / 2, cy + s / 2}}, ink);
        // Four ribs for s = 24: at -12, -4, 4 and 12 from the centre.
        for (int x = cx - s / 2; x <= cx + s / 2; x += s / 3)
            c.FillRect(x, cy - s / 2, x + 2, cy, ink);
        c.Line(cx - s, cy + s / 2 + 4, cx + s, cy + s / 2 + 4, ink);
        break;
    case Sign::kAnchor:
        c.FillRect(cx - 2, cy - s, cx + 2, cy + s, ink);
        c.FillRect(cx - s / 2, cy - s + 5, cx + s / 2, cy - s + 8, ink);
        c.Circle(cx, cy - s, 4, ink);
        for (int a = -s; a <= s; ++a) {
            const int y = cy + s - int(std::sqrt(double(s * s - a * a)) * 0.6);
            c.FillRect(cx + a, y, cx + a + 1, y + 3, ink);
        }
        break;
    case Sign::kMug: // a tankard with its foam and handle
        c.FillRect(cx - s / 2, cy - s / 3, cx + s / 3, cy + s, {200, 150, 50});
        c.FrameRect(cx - s / 2, cy - s / 3, cx + s / 3, cy + s, ink, 2);
        for (int x = cx - s / 2; x <= cx + s / 3; x += s / 4)
            c.FillCircle(x, cy - s / 3, s / 6, {250, 248, 240});
        // The handle's centre lies one radius outside the mug, so the ring touches its side. The
        // second circle, one pixel smaller, thickens the line.
        c.Circle(cx + s / 3 + s / 4, cy + s / 3, s / 4, ink);
        c.Circle(cx + s / 3 + s / 4, cy + s / 3, s / 4 - 1, ink);
        break;
    case Sign::kSeal:
        c.FillRect(cx - s, cy - s / 2, cx + s, cy + s / 2, {240, 228, 196});
        c.FrameRect(cx - s, cy - s / 2, cx + s, cy + s / 2, ink);
        c.FillCircle(cx + s / 2, cy + s / 3, s / 4, {190, 40, 40});
        break;
    case Sign::kCrown:
        c.FillPolygon({{cx - s, cy + s / 2}, {cx - s, cy - s / 2}, {cx - s / 2, cy}, {cx, cy - s}, {cx + s / 2, cy},
                       {cx + s, cy - s / 2}, {cx + s, cy + s / 2}},
                      {220, 180, 40});
        break;
    case Sign::kFlag:
        c.FillRect(cx - s / 2, cy - s, cx - s / 2 + 3, cy + s, ink);
        c.FillRect(cx - s / 2 + 3, cy - s, cx + s, cy - s / 4, {200, 50, 50});
        c.FillRect(cx - s / 2 + 3, cy - s * 5 / 8, cx + s, cy - s / 2, {250, 250, 250});
        break;
    case Sign::kBed:
        c.FillRect(cx - s, cy, cx + s, cy + s / 3, ink);
        c.FillRect(cx - s, cy - s / 2, cx - s + 4, cy + s / 2, ink);
        c.FillRect(cx + s - 4, cy - s / 4, cx + s, cy + s / 2, ink);
        c.FillRect(cx - s + 6, cy - s / 4, cx - s / 3, cy, {250, 250, 250});
        break;
    case Sign::kColumns:
        c.FillRect(cx - s, cy + s / 2, cx + s, cy + s / 2 + 4, ink);
        c.FillRect(cx - s, cy - s, cx - s / 2, cy + s / 2, ink);
        c.FillRect(cx - s / 6, cy - s / 3, cx + s / 6, cy + s / 2, ink);
        c.FillRect(cx + s / 2, cy - s / 2, cx + s, cy + s / 2, ink);
        break;
    case Sign::kBell:
        c.FillPolygon({{cx - s * 2 / 3, cy + s / 2}, {cx - s / 3, cy - s / 2}, {cx + s / 3, cy - s / 2}, {cx + s * 2 / 3, cy + s / 2}},
                      {200, 160, 50});
        c.FillCircle(cx, cy - s / 2, s / 3, {200, 160, 50});
        c.FillCircle(cx, cy + s / 2 + 2, 3, ink);
        break;
    case Sign::kGate:
        c.FillRect(cx - s, cy - s / 2, cx + s, cy + s, ink);
        // The opening is made by painting the board's colour over the solid wall; the disc of the
        // same half width gives it a round top.
        c.FillRect(cx - s / 3, cy, cx + s / 3, cy + s, board);
        c.FillCircle(cx, cy, s / 3, board);
        for (int x = cx - s; x < cx + s; x += s / 2)
            c.FillRect(x, cy - s * 3 / 4, x + s / 4, cy - s / 2, ink);
        break;
    }
}

// Packs a canvas as a bitmap file, with a palette where BuildBmp8 succeeds and in 24-bit colour
// otherwise. The fallback replaces whatever `out` held, and no error reaches the caller.
datakit::Bytes Bmp(const Canvas& c)
{
    datakit::Bytes out;
    if (!datakit::BuildBmp8(c, out))
        out = datakit::BuildBmp24(c);
    return out;
}

// Looks the town up in world data image 0. A number out of range gives culture 0, which
// LookOfCulture turns into the European look.
int CultureOfTown(int town)
{
    const auto& towns = worlddata::GetWorldDataImage(0).towns;
    return town >= 0 && town < kTownCount ? towns[town].culture : 0;
}

} // namespace

// Pairs of picture entry and town. Up to 43 only the odd entries are listed, as the even one after
// each is its city view. Entries 52-59 name each town twice, for its plain and its developed
// picture, so neither becomes a city view. The list is built on the first call and the reference
// stays good for the rest of the program.
const std::vector<STownPortrait>& TownPortraits()
{
    static const std::vector<STownPortrait> portraits = {
        {3, 0},   {5, 2},   {7, 5},   {9, 7},   {11, 11}, {13, 13}, {15, 15}, {17, 19}, {19, 22}, {21, 25},
        {23, 29}, {25, 34}, {27, 38}, {29, 42}, {31, 47}, {33, 50}, {35, 54}, {37, 57}, {39, 58}, {41, 61},
        {43, 65}, {52, 86}, {53, 86}, {54, 87}, {55, 87}, {56, 88}, {57, 88}, {58, 89}, {59, 89},
    };
    return portraits;
}

// Fills the archive in two passes: first it settles the look of each town entry from the two
// tables, then it paints them. An entry named in neither table becomes the city view of the one
// before it.
bool WriteTownPictures(SampleContext& ctx)
{
    // One more than the last number, so that an entry's index is its number in the archive.
    std::vector<datakit::Bytes> entries(kLastPicture + 1);
    {
        Canvas frame(640, 480);
        PaintFrame(frame);
        entries[0] = Bmp(frame);
        Canvas bar(497, 40);
        PaintBottomBar(bar);
        entries[1] = Bmp(bar);
        Canvas mark(24, 24);
        PaintHomePortMark(mark);
        entries[2] = Bmp(mark);
    }
    // Each picture's look: the town it portrays, else its culture's; the
    // entry after a base picture is its city view.
    Look looks[kLastPicture + 2];
    // `looks` starts out unset, so this records which entries a table has filled. It is also what
    // later tells a base picture from a city view.
    bool drawn[kLastPicture + 2] = {};
    for (const STownPortrait& p : TownPortraits()) {
        looks[p.entry] = LookOfCulture(CultureOfTown(p.town));
        drawn[p.entry] = true;
    }
    for (const SCulturePicture& p : kCulturePictures) {
        looks[p.entry] = p.look;
        drawn[p.entry] = true;
    }
    // Copies the look but leaves `drawn` false, so the entry still counts as a city view below.
    // Entry 4 takes its look from 3, and 60 from 59.
    for (int e = kFirstPicture; e <= kLastPicture; ++e)
        if (!drawn[e] && e > kFirstPicture && drawn[e - 1])
            looks[e] = looks[e - 1];
    for (int e = kFirstPicture; e <= kLastPicture; ++e) {
        const bool base = drawn[e];
        const bool developed = std::find(std::begin(kDevelopedPictures), std::end(kDevelopedPictures), e) !=
                               std::end(kDevelopedPictures);
        Canvas c(kPictureWidth, kPictureHeight);
        // Up to 44 the halving gives a base picture and its city view the same seed, 3 and 4 both
        // 1, so their hashed positions agree; later entries use their own number. The factor 131
        // spreads the seeds, because PaintTown adds up to 57 to them for single houses and close
        // seeds would repeat houses between towns.
        PaintTown(c, kLooks[looks[e]], !base, developed, uint32_t(e <= 44 ? (e - 1) / 2 : e) * 131u);
        entries[size_t(e)] = Bmp(c);
    }
    return ctx.WriteLw2("TownGrp.TV4", entries);
}

// Paints the same twelve signs three times; only size, board and ink change with the layout.
bool WriteMapPoints(SampleContext& ctx)
{
    // Entries 0-11 for most towns, 12-23 in the Japanese manner, 25-36 in
    // the Korean; 24 stays empty.
    std::vector<datakit::Bytes> entries(37);
    const Rgb boards[3] = {{236, 222, 182}, {226, 214, 196}, {214, 226, 204}};
    const Rgb inks[3] = {{70, 44, 24}, {40, 36, 40}, {30, 70, 50}};
    // First entry of each layout. The third starts at 25, not 24, and its last sign lands on 25 +
    // 11 = 36, which is why there are 37 entries.
    const int offsets[3] = {0, 12, 25};
    for (int layout = 0; layout < 3; ++layout)
        for (int place = 0; place < 12; ++place) {
            Canvas c(kPointSizes[layout][place].cx, kPointSizes[layout][place].cy);
            PaintSign(c, kSigns[place], boards[layout], inks[layout]);
            entries[size_t(offsets[layout] + place)] = Bmp(c);
        }
    // A single pixel in the key colour, so the unused place still holds a proper bitmap and not
    // zero bytes.
    entries[24] = Bmp(Canvas(1, 1, kKey));
    return ctx.WriteLw2("mappoint.tv4", entries);
}

} // namespace sample
