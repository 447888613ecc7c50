// Towns: the share rules and what the forces are told, hero towns, the
// monthly conversion of investments, statuses, lists and the towns' save.
#include "engine/Cp949.h"
#include "tests/world/PeopleFixture.h"
#include "tests/world/TestWorldHost.h"
#include "world/CForce.h"
#include "world/CShipTypeElement.h"
#include "world/tables/PersonTables.h"

#include <string>
#include <vector>

namespace {

using peopletest::CRecordingHost;
using peopletest::CTestFixedData;

using Pairs = std::vector<std::pair<int, int>>;

// Exercises one town record, number 10, by writing its fields directly, calling a rule and
// comparing what the town and the forces hold afterwards. Towns and forces live in global tables,
// so the fixture builds a known baseline before a test and empties the town records after it.
// Several tests call SetUp again midway, because the told changes are measured from a fixed base
// and earlier steps would otherwise add to them. Most share expectations depend on slot order,
// since the rules keep holders sorted from the largest share down.
constexpr int kTown = 10;
// Every force's regional share before a test; a town of development 1000
// and armament 0 reports each share change one for one to it.
constexpr int kBaseShare = 500;

// A test body may call SetUp and TearDown itself to run many cases. SetUp assigns only the flags,
// culture and development of the tested town, so a test that calls it midway sets the shares it
// needs afterwards.
class TownTest : public ::testing::Test {
protected:
    CTestWorldHost m_worldHost; // rules that tell or ask find a host
    void SetUp() override
    {
        for (int f = 0; f < kForceCount; ++f) {
            // Home port 60 keeps every force's home away from the tested town, so no share there
            // is protected by home fleets until a test moves a home port to it.
            data.forces[f].homePort = 60;
            data.forces[f].gold = 5000;
            for (uint16_t& s : data.forces[f].shares)
                s = kBaseShare;
        }
        // Persons 100 and 101 command fleets of force 1.
        data.persons[100].force = 1;
        data.persons[101].force = 1;
        // The new game takes its forces and persons from data, so the edits above must come first
        // and the changes to live towns after it.
        peopletest::NewGame(data, 0);
        town = GetTownElement()->GetTown(kTown);
        town->m_flags = CTown::kInUse;
        town->m_culture = 0;
        town->m_levels[0] = 1000;
        // Each force keeps a share elsewhere, so losing this town ruins none.
        for (int t = 60; t < 66; ++t) {
            CTown* other = GetTownElement()->GetTown(t);
            other->m_flags = CTown::kInUse;
            other->m_culture = 0;
            // Two forces per town, numbered upward: town 60 gets forces 0 and 1, town 65 gets 10
            // and 11. Tests that count a force's towns must include this one.
            other->m_shares[0] = {uint8_t((t - 60) * 2), 10};
            other->m_shares[1] = {uint8_t((t - 60) * 2 + 1), 10};
        }
    }
    void TearDown() override
    {
        // The town table outlives the fixture object, so shares, demands or flags left here would
        // leak into the next test.
        for (int t = 0; t < kTownCount; ++t)
            *GetTownElement()->GetTown(t) = CTown{};
    }

    void SetShares(CTown* t, const Pairs& pairs)
    {
        // Writes the slots directly, without sorting them or telling any force, so the regional
        // shares stay at their base. Slots past the given pairs are emptied, which removes holders
        // left by an earlier step.
        for (int i = 0; i < kTownShareSlots; ++i)
            t->m_shares[i] = i < int(pairs.size()) ? STownShare{uint8_t(pairs[i].first), uint8_t(pairs[i].second)}
                                                   : STownShare{};
    }
    Pairs Shares(const CTown* t)
    {
        Pairs out;
        // Empty slots give no entry and are skipped; the pairs keep slot order, so comparing them
        // also checks the sorting.
        for (int i = 0; i < kTownShareSlots; ++i)
            if (const STownShare* s = t->GetShareEntry(i))
                out.push_back({s->force, s->share});
        return out;
    }
    // The regional share changes the forces were told of, force by force.
    Pairs Told()
    {
        Pairs out;
        for (int f = 0; f < kForceCount; ++f) {
            // Only the net change since the base is visible: two losses of 25 show as -50, and a
            // gain and a loss of equal size would show as nothing.
            int d = GetForceElement()->GetForce(f)->GetShare(town->GetRegion()) - kBaseShare;
            if (d != 0)
                out.push_back({f, d});
        }
        return out;
    }
    void War(int a, int b) { GetForceElement()->GetForce(a)->SetRelation(b, kRelationAtWar, kNoForce); }

    CTestFixedData data;
    CTown* town = nullptr;
};

// A raise uses unheld points first, then splits the remainder over the rivals it may take from. In
// the first case 30 are wanted and 10 are free, so the other 20 cost forces 1 and 2 ten each: 60
// becomes 50 and 30 becomes 20.
TEST_F(TownTest, RaisingASharePaysFromTheFreePartThenFromTakeableRivals)
{
    struct Case {
        const char* what;
        Pairs before;
        // With anyRival at 0 only holders at war with the force can be made to give. A warWith of
        // -1 declares no war. keepHome is 0 in all these cases; the next test covers it.
        int force, delta, anyRival, keepHome, warWith;
        int result;
        Pairs after, told;
    };
    // Uneven splits: for 5 points from two rivals each gives 2 and the first slot gives the odd
    // one, so 50 becomes 47. Where 20 are wanted from shares of 95 and 5, the second can give only
    // 5 of its 10, so the first gives 15.
    const Case cases[] = {
        {"from any rival, split evenly", {{1, 60}, {2, 30}}, 3, 30, 1, 0, -1, 1,
         {{1, 50}, {3, 30}, {2, 20}}, {{1, -10}, {2, -10}, {3, 30}}},
        {"no rival at war: only the free points", {{1, 60}, {2, 30}}, 3, 30, 0, 0, -1, 1,
         {{1, 60}, {2, 30}, {3, 10}}, {{3, 10}}},
        {"only the rival at war gives", {{1, 60}, {2, 30}}, 3, 30, 0, 0, 2, 1,
         {{1, 60}, {3, 30}, {2, 10}}, {{2, -20}, {3, 30}}},
        {"a force at 100 cannot rise", {{3, 100}}, 3, 5, 1, 0, -1, 0, {{3, 100}}, {}},
        {"alone: the whole amount", {{3, 40}}, 3, 30, 0, 0, -1, 1, {{3, 70}}, {{3, 30}}},
        {"three other holders: no slot", {{1, 40}, {2, 30}, {4, 30}}, 3, 10, 1, 0, -1, 0,
         {{1, 40}, {2, 30}, {4, 30}}, {}},
        {"an emptied rival is told minus its old share", {{1, 95}, {2, 5}}, 3, 20, 1, 0, -1, 1,
         {{1, 80}, {3, 20}}, {{1, -15}, {2, -5}, {3, 20}}},
        {"the rest comes from the holder nearest the front", {{1, 50}, {2, 30}, {3, 20}}, 3, 5, 1, 0, -1, 1,
         {{1, 47}, {2, 28}, {3, 25}}, {{1, -3}, {2, -2}, {3, 5}}},
        {"a fully sold town is full: nothing without takeable rivals", {{1, 60}, {2, 40}}, 3, 10, 0, 0, -1, 0,
         {{1, 60}, {2, 40}}, {}},
    };
    for (const Case& c : cases) {
        // Each case needs regional shares back at 500 and no war left from the case before, or the
        // told changes would pile up.
        SetUp();
        SetShares(town, c.before);
        if (c.warWith >= 0)
            War(c.force, c.warWith);
        EXPECT_EQ(town->ChangeShare(c.force, c.delta, c.anyRival, c.keepHome), c.result) << c.what;
        EXPECT_EQ(Shares(town), c.after) << c.what;
        EXPECT_EQ(Told(), c.told) << c.what;
        TearDown();
    }
}

TEST_F(TownTest, ARaiseSparingHomeFleetsNeverPassesAHundred)
{
    // Force 1's two fleets lie in its home port here: 2 of its points are
    // protected, so only 58 of the 60 are takeable, and force 3 gets what was
    // really taken.
    GetForceElement()->GetForce(1)->SetHomePort(kTown);
    // Home fleets are counted only with both conditions met: the force's home port is this town,
    // set above, and its fleets, led by persons 100 and 101, lie here.
    GetFleetElement()->GetFleet(20)->Form(100, kTown);
    GetFleetElement()->GetFleet(21)->Form(101, kTown);
    ASSERT_EQ(town->CountHomeFleets(1), 2);
    EXPECT_EQ(town->CountHomeFleets(2), 0);
    SetShares(town, {{1, 30}, {2, 30}});
    EXPECT_EQ(town->ChangeShare(3, 100, 1, 1), 1);
    // The 40 free points, 28 from force 1 and 29 from force 2 make 97. Force 1 stops at the 2
    // points its two fleets protect, and the three shares add up to exactly 100.
    EXPECT_EQ(Shares(town), (Pairs{{3, 97}, {1, 2}, {2, 1}}));
    // Nothing more can be taken; the home fleets keep their points.
    EXPECT_FALSE(town->CanRaiseShare(3, 1));
    // Asked for 5, the raise gets only force 2's last point, which frees that slot; a partly met
    // raise still returns 1.
    EXPECT_EQ(town->ChangeShare(3, 5, 1, 1), 1);
    EXPECT_EQ(Shares(town), (Pairs{{3, 98}, {1, 2}}));
}

TEST_F(TownTest, LoweringABattleAndACaptureMoveTheShares)
{
    // Lowering: the pair loses, empties at 0, the town is sorted again.
    SetShares(town, {{1, 50}, {2, 30}});
    EXPECT_EQ(town->ChangeShare(1, -25, 0, 0), 1);
    EXPECT_EQ(Shares(town), (Pairs{{2, 30}, {1, 25}}));
    // Force 4 holds nothing here, so there is nothing to lower and the result is 0.
    EXPECT_EQ(town->ChangeShare(4, -5, 0, 0), 0);
    // The loss stops at the 25 points left instead of going below zero, and the slot is emptied.
    EXPECT_EQ(town->ChangeShare(1, -40, 0, 0), 1);
    EXPECT_EQ(Shares(town), (Pairs{{2, 30}}));
    // Both lowerings are reported by what was really lost, 25 and 25, not by the 40 asked for the
    // second time.
    EXPECT_EQ(Told(), (Pairs{{1, -50}}));

    // A lost battle: the loser loses 2, the winner at war with it gains 1
    // (the free point first), the loser is told -2.
    SetUp();
    SetShares(town, {{1, 50}, {2, 50}});
    War(2, 1);
    // The town was fully sold: 50 - 2 = 48 for the loser and 50 + 1 = 51 for the winner leave one
    // point free.
    EXPECT_EQ(town->LoseBattleShare(1, 2), 1);
    EXPECT_EQ(Shares(town), (Pairs{{2, 51}, {1, 48}}));
    // The winner's extra point is not passed on to its regional share, so force 2 is missing from
    // the list.
    EXPECT_EQ(Told(), (Pairs{{1, -2}}));
    EXPECT_EQ(town->LoseBattleShare(5, 2), 0);
    TearDown();

    // A capture: every holder loses 12 / n points and 50 friendship with the
    // attacker and is told -50; the attacker then takes 10.
    SetUp();
    SetShares(town, {{1, 60}, {2, 30}});
    int before = GetForceElement()->GetForce(1)->GetFriendship(4);
    EXPECT_EQ(town->SufferCapture(4), 1);
    // With two holders each loses 12 / 2 = 6 points, which leaves 22 free, enough for the
    // attacker's 10 without taking more from anyone.
    EXPECT_EQ(Shares(town), (Pairs{{1, 54}, {2, 24}, {4, 10}}));
    EXPECT_EQ(GetForceElement()->GetForce(1)->GetFriendship(4), before - 50);
    // The regional loss is a flat 50 per holder, far more than the 6 points lost in the town; the
    // attacker's 10 is reported one for one.
    EXPECT_EQ(Told(), (Pairs{{1, -50}, {2, -50}, {4, 10}}));
    // A town without holders: nothing happens.
    SetShares(town, {});
    EXPECT_EQ(town->SufferCapture(4), 0);
    EXPECT_TRUE(Shares(town).empty());
}

TEST_F(TownTest, ShareQueriesAndHeroTowns)
{
    SetShares(town, {{1, 50}, {0, 30}, {2, 10}});
    War(1, 2);
    int out[kTownShareSlots];
    EXPECT_EQ(town->GetPlayerShare(), 30);
    // 40 is the player's own 30 plus the 10 points that nobody holds; neither other holder is at
    // war with the player here.
    EXPECT_EQ(town->GetShareOpenToPlayer(), 40);
    // The last argument limits the list to rivals at war with the force: force 1 finds only force
    // 2 with it, and both other holders without it.
    EXPECT_EQ(town->ListRivals(1, out, 1), 1);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(town->ListRivals(1, out, 0), 2);
    // Force 7 has no share in the town, so it has no rivals there, even with the war filter off.
    EXPECT_EQ(town->ListRivals(7, out, 0), 0);
    EXPECT_TRUE(town->HoldsShareWithout(1, 5));
    EXPECT_FALSE(town->HoldsShareWithout(1, 2));
    EXPECT_TRUE(town->HasHolderAtWarWith(2));
    EXPECT_FALSE(town->HasHolderAtWarWith(0));
    EXPECT_FALSE(town->CanTakeShareSlot(5)); // three holders
    // A full set of slots shuts out newcomers only; force 2 already has a slot and may go on
    // holding its share.
    EXPECT_TRUE(town->CanHoldShare(2));
    EXPECT_FALSE(town->CanHoldShare(5));
    EXPECT_EQ(town->GetSoleOwner(), kNoForce);
    GetForceElement()->GetForce(6)->SetOverlord(2);
    // Force 6 holds nothing itself, but its overlord, force 2, does, and that counts as a friendly
    // holder.
    EXPECT_TRUE(town->HasFriendlyHolder(6));
    EXPECT_FALSE(town->HasFriendlyHolder(7));

    // Hero 0's town 86: closed to every force but the player's.
    CTown* hero = GetTownElement()->GetTown(86);
    hero->m_flags = CTown::kInUse;
    EXPECT_TRUE(hero->IsHeroTown());
    EXPECT_FALSE(town->IsHeroTown());
    EXPECT_EQ(hero->ChangeShare(1, 10, 1, 0), 0);
    EXPECT_FALSE(hero->CanTakeShareSlot(1));
    // The arguments are the level, the investing force and the amount. Force 1's gold is not
    // booked in the player's hero town, while the player's own is booked below, up to a cap of
    // 9999999.
    hero->AddInvestment(0, 1, 5000);
    EXPECT_EQ(hero->GetPendingInvestment(0), 0);
    EXPECT_EQ(hero->ChangeShare(0, 10, 1, 0), 1);
    hero->AddInvestment(0, 0, 20000000);
    EXPECT_EQ(hero->GetPendingInvestment(0), 9999999);
}

TEST_F(TownTest, InvestmentsTurnIntoLevelsEachMonth)
{
    CRecordingHost host;
    struct Case {
        int level, pending, sole, expected;
    };
    // The price of a development point rises by 20 with each thousand reached, and a sole owner
    // pays half. At 4000 a point costs 100, so 10000 buys 100. A sole owner at 999 pays 10, 20000,
    // 30000 and 40000 to reach 4000, and the 9990 left buys 200 points at 50, the last with only
    // 40 in hand.
    const Case cases[] = {
        {4000, 10000, 0, 4100},
        // The last point costs 50 with 40 gold left: bought, and nothing wraps.
        {999, 100000, 1, 4200},
        {9990, 9999999, 1, 9999},
        {500, 1, 0, 501},
        {500, 0, 0, 500},
    };
    for (const Case& c : cases) {
        town->m_levels[0] = uint16_t(c.level);
        town->m_pending[0] = uint32_t(c.pending);
        // A single holder counts as sole owner only with all 100 points; with 50 the full price
        // applies.
        SetShares(town, c.sole ? Pairs{{1, 100}} : Pairs{{1, 50}});
        town->ConvertInvestments();
        EXPECT_EQ(town->GetLevel(0), c.expected) << c.level << " " << c.pending;
        EXPECT_EQ(town->GetPendingInvestment(0), 0);
    }
    // The holders gain share x gain / 2000 in the region (here with the
    // 1000 points of development of the town's 10 by the fixture).
    SetUp();
    // The fresh SetUp matters here, because the conversions above have already credited force 1
    // with regional gains.
    SetShares(town, {{1, 100}});
    town->m_levels[1] = 0;
    town->m_pending[1] = 110000; // 1000 at 10, 1000 at 20, 1000 at 30, 1000 at 40, 200 at 50
    EXPECT_EQ(town->ConvertInvestments(), 1);
    EXPECT_EQ(town->GetLevel(1), 4200);
    // 100 x 4200 / 2000 = 210, the share times the levels gained, divided by 2000.
    EXPECT_EQ(Told(), (Pairs{{1, 210}}));
    EXPECT_EQ(town->ConvertInvestments(), 0);
}

TEST_F(TownTest, AConversionEndsRecessionsStartsBoomsAndOpensProducts)
{
    CRecordingHost host;
    // No rise, no change: a town of development 0 does not boom every month.
    town->m_levels[0] = 0;
    EXPECT_EQ(town->ConvertInvestments(), 0);
    EXPECT_EQ(town->GetStatus(), kStatusNormal);
    EXPECT_TRUE(host.shown.empty());
    // Doubled: a boom of age 1 (message 129).
    town->m_levels[0] = 1000;
    // Nobody owns the town, so full prices apply: 1000 points at 40 up to level 2000, then 500 at
    // 60. Level 2500 is more than twice the starting 1000, which sets off the boom.
    town->m_pending[0] = 1000 * 40 + 500 * 60;
    town->ConvertInvestments();
    EXPECT_EQ(town->GetLevel(0), 2000 + 500);
    EXPECT_EQ(town->GetStatus(), kStatusBoom);
    EXPECT_EQ(town->GetStatusAge(), 1);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].substr(0, 4), "129:");
    // Half as much again ends a recession (message 128).
    town->SetStatus(kStatusRecession, 2);
    // The 90000 buys 500 points at 60 and then 750 at 80, from 2500 to 3750, exactly one and a
    // half times the old level, so this tests the lower limit.
    town->m_pending[0] = 1500 * 3 * 20;
    town->ConvertInvestments();
    EXPECT_EQ(town->GetStatus(), kStatusNormal);
    EXPECT_EQ(host.shown.back().substr(0, 4), "128:");
    // Goods reached by the development go on the market unless blocked.
    SetUp();
    CTradingItem* wax = GetTradingItemElement()->GetTradingItem(104);
    CTradingItem* honey = GetTradingItemElement()->GetTradingItem(12);
    ASSERT_FALSE(wax->IsOnMarket());
    ASSERT_FALSE(honey->IsOnMarket());
    // Wax needs development 1001, one above the fixture's 1000. Honey needs none, so only its
    // blocked flag can keep it off the market.
    g_townFixedData[kTown].products[0] = {104, 0, 1001, 10, 0};
    g_townFixedData[kTown].products[1] = {12, 0, 0, 10, 0};
    town->m_productState[1].flags = CTown::kProductBlocked;
    // 20 gold is less than the 40 a point costs at this level, but any remainder buys a whole
    // point, so the town reaches 1001.
    town->m_pending[0] = 20;
    town->ConvertInvestments();
    EXPECT_TRUE(wax->IsOnMarket());
    EXPECT_FALSE(honey->IsOnMarket());
}

TEST_F(TownTest, HeroTownsGrowTheirPlacesWithTheirLevels)
{
    struct Case {
        int hero, town, development, armament;
        uint32_t places;
    };
    const Case cases[] = {
        {0, 86, 2600, 600, 1u << 7 | 1u << 0},
        {0, 86, 2600, 0, 1u << 7},          // the walk stops at the first step missed
        {1, 87, 1000, 1000, 1u << 1 | 1u << 0},
        {6, 92, 2000, 1500, 1u << 1 | 1u << 0 | 1u << 4}, // protagonist 6 walks the row of 2
        {3, 89, 900, 0, 0},
    };
    for (const Case& c : cases) {
        g_hero = c.hero;
        CTown* t = GetTownElement()->GetTown(c.town);
        t->m_flags = CTown::kInUse;
        t->m_places = 0;
        // Starting one point short with 1 gold pending makes the conversion itself reach the
        // wanted development. Armament is set outright, as nothing is invested in it.
        t->m_levels[0] = uint16_t(c.development - 1);
        t->m_levels[1] = uint16_t(c.armament);
        t->m_pending[0] = 1;
        t->ConvertInvestments();
        EXPECT_EQ(t->m_places, c.places) << c.hero;
    }
    g_hero = 0;
}

TEST_F(TownTest, StatusesTheirNamesAndTheirEnd)
{
    struct Name {
        int status;
        const char* name;
        int kind;
    };
    // The shortage rows give the kind of goods that is short, while the other statuses give 20.
    // Statuses 12 and 13 share one name.
    const Name names[] = {{0, "전쟁", 20}, {3, "호경기", 20}, {5, "조미료 부족", 1}, {10, "염료 부족", 15},
                          {11, "광석 부족", 17}, {12, "통상", 20}, {13, "통상", 20}};
    for (const Name& n : names) {
        town->m_status = uint8_t(n.status);
        EXPECT_STREQ(town->GetStatusName(), Cp949(n.name)) << n.status;
        EXPECT_EQ(GetStatusGoodsKind(n.status), n.kind) << n.status;
    }
    town->SetNormal();
    town->SetDemand(5, 40);
    town->SetSecondDemand(6, 50);
    town->SetStatus(kStatusWar, 1);
    // Starting a war drops both demands set just before.
    EXPECT_EQ(town->CountDemands(), 0);
    EXPECT_EQ(town->AdjustPriceByStatus(1000), 2000);
    town->SetStatus(kStatusBoom, 6);
    EXPECT_EQ(town->AdjustPriceByStatus(1000), 1200);
    // A boom still stands at age 7; the next ageing ends it and puts the age back to 0.
    town->AgeStatus();
    EXPECT_EQ(town->GetStatusAge(), 7);
    town->AgeStatus();
    EXPECT_EQ(town->GetStatus(), kStatusNormal);
    EXPECT_EQ(town->GetStatusAge(), 0);
    EXPECT_STREQ(GetTownLevelLabel(1), Cp949("무장도"));
    // Only levels 0 and 1 exist, so an index past them must give an empty text.
    EXPECT_STREQ(GetTownLevelLabel(2), "");
}

TEST_F(TownTest, ListsLeaveOutTownsNotInUse)
{
    CTown* second = GetTownElement()->GetTown(11);
    second->m_flags = CTown::kInUse;
    second->m_culture = 0;
    second->m_isCity = 1;
    SetShares(town, {{1, 50}});
    SetShares(second, {{1, 20}, {2, 20}});
    CTown* unused = GetTownElement()->GetTown(12);
    SetShares(unused, {{1, 50}});
    unused->m_isCity = 1;
    uint8_t out[kTownCount];
    int region = town->GetRegion();
    // The third town is fixture town 60, whose second slot went to force (60 - 60) * 2 + 1 = 1.
    // Town 12 has a share too but is not in use.
    EXPECT_EQ(GetTownElement()->CountTownsWithShare(1, region), 3); // 10, 11 and 61
    // The second argument leaves a town out, here the tested one, so 11 comes first and town 60
    // second.
    EXPECT_EQ(GetTownElement()->ListTownsWithShare(out, kTown, 1, kNoSeaArea), 2);
    EXPECT_EQ(out[0], 11);
    EXPECT_EQ(GetTownElement()->CountTownsWithShare(1, (region + 1) % 7), 0);
    // Unlike the share lists, this one does not ask whether a town is in use, so town 12 counts
    // along with 11.
    EXPECT_EQ(ListCities(out, kNoSeaArea), 2); // every record is looked at
    second->SetDemand(30, 40);
    EXPECT_EQ(GetTownElement()->ListTownsWithDemand(out, kNoTown, 2, 30, kNoSeaArea), 1);
    EXPECT_EQ(GetTownElement()->ListTownsWithDemand(out, 11, 2, 30, kNoSeaArea), 0);
    for (int t = 0; t < kTownCount; ++t)
        GetTownElement()->GetTown(t)->m_flags = 0;
    // With no town in use the random pick has nothing to choose from and must return the no-town
    // value.
    EXPECT_EQ(GetTownElement()->PickRandomTown(kNoSeaArea), kNoTown);
}

TEST_F(TownTest, TheTownsSaveTheirFieldsAndRefuseDamagedOnes)
{
    SetShares(town, {{1, 60}, {2, 30}});
    town->m_places = 0x5A5;
    town->m_levels[1] = 321;
    town->m_pending[0] = 123456;
    town->m_productState[2] = {1, 0, 4500, 77, 5};
    town->SetPriceRate(16, 480);
    town->SetStatus(kStatusFamine, 3);
    town->SetDemand(40, 150);
    GetTownElement()->GetAdman()->town = 10;
    GetTownElement()->GetAdman()->goods = 40;
    // A copy is needed because the live record is wiped before loading, which proves that the
    // values come from the bytes.
    CTown saved = *town;
    // Naming CTownElement in the call runs that class's own Save, even if the object's type
    // overrides it.
    datakit::Bytes bytes = peopletest::RoundTrip([](CSaveDataFile& f) { return GetTownElement()->CTownElement::Save(f); },
                                                 [&](CSaveDataFile& f) {
                                                     *town = CTown{};
                                                     *GetTownElement()->GetAdman() = CAdman{};
                                                     return GetTownElement()->CTownElement::Load(f);
                                                 });
    // 93 bytes per town, then two for the promoter: its town and its goods.
    ASSERT_EQ(bytes.size(), 93u * kTownCount + 2);
    EXPECT_EQ(Shares(town), (Pairs{{1, 60}, {2, 30}}));
    EXPECT_EQ(town->m_places, saved.m_places);
    EXPECT_EQ(town->GetLevel(1), 321);
    EXPECT_EQ(town->GetPendingInvestment(0), 123456);
    EXPECT_EQ(town->GetProductStock(2), 77);
    EXPECT_EQ(town->GetProductBasePrice(2), 4500);
    EXPECT_EQ(town->GetPriceRate(16), 480);
    EXPECT_EQ(town->GetDemand(40), 150);
    EXPECT_EQ(town->GetStatus(), kStatusFamine);
    EXPECT_EQ(town->GetStatusAge(), 3);
    EXPECT_EQ(GetTownElement()->GetAdman()->town, 10);

    // Offsets in town 10's 93 bytes that no game writes.
    const size_t base = 93u * kTown;
    // Each entry changes one byte. Development 1000 is 0x03E8, low byte first, so a high byte of
    // 0x28 makes 0x28E8 = 10472. A first share of 80 beside the other 30 makes 110, over the limit
    // of 100.
    const std::pair<size_t, uint8_t> damage[] = {
        {7, 0x28},             // development 10472
        {18, 27},              // a force byte 27
        {19, 80},              // shares 80 + 30
        {69, 10},              // a price rate 10
        {87, 105},             // demand goods 105
        {91, 13},              // status 13
    };
    auto load = [](CSaveDataFile& f) { return GetTownElement()->CTownElement::Load(f); };
    // The untouched bytes must load first; otherwise the refusals below could have another cause
    // than the changed byte.
    EXPECT_TRUE(peopletest::LoadsSound(bytes, load));
    for (auto [offset, value] : damage) {
        datakit::Bytes bad = bytes;
        bad[base + offset] = value;
        EXPECT_FALSE(peopletest::LoadsSound(bad, load)) << offset;
    }
    datakit::Bytes bad = bytes;
    // The second byte from the end is the promoter's town, after all the town records.
    bad[bytes.size() - 2] = 97; // the promoter in town 97
    EXPECT_FALSE(peopletest::LoadsSound(bad, load));
}

} // namespace

namespace {

TEST_F(TownTest, ShipyardsBuildTheTypesOfTheirRegionAndTechnology)
{
    // The region's types by technology: none beyond the town's reach, every
    // one within it, stock ships 100 + type.
    const int region = town->GetRegion();
    struct Case {
        int development, armament, sizeClass;
    };
    const Case cases[] = {{0, 0, kAnySizeClass}, {1000, 2000, kAnySizeClass}, {9999, 9999, kAnySizeClass},
                          {9999, 9999, 1}};
    int previous = -1;
    for (const Case& c : cases) {
        town->m_levels[0] = uint16_t(c.development);
        town->m_levels[1] = uint16_t(c.armament);
        // Armament counts half: 1000 and 2000 give (1000 + 1000) / 5 = 400. No year has been
        // played yet, so time adds nothing.
        const int reach = (c.armament / 2 + c.development) / 5;
        int out[kShipTypeCount];
        int n = town->ListBuildableShipTypes(out, c.sizeClass);
        int expected = 0;
        for (int t = 0; t < kShipTypeCount; ++t) {
            const CShipType* type = GetShipTypeElement()->GetShipType(t);
            // The shift binds tighter than the mask, so this reads the single bit of the town's
            // region.
            bool builds = (type->GetRegionMask() >> region & 1) && type->GetTechnology() <= reach &&
                          (c.sizeClass == kAnySizeClass || type->GetSizeClass() == c.sizeClass);
            // The bound keeps the comparison inside the entries the call filled; a list that is
            // too short is caught by the count check below.
            if (builds && expected < n)
                EXPECT_EQ(out[expected], 100 + t);
            expected += builds;
        }
        EXPECT_EQ(n, expected) << c.development;
        if (c.sizeClass == kAnySizeClass) {
            // The first three cases raise the reach, so the unfiltered list can only grow. The
            // size class case is left out, because a filter may shorten it.
            EXPECT_GE(n, previous);
            previous = n;
        }
    }
    EXPECT_GT(previous, 0);
    // Thirty points of technology more with each whole year played.
    town->m_levels[0] = 0;
    town->m_levels[1] = 0;
    int out[kShipTypeCount];
    int now = town->ListBuildableShipTypes(out, kAnySizeClass);
    // Forty years at 30 points each add 1200 to a reach of 0, enough for types the new town could
    // not build. The counter is global and is put back to 0 afterwards.
    GetWorld()->stepCount = 17520 * 40;
    EXPECT_GT(town->ListBuildableShipTypes(out, kAnySizeClass), now);
    GetWorld()->stepCount = 0;
    // A town without a culture has no region and builds nothing.
    town->m_culture = kNoCulture;
    EXPECT_EQ(town->ListBuildableShipTypes(out, kAnySizeClass), 0);
    EXPECT_EQ(town->GetPlacePerson(kPlaceMarket), nullptr);
}

TEST_F(TownTest, PlacePersonsComeFromTheCulture)
{
    town->m_places = 1u << kPlaceGovernor;
    EXPECT_EQ(town->GetPlacePerson(kPlaceBar),
              GetPersonElement()->GetPerson(GetTownStaffPerson(0, kPlaceBar)));
    EXPECT_EQ(town->GetRulerPerson(), GetPersonElement()->GetPerson(GetTownStaffEntry(0, 7)));
    // The governor's place is still set, so this shows that a palace takes precedence: staff entry
    // 6 replaces entry 7. With neither place the ruler is entry 12.
    town->SetPlace(kPlacePalace, 1);
    EXPECT_EQ(town->GetRulerPerson(), GetPersonElement()->GetPerson(GetTownStaffEntry(0, 6)));
    town->m_places = 0;
    EXPECT_EQ(town->GetRulerPerson(), GetPersonElement()->GetPerson(GetTownStaffEntry(0, 12)));
    EXPECT_STREQ(town->GetKindName(), Cp949("항구"));
    town->m_anchorage = {1000, 1000};
    // Near means at most 95 on each axis: 1095 and 905 are both exactly 95 away, while 1096 is one
    // too far.
    EXPECT_TRUE(town->IsNearAnchorage({1095, 905}));
    EXPECT_FALSE(town->IsNearAnchorage({1096, 1000}));
    town->m_anchorage = {10, 1000};
    // East-west the world is 40000 wide, so 39950 and 10 are 50 + 10 = 60 apart, not 39940.
    EXPECT_TRUE(town->IsNearAnchorage({39950, 1000})); // across the wrap
}

} // namespace
