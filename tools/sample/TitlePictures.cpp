// The title's pictures: "startup.tv4", the backdrop of the title menu (a
// bitmap file of its own), and "Title.tv4", the archive of the pictures
// around it, each entry a bitmap file: 0 the game's emblem, 1 the farewell,
// 2 and 3 the pictures after the logo, 4 the title screen, 5 the blinking
// sign, 6 the game-over sign (keyed by its top-left pixel) and 7 the
// game-over backdrop.
#include "tools/datakit/Canvas.h"
#include "tools/datakit/CanvasText.h"
#include "tools/datakit/PictureWriter.h"
#include "tools/sample/UiPictures.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

using datakit::Canvas;
using datakit::Rgb;
using datakit::TextStyle;

constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kGold{236, 196, 92};
constexpr Rgb kWhite{255, 255, 255};

// Sky and sea in bands between two colours each, the horizon at `horizon`.
void SkyAndSea(Canvas& c, int horizon, Rgb skyTop, Rgb skyLow, Rgb seaHigh, Rgb seaLow)
{
    constexpr int kBand = 12;
    for (int y = 0; y < horizon; y += kBand)
        c.FillRect(0, y, c.Width(), std::min(y + kBand, horizon), datakit::Mix(skyTop, skyLow, y * 256 / horizon));
    for (int y = horizon; y < c.Height(); y += kBand)
        c.FillRect(0, y, c.Width(), y + kBand,
                   datakit::Mix(seaHigh, seaLow, (y - horizon) * 256 / (c.Height() - horizon)));
}

// A three-masted ship from the side, bow right, waterline at y; `s` pixels
// a unit.
void Ship(Canvas& c, int x, int y, int s, Rgb hull, Rgb sail)
{
    c.FillPolygon({{x, y - 3 * s}, {x + 22 * s, y - 3 * s}, {x + 19 * s, y}, {x + 3 * s, y}}, hull);
    for (int m : {6, 11, 16}) {
        c.FillRect(x + m * s, y - 20 * s, x + m * s + std::max(s / 2, 1), y - 3 * s, Rgb{60, 36, 16});
        c.FillPolygon({{x + (m - 4) * s, y - 18 * s}, {x + (m + 4) * s, y - 18 * s}, {x + (m + 3) * s, y - 11 * s},
                       {x + (m - 3) * s, y - 11 * s}},
                      sail);
        c.FillPolygon({{x + (m - 3) * s, y - 10 * s}, {x + (m + 3) * s, y - 10 * s}, {x + (m + 3) * s, y - 4 * s},
                       {x + (m - 3) * s, y - 4 * s}},
                      sail);
    }
    c.FillPolygon({{x + 17 * s, y - 14 * s}, {x + 25 * s, y - 4 * s}, {x + 17 * s, y - 4 * s}}, sail);
}

void Waves(Canvas& c, int top, Rgb colour)
{
    for (int row = 0; top + row * 20 < c.Height(); ++row)
        for (int x = (row % 2) * 24; x < c.Width(); x += 48) {
            int y = top + row * 20;
            c.Line(x, y, x + 6, y - 2, colour);
            c.Line(x + 6, y - 2, x + 12, y, colour);
        }
}

bool Text(Canvas& c, RECT area, const char* utf8, SIZE cell, Rgb colour, bool centred, std::string* error)
{
    TextStyle style;
    style.cell = cell;
    style.colour = colour;
    style.centred = centred;
    return datakit::WriteText(c, area, utf8, style, error);
}

// A dusk sky: the glow of a sun setting at sunX spreads in a low dome over
// the horizon, in flat steps, and leaves the rest of the sky a calm dark
// blue.
void DuskSky(Canvas& c, int horizon, int sunX, Rgb night, Rgb glow)
{
    constexpr int kBlock = 6, kSteps = 8;
    constexpr double kReachX = 210, kReachY = 210;
    for (int y = 0; y < horizon; y += kBlock)
        for (int x = 0; x < c.Width(); x += kBlock) {
            double dx = (x + kBlock / 2 - sunX) / kReachX, dy = (horizon - y - kBlock / 2) / kReachY;
            double near = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy));
            int step = int(std::ceil(near * kSteps));
            c.FillRect(x, y, x + kBlock, std::min(y + kBlock, horizon), datakit::Mix(night, glow, step * 256 / kSteps));
        }
}

// The game's name over a dusk sea with a fleet under sail. The right half of
// the sky stays calm and dark: the new-game profile writes its text there.
bool TitleScreen(Canvas& c, std::string* error)
{
    SkyAndSea(c, 300, Rgb{24, 30, 84}, Rgb{240, 150, 80}, Rgb{40, 84, 140}, Rgb{8, 24, 60});
    DuskSky(c, 300, 150, Rgb{20, 26, 74}, Rgb{240, 150, 80});
    c.FillCircle(150, 300, 40, Rgb{255, 214, 110});
    Waves(c, 320, Rgb{140, 180, 214});
    Ship(c, 60, 330, 6, Rgb{70, 40, 20}, Rgb{236, 228, 204});
    Ship(c, 230, 312, 3, Rgb{60, 36, 18}, Rgb{220, 212, 190});
    return Text(c, RECT{0, 20, 640, 68}, "TalveranoⅣ Forvik", SIZE{24, 48}, kGold, true, error) &&
           Text(c, RECT{0, 76, 640, 100}, "바다를 건너는 교역과 해전의 이야기", SIZE{12, 24}, kWhite, true, error);
}

Canvas Emblem(std::string* error, bool* ok)
{
    Canvas c(320, 120, Rgb{16, 28, 72});
    c.FrameRect(0, 0, 320, 120, kGold, 3);
    Ship(c, 20, 100, 3, Rgb{70, 40, 20}, Rgb{236, 228, 204});
    *ok = Text(c, RECT{110, 30, 310, 90}, "TalveranoⅣ\nForvik", SIZE{12, 24}, kGold, false, error);
    return c;
}

bool Farewell(Canvas& c, std::string* error)
{
    SkyAndSea(c, 260, Rgb{10, 14, 40}, Rgb{60, 50, 110}, Rgb{20, 40, 80}, Rgb{4, 10, 30});
    c.FillCircle(520, 90, 28, Rgb{240, 240, 210});
    Waves(c, 280, Rgb{90, 110, 160});
    Ship(c, 250, 300, 4, Rgb{40, 26, 14}, Rgb{170, 170, 190});
    return Text(c, RECT{0, 380, 640, 410}, "즐겨 주셔서 감사합니다．", SIZE{12, 24}, kWhite, true, error) &&
           Text(c, RECT{0, 420, 640, 440}, "다음 항해에서 다시 만납시다．", SIZE{8, 16}, kWhite, true, error);
}

// The harbour at dawn, and a ship leaving it.
bool Dawn(Canvas& c, std::string* error)
{
    SkyAndSea(c, 280, Rgb{80, 100, 160}, Rgb{250, 200, 150}, Rgb{60, 110, 160}, Rgb{20, 50, 100});
    c.FillPolygon({{0, 280}, {0, 200}, {90, 210}, {180, 250}, {240, 280}}, Rgb{70, 80, 60});
    for (int i = 0; i < 6; ++i)
        c.FillRect(20 + i * 30, 230 - i * 4, 44 + i * 30, 280, Rgb{200, 180, 150});
    Ship(c, 330, 330, 5, Rgb{80, 48, 24}, Rgb{250, 244, 226});
    return Text(c, RECT{0, 420, 640, 444}, "새벽, 항구를 떠나는 배", SIZE{12, 24}, kWhite, true, error);
}

bool OpenSea(Canvas& c, std::string* error)
{
    SkyAndSea(c, 200, Rgb{40, 110, 200}, Rgb{170, 210, 240}, Rgb{30, 90, 160}, Rgb{6, 30, 80});
    Waves(c, 220, Rgb{200, 230, 250});
    Ship(c, 150, 360, 9, Rgb{90, 52, 26}, Rgb{250, 248, 236});
    return Text(c, RECT{0, 40, 640, 64}, "넓은 바다로", SIZE{12, 24}, kWhite, true, error);
}

Canvas Sign(std::string* error, bool* ok)
{
    Canvas c(256, 32, kMagenta);
    *ok = Text(c, RECT{0, 0, 256, 32}, "아무 키나 누르십시오", SIZE{12, 24}, kWhite, true, error);
    return c;
}

Canvas GameOverSign(std::string* error, bool* ok)
{
    Canvas c(320, 96, kMagenta);
    c.FillRect(16, 16, 304, 80, Rgb{40, 8, 8});
    c.FrameRect(16, 16, 304, 80, Rgb{200, 40, 30}, 3);
    *ok = Text(c, RECT{16, 16, 304, 80}, "항해는 여기서 끝났다", SIZE{12, 24}, Rgb{255, 220, 200}, true, error);
    return c;
}

// A wreck on a storm-dark sea.
void GameOverBackdrop(Canvas& c)
{
    SkyAndSea(c, 240, Rgb{20, 10, 14}, Rgb{90, 40, 40}, Rgb{40, 30, 40}, Rgb{6, 4, 10});
    Waves(c, 260, Rgb{110, 90, 100});
    c.FillPolygon({{200, 400}, {420, 360}, {440, 390}, {230, 430}}, Rgb{50, 30, 20});
    c.FillRect(300, 250, 306, 380, Rgb{40, 24, 14});
}

bool Bitmap(const Canvas& c, datakit::Bytes& out, SampleContext& ctx, const char* what)
{
    std::string error;
    if (datakit::BuildBmp8(c, out, &error))
        return true;
    ctx.Fail(std::string(what) + ": " + error);
    return false;
}

} // namespace

bool WriteTitlePictures(SampleContext& ctx)
{
    std::string error;
    bool ok = true;
    Canvas title(640, 480), farewell(640, 480), dawn(640, 480), sea(640, 480), over(640, 480);
    ok = TitleScreen(title, &error) && Farewell(farewell, &error) && Dawn(dawn, &error) && OpenSea(sea, &error);
    GameOverBackdrop(over);
    bool emblemOk = false, signOk = false, overSignOk = false;
    Canvas emblem = Emblem(&error, &emblemOk);
    Canvas sign = Sign(&error, &signOk);
    Canvas overSign = GameOverSign(&error, &overSignOk);
    if (!ok || !emblemOk || !signOk || !overSignOk) {
        ctx.Fail("Title.tv4: " + error);
        return false;
    }
    datakit::Bytes startup;
    if (!Bitmap(title, startup, ctx, "startup.tv4") || !ctx.Write("startup.tv4", startup))
        return false;
    const Canvas* pictures[] = {&emblem, &farewell, &dawn, &sea, &title, &sign, &overSign, &over};
    std::vector<datakit::Bytes> entries(8);
    for (size_t i = 0; i < entries.size(); ++i)
        if (!Bitmap(*pictures[i], entries[i], ctx, "Title.tv4"))
            return false;
    return ctx.WriteLw2("Title.tv4", entries);
}

} // namespace sample
