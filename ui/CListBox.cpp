/*
 * Keeps a selected row and draws a page of rows beside a scroll bar, which holds the row total,
 * the page size and the first visible row; without the bar the list counts as empty. Mouse clicks
 * arrive through NotifyRow and the decide key through OnInput, and both end in SelectRow, which
 * makes a choice. The up and down keys go to MoveCursorTo, which only moves the selection. Row
 * numbers are of two kinds: visible rows count from the top of the view, content rows from the
 * start of the list.
 */
#include "ui/CListBox.h"

#include "engine/CDInputManager.h"
#include "ui/CViewManager.h"

#include <algorithm>

uint32_t GetListRepeatDelay(int repeat) { return repeat ? 100 : 450; }

CListBox::~CListBox()
{
    // The hover frame is kept by the view manager and would stay on screen after the list is gone.
    if (GetHoverRow() >= 0)
        ShowRowFrame(0, GetHoverRow());
    ReleaseScrollBar();
}

int CListBox::Create(int rowHeight, int scrollBarWidth, int rowCount, int selected, uint32_t layer, const RECT& rect,
                     int key, CView* parent)
{
    ReleaseScrollBar();
    // Whole rows only: a height of 100 with rows of 16 gives a page of 6. A row height below 1
    // gives 1 and avoids dividing by zero.
    int page = rowHeight < 1 ? 1 : (rect.bottom - rect.top) / rowHeight;
    SetRowHeight(rowHeight);
    m_scrollBarWidth = scrollBarWidth;
    m_selected = -1;
    if (!CSurfaceSpriteView::Create(layer, rect, key, parent))
        return 0;
    rowCount = std::max(rowCount, 0);
    // A selection from the caller past the rows (after rows went away) is
    // taken as the last row.
    selected = rowCount == 0 || selected < 0 ? -1 : std::min(selected, rowCount - 1);
    int w = GetWidth(), h = GetHeight();
    m_scrollBar = new CScrollBarView;
    // The selection doubles as the bar's starting position, and the bar's key is 0, which
    // OnChildTrigger looks for.
    if (!m_scrollBar->Create(0, rowCount, page, selected, layer + 1, RECT{w - scrollBarWidth, 0, w, h}, 0, this)) {
        ReleaseScrollBar();
        return 0;
    }
    m_scrollBar->Show();
    m_selected = selected;
    Redraw();
    return 1;
}

void CListBox::ReleaseScrollBar()
{
    if (!m_scrollBar)
        return;
    // The member is cleared first, so anything that asks for the row count while the bar is
    // detached gets 0 and does not reach a dying bar.
    CScrollBarView* bar = m_scrollBar;
    m_scrollBar = nullptr;
    bar->Detach();
    delete bar;
}

int CListBox::Redraw()
{
    Clear();
    if (m_scrollBar) {
        int first = m_scrollBar->GetPosition();
        // The last page may be short: 20 rows, a page of 6 and first row 17 leave 3 to draw.
        DrawRows(first, std::min(m_scrollBar->GetPage(), m_scrollBar->GetTotal() - first));
    }
    Invalidate();
    return 1;
}

void CListBox::DrawRows(int first, int count)
{
    int n = GetRowCount();
    CSurfaceTextArea area(this);
    uint32_t red = MakePixel(MakeColourRef(255, 0, 0)), green = MakePixel(MakeColourRef(0, 255, 0));
    int focused = IsInnermostFocus();
    for (int i = 0; i < count; ++i) {
        int row = first + i;
        if (row < 0 || row >= n)
            continue;
        RECT r;
        // The rectangle goes by the place on the page, i, while the text and the selection go by
        // the content row.
        GetRowRect(&r, i);
        area.SetRect(&r);
        DrawLine(row, area, *this, r);
        if (row == m_selected) {
            if (focused)
                FrameRect(&r, red, 1);
            RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
            FrameRect(&inner, green, 1);
        }
    }
}

void CListBox::GetRowRect(RECT* out, int row) const
{
    CListView::GetRowRect(out, row);
    out->right -= m_scrollBarWidth;
}

void CListBox::SelectRow(int row)
{
    if (row < 0 || row >= GetRowCount())
        return;
    if (row != m_selected) {
        m_selected = row;
        Redraw();
    }
    g_viewManager.PlaySound(kSoundDecide);
    // The run is ended before the parent is told, and no member is used after that call.
    EndModal(row);
    if (CView* parent = GetParent())
        parent->OnChildTrigger(this, GetKey(), NoTriggerState());
}

// With content row 10 on top, a click on visible row 2 chooses row 12. A click below the last row
// falls to SelectRow's range check.
void CListBox::NotifyRow(int row) { SelectRow(GetFirstVisibleRow() + row); }

int CListBox::MoveCursorTo(int row)
{
    int n = GetRowCount();
    if (n <= 0)
        return 0;
    row = std::clamp(row, 0, n - 1);
    if (row == m_selected)
        return 0;
    int first = m_scrollBar->GetPosition(), page = m_scrollBar->GetPage();
    // Scrolls no further than needed: with rows 4 to 9 in view, row 12 sets the position to 12 - 6
    // + 1 = 7, which shows 7 to 12.
    if (row < first)
        m_scrollBar->SetPosition(row);
    else if (row >= first + page)
        m_scrollBar->SetPosition(row - page + 1);
    m_selected = row;
    Redraw();
    return 1;
}

uint32_t CListBox::GetRepeatDelay(int repeat) const { return GetListRepeatDelay(repeat); }

void CListBox::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    if (key == 0 && child == m_scrollBar)
        Redraw();
}

int CListBox::OnInput(uint32_t input)
{
    if (input & InputMask(kInputDecide)) {
        if (m_selected >= 0)
            SelectRow(m_selected);
        return 1;
    }
    int code = (input & InputMask(kInputUp)) ? kInputUp : (input & InputMask(kInputDown)) ? kInputDown : -1;
    if (code < 0) {
        ClearKeyRepeat();
        return 1;
    }
    int n = GetRowCount();
    int repeat = 0;
    if (n > 0 && CheckKeyRepeat(code, &repeat)) {
        // With no selection the first move selects row 0.
        int to = 0;
        // Wraps at both ends: with 10 rows, up from row 0 goes to 9 and down from row 9 goes to 0.
        if (m_selected >= 0)
            to = code == kInputUp ? (m_selected == 0 ? n - 1 : m_selected - 1)
                                  : (m_selected >= n - 1 ? 0 : m_selected + 1);
        // A list of one row wraps onto itself, so nothing moves and no repeat is started.
        if (MoveCursorTo(to))
            StartKeyRepeat(code, repeat);
    }
    return 1;
}

int CListBox::SetFocusHighlight(int on)
{
    CView::SetFocusHighlight(on);
    Redraw();
    return 1;
}

int CListBox::Release()
{
    if (GetHoverRow() >= 0)
        SetHoverRow(-1);
    ReleaseScrollBar();
    return CSurfaceSpriteListView::Release();
}

int CListBox::Detach()
{
    // Read before Release, which takes the list out of the tree; the result tells whether there
    // was a parent.
    int had = GetParent() != nullptr;
    Release();
    return had;
}
