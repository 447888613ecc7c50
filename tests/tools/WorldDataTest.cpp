// The world data libraries: their checked-in tables agree with the sample
// world, the built libraries load with every record, and a library with a
// bad record is refused with a message that names it.
#include "engine/Cp949.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tools/geo/Geography.h"
#include "tools/records/RecordSource.h"
#include "tools/records/WorldDataWriter.h"
#include "tools/sample/MessageCatalogueGenerator.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "world/CDllManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// Writes each library's source text afresh from the sample world and compares it with the
// checked-in file, so a change to the world or to the writer shows up here until the tables are
// written again.
TEST(WorldDataTest, CheckedInTablesAgreeWithTheSampleWorld)
{
    // On a difference: tv4data worlddata tools/worlddata
    std::string error;
    const geo::SGeography* g = geo::GetSampleGeography(&error);
    ASSERT_NE(g, nullptr) << error;
    for (int library = 0; library < 2; ++library) {
        // An empty text is how a failed write shows, with the reason left in error; it stops the
        // test before the comparison can report a stale file instead.
        std::string text = records::WriteWorldDataSource(library, *g, &error);
        ASSERT_FALSE(text.empty()) << error;
        datakit::Bytes file;
        std::string name = "../tools/worlddata/World" + std::to_string(library) + "Data.cpp";
        ASSERT_TRUE(datakit::ReadWholeFile(testsupport::TestSourcePath(name), file)) << name;
        // The whole file must match, byte for byte. Comparing inside EXPECT_TRUE makes a
        // difference print only the file's name rather than both texts.
        EXPECT_TRUE(std::string(file.begin(), file.end()) == text) << name << " is out of date";
    }
}

// The item cards' texts were written for the items the comments of the
// message source name: the records have those names and kinds.
TEST(WorldDataTest, ItemsAreTheOnesTheirCardsDescribe)
{
    // Indexed by a record's kind, so the order must follow the kind numbers: kind 4 is the fifth
    // entry.
    const char* const kinds[] = {"원산물", "항해용품", "무기", "방어구", "장비품", "선수상", "신비의 물건",
                                 "여성이 동경하는 물건", "패자의 증표", "증표의 지도", "유적지도", "유품", "보물지도"};
    std::string source(sample::kMesfileSource, sample::kMesfileSourceSize);
    int seen = 0;
    // The mark starts with a line break, so it matches only at the start of a line. Searching
    // again from at + 1 keeps the loop from finding the same line twice.
    for (size_t at = source.find("\n# item "); at != std::string::npos; at = source.find("\n# item ", at + 1)) {
        size_t end = source.find('\n', at + 1);
        // The mark is 8 characters long, line break included. If the last line has no line break,
        // end is npos and substr simply stops at the end of the text.
        std::string line = source.substr(at + 8, end - at - 8); // "N: NAME (KIND)"
        // The colon is searched from the front and the bracket from the back, so a name may itself
        // hold " (". For "0: AB (CD)" colon is 1 and open is 5: the name is 2 characters from 3,
        // the kind 2 characters from 7.
        size_t colon = line.find(": "), open = line.rfind(" (");
        ASSERT_TRUE(colon != std::string::npos && open != std::string::npos) << line;
        int item = std::stoi(line.substr(0, colon));
        // The comments must run 0, 1, 2 and so on without gap or repeat; a wrong number stops the
        // test before it is used as an index below.
        ASSERT_EQ(item, seen) << line;
        EXPECT_EQ(line.substr(colon + 2, open - colon - 2), records::g_items[item].name) << line;
        EXPECT_EQ(line.substr(open + 2, line.size() - open - 3), kinds[records::g_items[item].kind]) << line;
        ++seen;
    }
    // Catches comments missing at the end, which the running check in the loop cannot see.
    EXPECT_EQ(seen, kItemCount);
}

// Compares a table with what a getter returns, record by record. The bytes are compared, so
// padding inside T counts too, and a null record is a difference.
template <class T, size_t N>
bool SameTable(const T (&table)[N], const std::function<const T*(int)>& get)
{
    for (size_t i = 0; i < N; ++i)
        if (!get(int(i)) || std::memcmp(get(int(i)), &table[i], sizeof(T)) != 0)
            return false;
    // The getter must also refuse the first index past the table and a negative one.
    return !get(int(N)) && !get(-1);
}

TEST(WorldDataTest, BuiltLibrariesHoldTheSampleRecords)
{
    // Declared before every manager of this test, so the folder with the copied libraries outlives
    // them.
    testsupport::TempFolder folder;
    folder.CopyBuilt("World0.DLL");
    folder.CopyBuilt("World1.DLL");
    for (int library = 0; library < 2; ++library) {
        CDllManager m(library);
        ASSERT_TRUE(m.IsLoaded()) << m.GetError();
        EXPECT_EQ(m.GetIndex(), library);
        const worlddata::SWorldDataImage& w = worlddata::GetWorldDataImage(library);
        EXPECT_TRUE(SameTable<SFixedFleet>(w.fleets, [&](int i) { return m.GetFixFleet(i); })) << library;
        EXPECT_TRUE(SameTable<SFixedPerson>(w.persons, [&](int i) { return m.GetFixPerson(i); })) << library;
        EXPECT_TRUE(SameTable<SFixedForce>(w.forces, [&](int i) { return m.GetFixForce(i); })) << library;
        EXPECT_TRUE(SameTable<SFixedItem>(w.items, [&](int i) { return m.GetFixItem(i); })) << library;
        EXPECT_TRUE(SameTable<SFixedTown>(w.towns, [&](int i) { return m.GetFixTown(i); })) << library;
        // A record holds only an offset into the name block, so the expected text is found by
        // adding it to the block's start.
        for (int i = 0; i < kItemCount; ++i)
            EXPECT_STREQ(m.GetFixItemName(i), w.names + w.items[i].nameOffset) << i;
        EXPECT_EQ(m.GetFixItemName(kItemCount), nullptr);

        // A few records as the sample world has them.
        EXPECT_STREQ(m.GetFixTown(0)->name, Cp949("런던"));
        EXPECT_EQ(m.GetFixTown(57)->culture, 17);
        EXPECT_STREQ(m.GetFixItemName(32), Cp949("아스트롤라베"));
        EXPECT_EQ(m.GetFixItem(32)->kind, 4);
        EXPECT_EQ(m.GetFixFleet(3)->ships[1], 198);
        EXPECT_EQ(m.GetFixForce(21)->overlord, 19);
        // The first Free reports that it released the library, the second that nothing was left,
        // and the getters then give null instead of old records.
        EXPECT_EQ(m.Free(), 1);
        EXPECT_EQ(m.Free(), 0);
        EXPECT_EQ(m.GetFixTown(0), nullptr);
    }
    // What the libraries differ in: the trader of fleet 34 and the tokens
    // of their protagonists.
    CDllManager zero(0), one(1);
    // Both libraries are loaded at once here, so each manager must answer from its own records.
    EXPECT_EQ(zero.GetFixPerson(82)->force, kNoForce);
    EXPECT_EQ(one.GetFixPerson(82)->force, 13);
    EXPECT_EQ(zero.GetFixFleet(34)->town, 39);
    EXPECT_EQ(one.GetFixFleet(34)->town, 41);
    EXPECT_EQ(zero.GetFixItem(148)->flags, 1);
    EXPECT_EQ(zero.GetFixItem(192)->flags, 0);
    EXPECT_EQ(one.GetFixItem(192)->flags, 1);
    EXPECT_EQ(one.GetFixItem(32)->town, kNoTown);
}

// A library whose records a test may spoil: the sample image copied.
worlddata::SWorldDataImage* g_spoilt = nullptr;
// Index of a town that Town() answers with null; -1 hides none, as no valid index equals it.
int g_missingTown = -1;
// The five accessors are plain functions without captured state, so they reach the image through
// g_spoilt, which must be set before a load calls them.
const SFixedFleet* Fleet(int i) { return i >= 0 && i < kFleetCount ? &g_spoilt->fleets[i] : nullptr; }
const SFixedPerson* Person(int i) { return i >= 0 && i < kPersonCount ? &g_spoilt->persons[i] : nullptr; }
const SFixedForce* Force(int i) { return i >= 0 && i < kForceCount ? &g_spoilt->forces[i] : nullptr; }
const SFixedItem* Item(int i) { return i >= 0 && i < kItemCount ? &g_spoilt->items[i] : nullptr; }
const SFixedTown* Town(int i)
{
    return i >= 0 && i < kTownCount && i != g_missingTown ? &g_spoilt->towns[i] : nullptr;
}
SFixedItem g_elsewhere;
// Item 5 comes from a separate object, so its address does not fit the array the other items lie
// in.
const SFixedItem* ItemElsewhere(int i) { return i == 5 ? &g_elsewhere : Item(i); }

TEST(WorldDataTest, BadRecordsRefuseTheLibraryNamingTheRecord)
{
    using W = worlddata::SWorldDataImage;
    struct SCase {
        std::function<void(W&)> spoil;
        const char* error;
    };
    // Each text need only occur somewhere in the error, so most leave out the library's name.
    // Limits are tried from just outside: an offset equal to the block size is the first invalid
    // one, and two shares of 60 give the 120 reported.
    const SCase cases[] = {
        {[](W& w) { w.fleets[12].commander = 250; }, "World0.DLL: fleet 12: commander 250"},
        {[](W& w) { w.fleets[3].ships[1] = 207; }, "fleet 3: ship 207"},
        {[](W& w) { w.fleets[20].x = 40000; }, "fleet 20: position (40000,"},
        {[](W& w) { w.fleets[9].mission = 10; }, "fleet 9: mission 10"},
        {[](W& w) { w.persons[9].zodiac = 12; }, "person 9: zodiac sign 12"},
        {[](W& w) { w.persons[200].force = 25; }, "person 200: force 25"},
        {[](W& w) { w.persons[7].experienceA = 300001; }, "person 7: experience A"},
        {[](W& w) { w.forces[4].overlord = 4; }, "force 4: its own overlord"},
        {[](W& w) { w.forces[6].homePort = 97; }, "force 6: home port 97"},
        {[](W& w) { w.towns[5].culture = 30; }, "town 5: culture 30"},
        {[](W& w) { w.towns[7].shares[1] = {3, 60}; w.towns[7].shares[0] = {4, 60}; }, "town 7: shares together 120"},
        {[](W& w) { std::memset(w.towns[2].name, 'A', sizeof w.towns[2].name); }, "town 2: the name"},
        {[](W& w) { w.towns[40].places = 1u << 12; }, "town 40: places"},
        {[](W& w) { w.towns[8].products[2].goods = 105; }, "town 8: product goods 105"},
        {[](W& w) { w.items[10].kind = 13; }, "item 10: kind 13"},
        {[](W& w) { w.items[11].nameOffset = w.nameBlockSize; }, "item 11: name offset"},
        {[](W& w) { std::memset(w.names + w.items[0].nameOffset, 'A', 40); }, "item 0: the name does not end"},
        {[](W& w) { w.nameBlockSize = 0; }, "item names: string block size 0"},
        {[](W& w) { w.nameBlockSize = kItemNameBlockMax + 1; }, "string block size 5617"},
        {[](W&) { g_missingTown = 50; }, "town 50: no record"},
    };
    auto image = std::make_unique<W>();
    g_spoilt = image.get();
    // Serves all cases unchanged, since the accessors look at the image anew on every call.
    SWorldLibraryExports exports{Fleet, Person, Force, Item, Town};
    CDllManager m;
    for (const SCase& c : cases) {
        *image = worlddata::GetWorldDataImage(0);
        // Reset before spoil runs, as one case sets it; the fresh image likewise keeps one case's
        // damage out of the next.
        g_missingTown = -1;
        c.spoil(*image);
        EXPECT_EQ(m.LoadFromExports(0, exports), 0) << c.error;
        EXPECT_EQ(m.GetFailure(), CDllManager::kDamaged) << c.error;
        EXPECT_NE(m.GetError().find(c.error), std::string::npos) << m.GetError() << " / " << c.error;
        // rfind from position 0 finds the text only at the very start, so this tests a prefix.
        EXPECT_EQ(m.GetFailureMessage().rfind("World0.DLL is damaged (", 0), 0u) << m.GetFailureMessage();
        // The same manager goes through every case, so a refused load must leave it empty.
        EXPECT_FALSE(m.IsLoaded());
        EXPECT_EQ(m.GetFixFleet(0), nullptr);
    }
    // An item table in pieces gives no string block to trust.
    *image = worlddata::GetWorldDataImage(0);
    // The last case left town 50 hidden, which would otherwise be an error of its own.
    g_missingTown = -1;
    // An exact copy, so only where the record lies can be the cause of the refusal.
    g_elsewhere = image->items[5];
    EXPECT_EQ(m.LoadFromExports(0, {Fleet, Person, Force, ItemElsewhere, Town}), 0);
    EXPECT_NE(m.GetError().find("item 5: the item table is not one block"), std::string::npos) << m.GetError();
    // A missing export is a library that does not load.
    EXPECT_EQ(m.LoadFromExports(1, {Fleet, Person, nullptr, Item, Town}), 0);
    // A null accessor gives the message for a library that cannot be loaded, not the one for a
    // damaged library.
    EXPECT_EQ(m.GetFailureMessage(), "Sorry No World1.DLL");
    // The sound image loads after all that.
    EXPECT_EQ(m.LoadFromExports(0, exports), 1) << m.GetError();
    EXPECT_EQ(m.GetFailure(), CDllManager::kNoFailure);
    // The image is destroyed when the test ends, so the global must not keep pointing at it.
    g_spoilt = nullptr;
}

} // namespace
