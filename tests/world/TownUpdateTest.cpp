// The towns' calendar step: which phases run when, the statuses' life,
// demand spread, refilled kinds, taxes, shares after a sea battle and a
// seeded run of several months.
#include "tests/world/PeopleFixture.h"
#include "world/CForce.h"
#include "world/CTownRoute.h"
#include "world/math/Random.h"

#include <set>
#include <vector>

namespace {

using peopletest::CRecordingHost;
using peopletest::CTestFixedData;

constexpr uint32_t kDay = kStepsPerDay;
// The first step of February (day 31) and the last step of January.
constexpr uint32_t kFebruaryStart = 31 * kDay;
constexpr uint32_t kJanuaryEnd = 31 * kDay - 1;

class TownUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        peopletest::NewGame(data, 0);
        for (int t = 0; t < kTownCount; ++t)
            *Town(t) = CTown{};
        *GetTownElement()->GetAdman() = CAdman{};
        // A town with two route neighbours.
        for (int t = 0; t < kTownCount && home == kNoTown; ++t) {
            int n[CTownRoute::kMaxNeighbours];
            if (g_townRoute.GetNeighbours(t, n) >= 2)
                home = t, near = n[0], far = n[1];
        }
        ASSERT_NE(home, kNoTown);
    }
    void TearDown() override
    {
        for (int t = 0; t < kTownCount; ++t) {
            *Town(t) = CTown{};
            g_townFixedData[t] = MakeEmptyFixedTown();
        }
    }
    static CTown* Town(int t) { return GetTownElement()->GetTown(t); }
    static CTown* Use(int t, int culture = 0)
    {
        CTown* town = Town(t);
        town->m_flags = CTown::kInUse;
        town->m_culture = uint8_t(culture);
        return town;
    }
    static void Step(uint32_t count) { GetTownElement()->OnCalendarStep(SCalendar(count)); }
    // The first step of month m of year 0.
    static uint32_t MonthStart(int m);

    CTestFixedData data;
    int home = kNoTown, near = kNoTown, far = kNoTown;
};

uint32_t MonthStartOf(int m);
uint32_t TownUpdateTest::MonthStart(int m)
{
    return MonthStartOf(m);
}

TEST_F(TownUpdateTest, PhasesRunInOrderAtTheirSteps)
{
    enum { A = 1 << kPhaseNewDemand, B = 1 << kPhaseDemandGrowth, C = 1 << kPhasePromoter,
           D = 1 << kPhaseDemandSpread, E = 1 << kPhaseStatuses, F = 1 << kPhasePriceRates,
           G = 1 << kPhaseLevelsAndStocks, H = 1 << kPhaseTaxes };
    struct Case {
        uint32_t count;
        int phases;
    };
    const Case cases[] = {
        {0, A | B | C | D | E | F | G},    // the game's first step: a month start
        {1, 0},                            // inside a day
        {kDay, C},                         // day 1
        {2 * kDay, B | C},                 // every two days
        {3 * kDay, C | D},                 // every three days
        {6 * kDay, B | C | D},
        {10 * kDay, A | B | C},            // every ten days
        {30 * kDay, A | B | C | D},
        {kJanuaryEnd, H},                  // the month's last step: taxes only
        {kFebruaryStart, C | E | F | G},   // day 31
        {59 * kDay - 1, H},                // end of February
        {59 * kDay, C | E | F | G},        // 1 March
    };
    for (const Case& c : cases) {
        int phases[kTownPhaseCount];
        int n = ListTownPhases(SCalendar(c.count), phases);
        int mask = 0;
        for (int i = 0; i < n; ++i) {
            mask |= 1 << phases[i];
            if (i > 0)
                EXPECT_LT(phases[i - 1], phases[i]) << c.count;
        }
        EXPECT_EQ(mask, c.phases) << c.count;
    }
}

TEST_F(TownUpdateTest, RefilledKindsByMonth)
{
    struct Case {
        int month;
        std::set<int> kinds;
    };
    const Case cases[] = {
        {0, {0, 1, 5, 8, 17, 2, 3, 4, 11, 14}},
        {1, {0, 1, 5, 8, 17, 7, 9, 12, 15, 16, 18}},
        {2, {0, 1, 5, 8, 17, 2, 3, 4, 11, 14, 6, 10, 13}},
        {11, {0, 1, 5, 8, 17, 7, 9, 12, 15, 16, 18, 6, 10, 13}},
    };
    for (const Case& c : cases) {
        bool kinds[kGoodsKindCount];
        GetRestockKinds(c.month, kinds);
        std::set<int> got;
        for (int k = 0; k < kGoodsKindCount; ++k)
            if (kinds[k])
                got.insert(k);
        EXPECT_EQ(got, c.kinds) << c.month;
    }
}

TEST_F(TownUpdateTest, AStatusLastsThreeToSevenMonthStarts)
{
    // No culture: no region row, so no new status can restart it.
    std::set<int> lengths;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SeedRandom(seed);
        CTown* t = Use(home, kNoCulture);
        for (int status : {kStatusEpidemic, kStatusWar}) {
            t->SetStatus(status, 1);
            int m = 1;
            while (t->GetStatus() != kStatusNormal && m < 20)
                Step(MonthStart(m++));
            lengths.insert(m - 1);
            EXPECT_GE(m - 1, 3) << seed;
            EXPECT_LE(m - 1, 7) << seed;
        }
    }
    EXPECT_TRUE(lengths.count(3) && lengths.count(7));
}

TEST_F(TownUpdateTest, AShortageEndsAtTheNextMonthStart)
{
    SeedRandom(5);
    CTown* t = Use(home, kNoCulture);
    int kind = GetStatusGoodsKind(kStatusShortageFirst);
    t->SetStatus(kStatusShortageFirst, 1);
    t->SetPriceRate(kind, 300);
    Step(kFebruaryStart);
    EXPECT_EQ(t->GetStatus(), kStatusNormal);
    // Lowered by 50, then drifted toward 100 by a tenth.
    EXPECT_GE(t->GetPriceRate(kind), 250 - 16);
    EXPECT_LE(t->GetPriceRate(kind), 250 - 15);
}

TEST_F(TownUpdateTest, AnEndingWarLeavesWeaponsAtEightyThenDrifts)
{
    int ended = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        CTown* t = Use(home, kNoCulture);
        t->SetStatus(kStatusWar, 3);
        t->SetPriceRate(16, 200);
        Step(kFebruaryStart);
        if (t->GetStatus() != kStatusNormal) {
            EXPECT_EQ(t->GetStatusAge(), 4);
            continue;
        }
        ++ended;
        EXPECT_GE(t->GetPriceRate(16), 82) << seed;
        EXPECT_LE(t->GetPriceRate(16), 83) << seed;
    }
    EXPECT_GT(ended, 3);
}

TEST_F(TownUpdateTest, ATownWithoutRegionGetsNoNewStatus)
{
    // Every month start draws a new status for the only town with chance
    // 1 in 10; a town without culture has no row and stays normal.
    CTown* t = Use(home, kNoCulture);
    SeedRandom(9);
    for (int m = 1; m < 60; ++m)
        Step(MonthStart(m));
    EXPECT_EQ(t->GetStatus(), kStatusNormal);

    t->m_culture = 0;
    std::set<int> seen;
    for (int m = 1; m < 120; ++m) {
        Step(MonthStart(m));
        seen.insert(t->GetStatus());
    }
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(TownUpdateTest, DemandsSpreadToNormalNeighboursOfTheCulture)
{
    const int goods = 3;
    GetTradingItemElement()->GetTradingItem(goods)->SetOnMarket();
    struct Case {
        int value, culture, sells, spreads;
    };
    const Case cases[] = {
        {70, 0, 0, 0}, {71, 0, 0, 1}, {119, 0, 0, 1}, {120, 0, 0, 0},
        {100, 1, 0, 0}, // another culture
        {100, 0, 1, 0}, // it sells them
    };
    SeedRandom(3);
    for (const Case& c : cases) {
        CTown* t = Use(home);
        CTown* n = Use(near, c.culture);
        n->m_levels[0] = 100;
        g_townFixedData[near].products[0] = {uint8_t(c.sells ? goods : kNoGoods), 0, 0, 10, 0};
        bool spread = false;
        for (int i = 0; i < 60 && !spread; ++i) {
            t->SetDemand(goods, c.value);
            n->ClearDemands();
            Step(3 * kDay); // the promoter and the spread only
            spread = n->GetDemandEntry(0)->goods == goods;
            if (spread)
                EXPECT_EQ(n->GetDemandEntry(0)->value, 20);
        }
        EXPECT_EQ(spread, c.spreads != 0) << c.value << " " << c.culture << " " << c.sells;
    }
}

TEST_F(TownUpdateTest, TaxesOfSoleOwners)
{
    CRecordingHost host;
    struct Case {
        int status;
        bool shared;
        int tax;
    };
    const Case cases[] = {
        {kStatusNormal, false, 500},
        {kStatusBoom, false, 750},
        {kStatusRecession, false, 250},
        {kStatusWar, false, 500},
        {kStatusNormal, true, 0},
    };
    const int player = CForceElement::GetPlayerForceIndex();
    for (const Case& c : cases) {
        for (int force : {player, 5}) {
            host.shown.clear();
            CTown* t = Use(home);
            t->m_levels[0] = 5000;
            t->m_status = uint8_t(c.status);
            t->m_shares[0] = {uint8_t(force), uint8_t(c.shared ? 60 : 100)};
            if (c.shared)
                t->m_shares[1] = {7, 40};
            CForce* f = GetForceElement()->GetForce(force);
            uint32_t before = f->GetGold();
            Step(kJanuaryEnd);
            EXPECT_EQ(f->GetGold() - before, uint32_t(c.tax)) << c.status << " " << force;
            std::vector<std::string> expected;
            if (force == player && c.tax)
                expected.push_back("90:" + std::string(f->GetName()) + "|P0|#" + std::to_string(c.tax));
            EXPECT_EQ(host.shown, expected);
        }
    }
}

TEST_F(TownUpdateTest, TheWorldsCalendarCollectsTheTaxes)
{
    CRecordingHost host;
    CTown* t = Use(home);
    t->m_levels[0] = 2000;
    t->m_shares[0] = {6, 100};
    CForce* f = GetForceElement()->GetForce(6);
    uint32_t before = f->GetGold();
    GetWorld()->stepCount = kJanuaryEnd - 1; // inside the last day: nothing
    g_world.RunCalendarStep();
    EXPECT_EQ(f->GetGold(), before);
    GetWorld()->stepCount = kJanuaryEnd;
    g_world.RunCalendarStep();
    EXPECT_EQ(f->GetGold() - before, 200u);
}

TEST_F(TownUpdateTest, TaxesAreSummedPerForce)
{
    CRecordingHost host;
    for (int t : {home, near, far}) {
        CTown* town = Use(t);
        town->m_levels[0] = 1009; // 100 each, integer steps
        town->m_shares[0] = {4, 100};
    }
    CForce* f = GetForceElement()->GetForce(4);
    uint32_t before = f->GetGold();
    Step(59 * kDay - 1);
    EXPECT_EQ(f->GetGold() - before, 300u);
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(TownUpdateTest, SharesShiftNearABattleTheShortWayRound)
{
    struct Case {
        int townX, townY, battleX, battleY, changed;
    };
    const Case cases[] = {
        {5000, 5000, 5000, 5000, 1},
        {5000, 5000, 8333, 1667, 1},   // 3333 on both axes
        {5000, 5000, 8334, 5000, 0},
        {5000, 5000, 5000, 8334, 0},
        {100, 5000, 39900, 5000, 1},   // across the seam
        {39000, 5000, 2000, 5000, 1},  // 3000 the short way
        {1000, 5000, 35000, 5000, 0},  // 6000 the short way
        {100, 100, 100, 19900, 0},     // no wrap north-south
    };
    for (const Case& c : cases) {
        CTown* t = Use(home);
        t->m_position = {c.townX, c.townY};
        t->m_shares[0] = {1, 50};
        t->m_shares[1] = {2, 50};
        int changed = GetTownElement()->ShiftSharesAfterBattle(1, {c.battleX, c.battleY}, 2);
        EXPECT_EQ(changed, c.changed) << c.townX << " " << c.battleX;
        EXPECT_EQ(t->GetShare(1), c.changed ? 48 : 50);
        EXPECT_EQ(t->GetShare(2), c.changed ? 51 : 50);
    }
    // Towns out of use, or where the loser holds nothing, do not count.
    CTown* t = Use(home);
    t->m_shares[0] = {2, 100};
    EXPECT_EQ(GetTownElement()->ShiftSharesAfterBattle(1, t->GetPosition(), 2), 0);
    t->m_shares[0] = {1, 100};
    t->SetInUse(0);
    EXPECT_EQ(GetTownElement()->ShiftSharesAfterBattle(1, t->GetPosition(), 2), 0);
    EXPECT_EQ(t->GetShare(1), 100);
}

TEST_F(TownUpdateTest, ThePromoterTravelsAndPlantsDemands)
{
    const int goods = 3;
    GetTradingItemElement()->GetTradingItem(goods)->SetOnMarket();
    CAdman& a = *GetTownElement()->GetAdman();
    SeedRandom(11);
    // No town in use: it stays nowhere and plants nothing.
    Step(kDay);
    EXPECT_EQ(a.town, kNoTown);

    // With towns it arrives in one, takes goods on a market and plants them.
    Use(home);
    Step(kDay);
    EXPECT_EQ(a.town, home);
    EXPECT_LT(a.goods, kTradingItemCount);
    EXPECT_TRUE(GetTradingItemElement()->GetTradingItem(a.goods)->IsOnMarket());
    const STownDemand* second = Town(home)->GetDemandEntry(1);
    EXPECT_EQ(second->goods, a.goods);
    EXPECT_GE(second->value, 5);
    EXPECT_LE(second->value, 9);

    // Now and then it moves on to a neighbour in use.
    Use(near);
    std::set<int> visited;
    for (int d = 2; d < 200; ++d) {
        Step(d * kDay);
        visited.insert(a.town);
    }
    EXPECT_EQ(visited, (std::set<int>{home, near}));

    // Following the player: the port of the hero's fleet, nowhere at sea.
    GetPersonElement()->GetPlayerPerson()->SetFlag(CPlayerPerson::kPromoterFollows, 1);
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    fleet->m_town = uint8_t(far);
    fleet->m_flags = 0;
    Step(kDay);
    EXPECT_EQ(a.town, far);
    fleet->m_flags = CFleet::kAtSea;
    Step(kDay);
    EXPECT_EQ(a.town, kNoTown);
    GetPersonElement()->GetPlayerPerson()->SetFlag(CPlayerPerson::kPromoterFollows, 0);
}

TEST_F(TownUpdateTest, RatesDriftToTheStatusTargets)
{
    struct Case {
        int status, kind, target;
    };
    const Case cases[] = {
        {kStatusNormal, 0, 100},    {kStatusNormal, 16, 100},  {kStatusEpidemic, 2, 120},
        {kStatusEpidemic, 14, 200}, {kStatusEpidemic, 9, 60},  {kStatusFamine, 0, 180},
        {kStatusFamine, 4, 140},    {kStatusFamine, 16, 80},
    };
    SeedRandom(21);
    // The promoter follows the player's fleet at sea: it plants nothing.
    GetPersonElement()->GetPlayerPerson()->SetFlag(CPlayerPerson::kPromoterFollows, 1);
    GetFleetElement()->GetFleet(GetHero())->m_flags = CFleet::kAtSea;
    for (const Case& c : cases) {
        CTown* t = Use(home, kNoCulture);
        t->SetPriceRate(c.kind, c.target > 100 ? 40 : 400);
        for (int m = 1; m < 40; ++m) {
            // Kept at age 1 so that the status never ends; February's start
            // adds no random demand.
            t->SetStatus(c.status, c.status == kStatusNormal ? 0 : 1);
            Step(kFebruaryStart);
        }
        EXPECT_NEAR(t->GetPriceRate(c.kind), c.target, 2) << c.status << " " << c.kind;
    }
    // A war at age 1 after the statuses aged (one that began at this month
    // start) sets weapons to 150, then drifts them toward the famine target.
    CTown* t = Use(home, kNoCulture);
    t->SetStatus(kStatusWar, 0);
    t->SetPriceRate(16, 100);
    Step(kFebruaryStart);
    EXPECT_EQ(t->GetStatusAge(), 1);
    EXPECT_GE(t->GetPriceRate(16), 142);
    EXPECT_LE(t->GetPriceRate(16), 143);
    // At age 2 the war targets come first: 100 -> 110-111 -> 107-108.
    t->SetPriceRate(16, 100);
    Step(kFebruaryStart);
    EXPECT_EQ(t->GetStatusAge(), 2);
    EXPECT_GE(t->GetPriceRate(16), 106);
    EXPECT_LE(t->GetPriceRate(16), 108);
    GetPersonElement()->GetPlayerPerson()->SetFlag(CPlayerPerson::kPromoterFollows, 0);
}

TEST_F(TownUpdateTest, DemandsGrowUntilSatisfiedAndMoveRates)
{
    const int goods = 3;
    const int kind = GetTradingItemElement()->GetTradingItem(goods)->GetKind();
    GetPersonElement()->GetPlayerPerson()->SetFlag(CPlayerPerson::kPromoterFollows, 1);
    GetFleetElement()->GetFleet(GetHero())->m_flags = CFleet::kAtSea;
    SeedRandom(4);
    // Growth every two days; past 200 the pair is emptied.
    CTown* t = Use(home, kNoCulture);
    t->SetDemand(goods, 195);
    int steps = 0;
    while (t->GetDemandEntry(0)->goods == goods && steps < 50) {
        int before = t->GetDemandEntry(0)->value;
        Step(2 * kDay);
        ++steps;
        if (t->GetDemandEntry(0)->goods == goods)
            EXPECT_GE(t->GetDemandEntry(0)->value, before);
    }
    EXPECT_EQ(t->GetDemandEntry(0)->goods, kNoGoods);
    EXPECT_GT(steps, 0);

    // At a month start a young demand raises its kind's rate by the build-up
    // byte (7 without culture) + 4..8, a ripe one lowers it by 0..fade.
    struct Case {
        int value, low, high;
    };
    const Case cases[] = {{50, 110, 116}, {119, 110, 116}, {120, 92, 101}, {200, 92, 101}};
    for (const Case& c : cases) {
        t->SetStatus(kStatusNormal, 0);
        t->SetDemand(goods, c.value);
        t->SetPriceRate(kind, 100);
        Step(kFebruaryStart);
        EXPECT_GE(t->GetPriceRate(kind), c.low) << c.value;
        EXPECT_LE(t->GetPriceRate(kind), c.high) << c.value;
    }
    GetPersonElement()->GetPlayerPerson()->SetFlag(CPlayerPerson::kPromoterFollows, 0);
}

// The first step of month m of year 0 and later.
uint32_t MonthStartOf(int m)
{
    return uint32_t(g_dateTables.firstDayOfMonth[m % 12] + 365 * (m / 12)) * kDay;
}

// Six months of the towns' steps from one seed: the same towns every run.
datakit::Bytes RunSixMonths(uint64_t seed)
{
    SeedRandom(seed);
    for (int g = 0; g < kTradingItemCount; g += 3)
        GetTradingItemElement()->GetTradingItem(g)->SetOnMarket();
    for (int t = 0; t < kTownCount; t += 2) {
        CTown* town = GetTownElement()->GetTown(t);
        town->m_flags = CTown::kInUse;
        town->m_culture = uint8_t(t % 5);
        town->m_levels[0] = uint16_t(100 * t);
        town->m_shares[0] = {uint8_t(t % kForceCount), 100};
        town->m_pending[0] = uint32_t(1000 * t);
    }
    for (uint32_t n = 0; n < MonthStartOf(6); ++n) {
        SCalendar c(n);
        if (c.step == 0 || c.phase == kMonthEnd)
            GetTownElement()->OnCalendarStep(c);
    }
    CSaveDataFile out;
    out.BeginFields(CSaveDataFile::kWriting, 0);
    GetTownElement()->Save(out);
    for (int f = 0; f < kForceCount; ++f)
        GetForceElement()->GetForce(f)->Save(out);
    return out.GetBody();
}

TEST_F(TownUpdateTest, ASeededRunOfMonthsIsReproducible)
{
    CRecordingHost host;
    datakit::Bytes first = RunSixMonths(77);
    std::vector<std::string> messages = host.shown;
    TearDown();
    SetUp();
    host.shown.clear();
    datakit::Bytes second = RunSixMonths(77);
    EXPECT_EQ(first, second);
    EXPECT_EQ(host.shown, messages);
    int taxes = 0;
    for (const std::string& m : messages)
        taxes += m.rfind("90:", 0) == 0;
    EXPECT_EQ(taxes, 6); // the player's taxes at each month's close

    // The run changed the towns: statuses came, demands appeared.
    int statuses = 0, demands = 0;
    for (int t = 0; t < kTownCount; t += 2) {
        statuses += Town(t)->GetStatus() != kStatusNormal;
        demands += Town(t)->CountDemands();
    }
    TearDown();
    SetUp();
    EXPECT_NE(RunSixMonths(78), first);
    EXPECT_GT(statuses + demands, 0);
}

} // namespace
