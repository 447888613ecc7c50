// A new game of the sample world for every protagonist: every table set up
// from the libraries' records, each protagonist at home with his fleet, his
// force and his rivals, and the same seed giving the same world.
#include "engine/Cp949.h"
#include "tools/geo/GeoSource.h"
#include "tools/records/RecordSource.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "world/CCultureElement.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTownElement.h"
#include "world/CTownRoute.h"
#include "world/CWorld.h"
#include "world/SGameSeed.h"
#include "world/SeaArea.h"
#include "world/math/Random.h"
#include "world/save/CSaveDataFile.h"
#include "world/tables/PlaceNames.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// What one protagonist's start must look like; the row number in the table below is the
// protagonist's index.
struct SStart {
    int force, homeTown, ships;
    std::set<int> rivals; // forces with fleets in use in the home region
};
// Row 3, for example, says that protagonist 3 leads force 3 from town 57 with two ships, and that
// forces 17 and 18 must have fleets in his home waters.
const SStart kStarts[kHeroCount] = {
    {0, 11, 1, {7, 6}}, {2, 7, 1, {9}}, {1, 2, 1, {4}}, {3, 57, 2, {17, 18}},
    {20, 60, 1, {18}}, {13, 41, 1, {14}}, {21, 67, 1, {19, 22}},
};

// The whole world as save-file bytes, so that two worlds can be compared without naming their
// fields.
std::vector<uint8_t> SaveBody()
{
    CSaveDataFile file;
    file.BeginFields(CSaveDataFile::kWriting, CSaveDataFile::kFormatVersion);
    g_world.SaveAll(file);
    return file.GetBody();
}

// A new game takes its fixed records through the opener, so it is set before each test here and
// cleared afterwards, which keeps it from reaching tests outside this fixture.
class SampleStartTest : public ::testing::Test {
protected:
    void SetUp() override { SetFixedDataOpener(worlddata::OpenBuiltInWorldData); }
    void TearDown() override { SetFixedDataOpener(nullptr); }
};

TEST_F(SampleStartTest, EveryProtagonistStartsAtHome)
{
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const SStart& s = kStarts[hero];
        ASSERT_EQ(g_world.InitNewGame(SGameSeed(hero, 0)), 1) << hero;
        // His force, led by him from his home town, and his own fleet there
        // with his ships made real.
        EXPECT_EQ(CForceElement::GetPlayerForceIndex(), s.force) << hero;
        const CForce* force = GetForceElement()->GetForce(s.force);
        EXPECT_EQ(force->GetLeaderIndex(), hero) << hero;
        EXPECT_EQ(force->GetHomePort(), s.homeTown) << hero;
        const CTown* home = GetTownElement()->GetTown(s.homeTown);
        EXPECT_TRUE(home->IsVisited()) << hero;
        EXPECT_GT(home->GetShare(s.force), 0) << hero;
        const CFleet* own = GetFleetElement()->GetFleet(hero);
        EXPECT_TRUE(own->IsInUse()) << hero;
        EXPECT_EQ(own->GetCommanderIndex(), hero) << hero;
        EXPECT_EQ(own->GetTownIndex(), s.homeTown) << hero;
        EXPECT_EQ(own->GetPosition(), home->GetAnchorPosition()) << hero;
        // Protagonist 4 is the exception: his home town is 60, yet his departure port is 11.
        EXPECT_EQ(GetFleetElement()->GetPlayerFleetData()->GetDeparturePort(), hero == 4 ? 11 : s.homeTown);
        for (int place = 0; place < kFleetShipPlaces; ++place) {
            int ship = own->GetPlaceShipIndex(place);
            // Ships fill the places from 0 without gaps. With two ships, places 0 and 1 are taken
            // and the rest must hold kNoShip.
            EXPECT_EQ(ship != kNoShip, place < s.ships) << hero;
            if (ship == kNoShip)
                continue;
            // The flagship is ship 0 and the ships behind it count up from 8: place 1 gives 7 + 1
            // = 8.
            EXPECT_EQ(ship, place == 0 ? 0 : 7 + place) << hero;
            const CShip* record = GetShipElement()->GetShip(ship);
            EXPECT_TRUE(record->IsInUse()) << hero;
            EXPECT_GT(record->GetCrew(), record->GetRequiredCrew()) << hero;
        }
        EXPECT_EQ(GetShipElement()->GetShip(0)->GetCaptainIndex(), hero);
        // The other protagonists' fleets wait.
        for (int other = 0; other < kHeroCount; ++other)
            EXPECT_EQ(GetFleetElement()->GetFleet(other)->IsInUse(), other == hero) << hero << " " << other;
        // Rivals sail his sea.
        int region = GetTownElement()->GetTown(s.homeTown)->GetRegion();
        // The forces seen in the home region. The search starts after the protagonists' own
        // fleets, and a fleet counts when it is in use and its position lies in the sea area with
        // the same number as the town's region. Other forces may sail there too, as the check
        // below asks just for the listed rivals.
        std::set<int> sailing;
        for (int f = kHeroCount; f < kFleetCount; ++f) {
            const CFleet* fleet = GetFleetElement()->GetFleet(f);
            if (fleet->IsInUse() && FindSeaArea(fleet->GetPosition()) == region)
                sailing.insert(fleet->GetForceIndex());
        }
        for (int rival : s.rivals)
            EXPECT_TRUE(sailing.count(rival)) << hero << " rival " << rival;
    }
}

TEST_F(SampleStartTest, EveryTableIsSetUp)
{
    // The protagonist matters to the exact ship count below, since his own fleet's ships are made
    // during the set-up.
    ASSERT_EQ(g_world.InitNewGame(SGameSeed(5, 0)), 1);
    int towns = 0, cities = 0, fleets = 0, ships = 0, placed = 0, held = 0;
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        towns += town->IsInUse();
        cities += town->IsCity();
        EXPECT_STREQ(town->GetName(), GetTownName(t));
        EXPECT_NE(town->GetCulture(), nullptr) << t;
        EXPECT_TRUE(town->HasPlace(3)) << t; // every town is a port
        int total = 0;
        // A town has up to three share entries; an absent one is null and adds nothing to the sum.
        for (int i = 0; i < 3; ++i)
            total += town->GetShareEntry(i) ? town->GetShareEntry(i)->share : 0;
        EXPECT_LE(total, 100) << t;
        // Filled by the route table, which returns the number of neighbours. At least one is
        // required, so no town is cut off from the routes.
        int neighbours[8];
        EXPECT_GT(g_townRoute.GetNeighbours(t, neighbours), 0) << t;
        // The town's region and the sea area of its anchorage must agree, because the test above
        // finds rivals by comparing those two numbers.
        EXPECT_TRUE(geo::IsInSeaArea(town->GetAnchorPosition(), town->GetRegion())) << t;
    }
    EXPECT_EQ(towns, kTownCount);
    EXPECT_GE(cities, 30);
    for (int f = 0; f < kFleetCount; ++f) {
        const CFleet* fleet = GetFleetElement()->GetFleet(f);
        if (!fleet->IsInUse())
            continue;
        ++fleets;
        EXPECT_TRUE(fleet->HasShips()) << f;
        EXPECT_LT(fleet->GetCommanderIndex(), kPersonCount) << f;
        EXPECT_STRNE(fleet->GetPlaceShipName(0), "") << f;
        EXPECT_NE(FindSeaArea(fleet->GetPosition()), kNoSeaArea) << f;
    }
    EXPECT_GE(fleets, 45);
    for (int s = 0; s < kShipCount; ++s)
        ships += GetShipElement()->GetShip(s)->IsInUse();
    // 110 in all. The number is exact, so a change to the built-in ships or to protagonist 5's
    // fleet has to be matched here.
    EXPECT_EQ(ships, 107 + 1 + 2); // the built-in ships, the flagship and fleet 68's two
    for (int i = 0; i < kItemCount; ++i) {
        const CItem* item = GetItemElement()->GetItem(i);
        EXPECT_STRNE(item->GetName(), "") << i;
        placed += item->IsPlaced();
        held += item->GetHoldingTown() != kNoTown;
    }
    EXPECT_GE(placed, 40);
    EXPECT_GE(held, 80);
    EXPECT_STREQ(GetRemainsElement()->GetRemains(0)->GetName(), Cp949("스톤헨지"));
    EXPECT_STREQ(GetShipTypeElement()->GetShipType(6)->GetName(), Cp949("갤리온"));
    EXPECT_STREQ(GetCultureElement()->GetCulture(17)->GetName(), Cp949("조선"));
    // Looks for item 32 on person 19 and expects it in slot 2, which shows that equipment reached
    // the person's record.
    EXPECT_EQ(GetPersonElement()->GetPerson(19)->FindEquipmentSlot(32), 2);
}

// The set-up draws the forces' first plans from the random generator: the
// same seed and the same generator give the same world.
TEST_F(SampleStartTest, TheSameSeedGivesTheSameWorld)
{
    for (int hero : {2, 6}) {
        // Must come before the set-up, which draws from the generator.
        SeedRandom(7);
        ASSERT_EQ(g_world.InitNewGame(SGameSeed(hero, 0)), 1);
        std::vector<uint8_t> first = SaveBody();
        // Another protagonist's world is set up in between, 5 after 2 and 2 after 6, so that
        // anything the set-up fails to reset would show as a difference in the saved bytes.
        ASSERT_EQ(g_world.InitNewGame(SGameSeed((hero + 3) % kHeroCount, 0)), 1);
        // The set-up in between has moved the generator on, so it is seeded again to give the same
        // draws as the first time.
        SeedRandom(7);
        ASSERT_EQ(g_world.InitNewGame(SGameSeed(hero, 0)), 1);
        EXPECT_EQ(SaveBody(), first) << hero;
    }
}

} // namespace
