// "CmScreen.tv4": the pictures of the combat screens, bitmap files keyed by
// their top-left pixel (magenta around what they show): the duel's frame,
// its backdrop strip and message box, the melee's frame, its deck field and
// box tile, the win markers, the two strike strips and the victory banner.
// The scenery is kept as tables of shapes that a small painter draws.
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

#include <algorithm>

namespace sample {
namespace {

using namespace ui;

constexpr Rgb kRibbon{176, 28, 32};
constexpr Rgb kRibbonShade{120, 16, 20};
constexpr Rgb kBlueBanner{36, 64, 150};
constexpr Rgb kSky{120, 168, 214};
constexpr Rgb kSkyLow{196, 220, 236};
constexpr Rgb kSea{32, 78, 132};
constexpr Rgb kSand{206, 180, 120};
constexpr Rgb kSandDark{168, 140, 88};
constexpr Rgb kRope{214, 190, 130};
constexpr Rgb kFlesh{236, 196, 160};
constexpr Rgb kFlame{252, 200, 64};
constexpr Rgb kFlameRed{236, 88, 32};

// A shape of a picture: filled rectangles, frames, lines and discs.
enum class Shape { kRect, kFrame, kLine, kDisc };
struct SShape {
    Shape shape;
    int a, b, c, d; // rect: left, top, right, bottom; line: x0, y0, x1, y1; disc: x, y, r
    Rgb colour;
};

void Paint(Canvas& canvas, std::initializer_list<SShape> shapes)
{
    for (const SShape& s : shapes) {
        switch (s.shape) {
        case Shape::kRect: canvas.FillRect(s.a, s.b, s.c, s.d, s.colour); break;
        case Shape::kFrame: canvas.FrameRect(s.a, s.b, s.c, s.d, s.colour); break;
        case Shape::kLine: canvas.Line(s.a, s.b, s.c, s.d, s.colour); break;
        case Shape::kDisc: canvas.FillCircle(s.a, s.b, s.c, s.colour); break;
        }
    }
}

// Deck planks across a rectangle, seams and nail heads.
void Planks(Canvas& c, int left, int top, int right, int bottom, int plank)
{
    for (int y = top, n = 0; y < bottom; y += plank, ++n) {
        c.FillRect(left, y, right, std::min(y + plank, bottom), n % 2 ? kWood : kWoodLight);
        c.FillRect(left, y, right, y + 1, kWoodDark);
        for (int x = left + (n % 3) * 37 + 20; x < right; x += 111)
            c.FillRect(x, y, x + 1, std::min(y + plank, bottom), kWoodDark);
    }
}

// A banner hung from a yard: where a force's name is written.
void Banner(Canvas& c, int left, int top, int width, Rgb cloth)
{
    Paint(c, {{Shape::kRect, left - 4, top, left + width + 4, top + 2, kWoodDark},
              {Shape::kRect, left, top + 2, left + width, top + 22, cloth},
              {Shape::kFrame, left, top + 2, left + width, top + 22, kGoldLight}});
    c.FillPolygon({{left, top + 22}, {left + width, top + 22}, {left + width / 2, top + 30}}, cloth);
}

// 0: the duel's frame. Stone walls round a boxed ground in the middle (the
// backdrop shows through there), the two faces' windows, name plates, the
// status panels' places and the message boxes' places.
void DuelFrame(Canvas& c)
{
    const int w = c.Width(), h = c.Height();
    c.VerticalGradient(0, h, kGreyDark, kGrey);
    for (int y = 0; y < h; y += 24)
        for (int x = (y / 24) % 2 * 24; x < w; x += 48)
            c.FrameRect(x, y, x + 48, y + 24, kGreyLight);
    c.FrameRect(0, 0, w, h, kGoldDark, 3);
    // The duelling ground: posts and ropes round the backdrop's window.
    Paint(c, {{Shape::kRect, 136, 136, 328, 280, kWoodDark},
              {Shape::kRect, 144, 144, 320, 272, kSand},
              {Shape::kRect, 132, 132, 144, 284, kWood},
              {Shape::kRect, 320, 132, 332, 284, kWood},
              {Shape::kLine, 144, 150, 320, 150, kRope},
              {Shape::kLine, 144, 266, 320, 266, kRope}});
    // The faces' windows and the name plates.
    Paint(c, {{Shape::kRect, 12, 28, 100, 132, kGoldDark},
              {Shape::kRect, 16, 32, 96, 128, kNavyDeep},
              {Shape::kRect, 364, 284, 452, 388, kGoldDark},
              {Shape::kRect, 368, 288, 448, 384, kNavyDeep},
              {Shape::kRect, 20, 140, 124, 162, kNavy},
              {Shape::kFrame, 20, 140, 124, 162, kGold},
              {Shape::kRect, 340, 252, 448, 274, kNavy},
              {Shape::kFrame, 340, 252, 448, 274, kGold}});
    // The status panels' boards.
    Paint(c, {{Shape::kRect, 60, 164, 132, 252, kNavyDeep},
              {Shape::kFrame, 60, 164, 132, 252, kNavyLine},
              {Shape::kRect, 380, 164, 452, 252, kNavyDeep},
              {Shape::kFrame, 380, 164, 452, 252, kNavyLine}});
    MarkCorners(c);
}

// 1: the backdrop strip behind the duellists: sky, a far shore and the sand
// of the ground, wider than its 176-pixel window so that it can slide.
void DuelBackdrop(Canvas& c)
{
    const int w = c.Width(), h = c.Height();
    c.VerticalGradient(0, 72, kSky, kSkyLow);
    c.FillRect(0, 60, w, 80, kSea);
    for (int x = 0; x < w; x += 72)
        c.FillPolygon({{x, 64}, {x + 30, 44}, {x + 60, 64}}, kGreyLight);
    c.VerticalGradient(80, h, kSand, kSandDark);
    for (int x = 8; x < w; x += 54) {
        c.FillRect(x, 84, x + 6, 110, kWoodDark); // the fence posts of the ground
        c.FillRect(x - 20, 92, x + 26, 94, kRope);
    }
    MarkCorners(c);
}

// 2: a message box: a parchment scroll with a tail toward the speaker.
void MessageBox(Canvas& c)
{
    const int w = c.Width(), h = c.Height();
    Parchment(c, RECT{16, 4, w - 4, h - 4});
    c.FillPolygon({{0, h - 8}, {20, h - 30}, {28, h - 16}}, kParchmentEdge);
}

// 3: the melee's frame: a ship's deck under the sky, a mast at each side,
// the two forces' banners, the tallies' boards and the fighting ground.
void MeleeFrame(Canvas& c)
{
    const int w = c.Width(), h = c.Height();
    c.VerticalGradient(0, 120, kSky, kSkyLow);
    Planks(c, 0, 120, w, h, 16);
    Paint(c, {{Shape::kRect, 0, 112, w, 124, kWoodDark},
              {Shape::kRect, 0, h - 10, w, h, kWoodDark},
              {Shape::kRect, 224, 0, 240, 124, kWoodDark},
              {Shape::kRect, 180, 20, 284, 24, kWoodDark},
              {Shape::kLine, 232, 24, 150, 112, kRope},
              {Shape::kLine, 232, 24, 314, 112, kRope}});
    // The forces' names are written on the cloths, from (24, 34) and (312, 34).
    Banner(c, 8, 28, 200, kRibbon);
    Banner(c, 296, 28, 160, kBlueBanner);
    Paint(c, {{Shape::kRect, 4, 52, 212, 112, kNavyDeep},
              {Shape::kFrame, 4, 52, 212, 112, kGold},
              {Shape::kRect, 284, 52, 460, 112, kNavyDeep},
              {Shape::kFrame, 284, 52, 460, 112, kGold}});
    c.FrameRect(0, 0, w, h, kGoldDark, 3);
    MarkCorners(c);
}

// 4: the deck form's field: the planks between the two ships' rails.
void DeckField(Canvas& c)
{
    const int w = c.Width(), h = c.Height();
    Planks(c, 0, 0, w, h, 20);
    Paint(c, {{Shape::kRect, 0, 0, 12, h, kWoodDark},
              {Shape::kRect, w - 12, 0, w, h, kWoodDark},
              {Shape::kRect, w / 2 - 2, 0, w / 2 + 2, h, kWoodGrain}});
    for (int y = 16; y < h; y += 40) {
        c.FillCircle(6, y, 3, kGreyLight);
        c.FillCircle(w - 6, y, 3, kGreyLight);
    }
    MarkCorners(c);
}

// 5: the box form's tile: a roped square of deck where one pair fights.
void BoxTile(Canvas& c)
{
    const int w = c.Width(), h = c.Height();
    Planks(c, 0, 0, w, h, 12);
    Paint(c, {{Shape::kFrame, 2, 2, w - 2, h - 2, kRope},
              {Shape::kFrame, 0, 0, w, h, kWoodDark},
              {Shape::kDisc, 4, 4, 3, 0, kWoodDark},
              {Shape::kDisc, w - 5, 4, 3, 0, kWoodDark},
              {Shape::kDisc, 4, h - 5, 3, 0, kWoodDark},
              {Shape::kDisc, w - 5, h - 5, 3, 0, kWoodDark}});
    MarkCorners(c);
}

// 6 and 7: the win markers, a sword over a round shield in each side's colour.
void WinMarker(Canvas& c, Rgb shield)
{
    Paint(c, {{Shape::kDisc, 10, 13, 9, 0, kGoldDark},
              {Shape::kDisc, 10, 13, 7, 0, shield},
              {Shape::kLine, 10, 1, 10, 23, kWhite},
              {Shape::kRect, 6, 17, 15, 19, kGold}});
}
void PlayerMarker(Canvas& c) { WinMarker(c, kBlueBanner); }
void EnemyMarker(Canvas& c) { WinMarker(c, kRibbon); }

// 8 and 9: the strike strips, six 128 x 88 frames stacked: a flash that
// grows and scatters sparks (8), a ring of flame (9).
constexpr int kStripFrames = 6;
constexpr int kFrameW = 128, kFrameH = 88;
void StrikeFlash(Canvas& c)
{
    static constexpr int radius[kStripFrames] = {8, 16, 26, 34, 30, 18};
    for (int f = 0; f < kStripFrames; ++f) {
        const int cx = kFrameW / 2, cy = f * kFrameH + kFrameH / 2;
        c.FillCircle(cx, cy, radius[f], kFlameRed);
        c.FillCircle(cx, cy, radius[f] * 2 / 3, kFlame);
        c.FillCircle(cx, cy, radius[f] / 3, kWhite);
        for (int s = 0; s < 8; ++s) {
            static constexpr int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
            const int r = radius[f] + 6 + f * 2;
            c.Line(cx + dx[s] * radius[f], cy + dy[s] * radius[f], cx + dx[s] * r, cy + dy[s] * r, kFlame);
        }
    }
}
void FlameRing(Canvas& c)
{
    static constexpr int radius[kStripFrames] = {10, 18, 26, 32, 36, 38};
    for (int f = 0; f < kStripFrames; ++f) {
        const int cx = kFrameW / 2, cy = f * kFrameH + kFrameH / 2;
        c.FillCircle(cx, cy, radius[f], kFlameRed);
        c.FillCircle(cx, cy, radius[f] - 6, kFlame);
        c.FillCircle(cx, cy, std::max(0, radius[f] - 12), Rgb{255, 0, 255});
    }
}

// 10: the victory banner: a red ribbon with swallow-tailed ends under a
// gold-trimmed plate that reads "승리".
void VictoryBanner(Canvas& c)
{
    const int w = c.Width(), h = c.Height();
    c.FillPolygon({{0, 34}, {44, 34}, {44, 78}, {0, 78}, {16, 56}}, kRibbonShade);
    c.FillPolygon({{w, 34}, {w - 44, 34}, {w - 44, 78}, {w, 78}, {w - 16, 56}}, kRibbonShade);
    c.FillRect(28, 26, w - 28, 70, kRibbon);
    NavyPanel(c, RECT{52, 8, w - 52, h - 8});
    c.FrameRect(56, 12, w - 56, h - 12, kGoldLight);
    TextCentred(c, RECT{52, 8, w - 52, h - 8}, "승리", kGoldLight, SIZE{24, 48});
}

const std::vector<ui::Entry>& CombatEntries()
{
    constexpr Form kBmp = Form::kBitmapFile;
    static const std::vector<ui::Entry> entries = {
        {0, kBmp, 464, 416, Key::kOpaque, "the duel's frame: stone walls round a roped ground, face windows",
         "the duel screen", DuelFrame},
        {1, kBmp, 432, 128, Key::kOpaque, "the duel's backdrop: sky, far hills, the sand of the ground",
         "the duel screen's sliding backdrop", DuelBackdrop},
        {2, kBmp, 352, 80, Key::kSeeThrough, "a parchment message box with a tail", "the duel's message boxes",
         MessageBox},
        {3, kBmp, 464, 416, Key::kOpaque, "the melee's frame: a ship's deck, a mast, two banners",
         "the boarding melee screen", MeleeFrame},
        {4, kBmp, 400, 200, Key::kOpaque, "the deck form's field: planks between two rails",
         "the boarding melee, deck form", DeckField},
        {5, kBmp, 88, 72, Key::kOpaque, "the box form's tile: a roped square of deck",
         "the boarding melee, box form", BoxTile},
        {6, kBmp, 20, 24, Key::kSeeThrough, "the player's win marker: a sword on a blue shield",
         "the boarding melee's tally", PlayerMarker},
        {7, kBmp, 20, 24, Key::kSeeThrough, "the enemy's win marker: a sword on a red shield",
         "the boarding melee's tally", EnemyMarker},
        {8, kBmp, kFrameW, kFrameH * kStripFrames, Key::kSeeThrough, "a strike's flash with sparks, six frames",
         "the strike effect (melee comeback, a man's special move)", StrikeFlash},
        {9, kBmp, kFrameW, kFrameH * kStripFrames, Key::kSeeThrough, "a ring of flame, six frames",
         "the strike effect (a woman's special move)", FlameRing},
        {10, kBmp, 320, 96, Key::kSeeThrough, "the victory banner: a ribbon under a plate, \"승리\"",
         "the victory banner (deck celebration, boarding melee)", VictoryBanner},
    };
    return entries;
}

} // namespace

bool WriteCombatScreenPictures(SampleContext& ctx)
{
    return ui::WritePictureArchive(ctx, "CmScreen.tv4", CombatEntries());
}

} // namespace sample
