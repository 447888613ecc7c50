#pragma once
// A list of rows on a surface with a scroll bar along its right edge, a
// selected row, keyboard movement and a drawing hook per row (DrawLine).
// The first visible row and the page are the scroll bar's. A row chosen by
// a click or the decide key ends the list's own modal run with the row and
// tells the parent (OnChildTrigger with the list's key); up and down move
// the selection, wrapping at the ends and scrolling it into view.
#include "engine/CSurfaceTextArea.h"
#include "ui/CListView.h"
#include "ui/CScrollBarView.h"

class CListBox : public CSurfaceSpriteListView {
public:
    CListBox() = default;
    ~CListBox() override;
    CListBox(const CListBox&) = delete;
    CListBox& operator=(const CListBox&) = delete;

    // Rows of `rowHeight` px, `rowCount` of them, `selected` chosen (-1:
    // none; a row past the end is taken as the last) and scrolled to the
    // top as far as the range allows; the bar `scrollBarWidth` px wide on
    // `layer` + 1. 0 when the view cannot be made.
    int Create(int rowHeight, int scrollBarWidth, int rowCount, int selected, uint32_t layer, const RECT& rect,
               int key, CView* parent);

    // A choice: the row selected (redrawn when it changed), sound 15, the
    // list's own run ended with it, the parent told. Nothing outside the rows.
    virtual void SelectRow(int row);
    // Cleared, then the visible rows drawn.
    int Redraw() override;
    // One row into `rect` of the surface; nothing here.
    virtual void DrawLine(int row, CSurfaceTextArea& area, CSurface& surface, const RECT& rect) {}

    // A move, not a choice: the row (kept within the rows) becomes the
    // selection, scrolled into view. 0 when it already was.
    int MoveCursorTo(int row);
    // Out of the tree; the scroll bar released and deleted, the surface too.
    int Release() override;

    // 450 ms, then 100.
    uint32_t GetRepeatDelay(int repeat) const override;
    // The scroll bar moved: the rows again.
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    // Decide chooses the selection; up and down move it; it takes every input.
    int OnInput(uint32_t input) override;
    // The red frame of the selection shows only while the list is the
    // innermost focus.
    int SetFocusHighlight(int on) override;
    int Detach() override;

    // A click on visible row `row` chooses the row it shows.
    void NotifyRow(int row) override;
    // Narrowed by the scroll bar.
    void GetRowRect(RECT* out, int row) const override;
    // Each row drawn by DrawLine, the selection framed: red while focused,
    // always green inside.
    void DrawRows(int first, int count) override;

    int GetSelectedRow() const { return m_selected; }
    int GetRowCount() const { return m_scrollBar ? m_scrollBar->GetTotal() : 0; }
    // The first visible row and the number of rows a page shows.
    int GetFirstVisibleRow() const { return m_scrollBar ? m_scrollBar->GetPosition() : 0; }
    int GetPageSize() const { return m_scrollBar ? m_scrollBar->GetPage() : 0; }
    CScrollBarView* GetScrollBar() const { return m_scrollBar; }

private:
    void ReleaseScrollBar();

    CScrollBarView* m_scrollBar = nullptr;
    int m_scrollBarWidth = 0;
    int m_selected = -1;
};

// The repeat delays of list movement: 450 ms the first time, then 100.
uint32_t GetListRepeatDelay(int repeat);
