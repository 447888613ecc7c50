// The crew dialog: the fills and the row buttons over small plans at worked
// values (the repeat passes that must end, the passes in order, the first
// ship that takes the rest), and the running dialog over the sample
// fleet through the installed screens: OK with the crews checked, undo,
// the first mate's refusal and his question.
#include "screens/CCrewView.h"
#include "tests/screens/DeckFixture.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CWorldScreens.h"

#include <vector>

using namespace screenstest;

namespace {

enum Fill { kEvenly, kFlagshipFirst, kToRequired };

struct SShip {
    int crew, required, maximum;
};

std::vector<int> Plan(const std::vector<SShip>& ships, int sailors, Fill fill)
{
    std::vector<CCrewData::SRow> rows;
    for (const SShip& s : ships)
        rows.push_back(CCrewData::SRow{nullptr, nullptr, s.crew, s.required, s.maximum, 0});
    CCrewData data;
    data.Load(rows.data(), int(rows.size()), sailors);
    if (fill == kEvenly)
        data.FillEvenly();
    else if (fill == kFlagshipFirst)
        data.FillFlagshipFirst();
    else
        data.FillToRequired();
    std::vector<int> out;
    for (int i = 0; i < data.GetShipCount(); ++i)
        out.push_back(data.GetPlanned(i));
    return out;
}

} // namespace

TEST(CrewPlan, TheFillsAtWorkedValues)
{
    const std::vector<SShip> threeNeedingTwenty{{0, 20, 40}, {0, 20, 40}, {0, 20, 40}};
    struct Case {
        const char* what;
        std::vector<SShip> ships;
        int sailors;
        Fill fill;
        std::vector<int> planned;
    } const cases[] = {
        {"30 over three needing 20, evenly", threeNeedingTwenty, 30, kEvenly, {10, 10, 10}},
        {"the same to the required crews", threeNeedingTwenty, 30, kToRequired, {10, 10, 10}},
        {"the same, flagship first", threeNeedingTwenty, 30, kFlagshipFirst, {20, 5, 5}},
        {"fewer than the flagship needs", threeNeedingTwenty, 15, kFlagshipFirst, {15, 0, 0}},
        {"a second pass of shares", {{0, 20, 40}, {0, 4, 40}, {0, 20, 40}}, 30, kEvenly, {13, 4, 13}},
        {"more than all hold, evenly", {{10, 20, 40}, {0, 10, 30}}, 200, kEvenly, {40, 30}},
        {"more than all hold, flagship first", {{10, 20, 40}, {0, 10, 30}}, 200, kFlagshipFirst, {40, 30}},
        {"enough for the required crews", {{0, 20, 40}, {0, 10, 20}}, 50, kToRequired, {20, 10}},
        {"the rest shared up to the maximums", {{0, 20, 40}, {0, 10, 20}}, 50, kEvenly, {30, 20}},
        {"the flagship takes the rest", {{0, 20, 40}, {0, 10, 20}}, 50, kFlagshipFirst, {40, 10}},
        {"one more each in order", {{0, 1, 3}, {0, 1, 3}, {0, 1, 3}}, 7, kEvenly, {3, 2, 2}},
        {"the first ship with room takes the rest", {{0, 1, 2}, {0, 1, 10}}, 10, kEvenly, {2, 8}},
        {"the flagship full, the others share", {{0, 10, 20}, {0, 10, 20}, {0, 10, 20}}, 50, kFlagshipFirst,
         {20, 15, 15}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plan(c.ships, c.sailors, c.fill), c.planned) << c.what;
    // No ships, or nobody after the flagship: nothing to spread over.
    EXPECT_EQ(Plan({}, 30, kFlagshipFirst), std::vector<int>{});
    EXPECT_EQ(Plan({{0, 20, 40}}, 30, kFlagshipFirst), std::vector<int>{30});
}

TEST(CrewPlan, TheRowButtonsKeepWithinTheMaximumAndTheSailors)
{
    const CCrewData::SRow rows[] = {{nullptr, nullptr, 1, 20, 40, 0}, {nullptr, nullptr, 30, 20, 30, 0}};
    CCrewData data;
    data.Load(rows, 2, 5);
    EXPECT_EQ(data.GetTotal(), 36);
    EXPECT_EQ(data.GetUnassigned(), 5);
    data.SetWanted(1, 31); // plus on a full ship
    EXPECT_EQ(data.GetPlanned(1), 30);
    data.SetWanted(0, 0); // minus at 1
    EXPECT_EQ(data.GetPlanned(0), 0);
    data.SetWanted(0, 20); // the required crew, with only 6 unassigned
    EXPECT_EQ(data.GetPlanned(0), 6);
    data.SetWanted(0, 7); // plus with nobody unassigned
    EXPECT_EQ(data.GetPlanned(0), 6);
    EXPECT_EQ(data.Apply(), 1);
    EXPECT_EQ(data.Apply(), 0) << "applied twice changes nothing more";
    data.SetWanted(1, 0);
    data.Reload();
    EXPECT_EQ(data.GetPlanned(1), 30);
}

namespace {

class CrewDialog : public DeckTest {
protected:
    void SetUp() override
    {
        DeckTest::SetUp();
        m_state = g_gameState;
        g_gameState = kGamePlaying;
        // A second ship, both short of their crews.
        CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
        fleet->GetShipPlace(1)->SetShip(kGalleon);
        Ship(Flagship())->SetCrew(1);
        Ship(kGalleon)->SetCrew(0);
    }
    void TearDown() override
    {
        g_gameState = m_state;
        DeckTest::TearDown();
    }
    static CCrewView* Dialog(CView* top) { return dynamic_cast<CCrewView*>(top); }
    static Step Press(int key)
    {
        return Step{[](CView* top) { return Dialog(top) != nullptr; },
                    [key](CView* top) { return ClickChild(top, key); }};
    }
    static std::vector<int> Crews() { return {Ship(Flagship())->GetCrew(), Ship(kGalleon)->GetCrew()}; }
    static int Run(int sailors, std::vector<Step> steps, bool yes = true)
    {
        CAutoReader reader(yes);
        Driver driver(std::move(steps));
        viewtest::QuitAfter guard(3000);
        const int result = GetWorldScreens().RunCrewView(sailors, 401);
        EXPECT_EQ(driver.played, driver.Count());
        return result;
    }

private:
    int m_state = 0;
};

} // namespace

TEST_F(CrewDialog, OkSetsThePlannedCrewsAndUndoPutsTheShipsBack)
{
    const int flagshipMax = Ship(Flagship())->GetMaxCrew(), galleonMax = Ship(kGalleon)->GetMaxCrew();
    ASSERT_GT(galleonMax, 0);
    // All that both hold, and three more, who are asked about and lost.
    EXPECT_EQ(Run(flagshipMax + galleonMax + 2, {Press(CCrewView::kEvenlyKey), Press(CCrewView::kOkKey)}), 1);
    EXPECT_EQ(Crews(), (std::vector<int>{flagshipMax, galleonMax}));
    // A plan undone: nothing changes.
    Ship(kGalleon)->SetCrew(3);
    EXPECT_EQ(Run(0, {Press(CCrewView::RowKey(1, CCrewView::kRowNone)), Press(CCrewView::kUndoKey),
                      Press(CCrewView::kOkKey)}),
              0);
    EXPECT_EQ(Crews(), (std::vector<int>{flagshipMax, 3}));
    // By the row buttons: one fewer on the flagship, and the galleon asks
    // for its maximum but gets only the one sailor free.
    EXPECT_EQ(Run(0, {Press(CCrewView::RowKey(0, CCrewView::kRowMinus)),
                      Press(CCrewView::RowKey(1, CCrewView::kRowMaximum)), Press(CCrewView::kOkKey)}),
              1);
    EXPECT_EQ(Crews(), (std::vector<int>{flagshipMax - 1, 4}));
}

TEST_F(CrewDialog, TheFirstMateRefusesAnEmptyPlanAndAsksAboutIdleSailors)
{
    const std::vector<int> before = Crews();
    // Nobody on board: refused with the first mate's line, then undone.
    EXPECT_EQ(Run(0, {Press(CCrewView::RowKey(0, CCrewView::kRowNone)), Press(CCrewView::kOkKey),
                      Press(CCrewView::kUndoKey), Press(CCrewView::kOkKey)}),
              0);
    EXPECT_EQ(Crews(), before);
    // Idle hands, fewer than the ships need: "no" keeps the dialog open;
    // the fill to the required crews then places every one of them.
    const int sailors = Ship(Flagship())->GetRequiredCrew() + Ship(kGalleon)->GetRequiredCrew() - before[0] - before[1] - 1;
    ASSERT_GT(sailors, 0);
    EXPECT_EQ(Run(sailors, {Press(CCrewView::kOkKey), Press(CCrewView::kToRequiredKey), Press(CCrewView::kOkKey)},
                  false),
              1);
    EXPECT_EQ(Crews()[0] + Crews()[1], before[0] + before[1] + sailors);
}
