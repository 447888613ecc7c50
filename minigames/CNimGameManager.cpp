/*
 * Plays nim from scattering the coins to deciding the winner. PlayNimGame alternates PlayerTurn
 * and ComputerTurn, and both work by changing coin states: on the table, taken this turn, removed.
 * Each turn closes with EndTurn, which lets the glides finish and turns taken coins into removed
 * ones, so the next turn starts with an empty tray. The coins left on the table then decide
 * whether the game is over.
 */
#include "minigames/CNimGameManager.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "engine/Rect.h"
#include "minigames/CMiniGameView.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

#include <algorithm>

namespace {

constexpr int kCoinSide = 48;
// A coin may cover at most a quarter of another.
constexpr int kMostOverlap = 576;
// When the attempts run out, Setup keeps the last place drawn, even if it overlaps more than
// allowed.
constexpr int kPlaceAttempts = 5000;
constexpr int kMostEndFrames = 4999;
constexpr int kFacePicture[2] = {11, 12};

bool Within(POINT p, const RECT& area)
{
    return p.x >= area.left && p.y >= area.top && p.x + kCoinSide <= area.right && p.y + kCoinSide <= area.bottom;
}

int Overlap(POINT a, POINT b)
{
    const int w = std::min(a.x, b.x) + kCoinSide - std::max(a.x, b.x);
    const int h = std::min(a.y, b.y) + kCoinSide - std::max(a.y, b.y);
    // Both sides must be positive: for coins apart in both directions two negative lengths would
    // multiply to a positive area. Coins at (0, 0) and (24, 24) share 24 x 24 = 576, just within
    // the limit.
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

int CCoinView::Create(POINT place, int key, CView* parent)
{
    m_home = place;
    // Creating the surface releases the button, faces and all: they come after.
    if (!CSurfaceSpritePushButton::Create(1, RECT{place.x, place.y, place.x + kCoinSide, place.y + kCoinSide}, key,
                                          parent, 1))
        return 0;
    for (int f = 0; f < 2; ++f) {
        if (!m_faces[f].LoadBitmapEntry(kMiniGameArchive, kFacePicture[f], 0))
            return 0;
        int32_t colourKey = m_faces[f].ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
        if (colourKey >= 0)
            m_faces[f].SetColourKey(uint32_t(colourKey));
    }
    CSurface* face = GetRandom(2) ? &m_faces[0] : &m_faces[1];
    // The face is copied whole; its key colour stays transparent on the button.
    uint32_t colourKey = 0;
    if (face->GetColourKey(&colourKey))
        SetColourKey(colourKey);
    SetImages(face, face);
    return 1;
}

int CCoinView::Release()
{
    int released = CSurfaceSpritePushButton::Release();
    m_faces[0].Release();
    m_faces[1].Release();
    return released;
}

// Starts from where the coin is now, so a new target given during a glide bends its path without a
// jump.
void CCoinView::MoveTo(POINT point, int frames)
{
    m_from = GetOrigin();
    m_to = point;
    m_frames = frames;
    m_step = 0;
    m_moving = 1;
}

void CCoinView::Update()
{
    CSurfaceSpritePushButton::Update();
    if (!m_moving)
        return;
    ++m_step;
    // The last step sets the target itself rather than an interpolated point, so the coin ends
    // exactly there. A glide of 0 frames lands at the next update.
    if (m_frames > 0 && m_step < m_frames) {
        MoveTo(InterpolatePoint(m_from, m_to, m_step, m_frames));
    } else {
        MoveTo(m_to);
        m_moving = 0;
    }
}

CNimGameManager::~CNimGameManager() { Release(); }

// Aims to leave 1, 5, 9 or 13 coins: from 8 it takes 3, from 7 it takes 2, from 4 it takes 3. A
// count already of that form offers no such move, hence the random take.
int CNimGameManager::ChooseTake(int c)
{
    if (c % 4 == 1)
        return GetRandom(3) + 1;
    if (c > 4)
        return c % 4 == 0 ? 3 : c % 4 - 1;
    return c - 1;
}

// The table is a cross of two rectangles. A place in both stays; one only in a is clamped to b, so
// (100, 200) becomes (160, 200); the rest are clamped to a, so (10, 10) becomes (80, 128). The
// upper limits are the rectangle's far edges less the coin's 48.
POINT CNimGameManager::PlaceOnTable(POINT p)
{
    constexpr RECT a{80, 128, 560, 368}, b{160, 60, 480, 420};
    if (Within(p, a) && Within(p, b))
        return p;
    if (Within(p, a))
        return POINT{std::clamp<int>(p.x, 160, 432), std::clamp<int>(p.y, 60, 372)};
    return POINT{std::clamp<int>(p.x, 80, 512), std::clamp<int>(p.y, 128, 320)};
}

POINT CNimGameManager::TrayPlace(int k, int playersTurn)
{
    // The person's tray runs from the right edge inwards, its first coin
    // wholly on the screen.
    return playersTurn ? POINT{56 * k, 424} : POINT{640 - 56 * (k + 1), 8};
}

int CNimGameManager::Setup()
{
    if (!CSurfaceSpriteView::Create(1, RECT{0, 0, 640, 480}, -1, nullptr))
        return 0;
    CSurface background;
    if (!background.LoadBitmapEntry(kMiniGameArchive, 14, 0))
        return 0;
    RECT whole{0, 0, 640, 480};
    Blit(&background, &whole, nullptr);
    background.Release();
    // At most 17, the size of m_coins. The count is set before the coins exist, which is why
    // CountInState skips null entries.
    m_count = 10 + GetRandom(8);
    const int w = GetWidth(), h = GetHeight();
    for (int i = 0; i < m_count; ++i) {
        POINT place{};
        for (int attempt = 0; attempt < kPlaceAttempts && g_gameState != kGameQuit; ++attempt) {
            place = PlaceOnTable(POINT{GetRandom(w - kCoinSide), GetRandom(h - kCoinSide)});
            bool fits = true;
            for (int j = 0; j < i && fits; ++j)
                fits = Overlap(place, m_coins[size_t(j)]->GetHome()) <= kMostOverlap;
            if (fits)
                break;
        }
        auto* coin = new CCoinView;
        // The key is the coin's index, by which OnChildTrigger finds it again. Coins stay hidden
        // until PlayNimGame shows them.
        if (!coin->Create(place, i, this)) {
            delete coin;
            return 0;
        }
        m_coins[size_t(i)] = coin;
    }
    m_endTurn = new CStandardGraphicalButton;
    if (!m_endTurn->Create(1, RECT{w - 80, h - 32, w - 16, h - 16}, kEndTurnKey, this, "infobox.tv4", 5, -1, 0, 1)) {
        delete m_endTurn;
        m_endTurn = nullptr;
        return 0;
    }
    Invalidate();
    Show();
    return 1;
}

int CNimGameManager::CountInState(int state) const
{
    int n = 0;
    for (int i = 0; i < m_count; ++i)
        n += m_coins[size_t(i)] && m_coins[size_t(i)]->GetState() == state;
    return n;
}

void CNimGameManager::PlayerTurn()
{
    m_playersTurn = 1;
    m_endTurn->Show();
    // Runs until OnChildTrigger accepts the end-turn button and calls EndModal.
    RunModal(-1);
    EndTurn();
    if (m_endTurn)
        m_endTurn->Hide();
}

void CNimGameManager::OnChildTrigger(CView* child, int key, const STriggerState&)
{
    if (!m_playersTurn)
        return;
    if (key == kEndTurnKey) {
        const int taken = CountInState(CCoinView::kTaken);
        if (taken >= 1 && taken <= 3)
            EndModal(key);
        else
            ShowSpeakerMessageById(m_opponent, kTakeMessage);
        return;
    }
    if (key < 0 || key >= m_count)
        return;
    CCoinView* coin = m_coins[size_t(key)];
    if (coin->GetState() == CCoinView::kOnTable) {
        // Counted before this coin is marked taken, so k is the first free tray place, provided
        // the taken coins fill 0 to k - 1. CloseTray keeps that true after a coin goes back.
        const int k = CountInState(CCoinView::kTaken);
        if (k >= 3)
            return;
        coin->MoveTo(TrayPlace(k, 1), kPlayerFrames);
        coin->SetState(CCoinView::kTaken);
    } else if (coin->GetState() == CCoinView::kTaken) {
        coin->MoveHome(kPlayerFrames);
        // The state must change before CloseTray, or the returning coin would be sent to a tray
        // place again.
        coin->SetState(CCoinView::kOnTable);
        CloseTray();
    }
}

// Refills in index order, not the order of taking: if 9, 4 and 2 were taken and 2 goes back, 4
// moves to place 0 and 9 to place 1.
void CNimGameManager::CloseTray()
{
    int k = 0;
    for (int i = 0; i < m_count; ++i)
        if (m_coins[size_t(i)]->GetState() == CCoinView::kTaken)
            m_coins[size_t(i)]->MoveTo(TrayPlace(k++, 1), kPlayerFrames);
}

void CNimGameManager::ComputerTurn()
{
    m_playersTurn = 0;
    const int take = ChooseTake(CountInState(CCoinView::kOnTable));
    for (int n = 0; n < take && g_gameState != kGameQuit; ++n) {
        const int left = CountInState(CCoinView::kOnTable);
        if (left == 0)
            break;
        int pick = GetRandom(left);
        for (int i = 0; i < m_count; ++i) {
            CCoinView* coin = m_coins[size_t(i)];
            // The pick counts down only on coins still on the table, since the state test comes
            // first. With coins 0, 3 and 5 left, a pick of 2 selects coin 5.
            if (coin->GetState() != CCoinView::kOnTable || pick-- != 0)
                continue;
            coin->MoveTo(TrayPlace(CountInState(CCoinView::kTaken), 0), kComputerFrames);
            coin->SetState(CCoinView::kTaken);
            break;
        }
        WaitForInput(GetRandom(7), nullptr);
    }
    EndTurn();
}

void CNimGameManager::EndTurn()
{
    // Runs frames until no coin glides, so that none vanishes on its way to the tray; the limit
    // ends the wait in any case.
    for (int frames = 0; frames < kMostEndFrames && g_gameState != kGameQuit; ++frames) {
        bool moving = false;
        for (int i = 0; i < m_count; ++i)
            moving = moving || m_coins[size_t(i)]->IsMoving();
        if (!moving)
            break;
        g_viewManager.RunFrame();
    }
    int removed = 0;
    for (int i = 0; i < m_count; ++i) {
        CCoinView* coin = m_coins[size_t(i)];
        if (coin->GetState() == CCoinView::kTaken) {
            coin->SetState(CCoinView::kRemoved);
            // Removed coins are only hidden; their pointers stay valid for the loops over m_coins
            // until Release.
            coin->Hide();
            ++removed;
        }
    }
    if (removed)
        PlayGameSound(kCoinSound);
}

int CNimGameManager::Release()
{
    CView::Hide();
    DeleteChildren();
    // DeleteChildren has destroyed the coins and the button, so the pointers and the count are
    // cleared with them. The destructor calls Release again after PlayNimGame has done so, and
    // finds nothing left to index.
    m_coins = {};
    m_endTurn = nullptr;
    m_count = 0;
    return CSurfaceSpriteView::Release();
}

int PlayNimGame()
{
    g_displayManager.PushScreen(nullptr);
    int won = 0;
    {
        // The inner block destroys the game before its screen is popped.
        CNimGameManager game(GetGamePerson(kGameHost));
        if (game.Setup()) {
            const CPerson* opponent = game.GetOpponent();
            ShowSpeakerMessage(opponent, Cp949("선공, 후공을 정하자．"));
            PlayGameSound(kCoinSound);
            int playersTurn = GetRandom(100) < 50;
            ShowSpeakerMessage(opponent, playersTurn ? Cp949("자네 차례일세．") : Cp949("내가 먼저 하겠네．"));
            for (int i = 0; i < game.GetCount(); ++i) {
                game.GetCoin(i)->SetState(CCoinView::kOnTable);
                game.GetCoin(i)->Show();
            }
            while (g_gameState != kGameQuit) {
                if (playersTurn)
                    game.PlayerTurn();
                else
                    game.ComputerTurn();
                if (g_gameState == kGameQuit)
                    break;
                const int left = game.CountInState(CCoinView::kOnTable);
                // playersTurn still names the side that has just moved, because it flips only
                // after this test. If the player leaves one coin he wins; if the person takes the
                // last, the player wins too.
                if (left <= 1) {
                    // One left: the other side must take it. None: the side
                    // that moved took the last.
                    won = (left == 1) == (playersTurn != 0);
                    break;
                }
                playersTurn = !playersTurn;
            }
            WaitForInputRelease();
            WaitForInput(150, nullptr);
        }
        game.Release();
    }
    g_displayManager.PopScreen();
    return won;
}
