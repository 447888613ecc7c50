/*
 * Builds small one-grey PNG pictures in a temporary folder, has them put together into a sheet and
 * reads single pixels back to see where each picture landed. Further tests cover an unreadable
 * frame and the listing of a folder. The fixture makes the folder before a test and removes it
 * afterwards.
 */
#include "tools/contact/ContactSheet.h"

#include "platform/image/PngReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class ContactSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the folder's name, so the tests of one run do not share
        // files.
        m_dir = fs::temp_directory_path() / ("contact" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // A frame of one grey.
    std::string Frame(const std::string& name, int w, int h, uint8_t grey)
    {
        // All three channels get the same value, so the checks can read red alone.
        std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3, grey);
        std::string path = (m_dir / name).string();
        EXPECT_TRUE(plat::WritePngRgb(path, w, h, rgb));
        return path;
    }
    fs::path m_dir;
};

TEST_F(ContactSheetTest, FramesAreShrunkIntoRowsInTheOrderGiven)
{
    // At scale 2 the 8 x 6 frames become 4 x 3 and the 4 x 4 one becomes 2 x 2.
    std::vector<std::string> frames = {Frame("a.png", 8, 6, 200), Frame("b.png", 8, 6, 100), Frame("c.png", 4, 4, 10)};
    contact::SSheetLayout layout;
    layout.columns = 2;
    layout.scale = 2;
    layout.gap = 1;
    std::string out = (m_dir / "sheet.png").string(), error;
    ASSERT_TRUE(contact::WriteContactSheet(frames, out, layout, &error)) << error;
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(plat::ReadPngRgb(out, &w, &h, &rgb));
    // Cells of 4 × 3: two columns, two rows, a pixel apart.
    EXPECT_EQ(w, 1 + 2 * (4 + 1));
    EXPECT_EQ(h, 1 + 2 * (3 + 1));
    auto at = [&](int x, int y) { return rgb[(size_t(y) * size_t(w) + size_t(x)) * 3]; };
    EXPECT_EQ(at(1, 1), 200);
    // The second column starts at x = 1 + 4 + 1 = 6, the second row at y = 1 + 3 + 1 = 5.
    EXPECT_EQ(at(6, 1), 100);
    EXPECT_EQ(at(1, 5), 10);
    EXPECT_EQ(at(0, 0), at(5, 1)) << "the gap keeps the background";
    // The third frame covers x 1-2 and y 5-6, so (3, 6) lies in its cell but outside the picture.
    EXPECT_NE(at(3, 6), 10) << "a smaller frame covers only its own size";
}

TEST_F(ContactSheetTest, AFrameThatCannotBeReadWritesNothing)
{
    // The readable frame comes first: the sheet must be withheld even when only a later frame
    // fails.
    std::string good = Frame("a.png", 8, 6, 200), bad = (m_dir / "b.png").string();
    std::ofstream(bad) << "not a picture";
    std::string out = (m_dir / "sheet.png").string(), error;
    EXPECT_FALSE(contact::WriteContactSheet({good, bad}, out, contact::SSheetLayout{}, &error));
    EXPECT_NE(error.find("b.png"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(ContactSheetTest, AFolderStandsForItsPicturesInNameOrder)
{
    // The later name is made first, so creation order cannot stand in for name order.
    Frame("frame0002.png", 2, 2, 1);
    Frame("frame0001.png", 2, 2, 1);
    std::ofstream(m_dir / "notes.txt") << "x";
    std::vector<std::string> frames = contact::FramesAt(m_dir.string());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(fs::path(frames[0]).filename(), "frame0001.png");
    // A path to a single picture comes back as a list of just that path.
    EXPECT_EQ(contact::FramesAt(frames[1]), std::vector<std::string>{frames[1]});
}

} // namespace
