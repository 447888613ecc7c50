/*
 * Redirects the program folder to a new temporary folder for the object's lifetime and writes,
 * reads and copies files there for the test; nested objects must end in reverse order, as each one
 * restores the setting it found.
 */
#include "tests/support/TempFolder.h"

#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace testsupport {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tv4test-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's, so it needs the string's own writable
    // buffer.
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot make a temporary folder";
    m_path = pattern + "/";
    m_savedProgramFolder = plat::GetProgramFolder();
    plat::SetProgramFolder(m_path);
}

TempFolder::~TempFolder()
{
    plat::SetProgramFolder(m_savedProgramFolder);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TempFolder::Write(const std::string& name, const datakit::Bytes& data) const
{
    std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path());
    ASSERT_TRUE(datakit::WriteWholeFile(PathOf(name), data)) << name;
}

datakit::Bytes TempFolder::Read(const std::string& name) const
{
    datakit::Bytes data;
    // EXPECT rather than ASSERT, since ASSERT can return only from a void function.
    EXPECT_TRUE(datakit::ReadWholeFile(PathOf(name), data)) << name;
    return data;
}

void TempFolder::CopyBuilt(const std::string& name) const
{
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    std::error_code ec;
    std::filesystem::copy_file(program.parent_path() / name, PathOf(name),
                               std::filesystem::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << name << ": " << ec.message();
}

} // namespace testsupport
