// Any bytes as an event script (an entry of the hero's script archive, in a
// scratch folder), run by the interpreter through a run of the events on a
// new game of the sample world with a small event file (messages,
// conditions, updates), so the event screen is open round it: messages and menus over the headless display end
// by the clicks and keys of a fixed input, and the game quits after a few
// hundred frames, which ends every loop. No command may read outside the
// script, the record's state keeps its fields, and the event screen closes
// whole. Days that pass are held to a few, so that inputs stay cheap.
#include "engine/CDisplayManager.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "game/CEvent.h"
#include "game/SEventUpdateData.h"
#include "platform/Driver.h"
#include "platform/headless/Headless.h"
#include "tests/fuzz/FuzzServices.h"
#include "tests/game/ScriptedMiniGames.h"
#include "tools/datakit/EventFileCompiler.h"
#include "tools/datakit/Lw2Writer.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/CFixedDataSource.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SGameSeed.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kFrameLimit = 300;
constexpr uint32_t kDaysPass = 5;
int g_frames = 0;

int CountFrame()
{
    if (++g_frames > kFrameLimit)
        g_gameState = kGameQuit;
    return 1;
}


const char kEvents[] = "trigger arrive\n place 255 town\n high 1\n low 1\n allof 3\nexec 1 archive 0\n"
                       "message 0 person 0 0 \"안녕하시오．%s\"\nmessage 1 post 17 3 \"FAPAIC\"\n"
                       "condition 0 flag 3\ncondition 1 250\nupdate 0 set 3\nupdate 1 give 5\n";

std::vector<uint8_t> CompiledEvents()
{
    datakit::Bytes bytes;
    if (!datakit::CompileEventFile(kEvents, bytes, nullptr))
        std::abort();
    return bytes;
}

// Whoever can reach a days-pass word inline is given a few days only.
void HoldDaysPass(std::vector<uint8_t>& script)
{
    for (size_t i = 0; i + 8 <= script.size(); ++i) {
        if (!(script[i] == 0x00 && script[i + 1] == 0xA0 && script[i + 2] == 0xFF && script[i + 3] == 0xFF))
            continue;
        uint32_t word;
        std::memcpy(&word, &script[i + 4], 4);
        if (word >> SEventUpdateData::kKindShift == kDaysPass) {
            word &= ~0xFFFCu;
            std::memcpy(&script[i + 4], &word, 4);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        InstallFuzzServices();
        // Games won and lost in turn, played at once.
        static SScriptedMiniGames games;
        games.play = [](int game) { return game % 2 ? 0 : 1; };
        InstallGameMiniGames(&games);
        static char folder[] = "/tmp/fuzz_eventscript.XXXXXX";
        if (!mkdtemp(folder) || chdir(folder) != 0)
            std::abort();
        // The scratch folder goes with the run.
        std::atexit([] {
            for (int hero = 0; hero < 7; ++hero)
                std::remove(CEventScriptBuffer::GetArchiveName(hero));
            if (chdir("/") == 0)
                rmdir(folder);
        });
        plat::StartDriver(plat::BackendKind::Headless);
        if (!g_mainWindow.Create(0, 0) || !g_inputManager.Start(&g_mainWindow, 0) ||
            !g_displayManager.Start(&g_mainWindow, 0))
            std::abort();
        SViewManagerHooks hooks;
        hooks.isGameActive = &CountFrame;
        g_viewManager.SetHooks(hooks);
        g_viewManager.Start();
        return true;
    }();
    (void)started;
    if (size == 0)
        return 0;
    // A click and a key every few frames end every message, menu and wait.
    std::string input = "0 move 320 200\n";
    for (int f = 2; f < kFrameLimit; f += 6)
        input += std::to_string(f) + (f % 12 ? " button down left\n" : " key down return\n") + std::to_string(f + 1) +
                 (f % 12 ? " button up left\n" : " key up return\n");
    if (!plat::headless::GetInput()->LoadScript(input, nullptr))
        std::abort();
    g_frames = 0;
    SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
    g_hero = int(data[0] % 7);
    if (!g_world.InitNewGame(SGameSeed(g_hero)))
        std::abort();
    g_event.ResetFlagsAndCounters();
    if (data[0] & 0x80)
        g_eventFlags.Set(3, true);
    g_gameState = kGamePlaying;

    // The first byte picks the hero and whether the record's conditions
    // hold (flag 3).
    std::vector<uint8_t> script(data + 1, data + size);
    HoldDaysPass(script);
    datakit::Bytes entry(8, 0);
    entry.insert(entry.end(), script.begin(), script.end());
    datakit::Bytes archive;
    if (!datakit::BuildLw2({entry}, {}, archive))
        std::abort();
    if (FILE* f = std::fopen(CEventScriptBuffer::GetArchiveName(g_hero), "wb")) {
        std::fwrite(archive.data(), 1, archive.size(), f);
        std::fclose(f);
    }
    g_event.Reset();
    g_event.LoadEventBlock(CompiledEvents());
    SEventRequest request;
    request.SetPlace(3, kTriggerArrival);
    const uint32_t before = g_event.GetTriggerInList(kTriggerArrival, 0).GetState();
    g_event.RunEventsForScene(request, SSceneDesc(3, 0));
    if (g_event.IsViewOpen() || g_event.GetScreen().IsCreated())
        std::abort();
    // Next-script values stay inside their fields: bit 14 and bit 15 (the
    // repeat mark, which this record never sets) are never touched.
    const uint32_t after = g_event.GetTriggerInList(kTriggerArrival, 0).GetState();
    if ((after & 0xC000u) != (before & 0xC000u))
        std::abort();
    g_event.Reset();
    g_gameState = kGameTitle;
    return 0;
}
