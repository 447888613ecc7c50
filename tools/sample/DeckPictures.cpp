// "deckscrn.tv4": the pictures of the deck screens, as bitmap files keyed
// by their top-left pixel (magenta around what they show). So far the parts
// a ship can be fitted with and the rigs of a mast as the ship list shows
// them; the deck plan's cabins and panels follow with the deck screens.
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

#include <algorithm>

namespace sample {
namespace {

using namespace ui;

constexpr Rgb kSail{236, 228, 204};
constexpr Rgb kSailShade{196, 186, 160};
constexpr Rgb kTimber{110, 70, 36};
constexpr Rgb kTimberDark{70, 42, 20};
constexpr Rgb kIron{120, 124, 132};
constexpr Rgb kIronDark{64, 66, 74};
constexpr Rgb kIronLight{184, 188, 196};
constexpr Rgb kBrass{196, 150, 60};

using Points = std::vector<std::pair<int, int>>;

// A sail: a filled outline with a darker seam along its first edge.
void Sail(Canvas& c, const Points& outline)
{
    c.FillPolygon(outline, kSail);
    for (size_t i = 0; i < outline.size(); ++i) {
        auto [x0, y0] = outline[i];
        auto [x1, y1] = outline[(i + 1) % outline.size()];
        c.Line(x0, y0, x1, y1, kSailShade);
    }
}

void Spar(Canvas& c, int x0, int y0, int x1, int y1)
{
    c.Line(x0, y0, x1, y1, kTimberDark);
    c.Line(x0 + 1, y0, x1 + 1, y1, kTimber);
}

// A cannon on its carriage, the muzzle toward `right`.
void Cannon(Canvas& c, bool right)
{
    auto x = [&](int v) { return right ? v : 55 - v; };
    c.FillRect(std::min(x(10), x(40)), 32, std::max(x(10), x(40)) + 1, 40, kTimber);
    c.FillCircle(x(16), 42, 5, kTimberDark);
    c.FillCircle(x(34), 42, 5, kTimberDark);
    c.FillPolygon({{x(6), 20}, {x(46), 24}, {x(46), 30}, {x(6), 34}}, kIronDark);
    c.FillRect(std::min(x(44), x(50)), 22, std::max(x(44), x(50)) + 1, 32, kIron);
    c.FillCircle(x(8), 27, 5, kIron);
}

// The parts (56 × 56), in the order spritsail, jigger spanker, armour 1,
// armour 2, bow gun, stern gun, ram.
void Spritsail(Canvas& c)
{
    Spar(c, 4, 46, 52, 10);
    Sail(c, {{18, 30}, {40, 14}, {44, 34}, {22, 48}});
}

void JiggerSpanker(Canvas& c)
{
    Spar(c, 22, 4, 22, 52);
    Spar(c, 22, 10, 46, 16);
    Spar(c, 22, 44, 50, 44);
    Sail(c, {{24, 12}, {44, 17}, {48, 42}, {24, 42}});
}

// An iron plate with rivets; the second armour doubles it.
template <bool Double>
void Armour(Canvas& c)
{
    if (Double) {
        c.FillRect(14, 6, 50, 44, kIronDark);
        c.FillRect(16, 8, 48, 42, kIron);
    }
    c.FillRect(6, 12, 42, 50, kIronDark);
    c.FillRect(8, 14, 40, 48, kIron);
    c.FillRect(8, 14, 40, 16, kIronLight);
    for (int y : {18, 30, 44})
        for (int x : {11, 24, 37})
            c.FillCircle(x, y, 1, kIronDark);
}

void BowGun(Canvas& c) { Cannon(c, true); }
void SternGun(Canvas& c) { Cannon(c, false); }

void Ram(Canvas& c)
{
    c.FillPolygon({{4, 18}, {34, 18}, {54, 28}, {34, 38}, {4, 38}}, kBrass);
    c.FillPolygon({{4, 22}, {32, 22}, {46, 28}, {32, 34}, {4, 34}}, kIronLight);
    c.Line(4, 28, 54, 28, kIronDark);
}

// A mast (48 × 48) by its rig: lateen or square, with a top sail above and
// a stay sail before it.
template <bool Square, bool Top, bool Stay>
void Mast(Canvas& c)
{
    Spar(c, 24, 2, 24, 46);
    if (Square) {
        Spar(c, 10, 20, 38, 20);
        Sail(c, {{11, 21}, {37, 21}, {39, 40}, {9, 40}});
    } else {
        Spar(c, 6, 42, 40, 12);
        Sail(c, {{26, 16}, {40, 13}, {26, 42}, {9, 40}});
    }
    if (Top) {
        Spar(c, 15, 6, 33, 6);
        Sail(c, {{16, 7}, {32, 7}, {34, 17}, {14, 17}});
    }
    if (Stay)
        Sail(c, {{22, 4}, {22, 38}, {4, 38}});
}

const std::vector<ui::Entry>& DeckEntries()
{
    static const std::vector<ui::Entry> entries = {
        {21, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: spritsail on its bowsprit", "ship list (bow)", Spritsail},
        {22, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: jigger spanker", "ship list (stern)", JiggerSpanker},
        {23, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: armour 1 (an iron plate)", "ship list", Armour<false>},
        {24, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: armour 2 (a double plate)", "ship list", Armour<true>},
        {25, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: bow gun, pointing forward", "ship list (bow)", BowGun},
        {26, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: stern gun, pointing aft", "ship list (stern)", SternGun},
        {27, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: ram", "ship list (bow)", Ram},
        {33, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, lateen", "ship list", Mast<false, false, false>},
        {34, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, lateen with a top sail", "ship list", Mast<false, true, false>},
        {35, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, square rig", "ship list", Mast<true, false, false>},
        {36, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, square rig with a top sail", "ship list", Mast<true, true, false>},
        {37, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, square rig with a stay sail", "ship list", Mast<true, false, true>},
        {38, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, square rig with top and stay sails", "ship list",
         Mast<true, true, true>},
    };
    return entries;
}

} // namespace

bool WriteDeckScreenPictures(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "deckscrn.tv4", DeckEntries()); }

} // namespace sample
