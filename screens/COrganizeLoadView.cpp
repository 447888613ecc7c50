/*
 * Lets the player move cargo on a working copy: Create packs the ships and copies their slots into
 * m_loads, clicks move loads between m_loads and m_free, and Commit writes m_loads back to the
 * ships. The free area is sorted again after its loads change, and Run relies on this when it
 * looks only at m_free[0] to see whether loads are left over. The three calls at the end pack the
 * player's fleet, then take a view through Create, Run and Close. After a battle ShowCapturedLoads
 * fills the free area between Create and Run, and what stays there goes on to the prize ships.
 */
#include "screens/COrganizeLoadView.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Random.h"
#include "engine/Rect.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CShipElement.h"
#include "world/CTradingItemElement.h"
#include "world/Hero.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr int kFleetPanelPicture = 15;
constexpr int kBoardPicture = 16;
constexpr int kHoldFramePicture = 17;
constexpr int kFreeFramePicture = 18;
constexpr int kCargoTitle = 19;
constexpr int kCapturedTitle = 20;
constexpr int kHandOverTitle = 21;
constexpr uint32_t kLayer = 401;

constexpr POINT kFleetPanelAt{16, 16};
constexpr POINT kBoardAt{320, 64};
constexpr POINT kTitleAt{16, 16}; // on the board
// Sized for five hold frames: 4 × 56 + 54 = 278 wide and 29 + 54 = 83 high. The first frame starts
// at (29, 117) on the screen, 3 px up and left of the first hold button at (32, 120), so a 54 px
// frame surrounds a 48 px load evenly. Changing one of these numbers means changing the others.
constexpr RECT kShipInformationRect{29, 88, 29 + 278, 88 + 83};
constexpr POINT kShipNameAt{5, 2};
constexpr int kHoldFrameTop = 29;
constexpr int kStep = 56;
constexpr int kLoadSize = 48;
constexpr int kFrameSize = 54;
constexpr int kFreeRowStep = 64;
constexpr POINT kFirstShipButton{32, 32};
constexpr POINT kFirstHoldButton{32, 120};
constexpr POINT kFirstFreePlace{336, 112};
constexpr POINT kGradeAt{32, 0};
constexpr int kSelectionMargin = 2;

constexpr RECT kUnloadAllRect{32, 184, 96, 200};
constexpr RECT kUnloadShipRect{240, 184, 304, 200};
constexpr RECT kConfirmRect{464, 432, 528, 448};
constexpr RECT kCancelRect{544, 432, 608, 448};

// Asked on confirming with loads left in the free area, by mode.
constexpr int kLeftLoadsQuestion[] = {260, 260, 0, 317, 326};
constexpr int kPrizeShipsLoaded = 323;

// The captured loads fall one after another, five frames apart.
constexpr int kFramesBetweenLoads = 5;

constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr COLORREF kBlack = MakeColourRef(0, 0, 0);
constexpr uint32_t kTipOrder = uint32_t(-4);

// Kinds of the random loot: the kind for each of five draws (-1: a second
// draw decides, below).
constexpr int kLootKindSpices = 6;
constexpr int kLootKindMost = 19;
constexpr int kRetriesBeforeAnyGoods = 1000;

CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }

RECT SquareAt(POINT at, int size) { return RECT{at.x, at.y, at.x + size, at.y + size}; }
POINT ShipButtonAt(int p) { return POINT{kFirstShipButton.x + kStep * p, kFirstShipButton.y}; }
POINT HoldButtonAt(int k) { return POINT{kFirstHoldButton.x + kStep * k, kFirstHoldButton.y}; }
// Screen position of free place j, in rows of five. Place 7 is column 2 of row 1: x = 336 + 2 × 56
// = 448, y = 112 + 64 = 176.
POINT FreePlaceAt(int j)
{
    return POINT{kFirstFreePlace.x + kStep * (j % 5), kFirstFreePlace.y + kFreeRowStep * (j / 5)};
}

bool LoadComesFirst(const SCargoEntry& a, const SCargoEntry& b)
{
    return a.goods < b.goods || (a.goods == b.goods && a.grade < b.grade);
}

// Turns a draw of 0 to 4 into a kind of goods. Two of the five draws give kind 6, one gives 13 or
// (when the second draw is 0) 12, one gives 16 or 5, and the last takes any number below 19, which
// may be a kind with no goods on a market; MakeRandomLoot deals with that.
int LoadKind(int draw)
{
    switch (draw) {
    case 0:
    case 1: return kLootKindSpices;
    case 2: return GetRandom(3) ? 13 : 12;
    case 3: return GetRandom(2) ? 16 : 5;
    default: return GetRandom(kLootKindMost);
    }
}

// Collects goods numbers in ascending order; a negative kind accepts every kind. The caller's
// array needs room for kTradingItemCount entries, because nothing here limits n.
int ListMarketGoods(int kind, int* out)
{
    int n = 0;
    for (int g = 0; g < kTradingItemCount; ++g) {
        const CTradingItem* item = GetTradingItemElement()->GetTradingItem(g);
        if (item && item->IsOnMarket() && (kind < 0 || item->GetKind() == kind))
            out[n++] = g;
    }
    return n;
}

} // namespace

// Only a load that is strictly smaller is swapped forward. (3, 2), (1, 5), (1, 1) as goods and
// grade becomes (1, 5), (3, 2), (1, 1), then (1, 1), (3, 2), (1, 5), and the second round gives
// (1, 1), (1, 5), (3, 2).
void SortLoads(SCargoEntry* loads, int count)
{
    // An exchange sort, as the free area has always been sorted: loads of
    // the same goods and grade keep the order it gives them.
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (LoadComesFirst(loads[j], loads[i]))
                std::swap(loads[i], loads[j]);
}

int MakeRandomLoot(SCargoEntry* out, int count)
{
    // The limit matches the free area, so a larger request is cut to 25 and a negative one makes
    // nothing.
    count = std::clamp(count, 0, COrganizeLoadView::kFreePlaces);
    int candidates[kTradingItemCount];
    // With no goods on any market there is nothing to draw from.
    if (count == 0 || ListMarketGoods(-1, candidates) == 0)
        return 0;
    int made = 0, misses = 0;
    while (made < count) {
        int n = ListMarketGoods(LoadKind(GetRandom(5)), candidates);
        // The misses are counted over the whole call and not per batch: from the 1000th on, each
        // further miss goes straight to the list of all market goods. That list cannot be empty
        // here, since the check at the top has already returned in that case, so the loop ends.
        if (n == 0) {
            // A kind with no goods on a market is drawn again; after many
            // such draws any goods on a market will do.
            if (++misses < kRetriesBeforeAnyGoods)
                continue;
            n = ListMarketGoods(-1, candidates);
        }
        const int goods = candidates[GetRandom(n)];
        // One draw of ten sets the size and grade of a batch: 0 gives 2 or 3 loads of grade 1; 1
        // to 3 give 3 or 4 loads of grade 2 or 3; 4 to 9 give 3 to 5 loads of grade 4 or 5. Within
        // a pair the higher grade comes up on any non-zero draw of three.
        const int e = GetRandom(10);
        int loads = 0, grade = 1;
        if (e == 0) {
            loads = 2 + GetRandom(2);
            grade = 1;
        } else if (e <= 3) {
            loads = 3 + GetRandom(2);
            grade = GetRandom(3) ? 3 : 2;
        } else {
            loads = 3 + GetRandom(3);
            grade = GetRandom(3) ? 5 : 4;
        }
        // The last batch is cut short when the requested count is reached.
        for (int i = 0; i < loads && made < count; ++i)
            out[made++] = SCargoEntry{uint8_t(goods), uint8_t(grade), 0};
    }
    return made;
}

// ---- one load

void CShipLoadButton::SetLoad(const SCargoEntry& load)
{
    m_load = load;
    Redraw();
    Invalidate();
}

int CShipLoadButton::Redraw()
{
    if (!IsCreated())
        return 0;
    // The whole button is filled with the transparent colour first, so the old icon and grade
    // vanish and an empty load, which returns before drawing, lets the board show through.
    const uint32_t magenta = MakePixel(kMagenta);
    FillRect(nullptr, magenta);
    SetColourKey(magenta);
    const CTradingItem* goods = GetTradingItemElement()->GetTradingItem(m_load.goods);
    if (!goods)
        return 1;
    if (std::unique_ptr<CSurface> icon(goods->CreateIcon24()); icon)
        BltFastFrom(icon->GetSurface(), 1, nullptr, nullptr);
    CSurfaceTextArea area(this);
    area.BeginDraw();
    area.SetCursor(kGradeAt.x, kGradeAt.y);
    area.Write(m_load.IsFashionTopGrade() ? Cp949("★") : FormatFullWidthNumber(m_load.grade));
    area.EndDraw();
    return 1;
}

void CShipLoadButton::OnHover(int on)
{
    CSurfaceSpritePushButton::OnHover(on);
    // Remembered so that RefreshTip can be called again later, when a sort or a move puts another
    // load under a pointer that has not moved.
    m_hovered = on;
    RefreshTip();
}

void CShipLoadButton::RefreshTip()
{
    CMesBalloon& balloon = g_screenEffect.GetMesBalloon();
    if (!m_hovered)
        return;
    // Hidden before the goods are looked up, so that a button whose load has just been moved away
    // does not keep the old name on the screen.
    balloon.Hide();
    const CTradingItem* goods = GetTradingItemElement()->GetTradingItem(m_load.goods);
    if (goods)
        balloon.ShowText(goods->GetName(), GetScreenRect(), 0, kBlack, nullptr, kTipOrder);
}

// ---- a falling load

int CCapturedLoadSprite::Create(int goods, POINT from, POINT to, uint32_t layer)
{
    const CTradingItem* item = GetTradingItemElement()->GetTradingItem(goods);
    std::unique_ptr<CSurface> picture(item ? item->CreateIcon48() : nullptr);
    if (!picture || !CSurface::Create(SIZE{kLoadSize, kLoadSize}))
        return 0;
    BltFastFrom(picture->GetSurface(), 0, nullptr, nullptr);
    // The colour of the picture's top left pixel becomes the transparent one, so that pixel must
    // belong to the background.
    SetColourKey(uint32_t(ReadPixel(POINT{0, 0}, kNoColour)));
    m_from = from;
    m_to = to;
    m_step = 0;
    CModelFlatSprite::Show(SquareAt(from, kLoadSize), layer, nullptr);
    return 1;
}

void CCapturedLoadSprite::Update()
{
    if (m_step >= kSteps)
        return;
    // Counted before the move, so the first update already leaves m_from and the last one asks for
    // step 7 of 7.
    ++m_step;
    MoveTo(InterpolatePoint(m_from, m_to, m_step, kSteps));
}

// ---- the screen

COrganizeLoadView::~COrganizeLoadView() { Close(); }

// The one test of whether a place can be used: null for a missing fleet, an empty place or a ship
// that is not in use. The other methods go through it and so treat these cases alike.
CShip* COrganizeLoadView::PlaceShip(int place) const
{
    const CFleet* fleet = PlayerFleet();
    const CFleetShip* p = fleet ? fleet->GetShipPlace(place) : nullptr;
    CShip* ship = p ? p->GetShip() : nullptr;
    return ship && ship->IsInUse() ? ship : nullptr;
}

// Limited to kShipCargoSlots, the number of slots in the working copy, even if the ship has more
// hold cabins; 0 for a place without a ship.
int COrganizeLoadView::HoldCount(int place) const
{
    const CShip* ship = PlaceShip(place);
    return ship ? std::min(ship->CountCabins(kCabinCargoHold), kShipCargoSlots) : 0;
}

int COrganizeLoadView::Create(const SCargoEntry* loads, int count)
{
    CView::Create(0, nullptr);
    // Set before anything can fail, so that Close also cleans up after a Create that returned 0
    // halfway.
    m_created = 1;
    for (int place = 0; place < kPlaces; ++place) {
        CShip* ship = PlaceShip(place);
        if (ship)
            ship->PackCargo();
        // Place p and hold k live at index p × 5 + k; hold 2 of place 3 is entry 17. kPlaces
        // serves as the row length too, so kShipCargoSlots must not exceed it or the rows would
        // overlap.
        for (int k = 0; k < kShipCargoSlots; ++k)
            m_loads[place * kPlaces + k] = ship ? *ship->GetCargo(k) : SCargoEntry{};
    }

    if (!m_fleetPanel.LoadIndexedEntry(kArchive, kFleetPanelPicture, kFleetPanelPicture, 0) ||
        !m_board.LoadIndexedEntry(kArchive, kBoardPicture, kBoardPicture, 0) ||
        !m_holdFrame.LoadIndexedEntry(kArchive, kHoldFramePicture, kHoldFramePicture, 0))
        return 0;
    for (int place = 0; place < kPlaces; ++place)
        if (const CShip* ship = PlaceShip(place))
            if (std::unique_ptr<CSurface> side(ship->CreatePicture()); side) {
                // These coordinates are within the panel, which itself stands at (16, 16). Place 2
                // is drawn at x = 16 + 112 = 128, thus at 144 on the screen, exactly under
                // ShipButtonAt(2).
                const RECT at{kFleetPanelAt.x + kStep * place, kFleetPanelAt.y, kFleetPanelAt.x + kStep * place + 48,
                              kFleetPanelAt.y + 48};
                m_fleetPanel.BltFrom(side->GetSurface(), 1, &at, nullptr);
            }
    m_fleetPanel.CModelFlatSprite::Show(
        RECT{kFleetPanelAt.x, kFleetPanelAt.y, kFleetPanelAt.x + m_fleetPanel.GetWidth(),
             kFleetPanelAt.y + m_fleetPanel.GetHeight()},
        kLayer, nullptr);

    const int title = m_mode == kHandOver ? kHandOverTitle : m_mode >= kCaptured ? kCapturedTitle : kCargoTitle;
    CSurface titlePicture, freeFrame;
    // The title and the free frames are decoration: if either cannot be read the screen opens
    // without it, unlike the three pictures above.
    if (titlePicture.LoadIndexedEntry(kArchive, title, title, 0))
        m_board.BltFastFrom(titlePicture.GetSurface(), 0, &kTitleAt, nullptr);
    if (freeFrame.LoadIndexedEntry(kArchive, kFreeFramePicture, kFreeFramePicture, 0))
        for (int j = 0; j < kFreePlaces; ++j) {
            const POINT at = FreePlaceAt(j);
            // Turns a screen position into one on the board and steps back 3 px for the frame's
            // border. Place 0 at (336, 112) gets its frame at (13, 45).
            const RECT frame = SquareAt(POINT{at.x - 3 - kBoardAt.x, at.y - 3 - kBoardAt.y}, kFrameSize);
            m_board.BltFrom(freeFrame.GetSurface(), 0, &frame, nullptr);
        }
    m_board.CModelFlatSprite::Show(
        RECT{kBoardAt.x, kBoardAt.y, kBoardAt.x + m_board.GetWidth(), kBoardAt.y + m_board.GetHeight()}, kLayer,
        nullptr);

    if (m_shipInformation.Create(SIZE{kShipInformationRect.right - kShipInformationRect.left,
                                      kShipInformationRect.bottom - kShipInformationRect.top})) {
        m_shipInformation.SetColourKey(m_shipInformation.MakePixel(kMagenta));
        m_shipInformation.CModelFlatSprite::Show(kShipInformationRect, kLayer, nullptr);
    }
    DrawShipInformation();

    // The command areas first, so that the loads come first in the focus
    // order (the newest child leads).
    const std::pair<RECT, int> commands[] = {
        {kCancelRect, kCancelKey},
        {kConfirmRect, kConfirmKey},
        {kUnloadShipRect, kUnloadShipKey},
        {kUnloadAllRect, kUnloadAllKey},
    };
    for (const auto& [rect, key] : commands) {
        auto* button = new CPushButton;
        button->CRectView::Create(rect, key, this);
        button->Show();
    }
    // Counts down because the newest child leads the focus order; place 0, made last, then comes
    // before place 1. The hold and ship loops do the same.
    for (int j = kFreePlaces - 1; j >= 0; --j) {
        auto* button = new CShipLoadButton;
        if (!button->Create(kLayer, SquareAt(FreePlaceAt(j), kLoadSize), kFirstFreeKey + j, this, 1)) {
            delete button;
            continue;
        }
        button->Show();
    }
    // The hold buttons are made but not shown; ShowHolds below shows as many as the chosen ship
    // has holds.
    for (int k = kShipCargoSlots - 1; k >= 0; --k) {
        auto* button = new CShipLoadButton;
        if (!button->Create(kLayer, SquareAt(HoldButtonAt(k), kLoadSize), kFirstHoldKey + k, this, 1))
            delete button;
    }
    for (int p = kPlaces - 1; p >= 0; --p) {
        auto* button = new CPushButton;
        button->CRectView::Create(SquareAt(ShipButtonAt(p), kLoadSize), kFirstShipKey + p, this);
        if (PlaceShip(p))
            button->Show();
    }

    ShowHolds();
    PutFreeLoads(loads, count);
    const POINT at = ShipButtonAt(0);
    m_selection.Create(RECT{at.x - kSelectionMargin, at.y - kSelectionMargin, at.x + kLoadSize + kSelectionMargin,
                            at.y + kLoadSize + kSelectionMargin},
                       kLayer);
    return 1;
}

void COrganizeLoadView::DrawShipInformation()
{
    if (!m_shipInformation.IsCreated())
        return;
    m_shipInformation.FillRect(nullptr, m_shipInformation.MakePixel(kMagenta));
    if (const CShip* ship = PlaceShip(m_place)) {
        CSurfaceTextArea area(&m_shipInformation);
        area.BeginDraw();
        area.SetCursor(kShipNameAt.x, kShipNameAt.y);
        area.Write(ship->GetName());
        area.EndDraw();
        const int holds = HoldCount(m_place);
        for (int k = 0; k < holds; ++k) {
            const RECT at{kStep * k, kHoldFrameTop, kStep * k + kFrameSize, kHoldFrameTop + kFrameSize};
            m_shipInformation.BltFrom(m_holdFrame.GetSurface(), 1, &at, nullptr);
        }
    }
    m_shipInformation.Invalidate();
}

void COrganizeLoadView::ShowHolds()
{
    const int holds = HoldCount(m_place);
    for (int k = 0; k < kShipCargoSlots; ++k) {
        auto* button = dynamic_cast<CShipLoadButton*>(FindChild(kFirstHoldKey + k));
        if (!button)
            continue;
        if (k >= holds) {
            // The focus moves to the first free place before the button is hidden, so it never
            // rests on a hold that the new ship does not have.
            if (GetFocus() == button)
                FocusChildByKey(kFirstFreeKey, 0);
            button->Hide();
            continue;
        }
        button->SetLoad(m_loads[m_place * kPlaces + k]);
        button->Show();
    }
}

// Copies the working loads into the buttons again. It is needed after each move because sorting
// can shift many free loads at once, and RefreshTip then renames the balloon under the pointer.
void COrganizeLoadView::RefreshButtons()
{
    for (int j = 0; j < kFreePlaces; ++j)
        if (auto* button = dynamic_cast<CShipLoadButton*>(FindChild(kFirstFreeKey + j))) {
            button->SetLoad(m_free[j]);
            button->RefreshTip();
        }
    const int holds = HoldCount(m_place);
    for (int k = 0; k < holds; ++k)
        if (auto* button = dynamic_cast<CShipLoadButton*>(FindChild(kFirstHoldKey + k))) {
            button->SetLoad(m_loads[m_place * kPlaces + k]);
            button->RefreshTip();
        }
}

void COrganizeLoadView::PutFreeLoads(const SCargoEntry* loads, int count)
{
    // A null list counts as an empty one. All 25 places are written either way, so whatever lay in
    // the free area before is dropped.
    count = loads ? std::clamp(count, 0, kFreePlaces) : 0;
    for (int j = 0; j < kFreePlaces; ++j)
        m_free[j] = j < count ? loads[j] : SCargoEntry{};
    if (count > 0)
        SortFree();
    RefreshButtons();
}

void COrganizeLoadView::SortFree() { SortLoads(m_free, kFreePlaces); }

// In a sorted area this is also the number of loads in it; -1 means that all 25 places are taken.
int COrganizeLoadView::FirstEmptyFree() const
{
    for (int j = 0; j < kFreePlaces; ++j)
        if (m_free[j].goods == kNoGoods)
            return j;
    return -1;
}

int COrganizeLoadView::ListFreeLoads(SCargoEntry* out) const
{
    int n = 0;
    for (const SCargoEntry& load : m_free)
        if (load.goods != kNoGoods)
            out[n++] = load;
    return n;
}

// Moves loads until the free area is full; the rest stay in their holds. The area is left
// unsorted, so that the caller can empty several ships and sort once.
void COrganizeLoadView::UnloadPlace(int place)
{
    for (int k = 0; k < kShipCargoSlots; ++k) {
        SCargoEntry& load = m_loads[place * kPlaces + k];
        if (load.goods == kNoGoods)
            continue;
        const int j = FirstEmptyFree();
        if (j < 0)
            return;
        m_free[j] = load;
        load = SCargoEntry{};
    }
}

void COrganizeLoadView::ChoosePlace(int place)
{
    // A place without a ship is ignored and the earlier choice stays. Changes made to the earlier
    // ship are kept too, since m_loads holds all five places.
    if (place < 0 || place >= kPlaces || !PlaceShip(place))
        return;
    m_place = place;
    DrawShipInformation();
    ShowHolds();
    const POINT at = ShipButtonAt(place);
    m_selection.MoveTo(POINT{at.x - kSelectionMargin, at.y - kSelectionMargin});
}

void COrganizeLoadView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    if (key >= kFirstHoldKey && key < kFirstHoldKey + kShipCargoSlots) {
        const int k = key - kFirstHoldKey;
        SCargoEntry& load = m_loads[m_place * kPlaces + k];
        const int j = FirstEmptyFree();
        if (k >= HoldCount(m_place) || load.goods == kNoGoods || j < 0)
            return;
        m_free[j] = load;
        load = SCargoEntry{};
        SortFree();
        RefreshButtons();
    } else if (key >= kFirstFreeKey && key < kFirstFreeKey + kFreePlaces) {
        SCargoEntry& load = m_free[key - kFirstFreeKey];
        if (load.goods == kNoGoods)
            return;
        const int holds = HoldCount(m_place);
        // The load goes to the first empty hold. With none empty the loop runs out and the click
        // does nothing.
        for (int k = 0; k < holds; ++k) {
            SCargoEntry& hold = m_loads[m_place * kPlaces + k];
            if (hold.goods != kNoGoods)
                continue;
            hold = load;
            // Emptied before the sort: afterwards the reference names the same place in m_free,
            // but another load may lie there.
            load = SCargoEntry{};
            SortFree();
            RefreshButtons();
            return;
        }
    } else if (key >= kFirstShipKey && key < kFirstShipKey + kPlaces) {
        ChoosePlace(key - kFirstShipKey);
    } else if (key == kUnloadAllKey || key == kUnloadShipKey) {
        if (key == kUnloadAllKey)
            for (int place = 0; place < kPlaces; ++place)
                UnloadPlace(place);
        else
            UnloadPlace(m_place);
        // ShowHolds follows as well, because it sets the buttons of the chosen ship from the
        // emptied slots.
        SortFree();
        ShowHolds();
        RefreshButtons();
    } else if (key == kConfirmKey) {
        Commit();
        EndModal(kConfirmKey);
    } else if (key == kCancelKey) {
        EndModal(kCancelKey);
    }
}

void COrganizeLoadView::Commit()
{
    for (int place = 0; place < kPlaces; ++place) {
        CShip* ship = PlaceShip(place);
        if (!ship)
            continue;
        // All slots are emptied first because the second loop skips empty working loads; otherwise
        // a load moved out of a hold would remain on the ship. Loads in the free area are not
        // written anywhere here.
        for (int k = 0; k < kShipCargoSlots; ++k)
            ship->SetCargo(k, SCargoEntry{});
        for (int k = 0; k < kShipCargoSlots; ++k)
            if (m_loads[place * kPlaces + k].goods != kNoGoods)
                ship->SetCargo(k, m_loads[place * kPlaces + k]);
    }
}

int COrganizeLoadView::Run()
{
    int result = kCancelKey;
    while (g_gameState == kGamePlaying) {
        Show();
        result = RunModal(kCancelKey);
        Hide();
        g_screenEffect.GetMesBalloon().Hide();
        // The sort puts empty loads last, so an empty first place means an empty area. Handing
        // over ends here without a question, since loads in the free area are its purpose; its
        // entry in kLeftLoadsQuestion is therefore 0 and unused.
        if (g_gameState != kGamePlaying || m_mode == kHandOver || m_free[0].goods == kNoGoods)
            break;
        // A sold ship's loads are lost on a cancel as on a confirm, so
        // the player is warned either way.
        if (result == kCancelKey && m_mode != kSoldShip)
            break;
        // Yes leaves the screen; no starts the loop again with the working copy as it was.
        if (AskYesNoById(kLeftLoadsQuestion[m_mode]))
            break;
    }
    return result;
}

void COrganizeLoadView::ShowCapturedLoads(CFleet* enemy, int holds)
{
    holds = std::clamp(holds, 0, kFreePlaces);
    SCargoEntry loads[kMaxFleetLoads];
    int count = enemy ? enemy->ListCargo(loads) : 0;
    // The cut to the number of holds comes before the sort, so it keeps the first loads in the
    // fleet's own order and not the lowest goods numbers.
    count = std::min(count, holds);
    for (int i = 0; i < count; ++i)
        loads[i].price = 0;
    // Random loot replaces an empty list only for a fleet that belongs to no force; any other
    // empty fleet yields nothing.
    if (count == 0 && enemy && enemy->GetForceIndex() == kNoForce)
        count = MakeRandomLoot(loads, holds);
    SortLoads(loads, count);

    // Input is held back while the pictures fall, because the real buttons get their loads only in
    // PutFreeLoads at the end. The list is already sorted, so each picture heads for the place its
    // load will take.
    g_viewManager.SuspendInput(1);
    CCapturedLoadSprite falling[kFreePlaces];
    for (int i = 0; i < count; ++i) {
        const POINT to = FreePlaceAt(i);
        falling[i].Create(loads[i].goods, POINT{to.x, -kLoadSize}, to, kLayer);
        for (int f = 0; f < kFramesBetweenLoads; ++f)
            g_displayManager.UpdateFrame();
    }
    for (CCapturedLoadSprite& s : falling) {
        s.CModelFlatSprite::Hide();
        s.Release();
    }
    g_viewManager.SuspendInput(0);
    PutFreeLoads(loads, count);
}

void COrganizeLoadView::Close()
{
    // Makes a second call harmless: the callers close the view themselves and the destructor does
    // so again.
    if (!m_created)
        return;
    m_created = 0;
    g_screenEffect.GetMesBalloon().Hide();
    m_selection.Release();
    m_shipInformation.CModelFlatSprite::Hide();
    m_shipInformation.Release();
    m_board.CModelFlatSprite::Hide();
    m_board.Release();
    m_fleetPanel.CModelFlatSprite::Hide();
    m_fleetPanel.Release();
    m_holdFrame.Release();
    DeleteChildren();
    Detach();
    WaitForInputRelease();
}

// ---- the calls

void RunCargoArrangement(const SCargoEntry* loads, int count, int fromPort)
{
    if (CFleet* fleet = PlayerFleet())
        fleet->PackShips();
    // In port the given loads are ignored and the free area starts empty; otherwise they are the
    // sold ship's loads, and Run then asks even on a cancel.
    COrganizeLoadView view(fromPort ? COrganizeLoadView::kInPort : COrganizeLoadView::kSoldShip);
    if (view.Create(fromPort ? nullptr : loads, fromPort ? 0 : count))
        view.Run();
    view.Close();
}

void RunCargoHandOver(SCargoEntry* out, int* count)
{
    if (CFleet* fleet = PlayerFleet())
        fleet->PackShips();
    *count = 0;
    COrganizeLoadView view(COrganizeLoadView::kHandOver);
    // The count was set to 0 beforehand, so a failed Create and a cancel both report no loads. On
    // a confirm the ships have already been written without the loads listed here.
    if (view.Create(nullptr, 0) && view.Run() == COrganizeLoadView::kConfirmKey)
        *count = view.ListFreeLoads(out);
    view.Close();
}

void TakeCapturedCargo(CFleet* enemy)
{
    if (!enemy)
        return;
    const int keepsPrizes = IsPrizeShipHero();
    // The number of holds of the ships counted below limits the loot. Ships that are not beaten,
    // or that an ally took, add neither holds nor prizes.
    int holds = 0, prizes[kFleetShipPlaces], prizeCount = 0;
    for (int place = 0; place < kFleetShipPlaces; ++place) {
        const CFleetShip* p = enemy->GetShipPlace(place);
        const CMobileShip* m = p ? p->GetMobileShip() : nullptr;
        if (!m || m->state != CMobileShip::kStateBeaten || (m->secondState & CMobileShip::kTakenByAlly))
            continue;
        holds += std::min(m->CountCabins(kCabinCargoHold), kShipCargoSlots);
        if (!keepsPrizes)
            continue;
        // With every record of the pool in use the prize is not kept.
        CShip* prize = GetShipElement()->FindFreeShip();
        if (!prize || !prize->InitFromShip(m->ship, kNoTown))
            continue;
        prize->SetPrizeMark(1);
        // The prize keeps the damage of the battle, which is recorded in the mobile ship.
        prize->SetDurability(m->durability);
        prizes[prizeCount++] = prize->GetIndex();
    }
    if (CFleet* fleet = PlayerFleet())
        fleet->PackShips();

    SCargoEntry listed[kMaxFleetLoads];
    // The list is made only for its count, to avoid opening the screen over nothing; a fleet of no
    // force passes even when empty because it can yield random loot.
    if (holds > 0 && (enemy->ListCargo(listed) > 0 || enemy->GetForceIndex() == kNoForce)) {
        SCargoEntry left[COrganizeLoadView::kFreePlaces];
        int leftCount = 0;
        {
            COrganizeLoadView view(keepsPrizes ? COrganizeLoadView::kCapturedWithPrizes : COrganizeLoadView::kCaptured);
            if (view.Create(nullptr, 0)) {
                view.ShowCapturedLoads(enemy, holds);
                view.Run();
            }
            leftCount = view.ListFreeLoads(left);
            view.Close();
        }
        // What the player left goes into the prize ships' holds in turn;
        // what finds no hold is lost.
        int next = 0;
        for (int i = 0; i < prizeCount && next < leftCount; ++i) {
            CShip* prize = GetShipElement()->GetShip(prizes[i]);
            // With 5 loads left and prizes of 3 and 4 holds, the first prize takes loads 0 to 2
            // and the second takes 3 and 4 in its holds 0 and 1.
            const int prizeHolds = std::min(prize->CountCabins(kCabinCargoHold), kShipCargoSlots);
            for (int k = 0; k < prizeHolds && next < leftCount; ++k)
                prize->SetCargo(k, left[next++]);
        }
    }
    if (prizeCount > 0)
        ShowMessageById(kPrizeShipsLoaded);
}
