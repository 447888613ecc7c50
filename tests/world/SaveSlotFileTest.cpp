// The slot file: its header, the body written whole at once, and the checks
// of a file before its fields are read.
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"
#include "tests/world/TestWorldHost.h"
#include "world/CWorldHost.h"
#include "world/WorldTables.h"
#include "world/save/CSaveDataFile.h"
#include "world/save/CSaveDataMenu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

uint32_t U32(const datakit::Bytes& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// A slot file of two fields.
void WriteSlot(const char* name, int8_t first = -1, uint8_t second = 255)
{
    CSaveDataFile f;
    ASSERT_TRUE(f.CreateForSave(name));
    f.SetHeader(3, 256, 1234, 2, kNoTown, "\xB1\xE8", nullptr, "\xC0\xCC", 41, 17);
    f.WriteS8(&first, 0);
    f.WriteU8(&second, 0);
    ASSERT_EQ(f.FinishSave(), 1);
}

TEST(SaveSlotFileTest, HeaderAndBodyReachTheFileWhole)
{
    CTestWorldHost host;
    testsupport::TempFolder folder;
    WriteSlot("SaveDat4.TV4");
    datakit::Bytes b = folder.Read("SaveDat4.TV4");
    ASSERT_EQ(b.size(), 258u);
    EXPECT_EQ(std::memcmp(b.data(), "TALVERANO4FVW9 1", 16), 0);
    EXPECT_EQ(U32(b, 16), 0u);   // version
    EXPECT_EQ(U32(b, 20), 258u); // length
    EXPECT_EQ(U32(b, 24), 254u); // checksum: -1 + 255
    EXPECT_EQ(U32(b, 28), 1u);   // the template's fair-play flag
    EXPECT_EQ(U32(b, 32), 3u);
    EXPECT_EQ(U32(b, 36), 256u);
    EXPECT_EQ(U32(b, 40), 1234u);
    EXPECT_EQ(b[44], 2);
    EXPECT_EQ(b[46], 98);
    EXPECT_EQ(b[48], 0xB1);
    EXPECT_EQ(b[50], 0);
    EXPECT_EQ(b[68], 0); // no middle name
    EXPECT_EQ(b[88], 0xC0);
    EXPECT_EQ(U32(b, 108), 41u);
    EXPECT_EQ(U32(b, 112), 17u);
    for (size_t i = 116; i < 256; ++i)
        ASSERT_EQ(b[i], 0) << i;
    EXPECT_EQ(b[256], 0xFF);
    EXPECT_EQ(b[257], 0xFF);

    CSaveDataFile in;
    ASSERT_TRUE(in.OpenForLoad("SaveDat4.TV4"));
    int8_t first = 0;
    uint8_t second = 0;
    in.ReadS8(&first, 0);
    EXPECT_FALSE(in.IsIntact()); // one field still unread
    in.ReadU8(&second, 0);
    EXPECT_TRUE(in.IsIntact());
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, 255);
    EXPECT_EQ(in.GetChecksum(), 254u);
    EXPECT_EQ(in.GetHeader().GetSaveCounter(), 41u);
    // No temporary file is left beside the slot.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

// The header checks before any field is read.
TEST(SaveSlotFileTest, FilesThatNoSaveWritesAreRefusedUnread)
{
    CTestWorldHost host;
    testsupport::TempFolder folder;
    WriteSlot("SaveDat0.TV4");
    const datakit::Bytes good = folder.Read("SaveDat0.TV4");
    struct Case {
        const char* what;
        size_t offset; // the byte changed, or the new size when `cut`
        uint8_t value;
        bool cut;
        CSaveDataFile::OpenResult expected;
    };
    const Case cases[] = {
        {"empty file", 0, 0, true, CSaveDataFile::kNotSaveData},
        {"cut in the magic", 10, 0, true, CSaveDataFile::kNotSaveData},
        {"cut in the header", 200, 0, true, CSaveDataFile::kDamagedHeader},
        {"header alone", 256, 0, true, CSaveDataFile::kDamagedHeader},
        {"one byte short", 257, 0, true, CSaveDataFile::kDamagedHeader},
        {"another magic", 3, 'X', false, CSaveDataFile::kNotSaveData},
        {"another version", 16, 1, false, CSaveDataFile::kWrongVersion},
        {"protagonist 7", 32, 7, false, CSaveDataFile::kDamagedHeader},
        {"protagonist far out", 35, 0x80, false, CSaveDataFile::kDamagedHeader},
        {"other event data", 37, 2, false, CSaveDataFile::kWrongEventStamp},
        {"length beyond the file", 22, 1, false, CSaveDataFile::kDamagedHeader},
        {"share beyond seven regions", 43, 1, false, CSaveDataFile::kDamagedHeader},
        {"region 9", 44, 9, false, CSaveDataFile::kDamagedHeader},
        {"port 97", 46, 97, false, CSaveDataFile::kDamagedHeader},
    };
    for (const Case& c : cases) {
        datakit::Bytes bad = good;
        if (c.cut)
            bad.resize(c.offset);
        else
            bad[c.offset] = c.value;
        folder.Write("SaveDat0.TV4", bad);
        CSaveDataFile in;
        EXPECT_EQ(in.OpenForLoad("SaveDat0.TV4"), 0) << c.what;
        EXPECT_EQ(in.GetOpenResult(), c.expected) << c.what;
        EXPECT_EQ(in.GetState(), CSaveDataFile::kClosed) << c.what;
    }
    // A name that fills its field without an end.
    datakit::Bytes bad = good;
    std::memset(bad.data() + 68, 'A', 20);
    folder.Write("SaveDat0.TV4", bad);
    CSaveDataFile in;
    EXPECT_EQ(in.OpenForLoad("SaveDat0.TV4"), 0);
    EXPECT_EQ(in.GetOpenResult(), CSaveDataFile::kDamagedHeader);
    // The magic may end in other characters; nothing else is needed.
    datakit::Bytes other = good;
    other[14] = 'Z';
    other[15] = '9';
    folder.Write("SaveDat0.TV4", other);
    EXPECT_EQ(in.OpenForLoad("SaveDat0.TV4"), 1);
    EXPECT_EQ(in.OpenForLoad("SaveDat5.TV4"), 0);
    EXPECT_EQ(in.GetOpenResult(), CSaveDataFile::kCannotOpen);
}

TEST(SaveSlotFileTest, AWriteThatFailsLeavesTheOldSlot)
{
    testsupport::TempFolder folder;
    WriteSlot("SaveDat1.TV4", 5, 6);
    const datakit::Bytes before = folder.Read("SaveDat1.TV4");
    CSaveDataFile f;
    ASSERT_TRUE(f.CreateForSave("SaveDat1.TV4"));
    for (uint32_t i = 0; i < 4000; ++i)
        f.WriteU32(&i, 0);
    {
        testsupport::FileSizeLimit limit(1000); // the disk fills part-way
        EXPECT_EQ(f.FinishSave(), 0);
    }
    EXPECT_EQ(folder.Read("SaveDat1.TV4"), before);
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    // A name the folder rule refuses cannot be saved to at all.
    EXPECT_EQ(f.CreateForSave("../SaveDat1.TV4"), 0);
    EXPECT_EQ(f.CreateForSave(nullptr), 0);
}

// A save killed between writing its temporary file and the rename leaves
// that file behind: the next start, or the next save of that file, removes
// it when its process no longer runs.
TEST(SaveSlotFileTest, TemporaryFilesOfKilledSavesAreRemoved)
{
    testsupport::TempFolder folder;
    pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const std::string deadTmp = ".tmp" + std::to_string(dead);
    const std::string liveTmp = ".tmp" + std::to_string(getppid());
    const datakit::Bytes junk{'j', 'u', 'n', 'k'};
    for (const std::string& name : std::vector<std::string>{"SaveDat3.TV4" + deadTmp, "savedata.tv4" + deadTmp, "SaveDat5.TV4" + deadTmp,
                                    "SaveDat3.TV4" + liveTmp, "SaveDat3.TV4.tmp", "SaveDat3.TV4.tmp12x",
                                    std::string("notes.tmp") + std::to_string(dead)})
        folder.Write(name, junk);
    auto present = [&](const std::string& name) { return std::filesystem::exists(folder.PathOf(name)); };

    WriteSlot("SaveDat5.TV4"); // a save clears what its own earlier saves left
    EXPECT_FALSE(present("SaveDat5.TV4" + deadTmp));
    EXPECT_TRUE(present("SaveDat3.TV4" + deadTmp));

    RemoveStaleSaveTemporaries(); // at start-up: every slot and the collection file
    EXPECT_FALSE(present("SaveDat3.TV4" + deadTmp));
    EXPECT_FALSE(present("savedata.tv4" + deadTmp));
    // A process that still runs may still rename its file; other names are
    // not the saves'.
    EXPECT_TRUE(present("SaveDat3.TV4" + liveTmp));
    EXPECT_TRUE(present("SaveDat3.TV4.tmp"));
    EXPECT_TRUE(present("SaveDat3.TV4.tmp12x"));
    EXPECT_TRUE(present("notes.tmp" + std::to_string(dead)));
}

TEST(SaveSlotFileTest, MenuShowsEightSlotsAndTheirHeaders)
{
    testsupport::TempFolder folder;
    WriteSlot("SaveDat2.TV4");
    WriteSlot("SaveDat9.TV4");
    folder.Write("SaveDat3.TV4", datakit::Bytes(300, 'x')); // not a save
    CSaveDataMenu load(CSaveDataMenu::kLoadMode);
    load.Scan();
    EXPECT_EQ(load.GetCount(), 11);
    EXPECT_TRUE(load.IsUsed(2));
    EXPECT_TRUE(load.IsUsed(9));
    EXPECT_FALSE(load.IsUsed(3));
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(load.IsVisible(i), i < 8 || i == 10) << i;
        EXPECT_EQ(load.IsEnabled(i), i == 2 || i == 10) << i;
    }
    EXPECT_STREQ(load.GetText(0), "\xB5\xA5\xC0\xCC\xC5\xCD \xBE\xF8\xC0\xBD"); // 데이터 없음
    EXPECT_STREQ(load.GetText(10), "\xC3\xEB\xBC\xD2");                         // 취소
    // "  ４１． 김　이 ...  Ｌｖ．１７    （페어）  "
    std::string line = load.GetText(2);
    EXPECT_EQ(line.find("  \xA3\xB4\xA3\xB1\xA3\xAE \xB1\xE8\xA1\xA1\xC0\xCC "), 0u) << line;
    EXPECT_NE(line.find("\xA3\xCC\xA3\xF6\xA3\xAE\xA3\xB1\xA3\xB7"), std::string::npos);
    EXPECT_NE(line.find("\xA3\xA8\xC6\xE4\xBE\xEE\xA3\xA9"), std::string::npos);
    // Where the fleet lay: the sea area's name (region 2, Africa).
    std::string ask = load.GetConfirmation(2);
    EXPECT_EQ(ask.find("\xC6\xE4\xBE\xEE \xB5\xA5\xC0\xCC\xC5\xCD\xB8\xA6"), 0u); // 페어 데이터를 ...
    EXPECT_NE(ask.find("\xC0\xA7\xC4\xA1\xA3\xBA\xBE\xC6\xC7\xC1\xB8\xAE\xC4\xAB"), std::string::npos);
    EXPECT_NE(ask.find("\xA3\xB1\xA3\xB2\xA3\xB3\xA3\xB4"), std::string::npos); // share １２３４

    CSaveDataMenu save(CSaveDataMenu::kSaveMode);
    save.Scan();
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(save.IsEnabled(i)) << i;
    EXPECT_FALSE(save.IsEnabled(8));
    // Centred, one below the other.
    POINT p0{}, p1{};
    save.GetItemPosition(&p0, 0, 9, SIZE{200, 24});
    save.GetItemPosition(&p1, 1, 9, SIZE{200, 24});
    EXPECT_EQ(p0.x, 220);
    EXPECT_EQ(p1.x, 220);
    EXPECT_EQ(p0.y, (480 - 9 * 24) / 2);
    EXPECT_EQ(p1.y, p0.y + 24);
}

} // namespace
