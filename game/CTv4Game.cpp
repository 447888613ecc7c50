/*
 * Carries the program from the title through play and back, and handles saves, loads and endings
 * on the way. Run repeats rounds of title, scene creation, in-game loop and clean-up until
 * g_gameState is kGameQuit; the menus and loops test that shared state to know when to stop.
 * Loading takes two stages: ChooseSlotToLoad only notes the slot, and RunTitle later calls
 * LoadGame to read it. New games and loads both pass through StartNewGame, which sets up the
 * world, the events and the save fields before anything is read over them.
 */
#include "game/CTv4Game.h"

#include "engine/CSurfaceSprite.h"
#include "engine/Cp949.h"
#include "game/CEvent.h"
#include "game/CSoundManager.h"
#include "game/GameScreens.h"
#include "ui/CMenuBaseView.h"
#include "ui/CScreenEffect.h"
#include "ui/GameState.h"
#include "world/CDllManager.h"
#include "world/CFixedDataSource.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/SeaArea.h"
#include "world/save/CSaveDataMenu.h"
#include "world/save/SSystemData.h"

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
// Returned by RunSlotMenu in place of a slot, so it must stay outside the range of real slot
// numbers.
constexpr int kCancelledSlot = 9;
constexpr int kEndingPoints = 4;

constexpr int kTitleMusic = 22;
constexpr int kMuseumMusic = 14;
constexpr int kPhotoStudioMusic = 6;
constexpr const char* kTitleBackdrop = "startup.tv4";
constexpr uint32_t kBackdropOrder = 1;
// The hero who begins at sea.
constexpr int kSeaStartHero = 4;
// Told when an event script ended the game: the force and the hero, then
// three lines more.
constexpr int kEventGameOverMessages[] = {368, 369, 370, 371};

// The order must match the rows array in RunTitleMenu: the menu's result is compared with these
// values, and kRowItemMuseum also indexes the array.
enum TitleRow : int {
    kRowContinue,
    kRowNewGame,
    kRowMusicHall,
    kRowItemMuseum,
    kRowPhotoStudio,
    kRowEventGallery,
    kRowBonus,
    kRowOptions,
    kRowQuit,
    kTitleRows,
};

// The header of a save of the running game.
void FillHeader(CSaveDataFile& file, int saveCounter)
{
    // The port the player's fleet lies in and its region; at sea 98 and the
    // sea area that holds the fleet.
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    const int port = fleet ? fleet->GetTown() : kNoTown;
    const CTown* town = GetTownElement()->GetTown(port);
    // A town's own region comes first, then the sea area under the fleet. Without a fleet neither
    // is known, and the header gets kNoSeaArea.
    int region = town ? town->GetRegion() : fleet ? FindSeaArea(fleet->GetExactPosition()) : kNoSeaArea;
    const CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    const CPlayerPerson* hero = GetPersonElement()->GetPlayerPerson();
    // The stamp of the event file whose trigger states the body holds; a game
    // without one carries the stamp a load of it expects.
    uint32_t stamp = g_event.IsLoaded() ? g_event.GetLoadedVersion() : GetWorldHost().GetEventFileStamp(GetHero());
    file.SetHeader(GetHero(), stamp, force ? force->GetTotalShare() : 0, region,
                   town ? port : kNoTown, hero->GetFirstName(), hero->GetMiddleName(), hero->GetFamilyName(), uint32_t(saveCounter),
                   hero->GetLevel());
}

// What a refused load gives back: the world and the game's fields as they
// were before it.
static_assert(std::is_copy_assignable_v<CWorld>, "a refused load restores the world by copying it back");
// The copies are taken when the object is constructed, so it must exist before StartNewGame
// touches the globals. Nothing is put back by itself: each failing path has to call Restore.
// Further global state that a load changes needs both a member here and a line in Restore.
struct SRunningGame {
    std::unique_ptr<CWorld> world = std::make_unique<CWorld>(g_world);
    std::unique_ptr<SFixedFleet[]> fleets = Copy(g_fleetFixedData);
    std::unique_ptr<SFixedTown[]> towns = Copy(g_townFixedData);
    int hero = g_hero;
    SCalendar calendar = g_calendar;
    CTv4Game::SFields game = g_game.GetFields();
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
        // Copy took its length from the array itself, so kFleetCount and kTownCount must equal the
        // lengths of these arrays.
        std::copy(fleets.get(), fleets.get() + kFleetCount, g_fleetFixedData);
        std::copy(towns.get(), towns.get() + kTownCount, g_townFixedData);
        g_hero = hero;
        g_calendar = calendar;
        g_game.SetFields(game);
        g_event = events;
    }
};

// A new game that cannot open its world data library.
void ShowMissingLibrary(int protagonist)
{
    // Loads the library once more only to obtain the text that says why it failed.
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
        // Only g_hero is put back here. LoadGameFromSlot restores the rest from its own copy of
        // the running game.
        g_hero = hero;
        return 0;
    }
    g_event.InitNewGame(seed);
    m_fields.fairPlay = seed.fairPlay ? 1 : 0;
    m_fields.saveCounter = 0;
    return 1;
}

void CTv4Game::SaveBody(CSaveDataFile& file)
{
    // LoadBody reads in this same order, world first and events second; the two must be changed
    // together.
    g_world.SaveAll(file);
    g_event.Save(file);
}

void CTv4Game::LoadBody(CSaveDataFile& file)
{
    g_world.Load(file);
    // g_calendar is a separate global, so it has to be refreshed from the loaded world.
    g_calendar = g_world.GetCalendar();
    g_event.Load(file);
}

int CTv4Game::RunSlotMenu(int mode)
{
    const CWorldHost& host = GetWorldHost();
    CSaveDataMenu menu(mode);
    menu.Scan();
    // Refusing the confirmation shows the menu again. Leaving the menu gives a number outside the
    // slots, which becomes kCancelledSlot, as does a quit.
    while (g_gameState != kGameQuit) {
        int slot = RunMenu(&menu);
        if (slot < 0 || slot >= kSaveSlotCount)
            return kCancelledSlot;
        // An empty slot has nothing to overwrite, so it is taken without a question.
        if (mode == CSaveDataMenu::kSaveMode && !menu.IsUsed(slot))
            return slot;
        if (mode == CSaveDataMenu::kLoadMode && g_gameState == kGamePlaying && m_fields.fairPlay)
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
    // Cleared before anything can fail, so the caller reads 0 after every failed save.
    if (quitAfter)
        *quitAfter = 0;
    CSaveDataFile file;
    if (!file.CreateForSave(GetSlotFileName(slot))) {
        host.ShowMessage(kCannotSave);
        return 0;
    }
    // Kept in a local until the file is finished: a failed save leaves the running game's counter
    // as it was.
    int counter = m_fields.saveCounter + 1;
    file.SetFairPlay(m_fields.fairPlay);
    FillHeader(file, counter);
    SaveBody(file);
    // A fair-play save either ends the game or is stored as ordinary data;
    // asked before the file is written, so that "saved" is said only of a
    // save on the disk.
    int quit = 0;
    if (m_fields.fairPlay) {
        // On yes the file keeps its fair-play mark and the caller is told to quit. On no only the
        // file loses the mark; m_fields.fairPlay is untouched, so play goes on as fair play.
        quit = host.AskYesNoById(kFairPlayQuitQuestion);
        if (!quit)
            file.SetFairPlay(0);
    }
    if (!file.FinishSave()) {
        host.ShowMessage(kCannotSave);
        return 0;
    }
    m_fields.saveCounter = counter;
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
    // The load itself waits until RunTitle calls LoadGame, which reads this slot.
    m_fields.slotToLoad = slot;
    m_fields.loadFromMenu = 1;
    return 1;
}

int CTv4Game::LoadGame()
{
    return LoadGameFromSlot(m_fields.slotToLoad);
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
    // A reference into file, so it is used only while file lives and follows changes made to its
    // header.
    const SSaveHeader& header = file.GetHeader();
    SGameSeed seed;
    seed.protagonist = header.GetProtagonist();
    seed.fairPlay = header.IsFairPlay();
    if (!StartNewGame(seed)) {
        // The world may be partly rebuilt by now, so the running game is put back before the
        // message is shown.
        before.Restore();
        ShowMissingLibrary(seed.protagonist);
        return 0;
    }
    // Has to follow StartNewGame, which sets the counter to 0.
    m_fields.saveCounter = int(header.GetSaveCounter());
    LoadBody(file);
    // Judged only after the whole body has been read; by then the world is overwritten, hence the
    // copy in before.
    if (!file.IsIntact() || file.IsDamaged()) {
        before.Restore();
        host.ShowMessage(kDamaged);
        return 0;
    }
    // A fair-play save loads as such only once.
    if (header.IsFairPlay()) {
        // The mark is removed on the disk only; the game just loaded stays a fair-play one through
        // m_fields. If the header can't be rewritten, the player is told and the load still
        // counts.
        file.SetFairPlay(0);
        if (!file.RewriteHeader())
            host.ShowMessage(kCannotSave);
    }
    file.Close();
    host.ShowMessageById(kLoadedMessage);
    // Tests m_fields and not header, whose mark belongs to the file and was cleared above.
    if (m_fields.fairPlay)
        host.ShowMessageById(kFairPlayOnceMessage);
    return 1;
}

// The two marks are kept per hero and each pays once. A hero's first ending, if reached in fair
// play, earns 4 + 4 = 8 points; a plain ending followed later by a fair-play one earns 4 each
// time; repeating either earns nothing.
void CTv4Game::RecordEnding()
{
    int hero = GetHero();
    g_systemData.RecordCollection();
    if (m_fields.fairPlay && !g_systemData.HasFairPlayEnding(hero)) {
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

int CTv4Game::Run()
{
    // New games take their fixed records from the world data libraries
    // beside the program, unless the caller chose another source.
    if (!HasFixedDataOpener())
        SetFixedDataOpener(CDllManager::OpenForProtagonist);
    g_gameState = kGameTitle;
    int result = 0;
    do {
        // Reset each round, so 1 is returned only when the last title ended with the options row.
        result = 0;
        g_soundManager.PlayMusic(kTitleMusic, 0, 1);
        CSurfaceSprite backdrop;
        // Without it (the load names it on stderr) the title is shown bare.
        if (backdrop.LoadBitmapFile(kTitleBackdrop))
            backdrop.Show(RECT{0, 0, 0, 0}, kBackdropOrder, nullptr);
        int title = RunTitle();
        int newGame = 0, created = 0;
        // A quit during the title overrules whatever row was chosen.
        if (g_gameState != kGameQuit) {
            if (title == kTitleNewGame) {
                newGame = 1;
                created = CreateScenes();
            } else if (title == kTitleLoaded) {
                created = CreateScenes();
            } else if (title == kTitleOptions) {
                result = 1;
            }
        }
        g_soundManager.StopMusic(0);
        g_soundManager.StopAllSounds();
        backdrop.Hide();
        backdrop.Release();
        // Without scenes the program ends: this covers quitting, the options row and scenes that
        // could not be created.
        if (created) {
            g_gameState = kGamePlaying;
            RunInGameLoop(newGame);
        } else {
            g_gameState = kGameQuit;
        }
        // Runs after every round, including one that never reached play.
        CloseSession();
    } while (g_gameState != kGameQuit);
    return result;
}

int CTv4Game::StartNewGameFromTitle()
{
    // Without a setup screen the game starts from this seed unchanged; with one, a cancelled setup
    // returns to the title menu.
    SGameSeed seed(0);
    if (m_screens.newGameSetup && !m_screens.newGameSetup(seed))
        return 0;
    if (!StartNewGame(seed))
        return 0;
    m_fields.gameOverKind = 0;
    // Must come after StartNewGame, which sets g_hero and the world whose fleet data is changed
    // here. This hero's fleet takes encounter slot 0 as the player and has its departure time
    // cleared.
    if (GetHero() == kSeaStartHero) {
        GetFleetElement()->SetEncounterSlot(0, GetHero(), SEncounterSlot::kPlayer);
        GetFleetElement()->GetPlayerFleetData()->ClearDepartureTime();
    }
    return 1;
}

int CTv4Game::RunTitle()
{
    const CWorldHost& host = GetWorldHost();
    // After a round that ended in a state other than kGameTitle the menu is skipped, and choice,
    // preset to kTitleLoaded, loads the noted slot at once.
    int showMenu = g_gameState == kGameTitle;
    int choice = kTitleLoaded;
    for (;;) {
        if (showMenu)
            choice = RunTitleMenu();
        if (g_gameState == kGameQuit)
            return kTitleQuit;
        if (choice == kTitleNewGame) {
            if (StartNewGameFromTitle())
                return kTitleNewGame;
        } else if (choice == kTitleLoaded) {
            if (LoadGame()) {
                m_fields.gameOverKind = 0;
                return kTitleLoaded;
            }
        } else if (choice == kTitleQuit) {
            if (host.AskYesNo(Cp949("게임을 종료해도 좋습니까？"))) {
                ShowFarewell();
                return kTitleQuit;
            }
        } else if (choice == kTitleOptions) {
            if (host.AskYesNo(Cp949("설정된 옵션으로 변경하겠습니다．\n좋습니까？")))
                return kTitleOptions;
        }
        if (g_gameState == kGameQuit)
            return kTitleQuit;
        // Reached after a refused question, a cancelled setup or a failed load; from here on the
        // menu is shown even if the first pass skipped it.
        showMenu = 1;
    }
}

int CTv4Game::RunItemMuseum()
{
    g_soundManager.PlayMusic(kMuseumMusic, 0, 1);
    // A whole new world, so that every item holds its starting data.
    StartNewGame(SGameSeed{});
    // Filled in ascending item number, each item at most once, so kItemCount places suffice.
    int items[kItemCount];
    int count = 0;
    for (int i = 0; i < kItemCount; ++i)
        if (g_systemData.IsItemObtained(i))
            items[count++] = i;
    if (!count) {
        GetWorldHost().ShowMessage(Cp949("입수한 아이템이 없습니다！"));
        return 0;
    }
    if (m_screens.itemMuseum)
        m_screens.itemMuseum(Cp949("입수한 아이템"), items, count);
    return 1;
}

int CTv4Game::RunTitleMenu()
{
    // One ending by any hero opens the music hall, museum, photo studio and event gallery; the
    // bonus row needs a fair-play ending.
    const int anyEnding = g_systemData.HasAnyEnding();
    const int fairPlayEnding = g_systemData.HasAnyFairPlayEnding();
    SMenuItem rows[kTitleRows] = {
        {Cp949("계속"), 1, 1, 0},
        {Cp949("새로운 게임"), 1, 1, 0},
        {Cp949("뮤직홀"), anyEnding, 1, 0},
        {Cp949("아이템 박물관"), anyEnding, 1, 0},
        {Cp949("사진관"), anyEnding, 1, 0},
        {Cp949("이벤트 화랑"), anyEnding, 1, 0},
        {Cp949("보너스"), fairPlayEnding, 1, 0},
        {Cp949("옵션"), 1, 1, 0},
        {Cp949("게임 종료"), 1, 1, 0},
    };
    // One entry per hero, read once on entering the menu and handed to the photo studio and the
    // event gallery.
    int endings[kHeroCount];
    for (int h = 0; h < kHeroCount; ++h)
        endings[h] = g_systemData.HasEnding(h);
    while (g_gameState != kGameQuit) {
        // Some rows change the track. The test brings the title music back after them without
        // restarting it when it is already playing.
        if (g_soundManager.GetCurrentTrack() != kTitleMusic)
            g_soundManager.PlayMusic(kTitleMusic, 0, 1);
        switch (RunElementMenu(rows, kTitleRows)) {
        case kRowContinue:
            // Cancelling the slot menu stays in the title menu.
            if (ChooseSlotToLoad())
                return kTitleLoaded;
            break;
        case kRowNewGame:
            return kTitleNewGame;
        case kRowMusicHall:
            if (m_screens.musicHall)
                m_screens.musicHall();
            break;
        case kRowItemMuseum:
            if (!RunItemMuseum())
                rows[kRowItemMuseum].enabled = 0;
            break;
        case kRowPhotoStudio:
            g_soundManager.PlayMusic(kPhotoStudioMusic, 0, 1);
            if (m_screens.photoStudio)
                m_screens.photoStudio(endings);
            break;
        case kRowEventGallery:
            if (m_screens.eventGallery)
                m_screens.eventGallery(endings);
            break;
        case kRowBonus:
            if (m_screens.bonusGallery)
                m_screens.bonusGallery();
            break;
        case kRowOptions:
            // A dialog that returns 0 leaves the player in the menu.
            if (m_screens.settingsDialog && m_screens.settingsDialog())
                return kTitleOptions;
            break;
        case kRowQuit:
            return kTitleQuit;
        default:
            break;
        }
    }
    return kTitleQuit;
}

void CTv4Game::RunInGameLoop(int newGame)
{
    while (g_gameState == kGamePlaying) {
        // newGame holds for the first pass only, so a loaded game never takes this first step and
        // a new one takes it once.
        if (newGame)
            g_world.RunFirstStep();
        if (RunCurrentScene(newGame))
            CommitSceneChange();
        newGame = 0;
    }
    g_soundManager.StopMusic(0);
    g_soundManager.StopAllSounds();
    g_screenEffect.GetSmokeManager().Clear();
    if (g_gameState == kGameOver) {
        // Kind 1 is the end brought about by an event script. Both title paths set the kind to 0,
        // so one left from an earlier game doesn't bring these messages back.
        if (m_fields.gameOverKind == 1) {
            const CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
            const CPerson* hero = GetPersonElement()->GetPlayerPerson();
            ShowWorldMessage(kEventGameOverMessages[0], {force ? force->GetName() : "", SMessageArg::Particle(2),
                                                         hero ? hero->GetFullName() : "", SMessageArg::Particle(1)});
            for (int i = 1; i < 4; ++i)
                GetWorldHost().ShowMessageById(kEventGameOverMessages[i]);
        }
        ShowGameOver();
        // The player may quit while the screen is up; that state must survive, or Run would start
        // another round.
        if (g_gameState != kGameQuit)
            g_gameState = kGameTitle;
    } else if (g_gameState == kGameEnding) {
        ShowEnding(1);
        if (g_gameState != kGameQuit)
            g_gameState = kGameTitle;
        // Also reached when the player quits during the ending, so the ending is still recorded
        // and saved.
        RecordEnding();
    }
}

void CTv4Game::CloseSession()
{
    g_event.Reset();
    DestroyScenes();
}
