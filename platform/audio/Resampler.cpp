/*
 * Changes sample rates by linear interpolation, for a whole clip at once or for a stream as it is
 * read. Positions are fixed-point numbers with 32 fraction bits, advanced by a constant step for
 * each output frame. The streaming form keeps a pair of neighbouring input frames and a phase
 * between them, and Fetch moves the pair on by one frame.
 */
#include "platform/audio/Resampler.h"

namespace plat {
namespace {

constexpr size_t kBufferFrames = 256;

// Input frames per output frame, scaled by 2^32: 22050 to 44100 gives 0x80000000, or one half.
// `to` must not be 0.
uint64_t StepOf(int from, int to) { return (uint64_t(unsigned(from)) << 32) / uint64_t(unsigned(to)); }

int16_t Lerp(int16_t a, int16_t b, uint64_t frac)
{
    // Only the top 16 bits of the fraction are used. From 100 to 200 at one half this is 100 +
    // (100 * 32768 >> 16) = 150; the result stays between a and b, so it fits.
    return int16_t(a + ((int64_t(b) - a) * int64_t(frac >> 16) >> 16));
}

} // namespace

PcmClip ResampleClip(const PcmClip& in, int rate)
{
    PcmClip out;
    out.rate = rate;
    size_t n = in.Frames();
    if (n == 0 || in.rate <= 0 || rate <= 0)
        return out;
    uint64_t step = StepOf(in.rate, rate);
    // 100 frames at step one half make 200. Rounding down keeps every position below n, so `at` is
    // always a valid index.
    size_t outFrames = size_t((uint64_t(n) << 32) / step);
    out.samples.resize(outFrames * 2);
    uint64_t pos = 0;
    for (size_t i = 0; i < outFrames; ++i, pos += step) {
        size_t at = size_t(pos >> 32);
        // The last input frame has no successor and is blended with itself.
        size_t next = at + 1 < n ? at + 1 : at;
        uint64_t frac = pos & 0xFFFFFFFFu;
        out.samples[2 * i] = Lerp(in.samples[2 * at], in.samples[2 * next], frac);
        out.samples[2 * i + 1] = Lerp(in.samples[2 * at + 1], in.samples[2 * next + 1], frac);
    }
    return out;
}

// m_step is computed from m_inner, not from the moved-out argument, so m_inner has to be declared
// before it.
ResamplingSource::ResamplingSource(std::unique_ptr<AudioSource> inner, int rate)
    : m_inner(std::move(inner)), m_rate(rate), m_step(StepOf(m_inner->Rate(), rate))
{
}

bool ResamplingSource::Fetch()
{
    if (m_bufferPos * 2 >= m_buffer.size()) {
        if (m_ended)
            return false;
        m_buffer.resize(kBufferFrames * 2);
        size_t got = m_inner->Read(m_buffer.data(), kBufferFrames);
        m_buffer.resize(got * 2);
        m_bufferPos = 0;
        // A source gives fewer frames only at its end, so it is not asked again.
        if (got < kBufferFrames)
            m_ended = true;
        if (got == 0)
            return false;
    }
    // The pair moves only once a new frame is certain; a failed fetch leaves it alone.
    m_prev[0] = m_next[0];
    m_prev[1] = m_next[1];
    m_next[0] = m_buffer[2 * m_bufferPos];
    m_next[1] = m_buffer[2 * m_bufferPos + 1];
    ++m_bufferPos;
    return true;
}

size_t ResamplingSource::Read(int16_t* out, size_t frames)
{
    if (!m_primed) {
        // Interpolation needs two frames, so a sound with fewer than two yields nothing.
        if (!Fetch() || !Fetch())
            return 0;
        m_primed = true;
    }
    size_t done = 0;
    while (done < frames) {
        // A step above 1 can pass several input frames at once. If the input runs out, the phase
        // stays at 1 or more, so later reads also return 0.
        while (m_phase >= (uint64_t(1) << 32)) {
            if (!Fetch())
                return done;
            m_phase -= uint64_t(1) << 32;
        }
        out[2 * done] = Lerp(m_prev[0], m_next[0], m_phase);
        out[2 * done + 1] = Lerp(m_prev[1], m_next[1], m_phase);
        ++done;
        m_phase += m_step;
    }
    return done;
}

int64_t ResamplingSource::Length() const
{
    // Read makes an output frame for every step that still has an input
    // frame after it: n input frames make ceil((n - 1) / step) of them.
    int64_t n = m_inner->Length();
    if (n < 0 || m_step == 0)
        return -1;
    if (n < 2)
        return 0;
    uint64_t span = uint64_t(n - 1) << 32;
    // Rounded up: 100 input frames at step one half give 99 / 0.5 = 198 output frames.
    return int64_t((span + m_step - 1) / m_step);
}

bool ResamplingSource::Seek(uint64_t frame)
{
    if (frame == 0)
        return Rewind();
    int64_t length = Length();
    if (length < 0)
        return false;
    m_buffer.clear();
    m_bufferPos = 0;
    m_next[0] = m_next[1] = 0;
    if (frame >= uint64_t(length)) {
        // At the end: the next read finds nothing more.
        m_primed = true;
        m_ended = true;
        // A full phase makes Read call Fetch first, which fails because the buffer is empty and
        // m_ended is set.
        m_phase = uint64_t(1) << 32;
        return true;
    }
    // Output frame `frame` lies between input frames k and k + 1, as Read
    // would have reached it.
    uint64_t at = frame * m_step;
    m_ended = false;
    m_phase = at & 0xFFFFFFFFu;
    // Frame 3 at step one half is position 1.5: the source goes to frame 1, and two fetches load
    // frames 1 and 2 with the phase at one half. m_ended must already be cleared, or Fetch would
    // refuse.
    if (!m_inner->Seek(at >> 32) || !Fetch() || !Fetch())
        return false;
    m_primed = true;
    return true;
}

bool ResamplingSource::Rewind()
{
    m_phase = 0;
    // Makes the next Read fetch both frames again, so the old m_prev needs no reset.
    m_primed = false;
    m_ended = false;
    m_buffer.clear();
    m_bufferPos = 0;
    m_next[0] = m_next[1] = 0;
    return m_inner->Rewind();
}

} // namespace plat
