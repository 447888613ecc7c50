#pragma once
// What the world asks of the game and its screens above it: the kind of the
// scene being run, the version stamps of the event files, and the player's
// answers to the messages and menus of saving and loading. The game installs
// its own host once those exist; this base answers for a game without them:
// no scene, the stamp of a new save, messages to the standard error stream,
// every question and menu cancelled.
#include <cstdint>

class CSaveDataMenu;

class CWorldHost {
public:
    static constexpr int kNoScene = 4;
    static constexpr uint32_t kDefaultEventStamp = 256;

    virtual ~CWorldHost() = default;
    // SceneKind: 0 ocean, 1 sea area, 2 town, 4 none.
    virtual int GetSceneKind() const { return kNoScene; }
    // The version stamp of the event file of protagonist 0-6.
    virtual uint32_t GetEventFileStamp(int protagonist) const { return kDefaultEventStamp; }
    // A CP949 text in the message window, waiting for the click.
    virtual void ShowMessage(const char* text) const;
    // Message n of the catalogue.
    virtual void ShowMessageById(int message) const;
    // A yes/no question: 1 yes, 0 no or cancelled.
    virtual int AskYesNo(const char* text) const { return 0; }
    virtual int AskYesNoById(int message) const { return 0; }
    // The slot menu: the chosen item, -1 when cancelled.
    virtual int RunSlotMenu(const CSaveDataMenu& menu) const { return -1; }
};

// The installed host (the base above until one is installed); null restores
// the base.
const CWorldHost& GetWorldHost();
void SetWorldHost(const CWorldHost* host);
