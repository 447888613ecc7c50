#include "game/CTv4Game.h"

#include "game/CEvent.h"
#include "ui/CMenuBaseView.h"
#include "ui/GameState.h"
#include "world/CDllManager.h"
#include "world/CSaveDataMenu.h"
#include "world/CWorld.h"
#include "world/CWorldHost.h"
#include "world/SSystemData.h"
#include "world/SeaArea.h"

#include <algorithm>
#include <memory>
#include <type_traits>

CTv4Game g_game;

CTv4Game* GetGame()
{
    return &g_game;
}

namespace {

// "저장할 수 없었습니다． 속성이 읽기 전용으로 되어 있을 가능성이 있습니다．"
constexpr const char* kCannotSave =
    "\xC0\xFA\xC0\xE5\xC7\xD2 \xBC\xF6 \xBE\xF8\xBE\xFA\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE \xBC\xD3\xBC\xBA\xC0\xCC "
    "\xC0\xD0\xB1\xE2 \xC0\xFC\xBF\xEB\xC0\xB8\xB7\xCE \xB5\xC7\xBE\xEE \xC0\xD6\xC0\xBB \xB0\xA1\xB4\xC9\xBC\xBA"
    "\xC0\xCC \xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE";
// "유감입니다만 저장 데이터가 파손되었습니다．"
constexpr const char* kDamaged = "\xC0\xAF\xB0\xA8\xC0\xD4\xB4\xCF\xB4\xD9\xB8\xB8 \xC0\xFA\xC0\xE5 \xB5\xA5\xC0\xCC"
                                 "\xC5\xCD\xB0\xA1 \xC6\xC4\xBC\xD5\xB5\xC7\xBE\xFA\xBD\xC0\xB4\xCF\xB4\xD9\xA3\xAE";
// "불러오면 현재의 페어 데이터를 잃게 됩니다．"
constexpr const char* kLosesFairPlay = "\xBA\xD2\xB7\xAF\xBF\xC0\xB8\xE9 \xC7\xF6\xC0\xE7\xC0\xC7 \xC6\xE4\xBE\xEE "
                                       "\xB5\xA5\xC0\xCC\xC5\xCD\xB8\xA6 \xC0\xD2\xB0\xD4 \xB5\xCB\xB4\xCF\xB4\xD9\xA3\xAE";

constexpr int kSavedMessage = 336;
constexpr int kFairPlayQuitQuestion = 337;
constexpr int kLoadedMessage = 338;
constexpr int kFairPlayOnceMessage = 339;
constexpr int kCancelledSlot = 9;
constexpr int kEndingPoints = 4;

// The header of a save of the running game.
void FillHeader(CSaveDataFile& file, int saveCounter)
{
    // The region: the sea area that holds the player's fleet; the port 98,
    // at sea. (A fleet in port comes with the fleet records.)
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    int region = fleet ? FindSeaArea(fleet->GetExactPosition()) : kNoSeaArea;
    const CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    const CPlayerPerson* hero = GetPersonElement()->GetPlayerPerson();
    // The stamp of the event file whose trigger states the body holds; a game
    // without one carries the stamp a load of it expects.
    uint32_t stamp = g_event.IsLoaded() ? g_event.GetLoadedVersion() : GetWorldHost().GetEventFileStamp(GetHero());
    file.SetHeader(GetHero(), stamp, force ? force->GetTotalShare() : 0, region,
                   kNoTown, hero->GetFirstName(), hero->GetMiddleName(), hero->GetFamilyName(), uint32_t(saveCounter),
                   hero->GetLevel());
}

// What a refused load gives back: the world and the game's fields as they
// were before it.
static_assert(std::is_copy_assignable_v<CWorld>, "a refused load restores the world by copying it back");
struct SRunningGame {
    std::unique_ptr<CWorld> world = std::make_unique<CWorld>(g_world);
    std::unique_ptr<SFixedFleet[]> fleets = Copy(g_fleetFixedData);
    std::unique_ptr<SFixedTown[]> towns = Copy(g_townFixedData);
    int hero = g_hero;
    SCalendar calendar = g_calendar;
    CTv4Game game = g_game;
    CEvent events = g_event;

    template <class T, size_t N>
    static std::unique_ptr<T[]> Copy(const T (&from)[N])
    {
        auto to = std::make_unique<T[]>(N);
        std::copy(from, from + N, to.get());
        return to;
    }
    void Restore()
    {
        g_world = *world;
        std::copy(fleets.get(), fleets.get() + kFleetCount, g_fleetFixedData);
        std::copy(towns.get(), towns.get() + kTownCount, g_townFixedData);
        g_hero = hero;
        g_calendar = calendar;
        g_game = game;
        g_event = events;
    }
};

// A new game that cannot open its world data library.
void ShowMissingLibrary(int protagonist)
{
    CDllManager library;
    library.Load(CDllManager::LibraryOf(protagonist));
    GetWorldHost().ShowMessage(library.GetFailureMessage().c_str());
}

} // namespace

int CTv4Game::StartNewGame(const SGameSeed& seed)
{
    int hero = g_hero;
    g_hero = seed.protagonist;
    if (!g_world.InitNewGame(seed)) {
        g_hero = hero;
        return 0;
    }
    g_event.InitNewGame(seed);
    m_fairPlay = seed.fairPlay ? 1 : 0;
    m_saveCounter = 0;
    return 1;
}

void CTv4Game::SaveBody(CSaveDataFile& file)
{
    g_world.SaveAll(file);
    g_event.Save(file);
}

void CTv4Game::LoadBody(CSaveDataFile& file)
{
    g_world.Load(file);
    g_calendar = g_world.GetCalendar();
    g_event.Load(file);
}

int CTv4Game::RunSlotMenu(int mode)
{
    const CWorldHost& host = GetWorldHost();
    CSaveDataMenu menu(mode);
    menu.Scan();
    while (g_gameState != kGameQuit) {
        int slot = RunMenu(&menu);
        if (slot < 0 || slot >= kSaveSlotCount)
            return kCancelledSlot;
        if (mode == CSaveDataMenu::kSaveMode && !menu.IsUsed(slot))
            return slot;
        if (mode == CSaveDataMenu::kLoadMode && g_gameState == kGamePlaying && m_fairPlay)
            host.ShowMessage(kLosesFairPlay);
        if (host.AskYesNo(menu.GetConfirmation(slot).c_str()))
            return slot;
    }
    return kCancelledSlot;
}

int CTv4Game::SaveGame(int* quitAfter)
{
    if (quitAfter)
        *quitAfter = 0;
    int slot = RunSlotMenu(CSaveDataMenu::kSaveMode);
    if (slot == kCancelledSlot)
        return 0;
    return SaveGameToSlot(slot, quitAfter);
}

int CTv4Game::SaveGameToSlot(int slot, int* quitAfter)
{
    const CWorldHost& host = GetWorldHost();
    if (quitAfter)
        *quitAfter = 0;
    CSaveDataFile file;
    if (!file.CreateForSave(GetSlotFileName(slot))) {
        host.ShowMessage(kCannotSave);
        return 0;
    }
    int counter = m_saveCounter + 1;
    file.SetFairPlay(m_fairPlay);
    FillHeader(file, counter);
    SaveBody(file);
    // A fair-play save either ends the game or is stored as ordinary data;
    // asked before the file is written, so that "saved" is said only of a
    // save on the disk.
    int quit = 0;
    if (m_fairPlay) {
        quit = host.AskYesNoById(kFairPlayQuitQuestion);
        if (!quit)
            file.SetFairPlay(0);
    }
    if (!file.FinishSave()) {
        host.ShowMessage(kCannotSave);
        return 0;
    }
    m_saveCounter = counter;
    host.ShowMessageById(kSavedMessage);
    if (quitAfter)
        *quitAfter = quit;
    g_systemData.RecordCollection();
    g_systemData.Save();
    return 1;
}

int CTv4Game::ChooseSlotToLoad()
{
    int slot = RunSlotMenu(CSaveDataMenu::kLoadMode);
    if (slot == kCancelledSlot)
        return 0;
    m_slotToLoad = slot;
    m_loadFromMenu = 1;
    return 1;
}

int CTv4Game::LoadGame()
{
    return LoadGameFromSlot(m_slotToLoad);
}

int CTv4Game::LoadGameFromSlot(int slot)
{
    const CWorldHost& host = GetWorldHost();
    CSaveDataFile file;
    if (!file.OpenForLoad(GetSlotFileName(slot))) {
        host.ShowMessage(kDamaged);
        return 0;
    }
    // Every part starts from a clean new game of the saved protagonist and
    // then reads its fields; a body that does not verify gives the running
    // game back whole.
    SRunningGame before;
    const SSaveHeader& header = file.GetHeader();
    SGameSeed seed;
    seed.protagonist = header.GetProtagonist();
    seed.fairPlay = header.IsFairPlay();
    if (!StartNewGame(seed)) {
        before.Restore();
        ShowMissingLibrary(seed.protagonist);
        return 0;
    }
    m_saveCounter = int(header.GetSaveCounter());
    LoadBody(file);
    if (!file.IsIntact() || file.IsDamaged()) {
        before.Restore();
        host.ShowMessage(kDamaged);
        return 0;
    }
    // A fair-play save loads as such only once.
    if (header.IsFairPlay()) {
        file.SetFairPlay(0);
        if (!file.RewriteHeader())
            host.ShowMessage(kCannotSave);
    }
    file.Close();
    host.ShowMessageById(kLoadedMessage);
    if (m_fairPlay)
        host.ShowMessageById(kFairPlayOnceMessage);
    return 1;
}

void CTv4Game::RecordEnding()
{
    int hero = GetHero();
    g_systemData.RecordCollection();
    if (m_fairPlay && !g_systemData.HasFairPlayEnding(hero)) {
        g_systemData.AddPoints(kEndingPoints);
        g_systemData.SetFairPlayEnding(hero);
    }
    if (!g_systemData.HasEnding(hero)) {
        g_systemData.AddPoints(kEndingPoints);
        g_systemData.SetEnding(hero);
        g_systemData.UnlockHeroProfiles(hero);
    }
    g_systemData.Save();
}
