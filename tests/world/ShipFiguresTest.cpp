// The figures computed on every ship: sails, oars, crew, durability, guns and
// valuation; the cannon and cabin-kind tables; ship references.
#include "world/CMobileShipElement.h"
#include "world/CShipElement.h"
#include "world/CWorld.h"
#include "world/SCabinKind.h"
#include "world/SCannonType.h"
#include "world/SGameSeed.h"
#include "world/ShipReference.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

// Checks the figures the world computes for its ships against values written out by hand, then the
// cannon and cabin tables and the numbers by which ships are referred to. The ship tests start
// from a new game, read built-in ships by their index and remodel a copy where a rig or fitting
// has to change. Fixed records and mobile ships answer through the same base, CShipObject, so both
// are asked the same questions. Empty ships, bad indices and changes beyond a limit are tried
// beside the ordinary cases.
CShip* Ship(int i) { return GetShipElement()->GetShip(i); }

// A pool ship copied from a built-in one, to be remodelled by the test.
CShip* CopyOf(int source)
{
    // The copy always goes into record 50, so a second call within a test overwrites the first
    // ship, and earlier pointers then show the new one.
    CShip* s = Ship(50);
    EXPECT_EQ(s->InitFromShip(source, kNoTown), 1);
    return s;
}

// The world is global and the tests change its ships. It is built anew before each test, and again
// afterwards so that no remodelled ship reaches tests elsewhere.
class ShipFiguresTest : public ::testing::Test {
protected:
    void SetUp() override { g_world.InitNewGame(SGameSeed{}); }
    void TearDown() override { g_world.InitNewGame(SGameSeed{}); }
};

// Worked out from the ship-type and built-in ship tables by hand's rules.
TEST_F(ShipFiguresTest, BuiltInShipsAnswerTheirTablesFigures)
{
    // Two columns follow from others in every row, which helps when adding one. Sailing is the sum
    // of the four sail figures divided by 8 and rounded down: ship 103 has 20 + 46 + 60 = 126,
    // giving 15. The crew is halfway between required and max, rounded down: (19 + 44) / 2 = 31.
    struct Row {
        int ship;
        int maxDurability, squarePower, squareBonus, lateenPower, lateenBonus, sailing, rowing;
        int required, max, firepower, guns, valuation, crew;
    } rows[] = {
        {100, 30, 56, 0, 0, 0, 7, 0, 6, 21, 1, 2, 750, 13},
        {101, 25, 0, 0, 64, 48, 14, 0, 9, 24, 1, 2, 1300, 16},
        {102, 25, 0, 35, 64, 0, 12, 0, 9, 24, 1, 2, 1300, 16},
        {103, 50, 20, 46, 60, 0, 15, 0, 19, 44, 2, 2, 6700, 31},
        {104, 60, 70, 55, 0, 38, 20, 0, 66, 176, 8, 24, 34300, 121},
        {105, 70, 92, 61, 0, 44, 24, 0, 67, 92, 21, 48, 20600, 79},
        {106, 80, 86, 55, 0, 38, 22, 0, 89, 259, 28, 54, 57700, 174},
        {107, 55, 92, 61, 0, 44, 24, 0, 27, 52, 3, 2, 12000, 39},
        {108, 70, 86, 55, 0, 38, 22, 0, 87, 197, 28, 48, 45800, 142},
        {109, 40, 24, 0, 64, 0, 11, 0, 8, 23, 2, 2, 2200, 15},
        {110, 60, 20, 11, 60, 44, 16, 0, 19, 44, 3, 2, 9900, 31},
        {111, 60, 20, 46, 60, 20, 18, 0, 20, 45, 3, 2, 10000, 32},
        {112, 60, 76, 46, 28, 20, 21, 0, 21, 46, 3, 2, 10100, 33},
        {113, 50, 24, 50, 64, 24, 20, 0, 34, 49, 8, 24, 4050, 41},
        {114, 75, 92, 61, 28, 68, 31, 0, 69, 154, 21, 48, 22300, 111},
        {115, 90, 70, 55, 46, 62, 29, 0, 114, 284, 50, 78, 135300, 199},
        {116, 85, 14, 20, 78, 86, 24, 0, 90, 140, 35, 48, 78700, 115},
        {117, 85, 14, 55, 78, 62, 26, 0, 91, 141, 35, 48, 78800, 116},
        {118, 85, 70, 55, 46, 62, 29, 0, 92, 142, 35, 48, 78900, 117},
        {119, 85, 70, 90, 46, 38, 30, 0, 93, 143, 35, 48, 79000, 118},
        {120, 40, 0, 0, 64, 0, 8, 3, 46, 61, 2, 2, 1200, 53},
        {121, 65, 0, 0, 60, 0, 7, 2, 70, 155, 12, 24, 6100, 112},
        {122, 80, 0, 0, 54, 38, 11, 2, 130, 300, 16, 24, 25000, 215},
        {123, 60, 0, 0, 54, 86, 17, 2, 164, 334, 35, 60, 68800, 249},
        {124, 30, 0, 0, 64, 48, 14, 0, 9, 24, 1, 2, 1000, 16},
        {125, 50, 0, 0, 60, 92, 19, 0, 40, 125, 8, 24, 9000, 82},
        {126, 70, 0, 0, 54, 86, 17, 0, 80, 250, 21, 48, 43300, 165},
        {127, 30, 56, 0, 0, 0, 7, 0, 6, 21, 1, 2, 850, 13},
        {128, 50, 0, 31, 60, 0, 11, 0, 15, 100, 2, 2, 7500, 57},
        {129, 80, 46, 25, 0, 38, 13, 0, 60, 290, 16, 24, 37000, 175},
        {130, 25, 56, 0, 0, 0, 7, 3, 46, 61, 1, 2, 700, 53},
        {131, 45, 52, 0, 0, 0, 6, 2, 50, 75, 2, 2, 5000, 62},
        {132, 65, 0, 25, 54, 0, 9, 2, 110, 160, 3, 2, 14200, 135},
        {133, 110, 45, 0, 0, 0, 5, 2, 144, 314, 35, 60, 94800, 229},
        {187, 70, 0, 0, 49, 81, 16, 2, 204, 494, 65, 108, 215800, 349}, // crew above 255
        {202, 800, 0, 0, 0, 0, 0, 0, 10, 60, 1, 2, 100, 35},
        {205, 999, 0, 0, 0, 0, 0, 0, 10, 60, 1, 2, 100, 35},
        {206, 400, 82, 51, 0, 58, 23, 0, 132, 422, 26, 108, 44200, 277},
    };
    for (const Row& r : rows) {
        const CShip* s = Ship(r.ship);
        SCOPED_TRACE(r.ship);
        EXPECT_EQ(s->GetMaxDurability(), r.maxDurability);
        // A built-in ship starts undamaged, so its durability equals the maximum.
        EXPECT_EQ(s->GetDurability(), r.maxDurability);
        EXPECT_EQ(s->GetSquareSailPower(), r.squarePower);
        EXPECT_EQ(s->GetSquareSailBonus(), r.squareBonus);
        EXPECT_EQ(s->GetLateenSailPower(), r.lateenPower);
        EXPECT_EQ(s->GetLateenSailBonus(), r.lateenBonus);
        EXPECT_EQ(s->GetSailingPower(), r.sailing);
        EXPECT_EQ(s->GetRowingSpeed(), r.rowing);
        EXPECT_EQ(s->GetRequiredCrew(), r.required);
        EXPECT_EQ(s->GetMaxCrew(), r.max);
        EXPECT_EQ(s->GetFirepower(), r.firepower);
        EXPECT_EQ(s->GetGunCount(), r.guns);
        EXPECT_EQ(s->GetPrice(), r.valuation);
        EXPECT_EQ(s->GetCrew(), r.crew);
    }
    // The galleon's parts.
    const CShip* galleon = Ship(106);
    EXPECT_EQ(galleon->GetSizeClass(), 2);
    EXPECT_EQ(galleon->GetHullDrag(), 10);
    EXPECT_EQ(galleon->GetSailCrew(), 37);
    EXPECT_EQ(galleon->GetGunCrew(), 42);
    EXPECT_EQ(galleon->GetQuartersCapacity(), 120);
    EXPECT_EQ(galleon->GetDeckFactor(), 7);
    // The guns sell for half of what the same two decks of them cost new, 9000 against 18000.
    EXPECT_EQ(galleon->GetGunResaleValue(), 9000);
    EXPECT_EQ(GetGunPrice(galleon->GetGunType(), 2, 0), 18000);
    EXPECT_EQ(galleon->GetBowFitting(), kFittingSpritsail);
    EXPECT_EQ(galleon->GetSternFitting(), kFittingSternGun);
    // The ghost ship carries a spritsail and a bow gun: the spritsail shows,
    // both count.
    EXPECT_EQ(Ship(206)->GetBowFitting(), kFittingSpritsail);
    EXPECT_EQ(Ship(206)->GetSternFitting(), kFittingSternGun);
    EXPECT_EQ(Ship(179)->GetSternFitting(), kFittingJiggerSpanker);
    EXPECT_EQ(Ship(146)->GetBowFitting(), kFittingBowGun); // no spritsail
    EXPECT_EQ(Ship(100)->GetBowFitting(), kNoFitting);
}

TEST_F(ShipFiguresTest, RigAndFittingsEdgeCases)
{
    // Every mast taken down: no sail power and no mast crew; a spritsail
    // and a jigger spanker still drive and still need their hands.
    CShip* s = CopyOf(106);
    // The spritsail has to go as well as the masts, because it drives on its own and needs a hand.
    for (int m = 0; m < 3; ++m)
        s->SetMast(m, 0);
    s->SetFitting(kFittingSpritsail, 0);
    EXPECT_EQ(s->CountMasts(), 0);
    EXPECT_EQ(s->GetSquareSailPower(), 0);
    EXPECT_EQ(s->GetSquareSailBonus(), 0);
    EXPECT_EQ(s->GetLateenSailPower(), 0);
    EXPECT_EQ(s->GetLateenSailBonus(), 0);
    EXPECT_EQ(s->GetSailingPower(), 0);
    EXPECT_EQ(s->GetSailCrew(), 0);
    s->SetFitting(kFittingSpritsail, 1)->SetFitting(kFittingJiggerSpanker, 1);
    // The 10 taken off is the hull's drag, which counts once against the square sails and once
    // against the lateen ones: 16 - 10 = 6 and 24 - 10 = 14. The bonuses add nothing here, so the
    // sailing power is 20 / 8, rounded down to 2.
    EXPECT_EQ(s->GetSquareSailPower(), 8 * 2 - 10);
    EXPECT_EQ(s->GetLateenSailPower(), 8 * 3 - 10);
    EXPECT_EQ(s->GetSailingPower(), 20 / 8);
    EXPECT_EQ(s->GetSailCrew(), 1 + 4);

    // A square mast with a stay sail drives fore-and-aft; a lateen mast with
    // a top sail drives square.
    s->SetMast(0, kMastPresent);
    // Either rig can feed both figures. The extra sail gives the smaller part, 4 beside 7 for the
    // stay sail and 3 beside 8 for the top sail. The stay sail is taken off before the second
    // pair, so that the top sail is measured alone.
    s->SetSquareRigged(0, 1);
    s->SetStaySail(0, 1);
    EXPECT_EQ(s->GetLateenPowerOfMast(0), 4);
    EXPECT_EQ(s->GetSquarePowerOfMast(0), 7);
    s->SetSquareRigged(0, 0);
    s->SetStaySail(0, 0);
    s->SetTopSail(0, 1);
    EXPECT_EQ(s->GetSquarePowerOfMast(0), 3);
    EXPECT_EQ(s->GetLateenPowerOfMast(0), 8);
    EXPECT_EQ(s->IsSquareRigged(0), 0);
    EXPECT_EQ(s->HasTopSail(0), 1);

    // Heavy drag never drives a sail figure below 0: a large hull with
    // both armour and both holds (drag 16) and no main mast.
    s->SetFitting(kFittingSpritsail, 0)->SetFitting(kFittingJiggerSpanker, 0);
    // The four fittings raise the drag from 10 to 16, more than the sails left on this ship can
    // make up for, and both sums stop at 0.
    for (int bit : {kFittingArmour1, kFittingArmour2, kFittingHold1, kFittingHold2})
        s->SetFitting(bit, 1);
    EXPECT_EQ(s->GetHullDrag(), 16);
    EXPECT_EQ(s->GetSquareSailPower(), 0);
    EXPECT_EQ(s->GetLateenSailPower(), 0);
    EXPECT_EQ(s->GetMaxDurability(), 80 + 2 * 10);

    // No gun decks and no bow or stern gun: two guns are still shown.
    s->InitFromShip(100, kNoTown);
    EXPECT_EQ(s->CountCabins(kCabinGunDeck), 0);
    EXPECT_EQ(s->GetGunCount(), 2);
    s->SetFitting(kFittingBowGun, 1)->SetFitting(kFittingSternGun, 1);
    // The two guns shown at the least stay in the count, and the bow and stern guns add 6 each: 2
    // + 6 + 6 = 14.
    EXPECT_EQ(s->GetGunCount(), 14);
    EXPECT_EQ(s->GetGunCrew(), 4);
    // Bit 15 is no fitting: SetFitting leaves it alone.
    s->SetFitting(15, 1);
    // The prize mark would show a write to bit 15, so it must still be unset.
    EXPECT_FALSE(s->IsPrize());
}

TEST_F(ShipFiguresTest, FigureheadsAndClampedChanges)
{
    CShip* s = CopyOf(106);
    // This figurehead lifts the maximum from 80 to 90 but leaves the durability alone; the repair
    // below then stops at the new limit.
    s->SetFigurehead(3);
    EXPECT_EQ(s->GetMaxDurability(), 90);
    s->AddDurability(100);
    EXPECT_EQ(s->GetDurability(), 90);
    // Taking a figurehead off hands back its item number, so that it can be stored again. With
    // none mounted, the answer is the empty slot.
    EXPECT_EQ(s->RemoveFigurehead(), 117); // figurehead 3 is item 117
    EXPECT_EQ(s->GetFigurehead(), kNoFigurehead);
    EXPECT_EQ(s->GetDurability(), 80); // lowered to the new maximum
    EXPECT_EQ(s->RemoveFigurehead(), kEmptyEquipmentSlot);

    s->SetFigurehead(4);
    // This figurehead adds 2 to the gun power of 4, and the firepower follows: deck factor 7 times
    // 6 is 42 instead of 28.
    EXPECT_EQ(s->GetGunPower(), 4 + 2);
    EXPECT_EQ(s->GetFirepower(), 7 * 6);

    // From 80 down to 1 and then to 0, to show that the last point can be lost too.
    s->AddDurability(-79);
    EXPECT_EQ(s->GetDurability(), 1);
    s->AddDurability(-1);
    EXPECT_EQ(s->GetDurability(), 0);
    // The crew of 174 is filled only up to the maximum of 259, and the loss of 300 stops at 0
    // instead of going negative.
    s->AddCrew(1000);
    EXPECT_EQ(s->GetCrew(), 259);
    s->AddCrew(-300);
    EXPECT_EQ(s->GetCrew(), 0);
}

TEST_F(ShipFiguresTest, AShipWithoutTypeAnswersNothing)
{
    // A free record and a mobile ship holding no ship: no size table is
    // read and nothing is divided by a crew unit of 0.
    const CShip* free = Ship(60);
    CMobileShip* empty = GetMobileShipElement()->GetShip(0);
    // The test rests on this slot being free, which a new game has to provide.
    ASSERT_FALSE(empty->IsInUse());
    // Both are asked through the shared base, so one list of answers holds for a record and for a
    // mobile ship.
    for (const CShipObject* s : {static_cast<const CShipObject*>(free), static_cast<const CShipObject*>(empty)}) {
        EXPECT_EQ(s->GetType(), kNoShipType);
        EXPECT_EQ(s->GetShipType(), nullptr);
        // Size class 4 stands for no size. Its crew unit is 0, as checked further down, so the
        // crew figures must answer before they divide by it.
        EXPECT_EQ(s->GetSizeClass(), 4);
        EXPECT_EQ(s->GetBaseDurability(), 0);
        EXPECT_EQ(s->GetMaxDurability(), 0);
        EXPECT_EQ(s->GetRowingSpeed(), 0);
        EXPECT_EQ(s->GetRequiredCrew(), 0);
        EXPECT_EQ(s->GetMaxCrew(), 0);
        EXPECT_EQ(s->GetSailingPower(), 0);
        EXPECT_EQ(s->GetFirepower(), 0);
        EXPECT_EQ(s->GetGunCount(), 0);
        EXPECT_EQ(s->GetPrice(), 0);
    }
    // Without a record behind it, the mobile ship answers with the "none" value of each kind, and
    // its name is an empty string rather than null, so callers can print it.
    EXPECT_EQ(empty->GetShipRecord(), nullptr);
    EXPECT_EQ(empty->GetMast(1), 0);
    EXPECT_EQ(empty->GetFittings(), 0);
    EXPECT_EQ(empty->GetCabin(5), kNoCabin);
    EXPECT_EQ(empty->GetGunType(), kNoGuns);
    EXPECT_EQ(empty->GetFigurehead(), kNoFigurehead);
    EXPECT_STREQ(empty->GetName(), "");
    EXPECT_EQ(GetCrewUnit(4), 0);
    EXPECT_EQ(GetCrewUnit(2), 10);
}

TEST_F(ShipFiguresTest, MobileShipsReadTheirRecordAndKeepTheirOwnDamage)
{
    CMobileShip* m = GetMobileShipElement()->GetShip(7);
    // Setting the index ties the mobile ship to record 106. Name, price and limits come from
    // there, while durability and crew are its own.
    m->ship = 106;
    m->durability = 30;
    m->crew = 100;
    EXPECT_EQ(m->GetShipObjectKind(), kShipObjectMobile);
    EXPECT_EQ(m->GetShipIndex(), 106);
    EXPECT_EQ(m->GetShipRecord(), Ship(106));
    EXPECT_STREQ(m->GetName(), Ship(106)->GetName());
    EXPECT_EQ(m->GetMaxCrew(), 259);
    EXPECT_EQ(m->GetPrice(), 57700);
    // 30 - 40 stops at 0, and 100 + 500 stops at 259, the maximum taken from the record.
    m->AddDurability(-40);
    m->AddCrew(500);
    EXPECT_EQ(m->durability, 0);
    EXPECT_EQ(m->crew, 259);
    EXPECT_EQ(Ship(106)->GetDurability(), 80); // the record is not touched
    // A reference carries the kind of ship in its top byte and the index below it: kind 1, ship 7.
    EXPECT_EQ(m->GetShipReference(), (1 << 24) + 7);
    m->Clear();
    EXPECT_FALSE(m->IsInUse());
}

TEST(CannonTest, TableRangesAndPrices)
{
    // The names are compared as raw bytes. The price2 column is the price new with two gun decks,
    // resale4 the resale value with four; the second is 4.5 times the first in each row, as with
    // 1800 and 8100.
    struct Row {
        int type;
        const char* name;
        int power, range, price2, resale4;
    } rows[] = {
        {0, "\xBC\xBC\xC0\xCC\xC4\xBF", 1, 70, 1800, 8100},
        {1, "\xC4\xB6\xB9\xF6\xB8\xB0", 2, 98, 9000, 40500},
        {2, "\xC6\xE4\xB5\xE5\xB7\xCE", 3, 70, 12600, 56700},
        {3, "\xC4\xB3\xB3\xED", 4, 70, 18000, 81000},
        {4, "\xC1\xDF\xC4\xB3\xB3\xED", 5, 70, 36000, 162000},
        {5, "\xC4\xB3\xB3\xEB\xB3\xD7\xC0\xCC\xB5\xE5", 5, 98, 45000, 202500},
    };
    for (const Row& r : rows) {
        const SCannonType* t = GetCannonTypeName(r.type);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->name, r.name);
        EXPECT_STREQ(reinterpret_cast<const char*>(t), r.name); // the row begins with its name
        EXPECT_EQ(GetGunPower(r.type), r.power);
        EXPECT_EQ(GetCannonRange(r.type), r.range);
        EXPECT_EQ(GetGunPrice(r.type, 2, 0), r.price2);
        EXPECT_EQ(GetGunPrice(r.type, 4, 1), r.resale4);
        // More than four gun decks cost as much as four.
        EXPECT_EQ(GetGunPrice(r.type, 9, 1), r.resale4);
        // Even without a gun deck the guns have a price, twenty of the row's units.
        EXPECT_EQ(GetGunPrice(r.type, 0, 0), t->priceUnit * 20);
        // Three gun decks multiply the power by 10, where the galleon's two give 7 and a ship
        // without any gives 1: three more for each deck.
        EXPECT_EQ(GetFirepowerOf(r.type, 3), r.power * 10);
    }
    // One value below the table, the two just past its end and one far outside; all must answer
    // null or 0 without reading a row.
    for (int none : {-1, 6, 7, 200}) {
        EXPECT_EQ(GetCannonTypeName(none), nullptr) << none;
        EXPECT_EQ(GetGunPower(none), 0) << none;
        EXPECT_EQ(GetCannonRange(none), 0) << none;
        EXPECT_EQ(GetGunPrice(none, 2, 0), 0) << none;
    }
}

TEST(CabinKindTest, PostsBothWaysAndWhoIsPosted)
{
    // Each post works in exactly one kind.
    for (int post = 0; post < 16; ++post) {
        // The answer 24 means no kind. The assertion catches it before the way back is checked, so
        // the two lookups must be inverses for all 16 posts.
        int kind = GetCabinKindOfPost(post);
        ASSERT_LT(kind, 24) << post;
        EXPECT_EQ(GetPostOfCabinKind(kind), post) << post;
    }
    EXPECT_EQ(GetCabinKindOfPost(5), 0);   // the sail master at the mast
    EXPECT_EQ(GetCabinKindOfPost(0), 5);   // the captain in his cabin
    EXPECT_EQ(GetCabinKindOfPost(15), 2);  // deck hands on deck
    for (int none : {-1, 16, 17, 99})
        EXPECT_EQ(GetCabinKindOfPost(none), 24) << none;
    // Kinds without a post answer 17, which is itself no valid post: given to GetCabinKindOfPost
    // it yields 24.
    EXPECT_EQ(GetPostOfCabinKind(10), 17);
    EXPECT_EQ(GetPostOfCabinKind(24), 17);

    const int unstaffed[] = {9, 10, 11, 21, 22, 24};
    // The loop runs on to 24, the value for no cabin, which must count as unstaffed. Kind 23
    // counts as staffed here although GetCabinKind has no row for it, so a caller cannot take a
    // staffed kind as proof of a row.
    for (int kind = 0; kind <= 24; ++kind) {
        bool expected = std::find(std::begin(unstaffed), std::end(unstaffed), kind) == std::end(unstaffed);
        EXPECT_EQ(IsStaffedCabinKind(kind), expected ? 1 : 0) << kind;
    }
    EXPECT_EQ(GetCabinKind(22)->ability, 11);
    EXPECT_EQ(GetCabinKind(23), nullptr);
    EXPECT_EQ(GetCabinKind(-1), nullptr);
    // The three command cabins are the first three; any other number tried here answers 32.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GetCommandCabin(i), i);
    EXPECT_EQ(GetCommandCabin(3), 32);
    EXPECT_EQ(GetCommandCabin(-1), 32);
}

TEST(ShipReferenceTest, MakingAndResolving)
{
    // This test has no fixture, so it sets up the world itself before resolving references to
    // ships in it.
    g_world.InitNewGame(SGameSeed{});
    // There are 20 mobile ships and 207 records, so 20 and 207 are the first indices refused,
    // while 19 and 206 are the last that resolve.
    EXPECT_EQ(MakeShipReference(1, 20), -1);
    EXPECT_EQ(MakeShipReference(0, 206), 206);
    EXPECT_EQ(MakeShipReference(1, 5), (1 << 24) + 5);
    EXPECT_EQ(MakeShipReference(0, 207), -1);
    EXPECT_EQ(MakeShipReference(0, -1), -1);
    EXPECT_EQ(MakeShipReference(1, -1), -1);
    EXPECT_EQ(MakeShipReference(2, 5), (2 << 24) + 5); // unchecked, names nothing

    EXPECT_EQ(ResolveShipReference(206), Ship(206));
    EXPECT_EQ(ResolveShipReference(MakeShipReference(1, 19)), GetMobileShipElement()->GetShip(19));
    // Resolving must check the kind as well as the index. The last value has the usable index 1
    // under a top byte of 0xFF and is negative as a signed number; looking at the low bits alone
    // would wrongly find a ship.
    for (int32_t none : {-1, 207, (1 << 24) + 20, (2 << 24) + 5, int32_t(0xFF000001u)})
        EXPECT_EQ(ResolveShipReference(none), nullptr) << none;
    EXPECT_EQ(Ship(42)->GetShipReference(), 42);
    EXPECT_EQ(ResolveShipReference(Ship(42)->GetShipReference()), Ship(42));
    EXPECT_EQ(Ship(42)->GetShipObjectKind(), kShipObjectRecord);
    EXPECT_EQ(Ship(42)->GetShipIndex(), 42);
}

} // namespace
