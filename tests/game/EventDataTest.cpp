// The event files: a compiled file read back record for record, damaged files
// refused whole with a message, the lookup of triggers by number, the flags
// and counters, the event part of a save and the version stamps.
#include "game/CEvent.h"
#include "game/CEventData.h"
#include "game/CGameWorldHost.h"
#include "tests/game/GameAnswersFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/datakit/EventFileCompiler.h"
#include "world/CItemElement.h"
#include "world/CWorld.h"
#include "world/CWorldHost.h"
#include "world/SGameSeed.h"
#include "world/save/CSaveDataFile.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// The game's own host answers the stamps; only the messages are recorded.
struct SRecordingHost : CGameWorldHost {
    // Members are built in declaration order, so messages already exists when
    // InstallWorldHost(this) makes this object reachable as the host. The returned pointer is kept
    // in previous, so the destructor can put the earlier host back and nothing is left pointing at
    // a dead object.
    SRecordingHost() : previous(InstallWorldHost(this)) {}
    ~SRecordingHost() override { InstallWorldHost(previous); }
    // The base method is const, so messages has to be mutable for the recording to compile. Tests
    // that load several files clear the vector between loads and then count its entries.
    void ShowMessage(const char* text) const override { messages.push_back(text); }
    mutable std::vector<std::string> messages;
    const CWorldHost* previous;
};

// Uses EXPECT rather than ASSERT because a gtest ASSERT cannot stand in a function that returns a
// value. A failed compile therefore prints the compiler's error and still returns whatever is in
// out.
datakit::Bytes Compile(const std::string& source)
{
    datakit::Bytes out;
    std::string error;
    EXPECT_TRUE(datakit::CompileEventFile(source, out, &error)) << error;
    return out;
}

// Reads four bytes, lowest first, without a range check: at + 3 must lie inside b. Each byte is
// widened before its shift, since a byte promoted to int and shifted by 24 could overflow the sign
// bit.
uint32_t U32At(const datakit::Bytes& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// The inverse of U32At with the same precondition. It overwrites in place and never grows the
// buffer; 0x7FFFFFF0 is stored as F0 FF FF 7F.
void PutU32At(datakit::Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

// Lays words out in the byte order U32At reads. The result is four bytes for each word, so {0, 2}
// gives a record of exactly 8 bytes.
std::vector<uint8_t> Words(std::initializer_list<uint32_t> words)
{
    std::vector<uint8_t> b;
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(w >> (8 * i)));
    return b;
}

// Every optional part of a record once, over three kinds, and every table.
const char* const kFullSource = R"(
stamp 0x1234
trigger contact @first       # global 0
  high 5
  low 2
  place 17 force
  date until * 3 * *
  after @arrival
  notafter 0
  anyof 3 4
trigger battle                # global 1
  high 6
  place 0 any
  outcome 0 3
  once
trigger facility @arrival     # global 3
  high 7
  state occurred
  place 0 towns
  facility 4
  towns 0 33 127
  allof 1 2 3
  noneof 9
  require lt 0
  require ge 1 2
  oneof eq:3 gt:4
  repeat
trigger battle                # global 2
  high 8
exec 1 script 0 chain
exec 2 archive 5 refresh
message 0 person 3 1 "안녕하시오．"
message 2 box 0 0 "항구에 도착했다．"
condition 0 250
condition 1 flag 7
update 0 set 7
update 2 0x50000003
script 0
  say caption 0 0 "바람이 분다．"
  choose "예" "아니오"
  jump1 no
  msg 2
  testword flag 5
  apply 2
no:
  end 3
)";

// A test here writes ev<n>.tv4 into the folder and then calls LoadEventFile(n) on data. gtest
// builds a new fixture for each test, so flags, counters and recorded messages do not carry over
// inside it.
class EventDataTest : public ::testing::Test {
protected:
    // Declared first so that it is installed before data is constructed and removed after data is
    // destroyed, members being destroyed in reverse order.
    SRecordingHost host;
    testsupport::TempFolder folder;
    CEventData data;
};

// Compiles the full source, loads it through the file path and compares records, tables and script
// with words worked out by hand. A change to either the compiler or the reader shows up here, even
// one that keeps the two consistent with each other.
TEST_F(EventDataTest, ACompiledFileReadsBackRecordForRecord)
{
    const datakit::Bytes file = Compile(kFullSource);
    folder.Write("ev3.tv4", file);
    ASSERT_EQ(data.LoadEventFile(3), 1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(data.GetLoadedVersion(), 0x1234);

    // Indexed by trigger kind: one contact in list 1, two battles in list 2, one facility in list
    // 7. Global numbers run through the lists in this order and not in source order, so the
    // facility trigger, written third, becomes number 3 because 0 + 1 + 2 = 3 triggers come before
    // list 7.
    const int counts[9] = {0, 1, 2, 0, 0, 0, 0, 1, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(data.GetTriggerCount(k), counts[k]) << k;
    EXPECT_EQ(data.GetTotalTriggerCount(), 4);
    EXPECT_EQ(data.CountTriggersBefore(7), 3);

    // Contact: outcome list A=1 (the facility trigger, global 3), B=1, then
    // the date, then one flag word.
    SEventTrigger contact = data.FindTrigger(0);
    ASSERT_TRUE(contact);
    // Word 0 is the changeable state: the high script in the upper half and the low script in the
    // lower half, here 5 and 2.
    EXPECT_EQ(contact.GetState(), 5u << 16 | 2);
    EXPECT_EQ(contact.Word(2), 0x00030101u); // header A=1 B=1, number 3
    EXPECT_EQ(contact.Word(3), 0u);          // number 0, padding
    EXPECT_EQ(contact.Word(4), 0xFF03FFFFu); // year any, month 3, day and step any
    EXPECT_EQ(contact.Word(5), 0xFFFF0403u);
    // The lowest byte of the description is the record's length in words, so 6 here agrees with
    // the 24 bytes of Size(). The next byte is the place, 17, bits 16 and up hold the place mode,
    // and bit 24 announces the outcome list.
    EXPECT_EQ(contact.GetDescription(), 2u << 22 | 1u << 24 | 1u << 28 | 1u << 16 | 17u << 8 | 6);
    EXPECT_EQ(contact.Size(), 24u);

    // The two battle records keep their order and carry the outcome word.
    SEventTrigger battle = data.FindTrigger(1);
    EXPECT_EQ(battle.GetDescription(), 1u << 31 | 3u << 16 | 3);
    // Outcome n is stored as bit 31 - n, so outcomes 0 and 3 become bits 31 and 28. The second
    // battle names no outcome and still carries the word, as zero, because the word is a fixed
    // part of battle records.
    EXPECT_EQ(battle.Word(2), 1u << 31 | 1u << 28);
    EXPECT_EQ(data.FindTrigger(2).GetHighScript(), 8);
    EXPECT_EQ(data.FindTrigger(2).Word(2), 0u);

    SEventTrigger facility = data.GetTriggerInList(7, 0);
    // The lookup by kind and index and the lookup by global number must yield the same bytes, not
    // two copies, or a state set through one would be missed by the other.
    EXPECT_EQ(facility.Data(), data.FindTrigger(3).Data());
    EXPECT_TRUE(facility.HasOccurred());
    EXPECT_EQ(data.HasTriggerOccurred(3), 1);
    EXPECT_EQ(data.HasTriggerOccurred(0), 0);
    EXPECT_EQ(facility.GetFacility(), 4);
    EXPECT_EQ(facility.GetPlaceMode(), 3);
    // The town set: the first word holds towns 96-127.
    EXPECT_EQ(facility.Word(2), 1u << 31);
    EXPECT_EQ(facility.Word(3), 0u);
    EXPECT_EQ(facility.Word(4), 1u << 1);
    EXPECT_EQ(facility.Word(5), 1u);
    // Four flag numbers, one to a byte from the lowest up, with unused places filled by 255. Three
    // flags give 01 02 03 FF in the file.
    EXPECT_EQ(facility.Word(6), 0xFF030201u); // all-of
    EXPECT_EQ(facility.Word(7), 0xFFFFFF09u); // none-of
    // Reference: c0 = 1, c5 = 2, one group of slots eq and gt.
    EXPECT_EQ(facility.Word(8), 1u << 24);
    EXPECT_EQ(facility.Word(9), 2u << 16 | 1u << 8);
    EXPECT_EQ(facility.Word(10), 0x00010000u); // conditions 0, 1
    EXPECT_EQ(facility.Word(11), 0x23000002u); // condition 2, group header
    EXPECT_EQ(facility.Word(12), 0x00040003u);
    const SEventTriggerLayout* layout = data.GetTriggerLayout(7, 0);
    ASSERT_NE(layout, nullptr);
    // Layout positions are bytes from the start of the record, so the word indices above are these
    // values divided by four: 8 is word 2, 24 is word 6 and 32 is word 8.
    EXPECT_EQ(layout->townSet, 8);
    EXPECT_EQ(layout->flagWords[kFlagAllOf], 24);
    EXPECT_EQ(layout->flagWords[kFlagNoneOf], 28);
    EXPECT_EQ(layout->reference, 32);
    EXPECT_EQ(layout->conditionCounts[5], 2);
    EXPECT_EQ(layout->size, 52);

    // The tables, each bounded by the next.
    uint16_t element = 0;
    // Execute elements are 16 bits wide. Entries 0 to 2 take 6 bytes and the table is padded to 8,
    // and since the reader knows a table's end only from the start of the next one, index 3 still
    // succeeds while index 4 fails.
    ASSERT_EQ(data.GetExecuteElement(1, &element), 1);
    EXPECT_EQ(element, 0x9000);
    ASSERT_EQ(data.GetExecuteElement(2, &element), 1);
    EXPECT_EQ(element, 0x6005);
    EXPECT_EQ(data.GetExecuteElement(3, &element), 1); // the padding word of the table
    EXPECT_EQ(data.GetExecuteElement(4, &element), 0);
    SEventMessage m;
    ASSERT_EQ(data.GetMessage(0, &m), 1);
    EXPECT_EQ(m.GetSpeaker(), 3);
    EXPECT_EQ(m.GetSpeakerKind(), 0);
    EXPECT_EQ(m.GetLayout(), 1);
    // The source text is UTF-8 and the compiled file holds CP949: six two-byte characters make
    // these 12 bytes.
    EXPECT_STREQ(m.text, "\xBE\xC8\xB3\xE7\xC7\xCF\xBD\xC3\xBF\xC0\xA3\xAE");
    ASSERT_EQ(data.GetMessage(1, &m), 1); // a gap: silent and empty
    EXPECT_EQ(m.GetSpeakerKind(), 3);
    EXPECT_STREQ(m.text, "");
    ASSERT_EQ(data.GetMessage(2, &m), 1);
    EXPECT_EQ(m.GetSpeaker(), 254);
    EXPECT_EQ(m.GetSpeakerKind(), 2);
    uint32_t word = 0;
    ASSERT_EQ(data.GetConditionWord(1, &word), 1);
    // The source word flag 7 compiles to 0x10000007. The script's testword flag 5 uses the same
    // encoding, which is why the bytes 05 00 00 10 appear in the script below.
    EXPECT_EQ(word, 0x10000007u);
    EXPECT_EQ(data.GetConditionWord(2, &word), 0);
    ASSERT_EQ(data.GetUpdateWord(1, &word), 1);
    // Entry 1 is not given in the source. The compiler fills the gap with 0xF0000000 and not with
    // zero, so that later entries keep their numbers.
    EXPECT_EQ(word, 0xF0000000u);
    ASSERT_EQ(data.GetUpdateWord(2, &word), 1);
    EXPECT_EQ(word, 0x50000003u);
    ASSERT_EQ(data.GetUpdateWord(0, &word), 1);
    EXPECT_EQ(word, 0x00010007u);

    // The script: inline message (header, text, padded), a choice of two
    // inline texts, a forward jump over the message and test commands.
    std::span<const uint8_t> script = data.GetScript(0);
    // The jump distance is counted from the end of the jump itself: msg takes 4 bytes, testword 8
    // and apply 4, together the 16 that lead to end. The choice is 6 bytes of header plus texts of
    // 3 and 7 bytes with their terminators, which makes 16 without padding.
    const std::vector<uint8_t> expected = {
        0x00, 0x40, 0xFF, 0xFF, 0x80, 0x00, 0xB9, 0xD9, 0xB6, 0xF7, 0xC0, 0xCC, 0x20, 0xBA, 0xD0, 0xB4, 0xD9,
        0xA3, 0xAE, 0x00, // say caption: 6 + 13 + 1 = 20 bytes
        0x00, 0x21, 0x00, 0x00, 0x03, 0x00, 0xBF, 0xB9, 0x00, 0xBE, 0xC6, 0xB4, 0xCF, 0xBF, 0xC0, 0x00, // choose
        0x00, 0x03, 0x10, 0x00, // jump1 over 16 bytes
        0x00, 0x40, 0x02, 0x00, // msg 2
        0x00, 0x80, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x10, // testword
        0x00, 0xA0, 0x02, 0x00,                         // apply 2
        0x00, 0x00, 0x03, 0x80, // end 3
    };
    // The span may reach beyond the last command, so the script is compared as a prefix. The size
    // has to be checked first, because the vector is built from expected.size() bytes of the span.
    ASSERT_GE(script.size(), expected.size());
    EXPECT_EQ(std::vector<uint8_t>(script.begin(), script.begin() + expected.size()), expected);
    EXPECT_TRUE(data.GetScript(1).empty());
}

// Each case starts from a sound compiled file and damages it.
struct SDamage {
    const char* what;
    // Receives a private copy of the sound file and may shorten it or overwrite bytes, so the
    // cases do not depend on their order.
    std::function<void(datakit::Bytes&)> damage;
    const char* reason; // a part of the loader's reason
};

const char* const kSmallSource = R"(
trigger arrive
  high 1
  place 255 town
  after 1
trigger arrive
  high 1
  require eq 0
exec 1 script 0
condition 0 250
script 0
  end
)";

// Every case is loaded twice, once from disk for the message and the reset state, and once from
// memory for the reason. The reason shows that the intended check refused the file and not some
// earlier one.
TEST_F(EventDataTest, DamagedFilesAreRefusedWholeWithAMessage)
{
    const datakit::Bytes sound = Compile(kSmallSource);
    // List offsets stand at byte 40, four bytes for each kind, and count from the end of the
    // 96-byte header. Adding 96 gives the position in the file of the first arrive record.
    const size_t list = 96 + U32At(sound, 40 + 4 * 4);
    // From list on, the first record is 12 bytes: state at +0, length in words at +4, outcome
    // counts at +8 and +9. The second record starts at +12, so its length is at +16 and the top
    // count of its reference at +23. In the header, 16-bit trigger counts start at 10 and the five
    // table offsets at 76. A change to kSmallSource that moves these parts breaks the patches
    // below.
    const SDamage cases[] = {
        {"length 0", [](datakit::Bytes& b) { b.clear(); }, "header"},
        {"one byte", [](datakit::Bytes& b) { b.resize(1); }, "header"},
        {"short header", [](datakit::Bytes& b) { b.resize(95); }, "header"},
        {"wrong magic", [](datakit::Bytes& b) { b[1] = 'X'; }, "magic"},
        {"count past the end", [](datakit::Bytes& b) { b[10 + 2 * 4] = 200; }, "trigger 2 of list 4"},
        {"list offset past the end", [](datakit::Bytes& b) { PutU32At(b, 40 + 4 * 4, uint32_t(b.size())); },
         "list 4 starts past"},
        {"table offset past the end", [](datakit::Bytes& b) { PutU32At(b, 76 + 4 * 2, 0x7FFFFFF0u); },
         "table 2 starts past"},
        {"record length 0", [list](datakit::Bytes& b) { b[list + 4] = 0; }, "trigger 0 of list 4"},
        {"record length 1", [list](datakit::Bytes& b) { b[list + 4] = 1; }, "trigger 0 of list 4"},
        {"record shorter than its outcome list", [list](datakit::Bytes& b) { b[list + 4] = 2; },
         "trigger 0 of list 4"},
        {"outcome counts beyond the record", [list](datakit::Bytes& b) { b[list + 9] = 40; }, "trigger 0 of list 4"},
        {"list overrunning the table after it", [list](datakit::Bytes& b) { b[list + 4 + 12] = 9; },
         "trigger 1 of list 4"},
        {"reference counts beyond the record", [list](datakit::Bytes& b) { b[list + 12 + 8 + 3] = 50; },
         "trigger 1 of list 4"},
        {"table inside a list", [list](datakit::Bytes& b) { PutU32At(b, 76, uint32_t(list - 96 + 4)); },
         "trigger 0 of list 4"},
        {"lists sharing their records",
         [list](datakit::Bytes& b) {
             // Kind 5 is given one trigger whose offset is that of list 4. The record is sound
             // when read alone, so this reaches the overlap check and not a record check.
             b[10 + 2 * 5] = 1;
             PutU32At(b, 40 + 4 * 5, uint32_t(list - 96));
         },
         "lists 4 and 5 overlap"},
        {"file cut inside a record",
         [list](datakit::Bytes& b) {
             // The cut leaves 6 bytes of the first record. The five table offsets are then moved
             // to the new end of the file, since otherwise a table starting past the end would be
             // reported before the cut record.
             b.resize(list + 6);
             for (int t = 0; t < 5; ++t)
                 PutU32At(b, 76 + 4 * size_t(t), uint32_t(b.size() - 96));
         },
         "trigger 0 of list 4"},
    };
    for (const SDamage& c : cases) {
        datakit::Bytes file = sound;
        c.damage(file);
        folder.Write("ev2.tv4", file);
        host.messages.clear();
        // Gives the counter a value other than unset, so that reading 0xFFFF afterwards proves
        // that a failed load resets the state too.
        data.SetCounter(1, 5);
        EXPECT_EQ(data.LoadEventFile(2), 0) << c.what;
        EXPECT_FALSE(data.IsEventFileLoaded()) << c.what;
        ASSERT_EQ(host.messages.size(), 1u) << c.what;
        // A wrong magic has a fixed message without the file name; the other refusals must name
        // the file.
        if (std::string(c.reason) == "magic")
            EXPECT_EQ(host.messages[0], "Talverano\xA5\xB3 Forvik is not Event File\xA3\xAE");
        else
            EXPECT_NE(host.messages[0].find("ev2.tv4"), std::string::npos) << c.what;
        // Nothing is left to find, and the state is reset all the same.
        EXPECT_EQ(data.GetTotalTriggerCount(), 0) << c.what;
        EXPECT_FALSE(data.FindTrigger(0)) << c.what;
        EXPECT_TRUE(data.GetScript(0).empty()) << c.what;
        EXPECT_EQ(data.GetCounter(1), 0xFFFF) << c.what;
        std::string why;
        // Passes the same bytes from memory, which hands back the reason as text to compare with
        // the case.
        EXPECT_NE(data.LoadEventBlock(file, &why), CEventData::kLoaded);
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
    // The sound file itself loads, and a missing one is silent.
    folder.Write("ev2.tv4", sound);
    EXPECT_EQ(data.LoadEventFile(2), 1);
    host.messages.clear();
    // A file that does not exist is told apart from a damaged one: the load fails with kCannotOpen
    // and shows no message.
    EXPECT_EQ(data.LoadEventFile(6), 0);
    EXPECT_EQ(data.GetLoadResult(), CEventData::kCannotOpen);
    EXPECT_TRUE(host.messages.empty());
}

// Feeds hand-built records to ParseTriggerLayout, with no file or compiler between, so each size
// rule is tested by itself.
TEST_F(EventDataTest, TheLayoutOfARecordFollowsItsAnnouncedParts)
{
    // Sizes of the optional parts, each checked against the record's length.
    struct SCase {
        const char* what;
        int kind;
        std::vector<uint8_t> record;
        int size; // -1: refused
    };
    const uint32_t outcome = 1u << 24, ref = 1u << 25;
    // Sizes include the 8 bytes of state and description and round up to whole words. With c0 = 1
    // the reference needs 8 + 2 = 10 bytes, rounded to 12, giving 20. The group adds a 2-byte
    // header and two 2-byte conditions, so 8 + 8 + 2 + 2 + 4 = 24, and the same record announced
    // as 5 words is refused. In the last case the record is 16 bytes long, but size counts just
    // the parts and stays 8.
    const SCase cases[] = {
        {"A=0 B=1 takes one word", 4, Words({0, outcome | 3, 0x00050001}), 12},
        {"A=1 B=1 takes two words", 4, Words({0, outcome | 4, 0x00050101, 0x0000}), 16},
        {"A=1 B=1 in one word is refused", 4, Words({0, outcome | 3, 0x00050101}), -1},
        {"c0 = 1 takes 12 bytes", 0, Words({0, ref | 5, 1u << 24, 0, 0x0007}), 20},
        {"c0 = 1 and a group of slots 0 and 2", 0,
         Words({0, ref | 6, 1u << 24, 1u << 8, 0x20300007u, 0x00090008u}), 24},
        {"a group cut by the record's end", 0, Words({0, ref | 5, 1u << 24, 1u << 8, 0x20300007u}), -1},
        {"battle records carry the outcome word", 2, Words({0, 3, 0}), 12},
        {"and are refused without it", 2, Words({0, 2}), -1},
        {"a town set in kinds 4-7 with mode 3", 5, Words({0, 3u << 16 | 6, 0, 0, 0, 1}), 24},
        {"but not in kinds 1-3", 1, Words({0, 3u << 16 | 2}), 8},
        {"spare words after the parts are kept", 8, Words({0, 4, 0, 0}), 8},
    };
    for (const SCase& c : cases) {
        SEventTriggerLayout layout;
        bool ok = ParseTriggerLayout(c.record.data(), c.record.size(), c.kind, &layout);
        EXPECT_EQ(ok, c.size >= 0) << c.what;
        if (ok) {
            EXPECT_EQ(layout.size, c.size) << c.what;
        }
    }
    // Two count bytes and two bytes for each number, rounded up to a word: 2 + 2 = 4, while 2 + 4
    // = 6 becomes 8.
    EXPECT_EQ(OutcomeListSize(0, 1), 4);
    EXPECT_EQ(OutcomeListSize(1, 1), 8);
}

// The small file holds two triggers, so 0 and 1 are the valid numbers. Anything outside gives an
// empty trigger or the answer 0 and not a read past the lists.
TEST_F(EventDataTest, LookupsByNumberEndWithTheLastList)
{
    folder.Write("ev0.tv4", Compile(kSmallSource));
    ASSERT_EQ(data.LoadEventFile(0), 1);
    EXPECT_TRUE(data.FindTrigger(1));
    EXPECT_FALSE(data.FindTrigger(2)); // the sum of all counts
    EXPECT_FALSE(data.FindTrigger(-1));
    EXPECT_EQ(data.HasTriggerOccurred(0xFFFF), 0);
    // FindTrigger returns a handle by value, yet the write goes through to the loaded file's
    // bytes, so the next lookup sees it. Bit 30 is the mark for occurred.
    data.FindTrigger(1).SetState(1u << 30);
    EXPECT_EQ(data.HasTriggerOccurred(1), 1);
    // Kinds outside the lists have none.
    EXPECT_EQ(data.GetTriggerCount(10), 0);
    EXPECT_FALSE(data.GetTriggerInList(10, 0));
    EXPECT_FALSE(data.GetTriggerInList(4, 2));
}

TEST_F(EventDataTest, AFileWithNoTriggersSavesOnlyFlagsAndCounters)
{
    folder.Write("ev1.tv4", Compile("stamp 9\n"));
    // Set before the load on purpose: the checks below would pass on a fresh object even if
    // loading reset nothing.
    data.GetFlags().Set(200, true);
    data.SetCounter(3, 12);
    ASSERT_EQ(data.LoadEventFile(1), 1);
    // Loading starts from clear flags and unset counters.
    EXPECT_TRUE(data.GetFlags().IsEmpty());
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(data.GetCounter(c), 0xFFFF);
    EXPECT_FALSE(data.FindTrigger(0));
    CSaveDataFile file;
    file.BeginFields(CSaveDataFile::kWriting, 0);
    data.SaveState(file);
    // 256 flags take 32 bytes and four 16-bit counters take 8. With no triggers, no state words
    // follow.
    EXPECT_EQ(file.GetBody().size(), 40u);
}

TEST_F(EventDataTest, TheStateRoundTripsThroughTheSaveStream)
{
    folder.Write("ev4.tv4", Compile(kFullSource));
    ASSERT_EQ(data.LoadEventFile(4), 1);
    data.GetFlags().Set(0, true);
    data.GetFlags().Set(255, true);
    data.SetCounter(0, 7);
    data.SetCounter(2, 0);
    // Bits 31 and 30 mark the trigger disabled and occurred, above a high script of 1 and a low
    // script of 2, so the whole word has to survive and not just its marks.
    data.FindTrigger(2).SetState(0xC0010002u);
    data.FindTrigger(3).SetState(0x80000000u);
    CSaveDataFile out;
    out.BeginFields(CSaveDataFile::kWriting, 0);
    data.SaveState(out);
    const std::vector<uint8_t> body = out.GetBody();
    ASSERT_EQ(body.size(), 32u + 8u + 4u * 4u);
    // Flag words first, then counters, then word 0 in list order.
    EXPECT_EQ(body[0], 1);
    // Flag 255 is bit 31 of the last flag word, which is the top bit of byte 31.
    EXPECT_EQ(body[31], 0x80);
    EXPECT_EQ(body[32], 7);
    // State words start at 40 and take four bytes each, so trigger 2 is at 40 + 8.
    EXPECT_EQ(U32At(body, 40 + 8), 0xC0010002u);

    CEventData other;
    folder.Write("ev4.tv4", Compile(kFullSource));
    // The event file has to be loaded before the state: loading clears flags and counters, and the
    // saved words have no numbers of their own, so they can be matched to triggers just by list
    // order.
    ASSERT_EQ(other.LoadEventFile(4), 1);
    CSaveDataFile in;
    in.BeginFields(body.data(), body.size(), 0);
    EXPECT_EQ(other.LoadState(in), 1);
    // The whole body must be consumed. A field read too many or too few would shift whatever
    // follows the event part in a save.
    EXPECT_EQ(in.GetLength(), body.size());
    EXPECT_EQ(in.GetChecksum(), out.GetChecksum());
    EXPECT_TRUE(other.GetFlags() == data.GetFlags());
    EXPECT_EQ(other.GetCounter(0), 7);
    EXPECT_EQ(other.GetCounter(1), 0xFFFF);
    EXPECT_EQ(other.FindTrigger(2).GetState(), 0xC0010002u);
    EXPECT_TRUE(other.FindTrigger(3).IsDisabled());
    // Only the state words changed: the rest of each record is the file's.
    EXPECT_EQ(other.FindTrigger(3).GetDescription(), data.FindTrigger(3).GetDescription());
}

TEST_F(EventDataTest, TheStampsAreCheckedAgainstASave)
{
    // The versions are kept outside the fixture, so they are cleared here and again at the end to
    // keep this test and others from seeing each other's stamps.
    ClearEventFileVersions();
    datakit::Bytes file = Compile("stamp 41\n");
    folder.Write("ev5.tv4", file);
    folder.Write("ev1.tv4", {0x57, 0x45, 7, 0}); // shorter than a header
    datakit::Bytes foreign = file;
    // Breaks the magic and leaves the stamp 41 in place, to show that a file is recognised before
    // its stamp is believed.
    foreign[0] = 0;
    folder.Write("ev2.tv4", foreign);
    ReadEventFileVersions();
    EXPECT_EQ(GetEventFileVersion(5), 41u);
    EXPECT_EQ(GetEventFileVersion(1), 0u);
    EXPECT_EQ(GetEventFileVersion(2), 0u);
    EXPECT_EQ(GetEventFileVersion(0), 0u); // missing
    // Event files are numbered 0 to 6. Number 7 yields version 0, the same answer as a missing or
    // unusable file, and a null name.
    EXPECT_EQ(GetEventFileVersion(7), 0u);
    EXPECT_STREQ(GetEventFileName(6), "ev6.tv4");
    EXPECT_EQ(GetEventFileName(7), nullptr);

    // A save of hero 5 with the loaded file's stamp opens; once the file
    // is replaced by another version, it is refused.
    ASSERT_EQ(data.LoadEventFile(5), 1);
    CSaveDataFile save;
    ASSERT_EQ(save.CreateForSave("SaveDat4.TV4"), 1);
    // The header ties the save to hero 5 and to stamp 41. On opening, that stamp is held against
    // the version read from ev5.tv4.
    save.SetHeader(5, data.GetLoadedVersion(), 0, 8, 98, "a", "", "b", 1, 1);
    data.SaveState(save);
    ASSERT_EQ(save.FinishSave(), 1);
    CSaveDataFile load;
    EXPECT_EQ(load.OpenForLoad("SaveDat4.TV4"), 1) << load.GetOpenResult();
    load.Close();

    folder.Write("ev5.tv4", Compile("stamp 42\n"));
    // After this the version on record is 42 while the save still carries 41, and the difference
    // alone makes the open fail with kWrongEventStamp.
    ReadEventFileVersions();
    EXPECT_EQ(load.OpenForLoad("SaveDat4.TV4"), 0);
    EXPECT_EQ(load.GetOpenResult(), CSaveDataFile::kWrongEventStamp);
    ClearEventFileVersions();
}

// Flag n is bit n % 32 of word n / 32, so 37 is bit 5 of word 1. Numbers outside 0-255 are ignored
// and must not wrap into a neighbouring word.
TEST(EventFlagsTest, SetsTestsAndPackedFlagWords)
{
    SEventFlags f;
    f.Set(0, true);
    f.Set(37, true);
    f.Set(255, true);
    f.Set(256, true); // outside: nothing
    f.Set(-1, true);
    EXPECT_EQ(f.words[0], 1u);
    EXPECT_EQ(f.words[1], 1u << 5);
    EXPECT_EQ(f.words[7], 1u << 31);
    EXPECT_TRUE(f.Test(37));
    EXPECT_FALSE(f.Test(36));
    f.Set(37, false);
    EXPECT_FALSE(f.Test(37));
    // A packed word of four flags, 255 meaning none.
    SEventFlags m = SEventFlags::FromPacked(0xFF2500FFu);
    EXPECT_TRUE(m.Test(0));
    EXPECT_TRUE(m.Test(0x25));
    EXPECT_FALSE(m.Test(255));
    EXPECT_TRUE(SEventFlags::FromPacked(0xFFFFFFFFu).IsEmpty());
    // By now 37 is cleared in f, which leaves 0 and 255, while m holds 0 and 37. The intersection
    // is flag 0 alone.
    EXPECT_TRUE((f & m) == SEventFlags::FromPacked(0xFFFFFF00u));
    const uint32_t words[8] = {1, 0, 0, 0, 0, 0, 0, 1u << 31};
    EXPECT_TRUE(SEventFlags(words) == f);
    f.Clear();
    EXPECT_TRUE(f.IsEmpty());
}

TEST(EventFlagsTest, TheWorldsRulesReachTheFlags)
{
    CGameAnswers answers; // the game's own world host
    // A local product the player receives raises flag 29.
    SSystemData collection = g_systemData;
    g_world.InitNewGame(SGameSeed{});
    // Lowered just before the change of owner, so that a raised flag afterwards can come from
    // SetOwner alone.
    g_eventFlags.Set(29, false);
    CItem* product = GetItemElement()->GetItem(3);
    product->m_kind = 0;
    ASSERT_EQ(product->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0), 1);
    EXPECT_TRUE(g_eventFlags.Test(29));
    g_eventFlags.Set(29, false);
    g_world.InitNewGame(SGameSeed{});
    g_systemData = collection;
}

// Compares the whole error text, line number included, so rewording a message in the compiler
// means changing it here too.
TEST(EventFileCompilerTest, MistakesAreReportedWithTheirLine)
{
    struct SCase {
        const char* source;
        const char* error;
    };
    // A trigger name may be used before it is defined, so an unknown one is reported with the line
    // of its trigger statement, 1, and not the line that uses it. Labels must lie ahead, so a
    // backward jump is refused like a missing label. Gold is at most 8191 times a power of ten up
    // to 10^7: 81920000000 is above the limit of 81910000000, while 81911 is in range but exceeds
    // 8191 and cannot be divided by ten.
    const SCase cases[] = {
        {"stamp 1\nbogus 3\n", "line 2: unknown statement \"bogus\""},
        {"trigger arrive\n  after @nobody\n", "line 1: no trigger is named @nobody"},
        {"trigger arrive\n  place 300\n", "line 2: 300 is outside 0-255"},
        {"script 0\n  jump ahead\n  end\n", "line 2: label ahead is not a later line of its script"},
        {"script 0\nback:\n  jump back\n", "line 3: label back is not a later line of its script"},
        {"message 0 person 1 0 \"\xF0\x9F\x98\x80\"\n", "line 1: a text with a character CP949 lacks"},
        {"script 0\n  choose \"a\" #3\n", "line 2: a choice's last item is a text"},
        {"trigger found\n  allof 1 2 3 4 5\n", "line 2: a flag test holds at most four flags"},
        {"stamp 1\ncondition 0 town 11 weather\n", "line 2: unknown town question \"weather\""},
        {"condition 3 force 5 gold 81920000000\n", "line 1: 81920000000 is outside 0-81910000000"},
        {"condition 3 force 5 gold 81911\n", "line 1: 81911 is no 8191 x 10^0-7"},
        {"update 0 counter 1 * 2\n", "line 1: a counter is changed by today, reset, = V, + D or - D"},
        {"update 0 person 8 stamina\n", "line 1: a word needs a number"},
        {"update 0 set 9 10\n", "line 1: \"10\" is one word too many"},
    };
    for (const SCase& c : cases) {
        datakit::Bytes out;
        std::string error;
        EXPECT_FALSE(datakit::CompileEventFile(c.source, out, &error)) << c.source;
        EXPECT_EQ(error, c.error) << c.source;
    }
}

} // namespace
