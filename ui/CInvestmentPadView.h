#pragma once
// The pad that chooses an amount of gold in whole steps (investments): twenty
// coins, five to a row; choosing coin j lights coins 0 .. j and shows
// (j + 1) steps, never more than the maximum allows.
#include "engine/CSurface.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <memory>

class CLampButton;

class CInvestmentPadView : public CSurfaceSpriteView {
public:
    static constexpr int kStepCount = 20;
    static constexpr int kAcceptKey = 0;
    static constexpr int kCancelKey = 1;
    static constexpr int kFirstStepKey = 2;

    CInvestmentPadView() = default;
    ~CInvestmentPadView() override;

    // The pad at `topLeft` (null: centred across the screen, 16 px from its
    // top) over `maximum` gold in steps of `step`; the first coin chosen.
    int Create(uint32_t step, uint32_t maximum, uint32_t layer, const POINT* topLeft);
    // Coin i, limited to the largest whole number of steps within the maximum.
    void Select(int index);
    int Release() override;

    int GetChosenIndex() const { return m_chosen; }
    int GetLargestIndex() const { return m_largest; }
    // (chosen + 1) × step.
    uint32_t GetAmount() const;
    CLampButton* GetStepButton(int index);

    int IsModal() const override { return 1; }
    int IsDraggable() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    uint32_t m_step = 0;
    int32_t m_chosen = -1;
    int32_t m_largest = 0;
    std::unique_ptr<CSurface> m_litPicture;
};

// The amount the player chose, 0 on cancel; 0 at once (no pad) when the
// step is 0.
uint32_t AskInvestmentAmount(uint32_t step, uint32_t maximum, uint32_t layer);
