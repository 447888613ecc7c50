// Any bytes as a save slot: loading never reaches outside a table or the
// header, and a refused load leaves the running game exactly as it was. The
// running game is set up once; only a load that succeeds changes it, and
// then it is set up again.
#include "game/CTv4Game.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzServices.h"
#include "tools/datakit/Lw2Writer.h"
#include "ui/GameState.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/save/CSaveDataFile.h"
#include "world/save/CSaveDataMenu.h"

#include <cstdlib>

namespace {

datakit::Bytes Body()
{
    CSaveDataFile f;
    f.BeginFields(CSaveDataFile::kWriting, 0);
    g_game.SaveBody(f);
    return f.GetBody();
}

// The running game every input meets: protagonist 1 at step 777.
void SetUpRunningGame()
{
    g_gameState = kGamePlaying;
    g_game.StartNewGame(SGameSeed{1, 0});
    GetWorld()->stepCount = 777;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const datakit::Bytes before = [] {
        InstallFuzzServices();
        SetUpRunningGame();
        return Body();
    }();
    static const std::string path = FuzzFolder() + "/SaveDat3.TV4";
    WriteInputFile(path, data, size);
    CSaveDataMenu menu(CSaveDataMenu::kLoadMode);
    menu.Scan();
    for (int i = 0; i < menu.GetCount(); ++i)
        menu.GetText(i);
    if (menu.IsUsed(3))
        menu.GetConfirmation(3);
    // A file refused at its header never reaches the running game; one that
    // passes it is read over a new game and must give the old one back. The
    // whole game is compared for a quarter of the inputs (by their size):
    // writing it out costs more than the load.
    CSaveDataFile header;
    const bool compared = header.OpenForLoad(GetSlotFileName(3)) && size % 4 == 0;
    header.Close();
    if (g_game.LoadGameFromSlot(3)) {
        SetUpRunningGame();
        return 0;
    }
    if (GetHero() != 1 || (compared && Body() != before))
        std::abort();
    return 0;
}
