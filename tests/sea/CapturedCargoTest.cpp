// The ocean scene's answer to a battle won: the beaten fleet's taken ships
// offer their loads on the running cargo screen, and what the player takes
// is in his flagship's holds afterwards.
#include "screens/COrganizeLoadView.h"
#include "sea/COceanScene.h"
#include "sea/COceanSceneBattle.h"
#include "tests/screens/ScreensFixture.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CShipElement.h"

using namespace screenstest;

namespace {

class CapturedCargo : public PlayingScreensTest {};

// A null or different top view fails the cast and gives false, so a step waiting on this holds
// until the cargo screen shows goods in its first free place.
bool HasFreeLoads(CView* top)
{
    auto* view = dynamic_cast<COrganizeLoadView*>(top);
    return view && view->GetFreeLoad(0).goods != kNoGoods;
}

} // namespace

TEST_F(CapturedCargo, TheSceneOffersTheTakenShipsLoadsOnTheCargoScreen)
{
    CFleet* player = GetFleetElement()->GetFleet(GetHero());
    CShip* flagship = player->GetShipPlace(0)->GetShip();
    // With the holds emptied, the captured load must end up as the only cargo, in slot 0.
    for (int k = 0; k < kShipCargoSlots; ++k)
        flagship->SetCargo(k, SCargoEntry{});
    int enemy = kNoFleet;
    // Takes the first fleet other than the hero's that has ships and a force, stopping short of
    // the event fleet.
    for (int f = 1; f < CFleetElement::kEventFleet && enemy == kNoFleet; ++f) {
        CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (fleet && f != GetHero() && fleet->HasShips() && fleet->GetForceIndex() != kNoForce)
            enemy = f;
    }
    ASSERT_NE(enemy, kNoFleet);
    CFleet* beaten = GetFleetElement()->GetFleet(enemy);
    beaten->LoadCargo(30, 3, 800, 4);
    beaten->SetupMobileShips(2);
    // Places without a mobile ship give null and are skipped.
    for (int k = 0; k < kFleetShipPlaces; ++k)
        if (CMobileShip* m = beaten->GetShipPlace(k)->GetMobileShip())
            m->state = CMobileShip::kStateBeaten;
    COceanScene scene;
    COceanSceneBattle answers(scene);
    {
        // The driver must exist before the call below, which runs the screen. Both clicks wait for
        // goods in the first free place, so confirming needs a load still there after the first is
        // taken.
        Driver driver({ClickOn(HasFreeLoads, [](CView*) { return COrganizeLoadView::kFirstFreeKey; }),
                       ClickOn(HasFreeLoads, [](CView*) { return COrganizeLoadView::kConfirmKey; }), Answer(true)});
        // Ends a stalled run, so the count of played steps fails instead of the test hanging.
        viewtest::QuitAfter guard(1200);
        answers.TakeCapturedCargo(enemy);
        EXPECT_EQ(driver.played, driver.Count());
    }
    beaten->ReleaseMobileShips();
    ASSERT_EQ(flagship->CountCargo(), 1);
    EXPECT_EQ(flagship->GetCargo(0)->goods, 30);
    EXPECT_EQ(flagship->GetCargo(0)->grade, 3);
    EXPECT_EQ(flagship->GetCargo(0)->price, 0) << "a captured load cost nothing";
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
}
