// The ship list over the sample world: both pages of a ship's card against
// reference pictures (a ship in the battle showing what it has now), five
// rows and a scroll bar for six ships, what the last column says of where
// a ship lies, the tab kept on closing, and the fleet's ship picker.
#include "screens/CSelectShipView.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ReferenceImage.h"
#include "ui/CRingStringBuffer.h"

#include <string>

using namespace screenstest;

namespace {

class ShipList : public ScreensTest {
protected:
    static CShip* Ship(int s) { return GetShipElement()->GetShip(s); }
    // The flagship is looked up in the hero's fleet on each call, so the tests hold for whichever
    // ship the new game gives the player.
    static int Flagship() { return GetFleetElement()->GetFleet(GetHero())->GetShipPlace(0)->ship; }
};

bool IsShipList(CView* top) { return Is<CSelectShipView>(top); }

// The tabs are children of the picker's frame, not of the picker, so the click is aimed through
// GetFrame(). The cast is not checked: call this with a ship list on top, as the steps do by
// testing IsShipList first.
std::string ClickTab(CView* top, int tab)
{
    auto* picker = dynamic_cast<CSelectShipView*>(top);
    return ClickChild(picker->GetFrame(), CSelectShipFrameView::kFirstTabKey + tab);
}

} // namespace

TEST_F(ShipList, ShowsBothPagesOfEachShip)
{
    // The pages are compared with stored pictures, so the water, food, crew, fittings and
    // figurehead are set here to fixed values. Changing one of them calls for new reference
    // pictures.
    CShip* flagship = Ship(Flagship());
    flagship->SetWater(120);
    flagship->SetFood(80);
    flagship->SetCrew(14);
    flagship->SetFitting(kFittingBowGun, 1)->SetFitting(kFittingArmour1, 1);
    const int head = GetFigureheadItem(2);
    GetItemElement()->GetItem(head)->SetOwner(SItemOwner::ForShip(Flagship()), CItem::kAnySlot, 0);
    // The flagship is in a battle: its mobile ship's crew and durability show.
    CMobileShip* mobile = GetMobileShipElement()->GetShip(0);
    mobile->ship = uint8_t(Flagship());
    // The crew of 5 differs from the ship's own 14 on purpose: a card that read the ship rather
    // than its mobile ship would not match the picture.
    mobile->SetCrew(5);
    mobile->SetDurability(11);
    // A galleon of the built-in table, moored at Lisbon's dock.
    const int galleon = 106;
    Ship(galleon)->SetDockTown(0);
    const int ships[] = {Flagship(), galleon};
    SSelectShipParams params;
    params.ships = ships;
    params.count = 2;
    // Both pictures are taken by the steps while BrowseShips runs and are compared after it
    // returns, so they are kept outside the lambdas.
    std::shared_ptr<plat::PixelSurface> page0, page1;
    Driver driver({
        {IsShipList,
         [&](CView* top) {
             // The picture is taken before the click is returned for playing, so it still shows
             // the first tab; the next step then finds the second one.
             page0 = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
             return ClickTab(top, 1);
         }},
        {IsShipList,
         [&](CView* top) {
             page1 = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
             return KeyPress("escape");
         }},
    });
    viewtest::QuitAfter guard(600);
    BrowseShips(params);
    // The mobile ship belongs to the world, not to this test, so it lets go of the flagship here.
    // This stands before the assertion on the pages, which would leave the function if a picture
    // were missing.
    mobile->ship = uint8_t(kNoShip);
    // The click on tab 1 came from inside the list; BrowseShips writes the tab back into the
    // params it was given.
    EXPECT_EQ(params.tab, 1) << "the tab last shown is kept";
    ASSERT_TRUE(page0 && page1);
    EXPECT_TRUE(testsupport::MatchesReference(*page0, "screens/data/ship_list_ship.png"));
    EXPECT_TRUE(testsupport::MatchesReference(*page1, "screens/data/ship_list_fittings.png"));
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
}

TEST_F(ShipList, SixShipsShowFiveRowsAndAScrollBar)
{
    const int ships[] = {100, 101, 102, 103, 104, 105};
    SSelectShipParams params;
    params.ships = ships;
    params.count = 6;
    params.tab = 1;
    // These starting values differ from the expected ones, so the checks below fail if the step is
    // never played.
    int page = 0, total = 0, tab = -1;
    bool bar = false;
    Driver driver({{IsShipList, [&](CView* top) {
                        CObjectListBox* list = dynamic_cast<CSelectShipView*>(top)->GetList();
                        page = list->GetPageSize();
                        total = list->GetRowCount();
                        // The bar is tested for null first, so a list without one gives false
                        // here.
                        bar = list->GetScrollBar() && list->GetScrollBar()->IsShown();
                        tab = dynamic_cast<CSelectShipView*>(top)->GetFrame()->GetTabs().GetSelected();
                        RECT r = list->GetScreenRect();
                        // With rows 88 pixels high the click falls at 88 * 2 + 40 = 216 below the
                        // top of the list, inside the third row (176 to 263), which is row 2.
                        return ClickAt(POINT{r.left + 40, r.top + 88 * 2 + 40});
                    }}});
    viewtest::QuitAfter guard(600);
    // The answer is the row's index in the array, 2, and not the ship's number, 102.
    EXPECT_EQ(SelectShip(params), 2) << "the row chosen";
    EXPECT_EQ(page, 5);
    EXPECT_EQ(total, 6);
    EXPECT_TRUE(bar);
    EXPECT_EQ(tab, 1) << "the tab asked for first";
    params.count = 0;
    // The driver has no step left by now, so an empty list has to return by itself with -1.
    EXPECT_EQ(SelectShip(params), -1) << "nothing to list";
}

TEST_F(ShipList, TheLastColumnSaysWhereAShipLies)
{
    CTagButtonManager tabs;
    SSelectShipParams plain;
    // The line drawer works without an open screen: GetPlaceText is asked directly, and the params
    // alone decide whether it speaks of a place, a price or a commander.
    CSelectShipDrawLine drawer(tabs, plain);
    CShip* own = Ship(Flagship());
    const char* captain = GetPersonElement()->GetPerson(own->GetCaptainIndex())->GetFirstName();
    EXPECT_STREQ(drawer.GetPlaceText(*own), captain) << "at sea: the captain";
    // The captain is still aboard, so this also shows that the prize mark comes before the
    // captain's name. The mark is taken off again before the next state is tried.
    own->SetPrizeMark(1);
    EXPECT_STREQ(drawer.GetPlaceText(*own), Cp949("예항중"));
    own->SetPrizeMark(0);
    // The captain is kept here too: a town's dock wins over the name.
    own->SetDockTown(0);
    EXPECT_EQ(std::string(drawer.GetPlaceText(*own)),
              std::string(GetTownElement()->GetTown(0)->GetName()) + " " + Cp949("계류"));
    own->SetDockTown(kNoTown);
    // With no prize mark, no dock and no captain there is nothing left to say, and the text is
    // empty rather than null.
    own->SetCaptain(kNoPerson);
    EXPECT_STREQ(drawer.GetPlaceText(*own), "");

    // A shipyard's price, doubled for a ship to be built, as the town asks it.
    SSelectShipParams yard;
    yard.town = GetTownElement()->GetTown(0);
    yard.displayOption = SSelectShipParams::kOfferedForBuilding;
    CSelectShipDrawLine seller(tabs, yard);
    // The doubling comes before the town's adjustment, so the town adjusts the whole building
    // price.
    const int price = yard.town->AdjustPriceByStatus(Ship(106)->GetPrice() * 2);
    EXPECT_EQ(std::string(seller.GetPlaceText(*Ship(106))),
              std::string(Cp949("가격 ")) + g_ringStringBuffer.Format("%16s", FormatFullWidthNumber(price)));

    // Another force's fleet: its commander on the flagship's row only.
    CFleet* other = nullptr;
    // The fleet needs a commander, whose name is expected, and a ship in its second place, whose
    // row has to stay empty. The loop ends at the first fleet that has both.
    for (int f = 0; f < kFleetCount && !other; ++f) {
        CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (fleet->IsInUse() && !fleet->IsPlayerFleet() && fleet->GetCommander() && !fleet->GetShipPlace(1)->IsEmpty())
            other = fleet;
    }
    ASSERT_TRUE(other);
    SSelectShipParams theirs;
    theirs.fleet = other;
    CSelectShipDrawLine foreign(tabs, theirs);
    EXPECT_STREQ(foreign.GetPlaceText(*other->GetShipPlace(0)->GetShip()), other->GetCommander()->GetFirstName());
    EXPECT_STREQ(foreign.GetPlaceText(*other->GetShipPlace(1)->GetShip()), "");
}

TEST_F(ShipList, TheFleetsShipPicker)
{
    // The second argument leaves the flagship out. The player has no other ship at the start, so
    // no row remains and no picker opens.
    EXPECT_EQ(SelectFleetShip(0, 1), kNoShip) << "a fleet of one ship without its flagship";
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr) << "nothing was shown";
    Driver driver({
        {IsShipList, [](CView* top) {
             RECT r = dynamic_cast<CSelectShipView*>(top)->GetList()->GetScreenRect();
             return ClickAt(POINT{r.left + 40, r.top + 40});
         }},
        {IsShipList, [](CView* top) { return ClickTab(top, 0) + ClickAt(POINT{592, 448}); }},
    });
    viewtest::QuitAfter guard(600);
    // The click on the first row gives back the ship's own number, unlike SelectShip, which gives
    // the row.
    EXPECT_EQ(SelectFleetShip(0, 0), Flagship());
    EXPECT_EQ(SelectFleetShip(1, 0), kNoShip) << "closed";
    // kNoShip also comes back when no picker opens, as in the first call above; two steps played
    // prove that this time both pickers were really on the screen.
    EXPECT_EQ(driver.played, 2u);
}
