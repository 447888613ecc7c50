/*
 * Projects a bent strip of map rows to screen vertices and converts points between the map square
 * and the screen. Build has to come first: it fills the vertices, finds the horizon in them and
 * derives the row table from both, and the mapping, shading and picking then read the result.
 * Mouse queries turn the mouse into a square point once and compare ships, towns and villages with
 * it in map units, not pixels. World positions enter through GetSquarePoint, relative to the
 * player's fleet, so the same place moves in the square as the fleet sails.
 */
#include "sea/C3DMapData.h"

#include "engine/CDInputManager.h"
#include "engine/CInputManager.h"
#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CVillageElement.h"
#include "world/Hero.h"
#include "world/math/SAngle.h"
#include "world/save/SSystemData.h"

#include <algorithm>

namespace {

// The camera: a quarter turn of view from just behind the square's edge.
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 3.0f;
constexpr float kFieldOfView = 90.0f;
// The view's bottom edge at depth 0 for its aspect ratio.
constexpr float kNearEdge = -0.465f;
// A map-square point closer than this (squared, map units) to the mouse is
// under it.
constexpr int kShipReach = 64;
// Squared like the ships' reach: 256 is 16 map units, where 64 is 8.
constexpr int kPlaceReach = 256;
constexpr int kFogIncident = 7;
constexpr int kLookoutCabin = 1;
constexpr int kNoFreeCabin = 32;
constexpr int kNamelessCommander = 197;

// The player's fleet, whose position is the square's reference.
const CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }

// The cast cuts toward zero, so this rounds to the nearest whole number for values that are not
// negative.
int RoundToInt(float v) { return int(v + 0.5f); }

// Row-vector times matrix.
void Transform(const D3DMatrix& m, const float in[3], float out[4])
{
    // The input's w is taken as 1. The output's w is left undivided for the caller, who has to
    // test it before dividing.
    out[0] = in[0] * m._11 + in[1] * m._21 + in[2] * m._31 + m._41;
    out[1] = in[0] * m._12 + in[1] * m._22 + in[2] * m._32 + m._42;
    out[2] = in[0] * m._13 + in[1] * m._23 + in[2] * m._33 + m._43;
    out[3] = in[0] * m._14 + in[1] * m._24 + in[2] * m._34 + m._44;
}

// With row vectors the matrix a acts first and b second, hence view before projection in Build.
// Both are read as 16 floats in a row from _11, so the members of D3DMatrix must stay consecutive
// and in row order.
D3DMatrix Multiply(const D3DMatrix& a, const D3DMatrix& b)
{
    const float* x = &a._11;
    const float* y = &b._11;
    D3DMatrix out{};
    float* o = &out._11;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += x[r * 4 + k] * y[k * 4 + c];
            o[r * 4 + c] = sum;
        }
    return out;
}

int SquaredDistance(const float a[2], const POINT& b)
{
    float dx = a[0] - float(b.x), dy = a[1] - float(b.y);
    // The fraction is cut off: 64.9 becomes 64 and still lies within a reach of 64.
    return int(dx * dx + dy * dy);
}

bool InsideSquare(const float p[2])
{
    return p[0] >= 0 && p[0] < C3DMapData::kSquareSize && p[1] >= 0 && p[1] < C3DMapData::kSquareSize;
}

// Unknown to the player: the lookout post is empty or the sea is in fog.
bool HiddenFromLookout()
{
    CFleetElement* fleets = GetFleetElement();
    // Any result but 32 means that a lookout cabin is free, so nobody is keeping watch.
    return fleets->GetPlayerFleetData()->FindFreeCabinOfKind(kLookoutCabin) != kNoFreeCabin ||
           fleets->GetPlayerFleetData()->GetIncident() == kFogIncident;
}

// A town's or a village's marker centre in the square.
void MarkerCentre(const SWorldPos& pos, int half, float out[2])
{
    // The position is taken as the marker's top-left corner; half the marker's size leads to its
    // centre.
    GetSquarePoint(pos.x, pos.y, out);
    out[0] += float(half);
    out[1] += float(half);
}

int TownMarkerHalf(const CTown& town) { return town.IsCity() == 1 ? 24 : 16; }

// Each town the player has visited (towns = true) or each village found,
// in index order, with its marker's centre in the square, until `visit`
// returns true; that place's index, or -1.
template <class Visit>
int FindPlace(bool towns, const Visit& visit)
{
    // The search ends at the first place accepted, so where markers overlap the lowest index wins,
    // not the nearest centre.
    for (int i = 0; i < (towns ? kTownCount : kVillageCount); ++i) {
        float centre[2];
        if (towns) {
            const CTown* town = GetTownElement()->GetTown(i);
            if (!town || !town->IsInUse() || !town->IsVisited())
                continue;
            MarkerCentre(town->GetPosition(), TownMarkerHalf(*town), centre);
            if (visit(i, centre, float(TownMarkerHalf(*town))))
                return i;
        } else {
            const CVillage* village = GetVillageElement()->GetVillage(i);
            if (!village || !village->IsInUse() || !village->IsDiscovered())
                continue;
            MarkerCentre(village->GetPosition(), 16, centre);
            if (visit(i, centre, 16.0f))
                return i;
        }
    }
    return -1;
}

} // namespace

void GetSquarePoint(int32_t worldX, int32_t worldY, float point[2])
{
    const CFleet* fleet = PlayerFleet();
    // Without a player's fleet a default position serves as the reference, so callers need no null
    // check.
    SWorldPos from = fleet ? fleet->GetPosition() : SWorldPos{};
    SWorldPos d = GetDelta(from, SWorldPos{worldX, worldY});
    // A delta of (10, -20) gives the point (138, 172), and a delta of zero the fleet's own (128,
    // 192).
    point[0] = float(d.x + C3DMapData::kFleetX);
    point[1] = float(d.y + C3DMapData::kFleetY);
}

C3DMapData::C3DMapData(const RECT& view) : m_view(view) {}

int C3DMapData::Build(int tilt)
{
    float width = float(m_view.right - m_view.left), height = float(m_view.bottom - m_view.top);
    // Tested before anything is written, since the viewport mapping divides by the width. A failed
    // call here leaves the previous mesh in place.
    if (!(width > 0 && height > 0))
        return 0;
    MakeProjectionMatrix(&m_projection, kNearPlane, kFarPlane, kFieldOfView);
    MakeViewMatrix(&m_viewMatrix, D3DVector{0, 0, -0.5f}, D3DVector{0, 0, 0}, D3DVector{0, 1, 0});
    const D3DMatrix all = Multiply(m_viewMatrix, m_projection);

    // The mesh, from the near row outwards: each step 1/8 long, turning a
    // little for the near rows and sharply for the far ones, which bend
    // down out of sight like the curve of the sea.
    SAngle angle(56 - tilt);
    // The eye is at z -0.5 and looks toward positive z. A tilt of 17 brings the near row to about
    // z -0.35, still in front of the eye, and lowers the starting angle from 56 to 39.
    float y = kNearEdge, z = -float(tilt) / 48.0f;
    for (int i = kRows - 1; i >= 0; --i) {
        for (int side = 0; side < 2; ++side) {
            const float world[3] = {side ? 1.0f : -1.0f, y, z};
            float clip[4];
            Transform(all, world, clip);
            float w = clip[3];
            // A vertex at or behind the eye cannot be projected. Returning here leaves the
            // vertices partly rewritten and the horizon and row table as they were, so the mesh
            // must not be used after a 0.
            if (!(w > 0))
                return 0;
            // The viewport maps x from -1..1 onto the width and y from
            // height/width down to -height/width onto the height.
            float rhw = 1.0f / w;
            plat::TLVertex& v = m_vertices[2 * i + side];
            v.sx = float(m_view.left) + (clip[0] * rhw + 1.0f) * width / 2.0f;
            // In a view 640 x 480 the edge value is 0.75: a projected y of 0.75 lands on the
            // view's top and -0.75 lands 1.5 * 640 / 2 = 480 pixels below it.
            v.sy = float(m_view.top) + (height / width - clip[1] * rhw) * width / 2.0f;
            v.sz = clip[2] * rhw;
            v.rhw = rhw;
            v.diffuse = 0xFFFFFFFF;
            v.specular = 0;
            v.tu = float(side);
            // Mesh row i stands for map row 16 * i: row 12 carries the fleet's 192 and row 16 the
            // near edge, 256.
            v.tv = float(i) / 16.0f;
        }
        // The angle turns before the step is taken. With tilt 0 it runs from 55 down to 47 by row
        // 8, then 37, 27, 17, 7 and below zero, where the sine is negative and y starts to fall.
        // Dividing by 2048 instead of 256 makes the step 1/8 long.
        angle = SAngle(angle.value - (i >= 8 ? 1 : 10));
        y += float(angle.Sin()) / 2048.0f;
        z += float(angle.Cos()) / 2048.0f;
    }
    // The row table starts at the horizon row, so the horizon has to be found first.
    FindHorizon();
    BuildRowTable();
    return 1;
}

void C3DMapData::FindHorizon()
{
    // Out from the near row while each farther row lies higher on the
    // screen; the rows past the turn lie behind the curve.
    m_horizon = kVertexCount - 2;
    // The index is that of a row's left vertex and so stays even. If the very next row is no
    // higher, it remains at 32, which ScreenToSquare takes as no visible sea.
    while (m_horizon > 0 && m_vertices[m_horizon - 2].sy < m_vertices[m_horizon].sy)
        m_horizon -= 2;
}

void C3DMapData::BuildRowTable()
{
    m_rows.clear();
    for (int r = GetHorizonRow(); r < kSquareSize; ++r) {
        // The two corners of one map row: its far left and its near right. The values 256 lie
        // exactly on the mesh's edge and still map.
        POINT a{0, r}, b{kSquareSize, r + 1};
        if (!SquareToScreenInt(&a) || !SquareToScreenInt(&b))
            continue;
        // A far row whose two edges round to the same screen line gets no band. The picture has no
        // gap from that, because the next row begins on the line where this one ended.
        if (a.y < b.y && a.x < b.x)
            m_rows.push_back(SMapRow{r, b.y - a.y, a.x, b.x});
    }
}

int C3DMapData::SetShading(int kind)
{
    // Leaving the vertices white counts as success, so callers need not know the graphics mode.
    if (g_systemData.GetGraphicsMode() != 0)
        return 1;
    int e = 0;
    for (int row = kRows - 1; row >= 0; --row) {
        // Rows 16 to 9 stay clear with e at 0; row 8 gets 64, row 7 128, row 6 192, and from row 5
        // outwards the haze is full at 255.
        if (row <= 8)
            e = std::min(e + 64, 255);
        uint32_t grey = uint32_t(255 - e);
        uint32_t light = uint32_t(7 * e / 8), dark = uint32_t(e / 8);
        // Diffuse dims the texture and specular adds the haze colour on top. With e at 64 the grey
        // is 191, light 56 and dark 8, so kind 2 adds 56 of red but only 8 of green and blue.
        uint32_t r = kind == 1 ? dark : light, gb = kind == 0 ? light : dark;
        for (int side = 0; side < 2; ++side) {
            plat::TLVertex& v = m_vertices[2 * row + side];
            v.diffuse = 0xFF000000 | grey << 16 | grey << 8 | grey;
            v.specular = r << 16 | gb << 8 | gb;
        }
    }
    return 1;
}

// A horizon index of 8 is mesh row 4, whose tv of 0.25 gives map row 64.
int C3DMapData::GetHorizonRow() const { return int(m_vertices[m_horizon].tv * 256.0f); }

int C3DMapData::GetHorizonY() const { return RoundToInt(m_vertices[m_horizon].sy); }

int C3DMapData::SquareToScreen(float point[2], float* depth, float* size) const
{
    float a = point[0] / 256.0f, b = point[1] / 256.0f;
    // Only the sides and the far edge are limits. Points nearer than the near row are accepted and
    // extrapolated, and points behind the horizon are mapped too, so a caller that must leave
    // those out has to compare with GetHorizonRow.
    if (a < m_vertices[0].tu || a > m_vertices[1].tu || b < m_vertices[0].tv)
        return 0;
    // The strip between rows i and i + 1 that holds b; beyond the near row
    // the last strip goes on.
    int i = 0;
    // A point exactly on a row belongs to the strip before it: 192 is b = 0.75, the loop stops at
    // i = 11 and f becomes 1.
    while (i < kRows - 2 && b > m_vertices[2 * (i + 1)].tv)
        ++i;
    const plat::TLVertex &l0 = m_vertices[2 * i], &r0 = m_vertices[2 * i + 1];
    const plat::TLVertex &l1 = m_vertices[2 * i + 2], &r1 = m_vertices[2 * i + 3];
    float f = (b - l0.tv) / (l1.tv - l0.tv), g = 1.0f - f;
    float x = g * (a * r0.sx + (1 - a) * l0.sx) + f * (a * r1.sx + (1 - a) * l1.sx);
    float y = g * l0.sy + f * l1.sy;
    if (depth)
        *depth = g * l0.rhw + f * l1.rhw;
    if (size) {
        // The strip's width on the screen at this depth stands for 256 map units. Where it is 512
        // pixels wide a size of 16 becomes 32, and at b = 0.5 the extra factor 0.75 leaves 24.
        float s = (f * (r1.sx - l1.sx) + g * (r0.sx - l0.sx)) * *size / 256.0f;
        // Far objects shrink faster than the strip: a quarter at the far edge.
        if (b < 0.75f)
            s *= b + 0.25f;
        *size = s;
    }
    point[0] = x;
    point[1] = y;
    return 1;
}

int C3DMapData::SquareToScreenInt(POINT* point) const
{
    float p[2] = {float(point->x), float(point->y)};
    if (!SquareToScreen(p, nullptr, nullptr))
        return 0;
    point->x = int(p[0] + 0.5f);
    point->y = int(p[1] + 0.5f);
    return 1;
}

int C3DMapData::ScreenToSquare(float point[2]) const
{
    float sx = point[0], sy = point[1];
    // The horizon row is the near row only for a mesh with nothing to see.
    if (m_horizon >= kVertexCount - 2 || sy < m_vertices[m_horizon].sy || sy > m_vertices[kVertexCount - 2].sy)
        return 0;
    int h = m_horizon;
    // Stopping at 30 keeps the pair h + 2 and h + 3 within the 34 vertices.
    while (h < kVertexCount - 4 && sy > m_vertices[h + 2].sy)
        h += 2;
    const plat::TLVertex &l0 = m_vertices[h], &r0 = m_vertices[h + 1];
    const plat::TLVertex &l1 = m_vertices[h + 2], &r1 = m_vertices[h + 3];
    // Rows from the horizon on lie lower on the screen one after the other,
    // so the row pair is never flat.
    float f = (sy - l0.sy) / (l1.sy - l0.sy), g = 1.0f - f;
    float left = g * l0.sx + f * l1.sx, right = g * r0.sx + f * r1.sx;
    // Both edges are taken at the mouse's own height, as the strip narrows with distance. Left of
    // the strip the result is negative, right of it above 256.
    point[0] = (sx - left) * 256.0f / (right - left);
    point[1] = (g * l0.tv + f * l1.tv) * 256.0f;
    return 1;
}

int C3DMapData::ScreenToSquareInt(POINT* point) const
{
    float p[2] = {float(point->x), float(point->y)};
    if (!ScreenToSquare(p))
        return 0;
    // x can be negative here, so its half takes the sign: -3.6 becomes -4. y lies between two
    // rows' tv and needs no such care.
    point->x = int(p[0] + (p[0] < 0 ? -0.5f : 0.5f));
    point->y = int(p[1] + 0.5f);
    return 1;
}

// After false the point must not be used: it is either untouched or still holds screen pixels.
bool C3DMapData::MouseOnSquare(POINT* square) const
{
    POINT m = g_inputManager.GetMousePosition();
    if (m.x < m_view.left || m.x >= m_view.right || m.y < m_view.top || m.y >= m_view.bottom)
        return false;
    *square = m;
    return ScreenToSquareInt(square) != 0;
}

int C3DMapData::ShowHoverTip() const
{
    POINT mouse;
    if (!MouseOnSquare(&mouse))
        return 0;
    CBalloon& balloon = g_screenEffect.GetBalloon();
    // The balloon is placed on the object, not on the mouse. A 0, for a point off the mesh or a
    // balloon not shown, lets the search go on to the next candidate.
    auto show = [&](const char* text, const float square[2]) {
        POINT at{int(square[0]), int(square[1])};
        if (!SquareToScreenInt(&at))
            return 0;
        return balloon.ShowText(text, at, 0, 0, uint32_t(-4), nullptr);
    };
    CFleetElement* fleets = GetFleetElement();

    // Ships of the fleets met.
    for (int place = 0; place < 4; ++place) {
        CFleet* fleet = fleets->GetEncounterFleet(place);
        if (!fleet)
            continue;
        for (int slot = 0; slot < kFleetShipPlaces; ++slot) {
            CFleetShip* fleetShip = fleet->GetShipPlace(slot);
            CMobileShip* ship = fleetShip ? fleetShip->GetMobileShip() : nullptr;
            if (!ship || !ship->IsInPlay())
                continue;
            float p[2];
            // Ships keep their position in fine units, while the square is measured in whole map
            // units.
            GetSquarePoint(ship->x / kFineScale, ship->y / kFineScale, p);
            if (!InsideSquare(p) || SquaredDistance(p, mouse) > kShipReach)
                continue;
            const char* text;
            // Ships of the player's own force are named even in fog or without a lookout. For the
            // others, commander 197 shows just the ship's name, a fleet without a force is
            // labelled a pirate, and a force whose leader is not yet known to the player stays
            // hidden behind question marks.
            if (!fleet->IsPlayerForceFleet() && HiddenFromLookout())
                text = Cp949("？？？");
            else if (fleet->GetCommanderIndex() == kNamelessCommander)
                text = ship->GetName();
            else {
                const CForce* force = fleet->GetForce();
                const char* owner = !force ? Cp949("해적")
                                    : force->GetLeaderAcquaintance() > 0 ? force->GetName()
                                                                         : Cp949("？？？");
                text = g_ringStringBuffer.Format("%s\n%s", owner, ship->GetName());
            }
            float at[2] = {p[0], p[1]};
            if (show(text, at))
                return 1;
        }
    }

    // Towns visited, in front of the horizon.
    bool fog = fleets->GetPlayerFleetData()->GetIncident() == kFogIncident;
    int shown = FindPlace(true, [&](int t, const float p[2], float half) {
        // The marker's far edge has to be in front of the horizon, not just its centre: with the
        // horizon at row 64 and a half size of 16, the centre must lie beyond row 80.
        if (!InsideSquare(p) || p[1] - half <= float(GetHorizonRow()) || SquaredDistance(p, mouse) > kPlaceReach)
            return false;
        const CTown* town = GetTownElement()->GetTown(t);
        // Only fog hides a visited town's name; an empty lookout post, which does hide foreign
        // ships and villages, plays no part.
        const char* text = fog ? Cp949("？？？")
                               : g_ringStringBuffer.Format(Cp949("%s  %6s％\n무장도 %8s"), town->GetName(),
                                                           FormatFullWidthNumber(town->GetShare(
                                                               CForceElement::GetPlayerForceIndex())),
                                                           FormatFullWidthNumber(town->GetLevel(1)));
        return show(text, p) != 0;
    });
    if (shown >= 0)
        return 1;

    // Villages found.
    shown = FindPlace(false, [&](int v, const float p[2], float) {
        if (!InsideSquare(p) || SquaredDistance(p, mouse) > kPlaceReach)
            return false;
        const char* text = HiddenFromLookout() ? Cp949("？？？")
                                               : g_ringStringBuffer.Format("%s", GetVillageElement()->GetVillage(v)->GetName());
        return show(text, p) != 0;
    });
    return shown >= 0 ? 1 : 0;
}

CMobileShip* C3DMapData::PickShip() const
{
    POINT mouse;
    if (!MouseOnSquare(&mouse))
        return nullptr;
    CMobileShipElement* ships = GetMobileShipElement();
    // Searches the whole ship list, not just the fleets met as the tooltip does; the lowest index
    // within reach wins.
    for (int i = 0; i < kMobileShipCount; ++i) {
        CMobileShip* ship = ships->GetShip(i);
        if (!ship || !ship->IsInPlay())
            continue;
        float p[2];
        GetSquarePoint(ship->x / kFineScale, ship->y / kFineScale, p);
        // The same limit as the tooltip's, a squared distance of at most 64.
        if (InsideSquare(p) && SquaredDistance(p, mouse) < kShipReach + 1)
            return ship;
    }
    return nullptr;
}

int C3DMapData::PickTown() const
{
    POINT mouse;
    int town = MouseOnSquare(&mouse) ? FindPlace(true, [&](int, const float p[2], float) { return Picks(p, mouse); }) : -1;
    // The search reports a miss as -1, while callers of the class test for kNoTown.
    return town >= 0 ? town : kNoTown;
}

int C3DMapData::PickVillage() const
{
    POINT mouse;
    int village =
        MouseOnSquare(&mouse) ? FindPlace(false, [&](int, const float p[2], float) { return Picks(p, mouse); }) : -1;
    return village >= 0 ? village : kNoVillage;
}

bool C3DMapData::Picks(const float centre[2], const POINT& mouse) const
{
    POINT at{int(centre[0]), int(centre[1])};
    // Only the mapping's success matters here, as a test that the centre is on the mesh; the
    // converted point is dropped.
    return InsideSquare(centre) && SquaredDistance(centre, mouse) <= kPlaceReach && SquareToScreenInt(&at);
}
