// "FirstGrp.tv4": the pictures of the new-game screens (the hero choice and
// the profile), whose portraits the name entry window shows too. Indexed
// images that all carry one colour list, so that each decodes the same with
// its own colours or with those of any other entry.
//
// The screens fix where the pictures go, not their sizes; these sizes fill
// those places: the portrait button's frame 128 × 176 (the portrait at
// (8, 16)-(120, 160), buttons 136 pixels apart), the portraits 112 × 144,
// the profile board 288 × 368 (its parchment narrower), the emblem 128 × 144 (its rectangle), the hero pictures
// 208 × 256, and the three profile buttons their rectangles' sizes.
#include "tools/datakit/Quantize.h"
#include "tools/records/RecordSource.h"
#include "tools/sample/PortraitSample.h"
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

#include <cmath>

namespace sample {
namespace {

using namespace ui;

RECT Whole(const Canvas& c) { return RECT{0, 0, c.Width(), c.Height()}; }

// The protagonists as their persons' portraits draw them, so that the new-game
// screens show the people the game's portraits show. Their colours are cut
// to a list of their own small enough to leave the rest of the archive's one
// colour list to its other pictures.
constexpr int kPortraitColours = 160;

const std::vector<Canvas>& HeroPortraits()
{
    static const std::vector<Canvas> portraits = [] {
        std::vector<Canvas> drawn;
        std::vector<Rgb> pixels;
        for (int h = 0; h < 7; ++h) {
            drawn.push_back(DrawPortrait(records::GetPortraitOf(h)));
            pixels.insert(pixels.end(), drawn.back().Pixels().begin(), drawn.back().Pixels().end());
        }
        std::vector<Rgb> palette = datakit::MedianCutPalette(pixels, kPortraitColours);
        for (Canvas& c : drawn)
            for (int y = 0; y < c.Height(); ++y)
                for (int x = 0; x < c.Width(); ++x)
                    c.Plot(x, y, datakit::NearestColour(palette, c.At(x, y)));
        return drawn;
    }();
    return portraits;
}

// Hero h's portrait scaled to fill r (each pixel the one it falls on, so no
// colour is added).
void Portrait(Canvas& c, const RECT& r, int h)
{
    const Canvas& from = HeroPortraits()[size_t(h)];
    int w = r.right - r.left, ht = r.bottom - r.top;
    for (int y = 0; y < ht; ++y)
        for (int x = 0; x < w; ++x)
            c.Plot(r.left + x, r.top + y, from.At(x * from.Width() / w, y * from.Height() / ht));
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

// The profile's text begins 272 pixels into the board sprite (at x 320 on
// the screen): the parchment ends short of it, so that the text keeps clear
// of its edge and stands beside it on the title picture.
constexpr int kBoardRight = 260;

// 1: the profile board: a parchment register with the hero's picture framed
// at (32, 48)-(240, 304) and ruled lines below it, and key colour right of
// it. It is drawn into a magenta-keyed board, so its rounded corners are
// magenta.
void ProfileBoard(Canvas& c)
{
    c.FillRect(0, 0, c.Width(), c.Height(), kKey);
    Canvas sheet(kBoardRight, c.Height());
    Parchment(sheet, Whole(sheet));
    sheet.FrameRect(6, 6, kBoardRight - 6, 362, kParchmentEdge);
    TextCentred(sheet, RECT{0, 14, kBoardRight, 34}, "항해자 명부", kBlack, SIZE{8, 16});
    sheet.FrameRect(28, 44, 244, 308, kParchmentEdge);
    sheet.FrameRect(29, 45, 243, 307, kGoldDark);
    for (int y = 324; y < 356; y += 12)
        sheet.FillRect(32, y, 240, y + 1, kParchmentDark);
    RoundCorners(sheet);
    for (int y = 0; y < sheet.Height(); ++y)
        for (int x = 0; x < sheet.Width(); ++x)
            c.Plot(x, y, sheet.At(x, y));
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
    // Across the parchment's lower right corner.
    int cx = kBoardRight - 4 - 192, cy = 112;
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
