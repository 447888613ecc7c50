/*
 * Builds a ship's deck plan as one 640 × 480 surface with buttons over it. Create paints the hull,
 * makes a button for each slot holding a valid cabin kind, and then adds what the mode needs.
 * Cabin and rig pictures are painted into the plan itself, so hiding a cabin's button leaves its
 * picture; sails, parts and the figurehead are small surfaces one layer higher that can be
 * blanked. Presses go on to the parent, which changes the ship and calls the Draw and Show methods
 * to bring the plan up to date. Release deletes the buttons, clears the pointers to them and frees
 * the pictures.
 */
#include "screens/CDeckShipView.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "screens/OfficerRemarks.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CViewSeeker.h"
#include "ui/MessageCatalogue.h"
#include "ui/MessageMacros.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/SCabinKind.h"

namespace {

constexpr SIZE kCell{kDeckCell, kDeckCell};
// Pixels of this colour are see-through on the picture buttons, so a button filled with it shows
// the plan below.
constexpr COLORREF kKey = MakeColourRef(255, 0, 255);
constexpr COLORREF kTipColour = MakeColourRef(0, 0, 0);
constexpr uint32_t kTipOrder = uint32_t(-4);
constexpr int kTipSide = 2;
constexpr int kExtraCabinKinds[] = {21, 22};
constexpr int kLastCabinKind = 22;
// Kinds above this must not be used as picture entries: entry 21 is already the first part
// picture.
constexpr int kLastPictureKind = 20;
constexpr int kRatRemark = 1717;
constexpr int kMastSlots = 3;
// Cabins the remodel screen cannot rebuild.
constexpr int kFixedCabins[] = {3, 4, 5, 6, 7, 8, 14, 15};
// In part slot order: bow, stern, armour 1, armour 2. The bow part lies exactly where cabin slot 3
// does, and remodel mode hides that cabin's button.
constexpr POINT kPartPositions[kDeckPartSlots] = {{24, 48}, {488, 96}, {568, 160}, {568, 224}};
// The hulls of ship types 20-33, in order.
constexpr int kFirstOwnHullType = 20;
// Indexed by type minus 20, so type 24 takes the fifth value, entry 3.
constexpr int kOwnHulls[] = {9, 10, 11, 12, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16};

RECT CellRect(POINT at) { return RECT{at.x, at.y, at.x + kCell.cx, at.y + kCell.cy}; }

std::unique_ptr<CSurface> LoadKeyedPicture(int entry) { return std::unique_ptr<CSurface>(LoadDeckPicture(entry)); }

bool IsCabinKind(int kind) { return kind >= 0 && kind <= kLastCabinKind; }

} // namespace

// Slots 0-2 are the masts, 120 pixels apart, and slot 3 stands alone at the bow. The others lie in
// four rows with a pitch of 80 across and 64 down. The subtracted constant brings a row's first
// slot to its left edge: slot 11 gives 880 - 864 = 16 and slot 17 gives 496, while the last row
// starts further in, at 72. An unknown slot gives the corner (0, 0).
POINT GetCabinButtonPosition(int slot)
{
    if (slot >= 0 && slot < kMastSlots)
        return POINT{160 + 120 * slot, 96};
    if (slot == 3)
        return POINT{24, 48};
    if (slot >= 4 && slot <= 10)
        return POINT{80 * slot - 304, 160};
    if (slot >= 11 && slot <= 17)
        return POINT{80 * slot - 864, 224};
    if (slot >= 18 && slot <= 24)
        return POINT{80 * slot - 1424, 288};
    if (slot >= 25 && slot <= 30)
        return POINT{80 * slot - 1928, 352};
    return POINT{0, 0};
}

POINT GetPartButtonPosition(int partSlot)
{
    return partSlot >= 0 && partSlot < kDeckPartSlots ? kPartPositions[partSlot] : POINT{0, 0};
}

// One cell above the mast's cabin: mast 0 at (160, 96) has its top sail at (160, 40). The mast
// must be 0-2, as a higher number would be taken for an ordinary cabin slot.
POINT GetTopSailButtonPosition(int mast)
{
    POINT p = GetCabinButtonPosition(mast);
    return POINT{p.x, p.y - kDeckCell};
}

// One cell to the left of the mast: mast 1 at x 280 has its stay sail at 224, just clear of mast
// 0's cell, which ends at 216.
POINT GetStaySailButtonPosition(int mast)
{
    POINT p = GetCabinButtonPosition(mast);
    return POINT{p.x - kDeckCell, p.y};
}

// Types 20-33 have hulls of their own; for other types the size class is itself the entry number.
int GetDeckShipPictureEntry(int type, int sizeClass)
{
    int own = type - kFirstOwnHullType;
    if (own >= 0 && own < int(sizeof kOwnHulls / sizeof kOwnHulls[0]))
        return kOwnHulls[own];
    return sizeClass;
}

const char* GetPartName(int fitting)
{
    switch (fitting) {
    case kFittingSpritsail:
        return Cp949("스프리트 세일");
    case kFittingJiggerSpanker:
        return Cp949("지거 스판커");
    case kFittingArmour1:
        return Cp949("추가장갑１");
    case kFittingArmour2:
        return Cp949("추가장갑２");
    case kFittingHold1:
    case kFittingHold2:
        return Cp949("추가창고");
    case kFittingBowGun:
        return Cp949("선수포");
    case kFittingSternGun:
        return Cp949("선미포");
    case kFittingRam:
        return Cp949("충각");
    default:
        return nullptr;
    }
}

// ---- the buttons

int CDeckCabinButton::Create(int slot, int kind, CView* parent)
{
    // The key carries the slot, 55 for slot 0 up to 85 for slot 30, and GetNeighbourCabins turns
    // it back into a slot.
    m_slot = slot;
    m_kind = kind;
    return CRectView::Create(CellRect(GetCabinButtonPosition(slot)), kFirstCabinKey + slot, parent);
}

void CDeckCabinButton::SetKind(int kind)
{
    m_kind = kind;
    // For kNoCabinKind nothing is drawn, so the pixels already in the plan stay as they are.
    if (kind != kNoCabinKind)
        m_deck.DrawCabin(m_slot, kind);
}

void CDeckCabinButton::OnHover(int on)
{
    CPushButton::OnHover(on);
    m_deck.ShowCabinTip(*this, on);
}

// Starts blank, as SetPicture(nullptr) fills the surface with the key colour. On 0 the caller
// still owns the button and deletes it.
int CDeckPictureButton::Create(POINT at, int key, uint32_t layer, CView* parent)
{
    if (!CSurfaceSpriteView::Create(layer, CellRect(at), key, parent))
        return 0;
    SetColourKey(MakePixel(kKey));
    SetPicture(nullptr);
    return 1;
}

void CDeckPictureButton::SetPicture(CSurfaceBase* picture)
{
    // Wiping first keeps the old picture from showing through see-through parts of the new one.
    // With a null picture the wipe is all that happens, and the button becomes invisible without
    // being hidden as a view.
    FillRect(nullptr, MakePixel(kKey));
    m_pictureShown = picture != nullptr;
    if (picture) {
        RECT whole{0, 0, kDeckCell, kDeckCell};
        Blit(picture, &whole, nullptr);
    }
    CModelFlatSprite::Invalidate();
}

void CDeckPictureButton::OnHover(int on)
{
    CPushButton::OnHover(on);
    CBalloon& tip = g_screenEffect.GetBalloon();
    const char* text = on ? GetTip() : nullptr;
    // Leaving the button and having no tip text end the same way, with the shared balloon hidden.
    if (!text) {
        tip.Hide();
        return;
    }
    POINT at = GetScreenOrigin();
    tip.ShowText(text, POINT{at.x, at.y + kDeckCell}, kTipSide, kTipColour, kTipOrder, nullptr);
}

void CDeckAddSailButton::ShowSail(int shown)
{
    // Loaded the first time the sail is shown and kept, so later toggles need no further load.
    if (shown && !m_sail)
        m_sail = LoadKeyedPicture(m_top ? kTopSailPicture : kStaySailPicture);
    SetPicture(shown ? m_sail.get() : nullptr);
}

const char* CDeckAddSailButton::GetTip() const
{
    // A sail that is not set can still be hovered and pressed, but gives no tip.
    if (!IsPictureShown())
        return nullptr;
    return m_top ? Cp949("톱 세일") : Cp949("스테이 세일");
}

// A fitting without a picture, such as an extra hold, blanks the cell just as kNoDeckPart does,
// but m_part keeps it and the tip still names it.
void CDeckAddPartsButton::SetPart(int fitting)
{
    m_part = fitting;
    SetPicture(fitting == kNoDeckPart ? nullptr : m_deck.GetPartPicture(fitting));
}

const char* CDeckAddPartsButton::GetTip() const { return GetPartName(m_part); }

void CFigureHeadButton::SetItem(int item)
{
    m_item = item;
    const CItem* record = GetItemElement()->GetItem(item);
    // The icon lives only until this method returns. That is enough, because SetPicture copies the
    // pixels into the button's own surface.
    std::unique_ptr<CSurface> icon(record && item != kNoFigureheadItem ? record->CreateIcon() : nullptr);
    SetPicture(icon.get());
}

const char* CFigureHeadButton::GetTip() const
{
    const CItem* record = GetItemElement()->GetItem(m_item);
    return record && m_item < kItemCount ? record->GetName() : nullptr;
}

int CCabinBoxSprite::Create(POINT at, uint32_t layer)
{
    if (!LoadDeckPicture(*this, kCabinFramePicture))
        return 0;
    // Show gives the frame its place and layer; it is then made invisible until the owner wants a
    // cabin marked.
    CModelFlatSprite::Show(CellRect(at), layer, nullptr);
    SetVisible(0);
    return 1;
}

// ---- the plan

CDeckShipView::~CDeckShipView() { Release(); }

int CDeckShipView::LoadPictures()
{
    // The index equals the picture's entry number, so these 31 loads cover the cabins (0-20), the
    // shared extra cabin picture (28) and the two rigs (29 and 30). DrawRig relies on the last
    // two; lowering the count would break it.
    for (int kind = 0; kind < kDeckCabinSlots; ++kind)
        m_cabinPictures[kind] = LoadKeyedPicture(kind);
    // Entries 21-27, stored from index 0 as GetPartPicture's table expects.
    for (int i = 0; i < 7; ++i)
        m_partPictures[i] = LoadKeyedPicture(kFirstPartPicture + i);
    return 1;
}

CSurface* CDeckShipView::GetCabinPicture(int kind) const
{
    if (kind >= 0 && kind <= kLastPictureKind)
        return m_cabinPictures[kind].get();
    // Kinds 21 and 22 share one picture, entry 28.
    for (int extra : kExtraCabinKinds)
        if (kind == extra)
            return m_cabinPictures[kExtraCabinPicture].get();
    return nullptr;
}

CSurface* CDeckShipView::GetPartPicture(int fitting) const
{
    // The part pictures go spritsail, jigger spanker, armour 1, armour 2,
    // bow gun, stern gun, ram; the extra holds have none.
    static constexpr int kPictureOfFitting[] = {0, 1, 2, 3, -1, -1, 4, 5, 6};
    // The range is tested before the table is read, so kNoDeckPart (10) and negative numbers give
    // null. Fitting 6, for example, maps to index 4, which is entry 25.
    if (fitting < 0 || fitting >= int(sizeof kPictureOfFitting / sizeof kPictureOfFitting[0]) ||
        kPictureOfFitting[fitting] < 0)
        return nullptr;
    return m_partPictures[kPictureOfFitting[fitting]].get();
}

// The ship is kept by pointer and must outlive the plan. Look and remodel mode need a ship,
// because their set-up reads it directly; otherwise null gives hull type 0 and no cabins.
int CDeckShipView::Create(const CShipObject* ship, int mode, uint32_t layer, CView* parent)
{
    m_ship = ship;
    // Set back to the shown ship on each Create, so an owner with a working copy must call
    // SetWorkingShip after Create.
    m_workingShip = ship;
    m_mode = mode;
    m_layer = layer;
    if (!CSurfaceSpriteView::Create(layer, RECT{0, 0, 640, 480}, kDeckPlanKey, parent))
        return 0;
    LoadPictures();
    // Gives the plan a defined black ground in case the hull picture does not load.
    FillRect(nullptr, MakePixel(MakeColourRef(0, 0, 0)));
    const int type = ship ? ship->GetType() : 0;
    const int sizeClass = ship ? ship->GetSizeClass() : 0;
    CSurface hull;
    if (hull.LoadBitmapEntry(kDeckShipArchive, GetDeckShipPictureEntry(type, sizeClass), 0)) {
        RECT whole{0, 0, 640, 480};
        Blit(&hull, &whole, nullptr);
    }
    if (mode == kDeckPersonnel) {
        if (auto panel = LoadKeyedPicture(kDeckButtonPanelPicture))
            DrawCell(POINT{16, 424}, panel.get());
        if (auto plate = LoadKeyedPicture(kDeckNamePlatePicture))
            DrawCell(POINT{256, 0}, plate.get());
    }
    for (int slot = 0; ship && slot < kDeckCabinSlots; ++slot) {
        int kind = ship->GetCabin(slot);
        // A slot without a valid kind gets no button and its m_cabins entry stays null, which is
        // why other methods test for null.
        if (!IsCabinKind(kind))
            continue;
        auto* button = new CDeckCabinButton(*this);
        button->Create(slot, kind, this);
        button->Show();
        m_cabins[slot] = button;
        // Has to follow the hull's Blit, which covers the whole plan and would paint over the
        // cabins.
        DrawCabin(slot, kind);
    }
    // The rat hunt falls to the default and keeps the buttons of all cabins, staffed or not.
    switch (mode) {
    case kDeckPersonnel:
    case kDeckCelebration:
        HideUnstaffedCabins();
        break;
    case kDeckRemodel:
        SetUpRemodelMode();
        break;
    case kDeckLook:
        SetUpLookMode();
        break;
    default:
        break;
    }
    CModelFlatSprite::Invalidate();
    return 1;
}

// The buttons go with DeleteChildren, so the arrays are merely set to null and must not be deleted
// from. The destructor calls this too, possibly after a Detach; the cleared pointers and tip flags
// leave nothing of the plan's own to free twice.
int CDeckShipView::Release()
{
    HideTips();
    DeleteChildren();
    for (auto*& c : m_cabins)
        c = nullptr;
    for (int m = 0; m < kDeckMasts; ++m)
        m_topSails[m] = m_staySails[m] = nullptr;
    for (auto*& p : m_parts)
        p = nullptr;
    m_figurehead = nullptr;
    for (auto& p : m_cabinPictures)
        p.reset();
    for (auto& p : m_partPictures)
        p.reset();
    return CSurfaceSpriteView::Release();
}

// The size comes from the picture, not from the cell, so the larger panels can be drawn this way
// too. A null picture is skipped.
void CDeckShipView::DrawCell(POINT at, const CSurfaceBase* picture)
{
    if (!picture)
        return;
    CSurfaceBase* source = const_cast<CSurfaceBase*>(picture);
    RECT r{at.x, at.y, at.x + source->GetWidth(), at.y + source->GetHeight()};
    Blit(source, &r, nullptr);
    // Blit works in the plan's coordinates but the dirty rectangle is on the screen, hence the
    // shift by the origin.
    POINT o = GetScreenOrigin();
    g_displayManager.AddRect(RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y});
}

void CDeckShipView::DrawCabin(int slot, int kind) { DrawCell(GetCabinButtonPosition(slot), GetCabinPicture(kind)); }

void CDeckShipView::DrawRig(int mast, int square)
{
    DrawCell(GetCabinButtonPosition(mast), m_cabinPictures[square ? kSquareRigPicture : kLateenRigPicture].get());
}

void CDeckShipView::HideUnstaffedCabins()
{
    for (CDeckCabinButton* c : m_cabins)
        if (c && !IsStaffedCabinKind(c->GetKind()))
            c->Hide();
}

// Makes both buttons whether or not the sails are set, so that an absent sail can be pressed to
// add it. A button that already exists is kept; one that cannot be made stays null, and
// ShowTopSail and ShowStaySail then do nothing.
void CDeckShipView::MakeSailButtons(int mast)
{
    auto make = [&](int top) {
        auto* b = new CDeckAddSailButton(*this, top);
        POINT at = top ? GetTopSailButtonPosition(mast) : GetStaySailButtonPosition(mast);
        if (!b->Create(at, (top ? kFirstTopSailKey : kFirstStaySailKey) + mast, m_layer + 1, this)) {
            delete b;
            return static_cast<CDeckAddSailButton*>(nullptr);
        }
        b->Show();
        return b;
    };
    if (!m_topSails[mast])
        m_topSails[mast] = make(1);
    if (!m_staySails[mast])
        m_staySails[mast] = make(0);
}

// Shows what the ship has and no more: a sail that is not set gets no button here, unlike in
// remodel mode.
void CDeckShipView::SetUpLookMode()
{
    for (int mast = 0; mast < kDeckMasts; ++mast) {
        if (!m_ship->HasMast(mast))
            continue;
        if (m_ship->HasTopSail(mast)) {
            auto* b = new CDeckAddSailButton(*this, 1);
            if (b->Create(GetTopSailButtonPosition(mast), kFirstTopSailKey + mast, m_layer + 1, this)) {
                b->Show();
                b->ShowSail(1);
                m_topSails[mast] = b;
            } else {
                delete b;
            }
        }
        if (m_ship->HasStaySail(mast)) {
            auto* b = new CDeckAddSailButton(*this, 0);
            if (b->Create(GetStaySailButtonPosition(mast), kFirstStaySailKey + mast, m_layer + 1, this)) {
                b->Show();
                b->ShowSail(1);
                m_staySails[mast] = b;
            } else {
                delete b;
            }
        }
        // Painted over the mast's cabin picture, which Create has already drawn.
        DrawRig(mast, m_ship->IsSquareRigged(mast));
    }
    MakePartButtons();
    ShowParts();
    // Blanking an empty part slot would still leave a button to hover and press, so the view
    // itself is hidden.
    for (CDeckAddPartsButton* p : m_parts)
        if (p && p->GetPart() == kNoDeckPart)
            p->Hide();
    const CShip* record = m_ship->GetShipRecord();
    int item = record ? record->GetFigureheadItem() : kNoFigureheadItem;
    if (item != kNoFigureheadItem)
        MakeFigureheadButton(item);
}

void CDeckShipView::SetUpRemodelMode()
{
    // Hides the buttons alone; the pictures of these cabins stay on the plan.
    for (int slot : kFixedCabins)
        if (m_cabins[slot])
            m_cabins[slot]->Hide();
    for (int mast = 0; mast < kDeckMasts; ++mast) {
        if (!m_ship->HasMast(mast))
            continue;
        MakeSailButtons(mast);
        DrawRig(mast, m_ship->IsSquareRigged(mast));
        ShowTopSail(mast, m_ship->HasTopSail(mast));
        ShowStaySail(mast, m_ship->HasStaySail(mast));
    }
    MakePartButtons();
    ShowParts();
    const CShip* record = m_ship->GetShipRecord();
    // Made even when there is no figurehead, so that the empty place can be pressed to choose one.
    MakeFigureheadButton(record ? record->GetFigureheadItem() : kNoFigureheadItem);
}

void CDeckShipView::MakePartButtons()
{
    for (int slot = 0; slot < kDeckPartSlots; ++slot) {
        auto* b = new CDeckAddPartsButton(*this, slot);
        if (!b->Create(GetPartButtonPosition(slot), kFirstPartKey + slot, m_layer + 1, this)) {
            delete b;
            continue;
        }
        b->Show();
        m_parts[slot] = b;
    }
}

void CDeckShipView::MakeFigureheadButton(int item)
{
    auto* b = new CFigureHeadButton(*this);
    if (!b->Create(kFigureheadButtonPosition, kFigureheadKey, m_layer + 1, this)) {
        delete b;
        return;
    }
    b->Show();
    b->SetItem(item);
    m_figurehead = b;
}

void CDeckShipView::ShowTopSail(int mast, int shown)
{
    if (CDeckAddSailButton* b = GetSailButton(mast, 1))
        b->ShowSail(shown);
}

void CDeckShipView::ShowStaySail(int mast, int shown)
{
    if (CDeckAddSailButton* b = GetSailButton(mast, 0))
        b->ShowSail(shown);
}

// Reads the working ship, so an owner's changes show before they reach the real record. The bow
// and stern slots follow the ship both ways, but the armour slots are only filled here: to empty
// one, call SetPart(kNoDeckPart) on its button.
void CDeckShipView::ShowParts()
{
    const CShipObject* ship = m_workingShip ? m_workingShip : m_ship;
    if (!ship)
        return;
    if (m_parts[0])
        m_parts[0]->SetPart(ship->GetBowFitting());
    if (m_parts[1])
        m_parts[1]->SetPart(ship->GetSternFitting());
    if (m_parts[2] && ship->HasFitting(kFittingArmour1))
        m_parts[2]->SetPart(kFittingArmour1);
    if (m_parts[3] && ship->HasFitting(kFittingArmour2))
        m_parts[3]->SetPart(kFittingArmour2);
}

CDeckAddSailButton* CDeckShipView::GetSailButton(int mast, int top) const
{
    if (mast < 0 || mast >= kDeckMasts)
        return nullptr;
    return top ? m_topSails[mast] : m_staySails[mast];
}

CDeckCabinButton* CDeckShipView::GetCabinButton(int slot) const
{
    return slot >= 0 && slot < kDeckCabinSlots ? m_cabins[slot] : nullptr;
}

CDeckAddPartsButton* CDeckShipView::GetPartButton(int partSlot) const
{
    return partSlot >= 0 && partSlot < kDeckPartSlots ? m_parts[partSlot] : nullptr;
}

// Null when the focus is on something other than a cabin, such as a sail or a button of the
// owner's.
CDeckCabinButton* CDeckShipView::GetFocusedCabinButton() const { return dynamic_cast<CDeckCabinButton*>(GetFocus()); }

// A slot without a button gives -1 in all four directions.
int CDeckShipView::GetNeighbourCabins(int slot, int out[4])
{
    int last = -1;
    CDeckCabinButton* from = GetCabinButton(slot);
    for (int d = 0; d < 4; ++d) {
        CView* found = from ? SeekFocus(from, d) : nullptr;
        // Only a cabin counts: a part, a sail or the owner's button found
        // that way is no place for a rat.
        int key = found ? found->GetKey() : -1;
        // Cabin keys run from 55 to 85. Key 57 gives slot 2, while the figurehead's key 87 falls
        // outside and gives -1.
        last = out[d] = key >= kFirstCabinKey && key < kFirstCabinKey + kDeckCabinSlots ? key - kFirstCabinKey : -1;
    }
    return last;
}

CView* CDeckShipView::SeekFocus(CView* from, int direction)
{
    CStraightViewSeeker seeker;
    return SeekView(seeker, from, direction);
}

CView* CDeckShipView::GetDefaultFocus()
{
    // The plan's own keys start at 55, so child 2 is a button the owner has put on it. It takes
    // the first focus if it is shown and can have it.
    if (CView* exit = FindChild(2); exit && exit->IsShown() && exit->CanFocus())
        return exit;
    return CSurfaceSpriteView::GetDefaultFocus();
}

// Passed on unchanged; without a parent the press has no effect.
void CDeckShipView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    if (CView* parent = GetParent())
        parent->OnChildTrigger(child, key, trigger);
}

void CDeckShipView::HideTips()
{
    // The balloons are shared through g_screenEffect, so the flags limit hiding to those this plan
    // has put up for a cabin.
    if (m_tipShown)
        g_screenEffect.GetBalloon().Hide();
    if (m_remarkShown)
        g_screenEffect.GetMesBalloon().Hide();
    m_tipShown = m_remarkShown = 0;
}

void CDeckShipView::ShowCabinTip(const CDeckCabinButton& button, int on)
{
    // The last cabin's tip and remark go first, whatever follows; when the pointer leaves a cabin,
    // this is all that is done.
    HideTips();
    if (!on || m_mode == kDeckRatHunt)
        return;
    const SCabinKind* kind = GetCabinKind(button.GetKind());
    const char* text = kind ? kind->name : "";
    // For a mast the rig is more telling than the cabin kind. The slot doubles as the mast number,
    // and the working ship is asked so that a rig just changed is named correctly.
    if (m_mode == kDeckRemodel && button.GetKind() == 0 && m_workingShip)
        text = m_workingShip->IsSquareRigged(button.GetSlot()) ? Cp949("스퀘어 세일") : Cp949("라틴 세일");
    int person = kNoPerson;
    if (m_mode == kDeckPersonnel) {
        // The occupant is looked up by slot in the player's fleet data, not through m_ship, so
        // this mode suits the flagship's plan only.
        person = GetFleetElement()->GetPlayerFleetData()->GetCabinPerson(button.GetSlot());
        if (const CPerson* p = GetPersonElement()->GetPerson(person))
            text = g_ringStringBuffer.Format("%s\n%s", text, p->GetFirstName());
    }
    POINT at = button.GetScreenOrigin();
    m_tipShown = g_screenEffect.GetBalloon().ShowText(text, POINT{at.x, at.y + kDeckCell}, kTipSide, kTipColour,
                                                      kTipOrder, nullptr);
    // The parent need not be a remark source: the cast then gives null and the tip stands without
    // a remark.
    const auto* source = dynamic_cast<const CDeckRemarkSource*>(GetParent());
    const CPerson* speaker = GetPersonElement()->GetPerson(person);
    if (!source || !speaker)
        return;
    const char* remark;
    // A rat in the cabin comes before whatever remark mode the owner reports.
    if (source->HasRat(button.GetSlot())) {
        remark = GetMessageText(kRatRemark);
    } else {
        int mode = source->GetRemarkMode();
        // Only officers the owner counts as restless speak in this mode; the others fall back to
        // their normal remark.
        if (mode == kRemarkAfterRestless && !source->IsRestlessOfficer(person))
            mode = kRemarkNormal;
        remark = GetOfficerRemark(person, mode);
    }
    if (!remark)
        return;
    char expanded[1024];
    // The remark may hold macros that depend on who speaks, so it is expanded for the occupant,
    // within the size of the buffer, before it is shown.
    ExpandMessageMacros(expanded, sizeof expanded, remark, speaker);
    m_remarkShown = g_screenEffect.GetMesBalloon().ShowText(expanded, button.GetScreenRect(), kTipSide, kTipColour,
                                                            nullptr, kTipOrder);
}
