#pragma once
// What the rules of a sea battle ask of the ocean scene that fights it: its
// grid, its sounds, the pictures over the sea view (the frame-info panel,
// the sinking, the boarding marker), the boarding melee and the commander
// duel on their own screens, the crew dialog and the deck's celebration,
// and the return to sailing. The ocean scene answers.
#include "world/math/SWorldPos.h"

class CMobileShip;
class COceanMapData;

// What a boarding melee leaves: bouts won and lost, and the officer who
// beat the enemy's champion (244 none).
struct SBoardingMelee {
    static constexpr int kNoOfficer = 244;
    int wins = 0;
    int losses = 0;
    int officer = kNoOfficer;
};

class CSeaBattleScene {
public:
    virtual ~CSeaBattleScene() = default;

    virtual const COceanMapData& GetMapGrid() const = 0;

    // ---- sounds (every effect is started with reload 1)
    virtual void PlaySound(int effect, int loopKind) = 0;
    virtual int IsSoundPlaying(int effect) const = 0;
    virtual void StopSound(int effect) = 0;
    virtual void StopMusic() = 0;
    virtual void StopAllSounds() = 0;

    // ---- the sea view
    // The frame-info panel shows the ship; lets go of it; is cleared.
    virtual void ShowShipInfo(CMobileShip* ship) = 0;
    virtual void DeselectShip(CMobileShip* ship) = 0;
    virtual void ClearShipInfo() = 0;
    // The damage of a shot at the fort, shown at its town.
    virtual void ShowTownDamage(int damage) = 0;
    // Mobile ship 0-19 heels over and goes down.
    virtual void ShowSinking(int ship) = 0;
    // The boarding marker at a fine point.
    virtual void ShowBoardingMarker(const SWorldPos& finePoint) = 0;
    // The ships' sprites hidden (1) around a screen of its own, shown (0).
    virtual void HideShips(int hide) = 0;

    // ---- screens of their own
    // The crew melee against the enemy commander, on the box field between
    // the flagships (1) or on the deck field (0).
    virtual SBoardingMelee RunMelee(int boxField, int enemyCommander) = 0;
    // The commander duel: 1 when the first person still stands.
    virtual int RunDuel(int ours, int theirs) = 0;
    // The crew dialog with the captured sailors to place.
    virtual void RunCrewView(int sailors) = 0;
    virtual void ShowDeckCelebration() = 0;
    // The loads of the beaten fleet's captured ships, taken aboard on the
    // cargo screen after a victory.
    virtual void TakeCapturedCargo(int enemyFleet) = 0;
    // An item's picture still over the sea view (-1 hides it); the item
    // window over the scene.
    virtual void ShowItemPicture(int item) = 0;
    virtual void BrowseItem(int item) = 0;

    // ---- the end of the battle
    // Back to sailing with the outcome (0-3, 5 none) for the events of the
    // return: the scene's part of the return (its controls, its music).
    virtual void ReturnToSailing(int outcome) = 0;
};
