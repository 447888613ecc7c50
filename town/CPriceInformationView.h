#pragma once
// The market's look at another town: that town's prices for one kind of
// goods at a time, its price rates, its special demands and when each kind
// of goods arrives, bought for a viewing fee.
#include "engine/CSurface.h"
#include "town/CTrade.h"
#include "ui/CSurfaceSpriteView.h"

#include <memory>

class CPerson;
class CSurfaceSpriteModelButton;

constexpr int kPriceCells = 12;

// 0 for the current town, 50 where the player holds a share, else 200.
int GetPriceInformationFee(int town, int currentTown);
// When a kind of goods arrives at the markets; null outside 0-18.
const char* GetArrivalCycleName(int kind);
// The goods of a kind on some market, in goods order, at most 12; their count.
int ListMarketGoodsOfKind(int kind, int out[kPriceCells]);

class CPriceInformationView : public CSurfaceSpriteView, public CTrade {
public:
    static constexpr uint32_t kLayer = 22;
    static constexpr int kWidth = 416;
    static constexpr int kHeight = 384;
    enum Key : int {
        kDemandKey = 19,
        kCloseKey = 21,
        kGoodsKey = 22,
        kLocationKey = 127,
    };

    ~CPriceInformationView() override;

    int Create(int town, int kind, uint32_t layer, int key, CView* parent);
    void Build();
    void ShowGoodsKind(int kind);
    void DrawGoodsPrices(int goods, int cell);
    int IsModal() const override { return 1; }
    CView* GetDefaultFocus() override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int Detach() override;

    int GetDisplayedTown() const { return m_displayed; }
    int GetShownKind() const { return m_kind; }
    // The two lines of a goods cell: the town's selling price (-1 for "－")
    // and what it pays.
    void GetCellPrices(int goods, int* selling, int* buying) const;

private:
    void RemoveCells();

    int m_chosen = kNoTown;
    int m_displayed = kNoTown;
    int m_toggle = 0;
    int m_kind = 0;
    int m_balloonPushed = 0;
    CSurface m_frame;
    CSurface m_background;
    CView* m_cells[kPriceCells] = {};
    CView* m_demandButtons[2] = {};
    CView* m_locationButton = nullptr;
    CSurfaceSpriteView* m_panel = nullptr;
};

// Charges the fee and shows the view for the town, modal; 1 when shown, 0
// when the gold did not reach the fee.
int ShowPriceInformation(int town, const CPerson* speaker);
