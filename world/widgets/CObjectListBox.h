#pragma once
// A list box whose rows are world records given by ObjectHandle (held, not
// owned): each row shows the record's name, or what a row drawer of the
// screen draws for it. It lives with the world's records rather than with
// the other lists because it reads them (GetObjectByHandle).
#include "ui/CListBox.h"
#include "world/ObjectHandle.h"

class CObject;

// Draws one row of an object list; the screens' subclasses draw fleets,
// ships, towns and forces.
class COLBDrawLine {
public:
    virtual ~COLBDrawLine() = default;
    virtual void DrawLine(CObject* record, CSurfaceTextArea& area, CSurface& surface, const RECT& rect) = 0;
};

// The record's name, 6 px right of and 2 px below the row's top-left.
void DrawObjectName(CObject* record, CSurfaceTextArea& area, const RECT& rect);

class CObjectListBox : public CListBox {
public:
    CObjectListBox() = default;

    // Both set before CListBox::Create; the rows must hold as many handles
    // as the row count given there.
    void SetRows(const ObjectHandle* rows) { m_rows = rows; }
    void SetDrawLine(COLBDrawLine* drawer) { m_drawer = drawer; }
    const ObjectHandle* GetRows() const { return m_rows; }
    // kNoHandle outside the rows.
    ObjectHandle GetRowHandle(int row) const;

    // The row's record by its drawer or its name; nothing for a handle that
    // names no record.
    void DrawLine(int row, CSurfaceTextArea& area, CSurface& surface, const RECT& rect) override;

private:
    const ObjectHandle* m_rows = nullptr;
    COLBDrawLine* m_drawer = nullptr;
};
