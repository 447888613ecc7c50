/*
 * Turns a land mask and tables of known places into a map grid, town ports with anchorages, and
 * numbered sea routes that share junctions. One Builder carries the data through a fixed chain of
 * steps; each reads what the earlier ones left in the members, and the first failure ends the
 * chain with a message. A* finds the sea paths, which are cut to a few straight legs whose corners
 * become junctions. Near junctions are merged down to the wanted number, then numbered and written
 * into byte rows. GetSampleGeography shares one built map, and GetRoutePoints turns a row back
 * into points.
 */
#include "tools/geo/Geography.h"

#include "tools/geo/CoastTiles.h"
#include "tools/geo/GeoSource.h"
#include "tools/geo/LandMask.h"
#include "world/CVillageElement.h"

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <queue>
#include <set>

namespace geo {

namespace {

// Short names for the grid size. Columns wrap round the world, so a column may be passed out of
// range where Wrap or At handles it; rows do not wrap and have to be checked by the caller.
constexpr int W = kMapColumns;
constexpr int H = kMapRows;
// How many routes have 0, 1, 2, 3 and 4 junctions.
constexpr int kJunctionCountRoutes[5] = {34, 51, 63, 43, 9};
// Routes listed from the higher-numbered town.
constexpr int kReversedRoutes = 31;

// The remainder of a negative number is negative in C++, hence the added W: column -1 becomes W -
// 1, and column W becomes 0.
int Wrap(int c)
{
    c %= W;
    return c < 0 ? c + W : c;
}

// Index of a cell in the row-by-row arrays (m_land, m_ocean, m_shore and the search arrays). The
// column is wrapped here, so neighbours such as c + 1 can be passed as they are, but r must
// already lie in 0 to H - 1.
size_t At(int c, int r)
{
    return size_t(r) * W + size_t(Wrap(c));
}

// The squared distance is kept in 64 bits because world distances overflow 32: a delta of 50000
// squares to 2500000000. Sorting and comparing use this form, which needs no root.
int64_t Dist2(const SWorldPos& a, const SWorldPos& b)
{
    SWorldPos d = GetAbsDelta(a, b);
    return int64_t(d.x) * d.x + int64_t(d.y) * d.y;
}

double Dist(const SWorldPos& a, const SWorldPos& b)
{
    return std::sqrt(double(Dist2(a, b)));
}

// Moves a point to the centre of its cell. The x is wrapped, with kWorldWidth added so that -5
// becomes kWorldWidth - 5, while y is clamped to the map. Several points beyond the top or bottom
// edge can therefore give the same cell.
SWorldPos Snap(const SWorldPos& p)
{
    int x = ((p.x % kWorldWidth) + kWorldWidth) % kWorldWidth;
    int y = std::clamp(p.y, 0, kWorldHeight - 1);
    return GetCellCentre(x / kMapCellSize, y / kMapCellSize);
}

// Cells along a line, for carving channels.
template <class F>
void ForCellsOnLine(const SWorldPos& a, const SWorldPos& b, F f)
{
    SWorldPos d = GetDelta(a, b);
    int steps = std::max(std::abs(d.x), std::abs(d.y)) / 4 + 1;
    for (int k = 0; k <= steps; ++k) {
        int x = a.x + int(int64_t(d.x) * k / steps), y = a.y + int(int64_t(d.y) * k / steps);
        f(GetMapColumn(x), GetMapRow(std::clamp(y, 0, kWorldHeight - 1)));
    }
}

class Builder {
public:
    // Keeps a reference to the result and writes into it as the steps go, so a failed run leaves
    // it partly filled. The log pointer may be null, which turns logging off.
    Builder(SGeography& g, std::string* log) : m_g(g), m_log(log) {}
    bool Run(std::string* error);

private:
    // Stores the message and returns false, so that a step can end with "return Fail(...)". Run
    // hands the stored message to its caller.
    bool Fail(const std::string& message)
    {
        m_error = message;
        return false;
    }
    void Log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    bool MakeLand();
    void ClassifyCells();
    bool PlaceTowns();
    bool FindPath(const SWorldPos& from, const SWorldPos& to, std::vector<SWorldPos>& path, double* length);
    std::vector<SWorldPos> Simplify(const std::vector<SWorldPos>& path);
    bool PlaceFixedRoutes();
    std::vector<SWorldPos> AnchorageChoices(int town) const;
    bool ChooseRoutes();
    bool AssignJunctionCounts();
    bool MergeJunctions();
    bool WriteTables();

    // Rows off the map count as not water, so neighbours can be tested without a separate bounds
    // check. The row test has to come first, as it guards the array index.
    bool Water(int c, int r) const { return r >= 0 && r < H && !m_land[At(c, r)]; }
    // Where ships may go: water joined to the open ocean. Lakes and closed bays are water but not
    // passable.
    bool Passable(int c, int r) const { return Water(c, r) && m_ocean[At(c, r)]; }

    SGeography& m_g;
    std::string* m_log;
    std::string m_error;
    std::vector<uint8_t> m_land;
    // Marks the village cells, which ClassifyCells draws as coast even where no land touches them.
    std::vector<uint8_t> m_forcedCoast;
    std::vector<uint8_t> m_ocean; // water cells joined to the open ocean
    std::vector<uint8_t> m_shore; // cells from the nearest land, up to 4

    // A junction while routes are made: its position, whether it may move,
    // and its fixed number (-1 when it gets one at the end).
    struct Junction {
        // Starts as a turning point or a given place, and may shift to a merged spot in
        // MergeJunctions unless pinned.
        SWorldPos pos;
        bool pinned = false;
        int fixedId = -1;
        // Cleared when the junction is merged into another. The entry itself stays in m_junctions,
        // because routes refer to junctions by index and removing one would shift the rest.
        bool alive = true;
    };
    // A sea lane between two towns. While routes are chosen, a is the lower town number;
    // WriteTables may swap the ends, and then has to reverse the junctions as well so that they
    // still run from A to B.
    struct Route {
        int a = 0, b = 0;
        // The row in the route table, or -1 until WriteTables gives one out.
        int number = -1;
        bool fixed = false;       // towns and junction numbers given
        bool fixedCount = false;  // its junction count is given
        int count = 0;            // junctions it gets
        double length = 0;
        std::vector<SWorldPos> path; // cell centres of the sea path
        std::vector<int> junctions;  // into m_junctions, from A to B
    };
    std::vector<Junction> m_junctions;
    std::vector<Route> m_routes;
    std::map<int, SWorldPos> m_fixedPlaces; // fixed junctions placed near their given places

    // Search scratch.
    std::vector<uint32_t> m_cost;
    std::vector<int32_t> m_parent;
    // The search number that last wrote each cell. A cell's cost and parent count only when its
    // stamp equals m_generation, which spares clearing whole-map arrays before each of the many
    // searches.
    std::vector<uint32_t> m_stamp;
    uint32_t m_generation = 0;
};

void Builder::Log(const char* fmt, ...)
{
    if (!m_log)
        return;
    // Lines longer than 511 characters are cut by vsnprintf, not overrun.
    char buffer[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    *m_log += buffer;
    *m_log += '\n';
}

// ---- land and sea

bool Builder::MakeLand()
{
    std::string error;
    if (!LoadLandMask(m_land, &error))
        return Fail(error);
    // Sized from the loaded mask, so it has to follow LoadLandMask.
    m_forcedCoast.assign(m_land.size(), 0);
    for (int i = 0; i < g_straitCount; ++i) {
        const SStrait& s = g_straits[i];
        // Each strait is opened two cells wide and two high. A single line of cells could step
        // diagonally, and the flood below only passes through sides, so it would stop at such a
        // step.
        ForCellsOnLine(FromLatLong(s.lat0, s.lon0), FromLatLong(s.lat1, s.lon1), [&](int c, int r) {
            for (int dr = 0; dr <= 1; ++dr)
                for (int dc = 0; dc <= 1; ++dc)
                    if (r + dr < H)
                        m_land[At(c + dc, r + dr)] = 0;
        });
    }
    // The open ocean: every water cell joined by sides to the mid-Atlantic.
    auto flood = [&] {
        // Starts from nothing each time, since it runs again after channels are carved. An
        // explicit stack replaces recursion, which would go far too deep on a whole ocean.
        m_ocean.assign(m_land.size(), 0);
        SWorldPos seed = FromLatLong(0, -30);
        std::vector<std::pair<int, int>> stack{{GetMapColumn(seed.x), GetMapRow(seed.y)}};
        while (!stack.empty()) {
            auto [c, r] = stack.back();
            stack.pop_back();
            // A cell can be pushed by several neighbours before it is visited; the second test
            // drops the repeats and so ends the loop.
            if (!Water(c, r) || m_ocean[At(c, r)])
                continue;
            m_ocean[At(c, r)] = 1;
            stack.push_back({Wrap(c + 1), r});
            stack.push_back({Wrap(c - 1), r});
            if (r > 0)
                stack.push_back({c, r - 1});
            if (r < H - 1)
                stack.push_back({c, r + 1});
        }
    };
    // Has to run after the straits are opened, so that the seas behind them count as ocean, and
    // before the villages, which look for ocean cells to join.
    flood();
    // Villages lie on the shore: their cell is water next to land, joined by
    // a channel to the nearest open water when the coastline data closes it.
    bool carved = false;
    for (int v = 0; v < kVillageCount; ++v) {
        int c = GetMapColumn(g_villageTable[v].x), r = GetMapRow(g_villageTable[v].y);
        m_forcedCoast[At(c, r)] = 1;
        if (m_ocean[At(c, r)])
            continue;
        // The village stands in a closed water cell or on land. Its own cell becomes water, then
        // growing square rings are searched out to 79 cells for ocean.
        m_land[At(c, r)] = 0;
        bool joined = false;
        for (int radius = 1; !joined && radius < 80; ++radius)
            for (int dr = -radius; dr <= radius && !joined; ++dr)
                for (int dc = -radius; dc <= radius && !joined; ++dc)
                    if (std::max(std::abs(dr), std::abs(dc)) == radius && r + dr >= 0 && r + dr < H &&
                        m_ocean[At(c + dc, r + dr)]) {
                        // The channel is two cells wide for the side-only flood. A step from (0,0)
                        // to (1,1) also clears (1,0) and (2,1), and (1,0) touches (1,1) by a side.
                        ForCellsOnLine(GetCellCentre(c, r), GetCellCentre(c + dc, r + dr), [&](int cc, int rr) {
                            m_land[At(cc, rr)] = 0;
                            m_land[At(cc + 1, rr)] = 0;
                        });
                        joined = true;
                    }
        if (!joined)
            return Fail("village " + std::to_string(v) + " is far from the sea");
        carved = true;
    }
    // m_ocean still shows the state before carving, so the new channels need a second flood before
    // the towns and the path search rely on it.
    if (carved)
        flood();
    // Distance from land, so that sea lanes keep a few cells offshore.
    m_shore.assign(m_land.size(), 4);
    std::vector<size_t> ring;
    for (size_t i = 0; i < m_land.size(); ++i)
        if (m_land[i]) {
            m_shore[i] = 0;
            ring.push_back(i);
        }
    for (uint8_t d = 1; d < 4; ++d) {
        std::vector<size_t> next;
        for (size_t i : ring) {
            int c = int(i % W), r = int(i / W);
            // Only a cell with a larger value is lowered and passed on, so each cell enters a ring
            // once and keeps its smallest distance.
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if (r + dr >= 0 && r + dr < H && m_shore[At(c + dc, r + dr)] > d) {
                        m_shore[At(c + dc, r + dr)] = d;
                        next.push_back(At(c + dc, r + dr));
                    }
        }
        ring.swap(next);
    }
    return true;
}

// Sea tiles 0, 1, 16, 17; coast tiles from 32 on by the sides and corners
// that border land (tools/geo/CoastTiles.h); land tiles in row 14.
void Builder::ClassifyCells()
{
    // Rows beyond the map count as not land, so the top and bottom rows get no coast from outside.
    auto land = [&](int c, int r) { return r >= 0 && r < H && m_land[At(c, r)]; };
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            // A fixed mix of column and row varies the tiles, and gives the same picture on every
            // build.
            unsigned hash = unsigned(c * 7 + r * 13);
            if (land(c, r)) {
                m_g.grid.SetCell(c, r, uint16_t(14 * 16 + (hash & 3)));
                continue;
            }
            // Bits for the sides: north 1, east 2, south 4, west 8. Land to the north and west
            // gives 9. The corners run clockwise from the north-west: 1, 2, 4, 8.
            int sides = land(c, r - 1) | land(c + 1, r) << 1 | land(c, r + 1) << 2 | land(c - 1, r) << 3;
            int corners = land(c - 1, r - 1) | land(c + 1, r - 1) << 1 | land(c + 1, r + 1) << 2 |
                          land(c - 1, r + 1) << 3;
            if (sides || corners || m_forcedCoast[At(c, r)])
                m_g.grid.SetCell(c, r, CoastTile(sides, corners));
            else
                m_g.grid.SetCell(c, r, uint16_t((hash & 2) * 8 + (hash >> 2 & 1)));
        }
}

// ---- towns

bool Builder::PlaceTowns()
{
    // Towns are placed in table order, and each only keeps clear of those before it. Changing the
    // order of the sites can therefore move towns.
    for (int t = 0; t < kTownCount; ++t) {
        const STownSite& site = g_townSites[t];
        SWorldPos want = FromLatLong(site.latitude, site.longitude);
        int region = GetCultureRegion(site.culture);
        int c0 = GetMapColumn(want.x), r0 = GetMapRow(want.y);
        bool found = false;
        int64_t best = 0;
        SWorldPos pos;
        // Looks at the 25 by 25 cells round the wanted place and keeps the nearest that passes
        // every test. On equal distances the first one scanned stays.
        for (int dr = -12; dr <= 12; ++dr)
            for (int dc = -12; dc <= 12; ++dc) {
                int c = Wrap(c0 + dc), r = r0 + dr;
                // The first and last rows are left out, so that r - 1 and r + 1 in the next test
                // stay on the map. The class test needs the grid from ClassifyCells.
                if (r < 1 || r >= H - 1 || !m_ocean[At(c, r)] || m_g.grid.GetClass(c, r) != kCoastCell)
                    continue;
                // A real shore: land on a side.
                if (!(m_land[At(c + 1, r)] || m_land[At(c - 1, r)] || m_land[At(c, r + 1)] || m_land[At(c, r - 1)]))
                    continue;
                SWorldPos p = GetCellCentre(c, r);
                if (!IsInSeaArea(p, region, 24))
                    continue;
                bool crowded = false;
                for (int o = 0; o < t; ++o) {
                    SWorldPos d = GetAbsDelta(p, m_g.towns[o].position);
                    // Two ports are too close only when they are under 160 units apart on both
                    // axes: 150 across and 170 down is still allowed.
                    crowded |= d.x < 160 && d.y < 160;
                }
                if (crowded)
                    continue;
                int64_t d2 = Dist2(p, want);
                if (!found || d2 < best) {
                    found = true;
                    best = d2;
                    pos = p;
                }
            }
        if (!found)
            return Fail(std::string("no shore for town ") + site.englishName);
        // The anchorage: the nearest open-sea cell in reach, else coast water.
        int tc = GetMapColumn(pos.x), tr = GetMapRow(pos.y);
        SWorldPos anchor;
        // -1 means none found yet. The two classes are tracked apart because open sea wins even
        // when coast water lies nearer.
        int64_t bestSea = -1, bestCoast = -1;
        SWorldPos sea, coast;
        for (int dr = -5; dr <= 5; ++dr)
            for (int dc = -5; dc <= 5; ++dc) {
                int c = Wrap(tc + dc), r = tr + dr;
                // The port's own cell is left out, so the anchorage is always a different cell
                // from the port.
                if ((dr == 0 && dc == 0) || r < 0 || r >= H || !m_ocean[At(c, r)])
                    continue;
                SWorldPos p = GetCellCentre(c, r);
                int64_t d2 = Dist2(p, pos);
                if (m_g.grid.GetClass(c, r) == kSeaCell) {
                    if (bestSea < 0 || d2 < bestSea)
                        bestSea = d2, sea = p;
                } else if (m_g.grid.GetClass(c, r) == kCoastCell && (bestCoast < 0 || d2 < bestCoast)) {
                    bestCoast = d2, coast = p;
                }
            }
        if (bestSea < 0 && bestCoast < 0)
            return Fail(std::string("no anchorage for town ") + site.englishName);
        anchor = bestSea >= 0 ? sea : coast;
        // This is only a first choice of anchorage; PlaceFixedRoutes may replace it for the towns
        // on its routes.
        m_g.towns[t] = {pos, anchor};
        SLatLong ll = GetLatLong(pos);
        Log("town %2d %-18s (%5d,%5d) anchor (%5d,%5d) lat %d lon %d, %d cells from the port", t, site.englishName,
            pos.x, pos.y, anchor.x, anchor.y, ll.latitude, ll.longitude, int(std::sqrt(double(best))) / 16);
    }
    return true;
}

// Water cells in reach of a town's port, nearest first.
std::vector<SWorldPos> Builder::AnchorageChoices(int town) const
{
    // Unlike the choice in PlaceTowns, this offers sea and coast cells alike, up to 120 of them,
    // so that a caller can try them for a clear line of sight.
    SWorldPos pos = m_g.towns[town].position;
    std::vector<std::pair<int64_t, SWorldPos>> choices;
    int tc = GetMapColumn(pos.x), tr = GetMapRow(pos.y);
    for (int dr = -5; dr <= 5; ++dr)
        for (int dc = -5; dc <= 5; ++dc) {
            int c = Wrap(tc + dc), r = tr + dr;
            if ((dr || dc) && r >= 0 && r < H && m_ocean[At(c, r)])
                choices.push_back({Dist2(GetCellCentre(c, r), pos), GetCellCentre(c, r)});
        }
    std::stable_sort(choices.begin(), choices.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<SWorldPos> out;
    for (const auto& c : choices)
        out.push_back(c.second);
    return out;
}

// The routes fixed by hand go straight from junction to junction: their
// towns' anchorages and the junctions not given exactly are chosen near their
// places so that every leg keeps to the water.
bool Builder::PlaceFixedRoutes()
{
    const MapGrid& grid = m_g.grid;
    // Working copy of the given junction places. The search below overwrites entries in it, and
    // the result reaches the routes through m_fixedPlaces.
    std::map<int, SWorldPos> junction;
    std::set<int> movable;
    for (int i = 0; i < g_fixedJunctionCount; ++i) {
        junction[g_fixedJunctions[i].index] = {g_fixedJunctions[i].x, g_fixedJunctions[i].y};
        if (!g_fixedJunctions[i].exact)
            movable.insert(g_fixedJunctions[i].index);
    }
    // Lists the open-water cells round a place, nearest first, so that the first one to pass a
    // test is also the smallest move. Radius 10 covers 21 by 21 cells. The list can be empty, and
    // the loops over it then do nothing.
    auto near = [&](const SWorldPos& seed, int radius) {
        std::vector<std::pair<int64_t, SWorldPos>> v;
        for (int dr = -radius; dr <= radius; ++dr)
            for (int dc = -radius; dc <= radius; ++dc) {
                SWorldPos q = Snap({seed.x + dc * kMapCellSize, seed.y + dr * kMapCellSize});
                if (!grid.IsBlocked(q) && m_ocean[At(GetMapColumn(q.x), GetMapRow(q.y))])
                    v.push_back({Dist2(q, seed), q});
            }
        std::stable_sort(v.begin(), v.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<SWorldPos> out;
        for (const auto& e : v)
            out.push_back(e.second);
        return out;
    };
    // A town's anchorage that sees the given point.
    auto anchorageSeeing = [&](int town, const SWorldPos& p, SWorldPos* out) {
        // The present anchorage is tried first, so a town that already has a clear line keeps the
        // place it was given.
        if (grid.IsLegClear(m_g.towns[town].anchorage, p)) {
            *out = m_g.towns[town].anchorage;
            return true;
        }
        for (const SWorldPos& a : AnchorageChoices(town))
            if (grid.IsLegClear(a, p)) {
                *out = a;
                return true;
            }
        return false;
    };
    // Bristol from junction 0 and Nantes from junction 2.
    SWorldPos a;
    // These two anchorages must suit junctions 0 and 2 as they are given; no other place is tried
    // for those junctions.
    if (!anchorageSeeing(1, junction[0], &a))
        return Fail("Bristol has no anchorage in sight of junction 0");
    m_g.towns[1].anchorage = a;
    if (!anchorageSeeing(4, junction[2], &a))
        return Fail("Nantes has no anchorage in sight of junction 2");
    m_g.towns[4].anchorage = a;
    // Junction 3 sees London and Bruges; 129 sees 3 and 1; 130 sees 129 and 0.
    bool done = false;
    // Three nested searches, one for each junction that may shift. Each level checks its legs to
    // points already settled before going deeper, which prunes most of the work. The first full
    // match wins, so junction 3 stays as near its place as it can, then 129, then 130.
    for (const SWorldPos& j3 : near(junction[3], 10)) {
        SWorldPos london, bruges;
        if (!anchorageSeeing(0, j3, &london) || !anchorageSeeing(3, j3, &bruges))
            continue;
        for (const SWorldPos& j129 : near(junction[129], 10)) {
            if (!grid.IsLegClear(j3, j129) || !grid.IsLegClear(j129, junction[1]))
                continue;
            for (const SWorldPos& j130 : near(junction[130], 8))
                if (grid.IsLegClear(j129, j130) && grid.IsLegClear(j130, junction[0])) {
                    // Anchorages and junctions are written only when the whole chain fits, so a
                    // failed attempt leaves nothing half changed for the next one.
                    m_g.towns[0].anchorage = london;
                    m_g.towns[3].anchorage = bruges;
                    junction[3] = j3;
                    junction[129] = j129;
                    junction[130] = j130;
                    done = true;
                    break;
                }
            if (done)
                break;
        }
        if (done)
            break;
    }
    if (!done)
        return Fail("the Channel routes find no clear way");
    // Only junctions not given exactly are handed on. AssignJunctionCounts uses the table's own
    // position for those missing here.
    for (auto& [id, pos] : junction)
        if (movable.count(id))
            m_fixedPlaces[id] = pos;
    return true;
}

// ---- sea paths

// A* over water cells (sides and corners; a corner only between two water
// sides), dearer near the shore so that lanes keep to open water.
bool Builder::FindPath(const SWorldPos& from, const SWorldPos& to, std::vector<SWorldPos>& path, double* length)
{
    const size_t n = size_t(W) * H;
    // The search arrays are made on first use and kept for later searches.
    if (m_cost.size() != n) {
        m_cost.assign(n, 0);
        m_parent.assign(n, -1);
        m_stamp.assign(n, 0);
    }
    ++m_generation;
    int sc = GetMapColumn(from.x), sr = GetMapRow(from.y), gc = GetMapColumn(to.x), gr = GetMapRow(to.y);
    // An end outside the joined ocean means no path, without searching.
    if (!Passable(sc, sr) || !Passable(gc, gr))
        return false;
    // Lower bound on the remaining cost: diagonal steps at 14, the rest at 10, the shorter way
    // round the world. For 5 columns and 2 rows it is 50 + 8 = 58, that is two diagonals and three
    // straight steps. Since the cheapest step costs just that, it is never too high, which keeps
    // the paths cheapest.
    auto heuristic = [&](int c, int r) {
        int dc = std::abs(c - gc);
        dc = std::min(dc, W - dc);
        int dr = std::abs(r - gr);
        return uint32_t(10 * std::max(dc, dr) + 4 * std::min(dc, dr));
    };
    using Node = std::pair<uint32_t, uint32_t>; // f, cell
    std::priority_queue<Node, std::vector<Node>, std::greater<Node>> open;
    size_t s = At(sc, sr), goal = At(gc, gr);
    m_stamp[s] = m_generation;
    m_cost[s] = 0;
    m_parent[s] = -1;
    open.push({heuristic(sc, sr), uint32_t(s)});
    size_t expanded = 0;
    static const int kDc[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static const int kDr[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!open.empty()) {
        auto [f, cell] = open.top();
        open.pop();
        int c = int(cell % W), r = int(cell / W);
        // The queue cannot lower an entry's cost, so a better way to a cell is pushed as a second
        // entry. When the older one comes up, its cost is above the stored one and it is skipped.
        if (f - heuristic(c, r) > m_cost[cell])
            continue;
        // The search ends when the goal is taken out, not when it is first reached, as a cheaper
        // way may still turn up in between.
        if (cell == goal)
            break;
        // Bounds the time of one search; a pair that goes past it counts as having no path.
        if (++expanded > 4000000)
            return false;
        for (int k = 0; k < 8; ++k) {
            int nc = Wrap(c + kDc[k]), nr = r + kDr[k];
            if (!Passable(nc, nr))
                continue;
            if (k >= 4 && (!Passable(c + kDc[k], r) || !Passable(c, nr)))
                continue;
            static const uint32_t kNearLand[5] = {8, 8, 4, 2, 1};
            // The factor falls with distance from land: a straight step costs 80 beside the shore,
            // 40 and 20 farther out, and 10 from four cells on. A lane thus goes a fair way round
            // to stay offshore, yet can still pass a narrow strait. Lowering a factor below 1
            // would break the heuristic's bound.
            uint32_t step = (k >= 4 ? 14 : 10) * kNearLand[m_shore[At(nc, nr)]];
            size_t next = At(nc, nr);
            uint32_t cost = m_cost[cell] + step;
            if (m_stamp[next] == m_generation && m_cost[next] <= cost)
                continue;
            m_stamp[next] = m_generation;
            m_cost[next] = cost;
            m_parent[next] = int32_t(cell);
            open.push({cost + heuristic(nc, nr), uint32_t(next)});
        }
    }
    if (m_stamp[goal] != m_generation)
        return false;
    path.clear();
    // Follows the parents back from the goal until the start's -1, so the list comes out backwards
    // and is turned round after.
    for (int32_t cell = int32_t(goal); cell >= 0; cell = m_parent[size_t(cell)])
        path.push_back(GetCellCentre(cell % W, cell / W));
    std::reverse(path.begin(), path.end());
    // The ends become the exact points asked for in place of their cell centres, before the length
    // is measured. That length is in world units and leaves out the shore factors, so it can be
    // compared with straight distances.
    path.front() = from;
    path.back() = to;
    double len = 0;
    for (size_t i = 1; i < path.size(); ++i)
        len += Dist(path[i - 1], path[i]);
    *length = len;
    return true;
}

// The fewest straight legs along a path: from the points in sight of the
// last turn, the next turn is the one that sees farthest along the path.
std::vector<SWorldPos> Builder::Simplify(const std::vector<SWorldPos>& path)
{
    const MapGrid& grid = m_g.grid;
    const std::vector<SWorldPos>& pts = path;
    // The path must hold at least one point, as an empty one would wrap this to a huge number.
    // FindPath gives at least one when it succeeds.
    const size_t last = pts.size() - 1;
    // The farthest point in sight of each point (sight taken as unbroken).
    std::vector<size_t> reach(pts.size());
    for (size_t i = 0; i < last; ++i) {
        size_t j = i + 1, step = 1;
        // Steps double while the line stays clear, then halve to close in. With sight as far as i
        // + 6, it accepts i + 2 and i + 4, refuses i + 8, then accepts i + 6 and refuses i + 7.
        // This takes far fewer sight tests than going point by point.
        while (j + step <= last && grid.IsLegClear(pts[i], pts[j + step])) {
            j += step;
            step *= 2;
        }
        for (; step > 0; step /= 2)
            if (j + step <= last && grid.IsLegClear(pts[i], pts[j + step]))
                j += step;
        reach[i] = j;
    }
    reach[last] = last;
    std::vector<SWorldPos> turns;
    size_t at = 0;
    // Every point reaches at least the next one, so the point at the edge of sight always sees
    // farther and the walk moves on. The cap stops very winding paths after 13 turns.
    while (reach[at] < last && turns.size() <= 12) {
        size_t best = at + 1;
        for (size_t j = at + 1; j <= reach[at]; ++j)
            if (reach[j] > reach[best])
                best = j;
        turns.push_back(pts[best]);
        at = best;
    }
    // Two turns in a row become one where a single corner off the path sees
    // both neighbours: first where the two legs' lines meet, then near it.
    for (bool merged = true; merged && turns.size() >= 2;) {
        merged = false;
        // After a merge the scan starts again from the first turn, since the neighbours have
        // changed. Each merge removes one turn, so the outer loop ends.
        for (size_t k = 0; k + 1 < turns.size() && !merged; ++k) {
            SWorldPos a = k == 0 ? path.front() : turns[k - 1];
            SWorldPos b = k + 2 < turns.size() ? turns[k + 2] : path.back();
            // Work in a frame where a is the origin (the map wraps).
            SWorldPos u = GetDelta(a, turns[k]), v = GetDelta(a, turns[k + 1]), w = GetDelta(a, b);
            double d1x = u.x, d1y = u.y, d2x = v.x - w.x, d2y = v.y - w.y;
            double den = d1x * d2y - d1y * d2x;
            std::vector<SWorldPos> centres;
            if (std::abs(den) > 1e-6) {
                // Where the first leg, drawn on from a, meets the last leg, drawn back from b,
                // with t in lengths of the first leg. Take turns at (100,0) and (200,50) and an
                // end at (200,200): den is -15000, the top is -30000, so t is 2 and the corner is
                // (200,0). Lines that are nearly parallel have no usable meeting point and skip
                // this.
                double t = (w.x * d2y - w.y * d2x) / den;
                if (t > 0 && t < 4)
                    centres.push_back({a.x + int32_t(t * d1x), a.y + int32_t(t * d1y)});
            }
            // The point midway between the two turns is the second choice, tried when nothing near
            // the meeting point is clear.
            centres.push_back({a.x + (u.x + v.x) / 2, a.y + (u.y + v.y) / 2});
            double bestLength = 0;
            bool found = false;
            SWorldPos best;
            for (const SWorldPos& centre : centres) {
                // The rows are scanned until one holds a corner that sees both neighbours, and the
                // shortest way within that row is taken.
                for (int dr = -8; dr <= 8 && !found; ++dr)
                    for (int dc = -8; dc <= 8; ++dc) {
                        SWorldPos q = Snap({centre.x + dc * kMapCellSize, centre.y + dr * kMapCellSize});
                        if (q.y < kMapCellSize || q.y >= kWorldHeight - kMapCellSize || grid.IsBlocked(q))
                            continue;
                        double length = Dist(a, q) + Dist(q, b);
                        // The cheap length test comes first, so the two sight tests run only for
                        // corners that would improve the result.
                        if ((!found || length < bestLength) && grid.IsLegClear(a, q) && grid.IsLegClear(q, b)) {
                            found = true;
                            bestLength = length;
                            best = q;
                        }
                    }
                if (found)
                    break;
            }
            if (found) {
                turns[k] = best;
                // The first turn has taken the new corner, so the second goes and the turns after
                // it move down one place.
                turns.erase(turns.begin() + long(k) + 1);
                merged = true;
            }
        }
    }
    return turns;
}

// ---- which towns the routes join

bool Builder::ChooseRoutes()
{
    // Candidates: each town with its nearest towns.
    std::set<std::pair<int, int>> candidates;
    // The lower town number always comes first in a pair, so that the set holds A-B and B-A once.
    // There must be more than 8 towns, as the 8 nearest are read without a check.
    for (int a = 0; a < kTownCount; ++a) {
        std::vector<std::pair<int64_t, int>> near;
        for (int b = 0; b < kTownCount; ++b)
            if (b != a)
                near.push_back({Dist2(m_g.towns[a].anchorage, m_g.towns[b].anchorage), b});
        std::sort(near.begin(), near.end());
        for (int k = 0; k < 8; ++k)
            candidates.insert({std::min(a, near[size_t(k)].second), std::max(a, near[size_t(k)].second)});
    }
    // Fixed pairs join the candidates even when the towns are far apart. Being listed here does
    // not shield them from the tests below; the fixed routes get their own search later.
    for (int i = 0; i < g_fixedRouteCount; ++i)
        candidates.insert({std::min(g_fixedRoutes[i].townA, g_fixedRoutes[i].townB),
                           std::max(g_fixedRoutes[i].townA, g_fixedRoutes[i].townB)});

    struct Candidate {
        int a, b;
        double length, straight;
        std::vector<SWorldPos> path;
        size_t turns;
    };
    std::vector<Candidate> usable;
    std::map<std::pair<int, int>, double> waterLength;
    for (auto [a, b] : candidates) {
        Candidate cand{a, b, 0, Dist(m_g.towns[a].anchorage, m_g.towns[b].anchorage), {}, 0};
        if (!FindPath(m_g.towns[a].anchorage, m_g.towns[b].anchorage, cand.path, &cand.length)) {
            Log("pair %s-%s: no sea path", g_townSites[a].englishName, g_townSites[b].englishName);
            continue;
        }
        // Drops pairs with too much land between them. For a straight distance of 1000 the sea
        // path may be 3000 long; the constant leaves short hops more freedom in proportion.
        if (cand.length > 2.2 * cand.straight + 800) {
            Log("pair %s-%s: the way round is too long", g_townSites[a].englishName, g_townSites[b].englishName);
            continue;
        }
        cand.turns = Simplify(cand.path).size();
        // A route row has room for four junctions, and each turn needs one.
        if (cand.turns > 4) {
            Log("pair %s-%s: %zu turns", g_townSites[a].englishName, g_townSites[b].englishName, cand.turns);
            continue;
        }
        // Only usable pairs are recorded, so the detour test later considers ways through a third
        // town along usable lanes alone.
        waterLength[{a, b}] = cand.length;
        usable.push_back(std::move(cand));
    }
    Log("%zu candidate pairs, %zu usable", candidates.size(), usable.size());

    std::vector<int> degree(kTownCount, 0);
    std::vector<int> component(kTownCount);
    std::iota(component.begin(), component.end(), 0);
    // Finds the group a town belongs to, halving the chain on the way. Two towns with the same
    // result are already joined by routes.
    auto find = [&](int t) {
        while (component[size_t(t)] != t)
            t = component[size_t(t)] = component[size_t(component[size_t(t)])];
        return t;
    };
    std::set<std::pair<int, int>> chosen;
    // The one place where a route is added, which keeps the route list, the chosen pairs, the town
    // degrees and the groups in step. Pass null for a route that is not fixed.
    auto take = [&](const Candidate& c, const SFixedRoute* fixed) {
        Route r;
        r.a = c.a;
        r.b = c.b;
        r.length = c.length;
        r.path = c.path;
        if (fixed) {
            r.number = fixed->route;
            r.fixedCount = true;
            r.count = int(std::count_if(fixed->junctions, fixed->junctions + 4, [](uint8_t j) { return j != kNoJunction; }));
            // These three routes take their junctions straight from the table; other fixed routes
            // take only the number and count and get their junctions from the path.
            r.fixed = fixed->route == 0 || fixed->route == 2 || fixed->route == 7;
        }
        m_routes.push_back(std::move(r));
        chosen.insert({c.a, c.b});
        ++degree[size_t(c.a)];
        ++degree[size_t(c.b)];
        component[size_t(find(c.a))] = find(c.b);
    };
    auto findCandidate = [&](int a, int b) -> const Candidate* {
        for (const Candidate& c : usable)
            if (c.a == std::min(a, b) && c.b == std::max(a, b))
                return &c;
        return nullptr;
    };
    // Fixed routes keep their towns whatever the way round.
    for (int i = 0; i < g_fixedRouteCount; ++i) {
        const SFixedRoute& f = g_fixedRoutes[i];
        int a = std::min(f.townA, f.townB), b = std::max(f.townA, f.townB);
        Candidate cand{a, b, 0, 0, {}, 0};
        if (const Candidate* c = findCandidate(a, b))
            cand = *c;
        else if (!FindPath(m_g.towns[a].anchorage, m_g.towns[b].anchorage, cand.path, &cand.length))
            return Fail("no sea path for fixed route " + std::to_string(f.route));
        take(cand, &f);
    }
    // Holds pointers into usable, which must not grow from here on.
    std::vector<const Candidate*> byLength;
    for (const Candidate& c : usable)
        byLength.push_back(&c);
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](const Candidate* x, const Candidate* y) { return x->length < y->length; });
    // First join every town (shortest links first), then add lanes that are
    // not merely a detour through a third town.
    for (const Candidate* c : byLength)
        if (find(c->a) != find(c->b) && degree[size_t(c->a)] < 8 && degree[size_t(c->b)] < 8)
            take(*c, nullptr);
    for (int t = 1; t < kTownCount; ++t)
        if (find(t) != find(0))
            return Fail(std::string("the routes cannot reach ") + g_townSites[t].englishName);
    // Each round relaxes the test. At 1.25 a lane of length 1000 is dropped if some third town
    // gives a way under 1250; at 1.0 only if that way is under 1000. The most useful lanes thus
    // come first, and later rounds fill up the table.
    for (double slack : {1.25, 1.15, 1.08, 1.0}) {
        for (const Candidate* c : byLength) {
            if (m_routes.size() >= size_t(kRouteCount))
                break;
            // The limit is 7 here against 8 in the joining pass, so extra lanes cannot crowd a
            // town as much as needed links may.
            if (chosen.count({c->a, c->b}) || degree[size_t(c->a)] >= 7 || degree[size_t(c->b)] >= 7)
                continue;
            if (c->length > 1.6 * c->straight + 1200)
                continue; // a lane goes more or less straight between its towns
            bool detour = false;
            for (int k = 0; k < kTownCount && !detour; ++k) {
                auto ak = waterLength.find({std::min(c->a, k), std::max(c->a, k)});
                auto kb = waterLength.find({std::min(c->b, k), std::max(c->b, k)});
                if (k != c->a && k != c->b && ak != waterLength.end() && kb != waterLength.end())
                    detour = ak->second + kb->second < slack * c->length;
            }
            if (!detour)
                take(*c, nullptr);
        }
    }
    // The tables have a fixed number of rows, so both too few and too many routes are a failure.
    if (m_routes.size() != size_t(kRouteCount))
        return Fail("only " + std::to_string(m_routes.size()) + " routes found");
    return true;
}

// ---- junctions

bool Builder::AssignJunctionCounts()
{
    // The given junctions go in first and pinned, so MergeJunctions will neither move them nor
    // join two of them.
    for (int i = 0; i < g_fixedJunctionCount; ++i) {
        const SFixedJunction& f = g_fixedJunctions[i];
        auto placed = m_fixedPlaces.find(f.index);
        m_junctions.push_back({placed != m_fixedPlaces.end() ? placed->second : SWorldPos{f.x, f.y}, true, f.index});
    }
    // Returns the index of a numbered junction, adding an unpinned one at (0,0) when the number is
    // new; the caller then sets its position. It gives an index and not a pointer because the list
    // can move as it grows.
    auto fixedJunction = [&](int id) {
        for (size_t j = 0; j < m_junctions.size(); ++j)
            if (m_junctions[j].fixedId == id)
                return int(j);
        m_junctions.push_back({{0, 0}, false, id});
        return int(m_junctions.size() - 1);
    };
    // The free routes take the counts left over, the longest the most.
    int left[5];
    std::copy(kJunctionCountRoutes, kJunctionCountRoutes + 5, left);
    std::vector<std::vector<SWorldPos>> turns(m_routes.size());
    std::vector<size_t> order;
    for (size_t i = 0; i < m_routes.size(); ++i) {
        turns[i] = Simplify(m_routes[i].path);
        // Fixed routes use up their share first; what remains in left is for the free ones.
        if (m_routes[i].fixedCount)
            --left[m_routes[i].count];
        else
            order.push_back(i);
    }
    // Routes with the most turns come first, so the large counts go where they are needed before
    // mere length earns them.
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        if (turns[x].size() != turns[y].size())
            return turns[x].size() > turns[y].size();
        return m_routes[x].length > m_routes[y].length;
    });
    int k = 4;
    for (size_t i : order) {
        // Counts are handed out from 4 downwards, moving on when one runs out. As the order puts
        // the most turns first, a route that does not fit here could not be helped by later ones
        // either.
        while (k > 0 && left[k] == 0)
            --k;
        if (left[k] == 0 || int(turns[i].size()) > k)
            return Fail("junction counts cannot be met");
        m_routes[i].count = k;
        --left[k];
    }
    // Each route's junctions: its turning points, then the longest legs split
    // until it has its count.
    for (size_t i = 0; i < m_routes.size(); ++i) {
        Route& r = m_routes[i];
        const SFixedRoute* fixed = nullptr;
        for (int f = 0; f < g_fixedRouteCount; ++f)
            if (g_fixedRoutes[f].route == r.number)
                fixed = &g_fixedRoutes[f];
        // These routes have no turns worked out from a path; their junctions are looked up by
        // number in table order.
        if (r.fixed) {
            for (int s = 0; s < r.count; ++s)
                r.junctions.push_back(fixedJunction(fixed->junctions[s]));
            continue;
        }
        // The anchorages are put at both ends so that legs to the towns can be split too. They are
        // not junctions, hence the "- 2" and the loop from 1 below.
        std::vector<SWorldPos> pts{m_g.towns[r.a].anchorage};
        pts.insert(pts.end(), turns[i].begin(), turns[i].end());
        pts.push_back(m_g.towns[r.b].anchorage);
        if (int(turns[i].size()) > r.count)
            return Fail("route between " + std::string(g_townSites[r.a].englishName) + " and " +
                        g_townSites[r.b].englishName + " needs more junctions than it may have");
        // Each round adds one point to the longest leg, so a route with one turn and a count of 3
        // is split twice.
        while (int(pts.size()) - 2 < r.count) {
            size_t longest = 0;
            double best = -1;
            for (size_t s = 0; s + 1 < pts.size(); ++s)
                if (Dist(pts[s], pts[s + 1]) > best)
                    best = Dist(pts[s], pts[s + 1]), longest = s;
            SWorldPos d = GetDelta(pts[longest], pts[longest + 1]);
            bool split = false;
            // The middle is tried first, then points ever farther from it to either side. Round
            // each, rings of up to 3 cells are searched outwards until both new legs are clear;
            // splitting must not turn a clear leg into a blocked one.
            for (double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8}) {
                for (int ring = 0; ring <= 3 && !split; ++ring)
                    for (int dr = -ring; dr <= ring && !split; ++dr)
                        for (int dc = -ring; dc <= ring && !split; ++dc) {
                            if (std::max(std::abs(dr), std::abs(dc)) != ring)
                                continue;
                            SWorldPos m = Snap({pts[longest].x + int32_t(d.x * t) + dc * kMapCellSize,
                                                pts[longest].y + int32_t(d.y * t) + dr * kMapCellSize});
                            if (!m_g.grid.IsBlocked(m) && m_g.grid.IsLegClear(pts[longest], m) &&
                                m_g.grid.IsLegClear(m, pts[longest + 1])) {
                                pts.insert(pts.begin() + long(longest) + 1, m);
                                split = true;
                            }
                        }
                if (split)
                    break;
            }
            if (!split)
                return Fail("cannot split a leg near " + std::string(g_townSites[r.a].englishName));
        }
        for (size_t s = 1; s + 1 < pts.size(); ++s) {
            // The fixed numbers run from the fixed town A.
            size_t slot = fixed && fixed->townA != r.a ? pts.size() - 1 - s : s;
            int id = fixed ? fixed->junctions[slot - 1] : -1;
            if (id >= 0) {
                int j = fixedJunction(id);
                m_junctions[size_t(j)].pos = pts[s];
                r.junctions.push_back(j);
            } else {
                m_junctions.push_back({pts[s], false, -1});
                r.junctions.push_back(int(m_junctions.size() - 1));
            }
        }
    }
    return true;
}

// Junctions near each other become one, so that lanes share their turning
// points, until exactly the table's number are left.
bool Builder::MergeJunctions()
{
    auto alive = [&] {
        return int(std::count_if(m_junctions.begin(), m_junctions.end(), [](const Junction& j) { return j.alive; }));
    };
    // The routes that use each junction. It has to be kept in step with the junction lists in
    // m_routes whenever one junction replaces another, as canMerge looks only at these routes.
    std::vector<std::vector<int>> users(m_junctions.size());
    for (size_t r = 0; r < m_routes.size(); ++r)
        for (int j : m_routes[r].junctions)
            users[size_t(j)].push_back(int(r));
    // The point at a place along a route, where -1 is the anchorage of town A and one past the
    // last junction is that of town B. This lets the legs to the towns be checked like the others.
    auto point = [&](const Route& r, int slot, int replaced, const SWorldPos& with) {
        if (slot < 0)
            return m_g.towns[r.a].anchorage;
        if (slot >= int(r.junctions.size()))
            return m_g.towns[r.b].anchorage;
        int j = r.junctions[size_t(slot)];
        return j == replaced ? with : m_junctions[size_t(j)].pos;
    };
    // Whether junctions p and q can both stand at `at`, for every route that
    // uses either.
    auto canMerge = [&](int p, int q, const SWorldPos& at) {
        for (int j : {p, q})
            for (int ri : users[size_t(j)]) {
                const Route& r = m_routes[size_t(ri)];
                // A route that uses both would pass the merged junction twice, so such a pair is
                // refused.
                if (std::count(r.junctions.begin(), r.junctions.end(), p) +
                        std::count(r.junctions.begin(), r.junctions.end(), q) > 1)
                    return false;
                for (int s = 0; s < int(r.junctions.size()); ++s)
                    if (r.junctions[size_t(s)] == j) {
                        auto pos = [&](int slot) {
                            SWorldPos v = point(r, slot, p, at);
                            return slot >= 0 && slot < int(r.junctions.size()) && r.junctions[size_t(slot)] == q ? at : v;
                        };
                        // Moving the junction changes the legs on both sides of it, and each must
                        // still be clear for every route concerned.
                        if (!m_g.grid.IsLegClear(pos(s - 1), at) || !m_g.grid.IsLegClear(at, pos(s + 1)))
                            return false;
                    }
            }
        return true;
    };
    const int target = kJunctionCount;
    // Pinned junctions that no route uses yet take the nearest junction that
    // can stand there.
    for (size_t p = 0; p < m_junctions.size(); ++p) {
        if (!m_junctions[p].pinned || !users[p].empty())
            continue;
        // Junctions that already have a number are left out, because merging would lose one of the
        // two numbers. If none of the rest can stand here, the junction stays unused and the check
        // at the end reports it.
        std::vector<std::pair<int64_t, int>> near;
        for (size_t q = 0; q < m_junctions.size(); ++q)
            if (q != p && m_junctions[q].alive && !m_junctions[q].pinned && m_junctions[q].fixedId < 0)
                near.push_back({Dist2(m_junctions[p].pos, m_junctions[q].pos), int(q)});
        std::sort(near.begin(), near.end());
        for (auto [d2, q] : near) {
            if (!canMerge(int(p), q, m_junctions[p].pos))
                continue;
            Log("junction %d takes a turn %d units away", m_junctions[p].fixedId, int(std::sqrt(double(d2))));
            m_junctions[size_t(q)].alive = false;
            for (int ri : users[size_t(q)]) {
                // The routes are pointed at p before the user list is cleared; leaving either
                // undone would keep a route on a dead junction or hide it from later checks.
                for (int& j : m_routes[size_t(ri)].junctions)
                    if (j == q)
                        j = int(p);
                users[p].push_back(ri);
            }
            users[size_t(q)].clear();
            break;
        }
    }
    // The reach grows in rounds, so close pairs are merged before distant ones and routes bend as
    // little as possible. It stops as soon as the target is met.
    for (double reach : {300.0, 600.0, 1000.0, 1600.0, 2500.0, 4000.0, 6000.0}) {
        if (alive() <= target)
            break;
        std::vector<std::tuple<int64_t, int, int>> pairs;
        for (size_t p = 0; p < m_junctions.size(); ++p)
            for (size_t q = p + 1; q < m_junctions.size(); ++q) {
                if (!m_junctions[p].alive || !m_junctions[q].alive)
                    continue;
                int64_t d2 = Dist2(m_junctions[p].pos, m_junctions[q].pos);
                // Distances are taken at the start of the round. Positions may shift during it,
                // which is why canMerge checks the real legs again.
                if (d2 <= int64_t(reach * reach))
                    pairs.push_back({d2, int(p), int(q)});
            }
        std::sort(pairs.begin(), pairs.end());
        for (auto [d2, p, q] : pairs) {
            if (alive() <= target)
                break;
            Junction& jp = m_junctions[size_t(p)];
            Junction& jq = m_junctions[size_t(q)];
            // Earlier merges in this round may have used up either junction. Two pinned ones
            // cannot share a place, and two numbered ones cannot share a number.
            if (!jp.alive || !jq.alive || (jp.pinned && jq.pinned) || (jp.fixedId >= 0 && jq.fixedId >= 0))
                continue;
            std::vector<SWorldPos> spots;
            if (jp.pinned)
                spots = {jp.pos};
            else if (jq.pinned)
                spots = {jq.pos};
            else {
                SWorldPos d = GetDelta(jp.pos, jq.pos);
                SWorldPos mid = Snap({jp.pos.x + d.x / 2, jp.pos.y + d.y / 2});
                // The midpoint moves both junctions least, so it is tried before either of the old
                // places. A pinned junction allows only its own place.
                spots = {mid, jp.pos, jq.pos};
            }
            for (const SWorldPos& at : spots) {
                if (!canMerge(p, q, at))
                    continue;
                // q goes into p.
                jp.pos = at;
                // The survivor takes over the pin and the number, so a given place or number
                // outlives the merge whichever index it had.
                jp.pinned |= jq.pinned;
                if (jp.fixedId < 0)
                    jp.fixedId = jq.fixedId;
                jq.alive = false;
                for (int ri : users[size_t(q)]) {
                    for (int& j : m_routes[size_t(ri)].junctions)
                        if (j == q)
                            j = p;
                    users[size_t(p)].push_back(ri);
                }
                users[size_t(q)].clear();
                break;
            }
        }
    }
    // Every live junction must be on a route, because WriteTables gives free numbers only to
    // junctions it meets along the routes.
    for (size_t j = 0; j < m_junctions.size(); ++j)
        if (m_junctions[j].alive && users[j].empty())
            return Fail("junction " + std::to_string(m_junctions[j].fixedId) + " is on no route");
    if (alive() != target)
        return Fail("the routes keep " + std::to_string(alive()) + " junctions");
    return true;
}

// ---- the tables

bool Builder::WriteTables()
{
    // Route numbers: the fixed ones, the rest by their towns.
    std::vector<size_t> free;
    std::vector<bool> numberTaken(kRouteCount, false);
    for (size_t i = 0; i < m_routes.size(); ++i)
        if (m_routes[i].number >= 0)
            numberTaken[size_t(m_routes[i].number)] = true;
        else
            free.push_back(i);
    // Ordering by towns makes the numbers independent of the order in which ChooseRoutes took the
    // routes.
    std::stable_sort(free.begin(), free.end(), [&](size_t x, size_t y) {
        return std::pair(m_routes[x].a, m_routes[x].b) < std::pair(m_routes[y].a, m_routes[y].b);
    });
    int next = 0;
    // Free routes fill the gaps between the fixed numbers: with 0, 2 and 7 taken, the first ones
    // get 1, 3 and 4. free holds indices, so m_routes must not be sorted before this is done.
    for (size_t i : free) {
        while (numberTaken[size_t(next)])
            ++next;
        m_routes[i].number = next++;
    }
    // Some rows name the higher-numbered town first (route 199 among them).
    int reversed = 0;
    for (Route& r : m_routes) {
        if (r.fixed || r.fixedCount) {
            // Puts a fixed route back in the table's own town order, which ChooseRoutes had
            // replaced by lower number first. The junctions turn round with it.
            for (int f = 0; f < g_fixedRouteCount; ++f)
                if (g_fixedRoutes[f].route == r.number && g_fixedRoutes[f].townA != r.a) {
                    std::swap(r.a, r.b);
                    std::reverse(r.junctions.begin(), r.junctions.end());
                }
            reversed += r.a > r.b;
        }
    }
    // Turns round every sixth row from 3 (3, 9, 15 and so on) until the wanted count is reached,
    // which spreads them over the table. Fixed routes are passed over but already counted.
    for (int n = 3; n < kRouteCount && reversed < kReversedRoutes; n += 6)
        for (Route& r : m_routes)
            if (r.number == n && !r.fixedCount && r.a < r.b) {
                std::swap(r.a, r.b);
                std::reverse(r.junctions.begin(), r.junctions.end());
                ++reversed;
            }
    // Junction numbers: the fixed ones, the rest in order of first use.
    std::vector<int> id(m_junctions.size(), -1);
    std::vector<bool> idTaken(kJunctionCount, false);
    // Fixed numbers are reserved before free ones are handed out, so that no number is used twice.
    for (size_t j = 0; j < m_junctions.size(); ++j)
        if (m_junctions[j].alive && m_junctions[j].fixedId >= 0) {
            id[j] = m_junctions[j].fixedId;
            idTaken[size_t(id[j])] = true;
        }
    // Sorting by number makes "first use" follow the rows of the table, so junction numbers also
    // rise roughly with the route numbers.
    std::sort(m_routes.begin(), m_routes.end(), [](const Route& x, const Route& y) { return x.number < y.number; });
    int nextId = 0;
    for (const Route& r : m_routes)
        for (int j : r.junctions)
            if (id[size_t(j)] < 0) {
                // This stays within idTaken because MergeJunctions leaves exactly kJunctionCount
                // live junctions, so there is a free number for each one still without.
                while (idTaken[size_t(nextId)])
                    ++nextId;
                id[size_t(j)] = nextId;
                idTaken[size_t(nextId)] = true;
            }
    // Live junctions and numbers match one to one, so each slot of the table is filled once.
    for (size_t j = 0; j < m_junctions.size(); ++j)
        if (m_junctions[j].alive)
            m_g.junctions[id[j]] = m_junctions[j].pos;
    for (const Route& r : m_routes) {
        uint8_t* row = m_g.routes[r.number];
        row[0] = uint8_t(r.a);
        row[1] = uint8_t(r.b);
        // A row is town A, town B and four junction slots, with kNoJunction after the last one.
        // GetRoutePoints stops at the first such slot, so there must be no gaps.
        for (int s = 0; s < 4; ++s)
            row[2 + s] = s < int(r.junctions.size()) ? uint8_t(id[size_t(r.junctions[size_t(s)])]) : uint8_t(kNoJunction);
    }
    return true;
}

bool Builder::Run(std::string* error)
{
    bool ok = MakeLand();
    if (ok) {
        ClassifyCells();
        // The order matters: ports need the classified grid, fixed routes adjust the anchorages
        // that the paths start from, and junctions need the chosen routes. The chain stops at the
        // first false, so m_error holds that step's message.
        ok = PlaceTowns() && PlaceFixedRoutes() && ChooseRoutes() && AssignJunctionCounts() && MergeJunctions() && WriteTables();
    }
    if (!ok && error)
        *error = m_error;
    return ok;
}

} // namespace

// On failure it returns false, sets error if given, and leaves out partly filled. On success error
// is not touched. Log lines are added to whatever the string already holds.
bool BuildGeography(SGeography& out, std::string* error, std::string* log)
{
    Builder builder(out, log);
    return builder.Run(error);
}

// The first call builds the map and others wait for it, even from other threads. A failure is kept
// too: later calls return null with the same message and do not try again. The map belongs to this
// function, so callers must not delete it.
const SGeography* GetSampleGeography(std::string* error)
{
    static std::once_flag once;
    static std::unique_ptr<SGeography> geography;
    static std::string failure;
    std::call_once(once, [] {
        auto g = std::make_unique<SGeography>();
        if (BuildGeography(*g, &failure))
            geography = std::move(g);
    });
    if (!geography && error)
        *error = failure;
    return geography.get();
}

// The points a ship passes on a route, from anchorage to anchorage. A route with two junctions
// gives four points; a number out of range gives an empty list.
std::vector<SWorldPos> GetRoutePoints(const SGeography& g, int route)
{
    std::vector<SWorldPos> pts;
    if (route < 0 || route >= kRouteCount)
        return pts;
    const uint8_t* row = g.routes[route];
    pts.push_back(g.towns[row[0] % kTownCount].anchorage);
    // Any value from kJunctionCount up ends the list, which covers the kNoJunction filler and
    // keeps the index inside the table.
    for (int s = 2; s < 6 && row[s] < kJunctionCount; ++s)
        pts.push_back(g.junctions[row[s]]);
    pts.push_back(g.towns[row[1] % kTownCount].anchorage);
    return pts;
}

} // namespace geo
