// The market over the sample world: sale prices and purchase allowances by
// the player's share, the deal's moves on its copy of the cargo, the extra
// offer of a skilled accountant and its refund, the price information and
// its fee and its map of towns, holding on a product, the accountant's
// switch between grades and prices paid, the native item that opens a
// blocked product, the settlement's effect on
// the gold, the cargo, the stock and the price rates, a cancel that leaves
// everything as it was, and the trading window driven by the mouse.
#include "sea/CFashionSprite.h"
#include "tests/town/TownFixture.h"
#include "tools/sample/RouteMapPictures.h"
#include "tools/sample/TradePictures.h"
#include "town/CMarketPriceRouteMap.h"
#include "town/CPriceInformationView.h"
#include "town/CTrade.h"
#include "town/CTradingView.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CTradingItemElement.h"

#include <algorithm>
#include <functional>

using namespace towntest;

namespace {

using SampleFiles = std::map<std::string, datakit::Bytes>;

// The named files of the sample set that `write` makes; none when it fails.
SampleFiles MakeSampleFiles(bool (*write)(sample::SampleContext&), std::initializer_list<const char*> names)
{
    // The files are read into memory before the scratch folder goes out of scope, so the result
    // doesn't depend on it.
    testsupport::TempFolder scratch;
    sample::SampleContext ctx(scratch.Path());
    SampleFiles out;
    // An empty map lets the caller's size check report the failure.
    if (!write(ctx))
        return out;
    for (const char* name : names)
        out[name] = scratch.Read(name);
    return out;
}

const SampleFiles& TradeFiles()
{
    // Made once, by the first test that asks, and shared by the later ones. The && chain stops at
    // the first picture set that fails.
    static const SampleFiles files = MakeSampleFiles(
        [](sample::SampleContext& ctx) {
            return sample::WriteTradeWindowPictures(ctx) && sample::WriteTradeButtons(ctx) &&
                   sample::WriteGoodsIcons(ctx);
        },
        {"TradeWin.tv4", "TButton.tv4", "TItem48.tv4"});
    return files;
}

// The deal's inside, for the cases that set it up by hand.
class CProbe : public CTrade {
public:
    using CTrade::m_products;
};

// Puts the market into a known state before each test: a product the town sells, half the share,
// 40 loads in stock, a million gold and an empty flagship with room for five loads. The tests then
// build a CTrade in a fixed order: SetTown, RefreshProducts, LoadDeal.
class Trade : public TownTest {
protected:
    void SetUp() override
    {
        TownTest::SetUp();
        ASSERT_EQ(TradeFiles().size(), 3u);
        for (const auto& [name, bytes] : TradeFiles())
            m_folder.Write(name, bytes);
        // Taken from the fleet, so the tests follow wherever the new game puts it.
        town = Fleet()->GetTown();
        ASSERT_NE(Town(town), nullptr) << "the fleet lies in a town";
        Town(town)->SetNormal();
        // Stops at the first slot that the town really sells from: looking its goods up again has
        // to lead back to the same slot. If none does, slot ends at kProductSlots and the
        // assertion below fails.
        for (slot = 0; slot < kProductSlots && FindSellingSlot(town, Town(town)->GetProductGoods(slot, 1)) != slot;)
            ++slot;
        ASSERT_LT(slot, kProductSlots) << "the town sells something";
        goods = Town(town)->GetProductGoods(slot, 1);
        SetShare(50);
        // With nothing bought since the refill, the allowance depends on the supply, the share and
        // this stock alone.
        Town(town)->SetProductStock(slot, 40);
        Town(town)->SetProductBought(slot, 0);
        SetGold(1000000);
        // Emptied so that bought loads land in the holds from 0 upward.
        for (int s = 0; s < kShipCargoSlots; ++s)
            Flagship()->SetCargo(s, SCargoEntry{});
        // Room for five loads: the last cabins made holds.
        for (int cabin = kShipCabinCount - 1; cabin >= 0 && Flagship()->CountCabins(kCabinCargoHold) < 5; --cabin)
            Flagship()->SetCabinKind(cabin, kCabinCargoHold);
        // Kept now because a settlement raises the price rate, after which Price() no longer gives
        // what was paid.
        price = Price();
    }
    void SetShare(int share) { SetShareIn(town, share); }
    static void SetShareIn(int where, int share)
    {
        // The player's old entries are cleared first, so that the player ends up with a single
        // share entry. Entry 0 is then overwritten, and whichever force held it loses its share in
        // this town.
        CTown* t = Town(where);
        const int force = CForceElement::GetPlayerForceIndex();
        for (STownShare& s : t->m_shares)
            if (s.force == force)
                s = STownShare{};
        t->m_shares[0] = STownShare{uint8_t(force), uint8_t(share)};
    }
    // Goods another town makes, not this one.
    int ForeignGoods() const
    {
        // The first goods number without a selling slot here; kNoGoods would mean that the town
        // sells all of them, which callers check.
        for (int g = 0; g < kTradingItemCount; ++g)
            if (FindSellingSlot(town, g) == kNoProductSlot)
                return g;
        return kNoGoods;
    }
    // The normal price at the town's own grade, read afresh on each call, so it follows the price
    // rate.
    int Price() const { return Town(town)->GetPrice(goods, Town(town)->GetProductGrade(slot)); }
    // The trading window of a fresh deal in the town, until it closes.
    void OpenWindow() const
    {
        CTrade deal;
        // The town comes first, since the products are read from it. The deal ends with this
        // function, so whatever was not settled is dropped.
        deal.SetTown(town);
        deal.RefreshProducts();
        deal.OpenTradingWindow();
    }
    // The flagship's cargo as goods numbers.
    static std::vector<int> Cargo()
    {
        std::vector<int> out;
        // Empty places are kept as kNoGoods, so an index in the result is a hold's index.
        for (int s = 0; s < kShipCargoSlots; ++s)
            out.push_back(Flagship()->GetCargo(s)->goods);
        return out;
    }
    int town = kNoTown;
    int slot = 0;
    // The normal price for one load of goods.
    int price = 0; // before any settlement moves the rate
    int goods = kNoGoods;
};

} // namespace

TEST_F(Trade, SalePricesFollowWhetherTheTownMakesTheGoods)
{
    const int foreign = ForeignGoods();
    ASSERT_NE(foreign, kNoGoods);
    CTown* t = Town(town);
    struct Case {
        // Halving a price of 1 in integers gives 0, so the expected price is held at 1 or more.
        // Goods of no kind also fetch 1.
        int goods, grade, price;
    } const cases[] = {
        // Half the town's own price where it makes the goods.
        {goods, 1, std::max(1, t->GetPrice(goods, 1) / 2)},
        {goods, 5, std::max(1, t->GetPrice(goods, 5) / 2)},
        // Elsewhere the culture's price.
        {foreign, 3, t->GetCulturePrice(foreign, 3)},
        {kNoGoods, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSalePrice(town, c.goods, c.grade), c.price) << c.goods << " at " << c.grade;
    // With no town or no slot the lookups still answer: a price of 1, no slot and no stock.
    EXPECT_EQ(GetSalePrice(kNoTown, goods, 1), 1);
    EXPECT_EQ(FindSellingSlot(kNoTown, goods), kNoProductSlot);
    EXPECT_EQ(GetMarketStock(town, kNoProductSlot), 0);
    EXPECT_EQ(GetMarketStock(town, slot), 40);
}

TEST_F(Trade, TheShareLimitsWhatThePlayerMayBuy)
{
    // The expected values are worked out from the town's real supply, so the table holds whatever
    // goods the sample world sells here.
    const int supply = Town(town)->GetProductSupply(slot);
    struct Case {
        // The allowance is the share's percentage of the supply less the loads bought since the
        // refill, not below zero and capped by the stock. With a supply of 20, a 50% share and 3
        // bought it is 10 - 3 = 7.
        int share, stock, boughtSinceRefill, allowance;
        // True when one percent of the supply rounds down to nothing, that is, below 100. The
        // single load is then granted even so.
        bool grace;
    } const cases[] = {
        {100, 200, 0, supply, false},
        {50, 200, 0, supply / 2, false},
        {50, 200, 3, std::max(0, supply / 2 - 3), false},
        // The stock caps it.
        {100, 2, 0, 2, false},
        // A share too small for one load still sells one, once after each refill.
        {1, 200, 0, 1, supply / 100 == 0},
        {1, 200, 1, supply / 100 > 1 ? supply / 100 - 1 : 0, false},
        {50, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The world is set before the deal is built, because the deal works out its allowances
        // while it loads.
        SetShare(c.share);
        Town(town)->SetProductStock(slot, c.stock);
        Town(town)->SetProductBought(slot, c.boughtSinceRefill);
        CTrade deal;
        deal.SetTown(town);
        deal.RefreshProducts();
        deal.LoadDeal();
        EXPECT_EQ(deal.GetProduct(slot).allowance, c.grace ? 1 : c.allowance) << c.share << "% of " << supply;
        // An entry is the product's position in the deal's list, which need not equal its slot in
        // the town. A product out of stock still has an entry, with nothing remaining.
        const int e = deal.FindEntry(slot);
        ASSERT_GE(e, 0);
        // The deal counts down from the allowance, so before any purchase the two are equal.
        EXPECT_EQ(deal.GetEntry(e).remaining, c.grace ? 1 : c.allowance);
        EXPECT_EQ(deal.GetProduct(slot).price, uint32_t(Price()));
    }
}

TEST_F(Trade, TheDealMovesLoadsOnItsCopyOnly)
{
    const int foreign = ForeignGoods();
    // Goods the town doesn't make can be sold here but not bought back as a product; the price
    // paid is 0.
    Flagship()->SetCargo(0, SCargoEntry{uint8_t(foreign), 2, 0}); // a prize
    // Snapshots of the world, compared at the end to show that none of the moves reached it.
    const std::vector<int> cargo = Cargo();
    const int64_t gold = Gold();

    CTrade deal;
    deal.SetTown(town);
    deal.RefreshProducts();
    deal.LoadDeal();
    const int e = deal.FindEntry(slot);
    const int remaining = deal.GetEntry(e).remaining;
    // The moves below buy two loads, so a smaller allowance would spoil the checks that follow.
    ASSERT_GE(remaining, 2);

    // The prize fills hold 0, so the two loads go into holds 1 and 2.
    deal.BuyLoad(0, e);
    deal.BuyLoad(0, e);
    EXPECT_EQ(deal.GetExpense(), uint32_t(2 * Price()));
    EXPECT_EQ(deal.GetEntry(e).remaining, remaining - 2);
    EXPECT_EQ(deal.GetCargo(0, 1).goods, goods);
    // This mark sets a load bought in the deal apart from one that was aboard before. It decides
    // whether selling the load earns income or takes back the purchase.
    EXPECT_EQ(deal.GetCargo(0, 1).bought, 1u);
    EXPECT_EQ(deal.GetCargo(0, 1).price, Price());

    // The prize sold; a bought load "sold" goes back to the market.
    deal.SellLoad(0, 0);
    EXPECT_EQ(deal.GetSold(0, 0).goods, foreign);
    // Priced at the load's own grade, 2, and booked as income; the expense for the bought loads is
    // left alone.
    EXPECT_EQ(deal.GetIncome(), uint32_t(GetSalePrice(town, foreign, 2)));
    // Hold 2 carries a load bought in this deal, so the expense falls from two prices to one, the
    // market gets the load back and no income is booked.
    deal.SellLoad(0, 2);
    EXPECT_EQ(deal.GetCargo(0, 2).goods, kNoGoods);
    EXPECT_EQ(deal.GetExpense(), uint32_t(Price()));
    EXPECT_EQ(deal.GetEntry(e).remaining, remaining - 1);
    // Sell all leaves the loads bought in the deal.
    deal.SellAllLoads(0);
    // If bought loads were sold along with the rest, a single button would undo the purchase.
    EXPECT_EQ(deal.GetCargo(0, 1).goods, goods);
    // The sold prize comes back, unbought, into the first free hold.
    deal.ReturnSoldLoad(0, 0);
    // Taking the prize back cancels its income in full.
    EXPECT_EQ(deal.GetIncome(), 0u);
    EXPECT_EQ(deal.GetCargo(0, 0).goods, foreign);
    EXPECT_EQ(deal.GetCargo(0, 0).bought, 0u);
    // An empty place moves nothing.
    deal.BuyLoad(4, e);
    // Place 4 has no ship, so the expense stays at the one load still held.
    EXPECT_EQ(deal.GetExpense(), uint32_t(Price()));

    // Nothing reached the world: the deal dropped is a cancel.
    EXPECT_EQ(Cargo(), cargo);
    EXPECT_EQ(Gold(), gold);
    // The stock and the count of loads bought change on settlement alone, so a cancel has nothing
    // to undo.
    EXPECT_EQ(Town(town)->GetProductStock(slot), 40);
    EXPECT_EQ(Town(town)->GetProductBought(slot), 0);
}

TEST_F(Trade, HoldsBoundTheCargoAndThePricePaidIsKeptInItsField)
{
    // A full share keeps the allowance from being the limit before the holds are.
    SetShare(100);
    struct Case {
        // Loads are bounded by the holds and by the five cargo places: 2 holds take 2 loads, while
        // 9 holds still take 5.
        int holds, loaded;
    } const cases[] = {{2, 2}, {5, 5}, {9, 5}};
    for (const Case& c : cases) {
        // The first cabins become holds and any hold beyond them is turned into another kind, so
        // the count is exact whatever the case before left.
        for (int cabin = 0; cabin < kShipCabinCount; ++cabin)
            if (cabin < c.holds)
                Flagship()->SetCabinKind(cabin, kCabinCargoHold);
            else if (Flagship()->GetCabin(cabin) == kCabinCargoHold)
                Flagship()->SetCabinKind(cabin, 0);
        ASSERT_EQ(Flagship()->CountCabins(kCabinCargoHold), c.holds);
        // The probe opens up the product list, so that a price the town would not ask can be
        // planted after loading.
        CProbe deal;
        deal.SetTown(town);
        deal.RefreshProducts();
        deal.LoadDeal();
        const int e = deal.FindEntry(slot);
        // A price beyond what the field holds is kept at its most.
        deal.m_products[slot].price = 70000;
        // Eight attempts are more than any case has room for, so the surplus ones have to be
        // refused.
        for (int i = 0; i < 8; ++i)
            deal.BuyLoad(0, e);
        int loaded = 0;
        for (int s = 0; s < kDealSlots; ++s)
            loaded += deal.GetCargo(0, s).goods == goods;
        EXPECT_EQ(loaded, c.loaded) << c.holds << " holds";
        // The cargo's price field holds 16 bits, so 70000 is kept as 65535 and does not wrap round
        // to 4464.
        EXPECT_EQ(deal.GetCargo(0, 0).price, 65535);
        // The expense is counted from the full price: five loads cost 350000, not five times the
        // capped figure.
        EXPECT_EQ(deal.GetExpense(), uint32_t(70000 * c.loaded));
    }
}

TEST_F(Trade, AnAccountantOffersTheRestAtDoublePriceAndRefundsTheLastNormalLoad)
{
    // The best accountant of the world seated in an accountant's cabin.
    const int cabin = 20;
    Flagship()->SetCabinKind(cabin, 20);
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    int best = -1, skill = 0;
    for (int p = 0; p < kPersonCount; ++p) {
        // Each person is seated in turn and a new deal is asked who its accountant is. The answer
        // is null for someone who can't serve, so the pointer is tested before the skill.
        data->SetCabinPerson(cabin, p);
        const CTrade probe;
        if (probe.GetAccountant() && probe.GetAccountant()->GetSkillIn(4, 20) > skill) {
            best = p;
            skill = probe.GetAccountant()->GetSkillIn(4, 20);
        }
    }
    // The extra offer is tested with a skill of 160 or more; without such a person the rest of the
    // test would have nothing to show.
    if (skill < 160)
        GTEST_SKIP() << "no accountant of skill 160 in the sample world";
    // The search leaves its last candidate in the cabin, so the best one is seated again.
    data->SetCabinPerson(cabin, best);
    SetShare(50);
    const int supply = Town(town)->GetProductSupply(slot);
    const int normal = supply / 2;
    ASSERT_GT(normal, 0);
    // The stock of 40 must stay clear of the allowance. Otherwise the stock would be the cap, and
    // nothing would be left for the extra offer.
    ASSERT_LT(normal + 2, 40);
    // Loads bought since the refill so that the deal's normal allowance is two.
    Town(town)->SetProductBought(slot, normal - 2);
    CTrade deal;
    deal.SetTown(town);
    deal.RefreshProducts();
    deal.LoadDeal();
    const int e = deal.FindEntry(slot);
    // With a supply of 20 the normal allowance is 10; 8 loads already bought leave 2.
    ASSERT_EQ(deal.GetEntry(e).remaining, 2);
    deal.BuyLoad(0, e);
    // One normal load is still to be had, so the offer has not started.
    EXPECT_FALSE(deal.IsExtraMode(slot));
    deal.BuyLoad(0, e);
    // The allowance bought out: the whole stock at double price.
    EXPECT_TRUE(deal.IsExtraMode(slot));
    EXPECT_EQ(deal.GetProduct(slot).price, uint32_t(2 * Price()));
    // The extra offer is bounded by the stock and no longer by the share: 40 loads less the 2 in
    // this deal.
    EXPECT_EQ(deal.GetEntry(e).remaining, 40 - 2);
    deal.BuyLoad(0, e);
    // Two loads at the normal price and one at double make 1 + 1 + 2 = 4 prices.
    EXPECT_EQ(deal.GetExpense(), uint32_t(4 * Price()));
    // Back they go: the dear one at its price, then the last normal one at the normal price.
    deal.SellLoad(0, 2);
    // The load in hold 2 was bought at double, so its refund takes the expense from four prices to
    // two.
    EXPECT_EQ(deal.GetExpense(), uint32_t(2 * Price()));
    deal.SellLoad(0, 1);
    // Handing back a load of the normal allowance ends the extra offer, so the price drops to
    // normal and the remaining count is the allowance's again.
    EXPECT_EQ(deal.GetProduct(slot).price, uint32_t(Price()));
    EXPECT_EQ(deal.GetExpense(), uint32_t(Price()));
    EXPECT_EQ(deal.GetEntry(e).remaining, 1);
    // Leaves the cabin without the person seated for this test.
    data->ClearCabin(cabin);
}

TEST_F(Trade, SettlingWritesTheDealToTheWorld)
{
    const int foreign = ForeignGoods();
    // A foreign load aboard gives the deal an income as well as an expense, so the settlement has
    // to balance the two.
    Flagship()->SetCargo(0, SCargoEntry{uint8_t(foreign), 1, 300});
    const int kind = GetTradingItemElement()->GetTradingItem(goods)->GetKind();
    // Price rates are held per kind of goods, so buying one product moves the price of its whole
    // kind.
    const int rate = Town(town)->GetPriceRate(kind);
    const int64_t gold = Gold();
    screenstest::CAutoReader reader;
    viewtest::QuitAfter guard(3000);

    CTrade deal;
    deal.SetTown(town);
    // Settle returns 0 when the window may close and 1 when it has to stay open. A deal without
    // any move closes at once and is free of charge.
    EXPECT_EQ(deal.Settle(), 0) << "nothing to settle closes the window";
    EXPECT_EQ(Gold(), gold);

    deal.RefreshProducts();
    deal.LoadDeal();
    const int e = deal.FindEntry(slot);
    // Selling first empties hold 0, so the two bought loads go into holds 0 and 1.
    deal.SellLoad(0, 0);
    deal.BuyLoad(0, e);
    deal.BuyLoad(0, e);
    const int64_t income = deal.GetIncome(), expense = deal.GetExpense();
    // One coin short: with the income added, the gold comes to the expense less 1.
    SetGold(expense - income - 1);
    EXPECT_EQ(deal.Settle(), 1) << "too little gold keeps the window open";
    EXPECT_EQ(Gold(), expense - income - 1);
    // A refused settlement writes nothing, so the foreign load is still aboard and the same deal
    // can be settled again below.
    EXPECT_EQ(Cargo()[0], foreign);

    SetGold(gold);
    EXPECT_EQ(deal.Settle(), 0);
    EXPECT_EQ(Gold(), gold + income - expense);
    // The whole cargo is written back, including the places that stay empty.
    EXPECT_EQ(Cargo(), (std::vector<int>{goods, goods, kNoGoods, kNoGoods, kNoGoods}));
    // The load keeps the price paid, not the one that holds after the rate has risen.
    EXPECT_EQ(Flagship()->GetCargo(0)->price, price);
    EXPECT_EQ(Town(town)->GetProductStock(slot), 38);
    // Counted in the town, so these two loads come off the allowance of a later deal as well.
    EXPECT_EQ(Town(town)->GetProductBought(slot), 2);
    EXPECT_GT(Town(town)->GetPriceRate(kind), rate) << "buying raises the rate of the kind";
    EXPECT_GE(reader.answered, 1) << "the settlement was asked for";
}

TEST_F(Trade, TheWindowBuysByTheMouseAndItsCancelChangesNothing)
{
    using viewtest::ClickAt;
    const std::vector<int> cargo = Cargo();
    const int64_t gold = Gold();
    // A step that waits for the trading window and then clicks once at the given point.
    auto window = [](POINT p) {
        return viewtest::ScriptStep{screenstest::Is<CTradingView>, [p](CView*) { return ClickAt(p); }};
    };
    // This deal is never opened. It serves to find where in the list the product stands, which
    // decides where its icon is drawn.
    CTrade probe;
    probe.SetTown(town);
    probe.RefreshProducts();
    probe.LoadDeal();
    // Icons lie 56 pixels apart, so entry 2 would be clicked at x = 40 + 112 = 152.
    const POINT ship{40, 40}, product{40 + 56 * probe.FindEntry(slot), 248}, settle{544, 272}, cancel{544, 296};
    {
        // A product clicked before a ship is chosen buys nothing.
        Driver driver({window(product), window(ship), window(product), window(product), window(cancel)});
        viewtest::QuitAfter guard(2000);
        OpenWindow();
        EXPECT_EQ(driver.played, driver.Count());
    }
    // The window is closed by its cancel button with loads in the deal, and the world is as it
    // was.
    EXPECT_EQ(Cargo(), cargo);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Town(town)->GetProductStock(slot), 40);
    {
        // The settlement asks for confirmation, and the reader gives the answer; the cancelled run
        // above needs none.
        screenstest::CAutoReader reader;
        Driver driver({window(ship), window(product), window(product), window(settle)});
        viewtest::QuitAfter guard(3000);
        OpenWindow();
        EXPECT_EQ(driver.played, driver.Count());
    }
    EXPECT_EQ(Cargo()[0], goods);
    EXPECT_EQ(Cargo()[1], goods);
    // Uses the price kept in SetUp, because the settlement has raised the rate by now.
    EXPECT_EQ(Gold(), gold - 2 * price);
    EXPECT_EQ(Town(town)->GetProductStock(slot), 38);
}

TEST_F(Trade, PriceInformationCostsByShareAndShowsAnotherTownsPrices)
{
    int other = kNoTown;
    // A town in use, other than the fleet's, where the player has no share. That sets the full fee
    // for the purchase further down.
    for (int t = 0; t < kTownCount && other == kNoTown; ++t)
        if (t != town && Town(t)->IsInUse() && Town(t)->GetPlayerShare() == 0)
            other = t;
    ASSERT_NE(other, kNoTown);
    struct Case {
        // Any share lowers the fee from 200 to 50, and a larger one brings no further cut: 1% and
        // 100% pay the same.
        int share, fee;
    } const fees[] = {{0, 200}, {1, 50}, {100, 50}};
    for (const Case& c : fees) {
        Town(other)->m_shares[2] = STownShare{uint8_t(CForceElement::GetPlayerForceIndex()), uint8_t(c.share)};
        EXPECT_EQ(GetPriceInformationFee(other, town), c.fee) << c.share;
    }
    // The share is taken away again, so the view bought below costs 200.
    Town(other)->m_shares[2] = STownShare{};
    EXPECT_EQ(GetPriceInformationFee(town, town), 0) << "the town the fleet lies in";

    struct Cycle {
        int kind;
        const char* name;
    } const cycles[] = {{0, "매달 입하"}, {2, "홀수 달 입하"}, {7, "짝수 달 입하"}, {13, "３，６，９，１２월 입하"}};
    // The arrival cycle goes by the kind of goods: every month, odd months, even months, or every
    // third month.
    for (const Cycle& c : cycles)
        EXPECT_STREQ(GetArrivalCycleName(c.kind), Cp949(c.name)) << c.kind;
    // A kind outside the table gives null.
    EXPECT_EQ(GetArrivalCycleName(19), nullptr);
    for (int kind = 0; kind < kGoodsKindCount; ++kind) {
        int goods[kPriceCells];
        // The view has a fixed number of cells, so a kind with more goods than that would overrun
        // the array passed in.
        EXPECT_LE(ListMarketGoodsOfKind(kind, goods), kPriceCells);
    }

    // Too little gold: refused, nothing charged.
    {
        screenstest::CAutoReader reader;
        viewtest::QuitAfter guard(600);
        // One coin less than the fee of 200.
        SetGold(199);
        EXPECT_EQ(ShowPriceInformation(other, nullptr), 0);
        EXPECT_EQ(Gold(), 199);
        // The refusal is told in one message and no view is opened, so no driver is needed here.
        EXPECT_EQ(reader.read, 1);
    }
    // Paid, a kind chosen, closed.
    SetGold(1000);
    auto click = [](POINT p) {
        return viewtest::ScriptStep{screenstest::Is<CPriceInformationView>,
                                    [p](CView*) { return viewtest::ClickAt(p); }};
    };
    // The first click picks row 3 of the kinds, 16 pixels a row, at y = 72 + 48 = 120. The second
    // one closes the view.
    Driver driver({click(POINT{40, 72 + 16 * 3}), click(POINT{376, 360})});
    viewtest::QuitAfter guard(1500);
    EXPECT_EQ(ShowPriceInformation(other, nullptr), 1);
    EXPECT_EQ(driver.played, driver.Count());
    // The fee of 200 is taken once; choosing a kind inside the view costs nothing more.
    EXPECT_EQ(Gold(), 800);

    // The cells: the town's own goods at its price, others at the culture's.
    CPriceInformationView view;
    // Created directly, without the fee and the modal loop, so that the cell prices can be asked
    // for by themselves.
    ASSERT_TRUE(view.Create(town, 0, CPriceInformationView::kLayer, -1, nullptr));
    int selling = 0, buying = 0;
    const int grade = Town(town)->GetProductGrade(slot);
    view.GetCellPrices(goods, &selling, &buying);
    EXPECT_EQ(selling, Town(town)->GetPrice(goods, grade));
    EXPECT_EQ(buying, GetSalePrice(town, goods, grade));
    const int foreign = ForeignGoods();
    view.GetCellPrices(foreign, &selling, &buying);
    // A selling price of -1 marks goods that the town doesn't sell, which a price of 0 could not
    // express clearly.
    EXPECT_EQ(selling, -1);
    // Goods the town doesn't make have no grade of their own here, so the culture's price is taken
    // at grade 5.
    EXPECT_EQ(buying, Town(town)->GetCulturePrice(foreign, 5));
    // The view is a local object, so its children and its place in the view tree are released
    // before it goes out of scope.
    view.DeleteChildren();
    view.Detach();
}

TEST_F(Trade, HoldingOnAProductBuysLoadAfterLoadUntilTheHoldsAreFull)
{
    CTrade probe;
    probe.SetTown(town);
    probe.RefreshProducts();
    probe.LoadDeal();
    const int allowance = probe.GetPurchaseAllowance(slot);
    // With one load a single click would give the same result, and the repeat would go untested.
    ASSERT_GE(allowance, 2) << "room for a repeat";
    // Buying stops at whichever comes first, the allowance or the holds: an allowance of 10 with 5
    // holds gives 5 loads.
    const int expected = std::min(allowance, Flagship()->CountCabins(kCabinCargoHold));
    const POINT product{40 + 56 * probe.FindEntry(slot), 248};
    auto window = [](std::function<std::string()> script) {
        // The script is built when the step comes up, not when the list of steps is made.
        return viewtest::ScriptStep{screenstest::Is<CTradingView>, [script](CView*) { return script(); }};
    };
    screenstest::CAutoReader reader;
    // The ship chosen, the product held for three seconds, settled.
    Driver driver({window([] { return viewtest::ClickAt(POINT{40, 40}); }),
                   window([product] {
                       // The pointer is on the icon before the button goes down, and the button
                       // stays down from frame 2 to frame 92, which is 90 frames.
                       return "1 move " + std::to_string(product.x) + " " + std::to_string(product.y) +
                              "\n2 button down left\n92 button up left\n";
                   }),
                   window([] { return viewtest::ClickAt(POINT{544, 272}); })});
    viewtest::QuitAfter guard(3000);
    OpenWindow();
    EXPECT_EQ(driver.played, driver.Count());
    const std::vector<int> cargo = Cargo();
    EXPECT_EQ(std::count(cargo.begin(), cargo.end(), goods), expected);
    // Each repeated load is charged at the same normal price; the rate moves on settlement and not
    // during the hold.
    EXPECT_EQ(Gold(), 1000000 - expected * price);
}

TEST_F(Trade, TheAccountantsButtonSwitchesTheCargoBetweenGradesAndPricesPaid)
{
    // A load from before the deal in the first hold.
    Flagship()->SetCargo(0, SCargoEntry{uint8_t(goods), 3, 777});
    // Copies the 48 by 12 pixels under the first cargo icon, where the grade or the price is
    // drawn. Comparing pixels shows a change of text without reading it.
    auto cargoLine = [](CTradingView* view) {
        std::vector<uint32_t> pixels;
        const plat::PixelSurface* s = view->GetSurface()->GetSurface();
        for (int y = 154; y < 166; ++y)
            for (int x = 16; x < 64; ++x)
                pixels.push_back(s->Row(y)[x]);
        return pixels;
    };
    {
        // Without an accountant there is no such button.
        bool button = true;
        Driver driver({{screenstest::Is<CTradingView>, [&](CView* top) {
                            button = top->FindChild(CTradingView::kModeKey) != nullptr;
                            return viewtest::ClickAt(POINT{544, 296});
                        }}});
        viewtest::QuitAfter guard(600);
        OpenWindow();
        EXPECT_FALSE(button);
    }
    const int cabin = 20;
    Flagship()->SetCabinKind(cabin, 20);
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    // Any accountant will do here, whatever the skill, so the search stops at the first person
    // whom a new deal accepts.
    for (int p = 0; p < kPersonCount && !CTrade().GetAccountant(); ++p)
        data->SetCabinPerson(cabin, p);
    ASSERT_NE(CTrade().GetAccountant(), nullptr);
    screenstest::CAutoReader reader;
    std::vector<uint32_t> grades, paid, back;
    std::vector<int> modes;
    auto toggle = [&](std::vector<uint32_t>* before) {
        // The pointer is captured by value because the parameter is gone by the time the step
        // runs; the lists outside are captured by reference and outlive the driver.
        return viewtest::ScriptStep{screenstest::Is<CTradingView>, [&, before](CView* top) {
                                        auto* view = dynamic_cast<CTradingView*>(top);
                                        // Mode and pixels are recorded before the click, so each
                                        // toggle sees what the click before it brought about.
                                        modes.push_back(view->GetDisplayMode());
                                        *before = cargoLine(view);
                                        return viewtest::ClickAt(POINT{544, 224});
                                    }};
    };
    // The ship is clicked first; the three toggles then see the grades, the prices paid and the
    // grades again.
    Driver driver({{screenstest::Is<CTradingView>, [](CView*) { return viewtest::ClickAt(POINT{40, 40}); }},
                   toggle(&grades), toggle(&paid), toggle(&back),
                   {screenstest::Is<CTradingView>, [](CView*) { return viewtest::ClickAt(POINT{544, 296}); }}});
    viewtest::QuitAfter guard(2000);
    OpenWindow();
    EXPECT_EQ(driver.played, driver.Count());
    // Two modes alternate: 0 shows grades and 1 shows prices paid, and the window opens in mode 0.
    EXPECT_EQ(modes, (std::vector<int>{0, 1, 0}));
    EXPECT_NE(grades, paid) << "the price paid in place of the grade";
    // Switching back gives exactly the first picture, so no trace of the price is left behind.
    EXPECT_EQ(grades, back);
}

TEST_F(Trade, TheMarketTakesTheNativeItemThatOpensABlockedProduct)
{
    // A blocked product of some town whose source item exists.
    int where = kNoTown, blocked = kNoProductSlot, item = kItemCount;
    for (int t = 0; t < kTownCount && where == kNoTown; ++t)
        for (int s = 0; s < kProductSlots && where == kNoTown; ++s) {
            // The goods number may have no record behind it, so source is tested for null before
            // its key item is read.
            const int g = Town(t)->GetProductGoods(s, 0);
            const CTradingItem* source = GetTradingItemElement()->GetTradingItem(g);
            // The town's level already meets the product's requirement, so the missing item is all
            // that keeps it blocked.
            if (Town(t)->IsInUse() && Town(t)->IsProductBlocked(s) && source && source->GetKeyItem() < kItemCount &&
                Town(t)->GetLevel(0) >= Town(t)->GetProductRequiredDevelopment(s)) {
                where = t;
                blocked = s;
                item = source->GetKeyItem();
            }
        }
    ASSERT_NE(where, kNoTown) << "no blocked product in the sample world";
    const int native = Town(where)->GetProductGoods(blocked, 0);
    const CTradingItem* nativeGoods = GetTradingItemElement()->GetTradingItem(native);
    // With the demands cleared everywhere, one found at the end must come from opening the
    // product.
    for (int t = 0; t < kTownCount; ++t)
        Town(t)->ClearDemands();
    LieIn(where);
    // A share of 50 is given in the town just found, since the one from SetUp belongs to the
    // fleet's former port.
    SetShareIn(where, 50);
    GetItemElement()->GetItem(item)->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0);
    struct Case {
        bool yes;
    } const answers[] = {{false}, {true}};
    for (const Case& c : answers) {
        screenstest::CAutoReader reader(c.yes);
        // The offer is asked on arrival at the market; the menu is left.
        Driver driver({Leave()});
        viewtest::QuitAfter guard(1500);
        CTrade market;
        market.Visit(nullptr);
        EXPECT_EQ(reader.answered, 1) << c.yes;
        EXPECT_EQ(Town(where)->IsProductBlocked(blocked), c.yes ? 0 : 1);
        // The item is handed over on yes and kept on no, in step with the block.
        EXPECT_EQ(GetItemElement()->GetItem(item)->IsHeldByPlayer(), c.yes ? 0 : 1);
    }
    EXPECT_TRUE(nativeGoods->IsOnMarket());
    // The new goods is wanted in a town where the player holds a share.
    int wanting = kNoTown;
    for (int t = 0; t < kTownCount; ++t)
        if (Town(t)->FindDemand(native) != kNoDemandPair)
            wanting = t;
    ASSERT_NE(wanting, kNoTown);
    EXPECT_GT(Town(wanting)->GetPlayerShare(), 0);
}

namespace {

const SampleFiles& RouteFiles()
{
    // Kept apart from the trade window's pictures, so the maps are made when a test that opens one
    // first runs.
    static const SampleFiles files =
        MakeSampleFiles(sample::WriteRouteMaps, {"RouteMap.tv4", "RouteFrm.tv4", "RouteMkr.tv4"});
    return files;
}

// The price information's map over the sample world, the fleet in Lisbon:
// Seville visited and wanting goods, a city of the sea area not visited.
class PriceMap : public Trade {
protected:
    static constexpr int kSeville = 13;
    void SetUp() override
    {
        Trade::SetUp();
        ASSERT_EQ(RouteFiles().size(), 3u);
        for (const auto& [name, bytes] : RouteFiles())
            m_folder.Write(name, bytes);
        // The fleet has to lie elsewhere, because its own town charges no fee and wears no mark in
        // these tests.
        ASSERT_NE(town, kSeville);
        // Demands are cleared here and started in Seville, so a mark on the fleet's town would be
        // wrong.
        Town(town)->ClearDemands();
        Town(kSeville)->SetVisited(1);
        Town(kSeville)->StartDemand(goods);
        // Same region, in use and a city: with these equal, the missing visit is what keeps the
        // town off the map.
        for (int t = 0; t < kTownCount && unvisited == kNoTown; ++t)
            if (Town(t)->IsInUse() && Town(t)->IsCity() && !Town(t)->IsVisited() &&
                Town(t)->GetRegion() == Town(town)->GetRegion())
                unvisited = t;
        ASSERT_NE(unvisited, kNoTown);
    }
    int unvisited = kNoTown;
};

} // namespace

TEST_F(PriceMap, ShowsVisitedTownsTheirFeesAndAPulsingMarkWhereGoodsAreWanted)
{
    {
        CMarketPriceRouteMap map;
        ASSERT_TRUE(map.Open(9));
        CSeaAreaMapView* view = map.GetMapView();
        CSeaAreaTownView* seville = view->GetTownMarker(kSeville);
        ASSERT_NE(seville, nullptr);
        EXPECT_NE(view->GetTownMarker(town), nullptr);
        EXPECT_EQ(view->GetTownMarker(unvisited), nullptr) << "a city not yet visited";
        // Of all the fleets, the player's own is the one that gets a marker.
        for (int f = 0; f < kFleetCount; ++f)
            EXPECT_EQ(view->GetFleetMarker(f) != nullptr, f == GetHero()) << f;
        // The fee in the tooltip follows the same rule as the charge: 200 without a share, and 0
        // for the town the fleet lies in.
        EXPECT_EQ(map.GetTooltipText(seville, nullptr, 0), Cp949("세빌리아\n열람료 금화 ２００닢"));
        EXPECT_EQ(map.GetTooltipText(view->GetTownMarker(town), nullptr, 0), Cp949("리스본\n열람료 금화 ０닢"));
        // Searching backward from position 0 can match at the start alone, so this tests how the
        // text begins and leaves the rest open.
        EXPECT_EQ(map.GetTooltipText(seville, nullptr, 1).rfind(Cp949("세빌리아　등"), 0), 0u);

        // The mark is the marker picture's size, centred on the town.
        auto* mark = dynamic_cast<CFashionSprite*>(seville->GetDecoration());
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(view->GetTownMarker(town)->GetDecoration(), nullptr);
        const RECT full = mark->GetDestRect(), marker = seville->GetScreenRect();
        // Equal sums of opposite edges mean equal centres, without the rounding that halving would
        // bring in.
        EXPECT_EQ(full.left + full.right, marker.left + marker.right);
        EXPECT_EQ(full.top + full.bottom, marker.top + marker.bottom);
        // It grows from 6 px inside to the whole in five steps, each
        // held for 6 frames, then starts again.
        const int toStart = 5 - mark->GetPhase();
        for (int i = 0; i < toStart; ++i)
            for (int n = 0; n < CFashionSprite::kFramesPerStep; ++n)
                mark->Update();
        std::vector<int> widths;
        for (int step = 0; step < 6; ++step) {
            for (int n = 0; n < CFashionSprite::kFramesPerStep; ++n) {
                mark->Update();
                // The width has to hold through the first five updates of a step and may change on
                // the sixth. Before the first change it is the full width.
                if (n < CFashionSprite::kFramesPerStep - 1)
                    ASSERT_EQ(mark->GetDestRect().right - mark->GetDestRect().left,
                              widths.empty() ? full.right - full.left : widths.back());
            }
            widths.push_back(mark->GetDestRect().right - mark->GetDestRect().left);
        }
        // Six pixels in from both sides make the smallest mark 12 pixels narrower than the whole.
        const int inner = full.right - full.left - 12;
        EXPECT_EQ(widths.front(), inner);
        EXPECT_EQ(widths[4], full.right - full.left);
        // The sixth width equals the first: the mark jumps back to its small size and doesn't
        // shrink gradually.
        EXPECT_EQ(widths[5], inner);
        EXPECT_TRUE(std::is_sorted(widths.begin(), widths.begin() + 5));
        map.Close();
    }
    // Its wants met, Seville wears no mark the next time.
    Town(kSeville)->ClearDemands();
    // A new map is opened because the marks are set up with it; the one above was built while
    // Seville still had wants.
    CMarketPriceRouteMap map;
    ASSERT_TRUE(map.Open(9));
    EXPECT_EQ(map.GetMapView()->GetTownMarker(kSeville)->GetDecoration(), nullptr);
    map.Close();
}

TEST_F(PriceMap, TheMarketsPriceInformationPicksTheTownOnTheMap)
{
    SetGold(1000);
    CTrade trade;
    trade.SetTown(town);
    screenstest::CAutoReader reader;
    Driver driver({{screenstest::Is<CMarketPriceRouteMap>,
                    [&](CView* top) {
                        auto* map = dynamic_cast<CMarketPriceRouteMap*>(top);
                        // The marker's place is read from the open map, so the click lands on
                        // Seville wherever the map draws it.
                        const RECT r = map->GetMapView()->GetTownMarker(kSeville)->GetScreenRect();
                        return viewtest::ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                    }},
                   {screenstest::Is<CPriceInformationView>,
                    [&](CView* top) {
                        // Checked while the view is open, before the click that closes it.
                        EXPECT_EQ(dynamic_cast<CPriceInformationView*>(top)->GetDisplayedTown(), kSeville);
                        return viewtest::ClickAt(POINT{376, 360});
                    }},
                   {screenstest::Is<CMarketPriceRouteMap>, [&](CView*) { return viewtest::KeyPress("escape"); }}});
    viewtest::QuitAfter guard(1500);
    // Returns once the player leaves the map, after the whole script has played.
    trade.RunPriceInformation();
    EXPECT_EQ(driver.played, driver.Count());
    // 1000 less the fee of 200; going back to the map charges nothing.
    EXPECT_EQ(Gold(), 800) << "Seville's fee, once";
    // The map has taken itself out of the view tree on leaving.
    EXPECT_FALSE(screenstest::Is<CMarketPriceRouteMap>(g_viewManager.GetFirstChild()));
}
