// The cargo screen and the supply rate window over the sample world: loads
// moved between a ship's holds and the free area with the world's cargo
// checked after a confirm and after a cancel, the question on confirming
// with loads left, the free area's order and its 25 places, the captured
// loads of a beaten fleet, random loot in batches, and the supply rate's
// limits, figures and storing.
#include "screens/COrganizeLoadView.h"
#include "screens/CSupplyRateView.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tools/sample/TradePictures.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CShipElement.h"
#include "world/CTradingItemElement.h"

#include <string>
#include <vector>

using namespace screenstest;

namespace {

const std::map<std::string, datakit::Bytes>& GoodsIconFiles()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        if (sample::WriteGoodsIcons(ctx) && sample::WriteGoodsSmallIcons(ctx))
            for (const char* name : {"TItem48.tv4", "TItem24.tv4"})
                out[name] = scratch.Read(name);
        return out;
    }();
    return files;
}

class CargoScreen : public PlayingScreensTest {
protected:
    void SetUp() override
    {
        PlayingScreensTest::SetUp();
        ASSERT_EQ(GoodsIconFiles().size(), 2u);
        for (const auto& [name, bytes] : GoodsIconFiles())
            m_folder.Write(name, bytes);
        for (int k = 0; k < kShipCargoSlots; ++k)
            Flagship()->SetCargo(k, SCargoEntry{});
        ASSERT_GE(Holds(), 2) << "the flagship needs two holds";
    }
    static CFleet* Fleet() { return GetFleetElement()->GetFleet(GetHero()); }
    static CShip* Flagship() { return Fleet()->GetShipPlace(0)->GetShip(); }
    static int Holds() { return std::min(Flagship()->CountCabins(kCabinCargoHold), kShipCargoSlots); }
    // The flagship's cargo as "goods/grade/price" words.
    static std::string Cargo()
    {
        std::string out;
        for (int k = 0; k < kShipCargoSlots; ++k) {
            const SCargoEntry* e = Flagship()->GetCargo(k);
            if (e->goods != kNoGoods)
                out += std::to_string(e->goods) + "/" + std::to_string(e->grade) + "/" + std::to_string(e->price) + " ";
        }
        return out;
    }
};

bool IsCargoScreen(CView* top) { return Is<COrganizeLoadView>(top); }
// The screen with its captured loads in place (they fall in first).
bool HasFreeLoads(CView* top)
{
    return IsCargoScreen(top) && dynamic_cast<COrganizeLoadView*>(top)->GetFreeLoad(0).goods != kNoGoods;
}
Step Press(int key) { return ClickOn(IsCargoScreen, [key](CView*) { return key; }); }

using V = COrganizeLoadView;

} // namespace

TEST_F(CargoScreen, ACancelChangesNothingAndAConfirmStoresTheHolds)
{
    Flagship()->SetCargo(0, SCargoEntry{7, 2, 300});
    Flagship()->SetCargo(1, SCargoEntry{3, 1, 120});
    const std::string before = Cargo();
    std::shared_ptr<plat::PixelSurface> frame;
    {
        // Both loads out to the free area, then cancelled.
        Driver driver({Press(V::kUnloadShipKey), {IsCargoScreen, [&](CView* top) {
                                                      frame = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
                                                      return ClickChild(top, V::kCancelKey);
                                                  }}});
        viewtest::QuitAfter guard(600);
        RunCargoArrangement(nullptr, 0, 1);
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(Cargo(), before);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::MatchesReference(*frame, "screens/data/cargo_screen.png"));

    {
        // Both out; confirming with loads left asks, and "no" goes back to
        // the screen; the first free load (goods 3, sorted first) goes back
        // into hold 0; confirmed, the other is given up.
        Driver driver({Press(V::kUnloadShipKey), Press(V::kConfirmKey), Answer(false),
                       Press(V::kFirstFreeKey), Press(V::kConfirmKey), Answer(true)});
        viewtest::QuitAfter guard(900);
        RunCargoArrangement(nullptr, 0, 1);
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(Cargo(), "3/1/120 ");
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
}

TEST_F(CargoScreen, TheFreeAreaIsSortedAndHoldsNoMoreThanTwentyFive)
{
    // 24 loads from a sold ship: unordered by goods and grade.
    std::vector<SCargoEntry> given;
    for (int i = 0; i < 24; ++i)
        given.push_back(SCargoEntry{uint8_t(20 - i % 6), uint8_t(1 + i % 3), uint16_t(i)});
    Flagship()->SetCargo(0, SCargoEntry{40, 1, 0});
    Flagship()->SetCargo(1, SCargoEntry{41, 1, 0});
    V view(V::kSoldShip);
    ASSERT_TRUE(view.Create(given.data(), int(given.size())));
    for (int j = 1; j < 24; ++j) {
        const SCargoEntry &a = view.GetFreeLoad(j - 1), &b = view.GetFreeLoad(j);
        EXPECT_TRUE(a.goods < b.goods || (a.goods == b.goods && a.grade <= b.grade)) << j;
    }
    EXPECT_EQ(view.GetFreeLoad(24).goods, kNoGoods);

    // Unloading every ship fills the last free place and leaves the rest.
    view.OnChildTrigger(nullptr, V::kUnloadAllKey, STriggerState{});
    EXPECT_EQ(view.GetFreeLoad(24).goods, 40) << "goods 40 sorts after the given 15-20";
    EXPECT_EQ(view.GetWorkingLoad(0, 0).goods, kNoGoods);
    EXPECT_EQ(view.GetWorkingLoad(0, 1).goods, 41);
    // A free load finds the first empty hold; with the holds full a click
    // does nothing.
    view.OnChildTrigger(nullptr, V::kFirstFreeKey + 0, STriggerState{});
    EXPECT_EQ(view.GetWorkingLoad(0, 0).goods, 15);
    for (int k = 2; k < Holds(); ++k)
        view.OnChildTrigger(nullptr, V::kFirstFreeKey + 0, STriggerState{});
    SCargoEntry free[V::kFreePlaces];
    const int left = view.ListFreeLoads(free);
    view.OnChildTrigger(nullptr, V::kFirstFreeKey + 0, STriggerState{});
    EXPECT_EQ(view.ListFreeLoads(free), left);
    // More than 25 loads given keep 25.
    V full(V::kSoldShip);
    given.resize(30, SCargoEntry{9, 1, 0});
    ASSERT_TRUE(full.Create(given.data(), int(given.size())));
    EXPECT_EQ(full.ListFreeLoads(free), 25);
    full.Close();
    view.Close();
    EXPECT_EQ(Cargo(), "40/1/0 41/1/0 ") << "nothing is stored without a confirm";
}

TEST_F(CargoScreen, CapturedLoadsFallIntoTheFreeAreaWithoutPrices)
{
    // A fleet without a force whose two ships were taken: it carries no
    // cargo, so random loot is made, as many loads as the holds.
    CFleet* enemy = nullptr;
    for (int f = 1; f < CFleetElement::kEventFleet && !enemy; ++f) {
        CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (fleet && fleet != Fleet() && fleet->HasShips())
            enemy = fleet;
    }
    ASSERT_TRUE(enemy);
    enemy->ClearCargo();
    enemy->SetupMobileShips(2);
    int holds = 0;
    for (int k = 0; k < kFleetShipPlaces; ++k)
        if (CMobileShip* m = enemy->GetShipPlace(k)->GetMobileShip()) {
            m->state = CMobileShip::kStateBeaten;
            holds += std::min(m->CountCabins(kCabinCargoHold), kShipCargoSlots);
        }
    ASSERT_GT(holds, 0);
    SCargoEntry shown[V::kFreePlaces];
    int shownCount = 0;
    // The loads enemy lists are those of its force; one without a force
    // has random loot.
    const int force = enemy->GetForceIndex();
    SCargoEntry listed[kMaxFleetLoads];
    if (force != kNoForce) {
        enemy->LoadCargo(12, 2, 500, 30);
        ASSERT_GT(enemy->ListCargo(listed), 0);
    }
    {
        Driver driver({{HasFreeLoads,
                        [&](CView* top) {
                            shownCount = dynamic_cast<V*>(top)->ListFreeLoads(shown);
                            return ClickChild(top, V::kFirstFreeKey);
                        }},
                       Press(V::kConfirmKey), Answer(true)});
        viewtest::QuitAfter guard(1200);
        TakeCapturedCargo(enemy);
        EXPECT_EQ(driver.played, driver.Count());
    }
    enemy->ReleaseMobileShips();
    EXPECT_EQ(shownCount, std::min(holds, 25));
    for (int i = 0; i < shownCount; ++i) {
        EXPECT_EQ(shown[i].price, 0) << i;
        if (force != kNoForce)
            EXPECT_EQ(shown[i].goods, 12);
    }
    EXPECT_EQ(Cargo(), std::to_string(shown[0].goods) + "/" + std::to_string(shown[0].grade) + "/0 ");
}

TEST_F(CargoScreen, RandomLootComesInBatchesOfGoodsOnAMarket)
{
    SeedRandom(7);
    SCargoEntry loot[V::kFreePlaces];
    ASSERT_EQ(MakeRandomLoot(loot, 25), 25);
    EXPECT_EQ(MakeRandomLoot(loot, 40), 25) << "never more than the free area holds";
    int batch = 1;
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(GetTradingItemElement()->GetTradingItem(loot[i].goods)->IsOnMarket()) << i;
        EXPECT_EQ(loot[i].price, 0);
        EXPECT_GE(loot[i].grade, 1);
        EXPECT_LE(loot[i].grade, 5);
        const bool same = i > 0 && loot[i].goods == loot[i - 1].goods && loot[i].grade == loot[i - 1].grade;
        if (i > 0 && !same) {
            EXPECT_GE(batch, 2) << "a batch before " << i;
            EXPECT_LE(batch, 5) << "a batch before " << i;
            batch = 1;
        } else if (same) {
            ++batch;
        }
    }
    EXPECT_EQ(MakeRandomLoot(loot, 0), 0);
}

TEST_F(CargoScreen, TheSupplyRateStaysWithinItsRangeAndIsStoredOnConfirm)
{
    struct Case {
        int rate, capacity, water, food, crew;
        SSupplyRateFigures want;
    } const cases[] = {
        {50, 300, 100, 80, 40, {150, 150, 20}},
        {60, 250, 0, 500, 10, {150, 100, 0}},
        {40, 0, 0, 0, 0, {0, 0, 0}},      // no supply store
        {55, 100, 120, 90, 1, {55, 45, 900}}, // a crew of one divides by one
        {55, 100, 120, 90, 0, {55, 45, 900}}, // and so does none
        {45, 900, 900, 900, 2, {405, 495, 999}},
    };
    for (const Case& c : cases) {
        const SSupplyRateFigures f = FigureSupplyRate(c.rate, c.capacity, c.water, c.food, c.crew);
        EXPECT_EQ(f.water, c.want.water) << c.rate << " " << c.capacity;
        EXPECT_EQ(f.food, c.want.food) << c.rate << " " << c.capacity;
        EXPECT_EQ(f.days, c.want.days) << c.rate << " " << c.capacity;
    }

    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    player->SetProvisionShare(59);
    auto isWindow = [](CView* top) { return Is<CSupplyRateView>(top); };
    auto press = [&](int key) { return ClickOn(isWindow, [key](CView*) { return key; }); };
    std::shared_ptr<plat::PixelSurface> frame;
    {
        // Up twice stops at 60; cancelled, nothing is stored.
        Driver driver({press(CSupplyRateView::kRaiseKey), press(CSupplyRateView::kRaiseKey),
                       {isWindow,
                        [&](CView* top) {
                            EXPECT_EQ(dynamic_cast<CSupplyRateView*>(top)->GetRate(), 60);
                            frame = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
                            return ClickChild(top, CSupplyRateView::kCancelKey);
                        }}});
        viewtest::QuitAfter guard(600);
        RunSupplyRate(401);
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(player->GetProvisionShare(), 59);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::MatchesReference(*frame, "screens/data/supply_rate.png"));
    // A share from outside the range opens at 40; down once stays there.
    player->SetProvisionShare(20);
    {
        Driver driver({press(CSupplyRateView::kLowerKey), press(CSupplyRateView::kRaiseKey),
                       press(CSupplyRateView::kConfirmKey)});
        viewtest::QuitAfter guard(600);
        RunSupplyRate(401);
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(player->GetProvisionShare(), 41);
}

TEST_F(CargoScreen, ThePrizeShipsTakeWhatIsLeftWhileRecordsAreFree)
{
    // A protagonist who keeps prizes; a beaten fleet with cargo, every ship
    // taken; one record of the pool left free.
    ASSERT_TRUE(g_game.StartNewGame(SGameSeed{1, 0}));
    ASSERT_TRUE(IsPrizeShipHero());
    CFleet* enemy = nullptr;
    for (int f = 1; f < CFleetElement::kEventFleet && !enemy; ++f) {
        CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (fleet && fleet != Fleet() && fleet->HasShips() && fleet->GetForceIndex() != kNoForce &&
            fleet->GetShipPlace(1)->GetShip())
            enemy = fleet;
    }
    ASSERT_TRUE(enemy) << "a fleet of two ships or more";
    enemy->LoadCargo(12, 2, 500, 25);
    enemy->SetupMobileShips(2);
    int taken = 0;
    for (int k = 0; k < kFleetShipPlaces; ++k)
        if (CMobileShip* m = enemy->GetShipPlace(k)->GetMobileShip()) {
            m->state = CMobileShip::kStateBeaten;
            m->durability = 9;
            ++taken;
        }
    ASSERT_GE(taken, 2);
    std::vector<int> filled;
    while (CShip* s = GetShipElement()->FindFreeShip()) {
        filled.push_back(s->GetIndex());
        s->InitFromShip(100, kNoTown);
    }
    const int last = filled.back();
    GetShipElement()->GetShip(last)->Clear();
    int shownCount = 0;
    {
        // Confirmed with every load left: asked, then the prize ship is
        // loaded and the player told.
        Driver driver({{HasFreeLoads,
                        [&](CView* top) {
                            SCargoEntry shown[V::kFreePlaces];
                            shownCount = dynamic_cast<V*>(top)->ListFreeLoads(shown);
                            return ClickChild(top, V::kConfirmKey);
                        }},
                       Answer(true), Read()});
        viewtest::QuitAfter guard(1200);
        TakeCapturedCargo(enemy);
        EXPECT_EQ(driver.played, driver.Count());
    }
    enemy->ReleaseMobileShips();
    CShip* prize = GetShipElement()->GetShip(last);
    ASSERT_TRUE(prize->IsInUse());
    EXPECT_TRUE(prize->IsPrize());
    EXPECT_EQ(prize->GetDurability(), 9);
    EXPECT_EQ(prize->GetDockTown(), kNoTown);
    const int holds = std::min(prize->CountCabins(kCabinCargoHold), kShipCargoSlots);
    EXPECT_EQ(prize->CountCargo(), std::min(holds, shownCount));
    EXPECT_EQ(prize->GetCargo(0)->goods, 12);
    EXPECT_EQ(prize->GetCargo(0)->price, 0);
    int prizes = 0;
    for (int s = CShipElement::kPoolFirst; s < kOwnShipCount; ++s)
        prizes += GetShipElement()->GetShip(s)->IsPrize();
    EXPECT_EQ(prizes, 1) << "the other taken ships found no free record";
}
