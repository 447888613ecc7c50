/*
 * Runs the shipyard screen on which the player rebuilds one ship, and the cannon picker it opens.
 * Create copies the ship into m_copy; the handlers behind the plan's buttons change that copy,
 * while m_ship stays as it was and serves as the baseline for price and days. OnChildTrigger
 * routes each key to its handler and then calls Recompute, which compares the two ships and
 * redraws the panels. The new name and figurehead are kept apart in m_name and m_figurehead.
 * Confirm takes the payment and lets the working days pass, and just then does Commit write
 * everything to the real ship; cancelling leaves it untouched.
 */
#include "screens/CDeckRemodelView.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "game/CEvent.h"
#include "game/CSoundManager.h"
#include "screens/CSelectItemView.h"
#include "screens/DeckPicture.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CSelectSurfaceSprite.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CTextPadView.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SCannonType.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kGoldPanel = 39, kCostPanel = 40, kDaysPanel = 41, kNamePanel = 42, kGunPanel = 43;
constexpr int kShipyardPlace = 2;
constexpr int kWorkSound = 39;
constexpr int kStepsADay = 48;
// The masts take the first kDeckMasts cabin slots, so their keys overlap the start of the cabin
// range. OnChildTrigger therefore tests the mast keys first, and ChangeCabin refuses slots below
// kDeckMasts.
constexpr int kFirstMastKey = kFirstCabinKey;      // 55-57
constexpr int kLastCabinKey = kFirstCabinKey + 30; // 85
constexpr int kBowKey = kFirstPartKey, kSternKey = kFirstPartKey + 1;
constexpr int kArmour1Key = kFirstPartKey + 2, kArmour2Key = kFirstPartKey + 3;
// Slots whose cabin can't be changed: they get no frame, and ChangeCabin turns them down.
constexpr int kFixedCabins[] = {3, 4, 5, 6, 7, 8, 14, 15};
constexpr int kNoPart = kNoDeckPart;
constexpr int kPrivateRoom = 12, kLastRoom = 20, kChapel = 18;
// The hero with this index is never offered kChapel; CycleRoom steps over it.
constexpr int kChapelLessHero = 5;
// The extra kinds of the two slots that may hold an extra hold.
constexpr int kExtraHoldSlot1 = 24, kExtraHoldSlot2 = 30;
constexpr int kExtraHold1 = 21, kExtraHold2 = 22;
// The ship types a rig change turns into one another: {lateen, square}.
constexpr int kRigTypes[][2] = {{18, 19}, {17, 18}, {16, 17}, {11, 12}, {10, 11}, {1, 2}};
constexpr int kSquareOnlyType = 2;
constexpr SpeakerKindTable kShipwrightDiscount = {1488, -1, 1489, 1490, 1491, 1492, 1493, 1494, 1495};
constexpr int kDiscountGiven = 1496, kTooExpensive = 1477, kAskPayment = 1478, kWorkDays = 1501;
constexpr int kAskLastingFigurehead = 1524;
// The durability an armour plate adds by the size class.
constexpr int kArmourDurability[] = {6, 8, 10};

CFleet* HeroFleet() { return GetFleetElement()->GetFleet(GetHero()); }

// Null when the hero has no fleet or the fleet is in no town. Callers must allow for that:
// ComputeCost then keeps the old price, and the cannon picker offers nothing.
CTown* FleetTown()
{
    const CFleet* fleet = HeroFleet();
    return fleet && fleet->GetTown() != kNoTown ? GetTownElement()->GetTown(fleet->GetTown()) : nullptr;
}

CForce* PlayerForce() { return GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()); }

bool IsFixedCabin(int slot) { return std::find(std::begin(kFixedCabins), std::end(kFixedCabins), slot) != std::end(kFixedCabins); }

// A size class outside 0 to 2 gives 0, so plates on such a ship leave its durability alone.
int ArmourDurability(int sizeClass) { return sizeClass >= 0 && sizeClass <= 2 ? kArmourDurability[sizeClass] : 0; }

// Figureheads the ship may be given: those the player holds or a ship
// carries, less the one that stays for ever and the requested item.
int ListAvailableFigureheads(int* items)
{
    // The caller's array needs room for kItemCount entries, as the loop itself sets no lower
    // limit.
    int count = 0;
    for (int i = 0; i < kItemCount; ++i) {
        const CItem* item = GetItemElement()->GetItem(i);
        if (!item || item->GetKind() != kItemFigurehead || i == CDeckRemodelView::kLastingFigurehead)
            continue;
        const int owner = item->GetOwner().kind;
        if (owner == SItemOwner::kPlayer || owner == SItemOwner::kShip)
            items[count++] = i;
    }
    RemoveRequestedItem(items, &count);
    return count;
}

const char* FullWidth(const char* format, int64_t n) { return g_ringStringBuffer.Format(format, FormatFullWidthNumber(n)); }

} // namespace

// ---- the panels

int CRemodelTextSurfaceSprite::Create(int entry, POINT at, uint32_t layer)
{
    // The picture is loaded first because the surface takes its size. It is also kept for as long
    // as the panel lives, since Draw copies it again each time.
    if (!LoadDeckPicture(m_picture, entry))
        return 0;
    const SIZE size = m_picture.GetSize();
    if (!CSurface::Create(size))
        return 0;
    // The top left pixel of the picture gives the transparent colour, so that pixel must belong to
    // the background.
    SetColourKey(uint32_t(m_picture.ReadPixel(POINT{0, 0}, kNoColour)));
    CModelFlatSprite::Show(RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, layer, nullptr);
    Draw(nullptr, 0);
    return 1;
}

void CRemodelTextSurfaceSprite::Draw(const SText* texts, int count)
{
    // Copying the whole picture back wipes the previous text; without it a shorter number would be
    // written over the remains of a longer one.
    RECT whole{0, 0, m_picture.GetSize().cx, m_picture.GetSize().cy};
    Blit(&m_picture, &whole, &whole);
    CSurfaceTextArea area(this);
    area.BeginDraw();
    for (int i = 0; i < count; ++i) {
        area.SetCursor(texts[i].at.x, texts[i].at.y);
        area.Write(texts[i].text ? texts[i].text : "");
    }
    area.EndDraw();
    Invalidate();
}

// ---- the screen

CDeckRemodelView::~CDeckRemodelView() { Release(); }

// Returns 0 when the index is out of range, the ship is not in use or the plan can't be built.
// Members may be partly set up by then, so Run calls Release whatever the result.
int CDeckRemodelView::Create(int ship, uint32_t layer)
{
    m_index = ship;
    m_layer = layer;
    m_ship = ship >= 0 && ship < kOwnShipCount ? GetShipElement()->GetShip(ship) : nullptr;
    if (!m_ship || !m_ship->IsInUse())
        return 0;
    m_copy = *m_ship;
    // strncpy writes no terminator when the name fills all kNameBytes, hence the explicit zero in
    // the spare last byte.
    std::strncpy(m_name, m_ship->GetName(), kNameBytes);
    m_name[kNameBytes] = 0;
    m_figurehead = m_ship->GetFigureheadItem();
    m_cost = m_days = 0;
    m_flagship = m_ship == GetPlayerFlagship();
    // Cabin posts are noted by the kind of cabin and not by its number, because the remodelling
    // may move that kind to another slot. RestoreCabinAssignment uses the list after the commit.
    m_posts.clear();
    if (m_flagship) {
        const CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
        for (int c = 0; c < kFlagshipCabins; ++c)
            if (data->GetCabinPerson(c) != kNoPerson)
                m_posts.push_back(SPost{data->GetCabinPerson(c), m_ship->GetCabin(c)});
    }
    CView::Create(-1, nullptr);
    if (!m_deck.Create(m_ship, kDeckRemodel, layer, this))
        return 0;
    // From here on the plan works with the copy, so this comes before the frames and the first
    // drawing.
    m_deck.SetWorkingShip(&m_copy);
    MakeFrames(layer + 1);
    MakeButtons(layer + 4);
    MakePanels(layer + 5);
    for (int mast = 0; mast < kDeckMasts; ++mast)
        if (m_copy.HasMast(mast))
            UpdateStaySail(mast);
    // The second plate can be picked only while the first is fitted and the event flag is set;
    // ToggleArmour1 applies the same test after each change.
    ShowArmour2(m_copy.HasFitting(kFittingArmour1) && g_eventFlags.Test(kArmour2Flag));
    int items[kItemCount];
    if (ListAvailableFigureheads(items) == 0) {
        ShowButton(kFigureheadKey, 0);
        ShowFrame(kFigureheadKey, 0);
    }
    UpdateRigFrames();
    UpdateSupplyStoreCabins();
    m_deck.Show();
    DrawPanels();
    return 1;
}

// Gives the changeable places of the plan their frames. Each frame carries the key of the button
// it surrounds, so ShowButton and ShowFrame can be called with the same key.
void CDeckRemodelView::MakeFrames(uint32_t layer)
{
    for (int slot = 0; slot < kDeckCabinSlots; ++slot)
        if (m_deck.GetCabinButton(slot) && !IsFixedCabin(slot))
            AddFrame(kFirstCabinKey + slot, GetCabinButtonPosition(slot), layer);
    for (int mast = 0; mast < kDeckMasts; ++mast) {
        if (!m_copy.HasMast(mast))
            continue;
        AddFrame(kFirstTopSailKey + mast, GetTopSailButtonPosition(mast), layer);
        AddFrame(kFirstStaySailKey + mast, GetStaySailButtonPosition(mast), layer);
    }
    for (int part = 0; part < kDeckPartSlots; ++part)
        AddFrame(kFirstPartKey + part, GetPartButtonPosition(part), layer);
    AddFrame(kFigureheadKey, kFigureheadButtonPosition, layer);
}

// A frame that can't be created is dropped without an error. Later calls for its key then find
// nothing: ShowFrame does nothing and GetFrame returns null.
void CDeckRemodelView::AddFrame(int key, POINT at, uint32_t layer)
{
    auto frame = std::make_unique<CCabinBoxSprite>();
    if (!frame->Create(at, layer))
        return;
    frame->SetVisible(1);
    m_frames.push_back(SFrame{key, std::move(frame)});
}

const CCabinBoxSprite* CDeckRemodelView::GetFrame(int key) const
{
    for (const SFrame& f : m_frames)
        if (f.key == key)
            return f.frame.get();
    return nullptr;
}

void CDeckRemodelView::ShowFrame(int key, int shown)
{
    for (SFrame& f : m_frames)
        if (f.key == key)
            f.frame->SetVisible(shown);
}

// The buttons are children of the plan, not of this view, so the search goes through m_deck. A key
// without a button is ignored.
void CDeckRemodelView::ShowButton(int key, int shown)
{
    if (CView* button = m_deck.FindChild(key)) {
        if (shown)
            button->Show();
        else
            button->Hide();
    }
}

void CDeckRemodelView::MakeButtons(uint32_t layer)
{
    struct SButton {
        RECT rect;
        int key;
        const char* label;
    };
    const SButton buttons[] = {
        {RECT{464, 432, 544, 448}, kRenameKey, Cp949("배 이름 변경")},
        {RECT{464, 456, 544, 472}, kGunKey, Cp949("대포 구입")},
        {RECT{560, 432, 624, 448}, kConfirmKey, Cp949("결정")},
        {RECT{560, 456, 624, 472}, kCancelKey, Cp949("취소")},
    };
    // On the plan, so that the direction keys reach them with the cabins.
    for (const SButton& b : buttons) {
        // Once Create succeeds the button stays with its parent, the plan; only a button that
        // failed to be created is deleted here.
        auto* button = new CSurfaceSpriteStringButton;
        if (button->Create(layer, b.rect, b.key, &m_deck, b.label, 1))
            button->Show();
        else
            delete button;
    }
}

void CDeckRemodelView::MakePanels(uint32_t layer)
{
    // The order fixes the index in m_panels that DrawPanels relies on: gold, cost, days, name,
    // cannon.
    const struct {
        int entry;
        POINT at;
    } panels[] = {{kGoldPanel, {16, 440}}, {kCostPanel, {160, 440}}, {kDaysPanel, {560, 384}},
                  {kNamePanel, {304, 432}}, {kGunPanel, {304, 456}}};
    for (int i = 0; i < 5; ++i)
        m_panels[i].Create(panels[i].entry, panels[i].at, layer);
}

// Redraws all five panels from the current state, so it can follow any change to m_cost, m_days,
// m_name or the cannon type.
void CDeckRemodelView::DrawPanels()
{
    const CForce* force = PlayerForce();
    const CRemodelTextSurfaceSprite::SText gold[] = {{{17, 18}, FullWidth("%16s", force ? force->GetGold() : 0)}};
    m_panels[0].Draw(gold, 1);
    // A negative cost is money coming back: the label changes to the one for a refund and the
    // amount is shown without its sign. The value is widened to 64 bits before it is negated, so
    // even the lowest int can't overflow.
    const CRemodelTextSurfaceSprite::SText cost[] = {{{21, 3}, m_cost >= 0 ? Cp949("비용") : Cp949("반환금")},
                                                     {{17, 18}, FullWidth("%14s", m_cost < 0 ? -int64_t(m_cost) : m_cost)}};
    m_panels[1].Draw(cost, 2);
    const CRemodelTextSurfaceSprite::SText days[] = {{{17, 18}, g_ringStringBuffer.Format(Cp949("%4s일"), FormatFullWidthNumber(m_days))}};
    m_panels[2].Draw(days, 1);
    const CRemodelTextSurfaceSprite::SText name[] = {{{8, 2}, m_name}};
    m_panels[3].Draw(name, 1);
    const SCannonType* gun = GetCannonTypeName(m_copy.GetGunType());
    const CRemodelTextSurfaceSprite::SText guns[] = {{{8, 2}, gun ? gun->name : ""}};
    m_panels[4].Draw(guns, 1);
}

// Called at the end of Run and again by the destructor, so it has to stay harmless when repeated.
// Anything added here must bear a second call.
void CDeckRemodelView::Release()
{
    m_frames.clear();
    for (CRemodelTextSurfaceSprite& p : m_panels) {
        p.CModelFlatSprite::Hide();
        p.Release();
    }
    m_deck.Release();
    CView::Detach();
}

int CDeckRemodelView::Detach()
{
    Release();
    return 1;
}

// Blocks until the modal loop ends, by confirming or by cancelling. The final wait keeps the click
// that closed the screen from reaching whatever lies behind it.
void CDeckRemodelView::Run(int ship, uint32_t layer)
{
    if (Create(ship, layer)) {
        Show();
        RunModal(kCancelKey);
        Hide();
    }
    Release();
    WaitForInputRelease();
}

// ---- the rig

void CDeckRemodelView::UpdateStaySail(int mast)
{
    // A stay sail needs a square rigged mast, so its button and frame come and go with the rig.
    const int square = m_copy.IsSquareRigged(mast);
    ShowButton(kFirstStaySailKey + mast, square);
    ShowFrame(kFirstStaySailKey + mast, square);
}

// Frames just the masts whose rig may change now. Square rigged masts must form an unbroken run
// from the first mast on, so only the last square one and the first lateen one qualify. With
// square, square, lateen, mast 0 loses its frame while masts 1 and 2 keep theirs.
void CDeckRemodelView::UpdateRigFrames()
{
    for (int mast = 0; mast < kDeckMasts; ++mast) {
        if (!m_copy.HasMast(mast))
            continue;
        int shown = 1;
        if (m_copy.IsSquareRigged(mast)) {
            // Only the nearest existing mast matters. Setting m to the end of its range stops the
            // loop there, and places without a mast are passed over. With no neighbour at all,
            // shown stays 1.
            for (int m = mast + 1; m < kDeckMasts && shown; ++m)
                if (m_copy.HasMast(m))
                    shown = !m_copy.IsSquareRigged(m), m = kDeckMasts;
        } else {
            for (int m = mast - 1; m >= 0 && shown; --m)
                if (m_copy.HasMast(m))
                    shown = m_copy.IsSquareRigged(m), m = -1;
        }
        ShowFrame(kFirstMastKey + mast, shown);
    }
}

// Switches one mast between lateen and square and returns 0 if that would break the run of square
// masts. A square mast can turn lateen only when no later mast is square; a lateen one can turn
// square only when all earlier masts are.
int CDeckRemodelView::ToggleRig(int mast)
{
    if (mast < 0 || mast >= kDeckMasts || !m_copy.HasMast(mast))
        return 0;
    const int square = m_copy.IsSquareRigged(mast);
    if (square) {
        for (int m = mast + 1; m < kDeckMasts; ++m)
            if (m_copy.HasMast(m) && m_copy.IsSquareRigged(m))
                return 0;
        m_copy.SetSquareRigged(mast, 0);
        // The stay sail goes with the square rig, both in the copy and on the plan; otherwise a
        // lateen mast would keep a sail whose button is now hidden.
        m_copy.SetStaySail(mast, 0);
        m_deck.ShowStaySail(mast, 0);
    } else {
        for (int m = 0; m < mast; ++m)
            if (m_copy.HasMast(m) && !m_copy.IsSquareRigged(m))
                return 0;
        m_copy.SetSquareRigged(mast, 1);
    }
    m_deck.DrawRig(mast, !square);
    UpdateStaySail(mast);
    UpdateRigFrames();
    // kSquareOnlyType keeps its type as long as mast 0 is square, whatever the later masts do.
    // Turning mast 0 lateen brings it back to type 1 through the table.
    if (!(m_copy.GetType() == kSquareOnlyType && m_copy.IsSquareRigged(0)))
        ChangeTypeForRig(!square);
    return 1;
}

// Moves the type one step along kRigTypes, so each mast changed counts once: type 16 becomes 17
// with the first mast made square, 18 with the next and 19 with the third. Making one lateen goes
// a step back. Types without a matching pair stay as they are.
void CDeckRemodelView::ChangeTypeForRig(int square)
{
    const int type = m_copy.GetType();
    for (const auto& pair : kRigTypes) {
        if (type == pair[square ? 0 : 1]) {
            m_copy.SetType(pair[square ? 1 : 0]);
            return;
        }
    }
}

void CDeckRemodelView::ToggleTopSail(int mast)
{
    if (mast < 0 || mast >= kDeckMasts || !m_copy.HasMast(mast))
        return;
    const int on = !m_copy.HasTopSail(mast);
    m_copy.SetTopSail(mast, on);
    m_deck.ShowTopSail(mast, on);
}

void CDeckRemodelView::ToggleStaySail(int mast)
{
    if (mast < 0 || mast >= kDeckMasts || !m_copy.HasMast(mast) || !m_copy.IsSquareRigged(mast))
        return;
    const int on = !m_copy.HasStaySail(mast);
    m_copy.SetStaySail(mast, on);
    m_deck.ShowStaySail(mast, on);
}

// ---- the cabins

int CDeckRemodelView::CanAddCabinKind(const CShipObject& ship, int slot, int kind)
{
    // Limits per ship: four crew quarters, four gun decks, five cargo holds and any number of
    // supply stores. A gun deck also depends on the slot: the smallest size class excludes slot
    // 16, the middle one allows slots below 18 and the largest those below 25.
    switch (kind) {
    case kCabinCrewQuarters:
        return ship.CountCabins(kind) < 4;
    case kCabinGunDeck: {
        if (ship.CountCabins(kind) >= 4)
            return 0;
        switch (ship.GetSizeClass()) {
        case 0: return slot != 16;
        case 1: return slot < 18;
        case 2: return slot < 25;
        default: return 0;
        }
    }
    case kCabinSupplyStore:
        return 1;
    case kCabinCargoHold:
        return ship.CountCabins(kind) < 5;
    default:
        return 0;
    }
}

// Keeps the ship usable: the last supply store can't go, and a cargo hold can go only while there
// are more holds than cargoes. With three holds and two cargoes one may be changed; with three
// cargoes none.
int CDeckRemodelView::CanRemoveCabinKind(int kind) const
{
    if (kind == kCabinSupplyStore)
        return m_copy.CountCabins(kind) >= 2;
    if (kind == kCabinCargoHold)
        return m_copy.CountCabins(kind) > m_copy.CountCargo();
    return 1;
}

// Advances a cabin to the next kind in its own group: working cabins and rooms each have a cycle
// and never turn into one another. Other kinds are left alone.
void CDeckRemodelView::ChangeCabin(int slot)
{
    if (slot < 0 || slot >= kDeckCabinSlots || IsFixedCabin(slot) || slot < kDeckMasts)
        return;
    const int kind = m_copy.GetCabin(slot);
    if ((kind >= kCabinCrewQuarters && kind <= kCabinCargoHold) || kind == kExtraHold1 || kind == kExtraHold2)
        CycleWorkCabin(slot);
    else if (kind >= kPrivateRoom && kind <= kLastRoom)
        CycleRoom(slot);
    else
        return;
    if (CDeckCabinButton* button = m_deck.GetCabinButton(slot))
        button->SetKind(m_copy.GetCabin(slot));
    // The change may have added a second supply store or left a single one, which alters which
    // slots can be clicked.
    UpdateSupplyStoreCabins();
}

void CDeckRemodelView::CycleWorkCabin(int slot)
{
    const int kind = m_copy.GetCabin(slot);
    if (!CanRemoveCabinKind(kind))
        return;
    // Only two slots know an extra kind, each its own. For the others extra is -1, and n leaves
    // that fifth entry out of the cycle.
    const int extra = slot == kExtraHoldSlot1 ? kExtraHold1 : slot == kExtraHoldSlot2 ? kExtraHold2 : -1;
    // An extra hold out of its slot has no place in the cycle: it stays.
    if ((kind == kExtraHold1 || kind == kExtraHold2) && kind != extra)
        return;
    int cycle[5] = {kCabinCrewQuarters, kCabinGunDeck, kCabinSupplyStore, kCabinCargoHold, extra};
    const int n = extra < 0 ? 4 : 5;
    const int at = int(std::find(cycle, cycle + n, kind) - cycle);
    // Tries the following kinds in turn and takes the first that is allowed. On a ship with four
    // gun decks, crew quarters therefore go straight to a supply store. If nothing fits, the cabin
    // stays as it is.
    for (int step = 1; step < n; ++step) {
        const int next = cycle[(at + step) % n];
        if (next != extra && !CanAddCabinKind(m_copy, slot, next))
            continue;
        m_copy.SetCabinKind(slot, next);
        if (extra >= 0)
            m_copy.SetFitting(extra == kExtraHold1 ? kFittingHold1 : kFittingHold2, next != extra);
        return;
    }
}

// Steps through the nine room kinds, 12 to 20, and wraps round. kPrivateRoom may occur several
// times, every other kind once a ship. For the hero without a chapel, kind 17 skips 18 and tries
// 12 + (17 - 12 + 2) % 9 = 19; kind 20 wraps to 12.
void CDeckRemodelView::CycleRoom(int slot)
{
    const int kind = m_copy.GetCabin(slot);
    const int rooms = kLastRoom - kPrivateRoom + 1;
    for (int step = 1; step < rooms; ++step) {
        const int next = kPrivateRoom + (kind - kPrivateRoom + step) % rooms;
        if (next == kChapel && GetHero() == kChapelLessHero)
            continue;
        if (next == kPrivateRoom || m_copy.CountCabins(next) == 0) {
            m_copy.SetCabinKind(slot, next);
            return;
        }
    }
}

// Hides the button and frame of the only supply store left, matching the rule in
// CanRemoveCabinKind. As soon as a second store exists, both can be clicked again.
void CDeckRemodelView::UpdateSupplyStoreCabins()
{
    const int stores = m_copy.CountCabins(kCabinSupplyStore);
    for (int slot = kDeckMasts; slot < kDeckCabinSlots; ++slot) {
        if (!m_deck.GetCabinButton(slot) || IsFixedCabin(slot))
            continue;
        const int shown = !(stores == 1 && m_copy.GetCabin(slot) == kCabinSupplyStore);
        ShowButton(kFirstCabinKey + slot, shown);
        ShowFrame(kFirstCabinKey + slot, shown);
    }
}

// ---- the parts

void CDeckRemodelView::ReplacePart(int partSlot, int old, int next)
{
    if (old != kNoPart)
        m_copy.SetFitting(old, 0);
    if (next != kNoPart)
        m_copy.SetFitting(next, 1);
    if (CDeckAddPartsButton* b = m_deck.GetPartButton(partSlot))
        b->SetPart(next);
}

void CDeckRemodelView::CycleBowPart()
{
    const int old = m_copy.GetBowFitting();
    int next;
    switch (old) {
    case kFittingSpritsail: next = kFittingBowGun; break;
    case kFittingBowGun: next = kFittingRam; break;
    case kFittingRam: next = kNoPart; break;
    // An empty bow starts with the spritsail, except in size class 0, which goes straight to the
    // bow gun. After the ram the bow is empty again.
    default: next = m_copy.GetSizeClass() == 0 ? kFittingBowGun : kFittingSpritsail; break;
    }
    ReplacePart(0, old, next);
}

void CDeckRemodelView::CycleSternPart()
{
    const int old = m_copy.GetSternFitting();
    int next;
    switch (old) {
    case kFittingJiggerSpanker: next = kFittingSternGun; break;
    case kFittingSternGun: next = kNoPart; break;
    // Only size class 2 can have the jigger spanker; smaller ships alternate between the stern gun
    // and nothing.
    default: next = m_copy.GetSizeClass() == 2 ? kFittingJiggerSpanker : kFittingSternGun; break;
    }
    ReplacePart(1, old, next);
}

void CDeckRemodelView::ShowArmour2(int shown)
{
    ShowButton(kArmour2Key, shown);
    ShowFrame(kArmour2Key, shown);
}

// The first plate can't be taken off while the second is on, so a second plate never stands alone.
// Fitting the first uncovers the button of the second if the event flag allows it.
void CDeckRemodelView::ToggleArmour1()
{
    const int on = !m_copy.HasFitting(kFittingArmour1);
    if (!on && m_copy.HasFitting(kFittingArmour2))
        return;
    m_copy.SetFitting(kFittingArmour1, on);
    if (CDeckAddPartsButton* b = m_deck.GetPartButton(2))
        b->SetPart(on ? kFittingArmour1 : kNoPart);
    ShowArmour2(on && g_eventFlags.Test(kArmour2Flag));
}

void CDeckRemodelView::ToggleArmour2()
{
    // Without the first plate this yields 0, so the call can then only clear the second.
    const int on = m_copy.HasFitting(kFittingArmour1) && !m_copy.HasFitting(kFittingArmour2);
    m_copy.SetFitting(kFittingArmour2, on);
    if (CDeckAddPartsButton* b = m_deck.GetPartButton(3))
        b->SetPart(on ? kFittingArmour2 : kNoPart);
    // While the second plate is on, the first stays.
    ShowFrame(kArmour1Key, !on);
}

// ---- name, figurehead and cannons

void CDeckRemodelView::SetName(const char* name)
{
    std::strncpy(m_name, name ? name : "", kNameBytes);
    m_name[kNameBytes] = 0;
}

void CDeckRemodelView::SetGunType(int type) { m_copy.SetGunType(type); }

void CDeckRemodelView::Rename()
{
    char name[kNameBytes + 1];
    // The edit works on a local copy of the same size as m_name; SetName then takes it back and
    // ends it properly.
    std::memcpy(name, m_name, sizeof name);
    EditText(name, kNameBytes, kPopUpLayer, nullptr);
    SetName(name);
}

// A result outside the item range, as when nothing is picked, means the ship will carry no
// figurehead. The choice affects neither price nor days, and the items change owner only in
// Commit.
void CDeckRemodelView::ChooseFigurehead()
{
    int items[kItemCount];
    const int count = ListAvailableFigureheads(items);
    if (count == 0)
        return;
    int tab = 3;
    const int chosen = SelectItem(items, count, &tab, 0, kPopUpLayer);
    m_figurehead = chosen >= 0 && chosen < kItemCount ? chosen : kNoFigureheadItem;
    if (CFigureHeadButton* b = m_deck.GetFigureheadButton())
        b->SetItem(m_figurehead);
}

void CDeckRemodelView::ChooseGunType()
{
    const int type = SelectGunType(m_copy, kPopUpLayer);
    // kNoGuns means the picker was closed without a choice, so the present type stays.
    if (type != kNoGuns)
        m_copy.SetGunType(type);
}

// ---- cost and days

int CDeckRemodelView::ComputeDays() const
{
    int days = 0;
    for (int mast = 0; mast < kDeckMasts; ++mast) {
        if (!m_copy.HasMast(mast))
            continue;
        if (m_copy.IsSquareRigged(mast) != m_ship->IsSquareRigged(mast) ||
            m_copy.HasTopSail(mast) != m_ship->HasTopSail(mast) || m_copy.HasStaySail(mast) != m_ship->HasStaySail(mast)) {
            days += 2;
            // Rig and sail work takes two days in all, however many masts change, so the first
            // difference ends the search.
            break;
        }
    }
    for (int bit = 0; bit <= kFittingRam; ++bit)
        days += m_copy.HasFitting(bit) && !m_ship->HasFitting(bit);
    bool work = false, room = false;
    for (int slot = 0; slot < kDeckCabinSlots; ++slot) {
        const int kind = m_copy.GetCabin(slot);
        if (kind == m_ship->GetCabin(slot))
            continue;
        work = work || (kind >= kCabinCrewQuarters && kind <= kCabinOars);
        room = room || (kind >= kPrivateRoom && kind <= kLastRoom);
    }
    // Each bool counts as 0 or 1, so several changed cabins of one group cost the same two days as
    // a single one.
    days += 2 * work + 2 * room;
    days += m_copy.GetGunType() != m_ship->GetGunType();
    return days;
}

// Prices the differences between copy and ship. Taking off sails or fittings costs nothing and
// returns nothing; only cannons can bring the sum below zero. Without a town there is no price to
// work out, and the previous one is handed back.
int CDeckRemodelView::ComputeCost(int previous) const
{
    const CTown* town = FleetTown();
    if (!town)
        return previous;
    int cost = 0;
    for (int mast = 0; mast < kDeckMasts; ++mast) {
        if (!m_copy.HasMast(mast))
            continue;
        if (m_copy.IsSquareRigged(mast) != m_ship->IsSquareRigged(mast))
            cost += 2000;
        if (m_copy.HasTopSail(mast) && !m_ship->HasTopSail(mast))
            cost += 1000;
        if (m_copy.HasStaySail(mast) && !m_ship->HasStaySail(mast))
            cost += 1000;
    }
    const int development = town->GetLevel(0);
    // The more developed the town, the cheaper a new fitting: at a level of 5000 it costs 1000,
    // from 7000 on it costs 800.
    const int fitting = development >= 7000 ? 800 : development >= 4000 ? 1000 : 1200;
    for (int bit = 0; bit <= kFittingRam; ++bit)
        if (m_copy.HasFitting(bit) && !m_ship->HasFitting(bit))
            cost += fitting;
    const int newDecks = m_copy.CountCabins(kCabinGunDeck), oldDecks = m_ship->CountCabins(kCabinGunDeck);
    const int newType = m_copy.GetGunType(), oldType = m_ship->GetGunType();
    if (newType != oldType || newDecks != oldDecks) {
        // Both prices cover a full set for the number of gun decks. With the same type, extra
        // decks cost the difference and fewer decks return half of it: from 900 down to 600 gives
        // -150. A new type is paid in full less half the old set: 600 replaced by 900 costs 600.
        const int now = GetGunPrice(newType, newDecks, 0), before = GetGunPrice(oldType, oldDecks, 0);
        if (newType == oldType)
            cost += newDecks > oldDecks ? now - before : (now - before) / 2;
        else
            cost += now - before / 2;
    }
    // The town's status changes only what the player pays; a refund stays at the computed sum.
    return cost > 0 ? town->AdjustPriceByStatus(cost) : cost;
}

void CDeckRemodelView::Recompute()
{
    m_cost = ComputeCost(m_cost);
    m_days = ComputeDays();
    DrawPanels();
}

// ---- deciding

int CDeckRemodelView::Confirm()
{
    const CTown* town = FleetTown();
    const CPerson* speaker = town ? town->GetPlacePerson(kShipyardPlace) : nullptr;
    // Asked before anything else, so that a refusal comes before any payment.
    if (m_figurehead == kLastingFigurehead && !AskSpeakerYesNoById(speaker, kAskLastingFigurehead))
        return 0;
    // Compares the copy's plates with the real ship's, so it must run before Commit makes them
    // equal. In size class 1 two new plates add 16, and removing one takes off 8. It is called
    // only on the paths that succeed; on a refused one the bonus would be added again at the next
    // attempt.
    auto adjustDurability = [this] {
        const int unit = ArmourDurability(m_copy.GetSizeClass());
        int durability = m_copy.GetDurability();
        for (int bit : {kFittingArmour1, kFittingArmour2})
            durability += unit * (m_copy.HasFitting(bit) - m_ship->HasFitting(bit));
        // std::clamp requires that the lower bound does not exceed the upper, hence the inner max.
        m_copy.SetDurability(std::clamp(durability, 1, std::max(1, m_copy.GetMaxDurability())));
    };
    // Without working days the order goes through at once: no payment, no messages and no time
    // passing.
    if (m_days == 0) {
        adjustDurability();
        return 1;
    }
    const int before = m_cost;
    int percent = 0;
    CPerson* shipwright = GetFleetElement()->GetPlayerFleetData()->GetPostHolder(kPostShipwright);
    // A shipwright of level 25 or more takes a fifth of his level in percent off the price. At
    // level 30 a cost of 2000 drops by 6 percent, 120, to 1880. Refunds are not touched.
    if (m_cost >= 1 && shipwright && shipwright->GetLevel() >= 25) {
        percent = shipwright->GetLevel() / 5;
        m_cost -= m_cost * percent / 100;
        ShowOfficerMessageByKind(kPostShipwright, kShipwrightDiscount);
        ShowSpeakerMessageById(speaker, kDiscountGiven, FormatFullWidthNumber(percent));
        DrawPanels();
    }
    CForce* force = PlayerForce();
    // Without a player force nothing can be settled, so the order counts as refused. A cost of 0
    // passes without a question.
    int paid = force != nullptr;
    if (paid && m_cost > 0) {
        if (int64_t(m_cost) > int64_t(force->GetGold())) {
            ShowSpeakerMessageById(speaker, kTooExpensive, FormatFullWidthNumber(m_cost));
            paid = 0;
        } else if (AskSpeakerYesNoById(speaker, kAskPayment, FormatFullWidthNumber(m_cost))) {
            force->AddGold(-int64_t(m_cost));
        } else {
            paid = 0;
        }
    } else if (paid && m_cost < 0) {
        ShowSpeakerMessage(speaker, Cp949("금화%s닢을 반환하겠소．"), FormatFullWidthNumber(-int64_t(m_cost)));
        // The cost is negative here, so its negation adds gold. The refund is announced but not
        // asked about.
        force->AddGold(-int64_t(m_cost));
    }
    if (!paid) {
        // Undoes the discount. OnChildTrigger does not recompute after a refusal, so otherwise the
        // next attempt would take the percentage off a second time.
        m_cost = before;
        DrawPanels();
        return 0;
    }
    adjustDurability();
    // A percent above 0 also proves that shipwright is not null, since it is set only inside that
    // test.
    if (percent)
        shipwright->AddExperience(50, 20, 1);
    ShowSpeakerMessageById(speaker, kWorkDays, FormatFullWidthNumber(m_days));
    g_soundManager.PlaySound(kWorkSound, 2, 1);
    // The world moves on by 48 steps a day, so five days take 240. The loop stops early if the
    // game leaves its playing state meanwhile.
    for (int step = 0; step < kStepsADay * m_days && g_gameState == kGamePlaying; ++step)
        StepWorld();
    return 1;
}

// Hands the crew that no longer fits to other ships, first those of the fleet, then the player's
// ships docked in the same town. With 20 men too many, a ship with room for 15 takes 15 and the
// next one 5. Men for whom no room is found are gone.
void CDeckRemodelView::MoveSurplusCrew()
{
    int surplus = m_copy.GetCrew() - m_copy.GetMaxCrew();
    if (surplus <= 0)
        return;
    m_copy.SetCrew(m_copy.GetMaxCrew());
    auto fill = [&](CShip* ship) {
        // The ship being rebuilt is left out: its real object still holds the old crew, which the
        // copy is about to replace.
        if (!ship || ship == m_ship || !ship->IsInUse() || surplus <= 0)
            return;
        const int room = std::max(ship->GetMaxCrew() - ship->GetCrew(), 0);
        const int taken = std::min(room, surplus);
        ship->SetCrew(ship->GetCrew() + taken);
        surplus -= taken;
    };
    CFleet* fleet = HeroFleet();
    for (int place = 0; fleet && place < kFleetShipPlaces; ++place)
        fill(fleet->GetShipPlace(place)->GetShip());
    const int town = fleet ? fleet->GetTown() : kNoTown;
    for (int s = 0; s < kOwnShipCount && town != kNoTown; ++s) {
        CShip* ship = GetShipElement()->GetShip(s);
        if (ship && ship->GetDockTown() == town)
            fill(ship);
    }
}

// Writes the copy to the real ship and puts the rest of the fleet in order around it. The sequence
// matters: surplus crew is moved while the copy can still be adjusted, and the old figurehead is
// read before the assignment overwrites the ship.
void CDeckRemodelView::Commit()
{
    MoveSurplusCrew();
    const int oldFigurehead = m_ship->GetFigureheadItem();
    *m_ship = m_copy;
    m_ship->SetName(m_name);
    if (CFleet* fleet = HeroFleet()) {
        // Water and food of the whole fleet are collected and then stowed afresh, as the new
        // cabins may change what each ship can hold. Zeroing each ship first keeps the stores from
        // being counted twice.
        int water = 0, food = 0;
        for (int place = 0; place < kFleetShipPlaces; ++place) {
            if (CShip* ship = fleet->GetShipPlace(place)->GetShip()) {
                water += ship->GetWater();
                food += ship->GetFood();
                ship->SetWater(0);
                ship->SetFood(0);
            }
        }
        fleet->StoreProvisions(water, food, 1);
    }
    // The old figurehead goes back to the player before the new one is assigned. An unchanged
    // figurehead skips both steps.
    if (m_figurehead != oldFigurehead) {
        if (CItem* old = oldFigurehead != kNoFigureheadItem ? GetItemElement()->GetItem(oldFigurehead) : nullptr)
            old->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0);
        // Setting the owner takes it off the ship that carried it.
        if (CItem* chosen = m_figurehead != kNoFigureheadItem ? GetItemElement()->GetItem(m_figurehead) : nullptr)
            chosen->SetOwner(SItemOwner::ForShip(m_index), CItem::kAnySlot, 0);
    }
    m_ship->PackCargo();
    // Holds beyond the fifth, counted by slot number, become supply stores. CanAddCabinKind stops
    // at five too, but a ship may have come in with more.
    int holds = 0;
    for (int slot = 0; slot < kDeckCabinSlots; ++slot)
        if (m_ship->GetCabin(slot) == kCabinCargoHold && ++holds > 5)
            m_ship->SetCabinKind(slot, kCabinSupplyStore);
}

// Gives the people their cabins back after Commit, in the order noted by Create. Someone whose
// kind of cabin has no free place left gets none.
void CDeckRemodelView::RestoreCabinAssignment()
{
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    data->ClearCabins();
    for (const SPost& post : m_posts) {
        const int cabin = data->FindFreeCabinOfKind(post.kind);
        if (cabin >= 0 && cabin < kFlagshipCabins)
            data->SetCabinPerson(cabin, post.person);
    }
}

void CDeckRemodelView::OnChildTrigger(CView* child, int key, const STriggerState&)
{
    if (key == kCancelKey) {
        EndModal(key);
        return;
    }
    if (key == kConfirmKey) {
        // After a refusal the screen stays open with all changes kept.
        if (Confirm()) {
            Commit();
            if (m_flagship)
                RestoreCabinAssignment();
            EndModal(key);
        }
        return;
    }
    if (key >= kFirstMastKey && key < kFirstMastKey + kDeckMasts)
        ToggleRig(key - kFirstMastKey);
    else if (key >= kFirstCabinKey + kDeckMasts && key <= kLastCabinKey)
        ChangeCabin(key - kFirstCabinKey);
    else if (key >= kFirstTopSailKey && key < kFirstTopSailKey + kDeckMasts)
        ToggleTopSail(key - kFirstTopSailKey);
    else if (key >= kFirstStaySailKey && key < kFirstStaySailKey + kDeckMasts)
        ToggleStaySail(key - kFirstStaySailKey);
    else if (key == kBowKey)
        CycleBowPart();
    else if (key == kSternKey)
        CycleSternPart();
    else if (key == kArmour1Key)
        ToggleArmour1();
    else if (key == kArmour2Key)
        ToggleArmour2();
    else if (key == kFigureheadKey)
        ChooseFigurehead();
    else if (key == kRenameKey)
        Rename();
    else if (key == kGunKey)
        ChooseGunType();
    else
        return;
    // Reached after every edit, even a rename, because the redraw is also what brings a new name
    // or cannon type onto the panels.
    Recompute();
    // The tooltip of the plan's button tells what it holds now.
    if (child && key >= kFirstCabinKey && key <= kFirstPartKey + kDeckPartSlots - 1)
        child->OnHover(1);
}

void RunDeckRemodel(int ship)
{
    // A screen of its own: the town's sprites stay behind it.
    g_displayManager.PushScreen(nullptr);
    {
        // The inner scope destroys the view, and with it its sprites, before the screen it was
        // drawn on is popped.
        CDeckRemodelView view;
        view.Run(ship, 1);
    }
    g_displayManager.PopScreen();
}

// ---- the cannon picker

int CountOfferedGunTypes(int armament)
{
    static constexpr int kThresholds[] = {1, 1, 2000, 3500, 5000, 7000};
    int n = 0;
    for (int t : kThresholds)
        n += armament >= t;
    return n;
}

namespace {

class CSelectGunTypeView : public CSurfaceSpriteView {
public:
    static constexpr int kCloseKey = 2, kFirstTypeKey = 3;
    ~CSelectGunTypeView() override { Release(); }

    // Shows the offered types and returns the one picked, or kNoGuns if the panel can't be created
    // or is closed without a choice.
    int Run(const CShipObject& ship, uint32_t layer)
    {
        const CTown* town = FleetTown();
        m_count = CountOfferedGunTypes(town ? town->GetLevel(1) : 0);
        // Each type takes a row of 40 pixels, and 44 more go to the margins and the close button.
        // Four types make 204, so the panel starts at 138 and sits in the middle of the 480 lines.
        const int height = 40 * m_count + 44;
        const int top = (480 - height) / 2;
        if (!CSurfaceSpriteView::Create(layer, RECT{240, top, 400, top + height}, -1, nullptr))
            return kNoGuns;
        PaintDarkPanel(this);
        CSurfaceTextArea area(this);
        for (int j = 0; j < m_count; ++j) {
            auto* row = new CPushButton;
            // Row j gets the key kFirstTypeKey + j, which the return statement turns back into the
            // type number.
            row->CRectView::Create(RECT{16, 16 + 40 * j, 144, 56 + 40 * j}, kFirstTypeKey + j, this);
            row->Show();
            // The picture belongs to this block and is freed after copying; a type without a
            // picture just shows its text.
            if (std::unique_ptr<CSurface> picture{CreateCannonSurface(j)}) {
                RECT dst{18, 20 + 40 * j, 50, 52 + 40 * j};
                Blit(picture.get(), &dst, nullptr);
            }
            const SCannonType* type = GetCannonTypeName(j);
            area.BeginDraw();
            area.SetCursor(56, 20 + 40 * j);
            area.Write(g_ringStringBuffer.Format("%-12s", type ? type->name : ""));
            area.SetCursor(56, 36 + 40 * j);
            area.Write(FullWidth(Cp949("위력%s"), GetGunPower(j)));
            if (j == 1 || j == 5) {
                area.SetCursor(98, 36 + 40 * j);
                area.Write(Cp949("장거리"));
            }
            area.EndDraw();
        }
        const int current = ship.GetGunType();
        // The frame marks the ship's present type if this town offers it. It is a sprite of its
        // own with screen coordinates, so the panel's origin, 240 and top, is added to the row's
        // position.
        if (current >= 0 && current < m_count)
            m_outline.Create(RECT{240 + 16, top + 16 + 40 * current, 240 + 144, top + 56 + 40 * current}, layer + 2);
        auto* close = new CStandardGraphicalButton;
        if (close->Create(layer + 1, RECT{104, height - 24, 152, height - 8}, kCloseKey, this, "infobox.tv4", 1, -1, 0, 1))
            close->Show();
        else
            delete close;
        Invalidate();
        Show();
        const int key = RunModal(kCloseKey);
        Hide();
        Release();
        WaitForInputRelease();
        return key >= kFirstTypeKey && key < kFirstTypeKey + m_count ? key - kFirstTypeKey : kNoGuns;
    }
    int IsModal() const override { return 1; }
    int Release() override
    {
        // The outline is not a child of the panel, so it has to be released separately.
        m_outline.Release();
        DeleteChildren();
        return CSurfaceSpriteView::Release();
    }

private:
    int m_count = 0;
    CSelectSurfaceSprite m_outline;
};

} // namespace

int SelectGunType(const CShipObject& ship, uint32_t layer)
{
    CSelectGunTypeView view;
    return view.Run(ship, layer);
}
