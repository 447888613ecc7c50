/*
 * Draws the market's goods icons and the trading window's panels, frames and buttons in code and
 * writes them to four archives. An icon starts from a goods number: the record's kind tints the
 * card, the looks table gives a motif and a colour, and a painter scales the 48-unit design to the
 * wanted size. Window pictures and buttons take another path: tables of entries name a size, a
 * form and a drawing function, and the kit's archive writer calls those functions and joins the
 * results under one colour list. The icons are encoded one by one instead, each with its own
 * colours.
 */
#include "tools/sample/TradePictures.h"

#include "tools/datakit/PictureWriter.h"
#include "tools/records/RecordSource.h"
#include "tools/sample/UiPictureKit.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Rgb;
using namespace ui;

// ---- the goods' icons

enum class Motif {
    kSack,   // grain and beans in an open sack
    kFruit,  // round things: fruit, cheese, meat
    kJar,    // sugar, honey, salt, oil
    kPile,   // spices heaped on a dish
    kPouch,  // coffee, tea, cocoa, tobacco leaves
    kBottle, // wine and spirits
    kBars,   // bars of precious metal
    kVase,   // glass, porcelain, lacquer, inlay
    kBale,   // raw fibres tied in a bale
    kBolt,   // rolls of cloth
    kFrame,  // works of art and furs
    kCenser, // incense and perfume
    kStone,  // ornamental stones
    kGem,    // cut jewels
    kVial,   // medicine
    kBowl,   // dye powder in a bowl
    kGun,    // muskets and cannon
    kBlade,  // swords and armour
    kRocks,  // ores and minerals
    kLogs,   // timber, hides, wax, gum, guano
};

// The row number is the goods number, so a row inserted in the middle changes the picture of the
// goods after it. Too many rows do not compile; too few do, and the goods left over get motif
// value 0, which is kSack.
struct SGoodsLook {
    Motif motif;
    Rgb colour;
};

// One row a goods, in the goods' order.
constexpr SGoodsLook kGoodsLooks[kTradingItemCount] = {
    // food
    {Motif::kSack, {224, 190, 96}},  {Motif::kSack, {244, 240, 226}}, {Motif::kSack, {246, 200, 40}},
    {Motif::kFruit, {176, 132, 80}}, {Motif::kSack, {214, 196, 120}}, {Motif::kFruit, {150, 170, 190}},
    {Motif::kFruit, {176, 52, 48}},  {Motif::kFruit, {236, 132, 30}}, {Motif::kFruit, {248, 214, 90}},
    {Motif::kFruit, {226, 40, 36}},  {Motif::kFruit, {250, 226, 60}},
    // seasonings
    {Motif::kJar, {250, 250, 250}}, {Motif::kJar, {230, 160, 30}}, {Motif::kJar, {232, 236, 240}},
    {Motif::kJar, {160, 170, 40}},  {Motif::kJar, {220, 110, 40}}, {Motif::kPile, {216, 180, 110}},
    // delicacies
    {Motif::kFruit, {214, 60, 80}}, {Motif::kFruit, {150, 100, 50}}, {Motif::kPile, {130, 80, 40}},
    {Motif::kPile, {40, 40, 50}},   {Motif::kPile, {230, 214, 180}},
    // spices
    {Motif::kPile, {50, 44, 40}},   {Motif::kPile, {110, 60, 40}}, {Motif::kPile, {160, 100, 60}},
    {Motif::kPile, {170, 96, 50}},  {Motif::kPile, {120, 50, 40}}, {Motif::kPile, {110, 70, 40}},
    {Motif::kPile, {220, 60, 30}},  {Motif::kPile, {60, 40, 30}},  {Motif::kPile, {230, 30, 20}},
    // luxuries
    {Motif::kPouch, {100, 60, 30}}, {Motif::kPouch, {70, 130, 60}}, {Motif::kPouch, {120, 70, 40}},
    {Motif::kPouch, {170, 130, 70}},
    // drink
    {Motif::kBottle, {130, 20, 50}}, {Motif::kBottle, {190, 110, 40}}, {Motif::kBottle, {150, 80, 30}},
    {Motif::kBottle, {226, 226, 236}},
    // precious metals
    {Motif::kBars, {240, 200, 50}}, {Motif::kBars, {200, 204, 214}}, {Motif::kBars, {226, 230, 236}},
    // crafts
    {Motif::kVase, {150, 220, 230}}, {Motif::kVase, {60, 100, 200}}, {Motif::kVase, {170, 30, 30}},
    {Motif::kVase, {120, 90, 60}},   {Motif::kVase, {220, 180, 60}},
    // fibres
    {Motif::kBale, {246, 246, 236}}, {Motif::kBale, {250, 250, 250}}, {Motif::kBale, {240, 230, 200}},
    {Motif::kBale, {190, 170, 120}},
    // cloth
    {Motif::kBolt, {140, 110, 80}}, {Motif::kBolt, {236, 236, 230}}, {Motif::kBolt, {230, 60, 120}},
    {Motif::kBolt, {200, 190, 150}}, {Motif::kBolt, {170, 40, 40}}, {Motif::kBolt, {90, 150, 200}},
    {Motif::kBolt, {110, 30, 120}},
    // treasures
    {Motif::kVase, {150, 120, 70}}, {Motif::kFrame, {140, 90, 50}}, {Motif::kFrame, {70, 120, 180}},
    {Motif::kFrame, {210, 200, 180}},
    // scents
    {Motif::kCenser, {120, 80, 60}}, {Motif::kCenser, {226, 200, 140}}, {Motif::kCenser, {190, 180, 160}},
    {Motif::kCenser, {200, 160, 110}},
    // ornaments
    {Motif::kStone, {60, 170, 100}}, {Motif::kStone, {244, 236, 210}}, {Motif::kStone, {240, 110, 100}},
    {Motif::kStone, {160, 100, 40}}, {Motif::kStone, {230, 150, 30}}, {Motif::kStone, {220, 236, 246}},
    {Motif::kStone, {150, 60, 110}},
    // jewels
    {Motif::kGem, {250, 246, 240}}, {Motif::kGem, {210, 240, 250}}, {Motif::kGem, {40, 70, 200}},
    {Motif::kGem, {30, 170, 90}},   {Motif::kGem, {210, 20, 50}},   {Motif::kGem, {30, 50, 150}},
    // medicines
    {Motif::kVial, {120, 110, 100}}, {Motif::kVial, {210, 180, 120}}, {Motif::kVial, {200, 120, 60}},
    {Motif::kVial, {220, 190, 140}}, {Motif::kVial, {190, 150, 80}},
    // dyes
    {Motif::kBowl, {240, 180, 20}}, {Motif::kBowl, {40, 40, 150}}, {Motif::kBowl, {200, 20, 60}},
    {Motif::kBowl, {150, 60, 40}},  {Motif::kBowl, {170, 120, 40}}, {Motif::kBowl, {110, 40, 90}},
    // arms
    {Motif::kGun, {90, 70, 50}}, {Motif::kGun, {60, 60, 66}}, {Motif::kBlade, {200, 206, 214}},
    {Motif::kBlade, {150, 150, 160}},
    // ores
    {Motif::kRocks, {110, 80, 70}}, {Motif::kRocks, {190, 110, 60}}, {Motif::kRocks, {160, 166, 170}},
    {Motif::kRocks, {236, 236, 226}}, {Motif::kRocks, {230, 220, 40}}, {Motif::kRocks, {40, 40, 44}},
    // sundries
    {Motif::kLogs, {150, 100, 50}}, {Motif::kLogs, {160, 110, 70}}, {Motif::kLogs, {240, 220, 150}},
    {Motif::kLogs, {200, 170, 140}}, {Motif::kLogs, {190, 180, 150}},
};

constexpr Rgb kOutline{40, 30, 20};

// Scales a colour by a percentage: 100 keeps it, less darkens it, more lightens it. The division
// drops the fraction, so 224 at 70 percent is 156. The percentage must not be negative.
Rgb Shade(Rgb c, int percent)
{
    // The limit comes before the cast because a byte would wrap: 240 at 125 percent is 300, which
    // is cut to 255 and would otherwise turn into 44.
    return {uint8_t(std::min(255, c.r * percent / 100)), uint8_t(std::min(255, c.g * percent / 100)),
            uint8_t(std::min(255, c.b * percent / 100))};
}

// Drawing in a 48-unit square, scaled to the picture's size.
class Painter {
public:
    // The painter keeps a reference and no copy, so the canvas has to outlive it.
    Painter(Canvas& c, int size) : c(c), size(size) {}
    // One unit is one pixel at size 48 and half a pixel at 24, rounded down: unit 13 lands on
    // pixel 6 there, the same as unit 12.
    int S(int v) const { return v * size / 48; }
    // Right and bottom are exclusive. The minimum of one pixel keeps thin parts visible: a stripe
    // from 38 to 39 scales to 19 and 19 at size 24 and would vanish, but is drawn as row 19.
    void Rect(int l, int t, int r, int b, Rgb col) { c.FillRect(S(l), S(t), std::max(S(r), S(l) + 1), std::max(S(b), S(t) + 1), col); }
    void Box(int l, int t, int r, int b, Rgb col)
    {
        // The outline is a full rectangle whose middle is painted over one unit further in. At
        // size 24 that unit is half a pixel: a box from 8 to 40 covers pixels 4 to 19 and its
        // middle 4 to 18, so the dark edge then shows only on the right and bottom.
        Rect(l, t, r, b, kOutline);
        Rect(l + 1, t + 1, r - 1, b - 1, col);
    }
    void Disc(int x, int y, int r, Rgb col)
    {
        // The outline is one pixel here and not one unit, so larger discs keep it at both icon
        // sizes. A radius of 2 scales to 1 at size 24; both circles then have radius 1 and the
        // colour covers the outline, leaving a plain dot.
        c.FillCircle(S(x), S(y), std::max(1, S(r)), kOutline);
        c.FillCircle(S(x), S(y), std::max(1, S(r) - 1), col);
    }
    void Line(int x0, int y0, int x1, int y1, Rgb col) { c.Line(S(x0), S(y0), S(x1), S(y1), col); }
    void Poly(std::vector<std::pair<int, int>> pts, Rgb col)
    {
        // The points came by value, so they can be scaled in place without touching the caller's
        // list.
        for (auto& p : pts)
            p = {S(p.first), S(p.second)};
        c.FillPolygon(pts, col);
    }

    Canvas& c;
    int size;
};

const Rgb kSackCloth{200, 170, 120};
// Hides the kWood that the kit paints its buttons with: inside this unnamed namespace the nearer
// name wins over the one from the using-directive. Changing it affects the icons only.
const Rgb kWood{132, 84, 40};
const Rgb kGlass{170, 210, 220};
const Rgb kSteel{190, 196, 206};

// Later shapes cover earlier ones, so the order of calls within a case is part of the drawing. An
// outlined polygon is drawn twice, first dark and then slightly smaller in its colour. A new motif
// needs a case here, since an unhandled one leaves the card bare.
void DrawMotif(Painter& p, Motif motif, Rgb col)
{
    // Shadow and highlight come from the goods' own colour: {240, 200, 50} gives {168, 140, 35}
    // and {255, 250, 62}. A near-white such as {250, 250, 250} has little room above it, so its
    // highlight is faint.
    const Rgb dark = Shade(col, 70), light = Shade(col, 125);
    switch (motif) {
    case Motif::kSack:
        p.Poly({{12, 18}, {36, 18}, {40, 42}, {8, 42}}, kOutline);
        p.Poly({{13, 19}, {35, 19}, {39, 41}, {9, 41}}, kSackCloth);
        // The heap spans y 7 to 27 and the sack's mouth is at 18, so it is painted after the cloth
        // to lie over the mouth and rise above it.
        p.Disc(24, 17, 10, col);
        p.Disc(20, 15, 3, light);
        break;
    case Motif::kFruit:
        p.Disc(18, 28, 10, col);
        p.Disc(30, 26, 10, col);
        p.Disc(27, 22, 3, light);
        p.Rect(23, 10, 26, 17, {80, 120, 40});
        break;
    case Motif::kJar:
        p.Box(13, 16, 35, 42, {220, 200, 170});
        p.Rect(15, 20, 33, 40, col);
        p.Box(11, 10, 37, 16, kWood);
        break;
    case Motif::kPile:
        p.Rect(6, 36, 42, 41, kOutline);
        p.Rect(7, 36, 41, 40, {210, 200, 180});
        // The heap's base is at y 36, the dish's upper edge, so it stands on the dish without a
        // gap.
        p.Poly({{10, 36}, {24, 14}, {38, 36}}, col);
        p.Disc(22, 24, 2, light);
        p.Disc(28, 30, 2, dark);
        break;
    case Motif::kPouch:
        p.Disc(24, 30, 13, kSackCloth);
        // The neck comes after the round body and covers the top of its outline at y 17, which
        // joins the two into one shape.
        p.Rect(18, 12, 30, 18, kSackCloth);
        p.Disc(20, 26, 4, col);
        p.Disc(28, 30, 4, col);
        p.Disc(23, 35, 4, dark);
        break;
    case Motif::kBottle:
        p.Box(16, 20, 32, 44, col);
        p.Box(21, 6, 27, 20, col);
        p.Rect(21, 4, 27, 7, kWood);
        p.Rect(18, 28, 30, 36, {236, 226, 190});
        break;
    case Motif::kBars:
        for (int row = 0; row < 3; ++row) {
            // Each row is 8 units higher and 4 units narrower on both sides. The lowest bar's top
            // runs from 12 to 36 at y 36, and the next bar's base has just these ends, so the
            // three stack exactly.
            const int y = 36 - 8 * row, inset = 4 * row;
            p.Poly({{8 + inset, y + 8}, {12 + inset, y}, {36 - inset, y}, {40 - inset, y + 8}}, kOutline);
            p.Poly({{9 + inset, y + 7}, {13 + inset, y + 1}, {35 - inset, y + 1}, {39 - inset, y + 7}}, col);
            p.Rect(14 + inset, y + 2, 34 - inset, y + 3, light);
        }
        break;
    case Motif::kVase:
        p.Disc(24, 30, 12, col);
        p.Box(19, 8, 29, 20, col);
        p.Rect(14, 28, 34, 31, light);
        break;
    case Motif::kBale:
        p.Box(8, 14, 40, 40, col);
        p.Rect(8, 20, 40, 22, {110, 80, 40});
        p.Rect(8, 32, 40, 34, {110, 80, 40});
        p.Disc(16, 27, 2, dark);
        p.Disc(30, 26, 2, dark);
        break;
    case Motif::kBolt:
        p.Box(6, 18, 40, 34, col);
        // The roll's end has radius 8 around y 26 and so spans 18 to 34, the height of the box it
        // closes.
        p.Disc(40, 26, 8, col);
        p.Disc(40, 26, 3, dark);
        p.Poly({{6, 34}, {18, 34}, {14, 44}, {4, 44}}, light);
        break;
    case Motif::kFrame:
        p.Box(8, 8, 40, 40, {200, 160, 60});
        p.Rect(12, 12, 36, 36, col);
        // The darker shape stands in front of a ground in the goods' own colour, so one table
        // colour is enough for the whole picture.
        p.Poly({{12, 36}, {22, 20}, {30, 30}, {36, 24}, {36, 36}}, dark);
        p.Disc(30, 18, 3, {250, 230, 150});
        break;
    case Motif::kCenser:
        p.Poly({{10, 30}, {38, 30}, {32, 42}, {16, 42}}, {180, 140, 60});
        p.Rect(14, 26, 34, 30, col);
        p.Line(20, 24, 18, 8, {220, 220, 230});
        p.Line(26, 24, 28, 6, {220, 220, 230});
        p.Line(30, 24, 32, 12, {220, 220, 230});
        break;
    case Motif::kStone:
        p.Poly({{8, 34}, {14, 14}, {32, 10}, {42, 26}, {34, 40}, {14, 42}}, kOutline);
        p.Poly({{10, 33}, {15, 16}, {31, 12}, {40, 26}, {33, 38}, {15, 40}}, col);
        p.Poly({{16, 18}, {28, 14}, {24, 22}}, light);
        break;
    case Motif::kGem:
        p.Poly({{8, 18}, {16, 10}, {32, 10}, {40, 18}, {24, 42}}, kOutline);
        p.Poly({{10, 18}, {17, 11}, {31, 11}, {38, 18}, {24, 39}}, col);
        // The lower part is darkened from y 18 down and the middle of the top is lightened next.
        // The goods' plain colour stays only in the two triangles beside that light facet.
        p.Poly({{10, 18}, {38, 18}, {24, 39}}, dark);
        p.Poly({{17, 11}, {24, 18}, {31, 11}}, light);
        break;
    case Motif::kVial:
        p.Box(14, 18, 34, 42, kGlass);
        p.Rect(16, 26, 32, 40, col);
        p.Box(19, 8, 29, 18, kGlass);
        p.Rect(18, 5, 30, 9, kWood);
        break;
    case Motif::kBowl:
        p.Poly({{6, 26}, {42, 26}, {34, 40}, {14, 40}}, kOutline);
        p.Poly({{8, 27}, {40, 27}, {33, 39}, {15, 39}}, {170, 120, 70});
        p.Disc(24, 24, 12, col);
        // The rim is drawn last so that it crosses the disc of dye, which reaches from y 12 to 36.
        p.Rect(6, 26, 42, 28, kOutline);
        break;
    case Motif::kGun:
        p.Poly({{6, 30}, {38, 16}, {42, 22}, {10, 36}}, kOutline);
        p.Poly({{7, 30}, {38, 17}, {41, 22}, {10, 35}}, col);
        p.Disc(14, 38, 6, kWood);
        p.Disc(30, 34, 6, kWood);
        break;
    case Motif::kBlade:
        p.Poly({{22, 4}, {26, 4}, {27, 32}, {21, 32}}, kOutline);
        p.Poly({{23, 5}, {25, 5}, {26, 31}, {22, 31}}, col);
        p.Rect(14, 32, 34, 35, {200, 160, 60});
        p.Rect(22, 35, 26, 44, kWood);
        break;
    case Motif::kRocks:
        p.Disc(16, 32, 9, col);
        p.Disc(31, 33, 8, dark);
        p.Disc(24, 22, 8, col);
        p.Disc(22, 19, 2, light);
        break;
    case Motif::kLogs:
        for (int i = 0; i < 3; ++i) {
            // The logs start at y 16, 25 and 34 and are 8 high, which leaves one unit between
            // them. The end discs have radius 4 to match that height.
            const int y = 16 + 9 * i;
            p.Box(8, y, 40, y + 8, col);
            p.Disc(40, y + 4, 4, light);
        }
        break;
    }
}

// The pictures are the goods on a plain card of the kind's colour.
Canvas DrawGoods(int goods, int size)
{
    // A number outside the goods gets kind 18 in place of a read past the records.
    const int kind = goods >= 0 && goods < kTradingItemCount ? records::g_goods[goods].kind : 18;
    // Red falls by 4 a kind, green repeats after 3 kinds and blue after 5, so neighbouring kinds
    // get different cards. Kind 18 gives {128, 190, 190}. Red stays a valid byte up to kind 50.
    const Rgb card{uint8_t(200 - 4 * kind), uint8_t(190 + (kind % 3) * 8), uint8_t(160 + (kind % 5) * 10)};
    Canvas c(size, size, card);
    c.VerticalGradient(0, size, card, Shade(card, 80));
    // The frame follows the gradient, which runs over the full height and would cover it.
    c.FrameRect(0, 0, size, size, kOutline);
    // The looks table has no row for such a number, so the caller gets the empty card.
    if (goods < 0 || goods >= kTradingItemCount)
        return c;
    Painter p(c, size);
    DrawMotif(p, kGoodsLooks[goods].motif, kGoodsLooks[goods].colour);
    return c;
}

// Entry i of the archive is goods i, so the order of the looks table is also the order of the
// file. The first picture that cannot be encoded ends the work before the archive is written;
// there is no 24-bit fallback here.
bool WriteIcons(SampleContext& ctx, const char* archive, int size)
{
    std::vector<datakit::Bytes> entries(kTradingItemCount);
    std::string error;
    for (int i = 0; i < kTradingItemCount; ++i)
        if (!datakit::BuildBmp8(DrawGoods(i, size), entries[size_t(i)], &error)) {
            ctx.Fail(std::string(archive) + ": picture " + std::to_string(i) + ": " + error);
            return false;
        }
    return ctx.WriteLw2(archive, entries);
}

// ---- the window

// A frame of the window's slots: a dark wooden edge, its inside seen through.
void SlotFrame(Canvas& c)
{
    c.Fill(kKey);
    // Three dark pixels with a gold line in the middle one. On the 54-pixel width this leaves 48
    // pixels inside, the width of a large goods icon.
    c.FrameRect(0, 0, c.Width(), c.Height(), kGoldDark, 3);
    c.FrameRect(1, 1, c.Width() - 1, c.Height() - 1, kGold);
    // The divider starts at row 51, so rows 3 to 50 form a 48 by 48 opening for the picture, and
    // rows 53 to 81 of the 85 remain for the text.
    c.FillRect(3, 51, c.Width() - 3, 53, kGoldDark);
    RoundCorners(c);
}

void WindowBackground(Canvas& c)
{
    // The panel covers the whole canvas and has to come before the wells. Their coordinates are
    // fixed for 592 by 320 and do not follow a change of the entry's size.
    NavyPanel(c, RECT{0, 0, c.Width(), c.Height()});
    // The wells behind the fleet, the loads, the sold loads and the products.
    Sunken(c, RECT{8, 8, 292, 72}, kSlot);
    Sunken(c, RECT{8, 76, 292, 192}, kSlot);
    Sunken(c, RECT{296, 76, 584, 192}, kSlot);
    Sunken(c, RECT{8, 196, 292, 312}, kSlot);
    Sunken(c, RECT{344, 250, 536, 308}, kNavyDeep);
    // Comes after the panel, whose dark edge would paint over the corner pixels.
    MarkCorners(c);
}

void PriceBackground(Canvas& c)
{
    NavyPanel(c, RECT{0, 0, c.Width(), c.Height()});
    // Both wells are placed for the 416 by 384 entry, with 12 pixels left free at either side.
    Sunken(c, RECT{12, 60, 116, 372}, kSlot);
    Sunken(c, RECT{124, 38, 404, 340}, kSlot);
    MarkCorners(c);
}

void ProductMark(Canvas& c)
{
    c.Fill(kKey);
    c.FillRect(0, 0, c.Width(), c.Height(), kGold);
    c.FrameRect(0, 0, c.Width(), c.Height(), kGoldDark);
}

void ShipFrame(Canvas& c)
{
    c.Fill(kKey);
    // The same 3-pixel edge as a slot's, so the opening is 48 by 48 here too.
    c.FrameRect(0, 0, c.Width(), c.Height(), kGoldDark, 3);
    c.FrameRect(1, 1, c.Width() - 1, c.Height() - 1, kGoldLight);
    RoundCorners(c);
}

// The first number is the place in the archive. Number 1 is not used, and the archive writer
// leaves that place empty. The list is built on the first call and lives until the program ends,
// so the reference stays good.
const std::vector<ui::Entry>& TradeWindowEntries()
{
    static const std::vector<ui::Entry> entries = {
        {0, Form::kIndexed, 592, 320, Key::kOpaque, "the trading window's panel with its wells", "CTradingView", WindowBackground},
        {2, Form::kIndexed, 416, 384, Key::kOpaque, "the price information's panel", "the price information", PriceBackground},
        {3, Form::kIndexed, 54, 85, Key::kSeeThrough, "a slot's frame with its two text lines", "CTradingView", SlotFrame},
        {4, Form::kIndexed, 22, 18, Key::kPiece, "the product mark under the loads left", "CTradingView", ProductMark},
        {5, Form::kIndexed, 54, 54, Key::kSeeThrough, "a ship's frame", "CTradingView", ShipFrame},
        {6, Form::kIndexed, 54, 85, Key::kSeeThrough, "a goods cell of the price information", "the price information", SlotFrame},
    };
    return entries;
}

// An entry's drawing function receives only the canvas, so the label's number is a template
// argument and each button gets a function of its own.
template <int Label>
void TradeButton(Canvas& c)
{
    // Positions follow the archive's entry numbers; places 4 to 7 are held so that 8 to 10 line
    // up.
    static constexpr const char* kLabels[] = {"모두 판다", "처음부터", "정산", "취소", "", "", "", "", "수요", "매입가", "등급"};
    Button(c, kLabels[Label]);
}

// The number in the first column and the template argument must agree, or a button shows another's
// label. The widths have to hold the label's text.
const std::vector<ui::Entry>& TradeButtonEntries()
{
    static const std::vector<ui::Entry> entries = {
        {0, Form::kIndexed, 96, 16, Key::kOpaque, "\"모두 판다\" (sell all)", "CTradingView", TradeButton<0>},
        {1, Form::kIndexed, 64, 16, Key::kOpaque, "\"처음부터\" (reset the deal)", "CTradingView", TradeButton<1>},
        {2, Form::kIndexed, 64, 16, Key::kOpaque, "\"정산\" (settle)", "CTradingView", TradeButton<2>},
        {3, Form::kIndexed, 64, 16, Key::kOpaque, "\"취소\" (cancel the deal)", "CTradingView", TradeButton<3>},
        {8, Form::kIndexed, 40, 16, Key::kOpaque, "\"수요\" (a special demand)", "the price information", TradeButton<8>},
        {9, Form::kIndexed, 64, 16, Key::kOpaque, "\"매입가\" (show the prices paid)", "CTradingView", TradeButton<9>},
        {10, Form::kIndexed, 64, 16, Key::kOpaque, "\"등급\" (show the grades)", "CTradingView", TradeButton<10>},
    };
    return entries;
}

} // namespace

// Opens the icon drawing to other pictures, at a size of their choice; an unknown goods number
// yields the blank card.
Canvas DrawGoodsPicture(int goods, int size) { return DrawGoods(goods, size); }

bool WriteTradeWindowPictures(SampleContext& ctx)
{
    return ui::WritePictureArchive(ctx, "TradeWin.tv4", TradeWindowEntries());
}

bool WriteTradeButtons(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "TButton.tv4", TradeButtonEntries()); }

bool WriteGoodsIcons(SampleContext& ctx) { return WriteIcons(ctx, kGoodsIconArchive, 48); }

// Half the design size: the same motifs serve, with coordinates rounded down.
bool WriteGoodsSmallIcons(SampleContext& ctx) { return WriteIcons(ctx, kGoodsSmallIconArchive, 24); }

} // namespace sample
