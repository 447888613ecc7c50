// "OcFrm.tv4": the ocean screen's frame and instruments. The frame pieces
// round the sea view, the right-hand panel while sailing and in battle
// (the compass rose and the wheel's rim are part of it), the textures the
// compass and the wheel turn (the flagship seen from above, its sail
// square and at an angle, the wind arrow; the wheel and the anchor), the
// speed bar, the panel's buttons (sails, battle, search, anchor, sail
// area, the automatic modes) and the durability bars.
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

#include <cmath>

namespace sample {
namespace {

using namespace ui;

// Paints the sea screen's pictures with plain canvas calls and lists them in one static table,
// which WriteOceanFrame passes to the shared archive writer. A table row ties an entry number and
// a picture size to a painter, and a painter receives nothing but the canvas. Whatever else it
// needs, such as sailing or battle, the sign, the button face, the label or the bar colour, is
// therefore bound beforehand by a thin wrapper or by template arguments. Several painters use
// fixed coordinates, so their drawing and the size in their row have to change together.
constexpr Rgb kSea{36, 70, 120};
constexpr Rgb kSail{244, 240, 226};
constexpr Rgb kHull{120, 72, 34};
constexpr Rgb kBattleTrim{170, 40, 36};

// The compass rose and the wheel's rim sit where the compass and the wheel
// turn (their sprites cover (48,248) and (48,344) of the panel).
void Instruments(Canvas& c, bool battle)
{
    // The panel covers the whole canvas, so it has to come before the trim, the sunken fields and
    // the instruments.
    NavyPanel(c, RECT{0, 0, 160, 480});
    if (battle)
        c.FrameRect(2, 2, 158, 478, kBattleTrim, 2);
    Sunken(c, RECT{16, 4, 156, 188}, kNavyDeep);
    // The rose: a sea-blue disc with the four points.
    c.FillCircle(88, 288, 39, kGoldDark);
    // A disc of radius 36 over one of radius 39 leaves a gold rim three pixels wide. The centre
    // lies 40 pixels right of and below the compass sprite's corner: 48 + 40 = 88 and 248 + 40 =
    // 288. Move the sprite and this centre has to follow.
    c.FillCircle(88, 288, 36, kSea);
    c.Circle(88, 288, 30, kNavyLine);
    // Quarter turns clockwise from the top. The canvas's y grows downward, hence the negated
    // cosine: i = 0 gives (0, -36), straight up, and i = 1 gives (36, 0), to the right.
    for (int i = 0; i < 4; ++i) {
        const double a = i * 3.14159265358979 / 2;
        int dx = int(std::lround(std::sin(a) * 36)), dy = int(std::lround(-std::cos(a) * 36));
        c.Line(88, 288, 88 + dx, 288 + dy, kNavyLine);
    }
    // Drawn after the lines, as the letter stands at the tip of the upper one, which ends at y =
    // 288 - 36 = 252.
    Text(c, 85, 250, "N", kGoldLight);
    // The wheel's well.
    c.FillCircle(88, 384, 39, kGoldDark);
    // The same 40-pixel rule holds here: the wheel's sprite starts at (48,344), so the well's
    // centre is (88,384).
    c.FillCircle(88, 384, 36, kNavyDeep);
    Sunken(c, RECT{16, 464, 160, 480}, kSlot);
}

// The table needs painters that take just a canvas, so these two fix the battle flag.
void Sailing(Canvas& c) { Instruments(c, false); }
void Battle(Canvas& c) { Instruments(c, true); }

// The compass texture (128 x 128): the flagship from above at (80,48)-
// (128,128), bow up; the sail square to the hull at (0,0)-(64,32) and
// turned at (0,32)-(64,64); the wind arrow at (88,0)-(128,40).
void CompassTexture(Canvas& c)
{
    // The bow and the hull's middle are at x = 104, halfway between 80 and 128, so the ship stays
    // centred in its part of the texture when turned.
    c.FillPolygon({{104, 52}, {116, 72}, {116, 120}, {92, 120}, {92, 72}}, kHull);
    c.FillRect(100, 80, 108, 112, kWoodLight);
    c.FillRect(2, 12, 62, 20, kSail);
    c.FillRect(2, 14, 62, 16, kWoodDark);
    // The slanted sail drops ten pixels from left to right and still ends at y = 56, inside its
    // own strip of rows 32 to 64.
    c.FillPolygon({{4, 40}, {60, 50}, {60, 56}, {4, 46}}, kSail);
    // The arrow points up and is centred on (108,20), the middle of its 40-pixel square.
    c.FillPolygon({{108, 2}, {124, 22}, {112, 22}, {112, 38}, {104, 38}, {104, 22}, {92, 22}}, kGoldLight);
}

void WheelTexture(Canvas& c)
{
    c.FillCircle(32, 32, 22, kWoodDark);
    // Punching a key-coloured hole into the wooden disc leaves a ring four pixels wide. It must
    // happen before the spokes are drawn, or it would wipe out their inner part.
    c.FillCircle(32, 32, 18, kKey);
    for (int i = 0; i < 8; ++i) {
        // Spokes are 30 long and the rim's radius is 22, so their ends stick out as handles. For i
        // = 1 both offsets round from 21.2 to 21, which puts the knob at (53,11).
        const double a = i * 3.14159265358979 / 4;
        int dx = int(std::lround(std::sin(a) * 30)), dy = int(std::lround(-std::cos(a) * 30));
        c.Line(32, 32, 32 + dx, 32 + dy, kWood);
        c.FillCircle(32 + dx, 32 + dy, 2, kWoodLight);
    }
    c.FillCircle(32, 32, 5, kGold);
    // The top spoke marked, so the turn shows.
    c.FillCircle(32, 2, 2, kRed);
}

void AnchorTexture(Canvas& c)
{
    c.Circle(32, 10, 5, kGreyLight);
    c.FillRect(30, 14, 34, 52, kGreyLight);
    c.FillRect(20, 20, 44, 24, kGreyLight);
    // The arms are a half circle of radius 22 flattened to a third: y is 44 at x = 10 and 54, and
    // 44 + 7 = 51 at x = 32. Neighbouring columns differ by two rows at most, so the four-pixel
    // slices join without gaps. The max keeps the square root from a negative value should the
    // range be widened.
    for (int x = 10; x <= 54; ++x) {
        int y = 44 + int(std::lround(std::sqrt(std::max(0.0, 22.0 * 22 - (x - 32.0) * (x - 32.0))) / 3));
        c.FillRect(x, y - 2, x + 1, y + 2, kGreyLight);
    }
    c.FillPolygon({{6, 40}, {14, 40}, {10, 48}}, kGreyLight);
    c.FillPolygon({{50, 40}, {58, 40}, {54, 48}}, kGreyLight);
}

void SpeedBar(Canvas& c)
{
    // The blend weight runs from 0 in the first column to 255 in the last; at width 144, column 71
    // gets 71 * 255 / 143 = 126. The width must be more than 1, because the divisor is the width
    // less one.
    for (int x = 0; x < c.Width(); ++x)
        c.FillRect(x, 2, x + 1, 14, Mix(Rgb{40, 160, 220}, Rgb{240, 240, 255}, x * 255 / (c.Width() - 1)));
}

void TopFrame(Canvas& c)
{
    Bands(c, RECT{0, 0, c.Width(), c.Height()}, kWoodLight, kWoodDark, 4);
    // The gold line lies on the edge that faces the sea view: at the bottom here, at the right in
    // SideFrame and at the top in BottomFrame.
    c.FillRect(0, c.Height() - 2, c.Width(), c.Height(), kGoldDark);
}
void SideFrame(Canvas& c)
{
    c.Fill(kWood);
    c.FillRect(c.Width() - 2, 0, c.Width(), c.Height(), kGoldDark);
}
void BottomFrame(Canvas& c)
{
    Bands(c, RECT{0, 0, c.Width(), c.Height()}, kWoodDark, kWood, 3);
    c.FillRect(0, 0, c.Width(), 2, kGoldDark);
}

// The panel's buttons: a wooden face with an arrow or a small sign.
enum Sign { kSailLeft, kSailRight, kCannon, kGlass, kAnchor, kSailing, kFullSail, kHalfSail };

void Draw(Canvas& c, Sign sign, Face face)
{
    WoodFace(c, RECT{0, 0, c.Width(), c.Height()}, face);
    MarkCorners(c);
    // A pressed sign moves one pixel right and down. On a 32 x 24 button the centre goes from
    // (16,12) to (17,13), and since the signs are placed from cx and cy, they follow.
    const int d = face == Face::kPressed ? 1 : 0, cx = c.Width() / 2 + d, cy = c.Height() / 2 + d;
    switch (sign) {
    case kSailLeft: Arrow(c, RECT{cx - 12, cy - 7, cx + 2, cy + 7}, Dir::kLeft, kGoldLight); break;
    case kSailRight: Arrow(c, RECT{cx - 2, cy - 7, cx + 12, cy + 7}, Dir::kRight, kGoldLight); break;
    case kCannon:
        c.FillRect(cx - 10, cy - 3, cx + 8, cy + 3, kGreyDark);
        c.FillCircle(cx - 6, cy + 5, 4, kWoodDark);
        break;
    case kGlass:
        c.Circle(cx - 2, cy - 2, 6, kGoldLight);
        c.Line(cx + 2, cy + 2, cx + 9, cy + 9, kGoldLight);
        break;
    case kAnchor:
        c.FillRect(cx - 1, cy - 8, cx + 1, cy + 7, kGreyLight);
        c.FillRect(cx - 6, cy + 5, cx + 6, cy + 7, kGreyLight);
        break;
    case kSailing: Arrow(c, RECT{cx - 7, cy - 8, cx + 7, cy + 6}, Dir::kUp, kGoldLight); break;
    case kFullSail: c.FillRect(cx - 8, cy - 8, cx + 8, cy + 8, kSail); break;
    // Shares its top and sides with the full sail but stops at the centre line, so the two buttons
    // differ just in the lower half.
    case kHalfSail: c.FillRect(cx - 8, cy - 8, cx + 8, cy, kSail); break;
    }
}

template <Sign S, Face F>
void SignButton(Canvas& c)
{
    Draw(c, S, F);
}

// Label picks the word and must be 0 to 3. The first two words are equal because the stop button
// exists in two widths, 136 and 68 pixels, each with its own entry.
template <int Label, Face F>
void ModeButton(Canvas& c)
{
    static constexpr const char* kLabels[] = {"정지", "정지", "빨리", "보통"};
    Button(c, kLabels[Label], F);
}

// A colour as a template argument must be a compile-time constant, so the bar colours have to stay
// constexpr.
template <Rgb Colour>
void DurabilityBar(Canvas& c)
{
    c.Fill(Colour);
    c.FillRect(0, 0, c.Width(), 2, Mix(Colour, kWhite, 110));
}

constexpr Rgb kBarGreen{60, 190, 80};
constexpr Rgb kBarYellow{230, 200, 50};
constexpr Rgb kBarRed{220, 60, 50};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<Entry>& OceanFrameEntries()
{
    using F = Face;
    // Numbers are written out in each row and need not be consecutive: 14 is followed by 17.
    // Inserting a row therefore doesn't renumber the others.
    static const std::vector<Entry> entries = {
        {0, Form::kIndexed, 128, 128, Key::kSeeThrough, "compass texture: flagship, sails, wind arrow", "CShipStateSprite", CompassTexture},
        {1, Form::kIndexed, 64, 64, Key::kSeeThrough, "the wheel", "CWheelSprite", WheelTexture},
        {2, Form::kIndexed, 64, 64, Key::kSeeThrough, "the anchor (wheel at anchor)", "CWheelSprite", AnchorTexture},
        {3, Form::kIndexed, 144, 16, Key::kPiece, "speed bar", "CSpeedBarSprite", SpeedBar},
        {4, Form::kIndexed, 464, 32, Key::kPiece, "frame above the sea view", "CFrameSprite", TopFrame},
        {5, Form::kIndexed, 16, 480, Key::kPiece, "frame left of the sea view", "CFrameSprite", SideFrame},
        {6, Form::kIndexed, 464, 16, Key::kPiece, "frame below the sea view", "CFrameSprite", BottomFrame},
        {7, Form::kIndexed, 160, 480, Key::kPiece, "right panel, sailing", "CRightFrameSprite", Sailing},
        {8, Form::kIndexed, 160, 480, Key::kPiece, "right panel, battle", "CRightFrameSprite", Battle},
        {9, Form::kIndexed, 64, 24, Key::kOpaque, "sail to the left", "ocean scene", SignButton<kSailLeft, F::kNormal>},
        {10, Form::kIndexed, 64, 24, Key::kOpaque, "sail to the left, pressed", "ocean scene", SignButton<kSailLeft, F::kPressed>},
        {11, Form::kIndexed, 64, 24, Key::kOpaque, "sail to the right", "ocean scene", SignButton<kSailRight, F::kNormal>},
        {12, Form::kIndexed, 64, 24, Key::kOpaque, "sail to the right, pressed", "ocean scene", SignButton<kSailRight, F::kPressed>},
        {13, Form::kIndexed, 32, 24, Key::kOpaque, "start a battle", "ocean scene", SignButton<kCannon, F::kNormal>},
        {14, Form::kIndexed, 32, 24, Key::kOpaque, "start a battle, pressed", "ocean scene", SignButton<kCannon, F::kPressed>},
        {17, Form::kIndexed, 32, 24, Key::kOpaque, "search", "ocean scene", SignButton<kGlass, F::kNormal>},
        {18, Form::kIndexed, 32, 24, Key::kOpaque, "search, pressed", "ocean scene", SignButton<kGlass, F::kPressed>},
        {19, Form::kIndexed, 32, 24, Key::kOpaque, "anchor", "ocean scene", SignButton<kAnchor, F::kNormal>},
        {20, Form::kIndexed, 32, 24, Key::kOpaque, "anchor, pressed", "ocean scene", SignButton<kAnchor, F::kPressed>},
        {21, Form::kIndexed, 32, 24, Key::kOpaque, "weigh anchor", "ocean scene", SignButton<kSailing, F::kNormal>},
        {22, Form::kIndexed, 32, 24, Key::kOpaque, "weigh anchor, pressed", "ocean scene", SignButton<kSailing, F::kPressed>},
        {23, Form::kIndexed, 32, 24, Key::kOpaque, "half sail", "ocean scene", SignButton<kHalfSail, F::kNormal>},
        {24, Form::kIndexed, 32, 24, Key::kOpaque, "half sail, pressed", "ocean scene", SignButton<kHalfSail, F::kPressed>},
        {25, Form::kIndexed, 32, 24, Key::kOpaque, "full sail", "ocean scene", SignButton<kFullSail, F::kNormal>},
        {26, Form::kIndexed, 32, 24, Key::kOpaque, "full sail, pressed", "ocean scene", SignButton<kFullSail, F::kPressed>},
        {27, Form::kIndexed, 136, 28, Key::kOpaque, "\"정지\" (stop), wide", "ocean scene", ModeButton<0, F::kNormal>},
        {28, Form::kIndexed, 68, 28, Key::kOpaque, "\"정지\" (stop)", "ocean scene", ModeButton<1, F::kNormal>},
        {29, Form::kIndexed, 68, 28, Key::kOpaque, "\"빨리\" (fast)", "ocean scene", ModeButton<2, F::kNormal>},
        {30, Form::kIndexed, 68, 28, Key::kOpaque, "\"보통\" (normal speed)", "ocean scene", ModeButton<3, F::kNormal>},
        {31, Form::kIndexed, 112, 8, Key::kPiece, "durability bar, sound", "CInfoSurface", DurabilityBar<kBarGreen>},
        {32, Form::kIndexed, 112, 8, Key::kPiece, "durability bar, damaged", "CInfoSurface", DurabilityBar<kBarYellow>},
        {33, Form::kIndexed, 112, 8, Key::kPiece, "durability bar, failing", "CInfoSurface", DurabilityBar<kBarRed>},
    };
    return entries;
}

} // namespace

// The writer's result goes back to the caller unchanged.
bool WriteOceanFrame(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "OcFrm.tv4", OceanFrameEntries()); }

} // namespace sample
