// Any bytes as a save slot: loading never reaches outside a table or the
// header, and a refused load leaves the running game exactly as it was.
#include "game/CTv4Game.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tools/datakit/Lw2Writer.h"
#include "ui/GameState.h"
#include "world/CWorldData.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/save/CSaveDataFile.h"
#include "world/save/CSaveDataMenu.h"

#include <cstdlib>

namespace {

struct SQuietHost : CWorldHost {
    void ShowMessage(const char*) const override {}
    void ShowMessageById(int) const override {}
};

datakit::Bytes Body()
{
    CSaveDataFile f;
    f.BeginFields(CSaveDataFile::kWriting, 0);
    g_game.SaveBody(f);
    return f.GetBody();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const SQuietHost host;
    SetWorldHost(&host);
    datakit::WriteWholeFile(FuzzFolder() + "/SaveDat3.TV4", datakit::Bytes(data, data + size));
    g_gameState = kGamePlaying;
    g_game.StartNewGame(SGameSeed{1, 0});
    GetWorld()->stepCount = 777;
    const datakit::Bytes before = Body();
    CSaveDataMenu menu(CSaveDataMenu::kLoadMode);
    menu.Scan();
    for (int i = 0; i < menu.GetCount(); ++i)
        menu.GetText(i);
    if (menu.IsUsed(3))
        menu.GetConfirmation(3);
    if (!g_game.LoadGameFromSlot(3) && (Body() != before || GetHero() != 1))
        std::abort();
    return 0;
}
