/*
 * Lays text out character by character inside a rectangle, in rows or in columns, and leaves the
 * drawing to virtual methods. Write is the core: the centring and formatting methods only prepare
 * a cursor or a buffer and then call it. It draws only if IsDrawing is true after BeginDraw, so
 * the base class itself consumes no text. The cursor persists between calls, which lets one Write
 * continue where the last one stopped.
 */
#include "engine/CTextArea.h"

#include "engine/CFont.h"
#include "engine/Cp949.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Double-byte characters that may not begin a line: the line wraps before the
// character in front of them instead.
constexpr uint16_t kNoLineStart[] = {0xA1A1, 0xA1A4, 0xA1A5, 0xA1A9, 0xA1AD, 0xA1AF, 0xA1B1,
                                     0xA1B9, 0xA1BB, 0xA3A1, 0xA3A9, 0xA3AC, 0xA3AE, 0xA3BF};
// Double-byte characters that may not end a line: they move down with what follows.
constexpr uint16_t kNoLineEnd[] = {0xA1AE, 0xA1B0, 0xA1B8, 0xA1BA, 0xA3A8};

template <size_t N>
bool Listed(const uint16_t (&list)[N], const char* p, int bytes)
{
    if (bytes != 2)
        return false;
    uint16_t code = Cp949Code(p);
    return std::find(std::begin(list), std::end(list), code) != std::end(list);
}

} // namespace

CTextArea::CTextArea(const RECT* rect, int breakRules, const SIZE* spacing) : m_breakRules(breakRules)
{
    if (rect)
        SetRect(rect);
    if (spacing)
        m_spacing = *spacing;
}

int CTextArea::IsDrawing() { return 0; }
int CTextArea::BeginDraw() { return 0; }
int CTextArea::EndDraw() { return 0; }
void CTextArea::DrawText(POINT, const char*) {}
void CTextArea::GetCellSize(SIZE* out) { *out = g_font.GetCell(); }

void CTextArea::SetRect(const RECT* rect)
{
    m_rect = *rect;
    Home();
}

void CTextArea::NewLine()
{
    SIZE cell;
    GetCellSize(&cell);
    StepLine(m_cursor, cell);
}

void CTextArea::StepLine(POINT& at, const SIZE& cell) const
{
    // Columns advance leftwards by a cell's width, rows downwards by its height; the other
    // coordinate returns to the rectangle's start.
    if (m_vertical) {
        at.y = m_rect.top;
        at.x -= cell.cx + m_spacing.cx;
    } else {
        at.x = m_rect.left;
        at.y += cell.cy + m_spacing.cy;
    }
}

const char* CTextArea::Write(const char* text)
{
    if (!text)
        return text;
    SIZE cell;
    GetCellSize(&cell);
    // Gives up early only when the rectangle is too small in both directions; otherwise the
    // outside test in the loop decides.
    if (m_rect.right - m_rect.left < cell.cx && m_rect.bottom - m_rect.top < cell.cy)
        return text;
    const char* p = text;
    BeginDraw();
    if (IsDrawing()) {
        // The cursor is kept in a local while writing and stored at the end.
        POINT cur = m_cursor;
        auto newLine = [&] { StepLine(cur, cell); };
        auto outside = [&] {
            return cur.x < m_rect.left || cur.x >= m_rect.right || cur.y < m_rect.top || cur.y >= m_rect.bottom;
        };
        // Along the writing direction: the edge, and a two-cell character's size.
        const int e = m_vertical ? m_rect.bottom : m_rect.right;
        // Across a row the break rules reckon with two cells even for a single-byte character; in
        // a column each character takes one cell height.
        const int s = m_vertical ? cell.cy : 2 * cell.cx;
        while (*p) {
            if (*p == '\n') {
                newLine();
                ++p;
                // The newline is already consumed here, so the returned rest begins after it.
                if (outside())
                    break;
                continue;
            }
            STextChar c = ReadTextChar(p, false);
            const int f = m_vertical ? cur.y : cur.x;
            if (f >= e) {
                newLine(); // the last character ran past the edge
            } else if (m_breakRules) {
                // With a right edge of 80 and cells 8 wide, s is 16. At x = 64 (64 + 16 >= 80) a
                // character wraps unless it is in kNoLineStart, which keeps the last two cells
                // free for closing punctuation. At x = 48 (48 + 32 >= 80) a kNoLineEnd character
                // wraps already, as the one after it would wrap and leave it at the end.
                if (f + s >= e && !Listed(kNoLineStart, p, c.bytes))
                    newLine();
                else if (f + 2 * s >= e && Listed(kNoLineEnd, p, c.bytes))
                    newLine();
            }
            // Tested after any wrap and before p moves, so the caller gets back the first
            // character not drawn. Only the cell's top-left corner is tested; the cell itself may
            // reach over the edge.
            if (outside())
                break;
            DrawText(cur, c.glyph);
            if (m_vertical)
                cur.y += cell.cy + m_spacing.cy;
            else
                cur.x += c.cells * cell.cx + m_spacing.cx;
            p += c.bytes;
        }
        m_cursor = cur;
    }
    EndDraw();
    return p;
}

const char* CTextArea::WriteCentred(const char* text)
{
    BeginDraw();
    SIZE cell;
    GetCellSize(&cell);
    RECT r;
    GetCentredTextRect(&r, &m_rect, text, &cell, m_vertical);
    m_cursor = POINT{r.left, r.top};
    const char* rest = Write(text);
    EndDraw();
    return rest;
}

const char* CTextArea::WriteCentredLine(const char* text)
{
    BeginDraw();
    if (text) {
        SIZE cell;
        GetCellSize(&cell);
        int len = int(std::strlen(text));
        // Ten bytes in cells 8 wide within a width of 200 start (200 - 80) / 2 = 60 from the left.
        // Only x changes.
        m_cursor.x = m_rect.left + (m_rect.right - m_rect.left - len * cell.cx) / 2;
    }
    const char* rest = Write(text);
    EndDraw();
    return rest;
}

void CTextArea::FormatWriteArgs(int size, const char* format, const SFormatArg* args, size_t count)
{
    // Any size up to kFormatLimit, even zero or less, gets the full stack buffer; only a larger
    // one allocates.
    if (size > int(kFormatLimit)) {
        std::vector<char> own(static_cast<size_t>(size));
        FormatArgs(own.data(), own.size(), format, args, count);
        Write(own.data());
    } else {
        char buffer[kFormatLimit];
        FormatArgs(buffer, sizeof buffer, format, args, count);
        Write(buffer);
    }
}
