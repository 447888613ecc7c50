#pragma once
// The ocean scene as the rules of a sea battle see it: its grid, the sound
// manager, the sea view's ships and the frame-info panel, the screens of
// the melee, the duel, the crew, the deck, the captured cargo and the
// items, and the scene's part of the return to sailing.
#include "sea/CFrameSprite.h"
#include "sea/CSeaBattleScene.h"

class COceanScene;

class COceanSceneBattle : public CSeaBattleScene {
public:
    explicit COceanSceneBattle(COceanScene& scene) : m_scene(scene) {}

    const COceanMapData& GetMapGrid() const override;
    void PlaySound(int effect, int loopKind) override;
    int IsSoundPlaying(int effect) const override;
    void StopSound(int effect) override;
    void StopMusic() override;
    void StopAllSounds() override;
    void ShowShipInfo(CMobileShip* ship) override;
    void DeselectShip(CMobileShip* ship) override;
    void ClearShipInfo() override;
    void ShowTownDamage(int damage) override;
    void ShowSinking(int ship) override;
    void ShowBoardingMarker(const SWorldPos& finePoint) override;
    void HideShips(int hide) override;
    // The melee's and the duel's own screens.
    SBoardingMelee RunMelee(int boxField, int enemyCommander) override;
    int RunDuel(int ours, int theirs) override;
    void RunCrewView(int sailors) override;
    void ShowDeckCelebration() override;
    void TakeCapturedCargo(int enemyFleet) override;
    void ShowItemPicture(int item) override;
    void BrowseItem(int item) override;
    void ReturnToSailing(int outcome) override;

private:
    COceanScene& m_scene;
    COceanStillSprite m_picture;
};
