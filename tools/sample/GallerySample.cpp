/*
 * Paints five pictures out of plain shapes, encodes them as archive entries and writes them out
 * together with one palette entry. Each painter returns a fresh canvas and works from back to
 * front, so the order of its calls decides what stays visible. One ship routine serves both the
 * harbour and the sprite, at different scales. The island ties two entries together: it is painted
 * and indexed with the shared map colour list but stored with greys, while the list itself becomes
 * the palette entry.
 */
#include "tools/sample/GallerySample.h"

#include "tools/datakit/Canvas.h"
#include "tools/datakit/PictureWriter.h"

#include <cmath>

namespace sample {
namespace {

using datakit::Canvas;
using datakit::Rgb;

constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// A ship seen from the side, bow to the right, its waterline at y.
void DrawShip(Canvas& c, int x, int y, int scale, Rgb hull, Rgb sail)
{
    // Scale 4 is full size and fractions are cut off: the hull's 64 units become 80 pixels at
    // scale 5 and 48 at scale 3.
    auto s = [scale](int v) { return v * scale / 4; };
    c.FillPolygon({{x, y - s(10)}, {x + s(64), y - s(10)}, {x + s(56), y}, {x + s(8), y}}, hull);
    c.FillRect(x + s(4), y - s(12), x + s(60), y - s(10), Rgb{90, 50, 20});
    int masts[] = {s(20), s(38)};
    for (int m : masts) {
        // The mast keeps at least one pixel of width, since s(2) is 0 at scale 1.
        c.FillRect(x + m, y - s(56), x + m + std::max(s(2), 1), y - s(10), Rgb{70, 40, 15});
        c.FillPolygon({{x + m - s(12), y - s(50)}, {x + m + s(14), y - s(50)}, {x + m + s(12), y - s(30)},
                       {x + m - s(10), y - s(30)}},
                      sail);
        c.FillPolygon({{x + m - s(10), y - s(28)}, {x + m + s(12), y - s(28)}, {x + m + s(10), y - s(14)},
                       {x + m - s(8), y - s(14)}},
                      sail);
    }
    c.FillPolygon({{x + s(46), y - s(40)}, {x + s(72), y - s(12)}, {x + s(46), y - s(12)}}, sail);
    c.FillRect(x + s(38), y - s(62), x + s(46), y - s(57), Rgb{200, 30, 30});
}

Canvas Harbour()
{
    Canvas c(640, 480);
    // Dusk sky in bands, darker upwards; the sea below the horizon at 300.
    for (int band = 0; band < 30; ++band)
        c.FillRect(0, band * 10, 640, band * 10 + 10, datakit::Mix(Rgb{30, 40, 110}, Rgb{250, 160, 80}, band * 256 / 29));
    // The sun is centred on the horizon and must come before the sea, whose bands then cover its
    // lower half.
    c.FillCircle(250, 300, 46, Rgb{255, 210, 90});
    c.FillCircle(250, 300, 38, Rgb{255, 235, 150});
    // Eighteen bands of 10 rows fill 300 to 480; dividing by 17 lets the last band reach the full
    // weight of 256.
    for (int band = 0; band < 18; ++band)
        c.FillRect(0, 300 + band * 10, 640, 310 + band * 10, datakit::Mix(Rgb{40, 90, 150}, Rgb{10, 30, 70}, band * 256 / 17));
    // The sun's path on the water.
    for (int y = 304; y < 420; y += 6)
        c.FillRect(250 - (420 - y) / 4, y, 250 + (420 - y) / 4, y + 2, Rgb{240, 190, 110});
    // Waves.
    for (int row = 0; row < 8; ++row)
        for (int x = (row % 2) * 30; x < 640; x += 60) {
            // Odd rows start 30 pixels further right, half the spacing of 60, so the crests are
            // staggered.
            int y = 330 + row * 18;
            c.Line(x, y, x + 8, y - 3, Rgb{150, 190, 220});
            c.Line(x + 8, y - 3, x + 16, y, Rgb{150, 190, 220});
        }
    // The headland with its lighthouse on the right.
    c.FillPolygon({{470, 300}, {520, 250}, {580, 240}, {640, 230}, {640, 330}, {480, 330}}, Rgb{80, 70, 60});
    c.FillPolygon({{500, 300}, {530, 268}, {600, 258}, {640, 256}, {640, 300}}, Rgb{60, 110, 50});
    c.FillRect(560, 150, 584, 250, kWhite);
    for (int y = 160; y < 250; y += 30)
        c.FillRect(560, y, 584, y + 12, Rgb{200, 40, 40});
    c.FillRect(556, 136, 588, 150, Rgb{40, 40, 40});
    c.FillCircle(572, 130, 9, Rgb{255, 240, 120});
    c.Line(572, 130, 420, 96, Rgb{255, 240, 160});
    c.Line(572, 130, 420, 110, Rgb{255, 240, 160});
    // A ship coming home, and gulls.
    DrawShip(c, 80, 372, 5, Rgb{110, 60, 25}, Rgb{235, 225, 200});
    // The first element spells out std::pair because the list's type is deduced from it; the bare
    // braces after it could not supply one.
    for (auto [gx, gy] : {std::pair{120, 80}, {160, 110}, {330, 70}, {380, 140}}) {
        c.Line(gx - 8, gy - 4, gx, gy, kBlack);
        c.Line(gx, gy, gx + 8, gy - 4, kBlack);
    }
    return c;
}

Canvas Compass()
{
    Canvas c(128, 128, Rgb{230, 215, 170});
    // A shaded disc: every ring its own colour.
    for (int r = 58; r > 0; --r)
        c.FillCircle(64, 64, r, datakit::Mix(Rgb{200, 175, 120}, Rgb{245, 235, 200}, (58 - r) * 256 / 58));
    c.Circle(64, 64, 58, Rgb{90, 60, 30});
    c.Circle(64, 64, 52, Rgb{90, 60, 30});
    for (int i = 0; i < 32; ++i) {
        double a = i * M_PI / 16;
        int len = i % 4 == 0 ? 10 : 4;
        // Angles run clockwise from north, hence sine for x and minus cosine for y: i = 8 points
        // east, from (116, 64). Half of len is added to 52, so the long marks end at 57 and the
        // short ones at 54, inside the outer circle of 58.
        c.Line(64 + int(std::lround(52 * std::sin(a))), 64 - int(std::lround(52 * std::cos(a))),
               64 + int(std::lround((52 + len / 2) * std::sin(a))), 64 - int(std::lround((52 + len / 2) * std::cos(a))),
               Rgb{90, 60, 30});
    }
    // The eight points: the four long ones dark and light halves.
    Rgb dark{40, 50, 90}, light{150, 160, 200};
    // Each long point is two triangles sharing the line from centre to tip. Going clockwise, the
    // dark half comes first on all four, so the rose looks the same after a quarter turn.
    c.FillPolygon({{64, 64}, {56, 56}, {64, 10}}, dark);
    c.FillPolygon({{64, 64}, {72, 56}, {64, 10}}, light);
    c.FillPolygon({{64, 64}, {72, 72}, {64, 118}}, dark);
    c.FillPolygon({{64, 64}, {56, 72}, {64, 118}}, light);
    c.FillPolygon({{64, 64}, {72, 56}, {118, 64}}, dark);
    c.FillPolygon({{64, 64}, {72, 72}, {118, 64}}, light);
    c.FillPolygon({{64, 64}, {56, 72}, {10, 64}}, dark);
    c.FillPolygon({{64, 64}, {56, 56}, {10, 64}}, light);
    for (auto [dx, dy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
        c.FillPolygon({{64, 64}, {64 + 6 * dx, 64}, {64 + 32 * dx, 64 + 32 * dy}, {64, 64 + 6 * dy}}, Rgb{170, 40, 40});
    // North is marked red.
    c.FillPolygon({{64, 4}, {60, 12}, {68, 12}}, Rgb{200, 30, 30});
    c.FillCircle(64, 64, 4, Rgb{220, 190, 60});
    return c;
}

Canvas Flag()
{
    // Blue, white and red, a white cross on the blue.
    Canvas c(96, 64, kWhite);
    // The white band is the bare canvas between rows 21 and 43. The blue field comes after the top
    // band and runs down to 43, and the cross must follow it or be painted over.
    c.FillRect(0, 0, 96, 21, Rgb{20, 50, 140});
    c.FillRect(0, 43, 96, 64, Rgb{190, 30, 40});
    c.FillRect(0, 0, 40, 43, Rgb{20, 50, 140});
    c.FillRect(16, 0, 24, 43, kWhite);
    c.FillRect(0, 17, 40, 25, kWhite);
    c.FrameRect(0, 0, 96, 64, kBlack);
    return c;
}

Canvas ShipSprite()
{
    Canvas c(64, 48, kMagenta);
    // The ship starts at x = 2 and its foremost sail ends at 56, so the top-left pixel keeps the
    // magenta that serves as the key.
    DrawShip(c, 2, 44, 3, Rgb{120, 70, 30}, kWhite);
    return c;
}

const std::vector<Rgb>& MapColours()
{
    // A colour's position is its meaning: Island picks colours by these numbers and the stored
    // pixels refer to them, so reordering the list changes the map unless Island changes too.
    static const std::vector<Rgb> colours = {
        {20, 40, 110},   // 0 deep sea
        {40, 90, 160},   // 1 sea
        {80, 150, 200},  // 2 shallows
        {230, 215, 150}, // 3 sand
        {100, 170, 70},  // 4 grass
        {40, 110, 40},   // 5 forest
        {130, 110, 90},  // 6 hills
        {240, 240, 240}, // 7 snow
        {200, 40, 40},   // 8 town
        {0, 0, 0},       // 9 outline
    };
    return colours;
}

Canvas Island()
{
    const auto& m = MapColours();
    Canvas c(160, 120, m[0]);
    c.FillRect(10, 10, 150, 110, m[1]);
    std::vector<std::pair<int, int>> coast = {{30, 60}, {45, 30}, {80, 22}, {120, 30}, {138, 58},
                                              {125, 90}, {90, 100}, {60, 96}, {38, 84}};
    // Scales the coast about (80, 62) by 100 + d percent, multiplying before dividing to keep
    // precision. With d = 18, (30, 60) moves to (21, 60); a negative d shrinks the outline.
    auto grow = [&](int d) {
        std::vector<std::pair<int, int>> out;
        for (auto [x, y] : coast)
            out.push_back({80 + (x - 80) * (100 + d) / 100, 62 + (y - 62) * (100 + d) / 100});
        return out;
    };
    // Largest outline first: each later fill leaves a rim of the one before, giving shallows,
    // sand, grass, forest and hills from the shore inwards.
    c.FillPolygon(grow(18), m[2]);
    c.FillPolygon(grow(6), m[3]);
    c.FillPolygon(coast, m[4]);
    c.FillPolygon(grow(-35), m[5]);
    c.FillPolygon(grow(-60), m[6]);
    c.FillCircle(85, 55, 5, m[7]);
    c.FillRect(56, 78, 62, 84, m[8]);
    c.FillRect(112, 44, 118, 50, m[8]);
    c.FrameRect(0, 0, 160, 120, m[9]);
    return c;
}

} // namespace

bool WriteGallery(SampleContext& ctx)
{
    std::vector<datakit::Bytes> entries(kGalleryEntryCount);
    std::string error;
    std::vector<uint8_t> islandIndexes;
    std::vector<Rgb> greys;
    // One grey for each map colour, so every index is valid in both lists. Steps of 25 end at 225
    // for ten colours; a twelfth would need 275 and wrap round to 19.
    for (int i = 0; i < int(MapColours().size()); ++i)
        greys.push_back(Rgb{uint8_t(i * 25), uint8_t(i * 25), uint8_t(i * 25)});
    Canvas island = Island();
    // The chain stops at the first failure, so the message reported below belongs to that step,
    // and nothing is written.
    bool ok = datakit::BuildIndexedEntry(Harbour(), entries[kGalleryHarbour], &error) &&
              datakit::BuildBmp8(Flag(), entries[kGalleryFlag], &error) &&
              datakit::BuildIndexedEntry(ShipSprite(), entries[kGalleryShip], &error) &&
              datakit::IndexCanvas(island, MapColours(), islandIndexes, &error);
    if (!ok) {
        ctx.Fail(std::string(kGalleryArchive) + ": " + error);
        return false;
    }
    entries[kGalleryCompass] = datakit::BuildBmp24(Compass());
    entries[kGalleryMapPalette] = datakit::BuildPaletteEntry(MapColours());
    // The indexes were made against the map colours but are paired with greys here: grass, index
    // 4, shows as grey 100 with the entry's own colours and as green with the palette entry.
    entries[kGalleryIsland] = datakit::BuildIndexedEntry(island.Width(), island.Height(), greys, islandIndexes);
    return ctx.WriteLw2(kGalleryArchive, entries);
}

} // namespace sample
