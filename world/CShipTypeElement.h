#pragma once
// The 39 ship types.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

#include <cstdint>

class CShipType : public TWorldRecord<kClassShipType, 16> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
    const char* GetName() const override;
    // A new game: the type's row of the built-in table.
    int InitNewGame(const SGameSeed& seed) override;
    // Bit r: the shipyards of region r build the type.
    int GetRegionMask() const { return m_regions; }

    uint8_t m_regions = 0;
};

class CShipTypeElement : public TRecordElement<CShipType, kShipTypeCount, kElementShipTypes> {
public:
    // Type 0-38, null outside.
    CShipType* GetShipType(int index) { return GetRecord(index); }

protected:
    ~CShipTypeElement() = default;
};
