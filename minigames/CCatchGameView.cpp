/*
 * Runs the catch game as a small state machine. m_turn says whose move it is: 0 and 1 wait for a
 * marker to be pressed, 2 and 3 are worked out by ChooseRunawayStep, and -1 plays the ending. A
 * step changes the doll's cell at once while its sprite glides there in CDollSprite::Update, so
 * the rules read destinations, not pictures. m_timer covers the glide; when it runs out, OnFrame
 * settles a catch and passes the turn to the next doll in play.
 */
#include "minigames/CCatchGameView.h"

#include "engine/Cp949.h"
#include "ui/CSurfaceSpriteStringButton.h"

namespace {

constexpr uint32_t kButtonOrder = 401;
constexpr uint32_t kMarkerOrder = 1;
constexpr uint32_t kDollOrder = 201;
constexpr int kFirstDollPicture = 20;
constexpr int kRunawayPicture = 22;
constexpr int kMarkerPicture = 24;
constexpr int kMarkerPressedPicture = 25;
constexpr SIZE kDollSize{40, 88};
constexpr SIZE kMarkerSize{40, 20};
constexpr int kRowY[8] = {149, 182, 215, 248, 284, 321, 362, 406};
constexpr SCatchCell kStartCell[4] = {{2, 4}, {7, 4}, {0, 4}, {5, 4}};
constexpr ProtagonistTable kWinWords = {-1, -1, -1, -1, 3516, 3517, 3518};

// The runaways' preferences by quarter of the board, [column half][row
// half], each split by a diagonal: the first order below it, the second on
// and beyond it (see RunawayPreference).
constexpr std::array<int, 4> kPreference[2][2][2] = {
    {{{3, 1, 0, 2}, {1, 3, 2, 0}}, {{1, 2, 3, 0}, {2, 1, 0, 3}}},
    {{{3, 0, 1, 2}, {0, 3, 2, 1}}, {{0, 2, 3, 1}, {2, 0, 1, 3}}},
};

// The values must keep this order: ChooseRunawayStep compares them as numbers to find the better
// step.
enum Rating : int { kBlocked = 0, kThreatened = 1, kSafe = 2 };

} // namespace

// ---- the dolls

int CDollSprite::Create(int entry, SCatchCell home)
{
    m_home = home;
    // Pictures 20 and 21 become chasers, 22 and 23 runaways; this flag is the only one that
    // survives Restart.
    m_flags = entry >= kRunawayPicture ? kRunaway : 0;
    CSurface* pictures[2] = {&m_normal, &m_mirrored};
    for (int mirror = 0; mirror < 2; ++mirror) {
        CSurface& p = *pictures[mirror];
        if (!p.LoadBitmapEntry(kMiniGameArchive, entry, mirror))
            return 0;
        int32_t key = p.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
        if (key >= 0)
            p.SetColourKey(uint32_t(key));
    }
    const RECT source{0, 0, kDollSize.cx, kDollSize.cy};
    const POINT at = StandAt(CCatchGameView::CellPoint(home));
    Show(RECT{at.x, at.y, at.x + kDollSize.cx, at.y + kDollSize.cy}, kDollOrder + uint32_t(home.r), &source);
    m_cell = home;
    return 1;
}

void CDollSprite::Release()
{
    Hide();
    m_normal.Release();
    m_mirrored.Release();
}

POINT CDollSprite::StandAt(POINT p) const
{
    // The standing point is 10 pixels in from one side of the 40-pixel picture: the left for a
    // chaser, the right for a runaway. Mirroring swaps the offsets, which Celebrate does itself
    // because this method ignores kMirrored.
    return POINT{p.x - (m_flags & kRunaway ? 30 : 10), p.y - 73};
}

void CDollSprite::StartMove(POINT target, int frames)
{
    m_move.target = target;
    m_move.frames = frames;
}

void CDollSprite::Place(SCatchCell cell)
{
    m_cell = cell;
    // Drops a glide under way, which would otherwise pull the doll off the cell again at the next
    // Update.
    m_move.frames = -1;
    MoveTo(StandAt(CCatchGameView::CellPoint(cell)));
    SetOrder(kDollOrder + uint32_t(cell.r));
}

void CDollSprite::MoveToCell(SCatchCell cell)
{
    m_cell = cell;
    StartMove(StandAt(CCatchGameView::CellPoint(cell)), kMoveFrames);
}

void CDollSprite::Restart()
{
    m_flags &= kRunaway;
    m_celebration = 0;
    Place(m_home);
    Invalidate();
}

void CDollSprite::Celebrate()
{
    // Turned about, the doll stands on the other side of its cell.
    m_flags |= kMirrored | kCelebrating;
    m_celebration = 1;
    const POINT p = CCatchGameView::CellPoint(m_cell);
    StartMove(POINT{p.x - (m_flags & kRunaway ? 10 : 30), p.y - 73}, kMoveFrames);
    Invalidate();
}

void CDollSprite::Update()
{
    if (m_move.frames < 0)
        return;
    RECT r = GetDestRect();
    POINT at{r.left, r.top};
    const bool ended = m_move.Step(at);
    MoveTo(at);
    if (!ended)
        return;
    SetOrder(kDollOrder + uint32_t(m_cell.r));
    // The end of the turn at stage 1 starts a second move; at stage 2 nothing follows. The moves
    // of 10 and 20 frames fit inside kCelebrationFrames.
    if (m_celebration == 1) {
        // Then the chaser steps forward in front of its catch, and the
        // runaway springs up behind it.
        m_celebration = 2;
        const POINT p = CCatchGameView::CellPoint(m_cell);
        if (m_flags & kRunaway) {
            StartMove(POINT{p.x - 40, p.y - 83}, 2 * kMoveFrames);
        } else {
            StartMove(POINT{p.x, p.y - 53}, 2 * kMoveFrames);
            SetOrder(kDollOrder + 1 + uint32_t(m_cell.r));
        }
    }
}

// ---- the markers

int CMoveTergetButton::Create(int direction, CView* parent, CSurface* normal, CSurface* pressed)
{
    if (!CSurfaceSpritePushButton::Create(kMarkerOrder, RECT{0, 0, kMarkerSize.cx, kMarkerSize.cy}, direction, parent,
                                          1))
        return 0;
    int32_t key = normal->ReadPixel(POINT{0, 0}, kNoColour);
    if (key >= 0)
        SetColourKey(uint32_t(key));
    SetImages(normal, pressed);
    return 1;
}

void CMoveTergetButton::CentreOn(POINT p) { MoveTo(POINT{p.x - kMarkerSize.cx / 2, p.y - kMarkerSize.cy / 2}); }

// ---- the game

POINT CCatchGameView::CellPoint(SCatchCell cell)
{
    const int c = cell.c, r = cell.r;
    // Interpolates between the two ends of the row, which spread outward as r grows: row 0 runs
    // from x 152 to 496, row 7 from 127 to 525. Integer division rounds at each stage, so
    // reordering the terms may shift cells. The mask keeps the table index in range for a row off
    // the board.
    return POINT{((1064 - 25 * r) / 7 * (7 - c) + c * ((29 * r + 3472) / 7)) / 7, kRowY[r & 7]};
}

SCatchCell CCatchGameView::Step(SCatchCell cell, int direction)
{
    switch (direction) {
    case kCatchLeft: --cell.c; break;
    case kCatchRight: ++cell.c; break;
    case kCatchUp: --cell.r; break;
    default: ++cell.r; break;
    }
    return cell;
}

const std::array<int, 4>& CCatchGameView::RunawayPreference(SCatchCell cell)
{
    const int c = cell.c, r = cell.r;
    const int right = c >= 4, low = r >= 4;
    int second;
    // A cell on the diagonal takes the second order in the left half and the first in the right
    // half, since only the left tests include equality. Cell (0, 4) is left and low, 4 >= 7 fails,
    // so the order is right, up, down, left.
    if (!right)
        second = low ? r >= 7 - c : r >= c;
    else
        second = low ? r > c : r > 7 - c;
    return kPreference[right][low][second];
}

int CCatchGameView::CreateParts()
{
    for (int i = 0; i < 4; ++i)
        if (!m_dolls[size_t(i)].Create(kFirstDollPicture + i, kStartCell[i]))
            return 0;
    m_markerPicture = LoadGamePicture(kMarkerPicture);
    m_markerPressed = LoadGamePicture(kMarkerPressedPicture);
    if (!m_markerPicture || !m_markerPressed)
        return 0;
    for (int d = 0; d < 4; ++d) {
        auto* marker = new CMoveTergetButton;
        if (!marker->Create(d, this, m_markerPicture.get(), m_markerPressed.get())) {
            delete marker;
            return 0;
        }
        m_markers[size_t(d)] = marker;
    }
    m_retry = CreateGameButton(kButtonOrder, kRetryRect, kRetryKey, this, Cp949("재시도한다"));
    if (!m_retry || !CreateGameButton(kButtonOrder, kGiveUpRect, kGiveUpKey, this, Cp949("포기한다")))
        return 0;
    ShowTargets(m_dolls[0].GetCell());
    return 1;
}

void CCatchGameView::ReleaseParts()
{
    // The markers went with the children; their pictures stay with the view.
    m_markers.fill(nullptr);
    for (CDollSprite& doll : m_dolls)
        doll.Release();
    m_markerPicture.reset();
    m_markerPressed.reset();
}

int CCatchGameView::IsWaiting() const
{
    if (m_won || m_timer >= 0 || (m_turn != 0 && m_turn != 1))
        return 0;
    for (const CDollSprite& doll : m_dolls)
        if (doll.IsMoving())
            return 0;
    return 1;
}

void CCatchGameView::ShowTargets(SCatchCell cell)
{
    // The other chaser's cell stays closed even after it has made its catch, so nobody steps onto
    // a finished pair.
    const SCatchCell other = m_dolls[size_t(1 - (m_turn & 1))].GetCell();
    for (CMoveTergetButton* marker : m_markers) {
        if (!marker)
            continue;
        const SCatchCell to = Step(cell, marker->GetKey());
        if (OnBoard(to) && !(to == other)) {
            marker->CentreOn(CellPoint(to));
            marker->Show();
        } else {
            marker->Hide();
        }
    }
}

void CCatchGameView::HideTargets()
{
    for (CMoveTergetButton* marker : m_markers)
        if (marker) {
            // Focus moves to the retry button first so that it is not left on a hidden marker.
            if (marker->IsInnermostFocus() && m_retry)
                SetFocus(m_retry);
            marker->Hide();
        }
}

SCatchCell CCatchGameView::ChooseRunawayStep(int index) const
{
    const CDollSprite& self = m_dolls[size_t(2 + index)];
    const SCatchCell from = self.GetCell();
    const SCatchCell other = m_dolls[size_t(2 + (1 - index))].GetCell();
    // A chaser out of play still blocks its own cell but no longer threatens the cells around it.
    auto rate = [&](SCatchCell to) {
        if (!OnBoard(to) || to == other || to == m_dolls[0].GetCell() || to == m_dolls[1].GetCell())
            return kBlocked;
        for (int k = 0; k < 2; ++k) {
            const CDollSprite& chaser = m_dolls[size_t(k)];
            if (!chaser.IsInPlay())
                continue;
            for (int d = 0; d < 4; ++d)
                if (Step(chaser.GetCell(), d) == to)
                    return kThreatened;
        }
        return kSafe;
    };
    SCatchCell best = from;
    int bestRating = kBlocked;
    for (int d : RunawayPreference(from)) {
        const SCatchCell to = Step(from, d);
        const int rating = rate(to);
        // Only a strictly better rating replaces the choice, so equal steps go by preference and a
        // threatened step is taken when no safe one exists. With all four blocked the doll stays.
        // From (0, 4), with a chaser at (1, 4) and the others far off, right is blocked and up
        // rates safe, so it goes up.
        if (rating > bestRating) {
            best = to;
            bestRating = rating;
        }
    }
    return best;
}

void CCatchGameView::MoveRunaway(int index)
{
    CDollSprite& doll = m_dolls[size_t(2 + index)];
    const SCatchCell to = ChooseRunawayStep(index);
    if (!(to == doll.GetCell()))
        doll.MoveToCell(to);
}

void CCatchGameView::Restart()
{
    // Clearing the timer discards a step in progress, so its end cannot pass the turn on in the
    // new game. The dolls go home before ShowTargets, which reads their cells.
    m_timer = -1;
    m_turn = 0;
    m_cycle = 1;
    for (CDollSprite& doll : m_dolls)
        doll.Restart();
    ShowTargets(m_dolls[0].GetCell());
}

void CCatchGameView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    if (m_won)
        return;
    if (key == kGiveUpKey) {
        Finish(0);
    } else if (key == kRetryKey) {
        Restart();
    } else if (key >= 0 && key < 4 && (m_turn == 0 || m_turn == 1)) {
        // m_turn stays with this chaser until the timer ends, so hiding the markers is what
        // prevents a second step meanwhile.
        HideTargets();
        CDollSprite& chaser = m_dolls[size_t(m_turn)];
        chaser.MoveToCell(Step(chaser.GetCell(), key));
        m_timer = kStepFrames;
    }
}

void CCatchGameView::OnFrame()
{
    if (!CountDownGameTimer(m_timer))
        return;
    if (m_turn < 0) {
        ShowHeroMessageByProtagonist(kWinWords);
        Finish(1);
        return;
    }
    if (m_turn < 2) {
        CDollSprite& chaser = m_dolls[size_t(m_turn)];
        // Catches are judged only after a chaser's step. Runaways avoid the chasers' cells and
        // each other's, so at most one is caught here.
        for (int k = 2; k < 4; ++k) {
            CDollSprite& runaway = m_dolls[size_t(k)];
            if (runaway.IsInPlay() && runaway.GetCell() == chaser.GetCell()) {
                runaway.SetOutOfPlay();
                chaser.SetOutOfPlay();
            }
        }
    }
    // Tries up to four dolls, starting after the current one and ending with it. A chaser leaves
    // m_timer idle until a click; a runaway moves at once and starts it. Each catch removes one
    // doll of each kind, so finding nobody in play means both runaways are caught. That last pass
    // also wraps past 3, raising m_cycle.
    for (int i = 0; i < 4; ++i) {
        if (++m_turn > 3) {
            m_turn = 0;
            ++m_cycle;
        }
        if (!m_dolls[size_t(m_turn)].IsInPlay())
            continue;
        if (m_turn < 2) {
            ShowTargets(m_dolls[size_t(m_turn)].GetCell());
        } else {
            m_timer = kStepFrames;
            MoveRunaway(m_turn - 2);
        }
        return;
    }
    m_turn = -1;
    m_timer = kCelebrationFrames;
    for (CDollSprite& doll : m_dolls)
        doll.Celebrate();
    m_won = 1;
}
