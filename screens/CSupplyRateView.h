#pragma once
// The supply rate window: the share of the fleet's provision stores meant
// for water (40-60 %, food the rest), what that share gives of the
// stores, and how many days the present water and food last the crew.
#include "engine/CSurfaceSprite.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>

class CSupplyRateView : public CSurfaceSpriteView {
public:
    static constexpr int kConfirmKey = 1;
    static constexpr int kCancelKey = 2;
    static constexpr int kRaiseKey = 3;
    static constexpr int kLowerKey = 4;
    static constexpr int kLowest = 40;
    static constexpr int kHighest = 60;

    ~CSupplyRateView() override;

    // The window on the layer with the player's rate (kept within 40-60);
    // 0 when its picture cannot be read.
    int Create(uint32_t layer);
    // Shown, run, hidden: 1 confirmed (the rate stored), 2 cancelled.
    int Run();
    void Close();

    int GetRate() const { return m_rate; }
    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    void DrawTexts();

    int m_rate = kLowest;
    CSurfaceSprite m_texts;
};

// What the window shows: the water and food the rate gives of the
// capacity, and the days the stores last (at most 999).
struct SSupplyRateFigures {
    int water = 0;
    int food = 0;
    int days = 0;
};
SSupplyRateFigures FigureSupplyRate(int rate, int capacity, int water, int food, int crew);

// The window run modally on the layer; the rate is stored only on confirming.
void RunSupplyRate(uint32_t layer);
