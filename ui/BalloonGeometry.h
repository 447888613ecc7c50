#pragma once
// Where the pop-up boxes go: a box beside a rectangle, kept inside a clip
// rectangle, and text fitted to the room a box has.
#include "platform/Types.h"

// (x, y, x + w, y + h).
RECT* MakeRect(RECT* out, POINT topLeft, SIZE size);
// x becomes rect.left when x <= left, else the smaller of x and rect.right;
// y likewise. The callers have already taken the box's size off the right
// and bottom bounds.
POINT ClampPointToRect(POINT point, const RECT& rect);
// The top-left of a box of `size` beside `target`: 0 left of it, 1 above,
// 2 right of it, 3 below, centred along the side.
POINT PlaceBesideRect(int side, const RECT& target, SIZE size);
// 0 <-> 2, 1 <-> 3.
int GetOppositeSide(int side);

// The size of a text laid out in that cell and spacing. Wider than
// `maxWidth`, it is laid out as a text area of that width with the line
// break rules would write it (then *wrapped is 1): the box drawing it must
// write it the same way. A width or height is never negative.
SIZE MeasureBalloonText(const char* text, SIZE cell, SIZE spacing, int maxWidth, int* wrapped);
