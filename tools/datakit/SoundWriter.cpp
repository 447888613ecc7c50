/*
 * Encodes interleaved 16-bit samples as WAVE, Ogg Vorbis or FLAC, each into a byte vector in
 * memory. BuildWav computes its sizes first and writes straight through. EncodeVorbis drives a
 * chain in which samples become blocks, blocks packets and packets Ogg pages, draining each stage
 * before feeding more. EncodeFlac leaves the framing to libFLAC, which hands its bytes back
 * through FlacWrite.
 */
#include "tools/datakit/SoundWriter.h"

#include <FLAC/stream_encoder.h>
#include <vorbis/vorbisenc.h>

#include <cstring>

namespace datakit {
namespace {

void Put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void PutTag(Bytes& b, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(tag[i]));
}

constexpr int kVorbisSerial = 0x54563446; // fixed, so that runs agree byte for byte

} // namespace

Bytes BuildWav(const std::vector<int16_t>& samples, int channels, int rate, int bits)
{
    uint32_t dataBytes = uint32_t(samples.size()) * uint32_t(bits / 8);
    Bytes b;
    PutTag(b, "RIFF");
    // Counts everything after this field, the pad byte included, whereas the data chunk's own size
    // leaves the pad out. Three 8-bit mono samples give 40 here and 3 there, in a file of 48
    // bytes.
    Put32(b, 36 + dataBytes + (dataBytes & 1));
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    // Format 1 is uncompressed PCM.
    Put16(b, 1);
    Put16(b, uint16_t(channels));
    Put32(b, uint32_t(rate));
    Put32(b, uint32_t(rate * channels * bits / 8));
    Put16(b, uint16_t(channels * bits / 8));
    Put16(b, uint16_t(bits));
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (int16_t s : samples) {
        // Keeps the high byte and shifts it to unsigned: -32768 becomes 0, 0 becomes 128 and 32767
        // becomes 255.
        if (bits == 8)
            b.push_back(uint8_t((s >> 8) + 128));
        else
            Put16(b, uint16_t(s));
    }
    // RIFF chunks are aligned to two bytes; only 8-bit data can have an odd length.
    if (dataBytes & 1)
        b.push_back(0);
    return b;
}

bool EncodeVorbis(const std::vector<int16_t>& samples, int channels, int rate, float quality, Bytes& out)
{
    out.clear();
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, kVorbisSerial);

    auto emit = [&](ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // Flushing forces the three header packets out now, so that the audio starts on a fresh page
    // as Ogg Vorbis requires.
    while (ogg_stream_flush(&os, &page) != 0)
        emit(page);

    // A frame is one sample for each channel; leftover samples that do not fill a frame are
    // dropped.
    size_t frames = samples.size() / size_t(channels);
    constexpr size_t kBlock = 1024;
    size_t at = 0;
    bool eos = false;
    // Feeds up to 1024 frames a round, then one round of none to end the stream. 2500 frames go in
    // as 1024, 1024, 452 and 0.
    while (!eos) {
        size_t n = frames - at < kBlock ? frames - at : kBlock;
        if (n == 0) {
            // Writing zero frames tells libvorbis that the input is over, so it can finish its
            // last blocks and mark the final packet.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = float(samples[(at + i) * size_t(channels) + size_t(c)]) / 32768.0f;
            vorbis_analysis_wrote(&vd, int(n));
            at += n;
        }
        // One write may complete several blocks or none, so each inner loop runs until its stage
        // has nothing ready.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    emit(page);
                    if (ogg_page_eos(&page))
                        eos = true;
                }
            }
        }
        // Covers the case where the end page has not come out by itself: what remains is flushed
        // and the loop still ends.
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&os, &page) != 0)
                emit(page);
            eos = true;
        }
    }
    // Torn down in reverse order of setup, as the block and the analysis state refer to what was
    // set up before them.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return !out.empty();
}

namespace {

// Receives the encoder's bytes in order; data is the output vector that EncodeFlac passed at init.
FLAC__StreamEncoderWriteStatus FlacWrite(const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t bytes, uint32_t,
                                         uint32_t, void* data)
{
    auto* out = static_cast<Bytes*>(data);
    out->insert(out->end(), buffer, buffer + bytes);
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

} // namespace

bool EncodeFlac(const std::vector<int16_t>& samples, int channels, int rate, Bytes& out)
{
    out.clear();
    FLAC__StreamEncoder* enc = FLAC__stream_encoder_new();
    if (!enc)
        return false;
    // The settings must precede init_stream, because libFLAC refuses changes once the encoder is
    // running.
    FLAC__stream_encoder_set_channels(enc, uint32_t(channels));
    FLAC__stream_encoder_set_bits_per_sample(enc, 16);
    FLAC__stream_encoder_set_sample_rate(enc, uint32_t(rate));
    // With no seek callback the encoder cannot go back to its stream header, so the length has to
    // be known here to be recorded.
    FLAC__stream_encoder_set_total_samples_estimate(enc, samples.size() / size_t(channels));
    bool ok = FLAC__stream_encoder_init_stream(enc, FlacWrite, nullptr, nullptr, nullptr, &out) ==
              FLAC__STREAM_ENCODER_INIT_STATUS_OK;
    // libFLAC takes 32-bit samples whatever their real depth. The count passed with them is per
    // channel.
    std::vector<FLAC__int32> wide(samples.begin(), samples.end());
    if (ok && !wide.empty())
        ok = FLAC__stream_encoder_process_interleaved(enc, wide.data(), uint32_t(wide.size() / size_t(channels)));
    // Finish stands first so that it runs even after a failure; it also writes out the last,
    // partly filled frame.
    ok = FLAC__stream_encoder_finish(enc) && ok;
    FLAC__stream_encoder_delete(enc);
    return ok && !out.empty();
}

} // namespace datakit
