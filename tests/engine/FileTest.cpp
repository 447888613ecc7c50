/*
 * Checks the way from a file name to bytes on disk. GetProgramFilePath turns a name into a path
 * inside the program folder, for which TempFolder stands in, and CFile and the mapped views open
 * names by the same rules, while File takes its path as given. The refusals are tested as closely
 * as the successes: a bad name gives nullptr or 0, and an object that is not a regular file is
 * turned away at the open.
 */
#include "engine/CFile.h"
#include "engine/File.h"
#include "engine/ProgramPath.h"
#include "engine/iMMFile.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using datakit::Bytes;
using testsupport::TempFolder;

TEST(ProgramPath, NamesResolveInsideTheProgramFolderWhateverTheCurrentFolder)
{
    TempFolder dir;
    // The current folder belongs to the whole process. It is put back before the first ASSERT,
    // since a failing ASSERT leaves the test and would strand later tests in "/".
    std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path("/");
    const char* p = GetProgramFilePath("savedata.tv4");
    std::filesystem::current_path(saved);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p), dir.PathOf("savedata.tv4"));
    p = GetProgramFilePath("sub/File.dat");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p), dir.PathOf("sub/File.dat"));
}

TEST(ProgramPath, MixedCaseNamesFindTheFileAndAnExactMatchWins)
{
    TempFolder dir;
    dir.Write("Data/TownGrp.TV4", {1});
    EXPECT_EQ(std::string(GetProgramFilePath("data\\towngrp.tv4")), dir.PathOf("Data/TownGrp.TV4"));
    // Both spellings now exist side by side, which needs a file system that tells case apart. The
    // lower-case name found TownGrp.TV4 a moment ago and must now prefer its own exact match.
    dir.Write("Data/towngrp.tv4", {2});
    EXPECT_EQ(std::string(GetProgramFilePath("Data/towngrp.tv4")), dir.PathOf("Data/towngrp.tv4"));
    EXPECT_EQ(std::string(GetProgramFilePath("Data/TownGrp.TV4")), dir.PathOf("Data/TownGrp.TV4"));
}

TEST(ProgramPath, NamesLeavingTheFolderOrTooLongAreRefused)
{
    TempFolder dir;
    // Backslashes count as separators, so "..\\x" is refused like "../x" and "\\etc" like an
    // absolute path. "a/../../b" enters one folder but climbs two, so it ends outside.
    for (const char* bad : {"../etc/passwd", "a/../../b", "/etc/passwd", "\\etc", "", "..\\x"})
        EXPECT_EQ(GetProgramFilePath(bad), nullptr) << bad;
    // kMaxPath characters, not counting the closing zero, are already too many.
    std::string longName(kMaxPath, 'a');
    EXPECT_EQ(GetProgramFilePath(longName.c_str()), nullptr);
    CFile f;
    EXPECT_EQ(f.Create(longName.c_str()), 0);
    EXPECT_EQ(f.Open("../x"), 0);
}

TEST(CFile, CreateTruncatesAndReadsPastTheEndSucceedWithNothing)
{
    TempFolder dir;
    // The old 100 bytes make truncation visible: without it, 97 sevens would follow "abc".
    dir.Write("f.dat", Bytes(100, 7));
    CFile f;
    ASSERT_EQ(f.Create("f.dat"), 1);
    uint32_t done = 99;
    ASSERT_EQ(f.Write("abc", 3, &done), 1);
    EXPECT_EQ(done, 3u);
    EXPECT_EQ(f.Close(), 1);
    EXPECT_EQ(dir.Read("f.dat"), (Bytes{'a', 'b', 'c'}));

    ASSERT_EQ(f.Open("F.DAT"), 1);
    EXPECT_EQ(f.GetSize(), 3u);
    char buf[8];
    EXPECT_EQ(f.Read(buf, 8, &done), 1);
    EXPECT_EQ(done, 3u);
    // Reading at the end is a success with a count of 0, so a caller finds the end by looking at
    // the count and not at the result.
    EXPECT_EQ(f.Read(buf, 8, &done), 1);
    EXPECT_EQ(done, 0u);
    // Seek returns the new position, and the one-byte read after it shows that the position really
    // moved. The count pointer may be null.
    EXPECT_EQ(f.Seek(1), 1u);
    EXPECT_EQ(f.Read(buf, 1, nullptr), 1);
    EXPECT_EQ(buf[0], 'b');
    FILETIME t{};
    EXPECT_EQ(f.GetLastWriteTime(&t), &t);
    // The low word of a FILETIME holds 2^32 steps of 100 ns, so the high word rises by one about
    // every 429 seconds; comparing it alone is precise enough here.
    EXPECT_GT(t.dwHighDateTime, 0x01D00000u); // after the year 2015
    EXPECT_EQ(f.Write("x", 1, &done), 0);      // opened read-only
    f.Close();

    done = 42;
    EXPECT_EQ(f.Read(buf, 1, &done), 0);
    EXPECT_EQ(done, 42u); // a closed file leaves `done` alone
    EXPECT_EQ(f.OpenReadWrite("missing"), 0);
}

// A FIFO in a data file's place would hold the open for ever, a link to an
// endless device would be read without end: only regular files are taken,
// by every way a data file is opened, at once.
TEST(CFile, OnlyRegularFilesAreOpened)
{
    TempFolder dir;
    ASSERT_EQ(mkfifo(dir.PathOf("fifo.tv4").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", dir.PathOf("zero.tv4").c_str()), 0);
    std::filesystem::create_directory(dir.PathOf("folder.tv4"));
    for (const char* name : {"fifo.tv4", "zero.tv4", "folder.tv4"}) {
        SCOPED_TRACE(name);
        CFile f;
        EXPECT_EQ(f.Open(name), 0);
        EXPECT_EQ(f.OpenReadWrite(name), 0);
        File raw;
        // File and NativeFile get the full path because they do not look names up in the program
        // folder, while CFile gets the bare name.
        EXPECT_EQ(raw.Open(dir.PathOf(name).c_str()), 0);
        plat::NativeFile native;
        EXPECT_FALSE(native.Open(dir.PathOf(name).c_str(), plat::FileMode::Read));
        EXPECT_EQ(native.GetOpenError(), plat::NativeFile::kNotRegular);
        EXPECT_STREQ(plat::NativeFile::DescribeError(native.GetOpenError()), "not a regular file");
    }
    // Writing into a FIFO that nobody reads does not wait either.
    CFile w;
    EXPECT_EQ(w.Create("fifo.tv4"), 0);
}

TEST(File, OpensThePathAsGivenNotInTheProgramFolder)
{
    TempFolder dir;
    dir.Write("only-here.dat", {1, 2});
    File f;
    // The file exists in the program folder, but a bare name is looked up from the current folder,
    // so it is not found.
    EXPECT_EQ(f.Open("only-here.dat"), 0);
    ASSERT_EQ(f.Open(dir.PathOf("only-here.dat").c_str()), 1);
    uint8_t b[4];
    // File::Read returns the number of bytes, here 2 of the 4 asked for, unlike CFile::Read, which
    // returns success and reports the count separately.
    EXPECT_EQ(f.Read(b, 4), 2u);
}

TEST(iMMFile, WritesThroughAViewAndCopiesItToAnotherFile)
{
    TempFolder dir;
    {
        // There is no Close: the end of this scope destroys the writer, and only then is the file
        // read back.
        iWriteFile w;
        ASSERT_EQ(w.Open("m.dat", 0, 10), 1);
        std::memcpy(w.GetView(), "0123456789", 10);
    }
    EXPECT_EQ(dir.Read("m.dat"), (Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    iReadFile r;
    ASSERT_EQ(r.Open("M.dat"), 1);
    EXPECT_EQ(r.GetSizeLow(), 10u);
    CFile out;
    ASSERT_EQ(out.Create("copy.dat"), 1);
    EXPECT_EQ(r.WriteTo(out), 1);
    out.Close();
    EXPECT_EQ(dir.Read("copy.dat"), dir.Read("m.dat"));
    EXPECT_EQ(r.Close(), 1);
    EXPECT_EQ(r.IsOpen(), 0);
    EXPECT_EQ(r.Open("missing.dat"), 0);
    // A write that cannot move a byte stops instead of repeating for ever.
    ASSERT_EQ(r.Open("m.dat"), 1);
    CFile readOnly;
    // Open gives read-only access, so writes to this file fail and WriteTo has to report 0.
    ASSERT_EQ(readOnly.Open("copy.dat"), 1);
    EXPECT_EQ(r.WriteTo(readOnly), 0);
}
