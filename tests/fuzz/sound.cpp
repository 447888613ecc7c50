// Any bytes as a sound image from an archive: the sound library loads it
// (WAV decoded whole, Vorbis and FLAC as streams) and the mixer plays it,
// looping, for a while, moving it on unheard in between as a headless run
// does (streams then seek to where they are heard again); nothing may touch
// memory outside its buffers.
#include "platform/Driver.h"
#include "platform/SoundLibrary.h"
#include "platform/audio/AudioMixer.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static plat::SoundLibrary library = [] {
        plat::SoundLibrary l;
        l.Start();
        return l;
    }();
    for (plat::AudioBus bus : {plat::AudioBus::Effects, plat::AudioBus::Music}) {
        int sound = library.Load(data, size, bus);
        if (!sound)
            return 0;
        library.Play(sound, true);
        std::vector<int16_t> out(2 * 4096);
        plat::AudioMixer& mixer = plat::GetDriver().audio->Mixer();
        for (int i = 0; i < 4; ++i) {
            mixer.Render(out.data(), 4096);
            mixer.Advance(size_t(3001) * size_t(i * i + 1));
        }
        library.Halt(sound, 10);
        mixer.Render(out.data(), 4096);
        library.Unload(sound);
    }
    return 0;
}
