// The route maps' pictures: "RouteMap.tv4", an offset-table container of
// one bitmap a sea area (0-6) and one of the whole world (7), each drawn
// from the Earth's land mask over the area's rectangle at 608 x 400;
// "RouteFrm.tv4", the screen's frame and its buttons; "RouteMkr.tv4", the
// markers of towns, fleets and villages.
#include "tools/sample/RouteMapPictures.h"

#include "tools/datakit/PictureWriter.h"
#include "tools/geo/LandMask.h"
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"
#include "world/SeaArea.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

using namespace ui;

constexpr int kMapWidth = 608;
constexpr int kMapHeight = 400;
constexpr int kUnitsPerCell = 16;

// A chart's colours: deep and shallow water, the lowland, the hills
// inland, the coastline and the lines of latitude and longitude.
constexpr Rgb kDeep{40, 78, 132};
constexpr Rgb kShallow{70, 112, 166};
constexpr Rgb kLowland{196, 178, 126};
constexpr Rgb kInland{164, 140, 92};
constexpr Rgb kCoast{72, 54, 30};
constexpr Rgb kSeaGrid{58, 96, 150};
constexpr Rgb kLandGrid{180, 160, 110};

// Lakes smaller than this many cells are drawn as land: on a chart of
// the sea they would only be specks.
constexpr size_t kSmallestWater = 400;

struct SMask {
    std::vector<uint8_t> land;
    // Small bodies of water filled in, so that the charts show the seas.
    void FillSmallWater()
    {
        const int w = geo::kMaskColumns, h = geo::kMaskRows;
        std::vector<uint8_t> seen(land.size(), 0);
        std::vector<int> body, stack;
        for (int start = 0; start < w * h; ++start) {
            if (land[size_t(start)] || seen[size_t(start)])
                continue;
            body.clear();
            stack.assign(1, start);
            seen[size_t(start)] = 1;
            while (!stack.empty()) {
                const int cell = stack.back();
                stack.pop_back();
                body.push_back(cell);
                const int x = cell % w, y = cell / w;
                const int next[4] = {y * w + (x + 1) % w, y * w + (x + w - 1) % w, y > 0 ? cell - w : -1,
                                     y + 1 < h ? cell + w : -1};
                for (int n : next)
                    if (n >= 0 && !land[size_t(n)] && !seen[size_t(n)]) {
                        seen[size_t(n)] = 1;
                        stack.push_back(n);
                    }
            }
            if (body.size() < kSmallestWater)
                for (int cell : body)
                    land[size_t(cell)] = 1;
        }
    }
    int At(int column, int row) const
    {
        column = ((column % geo::kMaskColumns) + geo::kMaskColumns) % geo::kMaskColumns;
        if (row < 0 || row >= geo::kMaskRows)
            return 0;
        return land[size_t(row) * geo::kMaskColumns + size_t(column)];
    }
    // Land within `reach` cells of the cell.
    int Near(int column, int row, int reach) const
    {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (At(column + dx, row + dy))
                    return 1;
        return 0;
    }
    int NearSea(int column, int row, int reach) const
    {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (!At(column + dx, row + dy))
                    return 1;
        return 0;
    }
};

// One area's chart: each pixel the mask cell under its centre; a coast
// where land meets the water beside it; every ten degrees a dotted line.
datakit::Canvas DrawArea(const SMask& mask, const SSeaArea& area)
{
    datakit::Canvas c(kMapWidth, kMapHeight, kDeep);
    const double sx = double(area.right - area.left) / kMapWidth, sy = double(area.bottom - area.top) / kMapHeight;
    // The shallows: two cells off the coast, one on the world map.
    const int reach = area.right - area.left > 20000 ? 1 : 2;
    for (int py = 0; py < kMapHeight; ++py) {
        const int row = int((area.top + (py + 0.5) * sy) / kUnitsPerCell);
        for (int px = 0; px < kMapWidth; ++px) {
            const int column = int((area.left + (px + 0.5) * sx) / kUnitsPerCell);
            Rgb colour;
            if (mask.At(column, row))
                colour = mask.NearSea(column, row, 3) ? kLowland : kInland;
            else
                colour = mask.Near(column, row, reach) ? kShallow : kDeep;
            c.Plot(px, py, colour);
        }
    }
    // The coast: land pixels with water beside them on the picture.
    datakit::Canvas coast = c;
    for (int py = 0; py < kMapHeight; ++py)
        for (int px = 0; px < kMapWidth; ++px) {
            const Rgb here = c.At(px, py);
            if (here.r != kLowland.r && here.r != kInland.r)
                continue;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int x = px + dx, y = py + dy;
                if (x < 0 || y < 0 || x >= kMapWidth || y >= kMapHeight)
                    continue;
                const Rgb there = c.At(x, y);
                if (there.r == kDeep.r || there.r == kShallow.r) {
                    coast.Plot(px, py, kCoast);
                    break;
                }
            }
        }
    // Ten degrees are 40000 / 36 map units either way; a dot every third
    // pixel along each line, on water and on land but not on the coast.
    constexpr double kTenDegrees = 40000.0 / 36;
    auto dot = [&coast](int px, int py) {
        const Rgb under = coast.At(px, py);
        if (under.r == kDeep.r || under.r == kShallow.r)
            coast.Plot(px, py, kSeaGrid);
        else if (under.r != kCoast.r)
            coast.Plot(px, py, kLandGrid);
    };
    for (int k = 0; k <= 36; ++k) {
        const double at = k * kTenDegrees;
        if (at >= area.left && at < area.right)
            for (int py = 0; py < kMapHeight; py += 3)
                dot(int((at - area.left) / sx), py);
        if (at >= area.top && at < area.bottom)
            for (int px = 0; px < kMapWidth; px += 3)
                dot(px, int((at - area.top) / sy));
    }
    return coast;
}

// ---- the frame and its buttons

void Frame(Canvas& c)
{
    NavyPanel(c, RECT{0, 0, 640, 480});
    // The command bar and the force selector's strip above the map.
    Sunken(c, RECT{14, 30, 498, 49}, kNavyDeep);
    // The map's well, covered by the area's picture.
    c.FrameRect(13, 61, 627, 467, kGoldDark, 3);
    // The date's and the location's fields below it.
    Sunken(c, RECT{14, 463, 162, 480}, kSlot);
    Sunken(c, RECT{478, 463, 626, 480}, kSlot);
}

void SideButton(Canvas& c)
{
    WoodFace(c, RECT{0, 0, c.Width(), c.Height()}, Face::kNormal);
    MarkCorners(c);
}

void AcrossButton(Canvas& c)
{
    WoodFace(c, RECT{0, 0, c.Width(), c.Height()}, Face::kNormal);
    MarkCorners(c);
}

void PortButton(Canvas& c) { Button(c, "입항"); }
void SailButton(Canvas& c) { Button(c, "출항"); }

const std::vector<Entry>& FrameEntries()
{
    static const std::vector<Entry> entries = {
        {0, Form::kIndexed, 640, 480, Key::kOpaque, "the route map's frame", "CRouteMap", Frame},
        {1, Form::kIndexed, 16, 128, Key::kOpaque, "face of a side neighbour button", "CRouteMap", SideButton},
        {2, Form::kIndexed, 128, 16, Key::kOpaque, "face of the north and south buttons", "CRouteMap", AcrossButton},
        {3, Form::kIndexed, 80, 16, Key::kOpaque, "\"입항\" (into port)", "CSeaAreaScene", PortButton},
        {4, Form::kIndexed, 80, 16, Key::kOpaque, "\"출항\" (put to sea)", "CSeaAreaScene", SailButton},
    };
    return entries;
}

// ---- markers

// A town: a walled square for a port, a tower for a city; the second frame
// (below) lit in gold for a town where the force shown holds a share.
void TownMarker(Canvas& c, bool city)
{
    for (int frame = 0; frame < 2; ++frame) {
        const int y = frame * 16;
        const Rgb wall = frame ? kGoldLight : kWhite, trim = frame ? kGoldDark : kInk;
        if (city) {
            c.FillRect(3, y + 6, 13, y + 15, trim);
            c.FillRect(4, y + 7, 12, y + 14, wall);
            c.FillRect(6, y + 1, 10, y + 7, trim);
            c.FillRect(7, y + 2, 9, y + 7, wall);
        } else {
            c.FillRect(3, y + 4, 13, y + 13, trim);
            c.FillRect(4, y + 5, 12, y + 12, wall);
            c.FillRect(7, y + 8, 9, y + 12, trim);
        }
    }
}

void PortMarker(Canvas& c) { TownMarker(c, false); }
void CityMarker(Canvas& c) { TownMarker(c, true); }

// A ship: dark hull, white sail, a flag in the colour of how the fleet
// stands to the player.
template <int R, int G, int B>
void FleetMarker(Canvas& c)
{
    c.FillPolygon({{2, 10}, {14, 10}, {12, 14}, {4, 14}}, kWoodDark);
    c.FillRect(7, 2, 9, 10, kWoodDark);
    c.FillPolygon({{9, 3}, {14, 8}, {9, 9}}, kWhite);
    c.FillPolygon({{7, 3}, {3, 8}, {7, 9}}, kWhite);
    c.FillRect(5, 0, 11, 3, Rgb{uint8_t(R), uint8_t(G), uint8_t(B)});
}

// The mark of a town with a special demand: a gold ring that pulses.
void DemandMark(Canvas& c)
{
    c.Circle(12, 12, 11, kGoldLight);
    c.Circle(12, 12, 10, kGold);
}

// A village: a hut with a roof.
void VillageMarker(Canvas& c)
{
    c.FillPolygon({{2, 8}, {8, 2}, {14, 8}}, kRed);
    c.FillRect(4, 8, 12, 14, kWoodLight);
    c.FillRect(7, 10, 9, 14, kWoodDark);
}

const std::vector<Entry>& MarkerEntries()
{
    using K = Key;
    static const std::vector<Entry> entries = {
        {0, Form::kIndexed, 16, 32, K::kSeeThrough, "port, and lit", "CSeaAreaMapView", PortMarker},
        {1, Form::kIndexed, 16, 32, K::kSeeThrough, "port, and lit (spare)", "", PortMarker},
        {2, Form::kIndexed, 16, 32, K::kSeeThrough, "city, and lit", "CSeaAreaMapView", CityMarker},
        {3, Form::kIndexed, 16, 32, K::kSeeThrough, "city, and lit (spare)", "", CityMarker},
        {4, Form::kIndexed, 16, 16, K::kSeeThrough, "fleet at war", "CSeaAreaMapView", FleetMarker<220, 40, 40>},
        {5, Form::kIndexed, 16, 16, K::kSeeThrough, "the player's fleet", "CSeaAreaMapView", FleetMarker<250, 220, 60>},
        {6, Form::kIndexed, 16, 16, K::kSeeThrough, "the player's force", "CSeaAreaMapView", FleetMarker<60, 120, 240>},
        {7, Form::kIndexed, 16, 16, K::kSeeThrough, "an ally", "CSeaAreaMapView", FleetMarker<60, 190, 80>},
        {8, Form::kIndexed, 16, 16, K::kSeeThrough, "the overlord", "CSeaAreaMapView", FleetMarker<160, 80, 200>},
        {9, Form::kIndexed, 16, 16, K::kSeeThrough, "a vassal", "CSeaAreaMapView", FleetMarker<60, 200, 210>},
        {10, Form::kIndexed, 16, 16, K::kSeeThrough, "neutral", "CSeaAreaMapView", FleetMarker<170, 170, 170>},
        {11, Form::kIndexed, 16, 16, K::kSeeThrough, "without force", "CSeaAreaMapView", FleetMarker<20, 20, 20>},
        {12, Form::kIndexed, 24, 24, K::kSeeThrough, "special demand", "CMarketPriceRouteMap", DemandMark},
        {13, Form::kIndexed, 16, 16, K::kSeeThrough, "village", "CSeaAreaMapView", VillageMarker},
    };
    return entries;
}

} // namespace

bool WriteRouteMaps(SampleContext& ctx)
{
    SMask mask;
    std::string error;
    if (!geo::LoadLandMask(mask.land, &error)) {
        ctx.Fail("RouteMap.tv4: " + error);
        return false;
    }
    mask.FillSmallWater();
    std::vector<datakit::Bytes> entries;
    for (int area = 0; area <= kWholeWorldArea; ++area) {
        datakit::Bytes bmp;
        if (!datakit::BuildBmp8(DrawArea(mask, *GetSeaAreaOrWorld(area)), bmp, &error)) {
            ctx.Fail("RouteMap.tv4: " + error);
            return false;
        }
        entries.push_back(std::move(bmp));
    }
    return ctx.Write("RouteMap.tv4", datakit::BuildLnk(entries)) &&
           WritePictureArchive(ctx, "RouteFrm.tv4", FrameEntries()) &&
           WritePictureArchive(ctx, "RouteMkr.tv4", MarkerEntries());
}

} // namespace sample
