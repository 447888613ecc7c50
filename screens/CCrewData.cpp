/*
 * Plans how a fixed number of sailors is shared among the ships. Load sets m_total to the current
 * crews plus the new hands, and it stays so until the next Load; the unassigned number is worked
 * out from it on each call and not stored, so a change to a planned crew counts at once. The fills
 * set a starting plan and leave the rest to DistributeFrom, and Apply alone writes to the ships.
 */
#include "screens/CCrewData.h"

#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CShipElement.h"
#include "world/Hero.h"

#include <algorithm>

// Rows are packed: ships in places 0 and 2 become rows 0 and 1, so a row index is not a place
// number. Without a fleet the plan is empty and the total is just the new sailors.
void CCrewData::Init(int sailors)
{
    SRow rows[kMaxShips];
    int count = 0;
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    for (int place = 0; fleet && place < kFleetShipPlaces && count < kMaxShips; ++place) {
        const CFleetShip* slot = fleet->GetShipPlace(place);
        CShipObject* ship = slot ? slot->GetShipObject() : nullptr;
        if (!ship)
            continue;
        rows[count++] = SRow{ship, slot->GetShip(), ship->GetCrew(), ship->GetRequiredCrew(), ship->GetMaxCrew(), 0};
    }
    Load(rows, count, sailors);
}

void CCrewData::Load(const SRow* rows, int count, int sailors)
{
    m_count = std::clamp(count, 0, kMaxShips);
    m_total = std::max(sailors, 0);
    for (int i = 0; i < m_count; ++i) {
        m_rows[i] = rows[i];
        m_total += rows[i].crew;
    }
    Reload();
}

int CCrewData::Apply()
{
    int changed = 0;
    for (int i = 0; i < m_count; ++i) {
        SRow& r = m_rows[i];
        if (r.planned == r.crew)
            continue;
        changed = 1;
        if (r.ship)
            r.ship->SetCrew(r.planned);
        // With crew brought up to date, a second Apply finds nothing to change and Reload returns
        // to the applied plan.
        r.crew = r.planned;
    }
    return changed;
}

void CCrewData::Reload()
{
    for (int i = 0; i < m_count; ++i)
        m_rows[i].planned = m_rows[i].crew;
}

int CCrewData::GetAssigned() const
{
    int sum = 0;
    for (int i = 0; i < m_count; ++i)
        sum += m_rows[i].planned;
    return sum;
}

int CCrewData::SumRequired() const
{
    int sum = 0;
    for (int i = 0; i < m_count; ++i)
        sum += m_rows[i].required;
    return sum;
}

int CCrewData::SumMaximum() const
{
    int sum = 0;
    for (int i = 0; i < m_count; ++i)
        sum += m_rows[i].maximum;
    return sum;
}

void CCrewData::ClearAll()
{
    for (int i = 0; i < m_count; ++i)
        m_rows[i].planned = 0;
}

// Does not look at the total; the fills call it only after checking that there are enough sailors.
void CCrewData::SetAllToMax()
{
    for (int i = 0; i < m_count; ++i)
        m_rows[i].planned = m_rows[i].maximum;
}

void CCrewData::SetAllToRequired()
{
    for (int i = 0; i < m_count; ++i)
        m_rows[i].planned = m_rows[i].required;
}

void CCrewData::FillToRequired()
{
    if (m_total >= SumRequired()) {
        SetAllToRequired();
        return;
    }
    ClearAll();
    DistributeFrom(0);
}

void CCrewData::FillEvenly()
{
    if (m_total >= SumMaximum()) {
        SetAllToMax();
        return;
    }
    if (m_total < SumRequired())
        ClearAll();
    else
        SetAllToRequired();
    DistributeFrom(0);
}

// If the required crews cannot all be met, the first row is served before the others share:
// required 30, 20, 20 with 50 sailors gives 30, 10, 10. Otherwise all get their required crew, and
// the surplus goes to the first row up to its maximum before the others see any of it.
void CCrewData::FillFlagshipFirst()
{
    if (m_count == 0)
        return;
    if (m_total >= SumMaximum()) {
        SetAllToMax();
        return;
    }
    SRow& flagship = m_rows[0];
    if (m_total < SumRequired()) {
        ClearAll();
        if (flagship.required >= m_total) {
            flagship.planned = m_total;
            return;
        }
        flagship.planned = flagship.required;
        DistributeFrom(1);
        return;
    }
    SetAllToRequired();
    const int unassigned = GetUnassigned();
    if (flagship.maximum - flagship.planned >= unassigned) {
        flagship.planned += unassigned;
        return;
    }
    flagship.planned = flagship.maximum;
    DistributeFrom(1);
}

int CCrewData::ShareToRequired(int first, int share)
{
    int shortOf = 0;
    for (int i = first; i < m_count; ++i) {
        SRow& r = m_rows[i];
        if (r.planned >= r.required)
            continue;
        // A ship that lacks less than the share takes only what it lacks; the difference stays
        // unassigned for the next pass.
        if (r.planned + share < r.required) {
            r.planned += share;
            ++shortOf;
        } else {
            r.planned = r.required;
        }
    }
    return shortOf;
}

void CCrewData::DistributeFrom(int first)
{
    const int k = m_count - first;
    if (first < 0 || k <= 0)
        return;
    // Up to the required crews.
    int need = 0;
    for (int i = first; i < m_count; ++i)
        need += std::max(m_rows[i].required - m_rows[i].planned, 0);
    if (need <= GetUnassigned()) {
        for (int i = first; i < m_count; ++i)
            m_rows[i].planned = std::max(m_rows[i].planned, m_rows[i].required);
    } else {
        // Required crews of 10, 50, 30 with 40 sailors: a share of 13 gives 10, 13, 13, then the 4
        // left make a share of 2 for the two short ships, giving 10, 15, 15.
        int share = GetUnassigned() / k;
        if (share > 0) {
            // A pass whose share comes to nothing would change nobody and
            // leave the same ships short for ever: the ships in order take
            // what is left instead.
            for (int shortOf = ShareToRequired(first, share); shortOf > 0;) {
                share = GetUnassigned() / shortOf;
                if (share == 0)
                    break;
                shortOf = ShareToRequired(first, share);
            }
        }
        for (int i = first; i < m_count && GetUnassigned() > 0; ++i) {
            SRow& r = m_rows[i];
            if (r.planned < r.required)
                r.planned += std::min(r.required - r.planned, GetUnassigned());
        }
    }
    // Up to the maximums.
    const int share = GetUnassigned() / k;
    // Planned 20, 20 with maximums 30, 60 and 30 sailors left: the share of 15 gives 30 and 35,
    // the loop of single sailors makes the second 36, and the last loop adds the remaining 4 for
    // 40.
    if (share > 0)
        for (int i = first; i < m_count; ++i)
            m_rows[i].planned = std::min(m_rows[i].maximum, m_rows[i].planned + share);
    for (int i = first; i < m_count && GetUnassigned() > 0; ++i)
        if (m_rows[i].planned < m_rows[i].maximum)
            ++m_rows[i].planned;
    // Ships that cannot take all that is left are filled on the way to the
    // first that can; one pass, since after it nobody has room or nothing is
    // left.
    for (int i = first; i < m_count && GetUnassigned() > 0; ++i) {
        SRow& r = m_rows[i];
        const int left = GetUnassigned();
        if (r.maximum - r.planned >= left)
            r.planned += left;
        else
            r.planned = std::max(r.planned, r.maximum);
    }
}

void CCrewData::SetWanted(int i, int wanted)
{
    if (i < 0 || i >= m_count)
        return;
    SRow& r = m_rows[i];
    // The planned crew plus the unassigned is what the other ships leave over: with a total of 50,
    // 35 on the others and 10 here, a wish for 20 ends at 15.
    r.planned = wanted < 1 ? 0 : std::min({wanted, r.maximum, r.planned + GetUnassigned()});
}
