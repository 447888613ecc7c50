/*
 * Measures text by stepping over it with ReadTextChar, so that double-byte characters and control
 * codes stay whole. MeasureTextLine handles one line, GetTextBlockCells repeats it for each line,
 * and GetTextExtent turns the cells into pixels. The results follow g_halfWidthLatin as it is at
 * the call, so a text measured before a change of it may be drawn with another width.
 */
#include "engine/TextMetrics.h"

#include "engine/Cp949.h"

int g_halfWidthLatin = 1;

int MeasureTextLine(const char* text, int* count, int* hasWide)
{
    int cells = 0, n = 0, wide = 0;
    for (const char* p = text; p && *p && *p != '\n';) {
        STextChar c = ReadTextChar(p, true);
        p += c.bytes;
        if (c.cells == 0)
            continue;
        cells += c.cells;
        ++n;
        if (c.cells == 2)
            wide = 1;
    }
    if (count)
        *count = n;
    if (hasWide)
        *hasWide = wide;
    return cells;
}

SIZE GetTextBlockCells(const char* text)
{
    SIZE s{0, 0};
    if (!text)
        return s;
    for (const char* p = text;;) {
        int cells = MeasureTextLine(p, nullptr, nullptr);
        if (cells > s.cx)
            s.cx = cells;
        ++s.cy;
        // Step to the next line, over the characters (a trail byte may be '\n').
        while (*p && *p != '\n')
            p += ReadTextChar(p, true).bytes;
        if (!*p)
            break;
        ++p;
    }
    return s;
}

// Spacing counts only between cells, so the last one is taken off: 3 cells of 6 pixels with
// spacing 1 give 3 * 7 - 1 = 20.
SIZE GetTextExtent(const char* text, const SIZE* cell, const SIZE* spacing)
{
    SIZE cells = GetTextBlockCells(text);
    SIZE out{0, 0};
    if (cells.cx > 0)
        out.cx = cells.cx * (cell->cx + spacing->cx) - spacing->cx;
    if (cells.cy > 0)
        out.cy = cells.cy * (cell->cy + spacing->cy) - spacing->cy;
    return out;
}

RECT* GetCentredTextRect(RECT* out, const RECT* rect, const char* text, const SIZE* cell, int vertical)
{
    if (!text) {
        *out = RECT{0, 0, 0, 0};
        return out;
    }
    int count = 0, hasWide = 0;
    int cells = MeasureTextLine(text, &count, &hasWide);
    int w, h;
    // In a column a character takes one row whatever its width, so the height comes from the
    // character count.
    if (vertical) {
        w = hasWide ? 2 * cell->cx : cell->cx;
        h = count * cell->cy;
    } else {
        w = cells * cell->cx;
        h = cell->cy;
    }
    RECT r;
    r.left = rect->left + (rect->right - rect->left - w) / 2;
    r.top = rect->top + (rect->bottom - rect->top - h) / 2;
    r.right = r.left + w;
    r.bottom = r.top + h;
    *out = r;
    return out;
}
