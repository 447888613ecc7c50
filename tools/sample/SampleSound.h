#pragma once
// The sample set's sounds: "SE.tv4" (78 effects, RIFF WAVE PCM) and
// "BGM.tv4" (24 short looping tunes in Ogg Vorbis, entry = track - 1).
#include "tools/sample/SampleContext.h"

#include <cstdint>
#include <vector>

namespace sample {

constexpr int kEffectCount = 78;
constexpr int kFirstTrack = 2;
constexpr int kLastTrack = 25;
constexpr int kSoundRate = 22050;

// What the game uses each effect or track for, by number.
const char* EffectUse(int effect);
const char* TrackUse(int track);

// The effect as mono 16-bit samples at kSoundRate; looping effects join
// their end to their start without a click.
std::vector<int16_t> SynthesiseEffect(int effect);
// The tune of a track as stereo 16-bit samples at kSoundRate, a whole
// number of bars that loops seamlessly.
std::vector<int16_t> SynthesiseTune(int track);

bool WriteSoundEffects(SampleContext& ctx);
bool WriteMusic(SampleContext& ctx);

} // namespace sample
