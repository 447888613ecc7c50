/*
 * Builds the puzzle by stamping one patch into the picture at five spots and laying seventeen
 * invisible buttons over it. A click on a place toggles its outline and moves one of two tallies,
 * m_right or m_wrong, so Judge compares just those two numbers and never walks the places.
 */
#include "minigames/CChurchGameView.h"

#include "engine/Cp949.h"
#include "ui/CSurfaceSpriteStringButton.h"

namespace {

constexpr int kPatchPicture = 18;
constexpr POINT kPatchAt[5] = {{136, 310}, {165, 251}, {125, 155}, {247, 154}, {216, 43}};
constexpr uint32_t kOutlineOrder = 601;
constexpr uint32_t kButtonOrder = 1;
constexpr int kRightPlace = 0;

struct SPlace {
    RECT rect;
    int key;
};
// Exactly five entries carry key 0, the number Judge expects in m_right. The patches are placed at
// x 125 to 247 and these rectangles begin at 363 or more, so the clickable places lie to the right
// of the patched spots.
constexpr SPlace kPlaceTable[CChurchGameView::kPlaces] = {
    {{426, 310, 448, 347}, 0}, {{482, 310, 505, 347}, 1}, {{458, 264, 475, 286}, 0}, {{458, 308, 475, 332}, 1},
    {{458, 357, 475, 377}, 1}, {{409, 129, 430, 184}, 0}, {{363, 119, 406, 184}, 1}, {{527, 159, 573, 184}, 1},
    {{529, 119, 573, 157}, 0}, {{433, 75, 502, 93}, 1},   {{375, 38, 400, 57}, 1},   {{400, 38, 423, 57}, 1},
    {{423, 38, 449, 57}, 1},   {{449, 38, 487, 49}, 1},   {{487, 38, 508, 57}, 1},   {{508, 38, 533, 57}, 0},
    {{533, 38, 556, 57}, 1}};
constexpr ProtagonistTable kWonWords = {-1, -1, -1, -1, 3519, 3520, 3521};
constexpr ProtagonistTable kLostWords = {-1, -1, -1, -1, 3522, 3523, 3524};

} // namespace

CSelectPushButton::~CSelectPushButton() { m_outline.Hide(); }

int CSelectPushButton::Detach()
{
    m_outline.Hide();
    return CPushButton::Detach();
}

int CSelectPushButton::Toggle()
{
    m_selected = !m_selected;
    if (m_selected) {
        // The outline takes its position from the screen rectangle at the time of the click, drawn
        // in by one pixel on each side.
        const RECT s = GetScreenRect();
        m_outline.Show(RECT{s.left + 1, s.top + 1, s.right - 1, s.bottom - 1}, MakeColourRef(0, 255, 0), this,
                       kOutlineOrder);
    } else {
        m_outline.Hide();
    }
    return m_selected;
}

int CChurchGameView::CreateParts()
{
    // The differences drawn into the picture; the patch is not kept.
    std::unique_ptr<CSurface> patch = LoadGamePicture(kPatchPicture);
    if (!patch)
        return 0;
    const SIZE size = patch->GetSize();
    for (const POINT& at : kPatchAt) {
        RECT to{at.x, at.y, at.x + size.cx, at.y + size.cy};
        Blit(patch.get(), &to, nullptr);
    }
    patch->Release();
    Invalidate();
    for (const SPlace& p : kPlaceTable) {
        auto* place = new CSelectPushButton;
        if (!place->Create(p.rect, p.key, this)) {
            delete place;
            return 0;
        }
        place->Show();
        m_places.push_back(place);
    }
    return CreateGameButton(kButtonOrder, kRetryRect, kJudgeKey, this, Cp949("종료")) &&
           CreateGameButton(kButtonOrder, kGiveUpRect, kGiveUpKey, this, Cp949("포기한다"));
}

void CChurchGameView::OnChildTrigger(CView* child, int key, const STriggerState&)
{
    if (auto* place = dynamic_cast<CSelectPushButton*>(child); place && place->GetParent() == this) {
        // The tally follows the new state, so marking a wrong place and clicking it again brings
        // m_wrong from 1 back to 0.
        const int step = place->Toggle() ? 1 : -1;
        (place->GetKey() == kRightPlace ? m_right : m_wrong) += step;
    } else if (key == kJudgeKey) {
        Judge();
    } else if (key == kGiveUpKey) {
        // Giving up stores 0 where a lost judgement stores 1; a win stores nothing here.
        StoreGameCount(0);
        Finish(0);
    }
}

void CChurchGameView::Judge()
{
    // Five right marks with one wrong mark still lose, so marking everything does not help.
    if (m_right == 5 && m_wrong == 0) {
        ShowHeroMessageByProtagonist(kWonWords);
        Finish(1);
        return;
    }
    ShowHeroMessageByProtagonist(kLostWords);
    StoreGameCount(1);
    Finish(0);
}
