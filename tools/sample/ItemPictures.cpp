/*
 * Draws a picture for each item out of simple shapes, chosen by the item's kind and by Korean
 * words in its name, and packs the pictures into an archive at one of two sizes. Both public
 * writers go through WriteIcons, which asks DrawItemPicture for one canvas per item index and
 * encodes it. DrawItemPicture paints the card first, then hands a Painter to DrawThing, which
 * picks a motif function such as Sword or Pot. The motifs share the Painter's 56-unit grid and
 * paint in order, so later shapes cover earlier ones. Nothing is random: tints, shades and
 * coastlines come from the item index, so the same records give the same pictures.
 */
#include "tools/sample/ItemPictures.h"

#include "tools/datakit/PictureWriter.h"
#include "tools/records/RecordSource.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Rgb;

constexpr Rgb kOutline{40, 30, 20};
constexpr Rgb kSteel{196, 204, 214};
constexpr Rgb kSteelDark{110, 118, 130};
constexpr Rgb kGold{230, 190, 60};
constexpr Rgb kGoldDark{150, 110, 30};
constexpr Rgb kWood{132, 84, 40};
constexpr Rgb kWoodDark{84, 50, 22};
constexpr Rgb kLeaf{60, 150, 60};
constexpr Rgb kLeather{150, 96, 50};
constexpr Rgb kParchment{232, 214, 168};
constexpr Rgb kInk{90, 60, 30};
constexpr Rgb kRed{200, 40, 40};
constexpr Rgb kWhite{245, 245, 240};

// The card colour of each item kind.
constexpr Rgb kCardColour[13] = {
    {196, 226, 176}, {176, 206, 232}, {214, 200, 196}, {200, 200, 214}, {226, 214, 176}, {214, 190, 160}, {170, 150, 210},
    {236, 196, 214}, {120, 40, 40},   {210, 196, 150}, {196, 186, 160}, {206, 196, 186}, {200, 176, 120},
};

// A colour of the item's own, for the parts that tell like things apart.
Rgb Tint(int item)
{
    // Nine entries, matching the modulus below. Because 7 and 9 share no factor, any nine
    // consecutive items get nine different tints: items 0, 1 and 2 take entries 3, 1 and 8. The
    // item must not be negative, or the remainder could index before the table.
    static const Rgb tints[] = {{200, 50, 50},  {50, 110, 200}, {40, 160, 90},  {220, 170, 40}, {150, 60, 170},
                                {230, 120, 40}, {60, 170, 180}, {190, 190, 200}, {240, 90, 140}};
    return tints[(item * 7 + 3) % 9];
}

// A plain byte search, so names and search words must use the same encoding. It matches inside
// longer words too, which is why the order of the tests in DrawThing matters.
bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }
template <class... W>
bool HasAny(const std::string& name, W... words)
{
    // The fold stops at the first word found, and an empty word list gives false.
    return (Has(name, words) || ...);
}

// Drawing in a 56-unit square, scaled to the picture's size.
class Painter {
public:
    // In the initialisers the name before the parenthesis is the member and the one inside is the
    // parameter.
    Painter(Canvas& c, int size) : c(c), size(size) {}
    // Multiplies before dividing so that small coordinates survive the integer division. At size
    // 32, unit 10 becomes 320 / 56 = 5; at size 56 units and pixels are the same.
    int S(int v) const { return v * size / 56; }
    // Keeps at least one pixel between the edges, so thin parts do not vanish in small pictures.
    // At size 16 the units 39 and 41 both scale to 11, and the right edge is then moved to 12.
    void Rect(int l, int t, int r, int b, Rgb col) { c.FillRect(S(l), S(t), std::max(S(r), S(l) + 1), std::max(S(b), S(t) + 1), col); }
    void Line(int x0, int y0, int x1, int y1, Rgb col) { c.Line(S(x0), S(y0), S(x1), S(y1), col); }
    // Widens a stroke by repeating it one unit to the right and one unit down. The offsets are in
    // grid units, so in a small picture they can land on the same pixels: at size 28, units 20 and
    // 21 both give 10.
    void Thick(int x0, int y0, int x1, int y1, Rgb col)
    {
        Line(x0, y0, x1, y1, col);
        Line(x0 + 1, y0, x1 + 1, y1, col);
        Line(x0, y0 + 1, x1, y1 + 1, col);
    }
    // The radius never falls below one pixel, which keeps eyes, buttons and beads visible at small
    // sizes.
    void Disc(int x, int y, int r, Rgb col) { c.FillCircle(S(x), S(y), std::max(1, S(r)), col); }
    void Ring(int x, int y, int r, Rgb col) { c.Circle(S(x), S(y), std::max(1, S(r)), col); }
    // Takes the points by value because they are overwritten with their scaled positions before
    // the fill.
    void Poly(std::vector<std::pair<int, int>> pts, Rgb col)
    {
        for (auto& p : pts)
            p = {S(p.first), S(p.second)};
        c.FillPolygon(pts, col);
    }

    // Held by reference, so the canvas must outlive the Painter and each motif draws straight into
    // it.
    Canvas& c;
    int size;
};

void Sword(Painter& p, Rgb blade, Rgb hilt)
{
    p.Poly({{12, 44}, {40, 12}, {46, 10}, {44, 16}, {16, 46}}, blade);
    p.Line(14, 45, 42, 13, kSteelDark);
    // Runs at right angles to the blade and is painted after it, so that it crosses the blade's
    // lower end.
    p.Thick(10, 38, 20, 48, hilt); // the guard
    p.Thick(8, 50, 13, 45, kWoodDark);
    p.Disc(7, 51, 2, hilt);
}

void Gun(Painter& p)
{
    p.Rect(10, 24, 48, 29, kSteelDark);
    p.Poly({{8, 27}, {22, 27}, {20, 40}, {10, 42}}, kWood);
    p.Rect(22, 29, 25, 34, kOutline);
}

void Bow(Painter& p, Rgb col)
{
    // The limbs bend away from the string in a flat arc.
    static const int arc[][2] = {{18, 8}, {26, 12}, {32, 20}, {34, 28}, {32, 36}, {26, 44}, {18, 48}};
    // Seven points make six segments, so the loop stops one short to keep k + 1 inside the table.
    for (int k = 0; k + 1 < 7; ++k)
        p.Thick(arc[k][0], arc[k][1], arc[k + 1][0], arc[k + 1][1], col);
    // Joins the first and last points of the arc, so it has to move with them if the table
    // changes.
    p.Line(18, 8, 18, 48, kWhite);
    p.Thick(14, 28, 44, 28, kWoodDark); // an arrow on the string
    p.Poly({{44, 25}, {50, 28}, {44, 31}}, kSteel);
}

// Any value of forks above one gives the same three-pronged head; other values give a single
// leaf-shaped point.
void Spear(Painter& p, int forks)
{
    p.Thick(12, 48, 40, 14, kWood);
    if (forks > 1) {
        p.Thick(38, 10, 46, 6, kSteel);
        p.Thick(34, 12, 36, 4, kSteel);
        p.Thick(42, 16, 50, 14, kSteel);
    } else {
        p.Poly({{38, 12}, {48, 6}, {42, 18}}, kSteel);
    }
}

void Axe(Painter& p, bool mace)
{
    p.Thick(14, 48, 36, 12, kWood);
    if (mace) {
        p.Disc(37, 12, 7, kSteelDark);
        // The studs sit 8 units from the centre of a head of radius 7, so they stick out past its
        // edge. Only the first element names std::pair: that fixes the list's element type, and
        // the others can be bare braces.
        for (auto [dx, dy] : {std::pair{8, 0}, {-8, 0}, {0, 8}, {0, -8}})
            p.Disc(37 + dx, 12 + dy, 2, kSteel);
    } else {
        p.Poly({{32, 8}, {46, 6}, {48, 22}, {36, 20}}, kSteel);
    }
}

void Helmet(Painter& p, Rgb col)
{
    p.Poly({{12, 40}, {14, 22}, {28, 12}, {42, 22}, {44, 40}}, col);
    p.Rect(12, 38, 45, 43, kSteelDark);
    p.Rect(26, 8, 30, 14, kRed); // the plume
}

void Shield(Painter& p, Rgb col, bool round)
{
    if (round) {
        p.Disc(28, 28, 18, col);
        // Uses the disc's own centre and radius, so it traces the rim; change the two together.
        p.Ring(28, 28, 18, kOutline);
        p.Disc(28, 28, 5, kSteel);
    } else {
        p.Poly({{12, 10}, {44, 10}, {44, 28}, {28, 48}, {12, 28}}, col);
        p.Thick(28, 12, 28, 44, kWhite);
        p.Thick(14, 22, 42, 22, kWhite);
    }
}

void Breastplate(Painter& p, Rgb col)
{
    p.Poly({{14, 12}, {22, 10}, {28, 16}, {34, 10}, {42, 12}, {44, 44}, {12, 44}}, col);
    p.Line(28, 18, 28, 42, kOutline);
    p.Rect(12, 44, 45, 47, kLeather);
}

void Bracer(Painter& p, Rgb col)
{
    p.Poly({{18, 14}, {38, 14}, {42, 44}, {14, 44}}, col);
    // Gives three bands, at y = 20, 28 and 36; 44 is the lower edge and is left out.
    for (int y = 20; y < 44; y += 8)
        p.Line(17, y, 39, y, kOutline);
}

void Pot(Painter& p, Rgb fruit)
{
    p.Poly({{16, 36}, {40, 36}, {36, 50}, {20, 50}}, Rgb{170, 90, 50});
    p.Rect(14, 33, 42, 37, Rgb{190, 110, 60});
    p.Thick(28, 34, 28, 16, Rgb{40, 110, 40});
    p.Poly({{28, 24}, {16, 16}, {20, 28}}, kLeaf);
    p.Poly({{28, 20}, {42, 12}, {38, 24}}, kLeaf);
    // Painted last, to cover the top of the stem.
    p.Disc(28, 14, 4, fruit);
}

void Egg(Painter& p, Rgb spots)
{
    p.Poly({{28, 8}, {40, 20}, {42, 36}, {34, 46}, {22, 46}, {14, 36}, {16, 20}}, Rgb{220, 230, 200});
    p.Disc(24, 24, 3, spots);
    p.Disc(34, 32, 4, spots);
    p.Disc(24, 38, 2, spots);
}

void Scroll(Painter& p, Rgb seal)
{
    p.Rect(12, 12, 44, 44, kParchment);
    p.Rect(10, 10, 46, 14, kWoodDark);
    p.Rect(10, 42, 46, 46, kWoodDark);
    // Four lines of writing, at y = 19, 24, 29 and 34, which end above the lower roller at 42.
    for (int y = 19; y < 38; y += 5)
        p.Line(16, y, 40, y, kInk);
    p.Disc(38, 38, 4, seal);
}

void Book(Painter& p, Rgb cover)
{
    p.Rect(12, 10, 44, 46, cover);
    p.Rect(14, 12, 42, 44, cover);
    // Covers the right edge of the cover with a pale strip, so that the pages show there.
    p.Rect(40, 12, 44, 44, kParchment);
    p.Rect(18, 18, 36, 24, kGold);
}

void Compass(Painter& p, Rgb rim)
{
    p.Disc(28, 28, 18, rim);
    // Three units smaller than the disc beneath it, which leaves a rim of that width.
    p.Disc(28, 28, 15, kWhite);
    p.Poly({{28, 14}, {32, 28}, {24, 28}}, kRed);
    p.Poly({{28, 42}, {32, 28}, {24, 28}}, kSteelDark);
    // The two needle halves share the base from x = 24 to 32, and the pivot hides the middle of
    // the join.
    p.Disc(28, 28, 2, kOutline);
}

void Telescope(Painter& p)
{
    p.Poly({{8, 40}, {14, 46}, {46, 16}, {40, 10}}, kGoldDark);
    p.Poly({{26, 28}, {32, 34}, {48, 18}, {42, 12}}, kGold);
    p.Disc(44, 14, 4, kSteel);
}

void Sextant(Painter& p)
{
    p.Poly({{28, 8}, {46, 40}, {10, 40}}, kGoldDark);
    // Shapes can only be painted over, not cut out, so the opening is filled with an entry of the
    // card table. It lacks the shade and gradient that DrawItemPicture gives the real card.
    p.Poly({{28, 14}, {40, 36}, {16, 36}}, kCardColour[1]);
    p.Thick(10, 40, 46, 40, kGold);
    p.Thick(28, 8, 36, 40, kSteel);
}

void Hourglass(Painter& p)
{
    p.Rect(14, 8, 42, 12, kWood);
    p.Rect(14, 44, 42, 48, kWood);
    // The outline narrows to two units at y = 28, between x = 27 and 29, which forms the neck in a
    // single polygon.
    p.Poly({{18, 12}, {38, 12}, {29, 28}, {38, 44}, {18, 44}, {27, 28}}, Rgb{210, 230, 240});
    p.Poly({{22, 36}, {34, 36}, {37, 44}, {19, 44}}, Rgb{220, 190, 110});
}

void Lantern(Painter& p)
{
    p.Rect(18, 16, 38, 44, kOutline);
    // Inset two units on each side, so the dark rectangle beneath remains as the frame.
    p.Rect(20, 18, 36, 42, Rgb{250, 220, 120});
    p.Disc(28, 30, 5, Rgb{255, 160, 40});
    p.Ring(28, 12, 4, kOutline);
}

void Buoy(Painter& p)
{
    p.Disc(28, 28, 18, kRed);
    p.Disc(28, 28, 9, kCardColour[1]);
    // The four white bands lie across the red ring between the hole, radius 9, and the rim, radius
    // 18. Each reaches one unit over the hole's edge so no red line is left there.
    p.Rect(24, 10, 32, 19, kWhite);
    p.Rect(24, 37, 32, 46, kWhite);
    p.Rect(10, 24, 19, 32, kWhite);
    p.Rect(37, 24, 46, 32, kWhite);
}

void Rope(Painter& p)
{
    // Five rings three units apart, with radii 6 to 18, stand for the coils.
    for (int r = 6; r <= 18; r += 3)
        p.Ring(28, 30, r, Rgb{190, 150, 90});
    p.Disc(28, 30, 3, kWoodDark);
}

void Globe(Painter& p)
{
    p.Disc(28, 26, 16, Rgb{70, 120, 200});
    p.Poly({{20, 16}, {30, 18}, {26, 30}, {18, 26}}, kLeaf);
    p.Poly({{32, 28}, {40, 26}, {38, 36}}, kLeaf);
    p.Rect(26, 42, 30, 48, kWood);
    p.Rect(18, 48, 38, 50, kWood);
}

void Flag(Painter& p, Rgb col)
{
    p.Thick(14, 8, 14, 50, kWood);
    p.Poly({{15, 10}, {44, 16}, {15, 28}}, col);
}

void Flute(Painter& p)
{
    p.Poly({{8, 42}, {12, 46}, {48, 14}, {44, 10}}, kWood);
    // The holes follow the slope of the tube: x rises and y falls by six each time, from (20, 36)
    // to (38, 18).
    for (int k = 0; k < 4; ++k)
        p.Disc(20 + 6 * k, 36 - 6 * k, 1, kOutline);
}

void Coat(Painter& p, Rgb col)
{
    p.Poly({{20, 8}, {36, 8}, {46, 18}, {42, 48}, {14, 48}, {10, 18}}, col);
    p.Line(28, 10, 28, 48, kOutline);
    for (int y = 18; y < 44; y += 8)
        p.Disc(31, y, 1, kGold);
}

void Hat(Painter& p, Rgb col, bool feather)
{
    p.Poly({{6, 38}, {50, 38}, {44, 44}, {12, 44}}, col);
    p.Poly({{16, 38}, {18, 18}, {38, 18}, {40, 38}}, col);
    p.Rect(17, 32, 40, 35, kGold);
    if (feather)
        p.Poly({{36, 20}, {50, 6}, {42, 22}}, kWhite);
}

void Glove(Painter& p, Rgb col)
{
    p.Rect(18, 24, 38, 46, col);
    // Fingers are four units wide with a gap of one. The comparison counts as 0 or 1, so the two
    // outer fingers start at y = 14 and the inner two at 10. All end at 26, below the top of the
    // palm at 24, so no gap opens between them.
    for (int k = 0; k < 4; ++k)
        p.Rect(18 + 5 * k, 10 + (k == 0 || k == 3) * 4, 22 + 5 * k, 26, col);
    p.Poly({{38, 30}, {46, 24}, {48, 28}, {38, 38}}, col);
}

void Ring(Painter& p, Rgb stone)
{
    // Radii 12, 11 and 10 side by side build a thick band from thin circles, with the inner one
    // darker.
    p.Ring(28, 32, 12, kGold);
    p.Ring(28, 32, 11, kGold);
    p.Ring(28, 32, 10, kGoldDark);
    p.Poly({{28, 12}, {34, 18}, {28, 24}, {22, 18}}, stone);
}

void Necklace(Painter& p, Rgb stone)
{
    for (int k = 0; k <= 12; ++k) {
        int x = 10 + 3 * k;
        // Integer form of a hanging curve, symmetric about k = 6. The ends, k = 0 and 12, give 6 -
        // 36 / 6 = 0 and so y = 14; k = 3 gives (6 - 1) * 3 + 14 = 29; the middle gives 32, where
        // the bead touches the top of the stone at 34.
        int y = 14 + (6 - (k - 6) * (k - 6) / 6) * 3;
        p.Disc(x, y, 2, kGold);
    }
    p.Poly({{28, 34}, {35, 42}, {28, 50}, {21, 42}}, stone);
}

void Abacus(Painter& p)
{
    p.Rect(8, 12, 48, 44, kWoodDark);
    p.Rect(11, 15, 45, 41, kParchment);
    for (int row = 0; row < 4; ++row) {
        int y = 20 + 6 * row;
        p.Line(11, y, 45, y, kWood);
        // Odd rows are shifted four units to the right, so the beads stand at x = 16, 22, 28 or at
        // 20, 26, 32.
        for (int k = 0; k < 3; ++k)
            p.Disc(16 + 6 * k + 4 * (row % 2), y, 2, kRed);
    }
}

void Bag(Painter& p, Rgb col)
{
    p.Poly({{10, 22}, {46, 22}, {44, 46}, {12, 46}}, col);
    p.Ring(28, 20, 8, kOutline);
    p.Rect(24, 30, 32, 38, kWhite);
    p.Rect(27, 28, 29, 40, kRed);
    p.Rect(22, 33, 34, 35, kRed);
}

void Cross(Painter& p, Rgb col)
{
    p.Rect(25, 8, 31, 48, col);
    p.Rect(14, 18, 42, 24, col);
}

void Whip(Painter& p)
{
    p.Thick(10, 46, 20, 36, kWoodDark);
    // A zigzag: even pieces rise ten units and odd ones fall ten, while the whole climbs two units
    // per piece. Piece 0 runs from (20, 36) to (24, 26), and piece 1 from (24, 24) to (28, 34).
    for (int k = 0; k < 6; ++k)
        p.Line(20 + 4 * k, 36 - (k % 2 ? 10 : 0) - k * 2, 24 + 4 * k, 36 - (k % 2 ? 0 : 10) - k * 2, kLeather);
}

void Belt(Painter& p, Rgb col)
{
    p.Rect(6, 24, 50, 32, col);
    p.Rect(22, 21, 34, 35, kGold);
    // Refills the buckle's centre at the strap's own height, so the strap seems to pass through
    // the gold frame.
    p.Rect(25, 24, 31, 32, col);
}

void Pipe(Painter& p)
{
    p.Thick(8, 22, 34, 30, Rgb{240, 232, 210});
    p.Rect(32, 24, 42, 40, Rgb{240, 232, 210});
    p.Rect(34, 24, 40, 28, kOutline);
}

void Tools(Painter& p)
{
    p.Thick(14, 46, 34, 20, kWood);
    p.Poly({{28, 14}, {44, 26}, {40, 30}, {24, 18}}, kSteelDark);
    p.Thick(40, 46, 20, 30, kSteel);
}

void Figurehead(Painter& p, Rgb col, int item)
{
    // A carved figure on the stem of a bow.
    p.Poly({{4, 50}, {30, 50}, {40, 30}, {46, 30}, {40, 54}, {4, 54}}, kWoodDark);
    p.Poly({{22, 48}, {26, 28}, {36, 26}, {38, 48}}, col);
    p.Disc(31, 20, 7, Rgb{220, 180, 130});
    // The extra detail depends on item modulo 3 and the tint on item modulo 9, so a given tint
    // always comes with the same detail. That makes nine looks, after which only the card's shade
    // tells two figures apart.
    if (item % 3 == 0)
        p.Poly({{24, 14}, {28, 8}, {31, 13}, {34, 8}, {38, 14}}, kGold); // a crown
    else if (item % 3 == 1)
        p.Poly({{26, 30}, {10, 18}, {14, 34}}, kWhite); // wings
    else
        p.Rect(24, 14, 38, 17, kWoodDark); // carved hair
    p.Disc(29, 19, 1, kOutline);
    p.Disc(34, 19, 1, kOutline);
}

void Orb(Painter& p, Rgb col)
{
    for (int k = 0; k < 8; ++k) {
        static const int dx[8] = {0, 14, 20, 14, 0, -14, -20, -14};
        static const int dy[8] = {-20, -14, 0, 14, 20, 14, 0, -14};
        // The diagonal offsets of 14 give rays of nearly the same length as the straight ones of
        // 20. They start at the centre and must be drawn before the disc, which hides their inner
        // 12 units.
        p.Line(28, 28, 28 + dx[k], 28 + dy[k], kWhite);
    }
    p.Disc(28, 28, 12, col);
    p.Disc(24, 24, 3, kWhite);
}

void Skull(Painter& p)
{
    p.Disc(28, 24, 14, Rgb{210, 230, 245});
    p.Rect(20, 32, 36, 44, Rgb{210, 230, 245});
    p.Disc(22, 24, 4, kOutline);
    p.Disc(34, 24, 4, kOutline);
    for (int x = 22; x <= 34; x += 4)
        p.Line(x, 38, x, 44, kOutline);
}

void Feather(Painter& p, Rgb col)
{
    p.Poly({{10, 48}, {20, 26}, {40, 8}, {36, 28}, {18, 44}}, col);
    p.Line(10, 48, 40, 8, kWhite);
}

void Mask(Painter& p)
{
    p.Poly({{12, 14}, {44, 14}, {44, 34}, {28, 48}, {12, 34}}, kGold);
    p.Poly({{16, 22}, {26, 22}, {24, 28}, {16, 28}}, kOutline);
    p.Poly({{30, 22}, {40, 22}, {40, 28}, {32, 28}}, kOutline);
    p.Rect(24, 38, 32, 40, kGoldDark);
}

void Crown(Painter& p)
{
    p.Poly({{10, 42}, {10, 18}, {19, 30}, {28, 14}, {37, 30}, {46, 18}, {46, 42}}, kGold);
    p.Rect(10, 38, 46, 44, kGoldDark);
    p.Disc(28, 34, 3, kRed);
    p.Disc(18, 38, 2, Rgb{50, 110, 200});
    p.Disc(38, 38, 2, kLeaf);
}

void Fan(Painter& p, Rgb col)
{
    p.Poly({{28, 48}, {6, 22}, {14, 12}, {28, 8}, {42, 12}, {50, 22}}, col);
    // The outer ribs end at y = 20 instead of 14, because the fan's edge slopes down there and a
    // rib of the full height would stick out of it.
    for (int k = 0; k < 5; ++k)
        p.Line(28, 48, 8 + 10 * k, 14 + (k == 0 || k == 4) * 6, kWoodDark);
}

void Mirror(Painter& p)
{
    p.Disc(28, 22, 14, kSteelDark);
    p.Disc(28, 22, 12, Rgb{210, 230, 245});
    p.Thick(28, 36, 28, 50, kSteelDark);
    p.Line(22, 16, 26, 12, kWhite);
}

void Bottle(Painter& p, Rgb col)
{
    p.Disc(28, 34, 13, col);
    p.Rect(24, 12, 32, 24, col);
    p.Rect(22, 8, 34, 12, kGold);
    p.Disc(24, 30, 3, kWhite);
}

void Parasol(Painter& p, Rgb col)
{
    p.Poly({{6, 26}, {28, 6}, {50, 26}}, col);
    p.Thick(28, 8, 28, 48, kWoodDark);
    p.Ring(24, 48, 4, kWoodDark);
}

void Watch(Painter& p)
{
    p.Disc(28, 32, 14, kGold);
    p.Disc(28, 32, 11, kWhite);
    p.Ring(28, 14, 3, kGold);
    p.Line(28, 32, 28, 24, kOutline);
    p.Line(28, 32, 34, 32, kOutline);
}

void Candlestick(Painter& p)
{
    p.Rect(20, 46, 36, 50, kSteel);
    p.Thick(28, 20, 28, 46, kSteel);
    p.Rect(24, 12, 32, 22, kWhite);
    p.Disc(28, 9, 2, Rgb{255, 170, 40});
}

void Chest(Painter& p, Rgb col)
{
    p.Rect(10, 24, 46, 46, col);
    p.Poly({{10, 24}, {14, 14}, {42, 14}, {46, 24}}, col);
    // Body and lid have the same colour, so this gold strip is what separates them.
    p.Rect(10, 24, 46, 27, kGold);
    p.Rect(25, 28, 31, 34, kGold);
}

void Cup(Painter& p)
{
    p.Poly({{14, 10}, {42, 10}, {36, 28}, {20, 28}}, kSteel);
    p.Rect(26, 28, 30, 42, kSteel);
    p.Rect(18, 42, 38, 46, kSteel);
}

void Key(Painter& p)
{
    p.Ring(16, 28, 8, kSteel);
    p.Ring(16, 28, 7, kSteel);
    p.Thick(24, 28, 48, 28, kSteel);
    p.Rect(40, 28, 43, 36, kSteel);
    p.Rect(45, 28, 48, 34, kSteel);
}

void Medal(Painter& p, Rgb ribbon, Rgb face)
{
    p.Poly({{20, 6}, {28, 6}, {32, 24}, {24, 24}}, ribbon);
    p.Poly({{36, 6}, {28, 6}, {24, 24}, {32, 24}}, ribbon);
    p.Disc(28, 34, 13, face);
    // Ten points, alternately outer tips and inner notches, make the five-pointed star.
    p.Poly({{28, 24}, {31, 31}, {38, 32}, {32, 37}, {34, 44}, {28, 40}, {22, 44}, {24, 37}, {18, 32}, {25, 31}}, kWhite);
}

// The sheet, coast and waves are common to all maps; mark picks the symbol at the upper right.
// Values 0 and 1 have their own symbols, and any other value draws the ruins.
void Map(Painter& p, int mark, int item)
{
    p.Poly({{6, 10}, {48, 8}, {50, 46}, {8, 48}}, kParchment);
    p.Line(6, 10, 8, 48, kGoldDark);
    p.Line(48, 8, 50, 46, kGoldDark);
    // A coast of the item's own.
    int a = 14 + item % 9, b = 26 + item % 7;
    // Two coast points move with the index: a runs from 14 to 22 and b from 26 to 32. For item 10
    // they are 15 and 29. As 9 and 7 share no factor, the same pair comes back only after 63
    // items.
    p.Poly({{8, 20}, {a, 18}, {b, 24}, {30, 34}, {20, 42}, {8, 40}}, Rgb{190, 200, 140});
    for (int k = 0; k < 4; ++k)
        p.Line(26 + 4 * k, 40, 30 + 4 * k, 38, Rgb{120, 150, 200}); // waves
    if (mark == 0) { // the spot of the treasure
        p.Thick(34, 14, 44, 24, kRed);
        p.Thick(44, 14, 34, 24, kRed);
    } else if (mark == 1) { // a token's place
        p.Poly({{39, 12}, {42, 19}, {48, 20}, {43, 24}, {45, 30}, {39, 26}, {33, 30}, {35, 24}, {30, 20}, {36, 19}}, kRed);
    } else { // the ruins
        for (int x = 34; x <= 44; x += 5)
            p.Rect(x, 16, x + 2, 28, kInk);
        p.Rect(32, 13, 47, 16, kInk);
    }
}

// Indexes the item table unchecked, so the caller must pass an item from 0 to kItemCount - 1.
// Within a kind the first matching word wins, so a longer word has to be tested before a shorter
// one it contains. The last return of a kind is the motif for names that match nothing; a kind
// without a case would leave the card bare.
void DrawThing(Painter& p, int item)
{
    const records::SItemSource& s = records::g_items[item];
    const std::string name = s.name;
    Rgb tint = Tint(item);
    // The trailing space makes the single syllable count only where it ends a word and another
    // word follows.
    bool gold = Has(name, "황금") || Has(name, "금 ");
    Rgb metal = gold ? kGold : kSteel;
    switch (s.kind) {
    case records::kLocal:
        if (Has(name, "알"))
            return Egg(p, tint);
        if (Has(name, "상자"))
            return Chest(p, Rgb{220, 180, 60});
        if (HasAny(name, "법", "설계도", "종균"))
            return Scroll(p, tint);
        return Pot(p, tint);
    case records::kNavigation:
        if (Has(name, "망원경"))
            return Telescope(p);
        if (Has(name, "나침반"))
            return Compass(p, kGoldDark);
        if (HasAny(name, "사분의", "육분의"))
            return Sextant(p);
        if (Has(name, "모래시계"))
            return Hourglass(p);
        if (Has(name, "등불"))
            return Lantern(p);
        if (Has(name, "부표"))
            return Buoy(p);
        if (HasAny(name, "닻줄", "측연", "측정줄"))
            return Rope(p);
        if (Has(name, "천구의"))
            return Globe(p);
        if (Has(name, "신호기"))
            return Flag(p, tint);
        if (Has(name, "피리"))
            return Flute(p);
        if (Has(name, "외투"))
            return Coat(p, Rgb{60, 80, 120});
        // Must stay below the buoy test: "부표" contains "표" and would otherwise be drawn as a
        // scroll.
        if (HasAny(name, "표", "첩"))
            return Scroll(p, tint);
        return Book(p, tint);
    case records::kWeapon:
        if (HasAny(name, "총"))
            return Gun(p);
        if (Has(name, "궁"))
            return Bow(p, kWood);
        if (Has(name, "삼지창"))
            return Spear(p, 3);
        // Comes after the trident, whose name "삼지창" also contains "창".
        if (HasAny(name, "창", "할버드"))
            return Spear(p, 1);
        if (Has(name, "도끼"))
            return Axe(p, false);
        if (Has(name, "철퇴"))
            return Axe(p, true);
        // A dragon name overrides the metal of the blade but not the hilt, which is dark gold for
        // gold items and the item's tint for the rest.
        return Sword(p, Has(name, "용") ? Rgb{140, 220, 170} : metal, gold ? kGoldDark : tint);
    case records::kArmour:
        if (Has(name, "투구"))
            return Helmet(p, gold ? kGold : kSteel);
        if (HasAny(name, "방패", "등딱지"))
            return Shield(p, Has(name, "등딱지") ? Rgb{90, 130, 70} : tint, Has(name, "둥근") || Has(name, "등딱지"));
        if (HasAny(name, "팔찌", "가리개"))
            return Bracer(p, kSteelDark);
        if (HasAny(name, "외투", "조끼"))
            return Coat(p, kLeather);
        return Breastplate(p, HasAny(name, "가죽", "솜") ? kLeather : Has(name, "용") ? Rgb{80, 150, 110} : metal);
    case records::kEquipment:
        if (HasAny(name, "모자", "두건"))
            return Hat(p, tint, Has(name, "모자"));
        if (Has(name, "장갑"))
            return Glove(p, kLeather);
        if (Has(name, "반지"))
            return Ring(p, tint);
        if (HasAny(name, "목걸이", "부적"))
            return Necklace(p, tint);
        if (Has(name, "주판"))
            return Abacus(p);
        if (Has(name, "가방"))
            return Bag(p, kLeather);
        if (Has(name, "칼"))
            return Sword(p, kSteel, kWood);
        if (Has(name, "십자가"))
            return Cross(p, kGold);
        if (HasAny(name, "나침반", "아스트롤라베", "조준기"))
            return Compass(p, kGold);
        if (Has(name, "채찍"))
            return Whip(p);
        if (Has(name, "허리띠"))
            return Belt(p, kLeather);
        if (Has(name, "파이프"))
            return Pipe(p);
        if (Has(name, "팔찌"))
            return Bracer(p, kGold);
        if (Has(name, "부채"))
            return Fan(p, tint);
        // One syllable that also occurs in "모자" and "십자가", so it has to stay below the tests for
        // hats and crosses.
        if (Has(name, "자"))
            return Flute(p);
        return Tools(p);
    case records::kFigurehead: return Figurehead(p, tint, item);
    case records::kMystery:
        if (Has(name, "해골"))
            return Skull(p);
        if (HasAny(name, "깃털", "비늘"))
            return Feather(p, tint);
        if (Has(name, "가면"))
            return Mask(p);
        if (Has(name, "왕관"))
            return Crown(p);
        if (Has(name, "거울"))
            return Mirror(p);
        if (Has(name, "알"))
            return Egg(p, kRed);
        return Orb(p, tint);
    // Both kinds share the tests below.
    case records::kLadies:
    case records::kHeirloom:
        if (Has(name, "시계"))
            return Watch(p);
        if (Has(name, "촛대"))
            return Candlestick(p);
        if (HasAny(name, "반지"))
            return Ring(p, tint);
        if (HasAny(name, "목걸이", "귀걸이", "브로치", "묵주", "팔찌"))
            return Necklace(p, tint);
        if (Has(name, "부채"))
            return Fan(p, tint);
        if (Has(name, "거울"))
            return Mirror(p);
        if (Has(name, "향수"))
            return Bottle(p, tint);
        if (Has(name, "모자"))
            return Hat(p, tint, true);
        if (Has(name, "양산"))
            return Parasol(p, tint);
        if (Has(name, "장갑"))
            return Glove(p, kWhite);
        if (HasAny(name, "상자", "보석함", "도자기"))
            return Chest(p, tint);
        if (Has(name, "십자가"))
            return Cross(p, kGold);
        if (Has(name, "칼"))
            return Sword(p, kSteel, kGoldDark);
        if (Has(name, "술잔"))
            return Cup(p);
        if (Has(name, "열쇠"))
            return Key(p);
        if (HasAny(name, "문장", "훈장"))
            return Medal(p, tint, kGold);
        if (HasAny(name, "해도", "편지"))
            return Scroll(p, kRed);
        if (Has(name, "성서"))
            return Book(p, Rgb{60, 40, 30});
        // A comb borrows the rows of the abacus, having no motif of its own.
        if (Has(name, "빗"))
            return Abacus(p);
        return Necklace(p, tint);
    // Red ribbon and tinted face, the reverse of the heirloom medals above, whose ribbon is tinted
    // and whose face is gold.
    case records::kToken: return Medal(p, kRed, tint);
    case records::kTokenMap: return Map(p, 1, item);
    case records::kSiteMap: return Map(p, 2, item);
    case records::kTreasureMap: return Map(p, 0, item);
    }
}

bool WriteIcons(SampleContext& ctx, const char* archive, int size)
{
    // Sized in advance so that entry i is the picture of item i; the archive's order is the item
    // order.
    std::vector<datakit::Bytes> entries(kItemCount);
    std::string error;
    for (int i = 0; i < kItemCount; ++i) {
        // The first picture that cannot be encoded ends the run with its index in the message. The
        // archive is written only after the loop, so it is not started when a picture fails.
        if (!datakit::BuildBmp8(DrawItemPicture(i, size), entries[size_t(i)], &error)) {
            ctx.Fail(std::string(archive) + ": picture " + std::to_string(i) + ": " + error);
            return false;
        }
    }
    return ctx.WriteLw2(archive, entries);
}

} // namespace

// Accepts any index: one outside the table gives a plain card in colour 0. For valid items the
// steps must keep this order, since the gradient covers the full height and would paint over a
// frame or motif drawn before it.
Canvas DrawItemPicture(int item, int size)
{
    int kind = item >= 0 && item < kItemCount ? records::g_items[item].kind : 0;
    // Kinds from 13 upwards would run past the colour table, so they fall back to its first entry.
    Rgb card = kCardColour[kind < 13 ? kind : 0];
    // Neighbours of one motif still differ: the card's shade steps by index.
    int shade = (item < 0 ? 0 : item % 5) * 6;
    // Darkens each channel by 0 to 24. Item 7 has shade 12, so a card of {196, 226, 176} becomes
    // {184, 214, 164}, and the gradient then ends at three quarters of that, {138, 160, 123}. The
    // clamp stops a dark channel from wrapping round to a bright one.
    card = {uint8_t(std::max(0, card.r - shade)), uint8_t(std::max(0, card.g - shade)), uint8_t(std::max(0, card.b - shade))};
    Canvas c(size, size, card);
    c.VerticalGradient(0, size, card, Rgb{uint8_t(card.r * 3 / 4), uint8_t(card.g * 3 / 4), uint8_t(card.b * 3 / 4)});
    c.FrameRect(0, 0, size, size, kOutline);
    // Has to come before DrawThing, which reads the item's record without checking the index.
    if (item < 0 || item >= kItemCount)
        return c;
    Painter p(c, size);
    DrawThing(p, item);
    return c;
}

bool WriteItemIcons(SampleContext& ctx)
{
    return WriteIcons(ctx, kItemIconArchive, kItemIconSize);
}

// Draws every item afresh at this size instead of resampling the other icons, so the one-pixel
// minimums in Painter apply here too.
bool WriteItemSmallIcons(SampleContext& ctx)
{
    return WriteIcons(ctx, kItemSmallIconArchive, kItemSmallIconSize);
}

} // namespace sample
