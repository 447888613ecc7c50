/*
 * Draws one person's card and lets items be put into the equipment slots. Most of the card is
 * painted by Redraw on a transparent overlay above the background picture, while the hexagon and
 * the figure are separate parts; the child views lie over the painted places and supply the
 * balloons and the clicks. Create builds the parts, calls SetPerson for the figure and then
 * Redraw, and Release takes everything down. In equip mode a click on a slot goes through
 * OnChildTrigger to OnSlot, which may change the item's owner and then repaints the card.
 */
#include "screens/CPersonInformationView.h"

#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "game/CEvent.h"
#include "game/HeldItems.h"
#include "screens/CItemInformationView.h"
#include "screens/CSelectItemView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/FigureTables.h"
#include "ui/MessageFunctions.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr int kPanelPicture = 2;
constexpr int kBasePicture = 4;
constexpr int kSkillPicture = 5;
constexpr int kMarkerPicture = 6;
constexpr int kMalePicture = 7;
constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr COLORREF kRed = MakeColourRef(255, 0, 0);
constexpr COLORREF kBlack = MakeColourRef(0, 0, 0);
constexpr uint32_t kTipOrder = uint32_t(-4);
constexpr RECT kPanelRect{0, 0, CPersonInformationView::kWidth, CPersonInformationView::kHeight};
constexpr RECT kCloseRect{560, 240, 608, 256};
constexpr int kClosePicture = 1;

// The skill rows: two columns of five, 104 × 16.
constexpr int kRowX[2] = {24, 296};
constexpr int kFirstRowY = 144;
constexpr int kRowStep = 24;
constexpr SIZE kRowSize{104, 16};
// The bar: 128 px for 500 points, from 112 px into the row.
constexpr int kBarOffset = 112;
constexpr int kBarWidth = 128;
constexpr int kBarHeight = 16;
// A mark starts 8 px left of the point on the bar that it stands for: 112 - 8 = 104.
constexpr int kMarkerOffset = 104;

// The steps are 40 px except for 48 between the second and third slot, which sets the weapon and
// armour apart from the three item slots.
constexpr int kSlotX[kEquipmentSlots] = {256, 296, 344, 384, 424};
constexpr int kSlotTop = 96;
constexpr int kSlotSize = 32;

constexpr RECT kFaceRect{24, 24, 104, 120};
constexpr POINT kNameAt{132, 18};
constexpr POINT kTitleAt{156, 42};
constexpr POINT kLifeAt{206, 66};
constexpr POINT kMaxLifeAt{256, 66};
constexpr POINT kHealthAt{364, 42};
constexpr POINT kMoodAt{364, 66};
constexpr POINT kLevelAt{180, 106};
constexpr RECT kZodiacRect{456, 40, 471, 55};
constexpr RECT kSexRect{456, 64, 471, 79};
constexpr POINT kFigureAt{100, 28};

// Marks for the posts beyond the cabins: the captain and the regional admiral.
struct SExtraMarker {
    const char* name;
    int value;
};
constexpr SExtraMarker kExtraMarkers[] = {{"함장", 80}, {"지방 제독", 150}};

// Person 11 appears a man until the events reveal her.
constexpr int kDisguisedPerson = 11;
constexpr int kDisguiseFlag = 9;
constexpr int kOldManPerson = 66;
constexpr int kGesture = 12;

// Figures that stand off centre in their frames.
struct SFigureOffset {
    int person;
    int dx;
};
constexpr SFigureOffset kFigureOffsets[] = {
    {7, 8},  {21, 8}, {11, 4}, {12, 4}, {20, 4}, {19, -16}, {24, -16}, {23, 16}, {36, -4},
    {1, -8}, {14, -8}, {15, -8}, {17, -8}, {22, -8}, {30, -8},
};
// Person 30's figure changes with the item the player may hold.
constexpr int kPersonWithItemFigure = 30;
constexpr int kFigureItem = 20;

constexpr int kNoCandidateMessage = 350;
constexpr int kEquipQuestion = 351;
constexpr int kNoTab = 7;

// In slot order, and in step with SlotFits: weapon, armour, then three slots for other equipment.
const char* const kSlotTips[kEquipmentSlots] = {"장비 무기", "장비 방어구", "장비 아이템", "장비 아이템", "장비 아이템"};

void ShowTip(const char* text, const CView& view, int side, COLORREF colour)
{
    g_screenEffect.GetBalloon().ShowText(text, view.GetScreenOrigin(), side, colour, kTipOrder, nullptr);
}

// The balloon is shared by the whole screen and does not belong to the panel, so it has to be
// hidden explicitly when the panel goes away.
void HideTip() { g_screenEffect.GetBalloon().Hide(); }

// Part of a picture, `width` px of its left, into the overlay at `at`.
void DrawLeftPart(CSurfaceBase& target, const CSurface& picture, POINT at, int width)
{
    // The width is kept within the picture, so a value above the maximum draws a full bar and a
    // negative one draws nothing.
    width = std::clamp(width, 0, picture.GetWidth());
    if (width <= 0 || !picture.GetSurface())
        return;
    RECT from{0, 0, width, std::min(kBarHeight, picture.GetHeight())};
    target.BltFastFrom(picture.GetSurface(), picture.HasColourKey(), &at, &from);
}

// A picture stretched into a rectangle of the overlay.
void DrawInto(CSurface& target, const CSurface* picture, const RECT& rect)
{
    if (picture && picture->GetSurface())
        target.Blit(picture, &rect, nullptr);
}

// Makes the colour of the top left pixel transparent. On 0 the surface has no picture, which
// DrawLeftPart tolerates by drawing nothing.
int LoadKeyed(CSurface& surface, int picture)
{
    if (!surface.LoadIndexedEntry(kArchive, picture, picture, 0))
        return 0;
    surface.SetColourKey(uint32_t(surface.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    return 1;
}

CPersonInformationView* PanelOf(const CView& child) { return dynamic_cast<CPersonInformationView*>(child.GetParent()); }

} // namespace

// ---- the parts

void CSkillView::OnHover(int on)
{
    if (!on)
        return HideTip();
    int skill = GetKey() - kFirstKey;
    ShowTip(g_ringStringBuffer.Format(Cp949("「%s & %s」"), GetAttributeName(GetSkillAttribute(skill, 0)),
                                      GetAttributeName(GetSkillAttribute(skill, 1))),
            *this, 0, kBlack);
}

int CSkillValView::Create(uint32_t layer, POINT at, int key, CView* parent, const char* name, int value)
{
    m_name = name;
    m_value = value;
    CSurface picture;
    // The picture is read first because its size decides the size of the view. On 0 the caller
    // still owns the view and deletes it.
    if (!LoadKeyed(picture, kMarkerPicture))
        return 0;
    RECT rect{at.x, at.y, at.x + picture.GetWidth(), at.y + picture.GetHeight()};
    if (!CSurfaceSpriteView::Create(layer, rect, key, parent))
        return 0;
    BltFrom(picture.GetSurface(), 0, nullptr, nullptr);
    uint32_t key0 = 0;
    if (picture.GetColourKey(&key0))
        SetColourKey(key0);
    Invalidate();
    return 1;
}

void CSkillValView::OnHover(int on)
{
    if (!on)
        return HideTip();
    ShowTip(g_ringStringBuffer.Format("%s\n%s", m_name.c_str(), FormatFullWidthNumber(m_value)), *this, 3, kBlack);
}

void CItemButton::OnHover(int on)
{
    CPushButton::OnHover(on);
    if (!on)
        return HideTip();
    // The person is asked for at each hover and not stored in the button, so the tip stays right
    // after SetPerson or a change of equipment.
    const CPersonInformationView* panel = PanelOf(*this);
    const CPerson* person = panel ? GetPersonElement()->GetPerson(panel->GetPerson()) : nullptr;
    const CItem* item = person ? person->GetEquipmentItem(GetSlot()) : nullptr;
    // An empty slot gives a default owner. That must not be of kind kPerson, because only that
    // branch reads the item, which is null here.
    SItemOwner owner = item ? item->GetOwner() : SItemOwner();
    if (owner.kind == SItemOwner::kPerson) {
        int usable = GetItemElement()->CanPersonUse(item->GetIndex(), owner.index);
        ShowTip(item->GetName(), *this, 0, usable ? kBlack : kRed);
    } else {
        ShowTip(Cp949(kSlotTips[GetSlot()]), *this, 0, kBlack);
    }
}

// ---- the panel

CPersonInformationView::~CPersonInformationView() { Release(); }

// Skills 0 to 4 fill the left column and 5 to 9 the right. Skill 7 is row 2 on the right: (296,
// 144 + 2 × 24) = (296, 192).
POINT CPersonInformationView::GetSkillRowOrigin(int skill)
{
    return POINT{kRowX[skill < 5 ? 0 : 1], kFirstRowY + (skill % 5) * kRowStep};
}

// Uses the same scale as the bars, so a mark lines up with the bar's end at that value. For skill
// 0 and value 80 the shift is 80 × 128 / 500 = 20, giving (24 + 104 + 20, 152) = (148, 152).
POINT CPersonInformationView::GetMarkerPoint(int skill, int value)
{
    POINT row = GetSkillRowOrigin(skill);
    return POINT{row.x + kMarkerOffset + value * kBarWidth / kSkillMax, row.y + 8};
}

RECT CPersonInformationView::GetSlotRect(int slot)
{
    return RECT{kSlotX[slot], kSlotTop, kSlotX[slot] + kSlotSize, kSlotTop + kSlotSize};
}

// Slots 2 to 4 are interchangeable; a slot number outside 0 to 4 fits nothing.
int CPersonInformationView::SlotFits(int slot, int itemKind)
{
    switch (slot) {
    case 0: return itemKind == kItemWeapon;
    case 1: return itemKind == kItemArmour;
    default: return slot >= 2 && slot < kEquipmentSlots && itemKind == kItemEquipment;
    }
}

// Gathers the items the player holds and then those of other people with the fleet; the person's
// own are left out. An item has one owner, so it is listed at most once and an array of kItemCount
// entries is enough. The order of the two passes does not last, as SortItems rearranges the
// result.
int CPersonInformationView::ListSlotCandidates(int person, int slot, int* out)
{
    int count = 0;
    auto fits = [slot](const CItem& item) { return SlotFits(slot, item.GetKind()); };
    for (int i = 0; i < kItemCount; ++i) {
        const CItem* item = GetItemElement()->GetItem(i);
        if (fits(*item) && item->GetOwner().kind == SItemOwner::kPlayer)
            out[count++] = i;
    }
    const CPerson* self = GetPersonElement()->GetPerson(person);
    for (int i = 0; i < kItemCount; ++i) {
        const CItem* item = GetItemElement()->GetItem(i);
        SItemOwner owner = item->GetOwner();
        if (!fits(*item) || owner.kind != SItemOwner::kPerson)
            continue;
        const CPerson* holder = GetPersonElement()->GetPerson(owner.index);
        if (holder && holder != self && holder->IsWithPlayerFleet())
            out[count++] = i;
    }
    RemoveRequestedItem(out, &count);
    SortItems(out, count);
    return count;
}

int CPersonInformationView::GetFigureOffset(int person)
{
    // Tested before the table, which would otherwise give person 30 a shift of -8.
    if (person == kPersonWithItemFigure && GetItemElement()->GetItem(kFigureItem)->IsHeldByPlayer())
        return 0;
    for (const SFigureOffset& o : kFigureOffsets)
        if (o.person == person)
            return o.dx;
    return 0;
}

int CPersonInformationView::Create(int person, uint32_t layer)
{
    CView::Create(0, nullptr);
    m_person = person;
    m_layer = layer;
    // Set before the first picture is read, so that Release also clears up after a failed Create.
    m_created = 1;
    if (!m_background.LoadIndexedEntry(kArchive, kPanelPicture, kPanelPicture, 0) ||
        !m_overlay.Create(SIZE{kWidth, kHeight}))
        return 0;
    m_background.CModelFlatSprite::Show(kPanelRect, layer, nullptr);
    uint32_t magenta = m_overlay.MakePixel(kMagenta);
    m_overlay.FillRect(nullptr, magenta);
    m_overlay.SetColourKey(magenta);
    m_overlay.CModelFlatSprite::Show(kPanelRect, layer, nullptr);
    m_hexagon.Show(layer);
    // The results are ignored on purpose of the card staying usable: without a bar picture only
    // that bar is missing.
    LoadKeyed(m_baseBar, kBasePicture);
    LoadKeyed(m_skillBar, kSkillPicture);

    for (int i = 0; i < kSkillRows; ++i) {
        POINT at = GetSkillRowOrigin(i);
        auto* row = new CSkillView;
        row->CRectView::Create(RECT{at.x, at.y, at.x + kRowSize.cx, at.y + kRowSize.cy}, CSkillView::kFirstKey + i,
                               this);
        row->Show();
    }

    SetPerson(person);

    // People outside the player's force get neither marks nor slot buttons, so their slots show
    // icons but answer no pointer.
    const CPerson* p = GetPersonElement()->GetPerson(person);
    if (p && p->IsInPlayerForce()) {
        auto addMarker = [&](int skill, int value, const char* name) {
            auto* marker = new CSkillValView;
            if (marker->Create(layer, GetMarkerPoint(skill, value), CSkillValView::kFirstKey + m_markers, this, name,
                               value))
                marker->Show();
            else
                delete marker;
            // Counted even when the mark could not be made, so that the numbers of the later marks
            // do not shift; ShowMarkers skips the gap when FindChild finds nothing.
            ++m_markers;
        };
        for (int kind = 0; kind <= 22; ++kind) {
            const SCabinKind* cabin = GetCabinKind(kind);
            if (cabin->ability != kAnyoneAbility)
                addMarker(cabin->ability, cabin->minimum, cabin->name);
        }
        // Both stand on the leadership row, 80 × 128 / 500 = 20 px and 150 × 128 / 500 = 38 px
        // along the bar.
        for (const SExtraMarker& m : kExtraMarkers)
            addMarker(kSkillLeadership, m.value, Cp949(m.name));
        ShowMarkers(1);
        for (int s = 0; s < kEquipmentSlots; ++s) {
            auto* button = new CItemButton;
            button->CRectView::Create(GetSlotRect(s), CItemButton::kFirstKey + s, this);
            button->Show();
        }
    }

    auto* close = new CStandardGraphicalButton;
    if (close->Create(layer, kCloseRect, kCloseKey, this, kButtonArchive, kClosePicture, -1, 0, 1))
        close->Show();
    else
        delete close;
    Redraw();
    return 1;
}

void CPersonInformationView::ShowMarkers(int shown)
{
    const CPerson* p = GetPersonElement()->GetPerson(m_person);
    for (int n = 0; n < m_markers; ++n) {
        CView* marker = FindChild(CSkillValView::kFirstKey + n);
        if (!marker)
            continue;
        // The captain's cabin is the protagonist's alone: its mark (the
        // sixth) shows only on his panel.
        bool captain = n == kCaptainCabinKind;
        if (shown && (!captain || (p && p->IsPlayer())))
            marker->Show();
        else
            marker->Hide();
    }
}

// Changes the figure and the marks but paints nothing; Redraw has to follow for the texts, bars
// and icons.
void CPersonInformationView::SetPerson(int person)
{
    m_person = person;
    if (m_markers)
        ShowMarkers(m_background.IsVisible());
    m_figure.Unload();
    int kind = person == kOldManPerson ? kOldManFigureKind : PersonToFigureKind(person, GetHero());
    m_figure.Load(kind, m_layer + 1);
    POINT at = kFigureAt;
    // Only figures made for a particular person have an offset of their own and the gesture;
    // generic ones stand at the plain position.
    if (kind < kFirstGenericFigureKind) {
        at.x += GetFigureOffset(person);
        m_figure.SetAction(kGesture);
    }
    m_figure.ShowAt(at);
    // Follows the background, so that choosing another person while the details are hidden does
    // not bring the figure up alone.
    m_figure.SetVisible(m_background.IsVisible());
}

void CPersonInformationView::DrawSkillBars(int skill, POINT row)
{
    const CPerson* p = GetPersonElement()->GetPerson(m_person);
    POINT bar{row.x + kBarOffset, row.y};
    // The base is painted over the full value, and what stays visible of the first bar is the part
    // above the base. A skill of 300 gives 76 px and a base of 200 gives 51, leaving 25 px. The
    // person must exist; Redraw has checked that.
    DrawLeftPart(m_overlay, m_skillBar, bar, p->GetSkill(skill) * kBarWidth / kSkillMax);
    DrawLeftPart(m_overlay, m_baseBar, bar, p->GetSkillBase(skill, 1) * kBarWidth / kSkillMax);
}

void CPersonInformationView::Redraw()
{
    if (!m_overlay.IsCreated())
        return;
    m_overlay.FillRect(nullptr, m_overlay.MakePixel(kMagenta));
    const CPerson* p = GetPersonElement()->GetPerson(m_person);
    // Without a person the card is left blank, and the hexagon keeps its last shape because
    // Rebuild is not reached.
    if (!p) {
        m_overlay.Invalidate();
        return;
    }
    if (std::unique_ptr<CSurface> face{p->CreateFaceSurface()})
        DrawInto(m_overlay, face.get(), kFaceRect);

    CSurfaceTextArea area(&m_overlay);
    area.BeginDraw();
    auto write = [&](POINT at, const char* text) {
        area.SetCursor(at.x, at.y);
        area.Write(text);
    };
    const char* family = p->GetFamilyName();
    write(kNameAt, family ? g_ringStringBuffer.Format(Cp949("%s　%s"), p->GetFirstAndMiddleName(), family)
                          : p->GetFirstAndMiddleName());
    write(kTitleAt, p->GetTitle(1));
    // The width counts bytes: a full-width digit takes two in code page 949, so six bytes
    // right-align up to three digits. A value of 45 gets two spaces in front.
    write(kLifeAt, g_ringStringBuffer.Format("%6s", FormatFullWidthNumber(p->GetLifePoints())));
    write(kMaxLifeAt, g_ringStringBuffer.Format("%6s", FormatFullWidthNumber(p->GetSkillBase(kSkillVitality, 0))));
    write(kHealthAt, p->GetHealthName());
    write(kMoodAt, p->GetMoodName());
    write(kLevelAt, g_ringStringBuffer.Format("%6s", FormatFullWidthNumber(p->GetLevel())));
    for (int i = 0; i < kSkillRows; ++i) {
        POINT row = GetSkillRowOrigin(i);
        write(POINT{row.x + 52, row.y + 2}, g_ringStringBuffer.Format("%6s", FormatFullWidthNumber(p->GetSkill(i))));
    }
    area.EndDraw();

    for (int i = 0; i < kSkillRows; ++i)
        DrawSkillBars(i, GetSkillRowOrigin(i));
    for (int s = 0; s < kEquipmentSlots; ++s)
        if (const CItem* item = p->GetEquipmentItem(s)) {
            std::unique_ptr<CSurface> icon{item->CreateSmallIcon()};
            DrawInto(m_overlay, icon.get(), GetSlotRect(s));
        }
    std::unique_ptr<CSurface> zodiac{CreateZodiacPicture(p->GetZodiacSign())};
    DrawInto(m_overlay, zodiac.get(), kZodiacRect);
    // Person 11 is given sign 0 until event flag 9 is set. The sign's picture number is 7 plus
    // this value.
    int sex = m_person == kDisguisedPerson && !g_eventFlags.Test(kDisguiseFlag) ? 0 : p->GetSex();
    CSurface sign;
    if (LoadKeyed(sign, kMalePicture + sex))
        DrawInto(m_overlay, &sign, kSexRect);
    m_overlay.Invalidate();
    m_hexagon.Rebuild(*p);
}

void CPersonInformationView::ShowDetails()
{
    m_background.SetVisible(1);
    m_overlay.SetVisible(1);
    m_hexagon.SetVisible(1);
    m_figure.SetVisible(1);
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling()) {
        int key = c->GetKey();
        // Marks are not matched here; ShowMarkers handles them because the captain's mark depends
        // on the person. The close button returns only if m_closeShown allows it.
        if ((key >= CSkillView::kFirstKey && key < CSkillView::kFirstKey + kSkillRows) ||
            (key >= CItemButton::kFirstKey && key < CItemButton::kFirstKey + kEquipmentSlots) ||
            (key == kCloseKey && m_closeShown))
            c->Show();
    }
    ShowMarkers(1);
}

// Only visibility changes and nothing is released, so ShowDetails can bring the card back without
// painting it again.
void CPersonInformationView::HideDetails()
{
    m_background.SetVisible(0);
    m_overlay.SetVisible(0);
    m_hexagon.SetVisible(0);
    m_figure.SetVisible(0);
    HideTip();
    for (CView* c = GetFirstChild(); c; c = c->GetNextSibling()) {
        int key = c->GetKey();
        if ((key >= CSkillView::kFirstKey && key < CSkillView::kFirstKey + kSkillRows) ||
            (key >= CItemButton::kFirstKey && key < CItemButton::kFirstKey + kEquipmentSlots) || key == kCloseKey)
            c->Hide();
    }
    ShowMarkers(0);
}

void CPersonInformationView::OnSlot(int slot)
{
    CPerson* p = GetPersonElement()->GetPerson(m_person);
    if (!p)
        return;
    // The figure stands on m_layer + 1, so the windows opened from a slot need the layer above it.
    const uint32_t layer = m_layer + 2;
    int held = p->GetEquipment(slot);
    if (held == kEmptyEquipmentSlot) {
        int candidates[kItemCount];
        int count = ListSlotCandidates(m_person, slot, candidates);
        if (count == 0) {
            ShowMessageById(kNoCandidateMessage);
            return;
        }
        int tab = kNoTab;
        int chosen = SelectItem(candidates, count, &tab, 0, layer);
        CItem* item = GetItemElement()->GetItem(chosen);
        // The item is null when the selection gave no valid item, and the slot then stays empty.
        if (item) {
            SItemOwner owner = item->GetOwner();
            const CPerson* holder = owner.kind == SItemOwner::kPerson ? GetPersonElement()->GetPerson(owner.index)
                                                                      : nullptr;
            // An item another person wears may be taken only if it can come off there; one without
            // such a holder passes at once. The player sees its card before being asked to
            // confirm.
            if (!holder || CanUnequipItem(owner.index, holder->FindEquipmentSlot(chosen))) {
                ShowItem(chosen, nullptr, layer);
                if (AskYesNoById(kEquipQuestion))
                    item->SetOwner(SItemOwner::ForPerson(m_person), CItem::kAnySlot, 0);
            }
        }
    } else {
        // The list is the local variable itself, which works because the pop-up has closed before
        // this method goes on. The item may have left the slot by then, hence the Redraw below.
        BrowseItems(&held, 1, 0, nullptr, layer);
    }
    Redraw();
}

void CPersonInformationView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    if (key == kCloseKey)
        EndModal(1);
    else if (m_equipMode && key >= CItemButton::kFirstKey && key < CItemButton::kFirstKey + kEquipmentSlots)
        OnSlot(key - CItemButton::kFirstKey);
}

int CPersonInformationView::Release()
{
    if (!m_created)
        return 0;
    m_created = 0;
    HideTip();
    m_figure.Unload();
    m_hexagon.Hide();
    m_background.CModelFlatSprite::Hide();
    m_overlay.CModelFlatSprite::Hide();
    m_background.Release();
    m_overlay.Release();
    m_baseBar.Release();
    m_skillBar.Release();
    DeleteChildren();
    m_markers = 0;
    // Named with its class because the virtual Detach leads back to Release, which would return at
    // once with m_created cleared and never detach the view.
    CView::Detach();
    return 1;
}

int CPersonInformationView::Detach() { return Release(); }

void ShowPersonInformation(int person, int equipMode, uint32_t layer)
{
    CPersonInformationView panel;
    panel.SetEquipMode(equipMode);
    if (panel.Create(person, layer)) {
        panel.Show();
        panel.RunModal(0);
        panel.Hide();
    }
    // Also reached when Create failed, to drop the parts made up to that point; the destructor's
    // own call then finds nothing to do.
    panel.Release();
}
