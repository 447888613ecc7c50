// "DeckShip.tv4": the hulls under the deck plans, 640 × 480, one an entry:
// entries 0-2 the hull of the small, middle and large ships, 3-16 those of
// ship types 24-29, 20-23 and 30-33, each of their own build. Each is drawn
// from the ship-type table: the hull encloses every cabin the types it
// serves have (a compartment shows where one of them has a cabin), the
// masts all of them carry stand on it, and the oared types show their oars.
#include "tools/sample/DeckShipPictures.h"

#include "tools/datakit/PictureWriter.h"
#include "tools/sample/UiPictureKit.h"
#include "world/CShipBase.h"
#include "world/tables/ShipTables.h"

#include <algorithm>
#include <string>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Rgb;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kCell = 56;
constexpr int kDeckY = 150;   // the upper deck, under the first row of cabins
constexpr int kCastleY = 84;  // the top of the stern castle
constexpr int kCastleX = 464; // where it rises
constexpr int kStern = 630;
constexpr int kRowTops[] = {160, 224, 288, 352};

constexpr Rgb kSkyTop{96, 150, 212};
constexpr Rgb kSkyLow{196, 222, 240};
constexpr Rgb kSeaTop{44, 96, 150};
constexpr Rgb kSeaDeep{16, 44, 90};
constexpr Rgb kPlankLine{0, 0, 0};
constexpr Rgb kWale{216, 176, 84};
constexpr Rgb kCompartment{66, 42, 22};
constexpr Rgb kCompartmentEdge{40, 24, 10};
constexpr Rgb kMastWood{92, 58, 28};
constexpr Rgb kMastLight{140, 96, 52};
constexpr Rgb kWindow{240, 210, 120};
constexpr Rgb kOar{170, 128, 72};

// How a hull is built.
enum class Build { kCarvel, kGalley, kJunk, kIronclad };

struct SHullLook {
    Rgb hull;
    Rgb bottom; // below the waterline
    Build build;
};

int RowOf(int slot)
{
    if (slot < 4)
        return -1;
    return slot <= 10 ? 0 : slot <= 17 ? 1 : slot <= 24 ? 2 : 3;
}

POINT CellOf(int slot) { return DeckCellOf(slot); }

int EntryOfType(int type) { return DeckHullOfType(type); }

// What the types of one hull have in common and all together.
struct SHullPlan {
    bool cell[kShipCabins] = {};
    bool mast[kShipMasts] = {true, true, true};
    bool oars = false;
    int types = 0;
    int firstType = -1;
};

SHullPlan PlanOf(int entry)
{
    SHullPlan plan;
    for (int t = 0; t < kShipTypeCount; ++t) {
        if (EntryOfType(t) != entry)
            continue;
        const SShipTypeRow& row = g_shipTypeTable[t];
        bool any = false;
        for (int s = 0; s < kShipCabins; ++s) {
            int kind = DecodeCabinCode(row.cabins[s]);
            if (kind >= 23)
                continue;
            plan.cell[s] = any = true;
            plan.oars |= kind == 11;
        }
        if (!any)
            continue; // the sea creatures: no deck
        for (int m = 0; m < kShipMasts; ++m)
            plan.mast[m] = plan.mast[m] && (row.masts[m] & kMastPresent);
        if (plan.firstType < 0)
            plan.firstType = t;
        ++plan.types;
    }
    if (plan.types == 0)
        for (bool& m : plan.mast)
            m = false;
    return plan;
}

SHullLook LookOf(const SHullPlan& plan)
{
    const int t = plan.firstType;
    if (t == 33)
        return {Rgb{104, 108, 116}, Rgb{60, 62, 70}, Build::kIronclad};
    if (t >= 27 && t <= 32)
        return {Rgb{140, 62, 40}, Rgb{70, 40, 30}, Build::kJunk};
    if (plan.oars)
        return {Rgb{150, 100, 50}, Rgb{96, 70, 40}, Build::kGalley};
    if (t >= 24 && t <= 26)
        return {Rgb{176, 136, 84}, Rgb{110, 84, 54}, Build::kCarvel};
    return {Rgb{128, 80, 40}, Rgb{120, 60, 40}, Build::kCarvel};
}

Rgb Darker(Rgb c, int by) { return datakit::Mix(c, kPlankLine, by); }

void Spar(Canvas& c, int x, int top, int bottom)
{
    c.FillRect(x - 3, top, x + 1, bottom, kMastWood);
    c.FillRect(x + 1, top, x + 3, bottom, kMastLight);
}

} // namespace

POINT DeckCellOf(int slot)
{
    // The masts in a row, the bow's lookout, then four rows of cabins
    // 80 px apart (the lowest row starting half a step further in).
    struct SRow {
        int first, last, top, left;
    };
    static constexpr SRow kRows[] = {{0, 2, 96, 160}, {3, 3, 48, 24}, {4, 10, 160, 16},
                                     {11, 17, 224, 16}, {18, 24, 288, 16}, {25, 30, 352, 72}};
    for (const SRow& r : kRows)
        if (slot >= r.first && slot <= r.last)
            return POINT{r.left + (slot - r.first) * (r.first == 0 ? 120 : 80), r.top};
    return POINT{0, 0};
}

int DeckHullOfType(int type)
{
    // Types 20-33 each have a hull of their own; the others their size
    // class's.
    static constexpr int kOwn[] = {9, 10, 11, 12, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16};
    if (type >= 20 && type <= 33)
        return kOwn[type - 20];
    return type >= 0 && type < kShipTypeCount ? g_shipTypeTable[type].sizeClass : 4;
}

Canvas DrawDeckShipPicture(int entry)
{
    const SHullPlan plan = PlanOf(entry);
    const SHullLook look = LookOf(plan);

    // The extent of the hull: from the first cell of a deck row to the
    // stern, down to below the lowest row the types use.
    int left = kWidth, lowest = 0;
    for (int s = 4; s < kShipCabins; ++s)
        if (plan.cell[s]) {
            left = std::min(left, int(CellOf(s).x) - 8);
            lowest = std::max(lowest, RowOf(s));
        }
    if (left == kWidth)
        left = 96;
    const int keel = kRowTops[lowest] + kCell + 14;
    const int waterline = keel - 40;

    Canvas c(kWidth, kHeight);
    ui::Bands(c, RECT{0, 0, kWidth, waterline}, kSkyTop, kSkyLow, 12);
    ui::Bands(c, RECT{0, waterline, kWidth, kHeight}, kSeaTop, kSeaDeep, 8);

    // The masts behind the hull, from the keelson up; their tops.
    for (int m = 0; m < kShipMasts; ++m) {
        if (!plan.mast[m])
            continue;
        int x = int(CellOf(m).x) + kCell / 2;
        Spar(c, x, 4, kDeckY);
        c.FillRect(x - 12, 34, x + 13, 38, kMastWood);
    }
    // The bowsprit reaching out under the bow's lookout and part.
    const int bowTop = look.build == Build::kJunk ? 128 : 112;
    const POINT sprit{std::max(left - 60, 4), bowTop - 30};
    for (int d = 0; d < 3; ++d)
        c.Line(left + 20, kDeckY - 2 + d, sprit.x, sprit.y + d, d == 2 ? kMastLight : kMastWood);

    // The hull: a raised bow, the stern castle, the keel.
    const int castle = look.build == Build::kJunk ? kCastleY - 20 : kCastleY;
    std::vector<std::pair<int, int>> hull;
    if (look.build == Build::kJunk)
        hull = {{left + 4, bowTop}, {left + 8, kDeckY}};
    else if (look.build == Build::kGalley)
        hull = {{left - 14, kDeckY + 10}, {left - 2, kDeckY + 4}, {left + 4, kDeckY - 4}};
    else
        hull = {{left - 8, bowTop}, {left + 6, kDeckY}};
    hull.insert(hull.end(), {{kCastleX, kDeckY},
                             {kCastleX, castle},
                             {kStern, castle},
                             {kStern, keel - 28},
                             {kStern - 40, keel},
                             {left + 40, keel},
                             {left - 2, kDeckY + 24}});
    c.FillPolygon(hull, look.hull);
    // Its planking, and the bottom below the waterline.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (c.At(x, y) == look.hull) {
                if (y >= waterline)
                    c.Plot(x, y, look.bottom);
                else if (y % 8 == 0)
                    c.Plot(x, y, Darker(look.hull, 60));
                else if (look.build == Build::kIronclad && y % 8 == 4 && x % 12 == 0)
                    c.Plot(x, y, Darker(look.hull, 120));
            }
    c.FillRect(left + 4, kDeckY, kStern, kDeckY + 4, kWale);
    c.FillRect(kCastleX, castle, kStern, castle + 3, kWale);
    // The stern windows of the castle.
    for (int x = kStern - 68; x + 12 <= kStern - 6; x += 20)
        c.FillRect(x, castle + 16, x + 12, castle + 30, kWindow);
    // The decks between the rows of cabins.
    for (int r = 1; r <= lowest; ++r)
        c.FillRect(left + 12, kRowTops[r] - 6, kStern - 12, kRowTops[r] - 3, Darker(look.hull, 100));
    // A compartment where one of the types has a cabin.
    for (int s = 4; s < kShipCabins; ++s) {
        if (!plan.cell[s])
            continue;
        POINT p = CellOf(s);
        c.FillRect(p.x, p.y, p.x + kCell, p.y + kCell, kCompartmentEdge);
        c.FillRect(p.x + 2, p.y + 2, p.x + kCell - 2, p.y + kCell - 2, kCompartment);
    }
    // The oars out through the side into the sea.
    if (plan.oars)
        for (int x = left + 60; x < kStern - 80; x += 36) {
            c.Line(x, keel - 6, x - 30, keel + 30, kOar);
            c.Line(x + 1, keel - 6, x - 29, keel + 30, Darker(kOar, 60));
        }
    return c;
}

bool WriteDeckShipPictures(SampleContext& ctx)
{
    std::vector<datakit::Bytes> entries(kDeckShipPictureCount);
    std::string error;
    for (int n = 0; n < kDeckShipPictureCount; ++n)
        if (!datakit::BuildBmp8(DrawDeckShipPicture(n), entries[size_t(n)], &error)) {
            ctx.Fail(std::string(kDeckShipArchiveName) + ": picture " + std::to_string(n) + ": " + error);
            return false;
        }
    return ctx.WriteLw2(kDeckShipArchiveName, entries);
}

} // namespace sample
