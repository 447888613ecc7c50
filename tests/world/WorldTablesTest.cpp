// The world object: its tables, their none-results, handles and locator ids.
#include "tests/world/TestWorldHost.h"
#include "world/CCultureElement.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"
#include "world/CRequestElement.h"
#include "world/CSchemeElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CVillageElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/ObjectHandle.h"
#include "world/SGameSeed.h"
#include "world/SJunction.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Probes each indexed accessor at both ends of its table and just outside them, so a wrong bound
// on either side shows. For persons the size is kPersonCount + 1, because one index past the
// ordinary persons also answers, with the player's person.
TEST(WorldTablesTest, EveryAccessorGivesNullOutsideItsTable)
{
    struct Case {
        const char* name;
        int size;
        // Every record type is reduced to a plain pointer so one table can hold all the accessors.
        // Only null or not null is compared, and a null stays null through the conversion.
        std::function<const void*(int)> get;
    } cases[] = {
        {"fleet", kFleetCount, [](int i) { return GetFleetElement()->GetFleet(i); }},
        {"fleet ship place", kFleetShipPlaces, [](int i) { return GetFleetElement()->GetFleet(0)->GetShipPlace(i); }},
        {"encounter slot", kEncounterPlaces, [](int i) { return GetFleetElement()->GetEncounterSlot(i); }},
        {"proxy report", kProxyFleetReports, [](int i) { return GetFleetElement()->GetProxyFleetReport(i); }},
        {"mobile ship", kMobileShipCount, [](int i) { return GetMobileShipElement()->GetShip(i); }},
        {"battle gun", kBattleGunCount, [](int i) { return GetMobileShipElement()->GetGun(i); }},
        {"shell", kShellCount, [](int i) { return GetMobileShipElement()->GetShell(i); }},
        {"track", 4, [](int i) { return GetMobileShipElement()->GetTrack(i); }},
        {"item", kItemCount, [](int i) { return GetItemElement()->GetItem(i); }},
        {"town", kTownCount, [](int i) { return GetTownElement()->GetTown(i); }},
        {"site", kRemainsCount, [](int i) { return GetRemainsElement()->GetRemains(i); }},
        {"force", kForceCount, [](int i) { return GetForceElement()->GetForce(i); }},
        {"force failure", kForceFailureCount, [](int i) { return GetForceElement()->GetForceFailure(i); }},
        {"battle result", kBattleResultCount, [](int i) { return GetForceElement()->GetBattleResult(i); }},
        {"ship type", kShipTypeCount, [](int i) { return GetShipTypeElement()->GetShipType(i); }},
        {"ship", kShipCount, [](int i) { return GetShipElement()->GetShip(i); }},
        {"culture", kCultureCount, [](int i) { return GetCultureElement()->GetCulture(i); }},
        {"scheme", kSchemeCount, [](int i) { return GetSchemeElement()->GetScheme(i); }},
        {"goods", kTradingItemCount, [](int i) { return GetTradingItemElement()->GetTradingItem(i); }},
        {"village", kVillageCount, [](int i) { return GetVillageElement()->GetVillage(i); }},
        {"request", kRequestCount, [](int i) { return GetRequestElement()->GetRequest(i); }},
        {"junction", kJunctionCount, [](int i) { return GetJunction(i); }},
        {"person", kPersonCount + 1, [](int i) { return GetPersonElement()->GetPerson(i); }},
    };
    for (const Case& c : cases) {
        EXPECT_NE(c.get(0), nullptr) << c.name;
        EXPECT_NE(c.get(c.size - 1), nullptr) << c.name;
        // With size 4, for example, 0 and 3 must answer while -1, 4 and 5 must not. The two huge
        // values catch an accessor that forms an address before it checks the index.
        for (int bad : {-1, c.size, c.size + 1, 0x7FFFFFFF, -0x7FFFFFFF})
            EXPECT_EQ(c.get(bad), nullptr) << c.name << " " << bad;
    }
}

TEST(WorldTablesTest, PartsAnswerTheirKindsInTheWorldsOrder)
{
    const CWorldElement* parts[] = {
        static_cast<CWorldElement*>(GetWorld()), GetFleetElement(), GetMobileShipElement(), GetItemElement(),
        GetPersonElement(), GetTownElement(), GetRemainsElement(), GetForceElement(), GetShipTypeElement(),
        GetShipElement(), GetCultureElement(), GetSchemeElement(), GetTradingItemElement(), GetVillageElement(),
        GetRequestElement(),
    };
    // Runs parallel to parts, so a new part needs an entry at the same place in both arrays and a
    // larger loop bound. The kinds don't follow that order: the item part stands fourth and
    // answers 2, the person part after it answers 1.
    const int kinds[] = {0, 6, 7, 2, 1, 4, 5, 3, 9, 8, 10, 11, 12, 13, 14};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(parts[i]->GetKind(), kinds[i]) << i;
    // The names are EUC-KR text, two bytes to a syllable, so they are written as escapes and
    // compared byte by byte, whatever encoding this source is saved in.
    EXPECT_STREQ(GetWorld()->GetName(), "\xBC\xBC\xB0\xE8"); // 세계
    EXPECT_STREQ(GetTownElement()->GetAdman()->GetName(), "\xC0\xFC\xB5\xB5\xBB\xE7"); // 전도사
}

TEST(WorldTablesTest, PersonLookupsReachThePlayersPerson)
{
    // g_hero decides which person index stands for the player. It is a global that other tests
    // read too, so the test puts it back to 0 at its end.
    g_hero = 3;
    CPersonElement* persons = GetPersonElement();
    CPerson* player = persons->GetPlayerPerson();
    EXPECT_EQ(persons->GetPerson(3), player);
    // Index 243 reaches the player whoever the hero is, while index 3 does so only because g_hero
    // is 3. Index 242 is still an ordinary person with its own index.
    EXPECT_EQ(persons->GetPerson(243), player);
    EXPECT_NE(persons->GetPerson(4), player);
    EXPECT_EQ(player->GetIndex(), 3);
    EXPECT_EQ(player->GetClassId(), kClassPlayerPerson);
    EXPECT_EQ(persons->GetPerson(242)->GetIndex(), 242);
    EXPECT_EQ(GetHero(), 3);
    EXPECT_FALSE(IsPrizeShipHero());
    g_hero = 4;
    EXPECT_TRUE(IsPrizeShipHero());
    g_hero = 0;
}

TEST(ObjectHandleTest, MakingHandles)
{
    // Each row is class, index and expected handle. The class goes in the top byte and the index
    // in the low 24 bits, so class 1 with index 242 (0xF2) gives 0x010000F2. Class 0 takes 12345
    // as it is, while the other classes shown refuse an index past their table with -1. Index
    // 0x1000000 needs a 25th bit and would turn class 6 into class 7.
    const int cases[][3] = {
        {1, 243, -1},         {1, 242, 0x010000F2}, {2, 5, 0x02000005},  {0, 12345, 12345},
        {21, 0, -1},          {-1, 0, -1},          {5, 97, -1},         {5, 96, 0x05000060},
        {14, 19, 0x0E000013}, {14, 20, -1},         {16, 7, 0x10000007}, {20, 70, -1},
        {3, -1, -1},          {6, 0x1000000, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeObjectHandle(c[0], c[1]), c[2]) << c[0] << ":" << c[1];
}

TEST(ObjectHandleTest, ResolvingHandles)
{
    g_hero = 2;
    EXPECT_EQ(GetObjectByHandle(-1), nullptr);
    EXPECT_EQ(GetObjectByHandle(int32_t(21u << 24)), nullptr);
    // 0xFF in the top byte makes the handle negative without being -1, so testing for -1 alone
    // would not stop it.
    EXPECT_EQ(GetObjectByHandle(int32_t(0xFFu << 24 | 3)), nullptr);
    CObject* player = GetPersonElement()->GetPlayerPerson();
    // A class 2 handle reaches the player whatever its index: 5 resolves here although g_hero is
    // 2. A class 1 handle gets there only through the hero's own index or 243.
    EXPECT_EQ(GetObjectByHandle(MakeObjectHandle(2, 5)), player);
    EXPECT_EQ(GetObjectByHandle(MakeObjectHandle(1, 2)), player);
    // Put together by hand, because MakeObjectHandle refuses person 243 and would pass on -1. The
    // out-of-range handles below are built the same way, so that the resolver's own bounds are
    // what is tested.
    EXPECT_EQ(GetObjectByHandle(1 << 24 | 243), player);
    // Indexes from outside their tables resolve to nothing.
    EXPECT_EQ(GetObjectByHandle(1 << 24 | 244), nullptr);
    EXPECT_EQ(GetObjectByHandle(5 << 24 | 200), nullptr);
    EXPECT_EQ(GetObjectByHandle(19 << 24 | 24), nullptr);
    EXPECT_EQ(GetObjectByHandle(14 << 24 | 0xFFFFFF), nullptr);
    // The event system is the host's to answer.
    CTestWorldHost host;
    // Class 16 has no table behind it. The answer is null until the host is given an object, then
    // exactly that pointer, so any object will do for the check.
    EXPECT_EQ(GetObjectByHandle(MakeObjectHandle(16, 0)), nullptr);
    host.eventObject = GetWorld();
    EXPECT_EQ(GetObjectByHandle(MakeObjectHandle(16, 0)), GetWorld());
    // A record's own class and index make a handle back to it.
    CObject* records[] = {
        GetWorld(), GetFleetElement()->GetFleet(68), GetMobileShipElement()->GetShip(19), GetItemElement()->GetItem(207),
        GetPersonElement()->GetPerson(242), GetTownElement()->GetTown(96), GetTownElement()->GetAdman(),
        GetRemainsElement()->GetRemains(24), GetForceElement()->GetForce(24), GetForceElement()->GetForceFailure(6),
        GetForceElement()->GetBattleResult(4), GetShipTypeElement()->GetShipType(38), GetShipElement()->GetShip(206),
        GetCultureElement()->GetCulture(20), GetSchemeElement()->GetScheme(23),
        GetTradingItemElement()->GetTradingItem(104), GetVillageElement()->GetVillage(23),
        GetRequestElement()->GetRequest(69), GetFleetElement()->GetPlayerFleetData(), player,
    };
    // Most of these records are the last of their table, where a bound that is one too small would
    // show. Fleet 68 has class 8, so its handle is 0x08000044 and must lead back to the same
    // pointer.
    for (CObject* r : records)
        EXPECT_EQ(GetObjectByHandle(MakeObjectHandle(r->GetClassId(), r->GetIndex())), r) << r->GetClassId();
    g_hero = 0;
}

TEST(ObjectHandleTest, ClassNumbersCountThePlayersPersonAsAClass)
{
    // From the item on, each class is one past where it would stand without
    // class 2.
    const struct {
        // Written as plain numbers and not as the class constants, so that renumbering the
        // constants fails here.
        int number;
        CObject* record;
    } cases[] = {
        {3, GetItemElement()->GetItem(0)},          {4, GetForceElement()->GetForce(0)},
        {5, GetTownElement()->GetTown(0)},          {6, GetTownElement()->GetAdman()},
        {7, GetRemainsElement()->GetRemains(0)},    {8, GetFleetElement()->GetFleet(0)},
        {9, GetShipElement()->GetShip(0)},          {10, GetShipTypeElement()->GetShipType(0)},
        {11, GetFleetElement()->GetPlayerFleetData()}, {12, GetCultureElement()->GetCulture(0)},
        {13, GetSchemeElement()->GetScheme(0)},     {14, GetMobileShipElement()->GetShip(0)},
        {15, GetForceElement()->GetForceFailure(0)}, {17, GetTradingItemElement()->GetTradingItem(0)},
        {18, GetForceElement()->GetBattleResult(0)}, {19, GetVillageElement()->GetVillage(0)},
        {20, GetRequestElement()->GetRequest(0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record->GetClassId(), c.number);
        // The shift alone makes a handle with index 0, which is why each record is the first of
        // its table or a single object. MakeObjectHandle is left out, so the bit layout itself is
        // checked.
        EXPECT_EQ(GetObjectByHandle(c.number << 24), c.record) << c.number;
    }
}

TEST(LocatorIdTest, MakingAndResolvingIds)
{
    // Each row is kind, index and expected id, packed like an object handle but with its own
    // numbering: town 96 is plain 96 here and 0x05000060 as a handle, so the two must not be
    // mixed. Kind 5 accepts 1000, far past the village table, while kinds 0 to 4 refuse the first
    // index past their end.
    const int cases[][3] = {
        {0, 96, 96},  {0, 97, -1},   {1, 68, 0x01000044}, {1, 69, -1},         {2, 207, 0x020000CF},
        {2, 208, -1}, {3, 19, 0x03000013}, {3, 20, -1},   {4, 163, 0x040000A3}, {4, 164, -1},
        {5, 1000, 0x050003E8}, {6, 0, -1}, {-1, 0, -1},   {0, -1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeLocatorId(c[0], c[1]), c[2]) << c[0] << ":" << c[1];
    InitJunctions();
    EXPECT_EQ(GetLocatorById(-1), nullptr);
    EXPECT_EQ(GetLocatorById(MakeLocatorId(5, 3)), nullptr); // villages are not resolved
    // Built by hand again, since MakeLocatorId would turn these indexes into -1 and the resolver's
    // bounds would go untested.
    EXPECT_EQ(GetLocatorById(0 << 24 | 97), nullptr);
    EXPECT_EQ(GetLocatorById(4 << 24 | 164), nullptr);
    EXPECT_EQ(GetLocatorById(3 << 24 | 20), nullptr);
    EXPECT_EQ(GetLocatorById(2 << 24 | 0xFFFFFF), nullptr);
    EXPECT_EQ(GetLocatorById(MakeLocatorId(0, 5)), GetTownElement()->GetTown(5));
    EXPECT_EQ(GetLocatorById(MakeLocatorId(1, 68)), GetFleetElement()->GetFleet(68));
    EXPECT_EQ(GetLocatorById(MakeLocatorId(2, 0)), GetItemElement()->GetItem(0));
    CLocator* junction = GetLocatorById(MakeLocatorId(4, 0));
    // An assertion that ends the test, because the lines below read through this pointer.
    ASSERT_EQ(junction, GetJunction(0));
    EXPECT_EQ(junction->GetPosition(), (SWorldPos{19352, 4296}));
    EXPECT_EQ(GetJunction(163)->GetPosition(), (SWorldPos{13080, 8728}));
    EXPECT_EQ(junction->GetLocatorId(), MakeLocatorId(4, 0));
    int distance = 0;
    EXPECT_EQ(GetLocatorProximity(*GetJunction(0), *GetJunction(1), &distance), 3); // 96 across, 192 down
    // The root of 96² + 192² = 46080 is about 214.7, and the fraction is dropped.
    EXPECT_EQ(distance, 214);
    CMobileShip* ship = GetMobileShipElement()->GetShip(7);
    // A ship's own coordinates are 128 times finer than world positions. 128 * 300 + 127 is the
    // last value that still belongs to 300, so rounding to the nearest would give 301 and fail.
    ship->x = 128 * 300 + 127;
    ship->y = 128 * 40;
    EXPECT_EQ(ship->GetPosition(), (SWorldPos{300, 40}));
    EXPECT_EQ(ship->GetLocatorId(), MakeLocatorId(3, 7));
    EXPECT_EQ(GetTownElement()->GetTown(96)->GetLocatorId(), MakeLocatorId(0, 96));
    // A village does make an id of its own, even though GetLocatorById gives null for kind 5.
    EXPECT_EQ(GetVillageElement()->GetVillage(23)->GetLocatorId(), MakeLocatorId(5, 23));
}

TEST(VillageTest, TableRectanglesAndDiscovery)
{
    InitVillages();
    CVillageElement* villages = GetVillageElement();
    CVillage* churchill = villages->GetVillage(3);
    EXPECT_STREQ(churchill->GetName(), "\xC3\xB3\xC4\xA5"); // 처칠
    EXPECT_EQ(churchill->GetPosition(), (SWorldPos{9584, 3472}));
    EXPECT_EQ(churchill->GetRegion(), 6);
    EXPECT_EQ(churchill->GetWorth(), 9);
    EXPECT_EQ(churchill->GetClassId(), kClassVillage);
    EXPECT_EQ(churchill->GetMaxNameLength(), 16);
    SWorldPos corner, size;
    EXPECT_EQ(churchill->GetMapArea(0, &corner, &size), 1);
    // The rectangle is a corner and a size, not two corners, in steps of 16 world units. Here x
    // runs from 8608 for 4512 and y from 0 for 4352, which holds the village's own position of
    // 9584, 3472.
    EXPECT_EQ(corner, (SWorldPos{538 * 16, 0}));
    EXPECT_EQ(size, (SWorldPos{282 * 16, 272 * 16}));
    // Village 3 has no second area, village 14 has one. The return value tells them apart, so it
    // has to be checked before corner and size are used.
    EXPECT_EQ(churchill->GetMapArea(1, &corner, &size), 0);
    EXPECT_EQ(churchill->GetMapArea(2, &corner, &size), 0);
    EXPECT_EQ(villages->GetVillage(14)->GetMapArea(1, &corner, &size), 1);
    EXPECT_EQ(corner, (SWorldPos{254 * 16, 325 * 16}));
    EXPECT_EQ(size, (SWorldPos{186 * 16, 331 * 16}));

    // Every bit is set first, so the zero below can only come from InitNewGame.
    villages->discovered = 0xFFFFFFFF;
    g_world.InitNewGame(SGameSeed{});
    EXPECT_EQ(villages->discovered, 0u);
    villages->GetVillage(23)->SetDiscovered(1);
    // One bit for each village, at its index.
    EXPECT_EQ(villages->discovered, 1u << 23);
    EXPECT_EQ(villages->GetVillage(23)->IsDiscovered(), 1);
    EXPECT_EQ(villages->GetVillage(22)->IsDiscovered(), 0);
    // Bit 24 would fit the 32-bit mask but belongs to no village, and shifting by -1 is undefined
    // in C++. Both calls must leave the mask as it was.
    villages->SetDiscoveredBit(24, 1);
    villages->SetDiscoveredBit(-1, 1);
    EXPECT_EQ(villages->discovered, 1u << 23);
    EXPECT_EQ(villages->IsDiscoveredBit(31), 0);
    villages->GetVillage(23)->SetDiscovered(0);
    EXPECT_EQ(villages->discovered, 0u);
}

} // namespace

namespace {

TEST(JunctionTest, TableBoundsAndIds)
{
    InitJunctions();
    EXPECT_EQ(GetJunction(164), nullptr);
    EXPECT_EQ(GetJunction(-1), nullptr);
    EXPECT_EQ(GetJunction(0)->GetPosition(), (SWorldPos{19352, 4296}));
    EXPECT_EQ(GetJunction(1)->GetPosition(), (SWorldPos{19448, 4488}));
    EXPECT_EQ(GetJunction(163)->GetPosition(), (SWorldPos{13080, 8728}));
    // Goes through the whole table: each position lies inside the checked bounds, the three
    // position getters agree, and the id leads back to the same record. Junction 163, for
    // instance, has id 0x040000A3.
    for (int j = 0; j < kJunctionCount; ++j) {
        const SJunction* junction = GetJunction(j);
        SWorldPos p = junction->GetPosition();
        EXPECT_TRUE(p.x >= 0 && p.x < 40000 && p.y >= 0 && p.y < 20000) << j;
        EXPECT_EQ(junction->GetAnchorPosition(), p);
        EXPECT_EQ(junction->GetExactPosition(), p);
        EXPECT_EQ(junction->GetLocatorId(), MakeLocatorId(kLocatorJunction, j));
        EXPECT_EQ(GetLocatorById(junction->GetLocatorId()), junction);
    }
}

} // namespace
