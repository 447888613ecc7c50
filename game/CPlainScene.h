#pragma once
// The scene object the game runs until the ocean, the sea-area map and the
// towns have screens of their own: a plain backdrop in the scene's colour
// with the scene's name, and two buttons: the system menu (save, load,
// quit, options, the sea's settings) and the information menu; a town's
// has a third that puts the fleet to sea.
#include "game/CGameSea.h"
#include "game/CGameTown.h"
#include "game/CScene.h"
#include "world/CWorldSea.h"

#include <string>

class CPlainScene : public CScene {
public:
    explicit CPlainScene(int kind) : m_kind(kind) {}

    int GetKind() const override { return m_kind; }
    void Run(int sameAsPrevious, int newGame) override;
    void PlayMusic() override;

    // What the backdrop says of a descriptor: the kind of scene, and the
    // sea area or the town.
    static std::string Describe(const SSceneDesc& desc);

private:
    int m_kind;
};

// The plain scenes in place of the sea's and the towns' own, a town's
// picture as the plain town scene shows it (its backdrop and its name), and
// a sea that knows no map (never far from land, and no point known to be
// open water: a fleet placed beside the player's takes the player's place).
class CPlainScenes : public CGameSea, public CGameTown, public CWorldSea {
public:
    CScene* MakeOceanScene() const override;
    CScene* MakeSeaAreaScene() const override;
    CScene* MakeTownScene() const override;
    void DrawTownPicture(CSurfaceBase* target, int town, int place, int x, int y) const override;
    int IsFarFromLand() const override { return 0; }
    int IsSeaBlocked(const SWorldPos& pos) const override { return 1; }
};

// Installs them as the answers of the sea and of the towns.
void InstallPlainScenes();
