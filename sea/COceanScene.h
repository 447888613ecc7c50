#pragma once
// The ocean scene: the player's fleet at sea in real time, sailing or in a
// sea battle. Each run builds the screen (the sea view, the frame and its
// panel, the compass and the wheel, the command buttons), pumps frames and
// after each frame advances the sea by one step (two in fast-forward, none
// while paused), running the sea's rules in a fixed order, until a rule
// asks for another scene or the game leaves playing; then the screen is
// torn down. While it runs the scene holds the world map grid.
#include "game/CScene.h"
#include "sea/CSailingScene.h"
#include "ui/CView.h"
#include "world/COceanMapData.h"

#include <memory>
#include <optional>

class CFrameInfoSprite;
class CFrameSprite;
class CMapView;
class CMobileShip;
class CPauseSprite;
class CRightFrameSprite;
class CShipStateSprite;
class CSpeedBarSprite;
class CStandardGraphicalButton;
class CSurface;
class CSurfaceSpriteNonFocusButton;
class CSurfaceSpritePushButton;
class CWheelSprite;
class CWheelView;
class COceanLife;
class COceanSceneBattle;
class COceanSceneLife;
class CSeaBattle;
struct SBattleMessage;

class COceanScene : public CScene, public CView, public COceanMapData, public CSailingScene {
public:
    // Bits of the scene's flags.
    static constexpr uint8_t kSquareSails = 1 << 0;
    static constexpr uint8_t kAutoTrim = 1 << 1;
    static constexpr uint8_t kFastForward = 1 << 2;

    // The buttons' ids: the command bar, the sails, the model buttons, the
    // automatic modes' stop and fast-forward.
    enum ButtonId : int {
        kRouteMapButton = 0,
        kDeckButton = 1,
        kInformationButton = 2,
        kCrewButton = 3,
        kSystemButton = 4,
        kSailLeftButton = 5,
        kSailRightButton = 6,
        kBattleButton = 7,
        kSearchButton = 8,
        kAnchorButton = 9,
        kHalfSailButton = 10,
        kStopButton = 11,
        kFastButton = 12,
    };
    static constexpr int kTopButtons = 5;
    static constexpr int kModelButtons = 4;
    static constexpr uint32_t kButtonLayer = 101;
    static constexpr uint32_t kPopupLayer = 401;

    COceanScene();
    ~COceanScene() override;

    // ---- the scene
    int GetKind() const override { return kSceneOcean; }
    void Run(int sameAsPrevious, int newGame) override;
    // Stopped under the siren's song; the region's sea music while sailing,
    // the battle music in a battle.
    void PlayMusic() override;
    // The current incident's looping sound, unless it plays already.
    void PlayIncidentLoop();

    // ---- the view
    int OnDirection(uint32_t input) override { return OnNextPrevious(input); }
    CView* GetDefaultFocus() override;
    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    CView* GetFunctionKeyChild(int functionKey) override;
    // Steering by the direction keys, the sail by the arrow keys.
    int OnInput(uint32_t input) override;
    // Pause on and off.
    int OnCancel() override;
    int Detach() override;

    // ---- what the sea view and the wheel ask
    void ShowShipInfo(CMobileShip* ship) override;
    void SetTargetHeading(SAngle heading) override;
    int GetAskedTown() const override { return m_portInReach; }
    void SetAskedTown(int town) override { m_portInReach = town; }
    int GetAskedVillage() const override { return m_villageInReach; }
    void SetAskedVillage(int village) override { m_villageInReach = village; }

    // ---- what the sailing rules ask
    int GetSceneFlags() const override { return m_flags; }
    void SetSceneFlags(int flags) override { m_flags = uint8_t(flags); }
    int SteerFlagship(SAngle course) override;
    void ShowSpeed(int speed) override;
    void ScrollSky(int fineWest) override;
    void RedrawMap() override;
    void SetWake(int mobileShip, const POINT* step) override;
    const COceanMapData& GetMapGrid() const override { return *this; }
    // The descriptor became a battle with the fleet: it starts, fought by
    // the player's own fleet.
    void StartBattle(int fleet) override;
    void ReturnToSailing() override;
    // A battle with the enemy fleet (70 a fort) fought by the battle fleet
    // of the player's side, with the lookout's announcement when given: the
    // game is asked for it first (the contact's events may refuse, and the
    // scene then stays sailing). 1 when it started.
    int StartBattle(int enemyFleet, int battleFleet, const SBattleMessage* message);
    // The scene's part of the return to sailing: the game asked for it with
    // the outcome; when its events started another battle, that one starts.
    void ReturnFromBattle(int outcome);
    // The rules of the battle under way, against the descriptor's fleet.
    CSeaBattle Battle();

    // ---- the sails
    void TurnSail(int delta);
    // Automatic trimming in the automatic route, or at half sail with every
    // mast cabin manned: the sail buttons go.
    void UpdateSailControls();

    // 1 when the player's fleet lies on open sea: no land under it nor on
    // the spiral around it. 0 when the grid is not loaded.
    int IsFleetInOpenSea() const;

    // ---- state, for the frame loop and its checks
    int IsPaused() const;
    void SetPaused(int paused);
    int IsScreenBuilt() const { return m_mapView != nullptr; }
    uint8_t GetFlags() const { return m_flags; }
    SAngle GetTargetHeading() const override { return SAngle(m_targetHeading); }
    int GetIncidentSeen() const { return m_incidentSeen; }
    int GetBattleStepCount() const { return m_battleStepCount; }
    int GetSeaTrack() const { return m_seaTrack; }
    CMapView* GetMapView() const { return m_mapView.get(); }
    CShipStateSprite* GetShipState() const { return m_shipState.get(); }
    CWheelSprite* GetWheel() const { return m_wheel.get(); }
    CFrameInfoSprite* GetFrameInfo() const { return m_frameInfo.get(); }
    CView* GetButton(int id) { return FindChild(id); }
    // The hover help's text for the button under the pointer, or null.
    const char* GetHoverHelp() const;

    // ---- the parts of a run, in their order; each public so that the
    // sea's rules and their tests can drive one
    // The sea music by the region of the port the fleet last left.
    void ChooseSeaTrack();
    // The screen in its order; 0, with the view detached and nothing left
    // behind, when any part cannot be made.
    int BuildScreen();
    // The start: a fleet that has just left port turns away from it and is
    // told the date and the weather; 0 when the start events ended the
    // scene.
    int Begin(int sameAsPrevious);
    // One frame of the loop: 0 when the loop ends.
    int RunOneFrame();
    // Its first part: the sea view and the panel advanced (unless paused),
    // the hover help, the frame pumped.
    void DrawFrame();
    // One simulation step: 0 when the loop ends.
    int Step();
    // Acts once, on the step at which the current incident began.
    void CheckIncidentChange();
    // The screen down, the grid freed.
    void TearDown();

    // ---- the sea's rules, each called at its place in a step. The rules
    // of the movement, of ports and villages, of the fleets met, of the
    // incidents and of the battle take these places; until they do, each
    // does the least that keeps the sea usable. Each answers 0 when the
    // loop must end.
    // Sea incidents as the step finds them.
    int RunSeaIncidents();
    // Arrival at the end of an automatic route.
    int CheckRouteArrival();
    // A port in reach: the question whether to enter.
    int CheckPortEntry();
    // A village in reach: the landing menu.
    void CheckVillageLanding();
    // Fleets very near join at the scene's start.
    void JoinNearFleets();
    // Fleets that drew away leave, fleets nearer join, meetings.
    int UpdateEncounter();
    // The flagship steered by the player (and every step of a battle).
    void MovePlayerFleet();
    // The flagship along its automatic route.
    void FollowRoute();
    // The other fleets' leaders and every fleet's followers.
    void MoveOtherFleets();
    int RunBattleExchange();
    int RunHazards();
    int RunGunsAndShells();
    int CheckBattleEnd();
    // The battle won, of a kind (2 the enemy gone); 0 when the scene
    // changed.
    static constexpr int kVictoryEnemyGone = 2;
    int WinBattle(int kind);
    // The fort battle ends when neither a fort nor an opponent is left.
    int CheckFortBattleEnd();
    // The commands of the model buttons.
    void PickBattleTarget();
    void RunSearch();


private:
    friend class COceanSceneLife;
    friend class COceanSceneBattle;
    int BuildButtons();
    int BuildAutoButtons();
    void ClearAutoButtons();
    void ShowHoverHelp();
    void SetModelPair(int id, int second);
    void ShowAnchorState();
    int IsAutoMode() const { return m_stopButton != nullptr; }
    // The crew, start-battle and search buttons.
    void EnableBattleButtons(int enabled);
    int IsPlaying() const;
    CMobileShip* GetFlagship() const;

    uint8_t m_flags = 0;
    int m_incidentSeen = 27;
    int m_portInReach = 98;
    int m_villageInReach = 25;
    int m_targetHeading = 0;
    int m_turnStep = 1;
    int m_battleStepCount = 0;
    int m_seaTrack = 27;
    int m_paused = 0;
    // The descriptor the scene itself gave the game this step (a battle
    // started, sailing again), with which its loop goes on.
    std::optional<SSceneDesc> m_ownDesc;

    // The rules of life at sea and what they see of the scene.
    std::unique_ptr<COceanSceneLife> m_lifeScene;
    std::unique_ptr<COceanSceneBattle> m_battleScene;
    std::unique_ptr<COceanLife> m_life;
    std::unique_ptr<CMapView> m_mapView;
    std::unique_ptr<CWheelView> m_wheelView;
    std::unique_ptr<CFrameSprite> m_frames[3];
    std::unique_ptr<CFrameInfoSprite> m_frameInfo;
    std::unique_ptr<CRightFrameSprite> m_rightFrame;
    std::unique_ptr<CShipStateSprite> m_shipState;
    std::unique_ptr<CWheelSprite> m_wheel;
    std::unique_ptr<CSpeedBarSprite> m_speedBar;
    std::unique_ptr<CPauseSprite> m_pause;
    std::unique_ptr<CStandardGraphicalButton> m_topButtons[kTopButtons];
    std::unique_ptr<CSurfaceSpriteNonFocusButton> m_sailButtons[2];
    std::unique_ptr<CSurfaceSpritePushButton> m_modelButtons[kModelButtons];
    std::unique_ptr<CStandardGraphicalButton> m_stopButton;
    std::unique_ptr<CStandardGraphicalButton> m_fastButtons[2];
    // Normal and pressed of each sail button; two pairs of each model
    // button.
    std::unique_ptr<CSurface> m_sailPictures[2][2];
    std::unique_ptr<CSurface> m_modelPictures[kModelButtons][4];
};

// The game's ocean scene while it runs (it holds the world map then), or
// null.
COceanScene* GetRunningOceanScene();
