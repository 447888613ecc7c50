/*
 * Builds the route lines of a sea area and ties the map's marker buttons to the world records they
 * stand for. A marker stores no record: its index comes from its key, and the record is looked up
 * on request. Hovering goes up to the parent map view, which owns the tooltip. Lines are first
 * collected as screen points and then turned into sprites in the same order.
 */
#include "sea/CSeaAreaMapObjects.h"

#include "engine/Rect.h"
#include "sea/CSeaAreaMapView.h"
#include "world/CFleetElement.h"
#include "world/CTownElement.h"
#include "world/CVillageElement.h"
#include "world/SRoute.h"
#include "world/SeaArea.h"

#include <algorithm>

namespace {

uint32_t ArgbOf(COLORREF c)
{
    // COLORREF has red in its lowest byte while ARGB has blue there, so the channels are placed
    // one by one, with full alpha: (255, 64, 64) becomes 0xFFFF4040.
    return 0xFF000000u | uint32_t(RedOf(c)) << 16 | uint32_t(GreenOf(c)) << 8 | uint32_t(BlueOf(c));
}

} // namespace

int IsPileObjectKey(int key)
{
    // Village keys lie between the two ranges and are left out: 143 is still a town, 144 to 167
    // give 0, and 168 is the first fleet.
    return (key >= kFirstTownKey && key < kFirstVillageKey) || (key >= kFirstFleetKey && key <= kLastFleetKey);
}

// ---- route lines

int CSeaAreaRouteSprite::Create(const RECT& rect)
{
    Hide();
    m_rect = rect;
    return 1;
}

void CSeaAreaRouteSprite::Hide()
{
    m_sprites.clear();
    m_lines.clear();
}

int CSeaAreaRouteSprite::DrawRoutes(int area, int force, uint32_t layer, const RECT& areaRect)
{
    // The old lines go before the area is checked, so an area out of range leaves nothing shown.
    Hide();
    if (area < 0 || area >= kSeaAreaCount)
        return 0;
    std::vector<int> listed;
    for (int r = 0; r < kRouteCount; ++r) {
        const SRoute* route = GetRoute(r);
        if (route && route->AreEndsInUse() && route->IsInRegion(area, 0))
            listed.push_back(r);
    }
    if (force == kNoForce) {
        for (int r : listed)
            if (!GetRoute(r)->IsOpenToPlayer())
                DrawRoute(r, areaRect, kClosedColour);
        for (int r : listed)
            if (GetRoute(r)->IsOpenToPlayer())
                DrawRoute(r, areaRect, kOpenColour);
    } else {
        for (int r : listed)
            if (GetRoute(r)->IsOpenToForce(force))
                DrawRoute(r, areaRect, kOpenColour);
    }
    for (const SLine& line : m_lines) {
        auto sprite = std::make_unique<CSolidLineSprite>();
        sprite->Show(line.points.data(), int(line.points.size()), layer, ArgbOf(line.colour));
        RECT bounds, clipped;
        sprite->GetRect(&bounds);
        // A line wholly outside the rectangle gets empty bounds instead of being dropped, so the
        // sprites stay in step with m_lines and the returned count includes it.
        if (IntersectRects(&bounds, &m_rect, &clipped))
            sprite->SetBounds(clipped);
        else
            sprite->SetBounds(RECT{0, 0, 0, 0});
        m_sprites.push_back(std::move(sprite));
    }
    return int(m_lines.size());
}

// The route must be one that DrawRoutes has listed, since GetRoute's result is used here without a
// null test.
void CSeaAreaRouteSprite::DrawRoute(int route, const RECT& areaRect, COLORREF colour)
{
    SWorldPos positions[kRoutePointSlots];
    const int n = GetRoute(route)->GetPointPositions(positions);
    // Points are mapped into a rectangle of the right size at (0, 0) and then shifted: with m_rect
    // starting at (10, 20), a mapped (50, 25) becomes (60, 45).
    const RECT to{0, 0, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top};
    SLine line{route, colour, {}};
    for (int i = 0; i < n; ++i) {
        POINT p = MapPoint(&areaRect, POINT{positions[i].x, positions[i].y}, &to);
        line.points.push_back(POINT{p.x + m_rect.left, p.y + m_rect.top});
    }
    // A strip needs two points; a route with fewer adds no line and is not counted.
    if (line.points.size() >= 2)
        m_lines.push_back(std::move(line));
}

// ---- markers

CSeaAreaMapView* CSeaAreaMapObject::GetMapView() const { return dynamic_cast<CSeaAreaMapView*>(GetParent()); }

void CSeaAreaMapObject::OnHover(int on)
{
    CPushButton::OnHover(on);
    CSeaAreaMapView* view = GetMapView();
    if (!view)
        return;
    if (on) {
        POINT o = GetScreenOrigin();
        POINT centre{o.x + GetWidth() / 2, o.y + GetHeight() / 2};
        view->UpdateTooltip(this, &centre);
    } else {
        view->UpdateTooltip(nullptr, nullptr);
    }
}

// Markers can overlap, so the number of objects under the pointer may change without leaving this
// one. The request is repeated on each move, and the view ignores it when nothing changed.
void CSeaAreaMapObject::OnMouseMove(POINT point)
{
    CPushButton::OnMouseMove(point);
    if (CSeaAreaMapView* view = GetMapView(); view && IsHovered()) {
        POINT o = GetScreenOrigin();
        POINT centre{o.x + GetWidth() / 2, o.y + GetHeight() / 2};
        view->UpdateTooltip(this, &centre);
    }
}

CSeaAreaTownView::~CSeaAreaTownView() { RemoveDecoration(); }

CTown* CSeaAreaTownView::GetTown() const { return GetTownElement()->GetTown(GetTownIndex()); }
const CObject* CSeaAreaTownView::GetObject() const { return GetTown(); }
const CLocator* CSeaAreaTownView::GetLocator() const { return GetTown(); }

void CSeaAreaTownView::SetHighlight(int on)
{
    m_highlight = on ? 1 : 0;
    SetFrame(m_highlight, 2);
}

void CSeaAreaTownView::AttachDecoration(std::unique_ptr<CModelFlatSprite> sprite, POINT offset, SIZE size)
{
    // Done before the null test, so passing null simply takes the old decoration away.
    RemoveDecoration();
    if (!sprite)
        return;
    m_decoration = std::move(sprite);
    // The place is worked out in screen pixels now, so the marker must already be created at its
    // position.
    POINT o = GetScreenOrigin();
    RECT r{o.x + offset.x, o.y + offset.y, o.x + offset.x + size.cx, o.y + offset.y + size.cy};
    m_decoration->Show(r, GetOrder(), nullptr);
    // A marker decorated before it is shown keeps the sprite hidden until OnShow.
    m_decoration->SetVisible(IsShown());
}

void CSeaAreaTownView::RemoveDecoration()
{
    if (m_decoration) {
        m_decoration->Hide();
        m_decoration.reset();
    }
}

void CSeaAreaTownView::OnShow()
{
    CSeaAreaMapObject::OnShow();
    if (m_decoration)
        m_decoration->SetVisible(1);
}

void CSeaAreaTownView::OnHide()
{
    CSeaAreaMapObject::OnHide();
    if (m_decoration)
        m_decoration->SetVisible(0);
}

int CSeaAreaTownView::Detach()
{
    // The sprite is not a child view, so it has to be taken down separately when the marker leaves
    // its parent.
    RemoveDecoration();
    return CSeaAreaMapObject::Detach();
}

CVillage* CSeaAreaVillageView::GetVillage() const { return GetVillageElement()->GetVillage(GetVillageIndex()); }
const CObject* CSeaAreaVillageView::GetObject() const { return GetVillage(); }
const CLocator* CSeaAreaVillageView::GetLocator() const { return GetVillage(); }

CFleet* CSeaAreaFleetView::GetFleet() const { return GetFleetElement()->GetFleet(GetFleetIndex()); }
const CObject* CSeaAreaFleetView::GetObject() const { return GetFleet(); }
const CLocator* CSeaAreaFleetView::GetLocator() const { return GetFleet(); }

void CSeaAreaAreaView::OnHover(int on)
{
    CPushButton::OnHover(on);
    // Leaving passes 8, which stands for no area and hides the name again. On entering, key 17
    // gives area 2.
    if (auto* view = dynamic_cast<CSeaAreaMapView*>(GetParent()))
        view->ShowAreaName(on ? GetKey() - kFirstAreaKey : 8, GetScreenOrigin());
}
