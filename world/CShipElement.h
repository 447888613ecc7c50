#pragma once
// The 207 ships: records 0-99 are the world's own ships (0-7 set up
// explicitly, 8-99 the pool new ships come from), 100-206 the built-in
// ships of the program's table, which computer fleets sail directly.
#include "world/CFleetElement.h"
#include "world/ShipTables.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

constexpr int kNoFigurehead = 13;
constexpr int kNoCabin = 24;

class CShip : public TWorldRecord<kClassShip, 18> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return m_type != kNoShipType; }
    const char* GetName() const override { return m_name; }
    // A new game: records 0-99 free, 100-206 from the built-in table.
    int InitNewGame(const SGameSeed& seed) override;
    // This record becomes a new ship copied from ship record `source`: its
    // type, name, masts, fittings, cabins and guns; no captain, figurehead,
    // stores, cargo or crew; full durability; moored at the town (98 none).
    int InitFromShip(int source, int dockTown);

    int GetType() const { return m_type; }
    int GetCaptainIndex() const { return m_captain; }
    void SetCaptain(int person) { m_captain = uint8_t(person); }
    int GetCrew() const { return m_crew; }
    void SetCrew(int crew) { m_crew = uint16_t(crew); }
    int GetDurability() const { return m_durability; }
    int GetDockTown() const { return m_dockTown; }
    int GetCabin(int cabin) const { return cabin >= 0 && cabin < kShipCabins ? m_cabins[cabin] : kNoCabin; }
    int CountCabins(int kind) const;
    // The size class of the type, 4 without one.
    int GetSizeClass() const;
    int GetMaxDurability() const;
    // The sailors needed to sail at full speed, and the most the ship holds.
    int GetRequiredCrew() const;
    int GetMaxCrew() const;
    // Halfway between the required and the most.
    int GetHalfwayCrew() const { return (GetRequiredCrew() + GetMaxCrew()) / 2; }

    static constexpr uint16_t kPrizeMark = 1 << 15;
    // The fields; saving them comes with the ships' rules.
    char m_name[19] = {};
    uint8_t m_masts[kShipMasts] = {};
    uint8_t m_cabins[kShipCabins] = {};
    uint16_t m_water = 0;
    uint16_t m_food = 0;
    uint16_t m_durability = 0;
    uint16_t m_crew = 0;
    uint16_t m_fittings = 0;
    uint8_t m_captain = kNoPerson;
    uint8_t m_type = kNoShipType;
    uint8_t m_gunType = 7;
    uint8_t m_figurehead = kNoFigurehead;
    uint8_t m_dockTown = kNoTown;
    SCargoEntry m_cargo[5];
};

class CShipElement : public TRecordElement<CShip, kShipCount, kElementShips> {
public:
    static constexpr int kExplicitShips = 8;

    int InitNewGame(const SGameSeed& seed) override;
    // Ship 0-206, null outside.
    CShip* GetShip(int index) { return GetRecord(index); }
    // The built-in ship ship 0-7 was last copied from, 208 none.
    int GetCopiedFrom(int ship) const { return ship >= 0 && ship < kExplicitShips ? m_copiedFrom[ship] : kNoShip; }
    void SetCopiedFrom(int ship, int source)
    {
        if (ship >= 0 && ship < kExplicitShips)
            m_copiedFrom[ship] = uint8_t(source);
    }

protected:
    ~CShipElement() = default;

private:
    uint8_t m_copiedFrom[kExplicitShips] = {kNoShip, kNoShip, kNoShip, kNoShip, kNoShip, kNoShip, kNoShip, kNoShip};
};
