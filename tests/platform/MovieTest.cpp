// The movies: a clip written and read back (its pictures at their times,
// its sound, its end), damaged clips refused or ended without harm, and the
// movie disc found by its label in a mount table.
#include "platform/MovieDisc.h"
#include "platform/movie/MovieReader.h"
#include "platform/movie/MovieWriter.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kW = 64;
constexpr int kH = 48;
constexpr int kFrames = 16; // 640 ms at 25 a second
constexpr int kRate = 44100;

// Red for the first half, blue for the second; a tone throughout.
datakit::Bytes WriteClip(testsupport::TempFolder& folder)
{
    plat::MovieFormat settings;
    settings.width = kW;
    settings.height = kH;
    settings.framesPerSecond = 25;
    settings.frames = kFrames;
    settings.bitRate = 400000;
    std::vector<int16_t> tone(size_t(kRate) * kFrames / 25 * 2);
    for (size_t i = 0; i < tone.size() / 2; ++i)
        tone[2 * i] = tone[2 * i + 1] = int16_t(8000 * std::sin(2 * 3.14159265 * 440.0 * double(i) / kRate));
    std::string error;
    EXPECT_TRUE(plat::EncodeMovie(
        folder.PathOf("clip"), settings,
        [](int frame, uint8_t* rgb) {
            for (int i = 0; i < kW * kH; ++i) {
                rgb[3 * i] = frame < kFrames / 2 ? 220 : 20;
                rgb[3 * i + 1] = 20;
                rgb[3 * i + 2] = frame < kFrames / 2 ? 20 : 220;
            }
        },
        tone, &error))
        << error;
    return folder.Read("clip");
}

std::shared_ptr<plat::PixelSurface> Frame() { return plat::PixelSurface::Create(160, 120, plat::Format565()); }

// The colour in the middle of the surface.
void Middle(const plat::PixelSurface& s, uint8_t* r, uint8_t* g, uint8_t* b)
{
    plat::PixelToRgb(s.Format(), s.Row(s.Height() / 2)[s.Width() / 2], r, g, b);
}

TEST(Movie, AClipPlaysItsPicturesAtTheirTimesAndItsSoundToTheEnd)
{
    testsupport::TempFolder folder;
    WriteClip(folder);
    std::string error;
    auto movie = plat::MovieReader::OpenFile(folder.PathOf("clip").c_str(), kRate, &error);
    ASSERT_TRUE(movie) << error;
    EXPECT_EQ(movie->Width(), kW);
    EXPECT_EQ(movie->Height(), kH);
    ASSERT_TRUE(movie->HasSound());
    std::unique_ptr<plat::AudioSource> sound = movie->TakeSound();
    ASSERT_TRUE(sound);
    EXPECT_FALSE(movie->TakeSound()) << "the sound is handed out once";

    auto frame = Frame();
    uint8_t r, g, b;
    ASSERT_TRUE(movie->DrawPictureAt(0, *frame));
    Middle(*frame, &r, &g, &b);
    EXPECT_GT(r, 150);
    EXPECT_LT(b, 80);
    EXPECT_FALSE(movie->DrawPictureAt(10, *frame)) << "the same picture is not drawn twice";
    ASSERT_TRUE(movie->DrawPictureAt(400, *frame));
    Middle(*frame, &r, &g, &b);
    EXPECT_LT(r, 80);
    EXPECT_GT(b, 150);
    EXPECT_FALSE(movie->IsFinished());

    // The sound is decoded ahead of the pictures and is not silent.
    std::vector<int16_t> heard(4096 * 2);
    size_t got = sound->Read(heard.data(), 4096);
    EXPECT_EQ(got, 4096u);
    int peak = 0;
    for (int16_t v : heard)
        peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 2000);

    // Past the last picture the movie ends once its sound has been heard.
    movie->DrawPictureAt(2000, *frame);
    EXPECT_FALSE(movie->IsFinished());
    while (sound->Read(heard.data(), 4096) == 4096) {
    }
    EXPECT_TRUE(movie->IsFinished());
    EXPECT_TRUE(movie->GetError().empty());
}

TEST(Movie, DamagedClipsAreRefusedWithTheirReasonOrEndWithoutHarm)
{
    testsupport::TempFolder folder;
    const datakit::Bytes clip = WriteClip(folder);
    ASSERT_GT(clip.size(), 1000u);
    std::string error;
    EXPECT_FALSE(plat::MovieReader::Open(plat::AudioBlob::Copy("", 0), kRate, &error));
    EXPECT_FALSE(error.empty());
    const std::string garbage(5000, 'x');
    error.clear();
    EXPECT_FALSE(plat::MovieReader::Open(plat::AudioBlob::Copy(garbage.data(), garbage.size()), kRate, &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(plat::MovieReader::OpenFile(folder.PathOf("none").c_str(), kRate, &error));
    EXPECT_FALSE(error.empty());

    // Cut short, or with a stretch of its bytes overwritten: refused, or
    // played to an end.
    struct Case {
        const char* name;
        size_t keep;   // bytes kept
        size_t spoil;  // where a stretch of bytes is overwritten (0: none)
    } cases[] = {{"the first 100 bytes", 100, 0},
                 {"half", clip.size() / 2, 0},
                 {"all but the last byte", clip.size() - 1, 0},
                 {"spoiled in the middle", clip.size(), clip.size() / 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        datakit::Bytes bytes(clip.begin(), clip.begin() + std::ptrdiff_t(c.keep));
        if (c.spoil)
            for (size_t i = c.spoil; i < c.spoil + 600 && i < bytes.size(); ++i)
                bytes[i] = uint8_t(i * 37);
        error.clear();
        auto movie = plat::MovieReader::Open(plat::AudioBlob::Copy(bytes.data(), bytes.size()), kRate, &error);
        if (!movie) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        auto frame = Frame();
        std::unique_ptr<plat::AudioSource> sound = movie->TakeSound();
        std::vector<int16_t> heard(2048 * 2);
        uint32_t ms = 0;
        for (; ms < 10000 && !movie->IsFinished(); ms += 40) {
            movie->DrawPictureAt(ms, *frame);
            if (sound)
                sound->Read(heard.data(), 2048);
        }
        EXPECT_TRUE(movie->IsFinished());
    }
}

std::string FakeLabel(const char* device)
{
    const std::string d = device;
    return d == "/dev/sr0" ? "tv4fv" : d == "/dev/sr1" ? "TV4FV" : d == "/dev/sdb1" ? "TV4FV" : "DATA";
}

TEST(Movie, TheDiscIsTheFirstMountedDeviceWithExactlyItsLabel)
{
    testsupport::TempFolder folder;
    const std::string table = "sysfs /sys sysfs rw 0 0\n"
                              "/dev/sda1 / ext4 rw 0 0\n"
                              "/dev/sr0 /media/lower iso9660 ro 0 0\n"
                              "tmpfs /TV4FV tmpfs rw 0 0\n"
                              "/dev/sr1 /media/cdrom\\040one iso9660 ro 0 0\n"
                              "/dev/sdb1 /media/stick vfat rw 0 0\n";
    folder.Write("mounts", datakit::Bytes(table.begin(), table.end()));
    // A label in lower case is not the disc's; the mount point's blank is
    // read back from its escape.
    EXPECT_EQ(plat::FindMountedVolume("TV4FV", folder.PathOf("mounts").c_str(), &FakeLabel), "/media/cdrom one/");
    EXPECT_EQ(plat::FindMountedVolume("OTHER", folder.PathOf("mounts").c_str(), &FakeLabel), "");
    EXPECT_EQ(plat::FindMountedVolume("TV4FV", folder.PathOf("none").c_str(), &FakeLabel), "");
    // Without a disc the folder beside the game stands in for it.
    EXPECT_EQ(plat::FindMovieRoot("TV4FV"), "");
    folder.Write("TV4FV/Data/ormu", datakit::Bytes{1});
    EXPECT_EQ(plat::FindMovieRoot("TV4FV"), folder.PathOf("TV4FV") + "/");
}

} // namespace
