#pragma once
// The 207 ships: records 0-99 are the world's own ships (0-7 set up
// explicitly, 8-99 the pool new ships come from), 100-206 the built-in
// ships of the program's table, which computer fleets sail directly.
#include "world/CFleetElement.h"
#include "world/CShipObject.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"
#include "world/tables/ShipTables.h"

class CPerson;

constexpr int kShipCargoSlots = 5;
constexpr int kVariantShipLast = 193; // the stock ships 100-133 and their variants
constexpr int kOwnShipCount = 100; // records 0-99: saved, cleared, individual

// "물" for kind 0, "식량" for any other.
const char* GetSupplyName(int kind);

class CShip : public CShipObject, public TWorldRecord<kClassShip, 18> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return m_type != kNoShipType; }
    const char* GetName() const override { return m_name; }
    // A new game: records 0-99 free, 100-206 from the built-in table.
    int InitNewGame(const SGameSeed& seed) override;
    // Records 0-99 write and read their 88 bytes; 100-206 write nothing and
    // are rebuilt from the built-in table on loading. A field no save
    // writes marks the file damaged and leaves the record free.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;

    // ---- the ship interface, read and written directly
    int GetType() const override { return m_type; }
    // The valuation: what the ship is worth when sold.
    int GetPrice() const override;
    int GetMast(int mast) const override;
    int GetFittings() const override { return m_fittings & ~kPrizeMark; }
    int GetCabin(int cabin) const override;
    int GetGunType() const override { return m_gunType; }
    int GetFigurehead() const override { return m_figurehead; }
    int GetDurability() const override { return m_durability; }
    int GetCrew() const override { return m_crew; }
    int GetShipObjectKind() const override { return kShipObjectRecord; }
    int GetShipReference() const override;
    void SetDurability(int value) override { m_durability = uint16_t(value); }
    // Records 0-99 in use only: the figurehead goes back to the player and
    // the record becomes free. Records 0-7 forget what they were copied
    // from in any case.
    void Clear() override;
    void SetCrew(int crew) override { m_crew = uint16_t(crew); }
    int GetShipIndex() const override { return GetIndex(); }
    SShipRig GetRig() const override;
    int CountCabins(int kind) const override;
    int HasCabinOfKind(int kind) const;
    // Counts every change of any record's type, masts, fittings or cabins:
    // what is figured from the rigs of a fleet's ships is kept while it
    // stays the same.
    static uint32_t GetRigRevision() { return s_rigRevision; }

    // This record becomes a new ship copied from ship record `source`: its
    // type, name, masts, fittings, cabins and guns; no captain, figurehead,
    // stores, cargo or crew; full durability; moored at the town (98 none).
    int InitFromShip(int source, int dockTown);

    // The captain byte, 244 none.
    int GetCaptainIndex() const { return m_captain; }
    void SetCaptain(int person) { m_captain = uint8_t(person); }
    // Who commands the ship: the captain, or without one the stock sailor
    // who speaks for the player's own fleet; and his record.
    int GetCaptain() const;
    CPerson* GetCaptainPerson() const;
    // The town whose dock holds the ship, 98 none.
    int GetDockTown() const { return m_dockTown; }
    void SetDockTown(int town) { m_dockTown = uint8_t(town); }
    int GetWater() const { return m_water; }
    int GetFood() const { return m_food; }
    void SetWater(int v) { m_water = uint16_t(v); }
    void SetFood(int v) { m_food = uint16_t(v); }
    // Halfway between the required and the most crew.
    int GetHalfwayCrew() const { return (GetRequiredCrew() + GetMaxCrew()) / 2; }

    // The item of the figurehead, 209 none. RemoveFigurehead returns it and
    // lowers a durability above the new maximum to it.
    int GetFigureheadItem() const;
    int RemoveFigurehead();
    void SetFigurehead(int number) { m_figurehead = uint8_t(number); }
    // The gun-deck guns' resale value.
    int GetGunResaleValue() const;

    // The remodelling and naming screens.
    void SetCabinKind(int cabin, int kind);
    void SetSquareRigged(int mast, int on) { SetMastBit(mast, kMastSquareRigged, on); }
    void SetTopSail(int mast, int on) { SetMastBit(mast, kMastTopSail, on); }
    void SetStaySail(int mast, int on) { SetMastBit(mast, kMastStaySail, on); }
    // Bits 0-8; returns the ship.
    CShip* SetFitting(int bit, int on);
    void SetMast(int mast, int value);
    void SetGunType(int type) { m_gunType = uint8_t(type); }
    // A rig changed by the remodelling turns some types into others.
    void SetType(int type);
    // Cut to the 18-byte limit, never inside a double-byte character.
    void SetName(const char* text);

    // A prize taken in battle, not yet brought into port.
    int IsPrize() const { return (m_fittings & kPrizeMark) != 0; }
    void SetPrizeMark(int on);

    // Cargo slots 0-4.
    const SCargoEntry* GetCargo(int slot) const;
    void PutCargo(int slot, int goods, int grade, int price);
    int SetCargo(int slot, const SCargoEntry& entry);
    // The slots that hold goods.
    int CountCargo() const;
    // The filled slots to the front in their order, the rest emptied;
    // returns how many are filled.
    int PackCargo();

private:
    void SetMastBit(int mast, uint8_t bit, int on);
    static void NoteRigChanged() { ++s_rigRevision; }

    static inline uint32_t s_rigRevision = 0;

    char m_name[19] = {};
    uint8_t m_masts[kShipMastCount] = {};
    uint8_t m_cabins[kShipCabinCount] = {kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin,
                                         kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin,
                                         kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin,
                                         kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin, kNoCabin};
    uint16_t m_water = 0;
    uint16_t m_food = 0;
    uint16_t m_durability = 0;
    uint16_t m_crew = 0;
    uint16_t m_fittings = 0;
    uint8_t m_captain = kNoPerson;
    uint8_t m_type = kNoShipType;
    uint8_t m_gunType = kNoGuns;
    uint8_t m_figurehead = kNoFigurehead;
    uint8_t m_dockTown = kNoTown;
    SCargoEntry m_cargo[kShipCargoSlots];

    int Transfer(CSaveDataFile& file);
    bool IsSound() const;
};

class CShipElement : public TRecordElement<CShip, kShipCount, kElementShips> {
public:
    static constexpr int kExplicitShips = 8;
    static constexpr int kPoolFirst = 8;

    int InitNewGame(const SGameSeed& seed) override;
    // The 207 records, then the eight copied-from bytes.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;

    // Ship 0-206, null outside.
    CShip* GetShip(int index) { return GetRecord(index); }
    // The built-in ship ship 0-7 was last copied from, 208 none.
    int GetCopiedFrom(int ship) const { return ship >= 0 && ship < kExplicitShips ? m_copiedFrom[ship] : kNoShip; }
    void SetCopiedFrom(int ship, int source)
    {
        if (ship >= 0 && ship < kExplicitShips)
            m_copiedFrom[ship] = uint8_t(source);
    }

    // The first free record of the pool 8-99, null when all are taken.
    CShip* FindFreeShip();
    // The ships 0-99 in use moored at the town, in order; their count.
    int ListDockedShips(int out[kOwnShipCount], int town);
    // The first ship 0-99 in use whose captain the person is, 208 none.
    int FindShipOfCaptain(int person);
    // The first ship 0-206 in use carrying figurehead 0-11, 208 none.
    int FindShipWithFigurehead(int figurehead);
    // The built-in ships 100-193 of the type, stock ship first; their count.
    int ListVariantShips(int type, int out[kNamedShipCount]);
    // The prizes among ships 8-99 lose their mark and are given up, or
    // moored at the town; whether there were any.
    int ReleasePrizeShips();
    int DockPrizeShips(int town);

protected:
    ~CShipElement() = default;

private:
    uint8_t m_copiedFrom[kExplicitShips] = {kNoShip, kNoShip, kNoShip, kNoShip, kNoShip, kNoShip, kNoShip, kNoShip};
};

// The ships of the running game (g_world's).
CShipElement* GetShipElement();
