/*
 * Mixes a fixed table of voices into 16-bit stereo. Calls that name a voice take the lock, look
 * the voice up by its id, log the call while recording is on, and change only the voice's state.
 * Sound moves in Process, which passes each playing, unpaused voice to MixVoice one chunk at a
 * time; MixVoice draws frames from the clip or through ReadStream and handles looping, fading and
 * the end. Render and Advance share this path, Advance without an output buffer. A voice has to be
 * opened and then played before it is heard.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace plat {
namespace {

// Voice ids are unique in the process, so a handle kept across a change of
// backend can never name another sound.
std::atomic<int> s_nextId{1};

// A headless run that lasts for hours keeps only the recent calls.
constexpr size_t kMaxCalls = 1 << 16;

// Turns hundredths of a decibel into a factor: -600 gives 10^-0.3, about 0.5. The bottom of the
// range would still give 0.00001, so it is made exactly zero.
float VolumeGain(double volume)
{
    return volume <= kVolumeSilent ? 0.0f : float(std::pow(10.0, volume / 2000.0));
}

// Adds `frames` stereo frames at gain g, which moves by dg a frame.
void Accumulate(float* acc, const int16_t* src, size_t frames, float g, float dg)
{
    // An unfading voice has equal gains at both ends of the chunk, so dg is exactly zero and left
    // and right can share one plain loop.
    if (dg == 0.0f) {
        for (size_t i = 0; i < 2 * frames; ++i)
            acc[i] += float(src[i]) * g;
        return;
    }
    for (size_t i = 0; i < frames; ++i, g += dg) {
        acc[2 * i] += float(src[2 * i]) * g;
        acc[2 * i + 1] += float(src[2 * i + 1]) * g;
    }
}

} // namespace

int AudioMixer::Open(std::shared_ptr<const PcmClip> clip, std::unique_ptr<AudioSource> stream, AudioBus bus)
{
    std::unique_lock lock(m_lock);
    for (Voice& v : m_voices) {
        if (v.id != 0)
            continue;
        // The slot is reset first so that nothing of its last user, such as a pause or a lowered
        // volume, carries over.
        v = Voice{};
        int id = s_nextId.fetch_add(1);
        // The atomic counter wraps to negative numbers, and Find rejects ids of zero or less, so
        // numbering starts again at 1.
        if (id <= 0) { // wrapped after two thousand million sounds
            s_nextId = 2;
            id = 1;
        }
        v.id = id;
        v.bus = bus;
        v.clip = std::move(clip);
        v.stream = std::move(stream);
        v.streamLength = v.stream ? v.stream->Length() : -1;
        Record(AudioCallKind::Open, v.id, int(bus));
        return v.id;
    }
    lock.unlock(); // the refused stream is destroyed outside the lock
    return 0;
}

int AudioMixer::OpenClip(std::shared_ptr<const PcmClip> clip, AudioBus bus)
{
    return clip ? Open(std::move(clip), nullptr, bus) : 0;
}

int AudioMixer::OpenStream(std::unique_ptr<AudioSource> source, AudioBus bus)
{
    return source ? Open(nullptr, std::move(source), bus) : 0;
}

AudioMixer::Voice* AudioMixer::Find(int voice)
{
    // Free slots have id 0, so without this test a handle of 0 would match the first free one.
    // Callers hold the lock, and must keep holding it while they use the pointer.
    if (voice <= 0)
        return nullptr;
    for (Voice& v : m_voices)
        if (v.id == voice)
            return &v;
    return nullptr;
}

void AudioMixer::Record(AudioCallKind kind, int voice, int value)
{
    if (!m_recording)
        return;
    // Dropping the older half at once, 32768 calls, keeps the costly shift of the vector rare.
    if (m_calls.size() >= kMaxCalls)
        m_calls.erase(m_calls.begin(), m_calls.begin() + kMaxCalls / 2);
    m_calls.push_back({kind, voice, value});
}

void AudioMixer::Close(int voice)
{
    // A stream may own a thread or a file: it goes away after the lock is
    // released, so the output never waits for it.
    std::unique_ptr<AudioSource> stream;
    // Taken out along with the stream, so that if this is the last reference the samples are also
    // freed after the lock is released.
    std::shared_ptr<const PcmClip> clip;
    {
        std::lock_guard lock(m_lock);
        Voice* v = Find(voice);
        if (!v)
            return;
        Record(AudioCallKind::Close, voice, 0);
        stream = std::move(v->stream);
        clip = std::move(v->clip);
        *v = Voice{};
    }
}

void AudioMixer::Play(int voice, bool loop)
{
    std::lock_guard lock(m_lock);
    Voice* v = Find(voice);
    if (!v)
        return;
    Record(AudioCallKind::Play, voice, loop);
    // Everything about position and fading starts afresh, but the volume is kept. A completed fade
    // leaves it at silent, so a voice that faded out stays inaudible until SetVolume raises it.
    v->pos = 0;
    v->streamPos = 0;
    v->streamBehind = false;
    // A stream that cannot go back to its start leaves the voice stopped.
    v->playing = v->stream ? v->stream->Rewind() : true;
    v->paused = false;
    v->loop = loop;
    v->fadePerFrame = 0;
}

void AudioMixer::Stop(int voice, int fade)
{
    std::lock_guard lock(m_lock);
    Voice* v = Find(voice);
    if (!v)
        return;
    Record(AudioCallKind::Stop, voice, fade);
    if (!v->playing)
        return;
    if (fade <= 0 || v->volume <= kVolumeSilent) {
        v->playing = false;
        v->fadePerFrame = 0;
        return;
    }
    // The rate is that of a fade from full volume: 1000 ms at 44100 Hz loses 10000 / 44100, about
    // 0.227, a frame. A voice already at -5000 therefore reaches silence in half the time. Only
    // MixVoice applies it, so the fade stands still while the voice is paused.
    v->fadePerFrame = -double(kVolumeSilent) * 1000.0 / (double(fade) * m_rate);
}

void AudioMixer::Pause(int voice)
{
    std::lock_guard lock(m_lock);
    if (Voice* v = Find(voice)) {
        Record(AudioCallKind::Pause, voice, 0);
        v->paused = true;
    }
}

void AudioMixer::Resume(int voice)
{
    std::lock_guard lock(m_lock);
    if (Voice* v = Find(voice)) {
        Record(AudioCallKind::Resume, voice, 0);
        v->paused = false;
    }
}

bool AudioMixer::IsPlaying(int voice)
{
    std::lock_guard lock(m_lock);
    Voice* v = Find(voice);
    return v && v->playing;
}

int AudioMixer::GetVolume(int voice)
{
    std::lock_guard lock(m_lock);
    Voice* v = Find(voice);
    // A fade leaves fractions in the volume, hence the rounding. An unknown voice reads as silent.
    return v ? int(std::lround(v->volume)) : kVolumeSilent;
}

void AudioMixer::SetVolume(int voice, int volume)
{
    std::lock_guard lock(m_lock);
    if (Voice* v = Find(voice)) {
        // The log gets the volume as asked for, before clamping. A fade under way carries on from
        // the new volume.
        Record(AudioCallKind::SetVolume, voice, volume);
        v->volume = std::clamp(volume, kVolumeSilent, kVolumeFull);
    }
}

void AudioMixer::SetBusValue(AudioBus bus, uint32_t value)
{
    std::lock_guard lock(m_lock);
    // Here the logged value is the clamped one, which also keeps the conversion to int in range.
    Record(AudioCallKind::SetBusValue, 0, int(std::min(value, kBusValueMax)));
    m_buses[int(bus)].value = std::min(value, kBusValueMax);
}

uint32_t AudioMixer::GetBusValue(AudioBus bus)
{
    std::lock_guard lock(m_lock);
    return m_buses[int(bus)].value;
}

void AudioMixer::SetBusMuted(AudioBus bus, bool muted)
{
    std::lock_guard lock(m_lock);
    Record(AudioCallKind::SetBusMuted, 0, muted);
    m_buses[int(bus)].muted = muted;
}

bool AudioMixer::IsBusMuted(AudioBus bus)
{
    std::lock_guard lock(m_lock);
    return m_buses[int(bus)].muted;
}

void AudioMixer::SetRecording(bool on)
{
    std::lock_guard lock(m_lock);
    m_recording = on;
    if (!on)
        m_calls.clear();
}

std::vector<AudioCall> AudioMixer::TakeCalls()
{
    std::lock_guard lock(m_lock);
    // Moving leaves the member vector empty, so recording goes on with a fresh list.
    return std::move(m_calls);
}

float AudioMixer::BusGain(AudioBus bus) const
{
    const Bus& b = m_buses[int(bus)];
    // Bus levels are linear, unlike voice volumes: 32768 gives about half. Muting leaves the value
    // untouched for when the bus is unmuted.
    return b.muted ? 0.0f : float(b.value) / float(kBusValueMax);
}

size_t AudioMixer::ReadStream(Voice& v, size_t frames, bool mix)
{
    // Unheard frames are counted, not decoded: with length 1000 and position 900, a request for
    // 256 returns 100 and the next returns 0, just as a real read would end. A stream of unknown
    // length has to be read, since only that finds its end.
    if (!mix && v.streamLength >= 0) {
        uint64_t left = v.streamPos < uint64_t(v.streamLength) ? uint64_t(v.streamLength) - v.streamPos : 0;
        size_t n = left < frames ? size_t(left) : frames;
        v.streamPos += n;
        v.streamBehind = true;
        return n;
    }
    if (v.streamBehind) {
        v.streamBehind = false;
        // Returning 0 looks like the end of the sound to MixVoice, so a looping voice tries to
        // start again from the beginning.
        if (!v.stream->Seek(v.streamPos))
            return 0; // lost its place: it ends here
    }
    size_t got = v.stream->Read(m_scratch, frames);
    v.streamPos += got;
    return got;
}

bool AudioMixer::RewindStream(Voice& v, bool mix)
{
    v.streamPos = 0;
    // Only the position is reset here; the Seek in ReadStream moves the stream itself once the
    // voice is mixed again.
    if (!mix && v.streamLength >= 0) {
        v.streamBehind = true;
        return true;
    }
    v.streamBehind = false;
    return v.stream->Rewind();
}

void AudioMixer::MixVoice(Voice& v, size_t frames, bool mix)
{
    // A fade that reaches silence inside this chunk ends the voice there.
    size_t todo = frames;
    bool fadesOut = false;
    if (v.fadePerFrame > 0) {
        // Frames until silence, rounded up. At -9950 and losing 0.227 a frame, 50 / 0.227 gives
        // 221, so a chunk of 256 is cut to 221 frames.
        double left = std::ceil((v.volume - kVolumeSilent) / v.fadePerFrame);
        if (left <= double(todo)) {
            todo = size_t(std::max(left, 0.0));
            fadesOut = true;
        }
    }
    double endVolume = std::max(v.volume - v.fadePerFrame * double(todo), double(kVolumeSilent));
    float bus = BusGain(v.bus);
    float g0 = VolumeGain(v.volume) * bus;
    float g1 = VolumeGain(endVolume) * bus;
    // The gain runs in a straight line between the exact values at the two ends, which spares a
    // pow for every frame.
    float dg = todo > 0 ? (g1 - g0) / float(todo) : 0.0f;

    size_t done = 0;
    bool ended = false;
    bool rewound = false; // guards against a looping stream that yields nothing
    while (done < todo) {
        const int16_t* src = nullptr;
        size_t got = 0;
        if (v.clip) {
            size_t avail = v.clip->Frames() - v.pos;
            if (avail == 0) {
                // A short loop may go round several times in one chunk: a clip of 100 frames fills
                // 256 as 100, 100 and 56. The flag is cleared whenever frames arrive, so only two
                // rewinds with nothing between them end the voice.
                if (v.loop && !rewound && v.clip->Frames() > 0) {
                    v.pos = 0;
                    rewound = true;
                    continue;
                }
                ended = true;
                break;
            }
            got = std::min(avail, todo - done);
            src = v.clip->samples.data() + 2 * v.pos;
            v.pos += got;
        } else {
            got = ReadStream(v, todo - done, mix);
            src = m_scratch;
            if (got == 0) {
                if (v.loop && !rewound && RewindStream(v, mix)) {
                    rewound = true;
                    continue;
                }
                ended = true;
                break;
            }
        }
        rewound = false;
        // The ramp is picked up where the last piece left it, so a loop point inside the chunk
        // causes no jump in gain.
        if (mix)
            Accumulate(m_acc + 2 * done, src, got, g0 + dg * float(done), dg);
        done += got;
    }
    if (v.clip && !v.loop && v.pos >= v.clip->Frames())
        ended = true; // a clip that has just run out is done now, not at the next chunk
    if (v.fadePerFrame > 0)
        v.volume = endVolume;
    // Set outright so that rounding cannot leave the volume just above silent.
    if (fadesOut) {
        v.volume = kVolumeSilent;
        v.fadePerFrame = 0;
        v.playing = false;
    }
    if (ended)
        v.playing = false;
}

void AudioMixer::Render(int16_t* out, size_t frames) { Process(out, frames); }

void AudioMixer::Advance(size_t frames) { Process(nullptr, frames); }

// In the same chunks whether mixed or not, so that both reach the same
// state.
void AudioMixer::Process(int16_t* out, size_t frames)
{
    // Held for the whole request, so calls from the game wait until every chunk is done.
    std::lock_guard lock(m_lock);
    while (frames > 0) {
        // A chunk may not exceed kChunk, which is the size of both m_acc and m_scratch.
        size_t n = std::min(frames, kChunk);
        if (out)
            std::fill(m_acc, m_acc + 2 * n, 0.0f);
        for (Voice& v : m_voices)
            if (v.id != 0 && v.playing && !v.paused)
                MixVoice(v, n, out != nullptr);
        if (out) {
            // Limiting happens once, after all voices are summed, so loud sums flatten at the
            // 16-bit limits instead of wrapping round.
            for (size_t i = 0; i < 2 * n; ++i)
                out[i] = int16_t(std::clamp(std::lrint(m_acc[i]), -32768L, 32767L));
            out += 2 * n;
        }
        frames -= n;
    }
}

} // namespace plat
