#pragma once
// The edited line of the text pad: the text being typed, limited in bytes,
// with a blinking caret before the character where the next one goes. Texts
// are CP949; the line never holds part of a double-byte character and the
// caret never stands inside one, whatever the limit.
#include "engine/CString.h"
#include "engine/CSurfaceSprite.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>

// The caret: a yellow bar that shows for 17 frames and hides for 17.
class CCaretSprite : public CSurfaceSprite {
public:
    static constexpr int kBlinkFrames = 16;

    // Visible, the count from the start.
    void Restart();
    void Update() override;
    int GetBlinkCounter() const { return m_blink; }

private:
    int32_t m_blink = 0;
};

class CTargetStringView : public CSurfaceSpriteView, public CString {
public:
    // A character cell of the line: a byte is 8 px wide, a double-byte character 16.
    static constexpr int kCellWidth = 8;
    static constexpr int kCellHeight = 16;
    static constexpr int kDefaultLimit = 32;

    CTargetStringView() = default;
    ~CTargetStringView() override;

    using CString::Copy;
    using CString::GetText;

    // The surface cleared to see-through magenta, the caret (4 × 16) made
    // on the same layer and put after the text. Holds kDefaultLimit bytes
    // until SetLimit.
    int Create(uint32_t layer, const RECT& rect, int key, CView* parent);
    // A buffer of limit + 1 bytes, the text copied in (cut before the first
    // character that does not fit whole), the caret at its end.
    void SetLimit(int limit, const char* text);
    // The text (cut as SetLimit cuts it), redrawn, the caret at the end.
    void SetText(const char* text);
    int Redraw() override;

    // The caret to the character boundary at or before `index`, within the
    // text; it shows again from the start of its blink.
    void SetCaret(int index);
    void CaretLeft();
    void CaretRight();
    // Inside the text the characters go in only when all of them fit; at
    // the end as many whole characters as fit are added. 1 when any went in.
    int InsertAtCaret(const char* characters);
    // The character before the caret (at the start: the one after it).
    // 1 when one was removed.
    int DeleteAtCaret();

    int GetCaret() const { return m_caret; }
    int GetLimit() const { return GetCapacity() > 0 ? GetCapacity() - 1 : 0; }
    int GetLength() const;
    CCaretSprite& GetCaretSprite() { return m_caretSprite; }

    int CanFocus() const override { return 0; }
    // Before the character under the pointer.
    int OnMouseDown(POINT point) override;
    void OnShow() override;
    void OnHide() override;
    void UpdatePosition() override;
    int Release() override;

private:
    // Where the caret sprite stands for the current caret.
    RECT CaretRect() const;

    int32_t m_caret = 0;
    uint32_t m_layer = 0;
    CCaretSprite m_caretSprite;
};

// The byte index of the character boundary of a CP949 text at or before
// `index` (0 .. the text's length).
int Cp949BoundaryAtOrBefore(const char* text, int index);
// The longest head of the text of at most `limit` bytes that ends on a
// character boundary.
int Cp949FittingLength(const char* text, int limit);
