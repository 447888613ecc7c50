// The gallery archive of the sample set, and the drawing kit it is made with.
#include "engine/CSurface.h"
#include "tools/datakit/Canvas.h"
#include "tools/sample/GallerySample.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using datakit::Canvas;
using datakit::Rgb;

TEST(GallerySample, EveryPictureDecodesAtItsSize)
{
    testsupport::TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteGallery(ctx)) << ctx.Error();
    struct Case {
        int entry;
        bool bitmapFile;
        SIZE size;
    } cases[] = {
        {sample::kGalleryHarbour, false, {640, 480}}, {sample::kGalleryCompass, true, {128, 128}},
        {sample::kGalleryFlag, true, {96, 64}},       {sample::kGalleryShip, false, {64, 48}},
        {sample::kGalleryIsland, false, {160, 120}},
    };
    for (const Case& c : cases) {
        CSurface s;
        int ok = c.bitmapFile ? s.LoadBitmapEntry(sample::kGalleryArchive, c.entry, 0)
                              : s.LoadIndexedEntry(sample::kGalleryArchive, c.entry, c.entry, 0);
        ASSERT_TRUE(ok) << c.entry;
        EXPECT_EQ(s.GetSize(), c.size) << c.entry;
    }
    // The ship stands on magenta, its colour key.
    CSurface ship;
    ASSERT_TRUE(ship.LoadIndexedEntry(sample::kGalleryArchive, sample::kGalleryShip, sample::kGalleryShip, 0));
    EXPECT_EQ(ship.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour), 0xF81F);
    // The island shows the map's colours with the palette entry, greys with its own.
    CSurface own, mapped;
    ASSERT_TRUE(own.LoadIndexedEntry(sample::kGalleryArchive, sample::kGalleryIsland, sample::kGalleryIsland, 0));
    ASSERT_TRUE(mapped.LoadIndexedEntry(sample::kGalleryArchive, sample::kGalleryIsland, sample::kGalleryMapPalette, 0));
    POINT sea{5, 5};
    EXPECT_EQ(mapped.ReadPixel(sea, CSurfaceBase::kNoColour), int32_t(mapped.MakePixel(MakeColourRef(20, 40, 110))));
    EXPECT_EQ(own.ReadPixel(sea, CSurfaceBase::kNoColour), 0);
    // The palette entry holds no picture.
    CSurface none;
    EXPECT_FALSE(none.LoadIndexedEntry(sample::kGalleryArchive, sample::kGalleryMapPalette, sample::kGalleryMapPalette, 0));
}

TEST(Canvas, ShapesCoverTheirPixelsAndClip)
{
    const Rgb ink{1, 2, 3};
    auto count = [&](const Canvas& c) {
        int n = 0;
        for (const Rgb& p : c.Pixels())
            n += p == ink;
        return n;
    };
    Canvas c(10, 10);
    c.Line(0, 0, 9, 9, ink);
    EXPECT_EQ(count(c), 10);
    EXPECT_TRUE(c.At(9, 9) == ink);
    Canvas poly(10, 10);
    poly.FillPolygon({{2, 2}, {6, 2}, {6, 5}, {2, 5}}, ink);
    EXPECT_EQ(count(poly), 12); // exactly the 4 × 3 rectangle
    EXPECT_TRUE(poly.At(2, 2) == ink && poly.At(5, 4) == ink && !(poly.At(6, 4) == ink));
    Canvas disc(10, 10);
    disc.FillCircle(0, 0, 3, ink); // a quarter inside the canvas
    EXPECT_EQ(count(disc), 11);
    disc.FillRect(-5, -5, 100, 100, ink);
    EXPECT_EQ(count(disc), 100);
    Canvas ring(11, 11);
    ring.Circle(5, 5, 5, ink);
    EXPECT_TRUE(ring.At(5, 0) == ink && ring.At(0, 5) == ink && ring.At(10, 5) == ink && !(ring.At(5, 5) == ink));
}
