#pragma once
// Writers of the sound formats the game plays: RIFF WAVE PCM for effects,
// Ogg Vorbis for packed music, FLAC for ripped tracks in test fixtures.
#include "tools/datakit/Lw2Writer.h"

#include <cstdint>
#include <vector>

namespace datakit {

// `samples` interleaved by channel (1 or 2); bits 16, or 8 (unsigned).
Bytes BuildWav(const std::vector<int16_t>& samples, int channels, int rate, int bits = 16);

// Encodes with libvorbisenc at `quality` (-0.1 to 1). The same input gives
// the same bytes: the stream's serial number is fixed and nothing of the
// time or place of the run goes in.
bool EncodeVorbis(const std::vector<int16_t>& samples, int channels, int rate, float quality, Bytes& out);

bool EncodeFlac(const std::vector<int16_t>& samples, int channels, int rate, Bytes& out);

} // namespace datakit
