#pragma once
// A 32-bit reference to a ship in play: bits 24-31 the kind (0 a ship record,
// 1 a mobile ship of the sea battle), bits 0-23 the index; -1 none.
#include <cstdint>

class CShipObject;

using ShipReference = int32_t;

constexpr ShipReference kNoShipReference = -1;
enum ShipReferenceKind : int {
    kShipReferenceRecord = 0,
    kShipReferenceMobile = 1,
};

// -1 when the index is outside its table (ships 0-206, mobile ships 0-19);
// any other kind is combined with the index unchecked.
ShipReference MakeShipReference(int kind, int index);
// The ship record or mobile ship named; null for anything else.
CShipObject* ResolveShipReference(ShipReference reference);
