#pragma once
// The player's flagship under way, once a simulation step: sailing by
// hand (its sails against the wind, the current, its oars, its crew and
// the fleet's figureheads; land turns it aside) or along the automatic
// route the world's fleet movement has already advanced. Integer
// arithmetic throughout, every division truncated toward zero.
#include "world/math/SAngle.h"

class CMobileShip;
class CSailingScene;

// What one step of sailing is made of.
struct SSailingForces {
    int heading = 0;   // H, a byte
    int sailAngle = 0; // A, the yards to the hull, a byte
    int windDirection = 0;
    int windStrength = 0; // as the world gives it: with its 3, 0 becalmed
    int currentDirection = 0;
    int currentStrength = 0;
    int squarePower = 0, squareBonus = 0;
    int lateenPower = 0, lateenBonus = 0;
    int rowingSpeed = 0;
    int crew = 0, requiredCrew = 0;
    int halfSail = 0;
    int inBattle = 0;
    int fatigue = 0;
    int swiftFigurehead = 0; // figurehead 0 somewhere in the fleet
    int heavyFigurehead = 0; // figurehead 7
};

struct SSailingSpeed {
    int shown = 0;       // what the speed bar shows
    int step = 0;        // fine units moved this step (a third in a battle)
    int squareSails = 0; // the yards lie within 42 steps of the hull
};

SSailingSpeed ComputeSailingSpeed(const SSailingForces& in);

// The first of H + 1, H - 1, H + 2, H - 2 ... (`tries` of them) whose
// step of `length` from the fine position is not blocked; the last tried
// when none is, with *found 0.
class COceanMapData;
SAngle FindFreeHeading(const COceanMapData& grid, const SWorldPos& finePos, SAngle from, int length, int tries,
                       int* found);
// The step of `length` from a fine position is blocked by the grid.
int IsFineStepBlocked(const COceanMapData& grid, const SWorldPos& finePos, SAngle heading, int length);

class CFlagshipMovement {
public:
    explicit CFlagshipMovement(CSailingScene& scene) : m_scene(scene) {}

    // Sailing by hand (and every step of a battle).
    void MovePlayerFleet();
    // Along the route: the flagship takes the fleet's new position.
    void FollowRoute();
    // The forces on the flagship this step, read from the world.
    static SSailingForces ReadForces(const CMobileShip& flagship, int inBattle);

private:
    CSailingScene& m_scene;
};
