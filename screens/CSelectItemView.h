#pragma once
// The item picker: up to 47 item icons of one category at a time under six
// tabs (weapons, armour, equipment, navigation, others, maps and tokens);
// the strip above the icons and a balloon name the item under the pointer
// and who holds it (or, at a sale, what it fetches).
#include "engine/CSurfaceSprite.h"
#include "ui/CSurfaceSpriteButton.h"
#include "ui/CTagButtonManager.h"

#include <cstdint>
#include <memory>

class CSelectItemView;

// One icon: the item's 32 × 32 picture as its face; hidden without an item.
class CSelectItemButton : public CSurfaceSpritePushButton {
public:
    CSelectItemButton(CSelectItemView& picker) : m_picker(picker) {}

    // Shown with the item's icon; 209 hides it.
    void SetItem(int item);
    int GetItem() const { return m_item; }
    int Release() override;
    void OnHover(int on) override;

private:
    CSelectItemView& m_picker;
    int m_item = 209;
    std::unique_ptr<CSurface> m_icon;
};

class CSelectItemView : public CSurfaceSpriteView {
public:
    static constexpr int kTabCount = 6;
    static constexpr int kTabCapacity = 48;
    static constexpr int kButtonCount = 48;
    // A tab shows one item fewer than it holds.
    static constexpr int kShownPerTab = 47;
    static constexpr int kCloseKey = 1;
    static constexpr int kFirstButtonKey = 2;
    static constexpr int kFirstTabKey = 51;
    // What a sale shows over an icon.
    static constexpr int kPriceMode = 2;

    CSelectItemView() = default;
    ~CSelectItemView() override;

    // The items sorted into their tabs (those of no tab left out), on the
    // layer; `tab` the one to open (an empty or unknown one: the first that
    // holds items). 0 when the picture cannot be read.
    int Create(const int* items, int count, int tab, int priceMode, uint32_t layer);
    // Shown, run, hidden: the chosen item or 209.
    int Run();
    void Close();

    // Every button emptied, then those of the tab filled; it becomes current.
    void SelectTab(int tab);
    int GetTab() const { return m_tabs.GetSelected(); }
    int GetTabCount(int tab) const { return tab >= 0 && tab < kTabCount ? m_counts[tab] : 0; }
    // The button's item named in the strip and the balloon, or both cleared.
    void ShowItemTip(const CSelectItemButton& button, int on);

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    CSelectItemButton* GetButton(int i);
    void ClearStrip();

    int m_priceMode = 0;
    int m_lists[kTabCount][kTabCapacity] = {};
    int m_counts[kTabCount] = {};
    CTagButtonManager m_tabs;
    CSurfaceSprite m_strip;
    uint32_t m_layer = 0;
};

// The tab of an item kind (0-5), -1 for a kind no tab lists.
int GetItemTab(int kind);
// The picker over the items: the chosen item or 209; `tab` gives the tab to
// open and receives the one current at the end.
int SelectItem(const int* items, int count, int* tab, int priceMode, uint32_t layer);
