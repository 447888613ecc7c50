#pragma once
// The town, force and fleet pickers: the object picker over record indexes
// the caller gathered, centred on the screen with its close button. Each
// returns the row chosen (an index into the caller's list, not a record
// number), or -1 when the player closed it or the picker could not be made.
#include "world/widgets/CSelectObjectView.h"

#include <cstdint>

class CSelectObjectFuncView : public CSelectObjectView {
public:
    // A picker lists this many rows at most.
    static constexpr int kMaxRows = 207;

    // The rows: handles of the class for the first records of the list.
    void SetRows(int classId, const int* records, int count);
    int GetRowCount() const { return m_count; }
    const ObjectHandle* GetRows() const { return m_rows; }
    // The picker over the rows, row 0 selected; drawn by `drawer` or, with
    // none, by the records' names. 0 when it cannot be made.
    int Create(COLBDrawLine* drawer, uint32_t layer);

private:
    ObjectHandle m_rows[kMaxRows] = {};
    int m_count = 0;
};

class CSelectTownView : public CSelectObjectFuncView {};
class CSelectForceView : public CSelectObjectFuncView {};
class CSelectFleetView : public CSelectObjectFuncView {};

// A fleet's row: "<commander>함대", and for another fleet of the player's
// force what it is doing and where.
class CSelectFleetDrawLine : public COLBDrawLine {
public:
    void DrawLine(CObject* record, CSurfaceTextArea& area, CSurface& surface, const RECT& rect) override;
    // What the row says after the fleet's name (without the target town),
    // by mission; empty for a mission with nothing to say.
    static const char* GetMissionOpening(int mission);
    // Whether the mission's text names the target town and closes with ")".
    static int NamesTarget(int mission);
};

int SelectTown(const int* towns, int count, uint32_t layer);
int SelectForce(const int* forces, int count, uint32_t layer);
int SelectFleet(const int* fleets, int count, uint32_t layer);
