/*
 * Edits one line of CP949 text in a fixed buffer and shows it with a blinking caret. The caret is
 * a byte index, and edits go through the boundary helpers so that it and the text's end fall
 * between characters. An edit changes the buffer, redraws the line, then calls SetCaret, which
 * measures the new text, moves the caret sprite and restarts its blink. That sprite is not a child
 * view, so the line shows, hides, moves and releases it itself.
 */
#include "ui/CTargetStringView.h"

#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr COLORREF kCaretColour = MakeColourRef(255, 255, 0);
constexpr SIZE kCaretSize{4, 16};

} // namespace

// Walks from the start, because a CP949 trail byte can look like a lead byte or a plain letter
// when met from behind. With a one-byte and then a two-byte character, index 2 gives 1, as 1 + 2
// passes it. A negative index gives 0, and one past the end gives the length.
int Cp949BoundaryAtOrBefore(const char* text, int index)
{
    int at = 0;
    for (int n; (n = Cp949CharLength(text + at)) != 0 && at + n <= index;)
        at += n;
    return at;
}

int Cp949FittingLength(const char* text, int limit)
{
    // The zero for null text lets SetText clear the line with a copy of no bytes.
    if (!text || limit <= 0)
        return 0;
    return Cp949BoundaryAtOrBefore(text, limit);
}

void CCaretSprite::Restart()
{
    m_blink = 0;
    SetVisible(1);
}

void CCaretSprite::Update()
{
    if (m_blink >= kBlinkFrames) {
        SetVisible(!IsVisible());
        m_blink = 0;
    } else {
        ++m_blink;
    }
}

CTargetStringView::~CTargetStringView() { m_caretSprite.CModelFlatSprite::Hide(); }

int CTargetStringView::Create(uint32_t layer, const RECT& rect, int key, CView* parent)
{
    if (!CSurfaceSpriteView::Create(layer, rect, key, parent))
        return 0;
    m_layer = layer;
    uint32_t magenta = MakePixel(kMagenta);
    FillRect(nullptr, magenta);
    SetColourKey(magenta);
    // The line works without a caret picture: OnShow leaves the sprite out of the layer if this
    // failed.
    if (m_caretSprite.CSurface::Create(kCaretSize))
        m_caretSprite.FillRect(nullptr, m_caretSprite.MakePixel(kCaretColour));
    // A buffer already set up by SetLimit is kept, whatever its size.
    if (GetCapacity() <= 0)
        Allocate(kDefaultLimit + 1);
    SetCaret(GetLength());
    return 1;
}

void CTargetStringView::SetLimit(int limit, const char* text)
{
    Allocate(std::max(limit, 0) + 1);
    SetText(text);
}

void CTargetStringView::SetText(const char* text)
{
    char* buffer = GetBuffer();
    if (!buffer)
        return;
    int n = Cp949FittingLength(text, GetLimit());
    std::memcpy(buffer, text ? text : "", size_t(n));
    buffer[n] = 0;
    Redraw();
    SetCaret(n);
}

int CTargetStringView::GetLength() const { return int(std::strlen(GetText())); }

int CTargetStringView::Redraw()
{
    if (!IsCreated())
        return 0;
    FillRect(nullptr, MakePixel(kMagenta));
    CSurfaceTextArea area(this);
    SIZE cell{kCellWidth, kCellHeight};
    area.SetFontSize(&cell);
    area.Write(GetText());
    Invalidate();
    return 1;
}

RECT CTargetStringView::CaretRect() const
{
    POINT o = GetScreenOrigin();
    // One byte is one 8 px cell, so a caret at byte 3 stands 24 px in; Redraw must write with the
    // same cell width.
    int x = o.x + m_caret * kCellWidth;
    return RECT{x, o.y, x + kCaretSize.cx, o.y + kCaretSize.cy};
}

void CTargetStringView::SetCaret(int index)
{
    index = std::clamp(index, 0, GetLength());
    m_caret = Cp949BoundaryAtOrBefore(GetText(), index);
    // Out of its layer the sprite is not moved; OnShow works out the rectangle afresh.
    if (m_caretSprite.GetLayer())
        m_caretSprite.SetRect(CaretRect());
    m_caretSprite.Restart();
}

void CTargetStringView::CaretLeft()
{
    // The boundary before the caret: the last one below it.
    SetCaret(Cp949BoundaryAtOrBefore(GetText(), m_caret - 1));
}

void CTargetStringView::CaretRight()
{
    // At the end the character length is 0 and the step becomes 1, which SetCaret clamps back to
    // the length.
    SetCaret(m_caret + std::max(Cp949CharLength(GetText() + m_caret), 1));
}

int CTargetStringView::InsertAtCaret(const char* characters)
{
    char* buffer = GetBuffer();
    if (!buffer || !characters || !*characters)
        return 0;
    int length = GetLength(), limit = GetLimit();
    int inserted = 0;
    bool inside = m_caret < length;
    if (inside) {
        int n = int(std::strlen(characters));
        // With a limit of 18 and 17 bytes held, a two-byte character is refused whole and the text
        // stays as it was.
        if (length + n <= limit) {
            // The tail moves first, its terminator included (hence the + 1), to open the gap; the
            // ranges overlap, so memcpy would not do.
            std::memmove(buffer + m_caret + n, buffer + m_caret, size_t(length - m_caret + 1));
            std::memcpy(buffer + m_caret, characters, size_t(n));
            inserted = n;
            m_caret += n;
        }
    } else {
        // Whole characters only: one that would cross the limit stays out.
        int n = Cp949FittingLength(characters, limit - length);
        std::memcpy(buffer + length, characters, size_t(n));
        buffer[length + n] = 0;
        inserted = n;
    }
    Redraw();
    SetCaret(inside ? m_caret : GetLength());
    return inserted > 0;
}

int CTargetStringView::DeleteAtCaret()
{
    char* buffer = GetBuffer();
    int length = GetLength();
    if (!buffer || length == 0)
        return 0;
    int from, to, caret;
    if (m_caret > 0) {
        // The character before the caret, at the end as inside the text.
        from = Cp949BoundaryAtOrBefore(buffer, m_caret - 1);
        to = m_caret;
        caret = from;
    } else {
        from = 0;
        to = Cp949CharLength(buffer);
        caret = 0;
    }
    // Closes the gap and carries the terminator along: deleting bytes 0 to 1 of "AB" moves two
    // bytes, "B" and the zero.
    std::memmove(buffer + from, buffer + to, size_t(length - to + 1));
    Redraw();
    SetCaret(caret);
    return 1;
}

int CTargetStringView::OnMouseDown(POINT point)
{
    // Rounds down to an even byte, in steps of 16 px: x = 40 gives 4. SetCaret then moves back to
    // a boundary if that byte lies inside a character.
    SetCaret(point.x / (2 * kCellWidth) * 2);
    return 1;
}

void CTargetStringView::OnShow()
{
    CSurfaceSpriteView::OnShow();
    if (m_caretSprite.IsCreated())
        m_caretSprite.CModelFlatSprite::Show(CaretRect(), m_layer, nullptr);
    m_caretSprite.Restart();
}

void CTargetStringView::OnHide()
{
    CSurfaceSpriteView::OnHide();
    m_caretSprite.CModelFlatSprite::Hide();
}

void CTargetStringView::UpdatePosition()
{
    CSurfaceSpriteView::UpdatePosition();
    if (m_caretSprite.GetLayer())
        m_caretSprite.SetRect(CaretRect());
}

int CTargetStringView::Release()
{
    m_caretSprite.CModelFlatSprite::Hide();
    m_caretSprite.CSurface::Release();
    return CSurfaceSpriteView::Release();
}
