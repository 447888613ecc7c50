#pragma once
// The item museum: every item the player has ever obtained, twenty to a
// page in four columns and five rows, each panel opening the item's pop-up;
// paged with the arrows, closed with the close button.
#include "engine/CSurfaceSprite.h"
#include "ui/CPushButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstddef>

// One item on the page: its icon and its name on a checkerboard square.
class CItemPanel : public CSurfaceSpriteView, public CPushButton {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 80;

    int HasFocusFrame() const override { return 0; }
    int HasHoverFrame() const override { return 0; }

    void ShowItem(int item);
};

class CItemViewer : public CRectView {
public:
    static constexpr int kPanelCount = 20;
    static constexpr SIZE kPageNumberSize{84, 12};

    enum Key : int { kPreviousKey = 20, kNextKey = 21, kCloseKey = 22 };

    CItemViewer() = default;
    ~CItemViewer() override;

    // The list belongs to the caller and must outlive the viewer. 0 when the
    // list is empty or the views cannot be made.
    int Create(const int* items, int count, uint32_t layer);
    // Page n, 0 past the last page, the last page for n < 0.
    void ShowPage(int n);
    int Release();

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

    int GetPage() const { return m_page; }
    int GetLastPage() const { return (m_count + kPanelCount - 1) / kPanelCount - 1; }

private:
    const int* m_items = nullptr;
    int m_count = 0;
    int m_page = -1;
    CItemPanel* m_panels[kPanelCount] = {};
    CSurfaceSprite m_pageNumber;
};

// The caption's text for the title and the number of obtained items.
void FormatMuseumCaption(char* out, size_t size, const char* title, int count);

// The caption "현재 / 나머지" under the viewer, for the title's text and the
// obtained items. Nothing with an empty list.
void RunItemMuseum(const char* title, const int* items, int count);
