/*
 * Checks 16-bit pixel formats, the surfaces made from them, and the fills, copies and stretches
 * that work on those surfaces. Most drawing tests number the source pixels with Numbered, fill the
 * destination with a value the source does not hold, and compare the whole result through Pixels,
 * so a stray write fails just as a missing one does. Surfaces in video memory also share a state:
 * LoseVideoMemory takes no surface, yet makes them unusable until Restore is called on them.
 */
#include "platform/image/PixelSurface.h"

#include <gtest/gtest.h>

#include <vector>

using namespace plat;

namespace {

// A surface whose pixels are 100 × y + x, so that every copied pixel tells
// where it came from.
std::shared_ptr<PixelSurface> Numbered(int w, int h, MemoryKind memory = MemoryKind::System)
{
    // The size must be one that Create accepts, as its result is used at once. The numbers stay
    // distinct only up to 100 columns, and have to fit 16 bits.
    auto s = PixelSurface::Create(w, h, Format565(), memory);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s->SetPixel(x, y, uint32_t(100 * y + x));
    return s;
}

std::vector<std::vector<int>> Pixels(const PixelSurface& s)
{
    // Reads Width() pixels from the start of each row, so padding at the end of a row never enters
    // a comparison.
    std::vector<std::vector<int>> rows(size_t(s.Height()));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            rows[size_t(y)].push_back(s.Row(y)[x]);
    return rows;
}

using Grid = std::vector<std::vector<int>>;

} // namespace

TEST(PixelFormat, ColourToPixelInBothFormats)
{
    // Channels are cut down, not rounded: 128 keeps its top bits as 16 of 31, or 32 of 63 for
    // green in 565, which gives 0x8000 + 0x0400 + 0x0010 = 0x8410.
    struct Case {
        uint8_t r, g, b;
        uint32_t p565, p555;
    } cases[] = {
        {255, 255, 255, 0xFFFF, 0x7FFF}, {255, 0, 0, 0xF800, 0x7C00}, {0, 255, 0, 0x07E0, 0x03E0},
        {0, 0, 255, 0x001F, 0x001F},     {0, 0, 0, 0x0000, 0x0000},   {128, 128, 128, 0x8410, 0x4210},
        {7, 3, 7, 0x0000, 0x0000}, // below one step of every channel
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RgbToPixel(Format565(), c.r, c.g, c.b), c.p565) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_EQ(RgbToPixel(Format555(), c.r, c.g, c.b), c.p555) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        // The tables are a second way to the same pixel and have to agree with RgbToPixel.
        ChannelTables t565(Format565());
        EXPECT_EQ(t565(c.r, c.g, c.b), c.p565);
    }
    uint8_t r, g, b;
    PixelToRgb(Format565(), 0xFFFF, &r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 255, 255}));
    // 16 of 31 steps is about 131.6 of 255, hence 132. Shifting alone would give 128 here, and
    // would turn white into 248.
    PixelToRgb(Format555(), 0x4210, &r, &g, &b); // 10000 in each channel
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{132, 132, 132}));
}

TEST(PixelFormat, OnlySixteenBitRgbMakesSurfaces)
{
    PixelFormat overlapping = Format565();
    // Green now takes bit 0x0800, which belongs to the red mask 0xF800.
    overlapping.greenMask = 0x0FE0;
    PixelFormat gap = Format565();
    // Bit 0x1000 is missing from the middle of the red mask.
    gap.redMask = 0xE800;
    PixelFormat wide = Format565();
    // The masks are still good; the bit count alone has to cause the refusal.
    wide.bitCount = 32;
    for (const PixelFormat& f : {overlapping, gap, wide, PixelFormat{}})
        EXPECT_EQ(PixelSurface::Create(4, 4, f), nullptr);
    EXPECT_NE(PixelSurface::Create(4, 4, Format555()), nullptr);
}

TEST(PixelSurface, SizesOutsideTheLimitsAreRefused)
{
    EXPECT_EQ(PixelSurface::Create(0, 4, Format565()), nullptr);
    EXPECT_EQ(PixelSurface::Create(4, -1, Format565()), nullptr);
    EXPECT_EQ(PixelSurface::Create(PixelSurface::kMaxSide + 1, 1, Format565()), nullptr);
    // Neither side is above kMaxSide here; it is the two together that are too much.
    EXPECT_EQ(PixelSurface::Create(PixelSurface::kMaxSide, PixelSurface::kMaxSide, Format565()), nullptr);
    auto s = PixelSurface::Create(3, 2, Format565());
    ASSERT_NE(s, nullptr);
    // Three pixels take 6 bytes, and rows are padded to a multiple of 4, so the pitch is at least
    // 8.
    EXPECT_GE(s->Pitch(), 6);
    EXPECT_EQ(s->Pitch() % 4, 0);
}

TEST(PixelSurface, PixelAccessOutsideTheSurfaceTouchesNothing)
{
    auto s = Numbered(4, 3);
    uint32_t v = 77;
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {-100000, 100000}}) {
        EXPECT_FALSE(s->GetPixel(x, y, &v));
        EXPECT_FALSE(s->SetPixel(x, y, 5));
    }
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(v, 77u);
    EXPECT_EQ(Pixels(*s), Pixels(*Numbered(4, 3)));
    LockedPixels lock;
    // Unlike a fill, a lock is not clipped: a right edge of 5 on a surface 4 wide is refused, and
    // so is a rectangle whose left and right are equal.
    RECT outside{2, 1, 5, 3}, empty{1, 1, 1, 2};
    EXPECT_FALSE(s->Lock(&outside, &lock));
    EXPECT_FALSE(s->Lock(&empty, &lock));
    RECT inside{1, 1, 3, 3};
    ASSERT_TRUE(s->Lock(&inside, &lock));
    EXPECT_EQ(reinterpret_cast<uint16_t*>(lock.bits)[0], 101);
    // The bits start at the rectangle's corner (1,1), but the pitch is that of the surface: one
    // row down and one pixel along is (2,2), numbered 202.
    EXPECT_EQ(reinterpret_cast<uint16_t*>(lock.bits + lock.pitch)[1], 202);
    EXPECT_TRUE(s->Unlock());
    // Each Unlock needs a Lock of its own.
    EXPECT_FALSE(s->Unlock());
}

TEST(PixelSurface, FillIsClippedToTheSurface)
{
    auto s = Numbered(4, 3);
    // Clipping leaves columns 0 and 1 of rows 1 and 2.
    RECT r{-5, 1, 2, 100};
    EXPECT_TRUE(FillRect(*s, &r, 9));
    EXPECT_EQ(Pixels(*s), (Grid{{0, 1, 2, 3}, {9, 9, 102, 103}, {9, 9, 202, 203}}));
    RECT away{10, 10, 20, 20};
    // A fill with nothing left after clipping still succeeds.
    EXPECT_TRUE(FillRect(*s, &away, 1));
}

TEST(PixelSurface, CopiesAreClippedToBothSurfaces)
{
    auto src = Numbered(3, 3);
    // Where the area's top-left corner goes. At (-1,-1) the first row and column of the source are
    // cut away, so its pixel (1,1), numbered 101, lands on (0,0).
    struct Case {
        POINT at;
        RECT area;
        Grid want;
    } cases[] = {
        // Hanging over the destination's top-left corner.
        {{-1, -1}, {0, 0, 3, 3}, {{101, 102, 7, 7}, {201, 202, 7, 7}, {7, 7, 7, 7}}},
        // A source area reaching past the source: only its inside is copied.
        {{2, 1}, {1, 1, 5, 5}, {{7, 7, 7, 7}, {7, 7, 101, 102}, {7, 7, 201, 202}}},
        // Wholly off the destination.
        {{4, 0}, {0, 0, 3, 3}, {{7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}}},
    };
    for (const Case& c : cases) {
        auto dst = PixelSurface::Create(4, 3, Format565());
        FillRect(*dst, nullptr, 7);
        EXPECT_TRUE(CopyRect(*dst, c.at, *src, &c.area, false));
        EXPECT_EQ(Pixels(*dst), c.want) << c.at.x << "," << c.at.y;
    }
}

TEST(PixelSurface, ColourKeyedCopyLeavesKeyPixelsAlone)
{
    auto src = PixelSurface::Create(10, 1, Format565());
    // Pixels 0, 3, 6 and 9 carry the key, so those four must keep the 50 beneath them.
    for (int x = 0; x < 10; ++x)
        src->SetPixel(x, 0, x % 3 == 0 ? 0xF81F : uint32_t(x));
    ASSERT_TRUE(src->SetColourKey(0xF81F));
    auto dst = PixelSurface::Create(10, 1, Format565());
    FillRect(*dst, nullptr, 50);
    ASSERT_TRUE(CopyRect(*dst, POINT{0, 0}, *src, nullptr, true));
    EXPECT_EQ(Pixels(*dst), (Grid{{50, 1, 2, 50, 4, 5, 50, 7, 8, 50}}));
    // Unkeyed, or keyed with no key set, everything is copied.
    ASSERT_TRUE(CopyRect(*dst, POINT{0, 0}, *src, nullptr, false));
    EXPECT_EQ(dst->Row(0)[0], 0xF81F);
    src->ClearColourKey();
    FillRect(*dst, nullptr, 50);
    ASSERT_TRUE(CopyRect(*dst, POINT{0, 0}, *src, nullptr, true));
    EXPECT_EQ(dst->Row(0)[3], 0xF81F);
}

TEST(PixelSurface, CopyOntoItselfHandlesOverlap)
{
    auto s = Numbered(4, 4);
    RECT area{0, 0, 3, 3};
    // The copy must not read what it has just written. Going down from the top, row 1 becomes 100
    // 0 1 2 first, and row 2 would then receive 100 0 1 instead of 100 101 102.
    ASSERT_TRUE(CopyRect(*s, POINT{1, 1}, *s, &area, false));
    EXPECT_EQ(Pixels(*s), (Grid{{0, 1, 2, 3}, {100, 0, 1, 2}, {200, 100, 101, 102}, {300, 200, 201, 202}}));
}

TEST(PixelSurface, StretchMirrorsAndClips)
{
    auto src = Numbered(3, 2);
    struct Case {
        const char* what;
        // Edges in reverse order mirror, and the second edge stays exclusive: 2 to -1 reads
        // columns 2, 1, 0. In the clipped mirror the full row would be 2 2 1 1 0 0; the two pixels
        // left of the surface are cut and 1 1 0 0 remains. Clipping must therefore not shift which
        // source pixel belongs to which column.
        RECT dst, srcArea;
        Grid want;
    } cases[] = {
        {"left-right mirror", {0, 0, 3, 2}, {2, 0, -1, 2}, {{2, 1, 0}, {102, 101, 100}}},
        {"top-bottom flip", {0, 0, 3, 2}, {0, 1, 3, -1}, {{100, 101, 102}, {0, 1, 2}}},
        {"mirror by the destination", {2, 0, -1, 2}, {0, 0, 3, 2}, {{2, 1, 0}, {102, 101, 100}}},
        {"double width", {0, 0, 6, 2}, {0, 0, 3, 2}, {{0, 0, 1, 1, 2, 2}, {100, 100, 101, 101, 102, 102}}},
        {"mirrored and clipped on the left",
         {-2, 0, 4, 2},
         {2, 0, -1, 2},
         {{1, 1, 0, 0, 7, 7}, {101, 101, 100, 100, 7, 7}}},
        {"source past its surface", {0, 0, 4, 2}, {1, 0, 5, 2}, {{1, 2, 7, 7}, {101, 102, 7, 7}}},
    };
    for (const Case& c : cases) {
        int w = int(c.want[0].size());
        auto dst = PixelSurface::Create(w, 2, Format565());
        FillRect(*dst, nullptr, 7);
        EXPECT_TRUE(StretchRect(*dst, &c.dst, *src, &c.srcArea, false)) << c.what;
        EXPECT_EQ(Pixels(*dst), c.want) << c.what;
    }
}

TEST(PixelSurface, StretchedKeyedBlitAndShrink)
{
    auto src = Numbered(4, 4);
    src->SetPixel(2, 0, 0xF81F);
    src->SetColourKey(0xF81F);
    auto dst = PixelSurface::Create(2, 2, Format565());
    FillRect(*dst, nullptr, 7);
    // Shrinking picks pixels and does not blend them: columns and rows 0 and 2 are taken. Pixel
    // (2,0) is the key, so the 7 shows through there.
    ASSERT_TRUE(StretchRect(*dst, nullptr, *src, nullptr, true));
    EXPECT_EQ(Pixels(*dst), (Grid{{0, 7}, {200, 202}}));
}

TEST(PixelSurface, BlitsBetweenFormatsAreRefused)
{
    auto a = PixelSurface::Create(2, 2, Format565());
    auto b = PixelSurface::Create(2, 2, Format555());
    // Size and bit count match and only the channel masks differ; pixels are not converted on the
    // way.
    EXPECT_FALSE(CopyRect(*a, POINT{0, 0}, *b, nullptr, false));
    EXPECT_FALSE(StretchRect(*a, nullptr, *b, nullptr, false));
    EXPECT_FALSE(CopySurface(*a, *b));
}

TEST(PixelSurface, OnlyVideoMemoryIsLost)
{
    auto video = Numbered(3, 2, MemoryKind::Video);
    auto system = Numbered(3, 2);
    LoseVideoMemory();
    EXPECT_TRUE(video->IsLost());
    EXPECT_FALSE(system->IsLost());
    EXPECT_EQ(Pixels(*system), Pixels(*Numbered(3, 2)));
    // While lost nothing draws or reads.
    LockedPixels lock;
    uint32_t v;
    EXPECT_FALSE(video->Lock(nullptr, &lock));
    EXPECT_FALSE(video->GetPixel(0, 0, &v));
    EXPECT_FALSE(FillRect(*video, nullptr, 1));
    // The destination is usable here; a lost source is enough to refuse the copy.
    EXPECT_FALSE(CopyRect(*system, POINT{0, 0}, *video, nullptr, false));
    EXPECT_FALSE(video->SetColourKey(1));
    // Restored, the memory is back but its old pixels are not.
    EXPECT_TRUE(video->Restore());
    EXPECT_FALSE(video->IsLost());
    // Restore succeeds without bringing the picture back, so whoever restores a surface has to
    // draw it again.
    EXPECT_NE(Pixels(*video), Pixels(*Numbered(3, 2)));
}
