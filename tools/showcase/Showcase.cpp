/*
 * Reads the common options into ShowcaseOptions, then starts the engine from them in a fixed
 * order: driver, window, display, input and, if asked for, capture. StopShowcase undoes this in
 * reverse. In between, a program's loop can pace itself with WaitForNextFrame, and a FrameLimit
 * ends the run through the shared g_gameState.
 */
#include "tools/showcase/Showcase.h"

#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "engine/CPalette.h"
#include "engine/DirectXVersion.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "platform/sdl/SdlBackend.h"
#include "ui/GameState.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

bool ParseCount(const char* text, int* out)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // The whole text must be a number: "12x" leaves end on the x and an empty text is refused. A
    // number too large for strtol comes back as the largest long and fails the range check. On
    // failure *out is untouched.
    if (!*text || *end || v < 1 || v > 1000000)
        return false;
    *out = int(v);
    return true;
}

} // namespace

int ParseShowcaseOption(int argc, char** argv, int* i, ShowcaseOptions* options)
{
    std::string a = argv[*i];
    // An option that needs a value but stands last matches no branch and gives 0, as an unknown
    // option does.
    bool hasValue = *i + 1 < argc;
    if (a == "--data" && hasValue)
        options->data = argv[++*i];
    else if (a == "--capture" && hasValue)
        options->capture = argv[++*i];
    else if (a == "--frames" && hasValue)
        return ParseCount(argv[++*i], &options->frames) ? 1 : -1;
    else if (a == "--headless")
        options->headless = true;
    else if (a == "--fullscreen")
        options->fullScreen = true;
    else
        return 0;
    return 1;
}

bool StartShowcase(const char* program, const ShowcaseOptions& o)
{
    if (!o.data.empty())
        plat::SetProgramFolder(o.data.back() == '/' ? o.data : o.data + "/");
    if (!o.capture.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.capture, ec);
    }
    plat::sdl::InstallSdlBackend();
    if (!plat::StartDriver(o.headless ? plat::BackendKind::Headless : plat::BackendKind::Sdl)) {
        std::fprintf(stderr, "%s: SDL did not start\n", program);
        return false;
    }
    int version = 0, platform = 0;
    GetDirectXVersion(&version, &platform);
    if (version < 0x700) {
        std::fprintf(stderr, "%s: no display to show frames on\n", program);
        return false;
    }
    g_environment.SetDefaults();
    g_environment.fullScreen = o.fullScreen;
    g_environment.forceAllUpdate = o.fullRedraw;
    g_environment.useWheel = 1;
    // The order matters: the display and the input are both started on the window, and the first
    // failure skips the rest.
    if (!g_mainWindow.Create(0, g_environment.fullScreen) ||
        !g_displayManager.Start(&g_mainWindow, g_environment.fullScreen, nullptr) ||
        !g_inputManager.Start(&g_mainWindow, g_environment.fullScreen)) {
        std::fprintf(stderr, "%s: the window, the display or the input did not start\n", program);
        return false;
    }
    g_displayManager.SetForceAllUpdate(g_environment.forceAllUpdate);
    if (!o.capture.empty())
        plat::GetDriver().video->StartCapture(o.capture);
    return true;
}

void StopShowcase()
{
    g_inputManager.Stop();
    g_displayManager.Stop();
    g_mainWindow.Destroy();
    plat::StopDriver();
}

void FrameLimit::Run()
{
    // A limit of 0 never counts down, so the run is endless. With 3, the third call quits; later
    // calls do nothing, as m_left stays 0.
    if (m_left > 0 && --m_left == 0) {
        g_gameState = kGameQuit;
        reached = true;
    }
}

int StartShowcaseWithArgs(const char* program, int argc, char** argv, int headlessFrames, ShowcaseOptions* options)
{
    for (int i = 1; i < argc; ++i)
        if (ParseShowcaseOption(argc, argv, &i, options) != 1)
            return -1;
    // 0 can stand for "not given" because ParseCount refuses it as a value.
    if (options->headless && !options->frames)
        options->frames = headlessFrames;
    return StartShowcase(program, *options) ? 1 : 0;
}

void WaitForNextFrame(uint32_t* next)
{
    *next += 33;
    uint32_t now = plat::GetTicks();
    // The signed difference stays right when the tick counter wraps. With *next at 1000 the target
    // is 1033: at tick 1010 it sleeps 23 ms, at tick 1050 it sets *next to 1050, so that lost time
    // is not made up by a burst of short frames.
    if (int32_t(*next - now) > 0)
        plat::Sleep(*next - now);
    else
        *next = now;
}

bool HasSamplePictures(const char* program, std::initializer_list<const char*> archives)
{
    std::string names;
    bool all = true;
    for (const char* archive : archives) {
        CPalette palette;
        // After the first failure no further archive is loaded, but the names are still gathered,
        // so the message lists the whole set.
        all = all && palette.LoadEntry(archive, 0);
        names += (names.empty() ? "" : ", ") + std::string(archive);
    }
    if (!all)
        std::fprintf(stderr, "%s: one of %s is missing or damaged (make them with: tv4data sample DIR)\n", program,
                     names.c_str());
    return all;
}
