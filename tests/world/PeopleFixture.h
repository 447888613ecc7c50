#pragma once
// Small stand-ins for the tests of persons, forces and goods: fixed records
// made to order, the messages the rules show, and save/load round trips.
#include "tests/world/TestWorldHost.h"
#include "tools/datakit/Lw2Writer.h"
#include "world/CFixedDataSource.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"
#include "world/save/CSaveDataFile.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace peopletest {

// Every person a plain forceless townsman, every force without home port;
// no fleets, items or towns.
class CTestFixedData final : public CFixedDataSource {
public:
    CTestFixedData()
    {
        for (SFixedPerson& p : persons) {
            p = SFixedPerson{};
            for (uint8_t& a : p.attributes)
                a = 40;
            p.force = kNoForce;
            p.zodiac = 13;
        }
        for (int f = 0; f < kForceCount; ++f) {
            forces[f] = SFixedForce{};
            forces[f].leader = kNoPerson;
            forces[f].homePort = kNoTown;
            forces[f].overlord = kNoForce;
            for (uint8_t& fr : forces[f].friendships)
                fr = 50;
        }
    }
    const SFixedPerson* GetFixPerson(int person) const override
    {
        return person >= 0 && person < kPersonCount ? &persons[person] : nullptr;
    }
    const SFixedForce* GetFixForce(int force) const override
    {
        return force >= 0 && force < kForceCount ? &forces[force] : nullptr;
    }
    const SFixedFleet* GetFixFleet(int) const override { return nullptr; }
    const SFixedItem* GetFixItem(int) const override { return nullptr; }
    const SFixedTown* GetFixTown(int) const override { return nullptr; }
    const char* GetFixItemName(int) const override { return nullptr; }

    SFixedPerson persons[kPersonCount];
    SFixedForce forces[kForceCount];
};

// Records the messages shown, as "number:argument|argument".
class CRecordingHost : public CTestWorldHost {
public:
    std::string FormatMessage(int message, std::initializer_list<SMessageArg> args) const override
    {
        std::string s = std::to_string(message) + ":";
        bool first = true;
        for (const SMessageArg& a : args) {
            s += first ? "" : "|";
            first = false;
            s += a.kind == SMessageArg::kText       ? std::string(a.text)
                 : a.kind == SMessageArg::kFullWidth ? "#" + std::to_string(a.number)
                                                     : "P" + std::to_string(a.number);
        }
        return s;
    }
};

// Forces 0 to count-1 in use, each led by person 40 + f (the player's
// force 0 by the protagonist's record 0) from town f, with 50000 gold.
inline void LeadForces(CTestFixedData& data, int count)
{
    for (int f = 0; f < count; ++f) {
        data.forces[f].leader = uint8_t(f == 0 ? 0 : 40 + f);
        data.forces[f].homePort = uint8_t(f);
        data.forces[f].gold = 50000;
        data.persons[f == 0 ? 0 : 40 + f].force = uint8_t(f);
    }
}

// Fleet f formed anew under the commander, at sea, with the ship records in
// its places from the first.
inline CFleet* FormFleet(int f, int commander, std::initializer_list<int> ships)
{
    CFleet* fleet = GetFleetElement()->GetFleet(f);
    fleet->Form(commander, kNoTown);
    int place = 0;
    for (int s : ships)
        fleet->AddShip(s, place++);
    return fleet;
}

// A new game for a hero from fixed records.
inline void NewGame(const CFixedDataSource& data, int hero = 0)
{
    g_hero = hero;
    SGameSeed seed(hero);
    seed.worldData = &data;
    g_world.InitNewGame(seed);
}

// Writes through `save`, reads back through `load`; the bytes written.
template <class SaveF, class LoadF>
datakit::Bytes RoundTrip(SaveF save, LoadF load)
{
    CSaveDataFile out;
    out.BeginFields(CSaveDataFile::kWriting, 0);
    save(out);
    datakit::Bytes bytes = out.GetBody();
    CSaveDataFile in;
    in.BeginFields(bytes.data(), bytes.size(), 0);
    load(in);
    EXPECT_FALSE(in.IsDamaged());
    EXPECT_EQ(in.GetLength(), bytes.size());
    return bytes;
}

// Reads `bytes` as a save body through `load`: 1 when it read them all as
// sound values.
template <class LoadF>
int LoadsSound(const datakit::Bytes& bytes, LoadF load)
{
    CSaveDataFile in;
    in.BeginFields(bytes.data(), bytes.size(), 0);
    int ok = load(in);
    EXPECT_EQ(ok == 1, !in.IsDamaged());
    return ok && !in.IsDamaged();
}

} // namespace peopletest
