// The new game's set-up from fixed records made to order: each record's
// own set-up, and the steps that follow it in their order.
#include "world/CDllManager.h"
#include "world/CFixedDataSource.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTownElement.h"
#include "world/CTownRoute.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

// Empty fleets, towns and items, persons without force; a test fills in
// what it needs.
class CFixture final : public CFixedDataSource {
public:
    CFixture()
    {
        for (SFixedFleet& f : fleets)
            f = MakeEmptyFixedFleet();
        for (SFixedTown& t : towns)
            t = MakeEmptyFixedTown();
        for (SFixedPerson& p : persons) {
            p = SFixedPerson{};
            p.force = kNoForce;
            p.zodiac = 13;
        }
        for (SFixedForce& f : forces) {
            f = SFixedForce{};
            f.leader = kNoPerson;
            f.homePort = kNoTown;
            f.overlord = kNoForce;
        }
        for (SFixedItem& i : items) {
            i = SFixedItem{};
            i.region = kNoSeaArea;
            i.post = 24;
            i.town = kNoTown;
        }
    }
    const SFixedFleet* GetFixFleet(int i) const override { return i >= 0 && i < kFleetCount ? &fleets[i] : nullptr; }
    const SFixedPerson* GetFixPerson(int i) const override
    {
        return i >= 0 && i < kPersonCount ? &persons[i] : nullptr;
    }
    const SFixedForce* GetFixForce(int i) const override { return i >= 0 && i < kForceCount ? &forces[i] : nullptr; }
    const SFixedItem* GetFixItem(int i) const override { return i >= 0 && i < kItemCount ? &items[i] : nullptr; }
    const SFixedTown* GetFixTown(int i) const override { return i >= 0 && i < kTownCount ? &towns[i] : nullptr; }
    const char* GetFixItemName(int i) const override { return i == 7 ? "\xB3\xAA\xC4\xA7\xB9\xDD" : ""; } // 나침반

    // Town t in use at (1000 + t, 2000), anchored 16 units east.
    void PlaceTown(int t)
    {
        towns[t].flags = 1;
        towns[t].x = 1000 + t;
        towns[t].y = 2000;
        towns[t].anchorX = 1016 + t;
        towns[t].anchorY = 2000;
        towns[t].culture = 0;
    }

    SFixedFleet fleets[kFleetCount];
    SFixedPerson persons[kPersonCount];
    SFixedForce forces[kForceCount];
    SFixedItem items[kItemCount];
    SFixedTown towns[kTownCount];
};

int NewGame(const CFixture& data, int hero)
{
    SGameSeed seed(hero);
    seed.worldData = &data;
    return g_world.InitNewGame(seed);
}

TEST(NewGameTest, RecordsFromTheirFixedRecords)
{
    auto data = std::make_unique<CFixture>();
    data->PlaceTown(3);
    data->towns[3].shares[0] = {5, 1};
    data->towns[3].shares[1] = {6, 0}; // a pair without share starts empty
    data->towns[3].places = 0x1B;
    data->towns[3].development = 2500;
    data->towns[3].products[0] = {0, 0, 1000, 20, 0}; // goods 0, grade step 500
    data->towns[3].productStates[0] = {0, 0, 900, 30, 0};
    data->towns[3].products[1] = {1, 0, 3000, 20, 0};
    data->persons[30].zodiac = 13;
    data->items[7] = {0, 1200, 500, 600, 1, 2, 24, 0, 3, 1, {}};
    // Fleet 9 in town 3 (its commander a free captain: it wanders), fleet 10
    // at sea, fleet 11 in town 3 under a force's commander.
    data->fleets[9] = {80, {120, kNoShip, kNoShip, kNoShip, kNoShip}, {}, 5, 5, 3, 7, 1, 4, 0, 30, 0, 0};
    data->fleets[10] = {60, {121, kNoShip, kNoShip, kNoShip, kNoShip}, {}, 3000, 4000, kNoTown, 0, 9, 3, 0, 106, 8, 0};
    data->fleets[11] = {60, {122, kNoShip, kNoShip, kNoShip, kNoShip}, {}, 5, 5, 3, 0, 1, 4, 0, 106, 0, 0};
    ASSERT_EQ(NewGame(*data, 0), 1);

    const CTown* town = GetTownElement()->GetTown(3);
    EXPECT_TRUE(town->IsInUse());
    EXPECT_EQ(town->GetAnchorPosition(), (SWorldPos{1019, 2000}));
    EXPECT_EQ(town->GetShare(5), 1);
    EXPECT_EQ(town->GetShareEntry(1), nullptr);
    EXPECT_EQ(town->m_shares[1].force, kNoForce);
    EXPECT_TRUE(town->HasPlace(4));
    EXPECT_FALSE(town->HasPlace(2));
    EXPECT_EQ(town->GetPriceRate(18), 100);
    EXPECT_EQ(town->GetProductGoods(0, 1), 0);
    EXPECT_EQ(town->GetProductGrade(0), 3); // 6 - 1500 / 500
    EXPECT_EQ(town->GetProductGoods(1, 1), kNoGoods); // not yet developed for it
    EXPECT_FALSE(GetTownElement()->GetTown(4)->IsInUse());
    EXPECT_EQ(GetPersonElement()->GetPerson(30)->GetZodiacSign(), 6);
    const CItem* item = GetItemElement()->GetItem(7);
    EXPECT_STREQ(item->GetName(), "\xB3\xAA\xC4\xA7\xB9\xDD");
    EXPECT_EQ(item->GetValue(), 1200);
    EXPECT_EQ(item->GetPosition(), (SWorldPos{500, 600}));
    EXPECT_EQ(item->GetHoldingTown(), 3);
    EXPECT_TRUE(item->IsPlaced());
    EXPECT_FALSE(GetRemainsElement()->GetRemains(4)->IsFound());

    const CFleet* wanderer = GetFleetElement()->GetFleet(9);
    EXPECT_EQ(wanderer->GetPosition(), (SWorldPos{1019, 2000}));
    EXPECT_EQ(wanderer->GetMission(), 8);
    EXPECT_EQ(wanderer->GetMissionTarget(), 3);
    EXPECT_EQ(wanderer->GetFatigue(), 7);
    EXPECT_EQ(wanderer->GetSummaryCargo().goods, 30);
    EXPECT_EQ(wanderer->GetSummaryCargo().grade, 5);
    EXPECT_EQ(wanderer->GetLoadCount(), 1);
    EXPECT_EQ(GetFleetElement()->GetFleet(11)->GetMission(), 3);
    const CFleet* raider = GetFleetElement()->GetFleet(10);
    EXPECT_EQ(raider->GetPosition(), (SWorldPos{3000, 4000}));
    EXPECT_EQ(raider->GetMission(), 9);
    EXPECT_EQ(raider->GetPlaceShipIndex(0), 121);
    EXPECT_STREQ(raider->GetPlaceShipName(0), GetShipElement()->GetShip(121)->GetName());

    // Ships: 0-99 free, 100-206 the built-in table's.
    EXPECT_FALSE(GetShipElement()->GetShip(50)->IsInUse());
    const CShip* galleon = GetShipElement()->GetShip(106);
    EXPECT_STREQ(galleon->GetName(), g_shipTypeTable[6].name);
    EXPECT_EQ(galleon->GetRequiredCrew(), 89);
    EXPECT_EQ(galleon->GetMaxCrew(), 259);
    EXPECT_EQ(GetShipElement()->GetShip(187)->GetCrew(), 349);
    EXPECT_EQ(GetShipElement()->GetShip(121)->GetCabin(23), 11);
    EXPECT_EQ(GetShipElement()->GetShip(202)->GetCabin(0), kNoCabin);
    EXPECT_STREQ(GetShipTypeElement()->GetShipType(38)->GetName(), g_shipTypeTable[38].name);
    EXPECT_EQ(GetShipTypeElement()->GetShipType(1)->GetRegionMask(), 0xF);
}

TEST(NewGameTest, StepsAfterTheRecordsInTheirOrder)
{
    auto data = std::make_unique<CFixture>();
    data->PlaceTown(41);
    data->PlaceTown(67);
    // Protagonist 5's fleet in town 41 with two built-in ships; fleet 34
    // with two more; a commander without ships in fleet 20.
    data->fleets[5] = {5, {200, 188, kNoShip, kNoShip, kNoShip}, {}, 0, 7016, 41, 0, 11, 41, 0, 106, 3, 0};
    data->fleets[34] = {82, {159, kNoShip, 188, kNoShip, kNoShip}, {}, 5, 5, 41, 0, 3, 41, 0, 31, 0, 0};
    data->fleets[20] = {70, {kNoShip, kNoShip, kNoShip, kNoShip, kNoShip}, {}, 5, 5, kNoTown, 0, 9, 3, 0, 106, 8, 0};
    data->persons[82].force = 13;
    data->items[32].kind = 4;
    data->items[32].town = 41;
    data->forces[19].leader = 53;
    data->forces[19].homePort = 67;
    for (int hero : {5, 6}) {
        ASSERT_EQ(NewGame(*data, hero), 1);
        EXPECT_EQ(GetHero(), hero);
        // The visited towns of the protagonist.
        EXPECT_EQ(GetTownElement()->GetTown(41)->IsVisited(), hero == 5);
        EXPECT_EQ(GetTownElement()->GetTown(67)->IsVisited(), hero == 6);
        // Protagonists 4-6: person 19 wears item 32, which no town keeps.
        EXPECT_EQ(GetPersonElement()->GetPerson(19)->FindEquipmentSlot(32), 2);
        EXPECT_EQ(GetItemElement()->GetItem(32)->GetHoldingTown(), kNoTown);
        EXPECT_EQ(GetPersonElement()->GetPerson(53)->GetAcquaintance(), hero == 6 ? 2 : 0);
        // A commander without ships waits to be rebuilt; empty fleets do not.
        EXPECT_TRUE(GetFleetElement()->GetFleet(20)->GetFlags() & CFleet::kDestroyed);
        EXPECT_FALSE(GetFleetElement()->GetFleet(21)->GetFlags() & CFleet::kDestroyed);
        EXPECT_TRUE(g_townRoute.IsBuilt());
    }

    // Protagonist 5: his own ships in records 0 and 8, copies of the built-in
    // ones with their captains and half their crew; fleet 68 takes fleet 34's
    // commander and copies of its ships in the same places, in records 9
    // and 10; fleet 34 is gone.
    ASSERT_EQ(NewGame(*data, 5), 1);
    const CFleet* own = GetFleetElement()->GetFleet(5);
    EXPECT_TRUE(own->IsInUse());
    EXPECT_FALSE(GetFleetElement()->GetFleet(6)->IsInUse());
    EXPECT_EQ(own->GetPosition(), (SWorldPos{1057, 2000})); // x 0: the anchorage
    ASSERT_EQ(own->GetPlaceShipIndex(0), 0);
    ASSERT_EQ(own->GetPlaceShipIndex(1), 8);
    const CShip* flagship = GetShipElement()->GetShip(0);
    EXPECT_STREQ(flagship->GetName(), g_namedShipTable[100].name);
    EXPECT_EQ(flagship->GetCaptainIndex(), 5);
    EXPECT_EQ(flagship->GetCrew(), flagship->GetHalfwayCrew());
    EXPECT_EQ(flagship->GetDockTown(), kNoTown); // in the fleet, so not in the dock
    EXPECT_EQ(GetShipElement()->GetCopiedFrom(0), 200);
    EXPECT_EQ(GetShipElement()->GetShip(8)->GetCaptainIndex(), kNoPerson);
    const CFleet* trading = GetFleetElement()->GetFleet(68);
    EXPECT_TRUE(trading->IsInUse());
    EXPECT_EQ(trading->GetCommanderIndex(), 82);
    EXPECT_EQ(trading->GetMission(), 1);
    EXPECT_EQ(trading->GetMissionTarget(), 41);
    EXPECT_EQ(trading->GetPlaceShipIndex(0), 9);
    EXPECT_EQ(trading->GetPlaceShipIndex(1), kNoShip);
    EXPECT_EQ(trading->GetPlaceShipIndex(2), 10);
    EXPECT_STREQ(GetShipElement()->GetShip(10)->GetName(), g_namedShipTable[88].name);
    EXPECT_EQ(GetShipElement()->GetShip(10)->GetCaptainIndex(), kNoPerson);
    const CFleet* gone = GetFleetElement()->GetFleet(34);
    EXPECT_FALSE(gone->IsInUse());
    EXPECT_FALSE(gone->HasShips());
    EXPECT_EQ(GetPersonElement()->GetPerson(82)->GetHealth(), 0); // not hurt by handing his ships over
    EXPECT_EQ(GetFleetElement()->GetPlayerFleetData()->GetDeparturePort(), 41);

    // Protagonist 4 records no departure: the reset's port 11 and no time.
    data->fleets[4] = {4, {199, kNoShip, kNoShip, kNoShip, kNoShip}, {}, 0, 0, 41, 0, 11, 41, 0, 106, 3, 0};
    ASSERT_EQ(NewGame(*data, 4), 1);
    EXPECT_EQ(GetFleetElement()->GetPlayerFleetData()->GetDeparturePort(), 11);
    EXPECT_EQ(GetFleetElement()->GetPlayerFleetData()->GetDepartureTime(), kNoDepartureStep);
    EXPECT_FALSE(GetFleetElement()->GetFleet(68)->IsInUse());
}

// The opener of a new game: asked for the seed's protagonist, and when it
// gives nothing the world stays as it was.
int g_asked = -1;
std::unique_ptr<CFixedDataSource> RefusingOpener(int protagonist)
{
    g_asked = protagonist;
    return nullptr;
}

TEST(NewGameTest, WithoutItsWorldDataTheGameStaysAsItWas)
{
    auto data = std::make_unique<CFixture>();
    data->PlaceTown(12);
    ASSERT_EQ(NewGame(*data, 0), 1);
    SetFixedDataOpener(RefusingOpener);
    EXPECT_EQ(g_world.InitNewGame(SGameSeed(4)), 0);
    EXPECT_EQ(g_asked, 4);
    EXPECT_TRUE(GetTownElement()->GetTown(12)->IsInUse());
    EXPECT_EQ(GetHero(), 0);
    SetFixedDataOpener(nullptr);
    EXPECT_EQ(CDllManager::LibraryOf(3), 0);
    EXPECT_EQ(CDllManager::LibraryOf(4), 1);
    EXPECT_EQ(CDllManager::GetLibraryName(1), "World1.DLL");
}

} // namespace
