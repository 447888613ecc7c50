/*
 * Draws a page of the pad's characters as one block of text and lays push buttons over it, so that
 * a button's key is also the character's place on the page. SetSet picks the set, decides on the
 * scroll bar, draws, and shows the cells. Scrolling redraws from a new m_first, and a pick passes
 * through OnChildTrigger into the pad's line, after which Reset empties the grid. The scroll bar
 * object belongs to this view and is attached only while m_barShown is set.
 */
#include "ui/CLetterSelectView.h"

#include "engine/CDInputManager.h"
#include "engine/CSurfaceTextArea.h"
#include "ui/CTextPadView.h"
#include "ui/CViewManager.h"
#include "ui/PadParts.h"

#include <algorithm>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr int kBackgroundImage = 37;
// The characters in 6 × 12 cells, 4 px apart and 9 px between lines: each
// double-byte character lands in its 16 × 21 cell, eleven to a line.
constexpr RECT kTextArea{18, 20, 194, 148};
constexpr SIZE kTextCell{6, 12};
constexpr SIZE kTextSpacing{4, 9};

} // namespace

CLetterSelectView::~CLetterSelectView()
{
    // The bar is taken out of the tree before it is deleted, so no child list is left pointing at
    // it.
    HideScrollBar();
    delete m_scrollBar;
}

int CLetterSelectView::Create(CTextPadView* pad, uint32_t layer, POINT topLeft, int key, CView* parent)
{
    m_pad = pad;
    m_layer = layer;
    RECT rect{topLeft.x, topLeft.y, topLeft.x + kWidth, topLeft.y + kHeight};
    if (!CSurfaceSpriteView::Create(layer, rect, key, parent))
        return 0;
    PaintPadBackground(*this, LoadPadPicture(kArchive, kBackgroundImage).get());
    Invalidate();
    // The object is kept for later calls; SetSet creates the bar's view anew for each set that
    // needs it.
    if (!m_scrollBar)
        m_scrollBar = new CScrollBarView;
    // Made in reverse, so that the list runs from cell 0 (the newest first).
    for (int i = kCellCount - 1; i >= 0; --i) {
        // Cell 12 is column 1 of row 1: x = 16 + 16 = 32, y = 16 + 21 = 37.
        int x = kCellOrigin.x + kCellWidth * (i % kColumns), y = kCellOrigin.y + kCellHeight * (i / kColumns);
        auto* cell = new CLetterSelectButton;
        cell->Create(RECT{x, y, x + kCellWidth, y + kCellHeight}, i, this);
        cell->Show();
    }
    m_set = -1;
    m_drawn = 0;
    m_first = 0;
    return 1;
}

CView* CLetterSelectView::GetCell(int index) { return index >= 0 && index < kCellCount ? FindChild(index) : nullptr; }

void CLetterSelectView::HideScrollBar()
{
    if (m_scrollBar && m_barShown) {
        m_scrollBar->Hide();
        m_scrollBar->Detach();
    }
    m_barShown = 0;
}

void CLetterSelectView::SetSet(const char* name)
{
    if (!m_pad)
        return;
    m_set = m_pad->FindSet(name);
    HideScrollBar();
    int n = m_pad->GetCharacterCount(m_set);
    // Rounded up: 66 characters give 76 / 11 = 6 rows and no bar, 67 give 77 / 11 = 7 rows and a
    // bar.
    int rows = (n + kColumns - 1) / kColumns;
    m_first = 0;
    if (rows > kRows && m_scrollBar) {
        m_barShown = 1;
        m_scrollBar->Create(0, rows, kRows, 0, m_layer, kScrollBarRect, kScrollBarKey, this);
        if (IsShown())
            m_scrollBar->Show();
    }
    DrawCharacters();
    // With 5 characters, cells 5 to 65 are hidden. Scrolling does not repeat this, so cells past
    // the end of a short last page stay shown and OnChildTrigger turns them down by m_drawn.
    for (int i = 0; i < kCellCount; ++i) {
        if (CView* cell = GetCell(i))
            i < n ? cell->Show() : cell->Hide();
    }
    RefocusDefault();
}

void CLetterSelectView::DrawCharacters()
{
    FillRect(&kCellArea, MakePixel(MakeColourRef(0, 0, 0)));
    // The bar counts rows, the set counts characters: position 2 makes m_first 22.
    m_first = m_barShown && m_scrollBar ? kColumns * std::max(m_scrollBar->GetPosition(), 0) : 0;
    // Two bytes for each of the 66 characters and one for the closing null.
    char text[2 * kCellCount + 1];
    m_drawn = m_pad ? m_pad->GetCharacters(m_set, text, m_first, kCellCount) : 0;
    if (m_drawn > 0) {
        CSurfaceTextArea area(this);
        area.SetFontSize(&kTextCell);
        area.SetRect(&kTextArea);
        area.SetSpacing(&kTextSpacing);
        area.Write(text);
    }
    Invalidate();
}

void CLetterSelectView::Reset()
{
    HideScrollBar();
    m_set = -1;
    m_drawn = 0;
    m_first = 0;
    FillRect(&kCellArea, MakePixel(MakeColourRef(0, 0, 0)));
    Invalidate();
    for (int i = 0; i < kCellCount; ++i) {
        if (CView* cell = GetCell(i))
            cell->Hide();
    }
    ReturnFocusToPad();
}

void CLetterSelectView::ReturnFocusToPad()
{
    // Without cells the grid can take no key; the pad's keys go on.
    if (m_pad && m_pad->IsShown() && g_viewManager.GetFocus() == this)
        g_viewManager.SetFocus(m_pad);
}

int CLetterSelectView::Release()
{
    // The bar goes first, since DeleteChildren would otherwise delete an object that m_scrollBar
    // still points to.
    HideScrollBar();
    DeleteChildren();
    return CSurfaceSpriteView::Release();
}

CView* CLetterSelectView::GetDefaultFocus()
{
    CView* first = GetCell(0);
    return first && first->IsShown() ? first : CSurfaceSpriteView::GetDefaultFocus();
}

void CLetterSelectView::OnShow()
{
    // A set chosen while the grid was hidden has its bar created but not shown; it appears here.
    CSurfaceSpriteView::OnShow();
    if (m_barShown && m_scrollBar)
        m_scrollBar->Show();
}

void CLetterSelectView::OnHide()
{
    CSurfaceSpriteView::OnHide();
    if (m_barShown && m_scrollBar)
        m_scrollBar->Hide();
}

int CLetterSelectView::OnInput(uint32_t input)
{
    CScrollBarView* bar = GetScrollBar();
    uint32_t arrows = InputMask(kInputLeftArrow) | InputMask(kInputRightArrow);
    if (bar && bar->IsScrollable() && (input & arrows)) {
        int down = (input & InputMask(kInputRightArrow)) != 0;
        CViewWatch self(this);
        WaitForInputRelease();
        // The view or its bar may go during the wait, so both are tested again before the bar
        // moves by a page of six rows.
        if (self && GetScrollBar())
            bar->SetPosition(bar->GetPosition() + (down ? kRows : -kRows));
        return 1;
    }
    return CSurfaceSpriteView::OnInput(input);
}

int CLetterSelectView::OnCancel()
{
    g_viewManager.PlaySound(kSoundCancel);
    Reset();
    WaitForInputRelease();
    return 1;
}

void CLetterSelectView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    // Key 67 lies outside the cell keys 0 to 65, so the bar is told apart by key alone.
    if (key == kScrollBarKey) {
        if (m_set >= 0)
            DrawCharacters();
        return;
    }
    if (key < 0 || key >= m_drawn || !m_pad)
        return;
    char character[3];
    // With m_first at 22, cell 5 fetches character 27. The grid is emptied even when the fetch
    // fails.
    if (m_pad->GetCharacters(m_set, character, m_first + key, 1) == 1)
        m_pad->GetLine().InsertAtCaret(character);
    Reset();
}
