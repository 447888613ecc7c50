#pragma once
// The ship list: one small card of 88 px a row for each ship, with two
// pages of facts chosen by two tabs (the ship: stores, cabins, crew, guns
// and holds; its fittings: rig, parts, sail power, durability, and its price
// at the shipyard or where it lies). The shipyard offers and takes ships
// through it, the fleet card and the information menu show ships with it,
// and the item screens choose the ship that takes a figurehead.
#include "game/CGameScreens.h"
#include "ui/CTagButtonManager.h"
#include "world/widgets/CSelectObjectView.h"

#include <map>
#include <memory>
#include <vector>

class CShip;

// Draws the card of one ship on the tab the tabs show.
class CSelectShipDrawLine : public COLBDrawLine {
public:
    CSelectShipDrawLine(const CTagButtonManager& tabs, const SSelectShipParams& params);
    void DrawLine(CObject* record, CSurfaceTextArea& area, CSurface& surface, const RECT& rect) override;

    // What the last column of the fittings page says of a ship.
    const char* GetPlaceText(const CShip& ship) const;

private:
    CSurface* Picture(std::map<int, std::unique_ptr<CSurface>>& cache, int key, CSurface* (*make)(int));
    void DrawShipPage(const CShip& ship, CSurfaceTextArea& area, CSurface& surface, POINT at);
    void DrawFittingsPage(const CShip& ship, CSurfaceTextArea& area, CSurface& surface, POINT at);

    const CTagButtonManager& m_tabs;
    CTown* m_town;
    int m_displayOption;
    int m_flagship = 208; // of a fleet not the player's own
    int m_commander = 244;
    std::map<int, std::unique_ptr<CSurface>> m_rows, m_ships, m_figureheads, m_deck, m_cannons, m_goods;
};

// The frame: the close area and the two tabs, which change the page.
class CSelectShipFrameView : public CView {
public:
    static constexpr int kKey = 1;
    static constexpr int kCloseKey = 1;
    static constexpr int kFirstTabKey = 2;

    // Its children were made with new.
    ~CSelectShipFrameView() override { DeleteChildren(); }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    CTagButtonManager& GetTabs() { return m_tabs; }

private:
    CTagButtonManager m_tabs;
};

class CSelectShipView : public CSelectObjectView {
public:
    static constexpr int kRowHeight = 88;
    static constexpr int kVisibleRows = 5;

    CSelectShipView() = default;
    ~CSelectShipView() override;

    // The picker over the ships on the layer; `choose` 0 only looks.
    int Create(SSelectShipParams& params, int choose, uint32_t layer);
    // The row chosen, or -1; the tab last shown goes back into the parameters.
    int Run();
    void Close();

    CSelectShipFrameView* GetFrame() const { return m_frame; }
    CView* GetDefaultFocus() override;
    CView* GetCancelTarget() override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    SSelectShipParams* m_params = nullptr;
    int m_choose = 0;
    std::vector<ObjectHandle> m_handles;
    CSelectShipFrameView* m_frame = nullptr;
    std::unique_ptr<CSelectShipDrawLine> m_drawer;
};

// The list to choose in (a sprite screen of its own): the row chosen, or -1.
int SelectShip(SSelectShipParams& params);
// The same for looking only.
void BrowseShips(SSelectShipParams& params);
// A ship of the player's fleet (without the flagship when `skipFlagship`):
// its record, or 208 when there is none or the player closed the list.
int SelectFleetShip(int firstTab, int skipFlagship);
