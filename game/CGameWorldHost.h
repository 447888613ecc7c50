#pragma once
// The running game's answers to the world's questions: the world sits below
// the game and reaches its scenes, sound manager, message window, event
// system and event files through this host.
#include "world/CWorldHost.h"

class CGameWorldHost : public CWorldHost {
public:
    // The kind of the scene the scene manager runs; 4 while none runs.
    int GetSceneKind() const override;
    uint32_t GetEventFileStamp(int protagonist) const override;
    void ShowMessage(const char* text) const override;
    void ShowMessageById(int message) const override;
    int AskYesNo(const char* text) const override;
    int AskYesNoById(int message) const override;
    std::string FormatMessage(int message, std::initializer_list<SMessageArg> args) const override;
    void ShowSpeakerMessage(const CPerson* speaker, const char* text) const override;
    int AskSpeakerYesNo(const CPerson* speaker, const char* text) const override;
    int RunStringMenu(const char* const* texts, int count) const override;
    // A rising notice from 52 px left of and 12 px above the centre of the
    // running scene's screen, rising 48 px.
    void ShowRisingText(const char* text) const override;
    void PlaySound(int effect, int loopKind, int reload) const override;
    int IsEventScriptRunning() const override;
    void SetGameOverKind(int kind) const override;
    void SetEventFlag(int flag, bool on) const override;
    CObject* GetEventSystemObject() const override;
};
