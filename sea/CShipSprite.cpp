/*
 * Draws the ships, shells and incident objects of one band of depth, from the far edge towards the
 * viewer, so that nearer things cover farther ones. The near kind covers everything from the
 * horizon row on, the far kind what lies beyond it. The manager supplies positions, pictures and
 * damage figures; Project turns a distance from the fleet into a screen point and size, and Put
 * clips and copies the picture. The near kind also lays the town's damage and the ground objects
 * underneath and advances the damage displays. Create must succeed before numbers can be drawn.
 */
#include "sea/CShipSprite.h"

#include "engine/CDisplayManager.h"
#include "engine/CRenderTarget.h"
#include "engine/Rect.h"
#include "sea/C3DMapData.h"
#include "sea/CDrawShipManager.h"
#include "ui/CScreenEffect.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"
#include "world/Hero.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

constexpr SIZE kNumberSize{36, 12};
constexpr int kBarHalf = 32;
constexpr int kBarInner = CMobileShipInfo::kBarWidth;
constexpr float kShellSize = 5;
constexpr float kSplashSize = 16;
constexpr float kObjectSize = 32;
constexpr float kTownSize = 21;
constexpr float kMarkerSize = 16;
constexpr int kFirstCreature = 34;

const COLORREF kMagenta = MakeColourRef(255, 0, 255);

// The incident objects that stand at a depth among the ships, and those on
// the ground under everything, by sea incident; -1 none.
int DepthObjectType(int incident)
{
    switch (incident) {
    case kIncidentDolphins:
        return 0;
    case kIncidentMermaid:
        return 1;
    case kIncidentWhirlwind:
        return 3;
    default:
        return -1;
    }
}

int GroundObjectType(int incident)
{
    switch (incident) {
    case kIncidentFoam:
        return 2;
    case kIncidentMaelstrom:
        return 4;
    case kIncidentReef:
        return 6;
    case kIncidentIceberg:
        return 5;
    default:
        return -1;
    }
}

// The plain remainder keeps the sign of v: -1 with n = 5 would give -1, and this gives 4.
int PositiveMod(int64_t v, int n) { return int(((v % n) + n) % n); }

// The frame of an incident object `t` steps into the incident; -1 when
// nothing is drawn (the mermaid has gone).
int IncidentObjectFrame(int type, int64_t t)
{
    t = std::max<int64_t>(t, 0);
    switch (type) {
    case 0:
        return PositiveMod(t / 3, 5);
    case 1: {
        int64_t n = t / 6;
        // For 60 steps frames 0 and 1 alternate, then frames 0 to 6 play once at six steps each.
        // Step 59 shows frame 1, step 60 frame 0, step 101 frame 6, and from step 102 on nothing
        // is drawn.
        return n <= 9 ? int(n % 2) : n <= 16 ? int(n - 10) : -1;
    }
    case 2:
    case 3:
    case 4:
        return PositiveMod(t, 3);
    case 5:
    case 6:
        return PositiveMod(t / 2, 3);
    default:
        return -1;
    }
}

// Whether `d` is the depth drawn now; a depth beyond it that is nearer
// than `next` becomes the next one.
bool AtDepth(int32_t d, int32_t depth, int32_t* next)
{
    if (d > depth && d < *next)
        *next = d;
    return d == depth;
}

RECT Centred(int x, int y, float s) { return RECT{int(x - s / 2), int(y - s / 2), int(x + s / 2), int(y + s / 2)}; }

// Where the blink, the hit splash of a ship or town stands: over its middle.
RECT OverMiddle(int x, int y, float s)
{
    // A square of half the size, set mostly above the point: at (100, 100) with size 32 it runs
    // from 92 to 108 across and from 86 to 102 down.
    return RECT{int(x - s / 4), int(y - 7 * s / 16), int(x + s / 4), int(y + s / 16)};
}

} // namespace

CShipSprite::~CShipSprite() { Release(); }

int CShipSprite::Create(const RECT& view)
{
    // Lets go of an earlier creation first, so Create may be called again on a sprite already on
    // the screen.
    Release();
    m_rect = view;
    m_numbers = std::make_unique<CSurface>();
    bool ok = m_numbers->Create(kNumberSize);
    if (ok) {
        // The key is a pixel of the number surface's own format, while black and red are pixels of
        // the display's format, since the bars are filled straight into the target.
        m_key = m_numbers->MakePixel(kMagenta);
        m_numbers->SetColourKey(m_key);
        const CPixelInformation& format = g_displayManager.GetDisplayPixelFormat();
        m_black = format.ColourToPixel(0);
        // A colour reference holds red in its lowest byte, so 255 is full red.
        m_red = format.ColourToPixel(255);
    }
    if (!ok || !AddToScreen(m_kind == kNear ? kNearOrder : kFarOrder)) {
        Release();
        return 0;
    }
    return 1;
}

void CShipSprite::Release()
{
    RemoveFromScreen();
    m_numbers.reset();
}

void CShipSprite::Update()
{
    // Only the near sprite advances the damage displays; if the far one did so too, a manager
    // shared by both would run them at double speed.
    if (m_kind == kNear && m_manager->TickDamage())
        Invalidate();
}

int32_t CShipSprite::GetFirstDepth() const
{
    // Depth is the distance south of the fleet in 1/128 of a square point, so a horizon 10 points
    // north of it gives -1280. The same expression ends the far band in GetLastDepth; the two must
    // stay equal, or objects near the horizon would be drawn twice or not at all.
    return m_kind == kNear ? (m_manager->GetProjection()->GetHorizonRow() - C3DMapData::kFleetY) * 128 : kFarEdge;
}

int32_t CShipSprite::GetLastDepth() const
{
    return m_kind == kNear ? INT32_MAX : (m_manager->GetProjection()->GetHorizonRow() - C3DMapData::kFleetY) * 128;
}

bool CShipSprite::Project(int32_t dx, int32_t dy, float size, SPlace* out) const
{
    // Fine units become square points with the fleet at (kFleetX, kFleetY): a dx of 256 lies two
    // points east of it. The size goes through the projection with the point, so it shrinks or
    // grows with distance. When the projection refuses the point, `out` is left untouched.
    float p[2] = {float(dx) / 128.0f + C3DMapData::kFleetX, float(dy) / 128.0f + C3DMapData::kFleetY};
    float s = size;
    if (!m_manager->GetProjection()->SquareToScreen(p, nullptr, &s))
        return false;
    *out = SPlace{int(p[0]), int(p[1]), s};
    return true;
}

int CShipSprite::Put(CRenderTarget& target, const RECT& clip, const RECT& dst, CSurfaceBase* picture, const RECT* src,
                     bool keyed)
{
    if (!picture || !picture->GetSurface())
        return 0;
    RECT whole{0, 0, picture->GetWidth(), picture->GetHeight()}, cut, from;
    const RECT& source = src ? *src : whole;
    // The visible part of the destination is mapped back to the matching part of the source, so a
    // cut picture keeps its scale instead of being squeezed. A picture 32 wide drawn 64 wide and
    // cut to its left half takes only its first 16 columns.
    if (!ClipRect(&dst, &clip, &cut) || !MapRect(&dst, &cut, &source, &from))
        return 0;
    return target.BltFrom(&cut, picture, &from, kBltWait | (keyed ? uint32_t(kBltKeySource) : 0u));
}

int CShipSprite::Draw(CRenderTarget& target)
{
    RECT clip;
    if (!m_manager || !target.GetClippedUpdateRect(m_rect, &clip))
        return 0;
    const int32_t first = GetFirstDepth(), last = GetLastDepth();
    // The town's figures and the ground objects go first, so that every ship and shell of this
    // sprite covers them.
    if (m_kind == kNear)
        DrawTownAndGround(target, clip);
    // Far to near, one depth at a time: at one depth ships before shells
    // before incident objects, each in index order.
    for (int32_t depth = first; depth < last;) {
        int32_t next = last;
        DrawShips(target, clip, depth, &next);
        DrawShells(target, clip, depth, &next);
        DrawIncidentObjects(target, clip, false, depth, &next);
        depth = next;
    }
    DrawMarker(target, clip);
    return 1;
}

void CShipSprite::DrawShips(CRenderTarget& target, const RECT& clip, int32_t depth, int32_t* next)
{
    for (int i = 0; i < CDrawShipManager::kShips; ++i) {
        CMobileShipInfo& info = m_manager->GetShipInfo(i);
        if (!info.GetPicture() || !AtDepth(info.dy, depth, next))
            continue;
        // A ship that cannot be projected loses its figures and bars too.
        SPlace at;
        if (!Project(info.dx, info.dy, float(info.size), &at))
            continue;
        const float s = at.s;
        // The picture stands five eighths above its sea point and three eighths below: at size 64,
        // 40 pixels up and 24 down.
        RECT dst{int(at.x - s / 2), int(at.y - 5 * s / 8), int(at.x + s / 2), int(at.y + 3 * s / 8)};
        // A ship wholly outside the clip counts as not visible, which suppresses its hit splash
        // and numbers but not its bars.
        bool visible = Put(target, clip, dst, info.GetPicture(), nullptr, true) != 0;
        DrawShipFigures(target, clip, i, at, visible);
    }
}

void CShipSprite::DrawShipFigures(CRenderTarget& target, const RECT& clip, int index, const SPlace& at, bool visible)
{
    CMobileShipInfo& info = m_manager->GetShipInfo(index);
    CShipSurfaceManager& pictures = m_manager->GetPictures();
    const float s = at.s;
    // The blink of state 0 alternates two pictures by phase and shows outside battles too;
    // everything after it needs an active battle.
    if (info.state == 0)
        Put(target, clip, OverMiddle(at.x, at.y, s), pictures.GetStatePicture(info.phase % 2), nullptr, true);
    if (!GetMobileShipElement()->IsBattleActive())
        return;
    const int top = int(at.y - s / 2);
    if (visible && info.hullDamage.value > 0) {
        Put(target, clip, OverMiddle(at.x, at.y, s), pictures.GetHitPicture(info.hullDamage.GetFrame(), info.IsSpecialObject()),
            nullptr, true);
        char text[16];
        // Padded to three characters and placed left of the ship's middle, while the crew loss
        // starts at the middle and runs right, so both can show at once.
        std::snprintf(text, sizeof text, "%3d", info.hullDamage.value);
        DrawNumber(target, clip, text, 1, RECT{at.x - kNumberSize.cx, top, at.x, top + kNumberSize.cy});
    }
    if (visible && info.crewLoss.value > 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", info.crewLoss.value);
        DrawNumber(target, clip, text, 0, RECT{at.x, top, at.x + kNumberSize.cx, top + kNumberSize.cy});
    }
    // The bars show even when the ship itself lies outside the clip.
    const int e = int(at.y + s / 4);
    DrawBar(target, clip, 1, at.x, e, info.GetDurabilityGap(kBarInner), info.GetRecentHullDamage(kBarInner));
    // Kinds from kFirstCreature up have no crew bar; for the others it lies directly under the
    // 8-pixel hull bar.
    if (info.kind < kFirstCreature)
        DrawBar(target, clip, 0, at.x, e + 8, info.GetCrewGap(kBarInner), info.GetRecentCrewLoss(kBarInner));
}

void CShipSprite::DrawBar(CRenderTarget& target, const RECT& clip, int which, int x, int top, int gap, int recent)
{
    Put(target, clip, RECT{x - kBarHalf, top, x + kBarHalf, top + 8}, m_manager->GetPictures().GetBarPicture(which),
        nullptr, false);
    // Emptied from the right end; the latest loss red, left of the rest.
    gap = std::clamp(gap, 0, kBarInner);
    // The gap must be clamped first, because it is the upper limit here and a limit below 0 would
    // make this clamp undefined.
    recent = std::clamp(recent, 0, gap);
    const int right = x + kBarInner / 2;
    // With a gap of 20 and a recent loss of 5, red covers the pixels from 20 to 15 left of the
    // right end and black the last 15. Both leave one row of the bar picture free above and below.
    RECT black{right - gap + recent, top + 1, right, top + 7}, red{right - gap, top + 1, right - gap + recent, top + 7};
    RECT cut;
    if (ClipRect(&black, &clip, &cut))
        target.FillRect(&cut, m_black);
    if (recent > 0 && ClipRect(&red, &clip, &cut))
        target.FillRect(&cut, m_red);
}

void CShipSprite::DrawNumber(CRenderTarget& target, const RECT& clip, const char* text, int font, const RECT& dst)
{
    if (!m_numbers)
        return;
    // All numbers share this one surface. Filling it with the key colour wipes the previous number
    // and keeps the ground transparent, so each number must be copied out before the next is
    // drawn.
    m_numbers->FillRect(nullptr, m_key);
    const POINT origin{0, 0};
    g_screenEffect.DrawDigits(m_numbers.get(), text, font, &origin);
    Put(target, clip, dst, m_numbers.get(), nullptr, true);
}

void CShipSprite::DrawShells(CRenderTarget& target, const RECT& clip, int32_t depth, int32_t* next)
{
    CShipSurfaceManager& pictures = m_manager->GetPictures();
    for (int i = 0; i < CDrawShipManager::kShells; ++i) {
        const CShellInfo& shell = m_manager->GetShellInfo(i);
        // The depth is that of the sea point under the shell, not of its raised picture, so a high
        // shell is still ordered correctly among the ships.
        if (!shell.IsShown() || !AtDepth(shell.dy, depth, next))
            continue;
        SPlace at;
        if (!Project(shell.dx, shell.dy, shell.inFlight ? kShellSize : kSplashSize, &at))
            continue;
        const float s = at.s;
        if (shell.inFlight) {
            // Raised by its height, in shell sizes, so that the arc keeps
            // its shape with the distance.
            RECT dst{int(at.x - s / 2), int(at.y - s * (0.625f + shell.height)), int(at.x + s / 2),
                     int(at.y + s * (0.375f - shell.height))};
            Put(target, clip, dst, pictures.GetShellPicture(), nullptr, true);
        } else {
            RECT dst{int(at.x - s / 2), int(at.y - 5 * s / 8), int(at.x + s / 2), int(at.y + 3 * s / 8)};
            Put(target, clip, dst, pictures.GetSplashPicture(shell.splashFrame), nullptr, true);
        }
    }
}

// With `ground` set, all objects within the band are drawn in one call and `depth` and `next` are
// not used; otherwise only those at `depth` are, and `next` is lowered for the sweep.
void CShipSprite::DrawIncidentObjects(CRenderTarget& target, const RECT& clip, bool ground, int32_t depth,
                                      int32_t* next)
{
    CPlayerFleetData* fleetData = GetFleetElement()->GetPlayerFleetData();
    const int incident = fleetData->GetIncident();
    const int type = ground ? GroundObjectType(incident) : DepthObjectType(incident);
    if (type < 0)
        return;
    // The counts are widened before the subtraction so that an incident time ahead of the step
    // count gives a negative value, which the frame function treats as 0.
    const int f = IncidentObjectFrame(type, int64_t(GetWorld()->GetStepCount()) - int64_t(fleetData->GetIncidentTime()));
    CMobileShipElement* ships = GetMobileShipElement();
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    if (f < 0 || !fleet)
        return;
    const SWorldPos from{fleet->GetPosition().x * kFineScale, fleet->GetPosition().y * kFineScale};
    const int32_t first = GetFirstDepth(), last = GetLastDepth();
    CSurface* picture = m_manager->GetPictures().GetIncidentPicture(type);
    // The frames are 64 x 64 and stacked downwards: frame 2 takes rows 128 to 191.
    const RECT src{0, 64 * f, 64, 64 * f + 64};
    for (int i = 0; i < CMobileShipElement::kDriftingCount; ++i) {
        // Each set bit marks a drifting slot in use; the position in a clear slot is not read.
        if (!(ships->driftMask >> i & 1))
            continue;
        SWorldPos d = GetFineDelta(from, ships->drifting[i]);
        // The ground pass tests the same half-open range as the depth sweep: the first depth
        // belongs to it, the last does not.
        if (ground ? (d.y < first || d.y >= last) : !AtDepth(d.y, depth, next))
            continue;
        SPlace at;
        if (Project(d.x, d.y, kObjectSize, &at))
            Put(target, clip, Centred(at.x, at.y, at.s), picture, &src, true);
    }
}

// The clip is taken by value because it is narrowed below for the ground objects, while Draw goes
// on with the full one.
void CShipSprite::DrawTownAndGround(CRenderTarget& target, RECT clip)
{
    CMobileShipElement* ships = GetMobileShipElement();
    CDamageDisplay& damage = m_manager->GetTownDamage();
    if (ships->IsBattleActive() && ships->fortTown != kNoTown && damage.value > 0) {
        if (const CTown* town = GetTownElement()->GetTown(ships->fortTown)) {
            float p[2];
            GetSquarePoint(town->GetPosition().x, town->GetPosition().y, p);
            // Moves the point from the town's position to its middle, which lies farther in for a
            // city.
            const float half = town->IsCity() == 1 ? 24.0f : 16.0f;
            p[0] += half;
            p[1] += half;
            float s = kTownSize;
            if (m_manager->GetProjection()->SquareToScreen(p, nullptr, &s)) {
                const int x = int(p[0]), y = int(p[1]);
                Put(target, clip, OverMiddle(x, y, s), m_manager->GetPictures().GetHitPicture(damage.GetFrame(), 0),
                    nullptr, true);
                char text[16];
                std::snprintf(text, sizeof text, "%3d", damage.value);
                const int top = int(y - s / 2);
                DrawNumber(target, clip, text, 1, RECT{x - kNumberSize.cx, top, x, top + kNumberSize.cy});
            }
        }
    }
    // The ground's objects lie on the sea below the horizon, under every
    // ship.
    const int horizon = m_manager->GetProjection()->GetHorizonY();
    if (horizon >= clip.bottom)
        return;
    // Cut only after the town's figures are drawn, so these may still reach above the horizon.
    clip.top = std::max<int32_t>(clip.top, horizon);
    int32_t unused = 0;
    DrawIncidentObjects(target, clip, true, 0, &unused);
}

// Drawn last and without a depth test, so the marker lies over everything this sprite has drawn,
// ships nearer to the viewer included.
void CShipSprite::DrawMarker(CRenderTarget& target, const RECT& clip)
{
    CSurface* marker = m_manager->GetMarkerPicture();
    if (!marker)
        return;
    SWorldPos d = GetFineDelta(CDrawShipManager::GetReference(), m_manager->GetMarkerPoint());
    SPlace at;
    if (Project(d.x, d.y, kMarkerSize, &at))
        Put(target, clip, Centred(at.x, at.y, at.s), marker, nullptr, true);
}
