#pragma once
// The 39 ship types: what a shipyard builds a new ship after.
#include "world/CShipBase.h"
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

class CShipType : public CShipBase, public TWorldRecord<kClassShipType, 16> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
    const char* GetName() const override;
    // A new game: the type's row of the built-in table.
    int InitNewGame(const SGameSeed& seed) override;
    // Only the region mask changes in play; only it is saved.
    int Save(CSaveDataFile& file) override;
    int Load(CSaveDataFile& file) override;

    int GetType() const override { return GetIndex(); }
    // The shipyard price.
    int GetPrice() const override { return int(m_price); }
    int GetMast(int mast) const override;
    int GetFittings() const override { return m_fittings; }
    int GetCabin(int cabin) const override;
    int GetGunType() const override { return m_gunType; }
    int GetFigurehead() const override { return kNoFigurehead; }
    // The base durability.
    int GetDurability() const override { return m_durability; }
    int GetCrew() const override { return 0; }

    // 0 small, 1 medium, 2 large.
    int GetSizeClass() const { return m_sizeClass; }
    // What a shipyard's town needs to build the type.
    int GetTechnology() const { return m_technology; }
    // Bit r: the shipyards of region r build the type.
    int GetRegionMask() const { return m_regions; }
    void SetRegionMask(int mask) { m_regions = uint8_t(mask); }

private:
    const char* m_name = "";
    uint8_t m_sizeClass = 0;
    uint16_t m_durability = 0;
    uint32_t m_price = 0;
    uint8_t m_masts[kShipMastCount] = {};
    uint16_t m_fittings = 0;
    uint8_t m_cabins[kShipCabinCount] = {};
    uint8_t m_gunType = kNoGuns;
    uint16_t m_technology = 0;
    uint8_t m_regions = 0;
};

class CShipTypeElement : public TRecordElement<CShipType, kShipTypeCount, kElementShipTypes> {
public:
    // Type 0-38, null outside.
    CShipType* GetShipType(int index) { return GetRecord(index); }
    // The types built in region 0-6, in order; their count (none for any
    // other region).
    int ListTypesOfRegion(int region, int out[kShipTypeCount]);

protected:
    ~CShipTypeElement() = default;
};

// The cabin kind a table's cabin code stands for, 24 for none.
int ShipCabinKindOfCode(char code);

// The ship types of the running game (g_world's).
CShipTypeElement* GetShipTypeElement();
