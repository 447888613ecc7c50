#pragma once
// What the rules of sailing (the flagship's movement, the ports and
// villages in reach, the route's arrival) ask of the ocean scene running
// them: its course and flags, its panel and sea view, the map grid it
// holds and its way into and out of a battle. The ocean scene answers.
#include "sea/COceanControls.h"
#include "platform/Types.h"

class COceanMapData;

class CSailingScene : public COceanControls {
public:
    // Bits of the scene's flags.
    static constexpr int kSquareSails = 1 << 0; // the yards lie square enough for the square sails
    static constexpr int kAutoTrim = 1 << 1;    // the sails follow the wind by themselves
    static constexpr int kFastForward = 1 << 2;

    // The course set on the wheel.
    virtual SAngle GetTargetHeading() const = 0;
    virtual int GetSceneFlags() const = 0;
    virtual void SetSceneFlags(int flags) = 0;
    // The flagship turns one step toward the course by the panel's
    // turning rule; the signed steps turned.
    virtual int SteerFlagship(SAngle course) = 0;
    // The speed bar's speed (fine units a step).
    virtual void ShowSpeed(int speed) = 0;
    // The flagship moved `fineWest` fine units west.
    virtual void ScrollSky(int fineWest) = 0;
    // The sea view drawn anew (its markers follow the towns and villages
    // known).
    virtual void RedrawMap() = 0;
    // A mobile ship's step for its wake, null for none.
    virtual void SetWake(int mobileShip, const POINT* step) = 0;
    // The grid every move is tested against.
    virtual const COceanMapData& GetMapGrid() const = 0;
    // A battle begins against the fleet (events turned a port's arrival
    // into one); the automatic voyage gives way to sailing by hand.
    virtual void StartBattle(int fleet) = 0;
    virtual void ReturnToSailing() = 0;
};
