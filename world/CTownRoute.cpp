/*
 * Measures the sea routes and builds two things from them: a list of neighbours for each town and
 * a weighted graph for path searches. Build must run before the queries, which read what it
 * filled. FindAnyRoutePath keeps its answers in m_paths, and Build empties that store whenever it
 * makes the graph anew.
 */
#include "world/CTownRoute.h"

#include "world/CLocator.h"
#include "world/SJunction.h"
#include "world/SRoute.h"

#include <cstring>

CTownRoute g_townRoute;

namespace {

// Route 63, Ceylon to Calcutta, counts 8/10 of the way it is drawn.
constexpr int kShortenedRoute = 63;

} // namespace

bool CTownRoute::MatchesAnchorages() const
{
    for (int r = 0; r < kRouteCount; ++r) {
        const SRoute* route = GetRoute(r);
        for (int slot = 0; slot < kRoutePointSlots; ++slot)
            if (const CLocator* point = route->GetPointLocator(slot);
                point && !(point->GetAnchorPosition() == route->positions[slot]))
                return false;
    }
    return true;
}

void CTownRoute::Build()
{
    if (m_built && MatchesAnchorages())
        return;
    // The program's start-up fills both tables; the tools that set up a
    // world without it get them here.
    if (!AreRoutesInitialised()) {
        InitJunctions();
        InitRoutes();
    }
    for (int r = 0; r < kRouteCount; ++r)
        GetRoute(r)->ComputeLength();
    // The length is scaled in place, so this has to come after ComputeLength and before SetRoute
    // hands the length to the graph. A measured 1000 counts as 800.
    SRoute* shortened = GetRoute(kShortenedRoute);
    shortened->length = shortened->length * 8 / 10;
    std::memset(m_lists, 0, sizeof m_lists);
    for (SNeighbourList& list : m_lists)
        std::memset(list.towns, kNoTown, sizeof list.towns);
    // IsNeighbour reads the same list that is being filled, so two towns joined by several routes
    // list each other once, while the graph still gets each of those routes. An end outside the
    // town table adds nothing.
    auto add = [&](int town, int other) {
        if (town >= kTownCount || other >= kTownCount || IsNeighbour(town, other))
            return;
        SNeighbourList& list = m_lists[town];
        // The table gives no town more than eight; one more would not fit.
        if (list.count < kMaxNeighbours)
            list.towns[list.count++] = uint8_t(other);
    };
    m_graph.Clear();
    for (int r = 0; r < kRouteCount; ++r) {
        const SRoute* route = GetRoute(r);
        const int a = route->GetTown(0), b = route->GetTown(1);
        add(a, b);
        add(b, a);
        m_graph.SetRoute(r, a, b, uint32_t(route->length));
    }
    m_graph.Finish();
    // Stored paths name routes chosen by the old lengths, so they must not outlive the old graph.
    m_paths.clear();
    m_built = 1;
}

int CTownRoute::FindAnyRoutePath(int from, int to, uint8_t out[kMaxVoyageLegs]) const
{
    if (from < 0 || from >= kTownCount || to < 0 || to >= kTownCount)
        return 0;
    if (m_paths.empty())
        m_paths.resize(size_t(kTownCount) * kTownCount);
    SKnownPath& path = m_paths[size_t(from) * kTownCount + size_t(to)];
    // A separate flag is needed because a count of 0 is also an answer: a pair without a path is
    // remembered too and not searched again. From-to and to-from are separate entries.
    if (!path.known) {
        path.count = uint8_t(m_graph.FindPath(from, to, path.routes, kMaxVoyageLegs, nullptr));
        path.known = 1;
    }
    std::memcpy(out, path.routes, path.count);
    return path.count;
}

int CTownRoute::GetNeighbours(int town, int out[kMaxNeighbours]) const
{
    if (town < 0 || town >= kTownCount)
        return 0;
    const SNeighbourList& list = m_lists[town];
    for (int i = 0; i < list.count; ++i)
        out[i] = list.towns[i];
    return list.count;
}

int CTownRoute::IsNeighbour(int town, int other) const
{
    if (town < 0 || town >= kTownCount)
        return 0;
    const SNeighbourList& list = m_lists[town];
    for (int i = 0; i < list.count; ++i)
        if (list.towns[i] == other)
            return 1;
    return 0;
}
