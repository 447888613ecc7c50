/*
 * Brings the program up in a fixed order, runs passes of display, input and game, and takes it
 * down again. WinMain does the one-time work: lock, settings, platform checks, font, window,
 * movies and sound. RunPass then starts and stops what belongs to one pass, and its result decides
 * whether another follows. The settings dialog can run inside this when the display fails to
 * start, borrowing or making a display. Step records the order reached, and the two replaceable
 * entries stand in for the opening and the game.
 */
#include "game/WinMain.h"

#include "engine/CDisplayManager.h"
#include "engine/CEnvironment.h"
#include "engine/CFont.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "engine/Cp949.h"
#include "engine/DirectXVersion.h"
#include "game/CEventData.h"
#include "game/CMoviePlayer.h"
#include "game/CSettingsDialog.h"
#include "game/CSoundManager.h"
#include "game/GameEntry.h"
#include "game/MainWindowProc.h"
#include "game/Opening.h"
#include "game/SActivationState.h"
#include "game/WorldLibraryCheck.h"
#include "platform/Driver.h"
#include "platform/InstanceLock.h"
#include "platform/text/GlyphFont.h"
#include "ui/CScreenEffect.h"
#include "ui/CViewManager.h"
#include "world/CVillageElement.h"
#include "world/SJunction.h"
#include "world/save/CSaveDataMenu.h"
#include "world/save/SSystemData.h"

#include <cstdio>

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kMixerScale = 10000;
constexpr const char* kLockName = "tv4fv.lock";

GameEntry g_entry = nullptr;
OpeningEntry g_opening = nullptr;

// The list is built on first use, so it can be asked for before any start and is then empty.
std::vector<std::string>& Steps()
{
    static std::vector<std::string> steps;
    return steps;
}

void Step(const char* name) { Steps().emplace_back(name); }

int Show(const char* title, const char* text, plat::MessageButtons buttons, plat::MessageIcon icon)
{
    return plat::GetDriver().video->ShowMessage(title, text, buttons, icon);
}

// What each result of the sound manager's start leads to: go on, ask
// whether to go on without effects, or stop with a message.
struct SoundStartReaction {
    int result;
    const char* text; // null: go on silently
    bool question;    // yes goes on
};

// A result without a row here is treated as a failure: ReactToSoundStart shows kSoundFailed and
// stops.
const SoundStartReaction kSoundReactions[] = {
    {CSoundManager::kReady, nullptr, false},
    {CSoundManager::kNoSoundLibrary, "효과음을 재생할 수 없게 되어 있습니다만 이대로 계속하겠습니까？", true},
    {CSoundManager::kNoCdLibrary, "CD 드라이브를 초기화하는데 실패했습니다．", false},
};
const char kSoundFailed[] = "사운드를 초기화하는데 실패했습니다．";

// The view manager asks the activation state whether to advance only while
// a pass runs with display and input up.
void HookActivity(bool on)
{
    // The hooks are read, changed and written back whole, so the other hooks keep their values.
    SViewManagerHooks hooks = g_viewManager.GetHooks();
    hooks.isGameActive = on ? &IsGameActive : nullptr;
    g_viewManager.SetHooks(hooks);
}

// One pass: 1 when another pass is to follow.
int RunPass(bool* firstPass)
{
    // Stays 0 when the input fails to start, so that failure ends the program after its message.
    int restart = 0;
    g_mainWindow.SetFullScreen(g_environment.fullScreen);
    Step("display");
    if (!g_displayManager.Start(&g_mainWindow, g_environment.fullScreen, nullptr)) {
        Step("settings dialog");
        // Pressing OK asks for another pass, which tries the display again with the settings as
        // they then are.
        restart = RunSettingsDialog();
    } else {
        g_displayManager.SetForceAllUpdate(g_environment.forceAllUpdate);
        Step("input");
        if (!g_inputManager.Start(&g_mainWindow, g_environment.fullScreen)) {
            Show(kProgramTitle,
                 Cp949("입력 처리계를 초기화하는데 실패했습니다．\n"
                       "키보드나 마우스를 처리하고 있는 소프트웨어를 종료한 후에 다시 실행해 주십시오．"),
                 plat::MessageButtons::Ok, plat::MessageIcon::Warning);
            g_inputManager.Stop();
        } else {
            g_activationState.Reset();
            g_activationState.running = 1;
            HookActivity(true);
            Step("collection");
            g_systemData.Load();
            // The collection is loaded before the mixer's initial volumes are handed to it, and
            // the volumes are applied only after both steps.
            g_systemData.InitVolumesFromMixer(g_soundManager.GetInitialMusicVolume(kMixerScale),
                                              g_soundManager.GetInitialSoundVolume(kMixerScale));
            ApplyMusicVolume();
            ApplySoundVolume();
            Step("effects");
            g_screenEffect.Load();
            g_viewManager.Start();
            WaitForInputRelease();
            WaitForInputRelease();
            // The opening and the two tables belong to the first pass that gets display and input
            // up. A pass that ended in the settings dialog leaves the flag true, so the opening
            // still plays in the next one.
            if (*firstPass) {
                Step("opening");
                (g_opening ? g_opening : &RunOpening)();
                Step("tables");
                InitJunctions();
                InitVillages();
                *firstPass = false;
            }
            // The window may have been closed during the opening; the game is then skipped, but
            // the collection is still saved and the pass closed down in order.
            if (g_mainWindow.IsAlive()) {
                Step("game");
                restart = (g_entry ? g_entry : &RunGameObject)();
            }
            Step("save collection");
            g_systemData.Save();
            g_viewManager.Stop();
            g_screenEffect.Release();
            g_activationState.running = 0;
            HookActivity(false);
            g_inputManager.Stop();
        }
    }
    // Reached on every path of the pass, also after a failed start of the display or the input.
    g_displayManager.Stop();
    // A closed window ends the program whatever the pass asked.
    return restart && g_mainWindow.IsCreated();
}

void Teardown()
{
    // Used once the sound has been started, whether or not it succeeded; the earlier exits of
    // WinMain release just what they had set up by then.
    Step("teardown");
    g_soundManager.Terminate();
    g_moviePlayer.Terminate();
    g_font.Release();
}

// The dialog's own display while the game's could not start.
bool StartDialogDisplay()
{
    // Tries a window first (0), then full screen (1).
    for (int fullScreen = 0; fullScreen <= 1; ++fullScreen) {
        g_mainWindow.SetFullScreen(fullScreen);
        if (g_displayManager.Start(&g_mainWindow, fullScreen, nullptr) &&
            g_inputManager.Start(&g_mainWindow, fullScreen)) {
            g_viewManager.Start();
            return true;
        }
        // Both are stopped whichever of them failed, so the second try does not begin with a
        // display left over from the first.
        g_inputManager.Stop();
        g_displayManager.Stop();
    }
    return false;
}

void StopDialogDisplay()
{
    g_viewManager.Stop();
    g_inputManager.Stop();
    g_displayManager.Stop();
}

} // namespace

void SetGameEntry(GameEntry entry) { g_entry = entry; }

void SetOpeningEntry(OpeningEntry entry) { g_opening = entry; }

int ReactToSoundStart(int result)
{
    const SoundStartReaction* reaction = nullptr;
    for (const SoundStartReaction& r : kSoundReactions)
        if (r.result == result)
            reaction = &r;
    // A row without text means go on silently.
    if (reaction && !reaction->text)
        return 1;
    // With kNoSoundLibrary, yes gives 1 and the start goes on; another answer gives 0 and WinMain
    // tears down.
    if (reaction && reaction->question)
        return Show(kProgramTitle, Cp949(reaction->text), plat::MessageButtons::YesNo, plat::MessageIcon::Warning) ==
               plat::kAnswerYes;
    Show(kProgramTitle, Cp949(reaction ? reaction->text : kSoundFailed), plat::MessageButtons::Ok,
         plat::MessageIcon::Warning);
    return 0;
}

const std::vector<std::string>& GetStartupSteps() { return Steps(); }

int RunSettingsDialog()
{
    // A display that is already up is borrowed and left running; only one started here is stopped
    // at the end.
    bool own = !g_displayManager.IsReady();
    // Returning 0 also keeps RunPass from asking for another pass, so a machine where no display
    // starts does not loop forever.
    if (own && !StartDialogDisplay())
        return 0;
    g_activationState.SetDialogOpen(1);
    CSettingsDialog dialog;
    int result = dialog.Run();
    g_activationState.SetDialogOpen(0);
    if (own)
        StopDialogDisplay();
    return result;
}

int WinMain(int showCommand)
{
    // Only the latest start is recorded.
    Steps().clear();
    Step("lock");
    // Static, so the lock object outlives this function and lasts until the process ends.
    static plat::InstanceLock s_lock;
    switch (s_lock.Acquire(kLockName)) {
    case plat::InstanceLock::kAcquired: break;
    case plat::InstanceLock::kHeldElsewhere:
        // The lock goes with its process, so the other copy runs now: its
        // window comes forward instead.
        plat::InstanceLock::RequestRaise(kLockName);
        std::fprintf(stderr, "tv4: the game is already running\n");
        return 0;
    case plat::InstanceLock::kFailed:
        std::fprintf(stderr, "tv4: no single-instance lock: %s; a second copy of the game would not be refused\n",
                     s_lock.GetError().c_str());
        // A lock that could not be made does not prevent the game from starting; only one held
        // elsewhere does.
        break;
    }
    // Comes after the lock, so a start turned away because another copy runs removes nothing.
    RemoveStaleSaveTemporaries();

    Step("settings");
    // The defaults come first and stand when there is no stored key to read.
    g_environment.SetDefaults();
    if (g_environment.KeyExists())
        g_environment.Read();
    plat::VideoDriver* video = plat::GetDriver().video;
    // A desktop no larger than the game's screen is always used whole; an
    // unknown size (no display yet) is not taken for a small one.
    SIZE desktop = video->IsAvailable() ? video->GetDesktopSize() : SIZE{0, 0};
    // Either side being small is enough: 1024 by 480 forces full screen, 1024 by 768 keeps the
    // setting, and 0 by 0 counts as unknown.
    if (desktop.cx > 0 && desktop.cy > 0 && (desktop.cx <= kScreenWidth || desktop.cy <= kScreenHeight))
        g_environment.fullScreen = 1;

    Step("probe");
    // A version left at 0 fails the test below and counts as too old.
    int version = 0, platform = 0;
    GetDirectXVersion(&version, &platform);
    if (version < 0x700) {
        Show(Cp949("실행할 수 없습니다．"), Cp949("TalveranoⅣ Forvik의 실행에는\r\nDirectX 7.0이상이 필요합니다．"),
             plat::MessageButtons::Ok, plat::MessageIcon::None);
        return 0;
    }

    Step("world libraries");
    if (!CheckWorldLibraries())
        return 0;

    Step("font");
    SIZE cell{6, 12};
    if (!g_font.Create(&cell)) {
        Show(kProgramTitle, plat::GetGlyphFontError().c_str(), plat::MessageButtons::Ok, plat::MessageIcon::Warning);
        g_font.Release();
        return 0;
    }
    Step("window");
    g_mainWindow.SetProcedure(&g_mainWindowProc);
    if (!g_mainWindow.Create(showCommand, g_environment.fullScreen)) {
        g_font.Release();
        return 0;
    }

    Step("movies");
    // The question is put only when the movie player failed. Refusing it releases the player and
    // the font here, because the sound has not been started yet.
    if (!g_moviePlayer.Initialize(&g_mainWindow) &&
        Show(kProgramTitle, Cp949("동영상을 재생할 수 없게 되어 있습니다만 이대로 계속하겠습니까？"),
             plat::MessageButtons::YesNo, plat::MessageIcon::Warning) != plat::kAnswerYes) {
        g_moviePlayer.Terminate();
        g_font.Release();
        return 0;
    }

    Step("sound");
    if (!ReactToSoundStart(g_soundManager.Initialize("TV4FV"))) {
        Teardown();
        return 0;
    }

    Step("event versions");
    ReadEventFileVersions();

    // Lives outside the loop so that repeated passes share it.
    bool firstPass = true;
    while (RunPass(&firstPass)) {
    }
    Teardown();
    return 0;
}
