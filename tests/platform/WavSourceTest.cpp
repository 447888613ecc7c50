// WAV sounds as rippers and editors write them: every usual sample format
// plays, everything else is refused with a reason that names the format;
// the chunk walk stays inside the file whatever its sizes say; a ripped
// track that is cut short while it plays ends there.
#include "platform/audio/WavSource.h"
#include "platform/Driver.h"
#include "platform/RippedTracks.h"
#include "platform/SoundLibrary.h"
#include "platform/headless/Headless.h"

#include "tests/support/TempFolder.h"
#include "tools/datakit/Lw2Writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = datakit::Bytes;

void Put16(Bytes& b, uint32_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); }
void Put32(Bytes& b, uint32_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}); }
void Tag(Bytes& b, const char* t) { b.insert(b.end(), t, t + 4); }

struct Format {
    uint16_t tag = 1;
    int channels = 2;
    int bits = 16;
    uint32_t rate = 44100;
    int blockAlign = -1;      // -1: channels × bits / 8
    uint16_t subFormat = 0;   // non-zero: written as the extensible format with this sub-format
};

// A RIFF WAVE image: the format chunk, then the samples as given.
Bytes Wav(const Format& f, const Bytes& samples)
{
    Bytes fmt;
    Put16(fmt, f.subFormat ? 0xFFFE : f.tag);
    Put16(fmt, uint32_t(f.channels));
    Put32(fmt, f.rate);
    int align = f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8;
    Put32(fmt, f.rate * uint32_t(align));
    Put16(fmt, uint32_t(align));
    Put16(fmt, uint32_t(f.bits));
    if (f.subFormat) {
        Put16(fmt, 22);
        Put16(fmt, uint32_t(f.bits));
        Put32(fmt, 0);
        const uint8_t tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        Put16(fmt, f.subFormat);
        fmt.insert(fmt.end(), tail, tail + 14);
    }
    Bytes b;
    Tag(b, "RIFF");
    Put32(b, uint32_t(4 + 8 + fmt.size() + 8 + samples.size()));
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, uint32_t(fmt.size()));
    b.insert(b.end(), fmt.begin(), fmt.end());
    Tag(b, "data");
    Put32(b, uint32_t(samples.size()));
    b.insert(b.end(), samples.begin(), samples.end());
    return b;
}

// The bytes of values as they lie in memory (little-endian IEEE floating point).
template <class T>
Bytes RawBytes(std::initializer_list<T> values)
{
    Bytes b;
    for (T v : values) {
        uint8_t raw[sizeof v];
        std::memcpy(raw, &v, sizeof v);
        b.insert(b.end(), raw, raw + sizeof v);
    }
    return b;
}
Bytes FloatBytes(std::initializer_list<float> values) { return RawBytes(values); }
Bytes DoubleBytes(std::initializer_list<double> values) { return RawBytes(values); }

// The 49-byte file: a format, no samples, and a last chunk of odd length
// that ends exactly at the end of the file (its padding byte is missing).
Bytes OddChunkAtTheEnd()
{
    Bytes b = Wav(Format{}, {});
    b.resize(b.size() - 8); // no data chunk
    Tag(b, "junk");
    Put32(b, 5);
    b.insert(b.end(), {1, 2, 3, 4, 5});
    b[4] = uint8_t(b.size() - 8);
    return b;
}

} // namespace

TEST(WavFormats, EveryUsualSampleFormatPlaysAs16BitStereo)
{
    struct Case {
        const char* name;
        Format format;
        Bytes samples; // two frames
        std::vector<int16_t> want;
    } cases[] = {
        {"8-bit mono", {1, 1, 8}, {0x80 + 0x40, 0x00}, {0x4000, 0x4000, -0x8000, -0x8000}},
        {"16-bit stereo", {1, 2, 16}, {0x34, 0x12, 0xCC, 0xED, 0, 0, 0xFF, 0x7F}, {0x1234, -0x1234, 0, 0x7FFF}},
        // Wider integers keep their top 16 bits.
        {"24-bit stereo", {1, 2, 24}, {0x99, 0x34, 0x12, 0x00, 0x00, 0x80, 1, 2, 3, 4, 5, 6}, {0x1234, -0x8000, 0x0302, 0x0605}},
        {"32-bit integer mono", {1, 1, 32}, {0xFF, 0xFF, 0x34, 0x12, 0, 0, 0xFF, 0x7F}, {0x1234, 0x1234, 0x7FFF, 0x7FFF}},
        // Floating point is scaled and clipped at full scale.
        {"32-bit float stereo", {3, 2, 32}, FloatBytes({0.5f, -1.0f, 2.0f, -3.0f}), {16384, -32767, 32767, -32767}},
        {"64-bit float mono", {3, 1, 64}, DoubleBytes({0.25, -0.5}), {8192, 8192, -16384, -16384}},
        // Of more channels the front pair plays.
        {"16-bit, three channels", {1, 3, 16}, {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}, {1, 2, 4, 5}},
        {"24-bit extensible, six channels",
         {1, 6, 24, 48000, -1, 1},
         Bytes{0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0, 5, 0, 0, 6, 0, 0, 7, 0, 0, 8, 0, 0, 9, 0, 0, 10, 0, 0, 11, 0, 0, 12, 0},
         {1, 2, 7, 8}},
        {"float extensible stereo", {1, 2, 32, 44100, -1, 3}, FloatBytes({0.0f, 0.5f, -0.5f, 1.0f}), {0, 16384, -16384, 32767}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes wav = Wav(c.format, c.samples);
        plat::PcmClip clip;
        std::string why;
        ASSERT_TRUE(plat::DecodeWav(wav.data(), wav.size(), &clip, &why)) << why;
        EXPECT_EQ(clip.rate, int(c.format.rate));
        EXPECT_EQ(clip.samples, c.want);
        // The stream path reads the same.
        auto stream = plat::WavSource::Open(plat::AudioBlob::Copy(wav.data(), wav.size()), &why);
        ASSERT_TRUE(stream) << why;
        std::vector<int16_t> out(8, 99);
        EXPECT_EQ(stream->Read(out.data(), 4), 2u);
        out.resize(4);
        EXPECT_EQ(out, c.want);
    }
}

TEST(WavFormats, WhatDoesNotPlayIsRefusedWithItsReason)
{
    const Bytes two = {0, 0, 0, 0};
    struct Case {
        Bytes wav;
        const char* reason;
    } cases[] = {
        {Wav({2, 2, 4}, two), "sample format 0x0002 (Microsoft ADPCM)"},
        {Wav({0x55, 2, 16}, two), "sample format 0x0055 (MPEG layer 3)"},
        {Wav({0x1234, 2, 16}, two), "sample format 0x1234"},
        {Wav({1, 1, 1, 44100, -1, 2}, two), "sample format 0x0002 (Microsoft ADPCM)"},
        {Wav({1, 1, 12, 44100, 2}, two), "12-bit integer samples"},
        {Wav({3, 1, 16}, two), "16-bit floating-point samples"},
        {Wav({1, 40, 16}, two), "40 channels"},
        {Wav({1, 0, 16}, two), "0 channels"},
        {Wav({1, 2, 16, 500}, two), "a rate of 500 Hz"},
        {Wav({1, 2, 16, 384000}, two), "a rate of 384000 Hz"},
        {Wav({1, 2, 24, 44100, 8}, two), "a frame of 8 bytes does not hold 2 channels of 24 bits"},
        {OddChunkAtTheEnd(), "no samples (no data chunk)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        plat::PcmClip clip;
        std::string why;
        EXPECT_FALSE(plat::DecodeWav(c.wav.data(), c.wav.size(), &clip, &why));
        EXPECT_EQ(why, c.reason);
        why.clear();
        EXPECT_FALSE(plat::OpenAudioStream(plat::AudioBlob::Copy(c.wav.data(), c.wav.size()), 44100, &why));
        EXPECT_EQ(why, c.reason);
    }
}

// The chunk walk of the 49-byte file stepped past its end; the file is the
// whole image here, so any read past it is outside the buffer.
TEST(WavFormats, AnOddChunkEndingTheFileEndsTheWalk)
{
    Bytes b = OddChunkAtTheEnd();
    ASSERT_EQ(b.size(), 49u);
    std::vector<uint8_t> exact(b.begin(), b.end());
    plat::WavFormat f;
    EXPECT_FALSE(plat::ParseWav(exact.data(), exact.size(), &f));
    // With samples after it (the padding byte present) the walk goes on.
    Bytes padded = b;
    padded.push_back(0);
    Tag(padded, "data");
    Put32(padded, 4);
    padded.insert(padded.end(), {1, 0, 2, 0});
    ASSERT_TRUE(plat::ParseWav(padded.data(), padded.size(), &f));
    EXPECT_EQ(f.frames, 1u);

    // As a ripped track and as an effect: refused, named, nothing plays.
    testsupport::TempFolder dir;
    plat::StartDriver(plat::BackendKind::Headless);
    dir.Write("track11.wav", b);
    plat::RippedTracks tracks;
    testing::internal::CaptureStderr();
    EXPECT_EQ(tracks.OpenTrack(11, 44100), nullptr);
    EXPECT_EQ(tracks.OpenTrack(11, 44100), nullptr);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, dir.PathOf("track11.wav") + ": not played: no samples (no data chunk)\n") << "said once";
    plat::SoundLibrary library;
    ASSERT_TRUE(library.Start());
    std::string why;
    EXPECT_EQ(library.Load(b.data(), b.size(), plat::AudioBus::Effects, &why), 0);
    EXPECT_EQ(why, "no samples (no data chunk)");
    library.Shutdown();
}

// A track being replaced while it plays: the file shrinks under the stream,
// which ends where the file now ends instead of reading what is gone.
TEST(WavFormats, ATrackCutShortWhilePlayingEndsThere)
{
    testsupport::TempFolder dir;
    Bytes samples;
    for (int i = 0; i < 8000; ++i)
        Put16(samples, uint32_t(i));
    Bytes wav = Wav({1, 1, 16, 8000}, samples);
    dir.Write("track04.wav", wav);
    plat::RippedTracks tracks;
    auto stream = tracks.OpenTrack(4, 8000);
    ASSERT_TRUE(stream);
    std::vector<int16_t> out(2 * 8000);
    ASSERT_EQ(stream->Read(out.data(), 1000), 1000u);
    EXPECT_EQ(out[2 * 999], 999);
    // Cut to 3000 frames and a half.
    ASSERT_EQ(truncate(dir.PathOf("track04.wav").c_str(), off_t(44 + 2 * 3000 + 1)), 0);
    EXPECT_EQ(stream->Read(out.data(), 8000), 2000u);
    EXPECT_EQ(out[2 * 1999], 2999);
    EXPECT_EQ(stream->Read(out.data(), 8000), 0u);
    // Played again from the start, it ends at the same place.
    ASSERT_TRUE(stream->Rewind());
    EXPECT_EQ(stream->Read(out.data(), 8000), 3000u);
}
