#pragma once
// What the route maps ask of the towns: the panel of a town's facts that
// opens beside the map when a town is clicked. The towns answer; the
// program installs the answer once at start-up.
#include "platform/Types.h"

#include <cstdint>
#include <memory>

class CView;

class CSeaTown {
public:
    virtual ~CSeaTown() = default;
    // The town's panel (144 x 480) at the point of the parent, on the
    // layer, not yet shown; null when it cannot be made.
    virtual std::unique_ptr<CView> CreateTownInformation(int town, uint32_t layer, POINT topLeft,
                                                         CView* parent) const = 0;
};

// The installed answer; a fault before one is installed.
const CSeaTown& GetSeaTown();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CSeaTown* InstallSeaTown(const CSeaTown* town);
