/*
 * Forwards the world's requests to the game's global objects and message functions, turning
 * arguments and results into the form each side expects. The host has no state of its own, so
 * every answer reflects the game at the moment of the call. Several methods share their name with
 * a free function; the "::" in those calls keeps them from calling themselves.
 */
#include "game/CGameWorldHost.h"

#include "engine/Format.h"
#include "game/CEvent.h"
#include "game/CEventData.h"
#include "game/CSoundManager.h"
#include "game/CTv4Game.h"
#include "ui/CMenuBaseView.h"
#include "ui/CScreenEffect.h"
#include "ui/MessageFunctions.h"

namespace {

constexpr POINT kRisingFromCentre{-52, -12};
constexpr int kRisingHeight = 48;
constexpr uint32_t kRisingLayer = 301;

} // namespace

int CGameWorldHost::GetSceneKind() const
{
    const CScene* scene = g_game.GetRunningScene();
    // No scene may be running, so the pointer is tested before use.
    return scene ? scene->GetKind() : kNoScene;
}

uint32_t CGameWorldHost::GetEventFileStamp(int protagonist) const
{
    return GetEventFileVersion(protagonist);
}

void CGameWorldHost::ShowMessage(const char* text) const
{
    RunMessageBoxText(nullptr, text);
}

void CGameWorldHost::ShowMessageById(int message) const
{
    ::ShowMessageById(message);
}

// The same message box as ShowMessage, with a yes/no menu added; IsYes turns the chosen row into
// the answer.
int CGameWorldHost::AskYesNo(const char* text) const
{
    return IsYes(RunMessageBoxText(GetYesNoMenu(), text));
}

int CGameWorldHost::AskYesNoById(int message) const
{
    return ::AskYesNoById(message);
}

std::string CGameWorldHost::FormatMessage(int message, std::initializer_list<SMessageArg> args) const
{
    return FormatWorldMessage(message, args);
}

void CGameWorldHost::ShowSpeakerMessage(const CPerson* speaker, const char* text) const
{
    // The text travels as the argument of "%s", so a percent sign in it is shown and not taken as
    // a format.
    SFormatArg arg(text);
    RunSpeakerMessageBox(nullptr, kLayoutBottomLeft, speaker, "%s", SMessageArgs{&arg, 1});
}

int CGameWorldHost::AskSpeakerYesNo(const CPerson* speaker, const char* text) const
{
    SFormatArg arg(text);
    return IsYes(RunSpeakerMessageBox(GetYesNoMenu(), kLayoutBottomLeft, speaker, "%s", SMessageArgs{&arg, 1}));
}

int CGameWorldHost::RunStringMenu(const char* const* texts, int count) const
{
    return ::RunStringMenu(texts, count);
}

void CGameWorldHost::ShowRisingText(const char* text) const
{
    RECT screen;
    g_game.GetRunningSceneRect(&screen);
    // For a scene rectangle of 0, 0, 640, 480 the centre is (320, 240) and the text starts at
    // (268, 228).
    POINT start{(screen.left + screen.right) / 2 + kRisingFromCentre.x,
                (screen.top + screen.bottom) / 2 + kRisingFromCentre.y};
    g_screenEffect.GetSmokeManager().AddText(text, start, kRisingHeight, kRisingLayer);
}

void CGameWorldHost::PlaySound(int effect, int loopKind, int reload) const
{
    g_soundManager.PlaySound(effect, loopKind, reload);
}

int CGameWorldHost::IsEventScriptRunning() const
{
    return g_event.IsRunning();
}

void CGameWorldHost::SetGameOverKind(int kind) const
{
    g_game.SetGameOverKind(kind);
}

void CGameWorldHost::SetEventFlag(int flag, bool on) const
{
    g_eventFlags.Set(flag, on);
}

CObject* CGameWorldHost::GetEventSystemObject() const
{
    return &g_event;
}
