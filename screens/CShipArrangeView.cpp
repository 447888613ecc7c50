/*
 * Moves ships between a fixed column on the left and a scrolling list on the right, one click on a
 * card at a time. m_left and m_right hold ship indexes, while m_leftCards and m_rightCards hold
 * the card standing in each row; a move has to change both alike. The left may have gaps, but the
 * right is packed and seen through a window starting at m_offset. Moves make and delete no cards:
 * cards change columns, and a hidden one takes the vacated place. SetLeft and SetList fill the
 * columns after CreateBase and before clicks arrive.
 */
#include "screens/CShipArrangeView.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Rect.h"
#include "game/CSoundManager.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/Hero.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kArrangeArchive = "infobox2.tv4";
constexpr int kArrangePanelPicture = 10;
constexpr int kShipCardPicture = 14;
constexpr const char* kCommandArchive = "infobox.tv4";
constexpr int kCancelSound = 16;
constexpr int kSlideSteps = 7;

struct SCommandButton {
    int key;
    int picture;
    RECT rect;
};
// CreateBase makes a button for each entry and picks its member by key. An entry whose key the
// switch there does not name would take over m_cancel.
constexpr SCommandButton kCommands[] = {
    {CShipArrangeView::kScrollUpKey, 2, {480, 420, 504, 436}},
    {CShipArrangeView::kScrollDownKey, 3, {512, 420, 536, 436}},
    {CShipArrangeView::kConfirmKey, 5, {560, 412, 624, 428}},
    {CShipArrangeView::kCancelKey, 0, {560, 440, 624, 456}},
};

RECT CardRect(POINT at) { return RECT{at.x, at.y, at.x + CShipMoveButton::kWidth, at.y + CShipMoveButton::kHeight}; }

} // namespace

// ---- the card

int CShipMoveButton::Create(int number, uint32_t layer, POINT at, CView* parent)
{
    // The number fixes the key for good, even when the card changes columns. The key thus tells
    // which card was pressed, not which row; MoveCard finds the row.
    m_number = number;
    if (!CSurfaceSpriteModelButton::Create(layer, CardRect(at), CShipArrangeView::kFirstCardKey + number, parent, 1))
        return 0;
    // A missing card picture is no failure: SetShip then draws on the plain fill.
    if (!m_card.LoadIndexedEntry(kArrangeArchive, kShipCardPicture, kShipCardPicture, 0))
        m_card.Release();
    Hide();
    return 1;
}

// Paints the ship into m_face and shows the card. An index without a record still shows a card,
// just without picture or text, so empty rows must go through Clear.
void CShipMoveButton::SetShip(int ship)
{
    m_ship = ship;
    const CShip* record = GetShipElement()->GetShip(ship);
    // The face is made on the first call and painted over on later ones, since a card takes a new
    // ship at each scroll.
    if (!m_face.GetSurface() && !m_face.Create(SIZE{kWidth, kHeight}))
        return;
    m_face.FillRect(nullptr, 0);
    if (m_card.GetSurface())
        m_face.Blit(&m_card, nullptr, nullptr);
    if (record) {
        std::unique_ptr<CSurface> side(record->CreatePicture());
        if (side) {
            RECT r{16, 8, 16 + side->GetWidth(), 8 + side->GetHeight()};
            m_face.Blit(side.get(), &r, nullptr);
        }
        CSurfaceTextArea area(&m_face);
        area.BeginDraw();
        area.SetCursor(82, 10);
        area.Write(record->GetName());
        const CShipType* type = record->GetShipType();
        area.SetCursor(82, 42);
        area.Write(g_ringStringBuffer.Format(Cp949("%16s급"), type ? type->GetName() : ""));
        area.EndDraw();
    }
    SetImages(&m_face, nullptr);
    Show();
}

// The index is reset as well as the card hidden, because the moves test GetShip, not visibility,
// to tell an empty card.
void CShipMoveButton::Clear()
{
    m_ship = CShipArrangeView::kNoShipIndex;
    Hide();
}

int CShipMoveButton::Release()
{
    int r = CSurfaceSpritePushButton::Release();
    // The button holds pointers to the face, so they are cleared before the surfaces are released.
    StoreImages(nullptr, nullptr);
    m_face.Release();
    m_card.Release();
    return r;
}

// ---- the base

CFleet* CShipArrangeView::PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }

// The message only leads up to the question, whose answer is the result.
int CShipArrangeView::AcceptNewFlagship()
{
    ShowMessageById(kHeroCommandsMessage);
    return AskYesNoById(kHeroCommandsQuestion);
}

CShipArrangeView::~CShipArrangeView() { Release(); }

// Stops with 0 at the first failure. Cards and buttons made until then remain children of the
// view, and Release deletes them.
int CShipArrangeView::CreateBase(uint32_t layer)
{
    m_layer = layer;
    std::fill(std::begin(m_right), std::end(m_right), kNoShipIndex);
    if (!CSurfaceSpriteView::Create(layer, RECT{0, 0, 640, 480}, -1, nullptr))
        return 0;
    CSurface panel;
    if (panel.LoadIndexedEntry(kArrangeArchive, kArrangePanelPicture, kArrangePanelPicture, 0))
        BltFrom(panel.GetSurface(), 0, nullptr, nullptr);
    else
        PaintDarkPanel(this);
    Invalidate();
    // The first kRows cards start on the left and the others on the right, so card kRows stands in
    // right row 0. m_cards keeps this order, while the two row arrays change with each move.
    for (int i = 0; i < kCardCount; ++i) {
        auto* card = new CShipMoveButton;
        const int row = i % kRows;
        if (!card->Create(i, layer + 1, i < kRows ? LeftRowAt(row) : RightRowAt(row), this)) {
            delete card;
            return 0;
        }
        m_cards[i] = card;
        (i < kRows ? m_leftCards : m_rightCards)[row] = card;
    }
    for (const SCommandButton& c : kCommands) {
        auto* button = new CStandardGraphicalButton;
        if (!button->Create(layer, c.rect, c.key, this, kCommandArchive, c.picture, -1, 0, 1)) {
            delete button;
            return 0;
        }
        button->Show();
        switch (c.key) {
        case kScrollUpKey: m_scrollUp = button; break;
        case kScrollDownKey: m_scrollDown = button; break;
        case kConfirmKey: m_confirm = button; break;
        default: m_cancel = button; break;
        }
    }
    return 1;
}

// The pointers are cleared before DeleteChildren destroys what they point at. RunOverPlayerFleet
// and the destructor both come here, so a second call must do no harm.
int CShipArrangeView::Release()
{
    for (CShipMoveButton*& card : m_cards)
        card = nullptr;
    m_scrollUp = m_scrollDown = m_confirm = m_cancel = nullptr;
    DeleteChildren();
    return CSurfaceSpriteView::Release();
}

// Returns the key that ended the modal loop, such as kCancelKey from Cancel.
int CShipArrangeView::Run()
{
    Show();
    if (m_cancel)
        SetFocus(m_cancel);
    const int result = RunModal(-1);
    Hide();
    return result;
}

CView* CShipArrangeView::GetCancelTarget() { return m_cancel; }

// Writes onto the view's own picture, so the text stays until something is painted over it.
void CShipArrangeView::WriteLabel(POINT at, const char* text)
{
    CSurfaceTextArea area(this);
    const SIZE cell{8, 16};
    area.SetFontSize(&cell);
    area.BeginDraw();
    area.SetCursor(at.x, at.y);
    area.Write(text);
    area.EndDraw();
    Invalidate();
}

// Reads kRows entries, so the array must be that long. An index without a ship record becomes an
// empty row, and the other ships keep their rows.
void CShipArrangeView::SetLeft(const int* ships)
{
    m_leftCount = 0;
    for (int r = 0; r < kRows; ++r) {
        m_left[r] = GetShipElement()->GetShip(ships[r]) ? ships[r] : kNoShipIndex;
        if (m_left[r] != kNoShipIndex) {
            m_leftCards[r]->SetShip(m_left[r]);
            ++m_leftCount;
        } else {
            m_leftCards[r]->Clear();
        }
    }
}

// A negative count becomes 0 and one above kListCapacity is cut. The indexes are taken unchecked,
// unlike in SetLeft, and the window returns to the top.
void CShipArrangeView::SetList(const int* ships, int count)
{
    m_rightCount = std::clamp(count, 0, kListCapacity);
    std::copy(ships, ships + m_rightCount, m_right);
    m_offset = 0;
    for (int k = 0; k < kRows; ++k)
        SetRightRow(k, k < m_rightCount ? m_right[k] : kNoShipIndex);
    UpdateScrollButtons();
}

void CShipArrangeView::SetRightRow(int row, int ship)
{
    if (ship != kNoShipIndex)
        m_rightCards[row]->SetShip(ship);
    else
        m_rightCards[row]->Clear();
}

void CShipArrangeView::EnableConfirm(int on)
{
    if (m_confirm)
        m_confirm->SetEnabled(on);
}

// Up shows when ships lie above the window, down when some lie below. With two ships more than
// kRows, down shows at offsets 0 and 1, up at 1 and 2.
void CShipArrangeView::UpdateScrollButtons()
{
    auto show = [this](CStandardGraphicalButton* button, CStandardGraphicalButton* other, bool on) {
        if (!button || bool(button->IsShown()) == on)
            return;
        if (on) {
            button->Show();
            return;
        }
        // The focus must leave a button before it is hidden: it goes to the other scroll button if
        // that one is shown, otherwise to cancel.
        if (GetFocus() == button && other && other->IsShown())
            SetFocus(other);
        else if (GetFocus() == button && m_cancel)
            SetFocus(m_cancel);
        button->Hide();
    };
    show(m_scrollUp, m_scrollDown, m_offset > 0);
    show(m_scrollDown, m_scrollUp, m_offset + kRows < m_rightCount);
    show(m_scrollUp, m_scrollDown, m_offset > 0);
}

// The callers have already changed the arrays, so input is held back until the cards have caught
// up and no click can start a second move. Steps 0 to 7 give eight positions, from the start to
// the target.
void CShipArrangeView::Slide(const SSlide* slides, int count)
{
    g_viewManager.SuspendInput(1);
    for (int step = 0; step <= kSlideSteps; ++step) {
        for (int i = 0; i < count; ++i)
            slides[i].card->MoveTo(InterpolatePoint(slides[i].from, slides[i].to, step, kSlideSteps));
        // After a quit no more frames run, but the moves go on, so the cards still end in their
        // rows.
        if (g_gameState != kGameQuit)
            g_viewManager.RunFrame();
    }
    g_viewManager.SuspendInput(0);
}

// The card that leaves at the top is reused at the bottom, so only one face is painted again.
void CShipArrangeView::ScrollDown()
{
    if (m_offset + kRows >= m_rightCount)
        return;
    CShipMoveButton* entering = m_rightCards[0];
    for (int k = 0; k + 1 < kRows; ++k) {
        m_rightCards[k] = m_rightCards[k + 1];
        m_rightCards[k]->MoveTo(RightRowAt(k));
    }
    m_rightCards[kRows - 1] = entering;
    entering->MoveTo(RightRowAt(kRows - 1));
    // Read before m_offset grows: at offset 0 this is entry kRows, which is the last row once the
    // window starts at 1.
    entering->SetShip(m_right[m_offset + kRows]);
    ++m_offset;
    SetFocus(entering);
}

void CShipArrangeView::ScrollUp()
{
    if (m_offset <= 0)
        return;
    CShipMoveButton* entering = m_rightCards[kRows - 1];
    for (int k = kRows - 1; k > 0; --k) {
        m_rightCards[k] = m_rightCards[k - 1];
        m_rightCards[k]->MoveTo(RightRowAt(k));
    }
    m_rightCards[0] = entering;
    entering->MoveTo(RightRowAt(0));
    // At offset 3 this is entry 2, which is the top row once the offset is 2.
    entering->SetShip(m_right[m_offset - 1]);
    --m_offset;
    SetFocus(entering);
}

// Does nothing when the left column is full or the row lies past the end of the list. Otherwise
// the ship goes to the first empty left row.
void CShipArrangeView::MoveFromList(int row)
{
    if (m_leftCount >= kRows || m_offset + row >= m_rightCount)
        return;
    int target = 0;
    while (target < kRows && m_left[target] != kNoShipIndex)
        ++target;
    if (target >= kRows)
        return;
    CShipMoveButton* card = m_rightCards[row];
    // The hidden card of the empty left row changes places with the clicked one, so both columns
    // keep kRows cards.
    CShipMoveButton* freed = m_leftCards[target];
    const int before = m_rightCount;
    const int ship = m_right[m_offset + row];
    // Closes the gap: taking entry 2 out of 6 moves entries 3 to 5 down to 2 to 4, and entry 5 is
    // cleared.
    std::copy(m_right + m_offset + row + 1, m_right + m_rightCount, m_right + m_offset + row);
    m_right[--m_rightCount] = kNoShipIndex;
    m_left[target] = ship;
    ++m_leftCount;
    m_leftCards[target] = card;

    // Room for the clicked card, at most kRows - 1 shifted cards and one coming in.
    SSlide slides[kRows + 1];
    int n = 0;
    slides[n++] = {card, RightRowAt(row), LeftRowAt(target)};
    // Uses the count from before the removal. Both tests together mean m_offset is at least 1, so
    // the decrement below cannot take it under 0.
    if (before > kRows && before - m_offset <= kRows) {
        // The end of the list is in the window: the rows above close down
        // and the ship before the window comes in at the top.
        for (int k = row; k > 0; --k) {
            m_rightCards[k] = m_rightCards[k - 1];
            slides[n++] = {m_rightCards[k], RightRowAt(k - 1), RightRowAt(k)};
        }
        // The list is one shorter and the window starts one earlier, so the rows below the clicked
        // one keep card and ship.
        --m_offset;
        m_rightCards[0] = freed;
        freed->MoveTo(POINT{360, -64});
        freed->SetShip(m_right[m_offset]);
        slides[n++] = {freed, POINT{360, -64}, RightRowAt(0)};
    } else {
        for (int k = row; k + 1 < kRows; ++k) {
            m_rightCards[k] = m_rightCards[k + 1];
            slides[n++] = {m_rightCards[k], RightRowAt(k + 1), RightRowAt(k)};
        }
        m_rightCards[kRows - 1] = freed;
        // The count is already one lower. From kRows + 1 ships at offset 0, one is left to come in
        // at the bottom; from kRows ships none is, and the row stays empty.
        const int below = m_offset + kRows - 1;
        if (below < m_rightCount) {
            freed->MoveTo(POINT{360, 480});
            freed->SetShip(m_right[below]);
            slides[n++] = {freed, POINT{360, 480}, RightRowAt(kRows - 1)};
        } else {
            freed->Clear();
            freed->MoveTo(RightRowAt(kRows - 1));
        }
    }
    Slide(slides, n);
}

// The caller makes sure that the row holds a ship. A full list refuses it, which also guarantees
// the spare slot that the shift below needs.
void CShipArrangeView::MoveToList(int row)
{
    if (m_rightCount >= kListCapacity)
        return;
    CShipMoveButton* card = m_leftCards[row];
    const int ship = m_left[row];
    m_left[row] = kNoShipIndex;
    --m_leftCount;
    // The ranges overlap towards the end, so the copy runs from the back. At offset 2 with 5
    // ships, entries 2 to 4 move to 3 to 5 and the ship enters at 2, the top row of the window.
    std::copy_backward(m_right + m_offset, m_right + m_rightCount, m_right + m_rightCount + 1);
    m_right[m_offset] = ship;
    ++m_rightCount;

    SSlide slides[kRows + 1];
    int n = 0;
    // Its ship stays in m_right, now just below the window, and can be reached by scrolling.
    CShipMoveButton* leaving = m_rightCards[kRows - 1];
    slides[n++] = {card, LeftRowAt(row), RightRowAt(0)};
    for (int k = kRows - 1; k > 0; --k) {
        m_rightCards[k] = m_rightCards[k - 1];
        // A hidden card needs no slide but must follow its row, or the next ship set on it would
        // appear in the old place.
        if (m_rightCards[k]->GetShip() != kNoShipIndex)
            slides[n++] = {m_rightCards[k], RightRowAt(k - 1), RightRowAt(k)};
        else
            m_rightCards[k]->MoveTo(RightRowAt(k));
    }
    m_rightCards[0] = card;
    if (leaving->GetShip() != kNoShipIndex)
        slides[n++] = {leaving, RightRowAt(kRows - 1), POINT{360, 480}};
    Slide(slides, n);
    // Cleared only after the slide, so that it is seen on its way out. It then waits hidden in the
    // vacated left row, where MoveFromList can take it.
    leaving->Clear();
    leaving->MoveTo(LeftRowAt(row));
    m_leftCards[row] = leaving;
}

// Finds the row by the card's address, as the columns swap cards. Rows past the end of the list
// are turned away in MoveFromList.
void CShipArrangeView::MoveCard(CShipMoveButton* card)
{
    for (int r = 0; r < kRows; ++r)
        if (m_leftCards[r] == card && m_left[r] != kNoShipIndex)
            return MoveToList(r);
    for (int k = 0; k < kRows; ++k)
        if (m_rightCards[k] == card)
            return MoveFromList(k);
}

void CShipArrangeView::Cancel()
{
    g_soundManager.PlaySound(kCancelSound, 2, 1);
    EndModal(kCancelKey);
}

void CShipArrangeView::OnChildTrigger(CView* child, int key, const STriggerState&)
{
    if (key >= kFirstCardKey && key < kFirstCardKey + kCardCount) {
        auto* card = dynamic_cast<CShipMoveButton*>(child);
        // An empty card is ignored. A move can change both the count and the offset, so the scroll
        // buttons are updated after it.
        if (card && card->GetShip() != kNoShipIndex) {
            MoveCard(card);
            UpdateScrollButtons();
        }
        return;
    }
    switch (key) {
    case kConfirmKey: Confirm(); break;
    case kCancelKey: Cancel(); break;
    case kThirdKey: ThirdButton(); break;
    case kScrollUpKey: ScrollUp(); UpdateScrollButtons(); break;
    case kScrollDownKey: ScrollDown(); UpdateScrollButtons(); break;
    default: break;
    }
}

// Returns 1 only when the ship in place 0 differs after the run, that is, when the flagship
// changed. Other changes to the fleet give 0, as does having no fleet.
int RunOverPlayerFleet(CShipArrangeView& view)
{
    const CFleet* fleet = CShipArrangeView::PlayerFleet();
    if (!fleet)
        return 0;
    const int start = fleet->GetPlaceShipIndex(0);
    g_displayManager.PushScreen(nullptr);
    // The view runs only if it was created and the game is still being played. Release follows in
    // either case and comes before the screen is popped.
    if (view.Create(1) && g_gameState == kGamePlaying)
        view.Run();
    view.Release();
    g_displayManager.PopScreen();
    return fleet->GetPlaceShipIndex(0) != start ? 1 : 0;
}
