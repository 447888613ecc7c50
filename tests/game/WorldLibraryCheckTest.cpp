// The start-up's check of the world data libraries: the first library that
// is missing or does not load is named in a message box and the program is
// to end; with both in place nothing is shown.
#include "game/WorldLibraryCheck.h"
#include "platform/headless/Headless.h"
#include "tests/support/DamagedLibrary.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string> Shown()
{
    std::vector<std::string> texts;
    for (const auto& m : plat::headless::GetVideo()->TakeMessages()) {
        EXPECT_EQ(m.title, "Talverano\xA5\xB3 Forvik");
        EXPECT_EQ(m.buttons, plat::MessageButtons::Ok);
        texts.push_back(m.text);
    }
    return texts;
}

TEST(WorldLibraryCheck, BothLibrariesMustLoad)
{
    testsupport::TempFolder folder;
    plat::headless::GetVideo()->TakeMessages();
    EXPECT_EQ(CheckWorldLibraries(), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Sorry No World0.DLL"});

    // Only the second missing: it is the one named.
    folder.CopyBuilt("World0.DLL");
    EXPECT_EQ(CheckWorldLibraries(), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Sorry No World1.DLL"});

    // A cut-off library file does not load.
    datakit::Bytes whole;
    folder.CopyBuilt("World1.DLL");
    whole = folder.Read("World1.DLL");
    folder.Write("World1.DLL", datakit::Bytes(whole.begin(), whole.begin() + whole.size() / 3));
    EXPECT_EQ(CheckWorldLibraries(), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Sorry No World1.DLL"});

    folder.CopyBuilt("World1.DLL");
    EXPECT_EQ(CheckWorldLibraries(), 1);
    EXPECT_TRUE(Shown().empty());
}

// What the loader itself cannot survive, or what is no library file at all:
// the short message in the box, the reason on stderr, and the program goes on.
TEST(WorldLibraryCheck, ADamagedLibraryGivesTheGamesMessageAndItsReason)
{
    testsupport::TempFolder folder;
    folder.CopyBuilt("World0.DLL");
    folder.CopyBuilt("World1.DLL");
    const datakit::Bytes whole = folder.Read("World1.DLL");
    const std::string path = folder.PathOf("World1.DLL");
    struct Case {
        const char* name;
        std::function<void()> put;
        const char* reason;
    } cases[] = {
        {"the loader's consistency check",
         [&] {
             datakit::Bytes b = whole;
             ASSERT_TRUE(testsupport::DamageLibrary(b, testsupport::LibraryDamage::kHashTable));
             folder.Write("World1.DLL", b);
         },
         "Inconsistency detected by ld.so"},
        {"a crash in the loader",
         [&] {
             datakit::Bytes b = whole;
             ASSERT_TRUE(testsupport::DamageLibrary(b, testsupport::LibraryDamage::kSegmentType));
             folder.Write("World1.DLL", b);
         },
         "killed by signal"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to an endless device", [&] { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(path.c_str());
        c.put();
        plat::headless::GetVideo()->TakeMessages();
        testing::internal::CaptureStderr();
        EXPECT_EQ(CheckWorldLibraries(), 0);
        std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Shown(), std::vector<std::string>{"Sorry No World1.DLL"});
        EXPECT_EQ(told.rfind("tv4: World1.DLL", 0), 0u) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
    }
    std::remove(path.c_str());
    folder.CopyBuilt("World1.DLL");
    EXPECT_EQ(CheckWorldLibraries(), 1);
}

} // namespace
