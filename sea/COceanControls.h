#pragma once
// What the views of the ocean screen (the sea view, the wheel) ask of the
// scene that holds them: their parent answers, any other parent is none.
#include "world/math/SAngle.h"

class CMobileShip;
class CView;

class COceanControls {
public:
    virtual ~COceanControls() = default;
    // A ship clicked in the sea view: its fleet's information, or in a
    // battle its place in the panel.
    virtual void ShowShipInfo(CMobileShip* ship) = 0;
    // The fleet's new course; the wheel turns with it.
    virtual void SetTargetHeading(SAngle heading) = 0;
    // The port and the village the scene last asked about entering; a
    // cleared memory asks again on the next step.
    virtual int GetAskedTown() const = 0;
    virtual void SetAskedTown(int town) = 0;
    virtual int GetAskedVillage() const = 0;
    virtual void SetAskedVillage(int village) = 0;
};

// The controls behind a view's parent, or null.
COceanControls* FindOceanControls(const CView* view);
