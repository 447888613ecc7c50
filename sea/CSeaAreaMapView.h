#pragma once
// The map area of the route map: the picture of one sea area (or of the
// whole world) with its route lines and one small button per visible
// town, discovered village and fleet, and on the world map the invisible
// area buttons. It maps world positions onto its 608 x 400 rectangle,
// keeps the fleet markers up to date, shows the tooltip of the object under
// the pointer and, when several towns or fleets lie under a click, asks
// with a small menu which one is meant (the pile).
#include "engine/CSimpleList.h"
#include "engine/CSurface.h"
#include "sea/CSeaAreaMapObjects.h"
#include "ui/CMenuData.h"
#include "ui/CRectView.h"
#include "world/ObjectHandle.h"
#include "world/WorldTables.h"
#include "world/math/SWorldPos.h"

#include <memory>
#include <string>
#include <vector>

class CRouteMap;

// The markers of the route maps.
constexpr const char* kMarkerArchive = "RouteMkr.tv4";
// A picture of the marker archive keyed by its own top-left pixel; 0 when
// it cannot be read.
int LoadMarker(CSurface& surface, int entry);

// The objects under a point, in child order, and the menu that asks which
// one is meant: their names and "취소" last.
class CPileMenuData : public CMenuData {
public:
    std::vector<CSeaAreaMapObject*> objects;
    POINT click{0, 0};

    int GetCount() const override { return int(objects.size()) + 1; }
    const char* GetText(int index) const override;
    int IsEnabled(int index) const override;
    int GetCancelItem() const override { return int(objects.size()); }
    // A staircase down from the click, kept on the screen.
    void GetItemPosition(POINT* out, int visibleIndex, int visibleCount, SIZE itemSize) const override;
};

class CSeaAreaMapView : public CRectView {
public:
    static constexpr RECT kRect{16, 64, 624, 464};

    ~CSeaAreaMapView() override;
    // Over kRect of the parent for the area (0-6, or 7 the world); 0 when
    // the view cannot be made.
    int Create(int area, uint32_t layer, int key, CRouteMap* parent);
    void Release();

    // A world position on the view (its own co-ordinates): the area's
    // rectangle mapped onto 608 x 400; (0, 0) without an area.
    POINT WorldToView(const SWorldPos& pos) const;
    // The fleet markers placed anew: made, moved or removed.
    void UpdateFleets();
    // The routes of a force drawn (26: the player's view).
    void SetRouteForce(int force);
    // Each town marker highlighted where the force (26: the player's) holds
    // a share.
    void HighlightForceTowns(int force);
    // The tooltip of an object (null: hidden) at a screen point.
    void UpdateTooltip(CSeaAreaMapObject* object, const POINT* anchor);
    void ShowPileTooltip(CSeaAreaMapObject* object, const POINT* anchor);
    // The area's name beside the anchor; 8 hides it.
    void ShowAreaName(int area, POINT anchor);
    // The town and fleet markers under the point (the view's co-ordinates).
    void CollectPile(CPileMenuData& pile, POINT point);

    void OnShow() override;
    void OnHide() override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

    int GetArea() const { return m_area; }
    int GetRouteForce() const { return m_routeForce; }
    const CSeaAreaRouteSprite& GetRoutes() const { return m_routes; }
    CSeaAreaFleetView* GetFleetMarker(int fleet) const
    {
        return fleet >= 0 && fleet < kFleetCount ? m_fleetMarkers[fleet] : nullptr;
    }
    CSeaAreaTownView* GetTownMarker(int town) const;
    // The text last shown as the tooltip.
    const std::string& GetTooltip() const { return m_tooltip; }

private:
    RECT AreaRect() const;
    RECT MarkerRect(const SWorldPos& pos) const;
    int IsFleetVisible(const CFleet& fleet, const CFleet* player) const;

    int m_area = 9;
    uint32_t m_layer = 1;
    CRouteMap* m_map = nullptr;
    CSeaAreaRouteSprite m_routes;
    int m_routeForce = kNoForce;
    CSurface m_fleetPictures[8];
    CSurface m_townPictures[2];
    CSurface m_villagePicture;
    CSeaAreaFleetView* m_fleetMarkers[kFleetCount] = {};
    ObjectHandle m_tipObject = kNoHandle;
    int m_tipSeveral = 0;
    int m_pushed = 0;
    std::string m_tooltip;
};
