#pragma once
// The sea-route graph over the towns: the length of every route, each town's
// neighbours along the routes and the graph the voyages are planned on.
// Built once, at the first new game of the run (the lengths depend only on
// the fixed anchorages and junctions).
#include "world/CRouteGraph.h"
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
    const CRouteGraph& GetGraph() const { return m_graph; }

private:
    struct SNeighbourList {
        uint8_t towns[kMaxNeighbours];
        uint8_t count;
    };

    int m_built = 0;
    SNeighbourList m_lists[kTownCount] = {};
    CRouteGraph m_graph;
};

extern CTownRoute g_townRoute;
