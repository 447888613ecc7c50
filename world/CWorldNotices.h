#pragma once
// What the world's rules tell the player: numbered messages with their
// arguments, texts that rise over the sea, sound effects, and the end of the
// game. The game installs its message window and sound manager here; the
// base formats plainly and shows nothing (tools, tests, the simulation).
#include <cstdint>
#include <initializer_list>
#include <string>

// One argument of a message: a text, a number in full-width digits, or the
// particle of a kind for the text before it.
struct SMessageArg {
    enum Kind : uint8_t { kText, kFullWidth, kParticle };

    SMessageArg(const char* t) : kind(kText), text(t) {}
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

class CWorldNotices {
public:
    static constexpr int kNoScene = 4;

    virtual ~CWorldNotices() = default;
    // Message n with its arguments as the player reads it. The base fills
    // the catalogue's text with the texts and plain digits, particles empty.
    virtual std::string FormatMessage(int message, std::initializer_list<SMessageArg> args) const;
    // A finished text in the message window.
    virtual void ShowText(const char* text) const {}
    // A text rising over the ocean scene.
    virtual void ShowRisingText(const char* text) const {}
    virtual void PlaySound(int effect, int loopKind, int reload) const {}
    // SceneKind: 0 ocean, 1 sea area, 2 town, 4 none.
    virtual int GetSceneKind() const { return kNoScene; }
    virtual int IsBattleActive() const { return 0; }
    // The name of a ship's post 0-15 (a person's title), null when unknown.
    virtual const char* GetPostName(int post) const { return nullptr; }
    // The game is lost (game-over kind).
    virtual void EndGame(int gameOverKind) const {}
};

// The installed notices (the base until one is installed); null restores it.
const CWorldNotices& GetWorldNotices();
void SetWorldNotices(const CWorldNotices* notices);

// Message n with its arguments in the message window.
void ShowWorldMessage(int message, std::initializer_list<SMessageArg> args = {});
