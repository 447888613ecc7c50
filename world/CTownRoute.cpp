#include "world/CTownRoute.h"

#include "world/CTownElement.h"
#include "world/math/IntSqrt.h"
#include "world/tables/SeaRouteTables.h"

#include <cstring>

CTownRoute g_townRoute;

namespace {

// Route 63, Ceylon to Calcutta, counts 8/10 of the way it is drawn.
constexpr int kShortenedRoute = 63;

SWorldPos AnchorOf(int town)
{
    const CTown* t = GetTownElement()->GetTown(town);
    return t ? t->GetAnchorPosition() : SWorldPos{};
}

int32_t MeasureRoute(const uint8_t (&row)[6])
{
    SWorldPos points[6];
    int n = 0;
    points[n++] = AnchorOf(row[0]);
    for (int j = 2; j < 6; ++j)
        if (row[j] < kJunctionCount)
            points[n++] = {g_junctionTable[row[j]][0], g_junctionTable[row[j]][1]};
    points[n++] = AnchorOf(row[1]);
    int64_t length = 0;
    for (int i = 1; i < n; ++i) {
        SWorldPos d = GetAbsDelta(points[i - 1], points[i]);
        length += int64_t(IntSqrt64(uint64_t(int64_t(d.x) * d.x + int64_t(d.y) * d.y)));
    }
    return int32_t(length);
}

} // namespace

void CTownRoute::Build()
{
    if (m_built)
        return;
    for (int r = 0; r < kRouteCount; ++r)
        m_lengths[r] = MeasureRoute(g_routeDefinitions[r]);
    m_lengths[kShortenedRoute] = m_lengths[kShortenedRoute] * 8 / 10;
    std::memset(m_lists, 0, sizeof m_lists);
    for (SNeighbourList& list : m_lists)
        std::memset(list.towns, kNoTown, sizeof list.towns);
    auto add = [&](int town, int other) {
        if (town >= kTownCount || other >= kTownCount || IsNeighbour(town, other))
            return;
        SNeighbourList& list = m_lists[town];
        // The table gives no town more than eight; one more would not fit.
        if (list.count < kMaxNeighbours)
            list.towns[list.count++] = uint8_t(other);
    };
    for (int r = 0; r < kRouteCount; ++r) {
        add(g_routeDefinitions[r][0], g_routeDefinitions[r][1]);
        add(g_routeDefinitions[r][1], g_routeDefinitions[r][0]);
    }
    m_built = 1;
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
