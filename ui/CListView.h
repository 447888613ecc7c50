#pragma once
// A view of rows of one height, numbered from 0 at its top: the row under
// the mouse gets the hover frame, a click reports the row under the pointer
// when the button goes up (NotifyRow), and DrawRowState marks the row held
// down. The rectangle part is a virtual base, shared with the sprite side.
#include "ui/CRectView.h"
#include "ui/CSurfaceSpriteView.h"

class CListView : public virtual CRectView {
public:
    CListView() = default;
    ~CListView() override = default;

    // A click on visible row `row`: the parent's OnChildTrigger with the
    // list's key, the row as the trigger's position.y.
    virtual void NotifyRow(int row);
    // The hover frame (yellow, owned by no view) round the row, or hidden.
    virtual void ShowRowFrame(int on, int row);
    // The look of a row held down; nothing here.
    virtual void DrawRowState(int on, int row) {}
    // (0, row·h, width, row·h + h) in the view's co-ordinates.
    virtual void GetRowRect(RECT* out, int row) const;
    // Draws `count` rows from row `first` of the content.
    virtual void DrawRows(int first, int count) = 0;

    void OnHover(int on) override;
    int OnMouseDown(POINT point) override;
    int OnMouseUp(POINT point) override;
    void OnMouseMove(POINT point) override;
    void OnCaptureEnd() override;

    // Rectangle height / row height (0 for a row height of 0 or less).
    int GetVisibleRowCount() const;
    // The visible row at the point, -1 off the rows.
    int GetRowAt(POINT point) const;

    void SetRowHeight(int height) { m_rowHeight = height; }
    int GetRowHeight() const { return m_rowHeight; }
    int GetPressedRow() const { return m_pressedRow; }
    int GetHoverRow() const { return m_hoverRow; }

protected:
    // The hover row becomes `row`, the frame following.
    void SetHoverRow(int row);
    void SetPressedRow(int row);

private:
    int m_rowHeight = 0;
    int m_pressedRow = -1;
    int m_hoverRow = -1;
};

// A list drawn on a surface of its own: its Redraw clears it to magenta,
// the colour key.
class CSurfaceSpriteListView : public CSurfaceSpriteView, public CListView {
public:
    int Redraw() override;
    // Fills the surface with magenta and keys that colour out.
    void Clear();
};
