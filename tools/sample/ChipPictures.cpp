#include "tools/sample/ChipPictures.h"

#include "tools/datakit/PictureWriter.h"
#include "tools/geo/CoastTiles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sample {
namespace {

using datakit::Canvas;
using datakit::Rgb;

constexpr Rgb kSeeThrough{255, 0, 0}; // the land layer's key
constexpr Rgb kMarkerKey{255, 0, 255};
constexpr Rgb kDeep{22, 62, 124};
constexpr Rgb kWave{38, 88, 152};
constexpr Rgb kCrest{96, 146, 200};
constexpr Rgb kFoam{200, 224, 238};
constexpr Rgb kSand{214, 194, 134};
constexpr Rgb kGrass{74, 132, 62};
constexpr Rgb kGrassDark{54, 104, 48};
constexpr Rgb kGrassLight{104, 156, 76};
constexpr Rgb kHill{128, 112, 72};
constexpr Rgb kWall{168, 164, 156};
constexpr Rgb kWallDark{104, 100, 96};
constexpr Rgb kRoof{184, 62, 44};
constexpr Rgb kRoofDark{128, 40, 30};
constexpr Rgb kPlaster{236, 226, 200};
constexpr Rgb kWood{122, 82, 44};
constexpr Rgb kThatch{196, 160, 84};
constexpr Rgb kFlag{236, 236, 240};
constexpr Rgb kOutline{36, 28, 24};

constexpr int kSheetColumns = 16;
constexpr int kSheetRows = 16;
constexpr int kLandRow = 14;

// The open sea: four chips that make one 32 x 32 pattern of swells, which
// the sea layer tiles and lets drift.
void DrawSea(Canvas& c, int x0, int y0)
{
    c.FillRect(x0, y0, x0 + 32, y0 + 32, kDeep);
    // Short swells in rows, each a shallow arc with a light crest; they
    // wrap round the pattern's edges so that the tiles join.
    const int swells[][3] = {{2, 3, 9}, {18, 6, 8}, {10, 13, 10}, {26, 17, 7}, {4, 23, 8}, {19, 28, 9}};
    for (const auto& s : swells)
        for (int k = 0; k < s[2]; ++k) {
            int x = (s[0] + k) % 32, lift = (k == 0 || k == s[2] - 1) ? 1 : 0;
            c.Plot(x0 + x, y0 + s[1] + lift, kWave);
            c.Plot(x0 + x, y0 + (s[1] + lift + 1) % 32, kWave);
            if (k > 1 && k < s[2] - 2)
                c.Plot(x0 + x, y0 + (s[1] + 31) % 32, kCrest);
        }
}

// A land chip: grass with a few darker and lighter tufts, variant v 0-3.
void DrawLand(Canvas& c, int x0, int y0, int v)
{
    c.FillRect(x0, y0, x0 + kChipSize, y0 + kChipSize, kGrass);
    for (int i = 0; i < 7; ++i) {
        unsigned h = unsigned(v * 97 + i * 53 + 11) * 2654435761u;
        int x = int(h >> 8) % kChipSize, y = int(h >> 16) % kChipSize;
        Rgb tone = i % 3 == 0 ? kGrassDark : i % 3 == 1 ? kGrassLight : (v == 3 ? kHill : kGrassDark);
        c.Plot(x0 + x, y0 + y, tone);
        c.Plot(x0 + (x + 1) % kChipSize, y0 + y, tone);
    }
}

// How far land reaches into a coast chip from a land side at a point along
// that side: 5 pixels at the chip's corners (where the neighbours' shores
// meet it), a little more between them.
double ShoreDepth(double along) { return 5.0 + 1.5 * std::sin(along * 3.14159265 / kChipSize); }

bool IsShoreLand(const geo::CoastShape& s, double px, double py)
{
    const double n = kChipSize;
    if ((s.sides & 1) && py < ShoreDepth(px))
        return true;
    if ((s.sides & 2) && px > n - ShoreDepth(py))
        return true;
    if ((s.sides & 4) && py > n - ShoreDepth(px))
        return true;
    if ((s.sides & 8) && px < ShoreDepth(py))
        return true;
    const double corners[4][2] = {{0, 0}, {n, 0}, {n, n}, {0, n}};
    for (int k = 0; k < 4; ++k)
        if ((s.corners >> k & 1) && std::hypot(px - corners[k][0], py - corners[k][1]) < 5.5)
            return true;
    return false;
}

// A coast chip: land where the shape puts it, a sand line along the shore
// and a line of surf in the water; the rest pure red, for the sea beneath.
void DrawCoast(Canvas& c, int x0, int y0, const geo::CoastShape& shape)
{
    auto land = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kChipSize || y >= kChipSize)
            return false;
        return IsShoreLand(shape, x + 0.5, y + 0.5);
    };
    for (int y = 0; y < kChipSize; ++y)
        for (int x = 0; x < kChipSize; ++x) {
            bool here = land(x, y);
            bool edge = false;
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : steps) {
                int nx = x + d[0], ny = y + d[1];
                if (nx >= 0 && ny >= 0 && nx < kChipSize && ny < kChipSize && land(nx, ny) != here)
                    edge = true;
            }
            Rgb colour = here ? (edge ? kSand : kGrass) : (edge ? kFoam : kSeeThrough);
            c.Plot(x0 + x, y0 + y, colour);
        }
}

Canvas DrawCity()
{
    Canvas c(48, 48, kMarkerKey);
    // A walled town: a round wall with towers, red roofs inside, a keep.
    c.FillCircle(24, 24, 21, kOutline);
    c.FillCircle(24, 24, 20, kWall);
    c.FillCircle(24, 24, 16, kGrassLight);
    for (int k = 0; k < 8; ++k) {
        double a = k * 3.14159265 / 4;
        int x = 24 + int(std::lround(19 * std::cos(a))), y = 24 + int(std::lround(19 * std::sin(a)));
        c.FillRect(x - 3, y - 3, x + 3, y + 3, kWallDark);
        c.FillRect(x - 2, y - 2, x + 2, y + 2, kWall);
    }
    const int houses[][2] = {{14, 14}, {24, 12}, {31, 17}, {13, 25}, {31, 28}, {18, 32}, {27, 33}};
    for (const auto& h : houses) {
        c.FillRect(h[0] - 3, h[1] - 2, h[0] + 4, h[1] + 4, kPlaster);
        c.FillRect(h[0] - 3, h[1] - 3, h[0] + 4, h[1], kRoof);
        c.Line(h[0] - 3, h[1], h[0] + 3, h[1], kRoofDark);
    }
    c.FillRect(20, 20, 28, 28, kWallDark);
    c.FillRect(21, 21, 27, 27, kWall);
    c.FillRect(23, 14, 24, 21, kOutline);
    c.FillRect(24, 14, 29, 17, kRoof);
    return c;
}

Canvas DrawPort()
{
    Canvas c(32, 32, kMarkerKey);
    // Three houses by a pier, a flag on a pole.
    c.FillRect(4, 22, 28, 26, kWood);
    c.FillRect(12, 26, 15, 31, kWood);
    c.FillRect(20, 26, 23, 31, kWood);
    const int houses[][2] = {{7, 14}, {15, 11}, {23, 15}};
    for (const auto& h : houses) {
        c.FillRect(h[0] - 4, h[1], h[0] + 4, h[1] + 8, kOutline);
        c.FillRect(h[0] - 3, h[1] + 1, h[0] + 3, h[1] + 8, kPlaster);
        c.FillPolygon({{h[0] - 5, h[1] + 1}, {h[0], h[1] - 4}, {h[0] + 5, h[1] + 1}}, kRoof);
    }
    c.FillRect(27, 2, 28, 14, kOutline);
    c.FillRect(28, 2, 31, 5, kFlag);
    return c;
}

Canvas DrawVillage()
{
    Canvas c(32, 32, kMarkerKey);
    // Round huts of thatch among trees.
    const int huts[][2] = {{9, 19}, {21, 22}, {16, 11}};
    for (const auto& h : huts) {
        c.FillCircle(h[0], h[1], 6, kOutline);
        c.FillCircle(h[0], h[1], 5, kThatch);
        c.FillRect(h[0] - 1, h[1] + 2, h[0] + 1, h[1] + 6, kWood);
    }
    const int trees[][2] = {{26, 9}, {5, 8}, {27, 28}};
    for (const auto& t : trees) {
        c.FillRect(t[0], t[1], t[0] + 1, t[1] + 5, kWood);
        c.FillCircle(t[0], t[1], 3, kGrassDark);
    }
    return c;
}

// Every colour of the sheet and the markers, once.
std::vector<Rgb> SharedColours(const std::vector<Canvas>& canvases)
{
    std::vector<Rgb> colours;
    for (const Canvas& c : canvases)
        for (const Rgb& p : c.Pixels())
            if (std::find(colours.begin(), colours.end(), p) == colours.end())
                colours.push_back(p);
    return colours;
}

} // namespace

Canvas DrawChipSheet()
{
    Canvas c(kSheetColumns * kChipSize, kSheetRows * kChipSize, kGrass);
    DrawSea(c, 0, 0);
    for (int row = 2; row < kSheetRows; ++row)
        for (int col = 0; col < kSheetColumns; ++col) {
            int x = col * kChipSize, y = row * kChipSize;
            geo::CoastShape shape;
            if (geo::GetCoastShape(uint16_t(row * 16 + col), &shape))
                DrawCoast(c, x, y, shape);
            else
                DrawLand(c, x, y, row == kLandRow ? col & 3 : (row + col) & 3);
        }
    // Row 0-1, columns 2-15: not used by the map; land.
    for (int row = 0; row < 2; ++row)
        for (int col = 2; col < kSheetColumns; ++col)
            DrawLand(c, col * kChipSize, row * kChipSize, col & 3);
    return c;
}

Canvas DrawChipMarker(int entry)
{
    switch (entry) {
    case kChipCity:
        return DrawCity();
    case kChipPort:
        return DrawPort();
    default:
        return DrawVillage();
    }
}

bool WriteChipPictures(SampleContext& ctx)
{
    std::vector<Canvas> canvases = {DrawChipSheet(), DrawChipMarker(kChipCity), DrawChipMarker(kChipPort),
                                    DrawChipMarker(kChipVillage)};
    std::vector<Rgb> colours = SharedColours(canvases);
    if (colours.size() > 256) {
        ctx.Fail(std::string(kChipArchive) + ": more than 256 colours");
        return false;
    }
    std::vector<datakit::Bytes> entries;
    for (const Canvas& c : canvases)
        if (!ctx.AddIndexedEntry(kChipArchive, c, colours, entries))
            return false;
    return ctx.WriteLw2(kChipArchive, entries);
}

} // namespace sample
