#pragma once
// The menu runner: every command menu of the game is one modal column of
// text buttons over an invisible full-screen base, built for one run of
// RunMenu from a CMenuData.
#include "ui/CMenuData.h"
#include "ui/CPushButton.h"

// The draw order of menu items.
constexpr uint32_t kMenuItemOrder = 501;

// The invisible full-screen parent of a menu's item buttons. Not modal;
// the direction keys move among the items, cancel chooses the cancel item
// when the menu has one, a click on the background does nothing.
class CMenuBaseView : public CPushButton {
public:
    explicit CMenuBaseView(const CMenuData* data) : m_data(data) {}

    // By a key (no point): the cancel item when there is one.
    void Press(const POINT* point) override;
    int HasFocusFrame() const override { return 0; }
    int HasHoverFrame() const override { return 0; }
    // Not the button's: cancel, function keys and directions as any view's.
    int OnInput(uint32_t input) override { return CView::OnInput(input); }
    // The cancel item with sound 16; nothing without one.
    int OnCancel() override;

    const CMenuData* GetData() const { return m_data; }

private:
    const CMenuData* m_data;
};

// Runs the menu modally: the index in the menu data of the chosen item, or
// -1 when the menu has no visible item or the game quits during the run. A
// menu none of whose visible items can be chosen gives its cancel result at
// once (-1 without a cancel item).
int RunMenu(const CMenuData* data);
// RunMenu over a table of rows or of texts (a null text is a hidden item);
// -1 at once when count ≤ 0.
int RunElementMenu(const SMenuItem* rows, int count);
int RunStringMenu(const char* const* texts, int count);
// Runs the menu again and again, calling the chosen row's procedure, until
// the menu is cancelled, a procedure returns 0 or the game quits.
void RunElementProcMenu(const SMenuProcItem* rows, int count);
void RunStringProcMenu(const SStringProcItem* rows, int count);
