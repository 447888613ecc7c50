#pragma once
// The plan of the crew dialog: the ships of the player's fleet (places 0-4
// in order, empty places skipped) with the crew each is to have, over the
// sailors of the fleet and those newly hired. The ships change only when
// the plan is applied; sailors left unassigned then are not kept anywhere.
#include <cstdint>

class CShip;
class CShipObject;

class CCrewData {
public:
    static constexpr int kMaxShips = 5;

    // One ship of the plan. The ship objects are the fleet's (not owned);
    // a row without one (a plain plan) is only planned.
    struct SRow {
        CShipObject* ship = nullptr;
        const CShip* record = nullptr;
        int crew = 0;
        int required = 0;
        int maximum = 0;
        int planned = 0;
    };

    // The player's fleet with `sailors` more hands; every ship planned with
    // its current crew.
    void Init(int sailors);
    // A plan over the rows given (at most five), each planned with its crew.
    void Load(const SRow* rows, int count, int sailors);
    // Every ship set to its planned crew; 1 when any crew changed.
    int Apply();
    // The ships' current crews planned again.
    void Reload();

    void FillFlagshipFirst();
    void FillEvenly();
    void FillToRequired();
    void ClearAll();
    void SetAllToMax();
    void SetAllToRequired();
    // Spreads the unassigned sailors over the ships from `first` on: up to
    // their required crews, then up to their maximums.
    void DistributeFrom(int first);

    // What a row button asks for ship i (`wanted` may be below 1): 0 then,
    // else no more than its maximum and what the unassigned sailors allow.
    void SetWanted(int i, int wanted);

    int GetShipCount() const { return m_count; }
    const SRow& GetRow(int i) const { return m_rows[i]; }
    int GetPlanned(int i) const { return m_rows[i].planned; }
    int GetTotal() const { return m_total; }
    int GetAssigned() const;
    int GetUnassigned() const { return m_total - GetAssigned(); }

private:
    int SumRequired() const;
    int SumMaximum() const;
    // One pass of the shares up to the required crews over ships first..;
    // the number still short after it.
    int ShareToRequired(int first, int share);

    SRow m_rows[kMaxShips];
    int m_count = 0;
    int m_total = 0;
};
