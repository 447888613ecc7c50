#pragma once
// Writers of the two picture entry forms of the archives: a whole bitmap file
// (bottom-up rows, 8 bits with a colour table or 24 bits), and the 8-bit
// indexed image with its own colour list (see engine/PictureEntry.h).
#include "tools/datakit/Canvas.h"
#include "tools/datakit/Lw2Writer.h"

#include <string>
#include <vector>

namespace datakit {

// A 24-bit bitmap file of the canvas.
Bytes BuildBmp24(const Canvas& canvas);
// An 8-bit bitmap file whose colour table holds the canvas's colours in the
// order they first appear (row by row from the top). False when the canvas
// has more than 256 colours.
bool BuildBmp8(const Canvas& canvas, Bytes& out, std::string* error = nullptr);

// An indexed-image entry from its parts; `indexes` holds width × height
// bytes, top row first.
Bytes BuildIndexedEntry(int width, int height, const std::vector<Rgb>& colours, const std::vector<uint8_t>& indexes);
// An entry that serves only as a palette: the colour list of a 0 × 0 image.
Bytes BuildPaletteEntry(const std::vector<Rgb>& colours);

// The canvas's colours in the order they first appear, and its pixels as
// indexes into them. False with more than 256 colours.
bool CollectColours(const Canvas& canvas, std::vector<Rgb>& colours, std::vector<uint8_t>& indexes,
                    std::string* error = nullptr);
// The canvas's pixels as indexes into a given palette; false when a colour
// of the canvas is not in it.
bool IndexCanvas(const Canvas& canvas, const std::vector<Rgb>& palette, std::vector<uint8_t>& indexes,
                 std::string* error = nullptr);
// An indexed-image entry of the canvas with its own colour list.
bool BuildIndexedEntry(const Canvas& canvas, Bytes& out, std::string* error = nullptr);

} // namespace datakit
