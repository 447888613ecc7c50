/*
 * Runs the town, force and fleet pickers over lists of record numbers. The three Select functions
 * share RunPicker, which turns the numbers into object handles, creates the picker, runs it and
 * closes it. Towns and forces pass no drawer; fleets pass a CSelectFleetDrawLine, which writes
 * each row from the fleet's commander, mission and target. The mission texts sit in one table that
 * the drawer and its two static helpers search.
 */
#include "screens/CSelectObjectFuncView.h"

#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "world/CFleet.h"
#include "world/CObject.h"
#include "world/CPerson.h"
#include "world/CTown.h"
#include "world/CTownElement.h"

#include <algorithm>

namespace {

constexpr POINT kNameAt{8, 2};
constexpr POINT kMissionAt{168, 2};
constexpr int kTargetGap = 12;

// An opening with namesTarget 0 already holds its own closing bracket; one with 1 leaves it open
// for DrawLine to close.
struct SMissionText {
    int mission;
    const char* opening;
    int namesTarget; // the target town follows, then ")"
};
// The port call's text ends in a back-quote.
constexpr SMissionText kMissionTexts[] = {
    {kMissionTrade, "(해역 위임", 1},     {kMissionBuyShares, "(계약)", 0}, {kMissionPortCall, "(기항`", 1},
    {kMissionPatrol, "(망보기", 1},       {kMissionAttackPort, "(도시 공격", 1}, {kMissionRetreat, "(패주)", 0},
    {kMissionFlee, "(도망)", 0},
};

// Null for a mission that is not in the table; the callers then show no text for it.
const SMissionText* FindMission(int mission)
{
    for (const SMissionText& m : kMissionTexts)
        if (m.mission == mission)
            return &m;
    return nullptr;
}

template <class View>
int RunPicker(int classId, const int* records, int count, COLBDrawLine* drawer, uint32_t layer)
{
    View picker;
    // The rows must be set before Create, which hands them to the base picker. Close runs even
    // when Create failed, and the result is then still -1.
    picker.SetRows(classId, records, count);
    int result = -1;
    if (picker.Create(drawer, layer))
        result = picker.Run();
    picker.Close();
    return result;
}

} // namespace

void CSelectObjectFuncView::SetRows(int classId, const int* records, int count)
{
    // A null list counts as empty, a negative count becomes 0, and 300 becomes 207, the size of
    // m_rows.
    m_count = records ? std::clamp(count, 0, kMaxRows) : 0;
    for (int i = 0; i < m_count; ++i)
        m_rows[i] = MakeObjectHandle(classId, records[i]);
}

int CSelectObjectFuncView::Create(COLBDrawLine* drawer, uint32_t layer)
{
    return CSelectObjectView::Create(m_rows, m_count, drawer, 0, nullptr, layer, 1);
}

const char* CSelectFleetDrawLine::GetMissionOpening(int mission)
{
    const SMissionText* m = FindMission(mission);
    return m ? Cp949(m->opening) : "";
}

int CSelectFleetDrawLine::NamesTarget(int mission)
{
    const SMissionText* m = FindMission(mission);
    return m ? m->namesTarget : 0;
}

void CSelectFleetDrawLine::DrawLine(CObject* record, CSurfaceTextArea& area, CSurface&, const RECT& rect)
{
    auto* fleet = dynamic_cast<CFleet*>(record);
    if (!fleet)
        return;
    area.SetCursor(rect.left + kNameAt.x, rect.top + kNameAt.y);
    // A fleet without a commander still has its own name.
    if (const CPerson* commander = fleet->GetCommander())
        area.Printf(Cp949("%s함대"), commander->GetFirstName());
    else
        area.Write(fleet->GetName());
    // The player's own fleet and fleets of other forces show just the name; the mission is written
    // for the rest of the player's force.
    if (fleet->IsPlayerFleet() || !fleet->IsPlayerForceFleet())
        return;
    const SMissionText* m = FindMission(fleet->GetMission());
    if (!m)
        return;
    area.SetCursor(rect.left + kMissionAt.x, rect.top + kMissionAt.y);
    area.Write(Cp949(m->opening));
    if (!m->namesTarget)
        return;
    if (const CTown* target = GetTownElement()->GetTown(fleet->GetMissionTarget())) {
        // The target starts 12 pixels after wherever the opening ended, so its place depends on
        // the text before it.
        POINT at = area.GetCursor();
        area.SetCursor(at.x + kTargetGap, at.y);
        area.Write(target->GetName());
    }
    // Written even if the target town is not found, so the bracket opened above is closed.
    area.Write(")");
}

int SelectTown(const int* towns, int count, uint32_t layer)
{
    return RunPicker<CSelectTownView>(kClassTown, towns, count, nullptr, layer);
}

int SelectForce(const int* forces, int count, uint32_t layer)
{
    return RunPicker<CSelectForceView>(kClassForce, forces, count, nullptr, layer);
}

int SelectFleet(const int* fleets, int count, uint32_t layer)
{
    // The picker is given the drawer's address; as a local here it lives until RunPicker has
    // closed the picker.
    CSelectFleetDrawLine drawer;
    return RunPicker<CSelectFleetView>(kClassFleet, fleets, count, &drawer, layer);
}
