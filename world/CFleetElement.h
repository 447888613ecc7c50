#pragma once
// The fleets: 69 fleet records (each with its five ship places and its
// voyage), the four encounter places, the player's fleet data and the
// reports of the proxy fleets.
#include "world/CFleet.h"
#include "world/CPlayerFleetData.h"
#include "world/SFixedRecords.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

// One place of the current encounter at sea: place 0 is the player's fleet,
// 1-3 the fleets met. The fleet in place s has its ships stand in mobile ships
// 5s to 5s+4.
struct SEncounterSlot {
    enum Side : int { kPlayer = 0, kPlayerSide = 1, kOpponent = 2, kOpponentSide = 3, kAbsent = 5 };

    // Fleet 70, absent, behaviour (6, 4).
    void Clear()
    {
        SetFleet(kNoFleet);
        side = kAbsent;
    }
    // The fleet and the behaviour of its commander's person type; 70 (and a
    // fleet without commander) the empty pair.
    void SetFleet(int fleet);
    int IsPlayerSide() const { return side == kPlayer || side == kPlayerSide; }
    int IsOpponentSide() const { return side == kOpponent || side == kOpponentSide; }
    int IsAbsent() const { return side == kAbsent; }
    int IsEmpty() const { return fleet == kNoFleet; }

    uint8_t fleet = kNoFleet;
    uint8_t side = kAbsent;
    uint8_t behaviour1 = 6;
    uint8_t behaviour2 = 4;
};

// The monthly accounts of a proxy fleet, in gold.
struct SProxyFleetReport {
    void Clear() { *this = SProxyFleetReport{}; }
    // This month's three become last month's; this month's start at 0.
    void CloseMonth();
    int32_t GetLastResult() const { return lastSales - lastInvestments - lastExpenses; }
    int Save(CSaveDataFile& file);
    int Load(CSaveDataFile& file);

    int32_t lastExpenses = 0;
    int32_t lastSales = 0;
    int32_t lastInvestments = 0;
    int32_t expenses = 0;
    int32_t sales = 0;
    int32_t investments = 0;
};

class CFleetElement : public CWorldElement {
public:
    static constexpr int kFirstProxyFleet = 63;
    static constexpr int kLastProxyFleet = 68;
    static constexpr int kEventFleet = 62;
    static constexpr int kNoEncounterSlot = 5;

    // The fleets, the player's fleet data, no proxy accounts and no
    // encounter.
    int InitNewGame(const SGameSeed& seed) override;
    // The 69 fleets, the player's fleet data, the six proxy reports, the
    // four encounter places.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;
    int GetKind() const override { return kElementFleets; }
    // After every world step: ships that sank or lost their crew are lost
    // (the player chooses for his own: arrange the crews or abandon the
    // ship), fleets left without ships are wiped out or regrouped. Stops as
    // soon as the game is no longer playing; whether it still is.
    int CheckLosses();
    // Every step: every fleet moves, fleets that come close meet and fight,
    // the player's ships wear in storms and mend after a battle, the days,
    // the officers' growth; at the end of a month the commissioned fleets'
    // accounts and the vassals' tribute; twice a year pirates come back,
    // the sturdiest ships lead and destroyed fleets are rebuilt.
    void OnCalendarStep(const SCalendar& calendar) override;

    // Fleet 0-68, null outside.
    CFleet* GetFleet(int index) { return m_fleets.Get(index); }
    const CFleet* GetFleet(int index) const { return m_fleets.Get(index); }
    int IndexOf(const CFleet* fleet) const { return m_fleets.IndexOf(fleet); }
    CPlayerFleetData* GetPlayerFleetData() { return &m_playerFleetData; }
    SProxyFleetReport* GetProxyFleetReport(int i)
    {
        return i >= 0 && i < kProxyFleetReports ? &m_reports[i] : nullptr;
    }

    // ---- lookups; 70 for none
    // The first of fleets 63-68 not in use; 68 only while no hired
    // commander holds it.
    int FindFreeProxyFleet() const;
    // The fleets in use of the force, in number order; their count.
    int ListFleetsOfForce(int force, int out[kFleetCount]) const;
    int CountFleetsOfForce(int force) const;
    // The fleet's rank among the force's fleets in use before it.
    int GetFleetNumberInForce(int fleet, int force) const;
    // Any fleet, in use or not.
    int FindFleetByCommander(int person) const;
    int FindFleetInUseByCommander(int person) const;
    // Bit 1 of every fleet cleared.
    void ForgetAllFleets();
    // What becomes of the fleets of a ruined force: pirates, fleets of
    // another force, or wiped out.
    void DisposeForceFleets(int force);

    // ---- the encounter
    SEncounterSlot* GetEncounterSlot(int place)
    {
        return place >= 0 && place < kEncounterPlaces ? &m_encounter[place] : nullptr;
    }
    // The place 0-3 holding the fleet, 5 when none.
    int FindEncounterSlot(int fleet) const;
    // The first place with an opponent (side 2), 5 when none.
    int FindOpponentSlot() const;
    CFleet* GetEncounterFleet(int place);
    // Both hold a present fleet, one on each side.
    int AreSlotsHostile(int a, int b) const;
    // 0, with the place unchanged, when the fleet has no ship.
    int SetEncounterSlot(int place, int fleet, int side);
    // The fleet's mobile ships are written back and freed; the place is
    // empty.
    void ClearEncounterSlot(int place);
    // 0 when no place holds the fleet.
    int RemoveFromEncounter(int fleet);
    // The fleet becomes the only fleet met (place 1).
    int MeetFleet(int fleet, int side);
    // A further fleet joins; 1 when it joined or was there already.
    int JoinEncounter(int fleet, int side, int replaceAbsent);
    // The event command that brings a fleet to the player.
    int BringIntoContact(int fleet);

protected:
    ~CFleetElement() = default;

private:
    // The parts of the step.
    void RunMeetings();
    void SettleMonth(const SCalendar& calendar);
    void RevivePirates();
    void PutSturdiestFirst();
    void RebuildFleets();
    // The loss check of one fleet.
    void CheckFleetLosses(CFleet* fleet);
    // The player's choice for his crewless ship, until the crews were
    // arranged, the ship abandoned or the game ended.
    void ChooseForCrewlessShip(CFleet* fleet, int place);
    // The group's ships start together at the fleet's position.
    void FillStartTrack(int place, int fleet);
    int Transfer(CSaveDataFile& file);

    TRecordArray<CFleet, kFleetCount> m_fleets;
    SEncounterSlot m_encounter[kEncounterPlaces];
    CPlayerFleetData m_playerFleetData;
    SProxyFleetReport m_reports[kProxyFleetReports];
};

// The crew-distribution screen of the player's fleet with no sailors newly
// hired: its result, 0 when it could not be opened.
int OpenCrewArrangement();

// The fixed records of the 69 fleets of the running game's world data, kept
// for the game's lifetime: a destroyed fleet is rebuilt from its fixed ships.
extern SFixedFleet g_fleetFixedData[kFleetCount];
// Fleet 0-68; null outside.
const SFixedFleet* GetFleetFixedData(int fleet);
// The record of a fleet no world data describes: no commander, no ships, at
// sea nowhere, not in use.
SFixedFleet MakeEmptyFixedFleet();

// The fleets of the running game (g_world's).
CFleetElement* GetFleetElement();
// The town where the player's fleet lies; 98 at sea.
int GetPlayerTownIndex();
