#pragma once
// The look shared by the toolkit's pictures (dark blue panels trimmed with
// gold, parchment fields, wooden buttons, gold arrows) and the builder of the
// picture archives that the screens share.
//
// Colour keys: every picture takes the colour of its top-left pixel as its
// transparent colour. Pictures with see-through parts (cursors, digit fonts,
// balloon pieces, tabs, bars, markers, the portrait window) paint those parts
// magenta (255, 0, 255), the toolkit's key. Opaque pictures (panels, buttons)
// carry a colour of their own, kCorner, in their four corner pixels only, so
// that they look the same whether a screen keys them or not. Pieces that are
// only ever drawn inside a larger picture (the middle and right slices of a
// frame, the thumb's bands) follow no rule of their own.
#include "platform/Types.h"
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

#include <string>
#include <vector>

namespace sample::ui {

using datakit::Canvas;
using datakit::Rgb;

constexpr Rgb kKey{255, 0, 255};
constexpr Rgb kCorner{0, 0, 8};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{8, 10, 20};
constexpr Rgb kNavyDeep{10, 18, 44};
constexpr Rgb kNavy{24, 40, 88};
constexpr Rgb kNavyLight{52, 76, 140};
constexpr Rgb kNavyLine{84, 110, 176};
constexpr Rgb kGoldDark{132, 96, 32};
constexpr Rgb kGold{204, 164, 64};
constexpr Rgb kGoldLight{244, 214, 130};
constexpr Rgb kParchment{238, 226, 190};
constexpr Rgb kParchmentDark{206, 186, 138};
constexpr Rgb kParchmentEdge{150, 116, 64};
constexpr Rgb kWoodDark{56, 32, 14};
constexpr Rgb kWood{124, 80, 40};
constexpr Rgb kWoodGrain{106, 66, 32};
constexpr Rgb kWoodLight{170, 118, 64};
constexpr Rgb kWoodPressed{92, 58, 28};
constexpr Rgb kGreyDark{60, 58, 56};
constexpr Rgb kGrey{108, 104, 98};
constexpr Rgb kGreyLight{150, 146, 138};
constexpr Rgb kSlot{6, 12, 30};
constexpr Rgb kRed{210, 44, 40};
constexpr Rgb kLabel{236, 226, 200};

// The states a button picture can show (hover and focus are frames drawn
// around the button, not pictures).
enum class Face { kNormal, kPressed, kDimmed };

// Directions of arrows and pointers.
enum class Dir { kUp, kRight, kDown, kLeft };

// kCorner into the four corner pixels (opaque pictures).
void MarkCorners(Canvas& c);
// The four corner pixels and their two neighbours along each edge in the
// key colour: rounded corners of a see-through picture.
void RoundCorners(Canvas& c, bool top = true, bool bottom = true);

// A top-to-bottom blend in `steps` flat bands, so that every picture using
// the same blend shares its few colours.
void Bands(Canvas& c, const RECT& r, Rgb top, Rgb bottom, int steps);
// A dark blue panel with a gold trim filling r; ornaments puts small gold
// diamonds inside the corners.
void NavyPanel(Canvas& c, const RECT& r, bool ornaments = true);
// A parchment field with a brown edge filling r.
void Parchment(Canvas& c, const RECT& r);
// A field sunk into the panel: dark upper and left edge, light lower and
// right edge, filled with `fill`.
void Sunken(Canvas& c, const RECT& r, Rgb fill);
// A wooden button face filling r in the given state.
void WoodFace(Canvas& c, const RECT& r, Face face);
// A filled triangle pointing `dir` inside r, with a dark outline.
void Arrow(Canvas& c, const RECT& r, Dir dir, Rgb fill, Rgb edge = kInk);

// Korean text (UTF-8) in the game's font with its top-left at (x, y), or
// centred in r. A failure (no font) is kept for TakeTextError.
void Text(Canvas& c, int x, int y, const char* utf8, Rgb colour = kLabel, SIZE cell = {6, 12});
void TextCentred(Canvas& c, const RECT& r, const char* utf8, Rgb colour = kLabel, SIZE cell = {6, 12});
// The first text failure since the last call ("" when none), and forgets it.
std::string TakeTextError();

// A whole-picture wooden button with a centred label (shifted by a pixel
// when pressed); an arrow button when label is null.
void Button(Canvas& c, const char* label, Face face = Face::kNormal);
void ArrowButton(Canvas& c, Dir dir, Face face = Face::kNormal);

// One entry of a picture archive.
enum class Form {
    kIndexed,    // 8-bit indexed image carrying the archive's shared colour list
    kBitmapFile, // a whole bitmap file
};
enum class Key {
    kSeeThrough, // top-left pixel magenta, the see-through parts magenta
    kOpaque,     // top-left pixel kCorner, found only in the four corners
    kPiece,      // drawn only inside a larger picture
};
struct Entry {
    int index;
    Form form;
    int width;
    int height;
    Key key;
    const char* what;   // what the picture shows
    const char* reader; // the code that loads it
    void (*draw)(Canvas& c);
};

// Draws every entry on a canvas of its size (filled with the key colour
// first) and writes the archive. Indexed entries share one colour list, black
// first, carried by every one of them, so that each decodes the same with its
// own colours or with those of any other entry; numbers without an entry stay
// empty. Fails with a message when the pictures use more than 256 colours
// or text cannot be drawn.
bool WritePictureArchive(SampleContext& ctx, const char* archive, const std::vector<Entry>& entries);

} // namespace sample::ui
