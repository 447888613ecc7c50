#pragma once
// The fleets: 69 fleet records (each with its five ship places and its
// voyage), the four encounter places, the player's fleet data and the
// reports of the proxy fleets.
#include "world/CLocator.h"
#include "world/CTownNavigator.h"
#include "world/SFixedRecords.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CPerson;
class CShip;

// One ship place of a fleet: a ship record (208 empty) and the mobile ship
// that stands for it in the current sea encounter (21 none).
class CFleetShip {
public:
    virtual ~CFleetShip() = default;
    // The ship record, null for an empty place.
    CShip* GetShip() const;
    // Sets the ship; the mobile ship becomes 21.
    void SetShip(int ship)
    {
        this->ship = uint8_t(ship);
        mobileShip = kNoMobileShip;
    }

    uint8_t ship = kNoShip;
    uint8_t mobileShip = kNoMobileShip;
};

// One load of cargo: goods (106 empty), quality grade 1 (best) to 5, the
// price paid for it.
struct SCargoEntry {
    // The goods now in fashion at grade 1, bought: shown with a star.
    bool IsFashionTopGrade() const;

    uint8_t goods = kNoGoods;
    uint8_t grade = 1;
    uint16_t price = 0;
};

class CFleet : public TWorldRecord<kClassFleet, 26>, public CLocator {
public:
    int GetIndex() const override;
    SWorldPos GetPosition() const override { return m_position; }
    LocatorId GetLocatorId() const override { return MakeLocatorId(kLocatorFleet, GetIndex()); }
    // A new game: the fixed record of the fleet's number.
    int InitNewGame(const SGameSeed& seed) override;
    void InitFromFixed(const SFixedFleet& fixed);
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
    // none, and the name of the ship in a place ("" when empty).
    int FindPlaceCaptainedBy(int person) const;
    const char* GetPlaceShipName(int place) const;
    // The ship record of a place, 208 when empty or outside.
    int GetPlaceShipIndex(int place) const
    {
        return place >= 0 && place < kFleetShipPlaces ? m_places[place].ship : kNoShip;
    }
    int HasShips() const;
    // Who speaks for the crew when no officer fits: the stock sailor of the
    // culture of the home port of the fleet's force (167 without force or
    // home port).
    int GetDefaultSpeaker() const;

    // A new fleet of the commander lying in the town: no ships, at the
    // town's anchorage, known, mission 11 with the town as target, in use.
    void Form(int commander, int town);
    void SetMission(int mission, int target)
    {
        m_mission = uint8_t(mission);
        m_target = uint8_t(target);
    }
    int GetTownIndex() const { return m_town; }
    // The port the fleet lies in; 98 while it is at sea.
    int GetTown() const { return (m_flags & kAtSea) ? kNoTown : m_town; }
    // Out of port; the player's own fleet records where and when it left.
    void PutToSea();
    // Into the town's port; the player's own fleet marks the town visited
    // and makes its region the world's current one.
    void EnterTown(int town);
    void SetFatigue(int fatigue) { m_fatigue = uint8_t(fatigue < 0 ? 0 : fatigue > 100 ? 100 : fatigue); }
    int GetMission() const { return m_mission; }
    int GetMissionTarget() const { return m_target; }
    int GetFatigue() const { return m_fatigue; }
    int GetFlags() const { return m_flags; }
    const SCargoEntry& GetSummaryCargo() const { return m_cargo; }
    int GetLoadCount() const { return m_loadCount; }

    // The flags; the fields below are set by the new game (saving them comes
    // with the fleets' rules).
    static constexpr uint8_t kNotInUse = 1 << 0;
    static constexpr uint8_t kKnown = 1 << 1;
    static constexpr uint8_t kMet = 1 << 2;
    static constexpr uint8_t kAtSea = 1 << 3;
    static constexpr uint8_t kDestroyed = 1 << 4;
    SWorldPos m_position;
    uint8_t m_commander = kNoPerson;
    uint8_t m_town = kNoTown;
    uint8_t m_fatigue = 0;
    uint8_t m_mission = 11;
    uint8_t m_target = kNoTown;
    SCargoEntry m_cargo;
    uint8_t m_loadCount = 0;
    uint8_t m_flags = kNotInUse;

private:
    CFleetShip m_places[kFleetShipPlaces];
    CTownNavigator m_navigator;
};

// One place of the current encounter at sea: a fleet (70 empty) and its
// side (0 the player, 1 on his side, 2 the opponent, 3 on the opponent's
// side, 5 absent).
enum EncounterSide : int { kSidePlayer = 0, kSideWithPlayer = 1, kSideOpponent = 2, kSideWithOpponent = 3, kSideAbsent = 5 };

struct SEncounterSlot {
    void Clear()
    {
        fleet = kNoFleet;
        side = kSideAbsent;
        behaviour1 = 6;
        behaviour2 = 4;
    }
    int IsAbsent() const { return side == kSideAbsent; }

    uint8_t fleet = kNoFleet;
    uint8_t side = kSideAbsent;
    uint8_t behaviour1 = 6;
    uint8_t behaviour2 = 4;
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
        departurePort = kNoTown;
        departureStep = 0;
        return 1;
    }
    void ClearIncident() { incident = kNoIncident; }
    void ClearDepartureTime() { departureStep = 0; }

    // The player's fleet's current sea incident; 27 none.
    int GetIncident() const { return incident; }
    // Where and when the fleet last left port.
    void SetDeparture(int town, uint32_t step)
    {
        departurePort = uint8_t(town);
        departureStep = step;
    }
    // The flagship cabin (0-30, 32 when not placed) and its cabin kind (24)
    // a person holds. (The cabins come with the player's fleet data.)
    int FindCabinOfPerson(int person) const { return 32; }
    int GetCabinKindOfPerson(int person) const { return 24; }
    // The persons holding a post (CrewPost 0-15) in cabin order; their count.
    // (Until the cabins are kept nobody holds a post.)
    int ListPostHolders(int post, int* persons) const { return 0; }
    // Who speaks for a post: its first holder who is not the hero (the hero
    // himself only for post 0); for an empty post other than 0 the first
    // holder of posts post+1 ... 15, then 1 ... 15, who is neither the hero
    // nor person 27; otherwise the stock sailor of the player's fleet.
    int FindPostSpeaker(int post) const;
    // His record (the protagonist's own for the hero).
    CPerson* GetPostSpeaker(int post) const;

    uint8_t incident = kNoIncident;
    uint8_t departurePort = kNoTown;
    uint32_t departureStep = 0;
};

struct SProxyFleetReport {
};

class CFleetElement : public CWorldElement {
public:
    int InitNewGame(const SGameSeed& seed) override
    {
        for (SEncounterSlot& slot : m_encounter)
            slot.Clear();
        return InitTables(seed, m_fleets, m_playerFleetData);
    }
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
    // Puts the fleet into an encounter place on a side (a fleet in port is
    // put to sea first, unless it is absent); 0, with the place unchanged,
    // when the fleet has no ship.
    int SetEncounterSlot(int place, int fleet, int side);
    // The place becomes empty.
    void ClearEncounterSlot(int place);
    // The first place of a fleet on the opponent's side (2); 5 when none.
    int FindOpponentSlot() const;
    // The fleet of an encounter place, 70 when empty.
    int GetEncounterFleet(int place) const
    {
        return place >= 0 && place < kEncounterPlaces ? m_encounter[place].fleet : kNoFleet;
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

// The fixed records of the 69 fleets of the running game's world data, kept
// for the game's lifetime: a destroyed fleet is rebuilt from its fixed ships.
extern SFixedFleet g_fleetFixedData[kFleetCount];
// Fleet 0-68; null outside.
const SFixedFleet* GetFleetFixedData(int fleet);
// The record of a fleet no world data describes: no commander, no ships, at
// sea nowhere, not in use.
SFixedFleet MakeEmptyFixedFleet();
