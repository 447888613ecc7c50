// The game's system and information menus over the sample world and the
// screens the program installs: which rows each shows by scene and by what
// the player has, every row of the information menu opening its screen, a
// row whose screen finds nothing disabled, and the sea's graphics mode
// stored.
#include "engine/CDisplayManager.h"
#include "game/HeldItems.h"
#include "game/InformationMenu.h"
#include "game/SystemMenu.h"
#include "screens/CFleetInformationView.h"
#include "screens/CRequestInformationView.h"
#include "screens/CSelectItemView.h"
#include "screens/CSelectObjectFuncView.h"
#include "screens/CSelectPersonView.h"
#include "screens/CSelectShipView.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/GameState.h"
#include "tests/support/ReferenceImage.h"
#include "world/CRequestElement.h"
#include "world/save/SSystemData.h"

#include <string>
#include <vector>

using namespace screenstest;

namespace {

// Fixture for tests that run a menu while a Driver, set up beforehand, answers the screens with a
// list of steps. The steps copy what they see into locals of the test, which are compared once the
// menu call has returned, because the menu itself is gone by then. SpareShip takes records from
// the shared ship table, so each index is kept in m_touched and the record is cleared before the
// base class tears down.
class InGameMenus : public PlayingScreensTest {
protected:
    void TearDown() override
    {
        // A test may already have cleared a ship, and an index can stand here more than once when
        // the record was taken again, so the same ship may be cleared repeatedly.
        for (int s : m_touched)
            GetShipElement()->GetShip(s)->Clear();
        PlayingScreensTest::TearDown();
    }
    // A ship of the player's records that no fleet holds: a copy of a
    // galleon of the built-in table.
    CShip* SpareShip()
    {
        CShip* ship = GetShipElement()->FindFreeShip();
        *ship = *GetShipElement()->GetShip(106);
        // Noted at once, so that TearDown frees the record even when an assertion ends the test
        // early.
        m_touched.push_back(ship->GetIndex());
        return ship;
    }
    std::vector<int> m_touched;
};

// The menu's rows as shown: '1' a visible row, '-' a disabled one, '.' a
// hidden one.
std::string Rows(CView* top)
{
    // The cast is not checked, so top has to be a menu; the steps that call this wait for one with
    // IsMenu.
    const CMenuData* data = dynamic_cast<CMenuBaseView*>(top)->GetData();
    std::string rows;
    // Visibility is asked first, so a hidden row gives '.' whether or not it is enabled. Four
    // visible rows with only the first disabled read "-111".
    for (int i = 0; i < data->GetCount(); ++i)
        rows += !data->IsVisible(i) ? '.' : data->IsEnabled(i) ? '1' : '-';
    return rows;
}

// A step that waits for a menu and clicks one row; the row number doubles as the child key handed
// to ClickOn.
Step Choose(int row) { return ClickOn(IsMenu, [row](CView*) { return row; }); }

} // namespace

TEST_F(InGameMenus, TheSystemMenuHidesTheSeaSettingsWhileSailing)
{
    struct Case {
        // With 1 the fifth row becomes '.', with 0 all six rows are '1'.
        int hide;
        const char* rows;
    } cases[] = {{1, "1111.1"}, {0, "111111"}};
    for (const Case& c : cases) {
        std::string rows;
        // The driver has to exist before the menu runs, because RunSystemMenu comes back only when
        // the menu has been closed by the escape key.
        Driver driver({{IsMenu, [&](CView* top) {
                            rows = Rows(top);
                            return KeyPress("escape");
                        }}});
        viewtest::QuitAfter guard(300);
        RunSystemMenu(c.hide);
        EXPECT_EQ(rows, c.rows) << "hide " << c.hide;
        // Still playing means the escape key closed the menu, and not the guard that ends a run
        // which takes too long.
        EXPECT_EQ(g_gameState, kGamePlaying);
    }
}

TEST_F(InGameMenus, TheInformationMenuShowsWhatThePlayerHas)
{
    // Both towns are set outright, so the dock cases do not hang on what the sample world says
    // about them.
    GetTownElement()->GetTown(0)->SetVisited(1);
    GetTownElement()->GetTown(5)->SetVisited(0);
    struct Case {
        const char* what;
        int dockTown; // 98 none
        bool prize, request;
        // Counting from 0, a ship in a visited dock turns on row 2, a prize row 3 and a request
        // row 6; the other five rows show in every case. A ship docked at town 5 leaves row 2
        // hidden, since that town is not visited.
        const char* rows;
    } cases[] = {
        {"nothing more", kNoTown, false, false, "11..11.1"},
        {"a ship at a visited town's dock", 0, false, false, "111.11.1"},
        {"a ship at a town not visited", 5, false, false, "11..11.1"},
        {"a prize in tow", kNoTown, true, false, "11.111.1"},
        {"a request", kNoTown, false, true, "11..1111"},
        {"all", 0, true, true, "11111111"},
    };
    for (const Case& c : cases) {
        // Two separate ships, so that the dock and the prize mark can be varied independently of
        // each other.
        CShip* docked = SpareShip();
        CShip* prize = SpareShip();
        docked->SetDockTown(c.dockTown);
        prize->SetPrizeMark(c.prize);
        CRequest* request = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest);
        // Emptied first, so that a case without a request does not see one left from before.
        request->Clear();
        if (c.request)
            request->SetDocumentDelivery(1);
        std::string rows;
        Driver driver({{IsMenu, [&](CView* top) {
                            rows = Rows(top);
                            return KeyPress("escape");
                        }}});
        viewtest::QuitAfter guard(300);
        RunInformationMenu();
        EXPECT_EQ(rows, c.rows) << c.what;
        // Both records are freed within the turn. Otherwise the ship docked at town 0 in the
        // second case would still show row 2 in the third, which expects it hidden.
        docked->Clear();
        prize->Clear();
    }
}

// One run of the menu goes through every row. Each screen that closes brings the menu back, which
// the next Choose step waits for, so the steps must stay in this order.
TEST_F(InGameMenus, EveryRowOfTheInformationMenuOpensItsScreen)
{
    // The dock, prize and request rows are hidden without these records, and the item row needs
    // something held to list, hence the weapon.
    GetTownElement()->GetTown(0)->SetVisited(1);
    SpareShip()->SetDockTown(0);
    SpareShip()->SetPrizeMark(1);
    GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest)->SetDocumentDelivery(1);
    Give(ItemsOfKind(kItemWeapon, 1)[0]);
    std::vector<std::string> reached;
    // Makes the action of a step that logs a name and presses escape. The name is captured by
    // value because the parameter ends with this call, while the log outlives the driver and is
    // captured by reference.
    auto note = [&](const char* what) {
        return [&reached, what](CView* top) {
            reached.push_back(what);
            return KeyPress("escape");
        };
    };
    std::shared_ptr<plat::PixelSurface> menu;
    Driver driver({
        {IsMenu,
         [&](CView* top) {
             // Taken before the click, while the menu is the view on top.
             menu = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
             return ClickChild(top, kInfoShips);
         }},
        {Is<CSelectShipView>, note("fleet ships")},
        Choose(kInfoDockShips),
        {Is<CSelectShipView>, note("dock ships")},
        Choose(kInfoPrizeShips),
        {Is<CSelectShipView>, note("prize ships")},
        Choose(kInfoFleets),
        {Is<CSelectFleetView>,
         [&](CView* top) {
             reached.push_back("fleet picker");
             // A point a little inside the list's top left corner, which falls on its first row
             // and opens that fleet's card.
             RECT r = dynamic_cast<CSelectObjectView*>(top)->GetList()->GetScreenRect();
             return ClickAt(POINT{r.left + 40, r.top + 8});
         }},
        ClickOn(Is<CFleetInformationView>,
                [&](CView*) { return reached.push_back("fleet card"), CFleetInformationView::kCloseKey; }),
        ClickOn(Is<CSelectFleetView>, [](CView*) { return CSelectObjectView::kButtonKey; }),
        Choose(kInfoItems),
        {Is<CSelectItemView>, note("item picker")},
        Choose(kInfoRequest),
        ClickOn(Is<CRequestInformationView>,
                [&](CView*) { return reached.push_back("request card"), CRequestInformationView::kCloseKey; }),
        Choose(kInfoNavigators),
        {Is<CSelectPersonView>, note("navigators")},
        {IsMenu,
         [&](CView* top) {
             // The rows are read again at the end: all '1' shows that no row was disabled by
             // having been chosen.
             reached.push_back(Rows(top));
             return ClickChild(top, kInfoBack);
         }},
    });
    viewtest::QuitAfter guard(3000);
    RunInformationMenu();
    const std::vector<std::string> expected = {"fleet ships", "dock ships",   "prize ships",  "fleet picker",
                                               "fleet card",  "item picker",  "request card", "navigators",
                                               "11111111"};
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(g_gameState, kGamePlaying);
    // Asserted because the next line dereferences the picture, which stays null if the first step
    // never ran.
    ASSERT_TRUE(menu);
    EXPECT_TRUE(testsupport::MatchesReference(*menu, "screens/data/information_menu.png"));
}

TEST_F(InGameMenus, ARowThatFindsNothingIsDisabled)
{
    int items[kItemCount];
    // An assertion, since with an item held the row would open the picker and the script below
    // would not fit.
    ASSERT_EQ(CollectHeldItems(items, nullptr, nullptr, kAllHeldItems), 0) << "a new game holds no items";
    std::string rows;
    Driver driver({
        Choose(kInfoItems),
        Read(),
        {IsMenu,
         [&](CView* top) {
             // The row is clicked while still enabled and answers with a message, which Read
             // dismisses. When the menu is back, row 5 has turned to '-', whereas rows without
             // their records stay '.'.
             rows = Rows(top);
             return KeyPress("escape");
         }},
    });
    viewtest::QuitAfter guard(600);
    RunInformationMenu();
    EXPECT_EQ(rows, "11..1-.1");
    EXPECT_EQ(g_gameState, kGamePlaying);
}

TEST_F(InGameMenus, TheGraphicsModeChosenIsStored)
{
    // The setting is global, so it is kept here and put back at the end.
    const int mode = g_systemData.GetGraphicsMode();
    // Starts from a mode other than the one clicked, so that the final check cannot pass unless
    // the menu stored something.
    g_systemData.SetGraphicsMode(1);
    std::string rows;
    Driver driver({
        Read(),
        {IsMenu,
         [&](CView* top) {
             rows = Rows(top);
             // A message comes before this menu, which the Read step dismisses. The child with key
             // 2 is clicked, and 2 is the mode expected to be stored.
             return ClickChild(top, 2);
         }},
    });
    viewtest::QuitAfter guard(600);
    RunGraphicsModeMenu();
    EXPECT_EQ(g_systemData.GetGraphicsMode(), 2);
    // Quality first only with a device that shades smoothly.
    EXPECT_EQ(rows, g_displayManager.IsShadedRendering() ? "1111" : "-111");
    // Reached even when a check above fails, because EXPECT does not leave the test.
    g_systemData.SetGraphicsMode(mode);
}
