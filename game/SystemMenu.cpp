#include "game/SystemMenu.h"

#include "engine/Cp949.h"
#include "game/ConfirmQuit.h"
#include "game/CTv4Game.h"
#include "ui/CMenuBaseView.h"
#include "ui/GameState.h"
#include "world/CWorldHost.h"

namespace {

enum SystemRow : int { kRowSave, kRowLoad, kRowQuit, kRowOptions, kRowSeaSettings, kRowBack, kSystemRows };

} // namespace

void RunSystemMenu(int hideSeaSettings)
{
    const SMenuItem rows[kSystemRows] = {
        {Cp949("저장한다"), 1, 1, 0}, {Cp949("불러온다"), 1, 1, 0},           {Cp949("게임 종료"), 1, 1, 0},
        {Cp949("옵션"), 1, 1, 0},     {Cp949("해상 설정"), !hideSeaSettings, 1, 0}, {Cp949("뒤로"), 1, 1, 0},
    };
    while (g_gameState == kGamePlaying) {
        int row = RunElementMenu(rows, kSystemRows);
        if (row == kRowSave) {
            int quit = 0;
            if (GetGame()->SaveGame(&quit) && quit) {
                g_gameState = kGameTitle;
                return;
            }
        } else if (row == kRowLoad) {
            if (GetGame()->ChooseSlotToLoad()) {
                g_gameState = kGameLoadRequested;
                return;
            }
        } else if (row == kRowQuit) {
            if (ConfirmQuit(0)) {
                g_gameState = kGameTitle;
                return;
            }
        } else if (row == kRowBack || row < 0) {
            return;
        }
    }
}
