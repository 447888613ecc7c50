#pragma once
// How every ship of a battle other than the player's flagship moves: it
// turns toward the heading its fleet's steering wants, by a speed of its
// own sails and oars (the sea creatures by their own rhythm), and looks
// for a free heading when land is in the way.
#include "world/math/SAngle.h"

class CMobileShip;
class CSailingScene;

// Ship types from here to 37 are the sea creatures.
constexpr int kFirstCreatureType = 34;
constexpr int kLastCreatureType = 37;

// The heading turned toward `wanted` by up to `rate` steps the shorter way.
SAngle TurnToward(SAngle heading, SAngle wanted, int rate);
// Fine units a step: a ship by its sails (the wind's strength and the
// sail angle play no part), the current and its oars; a creature by its
// animation's phase, at random.
int GetBattleShipSpeed(const CMobileShip& ship);

class CBattleShipMovement {
public:
    explicit CBattleShipMovement(CSailingScene& scene) : m_scene(scene) {}

    // One step of mobile ship `index` toward the wanted heading; 1 when it
    // moved.
    int Move(int index, SAngle wanted);

private:
    CSailingScene& m_scene;
};
