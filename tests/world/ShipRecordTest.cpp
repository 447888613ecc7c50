// Ship records: copying, clearing, cargo, prizes, names, the lookups with
// their none-results, the 88-byte save and the side pictures.
#include "engine/CSurface.h"
#include "tests/support/TempFolder.h"
#include "tests/world/TestWorldHost.h"
#include "tools/sample/ShipPictures.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTradingItemElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SCannonType.h"
#include "world/SGameSeed.h"
#include "world/save/CSaveDataFile.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <vector>

namespace {

CShip* Ship(int i) { return GetShipElement()->GetShip(i); }
CShipElement* Ships() { return GetShipElement(); }

void ExpectEmptySlot(const SCargoEntry* c)
{
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->goods, kNoGoods);
    EXPECT_EQ(c->grade, 1);
    EXPECT_EQ(c->price, 0);
}

class ShipRecordTest : public ::testing::Test {
protected:
    CTestWorldHost m_worldHost; // rules that tell or ask find a host
    void SetUp() override
    {
        m_systemData = g_systemData;
        g_world.InitNewGame(SGameSeed{});
    }
    void TearDown() override
    {
        g_world.InitNewGame(SGameSeed{});
        g_systemData = m_systemData;
    }

private:
    SSystemData m_systemData;
};

TEST_F(ShipRecordTest, ANewShipIsACleanCopyOfItsSource)
{
    // The record held another ship with a captain, a figurehead, stores,
    // crew, cargo and a prize mark before.
    CShip* s = Ship(3);
    ASSERT_EQ(s->InitFromShip(187, 7), 1);
    s->SetCaptain(30);
    s->SetFigurehead(2);
    s->SetWater(50);
    s->SetFood(60);
    s->SetCrew(100);
    s->PutCargo(0, 12, 4, 900);
    s->PutCargo(3, 5, 2, 300);
    s->SetPrizeMark(1);
    ASSERT_EQ(Ship(40)->InitFromShip(106, kNoTown), 1);
    Ship(40)->SetPrizeMark(1);

    ASSERT_EQ(s->InitFromShip(40, 5), 1);
    EXPECT_STREQ(s->GetName(), "\xB0\xB6\xB8\xAE\xBF\xC2"); // 갤리온, the type's name
    EXPECT_EQ(s->GetType(), 6);
    EXPECT_EQ(s->GetCaptainIndex(), kNoPerson);
    EXPECT_EQ(s->GetFigurehead(), kNoFigurehead);
    EXPECT_EQ(s->GetWater(), 0);
    EXPECT_EQ(s->GetFood(), 0);
    EXPECT_EQ(s->GetCrew(), 0);
    EXPECT_EQ(s->GetDurability(), 80);
    EXPECT_EQ(s->GetDockTown(), 5);
    EXPECT_EQ(s->GetFittings(), 0x0081);
    EXPECT_FALSE(s->IsPrize()); // the source's mark stays with the source
    EXPECT_EQ(s->CountCargo(), 0);
    for (int slot = 0; slot < kShipCargoSlots; ++slot)
        ExpectEmptySlot(s->GetCargo(slot)); // grade and price too, not only the goods
    for (int c = 0; c < 31; ++c)
        EXPECT_EQ(s->GetCabin(c), Ship(106)->GetCabin(c)) << c;
    EXPECT_EQ(Ships()->GetCopiedFrom(3), 40);
    EXPECT_EQ(Ships()->GetCopiedFrom(8), kNoShip); // only records 0-7 remember

    // A record is no copy of itself or of a record outside the table.
    EXPECT_EQ(s->InitFromShip(3, 5), 0);
    EXPECT_EQ(s->InitFromShip(208, 5), 0);
    EXPECT_EQ(s->GetType(), 6);
}

TEST_F(ShipRecordTest, ClearingGivesTheFigureheadBackAndFreesTheRecord)
{
    CShip* s = Ship(3);
    s->InitFromShip(106, 5);
    s->SetFigurehead(5);
    EXPECT_EQ(s->GetFigureheadItem(), 119);
    CItem* item = GetItemElement()->GetItem(119);
    ASSERT_FALSE(item->IsHeldByPlayer());
    s->Clear();
    EXPECT_TRUE(item->IsHeldByPlayer());
    EXPECT_TRUE(g_systemData.IsItemObtained(119));
    EXPECT_EQ(item->GetHoldingTown(), kNoTown);
    EXPECT_FALSE(s->IsInUse());
    EXPECT_EQ(Ships()->GetCopiedFrom(3), kNoShip);
    EXPECT_EQ(Ships()->FindShipWithFigurehead(5), kNoShip);

    // A free record 0-7 still forgets its source.
    Ships()->SetCopiedFrom(4, 150);
    Ship(4)->Clear();
    EXPECT_EQ(Ships()->GetCopiedFrom(4), kNoShip);
    // Built-in ships are never cleared.
    Ship(150)->SetFigurehead(7);
    Ship(150)->Clear();
    EXPECT_TRUE(Ship(150)->IsInUse());
    EXPECT_EQ(Ship(150)->GetFigurehead(), 7);
    EXPECT_FALSE(GetItemElement()->GetItem(121)->IsHeldByPlayer());
}

TEST_F(ShipRecordTest, CargoPacksToTheFront)
{
    CShip* s = Ship(9);
    s->InitFromShip(104, kNoTown);
    s->PutCargo(1, 7, 3, 120);
    EXPECT_EQ(s->SetCargo(3, SCargoEntry{9, 5, 0}), 3);
    s->PutCargo(7, 1, 1, 1); // no such slot
    EXPECT_EQ(s->CountCargo(), 2);
    EXPECT_EQ(s->PackCargo(), 2);
    EXPECT_EQ(s->GetCargo(0)->goods, 7);
    EXPECT_EQ(s->GetCargo(0)->grade, 3);
    EXPECT_EQ(s->GetCargo(0)->price, 120);
    EXPECT_EQ(s->GetCargo(1)->goods, 9);
    for (int slot = 2; slot < kShipCargoSlots; ++slot)
        ExpectEmptySlot(s->GetCargo(slot));
    EXPECT_EQ(s->GetCargo(5), nullptr);
    EXPECT_EQ(s->PackCargo(), 2);

    // The goods in fashion at grade 1, bought, earn the star.
    GetTradingItemElement()->goodsInFashion = 7;
    EXPECT_FALSE(s->GetCargo(0)->IsFashionTopGrade()); // grade 3
    s->PutCargo(0, 7, 1, 120);
    EXPECT_TRUE(s->GetCargo(0)->IsFashionTopGrade());
    s->PutCargo(0, 7, 1, 0); // given, not bought
    EXPECT_FALSE(s->GetCargo(0)->IsFashionTopGrade());
    GetTradingItemElement()->goodsInFashion = kNoGoods;
    EXPECT_FALSE(s->GetCargo(4)->IsFashionTopGrade());
    EXPECT_STREQ(GetSupplyName(0), "\xB9\xB0");
    EXPECT_STREQ(GetSupplyName(1), "\xBD\xC4\xB7\xAE");
}

TEST_F(ShipRecordTest, NamesAreCutAtWholeCharacters)
{
    CShip* s = Ship(9);
    s->InitFromShip(104, kNoTown);
    // Ten double-byte characters: nine fit into 18 bytes.
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += "\xB0\xA1";
    s->SetName(ten.c_str());
    EXPECT_EQ(std::strlen(s->GetName()), 18u);
    // One single byte first: the ninth character would end at byte 19.
    s->SetName(("a" + ten).c_str());
    EXPECT_EQ(std::strlen(s->GetName()), 17u);
    s->SetName("Santa Maria");
    EXPECT_STREQ(s->GetName(), "Santa Maria");
    s->SetName(nullptr);
    EXPECT_STREQ(s->GetName(), "");
}

TEST_F(ShipRecordTest, LookupsAndTheirNoneResults)
{
    // The pool starts at 8: records 0-7 are never handed out.
    EXPECT_EQ(Ships()->FindFreeShip(), Ship(8));
    for (int i = 8; i < 100; ++i)
        Ship(i)->InitFromShip(100, kNoTown);
    EXPECT_EQ(Ships()->FindFreeShip(), nullptr);
    Ship(77)->Clear();
    EXPECT_EQ(Ships()->FindFreeShip(), Ship(77));
    for (int i = 8; i < 100; ++i)
        Ship(i)->Clear();

    Ship(2)->InitFromShip(106, 14);
    Ship(30)->InitFromShip(110, 14);
    Ship(31)->InitFromShip(110, 15);
    int docked[100];
    ASSERT_EQ(Ships()->ListDockedShips(docked, 14), 2);
    EXPECT_EQ(docked[0], 2);
    EXPECT_EQ(docked[1], 30);
    Ship(30)->Clear();
    EXPECT_EQ(Ships()->ListDockedShips(docked, 14), 1);
    EXPECT_EQ(Ships()->ListDockedShips(docked, kNoTown), 0);

    // Captains by the captain byte: a ship without one belongs to no
    // person, not even the stock sailor who speaks for it.
    Ship(31)->SetCaptain(44);
    EXPECT_EQ(Ships()->FindShipOfCaptain(44), 31);
    int sailor = Ship(2)->GetCaptain();
    EXPECT_EQ(sailor, GetFleetElement()->GetFleet(GetHero())->GetDefaultSpeaker());
    EXPECT_NE(sailor, kNoPerson);
    EXPECT_EQ(Ship(2)->GetCaptainPerson(), GetPersonElement()->GetPerson(sailor));
    EXPECT_EQ(Ships()->FindShipOfCaptain(sailor), kNoShip);
    EXPECT_EQ(Ships()->FindShipOfCaptain(kNoPerson), kNoShip);
    EXPECT_EQ(Ships()->FindShipOfCaptain(45), kNoShip);
    // The protagonist's own ship names his own record.
    Ship(2)->SetCaptain(GetHero());
    EXPECT_EQ(Ship(2)->GetCaptainPerson(), GetPersonElement()->GetPlayerPerson());

    // Figureheads on any ship in use, built-in ones too.
    Ship(150)->SetFigurehead(8);
    EXPECT_EQ(Ships()->FindShipWithFigurehead(8), 150);
    Ship(31)->SetFigurehead(8);
    EXPECT_EQ(Ships()->FindShipWithFigurehead(8), 31);
    EXPECT_EQ(Ships()->FindShipWithFigurehead(9), kNoShip);
    EXPECT_EQ(Ships()->FindShipWithFigurehead(kNoFigurehead), kNoShip); // "none" is not carried

    int variants[107];
    ASSERT_EQ(Ships()->ListVariantShips(6, variants), 3);
    EXPECT_EQ(variants[0], 106);
    EXPECT_EQ(variants[1], 136);
    EXPECT_EQ(variants[2], 170);
    EXPECT_EQ(Ships()->ListVariantShips(3, variants), 3); // 103, 148, 167, not a protagonist's 199
    EXPECT_EQ(Ships()->ListVariantShips(34, variants), 0);
    EXPECT_EQ(Ships()->ListVariantShips(kNoShipType, variants), 0);

    int types[39];
    ASSERT_EQ(GetShipTypeElement()->ListTypesOfRegion(4, types), 4);
    EXPECT_EQ(types[0], 3);
    EXPECT_EQ(types[1], 7);
    EXPECT_EQ(types[2], 24);
    EXPECT_EQ(types[3], 27);
    EXPECT_EQ(GetShipTypeElement()->ListTypesOfRegion(0, types), 22);
    for (int none : {8, 7, -1})
        EXPECT_EQ(GetShipTypeElement()->ListTypesOfRegion(none, types), 0) << none;
}

TEST_F(ShipRecordTest, PrizesAreMooredOrGivenUp)
{
    // A prize with spritsail and extra hold.
    CShip* prize = Ships()->FindFreeShip();
    ASSERT_NE(prize, nullptr);
    prize->InitFromShip(135, kNoTown);
    prize->SetPrizeMark(1);
    EXPECT_EQ(prize->GetFittings(), 0x0011);
    EXPECT_TRUE(prize->HasFitting(kFittingHold1));
    EXPECT_EQ(prize->HasFitting(15), 0);
    // Half of 27000, five top and stay sails, the spritsail, the hold and one
    // deck of guns.
    EXPECT_EQ(prize->GetPrice(), 13500 + 500 + 500 + 1000 + 2100);

    EXPECT_EQ(Ships()->DockPrizeShips(20), 1);
    EXPECT_FALSE(prize->IsPrize());
    EXPECT_EQ(prize->GetDockTown(), 20);
    EXPECT_EQ(Ships()->DockPrizeShips(20), 0);

    prize->SetPrizeMark(1);
    prize->SetFigurehead(0);
    EXPECT_EQ(Ships()->ReleasePrizeShips(), 1);
    EXPECT_FALSE(prize->IsInUse());
    EXPECT_FALSE(prize->IsPrize());
    EXPECT_TRUE(GetItemElement()->GetItem(114)->IsHeldByPlayer());
    EXPECT_EQ(Ships()->ReleasePrizeShips(), 0);

    // Records 0-7 are set up by hand and never prizes of the pool.
    Ship(1)->InitFromShip(135, kNoTown);
    Ship(1)->SetPrizeMark(1);
    EXPECT_EQ(Ships()->DockPrizeShips(20), 0);
    EXPECT_EQ(Ships()->ReleasePrizeShips(), 0);
    EXPECT_TRUE(Ship(1)->IsInUse());
}

// ---- saving

datakit::Bytes SaveShips()
{
    CSaveDataFile out;
    out.BeginFields(CSaveDataFile::kWriting, 0);
    EXPECT_EQ(Ships()->CShipElement::Save(out), 1);
    return out.GetBody();
}

bool LoadShips(const datakit::Bytes& bytes)
{
    CSaveDataFile in;
    in.BeginFields(bytes.data(), bytes.size(), 0);
    EXPECT_EQ(Ships()->CShipElement::Load(in), 1);
    EXPECT_EQ(in.GetLength(), bytes.size());
    return !in.IsDamaged();
}

TEST_F(ShipRecordTest, ShipsSaveTheirHundredRecordsAndTheCopiedFromBytes)
{
    CShip* s = Ship(3);
    s->InitFromShip(187, 41);
    s->SetName("Adler");
    s->SetCaptain(0x21);
    s->SetFigurehead(3);
    s->SetDurability(0x1234);
    s->SetWater(0x0506);
    s->SetFood(0x0708);
    s->PutCargo(0, 17, 2, 0xBEEF);
    s->SetCrew(349);
    s->SetPrizeMark(1);
    Ship(99)->InitFromShip(100, kNoTown);
    Ship(150)->SetDurability(3);
    Ship(150)->SetCrew(4);
    GetShipTypeElement()->GetShipType(38)->SetRegionMask(0x41);

    datakit::Bytes bytes = SaveShips();
    ASSERT_EQ(bytes.size(), 8800u + 8u);
    const uint8_t* r = bytes.data() + 3 * 88;
    EXPECT_EQ(std::memcmp(r, "Adler\0", 6), 0);
    EXPECT_EQ(r[19], 0x21); // captain
    EXPECT_EQ(r[20], 23);   // type
    EXPECT_EQ(r[21], 1);    // masts
    EXPECT_EQ(r[24] | r[25] << 8, 0x00F4 | 0x8000); // fittings with the prize mark
    EXPECT_EQ(r[26], 0);    // cabin 0
    EXPECT_EQ(r[56], 7);    // cabin 30
    EXPECT_EQ(r[57], 4);    // gun type
    EXPECT_EQ(r[58], 3);    // figurehead
    EXPECT_EQ(r[59] | r[60] << 8, 0x1234);
    EXPECT_EQ(r[61] | r[62] << 8, 0x0506);
    EXPECT_EQ(r[63] | r[64] << 8, 0x0708);
    EXPECT_EQ(r[65], 17);
    EXPECT_EQ(r[66], 2);
    EXPECT_EQ(r[67] | r[68] << 8, 0xBEEF);
    EXPECT_EQ(r[69], kNoGoods);
    EXPECT_EQ(r[85] | r[86] << 8, 349);
    EXPECT_EQ(r[87], 41);
    EXPECT_EQ(bytes[8800 + 3], 187); // ship 3 was copied from 187
    EXPECT_EQ(bytes[8800 + 0], kNoShip);

    // Loaded into a new game: the hundred records come back, the built-in
    // ones keep their new-game figures.
    g_world.InitNewGame(SGameSeed{});
    ASSERT_TRUE(LoadShips(bytes));
    EXPECT_STREQ(s->GetName(), "Adler");
    EXPECT_EQ(s->GetType(), 23);
    EXPECT_EQ(s->GetCaptainIndex(), 0x21);
    EXPECT_EQ(s->GetFittings(), 0x00F4);
    EXPECT_TRUE(s->IsPrize());
    EXPECT_EQ(s->GetDurability(), 0x1234);
    EXPECT_EQ(s->GetCargo(0)->price, 0xBEEF);
    EXPECT_EQ(s->GetCrew(), 349);
    EXPECT_EQ(s->GetDockTown(), 41);
    EXPECT_EQ(s->GetMaxDurability(), 80);
    EXPECT_TRUE(Ship(99)->IsInUse());
    EXPECT_FALSE(Ship(98)->IsInUse());
    EXPECT_EQ(Ships()->GetCopiedFrom(3), 187);
    EXPECT_EQ(Ship(150)->GetDurability(), Ship(150)->GetMaxDurability());
    EXPECT_EQ(Ship(150)->GetCrew(), Ship(150)->GetHalfwayCrew());
    EXPECT_EQ(SaveShips(), bytes);

    // Ship types save their region masks, 39 bytes.
    CSaveDataFile out;
    out.BeginFields(CSaveDataFile::kWriting, 0);
    GetShipTypeElement()->GetShipType(38)->SetRegionMask(0x41);
    GetShipTypeElement()->CShipTypeElement::Save(out);
    ASSERT_EQ(out.GetBody().size(), 39u);
    EXPECT_EQ(out.GetBody()[1], 0x0F);
    EXPECT_EQ(out.GetBody()[38], 0x41);
    g_world.InitNewGame(SGameSeed{});
    EXPECT_EQ(GetShipTypeElement()->GetShipType(38)->GetRegionMask(), 0);
    CSaveDataFile in;
    in.BeginFields(out.GetBody().data(), out.GetBody().size(), 0);
    GetShipTypeElement()->CShipTypeElement::Load(in);
    EXPECT_EQ(GetShipTypeElement()->GetShipType(38)->GetRegionMask(), 0x41);
    EXPECT_EQ(GetShipTypeElement()->GetShipType(38)->GetDurability(), 400); // from the set-up
}

TEST_F(ShipRecordTest, ValuesNoSaveWritesMarkTheFileDamagedAndFreeTheRecord)
{
    Ship(5)->InitFromShip(106, 3);
    const datakit::Bytes good = SaveShips();
    ASSERT_TRUE(LoadShips(good));
    struct Damage {
        const char* what;
        size_t at;
        uint8_t value;
    } damages[] = {
        {"unterminated name", 18, 'x'}, {"captain 245", 19, 245},     {"type 39", 20, 39},
        {"cabin kind 25", 26 + 4, 25},  {"gun type 6", 57, 6},         {"figurehead 12", 58, 12},
        {"goods 105", 65, 105},         {"grade 0", 66, 0},            {"grade 6", 66 + 4, 6},
        {"dock town 97", 87, 97},
    };
    for (const Damage& d : damages) {
        datakit::Bytes bad = good;
        bad[5 * 88 + d.at] = d.value;
        g_world.InitNewGame(SGameSeed{});
        EXPECT_FALSE(LoadShips(bad)) << d.what;
        EXPECT_FALSE(Ship(5)->IsInUse()) << d.what;
        EXPECT_EQ(Ship(5)->GetCabin(4), kNoCabin) << d.what;
    }
    datakit::Bytes bad = good;
    bad[8800 + 5] = 99; // copied from a pool ship
    g_world.InitNewGame(SGameSeed{});
    EXPECT_FALSE(LoadShips(bad));
    EXPECT_EQ(Ships()->GetCopiedFrom(5), kNoShip);
    // A body that ends early fails the load.
    CSaveDataFile in;
    in.BeginFields(good.data(), 100, 0);
    EXPECT_EQ(Ships()->CShipElement::Load(in), 0);
}

// ---- pictures

uint32_t Pixel(CSurface* s, int x, int y)
{
    return uint32_t(s->ReadPixel(POINT{x, y}, CSurfaceBase::kNoColour));
}

TEST_F(ShipRecordTest, SidePicturesAndCannonPictures)
{
    testsupport::TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteShipPictures(ctx) && sample::WriteGunPictures(ctx)) << ctx.Error();

    // Ship 106 shows the galleon's picture; the sea creatures and the ghost
    // ship none.
    std::unique_ptr<CSurface> galleon(Ship(106)->CreatePicture());
    ASSERT_NE(galleon, nullptr);
    EXPECT_EQ(galleon->GetSize().cx, 48);
    EXPECT_EQ(galleon->GetSize().cy, 48);
    EXPECT_NE(Pixel(galleon.get(), 2, 2), 0u);   // sky
    EXPECT_NE(Pixel(galleon.get(), 2, 45), Pixel(galleon.get(), 2, 2)); // sea
    for (int ship : {202, 206}) {
        std::unique_ptr<CSurface> blank(Ship(ship)->CreatePicture());
        ASSERT_NE(blank, nullptr);
        EXPECT_EQ(blank->GetSize().cx, 48);
        for (int y = 0; y < 48; y += 5)
            for (int x = 0; x < 48; x += 5)
                ASSERT_EQ(Pixel(blank.get(), x, y), 0u) << ship;
    }
    std::unique_ptr<CSurface> gun(CreateCannonSurface(3));
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->GetSize().cx, 32);
    EXPECT_EQ(gun->GetSize().cy, 32);
    EXPECT_EQ(CreateCannonSurface(kNoGuns), nullptr);
    EXPECT_EQ(CreateCannonSurface(-1), nullptr);

    // Without the archives the picture stays blank and the cannon has none.
    testsupport::TempFolder empty;
    std::unique_ptr<CSurface> missing(Ship(106)->CreatePicture());
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(Pixel(missing.get(), 2, 2), 0u);
    EXPECT_EQ(CreateCannonSurface(3), nullptr);
}

} // namespace
