// The shipyard, the dock and the port over the sample world: prices by the
// town's state, the shipwright's discount, a ship bought, sold and repaired
// through the running shipyard with the gold and the records checked, a
// loaded ship's cargo taken on the cargo screen, the sold ship's stores and
// crew handed on, the sixth ship left in the dock, the days an order takes, the protagonist taking a
// ship as flagship, the local fleet's refund, and the port's prices and
// stores.
#include "screens/COrganizeLoadView.h"
#include "screens/CSupplyRateView.h"
#include "screens/CSelectShipView.h"
#include "tests/town/TownFixture.h"
#include "town/CMpDock.h"
#include "town/CPort.h"
#include "town/CShipyard.h"
#include "ui/CLetterSelectView.h"
#include "ui/CTextPadView.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipTypeElement.h"

using namespace towntest;

namespace {

// Puts town 11 into its normal state before each test, because ship prices follow the town's
// status. The helpers below moor ships in that town and describe script steps that the tests
// string together.
class Shipyard : public TownTest {
protected:
    void SetUp() override
    {
        TownTest::SetUp();
        Town(11)->SetNormal();
    }
    // A ship record of the pool made from a standard ship and moored here.
    static int Docked(int standard)
    {
        // The caller gets the record's index instead of a pointer, so a test can look the ship up
        // again with Ship() after a sale and see whether the record is still in use. The fixed
        // name keeps it apart from a ship named after its type.
        CShip* ship = GetShipElement()->FindFreeShip();
        ship->InitFromShip(standard, 11);
        ship->SetName("dock");
        return ship->GetIndex();
    }
    static int CountInFleet()
    {
        // The array is only scratch space, sized for a full fleet; the count is the list's return
        // value.
        int ships[kFleetShipPlaces];
        return Fleet()->ListShipIndexes(ships, 0, 0);
    }
};

viewtest::ScriptStep FirstShip()
{
    // The click is measured from the list's own rectangle on the screen, so it follows the window
    // wherever that opens. The step acts only once a ship selection is on top, which is what makes
    // the cast usable without a check.
    return {screenstest::Is<CSelectShipView>, [](CView* top) {
                RECT r = dynamic_cast<CSelectShipView*>(top)->GetList()->GetScreenRect();
                return viewtest::ClickAt(POINT{r.left + 40, r.top + 40});
            }};
}
viewtest::ScriptStep AcceptName()
{
    // The pad at its default place, "결정" in its bottom row.
    const POINT at = CTextPadView::kDefaultTopLeft;
    // Naming may put either of two views on top, and one click position serves both. The position
    // is captured by value because the step runs after this function has returned.
    return {[](CView* top) { return dynamic_cast<CTextPadView*>(top) || dynamic_cast<CLetterSelectView*>(top); },
            [at](CView*) { return viewtest::ClickAt(POINT{at.x + 96, at.y + 216}); }};
}

} // namespace

TEST_F(Shipyard, PricesFollowTheTownsState)
{
    // Standard ships are addressed by ship index, and the purchase test shows that the type number
    // is that index less 100, so this is type 0.
    const int standard = 100;
    const int price = Ship(standard)->GetPrice();
    struct Case {
        int status, buy, sell;
    } const cases[] = {
        {kStatusNormal, 2 * price, price},
        {kStatusWar, 4 * price, price},
        {kStatusBoom, 2 * price * 12 / 10, price * 12 / 10},
        {kStatusRecession, 2 * price * 8 / 10, price * 8 / 10},
        {kStatusFamine, 2 * price, price},
    };
    // With a price of 1003, war wants 4012 to buy and still 1003 to sell. Boom wants 2 x 1003 x 12
    // / 10 = 2407 to buy and 1203 to sell: the doubling comes before the division, so the purchase
    // price is not simply twice the sale price.
    for (const Case& c : cases) {
        Town(11)->SetStatus(c.status, 0);
        EXPECT_EQ(GetNewShipPrice(Town(11), standard), c.buy) << c.status;
        EXPECT_EQ(GetShipSalePrice(Town(11), standard), c.sell) << c.status;
    }
    // The loop leaves the town in famine; the repair costs below are checked in the normal state.
    // Seven points missing at ten gold each make 70, and an undamaged ship costs nothing.
    Town(11)->SetNormal();
    Flagship()->SetDurability(Flagship()->GetMaxDurability() - 7);
    EXPECT_EQ(GetRepairCost(Flagship()), 70);
    Flagship()->SetDurability(Flagship()->GetMaxDurability());
    EXPECT_EQ(GetRepairCost(Flagship()), 0);
}

TEST_F(Shipyard, AShipwrightAboveLevel24TakesAFifthOfHisLevelOff)
{
    // The discount speaks when it applies, so the reader has to be in place before the first call.
    // Its count of messages is checked at the end.
    screenstest::CAutoReader reader;
    viewtest::QuitAfter guard(900);
    int shipwright = 0;
    EXPECT_EQ(ApplyShipwrightDiscount(1000, &shipwright), 1000) << "no shipwright aboard";
    EXPECT_EQ(shipwright, kNoPerson);
    // The most and the least experienced persons, each in turn in a
    // shipwright's cabin of the flagship.
    int high = 0, low = 0;
    // Both searches start from person 0 and compare strictly, so among equals the lowest index
    // stays.
    for (int p = 0; p < kPersonCount; ++p) {
        const int level = GetPersonElement()->GetPerson(p)->GetLevel();
        if (level > GetPersonElement()->GetPerson(high)->GetLevel())
            high = p;
        if (level < GetPersonElement()->GetPerson(low)->GetLevel())
            low = p;
    }
    const int highLevel = GetPersonElement()->GetPerson(high)->GetLevel();
    // The sample persons must lie on both sides of the threshold, or one half of the test would
    // prove nothing.
    ASSERT_GT(highLevel, 24);
    ASSERT_LE(GetPersonElement()->GetPerson(low)->GetLevel(), 24);
    const int cabin = 20;
    Flagship()->SetCabinKind(cabin, 13);
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    data->SetCabinPerson(cabin, low);
    EXPECT_EQ(ApplyShipwrightDiscount(1000, &shipwright), 1000) << "level 24 or less";
    data->SetCabinPerson(cabin, high);
    // The reader counts on from call to call, so the count is taken just before the call and only
    // the increase is compared.
    const int read = reader.read;
    // Both divisions drop their remainder: level 37 gives 37 / 5 = 7 percent, 70 off 1000, leaving
    // 930. Level 25, the first to earn anything, gives 5 percent and leaves 950.
    EXPECT_EQ(ApplyShipwrightDiscount(1000, &shipwright), 1000 - highLevel / 5 * 1000 / 100);
    EXPECT_EQ(shipwright, high);
    EXPECT_EQ(reader.read, read + 2) << "the shipwright's remark and the keeper's rate";
    data->ClearCabin(cabin);
}

TEST_F(Shipyard, BuyingAStandardShipPaysAndNamesItIntoTheFleet)
{
    SetGold(1000000);
    int buildable[kShipTypeCount];
    ASSERT_GT(Town(11)->ListBuildableShipTypes(buildable, kAnySizeClass), 0);
    // The price and the fleet's size are taken before the shipyard runs, since the purchase
    // changes the fleet and the gold.
    const int price = GetNewShipPrice(Town(11), buildable[0]);
    const int before = CountInFleet();
    screenstest::CAutoReader reader;
    // The two rows lead to the ship list, the suggested name is accepted unchanged, and two steps
    // leave the nested menus. A step that never finds its view leaves the played count short,
    // which the check after the run reports.
    Driver driver({Row(0), Row(0), FirstShip(), AcceptName(), Leave(), Leave()});
    viewtest::QuitAfter guard(4000);
    CShipyard().Run(nullptr);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(Gold(), 1000000 - price);
    ASSERT_EQ(CountInFleet(), before + 1);
    // Places count from 0, so the former number of ships is the place of the new one: with one
    // ship before, the purchase stands at place 1.
    const CShip* bought = Fleet()->GetShipPlace(before)->GetShip();
    EXPECT_EQ(bought->GetType(), buildable[0] - 100);
    // The name was accepted as offered, so it must be the type's own name.
    EXPECT_STREQ(bought->GetName(), GetShipTypeElement()->GetShipType(bought->GetType())->GetName());
    EXPECT_EQ(bought->GetDurability(), bought->GetMaxDurability());
    EXPECT_EQ(bought->GetDockTown(), kNoTown);
    EXPECT_GE(reader.answered, 2) << "the purchase and the name were confirmed";
}

TEST_F(Shipyard, SellingAndRepairingThroughTheShipyard)
{
    using screenstest::Answer;
    using screenstest::Read;
    SetGold(500000);
    const int docked = Docked(101);
    // The sale price is worked out while the record still describes the ship; after the sale the
    // record is free.
    const int sale = GetShipSalePrice(Town(11), docked);
    {
        // The only ship to sell is the docked one; then none is left.
        Driver driver({Row(1), Read(), FirstShip(), Answer(true), Read(), Leave()});
        viewtest::QuitAfter guard(3000);
        CShipyard().Run(nullptr);
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(Gold(), 500000 + sale);
    EXPECT_FALSE(Ship(docked)->IsInUse()) << "the record is freed";

    // The entry offer declined, the repair row mends the flagship for ten
    // gold a point; then nothing is left to repair.
    Flagship()->SetDurability(Flagship()->GetMaxDurability() - 20);
    int64_t gold = Gold();
    {
        // A damaged flagship brings up the offer on entry, before the menu, so the script must
        // answer it first. The run above had no such question and began with the menu row.
        Driver driver({Answer(false), Row(2), FirstShip(), Answer(true), Read(), Read(), Leave()});
        viewtest::QuitAfter guard(3000);
        CShipyard().Run(nullptr);
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(Flagship()->GetDurability(), Flagship()->GetMaxDurability());
    // Twenty points at ten gold each.
    EXPECT_EQ(Gold(), gold - 200);

    // The entry offer taken.
    Flagship()->SetDurability(Flagship()->GetMaxDurability() - 5);
    gold = Gold();
    {
        // Accepting on entry repairs without choosing a ship from the list: one message follows,
        // then the menu. Five points cost 50.
        Driver driver({Answer(true), Read(), Leave()});
        viewtest::QuitAfter guard(3000);
        CShipyard().Run(nullptr);
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(Flagship()->GetDurability(), Flagship()->GetMaxDurability());
    EXPECT_EQ(Gold(), gold - 50);
}

TEST_F(Shipyard, ALoadedShipsCargoGoesToTheCargoScreenAndNothingIsLost)
{
    using screenstest::Answer;
    using screenstest::Read;
    SetGold(1000);
    const int docked = Docked(101);
    const int sale = GetShipSalePrice(Town(11), docked);
    Ship(docked)->SetCargo(0, SCargoEntry{3, 2, 400});
    // The holds are emptied so that the load lands in slot 0 and a cargo count of 1 can mean
    // nothing but the sold ship's load.
    for (int k = 0; k < kShipCargoSlots; ++k)
        Flagship()->SetCargo(k, SCargoEntry{});
    ASSERT_GT(Flagship()->CountCabins(kCabinCargoHold), 0);
    {
        // Sold; the load waits in the cargo screen's free area and is moved
        // into the flagship's first hold, then confirmed.
        auto isCargo = [](CView* top) { return screenstest::Is<COrganizeLoadView>(top); };
        auto press = [&](int key) { return screenstest::ClickOn(isCargo, [key](CView*) { return key; }); };
        // The cargo screen comes up after the sale is confirmed and before the closing message, so
        // its two key presses stand between the answer and the last read.
        Driver driver({Row(1), Read(), FirstShip(), Answer(true), press(COrganizeLoadView::kFirstFreeKey),
                       press(COrganizeLoadView::kConfirmKey), Read(), Leave()});
        viewtest::QuitAfter guard(3000);
        CShipyard().Run(nullptr);
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(Gold(), 1000 + sale);
    EXPECT_FALSE(Ship(docked)->IsInUse());
    EXPECT_EQ(Flagship()->CountCargo(), 1);
    EXPECT_EQ(Flagship()->GetCargo(0)->goods, 3);
    EXPECT_EQ(Flagship()->GetCargo(0)->grade, 2);
    EXPECT_EQ(Flagship()->GetCargo(0)->price, 400);
}

// The sold ship's 300 water, 300 food and 40 crew are offered to the fleet first; the second
// docked ship starts empty, so whatever it holds afterwards is what the fleet could not take.
TEST_F(Shipyard, ASoldShipsStoresAndCrewGoToTheFleetThenTheDock)
{
    const int sold = Docked(101), other = Docked(101);
    CShip* s = Ship(sold);
    s->SetWater(300);
    s->SetFood(300);
    s->SetCrew(40);
    Ship(other)->SetWater(0);
    Ship(other)->SetFood(0);
    Ship(other)->SetCrew(0);
    // Stores and free berths are measured before the disposal, as the call changes both. Berths
    // are counted on the flagship alone, so the crew figures below expect no other ship in the
    // fleet to take men.
    int held[2];
    Fleet()->GetProvisions(held);
    const int capacity = Fleet()->GetProvisionCapacity();
    const int fleetCrewRoom = Flagship()->GetMaxCrew() - Flagship()->GetCrew();
    DisposeOfSoldShip(sold);
    EXPECT_FALSE(Ship(sold)->IsInUse());
    int after[2];
    Fleet()->GetProvisions(after);
    EXPECT_EQ(after[0] + after[1], std::min(capacity, held[0] + held[1] + 600)) << "the fleet's stores filled first";
    // Each supply store accounts for 50 water and 50 food here, so a ship with two stores may hold
    // at most 100 of either.
    const int half = 50 * Ship(other)->CountCabins(kCabinSupplyStore);
    EXPECT_LE(Ship(other)->GetWater(), half);
    EXPECT_LE(Ship(other)->GetFood(), half);
    // With 25 free berths the flagship fills up and 15 men go to the docked ship. With 60 free it
    // takes all 40, stays 20 short of its maximum, and the docked ship gets none.
    EXPECT_EQ(Flagship()->GetCrew(), Flagship()->GetMaxCrew() - std::max(0, fleetCrewRoom - 40));
    EXPECT_EQ(Ship(other)->GetCrew(), std::min(Ship(other)->GetMaxCrew(), std::max(0, 40 - fleetCrewRoom)));
}

TEST_F(Shipyard, TheSixthShipStaysInTheDock)
{
    screenstest::CAutoReader reader;
    viewtest::QuitAfter guard(900);
    // A return of 1 means the ship joined the fleet, 0 that it stayed moored. The assertion inside
    // the loop also ends the test if a ship is refused early, so the loop cannot run on forever.
    while (CountInFleet() < kFleetShipPlaces)
        ASSERT_EQ(PlaceNewShip(Ship(Docked(100))), 1);
    const int sixth = Docked(100);
    EXPECT_EQ(PlaceNewShip(Ship(sixth)), 0);
    // The count covers the whole test, so the placements that succeeded must have passed without a
    // message.
    EXPECT_EQ(reader.read, 1) << "message 931";
    EXPECT_EQ(Ship(sixth)->GetDockTown(), 11);
}

TEST_F(Shipyard, AnOrderTakesDaysForWhatDiffersFromTheStandard)
{
    const int ship = Docked(101);
    CShip* s = Ship(ship);
    EXPECT_EQ(CountExtraBuildingDays(s), 0) << "the standard itself";
    int free = -1;
    // Looks for the first of fittings 0 to 8 that the ship lacks; setting one it already has would
    // make no difference to count.
    for (int bit = 0; bit <= 8 && free < 0; ++bit)
        if (!s->HasFitting(bit))
            free = bit;
    ASSERT_GE(free, 0);
    s->SetFitting(free, 1);
    EXPECT_EQ(CountExtraBuildingDays(s), 1) << "a fitting the type lacks";
    // Stepping on by one modulo 4 gives a different gun whatever the ship carries: 3 wraps round
    // to 0. The extra day adds to the one for the fitting.
    s->SetGunType((s->GetGunType() + 1) % 4);
    EXPECT_EQ(CountExtraBuildingDays(s), 2) << "and another gun";
}

TEST_F(Shipyard, ThePlayersShipsHereWithAndWithoutTheFlagship)
{
    const int docked = Docked(100);
    int out[kOwnShipCount];
    // The flagship leads the list and the docked ship closes it. The second call reuses the array,
    // so its last entry sits one place earlier.
    const int with = ListPlayerShipsHere(out, 1);
    ASSERT_GE(with, 2);
    EXPECT_EQ(out[0], Fleet()->GetShipPlace(0)->ship);
    EXPECT_EQ(out[with - 1], docked);
    const int without = ListPlayerShipsHere(out, 0);
    EXPECT_EQ(without, with - 1) << "the protagonist's own ship is never offered";
    EXPECT_EQ(out[without - 1], docked);
}

TEST_F(Shipyard, TheProtagonistTakesTheThirdShipAsFlagship)
{
    while (CountInFleet() < 4)
        Fleet()->AddShip(Docked(100), 6);
    int before[kFleetShipPlaces];
    ASSERT_EQ(Fleet()->ListShipIndexes(before, 0, 0), 4);
    // The chosen ship moves to the front and those before it shift back one place: a, b, c, d
    // becomes c, a, b, d. A plain exchange of first and third would give c, b, a, d and fail
    // below.
    MakeFlagship(before[2]);
    int after[kFleetShipPlaces];
    ASSERT_EQ(Fleet()->ListShipIndexes(after, 0, 0), 4);
    EXPECT_EQ(after[0], before[2]);
    EXPECT_EQ(after[1], before[0]);
    EXPECT_EQ(after[2], before[1]);
    EXPECT_EQ(after[3], before[3]);
}

TEST_F(Shipyard, DisbandingRefundsTheDepositByThisMonthsAccount)
{
    const int fleet = CFleetElement::kFirstProxyFleet;
    SProxyFleetReport* report = GetFleetElement()->GetFleet(fleet)->GetProxyReport();
    ASSERT_NE(report, nullptr);
    report->Clear();
    // With an empty account the whole deposit comes back. The figures below add 3000 - 5000 - 1000
    // = -3000 to it, leaving 97000.
    EXPECT_EQ(GetLocalFleetRefund(fleet), 100000);
    report->sales = 3000;
    report->investments = 5000;
    report->expenses = 1000;
    EXPECT_EQ(GetLocalFleetRefund(fleet), 97000);
    report->Clear();
}

TEST_F(Shipyard, WaterAndFoodPricesAndTheirSpreadOverTheStores)
{
    struct Case {
        int culture, city, status, water, food;
    } const cases[] = {{0, 1, kStatusNormal, 0, 2}, {9, 1, kStatusNormal, 1, 2}, {12, 0, kStatusNormal, 2, 2},
                       {13, 0, kStatusFamine, 0, 5}, {10, 1, kStatusFamine, 1, 5}};
    for (const Case& c : cases) {
        int t = 0;
        // The bound is tested before the town is read, so the search stops cleanly at the table's
        // end. A combination that no sample town has is skipped, not failed.
        while (t < kTownCount && !(Town(t)->GetCultureIndex() == c.culture && Town(t)->IsCity() == c.city))
            ++t;
        if (t == kTownCount)
            continue;
        Town(t)->SetStatus(c.status, 0);
        EXPECT_EQ(GetWaterPrice(Town(t)), c.water) << "culture " << c.culture;
        EXPECT_EQ(GetFoodPrice(Town(t)), c.food) << "culture " << c.culture;
        // The town found could serve a later case or be the fixture's own, so its status is put
        // back.
        Town(t)->SetNormal();
    }
    // Two ships: the stores split by their number, the remainders to the
    // first with room.
    Fleet()->AddShip(Docked(100), 6);
    const int stores = Fleet()->CountCabins(kCabinSupplyStore);
    ASSERT_GT(stores, 0);
    // With 8 stores this is 57 water and 24 food: 7 and 3 to each store, with one water left over.
    // The first ship with room takes that one, so a flagship with 5 stores ends at 36 water.
    DistributeProvisions(Fleet(), 7 * stores + 1, 3 * stores);
    int held[2];
    Fleet()->GetProvisions(held);
    EXPECT_EQ(held[0], 7 * stores + 1);
    EXPECT_EQ(held[1], 3 * stores);
    EXPECT_EQ(Flagship()->GetWater(), 7 * Flagship()->CountCabins(kCabinSupplyStore) + 1);
}

TEST_F(Shipyard, ThePortOpensTheCargoScreenAndTheSupplyRateWindow)
{
    using screenstest::Answer;
    using screenstest::Read;
    LieIn(11);
    auto isCargo = [](CView* top) { return screenstest::Is<COrganizeLoadView>(top); };
    auto press = [&](int key) { return screenstest::ClickOn(isCargo, [key](CView*) { return key; }); };
    // Stores full: no supplies are offered.
    for (int k = 0; k < kShipCargoSlots; ++k)
        Flagship()->SetCargo(k, SCargoEntry{});
    const int capacity = Fleet()->GetProvisionCapacity();
    // The flagship alone is given the whole fleet's capacity of each, so the port opens straight
    // at its menu and the script can begin with a row.
    Flagship()->SetWater(capacity);
    Flagship()->SetFood(capacity);
    {
        // Without cargo the keeper says so; with a load the screen opens,
        // and the load is put off and given up.
        Driver driver({Row(2), {screenstest::IsClickWait, [](CView*) {
                                    // The load is put aboard while the keeper's message still
                                    // waits for its click, so the same menu row finds cargo the
                                    // second time.
                                    Flagship()->SetCargo(0, SCargoEntry{5, 1, 90});
                                    return viewtest::ClickAt(POINT{320, 300});
                                }},
                       Row(2), press(COrganizeLoadView::kUnloadAllKey), press(COrganizeLoadView::kConfirmKey),
                       Answer(true), Leave()});
        viewtest::QuitAfter guard(3000);
        EXPECT_EQ(CPort().Run(nullptr), kPortStay);
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(Flagship()->CountCargo(), 0);

    // Supplies declined, the ratio question answered yes: the window
    // opens, a raise is stored, and the offer is made again.
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    // Starting from a known share lets one press of the raise key be checked as exactly 51.
    player->SetProvisionShare(50);
    Flagship()->SetWater(0);
    Flagship()->SetFood(0);
    SetGold(100000);
    auto isRate = [](CView* top) { return screenstest::Is<CSupplyRateView>(top); };
    {
        // The first two answers decline the supplies and accept the ratio question. Confirming the
        // window brings the offer round again, so both questions need a second answer, this time
        // no to each, before the port can be left.
        Driver driver({Answer(false), Answer(true),
                       screenstest::ClickOn(isRate, [](CView*) { return CSupplyRateView::kRaiseKey; }),
                       screenstest::ClickOn(isRate, [](CView*) { return CSupplyRateView::kConfirmKey; }),
                       Answer(false), Answer(false), Leave()});
        viewtest::QuitAfter guard(3000);
        EXPECT_EQ(CPort().Run(nullptr), kPortStay);
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(player->GetProvisionShare(), 51);
}
