// The plaza's pictures, painted from a table of six street looks: the
// houses' walls and roofs, the paving, the sky and the shops' awnings of
// the towns of each picture set.
#include "tools/sample/PlazaPictures.h"

#include "tools/datakit/PictureWriter.h"
#include "tools/sample/UiPictureKit.h"

#include <string>
#include <vector>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Mix;
using datakit::Rgb;
using ui::kKey;

// Paints a street and a shop front for each of six looks, plus the command buttons, the frame
// round the street and the lamp posts before it. DrawPlazaStreet and DrawPlazaShop can be called
// directly with a set number and return a finished canvas. For the archive, small template
// wrappers bind the set or the button state, and PlazaEntries lists them for WritePlazaPictures.
// The sizes below are shared by the painters and the table, so the two agree.
constexpr int kStreetW = 464, kStreetH = 320;
constexpr int kShopW = 80, kShopH = 48;
constexpr int kButtonSize = 64;
// Where the street lies in the frame (the frame's top-left at (16,16)).
constexpr int kStreetTop = 23;

// Chooses the branch in PaintHouse that draws the roof's shape; the colour comes from the look.
enum class Roof { kGable, kFlat, kDome, kCurved };

// The looks are filled in by position, so a new or moved field means changing all the rows of
// kLooks. The colours, from sky to awningStripe, come in the order in which they are declared.
struct SStreetLook {
    const char* what;
    Rgb sky, wall, wallShade, roof, window, paving, pavingLine, awning, awningStripe;
    // The shape of the roof, while the field without the underscore is its colour.
    Roof roof_;
    // The height of the lower houses; DrawPlazaStreet adds a storey to every second one.
    int storeys;
};

// Set 0 the towns of the north and west, 1 the south's white towns, 2 the
// Indian coasts, 3 the far east's, 4 and 5 the two eastern kingdoms.
constexpr SStreetLook kLooks[kPlazaPictureSets] = {
    {"timber houses with red tiled gables", {150, 190, 230}, {222, 206, 170}, {170, 150, 118}, {170, 70, 50},
     {70, 90, 120}, {160, 150, 136}, {120, 112, 100}, {180, 40, 40}, {240, 230, 210}, Roof::kGable, 2},
    {"white flat-roofed houses round a sunny square", {120, 180, 240}, {244, 240, 226}, {200, 192, 170},
     {210, 200, 180}, {60, 80, 110}, {214, 190, 140}, {176, 150, 104}, {40, 110, 170}, {240, 240, 240}, Roof::kFlat, 2},
    {"ochre walls under domes", {130, 176, 220}, {214, 170, 110}, {170, 126, 76}, {236, 226, 200}, {80, 50, 40},
     {196, 160, 110}, {150, 116, 74}, {200, 120, 30}, {250, 220, 120}, Roof::kDome, 2},
    {"wooden houses under curved grey tiles", {160, 196, 220}, {180, 140, 96}, {130, 96, 60}, {80, 86, 96},
     {230, 220, 190}, {150, 140, 120}, {110, 100, 86}, {60, 60, 70}, {220, 200, 160}, Roof::kCurved, 2},
    {"plastered houses with dark tiled roofs", {170, 200, 226}, {236, 228, 206}, {190, 180, 156}, {50, 60, 70},
     {120, 80, 50}, {170, 156, 130}, {130, 118, 96}, {30, 60, 110}, {230, 230, 220}, Roof::kCurved, 1},
    {"red lacquered halls with green tiles", {166, 198, 230}, {176, 52, 40}, {130, 36, 30}, {50, 110, 80},
     {230, 200, 120}, {164, 150, 130}, {124, 110, 94}, {190, 150, 40}, {160, 40, 30}, Roof::kCurved, 1},
};

// Builds a house upward from its foot: with base 112, two storeys put the wall's top at 60 and
// three at 34. Even the gable's 28 pixels on top of three storeys end at y = 6, inside the
// picture.
void PaintHouse(Canvas& c, const SStreetLook& l, int left, int right, int base, int storeys)
{
    constexpr int kStorey = 26;
    const int top = base - kStorey * storeys;
    c.FillRect(left, top, right, base, l.wall);
    c.FillRect(right - 4, top, right, base, l.wallShade);
    // A window is drawn only where it ends short of the shaded strip. A house from 4 to 70 gets
    // windows at 12 and 34; one at 56 would end at 68, past the limit of 66.
    for (int s = 0; s < storeys; ++s)
        for (int x = left + 8; x + 12 < right - 4; x += 22)
            c.FillRect(x, top + 6 + kStorey * s, x + 12, top + 20 + kStorey * s, l.window);
    switch (l.roof_) {
    case Roof::kGable:
        c.FillPolygon({{left - 4, top}, {(left + right) / 2, top - 28}, {right + 4, top}}, l.roof);
        break;
    case Roof::kFlat:
        c.FillRect(left - 2, top - 4, right + 2, top, l.roof);
        break;
    // The whole disc is painted, so its lower half lies over the slab and the top of the wall. For
    // a house 66 wide the radius is 66 / 4 = 16.
    case Roof::kDome:
        c.FillRect(left - 2, top - 4, right + 2, top, l.wallShade);
        c.FillCircle((left + right) / 2, top - 4, (right - left) / 4, l.roof);
        break;
    case Roof::kCurved:
        // These eaves reach ten pixels past the walls, the furthest of the four roofs. In the
        // street that ends at x + 80, two pixels before the next house's wall at x + 82.
        c.FillPolygon({{left - 10, top + 2}, {left + 6, top - 16}, {right - 6, top - 16}, {right + 10, top + 2}},
                      l.roof);
        c.Line(left - 10, top + 2, right + 10, top + 2, Mix(l.roof, {0, 0, 0}, 90));
        break;
    }
}

} // namespace

// Paints from back to front: sky, houses, paving, well. The houses' feet and the paving's upper
// edge share y = 112, so no sky shows between them. At a step of 78 pixels six houses fit, the
// last from 394 to 460.
Canvas DrawPlazaStreet(int set)
{
    // A number outside the table, such as -1, falls back to set 0 instead of reading past the
    // array.
    const SStreetLook& l = kLooks[set < 0 || set >= kPlazaPictureSets ? 0 : set];
    Canvas c(kStreetW, kStreetH, l.sky);
    // Two bands with growing weights of white make the sky paler toward the horizon.
    c.FillRect(0, 40, kStreetW, 90, Mix(l.sky, {255, 255, 255}, 60));
    c.FillRect(0, 90, kStreetW, 112, Mix(l.sky, {255, 255, 255}, 120));
    // The houses behind the shops, alternately a storey higher.
    for (int i = 0, x = 0; x < kStreetW; ++i, x += 78)
        PaintHouse(c, l, x + 4, x + 70, 112, l.storeys + (i % 2));
    // The paving, its joints in rows that widen toward the front.
    c.FillRect(0, 112, kStreetW, kStreetH, l.paving);
    // The step uses the old row before it is raised, so the lines fall at 118, 126, 134, 143, 152
    // and so on, a pixel further apart after every two rows.
    for (int y = 118, row = 0; y < kStreetH; y += 8 + row / 2, ++row) {
        c.Line(0, y, kStreetW - 1, y, l.pavingLine);
        // Odd rows start 12 pixels in, which staggers the stones like brickwork. Their width grows
        // with the row as well, from 24 in row 0 to 34 in row 10.
        for (int x = (row % 2) * 12; x < kStreetW; x += 24 + row)
            c.Line(x, y, x, y + 6 + row / 2, l.pavingLine);
    }
    // A well in the middle of the square.
    c.FillCircle(232, 290, 22, l.pavingLine);
    c.FillCircle(232, 290, 16, {60, 100, 150});
    // Comes after all the painting, so nothing here can cover what it puts on the canvas. The
    // street, the shops and the buttons, all opaque entries, end this way; the two see-through
    // pictures don't.
    ui::MarkCorners(c);
    return c;
}

// Uses the same fallback to set 0 as the street. The canvas starts in the shade colour, so
// insetting the wall by two pixels leaves a dark edge at both sides.
Canvas DrawPlazaShop(int set)
{
    const SStreetLook& l = kLooks[set < 0 || set >= kPlazaPictureSets ? 0 : set];
    Canvas c(kShopW, kShopH, l.wallShade);
    c.FillRect(2, 10, kShopW - 2, kShopH, l.wall);
    // The striped awning.
    for (int x = 0; x < kShopW; x += 10)
        c.FillRect(x, 0, x + 5, 12, l.awning), c.FillRect(x + 5, 0, x + 10, 12, l.awningStripe);
    // Half-round tips for the awning, centred on its lower edge where the two stripe colours meet,
    // at x = 5, 15 and so on to 75.
    for (int x = 0; x < kShopW; x += 10)
        c.FillCircle(x + 5, 12, 4, l.awning);
    // The door on the left, the window for the goods on the right.
    c.FillRect(10, 20, 30, kShopH, Mix(l.wallShade, {0, 0, 0}, 100));
    c.FillRect(26, 32, 28, 35, {220, 190, 80});
    c.FillRect(44, 14, 76, 42, l.wallShade);
    c.FillRect(46, 16, 74, 40, {240, 232, 210});
    // Painted after the door and therefore across its lowest six rows.
    c.FillRect(2, 42, 42, kShopH, Mix(l.wall, {0, 0, 0}, 60));
    ui::MarkCorners(c);
    return c;
}

namespace {

enum class Sign { kLeave, kAdvertise, kHandOut };

// All the sign's coordinates carry d, so a pressed button shows the same sign two pixels further
// right and down. A new sign has to add d to both axes too, or it would stand still when pressed.
Canvas DrawButton(Sign sign, bool pressed)
{
    Canvas c(kButtonSize, kButtonSize, ui::kWood);
    ui::WoodFace(c, RECT{0, 0, kButtonSize, kButtonSize}, pressed ? ui::Face::kPressed : ui::Face::kNormal);
    const int d = pressed ? 2 : 0;
    switch (sign) {
    case Sign::kLeave: // a doorway with an arrow out of it
        c.FillRect(14 + d, 12 + d, 34 + d, 52 + d, ui::kWoodDark);
        // The light inside runs down to the same row as the dark surround, so the doorway has no
        // sill.
        c.FillRect(18 + d, 16 + d, 30 + d, 52 + d, {250, 220, 140});
        ui::Arrow(c, RECT{34 + d, 24 + d, 54 + d, 44 + d}, ui::Dir::kRight, ui::kGoldLight);
        break;
    case Sign::kAdvertise: // a herald's horn with a banner
        // The horn widens from 8 pixels at the mouthpiece to 28 at the bell, where the banner
        // begins.
        c.FillPolygon({{12 + d, 28 + d}, {40 + d, 16 + d}, {40 + d, 44 + d}, {12 + d, 36 + d}}, ui::kGold);
        c.FillRect(8 + d, 28 + d, 14 + d, 36 + d, ui::kGoldDark);
        c.FillRect(40 + d, 18 + d, 52 + d, 40 + d, ui::kRed);
        c.Line(42 + d, 22 + d, 50 + d, 22 + d, ui::kWhite);
        c.Line(42 + d, 28 + d, 50 + d, 28 + d, ui::kWhite);
        break;
    case Sign::kHandOut: // a full sack and a crate
        c.FillRect(10 + d, 34 + d, 30 + d, 52 + d, ui::kWoodLight);
        c.FrameRect(10 + d, 34 + d, 30 + d, 52 + d, ui::kWoodDark);
        c.FillCircle(40 + d, 38 + d, 14, ui::kParchmentDark);
        c.FillRect(36 + d, 20 + d, 44 + d, 26 + d, ui::kParchmentEdge);
        break;
    }
    ui::MarkCorners(c);
    return c;
}

// The frame round the street and the panel for the buttons below it.
Canvas DrawFrame()
{
    Canvas c(464, 448, ui::kNavy);
    ui::NavyPanel(c, RECT{0, 0, 464, 448});
    // The opening for the street, rows 23 to 342, filled with the key colour so that the street
    // shows through. The 105 rows from 343 down remain for the buttons.
    c.FillRect(0, kStreetTop, 464, kStreetTop + kStreetH, kKey);
    c.FrameRect(0, kStreetTop - 2, 464, kStreetTop + kStreetH + 2, ui::kGold, 2);
    // The navy panel has painted over the corner, so its pixel is set back to the key colour.
    c.Plot(0, 0, kKey);
    return c;
}

// What stands before the crowd: lamp posts at both sides of the street.
Canvas DrawForeground(const SStreetLook& l)
{
    // Starts fully in the key colour, and the posts and the strip leave the top-left pixel alone,
    // so it needs no Plot as in DrawFrame.
    Canvas c(kStreetW, kStreetH, kKey);
    for (int x : {6, kStreetW - 14}) {
        c.FillRect(x + 3, 180, x + 7, kStreetH, {40, 40, 44});
        // The lamp overlaps the post by two rows, 180 and 181, and is drawn second so that the
        // post doesn't show in it.
        c.FillRect(x, 170, x + 10, 182, {240, 210, 110});
        c.FrameRect(x, 170, x + 10, 182, {40, 40, 44});
    }
    c.FillRect(0, kStreetH - 6, kStreetW, kStreetH, l.pavingLine);
    return c;
}

} // namespace

namespace {

// The assignment replaces the canvas that was passed in, so the picture's size comes from the Draw
// function. The size in the table row must be the same.
template <int S>
void Street(Canvas& c)
{
    c = DrawPlazaStreet(S);
}
template <int S>
void Shop(Canvas& c)
{
    c = DrawPlazaShop(S);
}
template <Sign S, bool P>
void Command(Canvas& c)
{
    c = DrawButton(S, P);
}
void Frame(Canvas& c) { c = DrawFrame(); }
// One foreground serves all the sets, so its bottom strip has the paving line colour of set 0 in
// every town.
void Foreground(Canvas& c) { c = DrawForeground(kLooks[0]); }

using ui::Form;
using ui::Key;
constexpr const char* kReader = "the plaza";

// Streets are at 8 + set and shops at 14 + set, so set 3 has entries 11 and 17. The shops follow
// the last street directly, and a seventh set would shift their numbers. Each pressed button comes
// right after its normal face.
const std::vector<ui::Entry>& PlazaEntries()
{
    static const std::vector<ui::Entry> entries = {
        {0, Form::kIndexed, 64, 64, Key::kOpaque, "\"광장에서 나간다\" (leave), normal", kReader, Command<Sign::kLeave, false>},
        {1, Form::kIndexed, 64, 64, Key::kOpaque, "leave, pressed", kReader, Command<Sign::kLeave, true>},
        {2, Form::kIndexed, 64, 64, Key::kOpaque, "\"선전한다\" (advertise), normal", kReader, Command<Sign::kAdvertise, false>},
        {3, Form::kIndexed, 64, 64, Key::kOpaque, "advertise, pressed", kReader, Command<Sign::kAdvertise, true>},
        {4, Form::kIndexed, 64, 64, Key::kOpaque, "\"교역품 배포\" (hand out), normal", kReader, Command<Sign::kHandOut, false>},
        {5, Form::kIndexed, 64, 64, Key::kOpaque, "hand out, pressed", kReader, Command<Sign::kHandOut, true>},
        {6, Form::kIndexed, 464, 448, Key::kSeeThrough, "the frame round the street", kReader, Frame},
        {7, Form::kIndexed, kStreetW, kStreetH, Key::kSeeThrough, "lamp posts before the crowd", kReader, Foreground},
        {8, Form::kIndexed, kStreetW, kStreetH, Key::kOpaque, "street of set 0", kReader, Street<0>},
        {9, Form::kIndexed, kStreetW, kStreetH, Key::kOpaque, "street of set 1", kReader, Street<1>},
        {10, Form::kIndexed, kStreetW, kStreetH, Key::kOpaque, "street of set 2", kReader, Street<2>},
        {11, Form::kIndexed, kStreetW, kStreetH, Key::kOpaque, "street of set 3", kReader, Street<3>},
        {12, Form::kIndexed, kStreetW, kStreetH, Key::kOpaque, "street of set 4", kReader, Street<4>},
        {13, Form::kIndexed, kStreetW, kStreetH, Key::kOpaque, "street of set 5", kReader, Street<5>},
        {14, Form::kIndexed, kShopW, kShopH, Key::kOpaque, "shop of set 0", kReader, Shop<0>},
        {15, Form::kIndexed, kShopW, kShopH, Key::kOpaque, "shop of set 1", kReader, Shop<1>},
        {16, Form::kIndexed, kShopW, kShopH, Key::kOpaque, "shop of set 2", kReader, Shop<2>},
        {17, Form::kIndexed, kShopW, kShopH, Key::kOpaque, "shop of set 3", kReader, Shop<3>},
        {18, Form::kIndexed, kShopW, kShopH, Key::kOpaque, "shop of set 4", kReader, Shop<4>},
        {19, Form::kIndexed, kShopW, kShopH, Key::kOpaque, "shop of set 5", kReader, Shop<5>},
    };
    return entries;
}

} // namespace

bool WritePlazaPictures(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "PLAZA.TV4", PlazaEntries()); }

} // namespace sample
