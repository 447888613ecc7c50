/*
 * Puts sounds on the voices of the backend's mixer and records their ids in m_loaded, so that
 * Shutdown can close those still loaded. Start must succeed first: until then both loaders return
 * 0, the id that means no sound. The playback calls hand their id straight to the mixer, without
 * looking in the list.
 */
#include "platform/SoundLibrary.h"

#include "platform/Driver.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/WavSource.h"

#include <algorithm>

namespace plat {
namespace {

AudioMixer& Mixer() { return GetDriver().audio->Mixer(); }

} // namespace

bool SoundLibrary::Start()
{
    // Only asks whether the output is open; it does not open it.
    m_started = GetDriver().audio->IsOutputOpen();
    return m_started;
}

void SoundLibrary::Shutdown()
{
    for (int sound : m_loaded)
        Mixer().Close(sound);
    m_loaded.clear();
    m_started = false;
}

int SoundLibrary::Load(const void* image, size_t size, AudioBus bus, std::string* why)
{
    if (!m_started || !image)
        return 0;
    auto bytes = static_cast<const uint8_t*>(image);
    AudioMixer& mixer = Mixer();
    int sound = 0;
    // The format picks the path: a WAV image becomes a decoded clip, anything else goes to the
    // stream opener, which may refuse it.
    if (DetectAudioFormat(bytes, size) == AudioFormat::Wav) {
        // Effects are short: decode them once, at the mixer's rate.
        auto clip = std::make_shared<PcmClip>();
        if (!DecodeWav(bytes, size, clip.get(), why))
            return 0;
        // Done once at load: a 22050 Hz clip on a 44100 Hz mixer is converted here.
        if (clip->rate != mixer.Rate())
            *clip = ResampleClip(*clip, mixer.Rate());
        sound = mixer.OpenClip(std::move(clip), bus);
    } else {
        auto stream = OpenAudioStream(AudioBlob::Copy(image, size), mixer.Rate(), why);
        if (!stream)
            return 0;
        sound = mixer.OpenStream(std::move(stream), bus);
    }
    // An id of 0 is not recorded, so Shutdown closes only sounds the mixer accepted.
    if (sound)
        m_loaded.push_back(sound);
    return sound;
}

int SoundLibrary::LoadStream(std::unique_ptr<AudioSource> source, AudioBus bus)
{
    if (!m_started || !source)
        return 0;
    const int sound = Mixer().OpenStream(std::move(source), bus);
    if (sound)
        m_loaded.push_back(sound);
    return sound;
}

int SoundLibrary::Rate() const { return Mixer().Rate(); }

void SoundLibrary::Unload(int sound)
{
    auto it = std::find(m_loaded.begin(), m_loaded.end(), sound);
    // An id that is not in the list is ignored, so a repeated Unload does not reach the mixer.
    if (it == m_loaded.end())
        return;
    m_loaded.erase(it);
    Mixer().Close(sound);
}

void SoundLibrary::Play(int sound, bool loop) { Mixer().Play(sound, loop); }
void SoundLibrary::Halt(int sound, int fade) { Mixer().Stop(sound, fade); }
void SoundLibrary::Pause(int sound) { Mixer().Pause(sound); }
void SoundLibrary::Resume(int sound) { Mixer().Resume(sound); }
bool SoundLibrary::IsPlaying(int sound) { return Mixer().IsPlaying(sound); }
int SoundLibrary::GetVolume(int sound) { return Mixer().GetVolume(sound); }
void SoundLibrary::SetVolume(int sound, int volume) { Mixer().SetVolume(sound, volume); }

} // namespace plat
