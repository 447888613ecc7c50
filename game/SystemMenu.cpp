/*
 * Runs the in-game menus as nested loops tied together by g_gameState. The system and options
 * loops go on only while it is kGamePlaying, so an action that changes it deeper down also ends
 * the loops above. Quitting or loading merely sets the new state and returns. The rename functions
 * edit bounded local copies, write them back to the player's person only when the entry is
 * accepted, and then notify the game.
 */
#include "game/SystemMenu.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "game/ConfirmQuit.h"
#include "game/CTv4Game.h"
#include "game/CVolumePadView.h"
#include "ui/CForceNameView.h"
#include "ui/CMenuBaseView.h"
#include "ui/CPlayerNameView.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CWorldHost.h"
#include "world/save/SSystemData.h"

#include <cstring>

namespace {

// The values are indexes into the row array of RunSystemMenu, so the enum and that array must keep
// the same order; the last value is the count.
enum SystemRow : int { kRowSave, kRowLoad, kRowQuit, kRowOptions, kRowSeaSettings, kRowBack, kSystemRows };
enum OptionsRow : int { kRowMusic, kRowEffects, kRowHeroName, kRowForceName, kRowCancel, kOptionRows };
// The first three values are also the graphics mode kept in g_systemData and the index into
// kGraphicsModeTexts, so reordering them changes what a stored mode means.
enum GraphicsRow : int { kRowQuality, kRowStandard, kRowSpeed, kRowGraphicsCancel, kGraphicsRows };

constexpr uint32_t kPadLayer = 401;
// The name entry's protagonist: the current one.
constexpr int kCurrentHero = 8;
enum NameChange : int { kHeroNameChanged = 0, kForceNameChanged = 1 };

const char* const kGraphicsModeTexts[] = {"화질 우선", "표준", "속도 우선"};

// A copy of at most `size` - 1 bytes, always terminated.
void CopyBounded(char* out, size_t size, const char* text)
{
    // Null text counts as empty. The size must be at least 1, since size - 1 would wrap for 0.
    size_t n = text ? std::strlen(text) : 0;
    if (n >= size)
        n = size - 1;
    // A length of 0 skips the copy, which keeps a null text away from memcpy.
    if (n)
        std::memcpy(out, text, n);
    out[n] = 0;
}

} // namespace

void RunSystemMenu(int hideSeaSettings)
{
    // The sea row stays in the array with its flag at 0 when hidden, so kRowBack keeps index 5.
    const SMenuItem rows[kSystemRows] = {
        {Cp949("저장한다"), 1, 1, 0}, {Cp949("불러온다"), 1, 1, 0},           {Cp949("게임 종료"), 1, 1, 0},
        {Cp949("옵션"), 1, 1, 0},     {Cp949("해상 설정"), !hideSeaSettings, 1, 0}, {Cp949("뒤로"), 1, 1, 0},
    };
    while (g_gameState == kGamePlaying) {
        int row = RunElementMenu(rows, kSystemRows);
        if (row == kRowSave) {
            int quit = 0;
            // The quit answer counts only after a successful save; otherwise the menu opens again.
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
        } else if (row == kRowOptions) {
            RunOptionsMenu();
        } else if (row == kRowSeaSettings) {
            RunGraphicsModeMenu();
        } else {
            return;
        }
    }
}

void RunOptionsMenu()
{
    const SMenuItem rows[kOptionRows] = {
        {Cp949("　　　ＢＧＭ"), 1, 1, 0},
        {Cp949("효과음"), 1, 1, 0},
        {Cp949("주인공명 변경"), 1, 1, 0},
        {Cp949("세력명 변경"), 1, 1, 0},
        {Cp949("취소"), 1, 1, kMenuItemCancel},
    };
    while (g_gameState == kGamePlaying) {
        switch (RunElementMenu(rows, kOptionRows)) {
        case kRowMusic: EditVolume(kVolumeMusic, kPadLayer); break;
        case kRowEffects: EditVolume(kVolumeEffects, kPadLayer); break;
        case kRowHeroName: ChangeHeroName(); break;
        case kRowForceName: ChangeForceName(); break;
        default: return;
        }
    }
}

void RunGraphicsModeMenu()
{
    const int quality = g_displayManager.IsShadedRendering();
    // Without shaded rendering a stored quality mode is lowered to standard, and stays so even if
    // the player then cancels.
    if (!quality && g_systemData.GetGraphicsMode() == kRowQuality)
        g_systemData.SetGraphicsMode(kRowStandard);
    // An out-of-range stored mode, such as 5, is announced as standard, which keeps the text index
    // valid; the stored value itself changes only with a choice below.
    int mode = g_systemData.GetGraphicsMode();
    if (mode < kRowQuality || mode > kRowSpeed)
        mode = kRowStandard;
    ShowMessage(Cp949("현재는　%s입니다．"), Cp949(kGraphicsModeTexts[mode]));
    const SMenuItem rows[kGraphicsRows] = {
        {Cp949(kGraphicsModeTexts[kRowQuality]), 1, quality, 0},
        {Cp949(kGraphicsModeTexts[kRowStandard]), 1, 1, 0},
        {Cp949(kGraphicsModeTexts[kRowSpeed]), 1, 1, 0},
        {Cp949("취소"), 1, 1, kMenuItemCancel},
    };
    int choice = RunElementMenu(rows, kGraphicsRows);
    // The cancel row is 3, so it fails this range test and leaves the mode alone.
    if (choice >= kRowQuality && choice <= kRowSpeed)
        g_systemData.SetGraphicsMode(choice);
}

int ChangeHeroName()
{
    CPlayerPerson* hero = GetPersonElement()->GetPlayerPerson();
    char first[CPlayerPerson::kNameSize], second[CPlayerPerson::kNameSize], third[CPlayerPerson::kNameSize];
    // The entry works on copies, so a refused one leaves the person's names untouched.
    CopyBounded(first, sizeof first, hero->GetFirstName());
    CopyBounded(second, sizeof second, hero->GetMiddleName());
    CopyBounded(third, sizeof third, hero->GetFamilyName());
    if (!EnterPlayerName(first, second, third, 1, kCurrentHero, kPadLayer))
        return 0;
    hero->SetFirstName(first);
    hero->SetMiddleName(second);
    hero->SetFamilyName(third);
    GetGame()->NotifyNameChanged(kHeroNameChanged);
    return 1;
}

int ChangeForceName()
{
    CPlayerPerson* hero = GetPersonElement()->GetPlayerPerson();
    char name[CPlayerPerson::kForceNameSize];
    CopyBounded(name, sizeof name, hero->GetForceName());
    if (!EnterForceName(name, 1, kPadLayer))
        return 0;
    hero->SetForceName(name);
    GetGame()->NotifyNameChanged(kForceNameChanged);
    return 1;
}
