#pragma once
// What the game asks of the towns: the town scene, which the scene manager
// builds when a game starts and deletes when it ends, and a town's picture
// for one of its places, which the event screen draws as a background. The
// towns answer; until they do, the plain scenes stand in
// (game/CPlainScene.h).
class CScene;
class CSurfaceBase;

class CGameTown {
public:
    virtual ~CGameTown() = default;
    // SceneKind 2, owned by the caller.
    virtual CScene* MakeTownScene() const = 0;
    // Town 0-96's picture for a TownPlace onto the target, its top-left
    // corner at (x, y).
    virtual void DrawTownPicture(CSurfaceBase* target, int town, int place, int x, int y) const = 0;
};

// The installed answer; a fault before one is installed.
const CGameTown& GetGameTown();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CGameTown* InstallGameTown(const CGameTown* town);
