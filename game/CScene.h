#pragma once
// One of the three long-lived scenes of a running game (the ocean, the
// sea-area map, a town). The scene manager runs the scene of the current
// descriptor; a scene asks for changes through the operations here, which
// act on the game object.
#include "game/SSceneDesc.h"
#include "platform/Types.h"

// The outcome of a battle handed with a request; 5 none.
constexpr int kNoOutcome = 5;

class CScene {
public:
    CScene() = default;
    virtual ~CScene() = default;
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    // SceneKind.
    virtual int GetKind() const = 0;
    // The scene's frame loop: returns when a change of scene kind was asked
    // for, when its start events changed the scene kind, or when the game
    // leaves playing. `sameAsPrevious` tells a scene that goes on unchanged
    // from one that begins anew.
    virtual void Run(int sameAsPrevious, int newGame) = 0;
    // The whole screen.
    virtual void GetScreenRect(RECT* out) const;
    // 0 the hero's name, 1 the force name changed.
    virtual void OnNameChanged(int which) {}
    virtual void PlayMusic() {}

    // A new game runs (0, 1); otherwise whether the current descriptor
    // equals the previous one.
    void Start(int newGame);

    // Changes inside the running scene, through the event system; 1 while
    // the game is playing.
    static int RequestScene(const SSceneDesc& requested, int outcome);
    // A place of the current town.
    static int RequestTownPlace(int place);
    static int RequestBattle(int fleet);
    static int RequestSailing(int mode, int outcome);
};
