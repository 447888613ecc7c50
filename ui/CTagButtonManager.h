#pragma once
// A row of tabs: each tab a push button showing the selected or unselected
// tab picture with its label on a sprite of its own above it; the manager
// shares the two pictures among up to eight tabs and keeps the current one.
#include "engine/CString.h"
#include "engine/CSurfaceSprite.h"
#include "ui/CPushButton.h"

#include <cstdint>

class CSurfaceSpriteTagButton : public CSurfaceSprite, public CPushButton {
public:
    CSurfaceSpriteTagButton() = default;
    ~CSurfaceSpriteTagButton() override;

    using CRectView::GetHeight;
    using CRectView::GetRect;
    using CRectView::GetWidth;
    using CRectView::MoveTo;
    using CView::Hide;
    using CView::IsShown;
    using CView::Show;

    // The tab's surface and its label's, both of the rectangle's size and
    // keyed magenta, placed (invisible until shown) in the top layer with
    // `layer` as draw order; drawn unselected and enabled. 0 on failure.
    int Create(uint32_t layer, const RECT& rect, CSurface* selectedPicture, CSurface* unselectedPicture, int key,
               CView* parent, const char* label);
    // The selected or the unselected picture over the whole tab.
    void SetSelected(int on);
    // The label again, white when on, grey when off. A disabled tab cannot
    // take the focus but still reports a click (with sound 2).
    void SetEnabled(int on);
    // Out of the tree, both sprites out of their layer, both surfaces released.
    int Release() override;

    int CanFocus() const override { return m_enabled; }
    void OnShow() override;
    void OnHide() override;
    // Sound 15 when enabled, 2 when not.
    void Trigger(const STriggerState& trigger) override;
    int Detach() override;
    // Both sprites follow the tab.
    void UpdatePosition() override;

    int IsSelected() const { return m_selected; }
    int IsEnabled() const { return m_enabled; }
    const char* GetLabel() const { return m_label.GetText(); }

private:
    CSurface* m_selectedPicture = nullptr;
    CSurface* m_unselectedPicture = nullptr;
    CSurfaceSprite m_labelSprite;
    CString m_label;
    int m_selected = 0;
    int m_enabled = 1;
};

// Tab pictures of "infobox2.tv4" by style: 0 (the ship list) and 1 (the
// item picker) whole, 2 built to the tab's width from three slices.
enum TabStyle : int { kTabStyleWide = 0, kTabStyleNarrow = 1, kTabStyleSliced = 2, kTabStyleCount = 3 };

class CTagButtonManager {
public:
    static constexpr int kMaxTabs = 8;

    CTagButtonManager() = default;
    ~CTagButtonManager() = default;
    CTagButtonManager(const CTagButtonManager&) = delete;
    CTagButtonManager& operator=(const CTagButtonManager&) = delete;

    // `count` tabs (at most 8) labelled `labels`, side by side from
    // `firstRect`, keys `firstKey` onwards, children of `parent` (made with
    // new: the parent's DeleteChildren frees them), each shown. 0 when a tab
    // cannot be made.
    int Create(int count, const char* const* labels, int style, uint32_t layer, const RECT& firstRect, int firstKey,
               CView* parent);
    // The current tab drawn unselected, `index` selected, and made current.
    void Select(int index);
    // Frees the two pictures; the tabs go with their parent.
    void Release();

    int GetSelected() const { return m_selected; }
    int GetCount() const { return m_count; }
    // Null outside 0 .. count - 1.
    CSurfaceSpriteTagButton* GetTab(int index) const;

private:
    int m_selected = 0;
    int m_count = 0;
    CSurfaceSpriteTagButton* m_tabs[kMaxTabs] = {};
    CSurface m_selectedPicture;
    CSurface m_unselectedPicture;
};

// A tab picture of `size` from a 48 × 16 one: its left and right 16 px at
// the two ends, its middle 16 px stretched between them. 0 on failure.
int MakeTabPicture(CSurface* out, CSurface* slices, SIZE size);
