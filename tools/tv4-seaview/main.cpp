// tv4-seaview: the sea view around any place of the Earth, before the ocean
// scene exists: the camera's projection, the drifting sea and the land of
// World.dat with the markers of towns and villages, drawn by the 3D device
// or as the pseudo-3D picture; the sky of the weather, the clouds, the
// weather of a sea incident, the search circle, and a flotilla of ships of
// every type about the flagship, in a battle if asked. The fleet sails on
// its heading; the direction keys turn it and change its speed, a click on
// the sea steers towards the spot. Headless, every frame can be written as
// a PNG file, and an input script (TV4_INPUT_SCRIPT) plays the input.
#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "engine/Random.h"
#include "game/CGameWorldHost.h"
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"
#include "game/CTv4Game.h"
#include "platform/Driver.h"
#include "platform/ProgramFolder.h"
#include "tools/geo/GeoSource.h"
#include "tools/showcase/Showcase.h"
#include "tools/tv4-seaview/SeaViewStage.h"
#include "ui/CScreenEffect.h"
#include "world/CDllManager.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/COceanMapData.h"
#include "world/CTownElement.h"
#include "world/CVillageElement.h"
#include "world/CWorldData.h"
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

// Goes to stderr, so standard output keeps just the closing summary line. The result 2 lets main
// end with return Usage() and tells a wrong command line apart from a run that failed, which gives
// 1.
int Usage()
{
    std::fprintf(stderr,
                 "usage: tv4-seaview [--data DIR] [--headless] [--frames N] [--capture DIR] [--fullscreen]\n"
                 "                   [--at LAT,LON | --town NAME] [--3d 0|1] [--mode 0|1|2] [--tilt T] [--raise]\n"
                 "                   [--heading DEG] [--speed UNITS] [--unvisited] [--weather K] [--change F,K]\n"
                 "                   [--incident N] [--ships N] [--battle] [--search R]\n"
                 "Shows the sea view around a place of the Earth with the data in DIR (World.dat, Chip.tv4,\n"
                 "Sky.tv4, Weather.tv4, ship.tv4, the world data libraries; default: the program's folder).\n"
                 "--at LAT,LON   degrees, north and east positive (default: off Lisbon, 38.6,-9.6)\n"
                 "--town NAME    beside a port of the sample world, by its English name\n"
                 "--3d 0|1       the 3D picture or the pseudo-3D one (default: the 3dRendering setting)\n"
                 "--mode M       graphics mode: 0 quality first, 1 normal, 2 speed first (default 0)\n"
                 "--tilt T       the camera raised by T steps, 0-17 (default 0)\n"
                 "--raise        the camera rises over the first 18 frames and the aurora shows, as when one begins\n"
                 "--heading DEG  the fleet's heading, 0 north, clockwise (default 0)\n"
                 "--speed UNITS  map units a frame (default 1; 0 lies still)\n"
                 "--unvisited    no town or village markers\n"
                 "--weather K    the weather kind 0-12, which the sky shows (default 0)\n"
                 "--change F,K   at frame F the weather becomes K, and the sky fades over\n"
                 "--incident N   the fleet's sea incident 0-25: 2 storm, 3 blizzard, 4 rain, 5 snow, 6 lightning,\n"
                 "               7 fog, 8 aurora, 12 dolphins, 14 mermaid, 15-19 foam, whirlwind, maelstrom, reef, ice\n"
                 "--ships N      N mobile ships: the flagship and N - 1 of other types about it, 0-20 (default 1)\n"
                 "--battle       the ships fight: flags, guns, shells, damage\n"
                 "--search R     the search circle of R map units about the fleet\n"
                 "--frames N     stop after N frames (headless: 60 by default; in a window: when closed)\n"
                 "--capture DIR  write every frame shown as DIR/frame0000.png, frame0001.png, ...\n");
    return 2;
}

// The loop hands its frame number to SetTilt as the tilt, so 18 frames run through tilts 0 to 17,
// the same range that --tilt accepts. Change the two together.
constexpr int kRaiseFrames = 18;

// Some defaults mean "not asked for": rendering3D -1 leaves the environment's setting alone,
// changeFrame -1 never equals a frame number because frames count from 0, and search 0 draws no
// circle.
struct Options {
    double latitude = 38.6, longitude = -9.6;
    int rendering3D = -1;
    int mode = 0;
    int tilt = 0;
    bool raise = false;
    double heading = 0;
    double speed = 1;
    bool visited = true;
    int weather = 0;
    int changeFrame = -1, changeWeather = 0;
    int incident = kNoIncident;
    int ships = 1;
    bool battle = false;
    int search = 0;
};

// Takes the text only as a whole and writes *out only on success, so a caller's default survives a
// bad value.
bool ParseNumber(const char* text, double low, double high, double* out)
{
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // Empty text needs its own test, since strtod then stops at the terminator and *end alone
    // would look fine; "12x" is caught by *end. The range test is negated so that "nan", for which
    // both comparisons are false, is refused too.
    if (!*text || *end || !(v >= low && v <= high))
        return false;
    *out = v;
    return true;
}

// "A,B" as two numbers within their ranges.
bool ParsePair(const char* text, double lowA, double highA, double lowB, double highB, double* a, double* b)
{
    // Splits at the first comma. A further one stays in the second part, where ParseNumber stops
    // at it and refuses the text, so "1,2,3" fails.
    const char* comma = std::strchr(text, ',');
    if (!comma)
        return false;
    std::string first(text, comma);
    // The first number is already stored when the second is refused. That does no harm here,
    // because a false result makes main leave with the usage text.
    return ParseNumber(first.c_str(), lowA, highA, a) && ParseNumber(comma + 1, lowB, highB, b);
}

// Reads one option at argv[*i] and leaves *i on the last argument it used, so that main's own ++i
// reaches the next option. False means unknown, without its value or out of range.
bool ParseOption(int argc, char** argv, int* i, Options* o)
{
    std::string a = argv[*i];
    bool hasValue = *i + 1 < argc;
    double v = 0, w = 0;
    // The comma operator matters: the assignment alone would return false here and be taken for a
    // bad option. The same form below keeps a value of 0 from counting as failure.
    if (a == "--unvisited")
        return o->visited = false, true;
    if (a == "--raise")
        return o->raise = true, true;
    if (a == "--battle")
        return o->battle = true, true;
    if (!hasValue)
        return false;
    // Steps onto the value before the name is known. An unknown name also uses up an argument, but
    // the false at the end stops the program anyway.
    const char* value = argv[++*i];
    if (a == "--at")
        return ParsePair(value, -90, 90, -180, 180, &o->latitude, &o->longitude);
    if (a == "--town") {
        // Compares without regard to case and takes the first match. The town's coordinates
        // replace the latitude and longitude, so of --at and --town the later one on the command
        // line wins.
        for (int t = 0; t < kTownCount; ++t)
            if (strcasecmp(geo::g_townSites[t].englishName, value) == 0) {
                o->latitude = geo::g_townSites[t].latitude;
                o->longitude = geo::g_townSites[t].longitude;
                return true;
            }
        std::fprintf(stderr, "tv4-seaview: no town named %s\n", value);
        return false;
    }
    // A value out of range fails this test, matches none of the names below and ends at the final
    // return false. Fractions pass the range test and are cut by int(): 0.5 gives 0.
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
    if (a == "--weather" && ParseNumber(value, 0, kWeatherKindCount - 1, &v))
        return o->weather = int(v), true;
    // Both numbers go through v and w, so the options change only when the whole pair is good:
    // "30,4" sets frame 30 and weather 4. The limit of 1e6 keeps the frame well within an int.
    if (a == "--change" && ParsePair(value, 0, 1e6, 0, kWeatherKindCount - 1, &v, &w))
        return o->changeFrame = int(v), o->changeWeather = int(w), true;
    if (a == "--incident" && ParseNumber(value, 0, kIncidentLast, &v))
        return o->incident = int(v), true;
    // 0 is allowed and means no flotilla at all: main then skips both Place and Step.
    if (a == "--ships" && ParseNumber(value, 0, Flotilla::kMaxShips, &v))
        return o->ships = int(v), true;
    if (a == "--search" && ParseNumber(value, 1, 400, &v))
        return o->search = int(v), true;
    return false;
}

// The game's own host, as if the ocean scene ran; the new game's messages
// are not shown.
struct SQuietHost : CGameWorldHost {
    int GetSceneKind() const override { return kOceanScene; }
    void ShowMessageById(int) const override {}
};
// At namespace scope because InstallWorldHost gets its address, which must stay valid while the
// world may still call it.
const SQuietHost s_host;

// The fleet on its way: a fine position so that slow speeds still move.
struct Voyage {
    // In map units, x growing east and y south. The fraction is kept here because the fleet's own
    // position holds whole units.
    double x = 0, y = 0;
    double heading = 0; // degrees
    double speed = 1;

    // The step taken, in fine units.
    POINT Step(CFleet* fleet)
    {
        // Heading 0 is north and y grows south, hence the sine for x and the negative cosine for
        // y. Heading 90 at speed 1 gives dx 1 and dy about 0; heading 180 gives dy 1.
        double a = heading * 3.14159265358979323846 / 180;
        double dx = std::sin(a) * speed, dy = -std::cos(a) * speed;
        // The world ends at its top and bottom rows but is closed east to west, so y is clamped
        // while x wraps.
        double y1 = std::clamp(y + dy, 0.0, double(kWorldHeight - 1));
        // Taken from the clamped y, so a fleet held at the edge reports no movement north or
        // south. The x part comes from dx before wrapping, so crossing the seam remains a small
        // step and does not throw the sky or the wakes across the world.
        POINT fine{int32_t(std::lround(dx * kFineScale)), int32_t(std::lround((y1 - y) * kFineScale))};
        // fmod keeps the sign of its first argument, so a step west over the seam comes out
        // negative: x 0.5 and dx -1 give -0.5, which the next lines turn into kWorldWidth - 0.5.
        x = std::fmod(x + dx, double(kWorldWidth));
        if (x < 0)
            x += kWorldWidth;
        y = y1;
        // Cuts off the fraction, which stays in x and y. At speed 0.25 due east the fleet's
        // position changes on every fourth step.
        fleet->m_position = SWorldPos{int32_t(x), int32_t(y)};
        return fine;
    }
    SWorldPos Fine() const { return SWorldPos{int32_t(x * kFineScale), int32_t(y * kFineScale)}; }
};

// Drifting objects of an incident that has them, ahead of the fleet.
void PlaceDriftingObjects(const Voyage& voyage, int incident)
{
    // Dolphins, the mermaid and the incidents from foam to iceberg leave objects in the water;
    // this test relies on that last group being consecutive numbers.
    const bool drifts = incident == kIncidentDolphins || incident == kIncidentMermaid ||
                        (incident >= kIncidentFoam && incident <= kIncidentIceberg);
    CMobileShipElement* ships = GetMobileShipElement();
    // Cleared before the early return, so an incident without objects leaves none marked.
    ships->driftMask = 0;
    if (!drifts)
        return;
    // Map units east and south of the fleet. They do not turn with the heading, so they lie ahead
    // only while it sails roughly north.
    const SWorldPos offsets[3] = {{10, -40}, {-56, -70}, {64, -24}};
    for (int i = 0; i < 3; ++i) {
        ships->drifting[i] = voyage.Fine().OffsetFine(SWorldPos{offsets[i].x * kFineScale, offsets[i].y * kFineScale});
        // Bit i marks drifting[i] as filled; after the three rounds the mask is 7.
        ships->driftMask |= uint8_t(1 << i);
    }
}

} // namespace

int main(int argc, char** argv)
{
    ShowcaseOptions showcase;
    Options options;
    for (int i = 1; i < argc; ++i) {
        // A negative result is a bad shared option, zero one that is not shared, and anything else
        // one already dealt with. Only the zero case goes on to ParseOption.
        int taken = ParseShowcaseOption(argc, argv, &i, &showcase);
        if (taken < 0)
            return Usage();
        if (!taken && !ParseOption(argc, argv, &i, &options))
            return Usage();
    }
    // Zero frames means no limit in the loop below, and a headless run has no window for the user
    // to close.
    if (showcase.headless && !showcase.frames)
        showcase.frames = 60;
    if (!StartShowcase("tv4-seaview", showcase))
        return 1;

    // From here failures set status instead of returning, so that StopShowcase is reached in each
    // case. The block makes the grid go before that call.
    int status = 0;
    {
        // A new game of the first protagonist: the towns, villages and the
        // climate of the sample world.
        InstallWorldAnswers();
        InstallWorldHost(&s_host);
        InstallSystemSoundHost();
        // An opener that is already installed is kept. One has to be in place before StartNewGame,
        // which builds the world from the data it opens.
        if (!HasFixedDataOpener())
            SetFixedDataOpener(CDllManager::OpenForProtagonist);
        // The stage is given this grid's address, so the grid must outlive it.
        COceanMapData grid;
        CFleet* fleet = nullptr;
        // The order counts: the hero's fleet is looked up only once the new game has been set up,
        // and fleet is certain to be non-null wherever status is still 0.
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
            // Thunder and the battle's numbers, when their data are there.
            g_soundManager.Initialize("TV4FV");
            g_screenEffect.Load();

            // The same clouds and swell for the same command line.
            SeedRandom(1);
            Voyage voyage;
            SWorldPos start = geo::FromLatLong(options.latitude, options.longitude);
            voyage.x = start.x;
            voyage.y = start.y;
            voyage.heading = options.heading;
            voyage.speed = options.speed;
            // Puts the fleet at its start before the drifting objects, the flotilla and the view
            // are made. The step returned is dropped, as there is no sky or wake to move yet; at a
            // speed above 0 the fleet is already one step along.
            voyage.Step(fleet);
            GetWorld()->weather = uint8_t(options.weather);
            if (options.incident != kNoIncident)
                GetFleetElement()->GetPlayerFleetData()->SetIncident(options.incident);
            // Called without an incident too, since it also clears the mask. It needs the voyage's
            // position, so it comes after the step above.
            PlaceDriftingObjects(voyage, options.incident);

            Flotilla flotilla;
            // Held by pointer so that it can be destroyed by hand further down, ahead of the
            // effects and sound.
            auto stage = std::make_unique<SeaViewStage>();
            // With --raise the view starts at tilt 0 and the loop lifts it, so --tilt has no
            // effect then. Ships are placed only if the view was made.
            bool made = stage->Create(&grid, g_environment.rendering3D, options.raise ? 0 : options.tilt) &&
                        (options.ships == 0 || flotilla.Place(options.ships, options.battle));
            if (!made) {
                std::fprintf(stderr, "tv4-seaview: the sea view cannot be made (its pictures in %s?)\n",
                             plat::GetProgramFolder().c_str());
                status = 1;
            } else {
                if (options.raise)
                    stage->GetSky().SetAurora(1);
                if (options.search)
                    stage->ShowSearchCircle(options.search);
                uint32_t next = plat::GetTicks();
                // Counts frames that were really shown; it falls behind the loop's limit when the
                // window closes early or a frame fails.
                int shown = 0;
                for (int f = 0; !showcase.frames || f < showcase.frames; ++f) {
                    // A closed window is a normal end and leaves status at 0.
                    if (!g_mainWindow.PumpEvents())
                        break;
                    g_inputManager.Poll();
                    uint32_t held = g_inputManager.GetButtons(1);
                    // A held key turns the fleet 3 degrees a frame, a full circle in 120 frames.
                    // The heading may pass 360 or fall below 0, which the sine and cosine in Step
                    // accept.
                    if (held & (InputMask(kInputLeft) | InputMask(kInputLeftArrow)))
                        voyage.heading -= 3;
                    if (held & (InputMask(kInputRight) | InputMask(kInputRightArrow)))
                        voyage.heading += 3;
                    // Speed stays within 0 to 64, the range of --speed. From the default 1,
                    // holding down for four frames stops the fleet.
                    if (held & InputMask(kInputUp))
                        voyage.speed = std::min(voyage.speed + 0.25, 64.0);
                    if (held & InputMask(kInputDown))
                        voyage.speed = std::max(voyage.speed - 0.25, 0.0);
                    // A click on the sea: the course towards it.
                    if (g_inputManager.GetButtons(0) & InputMask(kInputDecide)) {
                        POINT p = g_inputManager.GetMousePosition();
                        // The call turns p from a screen point into a map square, with the course
                        // measured from (128, 192). That spot itself is left out, because atan2(0,
                        // 0) would swing the fleet to north. A click at (138, 182) gives atan2(10,
                        // 10), 45 degrees or north-east.
                        if (stage->GetProjection().ScreenToSquareInt(&p) && !(p.x == 128 && p.y == 192))
                            voyage.heading = std::atan2(double(p.x - 128), double(192 - p.y)) * 180 /
                                             3.14159265358979323846;
                    }
                    if (f == options.changeFrame)
                        GetWorld()->weather = uint8_t(options.changeWeather);
                    if (options.raise && f < kRaiseFrames)
                        stage->SetTilt(f);
                    // The order within a frame: input and weather first, then the move, then the
                    // sky and ships that follow it, and last the update that draws them. Updating
                    // earlier would show ships and sky a frame behind the fleet.
                    POINT step = voyage.Step(fleet);
                    stage->ScrollSky(step.x);
                    if (options.ships > 0)
                        flotilla.Step(voyage.Fine(), step, stage->GetShips());
                    stage->Update();
                    // Unlike a closed window this is a failure, but it only leaves the loop, so
                    // the summary is printed and everything released.
                    if (!g_displayManager.UpdateFrame()) {
                        std::fprintf(stderr, "tv4-seaview: frame %d was not shown\n", f);
                        status = 1;
                        break;
                    }
                    ++GetWorld()->stepCount;
                    ++shown;
                    WaitForNextFrame(&next);
                }
                // The letters show the sign: a latitude above 0 is printed as S, the reverse of
                // --at, where north is positive. Hence the absolute values.
                SLatLong at = GetLatLong(fleet->GetPosition());
                std::printf("%d frames, %s, mode %d, fleet at (%d, %d), %d%s %d%s\n", shown,
                            g_environment.rendering3D ? "3D" : "pseudo-3D", options.mode, fleet->GetPosition().x,
                            fleet->GetPosition().y, std::abs(at.latitude), at.latitude > 0 ? "S" : "N",
                            std::abs(at.longitude), at.longitude > 0 ? "E" : "W");
            }
            // The view goes first, while the grid, the screen effects and the sound manager still
            // exist.
            stage.reset();
            g_screenEffect.Release();
            g_soundManager.Terminate();
        }
    }
    StopShowcase();
    return status;
}
