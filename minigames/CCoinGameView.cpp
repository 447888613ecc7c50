/*
 * Shows a row of coins and lets the player pick a neighbouring pair and slide it left or right.
 * The positions and rules live in m_row; the sprites only chase the slots that PlaceCoins gives
 * them, timed by the view's m_timer. A move goes from Choose to Slide to the countdown in Update,
 * and OnFrame acts once at zero: it tests for a win, then for a row off the table, and otherwise
 * offers pairs again. Explain plays a demonstration on the same row before any button exists.
 */
#include "minigames/CCoinGameView.h"

#include "engine/Cp949.h"
#include "ui/CButtonFramePieces.h"
#include "ui/CPushButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

namespace {

constexpr uint32_t kOrder = 401;
constexpr SIZE kCoinSize{48, 48};
constexpr SIZE kPairSize{96, 48};
constexpr int kFacePicture[2] = {11, 13};

using Words = ProtagonistTable;

// Which pictures the coins use: even start indexes one face, odd the other.
int FaceOf(int coin) { return coin & 1; }

} // namespace

void CCoinSprite::Update()
{
    // Each frame covers an equal share of the distance left, which gives a steady speed. With x
    // 100, target 140 and t falling from 3, the coin goes to 110, 120, 130 and, at 0, exactly 140.
    // A negative timer leaves it still.
    const int t = *m_timer;
    RECT r = GetDestRect();
    if (t > 0) {
        MoveTo(POINT{(t * r.left + m_target.x) / (t + 1), (t * r.top + m_target.y) / (t + 1)});
    } else if (t == 0 && (r.left != m_target.x || r.top != m_target.y)) {
        MoveTo(m_target);
    }
}

void CCoinSprite::SetSlot(int slot, int now)
{
    m_target = CCoinGameView::SlotPoint(slot);
    if (now)
        MoveTo(m_target);
}

int CBlinkSurfaceSprite::Make()
{
    if (!Create(SIZE{48, 24}))
        return 0;
    if (CButtonFramePieces* pieces = g_viewManager.GetHooks().framePieces)
        pieces->Draw(*this, kFrameStyleTall);
    WriteGameText(this, POINT{0, 6}, Cp949("→"), 1);
    return 1;
}

int CBlinkSurfaceSprite::Draw(CRenderTarget& target)
{
    // This bit is off for counts 0 to 15 and on for 16 to 31, so the arrow starts hidden and then
    // alternates; Update asks for a repaint just when the bit flips.
    return (m_frames & 16) ? CSurfaceSprite::Draw(target) : 0;
}

void CBlinkSurfaceSprite::Update()
{
    if (++m_frames % 16 == 0)
        Invalidate();
}

CCoinGameView::CCoinGameView() = default;
CCoinGameView::~CCoinGameView() { ReleaseParts(); }

int CCoinGameView::CreateParts()
{
    for (int f = 0; f < 2; ++f)
        if (!(m_faces[f] = LoadGamePicture(kFacePicture[f])))
            return 0;
    m_row.Reset();
    for (int c = 0; c < CCoinRow::kCoins; ++c) {
        auto coin = std::make_unique<CCoinSprite>(m_faces[FaceOf(c)].get(), &m_timer);
        const POINT at = SlotPoint(c);
        coin->Show(RECT{at.x, at.y, at.x + kCoinSize.cx, at.y + kCoinSize.cy}, kOrder, nullptr);
        coin->SetSlot(c, 1);
        m_coins[size_t(c)] = std::move(coin);
    }
    return 1;
}

void CCoinGameView::ReleaseParts()
{
    // The buttons are children, deleted with the view's children.
    m_pairs = {};
    m_left = m_right = m_cancel = nullptr;
    // The coins hold plain pointers to the faces, so they must go first.
    for (auto& coin : m_coins)
        if (coin) {
            coin->Hide();
            coin.reset();
        }
    if (m_frame)
        m_frame->CModelFlatSprite::Hide();
    if (m_blink)
        m_blink->CModelFlatSprite::Hide();
    m_frame.reset();
    m_blink.reset();
    for (auto& face : m_faces)
        face.reset();
}

int CCoinGameView::BeforeRun()
{
    // Buttons are created only after the demonstration, so none can be pressed while it shifts the
    // row. Quitting during it returns 0 before they are made.
    Explain();
    if (g_gameState == kGameQuit)
        return 0;
    return CreateButtons();
}

int CCoinGameView::CreateButtons()
{
    // Pair i covers the coins at places i and i + 1 of the row, and its key is i.
    for (int i = 0; i < CCoinRow::kPairs; ++i) {
        auto* pair = new CPushButton;
        const POINT at = SlotPoint(m_row.GetSlot(i));
        if (!pair->Create(RECT{at.x, at.y, at.x + kPairSize.cx, at.y + kPairSize.cy}, i, this)) {
            delete pair;
            return 0;
        }
        m_pairs[size_t(i)] = pair;
    }
    if (!CreateGameButton(kOrder, kRetryRect, kRetryKey, this, Cp949("재시도한다")) ||
        !CreateGameButton(kOrder, kGiveUpRect, kGiveUpKey, this, Cp949("포기한다")) ||
        !(m_left = CreateGameButton(kOrder, RECT{0, 0, 32, 24}, kLeftKey, this, Cp949("←"), 0)) ||
        !(m_right = CreateGameButton(kOrder, RECT{0, 0, 32, 24}, kRightKey, this, Cp949("→"), 0)) ||
        !(m_cancel = CreateGameButton(kOrder, RECT{0, 0, 64, 24}, kCancelKey, this, Cp949("취소"), 0)))
        return 0;
    Reset();
    return 1;
}

void CCoinGameView::PlaceCoins(int now)
{
    // r is a place in the row's order; GetCoin finds the sprite there and GetSlot its position, so
    // a coin keeps its face wherever it moves.
    for (int r = 0; r < CCoinRow::kCoins; ++r)
        m_coins[size_t(m_row.GetCoin(r))]->SetSlot(m_row.GetSlot(r), now);
}

void CCoinGameView::Reset()
{
    m_moves = 0;
    m_row.Reset();
    PlaceCoins(1);
    for (int i = 0; i < CCoinRow::kPairs; ++i) {
        const POINT at = SlotPoint(m_row.GetSlot(i));
        m_pairs[size_t(i)]->MoveTo(at);
        m_pairs[size_t(i)]->Show();
    }
    HideChoice();
    m_chosen = -1;
}

void CCoinGameView::HideChoice()
{
    m_left->Hide();
    m_right->Hide();
    m_cancel->Hide();
    m_leftRun = m_rightRun = 0;
}

int CCoinGameView::IsPairShown(int pair) const { return m_pairs[size_t(pair)]->IsShown(); }

int CCoinGameView::IsKeyShown(int key) const
{
    const CView* v = key == kLeftKey    ? static_cast<CView*>(m_left)
                     : key == kRightKey ? static_cast<CView*>(m_right)
                     : key == kCancelKey ? static_cast<CView*>(m_cancel)
                                         : nullptr;
    return v && v->IsShown();
}

CView* CCoinGameView::GetCancelTarget() { return m_cancel && m_cancel->IsShown() ? m_cancel : nullptr; }

void CCoinGameView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    if (key >= 0 && key < CCoinRow::kPairs) {
        Choose(key);
    } else if (key == kLeftKey || key == kRightKey) {
        Slide(key == kLeftKey ? -1 : 1);
    } else if (key == kCancelKey) {
        // Only the pairs that Choose hid come back, so one that was not on offer stays hidden. The
        // focus moves to the chosen pair after it is shown and before the cancel button
        // disappears.
        for (int i = 0; i < CCoinRow::kPairs; ++i)
            if (m_hiddenMask & (1 << i))
                m_pairs[size_t(i)]->Show();
        if (m_chosen >= 0)
            SetFocus(m_pairs[size_t(m_chosen)]);
        m_chosen = -1;
        HideChoice();
    } else if (key == kRetryKey) {
        Reset();
    } else if (key == kGiveUpKey) {
        Finish(0);
    }
}

void CCoinGameView::Choose(int pair)
{
    // The mask records which pairs were on offer: pairs 0 and 2 give 1 | 4 = 5.
    m_hiddenMask = 0;
    for (int i = 0; i < CCoinRow::kPairs; ++i)
        if (m_pairs[size_t(i)]->IsShown()) {
            m_pairs[size_t(i)]->Hide();
            m_hiddenMask |= 1 << i;
        }
    m_leftRun = m_row.GetLeftRun(pair);
    m_rightRun = m_row.GetRightRun(pair);
    // The arrows meet at the left edge of the pair's right coin. If that is x 148, left spans 116
    // to 148, right 148 to 180, and cancel 116 to 180 below them.
    const POINT r = SlotPoint(m_row.GetSlot(pair + 1));
    if (m_leftRun > 0) {
        m_left->MoveTo(POINT{r.x - 32, r.y});
        m_left->Show();
    }
    if (m_rightRun > 0) {
        m_right->MoveTo(r);
        m_right->Show();
    }
    m_cancel->MoveTo(POINT{r.x - 32, r.y + 24});
    m_cancel->Show();
    SetFocus(m_rightRun > 0 ? m_right : m_leftRun > 0 ? m_left : m_cancel);
    m_chosen = pair;
}

void CCoinGameView::Slide(int direction)
{
    if (m_chosen < 0)
        return;
    ++m_moves;
    // The result is kept as the pair's new index so that ShowMovablePairs can focus it where it
    // landed. The pair buttons stay hidden until the coins arrive.
    m_chosen = m_row.Move(m_chosen, direction);
    PlaceCoins(0);
    m_timer = kMoveFrames;
    HideChoice();
}

void CCoinGameView::Update()
{
    CSurfaceSpriteView::Update();
    // Stops at 0, which OnFrame turns into -1, so the end of a slide is handled once.
    if (m_timer > 0)
        --m_timer;
}

void CCoinGameView::OnFrame()
{
    if (m_timer != 0)
        return;
    m_timer = -1;
    PlaceCoins(1);
    if (m_row.IsSolved()) {
        Finish(1);
        return;
    }
    if (m_row.IsOffTable()) {
        PlayGameSound(kCoinSound);
        ShowSpeakerMessageById(GetGamePerson(kGameHost), kOffTableMessage);
        Reset();
        return;
    }
    ShowMovablePairs();
}

void CCoinGameView::ShowMovablePairs()
{
    for (int i = 0; i < CCoinRow::kPairs; ++i) {
        // Choose hid them all, so a pair that cannot move simply stays hidden. Reset, by contrast,
        // shows every pair without this test.
        if (!m_row.CanMove(i))
            continue;
        m_pairs[size_t(i)]->MoveTo(SlotPoint(m_row.GetSlot(i)));
        m_pairs[size_t(i)]->Show();
        if (i == m_chosen)
            SetFocus(m_pairs[size_t(i)]);
    }
    m_chosen = -1;
}

void CCoinGameView::Animate()
{
    // Sets the coins off without waiting; they travel during the message that follows, and
    // CompleteMoves then settles them.
    PlaceCoins(0);
    m_timer = kExplainFrames;
}

void CCoinGameView::CompleteMoves()
{
    // At 0 each coin's Update jumps to its target, so a single frame finishes a movement cut short
    // by a quickly closed message. The -1 afterwards returns the timer to idle.
    m_timer = 0;
    g_viewManager.RunFrame();
    m_timer = -1;
}

void CCoinGameView::ShowFrameAt(int row)
{
    const POINT at = SlotPoint(m_row.GetSlot(row));
    const RECT dest{at.x, at.y, at.x + kPairSize.cx, at.y + kPairSize.cy};
    if (m_frame->IsShown())
        m_frame->SetRect(dest);
    else
        m_frame->Show(dest, kOrder, nullptr);
}

void CCoinGameView::Explain()
{
    const CPerson* host = GetGamePerson(kGameHost);
    // The demonstration's frame: magenta is its transparent colour.
    m_frame = std::make_unique<CSurfaceSprite>();
    m_blink = std::make_unique<CBlinkSurfaceSprite>();
    // If either picture cannot be made, the demonstration is skipped and BeforeRun still goes on
    // to the buttons.
    if (!m_frame->Create(kPairSize) || !m_blink->Make())
        return;
    const uint32_t magenta = m_frame->MakePixel(MakeColourRef(255, 0, 255));
    m_frame->FillRect(nullptr, magenta);
    m_frame->SetColourKey(magenta);
    const RECT whole{0, 0, kPairSize.cx, kPairSize.cy};
    m_frame->FrameRect(&whole, m_frame->MakePixel(MakeColourRef(0, 255, 0)), 1);
    // After a quit these three helpers show nothing, so the rest of the script runs through
    // without messages and BeforeRun then sees the state.
    auto say = [&](int message) {
        if (g_gameState != kGameQuit)
            ShowSpeakerMessageById(host, message);
    };
    auto hero = [&](int message) {
        if (g_gameState != kGameQuit)
            ShowHeroMessageById(message);
    };
    auto heroes = [&](const Words& words) {
        if (g_gameState != kGameQuit)
            ShowHeroMessageByProtagonist(words);
    };
    say(3474);
    // A pair of two kinds jumps: two coins trade places.
    m_row.SetSlot(1, m_row.GetSlot(1) + 3);
    m_row.SetSlot(4, m_row.GetSlot(4) - 3);
    m_row.SwapRows(1, 4);
    Animate();
    say(3475);
    CompleteMoves();
    heroes(Words{-1, -1, -1, -1, 3476, 3477, 3478});
    say(3479);
    ShowFrameAt(2);
    say(3480);
    ShowFrameAt(1);
    say(3481);
    m_frame->CModelFlatSprite::Hide();
    hero(3482);
    ShowFrameAt(2);
    say(3483);
    m_frame->CModelFlatSprite::Hide();
    // Both coins go four slots left; from slots 2 and 3 that is -2 and -1. The next part sets 2
    // and 3 outright instead of adding 4.
    m_row.SetSlot(2, m_row.GetSlot(2) - 4);
    m_row.SetSlot(3, m_row.GetSlot(3) - 4);
    Animate();
    say(3484);
    CompleteMoves();
    heroes(Words{-1, -1, -1, -1, 3485, 3486, 3487});
    m_row.SetSlot(2, 2);
    m_row.SetSlot(3, 3);
    PlaceCoins(1);
    say(3488);
    ShowFrameAt(2);
    say(3489);
    m_frame->CModelFlatSprite::Hide();
    // From the slots 2 and 3 just set, the pair goes to 5 and 6.
    m_row.SetSlot(2, m_row.GetSlot(2) + 3);
    m_row.SetSlot(3, m_row.GetSlot(3) + 3);
    Animate();
    say(3490);
    CompleteMoves();
    ShowFrameAt(2);
    // Reads the coin's target, not its drawn position. The arrow's 48 by 24 box covers the upper
    // half of that coin.
    const POINT plate = m_coins[size_t(m_row.GetCoin(3))]->GetTarget();
    m_blink->Show(RECT{plate.x, plate.y, plate.x + 48, plate.y + 24}, kOrder, nullptr);
    hero(3491);
    say(3492);
    m_frame->CModelFlatSprite::Hide();
    m_blink->CModelFlatSprite::Hide();
    heroes(Words{-1, -1, -1, -1, 3493, 3494, 3495});
    // Undoes the shifts of the demonstration, so the closing messages are shown over the initial
    // row.
    m_row.Reset();
    PlaceCoins(1);
    say(3496);
    hero(3497);
    say(3498);
    heroes(Words{-1, -1, -1, -1, 3499, 3500, 3501});
    say(3502);
    m_frame.reset();
    m_blink.reset();
}
