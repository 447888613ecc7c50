/*
 * Shows a list of persons as small figures, to browse or to choose from, sortable by post, level
 * or skill. CSelectCharaSprite holds the panel with its figures, frame and command buttons, and
 * CSelectPersonView joins it to the person information view and handles the keys. Both work on the
 * caller's array, which is sorted in place, so a position in it, a button key and a figure slot
 * all mean the same entry. Choosing starts in list mode and can slide to the details and back;
 * browsing stays with the details. Release must run before the array goes away.
 */
#include "screens/CSelectPersonView.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CViewManager.h"
#include "ui/FigureTables.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr int kListPicture = 3;
constexpr int kChoosePicture = 5;
constexpr int kListLeft = 168;
constexpr SIZE kListSize{304, 208};
constexpr int kFirstButtonX = 184;
constexpr int kButtonStepX = 32;
constexpr int kButtonStepY = 48;
constexpr SIZE kButtonSize{24, 40};
constexpr POINT kFigureOffset{17, 8};
constexpr int kCommandRow = 184;
constexpr int kCommandHeight = 16;
constexpr uint32_t kSelectionOrder = 601;
constexpr uint32_t kTipOrder = uint32_t(-4);
// The slide between the modes: 17 frames of 8 px.
constexpr int kSlideFrames = 17;
constexpr int kSlideStep = 8;

struct SCommand {
    int key;
    int left, right;
};
// Made in this order: the last made, the cancel button, has the focus.
constexpr SCommand kCommands[] = {
    {CSelectCharaSprite::kModeKey, 176, 240},
    {CSelectCharaSprite::kSortKey, 256, 320},
    {CSelectCharaSprite::kChooseKey, 328, 392},
    {CSelectCharaSprite::kCancelKey, 400, 464},
};

// Sort values of key 0 by where a person stands.
constexpr int kHeroValue = 1000;
constexpr int kOutsiderValue = 0;
constexpr int kAwayValue = 10;
constexpr int kNoCabinValue = 20;
constexpr int kNoPostValue = 30;
constexpr int kPostBase = 56;

// Key 0 is the post, 1 the level, and from 2 on the skill key - 2. GetSortValue, GetPersonTip and
// the menu's indexes use the same numbering, so a change here has to be made in all of them.
const char* SortLabel(int key)
{
    if (key == 0)
        return Cp949("담당");
    if (key == 1)
        return Cp949("레벨");
    return GetSkillName(key - 2);
}

// The buttons sit 184 to 200 pixels below the panel's top, which leaves 8 pixels of its 208
// beneath them.
RECT CommandRect(const SCommand& c, int top)
{
    return RECT{c.left, top + kCommandRow, c.right, top + kCommandRow + kCommandHeight};
}

} // namespace

// ---- the sort menu

const char* CPersonSortMenuData::GetText(int index) const
{
    return index == kItemCount - 1 ? Cp949("취소") : SortLabel(index);
}

void CPersonSortMenuData::GetItemPosition(POINT* out, int visibleIndex, int, SIZE itemSize) const
{
    // Eight rows: post, level, the skills two by two, cancel.
    const int h = itemSize.cy;
    const int centre = g_displayManager.GetScreenWidth() / 2;
    // Eight rows and the seven gaps of 2 pixels between them (14) are centred: with rows of 16 on
    // a 480 line screen the top is (480 - 128 - 14) / 2 = 169.
    const int top = (g_displayManager.GetScreenHeight() - 8 * h - 14) / 2;
    int row = visibleIndex;
    int x = centre - itemSize.cx / 2;
    if (visibleIndex >= 2 && visibleIndex < kItemCount - 1) {
        // Even skills go left of the centre and odd ones right. Index 5 is skill 3: row 2 + 1 = 3,
        // right column.
        int skill = visibleIndex - 2;
        row = 2 + skill / 2;
        x = skill % 2 == 0 ? centre - itemSize.cx - 2 : centre + 2;
    } else if (visibleIndex == kItemCount - 1) {
        row = 7;
    }
    *out = POINT{x, top + row * (h + 2)};
}

// ---- the list's panel

void CPersonInfoButton::OnHover(int on)
{
    CPushButton::OnHover(on);
    m_list.ShowPersonTip(*this, on);
}

// Larger values sort first. An unknown person gives 0, the same as an outsider under key 0. A key
// that is neither the level nor a skill is treated as the post.
int CSelectCharaSprite::GetSortValue(int person, int key)
{
    const CPerson* p = GetPersonElement()->GetPerson(person);
    if (!p)
        return 0;
    if (key == 1)
        return p->GetLevel();
    if (key >= 2 && key < 2 + kSkillCount)
        return p->GetSkill(key - 2);
    if (p->IsPlayer())
        return kHeroValue;
    if (!p->IsInPlayerForce())
        return kOutsiderValue;
    if (!p->IsWithPlayerFleet())
        return kAwayValue;
    // The fleet's cabins are asked last, once the person is known to be with the player's fleet.
    int cabin = GetFleetElement()->GetPlayerFleetData()->GetCabinKindOfPerson(person);
    if (cabin == kNoCabinKind)
        return kNoCabinValue;
    int post = GetPostOfCabinKind(cabin);
    return post == kNoPost ? kNoPostValue : kPostBase - post;
}

// Sorts downwards by exchanging in place, looking the values up again for each comparison, which
// suits short lists. Equal persons may change order: values 1, 1, 2 become 2, 1, 1 with the first
// two exchanged, since the first was swapped to the end.
void CSelectCharaSprite::SortPersons(int* persons, int count, int key)
{
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i; j < count; ++j)
            if (GetSortValue(persons[i], key) < GetSortValue(persons[j], key))
                std::swap(persons[i], persons[j]);
}

const char* CSelectCharaSprite::GetPersonTip(int person, int key)
{
    const CPerson* p = GetPersonElement()->GetPerson(person);
    if (!p)
        return "";
    if (key == 0) {
        const char* title = p->GetTitle(1);
        // The title is read through its pointer, so it must not be null; an empty one leaves the
        // name alone on a single line.
        return *title ? g_ringStringBuffer.Format("%s\n%s", p->GetName(), title) : p->GetName();
    }
    if (key == 1)
        return g_ringStringBuffer.Format(Cp949("%s\n레벨 %s"), p->GetName(), FormatFullWidthNumber(p->GetLevel()));
    return g_ringStringBuffer.Format("%s\n%s %s", p->GetName(), GetSkillName(key - 2),
                                     FormatFullWidthNumber(p->GetSkill(key - 2)));
}

// Derived from the panel's top, so it follows the list when m_top changes. Entry 0 with the top at
// 100 covers x 184 to 208 and y 116 to 156.
RECT CSelectCharaSprite::GetPersonRect(int i, int top)
{
    int x = kFirstButtonX + (i % kColumns) * kButtonStepX;
    int y = top + 16 + (i / kColumns) * kButtonStepY;
    return RECT{x, y, x + kButtonSize.cx, y + kButtonSize.cy};
}

void CSelectCharaSprite::ShowPersonTip(const CPersonInfoButton& button, int on)
{
    CBalloon& tip = g_screenEffect.GetBalloon();
    // The button's key gives the position, and the array gives whoever stands there now, so tips
    // stay right after a sort without touching the buttons. With the details showing, the tip is
    // hidden instead.
    int entry = button.GetKey() - kFirstPersonKey;
    if (!on || !m_listMode || entry < 0 || entry >= m_count) {
        tip.Hide();
        return;
    }
    tip.ShowText(GetPersonTip(m_persons[entry], m_sortKey), button.GetScreenOrigin(), 0, MakeColourRef(0, 0, 0),
                 kTipOrder, nullptr);
}

int CSelectCharaSprite::CreateList(CView* owner, int* persons, int count, int listMode, uint32_t layer)
{
    m_owner = owner;
    // The pointer is kept, not a copy: the array must live until ReleaseList, and sorting changes
    // it for the caller too.
    m_persons = persons;
    m_count = count;
    m_listMode = listMode;
    m_listLayer = layer;
    m_top = listMode ? kListModeTop : kInfoModeTop;
    m_focusedEntry = 0;
    if (!m_picture.LoadIndexedEntry(kArchive, kListPicture, kListPicture, 0))
        return 0;
    m_picture.CModelFlatSprite::Show(RECT{kListLeft, m_top, kListLeft + kListSize.cx, m_top + kListSize.cy}, layer, nullptr);
    m_figures.Create(count);
    // Only as many buttons as there are persons.
    for (int i = 0; i < count; ++i) {
        // The buttons become children of the owner and are found again by key; the list itself
        // keeps no pointers to them.
        auto* button = new CPersonInfoButton(*this);
        button->CRectView::Create(GetPersonRect(i, m_top), kFirstPersonKey + i, owner);
        button->Show();
    }
    if (m_frame.Create(GetPersonRect(0, m_top), kSelectionOrder))
        m_frame.SetVisible(!listMode);
    for (const SCommand& c : kCommands) {
        if (c.key == kChooseKey) {
            auto* button = new CStandardGraphicalButton;
            if (button->Create(layer, CommandRect(c, m_top), c.key, owner, kButtonArchive, kChoosePicture, -1, 0, 1))
                button->Show();
            else
                delete button;
            continue;
        }
        // Just the sort button gets its text here; the labels of the other two depend on the mode
        // and come from SetLabels.
        auto* button = new CSurfaceSpriteStringButton;
        if (button->Create(layer, CommandRect(c, m_top), c.key, owner, c.key == kSortKey ? Cp949("종류") : "", 1))
            button->Show();
        else
            delete button;
    }
    return 1;
}

// Can run twice, as happens when Release is called and the destructor follows. The buttons are not
// deleted here, since they belong to the owner.
void CSelectCharaSprite::ReleaseList()
{
    m_figures.Release();
    m_frame.Release();
    m_picture.CModelFlatSprite::Hide();
    m_picture.Release();
    m_persons = nullptr;
    m_count = 0;
}

// The buttons stay put while the array is reordered, so after a sort the figures are loaded again,
// slot i for the person now at i. A slot that fails to load is skipped.
void CSelectCharaSprite::PlaceFigures()
{
    for (int i = 0; i < m_count; ++i) {
        int kind = PersonToFigureKind(m_persons[i], GetHero());
        if (CCharacter* figure = m_figures.LoadInSlot(i, kind, m_listLayer + 1)) {
            RECT r = GetPersonRect(i, m_top);
            figure->ShowAt(POINT{r.left - kFigureOffset.x, r.top - kFigureOffset.y});
        }
    }
}

// The frame is not moved here. m_focusedEntry is a position, which may now hold someone else, so
// the caller has to place the frame afterwards.
void CSelectCharaSprite::Sort(int key)
{
    m_sortKey = key;
    SortPersons(m_persons, m_count, key);
    PlaceFigures();
}

void CSelectCharaSprite::MoveFrame(int i)
{
    m_focusedEntry = i;
    RECT r = GetPersonRect(i, m_top);
    m_frame.MoveTo(POINT{r.left, r.top});
}

void CSelectCharaSprite::MoveListBy(int dy)
{
    // m_top changes first because the figures and the frame are placed from it, while the buttons
    // are shifted from their own rectangles. Both have to move by the same dy or the clickable
    // areas part from the figures.
    m_top += dy;
    m_picture.CModelFlatSprite::MoveTo(POINT{kListLeft, m_top});
    for (int i = 0; i < m_count; ++i) {
        if (auto* button = dynamic_cast<CRectView*>(m_owner->FindChild(kFirstPersonKey + i)))
            button->MoveTo(POINT{button->GetRect().left, button->GetRect().top + dy});
        if (CCharacter* figure = m_figures.GetCharacter(i)) {
            RECT r = GetPersonRect(i, m_top);
            figure->ShowAt(POINT{r.left - kFigureOffset.x, r.top - kFigureOffset.y});
        }
    }
    for (const SCommand& c : kCommands)
        if (auto* button = dynamic_cast<CRectView*>(m_owner->FindChild(c.key)))
            button->MoveTo(POINT{button->GetRect().left, button->GetRect().top + dy});
    RECT r = GetPersonRect(m_focusedEntry, m_top);
    m_frame.MoveTo(POINT{r.left, r.top});
}

// ---- the person list

CSelectPersonView::~CSelectPersonView() { Release(); }

int CSelectPersonView::Create(int* persons, int count, int sortKey, int chooseMode, int equipMode, uint32_t layer)
{
    // The lower bound of 1 does not make an empty list valid: persons[0] is read below, so callers
    // must turn one away first. Persons beyond kMaxPersons are ignored.
    count = std::clamp(count, 1, kMaxPersons);
    m_chooseMode = chooseMode ? 1 : 0;
    SetEquipMode(equipMode);
    if (!CPersonInformationView::Create(persons[0], layer))
        return 0;
    // The information view's own close button is put away, as the list brings its cancel button.
    SetCloseShown(0);
    if (CView* close = FindChild(kCloseKey))
        close->Hide();
    if (!CreateList(this, persons, count, m_chooseMode, layer))
        return 0;
    if (!m_chooseMode) {
        if (CView* mode = FindChild(kModeKey))
            mode->Hide();
    }
    if (CView* choose = FindChild(kChooseKey); choose && (m_listMode || !m_chooseMode))
        choose->Hide();
    SetLabels();
    // Sorting comes before Focus(0), so the details start with the person who ranks first. They
    // are hidden after Focus, which has just redrawn them.
    Sort(std::clamp(sortKey, 0, 1 + kSkillCount));
    Focus(0);
    if (m_chooseMode)
        HideDetails();
    return 1;
}

void CSelectPersonView::SetLabels()
{
    if (auto* mode = dynamic_cast<CSurfaceSpriteStringButton*>(FindChild(kModeKey)))
        mode->SetText(Cp949(m_listMode ? "정보" : "선택"));
    if (auto* cancel = dynamic_cast<CSurfaceSpriteStringButton*>(FindChild(kCancelKey)))
        cancel->SetText(Cp949(m_listMode ? "취소" : "닫음"));
}

// The entry must be below m_count, as the array is read unchecked.
void CSelectPersonView::Focus(int entry)
{
    MoveFrame(entry);
    SetPerson(m_persons[entry]);
    Redraw();
}

void CSelectPersonView::SwitchMode()
{
    // The details are hidden before the list slides up and shown after it has slid down, so they
    // are not on show while it moves.
    const int leaving = m_listMode;
    if (!leaving)
        HideDetails();
    g_screenEffect.GetBalloon().Hide();
    // Input is held back because RunFrame keeps the views running during the slide.
    g_viewManager.SuspendInput(1);
    // A full slide moves the list 17 * 8 = 136 pixels. m_top is not set from the mode's constant
    // afterwards, so frames times step has to match the distance between the two modes. Quitting
    // the game cuts it short.
    for (int i = 0; i < kSlideFrames && g_gameState != kGameQuit; ++i) {
        MoveListBy(leaving ? kSlideStep : -kSlideStep);
        g_viewManager.RunFrame();
    }
    g_viewManager.SuspendInput(0);
    m_listMode = leaving ? 0 : 1;
    if (!m_listMode)
        ShowDetails();
    SetLabels();
    if (CView* choose = FindChild(kChooseKey))
        m_listMode ? choose->Hide() : choose->Show();
    m_frame.SetVisible(!m_listMode);
}

void CSelectPersonView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    if (key >= kFirstPersonKey && key < kFirstPersonKey + m_count) {
        int entry = key - kFirstPersonKey;
        // In list mode a click chooses at once; with the details showing it changes the person,
        // and a click on the one already shown does nothing.
        if (m_listMode) {
            m_focusedEntry = entry;
            EndModal(kChosen);
        } else if (entry != m_focusedEntry) {
            Focus(entry);
        }
        return;
    }
    switch (key) {
    case kChooseKey:
    case kCancelKey:
        EndModal(key);
        return;
    case kSortKey: {
        CPersonSortMenuData menu;
        int choice = RunMenu(&menu);
        // Other results, such as the menu's cancel, keep the present order.
        if (choice >= 0 && choice <= 1 + kSkillCount) {
            // The person is noted before the sort, because the same position may hold another one
            // after it. The frame then follows the person, so the details need no redraw; entry 0
            // is the fallback if the search fails.
            int shown = GetCurrentPerson();
            Sort(choice);
            int place = int(std::find(m_persons, m_persons + m_count, shown) - m_persons);
            MoveFrame(place < m_count ? place : 0);
        }
        return;
    }
    case kModeKey:
        // Browsing has no second mode, so the key does nothing there.
        if (m_chooseMode)
            SwitchMode();
        return;
    default:
        CPersonInformationView::OnChildTrigger(child, key, trigger);
        return;
    }
}

int CSelectPersonView::Run()
{
    Show();
    int key = RunModal(kCancelKey);
    Hide();
    return key;
}

int CSelectPersonView::Release()
{
    ReleaseList();
    return CPersonInformationView::Release();
}

// The key that ended the list is ignored, and the caller's array keeps the last order the player
// chose.
void BrowsePersons(int* persons, int count, int sortKey, int equipMode, uint32_t layer)
{
    if (!persons || count <= 0)
        return;
    CSelectPersonView list;
    if (list.Create(persons, count, sortKey, 0, equipMode, layer))
        list.Run();
    list.Release();
    WaitForInputRelease();
}

int SelectPerson(int* persons, int count, int sortKey, int equipMode, uint32_t layer)
{
    if (!persons || count <= 0)
        return kNoPerson;
    CSelectPersonView list;
    int chosen = kNoPerson;
    // Closing in any other way than kChosen, or a failed Create, leaves kNoPerson. The person is
    // read before Release, which drops the list's pointer to the array.
    if (list.Create(persons, count, sortKey, 1, equipMode, layer) && list.Run() == CSelectPersonView::kChosen)
        chosen = list.GetCurrentPerson();
    list.Release();
    WaitForInputRelease();
    return chosen;
}
