// The bonus gallery's and the photo studio's archives of the sample set:
// every entry there, decoded at its size, the same bytes on every run.
#include "engine/CSurface.h"
#include "engine/LW2.h"
#include "tools/sample/ExtraPictures.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(ExtraPictures, EveryEntryDecodesAtItsSizeAndTheBytesRepeat)
{
    testsupport::TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteExtraPictures(ctx)) << ctx.Error();
    ASSERT_TRUE(sample::WriteStudioPortraits(ctx)) << ctx.Error();
    struct Case {
        const char* archive;
        int first, end;
        SIZE size;
    } cases[] = {
        {sample::kExtraArchive, 0, 1, {sample::kExtraCardWidth, sample::kExtraCardHeight}},
        {sample::kExtraArchive, 1, 11, {640, 480}},
        {sample::kStudioArchive, 0, 84, {288, 400}},
    };
    for (const Case& c : cases) {
        LW2 archive;
        ASSERT_TRUE(archive.Open(c.archive));
        EXPECT_FALSE(archive.HasEntry(c.archive == sample::kExtraArchive ? 11 : 84)) << c.archive;
        archive.Close();
        for (int n = c.first; n < c.end; ++n) {
            CSurface s;
            ASSERT_TRUE(s.LoadBitmapEntry(c.archive, n, 0)) << c.archive << " " << n;
            EXPECT_EQ(s.GetSize(), c.size) << c.archive << " " << n;
        }
    }
    // The card's corner is its see-through magenta.
    CSurface card;
    ASSERT_TRUE(card.LoadBitmapEntry(sample::kExtraArchive, 0, 0));
    EXPECT_EQ(card.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour), 0xF81F);
    // An other portrait differs from the person's main one.
    datakit::Canvas main = sample::DrawStudioPortrait(3), other = sample::DrawStudioPortrait(74);
    EXPECT_FALSE(main.Pixels() == other.Pixels());

    testsupport::TempFolder again;
    sample::SampleContext ctx2(again.Path());
    ASSERT_TRUE(sample::WriteExtraPictures(ctx2) && sample::WriteStudioPortraits(ctx2));
    for (const char* name : {sample::kExtraArchive, sample::kStudioArchive})
        EXPECT_EQ(dir.Read(name), again.Read(name)) << name;
}
