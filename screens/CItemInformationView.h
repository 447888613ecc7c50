#pragma once
// The item pop-up: the card of one item of a list, with previous and next
// and, when asked for, the buttons that use, equip or take off the item;
// with event flag 4 set a click on the icon lets the advisor comment on it.
#include "platform/Types.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>

class CItemInformationView : public CSurfaceSpriteView {
public:
    // The children's keys.
    static constexpr int kCommentKey = 0;
    static constexpr int kUseKey = 1;
    static constexpr int kEquipKey = 2;
    static constexpr int kTakeOffKey = 3;
    static constexpr int kPreviousKey = 4;
    static constexpr int kNextKey = 5;
    static constexpr int kCloseKey = 6;

    CItemInformationView() = default;
    ~CItemInformationView() override;

    // Over `count` items (held, not copied), at the anchor (null: centred),
    // on the layer; with `actions` the use, equip and take-off buttons. The
    // first item shown is `first`, kept within the list. 0 when the card
    // cannot be made.
    int Create(const int* items, int count, int first, const POINT* anchor, uint32_t layer, int actions);
    // Shown, run until closed, hidden; the key that ended it.
    int Run();
    // The children deleted, the view released.
    void Close();
    // Place i (kept within the list) shown; nothing when it is shown already.
    void GoTo(int place);
    // The buttons and the card for the current place again.
    void Refresh();

    int GetPlace() const { return m_place; }
    // The item shown, 209 before the first.
    int GetItem() const;

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    // Shows or hides a button; a hidden one gives the focus to `heir` first.
    void ShowButton(int key, bool shown, int heir);
    // The one action the item's holder allows, -1 for none.
    int ActionKey(int item) const;

    const int* m_items = nullptr;
    int m_count = 0;
    int m_place = -1;
    int m_actions = 0;
    uint32_t m_layer = 0;
};

// The pop-up with the action buttons over a list: the item shown when it
// closed (the item at `first` when the card cannot be made, 209 for an
// empty list).
int BrowseItems(const int* items, int count, int first, const POINT* anchor, uint32_t layer);
// The pop-up of one item, without action buttons.
void ShowItem(int item, const POINT* anchor, uint32_t layer);
