/*
 * Answers a menu's questions about its items from caller-owned tables and works out where the
 * items stand. Text, visibility and flags are read through GetRow or GetEntry, which check the
 * index and give null outside the table, so a bad index reads as an empty, hidden and disabled
 * row. The procedure tables have lookups of their own over rows that also carry a function.
 */
#include "ui/CMenuData.h"

#include "engine/CDisplayManager.h"

namespace {

// Each item stands 16 px further right than the one above, with 2 px between them.
constexpr SIZE kDefaultStep{16, 2};

} // namespace

int CMenuData::GetCancelItem() const
{
    // Only the last item is considered: if it is hidden or disabled the menu has no cancel item,
    // even when earlier ones could be chosen.
    int last = GetCount() - 1;
    return last >= 0 && IsVisible(last) && IsEnabled(last) ? last : -1;
}

void CMenuData::GetItemPosition(POINT* out, int visibleIndex, int visibleCount, SIZE itemSize) const
{
    *out = GetDefaultItemPosition(visibleIndex, visibleCount, itemSize);
}

int CMenuData::GetCancelResult(int byMouse, int* out) const
{
    int c = GetCancelItem();
    // On 0 the output is left untouched, so callers set their own default first.
    if (c == -1 || byMouse)
        return 0;
    *out = c;
    return 1;
}

const SMenuItem* CElementalMenuData::GetRow(int index) const
{
    return index >= 0 && index < m_count ? &m_rows[index] : nullptr;
}

const char* CElementalMenuData::GetText(int index) const
{
    const SMenuItem* row = GetRow(index);
    // A missing row or null text becomes an empty string, so callers can measure and draw without
    // a null test.
    return row && row->text ? row->text : "";
}

int CElementalMenuData::IsVisible(int index) const
{
    const SMenuItem* row = GetRow(index);
    return row && row->visible;
}

int CElementalMenuData::IsEnabled(int index) const
{
    const SMenuItem* row = GetRow(index);
    return row && row->enabled;
}

int CElementalMenuData::IsCancel(int index) const
{
    const SMenuItem* row = GetRow(index);
    return row && (row->flags & kMenuItemCancel);
}

const char* CStringMenuData::GetEntry(int index) const
{
    return index >= 0 && index < m_count ? m_texts[index] : nullptr;
}

const char* CStringMenuData::GetText(int index) const
{
    const char* text = GetEntry(index);
    return text ? text : "";
}

const SMenuItem* CElementalProcMenuData::GetRow(int index) const
{
    return index >= 0 && index < m_procCount ? &m_procRows[index].item : nullptr;
}

MenuProcedure CElementalProcMenuData::GetProcedure(int index) const
{
    // Null means either an index off the table or a row without a procedure.
    return index >= 0 && index < m_procCount ? m_procRows[index].procedure : nullptr;
}

const char* CStringProcMenuData::GetEntry(int index) const
{
    return index >= 0 && index < m_procCount ? m_procRows[index].text : nullptr;
}

MenuProcedure CStringProcMenuData::GetProcedure(int index) const
{
    return index >= 0 && index < m_procCount ? m_procRows[index].procedure : nullptr;
}

POINT GetStaircasePosition(int i, int n, SIZE size, SIZE step)
{
    int W = g_displayManager.GetScreenWidth(), H = g_displayManager.GetScreenHeight();
    // Half of the space left by the whole staircase goes before it. On a 640 by 480 screen, three
    // items of 68 by 24 with step 16, 2 start at x = (640 - 32 - 68) / 2 = 270 and y = (480 - 4 -
    // 72) / 2 = 202; the next stands at 286, 228.
    return POINT{i * step.cx + (W - step.cx * (n - 1) - size.cx) / 2,
                 i * (size.cy + step.cy) + (H - step.cy * (n - 1) - n * size.cy) / 2};
}

POINT GetDefaultItemPosition(int i, int n, SIZE size) { return GetStaircasePosition(i, n, size, kDefaultStep); }
