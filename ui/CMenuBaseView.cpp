/*
 * Builds a menu as buttons under a full-screen base on the stack, runs the base modally and takes
 * everything down before returning the result. RunMenu first measures and counts the visible
 * items, then places them, so that they share one width and the column can be centred. The element
 * and string variants wrap a table in a menu data object that lives as long as the run. The
 * procedure variants repeat RunMenu and call the chosen row's procedure between runs.
 */
#include "ui/CMenuBaseView.h"

#include "engine/CDisplayManager.h"
#include "engine/TextMetrics.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

#include <algorithm>

namespace {

// Items are at least this many half-width cells wide.
constexpr int kMinItemCells = 8;
constexpr SIZE kItemCell{6, 12};
constexpr int kItemPadding = 8;
constexpr int kItemHeight = 24;

// What a menu whose items cannot be chosen ends with.
int CancelResultOf(const CMenuData* data)
{
    int c = -1;
    return data->GetCancelResult(0, &c) ? c : -1;
}

} // namespace

void CMenuBaseView::Press(const POINT* point)
{
    // A mouse press passes a point, for which GetCancelResult gives 0, so the menu stays open.
    int c = -1;
    if (m_data->GetCancelResult(point != nullptr, &c))
        EndModal(c);
}

int CMenuBaseView::OnCancel()
{
    int c = -1;
    if (!m_data->GetCancelResult(0, &c))
        return 0;
    g_viewManager.PlaySound(kSoundCancel);
    EndModal(c);
    return 1;
}

int RunMenu(const CMenuData* data)
{
    if (!data)
        return -1;
    int n = data->GetCount();
    if (n <= 0)
        return -1;
    // The width is counted in half-width cells over visible items only, so a long hidden text does
    // not widen the menu.
    int visible = 0, choosable = 0, widest = kMinItemCells;
    for (int i = 0; i < n; ++i) {
        if (!data->IsVisible(i))
            continue;
        ++visible;
        choosable += data->IsEnabled(i) ? 1 : 0;
        widest = std::max(widest, MeasureTextLine(data->GetText(i), nullptr, nullptr));
    }
    if (!visible)
        return -1;
    // Nothing to choose: the menu would wait for ever.
    if (!choosable)
        return CancelResultOf(data);

    // A widest text of 10 cells gives buttons of 10 * 6 + 8 = 68 by 24 px.
    SIZE size{widest * kItemCell.cx + kItemPadding, kItemHeight};
    CMenuBaseView base(data);
    base.Create(RECT{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()}, -1, nullptr);
    CView* first = nullptr;
    for (int j = 0, v = 0; j < n; ++j) {
        if (!data->IsVisible(j))
            continue;
        POINT p{0, 0};
        // Position goes by v, the count of visible items, but the key is j, the index in the data.
        // With item 1 of three hidden, items 0 and 2 take places 0 and 1 and keep keys 0 and 2.
        data->GetItemPosition(&p, v++, visible, size);
        auto* item = new CSurfaceSpriteStringButton;
        item->SetCentred(data->IsTextCentred());
        int enabled = data->IsEnabled(j) ? 1 : 0;
        if (!item->Create(kMenuItemOrder, RECT{p.x, p.y, p.x + size.cx, p.y + size.cy}, j, &base, data->GetText(j),
                          enabled, &kItemCell)) {
            // The place stays taken when a button cannot be made, so the column keeps a gap there.
            delete item;
            continue;
        }
        if (enabled && !first)
            first = item;
        item->Show();
    }
    base.Show();
    if (first)
        base.SetFocus(first);
    // Input still held from opening the menu must be let go first, or it could choose an item at
    // once.
    WaitForInputRelease();
    int result = base.RunModal(-1);
    base.Hide();
    // The buttons were made with new and are deleted here, while their parent on the stack still
    // exists.
    base.DeleteChildren();
    base.Detach();
    // Keeps the press that closed the menu from reaching whatever runs next.
    WaitForInputRelease();
    return result;
}

int RunElementMenu(const SMenuItem* rows, int count)
{
    if (count <= 0)
        return -1;
    CElementalMenuData data(rows, count);
    return RunMenu(&data);
}

int RunStringMenu(const char* const* texts, int count)
{
    if (count <= 0)
        return -1;
    CStringMenuData data(texts, count);
    return RunMenu(&data);
}

namespace {

template <class Data>
void RunProcMenu(const Data& data)
{
    // The state is checked again after each procedure, so a quit during one does not bring the
    // menu back.
    while (g_gameState != kGameQuit) {
        int chosen = RunMenu(&data);
        if (chosen < 0)
            return;
        MenuProcedure procedure = data.GetProcedure(chosen);
        // A row without a procedure just shows the menu again; only a procedure that returns 0
        // ends the loop.
        if (procedure && !procedure())
            return;
    }
}

} // namespace

void RunElementProcMenu(const SMenuProcItem* rows, int count)
{
    // The temporary lasts until RunProcMenu returns, which covers all its runs.
    if (count > 0)
        RunProcMenu(CElementalProcMenuData(rows, count));
}

void RunStringProcMenu(const SStringProcItem* rows, int count)
{
    if (count > 0)
        RunProcMenu(CStringProcMenuData(rows, count));
}
