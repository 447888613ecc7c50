#pragma once
// The ships of the sea view as small 3D models seen from the sea view's
// camera (from the south, from above): a hull of sides and a deck, castles,
// masts with square, lateen or junk sails as the ship type's rig says, oars,
// a pennant. Each type's look is a row of a table (its length, beam,
// freeboard, castles, family and colours); the painter turns the model to
// any heading, heels it over and lets it sink.
#include "tools/datakit/Canvas.h"

namespace sample {

// The camera's elevation over the sea, and where a ship's waterline middle
// lies in its 64 × 64 frame.
constexpr double kSeaCameraElevation = 0.56; // radians, about 32 degrees
constexpr int kShipFrameSide = 64;
constexpr double kShipFrameCentreX = 32;
constexpr double kShipFrameWaterline = 40;

// How a ship lies in the water: its heading (degrees, 0 north, clockwise),
// its heel (degrees to starboard), its trim (degrees bow down) and how far
// it has sunk (pixels).
struct ShipPose {
    double heading = 270;
    double heel = 0;
    double trim = 0;
    double sink = 0;
};

// One frame of ship type 0-33, or 38 the ghost ship, on the key colour,
// drawn at (left, top) of the canvas.
void PaintSeaShip(datakit::Canvas& c, int left, int top, int type, const ShipPose& pose);
// The foam a ship leaves behind it at a heading, phase 0-2 of its motion.
void PaintWake(datakit::Canvas& c, int left, int top, double heading, int phase);

} // namespace sample
