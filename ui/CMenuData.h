#pragma once
// Where the items of a menu come from: an abstract source of the item count,
// texts, visibility, enabled state, cancel item and the placement of each
// item, run by RunMenu (ui/CMenuBaseView.h). The kinds here serve a table of
// rows or of texts; others (the yes/no question, the slot menu, event
// choices) replace the operations they need.
#include "platform/Types.h"

class CMenuData {
public:
    virtual int GetCount() const = 0;
    // CP949 text of item `index`.
    virtual const char* GetText(int index) const = 0;
    virtual int IsVisible(int index) const { return 1; }
    virtual int IsEnabled(int index) const { return 1; }
    // The last item when it is visible and enabled, else -1 (no cancel item).
    virtual int GetCancelItem() const;
    virtual int IsCancel(int index) const { return index == GetCancelItem(); }
    // The top-left of the visible item number `visibleIndex` of
    // `visibleCount`, each `itemSize`: the staircase with step (16, 2).
    virtual void GetItemPosition(POINT* out, int visibleIndex, int visibleCount, SIZE itemSize) const;
    // What cancel chooses: 1 and the cancel item in *out, or 0 when there is
    // no cancel item or the cancel came from the mouse.
    virtual int GetCancelResult(int byMouse, int* out) const;
    // 0: labels start half a character cell in from the left and top.
    virtual int IsTextCentred() const { return 1; }

protected:
    // Menus are kept on the stack or inside their owners, never deleted
    // through this interface.
    ~CMenuData() = default;
};

// One row of a table menu.
struct SMenuItem {
    const char* text; // CP949
    int visible;
    int enabled;
    int flags; // bit 0: the cancel row
};

enum MenuItemFlag : int { kMenuItemCancel = 1 };

// A menu over a table of rows.
class CElementalMenuData : public CMenuData {
public:
    CElementalMenuData(const SMenuItem* rows, int count) : m_rows(rows), m_count(count > 0 && rows ? count : 0) {}

    // Null outside the table.
    virtual const SMenuItem* GetRow(int index) const;

    int GetCount() const override { return m_count; }
    const char* GetText(int index) const override;
    int IsVisible(int index) const override;
    int IsEnabled(int index) const override;
    int IsCancel(int index) const override;

protected:
    const SMenuItem* m_rows;
    int m_count;
};

// A menu over a table of texts; a null text is a hidden, disabled item.
class CStringMenuData : public CMenuData {
public:
    CStringMenuData(const char* const* texts, int count) : m_texts(texts), m_count(count > 0 && texts ? count : 0) {}

    // Null outside the table or for an empty entry.
    virtual const char* GetEntry(int index) const;

    int GetCount() const override { return m_count; }
    const char* GetText(int index) const override;
    int IsVisible(int index) const override { return GetEntry(index) != nullptr; }
    int IsEnabled(int index) const override { return GetEntry(index) != nullptr; }

protected:
    const char* const* m_texts;
    int m_count;
};

// Rows with a procedure each, for RunElementProcMenu and RunStringProcMenu:
// the procedure's 0 ends the loop.
using MenuProcedure = int (*)();

struct SMenuProcItem {
    SMenuItem item;
    MenuProcedure procedure;
};

struct SStringProcItem {
    const char* text;
    MenuProcedure procedure;
};

class CElementalProcMenuData : public CElementalMenuData {
public:
    CElementalProcMenuData(const SMenuProcItem* rows, int count)
        : CElementalMenuData(nullptr, 0), m_procRows(rows), m_procCount(count > 0 && rows ? count : 0)
    {
        m_count = m_procCount;
    }
    const SMenuItem* GetRow(int index) const override;
    MenuProcedure GetProcedure(int index) const;

private:
    const SMenuProcItem* m_procRows;
    int m_procCount;
};

class CStringProcMenuData : public CStringMenuData {
public:
    CStringProcMenuData(const SStringProcItem* rows, int count)
        : CStringMenuData(nullptr, 0), m_procRows(rows), m_procCount(count > 0 && rows ? count : 0)
    {
        m_count = m_procCount;
    }
    const char* GetEntry(int index) const override;
    MenuProcedure GetProcedure(int index) const;

private:
    const SStringProcItem* m_procRows;
    int m_procCount;
};

// The top-left of item i of a column of n items of `size` centred on the
// display: x = i·dx + (W - dx·(n-1) - w) / 2, y = i·(h + dy) + (H - dy·(n-1)
// - n·h) / 2, divisions truncating.
POINT GetStaircasePosition(int i, int n, SIZE size, SIZE step);
// The staircase with step (16, 2).
POINT GetDefaultItemPosition(int i, int n, SIZE size);
