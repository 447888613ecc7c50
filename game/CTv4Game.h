#pragma once
// The game object: the scene manager with the state of a running game
// (fair-play flag, the slot to load, the save counter, the kind of game
// over), the program's main loop from the title to the farewell, and the
// new-game, save and load operations with the slot menu.
#include "game/CSceneManager.h"
#include "world/SGameSeed.h"

class CSaveDataFile;

// What the title hands to the screens of their own: the hero choice and
// profile of a new game, the extra modes and the settings dialog. A null
// entry does nothing (a new game then takes the seed as it is).
struct STitleScreens {
    // 1 when the player confirmed the seed.
    int (*newGameSetup)(SGameSeed& seed) = nullptr;
    void (*musicHall)() = nullptr;
    void (*itemMuseum)(const char* title, const int* items, int count) = nullptr;
    // The seven flags: hero i's ending was seen.
    void (*photoStudio)(const int* endingsSeen) = nullptr;
    void (*eventGallery)(const int* endingsSeen) = nullptr;
    void (*bonusGallery)() = nullptr;
    // 1 when the player confirmed changed settings.
    int (*settingsDialog)() = nullptr;
};

// The results of the title and of its menu.
enum TitleResult : int { kTitleNewGame = 0, kTitleLoaded = 1, kTitleQuit = 2, kTitleOptions = 3 };

class CTv4Game : public CSceneManager {
public:
    // The program's main loop: the title, a new or loaded game and its
    // scenes, again and again until the game quits. 1 when the player
    // confirmed changed options on the title (the display is then to be
    // started again), else 0.
    int Run();
    // 0 a new game was set up, 1 a game was loaded, 2 quit, 3 options
    // changed. Without the menu when a load was asked for in the game.
    int RunTitle();
    // 0 new game, 1 a slot was chosen, 2 quit (also when the game quits),
    // 3 the settings dialog was confirmed.
    int RunTitleMenu();
    // The scenes while the game is playing; then the game over or the
    // ending.
    void RunInGameLoop(int newGame);
    // Back to the title: the events forgotten, the scenes destroyed.
    void CloseSession();

    // 0 defeat, 1 ended by an event.
    void SetGameOverKind(int kind) { m_fields.gameOverKind = kind; }
    int GetGameOverKind() const { return m_fields.gameOverKind; }
    void SetTitleScreens(const STitleScreens& screens) { m_screens = screens; }

    // The world's new game for the seed's protagonist, fair-play flag and a
    // save counter of 0. 0, with the running game unchanged, when the world
    // data of the protagonist cannot be opened.
    int StartNewGame(const SGameSeed& seed);

    // The slot menu in save mode, then the save. `quitAfter` is set when a
    // fair-play save is to end the game. 0 when cancelled or not saved.
    int SaveGame(int* quitAfter);
    // The save into slot 0-9 without the menu. A slot that cannot be
    // written, or a write that fails, shows the save-failure message and
    // leaves the slot's old file as it was.
    int SaveGameToSlot(int slot, int* quitAfter);

    // The slot menu in load mode; remembers the chosen slot. 0 when
    // cancelled.
    int ChooseSlotToLoad();
    // Loads the remembered slot.
    int LoadGame();
    // Loads slot 0-9. A file that is not a whole, sound save of this game is
    // refused with the damaged-data message, and the running game stays as
    // it was. 1 when the game was loaded.
    int LoadGameFromSlot(int slot);

    // The slot menu (0 save, 1 load): the chosen slot 0-9, or 9 for cancel.
    int RunSlotMenu(int mode);

    // What a save writes after its header, and a load reads: the world in
    // its order, then the event system's state.
    void SaveBody(CSaveDataFile& file);
    void LoadBody(CSaveDataFile& file);

    // The collection's rewards of an ending: the items and sites held, the
    // ending's bits, points and profiles; then the collection file.
    void RecordEnding();

    int IsFairPlay() const { return m_fields.fairPlay; }
    int GetSaveCounter() const { return m_fields.saveCounter; }
    int GetSlotToLoad() const { return m_fields.slotToLoad; }

    // The game's own fields, which a refused load gives back.
    struct SFields {
        int fairPlay = 0;
        int slotToLoad = 0;
        int loadFromMenu = 0;
        int saveCounter = 0;
        int gameOverKind = 0;
    };
    const SFields& GetFields() const { return m_fields; }
    void SetFields(const SFields& fields) { m_fields = fields; }

private:
    // The item museum from the title: 0 when no item was obtained yet.
    int RunItemMuseum();
    int StartNewGameFromTitle();

    SFields m_fields;
    STitleScreens m_screens;
};

extern CTv4Game g_game;
CTv4Game* GetGame();
