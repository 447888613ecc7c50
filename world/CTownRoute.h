#pragma once
// The sea-route graph over the towns: the length of every route, each town's
// neighbours along the routes and the graph the voyages are planned on.
// Built once, at the first new game of the run (the lengths depend only on
// the fixed anchorages and junctions).
#include "world/CRouteGraph.h"
#include "world/WorldTables.h"

#include <cstdint>
#include <vector>

class CTownRoute {
public:
    static constexpr int kMaxNeighbours = 8;

    virtual ~CTownRoute() = default;

    // Does nothing when built already over the same anchorages: a new game
    // over other world data (towns elsewhere) measures its routes afresh.
    void Build();
    int IsBuilt() const { return m_built; }
    // The town's neighbours in the order the routes give them; their count.
    int GetNeighbours(int town, int out[kMaxNeighbours]) const;
    int IsNeighbour(int town, int other) const;
    const CRouteGraph& GetGraph() const { return m_graph; }
    // The graph's search over every route with the voyage's cap of legs:
    // the graph never changes once built, so each pair of towns is searched
    // once a run.
    int FindAnyRoutePath(int from, int to, uint8_t out[kMaxVoyageLegs]) const;

private:
    // Every route point still lies where the routes were measured.
    bool MatchesAnchorages() const;

    struct SKnownPath {
        uint8_t known = 0;
        uint8_t count = 0;
        uint8_t routes[kMaxVoyageLegs] = {};
    };

    struct SNeighbourList {
        uint8_t towns[kMaxNeighbours];
        uint8_t count;
    };

    int m_built = 0;
    SNeighbourList m_lists[kTownCount] = {};
    CRouteGraph m_graph;
    mutable std::vector<SKnownPath> m_paths;
};

extern CTownRoute g_townRoute;
