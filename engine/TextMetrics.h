#pragma once
// How much room CP949 text takes in the fixed-pitch font: every layout counts
// in half-width cells, a double-byte character taking two, a single byte one.
#include "platform/Types.h"

#include "engine/Cp949.h"

#include <cstdint>
#include <cstring>

// While set (the initial 1), full-width Latin letters are written and
// measured as the half-width ASCII letters. The name entry pad clears it.
extern int g_halfWidthLatin;

// One character of a text as the layout sees it.
struct STextChar {
    int bytes = 0;     // bytes it takes in the text (0 at the NUL)
    int cells = 0;     // 2 for a two-cell character, 1 for a one-cell one, 0 for a control code
    char glyph[4] = {}; // what is drawn (NUL-terminated): its own bytes, or the ASCII stand-in of a half-width one
};

// The character at `text`. With `controlCodes`, ESC starts a code that takes no
// room: ESC 'A' or 'C' and one more byte, or ESC and one other byte. Never
// reads past the NUL. (Inline: every character of every text passes here.)
[[gnu::always_inline]] inline STextChar ReadTextChar(const char* text, bool controlCodes);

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

namespace textmetrics_detail {

// The double-byte characters that always take one cell, with their stand-ins.
struct HalfWidth {
    uint16_t code;
    char ascii;
};
inline constexpr HalfWidth kHalfWidth[] = {{0xA1A1, ' '}, {0xA3AC, ','}, {0xA3AE, '.'}};

// The ASCII stand-in of a double-byte character that takes one cell, else 0;
// the full-width Latin letters take one while g_halfWidthLatin is set.
inline char HalfWidthStandIn(uint16_t code)
{
    for (const HalfWidth& h : kHalfWidth) {
        if (h.code == code)
            return h.ascii;
    }
    if (g_halfWidthLatin && ((code >= 0xA3C1 && code <= 0xA3DA) || (code >= 0xA3E1 && code <= 0xA3FA)))
        return char((code & 0xFF) - 0x80);
    return 0;
}

} // namespace textmetrics_detail

[[gnu::always_inline]] inline STextChar ReadTextChar(const char* text, bool controlCodes)
{
    STextChar c;
    if (!text || !text[0])
        return c;
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (controlCodes && lead == 0x1B) {
        c.bytes = 1;
        if (text[1]) {
            c.bytes = 2;
            if ((text[1] == 'A' || text[1] == 'C') && text[2])
                c.bytes = 3;
        }
        return c;
    }
    // The glyph bytes are stored at once: the callee reads them whole.
    uint32_t glyph = lead;
    if (!IsCp949LeadByte(lead) || !text[1]) {
        c.bytes = c.cells = 1;
    } else {
        c.bytes = c.cells = 2;
        glyph |= uint32_t(static_cast<unsigned char>(text[1])) << 8;
        // Only rows A1 and A3 hold characters that take one cell.
        if (lead == 0xA1 || lead == 0xA3) {
            if (char ascii = textmetrics_detail::HalfWidthStandIn(Cp949Code(text))) {
                c.cells = 1;
                glyph = static_cast<unsigned char>(ascii);
            }
        }
    }
    std::memcpy(c.glyph, &glyph, sizeof glyph); // little-endian: the bytes in text order
    return c;
}
