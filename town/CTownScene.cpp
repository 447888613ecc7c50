/*
 * Runs the player's stay in a town, from building the screen to leaving it. Run calls SetUp, plays
 * the arrival remarks, then loops: the current scene descriptor says whether to ask the town map
 * for a place or to visit one, and a chosen place is only requested, so it runs on the next pass.
 * Sprites and the map view live in members that may be null after a failed load, so the drawing
 * methods test them first. TearDown releases everything and also runs from the destructor. Visits
 * receive the scene itself and can redraw the panel or let days pass through it.
 */
#include "town/CTownScene.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurface.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "game/CSceneManager.h"
#include "game/CSoundManager.h"
#include "game/InformationMenu.h"
#include "game/SystemMenu.h"
#include "screens/CDeckPersonnelView.h"
#include "town/CMpDock.h"
#include "town/CPort.h"
#include "town/CShipyard.h"
#include "town/TownPictures.h"
#include "town/TownPlaceVisits.h"
#include "town/TownPlaces.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/CWorldScreens.h"
#include "world/Hero.h"

namespace {

constexpr const char* kGoldBarArchive = "infobox2.tv4";
constexpr int kGoldBarPicture = 41;
constexpr RECT kPictureRect{0, 0, 480, 480};
constexpr RECT kLeftFrameRect{0, 0, 16, 480};
constexpr RECT kRightFrameRect{480, 0, 640, 480};
constexpr RECT kPanelRect{496, 0, 640, 480};
constexpr RECT kGoldBarRect{304, 424, 480, 440};
constexpr RECT kBottomBarRect{0, 440, 497, 480};
// The window is 464 by 448, the same size as the source rectangle of SourceWindow, so the town
// picture is copied without scaling. Change these three together.
constexpr RECT kPictureWindow{16, 16, 480, 464};
constexpr int kPictureWidth = 464;
constexpr int kPictureHeight = 448;
constexpr uint32_t kPictureOrder = 0;
constexpr uint32_t kTownFrameOrder = 18;
constexpr uint32_t kPanelOrder = 19;
constexpr uint32_t kGoldBarOrder = 1;
constexpr uint32_t kBottomBarOrder = 20;
constexpr COLORREF kKeyColour = MakeColourRef(255, 0, 255);
constexpr COLORREF kWhite = MakeColourRef(255, 255, 255);
constexpr int kDateTop = 436;
constexpr RECT kGoldField{64, 2, 160, 14};

constexpr int kPrizesMoored = 325;
constexpr int kPromoterPerson = 89;
constexpr int kPromoterArrives = 814;
constexpr SpeakerKindTable kDemandRemark = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kFirstMatePost = 1;

constexpr int kJapanCulture = 18;
constexpr int kKoreaCulture = 17;

RECT SourceWindow(int scroll) { return RECT{scroll, 0, scroll + kPictureWidth, kPictureHeight}; }

// A surface of the size shown at the rectangle with the order.
std::unique_ptr<CSurfaceSprite> MakeSprite(const RECT& at, uint32_t order)
{
    auto sprite = std::make_unique<CSurfaceSprite>();
    // Null when the surface can't be created; the slot in m_sprites then stays empty and later
    // drawing skips it.
    if (!sprite->Create(SIZE{at.right - at.left, at.bottom - at.top}))
        return nullptr;
    sprite->CModelFlatSprite::Show(at, order, nullptr);
    return sprite;
}

} // namespace

CTownScene::CTownScene() = default;

CTownScene::~CTownScene() { TearDown(); }

void CTownScene::PlayMusic() { g_soundManager.PlayMusic(GetTownMusic(GetCurrentTownIndex()), 0, 1); }

int CTownScene::SetUp()
{
    // Forces the first DrawPlacePicture to load, whatever entry the member named before.
    m_loadedPicture = kNoTownPicture;
    const CTown* town = GetCurrentTown();
    const int culture = town ? town->GetCultureIndex() : 0;
    m_view = std::make_unique<CTownSceneView>();
    if (m_view->Create(GetTownLayout(culture), this, culture))
        m_view->ShowMap();

    CSurface frame;
    // One bitmap in screen coordinates serves three sprites: each copies the part under its own
    // rectangle, the right frame for example from x 480 to 640.
    frame.LoadBitmapEntry(kTownPictureArchive, kTownFramePicture, 0);
    m_sprites[kTownPictureSprite] = MakeSprite(kPictureRect, kPictureOrder);
    m_sprites[kTownLeftFrame] = MakeSprite(kLeftFrameRect, kTownFrameOrder);
    m_sprites[kTownRightFrame] = MakeSprite(kRightFrameRect, kTownFrameOrder);
    for (int which : {kTownPictureSprite, kTownLeftFrame, kTownRightFrame}) {
        if (!m_sprites[which])
            continue;
        const RECT& at = m_sprites[which]->GetDestRect();
        if (frame.IsCreated()) {
            const POINT origin{0, 0};
            m_sprites[which]->BltFastFrom(frame.GetSurface(), 0, &origin, &at);
        }
    }
    // Must precede ShowPicture, which cuts its source window at m_scroll.
    m_scroll = kScrollMiddle;
    ShowPicture(m_place);
    frame.Release();

    m_sprites[kTownPanel] = MakeSprite(kPanelRect, kPanelOrder);
    if (CSurfaceSprite* panel = m_sprites[kTownPanel].get()) {
        // The panel is filled with its own colour key, so whatever isn't drawn on stays
        // transparent. RefreshPanel and DrawDate erase with the same colour for that reason.
        const uint32_t key = panel->MakePixel(kKeyColour);
        panel->FillRect(nullptr, key);
        panel->SetColourKey(key);
    }
    auto gold = std::make_unique<CSurfaceSprite>();
    if (gold->LoadIndexedEntry(kGoldBarArchive, kGoldBarPicture, 0, 0)) {
        // The key is taken from the picture's top left pixel, so that pixel must have the
        // background colour. The bottom bar does the same.
        gold->SetColourKey(uint32_t(gold->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
        gold->CModelFlatSprite::Show(kGoldBarRect, kGoldBarOrder, nullptr);
        m_sprites[kTownGoldBar] = std::move(gold);
    }
    auto bottom = std::make_unique<CSurfaceSprite>();
    if (bottom->LoadBitmapEntry(kTownPictureArchive, kTownBottomBarPicture, 0)) {
        bottom->SetColourKey(uint32_t(bottom->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
        bottom->CModelFlatSprite::Show(kBottomBarRect, kBottomBarOrder, nullptr);
        m_sprites[kTownBottomBar] = std::move(bottom);
    }
    // Comes last because it draws on the panel and the gold bar made above.
    RefreshPanel();
    return 1;
}

// May run twice, as when Run ends and the scene is then destroyed: sprites and view are reset to
// null, and a second call finds nothing to hide.
void CTownScene::TearDown()
{
    for (auto& sprite : m_sprites) {
        if (!sprite)
            continue;
        sprite->CModelFlatSprite::Hide();
        sprite->Release();
        sprite.reset();
    }
    if (m_view) {
        m_view->HideMap();
        m_view->Detach();
        m_view.reset();
    }
    m_picture.Release();
    // The bitmap is gone, so the cached entry must go too; otherwise the next request for the same
    // entry would skip loading.
    m_loadedPicture = kNoTownPicture;
}

void CTownScene::DrawPlacePicture(int place, const RECT& dst, const RECT& src)
{
    CSurfaceSprite* target = m_sprites[kTownPictureSprite].get();
    const CTown* town = GetCurrentTown();
    if (!target || !town)
        return;
    const int entry = GetTownPictureIndex(town, place);
    // The bitmap is loaded only when the entry changes. Scrolling redraws it at every pixel and
    // would otherwise read the archive each time.
    if (entry != m_loadedPicture) {
        m_picture.Release();
        if (!m_picture.LoadBitmapEntry(kTownPictureArchive, entry))
            return;
        m_loadedPicture = entry;
    }
    target->DrawBitmap(m_picture, &dst, &src);
}

void CTownScene::ShowPicture(int place)
{
    DrawPlacePicture(place, kPictureWindow, SourceWindow(m_scroll));
    if (CSurfaceSprite* target = m_sprites[kTownPictureSprite].get())
        target->Invalidate();
}

// The place gives only the target; the picture drawn remains that of m_place. From 100 toward 98
// the calls return 1, 1 and then 0, so a caller repeats until 0.
int CTownScene::ScrollTowardPlace(int place)
{
    const int target = GetPlaceSide(place);
    if (m_scroll == target)
        return 0;
    m_scroll += m_scroll < target ? 1 : -1;
    ShowPicture(m_place);
    return 1;
}

void CTownScene::ShowTownMap()
{
    if (m_view && !m_view->IsShown())
        m_view->ShowMap();
    if (CSurfaceSprite* bar = m_sprites[kTownBottomBar].get())
        bar->CModelFlatSprite::Show(kBottomBarRect, kBottomBarOrder, nullptr);
}

void CTownScene::HideTownMap()
{
    if (m_view)
        m_view->HideMap();
    if (CSurfaceSprite* bar = m_sprites[kTownBottomBar].get())
        bar->CModelFlatSprite::Hide();
}

// Without a view the answer is the one that means no place was chosen.
int CTownScene::RunTownMap() { return m_view ? m_view->RunMap() : kPlaceTownMap; }

void CTownScene::DrawDate()
{
    CSurfaceSprite* panel = m_sprites[kTownPanel].get();
    if (!panel)
        return;
    // Month and day count from zero, so 2 and 14 are written as 3 and 15. The step is fetched only
    // because GetDate returns all three.
    int month = 0, day = 0, step = 0;
    GetWorld()->GetDate(&month, &day, &step);
    RECT strip{0, kDateTop, kTownPanelWidth, kTownPanelHeight};
    panel->FillRect(&strip, panel->MakePixel(kKeyColour));
    CSurfaceTextArea area(panel);
    SIZE cell{8, 16};
    area.SetFontSize(&cell);
    area.SetTextColour(kWhite);
    area.SetCursor(16, 448);
    // Two numbers of one format: the ring keeps both texts alive.
    const char* m = FormatFullWidthNumber(month + 1);
    const char* d = FormatFullWidthNumber(day + 1);
    area.Write(g_ringStringBuffer.Format(Cp949("%4s월%4s일"), m, d));
    panel->Invalidate();
}

void CTownScene::DrawGold()
{
    CSurfaceSprite* bar = m_sprites[kTownGoldBar].get();
    if (!bar)
        return;
    // Clears the old number first, since a shorter one would leave digits of it standing. The
    // format then aligns the new one to the right.
    bar->FillRect(&kGoldField, bar->MakePixel(MakeColourRef(0, 0, 0)));
    const CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    CSurfaceTextArea area(bar);
    area.SetTextColour(kWhite);
    area.SetCursor(kGoldField.left, kGoldField.top);
    area.Write(g_ringStringBuffer.Format("%16s", FormatFullWidthNumber(force ? force->GetGold() : 0)));
    bar->Invalidate();
}

void CTownScene::DrawHomePortMarks()
{
    if (CSurfaceSprite* panel = m_sprites[kTownPanel].get())
        ::DrawHomePortMarks(GetCurrentTown(), panel, 4);
}

void CTownScene::RefreshPanel()
{
    CSurfaceSprite* panel = m_sprites[kTownPanel].get();
    if (!panel)
        return;
    // The descriptor's place is used, not m_place, which keeps the last place chosen even while
    // the town map is up.
    const int place = GetCurrentSceneDesc().GetPlace();
    const int fleetMode = place == kPlacePort || place == kPlaceInn;
    // Wipes the whole panel, so the facts, marks and date must all be drawn again after it. The
    // gold goes to a sprite of its own.
    panel->FillRect(nullptr, panel->MakePixel(kKeyColour));
    DrawTownInformation(panel, GetCurrentTown(), 0, fleetMode);
    DrawHomePortMarks();
    DrawDate();
    DrawGold();
    panel->Invalidate();
}

void CTownScene::PassDays(int days)
{
    for (int day = 0; day < days; ++day) {
        // Three days make 144 world steps, with the panel and frame renewed after each 48. The
        // closing refresh runs even for zero days.
        for (int step = 0; step < kDaySteps; ++step)
            StepWorld();
        RefreshPanel();
        g_displayManager.UpdateFrame();
    }
    RefreshPanel();
    g_displayManager.UpdateFrame();
}

void CTownScene::RunArrivalRemarks()
{
    CTown* town = GetCurrentTown();
    CheckEscortArrival();
    // DockPrizeShips comes last in the condition because it acts: it is called only for such a
    // hero in a town with a shipyard, and the message needs its nonzero result.
    if (IsPrizeShipHero() && town && town->HasPlace(kPlaceShipyard) &&
        GetShipElement()->DockPrizeShips(town->GetIndex()))
        ShowMessageById(kPrizesMoored);
    if (TownHasSpecialDemand(town) && town->HasPlace(kPlacePlaza))
        ShowOfficerMessageByKind(kFirstMatePost, kDemandRemark);
    CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    CAdman* adman = GetTownElement()->GetAdman();
    // Happens once per journey: the flag is cleared here, and arriving in the town where the
    // promoter already is changes nothing. His new town is stored before Promote is called.
    if (town && (player->GetFlags() & CPlayerPerson::kPromoterFollows) && adman->town != town->GetIndex()) {
        ShowSpeakerMessageById(GetPersonElement()->GetPerson(kPromoterPerson), kPromoterArrives);
        player->SetFlag(CPlayerPerson::kPromoterFollows, 0);
        adman->town = uint8_t(town->GetIndex());
        adman->Promote(1);
    }
}

// Returns 1 when the game has stopped playing, so that Run leaves its loop without showing the map
// again. Only the route map and the system menu are checked for this.
int CTownScene::RunCommand(int key)
{
    switch (key) {
    case kKeyRouteMap:
        RunTownRouteMap();
        return g_gameState != kGamePlaying;
    case kKeyDeck:
        RunDeckPersonnel();
        break;
    case kKeyInformation:
        RunInformationMenu();
        break;
    case kKeyCrew:
        GetWorldScreens().RunCrewView(0, kPickerLayer);
        break;
    case kKeySystem:
        RunSystemMenu(0);
        return g_gameState != kGamePlaying;
    default:
        break;
    }
    return 0;
}

int CTownScene::RunPlace(int place)
{
    switch (place) {
    case kPlacePlaza:
        RunPlaza(this);
        break;
    case kPlaceMarket:
        RunMarket(this);
        break;
    case kPlaceShipyard:
        // A fresh object for each visit, so the shipyard always starts with its default tab.
        CShipyard().Run(this);
        break;
    case kPlacePort: {
        const int result = CPort().Run(this);
        int changed = 0;
        if (result == kPortPutToSea)
            changed = ChangeScene(SSceneDesc::Sailing(0));
        else if (result == kPortAutomaticMove)
            changed = ChangeScene(SSceneDesc::SeaArea(GetWorld()->currentArea));
        // Only a scene change that succeeded ends the town. The sprites are released here and Run
        // must return at once; otherwise the player goes back to the town map.
        if (changed) {
            TearDown();
            return 1;
        }
        break;
    }
    case kPlaceBar:
        RunBar(this);
        break;
    case kPlaceGuild:
        RunGuild(this);
        break;
    case kPlacePalace:
    case kPlaceGovernor:
        RunPalace(this);
        break;
    case kPlaceInn:
        // The flag belongs to the scene, not the visit, so it lasts over several calls at the inn
        // until Run clears it.
        RunInn(this, &m_innRumour);
        break;
    case kPlaceRuins:
    case kPlaceChurch:
    case kPlaceCityGate:
        RunTownSite(this, place);
        break;
    default:
        break;
    }
    return 0;
}

void CTownScene::Run(int sameAsPrevious, int newGame)
{
    if (!newGame)
        PlayMusic();
    SetUp();
    m_innRumour = 0;
    // Returning to the same scene skips the start events. When they do run and answer 0, the loop
    // is passed over and the scene is torn down.
    if (sameAsPrevious || RunSceneStartEvents()) {
        PlayMusic();
        RunArrivalRemarks();
        if (CSurfaceSprite* picture = m_sprites[kTownPictureSprite].get())
            picture->CModelFlatSprite::Show(kPictureRect, kPictureOrder, nullptr);
        while (g_gameState == kGamePlaying) {
            RefreshPanel();
            const int place = GetCurrentSceneDesc().GetPlace();
            if (place == kPlaceTownMap) {
                const int chosen = RunTownMap();
                // Hidden before the answer is examined, so both a place and a command get the
                // screen without the map.
                HideTownMap();
                if (chosen != kPlaceTownMap) {
                    m_place = chosen;
                    ShowPicture(chosen);
                    // Only asks for the place; the next pass reads it from the descriptor and runs
                    // it.
                    RequestTownPlace(chosen);
                } else if (m_view && RunCommand(m_view->GetResult())) {
                    break;
                }
            } else {
                // A descriptor place outside the range runs nothing and falls through to the
                // request for the town map.
                if (place >= 0 && place < kTownPlaceCount) {
                    HideTownMap();
                    if (RunPlace(place))
                        return;
                }
                // Without this request the next pass would run the same place again. The town's
                // music is started again after the visit.
                RequestTownPlace(kPlaceTownMap);
                PlayMusic();
            }
            ShowTownMap();
        }
    }
    TearDown();
}
