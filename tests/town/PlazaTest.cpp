// The plaza: its shops by the town's development and its pictures by the
// culture, the goods of each shop with and without the town's special
// demands, the goods kind a town in trouble wants, the price drop of a
// handout (also when the loads outnumber their prices), and the running
// plaza: its shops, a shop's keeper reached on its doorstep, the way out.
#include "tests/town/TownFixture.h"
#include "town/CPlazaView.h"
#include "town/PlazaShops.h"

using namespace towntest;

namespace {

// Goods by tens make one kind in these tables.
int KindByTens(int goods) { return goods / 10; }

} // namespace

TEST(PlazaShops, CountByDevelopmentAndPicturesByCulture)
{
    const int counts[][2] = {{0, 1},    {1999, 1}, {2000, 2}, {2999, 2}, {3000, 3},
                             {4999, 3}, {5000, 4}, {6999, 4}, {7000, 5}, {65535, 5}};
    for (const auto& c : counts)
        EXPECT_EQ(GetPlazaShopCount(c[0]), c[1]) << c[0];
    const int sets[][2] = {{0, 0}, {8, 1}, {9, 1}, {12, 1}, {13, 0}, {14, 2}, {15, 2}, {16, 3}, {17, 5}, {18, 4}};
    for (const auto& s : sets)
        EXPECT_EQ(GetPlazaPictureSet(s[0]), s[1]) << s[0];
}

TEST(PlazaShops, TheGoodsOfEachShop)
{
    SPlazaShopFacts f;
    f.development = 1234, f.armament = 567, f.town = 11, f.culture = 3, f.month = 2, f.day = 5, f.years = 0;
    // Without special demand: each shop's own formula.
    const int plain[kPlazaShopMax] = {7, 37, 66, 46, 84};
    for (int n = 0; n < kPlazaShopMax; ++n)
        EXPECT_EQ(GetPlazaShopGoods(n, f, KindByTens), plain[n]) << n;

    struct Case {
        int shop, goods0, value0, goods1, value1, want;
        const char* why;
    } const cases[] = {
        {0, 30, 50, 106, 0, 30, "the demanded goods"},
        {0, 30, 0, 106, 0, 33, "a goods of the demanded kind near it"},
        {0, 39, 0, 106, 0, 7, "the near goods of another kind: the shop's own"},
        {0, 106, 0, 30, 0, 33, "the second entry alone counts the same"},
        {1, 30, 0, 60, 0, 31, "both: near the first when the second's neighbour is of another kind"},
        {1, 30, 0, 60, 20, 60, "both: the second entry's goods"},
        {1, 30, 11, 60, 0, 30, "both: the first entry's goods"},
    };
    for (const Case& c : cases) {
        SPlazaShopFacts g = f;
        g.goods0 = c.goods0, g.value0 = c.value0, g.goods1 = c.goods1, g.value1 = c.value1;
        EXPECT_EQ(GetPlazaShopGoods(c.shop, g, KindByTens), c.want) << c.why;
    }
}

TEST(PlazaHandOut, TheWantedKindAndThePriceDrop)
{
    const int kinds[][2] = {{1, 14}, {2, 0}, {3, -1}, {5, 1}, {6, 3}, {7, 4}, {8, 5}, {9, 8}, {10, 15}, {11, 17}, {12, -1}};
    for (const auto& k : kinds)
        EXPECT_EQ(GetReliefGoodsKind(k[0]), k[1]) << k[0];
    struct Case {
        int loads, weighted, prices, drop;
    } const cases[] = {
        {2, 20, 10, 8},     // 2 x ((10 x 200) / 5) / 100
        {4, 400, 100, 25},  // 32, at most 25
        {1, 1, 100, 1},     // 0, at least 1
        {10, 50, 5, 25},    // more loads than the prices add up to: no mean to divide by
        {3, 0, 0, 25},      // every price 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetHandoutPriceDrop(c.loads, c.weighted, c.prices), c.drop) << c.loads << " " << c.prices;
}

TEST_F(TownPlaceTest, ThePlazaLeadsToAShopsDoorstepAndOut)
{
    const int shops = GetPlazaShopCount(Town(11)->GetLevel(0));
    CPlazaView plaza;
    POINT atShop{0, 0};
    int shown = 0;
    const auto isPlaza = [&plaza](CView* top) { return top == &plaza && plaza.IsWaitingForCommand(); };
    screenstest::CAutoReader reader;
    Driver driver({{isPlaza,
                    [&](CView*) {
                        for (int n = 0; n < kPlazaShopMax; ++n)
                            shown += plaza.GetShop(n) != nullptr;
                        return viewtest::ClickAt(POINT{GetPlazaShopX(0) + 40, 168});
                    }},
                   {isPlaza, [&](CView*) {
                        atShop = plaza.GetPlayerAt();
                        return viewtest::ClickAt(POINT{50, 432});
                    }}});
    viewtest::QuitAfter guard(3000);
    plaza.Run(nullptr);
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(shown, shops);
    EXPECT_EQ(atShop.x, GetPlazaShopX(0));
    EXPECT_EQ(atShop.y, 163) << "on the shop's doorstep";
    EXPECT_GE(reader.read, 1) << "the keeper spoke";
    EXPECT_EQ(plaza.GetPlayerAt().x, -56) << "walked out to the left";
}
