#pragma once
// The trading window: the ships of the player's fleet, the cargo of the
// chosen ship and the loads sold from it, the town's products with what is
// left of them and their prices, and the running totals. Clicking moves
// loads within the window's own deal; settling hands it to the world.
#include "engine/CSurface.h"
#include "platform/Types.h"
#include "town/CTrade.h"
#include "ui/CPushButton.h"
#include "ui/CRepeatButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <memory>

class CSurfaceSpriteModelButton;
class CTradingView;

// A 48 × 48 entry of the window: a ship, a load or a product. Keys: ships
// 0-4, cargo slots 5-9, sold slots 10-14, products 15-19.
class CTradeEntryView : public CSurfaceSpriteView, public virtual CButton {
public:
    explicit CTradeEntryView(CTradingView& window) : m_window(window) {}
    int Create(POINT at, int key, CView* parent);
    // The picture copied in; null leaves the entry empty.
    void SetPicture(CSurfaceBase* picture);
    // Loads and products trigger at once and silently; ships as buttons do.
    void Press(const POINT* point) override;
    void OnHover(int on) override;

protected:
    CTradingView& m_window;
};

class CTradeButtonEntryView : public CTradeEntryView, public CPushButton {
public:
    using CTradeEntryView::CTradeEntryView;
};

// A product: held down, it buys load after load.
class CSpecialProductView : public CTradeEntryView, public CRepeatButton {
public:
    using CTradeEntryView::CTradeEntryView;
};

class CTradingView : public CSurfaceSpriteView, public CTrade {
public:
    static constexpr uint32_t kLayer = 22;
    static constexpr int kWidth = 592;
    static constexpr int kHeight = 320;
    enum Key : int {
        kShipKey = 0,
        kCargoKey = 5,
        kSoldKey = 10,
        kProductKey = 15,
        kModeKey = 21,
        kResetKey = 22,
        kSettleKey = 23,
        kSellAllKey = 24,
        kCancelKey = 25,
    };

    // The window edits a copy of the market's deal.
    explicit CTradingView(const CTrade& deal) : CTrade(deal) {}
    ~CTradingView() override;

    int Create(int town, uint32_t layer, POINT topLeft, int key, CView* parent);
    int IsModal() const override { return 1; }
    CView* GetDefaultFocus() override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int Detach() override;

    void Buy(int entry) { Act([&] { BuyLoad(m_place, entry); }); }
    void ReturnBought(int slot) { Act([&] { ReturnBoughtLoad(m_place, slot); }); }
    void Sell(int slot) { Act([&] { SellLoad(m_place, slot); }); }
    void SellAll() { Act([&] { SellAllLoads(m_place); }); }
    void ReturnSold(int slot) { Act([&] { ReturnSoldLoad(m_place, slot); }); }
    void Reset(int closing);

    void DrawCargoPanel();
    void DrawSoldPanel();
    void DrawProduct(int entry);
    void DrawTotals();

    int GetChosenPlace() const { return m_place; }
    int GetDisplayMode() const { return m_mode; }
    // The tooltip of an entry, null for none.
    const char* GetTip(int key) const;

private:
    template <class F>
    void Act(F move)
    {
        if (m_place == kNoDealPlace)
            return;
        move();
        Redraw();
    }
    int Redraw() override;
    void DrawLine(POINT frame, int lower, const char* text, COLORREF colour);
    void DrawLoadLines(POINT frame, int goods, int grade, int price, int bought, int pricePaid);
    void DrawFrame(int picture, POINT at);
    // The window's own background over the rectangle.
    void ClearToBackground(const RECT& r);
    CTradeEntryView* Entry(int key) const;

    int m_mode = 0;
    int m_place = kNoDealPlace;
    CSurface m_pictures[6];
    CSurface m_buttonPictures[11];
    CTradeEntryView* m_entries[20] = {};
    CSurfaceSpriteModelButton* m_modeButton = nullptr;
    int m_balloonPushed = 0;
};

// The trading window over the deal, modal, until a settlement or a cancel;
// the deal's haggled flag comes back.
int RunTradingWindow(CTrade& deal);
