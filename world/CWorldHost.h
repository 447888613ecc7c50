#pragma once
// What the world asks of the game and its screens above it: the kind of the
// scene being run, the version stamps of the event files, the player's
// answers to messages, questions and menus, and the screens a rule opens (the
// crew arrangement, the rat hunt). The game installs its own host once those
// exist; this base answers for a game without them: no scene, the stamp of a
// new save, messages, questions and menus in the message window and the menu
// runner (ui/), and no screen opened.
#include "ui/MessageFunctions.h"
#include "world/math/SWorldPos.h"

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

class CWorldHost {
public:
    static constexpr int kOceanScene = 0;
    static constexpr int kSeaAreaScene = 1;
    static constexpr int kTownScene = 2;
    static constexpr int kNoScene = 4;
    static constexpr uint32_t kDefaultEventStamp = 256;

    virtual ~CWorldHost() = default;
    // SceneKind: 0 ocean, 1 sea area, 2 town, 4 none.
    virtual int GetSceneKind() const { return kNoScene; }
    // The version stamp of the event file of protagonist 0-6.
    virtual uint32_t GetEventFileStamp(int protagonist) const { return kDefaultEventStamp; }
    // A finished CP949 text (formatted and expanded) in the message window,
    // waiting for the click.
    virtual void ShowMessage(const char* text) const;
    // Message n of the catalogue.
    virtual void ShowMessageById(int message) const;
    // A yes/no question: 1 yes, 0 no or cancelled.
    virtual int AskYesNo(const char* text) const;
    virtual int AskYesNoById(int message) const;

    // Message n with its arguments as the player reads it: the catalogue's
    // text formatted with the texts, the numbers in full-width digits and
    // each particle fitted to the text before it, its macros expanded.
    virtual std::string FormatMessage(int message, std::initializer_list<SMessageArg> args) const;
    // A finished text said by a person beside the portrait (null: the plain
    // box).
    virtual void ShowSpeakerMessage(const CPerson* speaker, const char* text) const;
    // A finished text asked by a person as a yes/no question: 1 yes.
    virtual int AskSpeakerYesNo(const CPerson* speaker, const char* text) const;
    // A column of CP949 texts run by the menu runner: the row chosen, -1 when
    // cancelled.
    virtual int RunStringMenu(const char* const* texts, int count) const;
    // A text rising over the ocean scene (an officer's growth).
    virtual void ShowRisingText(const char* text) const {}
    virtual void PlaySound(int effect, int loopKind, int reload) const {}
    // A sea battle is being fought.
    virtual int IsBattleActive() const { return 0; }
    // An event script is running (it may raise shares in any town).
    virtual int IsEventScriptRunning() const { return 0; }
    // The name of a ship's post 0-15 (a person's title); null when unknown.
    virtual const char* GetPostName(int post) const { return nullptr; }
    // The kind of the game over the world's rules brought about (the game
    // state is set by the rule itself).
    virtual void SetGameOverKind(int kind) const {}

    // The crew-distribution screen of the player's fleet with `sailors` newly
    // hired, on the sprite layer: its result, 0 when it could not be set up.
    virtual int RunCrewView(int sailors, int layer) const { return 0; }
    // The rat hunt on board: 1 when the player caught the rats.
    virtual int RunRatGame() const { return 0; }
    // The ocean scene runs and no land lies within 16 map cells of the
    // player's fleet.
    virtual int IsFarFromLand() const { return 0; }
    // The ocean scene's map grid keeps ships off the point (land, or the
    // land side of a coast cell).
    virtual int IsSeaBlocked(const SWorldPos& pos) const { return 0; }
};

// The installed host (the base above until one is installed); null restores
// the base.
const CWorldHost& GetWorldHost();
void SetWorldHost(const CWorldHost* host);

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
