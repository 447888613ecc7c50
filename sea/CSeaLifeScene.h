#pragma once
// What the rules of life at sea (the incidents, the other fleets, the
// search) ask of the ocean scene that runs them: its map grid, its sounds
// and music, its pictures, the battle it starts, and the event runs and
// screens it opens. The ocean scene answers; the rules never reach it
// otherwise.
#include "ui/MessageFunctions.h"
#include "world/math/SAngle.h"

class CMobileShip;
class COceanMapData;

// The lookout's announcement of a battle: a table of nine messages by the
// lookout's person type with its two texts.
struct SBattleMessage {
    const SpeakerKindTable* table = nullptr;
    const char* text1 = "";
    const char* text2 = "";
};

class CSeaLifeScene {
public:
    virtual ~CSeaLifeScene() = default;

    // The world map grid the scene holds while it runs.
    virtual const COceanMapData& GetMapGrid() const = 0;
    // A battle is under way (sub-kind 1 of the scene's descriptor).
    virtual int IsInBattle() const = 0;

    // ---- sounds (every effect is started with reload 1)
    virtual void FadeOutLoopingSounds() = 0;
    virtual void PlaySound(int effect, int loopKind) = 0;
    virtual void StopSound(int effect) = 0;
    virtual void StopMusic() = 0;
    // The current incident's looping effect and the scene's music again,
    // after a message run or a screen that may have stopped them.
    virtual void RestartIncidentSoundAndMusic() = 0;

    // ---- the sea view
    virtual void Redraw() = 0;
    virtual void BeginAurora() = 0;
    virtual void ShowSearchCircle(int radius, int show) = 0;
    // Picture 0-9 of the search pictures over the sea view; -1 hides it.
    virtual void ShowSearchPicture(int picture) = 0;
    // Mobile ship 0-19 moved by `step` (fine units) this step: its wake.
    virtual void SetWake(int mobileShip, const SWorldPos& step) = 0;

    // ---- movement
    // A ship of a battle steered toward the heading by the battle movement.
    virtual void MoveInBattle(CMobileShip& ship, SAngle wanted) = 0;

    // ---- what the scene starts
    // A battle with the enemy fleet (70 a fort) fought by the battle fleet
    // of the player's side, with the lookout's announcement when given; 1
    // when the battle started.
    virtual int StartBattle(int enemyFleet, int battleFleet, const SBattleMessage* message) = 0;
    // The events of a meeting with the fleet (trigger kind 3): the fleet of
    // the battle descriptor they leave, 70 when they leave none.
    virtual int RunMeetingEvents(int fleet) = 0;
    // The events of the item found (trigger kind 0).
    virtual void RunFoundEvents(int item) = 0;
    // The item window over one item (layer 401).
    virtual void ShowItem(int item) = 0;
    // The title of the token of sea area 0-6 found.
    virtual void ShowDiscoveryTitle(int area) = 0;
};
