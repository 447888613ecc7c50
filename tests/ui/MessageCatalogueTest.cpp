#include "ui/CMessageCache.h"
#include "ui/MessageCatalogue.h"

#include "platform/headless/Headless.h"
#include "platform/text/Cp949.h"
#include "tests/support/TempFolder.h"
#include "tools/datakit/Lw2Writer.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using datakit::Bytes;
using testsupport::TempFolder;

namespace {

// "메시지를 줄여 주세요．" in CP949.
const std::string kShortenText = "\xB8\xDE\xBD\xC3\xC1\xF6\xB8\xA6 \xC1\xD9\xBF\xA9 \xC1\xD6\xBC\xBC\xBF\xE4\xA3\xAE";

// Block 0 laid out as the game's own catalogue has it: messages 0-9 start at
// 0, 52, 104, 152, 204, 252, 300, 348, 396, 448; 95 and 96 at 4032 and 4056;
// the block is 4076 bytes and message 96 fills its last 20 bytes without a
// NUL. Each text begins with "number:offset".
std::vector<uint32_t> Block0Lengths()
{
    std::vector<uint32_t> lengths = {52, 52, 48, 52, 48, 48, 48, 48, 52};
    for (int i = 0; i < 86; ++i)
        lengths.push_back(i < 36 ? 44 : 40);
    lengths.push_back(24);
    lengths.push_back(20);
    return lengths;
}

std::string FixtureText(int message, const std::string& tag)
{
    return std::to_string(message) + tag;
}

// One block: each message's text, padded with NULs to its stored length
// (the smallest multiple of 4 with room for a NUL when lengths is empty).
Bytes MakeBlock(int block, const std::string& tag, const std::vector<uint32_t>& lengths = {})
{
    Bytes out;
    int first = g_messageBlockTable[block];
    for (int m = first; m < GetMessageBlockEnd(block); ++m) {
        std::string text;
        uint32_t stored;
        if (lengths.empty()) {
            text = FixtureText(m, tag);
            stored = uint32_t(text.size() + 4) & ~3u;
        } else {
            stored = lengths[size_t(m - first)];
            text = std::to_string(m) + ":" + std::to_string(out.size());
            // Fill to the last byte before the padding; message 96 ends without one.
            text.resize(m == 96 ? stored : stored - 1, 'x');
        }
        out.insert(out.end(), text.begin(), text.end());
        out.resize(out.size() + (stored - text.size()), 0);
    }
    return out;
}

std::vector<Bytes> MakeBlocks(const std::string& tag)
{
    std::vector<Bytes> blocks;
    for (int b = 0; b < kMessageBlockCount; ++b)
        blocks.push_back(b == 0 ? MakeBlock(0, tag, Block0Lengths()) : MakeBlock(b, tag));
    return blocks;
}

Bytes Archive(const std::vector<Bytes>& blocks)
{
    Bytes out;
    EXPECT_TRUE(datakit::BuildLw2(blocks, {}, out));
    return out;
}

// A fresh cache per test, so that no test sees another's blocks.
std::unique_ptr<CMessageCache> NewCache() { return std::make_unique<CMessageCache>(); }

} // namespace

TEST(MessageCatalogue, BlockOfAMessageIsTheLastBlockStartingAtOrBeforeIt)
{
    struct Case {
        int message, block;
    } cases[] = {{0, 0}, {96, 0}, {97, 1}, {155, 1}, {156, 2}, {2142, 27}, {3942, 51},
                 {3943, 52}, {4001, 58}, {4002, 59}, {4052, 59}};
    for (const Case& c : cases)
        EXPECT_EQ(GetMessageBlock(c.message), c.block) << c.message;
    for (int b = 0; b < kMessageBlockCount; ++b) {
        EXPECT_EQ(GetMessageBlock(g_messageBlockTable[b]), b);
        EXPECT_EQ(GetMessageBlock(GetMessageBlockEnd(b) - 1), b);
    }
}

TEST(MessageCatalogue, OffsetsComeFromTheBlockAndTheLastMessageRunsToItsEnd)
{
    TempFolder dir;
    dir.Write("mesfile.tv4", Archive(MakeBlocks("")));
    auto cache = NewCache();
    const uint32_t starts[] = {0, 52, 104, 152, 204, 252, 300, 348, 396, 448};
    for (int m = 0; m < 10; ++m) {
        std::string text = cache->GetText(m);
        EXPECT_EQ(text.substr(0, text.find('x')), std::to_string(m) + ":" + std::to_string(starts[m])) << m;
    }
    EXPECT_EQ(std::string(cache->GetText(95)), "95:4032" + std::string(23 - 7, 'x'));
    // The last message of block 0 takes its length from the block's size:
    // 4076 - 4056 = 20 bytes, with no NUL of its own.
    std::string last = cache->GetText(96);
    EXPECT_EQ(last.size(), 20u);
    EXPECT_EQ(last, "96:4056" + std::string(13, 'x'));
    EXPECT_EQ(std::string(cache->GetText(4052)), "4052");
    EXPECT_EQ(std::string(cache->GetText(4002)), "4002");
    EXPECT_EQ(std::string(cache->GetText(97)), "97");
}

TEST(MessageCatalogue, ThreeBlocksInTurnShareTheTwoSlots)
{
    TempFolder dir;
    dir.Write("mesfile.tv4", Archive(MakeBlocks("")));
    auto cache = NewCache();
    const int a = 120, b = 200, c = 3000; // blocks 1, 3 and 37
    struct Step {
        int message;
        int slot0, slot1;
    } steps[] = {
        {a, 1, CMessageCache::kNoBlock}, // A into slot 0
        {b, 1, 3},                       // A, the previous miss, is in slot 0: B into slot 1
        {c, 37, 3},                      // B, the previous miss, is in slot 1: C into slot 0
        {a, 37, 1},                      // C, the previous miss, is in slot 0: A into slot 1
        {c, 37, 1},                      // a hit keeps A as the previous miss...
        {b, 3, 1},                       // ...so B goes to slot 0, where A is not
    };
    for (const Step& s : steps) {
        EXPECT_EQ(std::string(cache->GetText(s.message)), std::to_string(s.message));
        EXPECT_EQ(cache->GetSlotBlock(0), s.slot0) << s.message;
        EXPECT_EQ(cache->GetSlotBlock(1), s.slot1) << s.message;
    }
}

TEST(MessageCatalogue, TheTextBufferHoldsOnlyTheLatestText)
{
    TempFolder dir;
    dir.Write("mesfile.tv4", Archive(MakeBlocks("")));
    const char* first = GetMessageText(500);
    const char* second = GetMessageText(3950);
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::string(first), "3950");
}

TEST(MessageCatalogue, NumbersOutsideTheCatalogueGiveAnEmptyTextAndAWarning)
{
    TempFolder dir;
    dir.Write("mesfile.tv4", Archive(MakeBlocks("")));
    auto cache = NewCache();
    EXPECT_EQ(std::string(cache->GetText(4052)), "4052");
    for (int n : {-1, 4053, 65535, INT_MAX, INT_MIN}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(std::string(cache->GetText(n)), "") << n;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(std::to_string(n)), std::string::npos) << n;
    }
    EXPECT_EQ(cache->GetSlotBlock(0), 59);
}

TEST(MessageCatalogue, AMissingCatalogueGivesAnEmptyTextNeverAnotherBlocksText)
{
    TempFolder dir;
    auto cache = NewCache();
    testing::internal::CaptureStderr();
    EXPECT_EQ(std::string(cache->GetText(5)), "");
    EXPECT_EQ(std::string(cache->GetText(6)), "");
    // The same fault is told once, not at every request.
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "mesfile.tv4: cannot be opened\n");
    EXPECT_EQ(cache->GetSlotBlock(0), CMessageCache::kNoBlock);

    dir.Write("mesfile.tv4", Archive(MakeBlocks("")));
    EXPECT_EQ(std::string(cache->GetText(5)).substr(0, 4), "5:25");
    EXPECT_EQ(std::string(cache->GetText(200)), "200");
    std::filesystem::remove(dir.PathOf("mesfile.tv4"));
    // Block 37 would land in slot 0, which still holds block 0.
    testing::internal::CaptureStderr();
    EXPECT_EQ(std::string(cache->GetText(3000)), "");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be opened"), std::string::npos);
    EXPECT_EQ(std::string(cache->GetText(200)), "200"); // still cached
    dir.Write("mesfile.tv4", Archive(MakeBlocks("")));
    EXPECT_EQ(std::string(cache->GetText(3000)), "3000"); // tried again
}

TEST(MessageCatalogue, ABlockOver4096BytesShowsTheErrorBoxEachTimeAndIsNotKept)
{
    TempFolder dir;
    std::vector<Bytes> blocks = MakeBlocks("");
    blocks[3].resize(4097, 0);
    dir.Write("mesfile.tv4", Archive(blocks));
    auto cache = NewCache();
    plat::headless::GetVideo()->TakeMessages();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(std::string(cache->GetText(200)), kShortenText);
        auto boxes = plat::headless::GetVideo()->TakeMessages();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(plat::Cp949ToUtf8(boxes[0].title), "ERROR");
        EXPECT_EQ(plat::Cp949ToUtf8(boxes[0].text), "메시지가 ４Ｋ를 넘었습니다．");
        EXPECT_EQ(cache->GetSlotBlock(0), CMessageCache::kNoBlock);
    }
    blocks[3].resize(4096);
    dir.Write("mesfile.tv4", Archive(blocks));
    EXPECT_EQ(std::string(cache->GetText(200)), "200");
}

TEST(MessageCatalogue, ShortOrOverfullBlocksNeverReadOutsideTheirMessages)
{
    TempFolder dir;
    std::vector<Bytes> blocks = MakeBlocks("");
    blocks[1].resize(8);  // "97", "98" and nothing more
    blocks[2].assign(4096, 'z'); // one text filling the block, no NUL
    dir.Write("mesfile.tv4", Archive(blocks));
    auto cache = NewCache();
    testing::internal::CaptureStderr();
    EXPECT_EQ(std::string(cache->GetText(98)), "98");
    EXPECT_EQ(std::string(cache->GetText(99)), "");
    EXPECT_EQ(std::string(cache->GetText(155)), "");
    EXPECT_EQ(std::string(cache->GetText(156)), std::string(4096, 'z'));
    EXPECT_EQ(std::string(cache->GetText(193)), "");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("block 1 holds 2 of its 59 messages"), std::string::npos);
}

TEST(MessageCatalogue, AFailedReadLeavesNoStaleBlockInItsSlot)
{
    TempFolder dir;
    dir.Write("mesfile.tv4", Archive(MakeBlocks("")));
    auto cache = NewCache();
    EXPECT_EQ(std::string(cache->GetText(10)).substr(0, 6), "10:492");
    EXPECT_EQ(std::string(cache->GetText(200)), "200");

    // A new catalogue whose last block (the end of the file) is a compressed
    // stream cut short: decoding writes into the slot before it fails.
    std::vector<Bytes> blocks = MakeBlocks("");
    for (int b = 1; b < kMessageBlockCount; ++b)
        blocks[size_t(b)] = MakeBlock(b, "b");
    Bytes archive = Archive(blocks);
    const size_t record59 = 272 + 12 * 59;
    auto be = [&](size_t at) {
        return uint32_t(archive[at]) << 24 | uint32_t(archive[at + 1]) << 16 | uint32_t(archive[at + 2]) << 8 |
               archive[at + 3];
    };
    uint32_t packed = be(record59), unpacked = be(record59 + 4);
    ASSERT_LT(packed, unpacked) << "block 59 must be compressed for this test";
    archive.resize(archive.size() - packed / 2);
    for (int i = 0; i < 4; ++i)
        archive[record59 + size_t(i)] = uint8_t((packed - packed / 2) >> (24 - 8 * i));
    dir.Write("mesfile.tv4", archive);

    testing::internal::CaptureStderr();
    EXPECT_EQ(std::string(cache->GetText(4010)), ""); // into slot 0, which held block 0
    EXPECT_NE(testing::internal::GetCapturedStderr().find("block 59 cannot be read"), std::string::npos);
    EXPECT_EQ(cache->GetSlotBlock(0), CMessageCache::kNoBlock);
    EXPECT_EQ(std::string(cache->GetText(10)).substr(0, 6), "10:492"); // read again, not the slot's leftovers
    EXPECT_EQ(std::string(cache->GetText(200)), "200");               // slot 1 untouched
}
