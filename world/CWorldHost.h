#pragma once
// What the world asks of the game above it: the kind of the scene being
// run, the version stamps of the event files, the messages, questions and
// menus of the rules and of saving and loading, the sounds and rising texts
// of the rules, the event system's flags and state, and the kind of a game
// over. The game answers (game/CGameWorldHost.h).
#include "ui/MessageFunctions.h"

#include <cstdint>
#include <initializer_list>
#include <string>

class CPerson;

// One argument of a numbered message: a text, a number in full-width digits,
// or the particle of a kind for the text before it.
struct SMessageArg {
    enum Kind : uint8_t { kText, kFullWidth, kParticle };

    SMessageArg(const char* t) : kind(kText), text(t ? t : "") {}
    static SMessageArg FullWidth(int64_t n)
    {
        SMessageArg a("");
        a.kind = kFullWidth;
        a.number = n;
        return a;
    }
    static SMessageArg Particle(int particleKind)
    {
        SMessageArg a("");
        a.kind = kParticle;
        a.number = particleKind;
        return a;
    }

    Kind kind;
    const char* text;
    int64_t number = 0;
};

class CObject;

class CWorldHost {
public:
    static constexpr int kOceanScene = 0;
    static constexpr int kSeaAreaScene = 1;
    static constexpr int kTownScene = 2;
    static constexpr int kNoScene = 4;
    static constexpr uint32_t kDefaultEventStamp = 256;

    virtual ~CWorldHost() = default;
    // SceneKind of the scene the game runs: 0 ocean, 1 sea area, 2 town,
    // 4 none.
    virtual int GetSceneKind() const = 0;
    // The version stamp of the event file of protagonist 0-6.
    virtual uint32_t GetEventFileStamp(int protagonist) const = 0;
    // A finished CP949 text (formatted and expanded) in the message window,
    // waiting for the click.
    virtual void ShowMessage(const char* text) const = 0;
    // Message n of the catalogue.
    virtual void ShowMessageById(int message) const = 0;
    // A yes/no question: 1 yes, 0 no or cancelled.
    virtual int AskYesNo(const char* text) const = 0;
    virtual int AskYesNoById(int message) const = 0;
    // Message n with its arguments as the player reads it (the game's host:
    // FormatWorldMessage).
    virtual std::string FormatMessage(int message, std::initializer_list<SMessageArg> args) const = 0;
    // A finished text said by a person beside the portrait (null: the plain
    // box).
    virtual void ShowSpeakerMessage(const CPerson* speaker, const char* text) const = 0;
    // A finished text asked by a person as a yes/no question: 1 yes.
    virtual int AskSpeakerYesNo(const CPerson* speaker, const char* text) const = 0;
    // A column of CP949 texts run by the menu runner: the row chosen, -1 when
    // cancelled.
    virtual int RunStringMenu(const char* const* texts, int count) const = 0;
    // A text rising over the running scene (an officer's growth at sea).
    virtual void ShowRisingText(const char* text) const = 0;
    virtual void PlaySound(int effect, int loopKind, int reload) const = 0;
    // An event script is running (it may raise shares in any town).
    virtual int IsEventScriptRunning() const = 0;
    // The kind of the game over the world's rules brought about (the game
    // state is set by the rule itself).
    virtual void SetGameOverKind(int kind) const = 0;
    // One of the event system's 256 flags, which some rules set.
    virtual void SetEventFlag(int flag, bool on) const = 0;
    // The event system as a record (object handles of class 16).
    virtual CObject* GetEventSystemObject() const = 0;
};

// The installed host; a fault before the game installs its own.
const CWorldHost& GetWorldHost();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CWorldHost* InstallWorldHost(const CWorldHost* host);

// Message n with its arguments as the player reads it: the catalogue's text
// formatted with the texts, the numbers in full-width digits and each
// particle fitted to the text before it, its macros expanded.
std::string FormatWorldMessage(int message, std::initializer_list<SMessageArg> args);

// Message n with its arguments in the message window.
void ShowWorldMessage(int message, std::initializer_list<SMessageArg> args = {});
// The same said by a person.
void ShowWorldSpeakerMessage(const CPerson* speaker, int message, std::initializer_list<SMessageArg> args = {});
// The line of a table of nine by the speaker's person type, said by him; of
// the speaker for a post of the player's fleet; of a table of seven by
// protagonist, said by the protagonist.
void ShowWorldSpeakerLine(const CPerson* speaker, const SpeakerKindTable& table,
                          std::initializer_list<SMessageArg> args = {});
void ShowWorldOfficerLine(int post, const SpeakerKindTable& table, std::initializer_list<SMessageArg> args = {});
void ShowWorldHeroLine(const ProtagonistTable& table, std::initializer_list<SMessageArg> args = {});
// Message n with its arguments as a yes/no question: 1 yes.
int AskWorldYesNo(int message, std::initializer_list<SMessageArg> args = {});
// The same asked by a person.
int AskWorldSpeakerYesNo(const CPerson* speaker, int message, std::initializer_list<SMessageArg> args = {});
