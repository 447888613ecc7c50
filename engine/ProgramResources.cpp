/*
 * Keeps the program's built-in pictures as character drawings and finds them by id. A table entry
 * joins an id and a size with a string of symbols, their colours and the rows of the drawing.
 * Lookups return pointers into these constant tables, so the caller neither copies nor frees
 * anything.
 */
#include "engine/ProgramResources.h"

#include <cstddef>

namespace {

// The arrow pointer. Its top-left pixel stays transparent: the pointer takes
// its colour key from the pixel at (0, 0) after drawing.
const char* const kPointerRows[] = {
    "                                ",
    " #                              ",
    " ##                             ",
    " #o#                            ",
    " #oo#                           ",
    " #ooo#                          ",
    " #oooo#                         ",
    " #ooooo#                        ",
    " #oooooo#                       ",
    " #ooooooo#                      ",
    " #oooooooo#                     ",
    " #ooooo#####                    ",
    " #oo#oo#                        ",
    " #o# #oo#                       ",
    " ##  #oo#                       ",
    " #    #oo#                      ",
    "      #oo#                      ",
    "       #oo#                     ",
    "       #oo#                     ",
    "        ##                      ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};
// Same order as the symbols "#o" in kCursors: '#' is the black outline, 'o' the white fill.
const COLORREF kPointerColours[] = {MakeColourRef(0, 0, 0), MakeColourRef(255, 255, 255)};

// A checkerboard of 4 × 4 squares that repeats every 8 pixels, so copies of the 16 × 16 picture
// join without a seam.
const char* const kTextureRows[] = {
    "aaaabbbbaaaabbbb",
    "aaaabbbbaaaabbbb",
    "aaaabbbbaaaabbbb",
    "aaaabbbbaaaabbbb",
    "bbbbaaaabbbbaaaa",
    "bbbbaaaabbbbaaaa",
    "bbbbaaaabbbbaaaa",
    "bbbbaaaabbbbaaaa",
    "aaaabbbbaaaabbbb",
    "aaaabbbbaaaabbbb",
    "aaaabbbbaaaabbbb",
    "aaaabbbbaaaabbbb",
    "bbbbaaaabbbbaaaa",
    "bbbbaaaabbbbaaaa",
    "bbbbaaaabbbbaaaa",
    "bbbbaaaabbbbaaaa",
};
const COLORREF kTextureColours[] = {MakeColourRef(128, 128, 128), MakeColourRef(224, 224, 224)};

// The sides must match the drawing, here 16 rows of 16 characters, because the row pointer carries
// no length.
const ResourcePicture kBitmaps[] = {
    {kResourceTextureBitmap, 16, 16, "ab", kTextureColours, kTextureRows},
};
const ResourcePicture kCursors[] = {
    {kResourcePointerCursor, 32, 32, "#o", kPointerColours, kPointerRows},
};

// The array is taken by reference so that N is deduced, and a new table entry needs no count
// changed elsewhere. If an id occurs twice, the first entry wins.
template <size_t N>
const ResourcePicture* Find(const ResourcePicture (&table)[N], int id)
{
    for (const ResourcePicture& p : table)
        if (p.id == id)
            return &p;
    // An unknown id gives null, which callers must expect.
    return nullptr;
}

} // namespace

// Bitmaps and cursors are searched separately, so one id could serve in both tables.
const ResourcePicture* FindBitmapResource(int id) { return Find(kBitmaps, id); }
const ResourcePicture* FindCursorResource(int id) { return Find(kCursors, id); }
