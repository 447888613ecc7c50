// The start-up's check of the world data libraries: the first library that
// is missing or does not load is named in a message box and the program is
// to end; with both in place nothing is shown.
#include "game/WorldLibraryCheck.h"
#include "platform/headless/Headless.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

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

} // namespace
