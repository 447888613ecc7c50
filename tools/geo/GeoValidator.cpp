// The invariants of the sample world's geography, checked on the finished
// tables and map grid.
#include "tools/geo/GeoSource.h"
#include "tools/geo/Geography.h"
#include "world/CVillageElement.h"

#include <cstdio>
#include <set>

namespace geo {

namespace {

// Messages name up to three integers; a format that uses fewer leaves the rest unread, and text
// beyond 255 characters is cut.
std::string Format(const char* fmt, int a = 0, int b = 0, int c = 0)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, fmt, a, b, c);
    return buffer;
}

// Both tests must pass: the class of the whole cell, then the grid's own check of the exact point.
bool OnWater(const MapGrid& grid, const SWorldPos& p)
{
    return grid.GetClass(GetMapColumn(p.x), GetMapRow(p.y)) != kLandCell && !grid.IsBlocked(p);
}

// Water cells joined by sides to the first town's anchorage.
std::vector<uint8_t> ReachableWater(const MapGrid& grid, const SWorldPos& from)
{
    std::vector<uint8_t> seen(size_t(kMapColumns) * kMapRows, 0);
    // A flood fill with its own stack, so a large sea cannot exhaust the call stack.
    std::vector<std::pair<int, int>> stack{{GetMapColumn(from.x), GetMapRow(from.y)}};
    while (!stack.empty()) {
        auto [c, r] = stack.back();
        stack.pop_back();
        // Columns wrap round the world, so -1 becomes the last column; rows do not wrap and are
        // range-checked below, before they index `seen`.
        c = (c + kMapColumns) % kMapColumns;
        if (r < 0 || r >= kMapRows || seen[size_t(r) * kMapColumns + size_t(c)] || grid.GetClass(c, r) == kLandCell)
            continue;
        seen[size_t(r) * kMapColumns + size_t(c)] = 1;
        stack.push_back({c + 1, r});
        stack.push_back({c - 1, r});
        stack.push_back({c, r + 1});
        stack.push_back({c, r - 1});
    }
    return seen;
}

} // namespace

// Collects every problem instead of stopping at the first, so an empty result means that all
// checks passed. Towns, villages and junctions are checked against the grid first, then the routes
// that join them.
std::vector<std::string> ValidateGeography(const SGeography& g)
{
    std::vector<std::string> problems;
    const MapGrid& grid = g.grid;
    // Everything is measured from town 0: if its anchorage lies in a land cell, the fill marks
    // nothing and each town is reported as unreachable.
    std::vector<uint8_t> reach = ReachableWater(grid, g.towns[0].anchorage);
    auto reachable = [&](const SWorldPos& p) {
        return reach[size_t(GetMapRow(p.y)) * kMapColumns + size_t(GetMapColumn(p.x))] != 0;
    };

    for (int t = 0; t < kTownCount; ++t) {
        const SPlacedTown& town = g.towns[t];
        if (grid.GetClass(GetMapColumn(town.position.x), GetMapRow(town.position.y)) != kCoastCell)
            problems.push_back(Format("town %d is not on a coast cell", t));
        if (!OnWater(grid, town.anchorage))
            problems.push_back(Format("the anchorage of town %d is not on water", t));
        if (GetProximityClass(town.position, town.anchorage) != 0)
            problems.push_back(Format("the anchorage of town %d is out of the port's reach", t));
        if (!reachable(town.anchorage))
            problems.push_back(Format("town %d cannot be reached by sea from town 0", t));
        if (!IsInSeaArea(town.position, GetCultureRegion(g_townSites[t].culture)))
            problems.push_back(Format("town %d lies outside the sea area of its culture", t));
        // Looking only at lower-numbered towns tests each pair once and never a town against
        // itself.
        for (int o = 0; o < t; ++o)
            if (GetProximityClass(town.position, g.towns[o].position) == 0)
                problems.push_back(Format("towns %d and %d are within each other's reach", o, t));
    }
    for (int v = 0; v < kVillageCount; ++v) {
        SWorldPos p{g_villageTable[v].x, g_villageTable[v].y};
        if (grid.GetClass(GetMapColumn(p.x), GetMapRow(p.y)) != kCoastCell)
            problems.push_back(Format("village %d is not on a coast cell", v));
        else if (!reachable(GetCellCentre(GetMapColumn(p.x), GetMapRow(p.y))))
            problems.push_back(Format("village %d cannot be reached by sea", v));
    }
    for (int j = 0; j < kJunctionCount; ++j)
        if (!OnWater(grid, g.junctions[j]))
            problems.push_back(Format("junction %d is not on water", j));
    // Only the exact ones are compared, since the others may settle at a nearby place.
    for (int i = 0; i < g_fixedJunctionCount; ++i) {
        const SFixedJunction& f = g_fixedJunctions[i];
        if (f.exact && g.junctions[f.index] != SWorldPos{f.x, f.y})
            problems.push_back(Format("junction %d is not at its fixed place", f.index));
    }

    // The route table.
    int byCount[5] = {};
    int reversed = 0;
    std::vector<int> ends(kTownCount, 0), used(kJunctionCount, 0);
    std::set<std::pair<int, int>> pairs;
    std::vector<int> component(kTownCount);
    for (int t = 0; t < kTownCount; ++t)
        component[size_t(t)] = t;
    // Follows the links to the town that is its own parent, which stands for the whole group of
    // towns joined so far.
    auto find = [&](int t) {
        while (component[size_t(t)] != t)
            t = component[size_t(t)];
        return t;
    };
    for (int r = 0; r < kRouteCount; ++r) {
        const uint8_t* row = g.routes[r];
        int a = row[0], b = row[1];
        // Such a route is skipped before its ends can index the per-town tables; it enters no
        // later total, so the junction counts below can fail as well.
        if (a >= kTownCount || b >= kTownCount || a == b) {
            problems.push_back(Format("route %d has bad ends", r));
            continue;
        }
        // The smaller town goes first, so 0 to 3 and 3 to 0 count as the same pair.
        if (!pairs.insert({std::min(a, b), std::max(a, b)}).second)
            problems.push_back(Format("towns %d and %d are joined twice", a, b));
        ++ends[size_t(a)];
        ++ends[size_t(b)];
        // Hangs the root of a's group under the root of b's; when both are already in one group
        // this changes nothing.
        component[size_t(find(a))] = find(b);
        // Adds one when the route starts at the higher number, as 93 to 49 does.
        reversed += a > b;
        int count = 0;
        bool ended = false;
        std::set<int> seen;
        for (int s = 2; s < 6; ++s) {
            if (row[s] == kNoJunction) {
                ended = true;
                continue;
            }
            // Junctions must fill the slots from the front without repeats: in {3, none, 5, none}
            // the 5 is reported as slot 2. The range test also guards the index into `used` below.
            if (ended || row[s] >= kJunctionCount || !seen.insert(row[s]).second) {
                problems.push_back(Format("route %d has a bad junction slot %d", r, s - 2));
                continue;
            }
            ++used[row[s]];
            ++count;
        }
        // At most four slots are counted, so the index stays within 0 to 4; bad slots are left out
        // of the count.
        ++byCount[count];
        std::vector<SWorldPos> pts = GetRoutePoints(g, r);
        // Written as k + 1 < size because size - 1 would wrap round for an empty list.
        for (size_t k = 0; k + 1 < pts.size(); ++k)
            if (!grid.IsLegClear(pts[k], pts[k + 1]))
                problems.push_back(Format("leg %d of route %d crosses land", int(k), r));
    }
    for (int t = 0; t < kTownCount; ++t) {
        if (ends[size_t(t)] < 1 || ends[size_t(t)] > 8)
            problems.push_back(Format("town %d ends %d routes", t, ends[size_t(t)]));
        // Meaningful only once all routes have been merged, hence after the route loop.
        if (find(t) != find(0))
            problems.push_back(Format("town %d cannot be reached over the routes from town 0", t));
    }
    for (int j = 0; j < kJunctionCount; ++j)
        if (!used[size_t(j)])
            problems.push_back(Format("junction %d is on no route", j));
    // How many routes must have 0, 1, 2, 3 and 4 junctions; the five numbers add up to 200.
    static const int kWanted[5] = {34, 51, 63, 43, 9};
    for (int k = 0; k < 5; ++k)
        if (byCount[k] != kWanted[k])
            problems.push_back(Format("%d routes have %d junctions (want %d)", byCount[k], k, kWanted[k]));
    if (reversed != 31)
        problems.push_back(Format("%d routes start at the higher-numbered town (want 31)", reversed));
    for (int f = 0; f < g_fixedRouteCount; ++f) {
        const SFixedRoute& fr = g_fixedRoutes[f];
        const uint8_t* row = g.routes[fr.route];
        bool same = row[0] == fr.townA && row[1] == fr.townB;
        // The slots must match in order too, the empty ones included.
        for (int s = 0; s < 4; ++s)
            same &= row[2 + s] == fr.junctions[s];
        if (!same)
            problems.push_back(Format("route %d is not the fixed one", fr.route));
    }
    return problems;
}

} // namespace geo
