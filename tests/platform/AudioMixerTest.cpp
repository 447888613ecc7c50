/*
 * Checks the sound chain without a sound device, by rendering into memory and comparing samples.
 * The mixer tests open clips whose content tells level or position, play them on a mixer of their
 * own and read the result off the interleaved stereo output. The decoder tests build WAV, Ogg
 * Vorbis and FLAC images in memory and decode them again. The headless and library tests start the
 * headless driver before they fetch its audio object, and there sound moves on through plat::Sleep
 * or a direct Render call.
 */
#include "platform/Driver.h"
#include "platform/SoundLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/WavSource.h"
#include "platform/headless/Headless.h"

#include "tools/datakit/SoundWriter.h"

#include <gtest/gtest.h>

#include <cmath>

using plat::AudioBus;
using plat::AudioMixer;

namespace {

// One value throughout, so the output level shows the gain alone, whichever frame is reached and
// however the clip is resampled.
std::shared_ptr<plat::PcmClip> ConstantClip(int16_t value, size_t frames, int rate = 44100)
{
    auto clip = std::make_shared<plat::PcmClip>();
    clip->rate = rate;
    // Two samples a frame, left and right: 1000 frames make 2000 samples.
    clip->samples.assign(frames * 2, value);
    return clip;
}

// Frame i holds (i, -i): where a voice is in its clip can be read off the mix.
std::shared_ptr<plat::PcmClip> RampClip(int frames)
{
    auto clip = std::make_shared<plat::PcmClip>();
    clip->rate = 44100;
    for (int i = 0; i < frames; ++i)
        clip->samples.insert(clip->samples.end(), {int16_t(i), int16_t(-i)});
    return clip;
}

// Each call carries the mixer on by the frames rendered, so successive calls hear successive
// stretches. Frame i is at out[2 * i] on the left and out[2 * i + 1] on the right.
std::vector<int16_t> Render(AudioMixer& m, size_t frames)
{
    std::vector<int16_t> out(frames * 2);
    m.Render(out.data(), frames);
    return out;
}

// A stream of a known length whose frame i holds (i mod 30000, 0), and that
// counts how often it is decoded.
class RampStream final : public plat::AudioSource {
public:
    // The counter belongs to the caller and must outlive the last Read; a test may set it to zero
    // to count from there.
    RampStream(size_t frames, int* reads) : m_frames(frames), m_reads(reads) {}
    int Rate() const override { return 44100; }
    // Gives fewer frames than asked at the end of the stream and 0 from then on; a call that
    // yields nothing is counted too.
    size_t Read(int16_t* out, size_t frames) override
    {
        ++*m_reads;
        size_t n = std::min(frames, m_frames - m_pos);
        for (size_t i = 0; i < n; ++i, ++m_pos)
            out[2 * i] = int16_t(m_pos % 30000), out[2 * i + 1] = 0;
        return n;
    }
    bool Rewind() override { return Seek(0); }
    // Lets the end be worked out from the position alone: MixesOnlyForACapture expects the voice
    // to end without a single Read.
    int64_t Length() const override { return int64_t(m_frames); }
    bool Seek(uint64_t frame) override
    {
        // A place past the end becomes the end, so the next Read gives 0 and m_frames - m_pos
        // cannot wrap below zero.
        m_pos = std::min(size_t(frame), m_frames);
        return true;
    }

private:
    size_t m_frames;
    size_t m_pos = 0;
    int* m_reads;
};

// The slow second sine makes neighbouring periods of the 330 Hz tone differ, so a stream that is
// off by a whole period does not compare equal. The right channel, at minus half the left, would
// show swapped channels.
std::vector<int16_t> Tone(int frames, int rate)
{
    std::vector<int16_t> out;
    for (int i = 0; i < frames; ++i) {
        int16_t s = int16_t(9000 * std::sin(2 * M_PI * 330 * i / double(rate)) + 2000 * std::sin(i * 0.001));
        out.insert(out.end(), {s, int16_t(-s / 2)});
    }
    return out;
}

} // namespace

// The clip's 1000 frames outlast the 220 rendered here, so the voice does not end between the
// checks.
TEST(AudioMixer, RendersAKnownEffectAtTwoGains)
{
    AudioMixer m;
    int v = m.OpenClip(ConstantClip(10000, 1000), AudioBus::Effects);
    ASSERT_NE(v, 0);
    m.Play(v, false);
    auto full = Render(m, 100);
    EXPECT_EQ(full[0], 10000);
    // Index 199 is the right sample of frame 99, the last one rendered.
    EXPECT_EQ(full[199], 10000);

    m.SetVolume(v, -600); // -6 dB: about half the amplitude
    auto half = Render(m, 100);
    // Volume counts hundredths of a decibel: 10 to the power of -600 / 2000 is about 0.501, so
    // 10000 comes out near 5012.
    EXPECT_NEAR(half[0], 10000 * std::pow(10.0, -0.3), 2);

    // The voice goes back to full volume so that only the bus gain is left. The bus value acts
    // linearly: a quarter of the maximum gives 10000 / 4 = 2500.
    m.SetVolume(v, 0);
    m.SetBusValue(AudioBus::Effects, AudioMixer::kBusValueMax / 4);
    EXPECT_NEAR(Render(m, 10)[0], 2500, 2);
    // The other bus is untouched by it, and a muted bus is silent.
    m.SetBusValue(AudioBus::Effects, AudioMixer::kBusValueMax);
    m.SetBusMuted(AudioBus::Effects, true);
    EXPECT_EQ(Render(m, 10)[0], 0);
    EXPECT_EQ(m.GetBusValue(AudioBus::Music), AudioMixer::kBusValueMax);
}

// Voices on different buses meet in one sum: 20000 + 20000 = 40000 is more than a sample holds and
// has to stop at 32767 instead of wrapping to a negative value.
TEST(AudioMixer, VoicesSumAndClip)
{
    AudioMixer m;
    int a = m.OpenClip(ConstantClip(20000, 100), AudioBus::Effects);
    int b = m.OpenClip(ConstantClip(20000, 100), AudioBus::Music);
    m.Play(a, false);
    m.Play(b, false);
    EXPECT_EQ(Render(m, 1)[0], 32767);
}

TEST(AudioMixer, OneShotEndsAndLoopWraps)
{
    AudioMixer m;
    int once = m.OpenClip(RampClip(100), AudioBus::Effects);
    m.Play(once, false);
    // This is 50 frames more than the clip holds: frame 99 is its last, and silence follows.
    auto out = Render(m, 150);
    EXPECT_EQ(out[2 * 99], 99);
    EXPECT_EQ(out[2 * 120], 0);
    EXPECT_FALSE(m.IsPlaying(once));

    // Playing an ended voice starts it at frame 0 again. Looping, output frame 130 is clip frame
    // 30, and frame 249, after two wraps, is clip frame 49.
    m.Play(once, true);
    out = Render(m, 250);
    EXPECT_EQ(out[2 * 130], 30);
    EXPECT_EQ(out[2 * 130 + 1], -30);
    EXPECT_EQ(out[2 * 249], 49);
    EXPECT_TRUE(m.IsPlaying(once));
}

// The fade sinks evenly in hundredths of a decibel, not in amplitude. Half way through its 1000 ms
// the volume is about -5000, which divides the level by 316 and turns 10000 into about 32.
TEST(AudioMixer, FadeSinksThroughHalfToSilenceAndStops)
{
    AudioMixer m(1000); // one frame a millisecond
    int v = m.OpenClip(ConstantClip(10000, 100), AudioBus::Effects);
    // The clip is far shorter than the fade, so it has to loop to be heard all the way down.
    m.Play(v, true);
    m.Stop(v, 1000);
    EXPECT_TRUE(m.IsPlaying(v)); // audible while it fades
    Render(m, 500);
    EXPECT_NEAR(m.GetVolume(v), -5000, 20);
    EXPECT_TRUE(m.IsPlaying(v));
    auto out = Render(m, 10);
    EXPECT_LT(out[0], 100); // -50 dB
    EXPECT_GT(out[0], 0);
    // With the 510 frames before it this passes 1000 ms, where the fade ends, the voice stops and
    // its volume stays at silent.
    Render(m, 500);
    EXPECT_FALSE(m.IsPlaying(v));
    EXPECT_EQ(m.GetVolume(v), plat::kVolumeSilent);
    // Playing again starts afresh, with the fade gone.
    m.SetVolume(v, 0);
    m.Play(v, false);
    EXPECT_EQ(Render(m, 1)[0], 10000);
}

// A paused voice is silent but still counts as playing. Ten frames were heard before the pause, so
// the ramp goes on with frame 10; had the clip moved on meanwhile, it would be 20.
TEST(AudioMixer, PauseKeepsThePlace)
{
    AudioMixer m;
    int v = m.OpenClip(RampClip(1000), AudioBus::Music);
    m.Play(v, false);
    Render(m, 10);
    m.Pause(v);
    EXPECT_EQ(Render(m, 10)[0], 0);
    EXPECT_TRUE(m.IsPlaying(v));
    m.Resume(v);
    EXPECT_EQ(Render(m, 1)[0], 10);
}

// A handle of 0 means that no voice was free. Closing a voice makes room for another, but under a
// new handle, so a caller that still holds the old one cannot reach the newcomer.
TEST(AudioMixer, VoicesRunOutAndStaleHandlesDoNothing)
{
    AudioMixer m;
    std::vector<int> ids;
    // A voice is taken from the moment it is opened; none of these is ever played.
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i)
        ids.push_back(m.OpenClip(ConstantClip(1, 1), AudioBus::Effects));
    EXPECT_EQ(m.OpenClip(ConstantClip(1, 1), AudioBus::Effects), 0);
    m.Close(ids[3]);
    int again = m.OpenClip(ConstantClip(1, 1), AudioBus::Effects);
    EXPECT_NE(again, 0);
    EXPECT_NE(again, ids[3]);
    m.Play(ids[3], true); // closed: nothing
    EXPECT_FALSE(m.IsPlaying(ids[3]));
}

// Moving on without mixing leaves every kind of voice where mixing would
// have: the same voices still sound, at the same volume, and what is heard
// next is the same to the sample.
TEST(AudioMixer, MovingOnUnmixedReachesWhatMixingReaches)
{
    // At 44100 Hz these 30011 frames become about 60022, the length the steps below have to pass.
    const std::vector<int16_t> tone = Tone(30011, 22050);
    datakit::Bytes wav = datakit::BuildWav(tone, 2, 22050), ogg, flac;
    ASSERT_TRUE(datakit::EncodeVorbis(tone, 2, 22050, 0.4f, ogg));
    ASSERT_TRUE(datakit::EncodeFlac(tone, 2, 22050, flac));
    auto stream = [](const datakit::Bytes& image) {
        return plat::OpenAudioStream(plat::AudioBlob::Copy(image.data(), image.size()), 44100);
    };
    struct Case {
        const char* what;
        const datakit::Bytes* image; // null: a clip
        bool loop;
        int fade; // ms, 0 none
    } cases[] = {
        {"clip once", nullptr, false, 0},      {"clip looping, fading", nullptr, true, 1900},
        {"wav looping", &wav, true, 0},        {"wav once", &wav, false, 0},
        {"vorbis looping", &ogg, true, 0},     {"vorbis fading", &ogg, true, 2500},
        {"flac looping", &flac, true, 0},      {"flac once", &flac, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioMixer mixed, moved;
        int a = c.image ? mixed.OpenStream(stream(*c.image), AudioBus::Music)
                        : mixed.OpenClip(RampClip(20000), AudioBus::Effects);
        int b = c.image ? moved.OpenStream(stream(*c.image), AudioBus::Music)
                        : moved.OpenClip(RampClip(20000), AudioBus::Effects);
        ASSERT_NE(a, 0);
        ASSERT_NE(b, 0);
        // Both mixers get the same calls in the same order, so a difference can only come from
        // Render on one side and Advance on the other.
        for (auto [m, v] : {std::pair{&mixed, a}, std::pair{&moved, b}}) {
            m->Play(v, c.loop);
            if (c.fade)
                m->Stop(v, c.fade);
        }
        // With 1500 frames rendered after each step, the voices stand at 8500, 43333 and 69833
        // frames. The clip of 20000 frames passes its end in the second step and the streams of
        // about 60022 in the third, while the fades of 1900 ms (83790 frames) and 2500 ms are
        // still under way at the end.
        for (size_t step : {7000u, 33333u, 25000u}) {
            Render(mixed, step);
            moved.Advance(step);
            ASSERT_EQ(moved.IsPlaying(b), mixed.IsPlaying(a)) << step;
            ASSERT_EQ(moved.GetVolume(b), mixed.GetVolume(a)) << step;
            // The comparison itself moves both mixers on by 1500 frames, so they start the next
            // step level.
            ASSERT_EQ(Render(moved, 1500), Render(mixed, 1500)) << step;
        }
    }
}

// A decoded clip is stereo whatever the file holds: a mono sample has to appear on both sides.
TEST(AudioDecoders, WavOfEveryKindDecodes)
{
    struct Case {
        int channels, bits;
    } cases[] = {{1, 16}, {2, 16}, {1, 8}, {2, 8}};
    for (const Case& c : cases) {
        std::vector<int16_t> in;
        // The values run from -16384 to 15872 in steps of 512, negated on the second channel. All
        // are multiples of 256, so they come through 8 bits exactly.
        for (int i = 0; i < 64; ++i)
            for (int ch = 0; ch < c.channels; ++ch)
                in.push_back(int16_t((i * 512 - 16384) * (ch ? -1 : 1)));
        datakit::Bytes wav = datakit::BuildWav(in, c.channels, 22050, c.bits);
        plat::PcmClip clip;
        ASSERT_TRUE(plat::DecodeWav(wav.data(), wav.size(), &clip)) << c.channels << "/" << c.bits;
        EXPECT_EQ(clip.rate, 22050);
        ASSERT_EQ(clip.Frames(), 64u);
        // Frame 10 is 5120 - 16384 = -11264 and sits at samples 20 and 21. On the right, two
        // channels give 11264 and mono repeats the left.
        int16_t want = int16_t(10 * 512 - 16384);
        EXPECT_EQ(clip.samples[20], c.bits == 8 ? int16_t(want & ~0xFF) : want);
        EXPECT_EQ(clip.samples[21], c.channels == 2 ? int16_t(c.bits == 8 ? (-want) & ~0xFF : -want) : clip.samples[20]);
    }
}

TEST(AudioDecoders, DamagedWavIsRefusedOrCut)
{
    datakit::Bytes good = datakit::BuildWav(std::vector<int16_t>(100, 5), 1, 22050);
    plat::PcmClip clip;
    // A data chunk that claims more than the image holds plays what is there.
    datakit::Bytes cut(good.begin(), good.end() - 50);
    ASSERT_TRUE(plat::DecodeWav(cut.data(), cut.size(), &clip));
    // 100 mono samples of 16 bits are 200 bytes; without the last 50 there are 150 left, which is
    // 75 whole frames.
    EXPECT_EQ(clip.Frames(), 75u);

    // Changes one byte of a good header, so that each patched case has a single reason to fail.
    // The offsets follow the usual RIFF layout with the fmt chunk first; 0xF0 at 16 makes that
    // chunk 240 bytes long from offset 20, up to byte 260.
    auto patched = [&](size_t at, uint8_t v) {
        datakit::Bytes b = good;
        b[at] = v;
        return b;
    };
    const datakit::Bytes bad[] = {
        datakit::Bytes(good.begin(), good.begin() + 30), // header cut short
        patched(20, 3),                                  // not PCM
        patched(22, 0),                                  // no channels
        patched(22, 6),                                  // six channels
        patched(34, 24),                                 // 24-bit
        patched(16, 0xF0),                               // fmt chunk longer than the image
        patched(8, 'X'),                                 // not WAVE
    };
    for (const datakit::Bytes& b : bad)
        EXPECT_FALSE(plat::DecodeWav(b.data(), b.size(), &clip));
}

TEST(AudioDecoders, VorbisAndFlacStreamsDecode)
{
    std::vector<int16_t> in;
    for (int i = 0; i < 22050; ++i) {
        int16_t s = int16_t(12000 * std::sin(2 * M_PI * 440 * i / 22050.0));
        in.insert(in.end(), {s, int16_t(-s)});
    }
    datakit::Bytes ogg, flac;
    ASSERT_TRUE(datakit::EncodeVorbis(in, 2, 22050, 0.4f, ogg));
    ASSERT_TRUE(datakit::EncodeFlac(in, 2, 22050, flac));

    for (const datakit::Bytes* image : {&ogg, &flac}) {
        // Asking for the rate the sound was encoded at leaves resampling out of the comparison.
        auto source = plat::OpenAudioStream(plat::AudioBlob::Copy(image->data(), image->size()), 22050);
        ASSERT_TRUE(source);
        // There is room for 100 frames more than were encoded, so getting exactly 22050 shows that
        // the stream ended, not that the buffer was full.
        std::vector<int16_t> out(in.size() + 200);
        size_t got = source->Read(out.data(), out.size() / 2);
        EXPECT_EQ(got, 22050u);
        double err = 0, power = 0;
        // Sets the energy of the error against that of the signal, from frame 1000 on. FLAC is
        // lossless and has to come back exact, its tiny bound only letting a ratio of 0 pass the
        // strict comparison; lossy Vorbis may be off by one per cent.
        for (size_t i = 2000; i < 2 * got; ++i) {
            err += std::pow(double(out[i]) - in[i], 2);
            power += std::pow(double(in[i]), 2);
        }
        EXPECT_LT(err / power, image == &flac ? 0.0 + 1e-12 : 0.01);
        ASSERT_TRUE(source->Rewind());
        int16_t first[2];
        EXPECT_EQ(source->Read(first, 1), 1u);
    }
    // This starts with the mark of an Ogg page but breaks off after seven bytes, so the mark alone
    // must not be enough to open a stream.
    const uint8_t junk[] = {'O', 'g', 'g', 'S', 1, 2, 3};
    EXPECT_FALSE(plat::OpenAudioStream(plat::AudioBlob::Copy(junk, sizeof junk), 44100));
}

// Doubling the rate turns 2205 frames into 4410. The converted clip has to hit that exactly, while
// the stream, resampled as it is read, may miss it by two; a constant level has to stay as it is
// in both.
TEST(AudioDecoders, ResamplingKeepsLevelAndLength)
{
    plat::PcmClip in;
    in.rate = 22050;
    in.samples.assign(2 * 2205, 3000);
    plat::PcmClip out = plat::ResampleClip(in, 44100);
    EXPECT_EQ(out.Frames(), 4410u);
    EXPECT_EQ(out.samples[1234], 3000);

    datakit::Bytes wav = datakit::BuildWav(std::vector<int16_t>(2205, 3000), 1, 22050);
    auto stream = plat::OpenAudioStream(plat::AudioBlob::Copy(wav.data(), wav.size()), 44100);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Rate(), 44100);
    std::vector<int16_t> buf(2 * 5000);
    size_t got = stream->Read(buf.data(), 5000);
    EXPECT_NEAR(double(got), 4410.0, 2.0);
    EXPECT_EQ(buf[2 * 1000], 3000);
}

TEST(HeadlessAudio, FollowsTheVirtualClockAndRecordsCalls)
{
    plat::StartDriver(plat::BackendKind::Headless);
    plat::headless::HeadlessAudio* audio = plat::headless::GetAudio();
    ASSERT_TRUE(audio);
    AudioMixer& m = audio->Mixer();
    int v = m.OpenClip(ConstantClip(1000, 44100 / 2), AudioBus::Effects); // half a second
    m.Play(v, false);
    audio->StartCapture();
    // Sleeping moves the headless clock and the sound with it: 100 ms are 4410 frames, captured as
    // 8820 samples.
    plat::Sleep(100);
    std::vector<int16_t> heard = audio->TakeCapture();
    EXPECT_EQ(heard.size(), 2u * 4410);
    EXPECT_EQ(heard[0], 1000);
    EXPECT_TRUE(audio->Mixer().IsPlaying(v));
    // 100 + 400 ms come to exactly the clip's 22050 frames, and the voice has to be over at that
    // point.
    plat::Sleep(400);
    EXPECT_FALSE(audio->Mixer().IsPlaying(v));

    // A call is recorded as its kind, the voice and one argument, which is the bus for Open and
    // the loop flag for Play. Captures, sleeping and IsPlaying leave no entry.
    std::vector<plat::AudioCall> calls = audio->TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (plat::AudioCall{plat::AudioCallKind::Open, v, int(AudioBus::Effects)}));
    EXPECT_EQ(calls[1], (plat::AudioCall{plat::AudioCallKind::Play, v, 0}));
}

// Headless, a stream is decoded only while a capture keeps the sound; it
// still moves on and ends with the clock, and the calls are the same.
TEST(HeadlessAudio, MixesOnlyForACapture)
{
    plat::StartDriver(plat::BackendKind::Headless);
    plat::headless::HeadlessAudio* audio = plat::headless::GetAudio();
    ASSERT_TRUE(audio);
    int reads = 0;
    // 13230 frames last 300 ms, and as they are fewer than 30000, the value of a frame is its
    // place in the stream.
    int v = audio->Mixer().OpenStream(std::make_unique<RampStream>(44100 * 3 / 10, &reads), AudioBus::Music);
    audio->Mixer().Play(v, false);
    reads = 0; // the start may look at it
    plat::Sleep(100);
    EXPECT_TRUE(audio->Mixer().IsPlaying(v));
    EXPECT_EQ(reads, 0);
    audio->StartCapture();
    plat::Sleep(100);
    std::vector<int16_t> heard = audio->TakeCapture();
    ASSERT_EQ(heard.size(), 2u * 4410);
    EXPECT_GT(reads, 0);
    EXPECT_EQ(heard[0], 4410); // heard from where the clock had moved it
    // 200 ms have gone by and the capture is over, so decoding has to cease again. Another 99 ms
    // stop just short of the end at 300, and 2 more pass it.
    reads = 0;
    plat::Sleep(99);
    EXPECT_TRUE(audio->Mixer().IsPlaying(v));
    plat::Sleep(2);
    EXPECT_FALSE(audio->Mixer().IsPlaying(v));
    EXPECT_EQ(reads, 0);
    std::vector<plat::AudioCall> calls = audio->TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], (plat::AudioCall{plat::AudioCallKind::Play, v, 0}));
}

// The library sounds through the driver's audio, so the driver is started first and the result can
// be read from the headless output.
TEST(SoundLibrary, KeepsItsOwnCopyOfTheImage)
{
    plat::StartDriver(plat::BackendKind::Headless);
    plat::SoundLibrary lib;
    ASSERT_TRUE(lib.Start());
    datakit::Bytes wav = datakit::BuildWav(std::vector<int16_t>(4410, 1234), 1, 22050);
    int s = lib.Load(wav.data(), wav.size(), AudioBus::Effects);
    ASSERT_NE(s, 0);
    std::fill(wav.begin(), wav.end(), 0); // the caller frees the image at once
    lib.Play(s, false);
    std::vector<int16_t> out(2 * 100);
    plat::headless::GetAudio()->Render(out.data(), 100);
    EXPECT_EQ(out[50], 1234);

    const char text[] = "not a sound at all";
    // Data that is no sound is refused with 0, which is why the handle above is checked against 0.
    EXPECT_EQ(lib.Load(text, sizeof text, AudioBus::Effects), 0);
    lib.Shutdown();
    EXPECT_FALSE(lib.IsPlaying(s));
    EXPECT_EQ(lib.Load(wav.data(), wav.size(), AudioBus::Effects), 0); // not started
}
