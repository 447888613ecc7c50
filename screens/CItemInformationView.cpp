/*
 * Lets the player page through a list of items on a modal card and act on the one shown. Create
 * takes the list and lays out the buttons, GoTo moves within the list, and Refresh makes the
 * buttons and the card fit the current item. OnChildTrigger turns a key into a move, an action or
 * the end of the modal loop. BrowseItems offers the actions and returns the item last shown;
 * ShowItem shows a single item without them.
 */
#include "screens/CItemInformationView.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "game/CEvent.h"
#include "game/HeldItems.h"
#include "screens/ItemCard.h"
#include "screens/ItemUse.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CViewManager.h"
#include "ui/MessageFunctions.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/Hero.h"

#include <algorithm>

namespace {

constexpr const char* kButtonArchive = "infobox.tv4";
constexpr RECT kIconRect{192, 48, 248, 104};
constexpr RECT kActionRect{144, 224, 192, 240};

struct SCardButton {
    int key;
    int picture;
    RECT rect;
};
constexpr SCardButton kArrows[] = {
    {CItemInformationView::kPreviousKey, 2, {64, 224, 88, 240}},
    {CItemInformationView::kNextKey, 3, {104, 224, 128, 240}},
};
constexpr SCardButton kCloseButton{CItemInformationView::kCloseKey, 1, {208, 224, 256, 240}};

struct SActionButton {
    int key;
    const char* label;
};
constexpr SActionButton kActions[] = {
    {CItemInformationView::kUseKey, "사용"},
    {CItemInformationView::kEquipKey, "장비"},
    {CItemInformationView::kTakeOffKey, "떼다"},
};

// A click on the icon while this flag is set: the advisor's comment.
constexpr int kCommentFlag = 4;
// The message is this number plus the item's index: item 10 has message 3743.
constexpr int kFirstComment = 3733;
constexpr int kFirstAdvisor = 87;  // the first protagonist's
constexpr int kOtherAdvisor = 88;  // everybody else's
constexpr int kTreasureMapItem = 191;
// Ships 0-99 are the player's side's own.
constexpr int kOwnShips = 100;

void AddPictureButton(CView* parent, uint32_t layer, const SCardButton& b)
{
    auto* button = new CStandardGraphicalButton;
    if (button->Create(layer, b.rect, b.key, parent, kButtonArchive, b.picture, -1, 0, 1))
        button->Show();
    else
        delete button;
}

} // namespace

CItemInformationView::~CItemInformationView() { DeleteChildren(); }

int CItemInformationView::Create(const int* items, int count, int first, const POINT* anchor, uint32_t layer,
                                 int actions)
{
    if (!items || count <= 0)
        return 0;
    // Only the pointer is kept, so the caller's array must outlive the card's use.
    m_items = items;
    m_count = count;
    // Not a valid place, so the GoTo below is sure to see a change and paint the card for the
    // first time.
    m_place = -1;
    m_actions = actions;
    m_layer = layer;
    POINT at = anchor ? *anchor
                      : POINT{(g_displayManager.GetScreenWidth() - kItemCardWidth) / 2,
                              (g_displayManager.GetScreenHeight() - kItemCardHeight) / 2};
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + kItemCardWidth, at.y + kItemCardHeight}, -1,
                                    nullptr))
        return 0;
    if (g_eventFlags.Test(kCommentFlag)) {
        auto* comment = new CPushButton;
        comment->Create(kIconRect, kCommentKey, this);
        comment->Show();
    }
    for (const SCardButton& b : kArrows)
        AddPictureButton(this, layer, b);
    // Created but not shown: Refresh picks the one that fits the item.
    if (actions)
        for (const SActionButton& a : kActions) {
            auto* button = new CSurfaceSpriteStringButton;
            if (!button->Create(layer, kActionRect, a.key, this, Cp949(a.label), 1))
                delete button;
        }
    // Made last, so that it has the focus.
    AddPictureButton(this, layer, kCloseButton);
    GoTo(first);
    return 1;
}

int CItemInformationView::GetItem() const
{
    return m_place >= 0 && m_place < m_count ? m_items[m_place] : kEmptyEquipmentSlot;
}

void CItemInformationView::GoTo(int place)
{
    // Places beyond the ends are pulled back: with five items, 9 becomes 4. This needs a count of
    // at least 1, which Create checks.
    place = std::clamp(place, 0, m_count - 1);
    if (place == m_place)
        return;
    m_place = place;
    Refresh();
}

// A button about to be hidden hands its focus to the heir, provided the heir is shown. A key whose
// button does not exist is passed over.
void CItemInformationView::ShowButton(int key, bool shown, int heir)
{
    CView* button = FindChild(key);
    if (!button)
        return;
    if (shown) {
        button->Show();
        return;
    }
    CView* other = FindChild(heir);
    if (GetFocus() == button && other && other->IsShown())
        SetFocus(other);
    button->Hide();
}

// Finds the one action that fits the item's owner, or -1 for none. An item on a person of the
// player's force or on a ship below 100 can be taken off; one the player holds can be used or
// equipped, depending on its kind.
int CItemInformationView::ActionKey(int item) const
{
    const CItem* record = GetItemElement()->GetItem(item);
    if (!record)
        return -1;
    SItemOwner owner = record->GetOwner();
    switch (owner.kind) {
    case SItemOwner::kPerson: {
        const CPerson* holder = GetPersonElement()->GetPerson(owner.index);
        return holder && holder->IsInPlayerForce() ? kTakeOffKey : -1;
    }
    case SItemOwner::kShip: return owner.index < kOwnShips ? kTakeOffKey : -1;
    case SItemOwner::kPlayer: {
        int kind = record->GetKind();
        if (kind == kItemNavigationGoods || kind == kItemTokenMap || item == kTreasureMapItem)
            return kUseKey;
        // Relies on the kinds that can be equipped being numbered in a row from kItemWeapon to
        // kItemFigurehead.
        return kind >= kItemWeapon && kind <= kItemFigurehead ? kEquipKey : -1;
    }
    default: return -1;
    }
}

void CItemInformationView::Refresh()
{
    ShowButton(kPreviousKey, m_place > 0, kNextKey);
    ShowButton(kNextKey, m_place < m_count - 1, kPreviousKey);
    int item = GetItem();
    if (m_actions && GetItemElement()->GetItem(item)) {
        // All three lie on the same spot, so they are hidden before the right one is shown.
        for (const SActionButton& a : kActions)
            ShowButton(a.key, false, kCloseKey);
        int key = ActionKey(item);
        if (key >= 0)
            ShowButton(key, true, kCloseKey);
    }
    DrawItemCard(this, item);
    Invalidate();
}

void CItemInformationView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    const int item = GetItem();
    CItem* record = GetItemElement()->GetItem(item);
    POINT origin = GetScreenOrigin();
    switch (key) {
    case kCommentKey: {
        const CPerson* advisor = GetPersonElement()->GetPerson(GetHero() == 0 ? kFirstAdvisor : kOtherAdvisor);
        ShowSpeakerMessageById(advisor, kFirstComment + item);
        Refresh();
        break;
    }
    case kUseKey:
        UseItem(item, &origin);
        break;
    case kEquipKey: {
        if (!record)
            break;
        int lost = 0;
        // A figurehead takes its own path; other equipment goes onto a person.
        int changed = record->GetKind() == kItemFigurehead ? FitFigurehead(item, &lost, &origin)
                                                            : EquipItemOnPerson(item, &origin, m_layer);
        // lost outranks changed: it closes the card, while a mere change paints it again, and the
        // button can then turn from equip to take off.
        if (lost)
            EndModal(kCloseKey);
        else if (changed)
            Refresh();
        break;
    }
    case kTakeOffKey: {
        if (!record)
            break;
        SItemOwner owner = record->GetOwner();
        if (owner.kind == SItemOwner::kPerson) {
            const CPerson* holder = GetPersonElement()->GetPerson(owner.index);
            // Asked before the item goes back to the player; a refusal leaves both item and card
            // as they are.
            if (holder && CanUnequipItem(owner.index, holder->FindEquipmentSlot(item))) {
                ReturnItemToPlayer(item);
                Refresh();
            }
        } else if (owner.kind == SItemOwner::kShip) {
            int lost = 0;
            int changed = RemoveFigurehead(owner.index, &lost);
            if (lost)
                EndModal(kCloseKey);
            else if (changed)
                Refresh();
        }
        break;
    }
    case kPreviousKey:
        // No test for the ends is needed, since GoTo clamps: at place 0 this does nothing.
        GoTo(m_place - 1);
        break;
    case kNextKey:
        GoTo(m_place + 1);
        break;
    default:
        EndModal(key);
        break;
    }
}

int CItemInformationView::Run()
{
    Show();
    int key = RunModal(kCloseKey);
    Hide();
    return key;
}

void CItemInformationView::Close()
{
    // The children go before the surface they stand on. The wait comes last, so that the click
    // that closed the card is over before the caller goes on.
    DeleteChildren();
    Release();
    WaitForInputRelease();
}

int BrowseItems(const int* items, int count, int first, const POINT* anchor, uint32_t layer)
{
    if (!items || count <= 0)
        return kEmptyEquipmentSlot;
    CItemInformationView popup;
    // The answer if the card cannot be made: the item at the clamped starting place.
    int shown = items[std::clamp(first, 0, count - 1)];
    if (popup.Create(items, count, first, anchor, layer, 1)) {
        popup.Run();
        shown = popup.GetItem();
    }
    popup.Close();
    return shown;
}

void ShowItem(int item, const POINT* anchor, uint32_t layer)
{
    if (!GetItemElement()->GetItem(item))
        return;
    CItemInformationView popup;
    // The parameter itself serves as a list of one, so both arrows stay hidden.
    if (popup.Create(&item, 1, 0, anchor, layer, 0))
        popup.Run();
    popup.Close();
}
