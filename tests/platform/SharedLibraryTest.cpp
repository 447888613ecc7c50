// Libraries of the program's own, opened from the program folder: found by
// a plain name whatever its case, never by a path that leaves the folder,
// and a file cut short is refused before the loader maps it.
#include "platform/SharedLibrary.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedLibrary, OpensByPlainNameAndFindsExports)
{
    testsupport::TempFolder folder;
    folder.CopyBuilt("World0.DLL");
    plat::SharedLibrary library;
    ASSERT_TRUE(library.Open("world0.dll")) << library.GetError();
    EXPECT_NE(library.FindSymbol("GetFixTownProc"), nullptr);
    EXPECT_EQ(library.FindSymbol("CheckTown"), nullptr); // nothing else is exported
    EXPECT_TRUE(library.Close());
    EXPECT_FALSE(library.Close());
    EXPECT_EQ(library.FindSymbol("GetFixTownProc"), nullptr);

    for (const char* name : {"../World0.DLL", "/tmp/World0.DLL", "", "World9.DLL"}) {
        EXPECT_FALSE(library.Open(name)) << name;
        EXPECT_FALSE(library.GetError().empty()) << name;
    }
}

TEST(SharedLibrary, RefusesAFileCutShort)
{
    testsupport::TempFolder folder;
    folder.CopyBuilt("World0.DLL");
    datakit::Bytes whole = folder.Read("World0.DLL");
    plat::SharedLibrary library;
    for (size_t cut : {size_t(0), size_t(40), whole.size() / 10, whole.size() / 2, whole.size() * 9 / 10,
                       whole.size() - 1}) {
        folder.Write("Cut.DLL", datakit::Bytes(whole.begin(), whole.begin() + long(cut)));
        EXPECT_FALSE(library.Open("Cut.DLL")) << cut;
    }
    folder.Write("Text.DLL", datakit::Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'E', 'L', 'F'});
    EXPECT_FALSE(library.Open("Text.DLL"));
}

} // namespace
