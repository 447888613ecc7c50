// The save stream and the save records of the sea battle's element, the
// fleets' voyages and the discovered villages.
#include "tools/datakit/Lw2Writer.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CVillageElement.h"
#include "world/CWorld.h"
#include "world/SGameSeed.h"
#include "world/save/CSaveDataFile.h"

#include <gtest/gtest.h>

namespace {

// Writes through `save`, then reads the bytes back through `load`.
template <class SaveF, class LoadF>
datakit::Bytes RoundTrip(SaveF save, LoadF load, uint32_t* sum = nullptr, bool* damaged = nullptr)
{
    // Writer and reader are separate streams, so nothing but the body bytes passes from save to
    // load. Both are opened as version 0.
    CSaveDataFile out;
    out.BeginFields(CSaveDataFile::kWriting, 0);
    save(out);
    uint32_t written = out.GetChecksum(), length = out.GetLength();
    datakit::Bytes bytes = out.GetBody();
    EXPECT_EQ(bytes.size(), length);
    CSaveDataFile in;
    in.BeginFields(bytes.data(), bytes.size(), 0);
    load(in);
    // The reader counts and sums what it takes in, so a load that skips a field or reads one too
    // many fails here even if the values it checks are right.
    EXPECT_EQ(in.GetLength(), length);
    EXPECT_EQ(in.GetChecksum(), written);
    if (sum)
        *sum = written;
    // Can only be asked after load has run, since loading is what marks the stream as damaged.
    if (damaged)
        *damaged = in.IsDamaged();
    return bytes;
}

TEST(SaveStreamTest, FieldsAreLittleEndianSummedAndSkippedWhenNewer)
{
    uint8_t u8 = 0xFE;
    int8_t s8 = -1;
    uint16_t u16 = 0x1234;
    int16_t s16 = -2;
    int32_t s32 = -3;
    uint32_t u32 = 0xA0B0C0D0, newer = 77;
    uint32_t sum = 0;
    datakit::Bytes bytes = RoundTrip(
        [&](CSaveDataFile& f) {
            EXPECT_EQ(f.WriteU8(&u8, 0), 1);
            EXPECT_EQ(f.WriteS8(&s8, 0), 1);
            EXPECT_EQ(f.WriteU16(&u16, 0), 1);
            EXPECT_EQ(f.WriteS16(&s16, 0), 1);
            EXPECT_EQ(f.WriteS32(&s32, 0), 1);
            EXPECT_EQ(f.WriteU32(&u32, 0), 1);
            EXPECT_EQ(f.WriteU32(&newer, 1), 1); // not in a version-0 file
        },
        [&](CSaveDataFile& f) {
            // The fields are cleared so that a read that does nothing is noticed. The newer field
            // gets 5 rather than the 77 offered for writing, to show that it is left alone.
            u8 = 0, s8 = 0, u16 = 0, s16 = 0, s32 = 0, u32 = 0, newer = 5;
            f.ReadU8(&u8, 0);
            f.ReadS8(&s8, 0);
            f.ReadU16(&u16, 0);
            f.ReadS16(&s16, 0);
            f.ReadS32(&s32, 0);
            f.ReadU32(&u32, 0);
            // Skipping a field that is newer than the file counts as success, so a caller can
            // chain reads without asking for the version.
            EXPECT_EQ(f.ReadU32(&newer, 1), 1);
        },
        &sum);
    EXPECT_EQ(bytes, (datakit::Bytes{0xFE, 0xFF, 0x34, 0x12, 0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0xD0, 0xC0, 0xB0, 0xA0}));
    // The checksum adds up field values, not bytes, with negative ones taking away from it, modulo
    // 2 to the 32nd.
    EXPECT_EQ(sum, uint32_t(0xFE - 1 + 0x1234 - 2 - 3 + 0xA0B0C0D0u));
    EXPECT_EQ(u8, 0xFE);
    EXPECT_EQ(s8, -1);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(s16, -2);
    EXPECT_EQ(s32, -3);
    EXPECT_EQ(u32, 0xA0B0C0D0u);
    EXPECT_EQ(newer, 5u); // kept its value

    // A body that ends early fails the read and leaves the field alone.
    CSaveDataFile in;
    in.BeginFields(bytes.data(), bytes.size(), 0);
    uint8_t skip[13];
    // The stream holds no type marks, so wide fields can be passed over byte by byte. 13 of the 14
    // bytes go, and the one left is too short for the 16-bit read.
    for (uint8_t& b : skip)
        in.ReadU8(&b, 0);
    uint16_t tail = 9;
    EXPECT_EQ(in.ReadU16(&tail, 0), 0);
    EXPECT_EQ(tail, 9);
}

TEST(SaveRecordTest, TownNavigatorIs35BytesAndRefusesForeignValues)
{
    CTownNavigator nav;
    nav.route = 17;
    nav.currentSlot = 2;
    nav.nextSlot = 7;
    nav.endSlot = 5;
    nav.fromTown = 3;
    nav.toTown = 60;
    nav.legs.routes[0] = 17;
    nav.legs.routes[1] = 199;
    nav.legs.count = 2;
    CTownNavigator back;
    // Starts out true so that the check below also proves RoundTrip filled it in.
    bool damaged = true;
    datakit::Bytes bytes = RoundTrip(
        [&](CSaveDataFile& f) { EXPECT_EQ(nav.Save(f), 1); }, [&](CSaveDataFile& f) { EXPECT_EQ(back.Load(f), 1); },
        nullptr, &damaged);
    EXPECT_FALSE(damaged);
    // Six single bytes for route, slots and towns, 28 leg bytes at offsets 6 to 33, and the leg
    // count at 34. Unused legs are written too, which keeps the record at a fixed size.
    ASSERT_EQ(bytes.size(), 35u);
    EXPECT_EQ(bytes[0], 17);
    EXPECT_EQ(bytes[5], 60);
    EXPECT_EQ(bytes[8], 201); // an empty leg
    EXPECT_EQ(bytes[34], 2);
    EXPECT_EQ(back.route, 17);
    EXPECT_EQ(back.nextSlot, 7);
    EXPECT_EQ(back.toTown, 60);
    EXPECT_EQ(back.legs.routes[1], 199);
    EXPECT_EQ(back.legs.count, 2);

    // Bytes that name no route, slot or town come back as no voyage, and the
    // file is marked damaged.
    const int damage[][2] = {{0, 200}, {1, 6}, {2, 6}, {3, 2}, {4, 99}, {5, 120}, {6, 200}, {34, 29}};
    for (const auto& d : damage) {
        // Works on a fresh copy each time, so one bad byte alone has to be enough.
        datakit::Bytes bad = bytes;
        bad[size_t(d[0])] = uint8_t(d[1]);
        CSaveDataFile in;
        in.BeginFields(bad.data(), bad.size(), 0);
        CTownNavigator loaded;
        // Damage is not a failed read: Load still returns 1 and reports through the flag. One bad
        // byte resets the whole voyage, so a route never stays behind without its towns.
        EXPECT_EQ(loaded.Load(in), 1);
        EXPECT_TRUE(in.IsDamaged()) << d[0];
        EXPECT_EQ(loaded.route, kNoRoute) << d[0];
        EXPECT_EQ(loaded.fromTown, kNoTown) << d[0];
        EXPECT_EQ(loaded.legs.count, 0) << d[0];
        EXPECT_EQ(loaded.legs.routes[0], kNoRoute) << d[0];
    }
}

TEST(SaveRecordTest, MobileShipElementKeepsTheBattleAcrossSaveAndLoad)
{
    CMobileShipElement* e = GetMobileShipElement();
    // The world answers new game and load as a whole; the part's own
    // operations are called by name.
    e->CMobileShipElement::InitNewGame(SGameSeed{});
    EXPECT_EQ(e->fortTown, kNoTown);
    EXPECT_EQ(e->battleFleet, kNoFleet);
    EXPECT_FALSE(e->IsBattleActive());
    for (int i = 0; i < kMobileShipCount; ++i)
        EXPECT_FALSE(e->GetShip(i)->IsInUse());
    // The 20 ships are four groups of five, so group 1 starts at slot 5. Filling that slot moves
    // the answer to 6, and group 4 does not exist.
    EXPECT_EQ(e->FindFreeShip(1), 5);
    CMobileShip* ship = e->GetShip(5);
    ship->ship = 100;
    ship->x = -12345678;
    ship->heading = SAngle(200);
    ship->durability = 321;
    ship->state = 8;
    EXPECT_EQ(e->FindFreeShip(1), 6);
    EXPECT_TRUE(ship->IsInPlay());
    // Being in play depends on the state as well as on the slot being taken: 8 counts, 5 does not.
    ship->state = 5;
    EXPECT_FALSE(ship->IsInPlay());
    EXPECT_EQ(e->FindFreeShip(4), kNoMobileShip);
    // The last gun, shell, track and drifting point are used on purpose, so a save loop that stops
    // one short loses a value checked below.
    e->GetGun(20)->reloadTime = 44;
    e->GetShell(99)->stepY = -9;
    e->GetShell(99)->value = 3;
    e->fortTown = 12;
    e->fortStrength = 900;
    e->FillTrack(3, {SAngle(9), 1000, -2000});
    e->driftMask = 0x21;
    e->drifting[5] = {77, 88};
    e->battleFleet = 30;

    datakit::Bytes saved = RoundTrip(
        [&](CSaveDataFile& f) { EXPECT_EQ(e->Save(f), 1); },
        [&](CSaveDataFile& f) {
            e->CMobileShipElement::InitNewGame(SGameSeed{});
            // The track and the drifting point are cleared by hand as well, so the checks do not
            // depend on the new game wiping them.
            e->FillTrack(3, {});
            e->drifting[5] = {};
            EXPECT_EQ(e->CMobileShipElement::Load(f), 1);
        });
    // 20 ships of 16 bytes, 21 guns of 4, 100 shells of 30, fort 3, 4 x 65
    // track entries of 9, drifting mask and 6 points, battle fleet.
    EXPECT_EQ(saved.size(), 20u * 16 + 21 * 4 + 100 * 30 + 3 + 4 * 65 * 9 + 1 + 6 * 8 + 1);
    // The pointer still refers to slot 5 of the element, so it now shows the loaded values.
    EXPECT_EQ(ship->ship, 100);
    EXPECT_EQ(ship->x, -12345678);
    EXPECT_EQ(ship->heading, SAngle(200));
    EXPECT_EQ(ship->durability, 321);
    EXPECT_EQ(e->GetGun(20)->reloadTime, 44);
    EXPECT_EQ(e->GetShell(99)->stepY, -9);
    EXPECT_EQ(e->GetShell(99)->value, 3);
    EXPECT_EQ(e->fortTown, 12);
    EXPECT_EQ(e->fortStrength, 900);
    // FillTrack wrote the same point to the whole track, so its last entry, 64, shows that all 65
    // were stored.
    EXPECT_EQ(e->GetTrack(3)[64].y, -2000);
    EXPECT_EQ(e->GetTrack(3)[64].heading, SAngle(9));
    EXPECT_EQ(e->driftMask, 0x21);
    EXPECT_EQ(e->drifting[5], (SWorldPos{77, 88}));
    EXPECT_EQ(e->battleFleet, 30);
    EXPECT_TRUE(e->IsBattleActive());
    // The element is global, so the battle is cleared away for whatever test runs next.
    e->CMobileShipElement::InitNewGame(SGameSeed{});
}

TEST(SaveRecordTest, WorldSavesItsPartsInOrder)
{
    g_world.InitNewGame(SGameSeed{});
    // Set after the new game, which would wipe them. Fleet 68 lies 68 records in, so an error of
    // one byte in the record size would shift its voyage by 68 bytes.
    GetFleetElement()->GetFleet(0)->GetTownNavigator()->route = 42;
    GetFleetElement()->GetFleet(68)->GetTownNavigator()->toTown = 7;
    GetVillageElement()->discovered = 0x00800001;
    datakit::Bytes saved = RoundTrip(
        [&](CSaveDataFile& f) { EXPECT_EQ(g_world.SaveAll(f), 1); },
        [&](CSaveDataFile& f) {
            g_world.InitNewGame(SGameSeed{});
            EXPECT_EQ(g_world.Load(f), 1);
        });
    // The world's clock comes first (12 bytes), then the fleets, each its
    // 29 bytes and its voyage; the villages' mask comes just before the 70
    // requests of 9 bytes.
    EXPECT_EQ(saved[12 + 29], 42);
    // A fleet takes 29 + 35 = 64 bytes, and the destination town is at offset 5 of the voyage,
    // which puts it at byte 4398.
    EXPECT_EQ(saved[12 + 68 * 64 + 29 + 5], 7);
    EXPECT_EQ(GetFleetElement()->GetFleet(0)->GetTownNavigator()->route, 42);
    EXPECT_EQ(GetFleetElement()->GetFleet(68)->GetTownNavigator()->toTown, 7);
    EXPECT_EQ(GetVillageElement()->discovered, 0x00800001u);
    const size_t requests = 70 * 9;
    // Stops the test if the body is too short, because the unsigned subtractions below would wrap
    // round to huge indexes.
    ASSERT_GT(saved.size(), requests + 2);
    EXPECT_EQ(saved[saved.size() - requests - 1], 0x00);
    // The mask 0x00800001 is stored low byte first as 01 00 80 00, so its last two bytes are 80
    // and 00.
    EXPECT_EQ(saved[saved.size() - requests - 2], 0x80);
    // The last request starts nine bytes before the end, so this is its second byte.
    EXPECT_EQ(saved[saved.size() - 8], 15); // the player's request: free
    g_world.InitNewGame(SGameSeed{});
}

} // namespace
