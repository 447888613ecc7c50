// tv4-gallery: the pictures of the sample set as sprites on the display,
// two ships sailing, a flag waving, a layer pushed over them and popped
// again, and the game's own mouse pointer: frame composition at work before
// the game exists. Headless, every frame can be written as a PNG file.
#include "engine/CDisplayManager.h"
#include "engine/CInputManager.h"
#include "engine/CEnvironment.h"
#include "engine/CMainWindow.h"
#include "engine/CSurfaceSprite.h"
#include "engine/DirectXVersion.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "tools/sample/GallerySample.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tv4-gallery [--data DIR] [--headless] [--frames N] [--capture DIR]\n"
                 "                   [--fullscreen] [--full-redraw] [--path]\n"
                 "Shows the pictures of Gallery.tv4 in DIR (default: the program's folder) as sprites.\n"
                 "--frames N     stop after N frames (headless: 90 by default; in a window: when closed)\n"
                 "--capture DIR  write every frame shown as DIR/frame0000.png, frame0001.png, ...\n"
                 "--full-redraw  redraw the whole screen every frame instead of what changed\n"
                 "--path         the pointer follows a fixed path instead of the mouse (always headless)\n");
    return 2;
}

bool ParseCount(const char* text, int* out)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 1 || v > 1000000)
        return false;
    *out = int(v);
    return true;
}

// Draw orders; the flag over the ships has one of the small negative orders,
// which compare above every other.
constexpr uint32_t kOrderBackground = 0;
constexpr uint32_t kOrderMap = 100;
constexpr uint32_t kOrderPictures = 200;
constexpr uint32_t kOrderShips = 300;
constexpr uint32_t kOrderOnTop = uint32_t(-4);

// The frames in which a second layer lies over the scene.
constexpr int kPushFrame = 40;
constexpr int kPopFrame = 60;

class Picture : public CSurfaceSprite {
public:
    // An indexed entry (with the palette of `palette`) or a bitmap-file entry,
    // transparent where it has the colour of its top-left pixel.
    bool Load(int entry, int palette, int mirror, bool keyed)
    {
        const char* archive = sample::kGalleryArchive;
        if (!(palette >= 0 ? LoadIndexedEntry(archive, entry, palette, mirror) : LoadBitmapEntry(archive, entry, mirror)))
            return false;
        if (keyed)
            SetColourKey(uint32_t(ReadPixel(POINT{0, 0}, kNoColour)));
        return true;
    }
    void ShowAt(int x, int y, uint32_t order)
    {
        Show(RECT{x, y, x + GetWidth(), y + GetHeight()}, order, nullptr);
    }
};

struct Scene {
    Picture harbour, island, compass, flag, topFlag, shipEast, shipWest, panel;

    bool Load()
    {
        using namespace sample;
        return harbour.Load(kGalleryHarbour, kGalleryHarbour, 0, false) &&
               island.Load(kGalleryIsland, kGalleryMapPalette, 0, false) &&
               compass.Load(kGalleryCompass, -1, 0, true) && flag.Load(kGalleryFlag, -1, 0, false) &&
               topFlag.Load(kGalleryFlag, -1, 0, false) && shipEast.Load(kGalleryShip, kGalleryShip, 0, true) &&
               shipWest.Load(kGalleryShip, kGalleryShip, 1, true) && panel.Load(kGalleryIsland, kGalleryMapPalette, 0, false);
    }

    void ShowAll()
    {
        harbour.Show(RECT{0, 0, 0, 0}, kOrderBackground, nullptr);
        island.ShowAt(466, 348, kOrderMap);
        compass.ShowAt(16, 16, kOrderPictures);
        flag.ShowAt(520, 24, kOrderPictures);
        topFlag.ShowAt(300, 296, kOrderOnTop);
        shipEast.ShowAt(-64, 286, kOrderShips);
        shipWest.ShowAt(640, 360, kOrderShips + 10);
    }

    // What moves in frame f.
    void Step(int f)
    {
        shipEast.MoveTo(POINT{-64 + (f * 3) % 768, 286});
        shipWest.MoveTo(POINT{640 - (f * 2) % 768, 360});
        // The flag waves: its picture mirrored every eighth frame.
        int w = flag.GetWidth(), h = flag.GetHeight();
        flag.SetSourceRect((f / 8) % 2 ? RECT{w - 1, 0, -1, h} : RECT{0, 0, w, h});
        if (f == kPushFrame) {
            // A screen of its own over the scene, drawn over black.
            SSpriteScreenState state(0, 1, 0);
            g_displayManager.PushScreen(&state);
            panel.Show(RECT{160, 120, 480, 360}, kOrderPictures, nullptr);
        } else if (f == kPopFrame) {
            panel.Hide();
            g_displayManager.PopScreen();
        }
    }
};

// The pointer's fixed path.
POINT PathAt(int f)
{
    return POINT{int(320 + 300 * std::sin(f * 0.071)), int(240 + 220 * std::sin(f * 0.053 + 1.0))};
}

} // namespace

int main(int argc, char** argv)
{
    std::string data, capture;
    bool headless = false, fullScreen = false, fullRedraw = false, path = false;
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data" && i + 1 < argc)
            data = argv[++i];
        else if (a == "--capture" && i + 1 < argc)
            capture = argv[++i];
        else if (a == "--frames" && i + 1 < argc) {
            if (!ParseCount(argv[++i], &frames))
                return Usage();
        } else if (a == "--headless")
            headless = true;
        else if (a == "--fullscreen")
            fullScreen = true;
        else if (a == "--full-redraw")
            fullRedraw = true;
        else if (a == "--path")
            path = true;
        else
            return Usage();
    }
    if (headless) {
        path = true;
        if (!frames)
            frames = 90;
    }
    if (!data.empty())
        plat::SetProgramFolder(data.back() == '/' ? data : data + "/");
    if (!capture.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(capture, ec);
    }

    if (!plat::StartDriver(headless ? plat::BackendKind::Headless : plat::BackendKind::Sdl)) {
        std::fprintf(stderr, "tv4-gallery: SDL did not start\n");
        return 1;
    }
    int version = 0, platform = 0;
    GetDirectXVersion(&version, &platform);
    if (version < 0x700) {
        std::fprintf(stderr, "tv4-gallery: no display to show frames on\n");
        return 1;
    }
    g_environment.SetDefaults();
    g_environment.fullScreen = fullScreen;
    g_environment.forceAllUpdate = fullRedraw;
    if (!g_mainWindow.Create(0, g_environment.fullScreen) ||
        !g_displayManager.Start(&g_mainWindow, g_environment.fullScreen, nullptr)) {
        std::fprintf(stderr, "tv4-gallery: the window or the display did not start\n");
        return 1;
    }
    g_displayManager.SetForceAllUpdate(g_environment.forceAllUpdate);
    if (!capture.empty())
        plat::GetDriver().video->StartCapture(capture);

    int status = 0;
    {
        Scene scene;
        if (!scene.Load()) {
            std::fprintf(stderr, "tv4-gallery: cannot read the pictures of %s in %s\n", sample::kGalleryArchive,
                         plat::GetProgramFolder().c_str());
            status = 1;
        } else {
            scene.ShowAll();
            uint32_t next = plat::GetTicks();
            int shown = 0;
            for (int f = 0; !frames || f < frames; ++f) {
                if (!g_mainWindow.PumpEvents())
                    break;
                scene.Step(f);
                if (path)
                    g_inputManager.SetMousePosition(PathAt(f));
                if (!g_displayManager.UpdateFrame()) {
                    std::fprintf(stderr, "tv4-gallery: frame %d was not shown\n", f);
                    status = 1;
                    break;
                }
                ++shown;
                // About 30 frames a second, as the game runs.
                next += 33;
                uint32_t now = plat::GetTicks();
                if (int32_t(next - now) > 0)
                    plat::Sleep(next - now);
                else
                    next = now;
            }
            std::printf("%d frames, %s, %d per second\n", shown, fullRedraw ? "full redraw" : "dirty rectangles",
                        g_displayManager.GetFrameRate());
        }
    }
    g_displayManager.Stop();
    g_mainWindow.Destroy();
    plat::StopDriver();
    return status;
}
