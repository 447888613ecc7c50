#pragma once
// The scene object the game runs until the ocean, the sea-area map and the
// towns have screens of their own: a plain backdrop in the scene's colour
// with the scene's name, and two buttons: the system menu (save, load,
// quit, options, the sea's settings) and the information menu.
#include "game/CScene.h"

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
