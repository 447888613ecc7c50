#pragma once
// The game object: the state of a running game (fair-play flag, the slot to
// load, the save counter, the kind of game over) with its new-game, save and
// load operations and the slot menu. The title, the game loops and the
// scenes build on it.
#include "world/SGameSeed.h"

class CSaveDataFile;

class CTv4Game {
public:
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

    int IsFairPlay() const { return m_fairPlay; }
    int GetSaveCounter() const { return m_saveCounter; }
    int GetSlotToLoad() const { return m_slotToLoad; }

private:
    int m_fairPlay = 0;
    int m_slotToLoad = 0;
    int m_loadFromMenu = 0;
    int m_saveCounter = 0;
    int m_gameOverKind = 0;
};

extern CTv4Game g_game;
CTv4Game* GetGame();
