#pragma once
// The sea-area scene: the player's fleet lies off the port it last left and
// the player sees the route map of the area with the whole command bar.
// From here the fleet goes back into that port, puts to sea by hand, or is
// sent on an automatic voyage to a town, which plans the route and hands
// over to the ocean scene sailing along it. The world's time stands still
// here.
#include "game/CScene.h"
#include "sea/CRouteMap.h"

// Why an automatic voyage cannot start.
enum AutoMoveRefusal : int {
    kAutoMovePossible = 0,
    kAutoMoveNoRoute = 1,    // no share at an end, or no chain of routes
    kAutoMoveNoCaptain = 2,  // the captain's cabin is empty
    kAutoMoveNoSurveyor = 3, // the survey room is empty
};

class CSeaAreaScene : public CRouteMap, public CScene {
public:
    int GetKind() const override { return kSceneSeaArea; }
    void Run(int sameAsPrevious, int newGame) override;
    void OnNameChanged(int which) override;

    void CreateCommandButtons() override;
    int ShowsMoney() override { return 0; }
    int OnSailCommand() override { return SetSail(); }
    int OnPortCommand() override { return EnterDeparturePort(); }
    int OnTown(int town) override;
    int OnFunctionKey(int functionKey) override;

    int SetSail();
    int EnterDeparturePort();
    static int CheckAutoMove(int fromTown, int toTown);
    // The voyage from the departure port to the town planned and the
    // ocean scene asked for; 0 when the scene changes.
    int StartAutoMove(int town);
};
