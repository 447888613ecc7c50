// The plaza: its shops by the town's development and its pictures by the
// culture, the goods of each shop with and without the town's special
// demands, the goods kind a town in trouble wants, the price drop of a
// handout (also when the loads outnumber their prices), and the running
// plaza: its shops, a shop's keeper reached on its doorstep, the way out;
// the visitor's talks and their rules, and a brawl fought to its stake.
#include "tests/town/TownFixture.h"
#include "engine/Random.h"
#include "town/CPlazaView.h"
#include "town/PlazaShops.h"
#include "town/PlazaVisitor.h"
#include "world/CPersonElement.h"
#include "world/Hero.h"
#include "world/WorldTables.h"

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

TEST(PlazaVisitor, HandsGossipAndTheTalkOfWhoComes)
{
    // Rows: the player's hand; columns: the opponent's (rock, scissors, paper).
    const int hands[3][3] = {{0, 1, -1}, {-1, 0, 1}, {1, -1, 0}};
    for (int mine = 0; mine < 3; ++mine)
        for (int theirs = 0; theirs < 3; ++theirs)
            EXPECT_EQ(PlayHands(mine, theirs), hands[mine][theirs]) << mine << " against " << theirs;
    struct Gossip {
        int kind, town, here, want;
    } const gossip[] = {{0, 98, 11, 838}, {2, 255, 11, 840}, {1, 11, 11, 882}, {0, 5, 11, 835}, {2, 5, 11, 837}};
    for (const Gossip& g : gossip)
        EXPECT_EQ(PromoterGossipMessage(g.kind, g.town, g.here), g.want) << g.kind << " " << g.town;
    EXPECT_EQ(GossipSpeakerKind(170, 0), 2);
    EXPECT_EQ(GossipSpeakerKind(170, 1), 1) << "a woman first";
    EXPECT_EQ(GossipSpeakerKind(166, 0), 0);
    // The game of hands and a resident take no draw.
    EXPECT_EQ(ChoosePlazaTalk(178, 0, 0), kTalkHands);
    for (int p = 0; p < kPersonCount; ++p)
        if (GetPersonCategory(p) == 5) {
            EXPECT_EQ(ChoosePlazaTalk(p, 0, 0), kTalkResident) << p;
            break;
        }
    EXPECT_EQ(BrawlStake(5965, 7), 126);
}

TEST(PlazaVisitor, TheFighterIsHitByTheDrawsInTheirOrder)
{
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SeedRandom(seed);
        const int theirs = GetRandom(100), mine = GetRandom(200);
        for (int sword : {0, 60, 150}) {
            SeedRandom(seed);
            EXPECT_EQ(BrawlFighterIsHit(sword, 4269), sword + mine < 4269 / 50 + theirs + 100) << seed << " " << sword;
        }
    }
}

namespace {

// The plaza waiting, a visitor of figure kind `kind` sent in and clicked
// once he is well inside; then, the talk over, the way out. Menus other
// than questions are cancelled.
struct VisitorRun {
    CPlazaView plaza;
    int talked = 0, enabled = 0;
    int64_t goldAfter = 0;
    POINT ring[CPlazaVivizad::kMaxFigures]{};
    int ringFormed = 0;

    void Run(int kind, int64_t (*gold)())
    {
        const auto waiting = [this](CView* top) { return top == &plaza && plaza.IsWaitingForCommand(); };
        screenstest::CAutoReader reader;
        Watcher menus([&] {
            auto* menu = dynamic_cast<CMenuBaseView*>(g_viewManager.GetFirstChild());
            if (menu && menu->GetData() != GetYesNoMenu() && plat::headless::GetInput()->GetPendingCount() == 0)
                plat::headless::GetInput()->LoadScript(viewtest::KeyPress("escape"), nullptr);
            // The ring: every figure standing where the brawl put it.
            CPlazaVivizad& crowd = plaza.GetCrowd();
            if (!ringFormed && crowd.GetCount() > 0 && crowd.GetWalker(0).mode == CPlazaVivizad::kStanding &&
                crowd.GetWalker(0).at.x == 176 && crowd.GetWalker(0).at.y == 175) {
                ringFormed = 1;
                for (int i = 0; i < crowd.GetCount(); ++i)
                    ring[i] = crowd.GetWalker(i).at;
            }
        });
        Driver driver({{waiting,
                        [this, kind](CView*) {
                            plaza.GetCrowd().SendVisitor(kind);
                            return std::string();
                        }},
                       {[this](CView* top) {
                            const POINT at = plaza.GetCrowd().GetVisitorAt();
                            return top == &plaza && plaza.GetCrowd().HasVisitor() && at.x > 120 && at.x < 360;
                        },
                        [this](CView*) {
                            const POINT at = plaza.GetCrowd().GetVisitorAt();
                            return viewtest::ClickAt(POINT{at.x + 12, at.y + 20});
                        }},
                       {[&](CView* top) { return waiting(top) && plaza.GetCrowd().IsVisitorLeaving(); },
                        [&](CView*) {
                            talked = 1;
                            enabled = plaza.GetCrowd().IsVisitorEnabled();
                            goldAfter = gold();
                            return viewtest::ClickAt(POINT{50, 432});
                        }}});
        viewtest::QuitAfter guard(6000);
        plaza.Run(nullptr);
        EXPECT_EQ(driver.played, driver.Count()) << "the script ran out";
        EXPECT_GE(reader.read, 1) << "nobody spoke";
    }
};

} // namespace

TEST_F(TownPlaceTest, AVisitorIsTalkedToAndWalksOff)
{
    SeedRandom(7);
    VisitorRun run;
    run.Run(0, &Gold);
    EXPECT_TRUE(run.talked);
    EXPECT_TRUE(run.enabled) << "neither advertising nor the handout is offered";
    EXPECT_FALSE(run.plaza.GetCrowd().IsVisitorEnabled()) << "the visit over";
}

TEST_F(TownPlaceTest, ASailorPicksAFightThatTheHeroWinsOrPaysFor)
{
    // A sailor not of the fleet: three times in four a brawl (this seed
    // gives one).
    SeedRandom(3);
    SetGold(20000);
    CPerson* hero = GetPersonElement()->GetPerson(GetHero());
    hero->SetHealth(kHealthy);
    const int life = hero->GetLifePoints();
    VisitorRun run;
    run.Run(kVisitorCultureSailor, &Gold);
    EXPECT_EQ(g_gameState, kGamePlaying) << "the game goes on";
    ASSERT_TRUE(run.ringFormed) << "no brawl: the ring never formed";
    const POINT ring[] = {{176, 175}, {240, 171}, {272, 175}, {144, 171}, {128, 183},
                          {288, 187}, {112, 191}, {304, 203}, {96, 195},  {320, 195}};
    for (int i = 0; i < run.plaza.GetCrowd().GetCount(); ++i)
        EXPECT_EQ(run.ring[i].x, ring[i].x) << i;
    const int64_t delta = run.goldAfter - 20000;
    const int base = Town(11)->GetLevel(0) / 50;
    if (delta > 0) {
        EXPECT_EQ(delta % 50, 0);
        EXPECT_GE(delta / 50, base);
        EXPECT_LT(delta / 50, base + 25);
        EXPECT_EQ(hero->GetHealth(), kHealthy);
    } else {
        ASSERT_LT(delta, 0) << "a brawl is won or lost";
        EXPECT_EQ(-delta % 200, 0);
        EXPECT_GE(-delta / 200, base);
        EXPECT_LT(-delta / 200, base + 25);
        EXPECT_EQ(hero->GetHealth(), kLightlyWounded);
        EXPECT_LT(hero->GetLifePoints(), life) << "hits taken";
        EXPECT_GE(hero->GetLifePoints(), 1) << "a brawl never kills";
    }
}
