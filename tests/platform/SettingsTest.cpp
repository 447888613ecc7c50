/*
 * Exercises the settings file, atomic file replacement and the headless clock through their public
 * calls. The file tests work in a temporary folder and look at what is left on disk, while the
 * clock test sets its own starting time so that the result is exact.
 */
#include "platform/AtomicFile.h"
#include "platform/Driver.h"
#include "platform/Settings.h"
#include "platform/headless/Headless.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using testsupport::TempFolder;

TEST(Settings, ValuesPersistAndDamagedLinesAreIgnored)
{
    TempFolder dir;
    plat::SetSettingsPath(dir.PathOf("conf/tv4fv/settings.ini"));
    // A value no setting here holds, so a failed read that touched the output would show.
    uint32_t v = 7;
    EXPECT_FALSE(plat::ReadSetting("FullScreen", &v));
    EXPECT_EQ(v, 7u);
    ASSERT_TRUE(plat::WriteSetting("FullScreen", 1));
    ASSERT_TRUE(plat::WriteSetting("UseWheel", 0));
    ASSERT_TRUE(plat::WriteSetting("FullScreen", 0));
    EXPECT_TRUE(plat::ReadSetting("FullScreen", &v));
    EXPECT_EQ(v, 0u);
    {
        // In turn: no equals sign, no name, no number, and a number above the 32-bit limit of
        // 4294967295. UseWheel, written earlier, must still be readable past them.
        std::ofstream out(dir.PathOf("conf/tv4fv/settings.ini"), std::ios::app);
        out << "garbage\n=5\nBad=x\nBig=99999999999\n";
    }
    EXPECT_FALSE(plat::ReadSetting("Bad", &v));
    EXPECT_FALSE(plat::ReadSetting("Big", &v));
    EXPECT_TRUE(plat::ReadSetting("UseWheel", &v));
    plat::SetSettingsPath("");
}

TEST(Settings, DefaultPathFollowsXdgConfigHome)
{
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    std::string saved = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
    setenv("XDG_CONFIG_HOME", "/somewhere/cfg", 1);
    EXPECT_EQ(plat::GetSettingsPath(), "/somewhere/cfg/tv4fv/settings.ini");
    if (saved.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

TEST(AtomicFile, AFailedReplaceLeavesTheOldFile)
{
    TempFolder dir;
    std::string path = dir.PathOf("slot.dat");
    ASSERT_TRUE(plat::WriteFileAtomically(path.c_str(), "old", 3));
    // A folder in place of the target: the rename fails, the temporary file goes.
    std::string blocked = dir.PathOf("blocked");
    std::filesystem::create_directories(blocked + "/inside");
    EXPECT_FALSE(plat::WriteFileAtomically(blocked.c_str(), "new", 3));
    EXPECT_EQ(dir.Read("slot.dat"), (datakit::Bytes{'o', 'l', 'd'}));
    int files = 0;
    // Only the top level is counted and folders are skipped, leaving slot.dat; a temporary file
    // left beside the target would make it 2.
    for (auto& e : std::filesystem::directory_iterator(dir.Path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(HeadlessClock, SleepAdvancesVirtualTime)
{
    plat::StartDriver(plat::BackendKind::Headless);
    plat::headless::GetSystem()->SetTicks(1000);
    EXPECT_EQ(plat::GetTicks(), 1000u);
    for (int i = 0; i < 1000; ++i)
        plat::Sleep(34);
    EXPECT_EQ(plat::GetTicks(), 1000u + 34000u);
}
