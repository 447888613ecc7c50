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
    // The loser's taken ships and cargo as gold: the plunder.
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

// What the computer fleets' rules do with a fleet that still has ships
// after a battle; until those rules exist, nothing (the fleet goes on as
// before). A fleet left without ships is wiped out.
struct SBattleAftermath {
    void (*afterSeaBattle)(CFleet* fleet, int won) = nullptr;
    void (*afterPortAttack)(CFleet* fleet, int won, int town) = nullptr;
};
SBattleAftermath& GetBattleAftermath();

// The most passes a battle runs before it ends by attrition all the same.
constexpr int kMaxBattlePasses = 1000;

// Whether a won, and whether by attrition.
struct SBattleOutcome {
    int aWon = 0;
    int attrition = 0;
    int passes = 0;
};
SBattleOutcome FightFleets(CFleet* a, CFleet* b);

int Clamp(int low, int value, int high);
