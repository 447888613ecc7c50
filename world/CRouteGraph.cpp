#include "world/CRouteGraph.h"

#include "world/CTownRoute.h"
#include "world/SRoute.h"

#include <cstring>

void CRouteGraph::Clear()
{
    std::memset(m_ends, kNoTown, sizeof m_ends);
    std::memset(m_lengths, 0, sizeof m_lengths);
    std::memset(m_first, 0, sizeof m_first);
}

void CRouteGraph::SetRoute(int route, int a, int b, uint32_t length)
{
    if (route < 0 || route >= kRouteCount || a < 0 || a >= kTownCount || b < 0 || b >= kTownCount)
        return;
    m_ends[route][0] = uint8_t(a);
    m_ends[route][1] = uint8_t(b);
    m_lengths[route] = length;
}

void CRouteGraph::Finish()
{
    uint16_t count[kTownCount] = {};
    for (const auto& e : m_ends)
        if (e[0] != kNoTown) {
            ++count[e[0]];
            if (e[1] != e[0])
                ++count[e[1]];
        }
    m_first[0] = 0;
    for (int t = 0; t < kTownCount; ++t)
        m_first[t + 1] = uint16_t(m_first[t] + count[t]);
    uint16_t next[kTownCount];
    std::memcpy(next, m_first, sizeof next);
    for (int r = 0; r < kRouteCount; ++r)
        if (m_ends[r][0] != kNoTown) {
            m_incident[next[m_ends[r][0]]++] = uint8_t(r);
            if (m_ends[r][1] != m_ends[r][0])
                m_incident[next[m_ends[r][1]]++] = uint8_t(r);
        }
}

int CRouteGraph::FindPath(int from, int to, uint8_t* out, int capacity, const uint8_t* usable) const
{
    if (from < 0 || from >= kTownCount || to < 0 || to >= kTownCount || from == to || capacity <= 0)
        return 0;
    struct SEntry {
        uint8_t route;
        uint8_t previous;
        int hops;
        uint32_t distance;
    };
    SEntry towns[kTownCount];
    for (SEntry& e : towns)
        e = {uint8_t(kNoRoute), uint8_t(kNoTown), capacity + 1, UINT32_MAX};
    towns[to].hops = 0;
    towns[to].distance = 0;
    // Pass r expands the towns r hops from the target; a town improved in
    // the pass gets r + 1 hops at once, so it waits for the next pass even
    // when it comes later in this one.
    for (int r = 0; r < capacity; ++r) {
        bool changed = false;
        for (int j = 0; j < kTownCount; ++j) {
            if (towns[j].hops != r)
                continue;
            for (int i = m_first[j]; i < m_first[j + 1]; ++i) {
                const int k = m_incident[i];
                if (usable && !usable[k])
                    continue;
                const int s = m_ends[k][0] == j ? m_ends[k][1] : m_ends[k][0];
                const uint32_t d = towns[j].distance + m_lengths[k];
                if (d < towns[s].distance) {
                    towns[s] = {uint8_t(k), uint8_t(j), r + 1, d};
                    changed = true;
                }
            }
        }
        if (!changed)
            break;
    }
    const int n = towns[from].hops;
    // No chain of distinct routes is longer than the table.
    if (n > capacity || n > kRouteCount)
        return 0;
    // A town improved in the last pass allowed was never expanded again, so
    // the chain of a town beyond it may end short of the target: such a
    // chain is no voyage.
    uint8_t legs[kRouteCount];
    int at = from;
    for (int i = 0; i < n; ++i) {
        if (at == kNoTown)
            return 0;
        legs[i] = towns[at].route;
        at = towns[at].previous;
    }
    if (at != to)
        return 0;
    std::memcpy(out, legs, size_t(n));
    return n;
}

int FindShortestRoutePath(int fromTown, int toTown, uint8_t* out, int capacity, int force)
{
    if (force == kNoForce && capacity == kMaxVoyageLegs)
        return g_townRoute.FindAnyRoutePath(fromTown, toTown, out);
    uint8_t usable[kRouteCount];
    const uint8_t* mask = nullptr;
    if (force != kNoForce) {
        for (int r = 0; r < kRouteCount; ++r)
            usable[r] = uint8_t(GetRoute(r)->IsOpenToForce(force));
        mask = usable;
    }
    return g_townRoute.GetGraph().FindPath(fromTown, toTown, out, capacity, mask);
}

int CountRouteLegs(int townA, int townB)
{
    uint8_t legs[kMaxVoyageLegs];
    return FindShortestRoutePath(townA, townB, legs, kMaxVoyageLegs, kNoForce);
}
