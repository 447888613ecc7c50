#pragma once
// What the sea-area map view places on an area picture: the route lines,
// one marker button per town, village and fleet, and the invisible area
// buttons of the world map. A marker's key is its command id on the route
// map: 47 + town, 144 + village, 168 + fleet, 15 + area.
#include "engine/CSolidLineSprite.h"
#include "engine/CSurface.h"
#include "ui/CModelFlatSpriteView.h"
#include "ui/CPushButton.h"

#include <memory>
#include <vector>

class CFleet;
class CTown;
class CVillage;
class CSeaAreaMapView;
class CLocator;
class CObject;

constexpr int kFirstAreaKey = 15;
constexpr int kFirstForceKey = 22;
constexpr int kFirstTownKey = 47;
constexpr int kFirstVillageKey = 144;
constexpr int kFirstFleetKey = 168;
constexpr int kLastFleetKey = 236;

// Whether a key stands for a town or a fleet: the objects that pile.
int IsPileObjectKey(int key);

// The route lines of an area, drawn by the 3D device: one line strip a
// route through its anchorages and junctions, clipped to the rectangle.
class CSeaAreaRouteSprite {
public:
    // The colours: routes closed to the player, and open ones.
    static constexpr COLORREF kClosedColour = MakeColourRef(0, 32, 0);
    static constexpr COLORREF kOpenColour = MakeColourRef(255, 64, 64);

    // The screen rectangle the lines are kept inside.
    int Create(const RECT& rect);
    // The routes with an end in the area, both ends in use: for force 26
    // (the player's view) those closed to the player in dark green, then
    // the open ones in red over them; for another force only the routes
    // open to it, in red. The number drawn; 0 (nothing shown) for area 8.
    int DrawRoutes(int area, int force, uint32_t layer, const RECT& areaRect);
    void Hide();

    struct SLine {
        int route;
        COLORREF colour;
        std::vector<POINT> points; // screen pixels
    };
    // What is shown, in drawing order.
    const std::vector<SLine>& GetLines() const { return m_lines; }
    int IsShown() const { return !m_sprites.empty(); }

private:
    void DrawRoute(int route, const RECT& areaRect, COLORREF colour);

    RECT m_rect{0, 0, 0, 0};
    std::vector<SLine> m_lines;
    std::vector<std::unique_ptr<CSolidLineSprite>> m_sprites;
};

// A marker picture (not owned) shown as a push button.
class CSeaAreaMapObject : public CSimpleFlatSpriteView, public CPushButton {
public:
    // The world record the marker stands for, and the same as a place.
    virtual const CObject* GetObject() const = 0;
    virtual const CLocator* GetLocator() const = 0;
    int IsEnabled() const { return m_enabled; }
    void SetEnabled(int enabled) { m_enabled = enabled; }
    // The map view is asked for the tooltip of the object while the pointer
    // is over the marker.
    void OnHover(int on) override;
    void OnMouseMove(POINT point) override;

protected:
    CSeaAreaMapView* GetMapView() const;

private:
    int m_enabled = 1;
};

class CSeaAreaTownView : public CSeaAreaMapObject {
public:
    ~CSeaAreaTownView() override;
    int GetTownIndex() const { return GetKey() - kFirstTownKey; }
    CTown* GetTown() const;
    const CObject* GetObject() const override;
    const CLocator* GetLocator() const override;
    // Frame 1 of the marker's two when on, frame 0 otherwise.
    void SetHighlight(int on);
    int IsHighlighted() const { return m_highlight; }
    // A sprite (owned) over the marker's top-left + offset with that size,
    // in the marker's layer, shown with the marker.
    void AttachDecoration(std::unique_ptr<CModelFlatSprite> sprite, POINT offset, SIZE size);
    void RemoveDecoration();
    CModelFlatSprite* GetDecoration() const { return m_decoration.get(); }
    void OnShow() override;
    void OnHide() override;
    int Detach() override;

private:
    int m_highlight = 0;
    std::unique_ptr<CModelFlatSprite> m_decoration;
};

class CSeaAreaVillageView : public CSeaAreaMapObject {
public:
    int GetVillageIndex() const { return GetKey() - kFirstVillageKey; }
    CVillage* GetVillage() const;
    const CObject* GetObject() const override;
    const CLocator* GetLocator() const override;
};

class CSeaAreaFleetView : public CSeaAreaMapObject {
public:
    int GetFleetIndex() const { return GetKey() - kFirstFleetKey; }
    CFleet* GetFleet() const;
    const CObject* GetObject() const override;
    const CLocator* GetLocator() const override;
};

// A button over an area's rectangle on the world map; no picture.
class CSeaAreaAreaView : public CPushButton {
public:
    int HasFocusFrame() const override { return 0; }
    int HasHoverFrame() const override { return 0; }
    void OnHover(int on) override;
};
