// The dock's ship screens over the sample world, by the mouse, with the
// fleet's and the dock's records checked after: the exchange confirmed with
// a new flagship and cancelled after the crew was shared out, the formation
// reordered and cancelled, a proxy fleet composed, a local fleet formed at
// the dock that then takes its first order on the sea-area map, and one
// recomposed with a ship of the dock.
#include "screens/CChangeFormationView.h"
#include "screens/CChangeProxyFleetView.h"
#include "screens/CSelectObjectFuncView.h"
#include "screens/CSelectPersonView.h"
#include "screens/CShipChangeView.h"
#include "sea/CSeaAreaMapView.h"
#include "sea/CSelectTownRouteMap.h"
#include "tests/town/TownFixture.h"
#include "tools/sample/RouteMapPictures.h"
#include "town/CMpDock.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CViewManager.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"

using namespace towntest;
using screenstest::CAutoReader;
using screenstest::Step;

namespace {

// Docked moors its ships in kLisbon and DockHere lists that same town, so the dock a test opens
// has to be the one there. kSeville is the port the new local fleet is sent to.
constexpr int kLisbon = 11;
constexpr int kSeville = 13;

// The sample route maps are drawn once, on the first call, and kept as bytes for the later tests.
// The bytes are read into the map before the scratch folder goes out of scope, so they do not
// depend on it afterwards.
const std::map<std::string, datakit::Bytes>& RouteFiles()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        // A failed write leaves the map empty, and that empty map is kept for the rest of the run.
        // The size check in WriteRouteFiles turns it into a test failure.
        if (!sample::WriteRouteMaps(ctx))
            return out;
        for (const char* name : {"RouteMap.tv4", "RouteFrm.tv4", "RouteMkr.tv4"})
            out[name] = scratch.Read(name);
        return out;
    }();
    return files;
}

class DockScreens : public TownPlaceTest {
protected:
    // A ship record of the pool made from a standard ship and moored here.
    static int Docked(int standard = 101)
    {
        // The record counts as taken once the ship is set up, so a second call gives another
        // index. Tests that dock a, b and c rely on the three being different.
        CShip* ship = GetShipElement()->FindFreeShip();
        ship->InitFromShip(standard, kLisbon);
        ship->SetName("dock");
        return ship->GetIndex();
    }
    // A snapshot of the fleet by place, kNoShip where a place is empty. Place 0 is the flagship's,
    // so tests take Places()[0] as the flagship and compare whole snapshots to see that a cancel
    // changed nothing.
    static std::vector<int> Places()
    {
        std::vector<int> out;
        for (int p = 0; p < kFleetShipPlaces; ++p)
            out.push_back(Fleet()->GetPlaceShipIndex(p));
        return out;
    }
    // A free person made able to lead a local fleet, who does not refuse,
    // taken into the force; -1 when there is none.
    static int MakeCommander()
    {
        for (int p = 7; p <= 30; ++p) {
            // The first person who passes is taken: in use, in no force and not already commanding
            // a fleet. The indexes listed by number are passed over whatever their state.
            CPerson* person = GetPersonElement()->GetPerson(p);
            if (p == 8 || p == 12 || p == 13 || p == 19 || p == 27 || !person || !person->IsInUse() ||
                person->GetForce() != kNoForce || GetFleetElement()->FindFleetInUseByCommander(p) != kNoFleet)
                continue;
            // Each round adds 20 to every attribute, until the skill in the captain's cabin
            // reaches 150. The limit of 20 rounds ends the loop even if the skill stops rising.
            for (int round = 0; round < 20 && person->GetSkillIn(1, kCaptainCabinKind) < 150; ++round)
                for (int a = 0; a < kAttributeCount; ++a)
                    person->ChangeAttribute(a, 20);
            // Joining the force makes him eligible for the person picker. It also keeps a second
            // call from finding him again, since the search asks for kNoForce.
            person->SetForce(CForceElement::GetPlayerForceIndex());
            return p;
        }
        return -1;
    }
    // Call this before the dock runs, because the order map reads its pictures from the test's
    // folder. A failed assertion here leaves this helper alone; the calling test goes on.
    void WriteRouteFiles()
    {
        ASSERT_EQ(RouteFiles().size(), 3u);
        for (const auto& [name, bytes] : RouteFiles())
            m_folder.Write(name, bytes);
    }
    static std::vector<int> DockHere()
    {
        int out[kOwnShipCount];
        // ListDockedShips fills the buffer and returns the count while the arguments are
        // evaluated, so the vector copies just the entries written.
        return std::vector<int>(out, out + GetShipElement()->ListDockedShips(out, kLisbon));
    }
};

// The screen of the class at the top, no card sliding.
template <class T>
bool Ready(CView* top)
{
    // Input is suspended while a card slides, so a click sent then would be lost. Checking the
    // class alone would let a step fire too early after the previous card was clicked.
    return viewtest::Is<T>(top) && !g_viewManager.IsInputSuspended();
}

// A click on the card that shows the ship.
template <class T>
Step Card(int ship)
{
    // The card is looked up when the step is played, by ship and in both columns, because the rows
    // shift as ships move. The same step can therefore send a ship across and later bring it back.
    // The ship is captured by value since the lambda outlives this call.
    return {Ready<T>, [ship](CView* top) {
                auto* view = dynamic_cast<CShipArrangeView*>(top);
                for (int r = 0; r < CShipArrangeView::kRows; ++r)
                    for (CShipMoveButton* card : {view->GetLeftCard(r), view->GetRightCard(r)})
                        if (card->GetShip() == ship && card->IsShown()) {
                            RECT rect = card->GetScreenRect();
                            return viewtest::ClickAt(POINT{rect.left + 128, rect.top + 32});
                        }
                // A fatal assertion cannot be used in a lambda that returns a value, so the
                // failure is recorded and the function returns normally.
                ADD_FAILURE() << "no card shows ship " << ship;
                return std::string();
            }};
}
template <class T>
Step Press(int key)
{
    return {Ready<T>, [key](CView* top) { return viewtest::ClickChild(top, key); }};
}

} // namespace

TEST_F(DockScreens, TheExchangeMakesADockShipTheFlagship)
{
    const int flagship = Places()[0];
    const int a = Docked(), b = Docked();
    // The left column goes from the flagship alone, to the flagship and a, to a alone, so a ends
    // in place 0. Driver, reader and guard are set up before ExchangeShips because that call
    // returns only after the screen has closed.
    Driver driver({Card<CShipChangeView>(a), Card<CShipChangeView>(flagship),
                   Press<CShipChangeView>(CShipArrangeView::kConfirmKey)});
    CAutoReader reader; // messages 264 and 265, yes
    viewtest::QuitAfter guard(1500);
    EXPECT_EQ(ExchangeShips(), 1);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(reader.answered, 1);
    EXPECT_EQ(Places(), (std::vector<int>{a, kNoShip, kNoShip, kNoShip, kNoShip}));
    // The player captains whichever ship holds place 0, so the exchange has to move the captain as
    // well as the places.
    EXPECT_EQ(Ship(a)->GetCaptainIndex(), GetPlayerPersonIndex());
    EXPECT_EQ(Ship(flagship)->GetCaptainIndex(), kNoPerson) << "the ship left in the dock has no captain";
    EXPECT_EQ(Ship(flagship)->GetDockTown(), kLisbon);
    EXPECT_EQ(DockHere(), (std::vector<int>{flagship, b}));
}

TEST_F(DockScreens, ACancelledExchangeRestoresPlacesAndCrewsAfterTheCrewWasShared)
{
    const int flagship = Places()[0];
    const int a = Docked();
    // A known crew for the dock ship, different from the 20 set later, so that a cancel which
    // forgot the crews would show.
    Ship(a)->SetCrew(7);
    const int crew = Flagship()->GetCrew();
    const std::vector<int> before = Places();
    // "선원 편성" applies the left column at once; the crew is moved as the
    // crew screen would, then the whole is cancelled.
    Driver driver({Card<CShipChangeView>(a), Press<CShipChangeView>(CShipArrangeView::kThirdKey),
                   {Ready<CShipChangeView>, [&](CView* top) {
                        EXPECT_EQ(Fleet()->GetPlaceShipIndex(1), a) << "applied before the crew screen";
                        // Thirteen sailors move from the flagship: 7 + 13 = 20 here and crew - 13
                        // there, so the total stays the same. The ship is already in the fleet's
                        // records by now, so the cancel has to undo real changes and not just
                        // close the screen.
                        Ship(a)->SetCrew(20);
                        Flagship()->SetCrew(crew - 13);
                        return viewtest::ClickChild(top, CShipArrangeView::kCancelKey);
                    }}});
    viewtest::QuitAfter guard(1500);
    EXPECT_EQ(ExchangeShips(), 0);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(Places(), before);
    EXPECT_EQ(Ship(flagship)->GetCrew(), crew);
    EXPECT_EQ(Ship(a)->GetCrew(), 7);
    EXPECT_EQ(Ship(a)->GetDockTown(), kLisbon);
}

TEST_F(DockScreens, AFullFleetTakesNoDockShipAndAnEmptyOneCannotConfirm)
{
    // Places 1 to 4 are filled beside the flagship, so all five are taken. The ship docked after
    // this loop is then the one the full fleet must turn away.
    for (int p = 1; p < kFleetShipPlaces; ++p)
        Fleet()->AddShip(Docked(100), p);
    const int docked = Docked();
    const std::vector<int> full = Places();
    bool disabled = false;
    // The first click changes nothing because the fleet is full. The five that follow send every
    // fleet ship to the dock, which makes 1 + 5 = 6 listed and leaves the left column empty.
    std::vector<Step> steps{Card<CShipChangeView>(docked)};
    for (int ship : full)
        steps.push_back(Card<CShipChangeView>(ship));
    steps.push_back({Ready<CShipChangeView>, [&](CView* top) {
                         auto* view = dynamic_cast<CShipChangeView*>(top);
                         EXPECT_EQ(view->GetListedShip(0), full[4]) << "the last one sent is on top";
                         EXPECT_EQ(view->GetListedCount(), 6);
                         EXPECT_TRUE(view->GetScrollDownButton()->IsShown()) << "six ships scroll";
                         // The button is read while the view is still open and checked after the
                         // run. The flag starts false, so the test fails if this step is not
                         // reached.
                         disabled = !view->GetConfirmButton()->IsEnabled();
                         return viewtest::ClickChild(top, CShipArrangeView::kCancelKey);
                     }});
    Driver driver(steps);
    viewtest::QuitAfter guard(2500);
    EXPECT_EQ(ExchangeShips(), 0);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_TRUE(disabled);
    EXPECT_EQ(Places(), full) << "the dock ship never came in, the cancel put every ship back";
    EXPECT_EQ(Ship(docked)->GetDockTown(), kLisbon);
}

TEST_F(DockScreens, TheFormationSailsInTheOrderClicked)
{
    const int flagship = Places()[0];
    const int a = Docked(), b = Docked();
    Fleet()->AddShip(a, 1);
    Fleet()->AddShip(b, 2);
    // The flagship starts on the left, so the first click takes it off. The left column then grows
    // as b, then b and a, then b, a and the flagship, which is the order the fleet must have after
    // the confirmation.
    Driver driver({Card<CChangeFormationView>(flagship), Card<CChangeFormationView>(b),
                   Card<CChangeFormationView>(a), Card<CChangeFormationView>(flagship),
                   Press<CChangeFormationView>(CShipArrangeView::kConfirmKey)});
    CAutoReader reader;
    viewtest::QuitAfter guard(1500);
    EXPECT_EQ(ChangeFormation(), 1);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(reader.answered, 1) << "a new flagship is asked";
    EXPECT_EQ(Places(), (std::vector<int>{b, a, flagship, kNoShip, kNoShip}));
    EXPECT_EQ(Ship(b)->GetCaptainIndex(), GetPlayerPersonIndex());
    EXPECT_EQ(Ship(flagship)->GetCaptainIndex(), kNoPerson);
}

TEST_F(DockScreens, TheFormationWaitsForEveryShipAndACancelKeepsTheFleet)
{
    {
        // One ship: nothing is left to place.
        CChangeFormationView view;
        // The view is created without being run, and the block destroys it before ChangeFormation
        // opens its own. A lone flagship already stands on the left, so the confirm button is
        // enabled at once.
        ASSERT_TRUE(view.Create(1));
        EXPECT_TRUE(view.GetConfirmButton()->IsEnabled());
    }
    const int a = Docked();
    Fleet()->AddShip(a, 1);
    const std::vector<int> before = Places();
    // It starts true so that a step never played fails the check below. After the two clicks a is
    // on the left and the flagship on the right, and one ship left unplaced is enough to disable
    // the confirmation.
    bool enabled = true;
    Driver driver({Card<CChangeFormationView>(before[0]), Card<CChangeFormationView>(a),
                   {Ready<CChangeFormationView>, [&](CView* top) {
                        enabled = dynamic_cast<CShipArrangeView*>(top)->GetConfirmButton()->IsEnabled();
                        return viewtest::ClickChild(top, CShipArrangeView::kCancelKey);
                    }}});
    viewtest::QuitAfter guard(1500);
    EXPECT_EQ(ChangeFormation(), 0);
    EXPECT_FALSE(enabled) << "the old flagship is still on the right";
    EXPECT_EQ(Places(), before);
}

TEST_F(DockScreens, AProxyFleetIsComposedFromTheTopWithoutGaps)
{
    const int a = Docked(), b = Docked(), c = Docked();
    const CPerson* commander = GetPersonElement()->GetPerson(1);
    {
        // A given ship that lies in the dock is not offered twice.
        int given[5] = {b, kNoShip, kNoShip, kNoShip, kNoShip};
        CChangeProxyFleetView view;
        // Three ships lie in the dock and b is given, so it stands on the left and the list holds
        // the other two, a and c.
        ASSERT_TRUE(view.Create(commander, given, 1, 1));
        EXPECT_EQ(view.GetListedCount(), 2);
        EXPECT_TRUE(view.GetConfirmButton()->IsEnabled()) << "a ship is on the left";
    }
    int ships[5] = {kNoShip, kNoShip, kNoShip, kNoShip, kNoShip};
    int answers = 0;
    // The clicks fill rows 0 to 2 with a, c and b, then take a out again, leaving a gap at the
    // top. There is no automatic reader in this test: the script answers the question itself,
    // first no and then yes.
    bool compacted = false;
    // Row 0 is emptied again before the confirmation.
    Driver driver({Card<CChangeProxyFleetView>(a), Card<CChangeProxyFleetView>(c), Card<CChangeProxyFleetView>(b),
                   Card<CChangeProxyFleetView>(a), Press<CChangeProxyFleetView>(CShipArrangeView::kConfirmKey),
                   {screenstest::IsMenu,
                    [&](CView*) {
                        ++answers;
                        return viewtest::KeyPress("escape");
                    }},
                   {Ready<CChangeProxyFleetView>,
                    [&](CView* top) {
                        auto* view = dynamic_cast<CShipArrangeView*>(top);
                        // After the refusal c and b have moved up to rows 0 and 1, and a's card is
                        // back on the right.
                        compacted = view->GetLeftShip(0) == c && view->GetLeftShip(1) == b &&
                                    view->GetLeftShip(2) == kNoShip && view->GetRightCard(0)->IsShown();
                        return viewtest::ClickChild(top, CShipArrangeView::kConfirmKey);
                    }},
                   {screenstest::IsMenu, [&](CView*) {
                        ++answers;
                        return viewtest::KeyPress("return");
                    }}});
    viewtest::QuitAfter guard(2000);
    EXPECT_EQ(ComposeProxyFleet(commander, ships, 1), 1);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(compacted) << "no keeps the choice, compacted to the top, the dock shown again";
    // The array carries the given ships in and the confirmed choice out, top row first. Moving the
    // ships is left to the caller, which is why the dock list is unchanged.
    EXPECT_EQ(std::vector<int>(ships, ships + 5), (std::vector<int>{c, b, kNoShip, kNoShip, kNoShip}));
    EXPECT_EQ(DockHere(), (std::vector<int>{a, b, c})) << "the screen itself moves no ship";
    // Cancelled: nothing chosen.
    Driver cancel({Press<CChangeProxyFleetView>(CShipArrangeView::kCancelKey)});
    viewtest::QuitAfter guard2(600);
    int none[5] = {kNoShip, kNoShip, kNoShip, kNoShip, kNoShip};
    EXPECT_EQ(ComposeProxyFleet(commander, none, 1), 0);
}

TEST_F(DockScreens, ALocalFleetFormedAtTheDockTakesItsFirstOrderOnTheMap)
{
    WriteRouteFiles();
    const int force = CForceElement::GetPlayerForceIndex();
    const int commander = MakeCommander();
    ASSERT_GE(commander, 0);
    int candidates[kNoPerson + 1];
    // With exactly one candidate, the first entry of the person picker is sure to be the commander
    // made above.
    ASSERT_EQ(ListCommandCandidates(candidates, 1), 1);
    const int a = Docked(), b = Docked();
    // Forming the fleet costs 100000, so 50000 must be left at the end.
    SetGold(150000);
    // A port the force holds a share of, where the fleet may call.
    Town(kSeville)->RaiseShare(force, 10, 1, 0);
    // The slot is looked up before the dock runs, since the dock is expected to take this same
    // free one and it would no longer be found afterwards.
    const int free = GetFleetElement()->FindFreeProxyFleet();
    ASSERT_NE(free, kNoFleet);
    Driver driver({ChooseRow(3),
                   {viewtest::Is<CSelectPersonView>,
                    [](CView* top) { return viewtest::ClickChild(top, CSelectCharaSprite::kFirstPersonKey); }},
                   Card<CChangeProxyFleetView>(b), Card<CChangeProxyFleetView>(a),
                   Press<CChangeProxyFleetView>(CShipArrangeView::kConfirmKey), ChooseRow(2),
                   {viewtest::Is<CSelectTownRouteMap>,
                    [](CView* top) {
                        auto* map = dynamic_cast<CSelectTownRouteMap*>(top);
                        // The marker's place on the screen is asked for when the step is played,
                        // and its centre is clicked, so the step does not depend on how the map is
                        // scrolled.
                        RECT r = map->GetMapView()->GetTownMarker(kSeville)->GetScreenRect();
                        return viewtest::ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                    }},
                   Leave()});
    CAutoReader reader;
    viewtest::QuitAfter guard(4000);
    CMpDock().Run(nullptr);
    EXPECT_EQ(driver.played, driver.Count());
    CFleet* fleet = GetFleetElement()->GetFleet(free);
    ASSERT_TRUE(fleet->IsInUse());
    EXPECT_EQ(fleet->GetCommanderIndex(), commander);
    // The places follow the order of the clicks, b before a, and not the order in which the ships
    // were docked.
    EXPECT_EQ(fleet->GetPlaceShipIndex(0), b);
    EXPECT_EQ(fleet->GetPlaceShipIndex(1), a);
    EXPECT_EQ(fleet->GetMission(), int(kMissionPortCall));
    EXPECT_EQ(fleet->GetMissionTarget(), kSeville);
    EXPECT_EQ(Gold(), 50000);
    EXPECT_EQ(DockHere(), std::vector<int>{});
}

TEST_F(DockScreens, ALocalFleetIsRecomposedWithADockShipAndKeepsItsOrders)
{
    WriteRouteFiles();
    const int commander = MakeCommander();
    ASSERT_GE(commander, 0);
    const int first = Docked(), added = Docked();
    const int index = GetFleetElement()->FindFreeProxyFleet();
    CFleet* fleet = GetFleetElement()->GetFleet(index);
    ASSERT_NE(fleet, nullptr);
    // The fleet is built directly in the records, without the dock's screens. Its first ship
    // leaves the dock with AddShip, so the added one is what remains to choose.
    fleet->Form(commander, kLisbon);
    fleet->AddShip(first, 0);
    fleet->SetMission(kMissionPatrol, kLisbon);
    const int64_t gold = Gold();
    Driver driver({ChooseRow(4),
                   {viewtest::Is<CSelectFleetView>,
                    [](CView* top) {
                        // The point lies just inside the list's top left corner, on its first
                        // entry.
                        RECT r = dynamic_cast<CSelectObjectView*>(top)->GetList()->GetScreenRect();
                        return viewtest::ClickAt(POINT{r.left + 40, r.top + 8});
                    }},
                   Card<CChangeProxyFleetView>(added), Press<CChangeProxyFleetView>(CShipArrangeView::kConfirmKey),
                   Leave(), Leave()});
    CAutoReader reader; // the choice confirmed, and the orders asked for
    viewtest::QuitAfter guard(3000);
    CMpDock().Run(nullptr);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(reader.answered, 2);
    EXPECT_EQ(fleet->GetPlaceShipIndex(0), first);
    EXPECT_EQ(fleet->GetPlaceShipIndex(1), added);
    EXPECT_EQ(Ship(added)->GetDockTown(), kNoTown);
    EXPECT_EQ(fleet->GetMission(), int(kMissionPatrol)) << "the order menu was left without a new order";
    // Unlike forming a fleet, recomposing one takes no gold.
    EXPECT_EQ(Gold(), gold);
}
