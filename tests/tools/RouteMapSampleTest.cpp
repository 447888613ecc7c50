// The route maps' archives of the sample set, read as the route map reads
// them: a chart of every sea area and of the world at the map's size, with
// water where the world's sea routes run and land inland; the frame, its
// buttons and the markers at their sizes; and the town map's place points
// at the sizes of their rectangles.
#include "engine/CSurface.h"
#include "tools/sample/RouteMapPictures.h"
#include "tools/sample/TownPictures.h"
#include "tools/sample/UiPictures.h"
#include "world/SeaArea.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

SIZE IndexedSize(const char* archive, int entry)
{
    CSurface s;
    if (!s.LoadIndexedEntry(archive, entry, entry, 0))
        return SIZE{-1, -1};
    return s.GetSize();
}

// A place point as the town map reads it.
SIZE BitmapSize(const char* archive, int entry)
{
    CSurface s;
    if (!s.LoadBitmapEntry(archive, entry, 0))
        return SIZE{-1, -1};
    return s.GetSize();
}

} // namespace

TEST(RouteMapSample, ChartsFrameAndMarkersAreWhatTheRouteMapReads)
{
    testsupport::TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteRouteMaps(ctx)) << ctx.Error();
    for (int area = 0; area <= kWholeWorldArea; ++area) {
        CSurface chart;
        ASSERT_TRUE(chart.LoadLinkEntry("RouteMap.tv4", area, 0)) << area;
        EXPECT_TRUE(chart.GetSize() == (SIZE{608, 400})) << area;
    }
    // Off Lisbon lies the open sea, inland Spain is land: the Mediterranean
    // chart's pixels there differ, and the sea's are blue.
    CSurface chart;
    ASSERT_TRUE(chart.LoadLinkEntry("RouteMap.tv4", 1, 0));
    const SSeaArea* med = GetSeaArea(1);
    auto at = [&](int x, int y) {
        return chart.ReadPixel(POINT{(x - med->left) * 608 / (med->right - med->left),
                                     (y - med->top) * 400 / (med->bottom - med->top)},
                               CSurfaceBase::kNoColour);
    };
    // 12° W 38° N (Atlantic) and 4° W 40° N (Castile), in map units.
    const int32_t sea = at(40000 * (180 - 12) / 360, 20000 * (90 - 38) / 180);
    const int32_t land = at(40000 * (180 - 4) / 360, 20000 * (90 - 40) / 180);
    EXPECT_NE(sea, land);

    struct Case {
        const char* archive;
        int entry;
        SIZE size;
    } cases[] = {
        {"RouteFrm.tv4", 0, {640, 480}}, {"RouteFrm.tv4", 1, {16, 128}}, {"RouteFrm.tv4", 2, {128, 16}},
        {"RouteFrm.tv4", 3, {80, 16}},   {"RouteFrm.tv4", 4, {80, 16}},  {"RouteMkr.tv4", 0, {16, 32}},
        {"RouteMkr.tv4", 2, {16, 32}},   {"RouteMkr.tv4", 4, {16, 16}},  {"RouteMkr.tv4", 11, {16, 16}},
        {"RouteMkr.tv4", 13, {16, 16}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(IndexedSize(c.archive, c.entry) == c.size) << c.archive << " " << c.entry;
}

TEST(RouteMapSample, PlacePointsFitTheirRectangles)
{
    testsupport::TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteMapPoints(ctx)) << ctx.Error();
    // A few points of each layout: the plaza, the palace and the city gate.
    struct Case {
        int entry;
        SIZE size;
    } cases[] = {{0, {80, 64}},  {6, {56, 80}},  {11, {104, 88}}, {12, {88, 72}},
                 {18, {88, 56}}, {23, {80, 88}}, {25, {78, 62}},  {36, {80, 81}}};
    for (const Case& c : cases)
        EXPECT_TRUE(BitmapSize("mappoint.tv4", c.entry) == c.size) << c.entry;
}
