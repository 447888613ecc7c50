#pragma once
// The rules of a sea battle inside the ocean scene: its start, the guns and
// their shells, the ships that touch (creatures, rams, boarding), the tests
// that end it each step, the endings with their prizes and losses, and the
// return to sailing. It acts on the world's mobile ships, fleets and
// persons; what it shows, plays or runs on screens of their own it asks of
// the scene. Each step's rule answers 0 once it has ended the battle, so
// that nothing later in the step acts on a battle that is over; without a
// battle fleet (none started) the rules do nothing.
#include "sea/CSeaBattleScene.h"

class CItem;
class CMobileShip;
class CShell;
struct SBattleMessage;

// The reach of a shot and of a touch, in squared map units.
int GetHitRadius(const CMobileShip& ship);
// A ship's gun range in map units by its gun type and gunner's marksmanship.
int GetShipGunRange(int gunType, int marksmanship);
// The fort's gun range by its town's armament level.
int GetFortGunRange(int armament);
// The shot value before the scatter of GetRandom(3): by the bearing of the
// target from the ship's heading (0-255); -1 when no gun bears there (ahead
// without a bow gun, astern without a stern gun).
int GetBroadsideShot(const CMobileShip& ship, int bearing);
// The flagship cabin kind a wound strikes, by a draw of GetRandom(100).
int GetWoundCabinKind(int draw);

class CSeaBattle {
public:
    // The outcomes handed to the return to sailing.
    enum Outcome : int { kVictory = 0, kDefeat = 1, kSeparation = 2, kNoShareChange = 3, kNoOutcome = 5 };
    // Kinds of victory and of defeat.
    enum WinKind : int { kFlagshipTaken = 0, kFleetDestroyed = 1, kEnemyFled = 2 };
    enum LoseKind : int { kOwnFlagshipTaken = 0, kFleetLost = 1, kSeparated = 2, kAllyLost = 3 };
    // The fort battle's enemy fleet, and the event fleet of the sea
    // creatures, with whom nobody breaks off.
    static constexpr int kFortFleet = 70;
    static constexpr int kEventFleet = 62;
    static constexpr int kSeaCreature = 197;

    CSeaBattle(CSeaBattleScene& scene, int enemyFleet) : m_scene(scene), m_enemyFleet(enemyFleet) {}

    // The start's part after the game agreed to the battle: an ally near
    // joins, the moods, the marks, the terror, the incident ends, the fleets
    // placed. `wasInBattle` is whether the fleet already fought before this
    // start.
    void Start(int battleFleet, const SBattleMessage* message, int wasInBattle);

    // ---- one battle step, in the step's order; 0 once the battle is over
    int ResolveContact();
    int UpdateGuns();
    int CheckBattleEnd();
    int IsOver() const;

    // ---- the endings; each ends the battle (or the game)
    void WinBattle(int kind);
    void LoseBattle(int kind);
    void TakeFortTown();
    void EndCreatureBattle(int kind);
    // The endings of the egg-taking creature and of the one that leaves a
    // treasure, each only once (while its item is still to be found).
    void RunKeeperScene();
    void RunItemScene();
    // The world's part of the return to sailing, then the scene's.
    void EndBattle(int outcome);
    // Every fleet of the encounter placed: moved off the player's bows when
    // the departure mark is set, else out of land.
    void PlaceFleets(int departureMark);

    // ---- parts, public for the tests
    // A ship hit by a shell of `value` from the shooter (null: the fort, or
    // a shell from a save).
    void HitShip(CMobileShip& ship, int value, CMobileShip* shooter);
    void SinkShip(CMobileShip& ship, CMobileShip* shooter);
    void WoundFlagshipPerson();
    // The aftermaths; SettlePlayerFleet 0 when the player's fleet is lost
    // (the game is over).
    int SettlePlayerFleet(int outcome, int capturedCrew);
    void SettleOtherFleets(int outcome);
    // The prizes of a victory; the captured crew.
    int TakeBattleLoot();

private:
    int FireShipGun(int index);
    int FireFortGun();
    void LandShell(CShell& shell);
    int Board(CMobileShip& a, CMobileShip& b);
    int CheckBoardingEnd(CMobileShip& a, CMobileShip& b);
    int PlayerSideForce() const;
    // Shown in the item window, then the player's and found.
    void GiveFoundItem(CItem& item);

    CSeaBattleScene& m_scene;
    int m_enemyFleet;
    int m_ended = 0;
};
