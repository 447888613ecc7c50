// tv4: the game. It runs in a window through SDL, or with --headless (or
// TV4_HEADLESS=1) without one, on the virtual clock, playing the input
// script named by TV4_INPUT_SCRIPT; --capture DIR writes every frame shown
// as DIR/frame0000.png, ..., or with --capture-frames N,N,... only those.
#include "engine/CMainWindow.h"
#include "game/WinMain.h"
#include "platform/Driver.h"
#include "platform/FrameCapture.h"
#include "engine/Random.h"
#include "platform/headless/Headless.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/text/Cp949.h"
#include "tools/tv4/GameServices.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace {

// "12,660,0700": frame numbers, each as its file is named or without its zeros.
bool ReadFrameList(const std::string& text, std::set<int>* frames)
{
    size_t at = 0;
    while (at <= text.size()) {
        const size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        if (item.empty() || item.size() > 6 || item.find_first_not_of("0123456789") != std::string::npos)
            return false;
        frames->insert(std::stoi(item));
        at = comma + 1;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const char* env = std::getenv("TV4_HEADLESS");
    bool headless = env && *env && std::strcmp(env, "0") != 0;
    std::string capture;
    std::set<int> frames;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            headless = true;
        } else if (a == "--capture" && i + 1 < argc) {
            capture = argv[++i];
        } else if (a == "--capture-frames" && i + 1 < argc && ReadFrameList(argv[++i], &frames)) {
        } else {
            std::fprintf(stderr, "usage: tv4 [--headless] [--capture DIR [--capture-frames N,N,...]]\n");
            return 2;
        }
    }
    plat::sdl::InstallSdlBackend();
    if (!plat::StartDriver(headless ? plat::BackendKind::Headless : plat::BackendKind::Sdl)) {
        std::fprintf(stderr, "tv4: SDL did not start\n");
        return 1;
    }
    if (!capture.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(capture, ec);
        plat::SetCapturedFrames(frames);
        plat::GetDriver().video->StartCapture(capture);
    }
    InstallGameServices();
    // A headless run plays a script against reference frames: it must go the
    // same way every time, not by the clock's second it started in.
    if (headless)
        SeedRandom(1);
    int result = WinMain(1);
    // Headless, the message boxes that were shown reach the terminal.
    if (plat::headless::HeadlessVideo* video = plat::headless::GetVideo())
        for (const auto& m : video->TakeMessages())
            std::fprintf(stderr, "%s: %s\n", plat::Cp949ToUtf8(m.title.c_str()).c_str(),
                         plat::Cp949ToUtf8(m.text.c_str()).c_str());
    g_mainWindow.Destroy();
    plat::StopDriver();
    return result;
}
