// The event pictures: 400 small scenes in eight archives of 50, no two alike
// (each archive has its own light, each scene its motif and the sun or moon
// its own place), and the event item pictures. Pictures are a quarter of the
// background's size in each direction, so the game shows them scaled to fill
// it.
#include "tools/datakit/Canvas.h"
#include "tools/datakit/PictureWriter.h"
#include "tools/sample/MiniGamePictures.h"
#include "tools/sample/SampleContext.h"

#include <string>
#include <vector>

namespace sample {

namespace {

using datakit::Canvas;
using datakit::Rgb;

constexpr int kPictureWidth = 152;
constexpr int kPictureHeight = 112;
constexpr int kPerArchive = 50;
constexpr int kArchives = 8;
// The event items come first, the mini-games' pictures after them.
constexpr int kItemPictures = kFirstMiniGamePicture;

// Skies by archive, so the pictures of one hero's story share a light.
constexpr Rgb kSkyTop[kArchives] = {{70, 130, 210}, {230, 140, 70}, {30, 40, 90},   {120, 170, 220},
                                    {200, 90, 110}, {90, 90, 100},  {250, 200, 110}, {60, 150, 160}};
constexpr Rgb kSkyLow[kArchives] = {{180, 215, 245}, {250, 215, 150}, {90, 90, 150},  {220, 235, 245},
                                    {250, 190, 170}, {160, 160, 165}, {255, 240, 200}, {170, 220, 210}};

Canvas DrawScene(int picture)
{
    const int archive = picture / kPerArchive, motif = picture % 6;
    const int w = kPictureWidth, h = kPictureHeight, horizon = 64;
    Canvas c(w, h);
    c.VerticalGradient(0, horizon, kSkyTop[archive], kSkyLow[archive]);
    const int sunX = 12 + (picture * 37) % (w - 24);
    c.FillCircle(sunX, 18, 8, archive == 2 ? Rgb{235, 235, 210} : Rgb{255, 235, 120});
    switch (motif) {
    case 0: // open sea with a ship
    case 3: // a storm at sea
        c.VerticalGradient(horizon, h, motif == 3 ? Rgb{40, 60, 70} : Rgb{30, 90, 160},
                           motif == 3 ? Rgb{20, 30, 40} : Rgb{10, 40, 90});
        c.FillPolygon({{40, 76}, {100, 76}, {92, 88}, {48, 88}}, Rgb{90, 50, 20});
        c.FillRect(69, 36, 72, 76, Rgb{60, 35, 15});
        c.FillPolygon({{73, 38}, {96, 60}, {73, 72}}, Rgb{245, 240, 225});
        if (motif == 3)
            for (int x = 10; x < w; x += 22)
                c.Line(x, 0, x - 12, horizon, Rgb{200, 210, 230});
        break;
    case 1: // a harbour town
        c.FillRect(0, horizon, w, h, Rgb{30, 90, 160});
        c.FillRect(0, horizon - 6, w, horizon + 10, Rgb{150, 130, 100});
        for (int i = 0; i < 6; ++i) {
            const int x = 6 + i * 24;
            c.FillRect(x, horizon - 26 - (i % 3) * 6, x + 18, horizon - 6, Rgb{230, 220, 200});
            c.FillPolygon({{x - 2, horizon - 26 - (i % 3) * 6}, {x + 9, horizon - 36 - (i % 3) * 6},
                           {x + 20, horizon - 26 - (i % 3) * 6}},
                          Rgb{170, 60, 40});
        }
        break;
    case 2: // a palace hall, the day's light through a round window
        c.FillRect(0, 0, w, h, Rgb{120, 30, 30});
        c.FillCircle(sunX, 26, 11, Rgb{230, 210, 160});
        c.FillCircle(sunX, 26, 9, kSkyLow[archive]);
        c.FillRect(0, 80, w, h, Rgb{200, 170, 90});
        for (int x = 10; x < w; x += 34)
            c.FillRect(x, 6, x + 10, 80, Rgb{230, 210, 160});
        c.FillRect(60, 50, 92, 80, Rgb{210, 170, 40});
        break;
    case 4: // a coast by night, the sky keeping a trace of the story's light
        c.FillRect(0, 0, w, horizon, datakit::Mix(Rgb{10, 15, 40}, kSkyTop[archive], 48));
        c.FillCircle(sunX, 18, 8, Rgb{235, 235, 210});
        c.VerticalGradient(horizon, h, Rgb{10, 30, 60}, Rgb{0, 10, 25});
        c.FillPolygon({{0, horizon}, {50, 40}, {100, horizon}}, Rgb{20, 30, 25});
        break;
    default: // fields and a road inland
        c.FillRect(0, horizon, w, h, Rgb{90, 150, 60});
        c.FillPolygon({{64, horizon}, {88, horizon}, {120, h}, {32, h}}, Rgb{180, 150, 100});
        for (int x = 8; x < w; x += 30)
            c.FillCircle(x, horizon - 4, 9, Rgb{40, 100, 40});
        break;
    }
    return c;
}

// An event item: a treasure on a dark cloth, each a different shape, colour
// and size.
Canvas DrawEventItem(int item)
{
    const int size = 64 + (item % 4) * 16;
    Canvas c(size, size, Rgb{40, 30, 50});
    c.FrameRect(0, 0, size, size, Rgb{200, 170, 90}, 2);
    const Rgb tint[4] = {{220, 190, 60}, {200, 60, 60}, {70, 160, 220}, {120, 200, 120}};
    const int m = size / 2;
    switch (item % 4) {
    case 0: c.FillCircle(m, m, size / 4, tint[item / 4 % 4]); break;
    case 1: c.FillPolygon({{m, 8}, {size - 10, m}, {m, size - 10}, {10, m}}, tint[item / 4 % 4]); break;
    case 2: c.FillRect(size / 4, size / 3, size * 3 / 4, size * 3 / 4, tint[item / 4 % 4]); break;
    default: c.FillPolygon({{m, 8}, {size - 10, size - 12}, {10, size - 12}}, tint[item / 4 % 4]); break;
    }
    return c;
}

Canvas DrawItemEntry(int entry) { return entry < kItemPictures ? DrawEventItem(entry) : DrawMiniGamePicture(entry); }

bool BuildAll(SampleContext& ctx, const std::string& name, int first, int count, Canvas (*draw)(int))
{
    std::vector<datakit::Bytes> entries(static_cast<size_t>(count));
    std::string error;
    for (int i = 0; i < count; ++i)
        if (!datakit::BuildBmp8(draw(first + i), entries[size_t(i)], &error)) {
            ctx.Fail(name + ": picture " + std::to_string(first + i) + ": " + error);
            return false;
        }
    return ctx.WriteLw2(name, entries);
}

} // namespace

bool WriteEventPictures(SampleContext& ctx)
{
    for (int a = 0; a < kArchives; ++a)
        if (!BuildAll(ctx, "EVENTBG" + std::to_string(a + 1) + ".TV4", a * kPerArchive, kPerArchive, DrawScene))
            return false;
    return true;
}

bool WriteEventItems(SampleContext& ctx)
{
    return BuildAll(ctx, "EvItem.tv4", 0, kMiniGamePictureEnd, DrawItemEntry);
}

} // namespace sample
