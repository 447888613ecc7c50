// tv4-gallery: the pictures of the sample set as sprites on the display,
// two ships sailing, a flag waving, a layer pushed over them and popped
// again, lines and textured quads drawn by the 3D device, and the game's own
// mouse pointer: frame composition at work before the game exists. The
// input moves things: holding the mouse button drags the turning compass,
// the wheel and the direction keys turn the ship's wheel, the decide key
// fills the gauge. Headless, every frame can be written as a PNG file, and
// an input script (TV4_INPUT_SCRIPT) plays the input.
#include "engine/CDisplayManager.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "engine/CQuadSolidSprite.h"
#include "engine/CSolidLineSprite.h"
#include "engine/CSurfaceSprite.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "platform/headless/Headless.h"
#include "tools/sample/GallerySample.h"
#include "tools/showcase/Showcase.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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
                 "--path         the pointer follows a fixed path instead of the mouse (headless: unless\n"
                 "               TV4_INPUT_SCRIPT names an input script to play)\n");
    return 2;
}

// Draw orders; the flag over the ships has one of the small negative orders,
// which compare above every other.
constexpr uint32_t kOrderBackground = 0;
constexpr uint32_t kOrderMap = 100;
constexpr uint32_t kOrderPictures = 200;
constexpr uint32_t kOrderShips = 300;
constexpr uint32_t kOrderSolids = 400;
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

// A texture of a sample picture, transparent where it has the colour of its
// top-left pixel, that is its own quad.
class TexturedQuad : public CQuadTextureSprite {
public:
    bool Load(int entry)
    {
        if (!LoadBitmapEntry(sample::kGalleryArchive, entry, 0))
            return false;
        SetColourKey(uint32_t(ReadPixel(POINT{0, 0}, kNoColour)));
        return LoadDeviceCopy() != 0;
    }
};

constexpr double kPi = 3.14159265358979323846;

POINT Around(POINT centre, double radius, double degrees)
{
    double a = degrees * kPi / 180;
    return POINT{centre.x + int(std::lround(radius * std::cos(a))), centre.y + int(std::lround(radius * std::sin(a)))};
}

// What the input has done so far.
struct Controls {
    POINT compassAt{112, 200};
    int wheelTurn = 0; // degrees
    int gauge = 30;    // 0 to 100
};

struct Scene {
    Picture harbour, island, compass, flag, topFlag, shipEast, shipWest, panel;
    TexturedQuad turning;
    CTexture flagTexture;
    CSquareSolidSprite gaugeBack, gaugeBar;
    CQuadSolidSprite shade;
    CSolidLineSprite route, rim, spokes, horizon, mast;
    Controls controls;

    bool Load()
    {
        using namespace sample;
        return harbour.Load(kGalleryHarbour, kGalleryHarbour, 0, false) &&
               island.Load(kGalleryIsland, kGalleryMapPalette, 0, false) &&
               compass.Load(kGalleryCompass, -1, 0, true) && flag.Load(kGalleryFlag, -1, 0, false) &&
               topFlag.Load(kGalleryFlag, -1, 0, false) && shipEast.Load(kGalleryShip, kGalleryShip, 0, true) &&
               shipWest.Load(kGalleryShip, kGalleryShip, 1, true) && panel.Load(kGalleryIsland, kGalleryMapPalette, 0, false) &&
               turning.Load(kGalleryCompass) && flagTexture.LoadBitmapEntry(kGalleryArchive, kGalleryFlag, 0);
    }

    // The lines and quads of the 3D device.
    void ShowSolids()
    {
        // A route over the island map, a straight horizon and a mast: lines
        // along one row or column are drawn too.
        const POINT routePoints[] = {{470, 460}, {500, 420}, {540, 430}, {560, 392}, {610, 380}, {620, 352}};
        route.Show(routePoints, 6, kOrderSolids, 0xFFFF3030);
        const POINT horizonPoints[] = {{0, 270}, {639, 270}};
        horizon.Show(horizonPoints, 2, kOrderSolids, 0xFFE0E0FF);
        const POINT mastPoints[] = {{620, 120}, {620, 260}};
        mast.Show(mastPoints, 2, kOrderSolids, 0xFFFFFF80);
        gaugeBack.Show(RECT{16, 440, 218, 456}, nullptr, kOrderSolids, nullptr, 64);
        // A slanted half of the flag, darkened.
        RECT half{0, 0, 48, 64};
        const POINT shadeCorners[] = {{420, 60}, {500, 80}, {490, 150}, {410, 120}};
        shade.Show(shadeCorners, &flagTexture, kOrderSolids, &half, 160);
    }

    // The compass turning where it was dragged, the ship's wheel, the gauge.
    void StepSolids(int f)
    {
        POINT corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = Around(controls.compassAt, 60, f * 4 + 45 + i * 90);
        if (f == 0)
            turning.Show(corners, kOrderSolids + 20, nullptr, GreyColour(255));
        else
            turning.SetPoints(corners);

        POINT centre{540, 200};
        std::vector<POINT> circle;
        for (int i = 0; i <= 32; ++i)
            circle.push_back(Around(centre, 44, i * 360.0 / 32));
        rim.Show(circle.data(), int(circle.size()), kOrderSolids + 10, 0xFFC08040);
        std::vector<POINT> spoke;
        for (int i = 0; i < 4; ++i) {
            double a = controls.wheelTurn + f * 2 + i * 45;
            spoke.push_back(Around(centre, 56, a));
            spoke.push_back(Around(centre, 56, a + 180));
            spoke.push_back(centre);
        }
        spokes.Show(spoke.data(), int(spoke.size()), kOrderSolids + 11, 0xFFFFD080);

        RECT bar{17, 441, 17 + controls.gauge * 2, 455};
        if (controls.gauge == 0)
            gaugeBar.Hide();
        else if (f == 0 || !gaugeBar.IsShown())
            gaugeBar.Show(bar, nullptr, kOrderSolids + 1, nullptr, 200);
        else
            gaugeBar.SetRect(bar);
    }

    // The input of this frame.
    void Control()
    {
        if (g_inputManager.IsPrimaryDown())
            controls.compassAt = g_inputManager.GetMousePosition();
        controls.wheelTurn += g_inputManager.GetWheelNotches() * 15;
        uint32_t now = g_inputManager.GetButtons(1);
        if (now & (InputMask(kInputRight) | InputMask(kInputRightArrow)))
            controls.wheelTurn += 6;
        if (now & (InputMask(kInputLeft) | InputMask(kInputLeftArrow)))
            controls.wheelTurn -= 6;
        // Once a press: held down it counts once.
        uint32_t word = g_inputManager.GetButtons(0);
        if ((word & InputMask(kInputDecide)) && !m_decideHeld)
            controls.gauge = (controls.gauge + 10) % 110;
        m_decideHeld = (now & InputMask(kInputDecide)) != 0;
        if (word & InputMask(kInputCancel))
            controls.gauge = 0;
    }
    bool m_decideHeld = false;

    void ShowAll()
    {
        harbour.Show(RECT{0, 0, 0, 0}, kOrderBackground, nullptr);
        island.ShowAt(466, 348, kOrderMap);
        compass.ShowAt(16, 16, kOrderPictures);
        flag.ShowAt(520, 24, kOrderPictures);
        topFlag.ShowAt(300, 296, kOrderOnTop);
        ShowSolids();
        shipEast.ShowAt(-64, 286, kOrderShips);
        shipWest.ShowAt(640, 360, kOrderShips + 10);
    }

    // What moves in frame f. The 3D sprites wait while the layer is pushed
    // over them.
    void Step(int f)
    {
        if (f < kPushFrame || f >= kPopFrame)
            StepSolids(f);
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
    ShowcaseOptions options;
    bool path = false;
    for (int i = 1; i < argc; ++i) {
        int taken = ParseShowcaseOption(argc, argv, &i, &options);
        if (taken < 0)
            return Usage();
        if (taken)
            continue;
        std::string a = argv[i];
        if (a == "--full-redraw")
            options.fullRedraw = true;
        else if (a == "--path")
            path = true;
        else
            return Usage();
    }
    if (options.headless && !options.frames)
        options.frames = 90;
    const int frames = options.frames;
    const bool fullRedraw = options.fullRedraw;
    if (!StartShowcase("tv4-gallery", options))
        return 1;
    // Headless, the pointer has a path to follow unless a script moves it.
    if (options.headless && !plat::headless::GetInput()->HasScript())
        path = true;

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
                // One frame of input, as the frame pump takes it.
                g_inputManager.Poll();
                if (path)
                    g_inputManager.SetMousePosition(PathAt(f));
                scene.Control();
                scene.Step(f);
                if (!g_displayManager.UpdateFrame()) {
                    std::fprintf(stderr, "tv4-gallery: frame %d was not shown\n", f);
                    status = 1;
                    break;
                }
                ++shown;
                // About 30 frames a second, as the game runs.
                WaitForNextFrame(&next);
            }
            std::printf("%d frames, %s, %d per second\n", shown, fullRedraw ? "full redraw" : "dirty rectangles",
                        g_displayManager.GetFrameRate());
        }
    }
    StopShowcase();
    return status;
}
