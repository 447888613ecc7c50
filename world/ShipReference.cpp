/*
 * Packs a kind and an index into one number, and turns that number back into a ship by asking the
 * table of its kind.
 */
#include "world/ShipReference.h"

#include "world/CMobileShipElement.h"
#include "world/CShipElement.h"

ShipReference MakeShipReference(int kind, int index)
{
    if (kind == kShipReferenceRecord && (index < 0 || index >= kShipCount))
        return kNoShipReference;
    if (kind == kShipReferenceMobile && (index < 0 || index >= kMobileShipCount))
        return kNoShipReference;
    // Mobile ship 5 gives 0x01000005; a ship record's reference equals its index.
    return ShipReference((uint32_t(kind) << 24) + uint32_t(index));
}

CShipObject* ResolveShipReference(ShipReference reference)
{
    // Split up, -1 would read as kind 255.
    if (reference == kNoShipReference)
        return nullptr;
    int index = int(uint32_t(reference) & 0xFFFFFF);
    switch (uint32_t(reference) >> 24) {
    case kShipReferenceRecord: return GetShipElement()->GetShip(index);
    case kShipReferenceMobile: return GetMobileShipElement()->GetShip(index);
    }
    return nullptr;
}
