// "deckscrn.tv4": the pictures of the deck screens, as bitmap files keyed
// by their top-left pixel (magenta around what they show): a picture of
// each kind of cabin as the deck plan shows it, the rigs and sails of a
// mast, the parts a ship can be fitted with, the frame that marks a cabin,
// the panels and buttons of the posts screen, and the rigs of a mast as
// the ship list shows them.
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


// ---- the cabins (56 × 56): a compartment of the hull seen from the side,
// its wall, its floor and what is kept or done there

constexpr Rgb kWall{150, 104, 58};        // the crew's quarters
constexpr Rgb kWallOfficer{118, 56, 40};  // panelled officers' cabins
constexpr Rgb kWallHold{84, 58, 34};      // stores and holds
constexpr Rgb kFloor{92, 58, 28};
constexpr Rgb kBeam{52, 30, 14};
constexpr Rgb kCloth{196, 40, 36};
constexpr Rgb kPaper{236, 226, 190};
constexpr Rgb kInkLine{40, 32, 24};
constexpr Rgb kGilt{214, 172, 64};
constexpr Rgb kGreen{60, 120, 60};
constexpr Rgb kBlue{60, 90, 170};
constexpr Rgb kFire{240, 140, 40};
constexpr Rgb kLinen{246, 246, 240};
constexpr Rgb kRope{196, 160, 100};

// The compartment: a wall, a floor of planks and the beams around it.
void Room(Canvas& c, Rgb wall)
{
    c.FillRect(0, 0, 56, 56, wall);
    for (int x = 9; x < 56; x += 12)
        c.Line(x, 2, x, 46, Mix(wall, kBeam, 60));
    c.FillRect(0, 46, 56, 56, kFloor);
    c.Line(0, 50, 55, 50, kBeam);
    c.FrameRect(0, 0, 56, 56, kBeam, 2);
    MarkCorners(c);
}

void Table(Canvas& c, int left, int right, int top)
{
    c.FillRect(left, top, right, top + 3, kTimber);
    c.FillRect(left + 2, top + 3, left + 4, 47, kTimberDark);
    c.FillRect(right - 4, top + 3, right - 2, 47, kTimberDark);
}

void Barrel(Canvas& c, int x, int y)
{
    c.FillRect(x, y, x + 14, y + 18, kTimber);
    c.FillRect(x - 1, y + 3, x + 15, y + 15, kTimber);
    c.Line(x - 1, y + 4, x + 14, y + 4, kIronDark);
    c.Line(x - 1, y + 13, x + 14, y + 13, kIronDark);
}

void Crate(Canvas& c, int x, int y, int size, Rgb wood)
{
    c.FillRect(x, y, x + size, y + size, wood);
    c.FrameRect(x, y, x + size, y + size, kTimberDark);
    c.Line(x, y, x + size - 1, y + size - 1, kTimberDark);
}

void Coin(Canvas& c, int x, int y)
{
    c.FillCircle(x, y, 3, kBrass);
    c.Plot(x - 1, y - 1, kGilt);
}

// Kind 0: the foot of a mast standing in open air, its yard and the sail
// furled on it.
void MastFoot(Canvas& c)
{
    Spar(c, 27, 0, 27, 55);
    Spar(c, 8, 10, 46, 10);
    c.FillRect(10, 11, 45, 15, kSailShade);
    c.FillRect(18, 44, 38, 55, kTimberDark); // the partners at the deck
    c.Line(27, 12, 8, 52, kRope);
    c.Line(28, 12, 47, 52, kRope);
}

// Kind 1: the lookout's barrel with a man's spyglass over its rim.
void LookoutPost(Canvas& c)
{
    Spar(c, 27, 24, 27, 55);
    c.FillRect(12, 14, 43, 30, kTimber);
    c.FrameRect(12, 14, 43, 30, kTimberDark);
    c.Line(12, 20, 42, 20, kTimberDark);
    c.FillRect(24, 4, 29, 14, Rgb{220, 180, 130}); // the lookout's head
    c.FillRect(29, 7, 46, 10, kBrass);             // his spyglass
    c.FillRect(45, 6, 48, 11, kIronDark);
}

// Kind 2: the open deck: a coil of rope and a bucket.
void OpenDeck(Canvas& c)
{
    Room(c, Rgb{176, 132, 82});
    c.Circle(18, 38, 8, kRope);
    c.Circle(18, 38, 5, kRope);
    c.Circle(18, 38, 2, kRope);
    c.FillRect(34, 32, 46, 46, kTimber);
    c.FrameRect(34, 32, 46, 46, kIronDark);
    c.Line(34, 32, 40, 24, kIronDark);
    c.Line(40, 24, 45, 32, kIronDark);
}

// Kind 3: the survey room: a chart on the table, dividers and an
// astrolabe on the wall.
void SurveyRoom(Canvas& c)
{
    Room(c, kWall);
    Table(c, 6, 50, 30);
    c.FillRect(10, 26, 44, 30, kPaper);
    c.Line(14, 28, 38, 27, kBlue);
    c.Line(26, 12, 20, 26, kIronDark);
    c.Line(26, 12, 32, 26, kIronDark);
    c.Circle(44, 12, 6, kBrass);
    c.Line(38, 12, 50, 12, kBrass);
}

// Kind 4: the helm: the ship's wheel.
void Helm(Canvas& c)
{
    Room(c, Rgb{176, 132, 82});
    c.FillRect(25, 30, 31, 47, kTimberDark);
    c.Circle(28, 24, 14, kTimberDark);
    c.Circle(28, 24, 13, kTimber);
    c.FillCircle(28, 24, 3, kBrass);
    for (int i = 0; i < 8; ++i) {
        static const int dx[8] = {0, 12, 17, 12, 0, -12, -17, -12}, dy[8] = {-17, -12, 0, 12, 17, 12, 0, -12};
        c.Line(28, 24, 28 + dx[i], 24 + dy[i], kTimberDark);
    }
}

// Kind 5: the captain's cabin: his desk, his lamp and the flag on the wall.
void CaptainCabin(Canvas& c)
{
    Room(c, kWallOfficer);
    c.FillRect(30, 6, 50, 20, kBlue);
    c.FillRect(30, 11, 50, 15, kLinen);
    c.FillRect(38, 6, 42, 20, kLinen);
    Table(c, 4, 40, 30);
    c.FillRect(8, 26, 20, 30, kPaper);
    c.FillRect(28, 22, 32, 30, kBrass);
    c.FillCircle(30, 20, 3, Rgb{255, 230, 120});
    c.FillRect(42, 28, 52, 47, kCloth); // the chair
}

// Kind 6: the first mate's cabin: the log book open on a desk, a bunk.
void FirstMateCabin(Canvas& c)
{
    Room(c, kWallOfficer);
    c.FillRect(4, 8, 26, 16, kGreen); // the bunk
    c.FillRect(4, 16, 26, 18, kTimberDark);
    Table(c, 20, 52, 32);
    c.FillRect(26, 27, 35, 32, kPaper);
    c.FillRect(36, 27, 45, 32, kPaper);
    c.Line(35, 27, 35, 31, kInkLine);
    c.Line(44, 20, 40, 28, kInkLine); // the quill
}

// Kind 7: the marines' room: muskets and cutlasses in their rack.
void MarinesRoom(Canvas& c)
{
    Room(c, kWall);
    c.FillRect(6, 10, 50, 13, kTimberDark);
    for (int x = 10; x < 50; x += 10) {
        c.Line(x, 13, x + 2, 42, kTimberDark);
        c.Line(x + 1, 13, x + 3, 42, kIron);
    }
    c.FillRect(6, 40, 50, 44, kTimberDark);
    c.Line(8, 30, 22, 22, kIronLight);
    c.Line(34, 22, 48, 30, kIronLight);
}

// Kind 8: the gun deck: a cannon run out at its port.
void GunDeck(Canvas& c)
{
    Room(c, kWall);
    c.FillRect(44, 16, 56, 34, kBeam); // the gun port
    Cannon(c, true);
}

// Kind 9: the supply store: barrels of water and food.
void SupplyStore(Canvas& c)
{
    Room(c, kWallHold);
    Barrel(c, 5, 28);
    Barrel(c, 22, 28);
    Barrel(c, 38, 28);
    Barrel(c, 14, 9);
    Barrel(c, 30, 9);
}

// Kind 10: the cargo hold: crates stacked high.
void CargoHold(Canvas& c)
{
    Room(c, kWallHold);
    Crate(c, 4, 28, 18, kTimber);
    Crate(c, 23, 28, 18, kWoodLight);
    Crate(c, 13, 10, 18, kWoodLight);
    Crate(c, 34, 14, 14, kTimber);
}

// Kind 11: the oar bench with its oar out through the side.
void OarBench(Canvas& c)
{
    Room(c, kWallHold);
    c.FillRect(6, 34, 40, 38, kTimber);
    c.FillRect(8, 38, 11, 47, kTimberDark);
    c.FillRect(35, 38, 38, 47, kTimberDark);
    c.Line(10, 20, 55, 44, kWoodLight);
    c.Line(10, 21, 55, 45, kTimber);
    c.FillRect(46, 36, 56, 46, kTimber);
}

// Kind 12: a private room: a hammock slung between beams.
void PrivateRoom(Canvas& c)
{
    Room(c, kWall);
    c.Line(4, 10, 14, 24, kRope);
    c.Line(52, 10, 42, 24, kRope);
    c.FillPolygon({{12, 22}, {44, 22}, {40, 32}, {16, 32}}, kPaper);
    c.Line(12, 22, 44, 22, kRope);
    c.FillRect(6, 38, 20, 47, kTimber); // the sea chest
    c.FrameRect(6, 38, 20, 47, kTimberDark);
}

// Kind 13: the timber room: planks, a saw and a mallet.
void TimberRoom(Canvas& c)
{
    Room(c, kWall);
    for (int i = 0; i < 4; ++i)
        c.FillRect(4, 38 - 5 * i, 40 - 4 * i, 42 - 5 * i, i % 2 ? kWoodLight : kTimber);
    c.FillPolygon({{34, 10}, {52, 14}, {52, 20}, {34, 16}}, kIronLight);
    c.FillRect(28, 10, 35, 17, kTimberDark);
    c.FillRect(44, 30, 52, 36, kTimberDark);
    c.Line(48, 36, 48, 46, kTimber);
}

// Kind 14: the infirmary: a cot, a basin and the doctor's bottles.
void Infirmary(Canvas& c)
{
    Room(c, Rgb{200, 188, 160});
    c.FillRect(4, 32, 36, 38, kLinen);
    c.FillRect(4, 38, 36, 40, kTimberDark);
    c.FillRect(6, 40, 8, 47, kTimberDark);
    c.FillRect(32, 40, 34, 47, kTimberDark);
    c.FillRect(6, 27, 14, 32, kLinen); // the pillow
    c.FillRect(38, 10, 54, 12, kTimberDark);
    c.FillRect(40, 4, 44, 10, kGreen);
    c.FillRect(47, 3, 51, 10, kBlue);
    c.FillCircle(46, 40, 6, kIronLight);
}

// Kind 15: the galley: a pot over the fire.
void Galley(Canvas& c)
{
    Room(c, kWall);
    c.FillRect(10, 36, 46, 47, kIronDark);
    c.FillPolygon({{20, 36}, {28, 28}, {36, 36}}, kFire);
    c.FillPolygon({{24, 36}, {28, 31}, {32, 36}}, Rgb{255, 220, 90});
    c.FillRect(16, 16, 40, 28, kIron);
    c.FillRect(14, 16, 42, 18, kIronDark);
    c.Line(22, 12, 24, 4, kLinen); // steam
    c.Line(32, 12, 30, 5, kLinen);
}

// Kind 16: the recreation room: a table with cards, dice and a mug.
void RecreationRoom(Canvas& c)
{
    Room(c, kWall);
    Table(c, 6, 50, 30);
    c.FillRect(12, 25, 18, 30, kLinen);
    c.FillRect(20, 24, 26, 30, kLinen);
    c.Plot(15, 27, kCloth);
    c.Plot(23, 27, kInkLine);
    c.FillRect(30, 26, 34, 30, kLinen);
    c.FillRect(38, 20, 46, 30, kPaper);
    c.Line(46, 22, 48, 27, kPaper);
    c.FillRect(38, 20, 46, 22, kLinen); // the foam
}

// Kind 17: the animal room: a hen in its coop.
void AnimalRoom(Canvas& c)
{
    Room(c, kWallHold);
    c.FillRect(4, 40, 52, 47, Rgb{214, 190, 90}); // straw
    c.FillCircle(26, 32, 8, kLinen);
    c.FillCircle(34, 24, 4, kLinen);
    c.FillRect(37, 24, 41, 26, kFire);
    c.Plot(34, 23, kInkLine);
    c.FillRect(32, 19, 35, 21, kCloth);
    for (int x = 6; x < 52; x += 8)
        c.Line(x, 8, x, 46, kTimberDark);
}

// Kind 18: the chapel: an altar with its candles under a window.
void Chapel(Canvas& c)
{
    Room(c, kWallOfficer);
    c.FillRect(22, 6, 34, 22, Rgb{120, 170, 220});
    c.FrameRect(22, 6, 34, 22, kGilt);
    c.FillRect(12, 32, 44, 47, kLinen);
    c.FillRect(12, 32, 44, 35, kGilt);
    c.FillRect(16, 24, 18, 32, kLinen);
    c.FillRect(38, 24, 40, 32, kLinen);
    c.Plot(17, 22, kFire);
    c.Plot(39, 22, kFire);
    c.FillRect(27, 24, 29, 32, kGilt);
    c.FillRect(25, 26, 31, 28, kGilt);
}

// Kind 19: the staff room: a map on the wall with its pins, a table.
void StaffRoom(Canvas& c)
{
    Room(c, kWallOfficer);
    c.FillRect(8, 6, 48, 24, kPaper);
    c.FrameRect(8, 6, 48, 24, kTimberDark);
    c.FillPolygon({{12, 10}, {24, 9}, {26, 18}, {14, 20}}, kGreen);
    c.FillPolygon({{32, 12}, {44, 10}, {42, 20}}, kGreen);
    c.FillCircle(20, 14, 1, kCloth);
    c.FillCircle(38, 15, 1, kCloth);
    Table(c, 8, 48, 34);
}

// Kind 20: the accounts room: the ledger, the scales and the coins.
void AccountsRoom(Canvas& c)
{
    Room(c, kWallOfficer);
    Table(c, 4, 52, 32);
    c.FillRect(8, 26, 24, 32, Rgb{120, 40, 40});
    c.FillRect(9, 27, 23, 29, kPaper);
    c.Line(38, 14, 38, 31, kBrass);
    c.Line(30, 16, 46, 16, kBrass);
    c.Line(30, 16, 28, 22, kBrass);
    c.Line(46, 16, 48, 22, kBrass);
    c.FillRect(26, 22, 32, 24, kBrass);
    c.FillRect(44, 22, 50, 24, kBrass);
    Coin(c, 44, 28);
    Coin(c, 30, 29);
}

// Kinds 21 and 22: the extra hold: a hold full of sacks.
void ExtraHold(Canvas& c)
{
    Room(c, kWallHold);
    for (int i = 0; i < 3; ++i) {
        c.FillCircle(12 + 16 * i, 38, 8, Rgb{200, 176, 120});
        c.Line(12 + 16 * i, 30, 12 + 16 * i, 27, kRope);
    }
    c.FillCircle(20, 24, 8, Rgb{186, 160, 106});
    c.FillCircle(36, 24, 8, Rgb{186, 160, 106});
}

// The rigs of a mast on the deck plan (29 lateen, 30 square) and its two
// added sails (31 the top sail above it, 32 the stay sail before it).
template <bool Square>
void DeckRig(Canvas& c)
{
    Spar(c, 27, 0, 27, 55);
    if (Square) {
        Spar(c, 6, 8, 48, 8);
        Sail(c, {{8, 9}, {46, 9}, {49, 44}, {5, 44}});
        Spar(c, 4, 44, 50, 44);
    } else {
        Spar(c, 4, 50, 48, 2);
        Sail(c, {{30, 6}, {46, 4}, {29, 50}, {8, 48}});
    }
}

void DeckTopSail(Canvas& c)
{
    Spar(c, 27, 0, 27, 55);
    Spar(c, 12, 14, 42, 14);
    Sail(c, {{14, 15}, {40, 15}, {43, 48}, {11, 48}});
}

void DeckStaySail(Canvas& c)
{
    c.Line(55, 2, 2, 54, kRope);
    Sail(c, {{54, 6}, {54, 50}, {8, 50}});
}

// The frame that marks a cabin: a gold outline, see-through inside.
void CabinFrame(Canvas& c)
{
    c.FrameRect(0, 0, 56, 56, kGilt, 3);
    c.FrameRect(1, 1, 55, 55, kBrass);
    RoundCorners(c);
}

// The panel behind the posts screen's row of buttons and the plate behind
// its mode name.
void ButtonPanel(Canvas& c)
{
    NavyPanel(c, RECT{0, 0, c.Width(), c.Height()}, false);
    RoundCorners(c);
}

void NamePlate(Canvas& c)
{
    NavyPanel(c, RECT{0, 0, c.Width(), c.Height()}, false);
    RoundCorners(c);
}

// The remodelling screen's panels: the screen writes the amounts, the name,
// the cannons' name and the cost panel's own caption over them.
constexpr char kGoldCaption[] = "소지금";
constexpr char kDaysCaption[] = "기간";
constexpr char kNoCaption[] = "";
template <const char* Caption>
void RemodelPanel(Canvas& c)
{
    NavyPanel(c, RECT{0, 0, c.Width(), c.Height()}, false);
    RoundCorners(c);
    if (Caption[0])
        Text(c, 21, 3, Caption);
}

// A small figure standing (for the posts screen's buttons).
void Figure(Canvas& c, int x, int y, Rgb coat)
{
    c.FillCircle(x, y, 4, Rgb{226, 186, 140});
    c.FillRect(x - 5, y + 5, x + 6, y + 17, coat);
    c.FillRect(x - 4, y + 17, x - 1, y + 24, kTimberDark);
    c.FillRect(x + 2, y + 17, x + 5, y + 24, kTimberDark);
}

// The mode button: placing (a hand carrying a figure to a cabin) and
// information (a figure under a magnifying glass).
void ButtonBack(Canvas& c)
{
    WoodFace(c, RECT{0, 0, 48, 48}, Face::kNormal);
    RoundCorners(c);
}

void PlacingMode(Canvas& c)
{
    ButtonBack(c);
    c.FrameRect(28, 20, 44, 40, kTimberDark, 2);
    Figure(c, 14, 10, kCloth);
    Arrow(c, RECT{22, 26, 30, 34}, Dir::kRight, kGoldLight);
}

void InformationMode(Canvas& c)
{
    ButtonBack(c);
    Figure(c, 18, 12, kBlue);
    c.Circle(30, 22, 9, kIronDark);
    c.Circle(30, 22, 8, kIronLight);
    c.Line(36, 29, 44, 40, kTimberDark);
    c.Line(37, 29, 45, 40, kTimberDark);
}

// The no-post button: a bench with the unplaced waiting on it, or empty.
template <bool Waiting>
void NoPost(Canvas& c)
{
    ButtonBack(c);
    c.FillRect(6, 34, 42, 38, kTimberDark);
    c.FillRect(8, 38, 11, 44, kTimberDark);
    c.FillRect(37, 38, 40, 44, kTimberDark);
    if (Waiting) {
        Figure(c, 16, 8, kCloth);
        Figure(c, 32, 8, kGreen);
    }
}

const std::vector<ui::Entry>& DeckEntries()
{
    static const std::vector<ui::Entry> entries = {
        {0, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "cabin 0: the foot of a mast, its yard furled", "deck plan", MastFoot},
        {1, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "cabin 1: the lookout's barrel", "deck plan", LookoutPost},
        {2, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 2: the open deck, rope and bucket", "deck plan", OpenDeck},
        {3, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 3: the survey room, chart and dividers", "deck plan", SurveyRoom},
        {4, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 4: the helm, the wheel", "deck plan", Helm},
        {5, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 5: the captain's cabin, desk and flag", "deck plan", CaptainCabin},
        {6, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 6: the first mate's cabin, log and bunk", "deck plan", FirstMateCabin},
        {7, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 7: the marines' room, the arms rack", "deck plan", MarinesRoom},
        {8, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 8: the gun deck, a cannon at its port", "deck plan", GunDeck},
        {9, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 9: the supply store, barrels", "deck plan", SupplyStore},
        {10, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 10: the cargo hold, crates", "deck plan", CargoHold},
        {11, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 11: an oar bench", "deck plan", OarBench},
        {12, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 12: a private room, hammock and chest", "deck plan", PrivateRoom},
        {13, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 13: the timber room, planks and saw", "deck plan", TimberRoom},
        {14, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 14: the infirmary, cot and bottles", "deck plan", Infirmary},
        {15, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 15: the galley, a pot on the fire", "deck plan", Galley},
        {16, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 16: the recreation room, cards and a mug", "deck plan", RecreationRoom},
        {17, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 17: the animal room, a hen in its coop", "deck plan", AnimalRoom},
        {18, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 18: the chapel, altar and candles", "deck plan", Chapel},
        {19, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 19: the staff room, a map on the wall", "deck plan", StaffRoom},
        {20, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabin 20: the accounts room, ledger and scales", "deck plan", AccountsRoom},
        {21, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: spritsail on its bowsprit", "ship list (bow)", Spritsail},
        {22, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: jigger spanker", "ship list (stern)", JiggerSpanker},
        {23, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: armour 1 (an iron plate)", "ship list", Armour<false>},
        {24, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: armour 2 (a double plate)", "ship list", Armour<true>},
        {25, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: bow gun, pointing forward", "ship list (bow)", BowGun},
        {26, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: stern gun, pointing aft", "ship list (stern)", SternGun},
        {27, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "part: ram", "ship list (bow)", Ram},
        {28, Form::kBitmapFile, 56, 56, Key::kOpaque, "cabins 21 and 22: the extra hold, sacks", "deck plan", ExtraHold},
        {29, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "a mast, lateen rig", "deck plan (look, remodel)", DeckRig<false>},
        {30, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "a mast, square rig", "deck plan (look, remodel)", DeckRig<true>},
        {31, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "the top sail over a mast", "deck plan's sail buttons", DeckTopSail},
        {32, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "the stay sail before a mast", "deck plan's sail buttons", DeckStaySail},
        {33, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, lateen", "ship list", Mast<false, false, false>},
        {34, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, lateen with a top sail", "ship list", Mast<false, true, false>},
        {35, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, square rig", "ship list", Mast<true, false, false>},
        {36, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, square rig with a top sail", "ship list", Mast<true, true, false>},
        {37, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, square rig with a stay sail", "ship list", Mast<true, false, true>},
        {38, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mast, square rig with top and stay sails", "ship list",
         Mast<true, true, true>},
        {39, Form::kBitmapFile, 144, 40, Key::kSeeThrough, "gold panel \"소지금\"", "remodel screen", RemodelPanel<kGoldCaption>},
        {40, Form::kBitmapFile, 144, 40, Key::kSeeThrough, "cost panel (its caption written by the screen)", "remodel screen", RemodelPanel<kNoCaption>},
        {41, Form::kBitmapFile, 64, 40, Key::kSeeThrough, "days panel \"기간\"", "remodel screen", RemodelPanel<kDaysCaption>},
        {42, Form::kBitmapFile, 160, 16, Key::kSeeThrough, "ship name panel", "remodel screen", RemodelPanel<kNoCaption>},
        {43, Form::kBitmapFile, 160, 16, Key::kSeeThrough, "cannon type panel", "remodel screen", RemodelPanel<kNoCaption>},
        {44, Form::kBitmapFile, 56, 56, Key::kSeeThrough, "the frame marking a cabin", "posts and remodel screens", CabinFrame},
        {46, Form::kBitmapFile, 416, 32, Key::kSeeThrough, "the panel behind the row of buttons", "posts screen", ButtonPanel},
        {47, Form::kBitmapFile, 96, 32, Key::kSeeThrough, "the plate behind the mode's name", "posts screen", NamePlate},
        {48, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mode button: placing (a figure carried to a cabin)", "posts screen", PlacingMode},
        {49, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "mode button: information (a magnifying glass)", "posts screen", InformationMode},
        {50, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "no-post button: the unplaced on their bench", "posts screen", NoPost<true>},
        {51, Form::kBitmapFile, 48, 48, Key::kSeeThrough, "no-post button: the bench empty", "posts screen", NoPost<false>},
    };
    return entries;
}

} // namespace

bool WriteDeckScreenPictures(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "deckscrn.tv4", DeckEntries()); }

} // namespace sample
