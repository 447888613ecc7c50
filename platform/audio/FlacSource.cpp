/*
 * Plays FLAC by driving libFLAC's stream decoder through callbacks that share one State. Read asks
 * the decoder for one block at a time; the decoder pulls bytes through ReadCb and hands samples to
 * WriteCb, which queues them as 16-bit stereo for Read to copy out. Seek and Rewind empty that
 * queue before they move the decoder, since the move itself already delivers samples.
 */
#include "platform/audio/FlacSource.h"

#include <FLAC/stream_decoder.h>

#include <cstring>

namespace plat {

// Lives on the heap because the decoder keeps its address for the callbacks, and that address must
// not change when ownership passes to the FlacSource. It does not free the decoder; Open does so
// on failure and the destructor otherwise.
struct FlacSource::State {
    std::shared_ptr<AudioBlob> blob;
    // Byte offset in the blob of the decoder's next read, not a position in frames.
    uint64_t pos = 0;
    FLAC__StreamDecoder* decoder = nullptr;
    int rate = 0;
    int64_t length = -1; // frames, from the stream's header when it gives them
    bool failed = false; // also: moved to the end, nothing more to read
    std::vector<int16_t> frames; // decoded, not yet delivered (stereo)
    // Counted in frames, so the sample index is twice this. It never exceeds frames.size() / 2.
    size_t next = 0;
};

namespace {

using State = FlacSource::State;

FLAC__StreamDecoderReadStatus ReadCb(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* bytes, void* data)
{
    auto* s = static_cast<State*>(data);
    uint64_t total = s->blob->Size();
    uint64_t avail = s->pos < total ? total - s->pos : 0;
    size_t n = *bytes < avail ? *bytes : size_t(avail);
    // A short read (the file became shorter) ends the stream there.
    size_t got = n ? s->blob->ReadAt(s->pos, buffer, n) : 0;
    if (got == 0) {
        // Moved to the end so that EofCb agrees with the status returned here, even when the file
        // ended early.
        s->pos = total;
        *bytes = 0;
        return FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
    }
    s->pos += got;
    *bytes = got;
    return FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
}

FLAC__StreamDecoderSeekStatus SeekCb(const FLAC__StreamDecoder*, FLAC__uint64 offset, void* data)
{
    auto* s = static_cast<State*>(data);
    // An offset equal to the size is allowed: it is the end of the stream, where the next read
    // gives nothing.
    if (offset > s->blob->Size())
        return FLAC__STREAM_DECODER_SEEK_STATUS_ERROR;
    s->pos = offset;
    return FLAC__STREAM_DECODER_SEEK_STATUS_OK;
}

FLAC__StreamDecoderTellStatus TellCb(const FLAC__StreamDecoder*, FLAC__uint64* offset, void* data)
{
    *offset = static_cast<State*>(data)->pos;
    return FLAC__STREAM_DECODER_TELL_STATUS_OK;
}

FLAC__StreamDecoderLengthStatus LengthCb(const FLAC__StreamDecoder*, FLAC__uint64* length, void* data)
{
    *length = static_cast<State*>(data)->blob->Size();
    return FLAC__STREAM_DECODER_LENGTH_STATUS_OK;
}

FLAC__bool EofCb(const FLAC__StreamDecoder*, void* data)
{
    auto* s = static_cast<State*>(data);
    return s->pos >= s->blob->Size();
}

FLAC__StreamDecoderWriteStatus WriteCb(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                       const FLAC__int32* const buffer[], void* data)
{
    auto* s = static_cast<State*>(data);
    unsigned channels = frame->header.channels;
    unsigned bits = frame->header.bits_per_sample;
    // The limits on bits keep both shifts in to16 within the width of an int.
    if (channels < 1 || bits < 4 || bits > 32)
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    // Delivered frames are dropped from the front before more are added.
    if (s->next > 0) {
        s->frames.erase(s->frames.begin(), s->frames.begin() + ptrdiff_t(s->next * 2));
        s->next = 0;
    }
    size_t base = s->frames.size();
    s->frames.resize(base + size_t(frame->header.blocksize) * 2);
    // Scales any depth to 16 bits: a 24-bit sample loses its low 8 bits, and an 8-bit 100 becomes
    // 25600.
    auto to16 = [bits](FLAC__int32 v) {
        return int16_t(bits >= 16 ? v >> (bits - 16) : v << (16 - bits));
    };
    for (unsigned i = 0; i < frame->header.blocksize; ++i) {
        s->frames[base + 2 * i] = to16(buffer[0][i]);
        // Mono is copied to both sides; with more than two channels only the first two are used.
        s->frames[base + 2 * i + 1] = to16(buffer[channels >= 2 ? 1 : 0][i]);
    }
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void MetadataCb(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* meta, void* data)
{
    if (meta->type == FLAC__METADATA_TYPE_STREAMINFO) {
        auto* s = static_cast<State*>(data);
        s->rate = int(meta->data.stream_info.sample_rate);
        FLAC__uint64 total = meta->data.stream_info.total_samples;
        // A total of 0 means that the encoder did not know it. The length is then -1, and Seek
        // accepts only frame 0.
        s->length = total > 0 && total <= uint64_t(INT64_MAX) ? int64_t(total) : -1;
    }
}

// libFLAC refuses to start without an error callback. It looks for the next good frame by itself,
// so nothing has to be done here.
void ErrorCb(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

} // namespace

std::unique_ptr<FlacSource> FlacSource::Open(std::shared_ptr<AudioBlob> blob)
{
    if (!blob)
        return nullptr;
    auto state = std::make_unique<State>();
    state->blob = std::move(blob);
    state->decoder = FLAC__stream_decoder_new();
    if (!state->decoder)
        return nullptr;
    // Used on every failure after the decoder exists, as State would be freed without deleting it.
    auto fail = [&]() -> std::unique_ptr<FlacSource> {
        FLAC__stream_decoder_delete(state->decoder);
        return nullptr;
    };
    if (FLAC__stream_decoder_init_stream(state->decoder, ReadCb, SeekCb, TellCb, LengthCb, EofCb, WriteCb, MetadataCb,
                                         ErrorCb, state.get()) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return fail();
    // The rate is filled in by MetadataCb during this call. If no stream info arrives it stays 0
    // and is refused with the other rates outside 1000 to 192000.
    if (!FLAC__stream_decoder_process_until_end_of_metadata(state->decoder) || state->rate < 1000 ||
        state->rate > 192000)
        return fail();
    int rate = state->rate;
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<FlacSource>(new FlacSource(std::move(state), rate));
}

FlacSource::FlacSource(std::unique_ptr<State> state, int rate) : m_state(std::move(state)), m_rate(rate) {}

FlacSource::~FlacSource()
{
    // This body runs before m_state is destroyed, so the State that the callbacks point to
    // outlives the decoder.
    FLAC__stream_decoder_finish(m_state->decoder);
    FLAC__stream_decoder_delete(m_state->decoder);
}

size_t FlacSource::Read(int16_t* out, size_t frames)
{
    State& s = *m_state;
    size_t done = 0;
    while (done < frames) {
        size_t avail = s.frames.size() / 2 - s.next;
        if (avail == 0) {
            // Checked only when the queue is empty, so frames already decoded are delivered even
            // after the decoder has reached its end.
            if (s.failed || FLAC__stream_decoder_get_state(s.decoder) == FLAC__STREAM_DECODER_END_OF_STREAM)
                break;
            if (!FLAC__stream_decoder_process_single(s.decoder)) {
                // Remembered so that later reads return 0 at once, until Seek or Rewind clears it.
                s.failed = true;
                break;
            }
            // One step may yield no samples without being the end, so the loop stops only when the
            // decoder also reports the end; otherwise it tries again.
            if (s.frames.size() / 2 == s.next &&
                FLAC__stream_decoder_get_state(s.decoder) == FLAC__STREAM_DECODER_END_OF_STREAM)
                break;
            continue;
        }
        size_t n = avail < frames - done ? avail : frames - done;
        // A stereo frame of 16-bit samples takes 4 bytes.
        std::memcpy(out + 2 * done, s.frames.data() + 2 * s.next, n * 4);
        s.next += n;
        done += n;
    }
    return done;
}

int64_t FlacSource::Length() const { return m_state->length; }

bool FlacSource::Seek(uint64_t frame)
{
    State& s = *m_state;
    if (frame == 0 || s.length < 0)
        return frame == 0 && Rewind();
    // No such frame exists for the decoder to seek to. An empty queue with `failed` set makes Read
    // return 0, which is what being at the end means.
    if (frame >= uint64_t(s.length)) {
        s.frames.clear();
        s.next = 0;
        s.failed = true;
        return true;
    }
    // The decoder hands over the frames from the one asked for.
    s.frames.clear();
    // Has to come before the seek: WriteCb runs inside it, and clearing afterwards would throw
    // away the first frames wanted.
    s.next = 0;
    s.failed = false;
    // After a failed seek the decoder stays in this state and does no more work until it is
    // flushed.
    if (FLAC__stream_decoder_get_state(s.decoder) == FLAC__STREAM_DECODER_SEEK_ERROR)
        FLAC__stream_decoder_flush(s.decoder);
    return FLAC__stream_decoder_seek_absolute(s.decoder, frame);
}

bool FlacSource::Rewind()
{
    State& s = *m_state;
    s.frames.clear();
    s.next = 0;
    // Lets a stream that was moved to its end, or that failed while decoding, play again.
    s.failed = false;
    if (FLAC__stream_decoder_get_state(s.decoder) == FLAC__STREAM_DECODER_SEEK_ERROR)
        FLAC__stream_decoder_flush(s.decoder);
    return FLAC__stream_decoder_seek_absolute(s.decoder, 0);
}

} // namespace plat
