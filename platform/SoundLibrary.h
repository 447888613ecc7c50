#pragma once
// The sound library the game plays its effects and packed music through:
// sounds loaded from memory images (RIFF WAVE PCM, Ogg Vorbis or FLAC),
// each on a voice of the backend's mixer. A loaded sound keeps its own copy
// of the image, so the caller may free it at once.
#include "platform/audio/AudioMixer.h"

#include <string>
#include <vector>

namespace plat {

class SoundLibrary {
public:
    // False when the backend has no sound output.
    bool Start();
    // Unloads every sound still loaded.
    void Shutdown();
    bool IsStarted() const { return m_started; }

    // A stopped sound on `bus`; 0 when the library is not started, the image
    // is of no known format (the reason in `why`), or no voice is free. WAV
    // images are decoded whole; Vorbis and FLAC are decoded while they play.
    int Load(const void* image, size_t size, AudioBus bus, std::string* why = nullptr);
    // A stopped sound that plays a stream (at Rate()); 0 as for Load.
    int LoadStream(std::unique_ptr<AudioSource> source, AudioBus bus);
    // The rate sounds play at.
    int Rate() const;
    void Unload(int sound);

    void Play(int sound, bool loop);
    // fade > 0: fades to silence over that many milliseconds, audible meanwhile.
    void Halt(int sound, int fade);
    void Pause(int sound);
    void Resume(int sound);
    bool IsPlaying(int sound);
    int GetVolume(int sound);            // hundredths of a decibel, 0 full
    void SetVolume(int sound, int volume);

private:
    bool m_started = false;
    std::vector<int> m_loaded;
};

} // namespace plat
