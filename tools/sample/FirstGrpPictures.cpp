// "FirstGrp.tv4": the pictures of the new-game screens (the hero choice and
// the profile), whose portraits the name entry window shows too. Indexed
// images that all carry one colour list, so that each decodes the same with
// its own colours or with those of any other entry.
//
// The screens fix where the pictures go, not their sizes; these sizes fill
// those places: the portrait button's frame 128 × 176 (the portrait at
// (8, 16)-(120, 160), buttons 136 pixels apart), the portraits 112 × 144,
// the profile board 288 × 368, the emblem 128 × 144 (its rectangle), the hero pictures
// 208 × 256, and the three profile buttons their rectangles' sizes.
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

#include <cmath>

namespace sample {
namespace {

using namespace ui;

RECT Whole(const Canvas& c) { return RECT{0, 0, c.Width(), c.Height()}; }

// How each protagonist looks: skin, hair, coat, its trim, the backdrop, and
// the headgear (0 none, 1 tricorn, 2 captain's cap, 3 bandana, 4 wide hat
// with a feather, 5 turban); a beard for the older sailor.
struct Looks {
    Rgb skin, hair, coat, trim, back;
    int hat;
    bool beard;
};
constexpr Looks kHeroes[7] = {
    {{236, 196, 160}, {110, 70, 36}, {30, 56, 130}, {220, 180, 70}, {120, 160, 210}, 1, false},
    {{226, 184, 150}, {24, 20, 20}, {170, 36, 36}, {240, 230, 210}, {200, 150, 110}, 3, false},
    {{242, 206, 176}, {230, 200, 110}, {40, 120, 70}, {230, 220, 170}, {150, 190, 150}, 0, false},
    {{220, 178, 146}, {190, 190, 196}, {20, 30, 70}, {210, 170, 60}, {110, 120, 150}, 2, true},
    {{214, 170, 130}, {30, 24, 20}, {120, 80, 44}, {240, 236, 226}, {190, 170, 120}, 0, false},
    {{240, 200, 170}, {150, 60, 30}, {100, 44, 120}, {230, 200, 90}, {170, 140, 190}, 4, false},
    {{150, 100, 66}, {20, 16, 14}, {196, 130, 40}, {250, 240, 220}, {200, 180, 130}, 5, false},
};

void FillEllipse(Canvas& c, double cx, double cy, double rx, double ry, Rgb colour, double maxY = 1e9)
{
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0 && y + 0.5 <= maxY)
                c.Plot(x, y, colour);
        }
}

// A head-and-shoulders portrait of hero h filling r, drawn on a 112 × 144
// grid scaled to r.
void Portrait(Canvas& c, const RECT& r, int h)
{
    const Looks& k = kHeroes[h];
    double sx = (r.right - r.left) / 112.0, sy = (r.bottom - r.top) / 144.0;
    auto X = [&](double x) { return r.left + x * sx; };
    auto Y = [&](double y) { return r.top + y * sy; };
    auto P = [&](double x, double y) { return std::pair{int(std::lround(X(x))), int(std::lround(Y(y)))}; };
    auto dark = [](Rgb a) { return datakit::Mix(a, Rgb{0, 0, 0}, 80); };

    Bands(c, r, datakit::Mix(k.back, kWhite, 60), dark(k.back), 4);
    // Shoulders and coat, the shirt's opening and the lapels in the trim colour.
    c.FillPolygon({P(6, 144), P(14, 118), P(36, 108), P(76, 108), P(98, 118), P(106, 144)}, k.coat);
    c.FillPolygon({P(44, 108), P(68, 108), P(56, 136)}, kWhite);
    c.FillPolygon({P(36, 108), P(44, 108), P(56, 136), P(48, 144), P(40, 144)}, k.trim);
    c.FillPolygon({P(76, 108), P(68, 108), P(56, 136), P(64, 144), P(72, 144)}, k.trim);
    c.FillRect(int(X(48)), int(Y(92)), int(X(64)), int(Y(110)), dark(k.skin));
    // Head, ears, hair.
    FillEllipse(c, X(34), Y(70), 4 * sx, 6 * sy, dark(k.skin));
    FillEllipse(c, X(78), Y(70), 4 * sx, 6 * sy, dark(k.skin));
    FillEllipse(c, X(56), Y(68), 22 * sx, 27 * sy, k.skin);
    FillEllipse(c, X(56), Y(56), 25 * sx, 20 * sy, k.hair, Y(58));
    c.FillRect(int(X(31)), int(Y(52)), int(X(36)), int(Y(70)), k.hair);
    c.FillRect(int(X(76)), int(Y(52)), int(X(81)), int(Y(70)), k.hair);
    if (k.beard)
        FillEllipse(c, X(56), Y(86), 18 * sx, 12 * sy, k.hair);
    // Face: brows, eyes, nose, mouth.
    Rgb ink{40, 28, 24};
    c.FillRect(int(X(43)), int(Y(63)), int(X(51)), int(Y(64.5)), dark(k.hair));
    c.FillRect(int(X(61)), int(Y(63)), int(X(69)), int(Y(64.5)), dark(k.hair));
    c.FillRect(int(X(45)), int(Y(68)), int(X(50)), int(Y(71)), ink);
    c.FillRect(int(X(62)), int(Y(68)), int(X(67)), int(Y(71)), ink);
    c.Line(P(56, 72).first, P(56, 72).second, P(54, 80).first, P(54, 80).second, dark(k.skin));
    c.FillRect(int(X(50)), int(Y(86)), int(X(62)), int(Y(87.5)), Rgb{150, 70, 60});
    // Headgear.
    Rgb hat = dark(dark(k.coat));
    switch (k.hat) {
    case 1: // tricorn, seen from the front: its brim turned up, a point in front
        FillEllipse(c, X(56), Y(40), 20 * sx, 14 * sy, Rgb{30, 26, 24}, Y(48));
        c.FillPolygon({P(18, 52), P(30, 36), P(56, 46), P(82, 36), P(94, 52), P(56, 60)}, Rgb{30, 26, 24});
        c.Line(P(18, 52).first, P(18, 52).second, P(30, 36).first, P(30, 36).second, k.trim);
        c.Line(P(30, 36).first, P(30, 36).second, P(56, 46).first, P(56, 46).second, k.trim);
        c.Line(P(56, 46).first, P(56, 46).second, P(82, 36).first, P(82, 36).second, k.trim);
        c.Line(P(82, 36).first, P(82, 36).second, P(94, 52).first, P(94, 52).second, k.trim);
        break;
    case 2: // captain's cap
        c.FillRect(int(X(32)), int(Y(30)), int(X(80)), int(Y(46)), hat);
        c.FillRect(int(X(30)), int(Y(44)), int(X(84)), int(Y(49)), Rgb{20, 20, 24});
        FillEllipse(c, X(56), Y(38), 4 * sx, 4 * sy, k.trim);
        break;
    case 3: // bandana
        FillEllipse(c, X(56), Y(48), 26 * sx, 14 * sy, k.coat, Y(54));
        c.FillPolygon({P(78, 50), P(94, 56), P(88, 64)}, k.coat);
        break;
    case 4: // wide hat with a feather
        FillEllipse(c, X(56), Y(46), 40 * sx, 7 * sy, hat);
        FillEllipse(c, X(56), Y(38), 22 * sx, 14 * sy, hat, Y(46));
        c.FillPolygon({P(66, 34), P(96, 16), P(74, 38)}, kWhite);
        break;
    case 5: // turban
        FillEllipse(c, X(56), Y(42), 28 * sx, 18 * sy, k.trim, Y(56));
        c.Line(P(32, 48).first, P(32, 48).second, P(80, 34).first, P(80, 34).second, dark(k.trim));
        FillEllipse(c, X(56), Y(40), 5 * sx, 5 * sy, kRed);
        break;
    default:
        break;
    }
}

template <int Hero>
void SmallPortrait(Canvas& c)
{
    Portrait(c, Whole(c), Hero);
    MarkCorners(c);
}

template <int Hero>
void HeroPicture(Canvas& c)
{
    Portrait(c, RECT{4, 4, c.Width() - 4, c.Height() - 4}, Hero);
    c.FrameRect(0, 0, c.Width(), c.Height(), kGoldDark);
    c.FrameRect(1, 1, c.Width() - 1, c.Height() - 1, kGold);
    c.FrameRect(2, 2, c.Width() - 2, c.Height() - 2, kGoldLight);
    c.FrameRect(3, 3, c.Width() - 3, c.Height() - 3, kInk);
    MarkCorners(c);
}

// 0: the portrait button's frame; the portrait is drawn over its window
// (8, 16)-(120, 160). Keyed by its top-left pixel: rounded magenta corners.
void PortraitButtonFrame(Canvas& c)
{
    NavyPanel(c, Whole(c), false);
    c.FillRect(6, 14, 122, 162, kGold);
    c.FillRect(8, 16, 120, 160, kSlot);
    c.FillPolygon({{64, 4}, {70, 9}, {64, 14}, {58, 9}}, kGold);
    c.FillRect(24, 165, 104, 170, kGoldDark);
    RoundCorners(c);
}

// 1: the profile board: a parchment register with the hero's picture framed
// at (32, 48)-(240, 304) and ruled lines below it. It is drawn into a
// magenta-keyed board, so its rounded corners are magenta.
void ProfileBoard(Canvas& c)
{
    Parchment(c, Whole(c));
    c.FrameRect(6, 6, 282, 362, kParchmentEdge);
    TextCentred(c, RECT{0, 14, 288, 34}, "항해자 명부", kBlack, SIZE{8, 16});
    c.FrameRect(28, 44, 244, 308, kParchmentEdge);
    c.FrameRect(29, 45, 243, 307, kGoldDark);
    for (int y = 324; y < 356; y += 12)
        c.FillRect(32, y, 256, y + 1, kParchmentDark);
    RoundCorners(c);
}

// 5: the emblem, drawn unkeyed into the board sprite at (192, 240), over the
// board's lower right corner and past it: where it covers the board it
// repeats the board, beyond it it is magenta (the board sprite's key), and a
// compass rose medallion sits across the corner.
void Emblem(Canvas& c)
{
    Canvas board(288, 368);
    ProfileBoard(board);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 96; ++x)
            c.Plot(x, y, board.At(192 + x, 240 + y));
    int cx = 92, cy = 112;
    c.FillCircle(cx, cy, 30, kInk);
    c.FillCircle(cx, cy, 29, kGold);
    c.FillCircle(cx, cy, 26, kNavy);
    c.Circle(cx, cy, 22, kGoldDark);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        int len = i % 2 == 0 ? 22 : 13;
        auto at = [&](double r, double angle) {
            return std::pair{cx + int(std::lround(r * std::sin(angle))), cy - int(std::lround(r * std::cos(angle)))};
        };
        auto tip = at(len, a), left = at(4, a - M_PI / 2), right = at(4, a + M_PI / 2);
        c.FillPolygon({{cx, cy}, left, tip}, i == 0 ? kRed : kGoldLight);
        c.FillPolygon({{cx, cy}, right, tip}, i == 0 ? Rgb{140, 24, 24} : kGoldDark);
    }
    c.FillCircle(cx, cy, 3, kGold);
}

template <const char* Label>
void ProfileButton(Canvas& c)
{
    WoodFace(c, Whole(c), Face::kNormal);
    TextCentred(c, RECT{0, 1, c.Width(), c.Height()}, Label, kWhite, SIZE{8, 16});
    MarkCorners(c);
}

constexpr char kName[] = "이름";
constexpr char kForceName[] = "세력 이름";
constexpr char kBirthday[] = "생일";

const std::vector<ui::Entry>& FirstGrpEntries()
{
    static const std::vector<ui::Entry> entries = {
        {0, Form::kIndexed, 128, 176, Key::kSeeThrough, "portrait button frame", "hero choice, event gallery", PortraitButtonFrame},
        {1, Form::kIndexed, 288, 368, Key::kSeeThrough, "profile board (parchment register)", "new-game profile", ProfileBoard},
        {2, Form::kIndexed, 96, 24, Key::kOpaque, "\"이름\" (name) button", "new-game profile", ProfileButton<kName>},
        {3, Form::kIndexed, 112, 24, Key::kOpaque, "\"세력 이름\" (force name) button", "new-game profile", ProfileButton<kForceName>},
        {4, Form::kIndexed, 112, 24, Key::kOpaque, "\"생일\" (birthday) button", "new-game profile", ProfileButton<kBirthday>},
        {5, Form::kIndexed, 128, 144, Key::kPiece, "board corner with a compass rose medallion", "new-game profile", Emblem},
        {6, Form::kIndexed, 112, 144, Key::kOpaque, "portrait of protagonist 0", "hero choice, CPlayerNameView", SmallPortrait<0>},
        {7, Form::kIndexed, 112, 144, Key::kOpaque, "portrait of protagonist 1", "hero choice, CPlayerNameView", SmallPortrait<1>},
        {8, Form::kIndexed, 112, 144, Key::kOpaque, "portrait of protagonist 2", "hero choice, CPlayerNameView", SmallPortrait<2>},
        {9, Form::kIndexed, 112, 144, Key::kOpaque, "portrait of protagonist 3", "hero choice, CPlayerNameView", SmallPortrait<3>},
        {10, Form::kIndexed, 112, 144, Key::kOpaque, "portrait of protagonist 4", "hero choice, CPlayerNameView", SmallPortrait<4>},
        {11, Form::kIndexed, 112, 144, Key::kOpaque, "portrait of protagonist 5", "hero choice, CPlayerNameView", SmallPortrait<5>},
        {12, Form::kIndexed, 112, 144, Key::kOpaque, "portrait of protagonist 6", "hero choice, CPlayerNameView", SmallPortrait<6>},
        {13, Form::kIndexed, 208, 256, Key::kOpaque, "picture of protagonist 0", "new-game profile", HeroPicture<0>},
        {14, Form::kIndexed, 208, 256, Key::kOpaque, "picture of protagonist 1", "new-game profile", HeroPicture<1>},
        {15, Form::kIndexed, 208, 256, Key::kOpaque, "picture of protagonist 2", "new-game profile", HeroPicture<2>},
        {16, Form::kIndexed, 208, 256, Key::kOpaque, "picture of protagonist 3", "new-game profile", HeroPicture<3>},
        {17, Form::kIndexed, 208, 256, Key::kOpaque, "picture of protagonist 4", "new-game profile", HeroPicture<4>},
        {18, Form::kIndexed, 208, 256, Key::kOpaque, "picture of protagonist 5", "new-game profile", HeroPicture<5>},
        {19, Form::kIndexed, 208, 256, Key::kOpaque, "picture of protagonist 6", "new-game profile", HeroPicture<6>},
    };
    return entries;
}

} // namespace

bool WriteFirstGrp(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "FirstGrp.tv4", FirstGrpEntries()); }

} // namespace sample
