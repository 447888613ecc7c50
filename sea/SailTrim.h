#pragma once
// The automatic trimming of the player's sails: with every mast manned the
// yards follow the wind by themselves.
#include "world/math/SAngle.h"

// The sail angle becomes half the turn from the heading to the wind
// direction, the shorter way: d = wind - heading (mod 256), d / 2 up to
// d = 128, else -((256 - d) / 2); within the sail's 63 steps either side.
void SetSailAngleHalfway(SAngle heading, SAngle wind);
