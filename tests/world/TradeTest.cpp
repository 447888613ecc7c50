// Cultures and goods: the built-in rows, the goods in fashion of the year,
// save and load.
#include "engine/Cp949.h"
#include "tests/world/PeopleFixture.h"
#include "world/math/Random.h"
#include "world/tables/BuiltInTables.h"

#include <cstring>

namespace {

using peopletest::CRecordingHost;
using peopletest::CTestFixedData;

// Runs each test on the game's global elements after a fresh new game, so a test may change
// prices, markets and towns. The fashion test builds towns through OwnedTown, drives the calendar
// step, and reads the outcome both from the goods element and from the messages a recording host
// collects. The save test passes each element through a byte stream and starts a new game between
// writing and reading, so that values left in memory cannot pass for loaded ones.
class TradeTest : public ::testing::Test {
protected:
    void SetUp() override { peopletest::NewGame(data, 0); }
    void TearDown() override
    {
        // Towns sit in a global element that outlives the fixture, so a town left owned here could
        // still supply fashion candidates to a later test.
        for (int t = 0; t < kTownCount; ++t)
            *GetTownElement()->GetTown(t) = CTown{};
    }

    // A town the player's force (0) owns whole, with goods on sale.
    CTown* OwnedTown(int t, std::initializer_list<std::pair<int, int>> products)
    {
        CTown* town = GetTownElement()->GetTown(t);
        town->m_flags = CTown::kInUse;
        town->m_shares[0] = {0, 100};
        // At full development each slot's requirement gives its grade.
        town->m_levels[0] = kTownLevelMax;
        // Slots fill in list order, which lets a caller reach the first goods of its list as
        // m_productState[0].
        int slot = 0;
        for (auto [goods, grade] : products) {
            CTradingItem* g = GetTradingItemElement()->GetTradingItem(goods);
            g->SetOnMarket();
            // Works back from the wanted grade: the grade starts at 6 and drops by one for each
            // GetDevelopmentPerGrade of development above the requirement. With 500 per grade and
            // grade 1 wanted, the requirement is kTownLevelMax - 2500, so full development stands
            // five steps above it and gives 6 - 5 = 1.
            int required = kTownLevelMax - (6 - grade) * g->GetDevelopmentPerGrade();
            g_townFixedData[t].products[slot] = {uint8_t(goods), 0, uint16_t(required), 10, 0};
            ++slot;
        }
        // Confirms the requirement calculation through GetProductGrade before a test relies on it;
        // otherwise a wrong grade would only show up later as a wrong candidate list.
        for (int i = 0; i < slot; ++i)
            EXPECT_EQ(town->GetProductGrade(i), products.begin()[i].second);
        // Points at the town inside the element, so the caller can go on to change its shares or
        // product flags.
        return town;
    }

    CTestFixedData data;
};

TEST_F(TradeTest, GoodsAndCulturesComeFromTheirRows)
{
    CTradingItemElement* goods = GetTradingItemElement();
    struct Row {
        int index;
        const char* name;
        int basePrice, kind, keyItem, onMarket;
    };
    // Goods 7 and 70 share a name but differ in price and kind, so a name does not identify goods;
    // the index does.
    const Row rows[] = {
        {0, "밀", 1100, 0, 209, 1},       {7, "호박", 1300, 0, 0, 1},      {12, "꿀", 1800, 1, 3, 0},
        {21, "상어 지느러미", 5200, 2, 4, 0}, {41, "백금", 9500, 6, 13, 0}, {53, "견직물", 5000, 9, 16, 1},
        {70, "호박", 3400, 12, 209, 1},   {83, "동충하초", 6100, 14, 18, 0}, {102, "왁스", 1700, 18, 3, 1},
        {104, "구아노", 4800, 18, 209, 0},
    };
    for (const Row& r : rows) {
        const CTradingItem* g = goods->GetTradingItem(r.index);
        EXPECT_STREQ(g->GetName(), Cp949(r.name)) << r.index;
        EXPECT_EQ(g->GetBasePrice(), r.basePrice) << r.index;
        EXPECT_EQ(g->GetKind(), r.kind) << r.index;
        EXPECT_EQ(g->GetKeyItem(), r.keyItem) << r.index;
        EXPECT_EQ(g->IsOnMarket(), r.onMarket) << r.index;
    }
    EXPECT_EQ(goods->GetTradingItem(0)->GetDevelopmentPerGrade(), 500);
    EXPECT_EQ(goods->GetTradingItem(39)->GetDevelopmentPerGrade(), 1800);
    EXPECT_EQ(goods->GetTradingItem(104)->GetDevelopmentPerGrade(), 300);
    int offMarket = 0;
    for (int i = 0; i < kTradingItemCount; ++i) {
        const CTradingItem* g = goods->GetTradingItem(i);
        offMarket += !g->IsOnMarket();
        EXPECT_GE(g->GetDevelopmentPerGrade(), 300) << i;
        EXPECT_LE(g->GetDevelopmentPerGrade(), 1900) << i;
        // The limit is in bytes, and a Hangul syllable takes two in code page 949: the name of
        // goods 21, six syllables and a space, is 13 bytes long.
        EXPECT_LE(std::strlen(g->GetName()), 16u) << i;
    }
    EXPECT_EQ(offMarket, 12);
    EXPECT_EQ(goods->GetTradingItem(105), nullptr);
    EXPECT_EQ(goods->GetGoodsInFashion(), kNoGoods);
    EXPECT_STREQ(GetGoodsKindName(14), Cp949("약"));
    EXPECT_STREQ(GetGoodsKindColumnName(14), Cp949("  약  "));
    // The rows above use kinds up to 18. The next index and a negative one give null, so a caller
    // has to check before printing.
    EXPECT_EQ(GetGoodsKindName(19), nullptr);
    EXPECT_EQ(GetGoodsKindColumnName(-1), nullptr);

    // Cultures: name, region, demand bytes and prices within 50..9600; the
    // first row's prices begin 800, 1230, 1550, 910, 1250, 700.
    CCulture* england = GetCultureElement()->GetCulture(0);
    EXPECT_STREQ(england->GetName(), Cp949("영국"));
    EXPECT_EQ(england->GetDemandBuildUp(), 7);
    EXPECT_EQ(england->GetDemandFade(), 4);
    const int start[] = {800, 1230, 1550, 910, 1250, 700};
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(england->GetPrice(g), start[g]);
    const int regions[kCultureCount] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6};
    for (int c = 0; c < kCultureCount; ++c) {
        const CCulture* culture = GetCultureElement()->GetCulture(c);
        EXPECT_EQ(culture->GetRegion(), regions[c]) << c;
        // The region can be asked of the culture or by index alone, and both ways must agree.
        EXPECT_EQ(GetCultureRegion(c), regions[c]) << c;
        for (int g = 0; g < kTradingItemCount; ++g) {
            EXPECT_GE(culture->GetPrice(g), 50) << c << " " << g;
            EXPECT_LE(culture->GetPrice(g), 9600) << c << " " << g;
        }
    }
    EXPECT_STREQ(GetCultureElement()->GetCulture(20)->GetName(), Cp949("멕시코"));
    EXPECT_EQ(england->GetPrice(105), 0);
    england->SetPrice(-1, 5);
    england->SetPrice(3, 70000);
    // The price is clamped to what 16 bits hold. Plain narrowing would have stored 70000 - 65536 =
    // 4464 instead.
    EXPECT_EQ(england->GetPrice(3), 0xFFFF);
    EXPECT_EQ(GetCultureElement()->GetCulture(21), nullptr);
    EXPECT_EQ(GetCultureRegion(22), kNoSeaArea);
    // A town's region is its culture's.
    GetTownElement()->GetTown(4)->m_culture = 13;
    // Only the culture index was set on the town; the 3 is regions[13] from the table above.
    EXPECT_EQ(GetTownElement()->GetTown(4)->GetRegion(), 3);
}

TEST_F(TradeTest, TheFashionOfTheYearComesFromThePlayersOwnTowns)
{
    // Has to exist before the first calendar step, since the messages are checked through its
    // shown list.
    CRecordingHost host;
    CTradingItemElement* goods = GetTradingItemElement();
    // Nothing in fashion and no candidate: nothing to tell.
    goods->OnCalendarStep(SCalendar{});
    EXPECT_TRUE(host.shown.empty());
    // Grade 1 goods on sale in towns the player owns whole, each once;
    // other grades, goods not on sale and other towns do not count.
    OwnedTown(3, {{22, 1}, {35, 2}, {9, 1}});
    OwnedTown(8, {{22, 1}, {50, 1}});
    CTown* notWhole = OwnedTown(9, {{60, 1}});
    // OwnedTown has already checked the grade, so the 90 percent share is the one thing that rules
    // this town out.
    notWhole->m_shares[0] = {0, 90};
    notWhole->m_shares[1] = {4, 10};
    OwnedTown(10, {{61, 1}})->m_productState[0].flags = CTown::kProductBlocked;
    uint8_t candidates[kTradingItemCount];
    // Candidates come in town order, then slot order: 22 and 9 from town 3, then 50 from town 8,
    // whose 22 is already listed.
    ASSERT_EQ(goods->CollectFashionCandidates(candidates), 3);
    EXPECT_EQ(candidates[0], 22);
    EXPECT_EQ(candidates[1], 9);
    EXPECT_EQ(candidates[2], 50);

    // With a known seed the pick is the generator's.
    SeedRandom(42);
    // Predicts the pick by making the same draw from the same seed. This holds only while the step
    // draws once, with the candidate count as its bound, and nothing else uses the generator
    // first.
    int expected = candidates[GetRandom(3)];
    SeedRandom(42);
    goods->OnCalendarStep(SCalendar{});
    EXPECT_EQ(goods->GetGoodsInFashion(), expected);
    const char* name = goods->GetTradingItem(expected)->GetName();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], std::string("130:") + name + "|P0");
    // The same goods again: message 132.
    GetTownElement()->GetTown(3)->m_productState[0].flags = CTown::kProductBlocked;
    GetTownElement()->GetTown(8)->m_productState[0].flags = CTown::kProductBlocked;
    *GetTownElement()->GetTown(3) = CTown{};
    *GetTownElement()->GetTown(8) = CTown{};
    // Town 5 now offers the only candidate, so no seed is needed: the pick must be the goods
    // already in fashion.
    OwnedTown(5, {{expected, 1}});
    goods->OnCalendarStep(SCalendar{});
    EXPECT_EQ(host.shown.back(), std::string("132:") + name + "|P0");
    // The player loses his towns: the fashion ends, told once.
    *GetTownElement()->GetTown(5) = CTown{};
    goods->OnCalendarStep(SCalendar{});
    // The second step finds nothing in fashion and no candidate, like the very first one, and
    // stays silent. That leaves three messages in all: 130, 132 and 131.
    goods->OnCalendarStep(SCalendar{});
    EXPECT_EQ(goods->GetGoodsInFashion(), kNoGoods);
    ASSERT_EQ(host.shown.size(), 3u);
    EXPECT_EQ(host.shown[2], "131:");
}

TEST_F(TradeTest, SaveAndLoadKeepPricesMarketsAndFashion)
{
    GetCultureElement()->GetCulture(20)->SetPrice(104, 1234);
    GetTradingItemElement()->GetTradingItem(12)->SetOnMarket();
    GetTradingItemElement()->goodsInFashion = 77;
    datakit::Bytes cultures = peopletest::RoundTrip(
        [&](CSaveDataFile& f) { EXPECT_EQ(GetCultureElement()->Save(f), 1); },
        [&](CSaveDataFile& f) {
            // Wipes the changed price before loading, so the 1234 checked below can only come from
            // the saved bytes.
            peopletest::NewGame(data, 0);
            EXPECT_EQ(GetCultureElement()->CCultureElement::Load(f), 1);
        });
    // Two bytes for each of 105 prices in 21 cultures, 4410 in all. Names, regions and demand
    // values take no room in the save.
    EXPECT_EQ(cultures.size(), 21u * 105 * 2);
    EXPECT_EQ(GetCultureElement()->GetCulture(20)->GetPrice(104), 1234);

    // The new game inside the first round trip reset the goods too, so both changes are made
    // again.
    GetTradingItemElement()->GetTradingItem(12)->SetOnMarket();
    GetTradingItemElement()->goodsInFashion = 77;
    datakit::Bytes goods = peopletest::RoundTrip(
        [&](CSaveDataFile& f) { EXPECT_EQ(GetTradingItemElement()->Save(f), 1); },
        [&](CSaveDataFile& f) {
            peopletest::NewGame(data, 0);
            EXPECT_EQ(GetTradingItemElement()->CTradingItemElement::Load(f), 1);
        });
    // One byte for each of the 105 goods and a last one for the fashion, the byte loadsWithFashion
    // overwrites.
    ASSERT_EQ(goods.size(), 106u);
    EXPECT_TRUE(GetTradingItemElement()->GetTradingItem(12)->IsOnMarket());
    EXPECT_EQ(GetTradingItemElement()->GetGoodsInFashion(), 77);
    auto loadsWithFashion = [&](uint8_t fashion) {
        datakit::Bytes b = goods;
        b.at(b.size() - 1) = fashion;
        return peopletest::LoadsSound(
            b, [](CSaveDataFile& f) { return GetTradingItemElement()->CTradingItemElement::Load(f); });
    };
    EXPECT_EQ(loadsWithFashion(106), 1);
    EXPECT_EQ(loadsWithFashion(104), 1);
    // 104 is the last goods index and loads; 105 is the first value past the goods and makes the
    // load fail, although 106 is accepted.
    EXPECT_EQ(loadsWithFashion(105), 0);
    EXPECT_EQ(loadsWithFashion(200), 0);
}

} // namespace
