/*
 * Checks that CD music plays from track files in a folder when there is no disc, and that a disc
 * is recognised by its volume descriptor. Each playable file holds one constant level, so a sample
 * rendered by the headless driver tells which track is sounding. The folder is not passed to the
 * code under test: the TempFolder alone decides where tracks are found, so it has to exist before
 * they are looked for.
 */
#include "platform/CdAudio.h"
#include "platform/CdDrive.h"
#include "platform/Driver.h"
#include "platform/RippedTracks.h"
#include "platform/headless/Headless.h"

#include "tests/support/TempFolder.h"
#include "tools/datakit/SoundWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

using testsupport::TempFolder;

namespace {

// Gives the left sample of the last frame rendered, index 18 for ten frames. Each call also moves
// the playing track on by that many frames.
int16_t FirstSample(size_t frames = 10)
{
    std::vector<int16_t> out(2 * frames);
    plat::headless::GetAudio()->Render(out.data(), frames);
    return out[2 * (frames - 1)];
}

} // namespace

TEST(CdAudio, NoDiscAndNoTracksIsNoDiscQuickly)
{
    TempFolder dir;
    plat::StartDriver(plat::BackendKind::Headless);
    plat::CdAudio cd;
    EXPECT_TRUE(cd.Start());
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(cd.Open("TV4FV"), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    cd.PlayTrack(-1, 2, true); // a call on no disc does nothing
    EXPECT_FALSE(cd.IsPlaying(-1));
}

TEST(CdAudio, RippedTracksBesideTheGamePlayAsTheDisc)
{
    // Declared first and so destroyed last: the files outlive the cd object that plays them.
    TempFolder dir;
    plat::StartDriver(plat::BackendKind::Headless);
    dir.Write("track03.wav", datakit::BuildWav(std::vector<int16_t>(44100, 3000), 1, 44100));
    datakit::Bytes flac;
    ASSERT_TRUE(datakit::EncodeFlac(std::vector<int16_t>(2 * 44100, 4000), 2, 44100, flac));
    dir.Write("TRACK05.FLAC", flac); // names match without case
    dir.Write("track07.mp3", datakit::BuildWav(std::vector<int16_t>(100, 1), 1, 44100)); // not a name we use
    dir.Write("track26.wav", datakit::BuildWav(std::vector<int16_t>(100, 1), 1, 44100)); // past the last track

    plat::CdAudio cd;
    int h = cd.Open("TV4FV");
    ASSERT_EQ(h, 1);
    cd.PlayTrack(h, 3, true);
    EXPECT_TRUE(cd.IsPlaying(h));
    EXPECT_EQ(FirstSample(), 3000);
    // Track 5 replaces track 3 without a stop in between; if both sounded, the levels would add up
    // to 7000.
    cd.PlayTrack(h, 5, false);
    EXPECT_EQ(FirstSample(), 4000);
    cd.Pause(h);
    EXPECT_EQ(FirstSample(), 0);
    cd.Resume(h);
    EXPECT_EQ(FirstSample(), 4000);
    // Track 4 has no file, 7 only an .mp3, 26 a WAV file but too high a number, and 1 no file.
    // Asking for track 4 also has to silence track 5, which is still playing.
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

TEST(CdAudio, OnlyTheFixedNamesAreLookedFor)
{
    TempFolder dir;
    char path[4096];
    EXPECT_FALSE(plat::RippedTracks::FindTrackFile(3, path, sizeof path));
    dir.Write("track03.ogg/x", {1}); // a folder of that name is no track
    EXPECT_FALSE(plat::RippedTracks::FindTrackFile(3, path, sizeof path));
    dir.Write("track03.wav", {1});
    // The folder named track03.ogg is still there; the search has to go past it to the WAV file.
    ASSERT_TRUE(plat::RippedTracks::FindTrackFile(3, path, sizeof path));
    EXPECT_EQ(std::string(path), dir.PathOf("track03.wav"));
    for (int outside : {-1, 0, 1, 26, 100})
        EXPECT_FALSE(plat::RippedTracks::FindTrackFile(outside, path, sizeof path));
}

TEST(CdAudio, DiscIsKnownByItsVolumeName)
{
    uint8_t pvd[2048] = {};
    pvd[0] = 1;
    std::memcpy(pvd + 1, "CD001", 5);
    std::memset(pvd + 40, ' ', 32);
    std::memcpy(pvd + 40, "TV4FV", 5);
    EXPECT_TRUE(plat::CdDrive::VolumeNameMatches(pvd, "TV4FV"));
    EXPECT_TRUE(plat::CdDrive::VolumeNameMatches(pvd, "tv4fv"));
    // Apart from case and padding the whole name has to match; a mere beginning of it is not
    // enough.
    EXPECT_FALSE(plat::CdDrive::VolumeNameMatches(pvd, "TV4"));
    EXPECT_FALSE(plat::CdDrive::VolumeNameMatches(pvd, ""));
    pvd[0] = 2; // a supplementary descriptor
    EXPECT_FALSE(plat::CdDrive::VolumeNameMatches(pvd, "TV4FV"));
}
