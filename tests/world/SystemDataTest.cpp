// The collection file: its layout, the defaults, reading a missing or
// damaged file, writing it whole, and the preferences and rewards on it.
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// Checks the stored form of SSystemData at three levels: the exact bytes that Encode produces, the
// savedata.tv4 file that Load and Save exchange with the disk, and the setters' limits in memory.
// Encoded turns a record into bytes, so whole records and files can be compared in one step. Load
// and Save take no path, so each test that uses them first creates a TempFolder and finds the file
// there.
datakit::Bytes Encoded(const SSystemData& d)
{
    datakit::Bytes b(SSystemData::kSize);
    d.Encode(b.data());
    return b;
}

TEST(SystemDataTest, DefaultsAndTheStoredLayout)
{
    SSystemData d;
    EXPECT_TRUE(d.IsBgmOn());
    EXPECT_TRUE(d.IsSeOn());
    EXPECT_EQ(d.GetBgmVolume(), 7);
    EXPECT_EQ(d.GetSeVolume(), 7);
    EXPECT_EQ(d.GetGraphicsMode(), 0);
    EXPECT_FALSE(d.HasAnyEnding());
    const int open[] = {7, 9, 10, 14, 20, 26, 28, 30, 39, 47, 49, 54, 60, 62, 64};
    // Profiles are bits from byte 74 on, lowest bit first, so 1455 = 181 * 8 + 7 is the top bit of
    // byte 255.
    const int closed[] = {0, 6, 8, 11, 13, 27, 31, 38, 48, 55, 59, 61, 63, 65, 1455};
    for (int p : open)
        EXPECT_TRUE(d.IsProfileUnlocked(p)) << p;
    for (int p : closed)
        EXPECT_FALSE(d.IsProfileUnlocked(p)) << p;

    d.SetItemObtained(0);
    d.SetItemObtained(207);
    // Item 207 is bit 7 of byte 20 + 25 = 45. Item 208 would spill into bit 0 of byte 46, which
    // must stay 0.
    d.SetItemObtained(208); // no such item
    d.SetSiteFound(24);
    d.SetEnding(6);
    d.SetFairPlayEnding(1);
    d.SetBgmVolume(2);
    d.SetSeOn(0);
    d.SetGraphicsMode(2);
    d.AddPoints(300);
    d.SetPortraitBought(95);
    datakit::Bytes b = Encoded(d);
    EXPECT_EQ(std::memcmp(b.data(), "TALVERANO4FVW9 1", 16), 0);
    EXPECT_EQ(b[17], 1); // version 256
    EXPECT_EQ(b[20], 0x01);
    EXPECT_EQ(b[45], 0x80);
    EXPECT_EQ(b[46], 0);
    EXPECT_EQ(b[51], 0x01); // site 24
    EXPECT_EQ(b[52], 0x40);
    EXPECT_EQ(b[54], 0x02);
    // Volume is stored as steps below 7 and bit 7 means off, so a zero byte reads as on at full
    // volume.
    EXPECT_EQ(b[56], 5);    // 7 - 2
    EXPECT_EQ(b[57], 0x80); // effects off at volume 7
    EXPECT_EQ(b[58], 2);
    EXPECT_EQ(b[60], 300 & 0xFF);
    EXPECT_EQ(b[61], 300 >> 8);
    EXPECT_EQ(b[73], 0x80); // portrait 95
    EXPECT_EQ(b[74], 0x80); // profile 7
    EXPECT_EQ(b[75], 0xC6); // profiles 9, 10, 14 and 15

    SSystemData back;
    ASSERT_TRUE(back.Decode(b.data(), int(b.size())));
    // Comparing the re-encoded bytes covers every stored field at once, including those without a
    // getter check below.
    EXPECT_EQ(Encoded(back), b);
    EXPECT_TRUE(back.IsItemObtained(207));
    EXPECT_FALSE(back.IsItemObtained(1));
    EXPECT_TRUE(back.IsSiteFound(24));
    EXPECT_TRUE(back.HasEnding(6));
    EXPECT_FALSE(back.HasEnding(0));
    EXPECT_EQ(back.GetBgmVolume(), 2);
    EXPECT_FALSE(back.IsSeOn());
    EXPECT_EQ(back.GetSeVolume(), 7);
}

TEST(SystemDataTest, MissingOrDamagedFilesGiveTheDefaultsAndAreKept)
{
    testsupport::TempFolder folder;
    SSystemData d;
    // Points set beforehand show that a failed Load resets the record instead of leaving it as it
    // was.
    d.AddPoints(9);
    EXPECT_EQ(d.Load(), 0); // none yet
    EXPECT_EQ(d.GetPoints(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf("savedata.tv4")));

    SSystemData stored;
    stored.AddPoints(77);
    datakit::Bytes good = Encoded(stored);
    // Another end of the magic and any version are accepted.
    datakit::Bytes other = good;
    // Byte 14 still lies within the 16 compared above, yet Load tolerates a change there, while
    // one at byte 2 counts as damage.
    other[14] = 'X';
    other[16] = 9;
    folder.Write("savedata.tv4", other);
    EXPECT_EQ(d.Load(), 1);
    EXPECT_EQ(d.GetPoints(), 77);

    // One byte short, one byte long, a wrong early magic byte and an empty file: the length must
    // match exactly.
    const datakit::Bytes damaged[] = {
        datakit::Bytes(good.begin(), good.begin() + 255),
        [&] { datakit::Bytes b = good; b.push_back(0); return b; }(),
        [&] { datakit::Bytes b = good; b[2] = 'x'; return b; }(),
        datakit::Bytes(),
    };
    int n = 0;
    for (const datakit::Bytes& bad : damaged) {
        folder.Write("savedata.tv4", bad);
        EXPECT_EQ(d.Load(), 0);
        EXPECT_EQ(d.GetPoints(), 0);
        EXPECT_TRUE(d.IsProfileUnlocked(7));
        // Moved aside whole, never written over.
        ++n;
        // The folder is shared by all rounds, so each damaged file must take the next number and
        // leave the earlier ones alone.
        EXPECT_FALSE(std::filesystem::exists(folder.PathOf("savedata.tv4")));
        EXPECT_EQ(folder.Read("savedata.tv4.damaged" + std::to_string(n)), bad);
    }
}

TEST(SystemDataTest, SavingReplacesTheFileWholeOrNotAtAll)
{
    testsupport::TempFolder folder;
    SSystemData d;
    d.AddPoints(12);
    ASSERT_EQ(d.Save(), 1);
    datakit::Bytes first = folder.Read("savedata.tv4");
    EXPECT_EQ(first, Encoded(d));
    // Now memory holds 13 points and the file 12, so a failed Save that touched the file would
    // show.
    d.AddPoints(1);
    {
        // 100 bytes is less than one record, so the write cannot finish. The inner scope lifts the
        // limit before the file is read again.
        testsupport::FileSizeLimit limit(100);
        EXPECT_EQ(d.Save(), 0);
    }
    EXPECT_EQ(folder.Read("savedata.tv4"), first);
    SSystemData back;
    EXPECT_EQ(back.Load(), 1);
    EXPECT_EQ(back.GetPoints(), 12);
}

TEST(SystemDataTest, PreferencesPointsAndProfiles)
{
    testsupport::TempFolder folder;
    SSystemData d;
    // The first start takes the mixer's levels; later starts keep theirs.
    d.InitVolumesFromMixer(5000, 10000);
    // Half of the range gives 7 * 5000 / 10000 = 3.5, cut down to 3.
    EXPECT_EQ(d.GetBgmVolume(), 3);
    EXPECT_EQ(d.GetSeVolume(), 7);
    ASSERT_EQ(d.Save(), 1);
    SSystemData next;
    ASSERT_EQ(next.Load(), 1);
    next.InitVolumesFromMixer(0, 0);
    EXPECT_EQ(next.GetBgmVolume(), 3);
    EXPECT_EQ(next.GetSeVolume(), 7);
    next.SetBgmOn(0);
    EXPECT_FALSE(next.IsBgmOn());
    EXPECT_EQ(next.GetBgmVolume(), 3);
    // The switch and the level are independent: 9 is clamped to 7, and setting a level does not
    // turn the music back on.
    next.SetBgmVolume(9);
    EXPECT_EQ(next.GetBgmVolume(), 7);
    EXPECT_FALSE(next.IsBgmOn());

    d.AddPoints(4);
    // Spending more than is there stops at 0, whereas adding wraps: 65535 + 3 - 65536 = 2.
    d.SpendPoints(10);
    EXPECT_EQ(d.GetPoints(), 0);
    d.AddPoints(65535);
    d.AddPoints(3);
    EXPECT_EQ(d.GetPoints(), 2); // 16-bit, wrapping
    d.SpendPoints(2);
    EXPECT_EQ(d.GetPoints(), 0);

    d.UnlockHeroProfiles(4);
    for (int p : {4, 31, 38, 65, 66, 67, 68})
        EXPECT_TRUE(d.IsProfileUnlocked(p)) << p;
    EXPECT_FALSE(d.IsProfileUnlocked(32));
    d.UnlockHeroProfiles(7); // no such protagonist
    EXPECT_FALSE(d.IsProfileUnlocked(69));

    for (int h = 0; h < 7; ++h) {
        // Checked before each new ending, so six of the seven must still not count as all.
        EXPECT_FALSE(d.HasAllEndings());
        d.SetEnding(h);
        EXPECT_TRUE(d.HasAnyEnding());
    }
    EXPECT_TRUE(d.HasAllEndings());
    // Fair-play endings have their own bits, which SetEnding leaves alone.
    EXPECT_FALSE(d.HasAnyFairPlayEnding());
}

} // namespace
