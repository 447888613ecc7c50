/*
 * Shows one sea area, or the whole world, as a picture with buttons for villages, areas, fleets
 * and towns laid over it. The picture is painted into the parent's frame picture, and world
 * positions are scaled from the area's rectangle to the view. Create places the markers,
 * UpdateFleets later moves, adds or removes those of fleets, and Release must drop the markers
 * before their pictures. Town and fleet markers under one point form a pile, which decides both
 * the tooltip text and whether a press opens a menu. The chosen object's key then goes up to the
 * route map.
 */
#include "sea/CSeaAreaMapView.h"

#include "engine/CInputManager.h"
#include "engine/Cp949.h"
#include "engine/Rect.h"
#include "sea/CRouteMap.h"
#include "ui/CMenuBaseView.h"
#include "ui/CScreenEffect.h"
#include "world/CFleetElement.h"
#include "world/CTownElement.h"
#include "world/CVillageElement.h"
#include "world/Hero.h"
#include "world/SeaArea.h"

#include <algorithm>

namespace {

constexpr const char* kAreaArchive = "RouteMap.tv4";
// The fleet pictures are eight entries in a row, 4 to 11, for the relation values 0 to 7.
constexpr int kFirstFleetPicture = 4;
constexpr int kPortPicture = 0;
constexpr int kCityPicture = 2;
constexpr int kVillagePicture = 13;
constexpr int kMarkerSize = 16;
constexpr int kSeaCreatureCommander = 197;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

} // namespace

int LoadMarker(CSurface& surface, int entry)
{
    if (!surface.LoadIndexedEntry(kMarkerArchive, entry, entry, 0))
        return 0;
    // The top-left pixel supplies the transparent colour, so a marker picture needs its background
    // there.
    surface.SetColourKey(uint32_t(surface.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    return 1;
}

// ---- pile

const char* CPileMenuData::GetText(int index) const
{
    // The index just past the last object is the cancel item; OnChildTrigger treats it as no
    // choice.
    if (index == int(objects.size()))
        return Cp949("취소");
    if (index < 0 || index > int(objects.size()))
        return "";
    const CObject* object = objects[size_t(index)]->GetObject();
    return object ? object->GetName() : "";
}

int CPileMenuData::IsEnabled(int index) const
{
    // The cancel item has no object to ask and can be chosen at any time.
    if (index < 0 || index >= int(objects.size()))
        return 1;
    return objects[size_t(index)]->IsEnabled();
}

// Items form a staircase, each 16 pixels right of and one item height plus 4 below the one before.
// The start is pulled back so that the last item still fits: three items of 100 by 20 clicked at
// (600, 470) start at (508, 412), and the last covers (540, 460)-(640, 480).
void CPileMenuData::GetItemPosition(POINT* out, int visibleIndex, int visibleCount, SIZE itemSize) const
{
    const int n = visibleCount;
    int x0 = click.x <= 0 ? 0 : std::min<int>(click.x, kScreenWidth - itemSize.cx - 16 * n + 16);
    int y0 = click.y <= 0 ? 0 : std::min<int>(click.y, kScreenHeight + 4 - n * (itemSize.cy + 4));
    // A long pile starts at the top rather than above the screen.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    *out = POINT{x0 + 16 * visibleIndex, y0 + visibleIndex * (itemSize.cy + 4)};
}

// ---- the view

CSeaAreaMapView::~CSeaAreaMapView() { Release(); }

RECT CSeaAreaMapView::AreaRect() const
{
    const SSeaArea* a = GetSeaAreaOrWorld(m_area);
    // Without an area record the rectangle is empty, and the position tests, which leave out the
    // right and bottom edges, then accept no position.
    return a ? RECT{a->left, a->top, a->right, a->bottom} : RECT{0, 0, 0, 0};
}

// The result is relative to the view's own top-left, as child rectangles need; painting into the
// frame picture has to add kRect's corner.
POINT CSeaAreaMapView::WorldToView(const SWorldPos& pos) const
{
    const SSeaArea* a = GetSeaAreaOrWorld(m_area);
    if (!a)
        return POINT{0, 0};
    RECT from = AreaRect(), to{0, 0, GetWidth(), GetHeight()};
    return MapPoint(&from, POINT{pos.x, pos.y}, &to);
}

RECT CSeaAreaMapView::MarkerRect(const SWorldPos& pos) const
{
    POINT p = WorldToView(pos);
    // The square is centred on the position: (100, 50) in the view gives (92, 42)-(108, 58).
    return RECT{p.x - kMarkerSize / 2, p.y - kMarkerSize / 2, p.x + kMarkerSize / 2, p.y + kMarkerSize / 2};
}

int CSeaAreaMapView::Create(int area, uint32_t layer, int key, CRouteMap* parent)
{
    // Release comes first because it resets m_area; run after the assignments below, it would wipe
    // the new area. It also lets Create be called again on a view in use.
    Release();
    m_area = area;
    m_layer = layer;
    m_map = parent;
    if (!CRectView::Create(kRect, key, parent))
        return 0;
    CSurface* frame = parent->GetFramePicture();
    {
        // A picture that cannot be loaded leaves the frame as it was, and the markers are still
        // placed.
        CSurface picture;
        if (picture.LoadLinkEntry(kAreaArchive, area, 0)) {
            RECT src{0, 0, picture.GetWidth(), picture.GetHeight()};
            frame->BltClipped(picture.GetSurface(), 0, kRect, src);
        }
    }
    const RECT areaRect = AreaRect();
    const uint32_t black = frame->MakePixel(MakeColourRef(0, 0, 0));
    CVillageElement* villages = GetVillageElement();
    for (int v = 0; v < kVillageCount; ++v) {
        CVillage* village = villages->GetVillage(v);
        if (!village)
            continue;
        if (village->IsDiscovered()) {
            SWorldPos pos = village->GetPosition();
            if (pos.x < areaRect.left || pos.x >= areaRect.right || pos.y < areaRect.top || pos.y >= areaRect.bottom)
                continue;
            // The picture is loaded for the first village that needs it and then shared by the
            // rest; without it the village gets no marker.
            if (!m_villagePicture.GetSurface() && !LoadMarker(m_villagePicture, kVillagePicture))
                continue;
            auto* marker = new CSeaAreaVillageView;
            marker->Create(&m_villagePicture, layer + 1, MarkerRect(pos), kFirstVillageKey + v, this);
            marker->Show();
        } else if (area == kWholeWorldArea) {
            // Where no village has been found the world map stays dark.
            for (int which = 0; which < 2; ++which) {
                SWorldPos corner, size;
                if (!village->GetMapArea(which, &corner, &size))
                    continue;
                POINT a = WorldToView(corner), b = WorldToView(SWorldPos{corner.x + size.x, corner.y + size.y});
                // The frame picture is painted in the parent's coordinates, hence the shift by
                // kRect's corner.
                RECT r{a.x + kRect.left, a.y + kRect.top, b.x + kRect.left, b.y + kRect.top};
                if (!IsRectEmpty(r))
                    frame->FillRect(&r, black);
            }
        }
    }
    if (area == kWholeWorldArea) {
        for (int a = kSeaAreaCount - 1; a >= 0; --a) {
            const SSeaArea* sea = GetSeaArea(a);
            POINT p0 = WorldToView(SWorldPos{sea->left, sea->top});
            POINT p1 = WorldToView(SWorldPos{sea->right, sea->bottom});
            auto* button = new CSeaAreaAreaView;
            button->CRectView::Create(RECT{p0.x, p0.y, p1.x, p1.y}, kFirstAreaKey + a, this);
            button->Show();
        }
    }
    // The screen rectangle is known only once CRectView::Create has placed the view.
    m_routes.Create(GetScreenRect());
    m_routeForce = kNoForce;
    // Anything that is not a single sea area is passed as 8, for which no lines are drawn.
    m_routes.DrawRoutes(area >= 0 && area < kSeaAreaCount ? area : 8, m_routeForce, layer, areaRect);
    // Has to come before UpdateFleets, whose new markers are given pointers to these pictures.
    for (int r = 0; r < 8; ++r)
        LoadMarker(m_fleetPictures[r], kFirstFleetPicture + r);
    LoadMarker(m_townPictures[0], kPortPicture);
    LoadMarker(m_townPictures[1], kCityPicture);
    UpdateFleets();
    CTownElement* towns = GetTownElement();
    for (int t = 0; t < kTownCount; ++t) {
        CTown* town = towns->GetTown(t);
        if (!town || !parent->IsTownShown(t, area >= 0 && area < kSeaAreaCount ? area : 8))
            continue;
        auto* marker = new CSeaAreaTownView;
        marker->Create(&m_townPictures[town->IsCity() ? 1 : 0], layer + 1, MarkerRect(town->GetPosition()),
                       kFirstTownKey + t, this);
        marker->SetFrame(0, 2);
        parent->DecorateTownView(marker);
        marker->Show();
    }
    // With no force chosen, the towns where the player has a share are lit.
    HighlightForceTowns(kNoForce);
    return 1;
}

void CSeaAreaMapView::Release()
{
    m_routes.Hide();
    UpdateTooltip(nullptr, nullptr);
    // The markers use the pictures without owning them, so they go before the surfaces are
    // released.
    DeleteChildren();
    // These pointed at children just deleted; left set, they would make UpdateFleets move a marker
    // that no longer exists.
    std::fill(std::begin(m_fleetMarkers), std::end(m_fleetMarkers), nullptr);
    for (CSurface& s : m_fleetPictures)
        s.Release();
    for (CSurface& s : m_townPictures)
        s.Release();
    m_villagePicture.Release();
    // OnHide may have popped the balloon already; the flag keeps one pop to one push.
    if (m_pushed) {
        g_screenEffect.GetBalloon().HideAndPop();
        m_pushed = 0;
    }
    Detach();
    m_area = 9;
}

// The order of the tests matters: fleets of the player's side show even while retreating, but a
// retreat hides others, even known ones.
int CSeaAreaMapView::IsFleetVisible(const CFleet& fleet, const CFleet* player) const
{
    if (fleet.IsPlayerFleet() || fleet.IsPlayerForceFleet() || fleet.IsPlayerVassalFleet())
        return 1;
    if (fleet.GetMission() == kMissionRetreat)
        return 0;
    if (fleet.GetFlags() & (CFleet::kKnown | CFleet::kMet))
        return 1;
    // Two fleets outside any town both have kNoTown, so that value is ruled out before the towns
    // are compared.
    return player && fleet.GetTown() != kNoTown && fleet.GetTown() == player->GetTown();
}

void CSeaAreaMapView::UpdateFleets()
{
    const RECT areaRect = AreaRect();
    CFleetElement* fleets = GetFleetElement();
    const CFleet* player = fleets->GetFleet(GetHero());
    for (int f = kFleetCount - 1; f >= 0; --f) {
        CFleet* fleet = fleets->GetFleet(f);
        if (!fleet || !fleet->IsInUse() || fleet->GetCommanderIndex() == kSeaCreatureCommander ||
            !m_map->IsFleetShown(f))
            continue;
        const SWorldPos pos = fleet->GetExactPosition();
        const bool inside =
            pos.x >= areaRect.left && pos.x < areaRect.right && pos.y >= areaRect.top && pos.y < areaRect.bottom;
        // A reference to the array slot, so creating or deleting the marker below updates
        // m_fleetMarkers itself.
        CSeaAreaFleetView*& marker = m_fleetMarkers[f];
        if (inside && IsFleetVisible(*fleet, player)) {
            const RECT r = MarkerRect(pos);
            if (marker) {
                marker->MoveTo(POINT{r.left, r.top});
            } else {
                // The relation indexes the eight pictures, so it is forced into range: 9 would use
                // picture 7.
                const int relation = std::clamp(fleet->GetRelationToPlayer(), 0, 7);
                marker = new CSeaAreaFleetView;
                // Towns and villages are on layer + 1, other fleets on + 2, the player's own on +
                // 3 and the tooltip on + 5.
                marker->Create(&m_fleetPictures[relation], m_layer + (fleet->IsPlayerFleet() ? 3 : 2), r,
                               kFirstFleetKey + f, this);
                marker->Show();
            }
        } else if (marker) {
            marker->Detach();
            delete marker;
            // An empty slot makes a later update build a new marker if the fleet comes into view
            // again.
            marker = nullptr;
        }
        if (marker)
            marker->SetEnabled(m_map->IsFleetEnabled(f));
    }
}

// Searches the children by key; null when the town has no marker on this map.
CSeaAreaTownView* CSeaAreaMapView::GetTownMarker(int town) const
{
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (c->GetKey() == kFirstTownKey + town)
            return dynamic_cast<CSeaAreaTownView*>(c);
    return nullptr;
}

void CSeaAreaMapView::SetRouteForce(int force)
{
    // Create draws the first set of lines itself and records its force, so the lines are rebuilt
    // only when the force really changes.
    if (force == m_routeForce)
        return;
    m_routeForce = force;
    m_routes.Hide();
    m_routes.DrawRoutes(m_area >= 0 && m_area < kSeaAreaCount ? m_area : 8, force, m_layer, AreaRect());
}

void CSeaAreaMapView::HighlightForceTowns(int force)
{
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling()) {
        // Children that are not town markers fail the cast and are passed over.
        auto* marker = dynamic_cast<CSeaAreaTownView*>(c);
        const CTown* town = marker ? marker->GetTown() : nullptr;
        if (!town)
            continue;
        const int share = force == kNoForce ? town->GetPlayerShare() : town->GetShare(force);
        marker->SetHighlight(share > 0);
    }
}

// Takes a point in view coordinates and lists the shown town and fleet markers under it, in child
// order. Disabled ones are included, so the menu can list them too.
void CSeaAreaMapView::CollectPile(CPileMenuData& pile, POINT point)
{
    pile.objects.clear();
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling()) {
        if (!c->IsShown() || !IsPileObjectKey(c->GetKey()))
            continue;
        auto* object = dynamic_cast<CSeaAreaMapObject*>(c);
        if (!object)
            continue;
        POINT o = object->GetOrigin();
        // HitTest works from the marker's own corner: for a marker at (92, 42), the point (100,
        // 50) is tested as (8, 8).
        if (object->HitTest(POINT{point.x - o.x, point.y - o.y}))
            pile.objects.push_back(object);
    }
}

void CSeaAreaMapView::UpdateTooltip(CSeaAreaMapObject* object, const POINT* anchor)
{
    if (object) {
        ShowPileTooltip(object, anchor);
        return;
    }
    // Forgetting the object makes the next hover show the balloon again, even over the same
    // marker.
    m_tipObject = kNoHandle;
    m_tipSeveral = 0;
    m_tooltip.clear();
    g_screenEffect.GetBalloon().Hide();
}

void CSeaAreaMapView::ShowPileTooltip(CSeaAreaMapObject* object, const POINT* anchor)
{
    CPileMenuData pile;
    POINT mouse = g_inputManager.GetMousePosition(), o = GetScreenOrigin();
    // The pile is taken under the pointer, while the balloon is placed at the anchor, usually the
    // marker's centre.
    CollectPile(pile, POINT{mouse.x - o.x, mouse.y - o.y});
    if (!object)
        return;
    const CObject* record = object->GetObject();
    if (!record)
        return;
    // The handle combines class and index, so a town and a fleet with the same index are told
    // apart.
    const ObjectHandle handle = MakeObjectHandle(record->GetClassId(), record->GetIndex());
    const int several = pile.objects.size() > 1;
    // Mouse moves arrive here repeatedly; the text is rebuilt only when the object changes or the
    // pile goes from one to several or back.
    if (handle == m_tipObject && several == m_tipSeveral)
        return;
    m_tipObject = handle;
    m_tipSeveral = several;
    m_tooltip = m_map->GetTooltipText(object, object->GetLocator(), several);
    const RECT clip = GetScreenRect();
    g_screenEffect.GetBalloon().ShowText(m_tooltip.c_str(), anchor ? *anchor : mouse, 0, MakeColourRef(0, 0, 0),
                                         m_layer + 5, &clip);
}

void CSeaAreaMapView::ShowAreaName(int area, POINT anchor)
{
    const SSeaArea* a = GetSeaArea(area);
    // An area without a record, such as the 8 sent when the pointer leaves, takes the name away.
    if (!a) {
        g_screenEffect.GetBalloon().Hide();
        return;
    }
    const RECT clip = GetScreenRect();
    g_screenEffect.GetBalloon().ShowText(a->name, anchor, 2, MakeColourRef(0, 0, 0), m_layer + 5, &clip);
}

void CSeaAreaMapView::OnShow()
{
    // The flag keeps a second show from pushing the balloon's state twice, which a single pop
    // could not undo.
    if (!m_pushed) {
        g_screenEffect.GetBalloon().HideAndPush();
        m_pushed = 1;
    }
}

void CSeaAreaMapView::OnHide()
{
    if (m_pushed) {
        g_screenEffect.GetBalloon().HideAndPop();
        m_pushed = 0;
    }
}

// Village and area keys go straight up to the route map. Town and fleet keys first go through the
// pile under the press, and the map receives the key of the object finally picked, with this view
// as the child.
void CSeaAreaMapView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    CView* parent = GetParent();
    if (!parent)
        return;
    if (!IsPileObjectKey(key)) {
        parent->OnChildTrigger(this, key, trigger);
        return;
    }
    // A press by key looks under the marker itself, a click under the pointer.
    CPileMenuData pile;
    POINT mouse = g_inputManager.GetMousePosition(), o = GetScreenOrigin();
    if (trigger.flag) {
        if (auto* marker = dynamic_cast<CRectView*>(child)) {
            const RECT& r = marker->GetRect();
            // The marker's rectangle is relative to the view, so the view's origin is added: (92,
            // 42)-(108, 58) in a view at (16, 48) gives (116, 98).
            mouse = POINT{o.x + (r.left + r.right) / 2, o.y + (r.top + r.bottom) / 2};
        }
    }
    CollectPile(pile, POINT{mouse.x - o.x, mouse.y - o.y});
    // Also covers an empty pile, when the pointer has already left the marker; the pressed marker
    // then counts. A disabled one ends the press here.
    if (pile.objects.size() < 2) {
        // By key, or a single object under the pointer: the object itself.
        auto* object = dynamic_cast<CSeaAreaMapObject*>(child);
        if (object && object->IsEnabled())
            parent->OnChildTrigger(this, key, trigger);
        return;
    }
    // GetItemPosition starts the menu's staircase from this screen point.
    pile.click = mouse;
    const int chosen = RunMenu(&pile);
    // Cancel has the index size() and a negative result picks nothing; both fail the range test,
    // so no command goes up.
    if (chosen >= 0 && chosen < int(pile.objects.size()))
        parent->OnChildTrigger(this, pile.objects[size_t(chosen)]->GetKey(), trigger);
}
