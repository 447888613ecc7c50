#pragma once
// The interface of every record with a place on the world map.
#include "world/LocatorId.h"
#include "world/math/SWorldPos.h"

class CLocator {
public:
    virtual SWorldPos GetPosition() const = 0;
    // Where ships anchor; by default the position.
    virtual SWorldPos GetAnchorPosition() const { return GetPosition(); }
    // By default the position.
    virtual SWorldPos GetExactPosition() const { return GetPosition(); }
    virtual LocatorId GetLocatorId() const = 0;

protected:
    ~CLocator() = default;
};
