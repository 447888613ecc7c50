#pragma once
// The character grid under the text pad: the characters of one set, eleven
// to a row in six rows, with a scroll bar when the set has more rows. A
// click on a character (or the decide key on its cell) puts it in at the
// pad's caret and empties the grid again, ready for the next set key.
#include "ui/CPushButton.h"
#include "ui/CScrollBarView.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>

class CTextPadView;

// A cell of the grid: a plain push button over the drawn character.
class CLetterSelectButton : public CPushButton {};

class CLetterSelectView : public CSurfaceSpriteView {
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 160;
    static constexpr int kColumns = 11;
    static constexpr int kRows = 6;
    static constexpr int kCellCount = kColumns * kRows; // 66
    static constexpr int kCellWidth = 16;
    static constexpr int kCellHeight = 21;
    static constexpr POINT kCellOrigin{16, 16};
    static constexpr RECT kCellArea{16, 16, 192, 144};
    static constexpr RECT kScrollBarRect{208, 16, 224, 144};
    static constexpr int kScrollBarKey = 67;

    CLetterSelectView() = default;
    ~CLetterSelectView() override;
    CLetterSelectView(const CLetterSelectView&) = delete;
    CLetterSelectView& operator=(const CLetterSelectView&) = delete;

    // The background and the 66 cells, shown; no set yet (clicks do
    // nothing). The scroll bar is made when a set needs it.
    int Create(CTextPadView* pad, uint32_t layer, POINT topLeft, int key, CView* parent);
    // The set of that name from the pad's sets, from its first row.
    void SetSet(const char* name);
    // No set: the cells blacked out and hidden.
    void Reset();
    int Release() override;

    int GetSet() const { return m_set; }
    int GetDrawnCount() const { return m_drawn; }
    int GetFirstIndex() const { return m_first; }
    // The bar while a set with more than six rows is shown, else null.
    CScrollBarView* GetScrollBar() const { return m_barShown ? m_scrollBar : nullptr; }
    CView* GetCell(int index);

    CView* GetDefaultFocus() override;
    void OnShow() override;
    void OnHide() override;
    // The arrow keys page through a set that scrolls.
    int OnInput(uint32_t input) override;
    int OnCancel() override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    void DrawCharacters();
    void HideScrollBar();
    // Keys back to the pad when the grid has nothing to pick from.
    void ReturnFocusToPad();

    CScrollBarView* m_scrollBar = nullptr;
    CTextPadView* m_pad = nullptr;
    int32_t m_set = -1;
    int32_t m_drawn = 0;
    int32_t m_first = 0;
    int m_barShown = 0;
    uint32_t m_layer = 0;
};
