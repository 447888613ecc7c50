#pragma once
// The game's own small mixer: voices that each play a clip or a stream with
// a volume, a fade-out and looping, summed through two buses (music and
// effects) whose levels stand in for the system mixer's lines. The output
// backend pulls the mix with Render, from its own thread; every other call
// comes from the game's thread. One lock keeps the two apart.
#include "platform/audio/AudioSource.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

enum class AudioBus { Music, Effects };

// Voice volumes are in hundredths of a decibel: 0 full, -10000 silent.
constexpr int kVolumeFull = 0;
constexpr int kVolumeSilent = -10000;

// What the game asked of the mixer, kept by the headless backend.
enum class AudioCallKind { Open, Close, Play, Stop, Pause, Resume, SetVolume, SetBusValue, SetBusMuted };
struct AudioCall {
    AudioCallKind kind;
    int voice;  // 0 for bus calls
    int value;  // Open: bus; Play: loop; Stop: fade; SetVolume: volume; SetBus*: value
    bool operator==(const AudioCall&) const = default;
};

class AudioMixer {
public:
    static constexpr int kMaxVoices = 32;
    static constexpr uint32_t kBusValueMax = 65535; // a bus level runs 0 (silent) to this (full)

    explicit AudioMixer(int rate = 44100) : m_rate(rate) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The output rate; set by the backend before any voice opens.
    void SetRate(int rate) { m_rate = rate; }
    int Rate() const { return m_rate; }

    // A new stopped voice; 0 when all voices are taken. A clip must already
    // be at the mixer's rate.
    int OpenClip(std::shared_ptr<const PcmClip> clip, AudioBus bus);
    int OpenStream(std::unique_ptr<AudioSource> source, AudioBus bus);
    void Close(int voice);

    // Starts from the first frame (a fade in progress is dropped).
    void Play(int voice, bool loop);
    // Stops at once (fade <= 0) or lowers the volume to silence over `fade`
    // milliseconds, playing meanwhile.
    void Stop(int voice, int fade);
    void Pause(int voice);
    void Resume(int voice);
    // True from Play until the sound ends, is stopped or has faded out.
    bool IsPlaying(int voice);
    int GetVolume(int voice);
    void SetVolume(int voice, int volume);

    void SetBusValue(AudioBus bus, uint32_t value);
    uint32_t GetBusValue(AudioBus bus);
    void SetBusMuted(AudioBus bus, bool muted);
    bool IsBusMuted(AudioBus bus);

    // Mixes the next `frames` stereo frames into `out`.
    void Render(int16_t* out, size_t frames);
    // Moves every voice on by `frames` frames as Render would, mixing
    // nothing: sounds end, loop and fade on time, and streams of a known
    // length are not even decoded until they are heard again.
    void Advance(size_t frames);

    void SetRecording(bool on);
    std::vector<AudioCall> TakeCalls();

private:
    static constexpr size_t kChunk = 256;

    struct Voice {
        int id = 0; // 0: free
        AudioBus bus = AudioBus::Effects;
        std::shared_ptr<const PcmClip> clip;
        size_t pos = 0;
        std::unique_ptr<AudioSource> stream;
        int64_t streamLength = -1; // frames, -1 unknown
        uint64_t streamPos = 0;    // frames since the stream's start
        bool streamBehind = false; // moved on unread: seek to streamPos before the next read
        bool playing = false;
        bool paused = false;
        bool loop = false;
        double volume = kVolumeFull;
        double fadePerFrame = 0; // volume lost per frame while fading out
    };
    struct Bus {
        uint32_t value = kBusValueMax;
        bool muted = false;
    };

    int Open(std::shared_ptr<const PcmClip> clip, std::unique_ptr<AudioSource> stream, AudioBus bus);
    Voice* Find(int voice);
    void Record(AudioCallKind kind, int voice, int value);
    void Process(int16_t* out, size_t frames);
    // One chunk of a voice; with `mix` false it only moves on.
    void MixVoice(Voice& v, size_t frames, bool mix);
    // The next frames of a voice's stream into m_scratch (or, not mixing,
    // only counted where its length is known); 0 at its end.
    size_t ReadStream(Voice& v, size_t frames, bool mix);
    bool RewindStream(Voice& v, bool mix);
    float BusGain(AudioBus bus) const;

    std::mutex m_lock;
    int m_rate;
    Voice m_voices[kMaxVoices];
    Bus m_buses[2];
    float m_acc[kChunk * 2];
    int16_t m_scratch[kChunk * 2];
    bool m_recording = false;
    std::vector<AudioCall> m_calls;
};

} // namespace plat
