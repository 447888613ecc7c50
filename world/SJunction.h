#pragma once
// The 164 route junctions: fixed turning points of the sea routes, filled
// once at start-up from the built-in table.
#include "world/CLocator.h"
#include "world/WorldTables.h"

struct SJunction : public CLocator {
    SWorldPos GetPosition() const override { return {x, y}; }
    LocatorId GetLocatorId() const override;

    int32_t x = 0;
    int32_t y = 0;
};

void InitJunctions();
// Junction 0-163, null outside.
SJunction* GetJunction(int index);
