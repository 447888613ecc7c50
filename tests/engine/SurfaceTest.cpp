// Surfaces and textures: blits, colour keys, fills, pixels, back-up and restore.
#include "engine/CCursor.h"
#include "engine/CSurface.h"
#include "engine/CSurfaceBaseManager.h"
#include "engine/CTexture.h"
#include "engine/ProgramResources.h"

#include "tests/support/TempFolder.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/datakit/PictureWriter.h"

#include <gtest/gtest.h>

using datakit::Rgb;
using Grid = std::vector<std::vector<int>>;

namespace {

// A display that puts surfaces in video memory unless forced, and that may
// have a hardware 3D device; installed for the life of the object.
class TestDisplay : public CSurfaceBaseManager {
public:
    // The defaults give a 5-6-5 display without a 3D device, so a plain TestDisplay differs from
    // the default manager mainly in handing out video memory.
    explicit TestDisplay(const plat::PixelFormat& format = plat::Format565(), int hardware = 0)
        : m_format(format), m_hardware(hardware)
    {
        // Surfaces already alive move to this manager's list. Installing in the body means the
        // format and the hardware flag are set by then.
        Install(this);
    }
    // Installing null brings the default manager back, and surfaces that outlive the display
    // return to its list.
    ~TestDisplay() override { Install(nullptr); }

    const CPixelInformation& GetDisplayPixelFormat() const override { return m_format; }
    const CPixelInformation& GetTexturePixelFormat() const override { return m_format; }
    // A non-zero `force` gives system memory and reports 0 through `inVideo`; otherwise the
    // surface is of the kind that plat::LoseVideoMemory can take away.
    std::shared_ptr<plat::PixelSurface> CreateOffscreenSurface(SIZE size, int* inVideo, int force) override
    {
        *inVideo = !force;
        return plat::PixelSurface::Create(size.cx, size.cy, m_format.GetFormat(),
                                          force ? plat::MemoryKind::System : plat::MemoryKind::Video);
    }
    int IsHardwareDevice() const override { return m_hardware; }

private:
    CPixelInformation m_format;
    // Non-zero makes a CTexture keep a separate device copy in video memory.
    int m_hardware;
};

// Reads only the first Width() values of each row, so two grids are equal exactly when the sizes
// and the visible pixels are.
Grid Pixels(const plat::PixelSurface& s)
{
    Grid rows(size_t(s.Height()));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            rows[size_t(y)].push_back(s.Row(y)[x]);
    return rows;
}

// A surface of w × h whose pixels are 100 × y + x.
void Number(CSurfaceBase& s, int w, int h)
{
    // A failed assertion here ends only this helper; the calling test records the failure and runs
    // on. For 3 × 2 the rows become 0, 1, 2 and 100, 101, 102, so every pixel tells where it came
    // from.
    ASSERT_TRUE(s.Create(SIZE{w, h}));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.GetSurface()->SetPixel(x, y, uint32_t(100 * y + x));
}

} // namespace

TEST(CSurface, BlitWithTheSourcesColourKey)
{
    CSurface src, dst;
    Number(src, 3, 2);
    // 101 is the value of one source pixel only, (1, 1), so exactly one pixel must stay undrawn.
    ASSERT_TRUE(src.SetColourKey(101));
    ASSERT_TRUE(dst.Create(SIZE{4, 2}));
    dst.FillRect(nullptr, 7);
    // Three wide and two high like the source, so nothing is scaled; column 0 lies outside and
    // keeps its 7.
    RECT at{1, 0, 4, 2};
    ASSERT_TRUE(dst.Blit(&src, &at, nullptr));
    EXPECT_EQ(Pixels(*dst.GetSurface()), (Grid{{7, 0, 1, 2}, {7, 100, 7, 102}}));
    // Into a larger area it stretches, still keyed.
    ASSERT_TRUE(dst.Create(SIZE{6, 2}));
    // The source is three wide and the target six, so each source pixel covers two columns, and
    // the keyed one leaves two 7s in the second row.
    dst.FillRect(nullptr, 7);
    ASSERT_TRUE(dst.Blit(&src, nullptr, nullptr));
    EXPECT_EQ(Pixels(*dst.GetSurface()), (Grid{{0, 0, 1, 1, 2, 2}, {100, 100, 7, 7, 102, 102}}));
    ASSERT_TRUE(src.ClearColourKey());
    // With the key gone the same blit copies 101 too: target column 2 comes from source column 1.
    ASSERT_TRUE(dst.Blit(&src, nullptr, nullptr));
    EXPECT_EQ(dst.GetSurface()->Row(1)[2], 101);
}

TEST(CSurface, ColourKeyAndPixelReads)
{
    CSurface s;
    uint32_t out = 12345;
    // A failed read must leave `out` untouched, which the odd starting value shows further down.
    EXPECT_FALSE(s.GetColourKey(&out));
    EXPECT_FALSE(s.SetColourKey(5)); // no surface yet
    ASSERT_TRUE(s.Create(SIZE{4, 4}));
    EXPECT_FALSE(s.GetColourKey(&out));
    EXPECT_EQ(out, 12345u);
    uint32_t magenta = s.MakePixel(MakeColourRef(255, 0, 255));
    ASSERT_TRUE(s.SetColourKey(magenta));
    ASSERT_TRUE(s.GetColourKey(&out));
    // In 5-6-5, full red is 0xF800 and full blue 0x001F, which together make 0xF81F.
    EXPECT_EQ(out, 0xF81Fu);

    s.FillRect(nullptr, 0x1234);
    EXPECT_EQ(s.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour), 0x1234);
    // Given a real colour, ReadPixel answers with that colour in the surface's format instead of
    // the stored pixel, and must not leave it behind in the surface.
    EXPECT_EQ(s.ReadPixel(POINT{0, 0}, MakeColourRef(255, 255, 255)), 0xFFFF);
    EXPECT_EQ(s.GetSurface()->Row(0)[0], 0x1234); // left as it was
    // One point past each edge: with a size of 4 the last valid coordinate is 3.
    for (POINT p : {POINT{-1, 0}, POINT{4, 0}, POINT{0, 4}, POINT{0, -7}})
        EXPECT_EQ(s.ReadPixel(p, CSurfaceBase::kNoColour), -1);
}

TEST(CSurface, FramesGridsAndClippedBlits)
{
    CSurface s;
    ASSERT_TRUE(s.Create(SIZE{5, 4}));
    s.FillRect(nullptr, 0);
    RECT r{0, 0, 5, 4};
    ASSERT_TRUE(s.FrameRect(&r, 1, 1));
    EXPECT_EQ(Pixels(*s.GetSurface()), (Grid{{1, 1, 1, 1, 1}, {1, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {1, 1, 1, 1, 1}}));
    s.FillRect(nullptr, 0);
    // A null rectangle means the whole surface. The lines fall on even columns and rows, so only
    // pixels with both coordinates odd keep their 0.
    ASSERT_TRUE(s.FillGrid(nullptr, 2));
    EXPECT_EQ(Pixels(*s.GetSurface()), (Grid{{2, 2, 2, 2, 2}, {2, 0, 2, 0, 2}, {2, 2, 2, 2, 2}, {2, 0, 2, 0, 2}}));
    // Reaches far past every edge of the 5 × 4 surface, and the call must still succeed.
    RECT huge{-1000000, -1000000, 1000000, 1000000};
    EXPECT_TRUE(s.FillGrid(&huge, 3));

    CSurface src;
    Number(src, 2, 2);
    RECT dst{4, 3, 8, 7}, whole{0, 0, 2, 2};
    // The 2 × 2 source is stretched to 4 × 4 from (4, 3), so only that one pixel is on the
    // surface. The grid left a non-zero value there; the 0 is the source's pixel (0, 0).
    ASSERT_TRUE(s.BltClipped(src.GetSurface(), 0, dst, whole)); // only its top-left quarter shows
    EXPECT_EQ(s.GetSurface()->Row(3)[4], 0);
    RECT outside{10, 10, 12, 12};
    // No part of the target is on the surface, which counts as failure and not as an empty
    // success.
    EXPECT_FALSE(s.BltClipped(src.GetSurface(), 0, outside, whole));
}

TEST(CSurface, VideoMemorySurfacesComeBackFromTheirBackup)
{
    TestDisplay display;
    CSurface video, system, unsaved;
    // Must come before Number creates the surface, because the kind of memory is chosen at
    // creation.
    system.SetForceSystemMemory(1);
    Number(video, 3, 2);
    Number(system, 3, 2);
    EXPECT_TRUE(video.IsInVideoMemory());
    EXPECT_FALSE(system.IsInVideoMemory());
    // Taken before the loss, and valid for `system` as well, since Number fills both alike.
    Grid original = Pixels(*video.GetSurface());

    ASSERT_TRUE(display.BackupAll());
    EXPECT_TRUE(video.HasPixelCopy());
    // System memory is not lost with the video memory, so BackupAll makes no copy of it.
    EXPECT_FALSE(system.HasPixelCopy());
    Number(unsaved, 3, 2); // made after the back-up
    plat::LoseVideoMemory();
    EXPECT_FALSE(video.Backup()); // too late once lost
    // Surfaces without a copy must not make this fail: `unsaved` becomes usable again, but without
    // its old pixels.
    ASSERT_TRUE(display.RestoreAll());
    EXPECT_EQ(Pixels(*video.GetSurface()), original);
    EXPECT_EQ(Pixels(*system.GetSurface()), original);
    EXPECT_FALSE(unsaved.GetSurface()->IsLost());
    EXPECT_NE(Pixels(*unsaved.GetSurface()), original);
    // The copy stays for a later restore.
    plat::LoseVideoMemory();
    // No new back-up was made in between, so this works only if the first restore kept the copy.
    ASSERT_TRUE(video.Restore());
    EXPECT_EQ(Pixels(*video.GetSurface()), original);
}

TEST(CSurfaceBaseManager, SurfacesFollowTheInstalledManager)
{
    CSurface before;
    // Counts matches instead of stopping at the first, so a surface listed twice would show.
    int defaultCount = 0;
    for (CSurfaceBase* s = CSurfaceBaseManager::Current().GetFirstSurface(); s; s = CSurfaceBaseManager::GetNextSurface(s))
        defaultCount += s == &before;
    EXPECT_EQ(defaultCount, 1);
    {
        TestDisplay display;
        CSurface after;
        std::vector<CSurfaceBase*> listed;
        for (CSurfaceBase* s = display.GetFirstSurface(); s; s = CSurfaceBaseManager::GetNextSurface(s))
            listed.push_back(s);
        // The newest surface is at the head; `before` was taken over when the display was
        // installed.
        EXPECT_EQ(listed, (std::vector<CSurfaceBase*>{&after, &before}));
        {
            CSurface brief;
        }
        // `brief` took itself off the list when it was destroyed, which makes `after` the head
        // again.
        EXPECT_EQ(display.GetFirstSurface(), &after);
    }
    // `after` is destroyed before `display`, so only `before` is left to hand back to the default
    // manager.
    EXPECT_EQ(CSurfaceBaseManager::Current().GetFirstSurface(), &before);
}

TEST(CSurface, PicturesConvertToTheDisplaysFormat)
{
    // Declared before the surface, so that the surface is created in 5-5-5.
    TestDisplay display(plat::Format555());
    testsupport::TempFolder dir;
    datakit::Bytes archive;
    // A 2 × 1 picture with a two-colour palette: index 0 is red and index 1 white, expected as
    // 0x7C00 and 0x7FFF.
    ASSERT_TRUE(datakit::BuildLw2({datakit::BuildIndexedEntry(2, 1, {{255, 0, 0}, {255, 255, 255}}, {0, 1})}, {},
                                  archive));
    dir.Write("p.tv4", archive);
    CSurface s;
    ASSERT_TRUE(s.LoadIndexedEntry("p.tv4", 0, 0, 0));
    EXPECT_EQ(Pixels(*s.GetSurface()), (Grid{{0x7C00, 0x7FFF}}));
    EXPECT_EQ(s.MakePixel(MakeColourRef(255, 0, 255)), 0x7C1Fu);
}

TEST(CSurface, PointerPictureIsKeyedByItsTopLeftPixel)
{
    CSurface pointer;
    ASSERT_TRUE(pointer.Create(SIZE{32, 32}));
    // Magenta marks what the pointer does not cover; the corners checked below must still have it
    // after drawing.
    pointer.FillRect(nullptr, pointer.MakePixel(MakeColourRef(255, 0, 255)));
    CCursor cursor;
    // A cursor with nothing loaded reports failure.
    EXPECT_FALSE(cursor.DrawToSurface(pointer.GetSurface()));
    ASSERT_TRUE(cursor.LoadResource(kResourcePointerCursor));
    ASSERT_TRUE(pointer.DrawCursor(cursor));
    EXPECT_EQ(pointer.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour), 0xF81F);
    EXPECT_EQ(pointer.ReadPixel(POINT{1, 1}, CSurfaceBase::kNoColour), 0x0000); // the arrow's tip
    EXPECT_EQ(pointer.ReadPixel(POINT{2, 3}, CSurfaceBase::kNoColour), 0xFFFF); // its white inside
    EXPECT_EQ(pointer.ReadPixel(POINT{31, 31}, CSurfaceBase::kNoColour), 0xF81F);
    // A failed load is reported even when the cursor already holds a picture.
    EXPECT_FALSE(cursor.LoadResource(113));
}

TEST(CTexture, SoftwareDeviceDrawsFromTheSurfaceItself)
{
    CTexture t;
    ASSERT_TRUE(t.Create(SIZE{16, 16}));
    EXPECT_TRUE(t.IsCreated());
    // Without a hardware device both are the same surface, so a key set on the texture shows on
    // the device copy too.
    EXPECT_EQ(t.GetDeviceCopy(), t.GetSurface());
    EXPECT_TRUE(t.LoadDeviceCopy());
    // A null name still succeeds and leaves a mid-grey texture.
    ASSERT_TRUE(t.LoadBitmapFileOrResource(nullptr));
    EXPECT_EQ(t.GetSurface()->Row(0)[0], t.MakePixel(MakeColourRef(128, 128, 128)));
    ASSERT_TRUE(t.SetColourKey(0xF81F));
    uint32_t key = 0;
    ASSERT_TRUE(t.GetColourKey(&key));
    EXPECT_EQ(key, 0xF81Fu);
    EXPECT_TRUE(t.GetDeviceCopy()->HasColourKey());
    t.Release();
    EXPECT_FALSE(t.IsCreated());
    // After Release there is no surface to fill, and the call returns 0.
    EXPECT_EQ(t.FillRect(nullptr, 0), 0);
}

TEST(CTexture, HardwareDeviceGetsASeparateCopyThatSurvivesLoss)
{
    TestDisplay display(plat::Format565(), 1);
    CTexture t;
    ASSERT_TRUE(t.Create(SIZE{4, 4}));
    ASSERT_NE(t.GetDeviceCopy(), t.GetSurface());
    EXPECT_EQ(t.GetDeviceCopy()->Memory(), plat::MemoryKind::Video);
    EXPECT_EQ(t.GetSurface()->Memory(), plat::MemoryKind::System);
    // Drawing changes only the system surface; the device copy stays out of date until
    // LoadDeviceCopy.
    t.FillRect(nullptr, 0x1111);
    EXPECT_NE(t.GetDeviceCopy()->Row(0)[0], 0x1111);
    ASSERT_TRUE(t.LoadDeviceCopy());
    EXPECT_EQ(Pixels(*t.GetDeviceCopy()), Pixels(*t.GetSurface()));
    ASSERT_TRUE(t.SetColourKey(0x1111));
    // The key belongs to the device copy alone here, unlike with a software device.
    EXPECT_FALSE(t.GetSurface()->HasColourKey());

    plat::LoseVideoMemory();
    // There was no BackupAll: the system surface serves as the back-up, and the key has to be set
    // again along with the pixels.
    ASSERT_TRUE(display.RestoreAll());
    ASSERT_FALSE(t.GetDeviceCopy()->IsLost());
    EXPECT_EQ(Pixels(*t.GetDeviceCopy()), Pixels(*t.GetSurface()));
    EXPECT_TRUE(t.GetDeviceCopy()->HasColourKey());
    EXPECT_EQ(t.GetDeviceCopy()->GetColourKey(), 0x1111);
    // Clearing on a lost copy restores it first.
    plat::LoseVideoMemory();
    EXPECT_TRUE(t.ClearColourKey());
    EXPECT_FALSE(t.GetDeviceCopy()->HasColourKey());
}
