// The mini-games' pictures: coins on a wooden table, a river with its boat,
// a chapel and the patch that differs, the chequered board and its four
// dolls, a well yard with its buckets and plates, and the stone wall with
// its nine stones. Each stone lies where the wall game places it.
#include "tools/sample/MiniGamePictures.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Rgb;

// Transparent background of the sprites.
constexpr Rgb kKey{255, 0, 255};

struct SCoinLook {
    Rgb rim, face, mark;
    int crowned; // 1 a crown, 0 a ship's wheel
};
constexpr SCoinLook kCoinLook[3] = {
    {{150, 110, 20}, {235, 190, 60}, {170, 120, 20}, 1},  // 11: gold, the crown
    {{150, 110, 20}, {225, 180, 55}, {160, 115, 25}, 0},  // 12: gold, the wheel
    {{110, 115, 125}, {205, 210, 220}, {120, 125, 140}, 1}, // 13: silver, the crown
};

Canvas DrawCoin(const SCoinLook& look)
{
    Canvas c(48, 48, kKey);
    c.FillCircle(24, 24, 22, look.rim);
    c.FillCircle(24, 24, 19, look.face);
    c.Circle(24, 24, 15, look.mark);
    if (look.crowned) {
        c.FillPolygon({{14, 30}, {14, 18}, {19, 24}, {24, 15}, {29, 24}, {34, 18}, {34, 30}}, look.mark);
    } else {
        c.Circle(24, 24, 8, look.mark);
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265 / 4;
            c.Line(24, 24, 24 + int(std::lround(12 * std::cos(a))), 24 + int(std::lround(12 * std::sin(a))),
                   look.mark);
        }
    }
    c.FillCircle(18, 16, 2, Rgb{255, 250, 220});
    return c;
}

// A plank table seen from above with a felt cloth where the coins lie.
Canvas DrawTable()
{
    Canvas c(640, 480, Rgb{70, 40, 20});
    for (int y = 0; y < 480; y += 60) {
        c.FillRect(0, y, 640, y + 58, Rgb{120, 75, 40});
        for (int x = (y / 60 % 2) * 90; x < 640; x += 180)
            c.Line(x, y, x, y + 58, Rgb{80, 48, 24});
        c.Line(0, y + 20, 640, y + 26, Rgb{105, 65, 35});
    }
    c.FillRect(8, 160, 632, 320, Rgb{30, 90, 50});
    c.FrameRect(8, 160, 632, 320, Rgb{200, 170, 90}, 3);
    return c;
}

Canvas DrawBoat()
{
    Canvas c(112, 48, kKey);
    c.FillPolygon({{0, 16}, {111, 16}, {96, 44}, {14, 44}}, Rgb{120, 70, 30});
    c.FillRect(6, 16, 106, 21, Rgb{160, 100, 50});
    c.Line(30, 16, 26, 44, Rgb{80, 45, 20});
    c.Line(80, 16, 84, 44, Rgb{80, 45, 20});
    return c;
}

// A river between two grassy banks under the sky.
Canvas DrawRiver()
{
    Canvas c(640, 480);
    c.VerticalGradient(0, 140, Rgb{90, 150, 220}, Rgb{190, 220, 245});
    c.FillRect(0, 140, 640, 480, Rgb{80, 150, 60});
    c.FillPolygon({{200, 140}, {440, 140}, {520, 480}, {120, 480}}, Rgb{40, 100, 170});
    for (int y = 170; y < 480; y += 40)
        c.Line(230 - (y - 140) / 4 + 30, y, 410 + (y - 140) / 4 - 30, y, Rgb{120, 170, 220});
    for (int x = 30; x < 640; x += 150)
        c.FillCircle(x, 120, 26, Rgb{40, 110, 40});
    return c;
}

// The chapel of spot the differences: two panels of one candle-lit wall
// side by side, the right one 290 pixels on from the left. Everything
// stands in both but five candles: lit on the left (by the patch, entry
// 18, drawn onto their wicks), out on the right, each inside the place the
// game makes clickable there.
constexpr int kTwinOffset = 290;
constexpr Rgb kWall{150, 135, 115}, kStone{120, 105, 90}, kWax{245, 240, 220}, kGold{215, 175, 60};

// The flame of a lit candle, its wick's top at (x, y); the patch is the
// same flame.
void DrawFlame(Canvas& c, int x, int y)
{
    c.FillPolygon({{x, y - 10}, {x + 4, y - 4}, {x, y}, {x - 4, y - 4}}, Rgb{255, 170, 40});
    c.FillPolygon({{x, y - 6}, {x + 2, y - 3}, {x, y - 1}, {x - 2, y - 3}}, Rgb{255, 240, 150});
}

// A candle: its wick's top at (x, y), its foot at `foot`.
void DrawCandle(Canvas& c, int x, int y, int foot, bool lit)
{
    c.FillRect(x - 3, y + 2, x + 4, foot, kWax);
    c.FillRect(x, y, x + 1, y + 2, Rgb{40, 30, 30});
    if (lit)
        DrawFlame(c, x, y);
}

struct SBox {
    int left, top, right, bottom;
};
struct SXY {
    int x, y;
};
enum ChapelThing : int { kLitCandle, kOutCandle, kWindow, kBanner, kPlaque, kHub };
struct SChapelThing {
    int kind;
    SBox at; // on the right panel: a candle's wick x, y and its foot
};
// Everything on the wall of the right panel, the candles that differ last.
constexpr SChapelThing kChapelThings[] = {
    {kLitCandle, {493, 318, 0, 345}}, {kLitCandle, {466, 314, 0, 330}}, {kLitCandle, {466, 362, 0, 376}},
    {kWindow, {365, 121, 404, 182}},  {kPlaque, {529, 161, 571, 182}},  {kBanner, {435, 77, 500, 91}},
    {kLitCandle, {387, 45, 0, 56}},   {kLitCandle, {411, 45, 0, 56}},   {kLitCandle, {436, 45, 0, 56}},
    {kHub, {452, 38, 484, 48}},       {kLitCandle, {497, 45, 0, 56}},   {kLitCandle, {544, 45, 0, 56}},
};
// The five candles that differ: their wicks on the right panel, and where
// the patch's corner lies on the left (the flame's wick is 6 across and 10
// down in it).
struct STwinCandle {
    int x, y, foot;
    SXY patch;
};
constexpr STwinCandle kTwinCandles[5] = {{437, 318, 345, {136, 310}},
                                         {466, 268, 285, {165, 251}},
                                         {419, 160, 182, {125, 155}},
                                         {551, 148, 157, {247, 154}},
                                         {520, 46, 56, {216, 43}}};
constexpr SXY kPatchWick{6, 10};

void DrawChapelThing(Canvas& c, const SChapelThing& t, int dx)
{
    const SBox r{t.at.left - dx, t.at.top, t.at.right - dx, t.at.bottom};
    switch (t.kind) {
    case kLitCandle: DrawCandle(c, r.left, r.top, r.bottom, true); break;
    case kWindow:
        c.FillRect(r.left, r.top + 12, r.right, r.bottom, Rgb{60, 90, 170});
        c.FillCircle((r.left + r.right) / 2, r.top + 14, (r.right - r.left) / 2, Rgb{60, 90, 170});
        c.FillRect((r.left + r.right) / 2 - 1, r.top, (r.left + r.right) / 2 + 2, r.bottom, kGold);
        c.FillRect(r.left, (r.top + r.bottom) / 2, r.right, (r.top + r.bottom) / 2 + 3, kGold);
        c.FillCircle((r.left + r.right) / 2, r.top + 14, 5, Rgb{190, 50, 50});
        break;
    case kBanner:
        c.FillRect(r.left, r.top, r.right, r.bottom, Rgb{160, 40, 40});
        c.FrameRect(r.left, r.top, r.right, r.bottom, kGold, 2);
        break;
    case kPlaque:
        c.FillRect(r.left, r.top, r.right, r.bottom, Rgb{100, 65, 35});
        c.FrameRect(r.left, r.top, r.right, r.bottom, kGold, 2);
        break;
    default: c.FillCircle((r.left + r.right) / 2, (r.top + r.bottom) / 2, 7, kGold); break;
    }
}

Canvas DrawChapel()
{
    Canvas c(640, 480, Rgb{60, 45, 35});
    for (int dx : {kTwinOffset, 0}) {
        // The wall under its arch, the floor, the candle stand, the
        // chandelier's chains and bar, the sconces and the shelf.
        c.FillRect(345 - dx, 60, 595 - dx, 420, kWall);
        c.FillCircle(470 - dx, 140, 125, kWall);
        for (int y = 80; y < 420; y += 40)
            c.Line(345 - dx, y, 594 - dx, y, kStone);
        c.FillRect(345 - dx, 380, 595 - dx, 420, Rgb{110, 80, 55});
        c.FillRect(465 - dx, 285, 468 - dx, 400, kGold);
        for (int y : {285, 330, 376})
            c.FillRect(457 - dx, y, 477 - dx, y + 3, kGold);
        c.FillRect(378 - dx, 56, 553 - dx, 59, kGold);
        c.Line(466 - dx, 20, 466 - dx, 38, kGold);
        c.FillRect(412 - dx, 182, 427 - dx, 186, kGold);
        c.FillRect(531 - dx, 157, 571 - dx, 159, kGold);
        c.FillRect(426 - dx, 345, 448 - dx, 348, kGold);
        c.FillRect(482 - dx, 345, 505 - dx, 348, kGold);
        for (const SChapelThing& t : kChapelThings)
            DrawChapelThing(c, t, dx);
    }
    for (const STwinCandle& t : kTwinCandles) {
        DrawCandle(c, t.x, t.y, t.foot, false);
        const int x = t.patch.x + kPatchWick.x, y = t.patch.y + kPatchWick.y;
        DrawCandle(c, x, y, y + t.foot - t.y, false);
    }
    return c;
}

// What differs: a candle's flame, drawn onto a wick.
Canvas DrawPatch()
{
    Canvas c(12, 12, kKey);
    DrawFlame(c, kPatchWick.x, kPatchWick.y);
    return c;
}

// The board in perspective: eight rows of eight squares narrowing away,
// each square round the point where the game stands a doll on it (the
// feet a little below it), on a lawn under a hedge.
constexpr int kBoardRowY[8] = {149, 182, 215, 248, 284, 321, 362, 406};

// A cell's point for fractional columns and rows (the game's formula).
std::pair<double, double> BoardPoint(double c, double r)
{
    // Between rows the heights are blended; beyond the edges the nearest
    // row's spacing goes on.
    const int row = std::clamp(int(std::floor(r)), 0, 6);
    const double y = kBoardRowY[row] + (r - row) * (kBoardRowY[row + 1] - kBoardRowY[row]);
    const double x = ((1064 - 25 * r) / 7 * (7 - c) + c * ((29 * r + 3472) / 7)) / 7;
    return {x, y + 8};
}

Canvas DrawBoard()
{
    Canvas c(640, 480, Rgb{70, 120, 50});
    c.VerticalGradient(0, 110, Rgb{150, 190, 230}, Rgb{210, 230, 240});
    c.FillRect(0, 90, 640, 118, Rgb{40, 80, 35});
    c.FillPolygonExact({BoardPoint(-0.8, -0.8), BoardPoint(7.8, -0.8), BoardPoint(7.8, 7.8), BoardPoint(-0.8, 7.8)},
                       Rgb{110, 70, 40});
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            const Rgb colour = (row + col) % 2 ? Rgb{70, 45, 30} : Rgb{225, 205, 165};
            c.FillPolygonExact({BoardPoint(col - 0.5, row - 0.5), BoardPoint(col + 0.5, row - 0.5),
                                BoardPoint(col + 0.5, row + 0.5), BoardPoint(col - 0.5, row + 0.5)},
                               colour);
        }
    return c;
}

struct SDollLook {
    Rgb coat, hat;
};
constexpr SDollLook kDolls[4] = {
    {{40, 60, 160}, {20, 30, 90}}, {{40, 130, 60}, {20, 70, 30}}, {{190, 50, 40}, {110, 20, 20}},
    {{200, 160, 40}, {120, 90, 20}}};

Canvas DrawDoll(const SDollLook& look)
{
    Canvas c(40, 88, kKey);
    c.FillPolygon({{8, 86}, {20, 34}, {32, 86}}, look.coat);
    c.FillCircle(20, 24, 10, Rgb{240, 200, 170});
    c.FillRect(10, 6, 30, 16, look.hat);
    c.FillRect(6, 14, 34, 17, look.hat);
    c.FillRect(16, 22, 18, 25, Rgb{40, 30, 30});
    c.FillRect(22, 22, 24, 25, Rgb{40, 30, 30});
    return c;
}

Canvas DrawMarker(int pressed)
{
    Canvas c(40, 20, kKey);
    const Rgb ring = pressed ? Rgb{255, 120, 40} : Rgb{255, 230, 60};
    c.FillPolygon({{0, 10}, {20, 0}, {39, 10}, {20, 19}}, ring);
    c.FillPolygon({{8, 10}, {20, 4}, {32, 10}, {20, 15}}, kKey);
    return c;
}

// A yard of flagstones by a well, the buckets' shelf along the middle.
Canvas DrawWellYard()
{
    Canvas c(640, 480, Rgb{150, 140, 120});
    for (int y = 0; y < 480; y += 40)
        for (int x = (y / 40 % 2) * 30; x < 640; x += 60)
            c.FrameRect(x, y, x + 60, y + 40, Rgb{120, 110, 95});
    c.FillRect(100, 290, 540, 300, Rgb{90, 60, 35});
    c.FillCircle(560, 110, 60, Rgb{90, 90, 100});
    c.FillCircle(560, 110, 46, Rgb{20, 40, 70});
    c.FillRect(490, 30, 498, 110, Rgb{90, 60, 35});
    c.FillRect(622, 30, 630, 110, Rgb{90, 60, 35});
    c.FillRect(490, 26, 630, 34, Rgb{90, 60, 35});
    return c;
}

// The small bucket carried under the pointer.
Canvas DrawCarriedBucket()
{
    Canvas c(40, 36, kKey);
    c.Circle(20, 12, 12, Rgb{60, 60, 60});
    c.FillRect(0, 0, 40, 12, kKey);
    c.Circle(20, 12, 12, Rgb{60, 60, 60});
    c.FillPolygon({{4, 12}, {36, 12}, {31, 35}, {9, 35}}, Rgb{150, 100, 50});
    c.FillRect(4, 12, 36, 16, Rgb{90, 60, 30});
    c.FillRect(7, 28, 33, 31, Rgb{90, 60, 30});
    return c;
}

// A dark wooden plate for the volumes.
Canvas DrawVolumePlate()
{
    Canvas c(96, 20, kKey);
    c.FillRect(1, 1, 95, 19, Rgb{60, 40, 25});
    c.FrameRect(1, 1, 95, 19, Rgb{170, 130, 70});
    return c;
}

// The stones: their places are the wall game's, their sizes the painter's.
struct SStone {
    int x, y, w, h;
};
constexpr SStone kStones[9] = {{133, 32, 72, 48},   {313, 40, 64, 44},   {451, 22, 68, 50},
                               {189, 112, 70, 42},  {337, 110, 66, 46},  {441, 104, 72, 48},
                               {149, 160, 74, 50},  {274, 163, 68, 44},  {448, 181, 70, 46}};

void DrawBlock(Canvas& c, int x, int y, int w, int h, Rgb face, Rgb edge)
{
    c.FillRect(x, y, x + w, y + h, face);
    c.FrameRect(x, y, x + w, y + h, edge, 2);
    c.Line(x + 3, y + 3, x + w - 4, y + 3, Mix(face, Rgb{255, 255, 255}, 90));
}

// An old wall of grey blocks with the nine stones set in it, no different
// from their neighbours until pressed.
Canvas DrawWall()
{
    Canvas c(640, 480, Rgb{70, 70, 75});
    for (int row = 0; row < 12; ++row)
        for (int x = -(row % 2) * 35; x < 640; x += 70)
            DrawBlock(c, x, row * 40, 70, 40, Rgb{125, 122, 115}, Rgb{80, 78, 75});
    for (const SStone& s : kStones)
        DrawBlock(c, s.x, s.y, s.w, s.h, Rgb{130, 126, 118}, Rgb{80, 78, 75});
    c.FillRect(0, 440, 640, 480, Rgb{90, 75, 55});
    return c;
}

// A pressed stone: it glows with a carved sign, different for each.
Canvas DrawStone(int i)
{
    const SStone& s = kStones[i];
    Canvas c(s.w, s.h, kKey);
    DrawBlock(c, 0, 0, s.w, s.h, Rgb{200, 180, 120}, Rgb{120, 95, 50});
    const int mx = s.w / 2, my = s.h / 2;
    const Rgb carve{110, 80, 40};
    switch (i % 3) {
    case 0: c.Circle(mx, my, s.h / 4, carve); break;
    case 1: c.FillPolygon({{mx, my - s.h / 4}, {mx + s.h / 4, my + s.h / 4}, {mx - s.h / 4, my + s.h / 4}}, carve); break;
    default: c.FrameRect(mx - s.h / 4, my - s.h / 4, mx + s.h / 4, my + s.h / 4, carve, 2); break;
    }
    for (int k = 0; k <= i / 3; ++k)
        c.FillCircle(8 + 6 * k, s.h - 8, 2, carve);
    return c;
}

} // namespace

Canvas DrawMiniGamePicture(int entry)
{
    switch (entry) {
    case 11: return DrawCoin(kCoinLook[0]);
    case 12: return DrawCoin(kCoinLook[1]);
    case 13: return DrawCoin(kCoinLook[2]);
    case 14: return DrawTable();
    case 15: return DrawBoat();
    case 16: return DrawRiver();
    case 17: return DrawChapel();
    case 18: return DrawPatch();
    case 19: return DrawBoard();
    case 20: case 21: case 22: case 23: return DrawDoll(kDolls[entry - 20]);
    case 24: return DrawMarker(0);
    case 25: return DrawMarker(1);
    case 26: return DrawWellYard();
    case 27: return DrawCarriedBucket();
    case 28: return DrawVolumePlate();
    case 29: return DrawWall();
    default: return DrawStone(entry - 30);
    }
}

} // namespace sample
