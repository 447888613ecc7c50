// "mappoint.tv4": the points of the places on a town's map, one picture a
// place at the size of its point, for the three layouts of the town
// pictures (entries 0-11, 12-23 for culture 18, 25-36 for culture 17). Each
// shows the place by a sign of its trade on a round plaque.
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

#include "tools/datakit/PictureWriter.h"

#include <algorithm>

namespace sample {
namespace {

using namespace ui;

// The point rectangles' sizes by place (0-11) and layout (0-2).
constexpr SIZE kPointSizes[3][12] = {
    {{80, 64}, {88, 72}, {80, 96}, {80, 80}, {80, 72}, {80, 96}, {56, 80}, {54, 88}, {88, 88}, {88, 96}, {72, 96},
     {104, 88}},
    {{88, 72}, {80, 64}, {72, 72}, {80, 64}, {72, 64}, {88, 72}, {88, 56}, {88, 56}, {88, 104}, {88, 96}, {72, 96},
     {80, 88}},
    {{78, 62}, {85, 80}, {100, 90}, {90, 90}, {81, 72}, {88, 90}, {68, 85}, {68, 85}, {88, 85}, {88, 96}, {72, 96},
     {80, 81}},
};
constexpr int kLayoutBase[3] = {0, 12, 25};

constexpr Rgb kPlaque{236, 222, 178};
constexpr Rgb kPlaqueEdge{120, 84, 36};
constexpr Rgb kSign{70, 44, 20};
constexpr Rgb kWater{70, 130, 200};

// The sign of each place inside a square of side s centred at (cx, cy).
void Sign(Canvas& c, int place, int cx, int cy, int s)
{
    const int h = s / 2, q = s / 4;
    switch (place) {
    case 0: // plaza: a fountain
        c.FillRect(cx - h + 2, cy + q, cx + h - 2, cy + q + 4, kSign);
        c.FillRect(cx - 2, cy - q, cx + 2, cy + q, kSign);
        c.FillCircle(cx, cy - q, q / 2 + 1, kWater);
        break;
    case 1: // market: a stall with an awning
        c.FillPolygon({{cx - h + 2, cy - 2}, {cx, cy - h + 2}, {cx + h - 2, cy - 2}}, kRed);
        c.FillRect(cx - h + 4, cy - 2, cx + h - 4, cy + h - 4, kSign);
        break;
    case 2: // shipyard: a hull on the slip
        c.FillPolygon({{cx - h + 2, cy}, {cx + h - 2, cy}, {cx + q, cy + q}, {cx - q, cy + q}}, kSign);
        c.FillRect(cx - 1, cy - h + 4, cx + 1, cy, kSign);
        break;
    case 3: // port: an anchor
        c.FillRect(cx - 1, cy - h + 4, cx + 2, cy + q, kSign);
        c.FillRect(cx - q, cy - q, cx + q, cy - q + 2, kSign);
        c.FillRect(cx - q, cy + q - 2, cx + q, cy + q + 1, kSign);
        break;
    case 4: // bar: a tankard
        c.FillRect(cx - q, cy - q, cx + q / 2, cy + q, kSign);
        c.FrameRect(cx + q / 2, cy - q / 2, cx + q, cy + q / 2, kSign, 2);
        break;
    case 5: // guild: the scales
        c.FillRect(cx - 1, cy - h + 4, cx + 1, cy + q, kSign);
        c.FillRect(cx - h + 4, cy - q, cx + h - 4, cy - q + 2, kSign);
        c.FillCircle(cx - h + 6, cy, 3, kSign);
        c.FillCircle(cx + h - 6, cy, 3, kSign);
        break;
    case 6: // palace: a dome
    case 7: // governor's office: a hall with a gable
        if (place == 6)
            c.FillCircle(cx, cy - q / 2, q, kGold);
        else
            c.FillPolygon({{cx - q - 2, cy - q / 2}, {cx, cy - q - 4}, {cx + q + 2, cy - q / 2}}, kGold);
        c.FillRect(cx - q - 2, cy - q / 2, cx + q + 2, cy + q, kSign);
        break;
    case 8: // inn: a house with a lit window
        c.FillPolygon({{cx - q - 4, cy - 2}, {cx, cy - q - 4}, {cx + q + 4, cy - 2}}, kRed);
        c.FillRect(cx - q, cy - 2, cx + q, cy + q + 2, kSign);
        c.FillRect(cx - 2, cy + 2, cx + 2, cy + 6, kGoldLight);
        break;
    case 9: // ruins: broken columns
        for (int i = -1; i <= 1; ++i)
            c.FillRect(cx + i * q - 2, cy - q + (i & 1) * q / 2, cx + i * q + 2, cy + q, kGreyDark);
        break;
    case 10: // church: a cross
        c.FillRect(cx - 2, cy - h + 4, cx + 2, cy + h - 4, kSign);
        c.FillRect(cx - q, cy - q, cx + q, cy - q + 4, kSign);
        break;
    default: // city gate: an arch
        c.FillRect(cx - q - 4, cy - q, cx + q + 4, cy + q, kGreyDark);
        c.FillCircle(cx, cy, q / 2 + 2, kPlaque);
        c.FillRect(cx - q / 2 - 2, cy, cx + q / 2 + 2, cy + q, kPlaque);
        break;
    }
}

datakit::Canvas DrawPoint(int place, SIZE size)
{
    datakit::Canvas c(size.cx, size.cy, kKey);
    const int cx = size.cx / 2, cy = size.cy / 2, r = std::min(size.cx, size.cy) / 2 - 2;
    c.FillCircle(cx, cy, r, kPlaqueEdge);
    c.FillCircle(cx, cy, r - 2, kPlaque);
    Sign(c, place, cx, cy, r * 3 / 2);
    return c;
}

} // namespace

bool WriteMapPoints(SampleContext& ctx)
{
    std::vector<datakit::Bytes> entries(kLayoutBase[2] + 12);
    std::string error;
    for (int layout = 0; layout < 3; ++layout)
        for (int place = 0; place < 12; ++place) {
            if (!datakit::BuildIndexedEntry(DrawPoint(place, kPointSizes[layout][place]),
                                            entries[size_t(kLayoutBase[layout] + place)], &error)) {
                ctx.Fail("mappoint.tv4: " + error);
                return false;
            }
        }
    // Entry 24 stands between the layouts, unread: a point of no size.
    datakit::Canvas none(1, 1, kKey);
    datakit::BuildIndexedEntry(none, entries[24], &error);
    return ctx.WriteLw2("mappoint.tv4", entries);
}

} // namespace sample
