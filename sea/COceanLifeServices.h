#pragma once
// The half of what the rules of life at sea ask of the ocean scene that
// does not hang on its screen: the sound manager's effects and music, the
// event runs (their scene handed to the game), the item card and the
// discovery title. The ocean scene derives from it and answers the rest
// (its grid, its views, its battle).
#include "sea/CSeaLifeScene.h"

class COceanLifeServices : public CSeaLifeScene {
public:
    void FadeOutLoopingSounds() override;
    void PlaySound(int effect, int loopKind) override;
    void StopSound(int effect) override;
    void StopMusic() override;
    // The events of the meeting; a scene they leave goes to the game.
    int RunMeetingEvents(int fleet) override;
    void RunFoundEvents(int item) override;
    void ShowItem(int item) override;
    void ShowDiscoveryTitle(int area) override;
};
