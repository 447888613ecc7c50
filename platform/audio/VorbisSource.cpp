/*
 * Decodes an Ogg Vorbis blob through libvorbisfile into 16-bit stereo, a piece at a time as it is
 * asked for. Open ties the decoder to the blob through three callbacks that share the read
 * position in State, checks the stream and hands the State to the constructor, which works out
 * rate and length. Read then pulls decoded samples through a scratch buffer, while Rewind and Seek
 * move the same decoder.
 */
#include "platform/audio/VorbisSource.h"

#include <vorbis/vorbisfile.h>

#include <cstring>

namespace plat {

// The decoder keeps this struct's address as its data source, so it must stay at one place on the
// heap; moving the unique_ptr does not disturb that.
struct VorbisSource::State {
    std::shared_ptr<AudioBlob> blob;
    uint64_t pos = 0;
    OggVorbis_File file{};
    bool open = false;
    std::vector<int16_t> scratch;
};

namespace {

// Follows fread: the result counts whole items, not bytes, and 0 tells the decoder that the data
// has ended.
size_t ReadMem(void* ptr, size_t size, size_t count, void* source)
{
    auto* s = static_cast<VorbisSource::State*>(source);
    if (size == 0)
        return 0;
    uint64_t total = s->blob->Size();
    uint64_t avail = s->pos < total ? (total - s->pos) / size : 0;
    size_t n = count < avail ? count : size_t(avail);
    // A short read (the file became shorter) ends the stream there.
    size_t got = s->blob->ReadAt(s->pos, ptr, n * size);
    s->pos += got;
    return got / size;
}

int SeekMem(void* source, ogg_int64_t offset, int whence)
{
    auto* s = static_cast<VorbisSource::State*>(source);
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(s->pos) : int64_t(s->blob->Size());
    int64_t to = base + offset;
    // The end itself is a valid target, because the library seeks there to learn the size of the
    // data.
    if (to < 0 || to > int64_t(s->blob->Size()))
        return -1;
    s->pos = size_t(to);
    return 0;
}

long TellMem(void* source) { return long(static_cast<VorbisSource::State*>(source)->pos); }

} // namespace

VorbisSource::VorbisSource(std::unique_ptr<State> state) : m_state(std::move(state))
{
    vorbis_info* info = ov_info(&m_state->file, -1);
    m_rate = info ? int(info->rate) : 0;
    // A stream of several sections at other rates has no one length in frames.
    bool oneRate = true;
    for (int link = 0; link < ov_streams(&m_state->file); ++link)
        if (vorbis_info* l = ov_info(&m_state->file, link); !l || l->rate != info->rate)
            oneRate = false;
    ogg_int64_t total = oneRate ? ov_pcm_total(&m_state->file, -1) : OV_EINVAL;
    // OV_EINVAL is negative, so mixed rates and a failed total both become -1, the unknown length
    // that Seek tests for.
    m_length = total >= 0 ? int64_t(total) : -1;
}

VorbisSource::~VorbisSource()
{
    if (m_state->open)
        ov_clear(&m_state->file);
}

std::unique_ptr<VorbisSource> VorbisSource::Open(std::shared_ptr<AudioBlob> blob)
{
    if (!blob)
        return nullptr;
    auto state = std::make_unique<State>();
    state->blob = std::move(blob);
    // No close callback: the shared_ptr in State keeps the blob alive and lets it go.
    ov_callbacks callbacks = {ReadMem, SeekMem, nullptr, TellMem};
    if (ov_open_callbacks(state.get(), &state->file, nullptr, 0, callbacks) != 0)
        return nullptr;
    state->open = true;
    vorbis_info* info = ov_info(&state->file, -1);
    if (!info || info->channels < 1 || info->rate < 1000 || info->rate > 192000) {
        // No VorbisSource exists yet whose destructor would do this.
        ov_clear(&state->file);
        return nullptr;
    }
    return std::unique_ptr<VorbisSource>(new VorbisSource(std::move(state)));
}

size_t VorbisSource::Read(int16_t* out, size_t frames)
{
    State& s = *m_state;
    size_t done = 0;
    int holes = 0;
    while (done < frames) {
        vorbis_info* info = ov_info(&s.file, -1);
        int channels = info ? info->channels : 0;
        if (channels < 1)
            break;
        size_t want = (frames - done) * size_t(channels);
        if (s.scratch.size() < want)
            s.scratch.resize(want);
        int section = 0;
        long got = ov_read(&s.file, reinterpret_cast<char*>(s.scratch.data()), int(want * 2), 0, 2, 1, &section);
        // The count covers one Read call: seven holes are passed over, the eighth ends the call
        // with what it has.
        if (got == OV_HOLE && ++holes < 8)
            continue; // a damaged page: skip it, as a player would rather hear a gap than silence
        if (got <= 0)
            break;
        // The section just read may have its own channel count.
        vorbis_info* now = ov_info(&s.file, section);
        int ch = now ? now->channels : channels;
        size_t n = size_t(got) / 2 / size_t(ch);
        for (size_t i = 0; i < n; ++i) {
            const int16_t* f = s.scratch.data() + i * size_t(ch);
            out[2 * (done + i)] = f[0];
            out[2 * (done + i) + 1] = ch >= 2 ? f[1] : f[0];
        }
        done += n;
    }
    return done;
}

bool VorbisSource::Rewind() { return ov_pcm_seek(&m_state->file, 0) == 0; }

bool VorbisSource::Seek(uint64_t frame)
{
    // With no known length, the start is the one position accepted.
    if (m_length < 0)
        return frame == 0 && Rewind();
    return ov_pcm_seek(&m_state->file, ogg_int64_t(frame < uint64_t(m_length) ? frame : uint64_t(m_length))) == 0;
}

} // namespace plat
