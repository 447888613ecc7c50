#pragma once
// Battles fought out of the player's sight: working copies of the fleets'
// ships, and the two sides that fire at and board one another.
#include "world/CShipObject.h"
#include "world/WorldTables.h"

class CFleet;
class CPerson;
class CShip;

// One ship of a battle fought unseen. Durability and crew are copies; the
// ship record keeps its own until the battle's losses are settled.
class CBattleShip : public CShipObject {
public:
    void Build(int ship);
    int IsInUse() const override { return m_ship != kNoShip; }
    const char* GetName() const override;
    int GetDurability() const override { return m_durability; }
    int GetCrew() const override { return m_crew; }
    int GetShipObjectKind() const override { return kShipObjectUnseenBattle; }
    int GetShipReference() const override { return -1; }
    int GetShipIndex() const override { return m_ship; }
    // Figureheads 7 and 11 keep a ship afloat, 11 also keeps one sailor.
    void SetDurability(int value) override;
    void SetCrew(int value) override;
    void Clear() override { m_ship = kNoShip; }

    int m_ship = kNoShip;
    int m_sailingPower = 0;
    int m_durability = 0;
    int m_crew = 0;
    int m_taken = 0;
};

class CBattleSide {
public:
    explicit CBattleSide(CFleet* fleet);
    // A random ship in use and not taken; 6 when there is none.
    int PickTarget() const;
    // The fleet loses the ship of the place, which becomes empty.
    void RemoveShip(int place);
    // The loser's taken ships, its gold and its cargo as gold: the plunder.
    int Plunder();
    // For a winner without force: the stock ship of each taken ship's type.
    void TakeShips(CBattleSide& loser);
    int IsActive(int place) const { return m_ships[place].IsInUse() && !m_ships[place].m_taken; }

    CBattleShip m_ships[kFleetShipPlaces];
    CFleet* m_fleet;
    CPerson* m_commander;
    int m_gunnery = 0;
    int m_seamanship = 0;
    int m_swordsmanship = 0;
    int m_luck = 0;
};

// The most passes a battle runs before it ends by attrition all the same,
// and an attack on a town before the fleet withdraws.
constexpr int kMaxBattlePasses = 1000;

// Whether a won, and whether by attrition.
struct SBattleOutcome {
    int aWon = 0;
    int attrition = 0;
    int passes = 0;
};
SBattleOutcome FightFleets(CFleet* a, CFleet* b);

enum TownAttackResult : int {
    kAttackUndecided = 0,
    kAttackTaken = 1,       // the fort's armament brought to 0
    kAttackSurrendered = 2, // the town gave in
    kAttackBeatenOff = 3,   // the flagship sunk or without crew
    kAttackGivenUp = 4,     // the flagship worn down, the fleet withdrew
    kAttackNotFought = 5,   // the player's own battle is against the fort
};
// The fleet attacks the town's fort; the defender is the force whose share
// is attacked, 26 for a raid on the town as a whole.
int AttackTown(CFleet* fleet, int town, int defender);

int Clamp(int low, int value, int high);
