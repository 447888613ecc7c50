/*
 * Turns a Canvas or ready-made indexes into bitmap files and indexed-image entries, all built in
 * memory with little-endian fields. The 8-bit forms first pass through CollectColours, which
 * numbers the colours and can refuse the picture; only then is the output assigned, so a refusal
 * leaves it untouched. Bitmaps store rows from the bottom, padded, with blue first, while indexed
 * entries store rows from the top, unpadded, with red first.
 */
#include "tools/datakit/PictureWriter.h"

#include <map>

namespace datakit {
namespace {

void Put16(Bytes& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Bitmap rows fill whole 32-bit words. Five pixels of 24 bits are 120 bits, rounded up to 128, so
// 16 bytes.
size_t RowSize(int width, int bits) { return (size_t(width) * size_t(bits) + 31) / 32 * 4; }

// The file header and the 40-byte information header of a bottom-up bitmap.
Bytes BmpHeaders(int width, int height, int bits, size_t colours)
{
    // The pixels start after both headers and four bytes per colour: at 54 without a colour table,
    // at 1078 with 256 colours.
    size_t bitsAt = 14 + 40 + 4 * colours;
    size_t imageSize = RowSize(width, bits) * size_t(height);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, uint32_t(bitsAt + imageSize));
    Put32(out, 0);
    Put32(out, uint32_t(bitsAt));
    Put32(out, 40);
    Put32(out, uint32_t(width));
    // A positive height tells readers that the bottom row comes first, which the loops of both
    // bitmap builders rely on.
    Put32(out, uint32_t(height));
    Put16(out, 1);
    Put16(out, uint32_t(bits));
    Put32(out, 0); // no compression
    Put32(out, uint32_t(imageSize));
    Put32(out, 2835); // 72 dots per inch
    Put32(out, 2835);
    Put32(out, uint32_t(colours));
    Put32(out, uint32_t(colours));
    return out;
}

} // namespace

Bytes BuildBmp24(const Canvas& canvas)
{
    int w = canvas.Width(), h = canvas.Height();
    Bytes out = BmpHeaders(w, h, 24, 0);
    // The bytes that bring a row up to RowSize: 16 - 15 = 1 for a width of 5.
    size_t pad = RowSize(w, 24) - 3 * size_t(w);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            Rgb c = canvas.At(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        out.insert(out.end(), pad, 0);
    }
    return out;
}

bool BuildBmp8(const Canvas& canvas, Bytes& out, std::string* error)
{
    std::vector<Rgb> colours;
    std::vector<uint8_t> indexes;
    if (!CollectColours(canvas, colours, indexes, error))
        return false;
    int w = canvas.Width(), h = canvas.Height();
    out = BmpHeaders(w, h, 8, colours.size());
    for (const Rgb& c : colours) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        // A bitmap colour table entry has four bytes; the last is reserved.
        out.push_back(0);
    }
    size_t pad = RowSize(w, 8) - size_t(w);
    for (int y = h - 1; y >= 0; --y) {
        // The indexes run from the top row, so whole rows are copied in reverse order.
        out.insert(out.end(), indexes.begin() + std::ptrdiff_t(y) * w, indexes.begin() + std::ptrdiff_t(y + 1) * w);
        out.insert(out.end(), pad, 0);
    }
    return true;
}

// The header is 12 bytes and each colour takes three. The colour count has 16 bits, so a full list
// of 256 fits. Nothing checks that the number of indexes equals width times height; the caller
// must see to it.
Bytes BuildIndexedEntry(int width, int height, const std::vector<Rgb>& colours, const std::vector<uint8_t>& indexes)
{
    Bytes out;
    Put16(out, 0);
    Put16(out, uint32_t(colours.size()));
    Put32(out, uint32_t(width));
    Put32(out, uint32_t(height));
    for (const Rgb& c : colours) {
        out.push_back(c.r);
        out.push_back(c.g);
        out.push_back(c.b);
    }
    out.insert(out.end(), indexes.begin(), indexes.end());
    return out;
}

Bytes BuildPaletteEntry(const std::vector<Rgb>& colours) { return BuildIndexedEntry(0, 0, colours, {}); }

bool CollectColours(const Canvas& canvas, std::vector<Rgb>& colours, std::vector<uint8_t>& indexes,
                    std::string* error)
{
    colours.clear();
    indexes.clear();
    std::map<uint32_t, uint8_t> seen;
    indexes.reserve(canvas.Pixels().size());
    for (const Rgb& c : canvas.Pixels()) {
        // Packs the colour into one integer, because the map needs an ordered key.
        uint32_t key = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        auto it = seen.find(key);
        if (it == seen.end()) {
            // Tested only when a new colour turns up, so exactly 256 colours pass and the 257th
            // fails. The two lists are then left partly filled.
            if (colours.size() == 256) {
                if (error)
                    *error = "a picture of more than 256 colours has no 8-bit form";
                return false;
            }
            // The size before push_back is the index the new colour is about to get.
            it = seen.emplace(key, uint8_t(colours.size())).first;
            colours.push_back(c);
        }
        indexes.push_back(it->second);
    }
    return true;
}

bool IndexCanvas(const Canvas& canvas, const std::vector<Rgb>& palette, std::vector<uint8_t>& indexes,
                 std::string* error)
{
    indexes.clear();
    indexes.reserve(canvas.Pixels().size());
    for (const Rgb& c : canvas.Pixels()) {
        size_t i = 0;
        // Takes the first of equal palette entries, and stops at 256 because an index must fit in
        // a byte.
        while (i < palette.size() && i < 256 && !(palette[i] == c))
            ++i;
        if (i == palette.size() || i == 256) {
            if (error)
                *error = "a colour of the picture is not in its palette";
            return false;
        }
        indexes.push_back(uint8_t(i));
    }
    return true;
}

bool BuildIndexedEntry(const Canvas& canvas, Bytes& out, std::string* error)
{
    std::vector<Rgb> colours;
    std::vector<uint8_t> indexes;
    if (!CollectColours(canvas, colours, indexes, error))
        return false;
    out = BuildIndexedEntry(canvas.Width(), canvas.Height(), colours, indexes);
    return true;
}

} // namespace datakit
