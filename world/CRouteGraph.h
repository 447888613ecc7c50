#pragma once
// The sea routes as a graph for planning voyages: each route's two end towns
// and length, and the search for the chain of routes between two towns that
// the fleets follow. The search goes by hops from the target: it keeps the
// first of equal paths it finds, stops at a cap of legs, and so gives the
// same answer on every run.
#include "world/WorldTables.h"

#include <cstdint>

class CRouteGraph {
public:
    // No route.
    CRouteGraph() { Clear(); }
    void Clear();
    // Route 0-199 joins towns a and b (0-96) with the length in map units.
    void SetRoute(int route, int a, int b, uint32_t length);
    // After the last SetRoute: each town's routes in ascending number.
    void Finish();

    // The routes from `from` to `to` in travel order into out (capacity
    // entries at most); their number. 0 when the towns are the same, when no
    // chain of usable routes joins them within `capacity` legs. usable: one
    // flag a route, null for every route.
    int FindPath(int from, int to, uint8_t* out, int capacity, const uint8_t* usable) const;

private:
    uint8_t m_ends[kRouteCount][2];
    uint32_t m_lengths[kRouteCount];
    // Town t's routes are m_incident[m_first[t]] .. m_incident[m_first[t + 1] - 1].
    uint16_t m_first[kTownCount + 1];
    uint8_t m_incident[2 * kRouteCount];
};

// The most legs of one voyage.
constexpr int kMaxVoyageLegs = 28;

// Over the world's routes (CTownRoute::Build): force 26 may use every route,
// another force only the routes whose two end towns give it a share.
int FindShortestRoutePath(int fromTown, int toTown, uint8_t* out, int capacity, int force);
// The legs of the voyage between two towns over any route, 0 when none
// within 28.
int CountRouteLegs(int townA, int townB);
