/*
 * Places pop-up boxes and sizes the text in them with plain arithmetic, keeping no state between
 * calls. A caller measures its text, derives a box size, picks a corner, clamps it and turns
 * corner and size into a rectangle. Text too wide for one line is measured by a dry run through
 * CTextArea.
 */
#include "ui/BalloonGeometry.h"

#include "engine/CTextArea.h"

#include <algorithm>
#include <cstring>

RECT* MakeRect(RECT* out, POINT topLeft, SIZE size)
{
    *out = RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy};
    return out;
}

POINT ClampPointToRect(POINT point, const RECT& rect)
{
    POINT p;
    // Both bounds are inclusive, so right itself is a possible result. Bounds that cross are
    // tolerated, unlike with std::clamp.
    p.x = point.x <= rect.left ? rect.left : std::min(point.x, rect.right);
    p.y = point.y <= rect.top ? rect.top : std::min(point.y, rect.bottom);
    return p;
}

POINT PlaceBesideRect(int side, const RECT& target, SIZE size)
{
    int tw = target.right - target.left, th = target.bottom - target.top;
    // A box larger than the target gets a negative half-difference and sticks out evenly: target
    // left 100, width 20, box width 60 gives 100 + (-40) / 2 = 80.
    int midX = target.left + (tw - size.cx) / 2, midY = target.top + (th - size.cy) / 2;
    switch (side) {
    case 0:
        return POINT{target.left - size.cx, midY};
    case 1:
        return POINT{midX, target.top - size.cy};
    case 2:
        return POINT{target.right, midY};
    default:
        return POINT{midX, target.bottom};
    }
}

// The sides run clockwise from the left, so the opposite one is two steps on, wrapped by the mask:
// 3 + 2 = 5, and 5 & 3 = 1.
int GetOppositeSide(int side) { return (side + 2) & 3; }

namespace {

// Lays a text out without drawing it, keeping the extent of what it writes.
class CMeasuringTextArea : public CTextArea {
public:
    CMeasuringTextArea(const RECT& rect, SIZE cell, SIZE spacing) : CTextArea(&rect, 1, &spacing), m_cell(cell) {}
    int IsDrawing() override { return 1; }
    void GetCellSize(SIZE* out) override { *out = m_cell; }
    void DrawText(POINT at, const char* character) override
    {
        int cells = std::strlen(character) > 1 ? 2 : 1;
        right = std::max(right, int(at.x + cells * m_cell.cx));
        bottom = std::max(bottom, int(at.y + m_cell.cy));
    }
    int right = 0;
    int bottom = 0;

private:
    SIZE m_cell;
};

} // namespace

SIZE MeasureBalloonText(const char* text, SIZE cell, SIZE spacing, int maxWidth, int* wrapped)
{
    *wrapped = 0;
    SIZE size = GetTextExtent(text, &cell, &spacing);
    if (size.cx > maxWidth) {
        *wrapped = 1;
        // Tall enough for every line the text could take.
        int lines = int(text ? std::strlen(text) : 0) + 1;
        RECT room{0, 0, std::max(maxWidth, 0), lines * (cell.cy + spacing.cy)};
        CMeasuringTextArea area(room, cell, spacing);
        area.Write(text);
        size = SIZE{area.right, area.bottom};
    }
    return SIZE{std::max(size.cx, 0), std::max(size.cy, 0)};
}
