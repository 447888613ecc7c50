#pragma once
// The town scene (SceneKind 2): the player's fleet lies in a town. Each pass
// of its loop reads the place of the current descriptor: the town map asks
// for a place, a place runs its visit; leaving by the port hands the ocean
// or the sea-area map to the game object.
#include "engine/CBitmap.h"
#include "engine/CSurfaceSprite.h"
#include "game/CScene.h"
#include "town/CTownSceneView.h"

#include <memory>

class CTown;

// The scene's sprites, in their order.
enum TownSprite : int {
    kTownPictureSprite,
    kTownLeftFrame,
    kTownRightFrame,
    kTownPanel,
    kTownGoldBar,
    kTownBottomBar,
    kTownSpriteCount,
};

class CTownScene : public CScene {
public:
    static constexpr int kDaySteps = 48;
    static constexpr uint32_t kPickerLayer = 401;

    CTownScene();
    ~CTownScene() override;

    int GetKind() const override { return 2; }
    void Run(int sameAsPrevious, int newGame) override;
    void PlayMusic() override;

    // Time passing in the town: 48 world steps a day, the panel and the
    // frame after each.
    void PassDays(int days);
    // The facts, the home-port marks, the date and the gold.
    void RefreshPanel();
    void DrawDate();
    void DrawGold();
    void DrawHomePortMarks();

    // Everything one Run shows, and its release.
    int SetUp();
    void TearDown();
    // The town picture of the place through the scrolled window.
    void ShowPicture(int place);
    void DrawPlacePicture(int place, const RECT& dst, const RECT& src);
    // One pixel toward the place's side; 0 once there.
    int ScrollTowardPlace(int place);
    void ShowTownMap();
    void HideTownMap();
    // The town map's answer: a place 0-11, else 13 (the command is the
    // view's result).
    int RunTownMap();
    // The remarks of arriving: the escort, the moored prizes, the special
    // demand and the promoter, in that order.
    void RunArrivalRemarks();

    int GetCurrentPlace() const { return m_place; }
    int GetScroll() const { return m_scroll; }
    int GetLoadedPicture() const { return m_loadedPicture; }
    int GetInnRumourFlag() const { return m_innRumour; }
    void SetInnRumourFlag(int on) { m_innRumour = on; }
    CTownSceneView* GetView() const { return m_view.get(); }
    CSurfaceSprite* GetSprite(int which) const
    {
        return which >= 0 && which < kTownSpriteCount ? m_sprites[which].get() : nullptr;
    }

private:
    // The place of the descriptor, run; its port answer handed on. 1 when the
    // scene must return at once.
    int RunPlace(int place);
    int RunCommand(int key);

    std::unique_ptr<CTownSceneView> m_view;
    std::unique_ptr<CSurfaceSprite> m_sprites[kTownSpriteCount];
    int m_place = 3;
    int m_loadedPicture = 61;
    int m_scroll = 0;
    CBitmap m_picture;
    int m_innRumour = 0;
};
