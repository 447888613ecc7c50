// The search pictures of the sample set: ten bitmaps the still sprite of
// the sea view reads, each its own scene.
#include "engine/CSurface.h"
#include "sea/CFrameSprite.h"
#include "tests/engine/DisplayFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tools/sample/SearchPictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

class SearchPictureTest : public displaytest::DisplayTest {};

TEST_F(SearchPictureTest, EveryPictureReadsAndEachIsItsOwn)
{
    // Must outlive every read below, since Search.tv4 is written into this folder and then opened
    // by its bare name.
    testsupport::TempFolder folder;
    sample::SampleContext ctx(folder.Path());
    ASSERT_TRUE(sample::WriteSearchPictures(ctx));
    std::set<std::vector<uint16_t>> seen;
    for (int i = 0; i < sample::kSearchPictureCount; ++i) {
        CSurface picture;
        ASSERT_TRUE(picture.LoadBitmapEntry("Search.tv4", i, 0)) << i;
        ASSERT_EQ(picture.GetSurface()->Width(), 320) << i;
        ASSERT_EQ(picture.GetSurface()->Height(), 200) << i;
        // The set compares whole pixel lists, and insert reports false when an equal one is
        // already there, so a repeated picture fails at its second index.
        EXPECT_TRUE(seen.insert(displaytest::PixelsOf(*picture.GetSurface())).second) << i;
        COceanStillSprite still;
        EXPECT_TRUE(still.Show("Search.tv4", i)) << i;
        // Only these three are held against stored images; the others are checked for size, for
        // being distinct and for loading into the still sprite.
        if (i == 0 || i == 7 || i == 9) {
            EXPECT_TRUE(testsupport::MatchesReference(*picture.GetSurface(),
                                                      "sea/data/search_" + std::to_string(i) + ".png"));
        }
    }
    CSurface none;
    // Entries count from 0, so this index is one past the last: the archive must hold no picture
    // beyond those the loop read.
    EXPECT_FALSE(none.LoadBitmapEntry("Search.tv4", sample::kSearchPictureCount, 0));
}

} // namespace
