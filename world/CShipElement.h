#pragma once
// The 207 ships.
#include "world/TWorldRecord.h"
#include "world/WorldTables.h"

class CShip : public TWorldRecord<kClassShip, 18> {
public:
    int GetIndex() const override;
};

class CShipElement : public TRecordElement<CShip, kShipCount, kElementShips> {
public:
    // Ship 0-206, null outside.
    CShip* GetShip(int index) { return GetRecord(index); }

protected:
    ~CShipElement() = default;
};
