// The search at sea: the zone tables in their first-match order, the search
// radius, items found within it (a hero token with its title, a token of
// the other set like any item), the adventures ashore with their pictures
// and the crew they cost, provisions by zone, and a search that finds
// nothing.
#include "sea/COceanSearch.h"
#include "sea/SearchZones.h"
#include "tests/game/EventWorldFixture.h"
#include "tests/sea/SampleSeaFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/CRingStringBuffer.h"
#include "world/CItemElement.h"
#include "world/CShipElement.h"
#include "world/tables/PersonTables.h"

#include <gtest/gtest.h>

namespace {

// The numbers the search tells (fatigue, hands lost, stores found) stand in
// the catalogue's texts as the player reads them.
TEST(SearchMessagesTest, TheNumbersAreReadInTheirTexts)
{
    testsupport::TempFolder folder;
    folder.Write("mesfile.tv4", eventtest::SampleCatalogue());
    for (int message : {327, 328, 331}) {
        const std::string text = FormatWorldMessage(message, {SMessageArg::FullWidth(37)});
        EXPECT_NE(text.find(FormatFullWidthNumber(37)), std::string::npos) << message;
    }
    const std::string stores = FormatWorldMessage(2170, {SMessageArg::FullWidth(15), SMessageArg::FullWidth(25)});
    EXPECT_NE(stores.find(FormatFullWidthNumber(15)), std::string::npos);
    EXPECT_NE(stores.find(FormatFullWidthNumber(25)), std::string::npos);
}

TEST(SearchZonesTest, TheFirstRectangleThatHoldsThePointDecides)
{
    struct Row {
        int lat, lon, provision, outcome;
    } const rows[] = {
        {0, 0, 4, 0},       // both first rules; the outcome's 0..60 square holds the equator
        {-15, 0, 4, 4},     // the tropics' edge belongs to the tropics
        {-20, 0, 0, 4},     // the south Atlantic's poor coasts; the outcome's south band
        {15, 100, 4, 0},    // the tropic before the northern poor band; 0 before 4
        {20, 100, 0, 4},
        {-20, 120, 3, 0},
        {20, -45, 3, 0},
        {-35, -80, 3, 1},
        {20, 45, 2, 0},
        {-10, 70, 2, 5},    // outcome: none of the rectangles
        {-50, 0, 2, 5},
        {-40, -100, 3, 1},  // provision: the earlier rule of 3 before the 0
        {-40, -110, 0, 3},
        {-35, 130, 3, 2},
        {-70, -100, 0, 5},
        {-70, 10, 1, 5},    // between the two polar rectangles
        {10, -60, 4, 0},
        {50, 50, 1, 0},
        {70, 0, 1, 5},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(GetProvisionZone(r.lat, r.lon), r.provision) << r.lat << "," << r.lon;
        EXPECT_EQ(GetSearchOutcomeZone(r.lat, r.lon), r.outcome) << r.lat << "," << r.lon;
    }
}

class OceanSearchTest : public sealifetest::SampleSeaTest {
protected:
    CItem* Item(int i) { return GetItemElement()->GetItem(i); }
    // The item lies hidden a few map units from the fleet.
    void Hide(int item, int dx)
    {
        Item(item)->SetPlaced(1);
        Item(item)->SetPosition({Player()->GetPosition().x + dx, Player()->GetPosition().y});
    }
    // Every item out of the way but those a test hides.
    void ClearItems()
    {
        for (int i = 0; i < kItemCount; ++i)
            if (Item(i)->IsPlaced())
                Item(i)->SetPosition({-1, -1});
    }
    // A line of the range said, whichever the speaker's type picked.
    bool SaidAny(int first, int last) const
    {
        for (int m = first; m <= last; ++m)
            if (host.Said(m))
                return true;
        return false;
    }
    bool Shown(const std::string& text) const
    {
        for (const std::string& s : host.shown)
            if (s == text)
                return true;
        return false;
    }
    CShipObject* Flagship() { return Player()->GetShipPlace(0)->GetShipObject(); }
};

TEST_F(OceanSearchTest, TheRadiusGrowsWithTheLookoutAndTheFigurehead)
{
    EXPECT_EQ(GetSearchRadius(), 32);
    Player()->GetShipPlace(0)->GetShip()->SetFigurehead(5);
    EXPECT_EQ(GetSearchRadius(), 48);
}

TEST_F(OceanSearchTest, ItemsWithinSightAreFoundOnce)
{
    ClearItems();
    const int token = GetFirstHeroTokenItem() + 2;
    const int otherSet = 192; // a token of the other protagonists' set
    struct Row {
        int item, dx, found, title;
    } const rows[] = {
        {token, 20, 1, 1},
        {otherSet, 20, 1, 0},
        {token + 1, 40, 0, 0}, // beyond 32
    };
    for (const Row& r : rows) {
        ClearItems();
        Hide(r.item, r.dx);
        scene.log.clear();
        host.said.clear();
        host.yes = {1};
        COceanSearch::Search(scene);
        EXPECT_EQ(Item(r.item)->IsDiscovered() != 0, r.found != 0) << r.item;
        EXPECT_EQ(scene.Did("found " + std::to_string(r.item)), r.found != 0) << r.item;
        EXPECT_EQ(scene.Did("title 2"), r.title != 0) << r.item;
        EXPECT_EQ(SaidAny(2274, 2282), r.title != 0) << r.item;
        EXPECT_EQ(scene.Did("item " + std::to_string(r.item)), r.found && !r.title) << r.item;
        if (r.found) {
            EXPECT_FALSE(Item(r.item)->IsLocationRevealed());
        }
        EXPECT_TRUE(scene.Did("circle 32"));
        EXPECT_TRUE(scene.Did("circle off 32"));
    }
}

TEST_F(OceanSearchTest, ACluedItemFoundTakesTheMapAway)
{
    ClearItems();
    Hide(40, 5);
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    player->SetRememberedItem(40);
    Item(191)->SetOwner(SItemOwner(SItemOwner::kPlayer), 0, 0);
    host.yes = {1};
    COceanSearch::Search(scene);
    EXPECT_EQ(player->GetRememberedItem(), 209);
    EXPECT_EQ(Item(191)->GetOwner().kind, SItemOwner::kNobody);
}

TEST_F(OceanSearchTest, NothingFoundTiresTheCrewAndNoTakesNoTime)
{
    ClearItems();
    Player()->SetFatigue(10);
    host.yes = {0};
    COceanSearch::Search(scene);
    EXPECT_EQ(Player()->GetFatigue(), 10);
    EXPECT_FALSE(SaidAny(2156, 2161));
    host.yes = {1};
    COceanSearch::Search(scene);
    EXPECT_TRUE(SaidAny(2156, 2161));
    EXPECT_TRUE(Shown("327:#3"));
    EXPECT_EQ(Player()->GetFatigue(), 13);
}

TEST_F(OceanSearchTest, AdventuresShowTheirPictureAndNeverTakeTheLastHand)
{
    for (int adventure = 0; adventure < 8; ++adventure) {
        scene.log.clear();
        Flagship()->SetCrew(2);
        COceanSearch::RunAdventure(scene, adventure);
        EXPECT_TRUE(scene.Began("picture ")) << adventure;
        EXPECT_EQ(scene.log.back() == "picture -1" || scene.Did("picture -1"), true) << adventure;
        EXPECT_GE(Flagship()->GetCrew(), 1) << adventure;
    }
    Flagship()->SetCrew(0);
    COceanSearch::LoseSearchCrew(5);
    EXPECT_EQ(Flagship()->GetCrew(), 0);
}

TEST_F(OceanSearchTest, ProvisionsComeByTheSupplyStores)
{
    const int stores = Player()->CountCabins(9);
    ASSERT_GT(stores, 0);
    int found = 0;
    for (int i = 0; i < 40 && !found; ++i)
        found = COceanSearch::FindProvisions(scene, 4);
    ASSERT_TRUE(found);
    EXPECT_TRUE(scene.Did("picture 9"));
    EXPECT_TRUE(SaidAny(2170, 2174));
}

} // namespace
