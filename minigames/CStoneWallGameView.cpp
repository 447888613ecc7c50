/*
 * Checks presses on nine stones against a fixed sequence and ends with a fade. CreateParts gives
 * the stones the keys 0 to 8, and OnChildTrigger compares each key with the entry of kOrder at
 * m_presses, the only record of progress. Whichever press decides the game goes through
 * FinishWall, which must come before Finish because it still draws into the view.
 */
#include "minigames/CStoneWallGameView.h"

#include "engine/Cp949.h"
#include "game/CEventBackEffect.h"
#include "ui/CSurfaceSpriteStringButton.h"

namespace {

constexpr POINT kStoneAt[CStoneWallGameView::kStones] = {{133, 32},  {313, 40},  {451, 22},  {189, 112}, {337, 110},
                                                         {441, 104}, {149, 160}, {274, 163}, {448, 181}};
constexpr uint32_t kStoneOrder = 401;
// Stone i uses picture 30 + i, so the nine take 30 to 38.
constexpr int kFirstStonePicture = 30;

} // namespace

CStonePushButton::~CStonePushButton() { ReleaseStone(); }

int CStonePushButton::Create(uint32_t layer, POINT topLeft, int index, CView* parent)
{
    if (!m_picture.LoadBitmapEntry(kMiniGameArchive, kFirstStonePicture + index, 0))
        return 0;
    // The corner pixel gives the transparent colour, so a stone's picture must have background
    // there. A negative result means no pixel could be read, and no key is set.
    int32_t key = m_picture.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
    if (key >= 0)
        m_picture.SetColourKey(uint32_t(key));
    const SIZE size = m_picture.GetSize();
    if (!CRectView::Create(RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy}, index, parent))
        return 0;
    // Shown once to take its place and layer, then made invisible: each stone starts hidden.
    m_picture.Show(GetScreenRect(), layer, nullptr);
    m_picture.SetVisible(0);
    return 1;
}

// Called by FinishWall and again by the destructor.
void CStonePushButton::ReleaseStone()
{
    Detach();
    m_picture.CModelFlatSprite::Hide();
    m_picture.Release();
}

int CStoneWallGameView::CreateParts()
{
    for (int i = 0; i < kStones; ++i) {
        // Deleted here only if Create fails; stones already made stay with the view as its
        // children.
        auto* stone = new CStonePushButton;
        if (!stone->Create(kStoneOrder, kStoneAt[i], i, this)) {
            delete stone;
            return 0;
        }
        stone->Show();
        m_stones[size_t(i)] = stone;
    }
    m_quit = CreateGameButton(kStoneOrder, kGiveUpRect, kQuitKey, this, Cp949("그만둔다"));
    return m_quit != nullptr;
}

void CStoneWallGameView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    if (key == kQuitKey) {
        // Quitting stores 0; a wall played to its end stores 1, whether right or wrong.
        StoreGameCount(0);
        Finish(0);
        return;
    }
    if (key < 0 || key >= kStones || !m_stones[size_t(key)])
        return;
    // The bound on m_presses keeps the index inside kOrder.
    if (m_presses < kStones && key == kOrder[size_t(m_presses)]) {
        // Presses one to eight toggle their stone and go on; the ninth brings m_presses to 9 and
        // wins.
        if (++m_presses < kStones) {
            m_stones[size_t(key)]->ToggleShown();
            return;
        }
        FinishWall(1);
        StoreGameCount(1);
        Finish(1);
        return;
    }
    FinishWall(0);
    StoreGameCount(1);
    Finish(0);
}

void CStoneWallGameView::FinishWall(int success)
{
    for (CStonePushButton*& stone : m_stones) {
        if (!stone)
            continue;
        // A shown picture is copied into the view before its sprite goes, or it would vanish
        // before the fade.
        if (stone->IsStoneShown()) {
            RECT at = stone->GetRect();
            Blit(stone->GetPicture(), &at, nullptr);
        }
        // The press that ends the game may be this stone's own: it is
        // deleted with the view.
        stone->ReleaseStone();
        // m_released takes over the detached stone; ReleaseParts frees it later.
        m_released.emplace_back(stone);
        stone = nullptr;
    }
    if (m_quit) {
        m_quit->Detach();
        m_released.emplace_back(m_quit);
        m_quit = nullptr;
    }
    Invalidate();
    CSurface black;
    // Without the black surface only the fade is left out; the callers still store the count and
    // finish.
    if (!black.Create(SIZE{GetWidth(), GetHeight()}))
        return;
    black.FillRect(nullptr, 0);
    CEventBackEffect effect;
    effect.SetTarget(static_cast<CSurfaceSprite*>(this));
    effect.SetSource(&black);
    effect.Play(success ? SBackEffectParams{2, 0, 1} : SBackEffectParams{6, 0, 2});
    black.Release();
}
