#pragma once
// The sea-route graph over the towns: the length of every route and each
// town's neighbours along the routes. Built once, at the first new game of
// the run (the lengths depend only on the fixed anchorages and junctions).
#include "world/WorldTables.h"

#include <cstdint>

class CTownRoute {
public:
    static constexpr int kMaxNeighbours = 8;

    virtual ~CTownRoute() = default;

    // Does nothing when built already.
    void Build();
    int IsBuilt() const { return m_built; }
    // The town's neighbours in the order the routes give them; their count.
    int GetNeighbours(int town, int out[kMaxNeighbours]) const;
    int IsNeighbour(int town, int other) const;
    // In map units, 0 until built.
    int GetRouteLength(int route) const { return route >= 0 && route < kRouteCount ? m_lengths[route] : 0; }

private:
    struct SNeighbourList {
        uint8_t towns[kMaxNeighbours];
        uint8_t count;
    };

    int m_built = 0;
    SNeighbourList m_lists[kTownCount] = {};
    int32_t m_lengths[kRouteCount] = {};
};

extern CTownRoute g_townRoute;
