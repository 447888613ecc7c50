// The mixer: eight effects and the music for one 10 ms buffer at 44.1 kHz
// stereo, as the sound device asks for it.
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Resampler.h"
#include "tools/datakit/SoundWriter.h"
#include "tools/sample/SampleSound.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRate = 44100;
constexpr size_t kFrames = kRate / 100;

std::shared_ptr<plat::PcmClip> Clip(const std::vector<int16_t>& mono)
{
    plat::PcmClip c;
    c.rate = sample::kSoundRate;
    for (int16_t s : mono)
        c.samples.insert(c.samples.end(), {s, s});
    return std::make_shared<plat::PcmClip>(plat::ResampleClip(c, kRate));
}

// Eight looping effects, one of them fading out, all of them sounding.
void AddEffects(plat::AudioMixer& m)
{
    const int effects[] = {5, 36, 58, 60, 62, 64, 66, 74};
    for (int e : effects) {
        int v = m.OpenClip(Clip(sample::SynthesiseEffect(e)), plat::AudioBus::Effects);
        m.Play(v, true);
        m.SetVolume(v, e == 5 ? -600 : 0);
        if (e == 36)
            m.Stop(v, 600000);
    }
    m.SetBusValue(plat::AudioBus::Effects, 40000);
}

void Run(benchmark::State& state, plat::AudioMixer& m)
{
    std::vector<int16_t> out(2 * kFrames);
    for (auto _ : state) {
        m.Render(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kFrames));
}

// Music as it plays from the packed archive: Ogg Vorbis decoded and brought
// from 22.05 to 44.1 kHz while it plays.
void BM_MixEffectsAndPackedMusic(benchmark::State& state)
{
    plat::AudioMixer m(kRate);
    AddEffects(m);
    datakit::Bytes ogg;
    datakit::EncodeVorbis(sample::SynthesiseTune(22), 2, sample::kSoundRate, 0.2f, ogg);
    int music = m.OpenStream(plat::OpenAudioStream(plat::AudioBlob::Copy(ogg.data(), ogg.size()), kRate),
                             plat::AudioBus::Music);
    m.Play(music, true);
    Run(state, m);
}

// The same with the music already decoded: the mixing alone.
void BM_MixEffectsAndDecodedMusic(benchmark::State& state)
{
    plat::AudioMixer m(kRate);
    AddEffects(m);
    std::vector<int16_t> tune = sample::SynthesiseTune(22);
    plat::PcmClip c{sample::kSoundRate, tune};
    int music = m.OpenClip(std::make_shared<plat::PcmClip>(plat::ResampleClip(c, kRate)), plat::AudioBus::Music);
    m.Play(music, true);
    Run(state, m);
}

} // namespace

BENCHMARK(BM_MixEffectsAndPackedMusic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixEffectsAndDecodedMusic)->Unit(benchmark::kMicrosecond);
