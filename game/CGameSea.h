#pragma once
// What the game asks of the sea scenes: the ocean scene (sailing and sea
// battle) and the sea-area scene, which the scene manager builds when a
// game starts and deletes when it ends. The sea answers; until it does,
// the plain scenes stand in (game/CPlainScene.h).
class CScene;

class CGameSea {
public:
    virtual ~CGameSea() = default;
    // SceneKind 0, owned by the caller.
    virtual CScene* MakeOceanScene() const = 0;
    // SceneKind 1, owned by the caller.
    virtual CScene* MakeSeaAreaScene() const = 0;
};

// The installed answer; a fault before one is installed.
const CGameSea& GetGameSea();
// At start-up: the answer it replaces (a test that installs its own puts
// that back).
const CGameSea* InstallGameSea(const CGameSea* sea);
