/*
 * Supplies the shared look of the window pictures (panels, wells, wooden buttons, arrows, text)
 * and packs finished pictures into an archive. The small shapes are built from one another, as a
 * button is a wood face with marked corners and a centred label. Drawing functions return nothing,
 * so a text failure is parked in one file-wide string, which the archive writer clears before
 * drawing and checks afterwards. It then gathers one colour list over the indexed pictures,
 * encodes them and writes the file. That string has no lock, so drawing belongs on one thread.
 */
#include "tools/sample/UiPictureKit.h"

#include "tools/datakit/CanvasText.h"
#include "tools/datakit/PictureWriter.h"

#include <algorithm>
#include <map>

namespace sample::ui {
namespace {

// Holds the first text failure since the last TakeTextError; later ones are dropped, as the first
// names the earliest cause.
std::string g_textError;

// Takes d off each side, so the rectangle must be more than 2 * d wide and high to keep an inside.
RECT Shrink(const RECT& r, int d) { return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// A one-pixel ring: `lit` on the upper and left edge, `shade` on the others.
void Ring(Canvas& c, const RECT& r, Rgb lit, Rgb shade)
{
    c.FillRect(r.left, r.top, r.right, r.top + 1, lit);
    c.FillRect(r.left, r.top, r.left + 1, r.bottom, lit);
    // The shaded edges start one pixel in, so the upper right and lower left corners stay lit.
    c.FillRect(r.left + 1, r.bottom - 1, r.right, r.bottom, shade);
    c.FillRect(r.right - 1, r.top + 1, r.right, r.bottom, shade);
}

void Diamond(Canvas& c, int x, int y)
{
    c.FillPolygon({{x, y - 3}, {x + 3, y}, {x, y + 3}, {x - 3, y}}, kGold);
    c.Plot(x, y, kGoldLight);
}

} // namespace

// Call it after the background is painted, or the edge covers the four pixels again.
void MarkCorners(Canvas& c)
{
    int w = c.Width() - 1, h = c.Height() - 1;
    for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}})
        c.Plot(x, y, kCorner);
}

void RoundCorners(Canvas& c, bool top, bool bottom)
{
    int w = c.Width() - 1, h = c.Height() - 1;
    // Clears three pixels in an L shape; dx and dy point from the corner into the picture.
    auto corner = [&](int x, int y, int dx, int dy) {
        c.Plot(x, y, kKey);
        c.Plot(x + dx, y, kKey);
        c.Plot(x, y + dy, kKey);
    };
    if (top) {
        corner(0, 0, 1, 1);
        corner(w, 0, -1, 1);
    }
    if (bottom) {
        corner(0, h, 1, -1);
        corner(w, h, -1, -1);
    }
}

void Bands(Canvas& c, const RECT& r, Rgb top, Rgb bottom, int steps)
{
    int height = r.bottom - r.top;
    if (height <= 0 || steps < 1)
        return;
    // No more bands than rows, so that no band comes out empty.
    steps = std::min(steps, height);
    for (int i = 0; i < steps; ++i) {
        // The weight runs from 0 to 256, so the first band is exactly the top colour's end of the
        // mix. A single band would divide by zero and is handled apart.
        Rgb colour = steps == 1 ? top : datakit::Mix(top, bottom, i * 256 / (steps - 1));
        // Both edges come from the same formula, so bands meet without gaps and rounding is
        // spread: 25 rows in 10 steps break at 0, 2, 5, 7, 10 and so on to 25.
        c.FillRect(r.left, r.top + height * i / steps, r.right, r.top + height * (i + 1) / steps, colour);
    }
}

// Four one-pixel rings, dark, bevelled gold, plain gold and dark, lie around the bands, so the
// free area starts 4 pixels in.
void NavyPanel(Canvas& c, const RECT& r, bool ornaments)
{
    c.FrameRect(r.left, r.top, r.right, r.bottom, kInk);
    RECT gold = Shrink(r, 1);
    Ring(c, gold, kGoldLight, kGoldDark);
    RECT mid = Shrink(gold, 1);
    c.FrameRect(mid.left, mid.top, mid.right, mid.bottom, kGold);
    RECT inner = Shrink(mid, 1);
    c.FrameRect(inner.left, inner.top, inner.right, inner.bottom, kInk);
    Bands(c, Shrink(inner, 1), kNavy, kNavyDeep, 10);
    if (ornaments && r.right - r.left >= 48 && r.bottom - r.top >= 48) {
        // The right and bottom are exclusive, hence 10 there against 9 here: both centres lie 9
        // pixels from the outermost pixel.
        Diamond(c, r.left + 9, r.top + 9);
        Diamond(c, r.right - 10, r.top + 9);
        Diamond(c, r.left + 9, r.bottom - 10);
        Diamond(c, r.right - 10, r.bottom - 10);
    }
}

void Parchment(Canvas& c, const RECT& r)
{
    c.FillRect(r.left, r.top, r.right, r.bottom, kParchment);
    c.FrameRect(r.left, r.top, r.right, r.bottom, kParchmentEdge);
    RECT in = Shrink(r, 1);
    Ring(c, in, kParchmentDark, kWhite);
}

void Sunken(Canvas& c, const RECT& r, Rgb fill)
{
    c.FillRect(r.left, r.top, r.right, r.bottom, fill);
    // Dark above and left with a lighter line below and right makes the area look sunk; the ring
    // must follow the fill, which covers its pixels.
    Ring(c, r, kInk, kNavyLine);
}

void WoodFace(Canvas& c, const RECT& r, Face face)
{
    // Body, grain, upper-left edge, lower-right edge of each state: pressed
    // sinks (its edges swap), dimmed is grey.
    struct Look {
        Rgb body, grain, lit, shade;
    };
    // Picked by the numeric value of Face, so the rows must keep the order of its values.
    static const Look looks[] = {
        {kWood, kWoodGrain, kWoodLight, kWoodDark},
        {kWoodPressed, kWoodDark, kWoodDark, kWoodLight},
        {kGrey, kGreyDark, kGreyLight, kGreyDark},
    };
    const auto [body, grain, lit, shade] = looks[int(face)];
    // On a face 16 high starting at 0, grain rows fall at y 4 and 9 and begin at x 8 and 10,
    // because 7 * y modulo 11 shifts them.
    c.FillRect(r.left, r.top, r.right, r.bottom, body);
    // Grain: broken lines along the board, the same on every button.
    for (int y = r.top + 4; y < r.bottom - 3; y += 5)
        for (int x = r.left + 2 + (y * 7) % 11; x < r.right - 3; x += 17)
            c.FillRect(x, y, std::min(x + 9, r.right - 2), y + 1, grain);
    c.FrameRect(r.left, r.top, r.right, r.bottom, kInk);
    Ring(c, Shrink(r, 1), lit, shade);
}

void Arrow(Canvas& c, const RECT& r, Dir dir, Rgb fill, Rgb edge)
{
    // Turns the exclusive right and bottom into the last pixels, which the outline may touch.
    int l = r.left, t = r.top, ri = r.right - 1, b = r.bottom - 1;
    int cx = (l + ri) / 2, cy = (t + b) / 2;
    std::vector<std::pair<int, int>> p;
    switch (dir) {
    case Dir::kUp:
        p = {{cx, t}, {ri, b}, {l, b}};
        break;
    case Dir::kDown:
        p = {{l, t}, {ri, t}, {cx, b}};
        break;
    case Dir::kLeft:
        p = {{ri, t}, {ri, b}, {l, cy}};
        break;
    case Dir::kRight:
        p = {{l, t}, {ri, cy}, {l, b}};
        break;
    }
    // The outline, then every row filled between its outermost outline pixels.
    Canvas mask(c.Width(), c.Height(), kBlack);
    for (size_t i = 0; i < p.size(); ++i)
        mask.Line(p[i].first, p[i].second, p[(i + 1) % p.size()].first, p[(i + 1) % p.size()].second, kWhite);
    for (int y = t; y <= b; ++y) {
        // -1 means no outline pixel was found in this row, and the row is then skipped. Filling
        // between the outermost two works because a triangle has no hollow sides.
        int from = -1, to = -1;
        for (int x = l; x <= ri; ++x)
            if (x >= 0 && y >= 0 && x < c.Width() && y < c.Height() && mask.At(x, y) == kWhite) {
                from = from < 0 ? x : from;
                to = x;
            }
        for (int x = from; from >= 0 && x <= to; ++x)
            c.Plot(x, y, x == from || x == to || mask.At(x, y) == kWhite ? edge : fill);
    }
}

void Text(Canvas& c, int x, int y, const char* utf8, Rgb colour, SIZE cell)
{
    datakit::TextStyle style;
    style.cell = cell;
    style.colour = colour;
    std::string error;
    // The text box runs from the given point to the canvas's far corner.
    if (!datakit::WriteText(c, RECT{x, y, c.Width(), c.Height()}, utf8, style, &error) && g_textError.empty())
        g_textError = error;
}

void TextCentred(Canvas& c, const RECT& r, const char* utf8, Rgb colour, SIZE cell)
{
    datakit::TextStyle style;
    style.cell = cell;
    style.colour = colour;
    style.centred = true;
    std::string error;
    if (!datakit::WriteText(c, r, utf8, style, &error) && g_textError.empty())
        g_textError = error;
}

// The swap reads and clears in one step, so a failure is reported once.
std::string TakeTextError()
{
    std::string e;
    e.swap(g_textError);
    return e;
}

void Button(Canvas& c, const char* label, Face face)
{
    RECT whole{0, 0, c.Width(), c.Height()};
    WoodFace(c, whole, face);
    MarkCorners(c);
    if (!label)
        return;
    // A pressed label moves one pixel right and down along with the sunken face.
    int shift = face == Face::kPressed ? 1 : 0;
    Rgb ink = face == Face::kDimmed ? kGreyLight : face == Face::kPressed ? kGoldLight : kWhite;
    TextCentred(c, RECT{shift, shift + 1, c.Width() + shift, c.Height() + shift}, label, ink);
}

void ArrowButton(Canvas& c, Dir dir, Face face)
{
    // A null label gives the bare face with marked corners, ready for the arrow.
    Button(c, nullptr, face);
    int shift = face == Face::kPressed ? 1 : 0;
    int w = c.Width(), h = c.Height();
    // An arrow about 8 × 8 (10 along its point) in the middle of the button.
    int aw = dir == Dir::kLeft || dir == Dir::kRight ? 8 : 10;
    int ah = dir == Dir::kLeft || dir == Dir::kRight ? 10 : 8;
    int x = (w - aw) / 2 + shift, y = (h - ah) / 2 + shift;
    Arrow(c, RECT{x, y, x + aw, y + ah}, dir, face == Face::kDimmed ? kGreyLight : kGoldLight);
}

bool WritePictureArchive(SampleContext& ctx, const char* archive, const std::vector<Entry>& entries)
{
    auto fail = [&](const std::string& why) {
        ctx.Fail(std::string(archive) + ": " + why);
        return false;
    };
    // Drops a failure left by earlier drawing, which would be blamed on this archive.
    TakeTextError();
    std::vector<Canvas> canvases;
    int count = 0;
    for (const Entry& e : entries) {
        // The canvas starts in the key colour, so whatever the drawing function leaves alone stays
        // key.
        canvases.emplace_back(e.width, e.height, kKey);
        e.draw(canvases.back());
        count = std::max(count, e.index + 1);
    }
    if (std::string error = TakeTextError(); !error.empty())
        return fail(error);

    // One colour list for the whole archive, black first, in the order the
    // colours first appear.
    std::vector<Rgb> palette{kBlack};
    std::map<uint32_t, int> seen{{0, 0}};
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].form != Form::kIndexed)
            continue;
        for (const Rgb& p : canvases[i].Pixels()) {
            uint32_t key = uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
            // The insertion succeeds only for a new colour, whose number is the list's length at
            // that moment.
            if (seen.emplace(key, int(palette.size())).second)
                palette.push_back(p);
        }
    }
    // Indexes are single bytes, so 256 colours is the limit.
    if (palette.size() > 256)
        return fail(std::to_string(palette.size()) + " colours do not fit one colour list");

    // Sized by the highest number and not by the entry count: numbers 0 to 3 and 8 to 10 make 11
    // files, with 4 to 7 left empty.
    std::vector<datakit::Bytes> files(static_cast<size_t>(count));
    for (size_t i = 0; i < entries.size(); ++i) {
        datakit::Bytes& out = files[size_t(entries[i].index)];
        std::string error;
        if (entries[i].form == Form::kBitmapFile) {
            // A bitmap file carries its own colours and falls back to 24 bits if the 8-bit form
            // fails.
            if (!datakit::BuildBmp8(canvases[i], out, &error))
                out = datakit::BuildBmp24(canvases[i]);
            continue;
        }
        std::vector<uint8_t> indexes;
        if (!datakit::IndexCanvas(canvases[i], palette, indexes, &error))
            return fail("entry " + std::to_string(entries[i].index) + ": " + error);
        out = datakit::BuildIndexedEntry(entries[i].width, entries[i].height, palette, indexes);
    }
    return ctx.WriteLw2(archive, files);
}

} // namespace sample::ui
