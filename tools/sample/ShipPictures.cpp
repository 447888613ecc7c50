/*
 * Draws small side views of ships and cannon from a few numbers each and packs them into two
 * archives. A ship comes from its row in the ship type table, which sets the hull's length, the
 * oars and the sails on each mast; a cannon comes from two short tables of bore and length. The
 * shapes are painted back to front, so the order of the drawing calls decides what stays visible.
 * Both archives go through one shared writer that takes the drawing function as a parameter.
 */
#include "tools/sample/ShipPictures.h"

#include "tools/datakit/PictureWriter.h"
#include "world/CShipBase.h"
#include "world/tables/ShipTables.h"

#include <algorithm>
#include <string>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Rgb;

constexpr Rgb kSkyTop{120, 170, 220};
constexpr Rgb kSkyLow{190, 220, 240};
constexpr Rgb kSea{30, 70, 130};
constexpr Rgb kFoam{200, 225, 240};
constexpr Rgb kHull{110, 64, 30};
constexpr Rgb kHullDark{64, 36, 16};
constexpr Rgb kWale{220, 180, 90};
constexpr Rgb kMastWood{80, 50, 24};
constexpr Rgb kSail{244, 238, 220};
constexpr Rgb kSailShade{200, 190, 165};
constexpr Rgb kJunkSail{196, 120, 70};
constexpr Rgb kJunkBatten{120, 60, 30};
constexpr Rgb kOar{150, 110, 60};
constexpr Rgb kFlag{200, 40, 40};

// The row where sky meets sea; deck, hull and oars are all measured from it.
constexpr int kWaterLine = 38;

// Junk rigs: the small and large junks and the eastern ships of region 5.
bool IsJunk(int type) { return type >= 27 && type <= 32; }

// The sail covers the mast's column and half columns to each side, so half = 4 gives 9 columns.
// The yard goes on last, over the top row, and sticks out one pixel at both ends.
void DrawSquareSail(Canvas& c, int x, int top, int bottom, int half)
{
    // A bellied course: a rectangle with a shaded lee side.
    c.FillRect(x - half, top, x + half + 1, bottom, kSail);
    c.FillRect(x + half - 1, top + 1, x + half + 1, bottom, kSailShade);
    c.Line(x - half - 1, top, x + half + 1, top, kMastWood); // the yard
}

void DrawLateenSail(Canvas& c, int x, int top, int bottom, int reach)
{
    // The peak stands 3 rows above top, so callers pass a top somewhat below the masthead.
    c.FillPolygon({{x, top - 3}, {x + reach, bottom}, {x - 2, bottom}}, kSail);
    c.Line(x - reach / 2, bottom + 1, x + 2, top - 4, kMastWood); // the long yard
}

void DrawJunkSail(Canvas& c, int x, int top, int bottom, int half)
{
    c.FillRect(x - half, top, x + half, bottom, kJunkSail);
    for (int y = top + 2; y < bottom; y += 3)
        c.Line(x - half, y, x + half - 1, y, kJunkBatten);
}

} // namespace

// A type outside the table returns just the sky and sea, before the table is read.
Canvas DrawShipPicture(int type)
{
    Canvas c(kShipPictureSize, kShipPictureSize, kSkyLow);
    c.VerticalGradient(0, kWaterLine, kSkyTop, kSkyLow);
    c.FillRect(0, kWaterLine, kShipPictureSize, kShipPictureSize, kSea);
    if (type < 0 || type >= kShipPictureCount)
        return c;
    const SShipTypeRow& row = g_shipTypeTable[type];
    int size = row.sizeClass; // 0-2
    // Sizes 0, 1 and 2 give hulls of 26, 32 and 38 pixels, centred in the 48, with the deck at
    // rows 34, 33 and 32.
    int length = 26 + 6 * size;
    int left = (kShipPictureSize - length) / 2;
    int right = left + length;
    int deck = kWaterLine - 4 - size;

    // Oars first, under the hull: one stroke per oar bench.
    int oars = 0;
    for (int k = 0; k < kShipCabins; ++k)
        oars += row.cabins[k] == 'B';
    // Two strokes for each cabin marked 'B' and two more, so a ship without any still shows one
    // near each end. The divisor is one less than the number of strokes, which puts the first and
    // last 4 pixels inside the hull's ends.
    for (int i = 0; i < 2 + 2 * oars; ++i) {
        int x = left + 4 + i * (length - 8) / std::max(1, 1 + 2 * oars);
        c.Line(x, kWaterLine - 1, x - 2, kWaterLine + 3, kOar);
    }

    // The hull: a raised stern on the left, a pointed bow on the right.
    int stern = deck - 3 - size;
    c.FillPolygon({{left, stern}, {left + 6, stern}, {left + 6, deck}, {right + 2, deck - 1}, {right - 3, kWaterLine + 1},
                   {left + 3, kWaterLine + 1}},
                  kHull);
    c.Line(left + 2, deck + 2, right - 1, deck + 1, kWale);
    c.Line(left + 3, kWaterLine + 1, right - 3, kWaterLine + 1, kHullDark);
    c.Line(left - 1, kWaterLine + 2, right + 2, kWaterLine + 2, kFoam);
    if (row.fittings & (1 << kFittingSpritsail))
        c.Line(right, deck - 1, right + 5, deck - 5, kMastWood); // bowsprit

    // Masts 0 fore (right), 1 main (middle), 2 aft (left).
    const int mastX[kShipMasts] = {left + length * 3 / 4, left + length / 2, left + length / 4 + 1};
    for (int m = 0; m < kShipMasts; ++m) {
        uint8_t mast = row.masts[m];
        if (!(mast & kMastPresent))
            continue;
        int x = mastX[m];
        int height = (m == 1 ? 24 : 18) + 3 * size;
        // The tallest case, the main mast of size 2, comes to 32 - 30 = 2, just at the limit; the
        // clamp holds a taller rig inside the picture.
        int top = std::max(2, deck - height);
        c.Line(x, top, x, deck, kMastWood);
        int half = 4 + size;
        // The type is asked before the mast's flags, so a junk ignores the square rig and topsail
        // bits, though a staysail is still added below.
        if (IsJunk(type)) {
            DrawJunkSail(c, x, top + 2, deck - 2, half);
        } else if (mast & kMastSquareRigged) {
            // The course takes the lower half and the topsail the upper. A main mast of size 0
            // runs from row 10 to 34, so they part at row 22.
            int mid = top + (deck - top) / 2;
            DrawSquareSail(c, x, mid, deck - 3, half);
            if (mast & kMastTopSail)
                DrawSquareSail(c, x, top + 2, mid - 1, half - 1);
        } else {
            DrawLateenSail(c, x, top + 3, deck - 2, half + 4);
            if (mast & kMastTopSail)
                DrawSquareSail(c, x, top + 1, top + 4, half - 2);
        }
        // Comes after the other sails and in the shaded colour, so that it stands out where it
        // overlaps them.
        if (mast & kMastStaySail)
            c.FillPolygon({{x + 1, top + 3}, {x + half + 3, deck - 3}, {x + 1, deck - 3}}, kSailShade);
        if (m == 1)
            c.FillRect(x + 1, top, x + 5, top + 3, kFlag);
    }
    return c;
}

// An unknown type gives the empty framed card. The carriage and wheels come before the barrel,
// which then lies over them.
Canvas DrawGunPicture(int type)
{
    constexpr Rgb kBack{236, 226, 190};
    constexpr Rgb kIron{54, 56, 60};
    constexpr Rgb kIronLight{120, 124, 130};
    constexpr Rgb kCarriage{124, 80, 40};
    constexpr Rgb kWheel{56, 32, 14};
    Canvas c(kGunPictureSize, kGunPictureSize, kBack);
    c.FrameRect(0, 0, kGunPictureSize, kGunPictureSize, Rgb{150, 116, 64});
    if (type < 0 || type >= kGunPictureCount)
        return c;
    // Heavier guns have thicker barrels; the long guns 1 and 5 longer ones.
    static const int kBore[kGunPictureCount] = {2, 2, 3, 3, 4, 4};
    static const int kLength[kGunPictureCount] = {16, 24, 16, 18, 19, 24};
    int bore = kBore[type];
    int length = kLength[type];
    // The breech end and the barrel's axis. The longest barrel, 24, ends at column 28 and its
    // muzzle ring at 30, still inside the 32 pixels.
    int x0 = 4, y = 14;
    c.FillRect(x0 + 2, y + bore + 1, x0 + 18, y + bore + 6, kCarriage);
    c.FillCircle(x0 + 6, y + bore + 8, 3, kWheel);
    c.FillCircle(x0 + 15, y + bore + 8, 3, kWheel);
    // The barrel tapers toward the muzzle: a bore of 4 runs from row 9 to 20 at the breech but
    // only 12 to 17 at the mouth.
    c.FillPolygon({{x0, y - bore - 1}, {x0 + length, y - bore / 2}, {x0 + length, y + bore / 2 + 1}, {x0, y + bore + 2}},
                  kIron);
    c.Line(x0 + 1, y - bore, x0 + length - 1, y - bore / 2, kIronLight);
    c.FillCircle(x0, y, bore + 1, kIron);
    c.FillRect(x0 + length, y - bore / 2 - 1, x0 + length + 2, y + bore / 2 + 2, kIron); // the muzzle ring
    return c;
}

namespace {

// Calls draw with each number from 0 to count - 1, and that number is also the entry's place. The
// first failure is reported and returns false before the archive is written.
bool WriteArchive(SampleContext& ctx, const char* name, int count, Canvas (*draw)(int))
{
    std::vector<datakit::Bytes> entries(static_cast<size_t>(count));
    std::string error;
    for (int n = 0; n < count; ++n) {
        if (!datakit::BuildBmp8(draw(n), entries[size_t(n)], &error)) {
            ctx.Fail(std::string(name) + ": picture " + std::to_string(n) + ": " + error);
            return false;
        }
    }
    return ctx.WriteLw2(name, entries);
}

} // namespace

bool WriteShipPictures(SampleContext& ctx)
{
    return WriteArchive(ctx, kShipPictureArchive, kShipPictureCount, DrawShipPicture);
}

bool WriteGunPictures(SampleContext& ctx)
{
    return WriteArchive(ctx, kGunPictureArchive, kGunPictureCount, DrawGunPicture);
}

} // namespace sample
