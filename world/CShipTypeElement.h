#pragma once
// The 39 ship types.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CShipType : public TWorldRecord<kClassShipType, 16> {
public:
    int GetIndex() const override;
    int IsInUse() const override { return 1; }
};

class CShipTypeElement : public TRecordElement<CShipType, kShipTypeCount, kElementShipTypes> {
public:
    // Type 0-38, null outside.
    CShipType* GetShipType(int index) { return GetRecord(index); }

protected:
    ~CShipTypeElement() = default;
};
