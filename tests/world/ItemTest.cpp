// Items: who holds one, giving it away, discovery, the month's rent, who may
// use it, the list filters, the tokens' hiding places and the save.
#include "engine/CSurface.h"
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "tests/support/TempFolder.h"
#include "tests/world/PeopleFixture.h"
#include "tools/sample/ItemPictures.h"
#include "world/CItemElement.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using peopletest::CRecordingHost;
using peopletest::CTestFixedData;

CItem* Item(int i) { return GetItemElement()->GetItem(i); }
CPerson* Person(int i) { return GetPersonElement()->GetPerson(i); }
CShip* Ship(int i) { return GetShipElement()->GetShip(i); }

class ItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_systemData = g_systemData;
        g_systemData.SetDefaults();
        NewGame(0);
    }
    void TearDown() override
    {
        g_systemData = m_systemData;
        g_hero = 0;
        g_world.InitNewGame(SGameSeed{});
    }
    void NewGame(int hero)
    {
        peopletest::NewGame(m_data, hero);
        // Items of every kind to test with: a weapon, armour, a piece of
        // equipment meant for a lookout's cabin, a figurehead, a local product.
        Make(40, 2, 9000, 1);
        Make(41, 3, 8000, 1);
        Make(42, 4, 6000, 1, 7);
        Make(114, 5, 12000, 0);
        Make(5, 0, 6000, 3);
    }
    static void Make(int i, int kind, uint32_t value, int region, int post = 24)
    {
        CItem* it = Item(i);
        it->m_kind = uint8_t(kind);
        it->m_value = value;
        it->m_region = uint8_t(region);
        it->m_relatedPost = uint8_t(post);
    }
    CForce* PlayerForce() { return GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()); }

    CTestFixedData m_data;
    SSystemData m_systemData;
    CRecordingHost m_host;
};

TEST_F(ItemTest, TheHolderFollowsTheFlagsThenTheTownThenPersonsAndShips)
{
    Ship(150)->SetFigurehead(0); // a built-in ship
    struct Case {
        int item;
        uint8_t flags;
        int town;
        int wearer; // person wearing it in its slot, -1 nobody
        SItemOwner expected;
    };
    const Case cases[] = {
        {40, CItem::kHeldByPlayer | CItem::kLent, kNoTown, -1, SItemOwner(SItemOwner::kPlayer)},
        {40, CItem::kLent, 12, 7, SItemOwner(SItemOwner::kLent)},
        {40, CItem::kPlaced, 12, 7, SItemOwner::ForTown(12)},
        {40, CItem::kPlaced, kNoTown, 7, SItemOwner::ForPerson(7)},
        {40, 0, kNoTown, 0, SItemOwner::ForPerson(0)}, // the protagonist's own record
        {41, CItem::kPlaced, kNoTown, -1, SItemOwner(SItemOwner::kPlaced)},
        {41, CItem::kPlaced | CItem::kDiscovered, kNoTown, -1, SItemOwner(SItemOwner::kNobody)},
        {41, 0, kNoTown, -1, SItemOwner(SItemOwner::kNobody)},
        {114, CItem::kPlaced, kNoTown, -1, SItemOwner::ForShip(150)},
        {5, CItem::kPlaced, kNoTown, 3, SItemOwner(SItemOwner::kPlaced)}, // a product is worn by nobody
    };
    for (const Case& c : cases) {
        CItem* it = Item(c.item);
        it->m_flags = c.flags;
        it->m_town = uint8_t(c.town);
        for (int p = 0; p < kPersonCount; ++p)
            for (int s = 0; s < kEquipmentSlots; ++s)
                Person(p)->SetEquipment(s, kEmptyEquipmentSlot);
        if (c.wearer >= 0)
            Person(c.wearer)->SetEquipment(it->GetKind() == 2 ? 0 : 2, c.item);
        SItemOwner owner;
        EXPECT_EQ(it->GetOwner(&owner), &owner);
        EXPECT_EQ(owner.kind, c.expected.kind) << c.item << " flags " << int(c.flags);
        EXPECT_EQ(owner.index, c.expected.index) << c.item << " flags " << int(c.flags);
    }
    // The player's record is reached by 243 as well.
    Person(kPlayerPersonIndex)->SetEquipment(0, 40);
    Item(40)->m_flags = 0;
    EXPECT_EQ(Item(40)->GetOwner(), SItemOwner::ForPerson(0));
}

TEST_F(ItemTest, GivingAnItemTakesItFromItsHolderFirst)
{
    CItem* sword = Item(40);
    Person(7)->SetEquipment(0, 40);
    ASSERT_EQ(sword->GetOwner(), SItemOwner::ForPerson(7));

    EXPECT_EQ(sword->SetOwner(SItemOwner::ForTown(30), CItem::kAnySlot, 0), 1);
    EXPECT_EQ(Person(7)->GetEquipment(0), kEmptyEquipmentSlot);
    EXPECT_EQ(sword->GetOwner(), SItemOwner::ForTown(30));

    EXPECT_EQ(sword->SetOwner(SItemOwner(SItemOwner::kLent), CItem::kAnySlot, 0), 1);
    EXPECT_EQ(sword->GetHoldingTown(), kNoTown);
    EXPECT_EQ(sword->GetOwner(), SItemOwner(SItemOwner::kLent));

    EXPECT_FALSE(g_systemData.IsItemObtained(40));
    EXPECT_EQ(sword->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0), 1);
    EXPECT_FALSE(sword->IsLent());
    EXPECT_TRUE(sword->IsHeldByPlayer());
    EXPECT_TRUE(g_systemData.IsItemObtained(40));
    EXPECT_TRUE(m_host.flags.empty()); // only local products raise flag 29

    // To a person: his slot for the item; the player's hands are emptied.
    EXPECT_EQ(sword->SetOwner(SItemOwner::ForPerson(9), CItem::kAnySlot, 0), 1);
    EXPECT_EQ(Person(9)->GetEquipment(0), 40);
    EXPECT_FALSE(sword->IsHeldByPlayer());
    // An explicit slot is taken as given.
    EXPECT_EQ(sword->SetOwner(SItemOwner::ForPerson(11), 3, 0), 1);
    EXPECT_EQ(Person(9)->GetEquipment(0), kEmptyEquipmentSlot);
    EXPECT_EQ(Person(11)->GetEquipment(3), 40);

    // A figurehead moves from ship to ship.
    CItem* lion = Item(114);
    Ship(150)->SetFigurehead(0);
    EXPECT_EQ(lion->SetOwner(SItemOwner::ForShip(151), CItem::kAnySlot, 0), 1);
    EXPECT_EQ(Ship(150)->GetFigurehead(), 13);
    EXPECT_EQ(Ship(151)->GetFigurehead(), 0);
    EXPECT_EQ(lion->GetOwner(), SItemOwner::ForShip(151));
    // Placed again, then with nobody.
    EXPECT_EQ(lion->SetOwner(SItemOwner(SItemOwner::kPlaced), CItem::kAnySlot, 0), 1);
    EXPECT_EQ(Ship(151)->GetFigurehead(), 13);
    EXPECT_EQ(lion->GetOwner(), SItemOwner(SItemOwner::kPlaced));
    EXPECT_EQ(lion->SetOwner(SItemOwner(SItemOwner::kNobody), CItem::kAnySlot, 0), 1);
    EXPECT_EQ(lion->GetOwner(), SItemOwner(SItemOwner::kNobody));

    // A local product for the player tells the events.
    EXPECT_EQ(Item(5)->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0), 1);
    EXPECT_EQ(m_host.flags, (std::vector<std::pair<int, bool>>{{29, true}}));
}

TEST_F(ItemTest, AnOwnerThatCannotTakeTheItemLeavesItWithItsHolder)
{
    // Where the rule would first take the item away and then fail, the
    // player would lose it: every refusal leaves it where it was.
    Person(9)->SetEquipment(0, 43); // his weapon slot is taken
    Person(9)->SetEquipment(2, 44);
    Person(9)->SetEquipment(3, 45);
    Person(9)->SetEquipment(4, 46);
    struct Case {
        int item;
        SItemOwner owner;
        int slot, hint;
    };
    const Case cases[] = {
        {40, SItemOwner::ForShip(150), CItem::kAnySlot, 0},  // no figurehead
        {114, SItemOwner::ForShip(50), CItem::kAnySlot, 0},  // no ship in use there
        {114, SItemOwner::ForShip(207), CItem::kAnySlot, 0}, // outside the table
        {40, SItemOwner::ForPerson(9), CItem::kAnySlot, 0},  // no free slot
        {42, SItemOwner::ForPerson(9), CItem::kAnySlot, 0},
        {5, SItemOwner::ForPerson(9), CItem::kAnySlot, 1},   // no slot for a product
        {40, SItemOwner::ForPerson(9), 5, 0},
        {40, SItemOwner::ForPerson(244), CItem::kAnySlot, 0},
        {40, SItemOwner::ForTown(98), CItem::kAnySlot, 0},
        {40, SItemOwner(7), CItem::kAnySlot, 0},             // an unknown kind
    };
    for (const Case& c : cases) {
        CItem* it = Item(c.item);
        it->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0);
        EXPECT_EQ(it->SetOwner(c.owner, c.slot, c.hint), 0) << c.item << " to kind " << c.owner.kind;
        EXPECT_EQ(it->GetOwner(), SItemOwner(SItemOwner::kPlayer)) << c.item << " to kind " << c.owner.kind;
    }
    // The hint lets an occupied slot be taken; its old item is the caller's.
    EXPECT_EQ(Item(40)->SetOwner(SItemOwner::ForPerson(9), CItem::kAnySlot, 1), 1);
    EXPECT_EQ(Person(9)->GetEquipment(0), 40);
    EXPECT_EQ(Item(42)->SetOwner(SItemOwner::ForPerson(9), CItem::kAnySlot, 1), 1);
    EXPECT_EQ(Person(9)->GetEquipment(4), 42);
}

TEST_F(ItemTest, DiscoveryRaisesTheShareOnceAndSaysSo)
{
    NewGame(5); // protagonist 5 gains twice
    Make(60, 6, 50000, 2);
    CItem* it = Item(60);
    it->m_flags = CItem::kPlaced;
    int before = PlayerForce()->GetShare(2);
    it->Discover();
    EXPECT_EQ(PlayerForce()->GetShare(2), before + 50);
    EXPECT_EQ(m_host.shown, std::vector<std::string>{"298:#50"});
    EXPECT_TRUE(it->IsDiscovered());
    EXPECT_FALSE(it->IsPlaced());
    EXPECT_EQ(it->GetOwner(), SItemOwner(SItemOwner::kPlayer));
    EXPECT_TRUE(g_systemData.IsItemObtained(60));
    it->Discover();
    EXPECT_EQ(PlayerForce()->GetShare(2), before + 50);
    EXPECT_EQ(m_host.shown.size(), 1u);

    // Protagonist 0 gains twice too, the others once; a share already at
    // its most, a gain of 0 and an item without region say nothing.
    struct Case {
        int hero, region;
        uint32_t value;
        int startShare, expectedShare;
        bool message;
    };
    const Case cases[] = {
        {0, 1, 5000, 0, 4, true},      {3, 1, 5000, 0, 2, true},      {3, 1, 1999, 0, 0, false},
        {3, 1, 50000, 9990, 9999, true}, {3, 1, 50000, 9999, 9999, false}, {3, 8, 50000, 0, 0, false},
    };
    for (const Case& c : cases) {
        NewGame(c.hero);
        m_host.shown.clear();
        Make(61, 6, c.value, c.region);
        CForce* force = PlayerForce();
        int region = c.region < kRegionCount ? c.region : 0;
        force->AddShare(region, c.startShare - force->GetShare(region));
        Item(61)->Discover();
        EXPECT_EQ(force->GetShare(region), c.expectedShare) << c.hero << " " << c.value;
        EXPECT_EQ(m_host.shown.size(), c.message ? 1u : 0u) << c.hero << " " << c.value;
        EXPECT_TRUE(Item(61)->IsHeldByPlayer());
    }
}

TEST_F(ItemTest, LentItemsPayTheirRentAtTheMonthsEnd)
{
    CForce* force = PlayerForce();
    uint32_t gold = force->GetGold();
    // Nothing lent: no message, no gold.
    SCalendar monthEnd{};
    GetItemElement()->OnCalendarStep(monthEnd);
    EXPECT_TRUE(m_host.shown.empty());
    EXPECT_EQ(force->GetGold(), gold);

    Make(70, 1, 10000, 0);
    Make(71, 1, 4999, 0);
    Make(72, 1, 49, 0);
    for (int i : {70, 71, 72})
        Item(i)->SetOwner(SItemOwner(SItemOwner::kLent), CItem::kAnySlot, 0);
    Make(73, 1, 90000, 0);
    Item(73)->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0); // held, not lent
    EXPECT_EQ(GetItemElement()->GetMonthlyRent(), 299);

    // The rent falls due through the calendar's month-end rule only.
    int kinds[kCalendarTickCount];
    SCalendar c{};
    c.phase = kMonthEnd;
    int n = ListCalendarTicks(c, kinds);
    ASSERT_NE(std::find(kinds, kinds + n, int(kElementItems)), kinds + n);
    c.phase = kMonthStart;
    n = ListCalendarTicks(c, kinds);
    EXPECT_EQ(std::find(kinds, kinds + n, int(kElementItems)), kinds + n);

    GetItemElement()->OnCalendarStep(monthEnd);
    EXPECT_EQ(m_host.shown, std::vector<std::string>{"91:#299"});
    EXPECT_EQ(force->GetGold(), gold + 299);

    // Rents of dear items add up beyond 32 bits before they are paid.
    for (int i = 100; i < 200; ++i) {
        Make(i, 1, 4000000000u, 0);
        Item(i)->m_flags = CItem::kLent;
    }
    EXPECT_EQ(GetItemElement()->GetMonthlyRent(), 299 + 100 * int64_t(80000000));
}

TEST_F(ItemTest, UseNeedsTheRightCabinOnlyAboardThePlayersFleet)
{
    const int force = CForceElement::GetPlayerForceIndex();
    Person(20)->SetForce(force); // sails with the player's fleet, no cabin
    Person(21)->SetForce(force);
    GetFleetElement()->GetFleet(30)->Form(21, kNoTown); // commands a fleet of his own
    Person(22)->SetForce(kNoForce);
    Person(23)->SetForce(force);
    Ship(9)->InitFromShip(104, kNoTown);
    Ship(9)->SetCaptain(23);
    GetFleetElement()->GetFleet(0)->GetShipPlace(2)->SetShip(9);
    struct Case {
        int item, person, expected;
    };
    const Case cases[] = {
        {40, 20, 1}, // no post needed
        {42, 20, 0}, // meant for a lookout, and he holds no such cabin
        {42, 0, 1},  // the protagonist
        {42, kPlayerPersonIndex, 1},
        {42, 21, 1}, // commands another fleet
        {42, 22, 1}, // outside the force
        {42, 23, 1}, // captains the ship in place 2
        {208, 20, 0},
        {42, 244, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetItemElement()->CanPersonUse(c.item, c.person), c.expected) << c.item << " " << c.person;
}

TEST_F(ItemTest, ListFiltersKeepTheOrder)
{
    Make(60, 6, 100, 0);  // mysterious
    Make(61, 11, 100, 0); // keepsake
    Make(191, 12, 100, 0);
    Make(62, 12, 100, 0); // another treasure map may be sold
    int items[] = {40, 60, 191, 41, 61, 62, 42};
    int count = 7;
    RemoveUnsellableItems(items, &count);
    EXPECT_EQ(std::vector<int>(items, items + count), (std::vector<int>{40, 41, 62, 42}));

    CRequest* request = GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest);
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    struct Case {
        int kind;
        bool handedOver;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {CRequest::kItemTransport, false, {40, 42}},
        {CRequest::kItemTransport, true, {40, 41, 42, 41}},
        {8, false, {40, 41, 42, 41}}, // an item purchase
        {CRequest::kFree, false, {40, 41, 42, 41}},
    };
    for (const Case& c : cases) {
        request->m_kind = uint8_t(c.kind);
        request->m_item = 41;
        player->SetFlag(CPlayerPerson::kRequestAccomplished, c.handedOver);
        int list[] = {40, 41, 42, 41};
        int n = 4;
        RemoveRequestedItem(list, &n);
        EXPECT_EQ(std::vector<int>(list, list + n), c.expected) << c.kind << " " << c.handedOver;
    }
    int none = 0;
    RemoveUnsellableItems(nullptr, &none);
    EXPECT_EQ(none, 0);
}

TEST_F(ItemTest, TokensLieAtTheirDrawnPlaces)
{
    for (int hero : {0, 4}) {
        SeedRandom(1234 + uint64_t(hero));
        NewGame(hero);
        int first = hero < 4 ? 148 : 192;
        for (int n = 0; n < kTokenCount; ++n) {
            int place = GetItemElement()->GetTokenPlace(n);
            ASSERT_GE(place, 0);
            ASSERT_LT(place, kTokenPlaceCount);
            EXPECT_EQ(Item(first + n)->GetPosition(), g_tokenPlaces[n][place]) << hero << " " << n;
        }
    }
    // The table's seventh row is that of the last token.
    EXPECT_EQ(g_tokenPlaces[6][7], (SWorldPos{9480, 7960}));
    EXPECT_EQ(g_tokenPlaces[2][3], (SWorldPos{22360, 13832}));
}

TEST_F(ItemTest, SaveKeepsHoldersFlagsAndHidingPlaces)
{
    SeedRandom(99);
    NewGame(0);
    Item(40)->SetOwner(SItemOwner::ForTown(33), CItem::kAnySlot, 0);
    Item(41)->SetOwner(SItemOwner(SItemOwner::kLent), CItem::kAnySlot, 0);
    Item(41)->SetLocationRevealed(1);
    uint8_t places[kTokenCount];
    for (int n = 0; n < kTokenCount; ++n)
        places[n] = uint8_t(GetItemElement()->GetTokenPlace(n));
    datakit::Bytes bytes = peopletest::RoundTrip([](CSaveDataFile& f) { EXPECT_EQ(GetItemElement()->Save(f), 1); },
                                                 [&](CSaveDataFile& f) {
                                                     SeedRandom(5);
                                                     NewGame(0);
                                                     // The world answers Load as a whole: the part's own by name.
                                                     EXPECT_EQ(GetItemElement()->CItemElement::Load(f), 1);
                                                 });
    ASSERT_EQ(bytes.size(), 208u * 2 + 7);
    EXPECT_EQ(bytes[80], 33);
    EXPECT_EQ(bytes[83], CItem::kLent | CItem::kLocationRevealed);
    EXPECT_EQ(Item(40)->GetOwner(), SItemOwner::ForTown(33));
    EXPECT_EQ(Item(41)->GetOwner(), SItemOwner(SItemOwner::kLent));
    EXPECT_TRUE(Item(41)->IsLocationRevealed());
    for (int n = 0; n < kTokenCount; ++n) {
        EXPECT_EQ(GetItemElement()->GetTokenPlace(n), places[n]);
        EXPECT_EQ(Item(148 + n)->GetPosition(), g_tokenPlaces[n][places[n]]);
    }

    // The whole world's save carries them in its order as well.
    peopletest::RoundTrip([](CSaveDataFile& f) { EXPECT_EQ(g_world.SaveAll(f), 1); },
                          [&](CSaveDataFile& f) {
                              SeedRandom(6);
                              NewGame(0);
                              EXPECT_EQ(g_world.Load(f), 1);
                          });
    EXPECT_EQ(Item(40)->GetOwner(), SItemOwner::ForTown(33));
    EXPECT_EQ(Item(154)->GetPosition(), g_tokenPlaces[6][places[6]]);

    // A town outside the table or a hiding place outside 0-7 marks the file
    // damaged; neither is taken.
    for (size_t at : {size_t(80), bytes.size() - 1}) {
        datakit::Bytes bad = bytes;
        bad[at] = at == 80 ? 120 : 8;
        auto load = [](CSaveDataFile& f) { return GetItemElement()->CItemElement::Load(f); };
        EXPECT_FALSE(peopletest::LoadsSound(bad, load)) << at;
        EXPECT_NE(Item(40)->GetHoldingTown(), 120);
        EXPECT_LT(GetItemElement()->GetTokenPlace(6), kTokenPlaceCount);
    }
}

TEST_F(ItemTest, TheCollectionCountsWhatThePlayersSideKeeps)
{
    const int force = CForceElement::GetPlayerForceIndex();
    Person(20)->SetForce(force);
    Person(22)->SetForce(kNoForce);
    Item(40)->SetOwner(SItemOwner::ForPerson(20), CItem::kAnySlot, 0);
    Item(41)->SetOwner(SItemOwner::ForPerson(22), CItem::kAnySlot, 0);
    Item(42)->SetOwner(SItemOwner(SItemOwner::kLent), CItem::kAnySlot, 0);
    Item(43)->SetOwner(SItemOwner::ForTown(3), CItem::kAnySlot, 0);
    Make(115, 5, 100, 0);
    Ship(9)->InitFromShip(104, kNoTown);
    Ship(9)->SetFigurehead(1); // item 115 on one of the player's ships
    Ship(151)->SetFigurehead(0); // item 114 on a built-in ship
    g_systemData.SetDefaults();
    g_systemData.RecordCollection();
    const int expected[][2] = {{40, 1}, {41, 0}, {42, 1}, {43, 0}, {115, 1}, {114, 0}};
    for (const auto& e : expected)
        EXPECT_EQ(g_systemData.IsItemObtained(e[0]), e[1]) << e[0];
}

TEST_F(ItemTest, KindNamesAndFigureheadNumbers)
{
    EXPECT_STREQ(GetItemKindName(2), Cp949("무기"));
    EXPECT_STREQ(GetItemKindName(12), Cp949("보물지도"));
    EXPECT_STREQ(GetItemKindName(13), "");
    EXPECT_STREQ(GetItemKindName(-1), "");
    EXPECT_STREQ(Item(40)->GetKindName(), Cp949("무기"));
    const int pairs[][2] = {{114, 0}, {123, 9}, {199, 10}, {200, 11}, {124, 13}, {113, 13}};
    for (const auto& p : pairs) {
        EXPECT_EQ(GetFigureheadNumber(p[0]), p[1]);
        if (p[1] != 13)
            EXPECT_EQ(GetFigureheadItem(p[1]), p[0]);
    }
    EXPECT_EQ(GetFigureheadItem(12), kEmptyEquipmentSlot);
}

uint32_t Pixel(CSurface* s, int x, int y)
{
    return uint32_t(s->ReadPixel(POINT{x, y}, CSurfaceBase::kNoColour));
}

TEST_F(ItemTest, IconsShowTheItemsOwnPicture)
{
    testsupport::TempFolder dir;
    // Without the archives the surfaces come blank, at their size.
    std::unique_ptr<CSurface> blank(Item(40)->CreateIcon());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetSize().cx, 56);
    EXPECT_EQ(Pixel(blank.get(), 28, 28), 0u);

    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteItemIcons(ctx) && sample::WriteItemSmallIcons(ctx)) << ctx.Error();
    for (int i : {0, 42, 114, 207}) {
        std::unique_ptr<CSurface> big(Item(i)->CreateIcon());
        std::unique_ptr<CSurface> small(Item(i)->CreateSmallIcon());
        ASSERT_NE(big, nullptr);
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(big->GetSize().cx, 56);
        EXPECT_EQ(big->GetSize().cy, 56);
        EXPECT_EQ(small->GetSize().cx, 32);
        EXPECT_EQ(small->GetSize().cy, 32);
        EXPECT_NE(Pixel(big.get(), 10, 10), 0u) << i; // the card
        EXPECT_NE(Pixel(small.get(), 5, 5), 0u) << i;
    }
    // Every item has a picture of its own.
    for (int i = 1; i < kItemCount; ++i) {
        datakit::Canvas a = sample::DrawItemPicture(i - 1, 56), b = sample::DrawItemPicture(i, 56);
        EXPECT_FALSE(a.Pixels() == b.Pixels()) << i;
    }
}

} // namespace
