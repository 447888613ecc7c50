/*
 * Checks the container that finds its entries through a table of offsets. A sound file built by
 * the writer is opened and read entry by entry, and files with damaged tables must fail in Open
 * and leave no entries behind.
 */
#include "engine/CLnkFile.h"

#include "tests/support/TempFolder.h"
#include "tools/datakit/Lw2Writer.h"

#include <gtest/gtest.h>

using datakit::Bytes;
using testsupport::TempFolder;

namespace {

// Lays out four zero bytes, the count, then the offsets, all little-endian. A table for n entries
// has n + 1 offsets, the last marking the end.
Bytes Head(int32_t count, std::initializer_list<uint32_t> offsets)
{
    Bytes out(4, 0);
    auto put = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    put(uint32_t(count));
    for (uint32_t o : offsets)
        put(o);
    return out;
}

} // namespace

TEST(CLnkFile, EntriesRunFromOffsetToOffset)
{
    TempFolder dir;
    // The empty middle entry makes two neighbouring offsets equal, which is valid.
    dir.Write("RouteMap.tv4", datakit::BuildLnk({{1, 2, 3}, {}, {9, 8, 7, 6, 5}}));
    CLnkFile f;
    ASSERT_EQ(f.Open("routemap.TV4"), 1);
    ASSERT_EQ(f.GetEntryCount(), 3);
    EXPECT_EQ(f.GetEntrySize(0), 3u);
    EXPECT_EQ(f.GetEntrySize(1), 0u);
    EXPECT_EQ(f.GetEntrySize(2), 5u);
    EXPECT_EQ(f.GetEntrySize(3), 0u); // the entry after the last does not exist
    Bytes out(5);
    ASSERT_EQ(f.ReadEntry(out.data(), 2), 1);
    EXPECT_EQ(out, (Bytes{9, 8, 7, 6, 5}));
    EXPECT_EQ(f.ReadEntry(out.data(), 3), 0);
    EXPECT_EQ(f.ReadEntry(out.data(), -1), 0);
    f.Close();
    EXPECT_EQ(f.GetEntryOffset(0), 0u);
}

TEST(CLnkFile, DamagedTablesAreRefused)
{
    Bytes body(16, 0);
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"negative count", Head(-1, {16})},
        {"count larger than the file", Head(1000000, {0})},
        {"offsets decrease", Head(2, {24, 20, 28})},
        {"offset past the end", Head(1, {20, 5000})},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sixteen bytes of data follow the table, so the decreasing case fails for its order
        // alone: its offsets all lie within 20 + 16 = 36 bytes.
        c.file.insert(c.file.end(), body.begin(), body.end());
        TempFolder dir;
        dir.Write("l.tv4", c.file);
        CLnkFile f;
        EXPECT_EQ(f.Open("l.tv4"), 0);
        EXPECT_EQ(f.GetEntryCount(), 0);
    }
    TempFolder dir;
    // Ends inside the count.
    dir.Write("cut.tv4", Bytes{0, 0, 0, 0, 1});
    CLnkFile f;
    EXPECT_EQ(f.Open("cut.tv4"), 0);
}
