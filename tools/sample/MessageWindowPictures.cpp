// "mainbox.tv4": the message window (portrait frame, the two boxes, the four
// frames of the click-wait cursor), indexed images that all carry one colour
// list; "ScEffect.tv4": the two 12 × 12 digit fonts and the speech balloon's
// pieces, as bitmap files.
#include "tools/sample/UiPictureKit.h"
#include "tools/sample/UiPictures.h"

#include <cmath>

namespace sample {
namespace {

using namespace ui;

// The portrait frame: the bust-up shows through the window (8, 8)-(168, 216),
// which is magenta; the message functions key the frame by its pixel at
// (40, 40).
void PortraitFrame(Canvas& c)
{
    NavyPanel(c, RECT{0, 0, c.Width(), c.Height()}, false);
    c.FrameRect(6, 6, 170, 218, kGoldDark);
    c.FrameRect(7, 7, 169, 217, kGold);
    c.FillRect(8, 8, 168, 216, kKey);
    RoundCorners(c);
}

// The box: a white field where the text goes (the window clears it to white
// between pages), inside the blue and gold frame; with the name plate, a
// parchment label over the top of the frame where the speaker's name is
// written in black from (60, 12).
void MessageBox(Canvas& c, bool namePlate)
{
    NavyPanel(c, RECT{0, 0, c.Width(), c.Height()});
    RECT field = namePlate ? RECT{40, 28, 440, 104} : RECT{40, 20, 440, 100};
    c.FrameRect(field.left - 2, field.top - 2, field.right + 2, field.bottom + 2, kGoldDark);
    c.FrameRect(field.left - 1, field.top - 1, field.right + 1, field.bottom + 1, kGold);
    c.FillRect(field.left, field.top, field.right, field.bottom, kWhite);
    if (namePlate) {
        Parchment(c, RECT{52, 6, 236, 30});
        c.FrameRect(51, 5, 237, 31, kGoldDark);
    }
    MarkCorners(c);
}

// Frame f (0-3) of the click-wait cursor: a gold arrowhead pointing down
// that sinks two pixels a frame toward its shadow; the window bounces through
// the frames 0, 1, 2, 3, 2, 1, ...
template <int Frame>
void WaitCursor(Canvas& c)
{
    int top = 5 + 2 * Frame;
    c.FillRect(11 - Frame, 27, 21 + Frame, 29, kGoldDark);
    Arrow(c, RECT{8, top, 24, top + 13}, Dir::kDown, kGold);
    c.Line(11, top + 2, 15, top + 8, kGoldLight);
}

const std::vector<ui::Entry>& MainboxEntries()
{
    // Entries 3 and 4 are left empty: nothing reads them. The boxes are read
    // as indexed images; every entry carries the same colours, so any entry
    // serves as their palette (the cursor's frames are drawn with entry 5's).
    static const std::vector<ui::Entry> entries = {
        {0, Form::kIndexed, 176, 224, Key::kSeeThrough, "portrait frame, window (8, 8)-(168, 216) magenta", "message window (speaker portrait), event portraits", PortraitFrame},
        {1, Form::kIndexed, 464, 128, Key::kOpaque, "message box with a name plate", "CMessageSurfaceSprite::LoadWithSpeaker, LoadWithName",
         [](Canvas& c) { MessageBox(c, true); }},
        {2, Form::kIndexed, 464, 128, Key::kOpaque, "message box without a name plate", "CMessageSurfaceSprite::LoadPlain",
         [](Canvas& c) { MessageBox(c, false); }},
        {5, Form::kIndexed, 32, 32, Key::kSeeThrough, "click-wait cursor, frame 0", "CScreenEffect (cursor strip)", WaitCursor<0>},
        {6, Form::kIndexed, 32, 32, Key::kSeeThrough, "click-wait cursor, frame 1", "CScreenEffect", WaitCursor<1>},
        {7, Form::kIndexed, 32, 32, Key::kSeeThrough, "click-wait cursor, frame 2", "CScreenEffect", WaitCursor<2>},
        {8, Form::kIndexed, 32, 32, Key::kSeeThrough, "click-wait cursor, frame 3", "CScreenEffect", WaitCursor<3>},
    };
    return entries;
}

// A column of the ten digits in 12 × 12 cells, digit d at y = 12d, on
// magenta: instrument-style digits of seven bars, two pixels thick, outlined
// in black so that they read over sea and sky.
template <uint8_t R, uint8_t G, uint8_t B>
void DigitFont(Canvas& c)
{
    // Bars a-g: top, upper right, lower right, bottom, lower left, upper left, middle.
    static const uint8_t bars[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const RECT bar[7] = {{3, 1, 9, 3},  {8, 1, 10, 6},  {8, 5, 10, 11}, {3, 9, 9, 11},
                         {2, 5, 4, 11}, {2, 1, 4, 6}, {3, 5, 9, 7}};
    for (int d = 0; d < 10; ++d) {
        int y0 = 12 * d;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < 7; ++i) {
                if (!(bars[d] >> i & 1))
                    continue;
                const RECT& r = bar[i];
                if (pass == 0)
                    c.FillRect(r.left - 1, y0 + r.top - 1, r.right + 1, y0 + r.bottom + 1, kBlack);
                else
                    c.FillRect(r.left, y0 + r.top, r.right, y0 + r.bottom, Rgb{R, G, B});
            }
    }
}

// The speech balloon's 8 × 8 pieces (see the table of CMesBalloon): a white
// box with a one-pixel black outline on the outside of its edge pieces,
// rounded corners, and four pointers that join the box from outside.
void BalloonPieces(Canvas& c)
{
    auto corner = [&](int cx, int cy, bool right, bool bottom) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                double dx = right ? x : 7 - x, dy = bottom ? y : 7 - y;
                double d = std::sqrt(dx * dx + dy * dy);
                c.Plot(cx + x, cy + y, d > 7.5 ? kKey : d > 6.5 ? kBlack : kWhite);
            }
    };
    corner(0, 0, false, false);
    corner(16, 0, true, false);
    corner(0, 16, false, true);
    corner(16, 16, true, true);
    c.FillRect(8, 0, 16, 8, kWhite);
    c.FillRect(8, 0, 16, 1, kBlack); // top edge
    c.FillRect(8, 16, 16, 24, kWhite);
    c.FillRect(8, 23, 16, 24, kBlack); // bottom edge
    c.FillRect(0, 8, 8, 16, kWhite);
    c.FillRect(0, 8, 1, 16, kBlack); // left edge
    c.FillRect(16, 8, 24, 16, kWhite);
    c.FillRect(23, 8, 24, 16, kBlack); // right edge
    // Pointers: row (or column) 0 is the side that touches the box.
    auto pointer = [&](int cx, int cy, Dir dir) {
        for (int a = 0; a < 8; ++a)     // along the pointer, from the box
            for (int b = 0; b < 8; ++b) { // across it
                int lo = a / 2, hi = 7 - a / 2;
                if (b < lo || b > hi)
                    continue;
                Rgb p = (b == lo || b == hi || a == 7) ? kBlack : kWhite;
                switch (dir) {
                case Dir::kDown: c.Plot(cx + b, cy + a, p); break;
                case Dir::kUp: c.Plot(cx + b, cy + 7 - a, p); break;
                case Dir::kRight: c.Plot(cx + a, cy + b, p); break;
                case Dir::kLeft: c.Plot(cx + 7 - a, cy + b, p); break;
                }
            }
    };
    pointer(8, 8, Dir::kDown);   // balloon above its target
    pointer(0, 24, Dir::kLeft);  // balloon right of its target
    pointer(8, 24, Dir::kUp);    // balloon below its target
    pointer(16, 24, Dir::kRight); // balloon left of its target
}

const std::vector<ui::Entry>& ScreenEffectEntries()
{
    static const std::vector<ui::Entry> entries = {
        {0, Form::kBitmapFile, 12, 120, Key::kSeeThrough, "digit font 0 (white: crew lost)", "CScreenEffect::DrawDigits", DigitFont<255, 255, 255>},
        {1, Form::kBitmapFile, 12, 120, Key::kSeeThrough, "digit font 1 (orange: hull damage)", "CScreenEffect::DrawDigits", DigitFont<255, 140, 40>},
        {2, Form::kBitmapFile, 24, 32, Key::kSeeThrough, "speech balloon pieces, 8 × 8 cells", "CMesBalloon", BalloonPieces},
    };
    return entries;
}

} // namespace

bool WriteMainbox(SampleContext& ctx) { return ui::WritePictureArchive(ctx, "mainbox.tv4", MainboxEntries()); }

bool WriteScreenEffectPictures(SampleContext& ctx)
{
    return ui::WritePictureArchive(ctx, "ScEffect.tv4", ScreenEffectEntries());
}

} // namespace sample
