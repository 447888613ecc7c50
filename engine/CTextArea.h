#pragma once
// Text laid out in a rectangle from a cursor: lines wrap at the edge, Korean
// punctuation is kept off the wrong end of a line when the break rules are on,
// and text can run in columns instead. Drawing is left to DrawText.
#include "engine/Format.h"
#include "engine/TextMetrics.h"
#include "platform/Types.h"

class CTextArea {
public:
    // A null rectangle leaves the area empty; null spacing is (0, 0).
    CTextArea(const RECT* rect = nullptr, int breakRules = 0, const SIZE* spacing = nullptr);
    virtual ~CTextArea() = default;

    // 1 while a drawing context is held (never in the base).
    virtual int IsDrawing();
    // Bracket drawing; nested pairs share one context. Nothing in the base.
    virtual int BeginDraw();
    virtual int EndDraw();
    // Draws one character (its NUL-terminated bytes) with its cell's top-left at `at`.
    virtual void DrawText(POINT at, const char* character);
    virtual void GetCellSize(SIZE* out);

    // Also puts the cursor at the rectangle's top-left.
    void SetRect(const RECT* rect);
    const RECT& GetRect() const { return m_rect; }
    void Home() { m_cursor = POINT{m_rect.left, m_rect.top}; }
    void SetSpacing(const SIZE* spacing) { m_spacing = *spacing; }
    void SetBreakRules(int on) { m_breakRules = on; }
    // Columns from right to left, each character upright; the caller puts the
    // cursor at the top of the first column.
    void SetVertical(int on) { m_vertical = on; }
    void SetCursor(int x, int y) { m_cursor = POINT{x, y}; }
    POINT GetCursor() const { return m_cursor; }

    void NewLine();
    // Lays the text out from the cursor and draws it; returns the first
    // character not written (the NUL when all of it fit). Null writes nothing.
    const char* Write(const char* text);
    // The first line centred in the rectangle (both ways), then Write.
    const char* WriteCentred(const char* text);
    // Centred across by byte length × cell width on the cursor's line, then Write.
    const char* WriteCentredLine(const char* text);

    // Formats (engine/Format.h) into a 1024-byte buffer, then Write.
    template <class... A>
    void Printf(const char* format, const A&... args)
    {
        const SFormatArg list[] = {SFormatArg(args)..., SFormatArg()};
        FormatWriteArgs(kFormatLimit, format, list, sizeof...(A));
    }
    // The same with a buffer of `size` bytes when that is above 1024.
    template <class... A>
    void FormatWrite(int size, const char* format, const A&... args)
    {
        const SFormatArg list[] = {SFormatArg(args)..., SFormatArg()};
        FormatWriteArgs(size, format, list, sizeof...(A));
    }
    void FormatWriteArgs(int size, const char* format, const SFormatArg* args, size_t count);

protected:
    // Where the next line starts: down a line, or a column to the left.
    void StepLine(POINT& at, const SIZE& cell) const;
    bool IsOutside() const
    {
        return m_cursor.x < m_rect.left || m_cursor.x >= m_rect.right || m_cursor.y < m_rect.top ||
               m_cursor.y >= m_rect.bottom;
    }

    RECT m_rect{0, 0, 0, 0};
    int m_breakRules = 0;
    int m_vertical = 0;
    SIZE m_spacing{0, 0};
    POINT m_cursor{0, 0};
};
