// "Zodiac.tv4": the twelve signs of the zodiac as 16 × 16 bitmap files, the
// sign's symbol in gold on a dark blue medallion, the corners magenta (the
// top-left pixel is the key). Entry n is sign n, counted from 염소자리.
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"
#include "tools/sample/ZodiacPictures.h"

#include <cmath>

namespace sample {
namespace {

using namespace ui;

// Each sign's glyph is drawn in this one colour, so this line alone recolours them all.
constexpr Rgb kGlyph = kGoldLight;

// The points of an arc of the circle (cx, cy, r) from a0 to a1 degrees
// (0 east, counter-clockwise, y down on the canvas).
void Arc(Canvas& c, double cx, double cy, double r, double a0, double a1)
{
    // A step of 4 degrees leaves no gaps at these sizes: on the largest radius used, 5, it moves
    // about 0.35 pixel. The end angle is hit when the span is a multiple of 4; -90 to 180 stops at
    // 178. With a0 above a1 nothing is drawn.
    for (double a = a0; a <= a1; a += 4) {
        double t = a * M_PI / 180;
        c.Plot(int(std::lround(cx + r * std::cos(t))), int(std::lround(cy - r * std::sin(t))), kGlyph);
    }
}

void Medallion(Canvas& c)
{
    // The navy disc, one pixel smaller, leaves a gold rim. Neither disc may reach (0, 0), which
    // has to keep the key colour the canvas was filled with.
    c.FillCircle(8, 8, 8, kGoldDark);
    c.FillCircle(8, 8, 7, kNavy);
}

void Capricorn(Canvas& c)
{
    // Three joined strokes zigzag between rows 4 and 11; the last one ends beside the ring, where
    // the tail starts.
    c.Line(3, 4, 5, 11, kGlyph);
    c.Line(5, 11, 7, 4, kGlyph);
    c.Line(7, 4, 9, 11, kGlyph);
    Arc(c, 10.5, 10, 1.8, 0, 360);
    c.Line(9, 11, 8, 13, kGlyph);
}

void Aquarius(Canvas& c)
{
    // Each pass draws one wave of five strokes from column 3 to 13, in rows 5 to 7 and then 9 to
    // 11.
    for (int y : {6, 10}) {
        c.Line(3, y + 1, 5, y - 1, kGlyph);
        c.Line(5, y - 1, 7, y + 1, kGlyph);
        c.Line(7, y + 1, 9, y - 1, kGlyph);
        c.Line(9, y - 1, 11, y + 1, kGlyph);
        c.Line(11, y + 1, 13, y - 1, kGlyph);
    }
}

void Pisces(Canvas& c)
{
    // The arcs bulge towards each other, reaching columns 7 and 9, and the bar crosses both.
    Arc(c, 2, 8, 5, -60, 60);
    Arc(c, 14, 8, 5, 120, 240);
    c.Line(5, 8, 11, 8, kGlyph);
}

void Aries(Canvas& c)
{
    // Both horns pass through (8, 6), the right end of one and the left end of the other, where
    // the stem begins.
    Arc(c, 5.5, 6, 2.5, 0, 200);
    Arc(c, 10.5, 6, 2.5, -20, 180);
    c.Line(8, 6, 8, 13, kGlyph);
}

void Taurus(Canvas& c)
{
    Arc(c, 8, 10, 3, 0, 360);
    // Angles from 180 to 360 are the lower half of a circle, so this is a cup; its lowest point,
    // at y 7.5, touches the ring's top at y 7.
    Arc(c, 8, 3, 4.5, 190, 350);
}

void Gemini(Canvas& c)
{
    c.Line(4, 3, 12, 3, kGlyph);
    c.Line(4, 13, 12, 13, kGlyph);
    c.Line(6, 3, 6, 13, kGlyph);
    c.Line(10, 3, 10, 13, kGlyph);
}

void Cancer(Canvas& c)
{
    // The second ring and bar are the first pair turned by half a circle about (8, 8).
    Arc(c, 5, 6, 1.6, 0, 360);
    Arc(c, 11, 10, 1.6, 0, 360);
    c.Line(5, 4, 12, 4, kGlyph);
    c.Line(4, 12, 11, 12, kGlyph);
}

void Leo(Canvas& c)
{
    Arc(c, 6, 9, 2.5, 0, 360);
    Arc(c, 9, 6, 3, -20, 180);
    Arc(c, 12, 11, 2, 180, 360);
}

// The "m" that Virgo and Scorpio share: three stems joined by two arches.
void ArchedStems(Canvas& c)
{
    // Stems at columns 3, 7 and 11 fit arches of radius 2 centred on 5 and 9. All end in row 12,
    // where the callers attach their tails.
    c.Line(3, 5, 3, 12, kGlyph);
    Arc(c, 5, 6, 2, 0, 180);
    c.Line(7, 6, 7, 12, kGlyph);
    Arc(c, 9, 6, 2, 0, 180);
    c.Line(11, 6, 11, 12, kGlyph);
}

void Virgo(Canvas& c)
{
    ArchedStems(c);
    c.Plot(11, 13, kGlyph);
    Arc(c, 12, 10, 1.6, -90, 180);
}

void Libra(Canvas& c)
{
    c.Line(3, 12, 13, 12, kGlyph);
    c.Line(3, 9, 6, 9, kGlyph);
    c.Line(10, 9, 13, 9, kGlyph);
    // The arc is open at the bottom; its ends round to (6, 8) and (10, 8), just above the inner
    // ends of the split bar.
    Arc(c, 8, 7, 2.8, -30, 210);
}

void Scorpio(Canvas& c)
{
    ArchedStems(c);
    c.Line(11, 12, 13, 12, kGlyph);
    c.Line(13, 12, 12, 11, kGlyph);
    c.Line(13, 12, 12, 13, kGlyph);
}

void Sagittarius(Canvas& c)
{
    c.Line(3, 13, 12, 4, kGlyph);
    c.Line(8, 4, 12, 4, kGlyph);
    c.Line(12, 4, 12, 8, kGlyph);
    c.Line(5, 8, 8, 11, kGlyph);
}

// The glyph is a template argument, so each sign becomes a plain function that fits Entry::draw.
// The medallion goes first, as it would cover the glyph.
template <void (*Glyph)(Canvas&)>
void Sign(Canvas& c)
{
    Medallion(c);
    Glyph(c);
}

const std::vector<Entry>& ZodiacEntries()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Entry> entries = {
        {0, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "염소자리 (Capricorn)", "status screen birthday line", Sign<Capricorn>},
        {1, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "물병자리 (Aquarius)", "status screen birthday line", Sign<Aquarius>},
        {2, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "물고기자리 (Pisces)", "status screen birthday line", Sign<Pisces>},
        {3, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "양자리 (Aries)", "status screen birthday line", Sign<Aries>},
        {4, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "황소자리 (Taurus)", "status screen birthday line", Sign<Taurus>},
        {5, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "쌍둥이자리 (Gemini)", "status screen birthday line", Sign<Gemini>},
        {6, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "게자리 (Cancer)", "status screen birthday line", Sign<Cancer>},
        {7, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "사자자리 (Leo)", "status screen birthday line", Sign<Leo>},
        {8, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "처녀자리 (Virgo)", "status screen birthday line", Sign<Virgo>},
        {9, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "천칭자리 (Libra)", "status screen birthday line", Sign<Libra>},
        {10, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "전갈자리 (Scorpio)", "status screen birthday line", Sign<Scorpio>},
        {11, Form::kBitmapFile, 16, 16, Key::kSeeThrough, "사수자리 (Sagittarius)", "status screen birthday line", Sign<Sagittarius>},
    };
    return entries;
}

} // namespace

bool WriteZodiac(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "Zodiac.tv4", ZodiacEntries()); }

} // namespace sample
