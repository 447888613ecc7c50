#pragma once
// How much room CP949 text takes in the fixed-pitch font: every layout counts
// in half-width cells, a double-byte character taking two, a single byte one.
#include "platform/Types.h"

#include <cstdint>

// While set (the initial 1), full-width Latin letters are written and
// measured as the half-width ASCII letters. The name entry pad clears it.
extern int g_halfWidthLatin;

// One character of a text as the layout sees it.
struct STextChar {
    int bytes = 0;     // bytes it takes in the text (0 at the NUL)
    int cells = 0;     // 2 for a two-cell character, 1 for a one-cell one, 0 for a control code
    char glyph[3] = {}; // what is drawn: its own bytes, or the ASCII stand-in of a half-width one
};

// The character at `text`. With `controlCodes`, ESC starts a code that takes no
// room: ESC 'A' or 'C' and one more byte, or ESC and one other byte. Never
// reads past the NUL.
STextChar ReadTextChar(const char* text, bool controlCodes);

// Width in cells of the text up to the first LF or NUL; `count` receives the
// number of characters (control codes not counted), `hasWide` whether any
// two-cell character occurred. Either may be null.
int MeasureTextLine(const char* text, int* count, int* hasWide);
// The widest line in cells (cx) and the number of lines (cy); a text ending
// with LF has one more, empty line; a null text is (0, 0).
SIZE GetTextBlockCells(const char* text);
// The size of the text in pixels with that cell and spacing.
SIZE GetTextExtent(const char* text, const SIZE* cell, const SIZE* spacing);
// The rectangle of the text's first line centred in `rect`: a row of cells,
// or with `vertical` a column one character wide. A null text gives (0,0,0,0).
RECT* GetCentredTextRect(RECT* out, const RECT* rect, const char* text, const SIZE* cell, int vertical);
