#pragma once
// The ocean scene as the rules of life at sea see it: its grid, its sea
// view (the search circle, the aurora, the wakes), the search pictures over
// the view, the music of the scene, and the battle, whose rules are still to
// come: until they take their place a battle is announced and not fought.
#include "sea/CFrameSprite.h"
#include "sea/COceanLifeServices.h"

class COceanScene;

class COceanSceneLife : public COceanLifeServices {
public:
    explicit COceanSceneLife(COceanScene& scene) : m_scene(scene) {}

    const COceanMapData& GetMapGrid() const override;
    int IsInBattle() const override;
    void RestartIncidentSoundAndMusic() override;
    void Redraw() override;
    void BeginAurora() override;
    void ShowSearchCircle(int radius, int show) override;
    void ShowSearchPicture(int picture) override;
    void SetWake(int mobileShip, const SWorldPos& step) override;
    void MoveInBattle(CMobileShip& ship, SAngle wanted) override;
    // The lookout's announcement; 0, no battle, until the battle's rules
    // take this place.
    int StartBattle(int enemyFleet, int battleFleet, const SBattleMessage* message) override;

private:
    COceanScene& m_scene;
    COceanStillSprite m_picture;
};
