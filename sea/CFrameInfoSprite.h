#pragma once
// The information panel at the top of the ocean screen's right-hand panel:
// while sailing the date, the fleet's position (when the surveyor can tell
// it), the sea incident, food, water, crew and fatigue; in a battle the
// selected ship's name, type, captain, guns, durability bar and crew.
#include "engine/CFlatSprite.h"
#include "engine/CSurface.h"

#include <memory>

class CShipObject;

// The durability bar's picture (31 sound, 32 damaged, 33 failing) and its
// width in pixels out of `barWidth`.
int GetDurabilityBarEntry(int durability, int maxDurability);
int GetDurabilityBarWidth(int barWidth, int durability, int maxDurability);

class CInfoSurface : public CSurface {
public:
    static constexpr SIZE kSize{144, 190};
    static constexpr int kBarEntries[3] = {31, 32, 33};

    CInfoSurface();
    ~CInfoSurface() override;
    // The surface and the bar pictures; 0 when any cannot be had.
    int Create();
    // The values shown compared with the world's; on a change the panel is
    // written again and 1 returned.
    int Refresh();
    // The battle's choice of ship (null: the player's flagship); each
    // answers whether anything changed.
    int SelectShip(CShipObject* ship);
    int DeselectShip(CShipObject* ship);

    CShipObject* GetSelectedShip() const { return m_ship; }
    int IsPositionKnown() const { return m_positionKnown; }
    int GetFatigueShown() const { return m_fatigue; }

private:
    int RefreshSelected();
    int RefreshFleet();
    void Write();
    void WriteSelected(class CSurfaceTextArea& area);
    void WriteFleet(class CSurfaceTextArea& area);

    int m_redraw = 1;
    int m_fatigue = -1;
    CShipObject* m_ship = nullptr;
    int m_durability = -1;
    int m_crew = -1;
    int m_month = -1;
    int m_day = -1;
    int m_positionKnown = -1;
    int m_longitude = 0;
    int m_latitude = 0;
    int m_incident = -1;
    int m_food = -1;
    int m_water = -1;
    int m_crewTotal = -1;
    std::unique_ptr<CSurface> m_bars[3];
};

class CFrameInfoSprite : public CFlatSimpleSprite {
public:
    static constexpr RECT kRect{496, 0, 640, 190};
    static constexpr uint32_t kOrder = 2;

    CFrameInfoSprite();
    ~CFrameInfoSprite() override;
    int Create(const RECT& rect);
    void Release();
    void Update() override;
    void SelectShip(CShipObject* ship);
    void DeselectShip(CShipObject* ship);
    int Draw(CRenderTarget& target) override;
    CInfoSurface* GetInfo() { return m_info.get(); }

private:
    std::unique_ptr<CInfoSurface> m_info;
};
