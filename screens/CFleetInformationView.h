#pragma once
// The fleet card: a small modal card of one fleet (its name, admiral, ships,
// mission and target town) with buttons for the admiral's panel, the ship
// list and, for a fleet the player may command, its orders. Above the card
// of a commissioned fleet its report of this month's sales, expenses and
// purchases slides out.
#include "engine/CSurfaceSprite.h"
#include "platform/Types.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <memory>

// The report panel, one layer below the card.
class CProxyFleetReportSurfaceSprite : public CSurfaceSprite {
public:
    // The panel of the fleet's report, centred on `centreX` with its top at
    // `top`. 0 when the fleet has no report or the picture cannot be read.
    int Create(int fleet, int centreX, int top, uint32_t layer);
    // Hidden, the picture freed.
    void Remove();
    // Shown above the card (up by its height) or back behind it, 8 px a
    // frame, input suspended meanwhile.
    void SlideOut();
    void SlideIn();

private:
    void Slide(int dy);
};

class CFleetInformationView : public CSurfaceSpriteView {
public:
    static constexpr int kWidth = 336;
    static constexpr int kHeight = 192;
    // The buttons' keys.
    static constexpr int kCommanderKey = 0;
    static constexpr int kShipsKey = 2;
    static constexpr int kOrdersKey = 3;
    static constexpr int kCloseKey = 4;

    CFleetInformationView() = default;
    ~CFleetInformationView() override;

    // The card of fleet 0-68 at `topLeft` (null: centred), its buttons, and
    // for a commissioned fleet the report panel. 0 when it cannot be made.
    int Create(int fleet, int allowOrders, const POINT* topLeft, uint32_t layer);
    // The card's texts drawn again over its picture.
    void Draw();
    // Shown with the report slid out, run until closed, the report slid
    // back and the card hidden.
    void Run();

    int GetFleet() const { return m_fleet; }
    CProxyFleetReportSurfaceSprite* GetReport() const { return m_report.get(); }

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int Detach() override;

private:
    int m_fleet = 70;
    uint32_t m_layer = 0;
    std::unique_ptr<CSurface> m_picture;
    std::unique_ptr<CProxyFleetReportSurfaceSprite> m_report;
};

// The card of the fleet, modal; the orders given through it stay given.
void ShowFleetInformation(int fleet, int allowOrders, const POINT* topLeft, uint32_t layer);
