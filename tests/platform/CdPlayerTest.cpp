/*
 * Checks CD music from both of its sources, track files in a temporary folder and a disc image
 * opened through CdDrive. The file tests go through CdPlayer and the headless mixer, while the
 * image test reads the track sources directly. Every track has one constant level, so a single
 * sample tells which one is heard. Disc tracks are filled by a reader that runs alongside, so
 * silence may come first and the image test waits for sound instead of trusting the first frame.
 */
#include "platform/CdPlayer.h"
#include "platform/CdDrive.h"
#include "platform/Driver.h"
#include "platform/RippedTracks.h"
#include "platform/headless/Headless.h"

#include "tests/support/TempFolder.h"
#include "tools/datakit/SoundWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

using testsupport::TempFolder;

namespace {

// The level is taken from the left side of the last frame rendered; repeated calls use up the
// track, ten frames at a time.
int16_t FirstSample(size_t frames = 10)
{
    std::vector<int16_t> out(2 * frames);
    plat::headless::GetAudio()->Render(out.data(), frames);
    return out[2 * (frames - 1)];
}

} // namespace

TEST(CdPlayer, NoDiscAndNoTracksIsNoDiscQuickly)
{
    TempFolder dir;
    plat::StartDriver(plat::BackendKind::Headless);
    plat::CdPlayer cd;
    EXPECT_TRUE(cd.Start());
    auto start = std::chrono::steady_clock::now();
    // With neither disc nor files the answer is -1, and it has to come soon, since a caller would
    // wait for it.
    EXPECT_EQ(cd.Open("TV4FV"), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    cd.PlayTrack(-1, 2, true); // a call on no disc does nothing
    EXPECT_FALSE(cd.IsPlaying(-1));
}

TEST(CdPlayer, RippedTracksBesideTheGamePlayAsTheDisc)
{
    TempFolder dir;
    plat::StartDriver(plat::BackendKind::Headless);
    dir.Write("track03.wav", datakit::BuildWav(std::vector<int16_t>(44100, 3000), 1, 44100));
    datakit::Bytes flac;
    ASSERT_TRUE(datakit::EncodeFlac(std::vector<int16_t>(2 * 44100, 4000), 2, 44100, flac));
    dir.Write("TRACK05.FLAC", flac); // names match without case
    dir.Write("track07.mp3", datakit::BuildWav(std::vector<int16_t>(100, 1), 1, 44100)); // not a name we use
    dir.Write("track26.wav", datakit::BuildWav(std::vector<int16_t>(100, 1), 1, 44100)); // past the last track

    plat::CdPlayer cd;
    int h = cd.Open("TV4FV");
    ASSERT_EQ(h, 1);
    cd.PlayTrack(h, 3, true);
    EXPECT_TRUE(cd.IsPlaying(h));
    EXPECT_EQ(FirstSample(), 3000);
    // Starting a track ends the one before it: the level changes from 3000 to 4000 and not to
    // their sum.
    cd.PlayTrack(h, 5, false);
    EXPECT_EQ(FirstSample(), 4000);
    cd.Pause(h);
    EXPECT_EQ(FirstSample(), 0);
    cd.Resume(h);
    EXPECT_EQ(FirstSample(), 4000);
    // The first of these is asked for while track 5 plays, so a track that cannot be found also
    // stops the current one.
    for (int missing : {4, 7, 26, 1}) {
        cd.PlayTrack(h, missing, true);
        EXPECT_FALSE(cd.IsPlaying(h)) << missing;
    }

    // The music bus carries it.
    cd.PlayTrack(h, 3, true);
    plat::GetDriver().audio->Mixer().SetBusValue(plat::AudioBus::Music, 0);
    EXPECT_EQ(FirstSample(), 0);
    cd.Shutdown();
    EXPECT_FALSE(cd.IsPlaying(h));
}

TEST(CdPlayer, OnlyTheFixedNamesAreLookedFor)
{
    TempFolder dir;
    char path[4096];
    EXPECT_FALSE(plat::RippedTracks::FindTrackFile(3, path, sizeof path));
    dir.Write("track03.ogg/x", {1}); // a folder of that name is no track
    EXPECT_FALSE(plat::RippedTracks::FindTrackFile(3, path, sizeof path));
    dir.Write("track03.wav", {1});
    ASSERT_TRUE(plat::RippedTracks::FindTrackFile(3, path, sizeof path));
    EXPECT_EQ(std::string(path), dir.PathOf("track03.wav"));
    for (int outside : {-1, 0, 1, 26, 100})
        EXPECT_FALSE(plat::RippedTracks::FindTrackFile(outside, path, sizeof path));
}

namespace {

// A disc image as a drive would read it: track 1 holds the data (20 raw
// mode-1 sectors with the volume descriptor at 16), tracks 2 and 3 two
// seconds of audio each.
void WriteDiscImage(const TempFolder& dir, const char* volume)
{
    datakit::Bytes bin;
    for (int i = 0; i < 20; ++i) {
        uint8_t sector[2352] = {};
        // The sync pattern that opens a raw sector: a zero, ten bytes of 0xFF and another zero.
        std::memset(sector + 1, 0xFF, 10);
        // Disc addresses run 150 sectors, or two seconds, ahead of the place in the file, and are
        // stored as minute, second and frame in BCD. Sector 16 becomes 166, which is 0:02:16, and
        // its frame byte is 0x16.
        int lba = i + 150;
        int m = lba / 4500, s = lba / 75 % 60, f = lba % 75;
        sector[12] = uint8_t(m / 10 * 16 + m % 10);
        sector[13] = uint8_t(s / 10 * 16 + s % 10);
        sector[14] = uint8_t(f / 10 * 16 + f % 10);
        sector[15] = 1;
        if (i == 16) {
            // The data of a mode-1 sector begins after 12 sync and 4 header bytes. The volume name
            // has a field of 32 bytes at offset 40, padded with spaces, so volume must not be
            // longer than that.
            uint8_t* pvd = sector + 16;
            pvd[0] = 1;
            std::memcpy(pvd + 1, "CD001", 5);
            std::memset(pvd + 40, ' ', 32);
            std::memcpy(pvd + 40, volume, std::strlen(volume));
        }
        bin.insert(bin.end(), sector, sector + sizeof sector);
    }
    // A sector of 2352 bytes holds 588 stereo frames, and 150 sectors last two seconds. Samples
    // are stored low byte first: 1000 becomes 0xE8, 0x03.
    for (int16_t level : {1000, 2000})
        for (int i = 0; i < 588 * 150 * 2; ++i) {
            bin.push_back(uint8_t(level));
            bin.push_back(uint8_t(level >> 8));
        }
    dir.Write("game.bin", bin);
    // Index times count from the start of game.bin at 75 sectors a second. Track 2 begins at
    // sector 20, right after the data, and track 3 at 20 + 150 = 170, which is 00:02:20; a change
    // to the lengths above has to be carried over here.
    const char cue[] = "FILE \"game.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
                       "  TRACK 02 AUDIO\n    INDEX 01 00:00:20\n  TRACK 03 AUDIO\n    INDEX 01 00:02:20\n";
    // The closing zero of the string is left out of the file.
    dir.Write("game.cue", datakit::Bytes(cue, cue + sizeof cue - 1));
}

// The first frame that is not silence: the drive's reader may still be on its way.
int16_t FirstSound(plat::AudioSource& track)
{
    int16_t frame[2] = {0, 0};
    // Gives up after 20000 tries, at least two seconds of waiting, so a reader that never delivers
    // fails the test instead of hanging it. A result of 0 means that or the end of the track.
    for (int i = 0; i < 20000 && frame[0] == 0; ++i) {
        if (track.Read(frame, 1) == 0)
            return 0;
        if (frame[0] == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return frame[0];
}

} // namespace

TEST(CdPlayer, DiscInADriveIsReadDigitally)
{
    TempFolder dir;
    WriteDiscImage(dir, "TV4FV");
    // The image is readable, but a disc with another volume name is not opened.
    EXPECT_FALSE(plat::CdDrive::Open(dir.PathOf("game.cue").c_str(), "OTHER"));
    auto disc = plat::CdDrive::Open(dir.PathOf("game.cue").c_str(), "TV4FV");
    ASSERT_TRUE(disc);
    EXPECT_FALSE(disc->OpenTrack(1, 44100)); // the data track
    EXPECT_FALSE(disc->OpenTrack(4, 44100));
    auto track = disc->OpenTrack(3, 44100);
    ASSERT_TRUE(track);
    EXPECT_EQ(FirstSound(*track), 2000);
    // To the end of the track (read at about the pace of a sound device,
    // since a reader that falls behind is covered with silence), then again
    // from its start.
    std::vector<int16_t> buf(2 * 4096);
    // A read shorter than asked marks the end. The track has 588 * 150 = 88200 frames, so that
    // takes at least 22 reads of 4096, and the limit of 10000 keeps the loop finite.
    size_t got = 4096;
    for (int i = 0; i < 10000 && got == 4096; ++i) {
        got = track->Read(buf.data(), 4096);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(got, 4096u);
    EXPECT_TRUE(track->Rewind());
    EXPECT_EQ(FirstSound(*track), 2000);
    // A track can be had at another rate than the disc's 44100; the level has to stay the same.
    auto resampled = disc->OpenTrack(2, 22050);
    ASSERT_TRUE(resampled);
    EXPECT_EQ(resampled->Rate(), 22050);
    EXPECT_EQ(FirstSound(*resampled), 1000);
}

TEST(CdPlayer, DiscIsKnownByItsVolumeName)
{
    uint8_t pvd[2048] = {};
    // Type 1 marks the primary volume descriptor of ISO 9660, followed by the mark CD001; the same
    // name under type 2 is refused below.
    pvd[0] = 1;
    std::memcpy(pvd + 1, "CD001", 5);
    std::memset(pvd + 40, ' ', 32);
    std::memcpy(pvd + 40, "TV4FV", 5);
    EXPECT_TRUE(plat::CdDrive::VolumeNameMatches(pvd, "TV4FV"));
    EXPECT_TRUE(plat::CdDrive::VolumeNameMatches(pvd, "tv4fv"));
    EXPECT_FALSE(plat::CdDrive::VolumeNameMatches(pvd, "TV4"));
    EXPECT_FALSE(plat::CdDrive::VolumeNameMatches(pvd, ""));
    pvd[0] = 2; // a supplementary descriptor
    EXPECT_FALSE(plat::CdDrive::VolumeNameMatches(pvd, "TV4FV"));
}
