#pragma once
// The full-screen map of one sea area (or of the whole world) that the
// sea-area scene, the look-only map, the town picker of the fleet orders
// and the market-price map build on. It owns the frame, the texts, the
// neighbour-area buttons, the force selector, the map view and the command
// bar, and turns every click into a command id, which it hands to the
// handler that its subclasses override. A handler returns 1 to keep the
// map running, 0 to close it with the command id as its result.
#include "engine/CSimpleFlatSprite.h"
#include "engine/CSurface.h"
#include "sea/CRouteMapBars.h"
#include "sea/CSeaAreaMapView.h"
#include "ui/CView.h"
#include "world/math/SWorldPos.h"

#include <memory>
#include <string>
#include <vector>

// The command ids of the route map.
enum RouteMapCommand : int {
    kCommandDeck = 0,
    kCommandInformation = 1,
    kCommandCrew = 2,
    kCommandSystem = 3,
    kCommandLeave = 4,
    kCommandSail = 5,
    kCommandFirstNeighbour = 6,
    kCommandWorld = 14,
    kCommandCount = 237,
};

class CRouteMap : public CView {
public:
    CRouteMap();
    ~CRouteMap() override;

    // The view (no parent), the frame, the area and the command bar; 0 when
    // the view cannot be made.
    int Create(int area, uint32_t layer, int key);
    void Destroy();
    // The texts again; the area follows the player's fleet when it left the
    // area's rectangle, else the fleet markers are placed anew.
    void Refresh();
    void RebuildCommandButtons();
    void ChangeArea(int area);
    // The place, location, date and money texts drawn anew.
    void DrawTexts();
    // What a click on the child with that command id does.
    void Dispatch(int command, const STriggerState& trigger);

    virtual void CreateCommandButtons();
    virtual int ShowsMoney() { return 1; }
    virtual int OpenDeck();
    virtual int OpenInformation();
    virtual int OpenCrew();
    virtual int OpenSystemMenu();
    virtual int OnSailCommand() { return 1; }
    virtual int OnPortCommand() { return 0; }
    virtual int SelectArea(int area);
    virtual int OnTown(int town);
    virtual int OnVillage(int village) { return 1; }
    virtual int OnFleet(int fleet);
    virtual int OnForce(int force);
    virtual int IsTownShown(int town, int area);
    virtual int IsFleetShown(int fleet) { return 1; }
    virtual int IsFleetEnabled(int fleet) { return 1; }
    // "name　등" for several objects; a town's or a village's place after
    // a line break.
    virtual std::string GetTooltipText(const CSeaAreaMapObject* object, const CLocator* locator, int several);
    virtual void DecorateTownView(CSeaAreaTownView* town) {}

    int OnDirection(uint32_t input) override;
    CView* GetDefaultFocus() override;
    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int Detach() override;

    int GetArea() const { return m_area; }
    uint32_t GetLayer() const { return m_layer; }
    CSeaAreaMapView* GetMapView() { return m_mapView.get(); }
    CForceSelectView* GetForceSelect() { return m_forceSelect.get(); }
    CNextAreaView* GetNextAreaView() { return m_nextArea.get(); }
    CGeneralCommandView* GetCommandView() { return m_commandView.get(); }
    CSurface* GetFramePicture() { return &m_frame; }
    // The texts shown: place name, location, date.
    const std::string& GetPlaceText() const { return m_placeText; }
    const std::string& GetLocationText() const { return m_locationText; }
    const std::string& GetDateText() const { return m_dateText; }

protected:
    void AddCommandButton(int command, int kind);

private:
    struct STextSprite {
        CSurface surface;
        CSimpleFlatSprite sprite;
    };
    void BuildArea(int area, uint32_t layer);
    void ReleaseArea();
    void DrawLocation();
    void DrawDate();
    void DrawMoney();
    int MakeText(STextSprite& text, POINT at, uint32_t order);

    int m_area = 9;
    std::unique_ptr<CGeneralCommandView> m_commandView;
    std::vector<std::unique_ptr<CView>> m_commandButtons;
    std::unique_ptr<CSeaAreaMapView> m_mapView;
    std::unique_ptr<CNextAreaView> m_nextArea;
    std::vector<std::unique_ptr<CView>> m_nextButtons;
    std::unique_ptr<CForceSelectView> m_forceSelect;
    CSurface m_buttonSurfaces[2];
    CSurface m_frame;
    CSimpleFlatSprite m_frameSprite;
    STextSprite m_place, m_location, m_date, m_money;
    uint32_t m_layer = 1;
    std::string m_placeText, m_locationText, m_dateText;
};

// The sea area of a fleet (70: the player's), of a town and a position:
// the town's region when the position lies in it, else the area found at
// the position; 7 when none.
int GetFleetSeaArea(int fleet);
int GetSeaAreaOfPlace(int town, const SWorldPos& pos);

// The look-only map of the player's sea area, on a sprite layer of its own.
void RunRouteMap();
