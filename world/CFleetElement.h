#pragma once
// The fleets: 69 fleet records (each with its five ship places and its
// voyage), the four encounter places, the player's fleet data and the
// reports of the proxy fleets.
#include "world/CLocator.h"
#include "world/CTownNavigator.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

// One ship place of a fleet.
class CFleetShip {
};

class CFleet : public TWorldRecord<kClassFleet, 26>, public CLocator {
public:
    int GetIndex() const override;
    SWorldPos GetPosition() const override { return m_position; }
    LocatorId GetLocatorId() const override { return MakeLocatorId(kLocatorFleet, GetIndex()); }
    int InitNewGame(const SGameSeed&) override
    {
        m_navigator.route = kNoRoute;
        return 1;
    }
    // The fleet's own fields, then its voyage.
    int Save(CSaveDataFile& file) override { return m_navigator.Save(file); }
    int Load(CSaveDataFile& file) override { return m_navigator.Load(file); }

    CTownNavigator* GetTownNavigator() { return &m_navigator; }
    CRouteNavigator* GetRouteNavigator() { return &m_navigator; }
    CFleetShip* GetShipPlace(int place) { return place >= 0 && place < kFleetShipPlaces ? &m_places[place] : nullptr; }

    int IsInUse() const override { return (m_flags & kNotInUse) == 0; }
    int GetCommanderIndex() const { return m_commander; }
    // The force of the commander, 26 without commander.
    int GetForceIndex() const;
    // The fleet's 0-based rank among the fleets in use of its force, -1
    // without force.
    int GetNumberInForce() const;
    // The place whose ship (a ship record 0-99) the person captains, -1 when
    // none, and the name of the ship in a place. (The ship places come with
    // the fleet records.)
    int FindPlaceCaptainedBy(int person) const { return -1; }
    const char* GetPlaceShipName(int place) const { return ""; }

    // Filled by the fleet records' set-up.
    static constexpr uint8_t kNotInUse = 1 << 0;
    SWorldPos m_position;
    uint8_t m_commander = kNoPerson;
    uint8_t m_flags = kNotInUse;

private:
    CFleetShip m_places[kFleetShipPlaces];
    CTownNavigator m_navigator;
};

// One place of the current encounter at sea.
struct SEncounterSlot {
};

// The sea incidents that the climate tests.
enum SeaIncident : int {
    kIncidentRain = 4,
    kIncidentBecalmed = 24,
    kNoIncident = 27,
};

class CPlayerFleetData : public TWorldRecord<kClassPlayerFleetData, 20> {
public:
    int GetIndex() const override { return 0; }
    int IsInUse() const override { return 1; }
    int InitNewGame(const SGameSeed&) override
    {
        incident = kNoIncident;
        return 1;
    }

    // The player's fleet's current sea incident; 27 none.
    int GetIncident() const { return incident; }
    // The flagship cabin (0-30, 32 when not placed) and its cabin kind (24)
    // a person holds. (The cabins come with the player's fleet data.)
    int FindCabinOfPerson(int person) const { return 32; }
    int GetCabinKindOfPerson(int person) const { return 24; }

    uint8_t incident = kNoIncident;
};

struct SProxyFleetReport {
};

class CFleetElement : public CWorldElement {
public:
    int InitNewGame(const SGameSeed& seed) override { return InitTables(seed, m_fleets, m_playerFleetData); }
    int Save(CSaveDataFile& file) override { return SaveTables(file, m_fleets, m_playerFleetData); }
    int Load(CSaveDataFile& file) override { return LoadTables(file, m_fleets, m_playerFleetData); }
    int GetKind() const override { return kElementFleets; }
    // After every world step: fleets that lost all their ships end or
    // regroup.
    void CheckLosses() {}

    // Fleet 0-68, null outside.
    CFleet* GetFleet(int index) { return m_fleets.Get(index); }
    // The fleet the person commands, 70 when none.
    int FindFleetByCommander(int person) const;
    // What becomes of the fleets of a ruined force. (With the computer
    // fleets' rules.)
    void DisposeForceFleets(int force) {}
    int IndexOf(const CFleet* fleet) const { return m_fleets.IndexOf(fleet); }
    SEncounterSlot* GetEncounterSlot(int place)
    {
        return place >= 0 && place < kEncounterPlaces ? &m_encounter[place] : nullptr;
    }
    CPlayerFleetData* GetPlayerFleetData() { return &m_playerFleetData; }
    SProxyFleetReport* GetProxyFleetReport(int i)
    {
        return i >= 0 && i < kProxyFleetReports ? &m_reports[i] : nullptr;
    }

protected:
    ~CFleetElement() = default;

private:
    TRecordArray<CFleet, kFleetCount> m_fleets;
    SEncounterSlot m_encounter[kEncounterPlaces];
    CPlayerFleetData m_playerFleetData;
    SProxyFleetReport m_reports[kProxyFleetReports];
};
