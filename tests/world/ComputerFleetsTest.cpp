// The computer fleets' rules on the sample world: trading at the market,
// buying share points, investing, resting, retreating after a battle,
// buying ships, and the fate of a ruined force's fleets.
#include "tests/world/SampleWorld.h"
#include "tests/world/SeaFixture.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/ComputerFleets.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int kHero = 0;
constexpr int kPlayerForce = 0;
constexpr int kHome = 11;   // Lisbon, the player's town
constexpr int kMember = 18; // of the player's force
constexpr int kLondon = 0;  // force 4's home port
constexpr int kBlake = 39;  // force 4's leader

// Each test starts from a fresh sample game and works with two kinds of fleet: fleet 63 under
// kMember sails for the player's force and keeps a proxy report, while fleet 30 under kBlake acts
// for force 4 and spends that force's gold.
class ComputerFleetsTest : public ::testing::Test {
protected:
    // The speakers' names and the officers who speak for the posts.
    testsupport::TInstalled<CMessagePersons> m_persons{&InstallMessagePersons, &GetWorldMessagePersons()};
    // The step count is set after the new game, because starting a game sets the world up anew. 48
    // * 40 is the first step of day 40 counted from 0, which is 10 February of year 0; the
    // armament test relies on this being an early year.
    void SetUp() override
    {
        sampletest::NewQuietSampleGame(kHero);
        GetWorld()->stepCount = 48 * 40;
        host.scene = CWorldHost::kOceanScene;
        SeedRandom(5);
    }
    // The world is global and outlives the fixture, so an empty game is left behind for the tests
    // that follow.
    void TearDown() override { g_world.InitNewGame(SGameSeed{}); }

    CFleet* Fleet(int f) { return GetFleetElement()->GetFleet(f); }
    CTown* Town(int t) { return GetTownElement()->GetTown(t); }
    CForce* Force(int f) { return GetForceElement()->GetForce(f); }
    // The town is passed on twice, as the fleet's place and as its mission's target. A test that
    // wants another target calls SetMission afterwards.
    CFleet* MakeFleet(int f, int commander, int town, int mission, std::initializer_list<int> ships)
    {
        return sampletest::MakeFleet(f, commander, town, mission, town, ships);
    }
    int OwnShip(int record, int source) { return sampletest::OwnShip(record, source); }
    // The force holds a share in these towns alone.
    void KeepSharesIn(int force, std::initializer_list<int> towns)
    {
        for (int t = 0; t < kTownCount; ++t) {
            bool keep = false;
            for (int k : towns)
                keep = keep || k == t;
            // Every slot the force holds in a town off the list is emptied; the shares of other
            // forces stay.
            for (STownShare& s : Town(t)->m_shares)
                if (s.force == force && !keep)
                    s = STownShare{};
            // A listed town where the force has no share gets 10 points in slot 2, replacing
            // whatever that slot held. An existing share keeps its size.
            if (keep && Town(t)->GetShare(force) == 0)
                Town(t)->m_shares[2] = {uint8_t(force), 10};
        }
    }
    // A goods the town does not sell, with its culture's price.
    int GoodsNotSoldAt(const CTown* town)
    {
        // Takes the lowest numbered goods that qualifies. Grade 3 is the grade the callers load,
        // so the price checked here is the one their cargo would fetch.
        for (int g = 0; g < kTradingItemCount; ++g)
            if (!town->SellsGoods(g) && town->GetCulturePrice(g, 3) > 0)
                return g;
        return kNoGoods;
    }

    seatest::CSeaHost host;
};

TEST_F(ComputerFleetsTest, AProxyFleetSellsAtTheCulturesPricesAndSeeksAShareTownWithoutADestination)
{
    // With home as the only share town, the fleet has no second town of its own to trade with,
    // which forces the search among the neighbours.
    KeepSharesIn(kPlayerForce, {kHome});
    CFleet* proxy = MakeFleet(63, kMember, kHome, kMissionTrade, {OwnShip(20, 100)});
    ASSERT_GE(proxy->GetCargoCapacity(), 2);
    const int goods = GoodsNotSoldAt(Town(kHome));
    proxy->ChangeCargo(goods, 3, 2);
    ASSERT_EQ(proxy->CountCargo(goods), 2);
    const int price = Town(kHome)->GetCulturePrice(goods, 3);
    proxy->TradeAtPort();
    // A proxy's takings are read from its report: two loads at the culture's price for grade 3.
    EXPECT_EQ(proxy->GetProxyReport()->sales, 2 * price);
    EXPECT_EQ(proxy->CountCargo(goods), 0);
    // The force holds a share nowhere else: a neighbour that can take it is
    // the next target, to buy share points in.
    EXPECT_EQ(proxy->GetMission(), kMissionBuyShares);
    EXPECT_TRUE(g_townRoute.IsNeighbour(kHome, proxy->GetMissionTarget()));
    EXPECT_TRUE(Town(proxy->GetMissionTarget())->CanTakeShareSlot(kPlayerForce));
    // With every neighbour's slots full it goes home.
    int n[8];
    // The pointer difference is the slot's index, so slot 0 goes to force 20, slot 1 to force 21
    // and so on. The holders all differ and none is the player's force, which leaves it no slot to
    // take.
    for (int i = 0, count = g_townRoute.GetNeighbours(kHome, n); i < count; ++i)
        for (STownShare& s : Town(n[i])->m_shares)
            s = {uint8_t(20 + (&s - Town(n[i])->m_shares)), 33};
    // The first call changed the mission, so it is put back before trading again. The hold is
    // already empty, and only the choice of the next target is tested.
    proxy->SetMission(kMissionTrade, kHome);
    proxy->TradeAtPort();
    EXPECT_EQ(proxy->GetMission(), kMissionPortCall);
    EXPECT_EQ(proxy->GetMissionTarget(), kHome);
}

TEST_F(ComputerFleetsTest, BuyingShareSpendsAtMostFiveShares)
{
    CFleet* fleet = MakeFleet(30, kBlake, kLondon, kMissionBuyShares, {100});
    CTown* target = Town(2);
    // Emptied slots make sure that neither a full town nor an earlier share of force 4 limits the
    // purchase.
    for (STownShare& s : target->m_shares)
        s = STownShare{};
    fleet->SetMission(kMissionBuyShares, 2);
    // The gold is far more than five shares cost, so the limit of five decides and not the purse.
    Force(4)->AddGold(100000000);
    const uint32_t gold = Force(4)->GetGold();
    fleet->BuyShare();
    EXPECT_EQ(target->GetShare(4), 5);
    // One share costs the investment units of both kinds together. With units of 300 and 200, for
    // example, five shares would cost 2500.
    EXPECT_EQ(gold - Force(4)->GetGold(), 5u * (target->GetInvestmentUnit(0) + target->GetInvestmentUnit(1)));
    EXPECT_EQ(fleet->GetMission(), kMissionTrade);
    EXPECT_EQ(fleet->GetMissionTarget(), 2);
}

TEST_F(ComputerFleetsTest, AComputerFleetSpendsAtMostFourFifthsOfItsForcesGold)
{
    // A neighbour of London where a good of London's market sells dearer
    // is the only other town of force 4.
    int dest = kNoTown;
    int n[8];
    // A neighbour qualifies when at least one product slot of London offers a gain at the same
    // grade. The outer loop stops at the first such neighbour.
    for (int i = 0, count = g_townRoute.GetNeighbours(kLondon, n); i < count && dest == kNoTown; ++i)
        for (int slot = 0; slot < kProductSlots; ++slot) {
            const int g = Town(kLondon)->GetProductGoods(slot, 1), grade = Town(kLondon)->GetProductGrade(slot);
            if (g != kNoGoods && Town(kLondon)->GetPrice(g, grade) < Town(n[i])->GetCulturePrice(g, grade))
                dest = n[i];
        }
    ASSERT_NE(dest, kNoTown);
    KeepSharesIn(4, {kLondon, dest});
    CFleet* fleet = MakeFleet(30, kBlake, kLondon, kMissionTrade, {100, 101});
    // Adding the difference sets the gold to exactly 20000, whatever the sample force began with.
    Force(4)->AddGold(20000 - int64_t(Force(4)->GetGold()));
    fleet->TradeAtPort();
    const SCargoEntry& cargo = fleet->GetSummaryCargo();
    ASSERT_NE(cargo.goods, kNoGoods) << "it bought something to take to " << fleet->GetMissionTarget();
    // Four fifths of 20000 is 16000, compared with the price per load times the loads. The next
    // check lets the gold fall 2000 below the remaining fifth of 4000, so at least 2000 must be
    // left.
    EXPECT_LE(int64_t(cargo.price) * fleet->GetLoadCount(), 20000 * 4 / 5);
    EXPECT_GE(Force(4)->GetGold(), 20000u / 5 - 2000);
    EXPECT_EQ(fleet->GetMissionTarget(), dest);
}

TEST_F(ComputerFleetsTest, ArmamentIsInvestedOnlyFromTheThirdYear)
{
    CFleet* fleet = MakeFleet(30, kBlake, kLondon, kMissionTrade, {100});
    Force(4)->AddGold(50000000);
    CTown* town = Town(kLondon);
    fleet->InvestInTown(kLondon, 0, 0);
    EXPECT_GT(town->GetPendingInvestment(0), 0);
    EXPECT_EQ(town->GetPendingInvestment(1), 0);
    // Years count from 0, so two full years of steps give the first step of year 2, the third
    // year. The same call that left armament alone before must now invest in it.
    GetWorld()->stepCount = 2 * kStepsPerYear;
    fleet->InvestInTown(kLondon, 0, 0);
    EXPECT_GT(town->GetPendingInvestment(1), 0);
}

TEST_F(ComputerFleetsTest, AFleetThatRestsInPortDoesNotActOnItsMission)
{
    CFleet* fleet = MakeFleet(30, kBlake, kLondon, kMissionTrade, {100});
    // The cargo is something London does not sell but would pay for, so an unchanged load count
    // shows that the rest replaced the trading.
    fleet->ChangeCargo(GoodsNotSoldAt(Town(kLondon)), 3, 4);
    fleet->SetFatigue(40);
    CPerson* commander = fleet->GetCommander();
    commander->SetMood(kMoodIrritated);
    fleet->OnComputerFleetDay();
    EXPECT_EQ(fleet->GetLoadCount(), 4) << "nothing sold";
    EXPECT_EQ(fleet->GetMissionTarget(), kLondon);
    EXPECT_LT(fleet->GetFatigue(), 40);
    EXPECT_EQ(commander->GetMood(), kMoodNormal);
}

TEST_F(ComputerFleetsTest, AFleetOfThePlayersForceRetreatsAfterALostBattle)
{
    CFleet* proxy = MakeFleet(63, kMember, kHome, kMissionTrade, {OwnShip(20, 100)});
    proxy->PutToSea();
    const int away = 13;
    proxy->SetMission(kMissionTrade, away);
    proxy->m_position = Town(away)->GetAnchorPosition();
    Town(away)->m_shares[2] = {kPlayerForce, 10};
    // The argument is 1 for a battle won and 0 for one lost, as the patrol below shows for both.
    proxy->AfterSeaBattle(0);
    EXPECT_EQ(proxy->GetMission(), kMissionRetreat);
    EXPECT_TRUE(g_townRoute.IsNeighbour(away, proxy->GetMissionTarget()));
    // The retreat must be announced, but any one of these seven messages will do.
    EXPECT_TRUE(host.Said(2702) || host.Said(2703) || host.Said(2704) || host.Said(2705) || host.Said(2706) ||
                host.Said(2707) || host.Said(2708));
    // Knowing no town to fall back on, it retreats home.
    proxy->SetMission(kMissionTrade, kNoTown);
    // The mission's target, the fleet's town and the navigator's memory could each supply a town
    // to retreat from, so all three are cleared.
    proxy->m_town = kNoTown;
    proxy->GetTownNavigator()->Reset();
    proxy->AfterSeaBattle(0);
    EXPECT_EQ(proxy->GetMission(), kMissionRetreat);
    EXPECT_EQ(proxy->GetMissionTarget(), kHome);
    // A winner of another force on patrol goes home; a loser retreats.
    CFleet* patrol = MakeFleet(30, kBlake, kLondon, kMissionPatrol, {100});
    patrol->PutToSea();
    patrol->SetMission(kMissionPatrol, 2);
    patrol->AfterSeaBattle(1);
    EXPECT_EQ(patrol->GetMission(), kMissionPortCall);
    patrol->AfterSeaBattle(0);
    EXPECT_EQ(patrol->GetMission(), kMissionRetreat);
}

TEST_F(ComputerFleetsTest, AShipBoughtAfterARetreatIsTheFleetsOwnRecord)
{
    // A fleet of the player's force never gets the shared stock ship: it
    // keeps its cargo in its ships.
    Force(kPlayerForce)->AddGold(100000000);
    CPerson* commander = GetPersonElement()->GetPerson(kMember);
    for (int a = 0; a < kAttributeCount; ++a)
        commander->ChangeAttribute(a, 100);
    commander->AddExperience(300000, 300000, 0);
    bool bought = false;
    // Not every draw leads to a purchase, so up to 39 seeds are tried, each with a newly made
    // fleet, until one buys a ship.
    for (uint64_t seed = 1; seed < 40 && !bought; ++seed) {
        SeedRandom(seed);
        CFleet* proxy = MakeFleet(63, kMember, kHome, kMissionRetreat, {OwnShip(20, 100)});
        proxy->BuyShipsAfterRetreat();
        // The fleet starts with a single ship in place 0, so a ship in place 1 can only be a
        // bought one.
        const int ship = proxy->GetPlaceShipIndex(1);
        if (ship == kNoShip)
            continue;
        bought = true;
        EXPECT_LT(ship, kOwnShipCount);
        EXPECT_TRUE(GetShipElement()->GetShip(ship)->IsInUse());
        // The expenses may be at most twice the ship's price: for a price of 5000, at most 10000
        // passes.
        EXPECT_LT(proxy->GetProxyReport()->expenses, 0 + 1 + GetShipElement()->GetShip(ship)->GetPrice() * 2);
        EXPECT_GT(proxy->GetProxyReport()->expenses, 0);
    }
    EXPECT_TRUE(bought);
}

TEST_F(ComputerFleetsTest, TheFateOfARuinedForcesFleets)
{
    std::set<int> merchantLeader, soldierMember, pirate, beyond;
    // The sets gather the different fates over 299 seeds. Comparing whole sets demands that each
    // expected fate turns up at least once and that no other ever does.
    for (uint64_t seed = 1; seed < 300; ++seed) {
        SeedRandom(seed);
        merchantLeader.insert(DecideFleetFate(kForceMerchant, 1, 3));
        soldierMember.insert(DecideFleetFate(kForceSoldier, 0, 3));
        pirate.insert(DecideFleetFate(kForcePirate, 0, 3));
        beyond.insert(DecideFleetFate(5, 0, 3));
    }
    EXPECT_EQ(merchantLeader, (std::set<int>{kFateTurnPirate, kFateWipedOut})) << "a leader never joins another force";
    EXPECT_EQ(soldierMember, (std::set<int>{kFateTurnPirate, kFateJoinForce, kFateWipedOut}));
    EXPECT_EQ(pirate, std::set<int>{kFateTurnPirate});
    EXPECT_EQ(beyond, std::set<int>{kFateWipedOut});
    // Force 10, the pirates of Algiers: its fleets take to piracy without a
    // force, each with a ship of its region.
    std::vector<int> fleets;
    for (int f = 0; f < kFleetCount; ++f)
        if (GetFleetFixedData(f)->commander != kNoPerson &&
            GetPersonElement()->GetPerson(GetFleetFixedData(f)->commander)->GetForce() == 10) {
            // The fleets are first marked as in use, so that finding them out of use afterwards is
            // the work of DisposeForceFleets.
            Fleet(f)->m_flags = uint8_t(Fleet(f)->m_flags & ~CFleet::kNotInUse);
            fleets.push_back(f);
        }
    // Without a fleet the checks below would pass with nothing tested.
    ASSERT_FALSE(fleets.empty());
    // The region is read before the fleets are disposed of, so no change to force 10 can alter
    // what is expected.
    const int region = Town(Force(10)->GetHomePort())->GetRegion();
    GetFleetElement()->DisposeForceFleets(10);
    for (int f : fleets) {
        const CFleet* fleet = Fleet(f);
        EXPECT_FALSE(fleet->IsInUse()) << f;
        EXPECT_EQ(fleet->GetMission(), kMissionPiracy) << f;
        EXPECT_EQ(fleet->GetForceIndex(), kNoForce) << f;
        const int last = fleet->FindLastShipPlace();
        const CShip* ship = GetShipElement()->GetShip(fleet->GetPlaceShipIndex(last));
        // The mask has one bit for each region. For region 2, a mask of binary 0100 shifted right
        // by 2 leaves 1, so that type belongs there.
        EXPECT_TRUE(GetShipTypeElement()->GetShipType(ship->GetType())->GetRegionMask() >> region & 1) << f;
    }
}

TEST_F(ComputerFleetsTest, ARuinedForcesFleetSetUpAnewWithoutACommanderIsOnlyLaidUp)
{
    // A fleet formed in play whose own record names no commander.
    int f = 0;
    // The hero's own fleet is passed over, since fleet numbers and the hero's number coincide
    // there.
    while (f < kFleetCount && (f == kHero || GetFleetFixedData(f)->commander != kNoPerson))
        ++f;
    ASSERT_LT(f, kFleetCount);
    for (int join : {0, 1}) {
        // The fleet is made anew for each case because the first one lays it up. Blake commands it
        // in play only; its fixed record names nobody to take over.
        CFleet* fleet = MakeFleet(f, kBlake, kHome, kMissionTrade, {OwnShip(30, 100)});
        ASSERT_TRUE(fleet->IsInUse());
        if (join)
            fleet->JoinForce(4);
        else
            fleet->TurnPirate(1);
        EXPECT_FALSE(fleet->IsInUse()) << join;
        EXPECT_EQ(fleet->GetCommander(), nullptr) << join;
    }
}

TEST_F(ComputerFleetsTest, PirateShipsComeFromTheTownsRegion)
{
    for (int town : {0, 25, 42, 55, 61}) {
        const int region = Town(town)->GetRegion();
        for (uint64_t seed = 1; seed < 20; ++seed) {
            SeedRandom(seed);
            const int ship = PickPirateShip(town);
            // Stock records start at 100 and follow the ship types, so record 100 is type 0 and
            // record 133 is type 33. Subtracting 100 gives the type whose regions are checked.
            ASSERT_GE(ship, 100);
            ASSERT_LT(ship, 134);
            EXPECT_TRUE(GetShipTypeElement()->GetShipType(ship - 100)->GetRegionMask() >> region & 1) << town;
        }
    }
    // Without a town there is no region to match, but the result must still be a stock record.
    const int any = PickPirateShip(kNoTown);
    EXPECT_TRUE(any >= 100 && any < 134);
    EXPECT_EQ(GetShipElement()->GetShip(FindStockShipOfType(6))->GetType(), 6);
}

} // namespace
