/*
 * Draws a list row in steps: the row number becomes a handle, the handle a record, and the record
 * goes to the row drawer if one is set, else to DrawObjectName.
 */
#include "world/widgets/CObjectListBox.h"

#include "world/CObject.h"

namespace {

constexpr POINT kNameOffset{6, 2};

} // namespace

// Can be called directly with a null record, which leaves the row without text. DrawLine has
// already ruled null out before it calls here.
void DrawObjectName(CObject* record, CSurfaceTextArea& area, const RECT& rect)
{
    if (!record)
        return;
    // The cursor has to be set before Write, which is given no position of its own. A row whose
    // top-left is (10, 40) gets its name at (16, 42).
    area.SetCursor(rect.left + kNameOffset.x, rect.top + kNameOffset.y);
    area.Write(record->GetName());
}

ObjectHandle CObjectListBox::GetRowHandle(int row) const
{
    // The tests run from left to right and stop at the first that fails, so m_rows is indexed only
    // when it is set and the row lies from 0 to GetRowCount() - 1. With 5 rows, row 4 is read
    // while rows 5 and -1 give kNoHandle. The array's real length is not known here, hence the
    // need for it to match the row count.
    return m_rows && row >= 0 && row < GetRowCount() ? m_rows[row] : kNoHandle;
}

void CObjectListBox::DrawLine(int row, CSurfaceTextArea& area, CSurface& surface, const RECT& rect)
{
    // The record is looked up anew at each draw and no pointer to it is kept. A row out of range
    // arrives here as kNoHandle, so it needs no test of its own.
    CObject* record = GetObjectByHandle(GetRowHandle(row));
    if (!record)
        return;
    // A drawer replaces the name instead of adding to it, so one that wants the name shown has to
    // write it itself. It is never passed a null record from here.
    if (m_drawer)
        m_drawer->DrawLine(record, area, surface, rect);
    else
        DrawObjectName(record, area, rect);
}
