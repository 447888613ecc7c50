/*
 * Builds the sample's effect and music archives in a temporary folder, then decodes them to check
 * lengths, distinctness, loop seams and brightness. The tests share one set, made on first use.
 * Those that open an archive by its bare name hold a guard object that points the program folder
 * at that set and puts the old folder back on leaving. The repeat test builds a second set and
 * compares whole files.
 */
#include "tools/sample/SampleSound.h"

#include "engine/LW2.h"
#include "platform/ProgramFolder.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavSource.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using testsupport::TempFolder;

namespace {

// A short read is reported but does not end the test, as an ASSERT cannot be used in a function
// that returns a value. An empty entry gives an empty buffer without a read.
datakit::Bytes Entry(LW2& archive, int index)
{
    datakit::Bytes out(archive.GetEntrySize(index));
    if (!out.empty()) {
        EXPECT_EQ(archive.ReadEntry(index, out.data()), out.size());
    }
    return out;
}

// Zero crossings a second: low for a boom, high for a click or a hiss.
double Brightness(const plat::PcmClip& c)
{
    int crossings = 0;
    // Steps by two to stay on one channel of the interleaved stereo. Zero counts as not negative,
    // so -3, 0, 5 is one crossing and silence has none.
    for (size_t i = 2; i < c.samples.size(); i += 2)
        crossings += (c.samples[i - 2] < 0) != (c.samples[i] < 0);
    return crossings / (double(c.Frames()) / c.rate);
}

struct SoundSet {
    TempFolder dir;
    datakit::Bytes se, bgm;
    SoundSet()
    {
        sample::SampleContext ctx(dir.Path());
        EXPECT_TRUE(sample::WriteSoundEffects(ctx) && sample::WriteMusic(ctx)) << ctx.Error();
        se = dir.Read("SE.tv4");
        bgm = dir.Read("BGM.tv4");
    }
};

// One set for the tests that only read it: it takes a while to make.
SoundSet& Shared()
{
    static SoundSet set;
    return set;
}

// Reads the shared set's archives by their plain names, as the game does.
struct InSharedSet {
    // Initialised before the constructor body runs, so it holds the folder from before the switch.
    std::string saved = plat::GetProgramFolder();
    InSharedSet() { plat::SetProgramFolder(Shared().dir.Path()); }
    ~InSharedSet() { plat::SetProgramFolder(saved); }
};

} // namespace

TEST(SampleSound, EffectsAreDistinctWavesThatFitTheirUse)
{
    InSharedSet in;
    LW2 archive("SE.tv4");
    ASSERT_EQ(archive.GetEntryCount(), sample::kEffectCount);
    std::set<datakit::Bytes> seen;
    std::vector<plat::PcmClip> clips(sample::kEffectCount);
    for (int e = 0; e < sample::kEffectCount; ++e) {
        datakit::Bytes wav = Entry(archive, e);
        ASSERT_TRUE(plat::DecodeWav(wav.data(), wav.size(), &clips[e])) << e;
        EXPECT_EQ(clips[e].rate, sample::kSoundRate);
        EXPECT_GT(clips[e].Frames(), 500u) << e;
        EXPECT_LT(clips[e].Frames(), size_t(5 * sample::kSoundRate)) << e;
        EXPECT_TRUE(seen.insert(wav).second) << "effect " << e << " repeats another";
        ASSERT_TRUE(sample::EffectUse(e));
        bool loops = std::string(sample::EffectUse(e)).find("(loop)") != std::string::npos;
        const std::vector<int16_t>& s = clips[e].samples;
        // When a clip repeats, its last sample is followed by its first. A loop may therefore be
        // loud there but not jump: 3000 to 2500 passes, 3000 to -2000 is a step of 5000 and fails.
        int16_t first = s.front(), last = s.back();
        if (loops)
            EXPECT_LT(std::abs(first - last), 4000) << "loop " << e << " clicks at its seam";
        else
            EXPECT_TRUE(first == 0 && std::abs(last) < 50) << "one-shot " << e << " starts or ends loud";
    }
    // What the game plays looped has a looping sound, and the Parts' one-shots do not.
    for (int e : {21, 30, 31, 32, 33, 34, 36, 58, 64, 66, 75, 77})
        EXPECT_NE(std::string(sample::EffectUse(e)).find("(loop)"), std::string::npos) << e;
    for (int e : {57, 71, 76, 5, 15})
        EXPECT_EQ(std::string(sample::EffectUse(e)).find("(loop)"), std::string::npos) << e;
    // A cannon is a low boom, a click and a tick are bright.
    EXPECT_LT(Brightness(clips[5]), Brightness(clips[15]) / 3);
    EXPECT_LT(Brightness(clips[28]), Brightness(clips[14]) / 3);
    EXPECT_LT(Brightness(clips[62]), Brightness(clips[33]) / 3); // a calm swell against rain
}

TEST(SampleSound, TunesLoopInWholeBarsAndDiffer)
{
    InSharedSet in;
    LW2 archive("BGM.tv4");
    ASSERT_EQ(archive.GetEntryCount(), sample::kLastTrack);
    EXPECT_EQ(archive.GetEntrySize(0), 0u); // track 1 is the data track
    std::set<std::vector<int16_t>> tunes;
    for (int track = sample::kFirstTrack; track <= sample::kLastTrack; ++track) {
        datakit::Bytes ogg = Entry(archive, track - 1);
        auto source = plat::OpenAudioStream(plat::AudioBlob::Copy(ogg.data(), ogg.size()), sample::kSoundRate);
        ASSERT_TRUE(source) << track;
        // Room for 30 seconds of stereo, twice the longest tune allowed below, so an overlong tune
        // shows in the frame count.
        std::vector<int16_t> pcm(2 * 30 * sample::kSoundRate);
        size_t frames = source->Read(pcm.data(), pcm.size() / 2);
        std::vector<int16_t> made = sample::SynthesiseTune(track);
        EXPECT_EQ(frames, made.size() / 2) << track;
        EXPECT_GT(frames, size_t(4 * sample::kSoundRate)) << track;
        EXPECT_LT(frames, size_t(15 * sample::kSoundRate)) << track;
        // Compares the synthesised samples, not the decoded ones.
        EXPECT_TRUE(tunes.insert(made).second) << "track " << track << " repeats another";
        ASSERT_TRUE(sample::TrackUse(track));
    }
}

TEST(SampleSound, SameBytesEveryRun)
{
    SoundSet again;
    EXPECT_TRUE(again.se == Shared().se);
    EXPECT_TRUE(again.bgm == Shared().bgm);
}
