/*
 * Draws made-up pictures in memory from flat shapes and packs them as bitmap files into two
 * archives. Each drawing function starts its own canvas and paints from back to front, so the
 * order of its calls decides what covers what. The two Write functions collect the encoded bitmaps
 * in a vector and hand it to the sample context in one go; the position in that vector is the
 * entry number in the archive. They share no data, so either can run alone.
 */
#include "tools/sample/ExtraPictures.h"

#include "game/CShowPortrait.h"
#include "tools/datakit/PictureWriter.h"
#include "tools/records/RecordSource.h"
#include "tools/sample/PortraitSample.h"
#include "tools/sample/UiPictureKit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sample {
namespace {

using datakit::Canvas;
using datakit::Rgb;
using ui::TakeTextError;
using ui::TextCentred;

constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kGold{220, 180, 80};
constexpr Rgb kCardNavy{24, 34, 78};
constexpr Rgb kWindow{12, 18, 44};

// A standing figure from its feet: head, body and arms (up or down).
void Figure(Canvas& c, int cx, int feet, int size, Rgb body, Rgb skin, bool armsUp, bool dress)
{
    // The measures follow from size in whole numbers. With size 320 and feet at 460 the head's
    // radius is 32 and its centre lies at 172, so its lowest point, 204, is just where the
    // shoulders begin. A size below 10 gives a head of radius 0.
    int head = size / 10;
    int shoulders = feet - size + 2 * head;
    c.FillCircle(cx, feet - size + head, head, skin);
    if (dress)
        c.FillPolygon({{cx - head / 2, shoulders}, {cx + head / 2, shoulders}, {cx + 2 * head, feet},
                       {cx - 2 * head, feet}},
                      body);
    else {
        c.FillRect(cx - head, shoulders, cx + head, feet - size / 3, body);
        c.FillRect(cx - head, feet - size / 3, cx - head / 4, feet, body);
        c.FillRect(cx + head / 4, feet - size / 3, cx + head, feet, body);
    }
    // Rows count downwards, so a negative reach lifts the hand above the shoulder. The half width
    // of an arm never falls below 3, which keeps the arms of small figures visible; size 320 gives
    // 8.
    int reach = armsUp ? -size / 3 : size / 3;
    int w = std::max(3, size / 40);
    for (int side : {-1, 1}) {
        int x0 = cx + side * head, x1 = cx + side * (head + size / 5);
        c.FillPolygon({{x0 - w, shoulders + 2}, {x0 + w, shoulders + 2}, {x1 + w, shoulders + reach},
                       {x1 - w, shoulders + reach}},
                      body);
        c.FillCircle(x1, shoulders + reach, w + 1, skin);
    }
}

void Sea(Canvas& c, int horizon, Rgb top, Rgb bottom)
{
    // Paints everything from the horizon to the bottom edge, so whatever stands in front of the
    // water has to be drawn afterwards. The start of each row of waves is shifted by its height to
    // avoid columns: with the horizon at 360 the first rows, 372 and 390, start at 4 and 10.
    c.VerticalGradient(horizon, c.Height(), top, bottom);
    for (int y = horizon + 12; y < c.Height(); y += 18)
        for (int x = (y * 7) % 40; x < c.Width(); x += 60)
            c.Line(x, y, x + 18, y, datakit::Mix(top, Rgb{255, 255, 255}, 90));
}

void Ship(Canvas& c, int x, int water, int size, Rgb hull, Rgb sail)
{
    c.FillPolygon({{x - size, water - size / 4}, {x + size, water - size / 4}, {x + size * 3 / 4, water},
                   {x - size * 3 / 4, water}},
                  hull);
    // Two masts, the first taller part of each drawn before its sail so that the canvas covers the
    // wood. For size 110 they stand at -55 and 36 from the middle of the hull.
    for (int m : {-size / 2, size / 3}) {
        c.FillRect(x + m - 2, water - size * 3 / 2, x + m + 2, water - size / 4, hull);
        c.FillPolygon({{x + m - size / 3, water - size * 4 / 3}, {x + m + size / 3, water - size * 4 / 3},
                       {x + m + size / 3 + 6, water - size / 2}, {x + m - size / 3 - 6, water - size / 2}},
                      sail);
    }
}

void Rays(Canvas& c, int cx, int cy, Rgb colour, int count)
{
    // Each ray fills half of its share of the circle: with 16 rays the step is 22.5 degrees and
    // the wedge 11.25. The length of 900 carries the ends past the corners of a 640 by 480
    // picture, the farthest of which is about 425 from 320, 200.
    for (int i = 0; i < count; ++i) {
        double a0 = 2 * M_PI * i / count, a1 = a0 + M_PI / count;
        c.FillPolygon({{cx, cy},
                       {cx + int(900 * std::cos(a0)), cy + int(900 * std::sin(a0))},
                       {cx + int(900 * std::cos(a1)), cy + int(900 * std::sin(a1))}},
                      colour);
    }
}

} // namespace

Canvas DrawExtraCard()
{
    Canvas c(kExtraCardWidth, kExtraCardHeight, kMagenta);
    // Neither rectangle reaches into the 6 by 6 corners, so the canvas colour stays there until
    // the frame is drawn.
    c.FillRect(6, 0, kExtraCardWidth - 6, kExtraCardHeight, kCardNavy);
    c.FillRect(0, 6, kExtraCardWidth, kExtraCardHeight - 6, kCardNavy);
    c.FrameRect(4, 4, kExtraCardWidth - 4, kExtraCardHeight - 4, kGold, 2);
    TextCentred(c, RECT{0, 20, kExtraCardWidth, 40}, "보너스 갤러리", kGold, SIZE{8, 16});
    c.FillRect(16, 62, kExtraCardWidth - 16, 114, kWindow);
    c.FrameRect(16, 62, kExtraCardWidth - 16, 114, kGold);
    c.FillRect(40, 140, kExtraCardWidth - 40, 170, kWindow);
    c.FrameRect(40, 140, kExtraCardWidth - 40, 170, kGold);
    // The areas of the hall's buttons, in card co-ordinates.
    c.FillPolygon({{102, 240}, {122, 232}, {122, 248}}, kGold);
    c.FillPolygon({{226, 240}, {206, 232}, {206, 248}}, kGold);
    for (int top : {209, 257}) {
        c.FillRect(141, top, 187, top + 14, Rgb{60, 70, 120});
        c.FrameRect(141, top, 187, top + 14, kGold);
    }
    TextCentred(c, RECT{141, 210, 187, 223}, "보기");
    TextCentred(c, RECT{141, 258, 187, 271}, "닫기");
    return c;
}

Canvas DrawExtraPicture(int row)
{
    Canvas c(640, 480);
    const Rgb skin{240, 205, 175};
    switch (row) {
    case 0: // the harbour of the future at night
        c.VerticalGradient(0, 480, Rgb{10, 10, 50}, Rgb{70, 40, 110});
        c.FillCircle(520, 90, 40, Rgb{240, 240, 210});
        for (int i = 0; i < 9; ++i) {
            int x = 20 + i * 70, h = 120 + (i * 53) % 170;
            c.FillRect(x, 360 - h, x + 50, 360, Rgb{40, 50, 80});
            // Windows stand 12 apart, a multiple of 3, so a building's whole row shares one
            // remainder and is lit or dark together. Rows are 16 apart, which makes every third
            // row dark: in the first building 26 + 250 leaves 0, dark, and 26 + 266 leaves 1, lit.
            for (int y = 370 - h; y < 350; y += 16)
                for (int wx = x + 6; wx < x + 44; wx += 12)
                    c.FillRect(wx, y, wx + 6, y + 8, (wx + y) % 3 ? Rgb{250, 220, 120} : Rgb{60, 70, 110});
        }
        Sea(c, 360, Rgb{30, 30, 90}, Rgb{10, 10, 40});
        break;
    case 1: // a magazine's cover
        c.Fill(Rgb{245, 245, 240});
        c.FillRect(0, 0, 640, 90, Rgb{190, 30, 40});
        TextCentred(c, RECT{0, 0, 640, 90}, "Talverano 리뷰 2000", Rgb{255, 255, 255}, SIZE{8, 16});
        Figure(c, 320, 460, 320, Rgb{40, 70, 150}, skin, false, false);
        for (int i = 0; i < 3; ++i)
            c.FillRect(40, 140 + 40 * i, 200, 160 + 40 * i, Rgb{200, 200, 190});
        break;
    case 2: // Maria on the deck
        c.VerticalGradient(0, 300, Rgb{120, 180, 230}, Rgb{200, 230, 250});
        Sea(c, 300, Rgb{40, 110, 170}, Rgb{20, 60, 110});
        c.FillRect(0, 380, 640, 480, Rgb{140, 90, 50});
        c.FillRect(0, 370, 640, 380, Rgb{100, 60, 30});
        Figure(c, 320, 440, 260, Rgb{200, 60, 90}, skin, false, true);
        break;
    case 3: // a pose for the painter
        c.VerticalGradient(0, 480, Rgb{250, 200, 220}, Rgb{230, 150, 190});
        Figure(c, 320, 470, 340, Rgb{90, 50, 140}, Rgb{200, 150, 110}, true, false);
        c.FillRect(260, 90, 380, 104, Rgb{60, 30, 20});
        break;
    case 4: // a dance under the lights
        c.Fill(Rgb{30, 10, 40});
        for (int i = 0; i < 3; ++i)
            c.FillCircle(160 + 160 * i, 420, 110, Rgb{uint8_t(90 + 50 * i), 40, uint8_t(120 - 30 * i)});
        Figure(c, 320, 450, 300, Rgb{230, 60, 60}, skin, true, true);
        break;
    case 5: // a sunset
        c.VerticalGradient(0, 300, Rgb{250, 120, 40}, Rgb{250, 200, 90});
        c.FillCircle(320, 300, 70, Rgb{255, 230, 120});
        // The sun's centre lies on the horizon, so the sea must come after it to hide the lower
        // half.
        Sea(c, 300, Rgb{150, 70, 40}, Rgb{60, 30, 30});
        Figure(c, 180, 440, 200, Rgb{30, 20, 20}, Rgb{30, 20, 20}, false, true);
        break;
    case 6: // in the light
        c.Fill(Rgb{240, 210, 120});
        Rays(c, 320, 200, Rgb{255, 245, 200}, 16);
        c.FillCircle(320, 200, 60, Rgb{255, 255, 240});
        Figure(c, 320, 470, 240, Rgb{80, 60, 40}, Rgb{80, 60, 40}, true, false);
        break;
    case 7: // the winner
        c.VerticalGradient(0, 480, Rgb{60, 140, 220}, Rgb{170, 210, 250});
        c.FillRect(220, 380, 420, 480, Rgb{200, 170, 60});
        Figure(c, 320, 380, 240, Rgb{40, 120, 60}, skin, true, false);
        c.FillPolygon({{380, 120}, {420, 120}, {410, 160}, {390, 160}}, Rgb{250, 210, 40});
        break;
    case 8: // a happy voyage
        c.VerticalGradient(0, 280, Rgb{80, 160, 230}, Rgb{190, 225, 250});
        c.FillCircle(100, 80, 40, Rgb{255, 240, 150});
        Sea(c, 280, Rgb{30, 120, 190}, Rgb{10, 60, 120});
        Ship(c, 340, 330, 110, Rgb{110, 70, 40}, Rgb{250, 250, 240});
        break;
    default: // a lady's portrait
        c.VerticalGradient(0, 480, Rgb{80, 30, 50}, Rgb{30, 10, 20});
        c.FrameRect(20, 20, 620, 460, kGold, 6);
        c.FillCircle(320, 200, 110, Rgb{60, 30, 20});
        c.FillRect(210, 200, 430, 380, Rgb{60, 30, 20});
        c.FillCircle(320, 190, 80, skin);
        c.FillPolygon({{200, 460}, {250, 300}, {390, 300}, {440, 460}}, Rgb{40, 90, 160});
        c.FillCircle(292, 180, 7, Rgb{40, 30, 30});
        c.FillCircle(348, 180, 7, Rgb{40, 30, 30});
        c.Line(300, 230, 340, 230, Rgb{190, 60, 70});
        break;
    }
    return c;
}

Canvas DrawStudioPortrait(int entry)
{
    // Entries below kRowCount are rows themselves. Later ones are looked up in the rows' ranges of
    // alternates, which must between them cover each such number, since row otherwise keeps the
    // entry number. A row with firstAlternate 4 and alternateCount 2 takes n = 5 as its alternate
    // 1.
    int row = entry, alternate = -1;
    if (entry >= CShowPortrait::kRowCount) {
        int n = entry - CShowPortrait::kRowCount;
        for (int r = 0; r < CShowPortrait::kRowCount; ++r) {
            const SPortraitRow& p = CShowPortrait::GetRowData(r);
            if (n >= p.firstAlternate && n < p.firstAlternate + p.alternateCount) {
                row = r;
                alternate = n - p.firstAlternate;
            }
        }
    }
    Canvas bust = DrawPortrait(records::GetPortraitOf(CShowPortrait::GetRowData(row).person));
    Canvas c(288, 400, Rgb{238, 230, 210});
    // The bust-up picture enlarged 1.8 times across, 1.8 down, on the mount.
    for (int y = 0; y < 374; ++y)
        for (int x = 0; x < 288; ++x) {
            // Takes the nearest source pixel. As x stays below 288 and y below 374, the result
            // stays below the bust's width and height: for a bust 160 wide, x = 287 reads column
            // 159.
            Rgb p = bust.At(x * bust.Width() / 288, y * bust.Height() / 374);
            if (alternate == 0) { // an old photograph
                // The weights add up to 100, so the grey value stays within 0 to 255. A pixel of
                // 200, 100, 50 becomes grey 124 and then 154, 136, 99. Alternates above 1 get no
                // recolouring at all.
                int v = (p.r * 30 + p.g * 59 + p.b * 11) / 100;
                p = Rgb{uint8_t(std::min(255, v + 30)), uint8_t(std::min(255, v + 12)), uint8_t(v * 4 / 5)};
            } else if (alternate == 1) { // by moonlight
                p = Rgb{uint8_t(p.r / 2), uint8_t(p.g * 3 / 5), uint8_t(std::min(255, p.b + 60))};
            }
            c.Plot(x, y + 13, p);
        }
    c.FrameRect(0, 0, 288, 400, Rgb{90, 70, 50}, 2);
    return c;
}

bool WriteExtraPictures(SampleContext& ctx)
{
    std::vector<datakit::Bytes> entries;
    // The card goes first to become entry 0, which puts the picture of row n at entry n + 1.
    entries.push_back(datakit::BuildBmp24(DrawExtraCard()));
    for (int row = 0; row < 10; ++row)
        entries.push_back(datakit::BuildBmp24(DrawExtraPicture(row)));
    // The drawing functions return no error for text, so it is asked for once after the last
    // picture and before anything is written.
    std::string error = TakeTextError();
    if (!error.empty()) {
        ctx.Fail(std::string(kExtraArchive) + ": " + error);
        return false;
    }
    return ctx.WriteLw2(kExtraArchive, entries);
}

bool WriteStudioPortraits(SampleContext& ctx)
{
    std::vector<datakit::Bytes> entries;
    for (int n = 0; n < CShowPortrait::kRowCount + CShowPortrait::kAlternateCount; ++n) {
        Canvas picture = DrawStudioPortrait(n);
        datakit::Bytes bmp;
        // An 8-bit bitmap is tried first; when the picture cannot be stored so, the same entry is
        // written with 24 bits.
        if (!datakit::BuildBmp8(picture, bmp))
            bmp = datakit::BuildBmp24(picture);
        entries.push_back(std::move(bmp));
    }
    return ctx.WriteLw2(kStudioArchive, entries);
}

} // namespace sample
