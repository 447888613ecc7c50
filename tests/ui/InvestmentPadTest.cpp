// The investment pad: the step arithmetic and its limit as a table, and the
// pad worked by the mouse.
#include "tests/ui/WidgetFixture.h"
#include "ui/CInvestmentPadView.h"
#include "ui/CLampButton.h"

#include <string>

using namespace viewtest;

namespace {

class InvestmentPad : public WidgetTest {};

// The centre of coin j of the pad at (208, 16), and of its two buttons.
POINT Coin(int j) { return POINT{208 + 32 + 40 * (j % 5), 16 + 64 + 40 * (j / 5)}; }
constexpr POINT kAccept{208 + 96, 16 + 216};
constexpr POINT kCancel{208 + 176, 16 + 216};

std::string Click(int frame, POINT p)
{
    return std::to_string(frame) + " move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n" +
           std::to_string(frame + 1) + " button down left\n" + std::to_string(frame + 2) + " button up left\n";
}

} // namespace

TEST_F(InvestmentPad, CoinsChooseWholeStepsWithinTheMaximum)
{
    struct Case {
        uint32_t step, maximum;
        int coin;     // chosen, 0-19
        int chosen;   // after the limit
        uint32_t amount;
    };
    const Case cases[] = {
        {100, 1000, 2, 2, 300},    {100, 1000, 9, 9, 1000},   {100, 1000, 15, 9, 1000},
        {100, 1050, 19, 9, 1000},  {100, 100000, 19, 19, 2000}, {100, 100, 4, 0, 100},
        {3000, 65000, 19, 19, 60000}, {3000, 65000, 0, 0, 3000},
        // Less than one step: nothing can be chosen.
        {100, 50, 3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " of " << c.maximum << ", coin " << c.coin);
        CInvestmentPadView pad;
        ASSERT_EQ(pad.Create(c.step, c.maximum, 1, nullptr), 1);
        EXPECT_EQ(pad.GetRect(), (RECT{208, 16, 432, 256})) << "centred across, 16 px from the top";
        EXPECT_EQ(pad.GetChosenIndex(), c.maximum >= c.step ? 0 : -1) << "the first coin to start with";
        pad.Select(c.coin);
        EXPECT_EQ(pad.GetChosenIndex(), c.chosen);
        EXPECT_EQ(pad.GetAmount(), c.amount);
        for (int j = 0; j < 20; ++j)
            EXPECT_EQ(pad.GetStepButton(j)->IsLit(), j <= c.chosen) << j;
        pad.Release();
    }
}

TEST_F(InvestmentPad, ChosenWithTheMouse)
{
    struct Case {
        const char* name;
        std::string script;
        uint32_t amount;
    };
    const Case cases[] = {
        {"the third coin", Click(2, Coin(2)) + Click(6, kAccept), 300},
        // An unlit coin beyond the maximum still takes the click.
        {"a coin beyond the maximum", Click(2, Coin(14)) + Click(6, kAccept), 1000},
        {"accepted at once", Click(2, kAccept), 100},
        {"cancelled", Click(2, Coin(5)) + Click(6, kCancel), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script(c.script);
        EXPECT_EQ(AskInvestmentAmount(100, 1000, 1), c.amount);
        EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
    }
    uint32_t before = Now();
    EXPECT_EQ(AskInvestmentAmount(0, 1000, 1), 0u);
    EXPECT_EQ(Now(), before) << "no pad for a step of 0";
}
