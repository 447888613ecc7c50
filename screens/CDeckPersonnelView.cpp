/*
 * Runs the modal screen on which officers are moved between the flagship's cabins. Triggers arrive
 * in OnChildTrigger by key and change the fleet data, the mode or the person in hand; the Update
 * and Show methods then redraw from that state. m_held is the person in hand and m_heldFrom the
 * cabin he was lifted from, and the fleet data goes on listing him there until he is placed or
 * dropped. Run sets the order: build, place figures, present restless officers, loop until the
 * exit, take down.
 */
#include "screens/CDeckPersonnelView.h"

#include "engine/CInputManager.h"
#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "engine/Rect.h"
#include "screens/CCabinBestPersonView.h"
#include "screens/CPersonInformationView.h"
#include "screens/CSelectPersonView.h"
#include "screens/OfficerRemarks.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CSelectSurfaceSprite.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CViewManager.h"
#include "ui/FigureTables.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"
#include "world/tables/PersonTables.h"

#include <algorithm>

namespace {

constexpr int kCook = 27;
constexpr int kGalley = 15;
constexpr int kPrivateRoom = 12;
constexpr int kRecreationRoom = 16;
constexpr int kCookInGalley = 1593;
constexpr int kCookElsewhere = 1594;
constexpr int kSkillTooLow = 94;
constexpr int kWorkAction = 0;
constexpr int kRestlessAction = 12;
constexpr int kConfusedAction = 16;
constexpr int kDyingAction = 17;
constexpr int kSlideFrames = 8;
constexpr int kPresentFrames = 61;
constexpr uint32_t kOutlineLayer = 5;
constexpr POINT kFigureOffset{0, 8};
constexpr POINT kRatOffset{0, 24};
constexpr POINT kHeldOffset{-32, -32};
constexpr POINT kButtonOffset{-4, -4};
constexpr COLORREF kKey = MakeColourRef(255, 0, 255);

// The buttons of the screen.
constexpr RECT kModeRect{96, 16, 144, 64};
constexpr RECT kNoPostRect{528, 16, 576, 64};
constexpr RECT kExitRect{560, 448, 624, 464};
constexpr RECT kListRect{32, 432, 96, 448};
// Each button of the bottom row lies this far right of the one before. Layout 0 starts at
// kListRect itself, so it shares its place with the list button, and the register button, fifth in
// the row, spans 352 to 416.
constexpr int kLayoutStep = 80;
constexpr RECT kModeNameRect{256, 0, 352, 32};
constexpr POINT kModeNameText{8, 10};
constexpr int kPlacingPicture = 48;
constexpr int kInformationPicture = 49;
constexpr int kUnplacedPicture = 50;
constexpr int kNoneUnplacedPicture = 51;
constexpr int kExitPicture = 5;

// The figure kinds of the officers who may grow restless, in the order
// they are looked at.
constexpr int kRestlessKinds[] = {18, 17, 25, 14, 23, 9, 34, 37};
constexpr ProtagonistTable kRestlessOpening = {2125, 2126, 2127, 2128, 2129, 2130, 2131};
constexpr ProtagonistTable kRestlessClosing = {2132, 2133, 2134, 2135, 2136, 2137, 2138};

const char* LayoutName(int layout)
{
    static const char* const names[] = {Cp949("교역"), Cp949("전투"), Cp949("탐험"), Cp949("통상")};
    return layout >= 0 && layout < kCabinLayouts ? names[layout] : "";
}

CPlayerFleetData* FleetData() { return GetFleetElement()->GetPlayerFleetData(); }

CSurfaceSpriteModelButton* Button(CView& deck, int key)
{
    return dynamic_cast<CSurfaceSpriteModelButton*>(deck.FindChild(key));
}

void ShowIf(CView* view, bool shown)
{
    // A null view is accepted, so the result of FindChild can be passed straight in.
    if (!view)
        return;
    if (shown)
        view->Show();
    else
        view->Hide();
}

POINT Corner(const CRectView& view) { return view.GetScreenOrigin(); }

POINT Offset(POINT p, POINT d) { return POINT{p.x + d.x, p.y + d.y}; }

} // namespace

// ---- the picture buttons

int CDeckTipButton::Create(uint32_t layer, const RECT& rect, int key, CView* parent, int firstPicture,
                           int secondPicture, const char* tip)
{
    // Only the pointer is kept, so the text must outlive the button. Release leaves m_tip alone,
    // so it survives the release made by the base Create below.
    m_tip = tip;
    // The pictures after the button: making its surface releases the
    // button, and with it what it holds.
    if (!CSurfaceSpritePushButton::Create(layer, rect, key, parent, 1))
        return 0;
    const int entries[2] = {firstPicture, secondPicture};
    for (int i = 0; i < 2; ++i)
        LoadDeckPicture(m_pictures[i], entries[i]);
    // The top-left pixel of the first picture becomes the colour key for both, so the second
    // picture has to use the same background colour.
    SetColourKey(uint32_t(m_pictures[0].ReadPixel(POINT{0, 0}, kNoColour)));
    ShowPicture(0);
    return 1;
}

int CDeckTipButton::Release()
{
    int r = CSurfaceSpritePushButton::Release();
    // The button is made to forget its images before the surfaces they point to are released.
    StoreImages(nullptr, nullptr);
    m_pictures[0].Release();
    m_pictures[1].Release();
    return r;
}

void CDeckTipButton::ShowPicture(int second)
{
    m_second = second ? 1 : 0;
    SetImages(&m_pictures[m_second], &m_pictures[m_second]);
}

void CDeckTipButton::OnHover(int on)
{
    CSurfaceSpritePushButton::OnHover(on);
    CBalloon& tip = g_screenEffect.GetBalloon();
    // The balloon is shared by the whole interface, so leaving this button, or entering it without
    // a tip, has to hide whatever it shows.
    if (!on || !m_tip) {
        tip.Hide();
        return;
    }
    RECT r = GetScreenRect();
    tip.ShowText(m_tip, POINT{r.left, r.bottom}, 2, MakeColourRef(0, 0, 0), uint32_t(-4), nullptr);
}

// ---- the screen

CDeckPersonnelView::~CDeckPersonnelView() { Release(); }

void CDeckPersonnelView::CFollower::Run()
{
    POINT mouse = g_inputManager.GetMousePosition();
    // The held figure is moved only when the mouse has moved. A place given to it by the keyboard
    // through FollowFocus therefore stays until the mouse is touched again. The starting value
    // (-1, -1) makes the first run count as a move for a mouse on the screen.
    bool moved = mouse.x != m_last.x || mouse.y != m_last.y;
    m_last = mouse;
    CCharacter* figure = m_view.m_heldFigure.get();
    // The figure's corner goes 32 pixels up and left of the pointer: a mouse at (200, 150) gives
    // (168, 118).
    if (moved && figure && m_view.m_held != kNoPerson)
        figure->ShowAt(Offset(mouse, kHeldOffset));
}

// Builds the screen and returns 0 when there is no flagship or the plan cannot be made. Parts made
// before a failure are left standing, and Run clears them with Release.
int CDeckPersonnelView::Create(uint32_t layer)
{
    m_layer = layer;
    const CShip* flagship = GetPlayerFlagship();
    if (!flagship)
        return 0;
    CView::Create(-1, nullptr);
    if (!m_deck.Create(flagship, kDeckPersonnel, layer, this))
        return 0;
    MakeFrames();
    MakeButtons();
    m_deck.Show();
    if (m_modeName.Create(SIZE{kModeNameRect.right - kModeNameRect.left, kModeNameRect.bottom - kModeNameRect.top})) {
        m_modeName.SetColourKey(m_modeName.MakePixel(kKey));
        m_modeName.CModelFlatSprite::Show(kModeNameRect, layer, nullptr);
        DrawModeName();
    }
    int listed[kPlayerSideListMax];
    int n = ListDeckPersons(listed);
    m_personCount = std::min(n, int(sizeof m_persons / sizeof m_persons[0]));
    std::copy(listed, listed + m_personCount, m_persons);
    m_figures.Create(m_personCount);
    // Figures start hidden, since a listed person may have no cabin; UpdateFigures shows those who
    // do. They lie at layer + 2, above the cabin frames and buttons at layer + 1.
    for (int i = 0; i < m_personCount; ++i)
        if (CCharacter* figure = m_figures.LoadInSlot(i, PersonToFigureKind(m_persons[i], GetHero()), layer + 2))
            figure->SetVisible(0);
    if (FleetData()->GetIncident() == kIncidentRats)
        PlaceRats();
    ShowLayoutButtons();
    UpdateNoPostPicture();
    // Registered last, when all that the follower reads exists; Release unregisters it first for
    // the same reason.
    m_follower.Register();
    return 1;
}

void CDeckPersonnelView::MakeFrames()
{
    for (int slot = 0; slot < kDeckCabinSlots; ++slot) {
        const CDeckCabinButton* cabin = m_deck.GetCabinButton(slot);
        // A slot without a cabin on this plan leaves its frame null, so users of m_frames have to
        // test for it.
        if (!cabin)
            continue;
        auto frame = std::make_unique<CCabinBoxSprite>();
        if (frame->Create(GetCabinButtonPosition(slot), m_layer + 1))
            m_frames[slot] = std::move(frame);
    }
}

void CDeckPersonnelView::MakeButtons()
{
    const uint32_t layer = m_layer + 1;
    // The buttons are not kept in members; later code finds them again through the plan by their
    // keys, so a key must stay unique among the plan's children.
    auto* mode = new CDeckTipButton;
    if (mode->Create(layer, kModeRect, kModeKey, &m_deck, kPlacingPicture, kInformationPicture, Cp949("모드 전환")))
        mode->Show();
    auto* noPost = new CDeckTipButton;
    if (noPost->Create(layer, kNoPostRect, kNoPostKey, &m_deck, kUnplacedPicture, kNoneUnplacedPicture,
                       Cp949("미배치")))
        noPost->Show();
    auto* list = new CSurfaceSpriteStringButton;
    list->Create(layer, kListRect, kListKey, &m_deck, Cp949("일람"), 1);
    // The keys run from 102 to 106: the first four are layouts 0 to 3 and the last is the register
    // button. They are not shown here, as their visibility depends on the mode and is set by
    // ShowLayoutButtons.
    for (int i = 0; i <= kRegisterKey - kFirstLayoutKey; ++i) {
        auto* b = new CSurfaceSpriteStringButton;
        RECT r{kListRect.left + kLayoutStep * i, kListRect.top, kListRect.right + kLayoutStep * i, kListRect.bottom};
        b->Create(layer, r, kFirstLayoutKey + i, &m_deck, i < kCabinLayouts ? LayoutName(i) : Cp949("등록"), 1);
    }
    // The exit is made last: the plan's default focus.
    auto* exit = new CStandardGraphicalButton;
    if (exit->Create(layer, kExitRect, kExitKey, &m_deck, "infobox.tv4", kExitPicture, -1, 0, 1))
        exit->Show();
}

void CDeckPersonnelView::Release()
{
    // The follower goes first because it reads m_heldFigure, which is destroyed below. This method
    // is reached from Run, Detach and the destructor, so it has to bear being called again on a
    // screen already taken down.
    m_follower.Unregister();
    HideBalloons();
    m_rats.Release();
    m_figures.Release();
    if (m_heldFigure) {
        m_heldFigure->Unload();
        m_heldFigure.reset();
    }
    for (auto& f : m_frames)
        f.reset();
    m_modeName.CModelFlatSprite::Hide();
    m_modeName.Release();
    m_deck.Release();
    // The call is qualified because the class's own Detach calls Release, and an unqualified call
    // would recurse.
    CView::Detach();
}

int CDeckPersonnelView::Detach()
{
    // Read before Release, which detaches the view and would lose the answer.
    int had = GetParent() != nullptr;
    Release();
    return had;
}

void CDeckPersonnelView::Run(uint32_t layer)
{
    if (!Create(layer)) {
        Release();
        return;
    }
    UpdateFigures();
    Show();
    // Comes after Show because the presentation runs frames of its own, before the modal loop has
    // started.
    CheckRestlessOfficers();
    // The restless action lasts only for the presentation; this second update gives the officers
    // back the action that fits their cabin and condition.
    UpdateFigures();
    RunModal(kExitKey);
    Hide();
    Release();
}

// ---- what the cabins' tooltips ask

int CDeckPersonnelView::IsRestlessOfficer(int person) const
{
    return std::find(m_restless, m_restless + m_restlessCount, person) != m_restless + m_restlessCount;
}

int CDeckPersonnelView::HasRat(int cabin) const
{
    return std::find(m_ratCabins, m_ratCabins + m_ratCount, cabin) != m_ratCabins + m_ratCount;
}

// ---- rats and restless officers

void CDeckPersonnelView::PlaceRats()
{
    // Rat figure i belongs to m_ratCabins[i]. The cabins are chosen once per opening, and HasRat
    // answers from this list for the tooltips, the figures' actions and the candidates' pop-up.
    m_ratCount = ChooseRatCabins(*GetPlayerFlagship(), m_ratCabins);
    m_rats.Create(m_ratCount);
    for (int i = 0; i < m_ratCount; ++i)
        if (CCharacter* rat = m_rats.LoadInSlot(i, kRatFigureKind, m_layer + 2))
            rat->ShowAt(Offset(GetCabinButtonPosition(m_ratCabins[i]), kRatOffset));
}

void CDeckPersonnelView::CheckRestlessOfficers()
{
    CPlayerFleetData* data = FleetData();
    const uint32_t now = GetWorld()->GetStepCount();
    // Both waits must have run out. At step 5000, with the layout stamped at 4100 and the
    // departure at 3000, only 900 steps have passed since the layout, which is below 960, so
    // nobody is looked at.
    if (now - data->GetLayoutTime() >= kRestlessSteps && now - data->GetDepartureTime() >= kRestlessSteps) {
        for (int kind : kRestlessKinds) {
            const int person = FigureKindToPerson(kind);
            const int cabin = data->FindCabinOfPerson(person);
            // An officer without a cabin is passed over before any random number is drawn; one
            // with a cabin goes on only if the draw gives 0.
            if (cabin == kNoFlagshipCabin || GetRandom(3) != 0)
                continue;
            const CPerson* p = GetPersonElement()->GetPerson(person);
            const int cabinKind = data->GetCabinKindOfPerson(person);
            if (!p || p->GetHealth() >= kDying || cabinKind == kPrivateRoom || cabinKind == kRecreationRoom)
                continue;
            if (CCharacter* figure = GetFigureOf(person))
                figure->SetAction(kRestlessAction);
            // kRestlessKinds has eight entries, just as many as kMaxRestless. A longer table would
            // need a larger array, as anyone beyond the limit would take the restless action but
            // be missing from the presentation.
            if (m_restlessCount < kMaxRestless)
                m_restless[m_restlessCount++] = person;
        }
    }
    // Stamped even when the waits had not run out or nobody was picked, so merely opening this
    // screen starts the wait afresh.
    data->StampLayoutTime();
    if (m_restlessCount > 0)
        PresentRestlessOfficers();
}

void CDeckPersonnelView::PresentRestlessOfficers()
{
    // The mode is read through GetRemarkMode, so it has to be set before the first cabin tip is
    // shown, and it changes again once the round is over.
    m_remarkMode = kRemarkRestlessShown;
    ShowHeroMessageByProtagonist(kRestlessOpening);
    WaitForInputRelease();
    CSelectSurfaceSprite outline;
    outline.Create(RECT{0, 0, kDeckCell, kDeckCell}, kOutlineLayer);
    // Officers are presented in the order of their cabins, not in the order they were picked. Both
    // loops test for the game's quitting, so that neither keeps it waiting.
    for (int slot = 0; slot < kDeckCabinSlots && g_gameState != kGameQuit; ++slot) {
        CDeckCabinButton* cabin = m_deck.GetCabinButton(slot);
        if (!cabin || !IsRestlessOfficer(FleetData()->GetCabinPerson(slot)))
            continue;
        outline.MoveTo(Corner(*cabin));
        m_deck.ShowCabinTip(*cabin, 1);
        // Input is held for the 61 frames each officer is shown, so a click cannot cut the tip
        // short. Two restless officers take 122 frames. The release below is reached on quitting
        // too, which keeps the calls paired.
        g_viewManager.SuspendInput(1);
        for (int f = 0; f < kPresentFrames && g_gameState != kGameQuit; ++f)
            g_viewManager.RunFrame();
        g_viewManager.SuspendInput(0);
        m_deck.ShowCabinTip(*cabin, 0);
    }
    outline.Release();
    ShowHeroMessageByProtagonist(kRestlessClosing);
    m_remarkMode = kRemarkAfterRestless;
}

// ---- the figures

CCharacter* CDeckPersonnelView::GetFigureOf(int person)
{
    // m_persons and m_figures share their indexes. Someone not on the list gives null, and callers
    // test for that.
    for (int i = 0; i < m_personCount; ++i)
        if (m_persons[i] == person)
            return m_figures.GetCharacter(i);
    return nullptr;
}

const CCabinBoxSprite* CDeckPersonnelView::GetCabinFrame(int slot) const
{
    return slot >= 0 && slot < kDeckCabinSlots ? m_frames[slot].get() : nullptr;
}

POINT CDeckPersonnelView::FigurePlace(int slot) const { return Offset(GetCabinButtonPosition(slot), kFigureOffset); }

void CDeckPersonnelView::UpdateFigures()
{
    const CPlayerFleetData* data = FleetData();
    for (int i = 0; i < m_personCount; ++i) {
        CCharacter* figure = m_figures.GetCharacter(i);
        if (!figure)
            continue;
        const int person = m_persons[i];
        const int slot = data->FindCabinOfPerson(person);
        // The person in hand may still be listed in his old cabin, so his own figure is hidden by
        // name while m_heldFigure stands for him.
        if (person == m_held || slot == kNoFlagshipCabin || !m_deck.GetCabinButton(slot)) {
            figure->SetVisible(0);
            continue;
        }
        const CPerson* p = GetPersonElement()->GetPerson(person);
        int action = GetCabinWorkAction(data->GetCabinKindOfPerson(person));
        // Dying outranks confusion, and a confused mood or a rat in the cabin outranks the
        // ordinary work action. A dying officer in a cabin with a rat is therefore shown dying.
        if (p && p->GetHealth() == kDying)
            action = kDyingAction;
        else if ((p && p->GetMood() == kMoodConfused) || HasRat(slot))
            action = kConfusedAction;
        if (figure->GetAction() != action)
            figure->SetAction(action);
        figure->ShowAt(FigurePlace(slot));
    }
}

void CDeckPersonnelView::Hold(int person, int from, POINT at)
{
    // The fleet data is not touched here. Someone lifted from a cabin stays recorded in it until
    // PlaceHeld or DropHeldPerson clears it, which lets CancelHold return him without writing
    // anything. A from of kNoCabinSlot means he has no cabin to go back to.
    m_held = person;
    m_heldFrom = from;
    if (m_heldFigure)
        m_heldFigure->Unload();
    m_heldFigure = std::make_unique<CCharacter>();
    m_heldFigure->Load(PersonToFigureKind(person, GetHero()), m_layer + 2);
    m_heldFigure->SetAction(kWorkAction);
    m_heldFigure->ShowAt(at);
}

void CDeckPersonnelView::ClearHold()
{
    // This only empties the hand. Where his old cabin must be cleared as well, DropHeldPerson has
    // to come first, because it needs both values reset here.
    m_held = kNoPerson;
    m_heldFrom = kNoCabinSlot;
    if (m_heldFigure) {
        m_heldFigure->Unload();
        m_heldFigure.reset();
    }
}

void CDeckPersonnelView::SlideFigure(CCharacter& figure, POINT to)
{
    RECT r;
    figure.GetRect(&r);
    const POINT from{r.left, r.top};
    g_viewManager.SuspendInput(1);
    // Steps run from 1 to 8, so the last frame reaches the target and none is spent on the
    // starting place. Quitting ends the slide early, and input is still given back.
    for (int step = 1; step <= kSlideFrames && g_gameState != kGameQuit; ++step) {
        figure.ShowAt(InterpolatePoint(from, to, step, kSlideFrames));
        g_viewManager.RunFrame();
    }
    g_viewManager.SuspendInput(0);
}

void CDeckPersonnelView::FollowFocus()
{
    if (!m_heldFigure || m_held == kNoPerson)
        return;
    CView* focus = m_deck.GetFocus();
    // Cabins are tested first: a cabin button is a CRectView too, and would otherwise end in the
    // branch that hides the figure.
    if (auto* cabin = dynamic_cast<CDeckCabinButton*>(focus)) {
        m_heldFigure->ShowAt(Corner(*cabin));
        return;
    }
    auto* button = dynamic_cast<CRectView*>(focus);
    // Over these two buttons the figure sits 4 pixels up and left, so a button at (528, 16) gives
    // (524, 12). On any other focus it is hidden until a later ShowAt brings it back.
    if (button && (button->GetKey() == kModeKey || button->GetKey() == kNoPostKey))
        m_heldFigure->ShowAt(Offset(Corner(*button), kButtonOffset));
    else
        m_heldFigure->SetVisible(0);
}

// ---- the buttons' states

void CDeckPersonnelView::ShowPlaceableCabins()
{
    const CPlayerFleetData* data = FleetData();
    for (int slot = 0; slot < kDeckCabinSlots; ++slot) {
        CCabinBoxSprite* frame = m_frames[slot].get();
        if (!frame)
            continue;
        const CDeckCabinButton* cabin = m_deck.GetCabinButton(slot);
        // With nobody in hand all frames are hidden. The frames are only a hint: a click on an
        // unframed cabin still goes to PlaceHeld, where CheckCabinPlacement decides.
        bool shown = m_held != kNoPerson && cabin && IsStaffedCabinKind(cabin->GetKind()) &&
                     CanWorkInCabinKind(m_held, cabin->GetKind()) && data->CanPlaceInCabin(slot, m_held);
        frame->SetVisible(shown);
    }
}

void CDeckPersonnelView::ShowLayoutButtons()
{
    const CPlayerFleetData* data = FleetData();
    // Layouts are offered only with an empty hand, because storing or recalling one would
    // otherwise work on data that may still list the held person in his old cabin.
    const bool layouts = m_placing && m_held == kNoPerson;
    for (int layout = 0; layout < kCabinLayouts; ++layout) {
        CSurfaceSpriteModelButton* b = Button(m_deck, kFirstLayoutKey + layout);
        if (!b)
            continue;
        const bool stored = data->IsLayoutStored(layout);
        // This layout's button is missing while nothing is stored in it. The others stay visible
        // but dimmed, since a click on an unstored layout below kAutoLayouts fills the cabins
        // automatically.
        if (layout == kLayoutNormal) {
            ShowIf(b, layouts && stored);
        } else {
            b->SetDimmed(!stored);
            ShowIf(b, layouts);
        }
    }
    ShowIf(m_deck.FindChild(kRegisterKey), layouts);
    ShowIf(m_deck.FindChild(kNoPostKey), m_placing);
    // The list button occupies the same rectangle as layout 0, so it may be shown only in the mode
    // that hides the layouts.
    ShowIf(m_deck.FindChild(kListKey), !m_placing);
}

void CDeckPersonnelView::UpdateNoPostPicture()
{
    if (auto* b = dynamic_cast<CDeckTipButton*>(m_deck.FindChild(kNoPostKey))) {
        int unplaced[kPlayerSideListMax];
        // Only the count matters here: with nobody left unplaced the comparison gives 1 and the
        // second picture is shown.
        b->ShowPicture(ListUnplacedPersons(unplaced) == 0);
    }
}

void CDeckPersonnelView::DrawModeName()
{
    // Filling with the colour key wipes the old name and leaves the background transparent;
    // without it the new text would be written over the old.
    m_modeName.FillRect(nullptr, m_modeName.MakePixel(kKey));
    CSurfaceTextArea area(&m_modeName);
    area.BeginDraw();
    area.SetCursor(kModeNameText.x, kModeNameText.y);
    area.Write(m_placing ? Cp949("인물 배치 모드") : Cp949("인물 정보 모드"));
    area.EndDraw();
    m_modeName.CModelFlatSprite::Invalidate();
}

void CDeckPersonnelView::HideBalloons()
{
    g_screenEffect.GetBalloon().Hide();
    g_screenEffect.GetMesBalloon().Hide();
}

// ---- input

int CDeckPersonnelView::OnDirection(uint32_t input)
{
    // The plan moves the focus first, as FollowFocus reads where it has landed.
    int taken = m_deck.OnDirection(input);
    FollowFocus();
    return taken;
}

int CDeckPersonnelView::OnFunctionKey(int functionKey)
{
    const int key = kFirstLayoutKey + functionKey;
    CView* button = m_deck.FindChild(key);
    // Function keys 0 to 4 map to keys 102 to 106, and 5 would give 107 and is refused. The test
    // for a shown button makes the keyboard obey the same mode rules as the mouse.
    if (functionKey < 0 || key > kRegisterKey || !button || !button->IsShown())
        return 0;
    // The key has to come up first, or the same press could be taken by the menu that registering
    // opens.
    WaitForInputRelease();
    OnChildTrigger(button, key, STriggerState{});
    return 1;
}

int CDeckPersonnelView::OnCancel()
{
    // With an empty hand cancel has its usual meaning; with someone in hand it only puts him down
    // and leaves the screen open.
    if (m_held == kNoPerson)
        return CView::OnCancel();
    CancelHold();
    return 1;
}

void CDeckPersonnelView::CancelHold()
{
    const CPlayerFleetData* data = FleetData();
    // He goes back only if he came from a cabin that still names him. Someone displaced by
    // PlaceHeld or picked from the unplaced list has no such cabin, so his figure slides to the
    // no-post button instead.
    const bool back = m_heldFrom != kNoCabinSlot && data->GetCabinPerson(m_heldFrom) == m_held;
    if (m_heldFigure) {
        POINT to = back ? FigurePlace(m_heldFrom) : Corner(*dynamic_cast<CRectView*>(m_deck.FindChild(kNoPostKey)));
        SlideFigure(*m_heldFigure, to);
    }
    if (!back)
        DropHeldPerson();
    // Follows the slide, which needs the held figure and m_heldFrom; the updates after it need the
    // hand empty to show his own figure and the layout buttons again.
    ClearHold();
    ShowPlaceableCabins();
    ShowLayoutButtons();
    UpdateFigures();
    UpdateNoPostPicture();
    WaitForInputRelease();
}

void CDeckPersonnelView::DropHeldPerson()
{
    CPlayerFleetData* data = FleetData();
    // The cabin is cleared only if it still names him, so another occupant is not put out. For
    // someone already without a cabin there is nothing to write.
    if (m_heldFrom != kNoCabinSlot && data->GetCabinPerson(m_heldFrom) == m_held)
        data->ClearCabin(m_heldFrom);
}

void CDeckPersonnelView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    if (key >= kFirstCabinKey && key < kFirstCabinKey + kDeckCabinSlots) {
        const int slot = key - kFirstCabinKey;
        if (m_placing) {
            OnCabinClicked(slot);
            ShowPlaceableCabins();
        } else {
            ShowInformation(slot);
        }
        return;
    }
    switch (key) {
    case kExitKey:
        EndModal(kExitKey);
        return;
    case kNoPostKey:
        if (m_held == kNoPerson) {
            PickUnplacedPerson();
        } else {
            // Must precede ClearHold, which forgets who is held and where he came from.
            DropHeldPerson();
            ClearHold();
            UpdateFigures();
            UpdateNoPostPicture();
            ShowLayoutButtons();
        }
        ShowPlaceableCabins();
        return;
    case kModeKey:
        // The mode cannot change while someone is in hand, so information mode is always entered
        // with an empty one.
        if (m_held == kNoPerson)
            ToggleMode();
        return;
    case kRegisterKey:
        RegisterLayout();
        return;
    case kListKey: {
        int persons[kPlayerSideListMax];
        int n = FleetData()->ListPersonIndexes(kListHeroInCabin | kListHeroWithoutCabin | kListCabinPersons |
                                                   kListForceMembers | kListShipCaptains,
                                               persons);
        HideBalloons();
        BrowsePersons(persons, n, 0, 0, kPopUpLayer);
        return;
    }
    default:
        if (key >= kFirstLayoutKey && key < kFirstLayoutKey + kCabinLayouts)
            ApplyLayoutButton(key - kFirstLayoutKey);
        return;
    }
}

void CDeckPersonnelView::OnCabinClicked(int slot)
{
    CPlayerFleetData* data = FleetData();
    const CDeckCabinButton* cabin = m_deck.GetCabinButton(slot);
    if (!cabin)
        return;
    const int kind = cabin->GetKind();
    HideBalloons();
    if (m_held == kNoPerson) {
        // An occupied cabin gives up its occupant to the hand. Nothing has changed in the fleet
        // data yet, so the no-post picture is left as it is.
        const int occupant = data->GetCabinPerson(slot);
        if (occupant != kNoPerson) {
            Hold(occupant, slot, Corner(*cabin));
            UpdateFigures();
            ShowLayoutButtons();
            return;
        }
        CCabinBestPersonView popUp;
        const int chosen = popUp.Run(kind, HasRat(slot), kPopUpLayer);
        if (chosen != kNoPerson) {
            // The chosen candidate may already serve elsewhere. His old cabin is cleared before
            // the new one is set, so that he is not listed in two.
            const int was = data->FindCabinOfPerson(chosen);
            if (was != kNoFlagshipCabin)
                data->ClearCabin(was);
            data->SetCabinPerson(slot, chosen);
        }
    } else {
        // A refused placement returns with the person still in hand; the updates below then simply
        // redraw the same state.
        PlaceHeld(slot, kind);
    }
    UpdateFigures();
    UpdateNoPostPicture();
    ShowLayoutButtons();
}

void CDeckPersonnelView::PlaceHeld(int slot, int kind)
{
    CPlayerFleetData* data = FleetData();
    const int held = m_held;
    const CPerson* speaker = GetPersonElement()->GetPerson(held);
    const int placement = CheckCabinPlacement(held, slot);
    if (placement == kPlacementCaptainOnly) {
        ShowMessage(Cp949("함장실은 %s 이외에는 배치할 수 없습니다．"),
                    GetPersonElement()->GetPerson(GetHero())->GetFirstName());
        return;
    }
    if (placement == kPlacementSkillTooLow) {
        const char* skill = GetSkillName(GetCabinKind(kind)->ability);
        ShowMessageById(kSkillTooLow, skill, GetParticle(skill, 0));
        return;
    }
    // A positive result is itself the number of the message the officer speaks. Whatever was said,
    // only kPlacementAllowed goes on, and any other result leaves him in hand with the fleet data
    // unchanged.
    if (placement > 0)
        ShowSpeakerMessageById(speaker, placement);
    if (placement != kPlacementAllowed)
        return;
    if (held == kCook)
        ShowSpeakerMessageById(speaker, kind == kGalley ? kCookInGalley : kCookElsewhere);
    // The old cabin is cleared before the target's occupant is read. If he is put back into the
    // cabin he came from, say slot 3, it then reads as empty and the hand ends up free; in the
    // other order he would count as his own displaced occupant and be picked up again.
    if (m_heldFrom != kNoCabinSlot && data->GetCabinPerson(m_heldFrom) == held)
        data->ClearCabin(m_heldFrom);
    const int displaced = data->GetCabinPerson(slot);
    data->SetCabinPerson(slot, held);
    ClearHold();
    // The displaced person passes straight into the hand. His cabin is now taken, so he is held
    // without one, and cancelling leaves him without a post.
    if (displaced != kNoPerson)
        Hold(displaced, kNoCabinSlot, Corner(*m_deck.GetCabinButton(slot)));
}

void CDeckPersonnelView::PickUnplacedPerson()
{
    int unplaced[kPlayerSideListMax];
    const int n = ListUnplacedPersons(unplaced);
    HideBalloons();
    if (n == 0) {
        ShowMessage(Cp949("배치되지 않은 인물은 없습니다．"));
        return;
    }
    const int chosen = SelectPerson(unplaced, n, 0, 0, kPopUpLayer);
    // Nothing has been changed by this point, so leaving the selection without a choice needs no
    // undoing.
    if (chosen == kNoPerson)
        return;
    CView* noPost = m_deck.FindChild(kNoPostKey);
    Hold(chosen, kNoCabinSlot, Offset(Corner(*dynamic_cast<CRectView*>(noPost)), kButtonOffset));
    ShowLayoutButtons();
}

void CDeckPersonnelView::ToggleMode()
{
    m_placing = !m_placing;
    // The first picture stands for placing mode and the second for information mode, hence the
    // negation.
    if (auto* b = dynamic_cast<CDeckTipButton*>(m_deck.FindChild(kModeKey)))
        b->ShowPicture(!m_placing);
    DrawModeName();
    ShowLayoutButtons();
}

void CDeckPersonnelView::ShowInformation(int slot)
{
    const int person = FleetData()->GetCabinPerson(slot);
    if (person == kNoPerson)
        return;
    HideBalloons();
    ShowPersonInformation(person, 1, kPopUpLayer);
}

void CDeckPersonnelView::ApplyLayoutButton(int layout)
{
    CView* button = m_deck.FindChild(kFirstLayoutKey + layout);
    // A hidden button is refused here too, which keeps a layout from being applied in information
    // mode or with someone in hand.
    if (!button || !button->IsShown())
        return;
    CPlayerFleetData* data = FleetData();
    // Only an unstored layout below kAutoLayouts is worked out afresh; a stored one is recalled as
    // it was saved, even if it could be filled automatically.
    if (layout < kAutoLayouts && !data->IsLayoutStored(layout))
        AutoAssignLayout(layout);
    else
        data->RestoreLayout(layout);
    UpdateFigures();
    UpdateNoPostPicture();
    HideBalloons();
}

void CDeckPersonnelView::RegisterLayout()
{
    const char* const rows[] = {LayoutName(0), LayoutName(1), LayoutName(2), LayoutName(3), Cp949("취소")};
    HideBalloons();
    const int layout = RunStringMenu(rows, 5);
    // Rows 0 to 3 are the layouts. Row 4, the cancel row, and a negative result both fall outside
    // the range and end here.
    if (layout < 0 || layout >= kCabinLayouts)
        return;
    CPlayerFleetData* data = FleetData();
    // Read before storing, because StoreLayout can leave the layout unstored. Stored afterwards
    // means registered; stored before but not afterwards means the registration was removed;
    // neither means there was nothing to register.
    const int wasStored = data->IsLayoutStored(layout);
    data->StoreLayout(layout);
    if (data->IsLayoutStored(layout))
        ShowMessage(Cp949("%s에 등록하였습니다．"), LayoutName(layout));
    else if (wasStored)
        ShowMessage(Cp949("%s의 등록을 해제하였습니다．"), LayoutName(layout));
    else
        ShowMessage(Cp949("배치된 인물이 없기 때문에 등록이 불가능합니다"));
    // The stored flag may have changed either way, which decides dimming and whether the normal
    // layout's button appears.
    ShowLayoutButtons();
}

void RunDeckPersonnel()
{
    g_displayManager.PushScreen(nullptr);
    {
        // The inner scope destroys the view, and with it its sprites, before the screen they were
        // shown on is popped.
        CDeckPersonnelView view;
        view.Run(1);
    }
    g_displayManager.PopScreen();
}
