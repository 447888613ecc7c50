// tv4-seaview: the sea view around any place of the Earth, before the ocean
// scene exists: the camera's projection, the drifting sea and the land of
// World.dat with the markers of towns and villages, drawn by the 3D device
// or as the pseudo-3D picture. The fleet sails on its heading; the direction
// keys turn it and change its speed, a click on the sea steers towards the
// spot. Headless, every frame can be written as a PNG file, and an input
// script (TV4_INPUT_SCRIPT) plays the input.
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "engine/CSurfaceSprite.h"
#include "game/CGameWorldHost.h"
#include "game/CTv4Game.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "sea/C3DMapData.h"
#include "sea/CMapFlatSprite.h"
#include "sea/CMapSolidSprite.h"
#include "tools/geo/GeoSource.h"
#include "tools/showcase/Showcase.h"
#include "world/CDllManager.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/COceanMapData.h"
#include "world/CTownElement.h"
#include "world/CVillageElement.h"
#include "world/Hero.h"
#include "world/WorldAnswers.h"
#include "world/math/SAngle.h"
#include "world/save/SSystemData.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <strings.h>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tv4-seaview [--data DIR] [--headless] [--frames N] [--capture DIR] [--fullscreen]\n"
                 "                   [--at LAT,LON | --town NAME] [--3d 0|1] [--mode 0|1|2] [--tilt T]\n"
                 "                   [--heading DEG] [--speed UNITS] [--haze 0|1|2] [--unvisited]\n"
                 "Shows the sea view around a place of the Earth with the data in DIR (World.dat, Chip.tv4,\n"
                 "the world data libraries; default: the program's folder).\n"
                 "--at LAT,LON   degrees, north and east positive (default: off Lisbon, 38.6,-9.6)\n"
                 "--town NAME    beside a port of the sample world, by its English name\n"
                 "--3d 0|1       the 3D picture or the pseudo-3D one (default: the 3dRendering setting)\n"
                 "--mode M       graphics mode: 0 quality first, 1 normal, 2 speed first (default 0)\n"
                 "--tilt T       the camera raised by T steps, 0-17 (default 0)\n"
                 "--heading DEG  the fleet's heading, 0 north, clockwise (default 0)\n"
                 "--speed UNITS  map units a frame (default 1; 0 lies still)\n"
                 "--haze K       the rows' haze: 0 light, 1 dark, 2 red (default 0)\n"
                 "--unvisited    no town or village markers\n"
                 "--frames N     stop after N frames (headless: 60 by default; in a window: when closed)\n"
                 "--capture DIR  write every frame shown as DIR/frame0000.png, frame0001.png, ...\n");
    return 2;
}

// The sea view's rectangle on the ocean screen.
constexpr RECT kView{16, 32, 480, 464};

struct Options {
    double latitude = 38.6, longitude = -9.6;
    int rendering3D = -1;
    int mode = 0;
    int tilt = 0;
    double heading = 0;
    double speed = 1;
    int haze = 0;
    bool visited = true;
};

bool ParseNumber(const char* text, double low, double high, double* out)
{
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (!*text || *end || !(v >= low && v <= high))
        return false;
    *out = v;
    return true;
}

bool ParseOption(int argc, char** argv, int* i, Options* o)
{
    std::string a = argv[*i];
    bool hasValue = *i + 1 < argc;
    double v = 0;
    if (a == "--unvisited") {
        o->visited = false;
        return true;
    }
    if (!hasValue)
        return false;
    const char* value = argv[++*i];
    if (a == "--at") {
        const char* comma = std::strchr(value, ',');
        if (!comma)
            return false;
        std::string lat(value, comma);
        return ParseNumber(lat.c_str(), -90, 90, &o->latitude) && ParseNumber(comma + 1, -180, 180, &o->longitude);
    }
    if (a == "--town") {
        for (int t = 0; t < kTownCount; ++t)
            if (strcasecmp(geo::g_townSites[t].englishName, value) == 0) {
                o->latitude = geo::g_townSites[t].latitude;
                o->longitude = geo::g_townSites[t].longitude;
                return true;
            }
        std::fprintf(stderr, "tv4-seaview: no town named %s\n", value);
        return false;
    }
    if (a == "--3d" && ParseNumber(value, 0, 1, &v))
        return o->rendering3D = int(v), true;
    if (a == "--mode" && ParseNumber(value, 0, 2, &v))
        return o->mode = int(v), true;
    if (a == "--tilt" && ParseNumber(value, 0, 17, &v))
        return o->tilt = int(v), true;
    if (a == "--heading" && ParseNumber(value, -360, 360, &v))
        return o->heading = v, true;
    if (a == "--speed" && ParseNumber(value, 0, 64, &v))
        return o->speed = v, true;
    if (a == "--haze" && ParseNumber(value, 0, 2, &v))
        return o->haze = int(v), true;
    return false;
}

// The game's own host, as if the ocean scene ran; the new game's messages
// are not shown.
struct SQuietHost : CGameWorldHost {
    int GetSceneKind() const override { return kOceanScene; }
    void ShowMessageById(int) const override {}
};
const SQuietHost s_host;

// The sky above the horizon: a plain gradient, until the sky of the ocean
// scene exists.
class Sky : public CSurfaceSprite {
public:
    bool Make()
    {
        if (!Create(SIZE{kView.right - kView.left, kView.bottom - kView.top}))
            return false;
        for (int y = 0; y < GetHeight(); ++y) {
            int t = std::min(255, y * 255 / 160);
            RECT row{0, y, GetWidth(), y + 1};
            FillRect(&row, MakePixel(MakeColourRef(uint8_t(96 + t / 3), uint8_t(150 + t / 4), uint8_t(214 + t / 8))));
        }
        return true;
    }
};

// The fleet on its way: a fine position so that slow speeds still move.
struct Voyage {
    double x = 0, y = 0;
    double heading = 0; // degrees
    double speed = 1;

    void Step(CFleet* fleet)
    {
        double a = heading * 3.14159265358979323846 / 180;
        x += std::sin(a) * speed;
        y -= std::cos(a) * speed;
        x = std::fmod(x, double(kWorldWidth));
        if (x < 0)
            x += kWorldWidth;
        y = std::clamp(y, 0.0, double(kWorldHeight - 1));
        fleet->m_position = SWorldPos{int32_t(x), int32_t(y)};
    }
};

} // namespace

int main(int argc, char** argv)
{
    ShowcaseOptions showcase;
    Options options;
    for (int i = 1; i < argc; ++i) {
        int taken = ParseShowcaseOption(argc, argv, &i, &showcase);
        if (taken < 0)
            return Usage();
        if (!taken && !ParseOption(argc, argv, &i, &options))
            return Usage();
    }
    if (showcase.headless && !showcase.frames)
        showcase.frames = 60;
    if (!StartShowcase("tv4-seaview", showcase))
        return 1;

    int status = 0;
    {
        // A new game of the first protagonist: the towns, villages and the
        // climate of the sample world.
        InstallWorldAnswers();
        InstallWorldHost(&s_host);
        if (!HasFixedDataOpener())
            SetFixedDataOpener(CDllManager::OpenForProtagonist);
        COceanMapData grid;
        CFleet* fleet = nullptr;
        if (!g_game.StartNewGame(SGameSeed{0, 0}) || !(fleet = GetFleetElement()->GetFleet(GetHero()))) {
            std::fprintf(stderr, "tv4-seaview: the world data libraries in %s cannot be read\n",
                         plat::GetProgramFolder().c_str());
            status = 1;
        } else if (!grid.Load()) {
            std::fprintf(stderr, "tv4-seaview: World.dat in %s is missing or damaged\n",
                         plat::GetProgramFolder().c_str());
            status = 1;
        }
        if (status == 0) {
            for (int t = 0; t < kTownCount; ++t)
                if (CTown* town = GetTownElement()->GetTown(t))
                    town->SetVisited(options.visited);
            for (int v = 0; v < kVillageCount; ++v)
                if (CVillage* village = GetVillageElement()->GetVillage(v))
                    village->SetDiscovered(options.visited);
            g_systemData.SetGraphicsMode(options.mode);
            if (options.rendering3D >= 0)
                g_environment.rendering3D = options.rendering3D;

            Voyage voyage;
            SWorldPos start = geo::FromLatLong(options.latitude, options.longitude);
            voyage.x = start.x;
            voyage.y = start.y;
            voyage.heading = options.heading;
            voyage.speed = options.speed;
            voyage.Step(fleet);

            C3DMapData projection(kView);
            Sky sky;
            std::unique_ptr<CMapSolidSprite> solid;
            std::unique_ptr<CMapFlatSprite> flat;
            bool made = projection.Build(options.tilt) && projection.SetShading(options.haze) && sky.Make();
            if (made && g_environment.rendering3D) {
                solid = std::make_unique<CMapSolidSprite>(&projection);
                made = solid->Create(kView, &grid);
            } else if (made) {
                flat = std::make_unique<CMapFlatSprite>(&projection);
                made = flat->Create(kView, &grid);
            }
            if (!made) {
                std::fprintf(stderr, "tv4-seaview: the sea view cannot be made (Chip.tv4 in %s?)\n",
                             plat::GetProgramFolder().c_str());
                status = 1;
            } else {
                sky.Show(kView, 1, nullptr);
                uint32_t next = plat::GetTicks();
                int shown = 0;
                for (int f = 0; !showcase.frames || f < showcase.frames; ++f) {
                    if (!g_mainWindow.PumpEvents())
                        break;
                    g_inputManager.Poll();
                    uint32_t held = g_inputManager.GetButtons(1);
                    if (held & (InputMask(kInputLeft) | InputMask(kInputLeftArrow)))
                        voyage.heading -= 3;
                    if (held & (InputMask(kInputRight) | InputMask(kInputRightArrow)))
                        voyage.heading += 3;
                    if (held & InputMask(kInputUp))
                        voyage.speed = std::min(voyage.speed + 0.25, 64.0);
                    if (held & InputMask(kInputDown))
                        voyage.speed = std::max(voyage.speed - 0.25, 0.0);
                    // A click on the sea: the course towards it.
                    if (g_inputManager.GetButtons(0) & InputMask(kInputDecide)) {
                        POINT p = g_inputManager.GetMousePosition();
                        if (projection.ScreenToSquareInt(&p) && !(p.x == 128 && p.y == 192))
                            voyage.heading = std::atan2(double(p.x - 128), double(192 - p.y)) * 180 /
                                             3.14159265358979323846;
                    }
                    voyage.Step(fleet);
                    if (solid)
                        solid->Compose();
                    else
                        flat->Compose();
                    if (!g_displayManager.UpdateFrame()) {
                        std::fprintf(stderr, "tv4-seaview: frame %d was not shown\n", f);
                        status = 1;
                        break;
                    }
                    ++shown;
                    WaitForNextFrame(&next);
                }
                SLatLong at = GetLatLong(fleet->GetPosition());
                std::printf("%d frames, %s, mode %d, fleet at (%d, %d), %d%s %d%s\n", shown,
                            solid ? "3D" : "pseudo-3D", options.mode, fleet->GetPosition().x,
                            fleet->GetPosition().y, std::abs(at.latitude), at.latitude > 0 ? "S" : "N",
                            std::abs(at.longitude), at.longitude > 0 ? "E" : "W");
                sky.Hide();
            }
        }
    }
    StopShowcase();
    return status;
}
