#include "engine/TextMetrics.h"

#include "engine/Cp949.h"

int g_halfWidthLatin = 1;

namespace {

constexpr char kEsc = 0x1B;

// The double-byte characters that take one cell, with their stand-ins.
struct HalfWidth {
    uint16_t code;
    char ascii;
};
constexpr HalfWidth kHalfWidth[] = {{0xA1A1, ' '}, {0xA3AC, ','}, {0xA3AE, '.'}};

// The ASCII letter a full-width Latin letter stands for, 0 for any other code.
char LatinLetter(uint16_t code)
{
    if ((code >= 0xA3C1 && code <= 0xA3DA) || (code >= 0xA3E1 && code <= 0xA3FA))
        return char((code & 0xFF) - 0x80);
    return 0;
}

} // namespace

STextChar ReadTextChar(const char* text, bool controlCodes)
{
    STextChar c;
    if (!text || !text[0])
        return c;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (controlCodes && lead == kEsc) {
        c.bytes = 1;
        if (text[1]) {
            c.bytes = 2;
            if ((text[1] == 'A' || text[1] == 'C') && text[2])
                c.bytes = 3;
        }
        return c;
    }
    c.glyph[0] = text[0];
    if (!IsCp949LeadByte(lead) || !text[1]) {
        c.bytes = c.cells = 1;
        return c;
    }
    c.bytes = c.cells = 2;
    c.glyph[1] = text[1];
    // Only rows A1 and A3 hold characters that take one cell.
    if (lead == 0xA1 || lead == 0xA3) {
        uint16_t code = Cp949Code(text);
        char ascii = g_halfWidthLatin ? LatinLetter(code) : 0;
        for (const HalfWidth& h : kHalfWidth) {
            if (h.code == code)
                ascii = h.ascii;
        }
        if (ascii) {
            c.cells = 1;
            c.glyph[0] = ascii;
            c.glyph[1] = 0;
        }
    }
    return c;
}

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
