/*
 * Plays a river-crossing puzzle in which a boat for two carries the cast from side 0 to side 1. A
 * figure's side and seat hold the state of the game: seat -1 is on the bank, 0 and 1 are in the
 * boat. A click changes seats and starts a timer that may bring up the go button; Go moves the
 * riders and the boat and starts a second timer, after which AfterGo judges the banks. OnFrame
 * drives both timers, and the protagonist selects the cast and the rule.
 */
#include "minigames/CAcrossGameView.h"

#include "engine/Cp949.h"
#include "ui/CScreenEffect.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "world/CPerson.h"

#include <cstdio>

namespace {

constexpr uint32_t kButtonOrder = 401;
constexpr uint32_t kBoatOrder = 10;
constexpr uint32_t kBankOrder = 3;
constexpr uint32_t kFigureLayer = 3;
constexpr int kBoatPicture = 15;
constexpr int kLeftBoatX = 100;
constexpr int kBankY = 168;
constexpr int kSeatY = 203;
constexpr int kCrossFrames = 40;
constexpr int kWalkFrames = 8;
constexpr int kAfterGoFrames = 50;
constexpr int kAfterClickFrames = 9;
constexpr int kWalkAction = 18;
constexpr RECT kGoRect{288, 240, 352, 264};
constexpr RECT kRiverGiveUpRect{216, 432, 312, 456};
constexpr RECT kRiverRetryRect{328, 432, 424, 456};

// One member of a cast: its figure, its kind and the person who names it
// (-1: the text stands for the name).
struct SCastMember {
    int figure;
    int kind;
    int person;
    const char* name;
};

const std::vector<SCastMember>& GetCast(int protagonist)
{
    static const std::vector<SCastMember> s_elders{{53, kAcrossOldMan, 186, nullptr},
                                                   {53, kAcrossOldMan, 186, nullptr},
                                                   {4, kAcrossMan, 4, nullptr},
                                                   {31, kAcrossMan, 31, nullptr}};
    static const std::vector<SCastMember> s_pupil{{53, kAcrossOldMan, 186, nullptr},
                                                  {49, kAcrossMan, -1, "제자"},
                                                  {6, kAcrossWoman, 6, nullptr},
                                                  {36, kAcrossMan, 36, nullptr}};
    // Figure 53 counts as a man here, not as an old man as in the other casts, so the six are
    // three men and three women for the rule that compares the two.
    static const std::vector<SCastMember> s_six{{53, kAcrossMan, 186, nullptr},   {5, kAcrossMan, 5, nullptr},
                                                {32, kAcrossWoman, 32, nullptr}, {33, kAcrossWoman, 33, nullptr},
                                                {34, kAcrossWoman, 34, nullptr}, {35, kAcrossMan, 35, nullptr}};
    return protagonist == 4 ? s_elders : protagonist == 6 ? s_pupil : s_six;
}

const char* KindWord(int kind)
{
    // Indexed by kind, so the words must stay in the order of the kind values.
    static const char* const s_words[] = {"남자", "여자", "노인장 "};
    return Cp949(s_words[kind]);
}

} // namespace

void CShipSurfaceSprite::Update()
{
    // Negative frames mean the boat is at rest.
    if (move.frames < 0)
        return;
    RECT r = GetDestRect();
    POINT at{r.left, r.top};
    move.Step(at);
    MoveTo(at);
}

void CShipSurfaceSprite::Place(int onSide)
{
    passengers = 0;
    side = onSide;
    // Drops a crossing in progress, so that the next Update does not pull the boat away again.
    move.frames = -1;
    MoveTo(POINT{onSide ? kLeftBoatX : kStart.x, kStart.y});
}

void CShipSurfaceSprite::Cross()
{
    // The side is switched first because the target below is that of the new side.
    side = 1 - side;
    // The seats are free at once for counting; the riders give up their own seat numbers when they
    // arrive.
    passengers = 0;
    move.target = POINT{side ? kLeftBoatX : kStart.x, kStart.y};
    move.frames = kCrossFrames;
}

POINT CAcrossGameCharacterPushButton::GetPlace() const
{
    // Bank places are 20 apart by cast index: index 2 on side 1 stands at 96 + 40 = 136.
    if (seat < 0)
        return POINT{(side ? 96 : game->GetBankX()) + 20 * index, kBankY};
    // On side 0 the seats are at 462 and 502, on side 1 mirrored at 158 and 118.
    return POINT{side ? 158 - 40 * seat : 462 + 40 * seat, kSeatY};
}

void CAcrossGameCharacterPushButton::StartMove(POINT target, int frames)
{
    m_move.target = target;
    m_move.frames = frames;
    SetAction(kWalkAction);
    SetTicksPerFrame(1);
    UpdatePosition();
}

void CAcrossGameCharacterPushButton::Walk()
{
    const POINT target = GetPlace();
    // Seat 0 gets order 5 and seat 1 order 4, between the bank's 3 and the boat's 10.
    SetOrder(seat < 0 ? kBankOrder : uint32_t(5 - seat));
    const int x = GetRect().left;
    // A target straight above or below keeps the direction the figure faces.
    if (target.x != x)
        SetMirrored(target.x > x);
    StartMove(target, kWalkFrames);
}

void CAcrossGameCharacterPushButton::StartCrossing()
{
    crossing = 1;
    // The side is already the new one. Both riders travel the same distance, so they keep their
    // spacing: from side 0, seat 0 goes 462 to 118 and seat 1 goes 502 to 158, 344 each.
    StartMove(POINT{side ? 118 + 40 * seat : 502 - 40 * seat, kSeatY}, kCrossFrames);
}

void CAcrossGameCharacterPushButton::Update()
{
    if (m_move.frames >= 0) {
        const RECT r = GetRect();
        POINT at{r.left, r.top};
        const bool arrived = m_move.Step(at);
        MoveTo(at);
        if (arrived) {
            if (crossing) {
                // Landing takes two moves. The seat is cleared before Walk because GetPlace reads
                // it, and the walk then leads to the bank place on the new side; its arrival takes
                // the other branch.
                crossing = 0;
                seat = -1;
                Walk();
            } else {
                SetAction(0);
                SetMirrored(side == 1);
                UpdatePosition();
            }
        }
    }
    CAnimeSprite::Tick();
}

void CAcrossGameCharacterPushButton::OnHover(int on)
{
    CBalloon& balloon = g_screenEffect.GetBalloon();
    if (on) {
        char text[128];
        std::snprintf(text, sizeof text, "%s\n%s", name, KindWord(kind));
        const RECT r = GetScreenRect();
        balloon.ShowText(text, POINT{r.left, r.top}, 0, MakeColourRef(0, 0, 0), uint32_t(-4), nullptr);
    } else {
        balloon.Hide();
    }
    CButton::OnHover(on);
}

int CAcrossGameView::CreateParts()
{
    m_protagonist = CCharacter::GetProtagonist();
    if (!m_boat.LoadBitmapEntry(kMiniGameArchive, kBoatPicture, 0))
        return 0;
    // The colour of the top left pixel becomes the colour key; a negative result means it could
    // not be read, and no key is set.
    int32_t key = m_boat.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
    if (key >= 0)
        m_boat.SetColourKey(uint32_t(key));
    const SIZE boat = m_boat.GetSize();
    m_boat.Show(RECT{CShipSurfaceSprite::kStart.x, CShipSurfaceSprite::kStart.y,
                     CShipSurfaceSprite::kStart.x + boat.cx, CShipSurfaceSprite::kStart.y + boat.cy},
                kBoatOrder, nullptr);
    const std::vector<SCastMember>& cast = GetCast(m_protagonist);
    for (size_t i = 0; i < cast.size(); ++i) {
        auto* figure = new CAcrossGameCharacterPushButton;
        figure->game = this;
        figure->index = int(i);
        figure->kind = cast[i].kind;
        const CPerson* person = cast[i].person >= 0 ? GetGamePerson(cast[i].person) : nullptr;
        // The cast's own text wins over the person's first name; with neither, the name is empty.
        figure->name = cast[i].name ? Cp949(cast[i].name) : person ? person->GetFirstName() : "";
        // GetPlace needs the game and the index, so both are set before this call.
        const POINT at = figure->GetPlace();
        if (!figure->CreateCentred(RECT{at.x, at.y, at.x + 20, at.y + 40}, cast[i].figure, kFigureLayer, int(i),
                                   this)) {
            // Not yet in m_figures, so it is deleted here.
            delete figure;
            return 0;
        }
        figure->SetOrder(kBankOrder);
        figure->Show();
        m_figures.push_back(figure);
    }
    m_go = CreateGameButton(kButtonOrder, kGoRect, kGoKey, this, Cp949("ＧＯ"), 0);
    CView* giveUp = CreateGameButton(kButtonOrder, kRiverGiveUpRect, kGiveUpKey, this, Cp949("포기한다"));
    m_retry = CreateGameButton(kButtonOrder, kRiverRetryRect, kRetryKey, this, Cp949("재시도한다"));
    return m_go && giveUp && m_retry;
}

void CAcrossGameView::ReleaseParts()
{
    // The figures went with the children.
    m_figures.clear();
    m_boat.CModelFlatSprite::Hide();
    m_boat.Release();
}

int CAcrossGameView::IsGoShown() const { return m_go && m_go->IsShown(); }

int CAcrossGameView::IsIdle() const
{
    // A timer at 0 still has work due in the next frame, so only negative values count as idle.
    if (m_afterGo >= 0 || m_afterClick >= 0 || m_boat.move.frames >= 0)
        return 0;
    for (const auto* figure : m_figures)
        if (figure->IsMoving())
            return 0;
    return 1;
}

int CAcrossGameView::IsBadBank(int protagonist, int men, int women, int oldMen)
{
    // Two men with one woman lose; two with two, or three men with no women, do not.
    if (protagonist == 5)
        return women > 0 && women < men;
    // Exactly one man alone with the woman loses; an old man or the second man beside them
    // prevents it.
    if (protagonist == 6)
        return men == 1 && women == 1 && oldMen == 0;
    // Protagonist 4 has no losing bank; his limit is on who may share the boat, set in
    // ClickFigure.
    return 0;
}

void CAcrossGameView::HideGo()
{
    // The focus moves on before the button goes, so that it does not stay on a hidden view.
    if (m_go->IsInnermostFocus())
        SetFocus(m_retry);
    m_go->Hide();
}

void CAcrossGameView::OnChildTrigger(CView* child, int key, const STriggerState&)
{
    if (key == kGiveUpKey) {
        Finish(0);
    } else if (key == kRetryKey) {
        Reset();
    } else if (key == kGoKey) {
        Go();
    } else if (auto* figure = dynamic_cast<CAcrossGameCharacterPushButton*>(child);
               figure && figure->game == this) {
        ClickFigure(figure);
    }
}

void CAcrossGameView::ClickFigure(CAcrossGameCharacterPushButton* clicked)
{
    if (clicked->seat < 0) {
        // A full boat ignores the click.
        if (m_boat.passengers >= 2)
            return;
        // The count before boarding is the seat number: the first rider gets 0, the second 1.
        clicked->seat = m_boat.passengers++;
        clicked->Walk();
    } else {
        const int left = clicked->seat;
        clicked->seat = -1;
        --m_boat.passengers;
        clicked->Walk();
        // Closes the gap so that seats run from 0 without holes: when seat 0 leaves, the rider in
        // seat 1 moves to 0.
        for (auto* figure : m_figures)
            if (figure->seat > left) {
                --figure->seat;
                figure->Walk();
            }
    }
    for (auto* figure : m_figures) {
        // Riders and figures on the far bank keep their visibility.
        if (figure->seat >= 0 || figure->side != m_boat.side)
            continue;
        int shown = 1;
        // With protagonist 4 only two old men may ride together. The clicked figure may be the one
        // who just left, but a pair is always two old men, so its kind still matches the remaining
        // rider's.
        if (m_boat.passengers >= 2)
            shown = 0;
        else if (m_boat.passengers == 1 && m_protagonist == 4)
            shown = clicked->kind == kAcrossOldMan && figure->kind == kAcrossOldMan;
        if (shown)
            figure->Show();
        else
            figure->Hide();
    }
    // Each click starts the wait again; 9 frames outlast the 8 of the walk.
    m_afterClick = kAfterClickFrames;
    HideGo();
}

void CAcrossGameView::Go()
{
    // 50 frames cover the crossing of 40 and the walk ashore of 8.
    m_afterGo = kAfterGoFrames;
    ++m_crossings;
    for (auto* figure : m_figures) {
        if (figure->seat >= 0) {
            // Must come before StartCrossing, which takes its target from the new side.
            figure->side = 1 - figure->side;
            figure->StartCrossing();
        }
        figure->Hide();
    }
    m_boat.Cross();
    HideGo();
}

void CAcrossGameView::AfterGo()
{
    int counts[2][3] = {};
    int onGoal = 0;
    for (const auto* figure : m_figures) {
        // Riders already count on the side they went to.
        ++counts[figure->side][figure->kind];
        onGoal += figure->side == 1;
    }
    // Winning is tested before the banks, so a complete crossing cannot be judged a loss.
    if (onGoal == GetFigureCount()) {
        Finish(1);
        return;
    }
    for (const auto& bank : counts)
        if (IsBadBank(m_protagonist, bank[kAcrossMan], bank[kAcrossWoman], bank[kAcrossOldMan])) {
            ShowSpeakerMessageById(GetGamePerson(kFerryman), kFailureMessage);
            Reset();
            return;
        }
    // Only figures on the boat's side can board next, so the others stay hidden.
    for (auto* figure : m_figures)
        if (figure->side == m_boat.side)
            figure->Show();
}

void CAcrossGameView::Reset()
{
    // 0 makes both timers expire in the next frame rather than switching them off. By then the
    // seats are empty, so the go button stays hidden, and AfterGo finds the full cast on side 0,
    // which breaks no rule.
    m_afterGo = m_afterClick = 0;
    m_crossings = 0;
    for (auto* figure : m_figures) {
        figure->side = 0;
        figure->seat = -1;
        figure->crossing = 0;
        figure->Stop();
        figure->SetAction(0);
        figure->SetMirrored(0);
        figure->SetOrder(kBankOrder);
        // The side and seat must be reset before this, as GetPlace depends on them.
        figure->MoveTo(figure->GetPlace());
        figure->Show();
    }
    m_boat.Place(0);
    HideGo();
}

// A timer set to n in a frame expires in the frame that shows its work n
// frames later (a timer of 0 in the next one).
static bool Expires(int& timer)
{
    if (timer < 0)
        return false;
    if (timer > 0)
        --timer;
    if (timer > 0)
        return false;
    // Switched off, so that it reports once for each time it is set.
    timer = -1;
    return true;
}

void CAcrossGameView::OnFrame()
{
    if (Expires(m_afterClick)) {
        int may = 0;
        // One suitable rider is enough to go; with protagonist 6 that has to be the old man, and
        // an empty boat does not leave.
        for (const auto* figure : m_figures)
            if (figure->seat >= 0)
                may |= m_protagonist != 6 || figure->kind == kAcrossOldMan;
        if (may)
            m_go->Show();
    }
    if (Expires(m_afterGo))
        AfterGo();
}
