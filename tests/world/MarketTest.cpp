// A town's market: products on sale, grades, supply, buyable amounts, the
// price formula, price rates and special demands with their rewards.
#include "tests/world/PeopleFixture.h"
#include "world/CForce.h"
#include "world/math/Random.h"

#include <set>

namespace {

using peopletest::CRecordingHost;
using peopletest::CTestFixedData;

// Runs one town's market through worked tables of numbers: prices, grades, stock, shares of the
// supply, drifting rates and special demands. The fixture starts a new game and puts the town into
// use with a culture; the tests then set its state and compare the computed results. Towns, goods
// and the fixed town data are global, so the table-driven cases reset what an earlier case left
// behind. Goods have to be on the market and in a product slot before the town sells them, and
// Produce does both.
constexpr int kTown = 20;

class MarketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int f = 0; f < kForceCount; ++f)
            data.forces[f].homePort = 60;
        // The leader has to be in the fixed data before NewGame receives it; the reward test
        // relies on person 50 leading force 1.
        data.forces[1].leader = 50;
        peopletest::NewGame(data, 0);
        town = GetTownElement()->GetTown(kTown);
        town->m_flags = CTown::kInUse;
        town->m_culture = 0;
        // Force 0 (the player's) and 1 keep shares elsewhere too.
        CTown* other = GetTownElement()->GetTown(60);
        other->m_flags = CTown::kInUse;
        other->m_shares[0] = {0, 10};
        other->m_shares[1] = {1, 10};
    }
    void TearDown() override
    {
        // Town records outlive the fixture, so shares, demands and rates left here would carry
        // over into the next test.
        for (int t = 0; t < kTownCount; ++t)
            *GetTownElement()->GetTown(t) = CTown{};
        GetTradingItemElement()->goodsInFashion = kNoGoods;
    }
    // Goods on a market in product slot 0 of the town.
    void Produce(int goods, int required, int baseAmount)
    {
        GetTradingItemElement()->GetTradingItem(goods)->SetOnMarket();
        // The casts set the limits for callers: goods and baseAmount must fit a byte and required
        // 16 bits, or they are cut off silently.
        g_townFixedData[kTown].products[0] = {uint8_t(goods), 0, uint16_t(required), uint8_t(baseAmount), 0};
    }
    CTradingItem* Goods(int g) { return GetTradingItemElement()->GetTradingItem(g); }

    CTestFixedData data;
    CTown* town = nullptr;
};

TEST_F(MarketTest, ThePriceFormulaOnWorkedCases)
{
    const int goods = 0;
    const int kind = Goods(goods)->GetKind();
    struct Case {
        int base, rate, demand, grade, fashion, price;
    };
    // Rate, grade and demand multiply. Grade 2 sells at 130 percent, so a demand of 60 gives 100 x
    // 1.3 x 1.6 = 208. The demand's premium first rises and later falls away: 21 adds 21 percent,
    // 199 only 1. Fashion lifts grade 1 from 150 to 200 percent. The overflow case needs its
    // demand of 100 to reach the cap, since 65535 x 5 x 2 alone is 655350.
    const Case cases[] = {
        {100, 100, 0, 2, 0, 130},
        {100, 100, 60, 2, 0, 208},
        {100, 100, 0, 1, 1, 200},
        {100, 100, 0, 1, 0, 150},
        {100, 100, 20, 5, 0, 100},   // a demand of 20 changes nothing
        {100, 100, 21, 5, 0, 121},
        {100, 100, 199, 5, 0, 101},
        {100, 100, 200, 5, 0, 100},
        {100, 100, 0, 6, 0, 100},    // not on sale: factor 100
        {1000, 250, 0, 4, 0, 2750},
        {0, 100, 0, 3, 0, 1},        // never below 1
        // 200 x 500 x 65535 passes 32 bits before the clamp.
        {65535, 500, 100, 1, 1, 999999},
        {9000, 500, 0, 4, 0, 49500},
    };
    for (const Case& c : cases) {
        town->SetPriceRate(kind, c.rate);
        // SetDemand is skipped for a demand of 0, so a demand left by the previous case would
        // otherwise raise this price.
        town->ClearDemands();
        if (c.demand)
            town->SetDemand(goods, c.demand);
        GetTradingItemElement()->goodsInFashion = uint8_t(c.fashion ? goods : kNoGoods);
        EXPECT_EQ(town->ComputePrice(c.base, goods, c.grade), c.price) << c.base << " " << c.demand << " " << c.grade;
    }
    // A town without a culture sells at the goods' base price.
    town->ClearDemands();
    // The last case left the rate at 500. At 100, with grade 5, no demand and nothing in fashion,
    // the base price comes through unchanged.
    town->SetPriceRate(kind, 100);
    town->m_culture = kNoCulture;
    EXPECT_EQ(town->GetCulturePrice(goods, 5), Goods(goods)->GetBasePrice());
    town->m_culture = 0;
    EXPECT_EQ(town->GetCulturePrice(goods, 5), GetCultureElement()->GetCulture(0)->GetPrice(goods));
    // GetPrice takes the base price of the slot that sells the goods.
    Produce(goods, 0, 10);
    // Goods 0 are in slot 0 and take its 777; goods 1 are in no slot of the town and fall back to
    // their own base price.
    town->m_productState[0].basePrice = 777;
    EXPECT_EQ(town->GetPrice(goods, 5), 777);
    EXPECT_EQ(town->GetPrice(1, 5), Goods(1)->GetBasePrice());
}

TEST_F(MarketTest, ProductsGradesSupplyAndStock)
{
    Produce(0, 2000, 40);
    struct Case {
        int development, step, grade;
    };
    const int step = Goods(0)->GetDevelopmentPerGrade();
    ASSERT_GT(step, 0);
    // The required development of 2000 opens grade 5, which lasts for two steps; one point less is
    // grade 6, not on sale. Five steps past the requirement reach grade 1, and further development
    // cannot better it.
    const Case cases[] = {
        {1999, step, 6}, {2000, step, 5}, {2000 + 2 * step - 1, step, 5},
        {2000 + 2 * step, step, 4}, {2000 + 5 * step, step, 1}, {9999, step, 1},
    };
    for (const Case& c : cases) {
        town->m_levels[0] = uint16_t(c.development);
        EXPECT_EQ(town->GetProductGrade(0), c.grade) << c.development;
    }
    town->m_levels[0] = 5000;
    // A development of 5000 doubles the base amount of 40. Further down, 9999 turns a base of 200
    // into 598.
    EXPECT_EQ(town->GetProductSupply(0), 80);
    EXPECT_EQ(town->FindProduct(0), 0);
    EXPECT_EQ(town->FindProduct(kNoGoods), kNoProductSlot);
    EXPECT_EQ(town->GetProductGoods(1, 0), kNoGoods);
    // Blocked: off sale until the key item clears it.
    town->m_productState[0].flags = CTown::kProductBlocked;
    EXPECT_FALSE(town->SellsGoods(0));
    EXPECT_EQ(town->GetProductGrade(0), kNoGrade);
    // The second argument decides whether the block counts: with 1 the slot reads as empty, with 0
    // it still names its goods.
    EXPECT_EQ(town->GetProductGoods(0, 1), kNoGoods);
    EXPECT_EQ(town->GetProductGoods(0, 0), 0);
    town->ClearProductBlocked(0);
    EXPECT_TRUE(town->SellsGoods(0));

    // Restocking also restarts the count of what was bought, so the 9 must be back at 0
    // afterwards.
    town->SetProductBought(0, 9);
    EXPECT_EQ(town->RestockProduct(0), 80);
    EXPECT_EQ(town->GetProductStock(0), 80);
    EXPECT_EQ(town->GetProductBought(0), 0);
    // Taking 100 from a stock of 80 stops at 0 instead of going negative or wrapping.
    town->TakeProductStock(0, 100);
    EXPECT_EQ(town->GetProductStock(0), 0);
    // A supply past a byte fills the stock to 255, never wraps.
    g_townFixedData[kTown].products[0].baseAmount = 200;
    town->m_levels[0] = 9999;
    // The return value is the full supply, so it can be larger than the stock that was stored.
    EXPECT_EQ(town->RestockProduct(0), 598);
    EXPECT_EQ(town->GetProductStock(0), 255);
    // Restocking by kinds touches only the flagged kinds.
    bool kinds[kGoodsKindCount] = {};
    // A stock of 3 differs from the full 255, which shows whether the call restocked the slot.
    town->SetProductStock(0, 3);
    town->RestockByKinds(kinds);
    EXPECT_EQ(town->GetProductStock(0), 3);
    kinds[Goods(0)->GetKind()] = true;
    town->RestockByKinds(kinds);
    EXPECT_EQ(town->GetProductStock(0), 255);
}

TEST_F(MarketTest, BuyableAmountsKeepThePlayersPart)
{
    Produce(0, 0, 40);
    town->m_productState[0].stock = 30;
    town->m_productState[0].bought = 5;
    struct Case {
        std::vector<std::pair<int, int>> shares;
        int force, stock, bought, amount;
    };
    // Parts are taken from the supply of 40, not from the stock of 30. Force 0 with 50 percent has
    // 20, less the 5 bought, leaving 15; force 1 with 30 percent has 12 - 5 = 7. With 90 percent
    // the player's part is 36, more than the stock of 10, so force 1 gets nothing. A full share of
    // 40 is still limited to the 30 in stock.
    const Case cases[] = {
        {{{0, 50}, {1, 30}}, 0, 30, 5, 15},
        {{{0, 50}, {1, 30}}, 1, 30, 5, 7},
        {{{0, 50}, {1, 30}}, 2, 30, 5, 0},   // no share, nothing
        {{{0, 50}}, 0, 30, 25, 0},           // bought past the part: not negative
        {{{0, 90}, {1, 10}}, 1, 10, 0, 0},   // the player's reserve exceeds the stock
        {{{1, 100}}, 1, 30, 0, 30},
    };
    for (const Case& c : cases) {
        // Slots past the case's own shares are emptied too, or a holder from a longer earlier case
        // would still count.
        for (int i = 0; i < kTownShareSlots; ++i)
            town->m_shares[i] = i < int(c.shares.size()) ? STownShare{uint8_t(c.shares[i].first), uint8_t(c.shares[i].second)}
                                                         : STownShare{};
        town->SetProductStock(0, c.stock);
        town->SetProductBought(0, c.bought);
        EXPECT_EQ(town->GetBuyableAmount(0, c.force), c.amount) << c.force << " " << c.stock;
    }
}

TEST_F(MarketTest, RatesDriftAndMoveWithTrade)
{
    struct Case {
        int rate, target;
        std::set<int> results;
    };
    // A rate moves about 5 towards a distant target with a random part of one point, and stays
    // within 25 to 500. At its target it can still wander by one.
    const Case cases[] = {
        {100, 150, {105, 106}}, {100, 60, {95, 96}}, {25, 10, {25}}, {100, 100, {99, 100, 101}},
        {500, 900, {500}},      {101, 100, {99, 100}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (unsigned seed = 0; seed < 40; ++seed) {
            // Fixed seeds make the outcomes repeatable. Comparing whole sets checks both that each
            // listed result turns up within 40 seeds and that no other does.
            SeedRandom(seed);
            town->SetPriceRate(3, c.rate);
            town->DriftPriceRate(3, c.target);
            seen.insert(town->GetPriceRate(3));
        }
        EXPECT_EQ(seen, c.results) << c.rate << " -> " << c.target;
    }
    town->SetPriceRate(3, 30);
    town->LowerPriceRate(3, 50);
    EXPECT_EQ(town->GetPriceRate(3), 25);
    town->RaisePriceRate(3, 1000);
    EXPECT_EQ(town->GetPriceRate(3), 500);

    // Purchases raise the rate by loads x price over the kind's average
    // grade-4 price, 1 to 13; sales lower it against the culture's prices.
    const int kind = Goods(0)->GetKind();
    int64_t sum = 0, count = 0, cultureSum = 0;
    for (int g = 0; g < kTradingItemCount; ++g)
        if (Goods(g)->GetKind() == kind && Goods(g)->IsOnMarket()) {
            sum += town->GetPrice(g, 4);
            cultureSum += town->GetCulturePrice(g, 4);
            ++count;
        }
    // Both averages divide by count, so the test stops here if no goods of this kind are on the
    // market.
    ASSERT_GT(count, 0);
    const int average = int(sum / count);
    struct Trade {
        int loads, price, move;
    };
    // Ten loads at the average price move the rate by 10. At three times the average they would
    // give 30, which is held to 13, and a single load at price 1 rounds down to 0 but still counts
    // as 1.
    const Trade trades[] = {{10, average, 10}, {10, 3 * average, 13}, {1, 1, 1}};
    for (const Trade& t : trades) {
        // The rate goes back to 100 before each trade because it feeds into the town's prices, and
        // so into the average the move is measured by.
        town->SetPriceRate(kind, 100);
        town->RaisePriceRateByPurchase(kind, t.loads, t.price);
        EXPECT_EQ(town->GetPriceRate(kind), 100 + t.move) << t.loads << " " << t.price;
    }
    town->SetPriceRate(kind, 100);
    town->LowerPriceRateBySales(kind, 5, int(cultureSum / count));
    EXPECT_EQ(town->GetPriceRate(kind), 95);
}

TEST_F(MarketTest, SpecialDemandsGrowAndAreSatisfied)
{
    EXPECT_EQ(town->PickDemandSlot(), 0);
    town->StartDemand(7);
    EXPECT_EQ(town->GetDemand(7), 20);
    // An empty pair is picked first. With both taken, the pair with the higher value is picked, so
    // the answer changes once goods 7 rise from 20 to 40.
    EXPECT_EQ(town->PickDemandSlot(), 1);
    town->SetSecondDemand(8, 30);
    EXPECT_EQ(town->PickDemandSlot(), 1); // 20 is below 30
    town->SetDemand(7, 40);
    EXPECT_EQ(town->PickDemandSlot(), 0);
    // Only pairs 0 and 1 exist; index 2 is handed back and nothing is stored.
    EXPECT_EQ(town->SetDemandEntry(2, 9, 9), 2);
    EXPECT_EQ(town->FindDemand(9), kNoDemandPair);
    EXPECT_EQ(town->CountDemands(), 2);

    // Past 200 a demand is satisfied: the goods go, the value stays.
    town->SetDemand(7, 195);
    EXPECT_EQ(town->AddToDemandPair(0, 5), 1);
    EXPECT_EQ(town->GetDemand(7), 200);
    town->SetDemand(7, 195);
    // 195 + 6 = 201 passes the limit, while 195 + 5 = 200 just above is still a running demand.
    EXPECT_EQ(town->AddToDemandPair(0, 6), 0);
    EXPECT_EQ(town->FindDemand(7), kNoDemandPair);
    EXPECT_EQ(town->GetDemandEntry(0)->value, 195);
    EXPECT_EQ(town->AddToDemandPair(0, 1), 0); // an empty pair

    // Sales add (fade + 1) x (loads / 8 + 1) + 5.
    const int fade = town->GetDemandTrait(1);
    town->SetSecondDemand(8, 30);
    // 17 loads give 17 / 8 + 1 = 3, the integer division dropping the rest.
    town->AddDemandSales(1, 17);
    EXPECT_EQ(town->GetDemand(8), 30 + (fade + 1) * 3 + 5);
    town->ClearDemand(8);
    EXPECT_EQ(town->CountDemands(), 0);

    // The random steps by trait; a town without culture reads 7.
    town->m_culture = kNoCulture;
    EXPECT_EQ(town->GetDemandTrait(0), 7);
    for (unsigned seed = 0; seed < 30; ++seed) {
        SeedRandom(seed);
        int step = town->GetRandomDemandStep(0);
        EXPECT_GE(step, 0);
        EXPECT_LE(step, 10);
    }
}

TEST_F(MarketTest, SupplyingADemandRewardsTheForce)
{
    CRecordingHost host;
    // Person 50 leads force 1, so this is what makes the leader's acquaintance checked on the next
    // line positive.
    GetPersonElement()->GetPerson(50)->RaiseAcquaintance(1, 0);
    ASSERT_GT(GetForceElement()->GetForce(1)->GetLeaderAcquaintance(), 0);
    town->SetVisited(1);
    struct Case {
        int playerShare, forceShare, loads, capacity, result, after;
        size_t messages;
    };
    // A reward is 2 points of share for supplying at least half the capacity. In the last case the
    // shares already add up to 100, so the 2 points can only come out of the player's 60.
    const Case cases[] = {
        {50, 30, 4, 9, 1, 32, 1},   // half of 9 counts as 4
        {50, 30, 4, 10, 0, 30, 0},
        {20, 80, 9, 9, 0, 80, 0},   // 80 or more: no reward
        {60, 40, 9, 9, 1, 42, 2},   // taken from the player: told with a sound
    };
    for (const Case& c : cases) {
        // Clearing per case lets the checks after the loop read the last case's messages and
        // sounds alone.
        host.shown.clear();
        host.sounds.clear();
        town->m_shares[0] = {0, uint8_t(c.playerShare)};
        town->m_shares[1] = {1, uint8_t(c.forceShare)};
        town->m_shares[2] = {};
        EXPECT_EQ(town->RewardDemandSales(1, 7, c.loads, c.capacity), c.result) << c.capacity;
        EXPECT_EQ(town->GetShare(1), c.after) << c.capacity;
        EXPECT_EQ(host.shown.size(), c.messages) << c.capacity;
    }
    EXPECT_EQ(host.shown[0].substr(0, 4), "102:");
    EXPECT_EQ(host.shown[1].substr(0, 4), "103:");
    EXPECT_EQ(host.sounds, (std::vector<int>{2}));

    // A fleet's sale: the goods of the pair sold most are read before the
    // sale satisfies it.
    town->m_shares[0] = {0, 50};
    town->m_shares[1] = {1, 30};
    town->SetDemand(7, 199);
    town->SetSecondDemand(8, 30);
    host.shown.clear();
    // Counts go by demand pair. Six loads add at least 6 to the 199, so goods 7 leave their pair
    // during the call, yet the message must still name them.
    const int counts[2] = {6, 2};
    EXPECT_EQ(town->RecordDemandSales(1, counts, 10), 1);
    EXPECT_EQ(town->FindDemand(7), kNoDemandPair);
    EXPECT_EQ(town->GetShare(1), 32);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_NE(host.shown[0].find(Goods(7)->GetName()), std::string::npos);
    const int none[2] = {0, 0};
    EXPECT_EQ(town->RecordDemandSales(1, none, 10), 0);
}

TEST_F(MarketTest, ThePromoterPlantsASecondDemand)
{
    CAdman* adman = GetTownElement()->GetAdman();
    adman->town = kTown;
    adman->goods = 30;
    town->SetStatus(kStatusWar, 1);
    EXPECT_EQ(adman->Promote(7), 0);
    town->SetNormal();
    // The planted demand goes into pair 1 although pair 0 is empty, with the argument as its
    // value.
    EXPECT_EQ(adman->Promote(7), 1);
    EXPECT_EQ(town->GetDemandEntry(1)->goods, 30);
    EXPECT_EQ(town->GetDemand(30), 7);
    EXPECT_EQ(adman->Promote(8), 0); // demanded already
    // With the demand gone, the next refusal can only come from the town selling goods 30 itself.
    town->ClearDemands();
    Produce(30, 0, 10);
    EXPECT_EQ(adman->Promote(7), 0); // sold here
    adman->town = kNoTown;
    EXPECT_EQ(adman->Promote(7), 0);
}

} // namespace
