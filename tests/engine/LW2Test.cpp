/*
 * Checks LW2, the reader of packed archives, against files built here byte by byte and against
 * archives made by datakit. MakeArchive lays out a 16-byte header, a 256-byte literal table,
 * records of 12 bytes and then the data, and StreamWriter produces the bit streams inside it. An
 * entry whose two sizes are equal is stored raw; otherwise its stream is decoded into literals and
 * copies of earlier output. Damaged input must give 0 and leave the bytes behind the entry
 * untouched.
 */
#include "engine/LW2.h"

#include "tests/support/TempFolder.h"
#include "tools/datakit/Lw2Writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

using datakit::Bytes;
using testsupport::TempFolder;

namespace {

// Writes prefix-code numbers most significant bit first, as the archive does.
struct StreamWriter {
    Bytes bytes;
    // Bits already used in the last byte; 0 means that the next bit starts a new one.
    int fill = 0;
    void Bit(int b)
    {
        if (fill == 0)
            bytes.push_back(0);
        bytes.back() |= uint8_t(b << (7 - fill));
        fill = (fill + 1) % 8;
    }
    // Writes k ones, a zero and then k + 1 bits holding the distance from the group's first
    // number, 2^(k+1) - 2. For 65, bit_width(67) - 2 gives k = 5, the group starts at 62, and the
    // remaining 3 is written as 000011, so the whole is 11111 0 000011.
    void Number(uint64_t n, int forceK = -1)
    {
        int k = forceK >= 0 ? forceK : std::bit_width(n + 2) - 2;
        uint64_t b = n - ((uint64_t(2) << k) - 2);
        for (int i = 0; i < k; ++i)
            Bit(1);
        Bit(0);
        for (int i = k; i >= 0; --i)
            Bit(int((b >> i) & 1));
    }
};

struct RawEntry {
    uint32_t packed;
    uint32_t unpacked;
    Bytes data;
    // A negative value means the entry's real place; other values are written as they are, to make
    // a record lie.
    int64_t offsetOverride = -1;
};

// An archive laid out by hand, so that records can lie.
Bytes MakeArchive(const std::vector<RawEntry>& entries, const Bytes& table = datakit::IdentityLiteralTable())
{
    Bytes out(16, 0);
    out.insert(out.end(), table.begin(), table.end());
    size_t rec = out.size();
    // Room for all records is made before the data is appended, so that out.size() is already the
    // true offset of the next entry.
    out.resize(rec + 12 * entries.size());
    auto put = [&](size_t at, uint32_t v) {
        // Record fields are stored with the highest byte first.
        for (int i = 0; i < 4; ++i)
            out[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        uint32_t offset = entries[i].offsetOverride >= 0 ? uint32_t(entries[i].offsetOverride) : uint32_t(out.size());
        put(rec + 12 * i, entries[i].packed);
        put(rec + 12 * i + 4, entries[i].unpacked);
        put(rec + 12 * i + 8, offset);
        out.insert(out.end(), entries[i].data.begin(), entries[i].data.end());
    }
    return out;
}

// Decodes as 65, 257 and 2: the literal 'A', then a copy from distance 257 - 256 = 1 with length 2
// + 3 = 5, six bytes in all. The three numbers take 12, 16 and 4 bits and fill the four bytes
// exactly.
const Bytes kWorked = {0xF8, 0x3F, 0xE0, 0x38};

// Reads entry `index` into a buffer with guard bytes after it; returns the
// result and checks that nothing was written past the unpacked size.
uint32_t ReadGuarded(LW2& a, int index, Bytes* out, uint32_t size)
{
    // The 16 bytes of 0xEE behind the entry reveal a write past its end, which the returned size
    // alone would not show.
    Bytes buf(size + 16, 0xEE);
    uint32_t got = a.ReadEntry(index, buf.data());
    for (uint32_t i = size; i < buf.size(); ++i)
        EXPECT_EQ(buf[i], 0xEE) << "written past the entry at " << i;
    out->assign(buf.begin(), buf.begin() + size);
    return got;
}

} // namespace

TEST(LW2, WorkedExampleDecodesToSixBytes)
{
    TempFolder dir;
    dir.Write("a.tv4", MakeArchive({{4, 6, kWorked}}));
    LW2 a("a.tv4");
    ASSERT_EQ(a.GetEntryCount(), 1);
    ASSERT_EQ(a.GetEntrySize(0), 6u);
    Bytes out;
    EXPECT_EQ(ReadGuarded(a, 0, &out, 6), 6u);
    EXPECT_EQ(out, Bytes(6, 65));
}

TEST(LW2, LiteralsGoThroughTheTable)
{
    TempFolder dir;
    Bytes table = datakit::IdentityLiteralTable();
    // Only the first byte is looked up in the table. The other five are copies of output already
    // translated, so they change with it.
    table[65] = 0x99;
    dir.Write("a.tv4", MakeArchive({{4, 6, kWorked}}, table));
    LW2 a("a.tv4");
    Bytes out;
    EXPECT_EQ(ReadGuarded(a, 0, &out, 6), 6u);
    EXPECT_EQ(out, Bytes(6, 0x99));
}

TEST(LW2, EqualSizesMeanARawEntryEvenWhenTheBytesWouldDecode)
{
    TempFolder dir;
    // The packed and unpacked sizes are both 4, so the same bytes come back undecoded. The second
    // record has size 0 but still counts as an entry.
    dir.Write("a.tv4", MakeArchive({{4, 4, kWorked}, {0, 0, {}}}));
    LW2 a("a.tv4");
    Bytes out;
    EXPECT_EQ(ReadGuarded(a, 0, &out, 4), 4u);
    EXPECT_EQ(out, kWorked);
    EXPECT_TRUE(a.HasEntry(1));
    EXPECT_EQ(a.GetEntrySize(1), 0u);
}

TEST(LW2, ShortestCopyAndOverlappingCopies)
{
    // "ab", then distance 2 length 3 ("aba"), then distance 1 length 4 ("aaaa").
    StreamWriter s;
    s.Number('a');
    s.Number('b');
    // Numbers from 256 on start a copy: the distance is the number minus 256, and the next number
    // is the length minus 3. With distance 2 and length 3, the third byte copied is one this copy
    // has just written.
    s.Number(256 + 2);
    s.Number(0);
    s.Number(256 + 1);
    s.Number(1);
    TempFolder dir;
    dir.Write("a.tv4", MakeArchive({{uint32_t(s.bytes.size()), 9, s.bytes}}));
    LW2 a("a.tv4");
    Bytes out;
    EXPECT_EQ(ReadGuarded(a, 0, &out, 9), 9u);
    EXPECT_EQ(std::string(out.begin(), out.end()), "ababaaaaa");
}

TEST(LW2, EmptyTableWhenEntryZeroStartsAtTheHeaderEnd)
{
    TempFolder dir;
    Bytes file = MakeArchive({});
    // One zeroed record is added, and its offset is then set to 0x110 = 272. No count was written
    // to the file; the reader gets it from where entry 0 starts: (272 - 272) / 12 = 0 records,
    // where an offset of 284 would mean one.
    file.resize(file.size() + 12, 0);
    file[272 + 8 + 2] = 0x01;
    file[272 + 8 + 3] = 0x10; // offset 272
    dir.Write("a.tv4", file);
    LW2 a("a.tv4");
    EXPECT_EQ(a.GetEntryCount(), 0);
    EXPECT_FALSE(a.HasEntry(0));
    EXPECT_EQ(a.GetEntrySize(0), 0u);
}

TEST(LW2, MissingAndShortFilesDoNotOpen)
{
    TempFolder dir;
    // 200 bytes are fewer than the 272 of header and table.
    dir.Write("short.tv4", Bytes(200, 0));
    LW2 a;
    EXPECT_EQ(a.Open("missing.tv4"), 0);
    EXPECT_EQ(a.Open("short.tv4"), 0);
    EXPECT_EQ(a.GetEntrySize(0), 0u);
    // Close returns 0 here because neither Open succeeded.
    EXPECT_EQ(a.Close(), 0);
}

TEST(LW2, DamagedStreamsFailWithoutWritingPastTheEntry)
{
    // Forty leading ones would ask for a 41-bit number. The reader has to give up on the prefix
    // before using it as a shift.
    StreamWriter longPrefix;
    for (int i = 0; i < 40; ++i)
        longPrefix.Bit(1);
    longPrefix.Bit(0);
    for (int i = 0; i < 40; ++i)
        longPrefix.Bit(0);

    StreamWriter distanceZero;
    distanceZero.Number('a');
    distanceZero.Number(256);
    distanceZero.Number(0);

    // Only one byte has been written, so distance 2 points before the start of the output.
    StreamWriter beforeStart;
    beforeStart.Number('a');
    beforeStart.Number(256 + 2);
    beforeStart.Number(0);

    StreamWriter firstTokenCopy;
    firstTokenCopy.Number(256 + 1);
    firstTokenCopy.Number(0);

    StreamWriter literalThenEnd; // one literal, the stream ends with output missing
    // 'a' takes 12 bits, and the four zero bits that fill up the second byte read as two more
    // numbers 0. The entry claims 30 bytes so that these cannot complete it.
    literalThenEnd.Number('a');

    // The worked stream yields six bytes. Claiming 7 makes it run dry, and claiming 5 leaves room
    // for only four bytes when the copy wants five.
    struct Case {
        const char* what;
        Bytes stream;
        uint32_t unpacked;
    } cases[] = {
        {"stream ends early", kWorked, 7},
        {"copy longer than what is missing", kWorked, 5},
        {"more than 30 leading ones", longPrefix.bytes, 8},
        {"distance 0", distanceZero.bytes, 5},
        {"copy reaching before the start", beforeStart.bytes, 5},
        {"copy as the first token", firstTokenCopy.bytes, 6},
        {"literal, then nothing", literalThenEnd.bytes, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        // The entry is last in the file, so the reader meets the end of the data.
        dir.Write("a.tv4", MakeArchive({{uint32_t(c.stream.size()), c.unpacked, c.stream}}));
        ASSERT_NE(c.stream.size(), c.unpacked) << "would be read as a raw entry";
        LW2 a("a.tv4");
        // The record itself is sound, so the entry is there; the damage is found only while
        // reading.
        ASSERT_TRUE(a.HasEntry(0));
        Bytes out;
        EXPECT_EQ(ReadGuarded(a, 0, &out, c.unpacked), 0u);
    }
}

TEST(LW2, DamagedTablesAreRefused)
{
    TempFolder dir;
    // Entry 0's data would begin inside the header.
    dir.Write("low.tv4", MakeArchive({{4, 6, kWorked, 100}}));
    // Entry 1's data lies past the end of the file.
    dir.Write("far.tv4", MakeArchive({{4, 6, kWorked}, {4, 6, {}, 100000}}));
    // Entry 0's packed size runs past the end of the file.
    dir.Write("long.tv4", MakeArchive({{400, 400, kWorked}}));
    LW2 a;
    EXPECT_EQ(a.Open("low.tv4"), 0);
    ASSERT_EQ(a.Open("far.tv4"), 1);
    // One bad record costs only its own entry: the archive opens and entry 0 still reads below. An
    // entry 0 that starts inside the header, as in low.tv4, refuses the whole file.
    EXPECT_EQ(a.GetEntrySize(1), 0u);
    Bytes out(16);
    EXPECT_EQ(a.ReadEntry(1, out.data()), 0u);
    EXPECT_EQ(a.ReadEntry(0, out.data()), 6u);
    ASSERT_EQ(a.Open("long.tv4"), 1);
    // The record claims 400 raw bytes while the file holds 4 and out only 16, so the entry has to
    // be refused before that much is copied.
    EXPECT_EQ(a.ReadEntry(0, out.data()), 0u);
}

TEST(LW2, PackedArchivesRoundTrip)
{
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    Bytes random(50000);
    for (auto& b : random)
        b = uint8_t(rng());
    Bytes repetitive;
    const std::string phrase = "the quick brown fox jumps over the lazy dog; ";
    while (repetitive.size() < 70000)
        repetitive.insert(repetitive.end(), phrase.begin(), phrase.begin() + long(rng() % phrase.size()) + 1);
    Bytes run(10000, 'x');
    Bytes tiny = {'a', 'b'};
    std::vector<Bytes> entries = {random, repetitive, run, tiny, {}};

    // A permutation table that is not the identity.
    Bytes table = datakit::IdentityLiteralTable();
    // Shuffling keeps every byte value in the table exactly once, so each one can still be packed
    // as a literal.
    std::shuffle(table.begin(), table.end(), rng);
    for (const Bytes& t : {Bytes{}, table}) {
        Bytes archive;
        ASSERT_TRUE(datakit::BuildLw2(entries, t, archive));
        TempFolder dir;
        dir.Write("p.tv4", archive);
        LW2 a("p.tv4");
        ASSERT_EQ(a.GetEntryCount(), int(entries.size()));
        // Read out of order and twice: every read starts afresh.
        for (int i : {1, 0, 2, 1, 3, 4}) {
            // For the empty entry 4 a result of 0 is the correct size, although 0 also reports
            // failure; the size check after this line tells them apart from a lost entry.
            Bytes out(a.GetEntrySize(i));
            ASSERT_EQ(out.size(), entries[size_t(i)].size());
            EXPECT_EQ(a.ReadEntry(i, out.data()), out.size()) << i;
            EXPECT_EQ(out, entries[size_t(i)]) << i;
        }
    }
}

TEST(LW2, CompressesRepetitiveDataAndStoresNoiseRaw)
{
    Bytes text;
    for (int i = 0; i < 2000; ++i)
        text.push_back(uint8_t("abcdefgh"[i % 8]));
    Bytes packed;
    ASSERT_TRUE(datakit::Lw2Compress(text.data(), text.size(), datakit::IdentityLiteralTable().data(), packed));
    // After the first eight letters the rest can be copied from distance 8, so 2000 bytes must fit
    // in fewer than 100.
    EXPECT_LT(packed.size(), text.size() / 20);

    std::mt19937 rng(1);
    Bytes noise(4096);
    for (auto& b : noise)
        b = uint8_t(rng());
    Bytes archive;
    ASSERT_TRUE(datakit::BuildLw2({noise}, {}, archive));
    // Noise does not shrink, so it is stored as it is: 272 bytes of header and table, one 12-byte
    // record and the 4096 bytes themselves.
    EXPECT_EQ(archive.size(), 272 + 12 + noise.size());
}

TEST(LW2, ATableWithoutABytesLiteralCannotPackIt)
{
    // No place in this table gives 'b', and a copy can only repeat bytes already written, so the
    // packer has to fail instead of producing a wrong byte.
    Bytes table(256, 'a');
    Bytes data = {'a', 'b'};
    Bytes packed;
    EXPECT_FALSE(datakit::Lw2Compress(data.data(), data.size(), table.data(), packed));
}
