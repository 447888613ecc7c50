/*
 * Builds and runs the ocean screen, for sailing as well as for battles at sea. Run creates the
 * views and buttons, lets Begin settle how the scene starts, then repeats RunOneFrame until the
 * game leaves, and takes the screen down. Each frame draws first, which is also when button
 * commands arrive at OnChildTrigger, and then Step applies the sea's rules in a fixed order. The
 * current scene descriptor steers the loop: a rule that replaces it ends the run, unless m_ownDesc
 * shows that this scene made the change itself. TearDown also clears up a screen that was only
 * partly built.
 */
#include "sea/COceanScene.h"

#include "sea/CRouteMap.h"

#include "engine/CEnvironment.h"
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "game/CSceneManager.h"
#include "game/CSoundManager.h"
#include "game/CTv4Game.h"
#include "game/InformationMenu.h"
#include "game/SystemMenu.h"
#include "screens/CDeckPersonnelView.h"
#include "screens/CFleetInformationView.h"
#include "sea/CDrawShipManager.h"
#include "sea/CFlagshipMovement.h"
#include "sea/CIntoBattleView.h"
#include "sea/CPortEntry.h"
#include "sea/CVillageLanding.h"
#include "sea/CEffectSprite.h"
#include "sea/CFrameInfoSprite.h"
#include "sea/CFrameSprite.h"
#include "sea/CMapView.h"
#include "sea/COceanLife.h"
#include "sea/COceanSceneBattle.h"
#include "sea/COceanSceneLife.h"
#include "sea/CSeaBattle.h"
#include "sea/CShipStateSprite.h"
#include "sea/CSkySprite.h"
#include "sea/CWheelSprite.h"
#include "ui/CBalloon.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "engine/CPalette.h"
#include "engine/CSurface.h"
#include "engine/CDInputManager.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CMobileShipElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/CWorldScreens.h"
#include "world/Hero.h"
#include "world/save/SSystemData.h"

#include <algorithm>

// The sail buttons act while held and never take the keyboard's focus.
class CSurfaceSpriteNonFocusButton : public CSurfaceSpritePushButton {
public:
    int CanFocus() const override { return 0; }
};

namespace {

constexpr const char* kCommandArchive = "combtn.tv4";
constexpr int kNoTownInReach = 98;
constexpr int kNoVillageInReach = 25;
// Played when the port of departure is unknown or its region lies outside 0 to 6.
constexpr int kNoTrack = 27;
constexpr int kBattleTrack = 20;
constexpr int kAlliedBattleTrack = 21;
// Region r has track 4 + r, so the seven regions take tracks 4 to 10.
constexpr int kFirstRegionTrack = 4;
constexpr int kRegions = 7;
constexpr int kLeftPortMessage = 93;
// The first of nine lines in a row, one for each kind of speaker, 2360 to 2368.
constexpr int kSirenEndMessage = 2360;
constexpr int kStopMessages[kSpeakerKindCount] = {669, -1, -1, -1, -1, 670, 671, 672, 673};
constexpr int kFullSailSound = 17;
constexpr int kWheelSound = 18;
constexpr int kMastCabin = 0;
constexpr int kDeckCabin = 2;
constexpr int kBattleClockSteps = 3;
constexpr int kNoFortTown = 98;
constexpr int kNoOpponentSlot = 5;
constexpr int kHoverOffset = -4;

enum SailingMode : int { kManual = 0, kAutoRoute = 1, kLookout = 2 };

// The looping sound of each incident that has one.
struct SIncidentLoop {
    int incident;
    int sound;
};
constexpr SIncidentLoop kIncidentLoops[] = {
    {kIncidentStorm, 36}, {kIncidentBlizzard, 34}, {kIncidentWhirlwind, 34}, {kIncidentRain, 33}, {kIncidentSiren, 32}};

// The pictures of the sail buttons (normal, pressed) and of the model
// buttons (first pair, second pair; -1 none), in "OcFrm.tv4".
constexpr int kSailEntries[2][2] = {{9, 10}, {11, 12}};
constexpr int kModelEntries[COceanScene::kModelButtons][4] = {
    {13, 14, -1, -1}, {17, 18, -1, -1}, {19, 20, 21, 22}, {23, 24, 25, 26}};
constexpr int kSailX[2] = {496, 568};
constexpr int kSailY = 192;
constexpr int kModelX = 507;
constexpr int kModelStep = 33;
constexpr int kModelY = 436;

const SSceneDesc& Desc() { return GetCurrentSceneDesc(); }
int IsSailing() { return !Desc().IsBattle(); }
int SailingMode() { return Desc().GetSailingMode(); }

CPlayerFleetData* FleetData() { return GetFleetElement()->GetPlayerFleetData(); }
CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }

// Gives null when the palette or the picture cannot be read; BuildButtons then gives up and the
// whole screen fails.
std::unique_ptr<CSurface> LoadFramePicture(int entry)
{
    CPalette palette;
    auto picture = std::make_unique<CSurface>();
    if (!palette.LoadEntry(kOceanFrameArchive, 0) ||
        !picture->LoadIndexedEntryWithPalette(kOceanFrameArchive, entry, palette, 0))
        return nullptr;
    return picture;
}

// A button takes its size from its picture, so the picture has to be loaded before the button is
// created.
RECT RectAt(int x, int y, const CSurface& picture)
{
    const SIZE size = picture.GetSize();
    return RECT{x, y, x + size.cx, y + size.cy};
}

} // namespace

// Members are initialised in the order the class declares them, so m_lifeScene has to be declared
// ahead of m_life, which is given a reference to it.
COceanScene::COceanScene()
    : m_lifeScene(std::make_unique<COceanSceneLife>(*this)),
      m_battleScene(std::make_unique<COceanSceneBattle>(*this)),
      m_life(std::make_unique<COceanLife>(*m_lifeScene))
{
}

COceanScene::~COceanScene() { TearDown(); }

// Null when there is no game, when the scene under that number is of another class, or when its
// grid is not loaded; a caller must test the answer.
COceanScene* GetRunningOceanScene()
{
    CTv4Game* game = GetGame();
    auto* scene = game ? dynamic_cast<COceanScene*>(game->GetScene(kSceneOcean)) : nullptr;
    // The grid is held from the screen's build to its tear-down.
    return scene && scene->IsLoaded() ? scene : nullptr;
}

int COceanScene::IsPlaying() const { return g_gameState == kGamePlaying; }

// Each link may be missing: the fleet, its first place, or the mobile ship in that place. Null
// comes back for any of them.
CMobileShip* COceanScene::GetFlagship() const
{
    CFleet* fleet = PlayerFleet();
    CFleetShip* place = fleet ? fleet->GetShipPlace(0) : nullptr;
    return place ? place->GetMobileShip() : nullptr;
}

// The pause has no flag of its own here: the scene is paused exactly while the pause picture is
// shown.
int COceanScene::IsPaused() const { return m_pause && m_pause->IsShown(); }

void COceanScene::SetPaused(int paused)
{
    if (m_pause)
        m_pause->SetShown(paused);
}

// ---- music and sounds

void COceanScene::PlayMusic()
{
    // The siren's song replaces the music, so a request for the track stops it instead for as long
    // as that incident is current.
    if (FleetData()->GetIncident() == kIncidentSiren) {
        g_soundManager.StopMusic(0);
        return;
    }
    int track = m_seaTrack;
    if (!IsSailing())
        track = FleetData()->TestFlag(CPlayerFleetData::kFlagInBattle) ? kAlliedBattleTrack : kBattleTrack;
    g_soundManager.PlayMusic(track, 0, 1);
}

// COceanIncidents starts a loop at the incident's moment 0 alone, so a scene entered later has to
// take it up again here. A loop already sounding is left as it is, not started twice.
void COceanScene::PlayIncidentLoop()
{
    const int incident = FleetData()->GetIncident();
    for (const SIncidentLoop& loop : kIncidentLoops)
        if (loop.incident == incident && !g_soundManager.IsSoundPlaying(loop.sound))
            g_soundManager.PlaySound(loop.sound, 1, 1);
}

// ---- the screen

int COceanScene::BuildScreen()
{
    if (!CView::Create(-1, nullptr))
        return 0;
    m_flags = 0;
    m_paused = 0;
    // Taken from the current incident, so that one already under way is not treated as a change at
    // the first CheckIncidentChange.
    m_incidentSeen = FleetData()->GetIncident();
    m_portInReach = kNoTownInReach;
    m_villageInReach = kNoVillageInReach;
    const CMobileShip* flagship = GetFlagship();
    m_targetHeading = flagship ? flagship->heading.value : 0;
    m_turnStep = 1;

    // Used from here on for every failure: what has been built so far is released before 0 is
    // returned.
    auto fail = [this] {
        TearDown();
        return 0;
    };
    m_shipState = std::make_unique<CShipStateSprite>();
    m_wheel = std::make_unique<CWheelSprite>();
    m_wheelView = std::make_unique<CWheelView>();
    if (!m_shipState->Create(CShipStateSprite::kRect) || !m_wheel->Create(CWheelSprite::kRect) ||
        !m_wheelView->Create(CWheelSprite::kRect, -1, this))
        return fail();
    m_wheelView->Show();
    if (!Load())
        return fail();
    m_mapView = std::make_unique<CMapView>();
    if (!m_mapView->Create(CMapView::kRect, -1, this, this)) {
        m_mapView.reset();
        return fail();
    }
    m_mapView->Show();
    m_pause = std::make_unique<CPauseSprite>();
    if (!m_pause->Create(CPauseSprite::kRect))
        return fail();
    // The strips on the left, top and bottom leave x 16 to 480 and y 32 to 464 open; the right
    // side belongs to m_rightFrame.
    constexpr struct {
        RECT rect;
        int entry;
    } kFrames[3] = {{{0, 0, 16, 480}, 5}, {{16, 0, 480, 32}, 4}, {{16, 464, 480, 480}, 6}};
    for (int i = 0; i < 3; ++i) {
        m_frames[i] = std::make_unique<CFrameSprite>();
        if (!m_frames[i]->Create(kFrames[i].rect, kFrames[i].entry, 0))
            return fail();
    }
    m_frameInfo = std::make_unique<CFrameInfoSprite>();
    m_rightFrame = std::make_unique<CRightFrameSprite>();
    m_speedBar = std::make_unique<CSpeedBarSprite>();
    if (!m_frameInfo->Create(CFrameInfoSprite::kRect) || !m_rightFrame->Create(CRightFrameSprite::kRect) ||
        !m_speedBar->Create(CSpeedBarSprite::kRect))
        return fail();
    if (!BuildButtons())
        return fail();

    CPlayerFleetData* data = FleetData();
    // Anchor and sail are kept in the fleet's data and outlast the screen, so new buttons must be
    // brought into line with them; they were created showing the first pair.
    if (data->TestFlag(CPlayerFleetData::kFlagAtAnchor))
        SetModelPair(kAnchorButton, 1);
    ShowAnchorState();
    if (data->IsHalfSail())
        SetModelPair(kHalfSailButton, 1);
    if (IsSailing() && SailingMode() != kManual && !BuildAutoButtons())
        return fail();
    // Matched by HideAndPop in TearDown, which keeps the balloon's nesting level.
    g_screenEffect.GetBalloon().HideAndPush();
    return 1;
}

int COceanScene::BuildButtons()
{
    for (int i = 0; i < kTopButtons; ++i) {
        m_topButtons[i] = std::make_unique<CStandardGraphicalButton>();
        // Buttons 80 wide, 96 apart: the third (i = 2) runs from x 208 to 288 and uses entries 4
        // and 5. The index is also its id, which GetFunctionKeyChild relies on.
        const RECT r{16 + 96 * i, 8, 16 + 96 * i + 80, 24};
        if (!m_topButtons[i]->Create(kButtonLayer, r, i, this, kCommandArchive, 2 * i, 2 * i + 1, 0, 1))
            return 0;
        m_topButtons[i]->Show();
    }
    for (int i = 0; i < 2; ++i) {
        for (int p = 0; p < 2; ++p)
            if (!(m_sailPictures[i][p] = LoadFramePicture(kSailEntries[i][p])))
                return 0;
        m_sailButtons[i] = std::make_unique<CSurfaceSpriteNonFocusButton>();
        if (!m_sailButtons[i]->Create(kButtonLayer, RectAt(kSailX[i], kSailY, *m_sailPictures[i][0]),
                                      kSailLeftButton + i, this, 1))
            return 0;
        // The button gets plain pointers while m_sailPictures keeps the ownership, so the pictures
        // must outlive the buttons. TearDown releases them in that order.
        m_sailButtons[i]->SetImages(m_sailPictures[i][0].get(), m_sailPictures[i][1].get());
        m_sailButtons[i]->Show();
    }
    for (int i = 0; i < kModelButtons; ++i) {
        for (int p = 0; p < 4; ++p)
            if (kModelEntries[i][p] != -1 && !(m_modelPictures[i][p] = LoadFramePicture(kModelEntries[i][p])))
                return 0;
        m_modelButtons[i] = std::make_unique<CSurfaceSpritePushButton>();
        // The four stand 33 apart, at x 507, 540, 573 and 606. Their ids follow on from
        // kBattleButton, and SetModelPair subtracts it to find the index again.
        if (!m_modelButtons[i]->Create(kButtonLayer, RectAt(kModelX + kModelStep * i, kModelY, *m_modelPictures[i][0]),
                                       kBattleButton + i, this, 1))
            return 0;
        m_modelButtons[i]->SetImages(m_modelPictures[i][0].get(), m_modelPictures[i][1].get());
        m_modelButtons[i]->Show();
    }
    return 1;
}

int COceanScene::BuildAutoButtons()
{
    // The fast-forward button only with a ship of the fleet carrying
    // figurehead 0.
    int fast = 0;
    if (CFleet* fleet = PlayerFleet())
        for (int p = 0; p < kFleetShipPlaces; ++p)
            if (const CShip* ship = fleet->GetShipPlace(p)->GetShip(); ship && ship->GetFigurehead() == 0)
                fast = 1;
    // The stop button's existence also marks that the automatic controls are up: ClearAutoButtons
    // and TearDown test it.
    m_stopButton = std::make_unique<CStandardGraphicalButton>();
    if (fast) {
        if (!m_stopButton->Create(kButtonLayer, RECT{500, 434, 568, 462}, kStopButton, this, kOceanFrameArchive, 28, -1,
                                  0, 1))
            return 0;
        // Both fast buttons share one place and one id. The first is shown now, and OnChildTrigger
        // shows one and hides the other at each press.
        for (int i = 0; i < 2; ++i) {
            m_fastButtons[i] = std::make_unique<CStandardGraphicalButton>();
            if (!m_fastButtons[i]->Create(kButtonLayer, RECT{568, 434, 636, 462}, kFastButton, this, kOceanFrameArchive,
                                          29 + i, -1, 0, 1))
                return 0;
        }
        m_fastButtons[0]->Show();
    } else if (!m_stopButton->Create(kButtonLayer, RECT{500, 434, 636, 462}, kStopButton, this, kOceanFrameArchive, 27,
                                     -1, 0, 1)) {
        return 0;
    }
    m_stopButton->Show();
    // Steering by hand is taken away while the mode lasts; ClearAutoButtons gives it back.
    for (auto& b : m_sailButtons)
        b->SetEnabled(0);
    for (auto& b : m_modelButtons)
        b->Hide();
    return 1;
}

// Does nothing unless BuildAutoButtons has run. The buttons are tested one by one because a failed
// build can arrive here with some of them missing.
void COceanScene::ClearAutoButtons()
{
    if (!m_stopButton)
        return;
    for (auto& b : m_sailButtons)
        if (b)
            b->SetEnabled(1);
    for (auto& b : m_modelButtons)
        if (b)
            b->Show();
    m_stopButton.reset();
    m_fastButtons[0].reset();
    m_fastButtons[1].reset();
    // Without this RunOneFrame would go on taking two steps a frame with no button left to stop
    // it.
    m_flags &= uint8_t(~kFastForward);
}

// An id outside the model buttons, or a button with no second pair such as battle and search, is
// ignored. With second set, pictures 2 and 3 are shown, otherwise 0 and 1.
void COceanScene::SetModelPair(int id, int second)
{
    const int i = id - kBattleButton;
    if (i < 0 || i >= kModelButtons || !m_modelButtons[i] || !m_modelPictures[i][2])
        return;
    const int first = second ? 2 : 0;
    m_modelButtons[i]->SetImages(m_modelPictures[i][first].get(), m_modelPictures[i][first + 1].get());
}

void COceanScene::ShowAnchorState()
{
    if (m_wheel)
        m_wheel->SetAnchored(FleetData()->TestFlag(CPlayerFleetData::kFlagAtAnchor));
}

void COceanScene::TearDown()
{
    // Read before the detach, because the parent is part of the test. A second call finds neither
    // parent nor views and returns early, so Run, Detach and the destructor may all come here.
    const int hadScreen = GetParent() != nullptr || m_mapView || m_shipState;
    // The base class is named on purpose: this class's own Detach calls TearDown, and the two
    // would call each other without end.
    CView::Detach();
    if (!hadScreen)
        return;
    if (g_screenEffect.GetBalloon().GetNesting() > 0)
        g_screenEffect.GetBalloon().HideAndPop();
    Free();
    // Leaving in an automatic mode cancels the route. This has to come before ClearAutoButtons,
    // which drops the button the test looks at.
    if (m_stopButton)
        if (CFleet* fleet = PlayerFleet())
            fleet->GetTownNavigator()->route = kNoRoute;
    ClearAutoButtons();
    for (auto& b : m_modelButtons)
        b.reset();
    for (auto& b : m_sailButtons)
        b.reset();
    for (auto& b : m_topButtons)
        b.reset();
    m_wheelView.reset();
    m_mapView.reset();
    m_pause.reset();
    for (auto& f : m_frames)
        f.reset();
    m_frameInfo.reset();
    m_rightFrame.reset();
    m_speedBar.reset();
    m_shipState.reset();
    m_wheel.reset();
    // The pictures go last, after the buttons that point to them.
    for (auto& pair : m_sailPictures)
        for (auto& p : pair)
            p.reset();
    for (auto& pairs : m_modelPictures)
        for (auto& p : pairs)
            p.reset();
    m_flags = 0;
    m_paused = 0;
}

int COceanScene::Detach()
{
    TearDown();
    return 1;
}

// ---- the run

void COceanScene::ChooseSeaTrack()
{
    // A port that yields no town counts as region -1 and falls to kNoTrack. Region 2 would give
    // track 6.
    const CTown* left = GetTownElement()->GetTown(FleetData()->GetDeparturePort());
    const int region = left ? left->GetRegion() : -1;
    m_seaTrack = region >= 0 && region < kRegions ? kFirstRegionTrack + region : kNoTrack;
}

void COceanScene::Run(int sameAsPrevious, int newGame)
{
    ChooseSeaTrack();
    if (!newGame)
        PlayMusic();
    // The best graphics need the 3D device.
    if (!g_environment.rendering3D && g_systemData.GetGraphicsMode() == 0)
        g_systemData.SetGraphicsMode(1);
    if (!BuildScreen()) {
        // Nothing of the sea can be shown without every picture and the
        // world map: back to the title.
        ShowMessage(Cp949("바다 화면을 만들 수 없습니다．자료 파일（World.dat，그림）을 확인해 주십시오．"));
        // The state is changed only while the game is still playing, so a state already chosen
        // elsewhere is kept.
        if (g_gameState == kGamePlaying)
            g_gameState = kGameTitle;
        return;
    }
    Show();
    // In a battle the crew, battle and search buttons are out of use; ReturnFromBattle enables
    // them again.
    if (!IsSailing())
        EnableBattleButtons(0);
    UpdateSailControls();
    if (IsSailing())
        JoinNearFleets();
    m_mapView->Update();
    m_shipState->UpdateWind();
    // When Begin answers 0 no frame is run, but the clearing up below still is.
    if (Begin(sameAsPrevious))
        while (IsPlaying() && RunOneFrame()) {
        }
    g_soundManager.FadeOutLoopingSounds();
    // The fleets in encounter places 1 to 3 are released, so that none of them stays bound to an
    // encounter after the scene has ended.
    for (int place = 1; place < 4; ++place)
        if (GetFleetElement()->GetEncounterFleet(place))
            GetFleetElement()->ClearEncounterSlot(place);
    Hide();
    TearDown();
}

int COceanScene::Begin(int sameAsPrevious)
{
    CPlayerFleetData* data = FleetData();
    CMobileShip* flagship = GetFlagship();
    const uint32_t now = GetWorld()->GetStepCount();
    // The departure time tells the two starts apart: if the world still stands at that step, the
    // fleet has just left port; otherwise the scene is being taken up again at sea.
    if (now != data->GetDepartureTime()) {
        if (flagship)
            SetTargetHeading(flagship->heading);
        if (!sameAsPrevious && !RunSceneStartEvents())
            return 0;
        // A battle the game began without this scene (an event's): it
        // starts now. One saved under way goes on as it was.
        if (Desc().IsBattle() && !GetMobileShipElement()->IsBattleActive())
            StartBattle(Desc().GetFleet());
        PlayIncidentLoop();
        PlayMusic();
        return 1;
    }
    // Just out of port: turned away from it, not asked to enter it again.
    const int port = data->GetDeparturePort();
    // Counts the port as already in reach.
    m_portInReach = port;
    if (const CTown* town = GetTownElement()->GetTown(port); town && flagship) {
        // Measures from a point inside the town's area, 24 off its position for a city and 16 for
        // another town, to the ship. A ship east of that point is thus headed east, away from the
        // town.
        const int off = town->IsCity() ? 24 : 16;
        const SWorldPos anchor{town->GetPosition().x + off, town->GetPosition().y + off};
        flagship->heading = GetVectorHeading(GetDelta(anchor, flagship->GetPosition()));
        data->GetSailAngleRef() = 0;
        SetTargetHeading(flagship->heading);
        // Refills track 0 with the new heading and place, so it keeps nothing of the course sailed
        // before the port was entered.
        GetMobileShipElement()->FillTrack(0, STrackEntry{flagship->heading, flagship->x, flagship->y});
    }
    if (!sameAsPrevious && !RunSceneStartEvents())
        return 0;
    if (Desc().IsBattle()) {
        // A battle this scene has not started yet: the departure's events
        // began it.
        if (!GetMobileShipElement()->IsBattleActive())
            StartBattle(Desc().GetFleet());
        return 1;
    }
    // May meet a fleet and so begin a battle at once, which is why sailing is tested again before
    // the departure message.
    UpdateEncounter();
    if (IsSailing() && SailingMode() == kManual) {
        int month = 0, day = 0, step = 0;
        GetWorld()->GetDate(&month, &day, &step);
        const int weather = GetWorld()->GetWeather();
        // Weather 2 and 3 read as cloudy, 4 as a clear sky, any other value as fair.
        const char* label = weather == 2 || weather == 3 ? Cp949("날씨ㆍ흐림")
                            : weather == 4               ? Cp949("날씨ㆍ쾌청")
                                                         : Cp949("날씨ㆍ맑음");
        const CTown* town = GetTownElement()->GetTown(port);
        const char* name = town ? town->GetName() : "";
        // Month and day are counted from 0 in the world and from 1 for the reader. The particle is
        // chosen from the town's name, because Korean particles depend on how the word before them
        // ends.
        ShowMessageById(kLeftPortMessage, FormatFullWidthNumber(month + 1), FormatFullWidthNumber(day + 1), label,
                        name, GetParticle(name, 2));
    }
    return 1;
}

void COceanScene::DrawFrame()
{
    // While paused the map and the wind stand still, but the views below still run, so the buttons
    // and the cancel key can end the pause.
    if (!IsPaused()) {
        m_mapView->Update();
        m_shipState->UpdateWind();
    }
    // A tip from the map has precedence; help for the buttons is given when the map showed none.
    if (!m_mapView->GetProjection()->ShowHoverTip())
        ShowHoverHelp();
    g_viewManager.RunFrame();
}

int COceanScene::RunOneFrame()
{
    DrawFrame();
    // A command may have ended the scene and taken the screen down.
    if (!IsScreenBuilt() || !IsPlaying())
        return 0;
    CheckIncidentChange();
    // Hidden after each drawn frame, so hover help lasts only as long as DrawFrame asks for it
    // anew.
    g_screenEffect.GetBalloon().Hide();
    if (m_sailButtons[0]->IsPressed())
        TurnSail(-4);
    if (m_sailButtons[1]->IsPressed())
        TurnSail(4);
    if (!IsPlaying())
        return 0;
    // Answers 1 without a step: the loop goes on drawing while the world waits.
    if (IsPaused())
        return 1;
    // Fast-forward takes two steps for one drawn frame, and stops between them if the first ends
    // the run.
    const int steps = m_flags & kFastForward ? 2 : 1;
    for (int i = 0; i < steps; ++i)
        if (!Step())
            return 0;
    return 1;
}

int COceanScene::Step()
{
    // Any rule that hands the game another descriptor ends the loop.
    const SSceneDesc before = Desc();
    // A battle this scene started, or the sailing it went back to, goes on
    // in the same loop: a battle's rule that ended the battle ends only the
    // step.
    m_ownDesc.reset();
    // Asked after the rules that may hand the game on. True while the game plays, the screen
    // stands, and the descriptor is an ocean scene equal to the one at the step's start or to the
    // one StartBattle or ReturnFromBattle noted in m_ownDesc.
    auto goOn = [&] {
        return IsPlaying() && IsScreenBuilt() && (Desc().Equals(before) || (m_ownDesc && Desc().Equals(*m_ownDesc))) &&
               Desc().GetKind() == kSceneOcean;
    };
    // Fixed for the whole step. If a battle begins halfway, the rest of the step still follows the
    // sailing order, and the battle's rules start with the next one.
    const int sailing = IsSailing();
    CPlayerFleetData* data = FleetData();

    if (!RunSeaIncidents() || !goOn())
        return 0;
    // An automatic route looks for its goal, sailing by hand without the anchor looks for ports
    // and villages, and the lookout mode does neither.
    if (sailing) {
        if (SailingMode() == kAutoRoute) {
            if (!CheckRouteArrival() || !goOn())
                return 0;
        } else if (SailingMode() == kManual && !data->TestFlag(CPlayerFleetData::kFlagAtAnchor)) {
            if (!CheckPortEntry() || !goOn())
                return 0;
            CheckVillageLanding();
            if (!goOn())
                return 0;
        }
    }
    int clock = sailing;
    if (!sailing) {
        // The count runs 1, 2, 3; at the third battle step it returns to 0 and the world moves on
        // once.
        if (++m_battleStepCount >= kBattleClockSteps) {
            m_battleStepCount = 0;
            clock = 1;
        }
    }
    if (clock) {
        if (!StepWorld() || !goOn())
            return 0;
        // A 0 from a battle's rule means the battle is over, not necessarily the scene. Returning
        // goOn instead of 0 lets the loop carry on when the fleet went back to sailing in this
        // same scene.
        if (!sailing && !CheckFortBattleEnd())
            return goOn();
        if (!goOn())
            return 0;
        // The world's step may have brought a new incident. What the old one left is cleared now,
        // before the next step plays the new one's moment 0.
        CheckIncidentChange();
    }
    if (sailing && (!UpdateEncounter() || !goOn()))
        return 0;
    // The player's fleet moves first, then the others, so those act on its new position. Hazards
    // and guns follow once everyone has moved.
    if (!sailing || SailingMode() != kAutoRoute)
        MovePlayerFleet();
    else
        FollowRoute();
    MoveOtherFleets();
    if (!sailing && !RunBattleExchange())
        return goOn();
    if (!goOn())
        return 0;
    if (!RunHazards() || !goOn())
        return 0;
    if (!sailing && !RunGunsAndShells())
        return goOn();
    if (!sailing && !CheckBattleEnd())
        return goOn();
    return goOn();
}

void COceanScene::CheckIncidentChange()
{
    CPlayerFleetData* data = FleetData();
    // Looks no further unless the incident's start is the current world step, the one time at
    // which it can have changed.
    if (data->GetIncidentTime() != GetWorld()->GetStepCount())
        return;
    if (m_mapView && m_mapView->GetWeather())
        m_mapView->GetWeather()->Reload();
    const int incident = data->GetIncident();
    // The same world step can be seen several times, as in a battle while the clock stands.
    // Without this test the drifting objects just placed for the new incident would be wiped
    // again.
    if (incident == m_incidentSeen)
        return;
    g_soundManager.FadeOutLoopingSounds();
    GetMobileShipElement()->driftMask = 0;
    // Goes by the incident that has ended, not by the new one: this is where each settles its
    // effects.
    switch (m_incidentSeen) {
    case kIncidentStorm:
    case kIncidentRain:
        // The rain is caught as water.
        if (CFleet* fleet = PlayerFleet())
            fleet->StoreProvisions(10, 0, 1);
        break;
    case kIncidentAurora:
        if (m_mapView)
            m_mapView->LowerCamera();
        break;
    case kIncidentSiren: {
        int persons[kFlagshipCabins];
        const int n = data->ListPersonsInCabinKind(kDeckCabin, persons);
        for (int i = 0; i < n; ++i)
            if (CPerson* p = GetPersonElement()->GetPerson(persons[i]))
                p->AddExperience(0, 200, 1);
        data->ClearIncident();
        PlayMusic();
        constexpr int kTable[kSpeakerKindCount] = {kSirenEndMessage,     kSirenEndMessage + 1, kSirenEndMessage + 2,
                                                   kSirenEndMessage + 3, kSirenEndMessage + 4, kSirenEndMessage + 5,
                                                   kSirenEndMessage + 6, kSirenEndMessage + 7, kSirenEndMessage + 8};
        ShowOfficerMessageByKind(kPostDeckHand, kTable);
        break;
    }
    default:
        break;
    }
    // Read again instead of reusing the local value, since the siren's case has cleared the
    // incident in the meantime.
    m_incidentSeen = data->GetIncident();
}

// Answers 0 when the battle was won here, through WinBattle, and 1 when it goes on.
int COceanScene::CheckFortBattleEnd()
{
    // Neither a fort nor an opponent left: won, the enemy gone. Nothing
    // ends a battle that never started.
    if (GetMobileShipElement()->IsBattleActive() && GetMobileShipElement()->fortTown == kNoFortTown && GetFleetElement()->FindOpponentSlot() == kNoOpponentSlot)
        return WinBattle(kVictoryEnemyGone);
    return 1;
}

// ---- controls

CView* COceanScene::GetDefaultFocus() { return FindChild(kSystemButton); }

// Function keys and top buttons count alike from 0, so the key's number is the child's id; a
// number beyond the buttons gives null.
CView* COceanScene::GetFunctionKeyChild(int functionKey)
{
    return functionKey >= 0 && functionKey < kTopButtons ? FindChild(functionKey) : nullptr;
}

// Sets the heading to aim for and turns the wheel; the ship's own heading is not touched here. The
// wheel is heard on average once in 32 calls, and only when sailing by hand.
void COceanScene::SetTargetHeading(SAngle heading)
{
    if (IsPaused() || !m_wheel)
        return;
    m_targetHeading = heading.value;
    m_wheel->SetHeading(heading);
    if (IsSailing() && SailingMode() == kManual && GetRandom(32) == 0)
        g_soundManager.PlaySound(kWheelSound, 2, 1);
}

void COceanScene::TurnSail(int delta)
{
    if (IsPaused() || !m_shipState)
        return;
    m_shipState->TurnSail(delta);
}

// The sail trims itself on an automatic route, or at half sail when no mast cabin is free. It has
// to be called again after anything that changes the mode, the sail or the cabins, as the deck,
// sail and battle code here does.
void COceanScene::UpdateSailControls()
{
    CPlayerFleetData* data = FleetData();
    const int automatic = (IsSailing() && SailingMode() == kAutoRoute) ||
                          (data->IsHalfSail() && data->FindFreeCabinOfKind(kMastCabin) == kNoFlagshipCabin);
    if (automatic)
        m_flags |= kAutoTrim;
    else
        m_flags &= uint8_t(~kAutoTrim);
    for (auto& b : m_sailButtons)
        if (b) {
            if (automatic)
                b->Hide();
            else
                b->Show();
        }
}

int COceanScene::OnInput(uint32_t input)
{
    if (!IsAutoMode()) {
        // Up, right, down, left in bits 4-7: the eight headings.
        constexpr int kWanted[16] = {-1, 0, 64, 32, 128, -1, 96, -1, 192, 224, -1, -1, 160, -1, -1, -1};
        // Four bits form an index: up is 1, right 2, down 4, left 8. Up and right together give 3,
        // heading 32, an eighth of the 256 units in a circle. Opposite keys and other combinations
        // give -1 and turn nothing.
        const int dirs = int(input >> kInputUp) & 15;
        if (!dirs)
            m_turnStep = 1;
        else if (!FleetData()->TestFlag(CPlayerFleetData::kFlagAtAnchor) && !IsPaused() && kWanted[dirs] != -1) {
            const int wanted = kWanted[dirs];
            int target = m_targetHeading;
            // Turns the shorter way, with the byte wrapping at 256: from 250 to 10 the difference
            // is 16, so it counts up through 255 and 0. The loop stops on reaching the wanted
            // heading.
            for (int i = 0; i < m_turnStep && target != wanted; ++i)
                target = uint8_t(target + (uint8_t(wanted - target) <= 128 ? 1 : -1));
            // The turn speeds up while a direction is held: 1, 2, 4, 8, 16, then 32 units for each
            // further call. Letting go sets it back to 1.
            if (m_turnStep < 32)
                m_turnStep *= 2;
            SetTargetHeading(SAngle(target));
        }
        if (input & (1u << kInputLeftArrow))
            TurnSail(-4);
        if (input & (1u << kInputRightArrow))
            TurnSail(4);
    }
    return CView::OnInput(input);
}

int COceanScene::OnCancel()
{
    SetPaused(!IsPaused());
    // Waits for the key to be let go, or one press could switch the pause on and off again.
    WaitForInputRelease();
    return 1;
}

void COceanScene::OnChildTrigger(CView*, int key, const STriggerState&)
{
    // Commands from the battle button to the fast button end the pause; the row at the top leaves
    // it as it is. The test relies on the order of the ids.
    if (key >= kBattleButton && key <= kFastButton)
        SetPaused(0);
    CPlayerFleetData* data = FleetData();
    switch (key) {
    case kRouteMapButton:
        RunRouteMap();
        break;
    case kDeckButton:
        RunDeckPersonnel();
        // The deck view can change who holds the mast cabins, and with that whether the sail trims
        // itself.
        UpdateSailControls();
        break;
    case kInformationButton:
        RunInformationMenu();
        break;
    case kCrewButton:
        GetWorldScreens().RunCrewView(0, kPopupLayer);
        break;
    case kSystemButton:
        RunSystemMenu(1);
        break;
    case kBattleButton:
        PickBattleTarget();
        break;
    case kSearchButton:
        RunSearch();
        break;
    case kAnchorButton:
        // The answer of ToggleFlag, the flag's new state, directly picks the picture pair: the
        // second while at anchor.
        SetModelPair(kAnchorButton, data->ToggleFlag(CPlayerFleetData::kFlagAtAnchor));
        ShowAnchorState();
        break;
    case kHalfSailButton: {
        // The flag is set at full sail.
        const int full = data->ToggleFlag(CPlayerFleetData::kFlagFullSail);
        // Turned round, because the flag means full sail while the second pair stands for half
        // sail.
        SetModelPair(kHalfSailButton, !full);
        if (full && IsSailing())
            g_soundManager.PlaySound(kFullSailSound, 2, 1);
        UpdateSailControls();
        break;
    }
    case kStopButton:
        if (IsSailing() && SailingMode() != kManual) {
            const char* mode = SailingMode() == kAutoRoute ? Cp949("자동 이동") : Cp949("망보기");
            ShowOfficerMessageByKind(kPostFirstMate, kStopMessages, mode, GetParticle(mode, 2));
            RequestSailing(kManual, kNoOutcome);
        }
        break;
    case kFastButton:
        // Present only when BuildAutoButtons found a ship with figurehead 0.
        if (m_fastButtons[0]) {
            m_flags ^= kFastForward;
            const int fast = m_flags & kFastForward ? 1 : 0;
            m_fastButtons[fast]->Show();
            m_fastButtons[1 - fast]->Hide();
        }
        break;
    default:
        break;
    }
}

// Null when no button with help is under the pointer. For anchor and sail the text names what a
// press would do, so it is the opposite of the present state.
const char* COceanScene::GetHoverHelp() const
{
    CPlayerFleetData* data = FleetData();
    auto hovered = [](const auto& b) { return b && b->IsShown() && b->IsHovered(); };
    if (hovered(m_sailButtons[0]))
        return Cp949("돛을 왼쪽으로");
    if (hovered(m_sailButtons[1]))
        return Cp949("돛을 오른쪽으로");
    if (IsSailing() && hovered(m_modelButtons[0]))
        return Cp949("전투를 개시한다");
    if (hovered(m_modelButtons[1]))
        return Cp949("탐색한다");
    if (hovered(m_modelButtons[2]))
        return data->TestFlag(CPlayerFleetData::kFlagAtAnchor) ? Cp949("항해한다") : Cp949("정박한다");
    if (hovered(m_modelButtons[3]))
        return data->IsHalfSail() ? Cp949("전개로 한다") : Cp949("반개로 한다");
    return nullptr;
}

void COceanScene::ShowHoverHelp()
{
    const char* text = GetHoverHelp();
    if (!text)
        return;
    // Finds the hovered child again to learn where it stands, and places the balloon by that
    // button's corner.
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (c->IsHovered()) {
            const POINT at = c->GetScreenOrigin();
            g_screenEffect.GetBalloon().ShowText(text, at, 0, 0, uint32_t(kHoverOffset), nullptr);
            return;
        }
}

void COceanScene::ShowShipInfo(CMobileShip* ship)
{
    if (!ship)
        return;
    // Outside a battle the fleet's page opens only if its leader is an acquaintance. In a battle
    // the ship is picked for the frame's display instead.
    if (!GetMobileShipElement()->IsBattleActive()) {
        CFleet* fleet = GetFleetElement()->GetFleet(ship->GetFleetIndex());
        const CForce* force = fleet ? fleet->GetForce() : nullptr;
        if (force && force->GetLeaderAcquaintance() > 0) {
            g_screenEffect.GetBalloon().Hide();
            ShowFleetInformation(fleet->GetIndex(), 0, nullptr, kPopupLayer);
        }
    } else if (ship->IsInPlay() && m_frameInfo) {
        m_frameInfo->SelectShip(ship);
    }
}

// Also 0 when there is no player fleet or the map is not loaded, so 0 does not prove that land is
// near.
int COceanScene::IsFleetInOpenSea() const
{
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    if (!fleet || !IsLoaded())
        return 0;
    return IsOpenSea(fleet->GetPosition());
}

// ---- the sea's rules in their places

int COceanScene::RunSeaIncidents() { return m_life->RunSeaIncidents(); }

// The answer is turned round: CPortEntry reports that it acted, while Step takes 0 as the sign to
// stop.
int COceanScene::CheckRouteArrival() { return !CPortEntry(*this).CheckRouteArrival(); }

int COceanScene::CheckPortEntry() { return !CPortEntry(*this).CheckPortEntry(); }

void COceanScene::CheckVillageLanding() { CVillageLanding(*this).CheckVillageLanding(); }

void COceanScene::JoinNearFleets() { m_life->JoinNearFleets(); }

int COceanScene::UpdateEncounter() { return m_life->UpdateEncounter(); }

void COceanScene::MovePlayerFleet() { CFlagshipMovement(*this).MovePlayerFleet(); }

void COceanScene::FollowRoute() { CFlagshipMovement(*this).FollowRoute(); }


void COceanScene::MoveOtherFleets() { m_life->MoveOtherFleets(); }

int COceanScene::RunBattleExchange() { return Battle().ResolveContact(); }

int COceanScene::RunHazards() { return m_life->RunHazards(); }

int COceanScene::RunGunsAndShells() { return Battle().UpdateGuns(); }

int COceanScene::CheckBattleEnd() { return Battle().CheckBattleEnd(); }

// The fixed 0 lets callers return it directly as the sign that the battle is over.
int COceanScene::WinBattle(int kind)
{
    Battle().WinBattle(kind);
    return 0;
}

// A new object for each call, with the enemy taken from the current descriptor. Whatever must last
// from one step to the next cannot be kept in it.
CSeaBattle COceanScene::Battle() { return CSeaBattle(*m_battleScene, Desc().GetFleet()); }

void COceanScene::PickBattleTarget()
{
    int index = 0;
    // Fills index with the chosen fleet; for a town it is not used, and any other answer starts
    // nothing.
    const int kind = RunIntoBattleView(m_mapView ? m_mapView->GetProjection() : nullptr, &index);
    // A town's battle is fought against its fort (and the defenders met).
    if (kind == CIntoBattleView::kFleet)
        StartBattle(index, GetHero(), nullptr);
    else if (kind == CIntoBattleView::kTown)
        StartBattle(kNoFleet, GetHero(), nullptr);
}

// ---- what the sailing rules ask of the scene

int COceanScene::SteerFlagship(SAngle course) { return m_shipState ? m_shipState->SteerTowards(course) : 0; }

// Like the calls below, does nothing when the part of the screen it addresses is not there.
void COceanScene::ShowSpeed(int speed)
{
    if (m_speedBar)
        m_speedBar->SetSpeed(speed);
}

void COceanScene::ScrollSky(int fineWest)
{
    if (m_mapView && m_mapView->GetSky())
        m_mapView->GetSky()->Scroll(fineWest);
}

void COceanScene::RedrawMap()
{
    if (m_mapView && m_mapView->GetWeather())
        m_mapView->GetWeather()->Invalidate();
}

void COceanScene::SetWake(int mobileShip, const POINT* step)
{
    // The index is checked against the number of ships the map draws before it is used.
    if (m_mapView && m_mapView->GetShips() && mobileShip >= 0 && mobileShip < CDrawShipManager::kShips)
        m_mapView->GetShips()->GetShipInfo(mobileShip).SetWake(step);
}

void COceanScene::StartBattle(int fleet) { StartBattle(fleet, GetHero(), nullptr); }

int COceanScene::StartBattle(int enemyFleet, int battleFleet, const SBattleMessage* message)
{
    if (m_frameInfo)
        m_frameInfo->DeselectShip(nullptr);
    // An automatic mode is left: the route is cancelled, its controls go.
    if (IsAutoMode()) {
        // The route must be cancelled as well as the buttons removed, since the navigator keeps it
        // apart from them.
        if (CFleet* fleet = PlayerFleet())
            fleet->GetTownNavigator()->route = kNoRoute;
        ClearAutoButtons();
    }
    CPlayerFleetData* data = FleetData();
    // Read before the game marks the battle: whether the fleet already
    // fought.
    const int wasInBattle = data->TestFlag(CPlayerFleetData::kFlagInBattle);
    // Skipped when an event has already made the current scene a battle; then only the fight
    // itself has to be started.
    if (!Desc().IsBattle()) {
        RequestBattle(enemyFleet);
        // The request did not lead to a battle, so it is closed without an outcome and 0 tells the
        // caller that none began.
        if (!Desc().IsBattle()) {
            CSeaBattle(*m_battleScene, enemyFleet).EndBattle(kNoOutcome);
            return 0;
        }
    }
    data->SetFlag(CPlayerFleetData::kFlagInBattle, 1);
    // Without this note Step would see a descriptor other than its first one and end the loop.
    m_ownDesc = Desc();
    CSeaBattle(*m_battleScene, enemyFleet).Start(battleFleet, message, wasInBattle);
    // The mode and the descriptor are settled by now; sail buttons, music and the disabled buttons
    // all follow from them.
    UpdateSailControls();
    PlayMusic();
    EnableBattleButtons(0);
    return 1;
}

void COceanScene::EnableBattleButtons(int enabled)
{
    // Buttons are looked up by id, and one that is missing or of another class is passed over.
    for (int id : {int(kCrewButton), int(kBattleButton), int(kSearchButton)})
        if (auto* b = dynamic_cast<CSurfaceSpriteModelButton*>(FindChild(id)))
            b->SetEnabled(enabled);
}

void COceanScene::ReturnFromBattle(int outcome)
{
    // From a battle this asks for sailing by hand and passes the outcome on; it may run events, so
    // the descriptor is read again below.
    if (Desc().IsBattle() || IsAutoMode())
        RequestSailing(kManual, outcome);
    // The return's events began another battle.
    if (Desc().IsBattle()) {
        // The flag is set before StartBattle reads it, so the new battle is started as one that
        // follows another.
        FleetData()->SetFlag(CPlayerFleetData::kFlagInBattle, 1);
        StartBattle(Desc().GetFleet());
        return;
    }
    if (m_mapView && m_mapView->GetShips())
        m_mapView->GetShips()->Reset();
    // Sailing by hand again, in the same loop, unless the return's events
    // sent the game elsewhere.
    if (Desc().GetKind() == kSceneOcean && !Desc().IsBattle() && SailingMode() == kManual) {
        // As in StartBattle, marks the new descriptor as this scene's own so that the loop carries
        // on with sailing.
        m_ownDesc = Desc();
        UpdateSailControls();
        PlayMusic();
        EnableBattleButtons(1);
    }
}

void COceanScene::ReturnToSailing() { RequestSailing(kManual, kNoOutcome); }

void COceanScene::RunSearch() { m_life->RunSearch(); }
