// tv4-sound: plays a tune and a few effects of the data set through the
// game's sound manager, on the sound device or, headless, into a WAV file.
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "platform/headless/Headless.h"
#include "platform/sdl/SdlBackend.h"
#include "tools/datakit/SoundWriter.h"
#include "tools/sample/SampleSound.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The result, 2, is the exit status for a bad command line; main returns it directly, while
// failures of the run itself exit with 1.
int Usage()
{
    std::fprintf(stderr,
                 "usage: tv4-sound [--data DIR] [--headless OUT.wav] [--track N] [EFFECT...]\n"
                 "       tv4-sound --list\n"
                 "Plays music track N (default 22, the title) and the effects given (default 15 5 49 36),\n"
                 "one every 0.7 s, from SE.tv4 and BGM.tv4 in DIR (default: the program's folder).\n");
    return 2;
}

// Takes a whole decimal number from 0 to 1000: "49" gives 49, "4x" fails because strtol stops at
// the x. Empty text needs its own test, since strtol would read it as 0 with nothing left over. On
// failure *out is left as it was.
bool ParseNumber(const char* text, int* out)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 0 || v > 1000)
        return false;
    *out = int(v);
    return true;
}

void List()
{
    for (int e = 0; e < sample::kEffectCount; ++e)
        std::printf("effect %2d  %s\n", e, sample::EffectUse(e));
    for (int t = sample::kFirstTrack; t <= sample::kLastTrack; ++t)
        std::printf("track  %2d  %s\n", t, sample::TrackUse(t));
}

} // namespace

int main(int argc, char** argv)
{
    std::string data, out;
    int track = 22;
    std::vector<int> effects;
    // An option that takes a value matches only when another argument follows. A trailing
    // "--track" therefore falls through to the effect branch, is no number and ends in the usage
    // text.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--list") {
            List();
            return 0;
        } else if (a == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (a == "--headless" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--track" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], &track))
                return Usage();
        } else {
            int e;
            if (!ParseNumber(argv[i], &e))
                return Usage();
            effects.push_back(e);
        }
    }
    if (effects.empty())
        effects = {15, 5, 49, 36};
    // The folder is passed on with a closing slash, added when the user left it out.
    if (!data.empty())
        plat::SetProgramFolder(data.back() == '/' ? data : data + "/");

    bool headless = !out.empty();
    plat::sdl::InstallSdlBackend();
    if (!plat::StartDriver(headless ? plat::BackendKind::Headless : plat::BackendKind::Sdl)) {
        std::fprintf(stderr, "tv4-sound: SDL did not start\n");
        return 1;
    }
    // Capturing begins before the sound manager is set up, so that the recording covers the music
    // from its first note.
    if (headless)
        plat::headless::GetAudio()->StartCapture();
    InstallSystemSoundHost(); // on, at their loudest, as on a first run
    int result = g_soundManager.Initialize("TV4FV");
    if (result != CSoundManager::kReady) {
        std::fprintf(stderr, "tv4-sound: no sound device\n");
        return 1;
    }
    std::printf("music from %s\n", g_soundManager.HasCd() ? "the CD (ripped tracks)" : "BGM.tv4");
    ApplyMusicVolume();
    ApplySoundVolume();
    g_soundManager.PlayMusic(track, 0, 1);
    // The table has no text for some numbers ParseNumber lets through; "?" stands in, as printf
    // must not get a null string.
    std::printf("track %d: %s\n", track, sample::TrackUse(track) ? sample::TrackUse(track) : "?");
    // The waits set the length of the run: with the four default effects 1500 + 4 × 700 + 1000 +
    // 1600 = 6900 ms.
    plat::Sleep(1500);
    for (int e : effects) {
        std::printf("effect %d: %s\n", e, sample::EffectUse(e) ? sample::EffectUse(e) : "?");
        g_soundManager.PlaySound(e, 2, 1);
        plat::Sleep(700);
    }
    plat::Sleep(1000);
    g_soundManager.FadeOutLoopingSounds();
    g_soundManager.StopMusic(1500);
    // 100 ms longer than the time given to StopMusic, so that it has run out before everything is
    // stopped.
    plat::Sleep(1600);
    g_soundManager.StopAllSounds();
    g_soundManager.Terminate();

    if (headless) {
        // The capture and the mixer's rate both come from the running driver, so they are fetched
        // before StopDriver. The samples are interleaved stereo: 88200 of them make 44100 frames.
        std::vector<int16_t> mix = plat::headless::GetAudio()->TakeCapture();
        int rate = plat::GetDriver().audio->Mixer().Rate();
        if (!datakit::WriteWholeFile(out, datakit::BuildWav(mix, 2, rate))) {
            std::fprintf(stderr, "tv4-sound: cannot write %s\n", out.c_str());
            return 1;
        }
        std::printf("%zu frames at %d Hz written to %s\n", mix.size() / 2, rate, out.c_str());
    }
    plat::StopDriver();
    return 0;
}
