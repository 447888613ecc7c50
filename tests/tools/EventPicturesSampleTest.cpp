// The sample event pictures and event items: every number 0-399 loads from
// its archive at one size that fills the background exactly when scaled,
// no two pictures alike, the same bytes every run.
#include "engine/CBitmap.h"
#include "engine/LW2.h"
#include "tests/support/TempFolder.h"
#include "tools/sample/SampleContext.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace sample {
bool WriteEventPictures(SampleContext& ctx);
bool WriteEventItems(SampleContext& ctx);
}

namespace {

std::vector<uint8_t> Entry(const std::string& archive, int index)
{
    LW2 lw2;
    if (!lw2.Open(archive.c_str()))
        return {};
    std::vector<uint8_t> data(lw2.GetEntrySize(index));
    if (data.empty() || lw2.ReadEntry(index, data.data()) != data.size())
        return {};
    return data;
}

TEST(EventPicturesSampleTest, FourHundredDistinctPicturesInEightArchives)
{
    testsupport::TempFolder folder;
    sample::SampleContext ctx(folder.Path());
    ASSERT_TRUE(sample::WriteEventPictures(ctx)) << ctx.Error();
    ASSERT_TRUE(sample::WriteEventItems(ctx)) << ctx.Error();
    std::set<std::vector<uint8_t>> seen;
    for (int archive = 1; archive <= 8; ++archive) {
        const std::string name = "EVENTBG" + std::to_string(archive) + ".TV4";
        LW2 lw2;
        ASSERT_TRUE(lw2.Open(name.c_str())) << name;
        EXPECT_EQ(lw2.GetEntryCount(), 50) << name;
        for (int entry = 0; entry < 50; ++entry) {
            CBitmap bitmap;
            SIZE size{0, 0};
            ASSERT_TRUE(bitmap.LoadBitmapEntry(name.c_str(), entry) && bitmap.GetSize(&size)) << name << " " << entry;
            // A quarter of 608 x 448 each way.
            EXPECT_EQ(size.cx, 152);
            EXPECT_EQ(size.cy, 112);
            EXPECT_TRUE(seen.insert(Entry(name, entry)).second) << name << " " << entry << " repeats a picture";
        }
    }
    LW2 items;
    ASSERT_TRUE(items.Open("EvItem.tv4"));
    ASSERT_GT(items.GetEntryCount(), 0);
    for (int i = 0; i < items.GetEntryCount(); ++i) {
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.LoadBitmapEntry("EvItem.tv4", i)) << i;
    }
    // The same bytes on a second run.
    const datakit::Bytes first = folder.Read("EVENTBG8.TV4"), items1 = folder.Read("EvItem.tv4");
    ASSERT_TRUE(sample::WriteEventPictures(ctx));
    ASSERT_TRUE(sample::WriteEventItems(ctx));
    EXPECT_EQ(folder.Read("EVENTBG8.TV4"), first);
    EXPECT_EQ(folder.Read("EvItem.tv4"), items1);
}

} // namespace
