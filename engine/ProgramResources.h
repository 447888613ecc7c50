#pragma once
// The program's own resources, built in: the pictures a program file would
// carry as bitmap and cursor resources, drawn as rows of characters.
#include "platform/Types.h"

constexpr int kResourceTextureBitmap = 110; // a texture default that the game does not load
constexpr int kResourcePointerCursor = 112; // the software mouse pointer

struct ResourcePicture {
    int id;
    int width;
    int height;
    // Each character of the rows names the colour at the same place in
    // `legend`; a character missing from the legend is transparent.
    const char* legend;
    const COLORREF* colours;
    const char* const* rows;
};

// Null when the program has no bitmap or cursor of that id.
const ResourcePicture* FindBitmapResource(int id);
const ResourcePicture* FindCursorResource(int id);
