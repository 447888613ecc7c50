/*
 * Runs a full-screen modal list in which each row is the card of one ship, either to choose one or
 * just to look. The picker turns ship indexes into object handles for the list box, and the row
 * drawer paints each record on the page the tabs select, keeping loaded pictures in maps. A tab
 * press reaches the frame first, which selects the page and then hands the key to the picker for a
 * redraw. The drawer refers to tabs inside the frame and the list box points at the drawer, so
 * creation and closing follow that order. The picker lives on a pushed display screen.
 */
#include "screens/CSelectShipView.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "game/CSoundManager.h"
#include "screens/DeckPicture.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CViewManager.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/Hero.h"
#include "world/SCannonType.h"

#include <algorithm>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr int kScreenPicture = 10;
constexpr int kFirstRowPicture = 11;
constexpr int kEmptyHoldPicture = 13;
constexpr RECT kCloseArea{560, 440, 624, 456};
constexpr RECT kFirstTab{24, 8, 264, 24};
constexpr int kTabCount = 2;
constexpr int kListLeft = 16;
constexpr int kListTop = 24;
constexpr int kListRight = 528;
constexpr int kScrollBarWidth = 16;
constexpr int kCloseSound = 16;

// The part pictures of the deck plan, in the order spritsail, jigger
// spanker, armour 1, armour 2, bow gun, stern gun, ram.
constexpr int kFirstPartPicture = 21;
// A value added to kFirstPartPicture gives the archive entry: kBowGunPart is 4, so its picture is
// 25. A value inserted in the middle would shift the pictures of those after it.
enum PartPicture : int { kSpritsailPart, kJiggerPart, kArmour1Part, kArmour2Part, kBowGunPart, kSternGunPart, kRamPart };
// The masts: lateen or square, one further with a top sail, two with a
// stay sail.
constexpr int kLateenMastPicture = 33;
constexpr int kSquareMastPicture = 35;

constexpr int kPlayerSideShips = 100;

// The caller owns the surface. A failed load frees it and gives null, which DrawAt skips.
CSurface* LoadRowPicture(int picture)
{
    auto s = std::make_unique<CSurface>();
    return s->LoadIndexedEntry(kArchive, picture, picture, 0) ? s.release() : nullptr;
}


// Has the form that Picture takes as a maker: one number in, a new surface or null out.
CSurface* LoadFigureheadIcon(int item)
{
    const CItem* record = GetItemElement()->GetItem(item);
    return record ? record->CreateSmallIcon() : nullptr;
}

CSurface* LoadGoodsIcon(int goods)
{
    const CTradingItem* record = GetTradingItemElement()->GetTradingItem(goods);
    return record ? record->CreateIcon24() : nullptr;
}

void DrawAt(CSurface& target, CSurface* picture, int x0, int y0, int x1, int y1)
{
    if (!picture)
        return;
    RECT r{x0, y0, x1, y1};
    target.Blit(picture, &r, nullptr);
}

void WriteAt(CSurfaceTextArea& area, int x, int y, const char* text)
{
    area.SetCursor(x, y);
    area.Write(text);
}

// The mobile ship of the battle being fought that stands for the ship: it
// has the durability and crew now; or the ship itself.
const CShipObject& Current(const CShip& ship)
{
    // A slot counts only while it is in use, whatever ship index it holds, and the first match
    // wins.
    for (int m = 0; m < kMobileShipCount; ++m) {
        const CMobileShip* mobile = GetMobileShipElement()->GetShip(m);
        if (mobile && mobile->IsInUse() && mobile->GetShipIndex() == ship.GetIndex())
            return *mobile;
    }
    return ship;
}

// The number is already text when it reaches the format, so the format needs "%8s" and not "%8d".
const char* Number(const char* format, int n) { return g_ringStringBuffer.Format(format, FormatFullWidthNumber(n)); }

} // namespace

// ---- the row drawer

CSelectShipDrawLine::CSelectShipDrawLine(const CTagButtonManager& tabs, const SSelectShipParams& params)
    : m_tabs(tabs), m_town(params.town), m_displayOption(params.displayOption)
{
    // Only a fleet that is not the player's sets these two. Otherwise they keep their defaults,
    // and GetPlaceText goes on to the dock, the prize and the captain.
    if (params.fleet && !params.fleet->IsPlayerFleet()) {
        const CFleetShip* flagship = params.fleet->GetShipPlace(0);
        m_flagship = flagship ? flagship->ship : kNoShip;
        m_commander = params.fleet->GetCommanderIndex();
    }
}

// Calls `make` once for a key. A null result is stored too, so a picture that failed to load is
// not tried again at each redraw. The map owns the surface; callers must not delete it.
CSurface* CSelectShipDrawLine::Picture(std::map<int, std::unique_ptr<CSurface>>& cache, int key, CSurface* (*make)(int))
{
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, std::unique_ptr<CSurface>(make(key))).first;
    return it->second.get();
}

// The first case that applies wins: the price in a town, the commander of another fleet, the dock,
// a prize, the captain. A docked ship therefore does not show its captain. A person without a name
// gives an empty string rather than null.
const char* CSelectShipDrawLine::GetPlaceText(const CShip& ship) const
{
    // The doubling comes before the town's adjustment: a ship of price 1000 goes in as 2000 when
    // it is offered for building and as 1000 otherwise.
    if (m_town)
        return g_ringStringBuffer.Format(
            Cp949("가격 %16s"),
            FormatFullWidthNumber(m_town->AdjustPriceByStatus(ship.GetPrice() *
                                                              (m_displayOption == SSelectShipParams::kOfferedForBuilding ? 2 : 1))));
    if (m_commander != kNoPerson) {
        const CPerson* commander = GetPersonElement()->GetPerson(m_commander);
        const char* name = commander ? commander->GetFirstName() : nullptr;
        // The other ships of such a fleet get a blank; their docks and captains are not looked at.
        return ship.GetIndex() == m_flagship && name ? name : "";
    }
    if (const CTown* dock = GetTownElement()->GetTown(ship.GetDockTown()))
        return g_ringStringBuffer.Format(Cp949("%s 계류"), dock->GetName());
    if (ship.IsPrize())
        return Cp949("예항중");
    const CPerson* captain = GetPersonElement()->GetPerson(ship.GetCaptainIndex());
    const char* name = captain ? captain->GetFirstName() : nullptr;
    return name ? name : "";
}

void CSelectShipDrawLine::DrawShipPage(const CShip& ship, CSurfaceTextArea& area, CSurface& surface, POINT at)
{
    const int x = at.x, y = at.y;
    // A ship offered for building shows a crew of 0, whatever its record says.
    const int crew = m_displayOption == SSelectShipParams::kOfferedForBuilding ? 0 : Current(ship).GetCrew();
    WriteAt(area, x + 16, y + 66, ship.GetName());
    WriteAt(area, x + 100, y + 11, Number("%8s", ship.GetWater()));
    WriteAt(area, x + 100, y + 43, Number("%8s", ship.GetFood()));
    WriteAt(area, x + 228, y + 11, Number("%4s", ship.CountCabins(kCabinSupplyStore)));
    WriteAt(area, x + 226, y + 42, Number("%2s", ship.CountCabins(kCabinGunDeck)));
    WriteAt(area, x + 226, y + 67, Number("%2s", ship.CountCabins(kCabinCrewQuarters)));
    WriteAt(area, x + 312, y + 11, Number("%6s", ship.GetRequiredCrew()));
    WriteAt(area, x + 376, y + 11, Number("%6s", crew));
    WriteAt(area, x + 440, y + 11, Number("%6s", ship.GetMaxCrew()));
    if (const SCannonType* cannon = GetCannonTypeName(ship.GetGunType())) {
        DrawAt(surface, Picture(m_cannons, ship.GetGunType(), CreateCannonSurface), x + 252, y + 38, x + 284, y + 70);
        WriteAt(area, x + 300, y + 35,
                g_ringStringBuffer.Format(Cp949("%s포%s문"), cannon->name, FormatFullWidthNumber(ship.GetGunCount())));
    }
    // The cap keeps k within the cargo slots. Holds lie 36 px apart with pictures 24 px wide, so
    // hold 2 runs from x + 376 to x + 400.
    const int holds = std::min(ship.CountCabins(kCabinCargoHold), kShipCargoSlots);
    for (int k = 0; k < holds; ++k) {
        const SCargoEntry* cargo = ship.GetCargo(k);
        CSurface* icon = cargo && cargo->goods != kNoGoods ? Picture(m_goods, cargo->goods, LoadGoodsIcon) : nullptr;
        // Goods whose icon is missing fall back to the empty hold too, so the row still shows how
        // many holds there are. Key 13 lies past the row pictures 11 and 12 in the same map.
        if (!icon)
            icon = Picture(m_rows, kEmptyHoldPicture, LoadRowPicture);
        DrawAt(surface, icon, x + 304 + 36 * k, y + 56, x + 328 + 36 * k, y + 80);
    }
}

void CSelectShipDrawLine::DrawFittingsPage(const CShip& ship, CSurfaceTextArea& area, CSurface& surface, POINT at)
{
    const int x = at.x, y = at.y;
    // Only the present durability comes from the battle record; the maximum and the sail powers
    // below are the ship's own.
    const int durability = Current(ship).GetDurability();
    const CShipType* type = ship.GetShipType();
    WriteAt(area, x + 16, y + 66, g_ringStringBuffer.Format(Cp949("%s형"), type ? type->GetName() : ""));
    if (ship.GetFigurehead() != kNoFigurehead)
        DrawAt(surface, Picture(m_figureheads, ship.GetFigureheadItem(), LoadFigureheadIcon), x + 64, y + 24, x + 96,
               y + 56);
    for (int m = 0; m < kShipMastCount; ++m) {
        if (!ship.HasMast(m))
            continue;
        // A square-rigged mast with both sails gives 35 + 1 + 2 = 38. Masts lie 55 px apart, so
        // mast 1 starts at x + 197.
        int entry = (ship.IsSquareRigged(m) ? kSquareMastPicture : kLateenMastPicture) + (ship.HasTopSail(m) ? 1 : 0) +
                    (ship.HasStaySail(m) ? 2 : 0);
        DrawAt(surface, Picture(m_deck, entry, LoadDeckPicture), x + 142 + 55 * m, y + 8, x + 190 + 55 * m, y + 56);
    }
    // Parts and masts share m_deck: parts use keys 21 to 27 and masts start at 33, so a part and a
    // mast cannot meet under one key.
    auto part = [&](int picture) { return Picture(m_deck, kFirstPartPicture + picture, LoadDeckPicture); };
    // The bow has room for one picture, so with several fittings the spritsail goes before the bow
    // gun and the bow gun before the ram. -1 draws nothing.
    int bow = ship.HasFitting(kFittingSpritsail) ? kSpritsailPart
              : ship.HasFitting(kFittingBowGun)  ? kBowGunPart
              : ship.HasFitting(kFittingRam)     ? kRamPart
                                                 : -1;
    if (bow >= 0)
        DrawAt(surface, part(bow), x + 103, y + 24, x + 135, y + 56);
    int stern = ship.HasFitting(kFittingJiggerSpanker) ? kJiggerPart
                : ship.HasFitting(kFittingSternGun)    ? kSternGunPart
                                                       : -1;
    if (stern >= 0)
        DrawAt(surface, part(stern), x + 307, y + 24, x + 339, y + 56);
    // With both armours fitted, only armour 2 is drawn.
    int armour = ship.HasFitting(kFittingArmour2) ? kArmour2Part : ship.HasFitting(kFittingArmour1) ? kArmour1Part : -1;
    if (armour >= 0)
        DrawAt(surface, part(armour), x + 468, y + 56, x + 492, y + 80);
    WriteAt(area, x + 416, y + 10,
            g_ringStringBuffer.Format(Cp949("%3d＋%3d"), ship.GetSquareSailPower(), ship.GetSquareSailBonus()));
    WriteAt(area, x + 416, y + 34,
            g_ringStringBuffer.Format(Cp949("%3d＋%3d"), ship.GetLateenSailPower(), ship.GetLateenSailBonus()));
    WriteAt(area, x + 392, y + 67, g_ringStringBuffer.Format("%3d", durability));
    WriteAt(area, x + 432, y + 67, g_ringStringBuffer.Format("%3d", ship.GetMaxDurability()));
    WriteAt(area, x + 168, y + 66, GetPlaceText(ship));
}

// A null record or one that is not a ship leaves the row untouched, since the cast gives null for
// both.
void CSelectShipDrawLine::DrawLine(CObject* record, CSurfaceTextArea& area, CSurface& surface, const RECT& rect)
{
    auto* ship = dynamic_cast<CShip*>(record);
    if (!ship)
        return;
    // The tab is read at each draw, so changing the page takes no more than a redraw. The clamp
    // keeps the row picture at 11 or 12.
    const int tab = std::clamp(m_tabs.GetSelected(), 0, kTabCount - 1);
    const POINT at{rect.left, rect.top};
    if (CSurface* row = Picture(m_rows, kFirstRowPicture + tab, LoadRowPicture))
        surface.Blit(row, &rect, nullptr);
    // Ships of one type share a picture. It is made from the ship object and not from a number, so
    // Picture cannot serve here.
    if (!m_ships.count(ship->GetType()))
        m_ships.emplace(ship->GetType(), std::unique_ptr<CSurface>(ship->CreatePicture()));
    DrawAt(surface, m_ships[ship->GetType()].get(), at.x + 8, at.y + 8, at.x + 56, at.y + 56);
    area.SetRect(&rect);
    if (tab == 0)
        DrawShipPage(*ship, area, surface, at);
    else
        DrawFittingsPage(*ship, area, surface, at);
}

// ---- the frame

void CSelectShipFrameView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    // Key 3 selects tab 1, while the close key 1 passes by. The selection must come before the
    // parent is told, because the parent redraws at once and the drawer reads the tab then.
    if (key >= kFirstTabKey)
        m_tabs.Select(key - kFirstTabKey);
    if (CView* picker = GetParent())
        picker->OnChildTrigger(child, key, trigger);
}

// ---- the picker

CSelectShipView::~CSelectShipView()
{
    // Close clears m_frame, so this acts only for a picker destroyed without it.
    if (m_frame)
        m_frame->GetTabs().Release();
}

// The parameters are kept by pointer and written to after the run, so they must outlive the
// picker. Handles are appended, so Create is meant for a fresh picker. On failure it returns 0 and
// leaves what was made to Close.
int CSelectShipView::Create(SSelectShipParams& params, int choose, uint32_t layer)
{
    m_params = &params;
    m_choose = choose;
    // The list box later gets a bare pointer into this vector, so it must be full by then and must
    // not grow afterwards.
    for (int i = 0; i < params.count; ++i)
        m_handles.push_back(MakeObjectHandle(kClassShip, params.ships[i]));
    RECT screen{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()};
    if (!CSurfaceSpriteView::Create(layer, screen, -1, nullptr))
        return 0;
    CSurface picture;
    if (picture.LoadIndexedEntry(kArchive, kScreenPicture, kScreenPicture, 0))
        BltFrom(picture.GetSurface(), 0, nullptr, nullptr);
    else
        PaintDarkPanel(this);
    Invalidate();

    m_frame = new CSelectShipFrameView;
    m_frame->Create(CSelectShipFrameView::kKey, this);
    const char* labels[kTabCount] = {Cp949("선박 내장 정보"), Cp949("선박 내장 정보")};
    m_frame->GetTabs().Create(kTabCount, labels, kTabStyleWide, layer, kFirstTab, CSelectShipFrameView::kFirstTabKey,
                              m_frame);
    m_frame->GetTabs().Select(std::clamp(params.tab, 0, kTabCount - 1));
    // Made last in the frame: the cancel key presses it.
    auto* close = new CPushButton;
    close->CRectView::Create(kCloseArea, CSelectShipFrameView::kCloseKey, m_frame);
    close->Show();
    m_frame->Show();

    // The drawer keeps a reference to the tabs, so the frame has to exist first.
    m_drawer = std::make_unique<CSelectShipDrawLine>(m_frame->GetTabs(), params);
    auto* list = new CObjectListBox;
    list->SetRows(m_handles.data());
    list->SetDrawLine(m_drawer.get());
    // The height follows the number of ships up to five rows: 3 ships end at 24 + 264 = 288, 5 or
    // more at 464.
    RECT area{kListLeft, kListTop, kListRight, kListTop + kRowHeight * std::min(params.count, kVisibleRows)};
    if (!list->Create(kRowHeight, kScrollBarWidth, params.count, 0, layer, area, kListKey, this)) {
        delete list;
        return 0;
    }
    list->Show();
    return 1;
}

CView* CSelectShipView::GetDefaultFocus() { return m_frame; }

CView* CSelectShipView::GetCancelTarget() { return m_frame; }

void CSelectShipView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    // When only looking, a click on a row does nothing and the list stays open.
    if (key == kListKey) {
        if (m_choose)
            EndModal(kListKey);
    } else if (key == CSelectShipFrameView::kCloseKey) {
        g_soundManager.PlaySound(kCloseSound, 2, 1);
        EndModal(key);
    } else {
        // The tab keys arrive here after the frame has changed the page.
        RedrawList();
    }
}

int CSelectShipView::Run()
{
    int row = CSelectObjectView::Run();
    // The tab has to be read before Close drops the frame. A caller that keeps the parameters
    // opens on the same page next time.
    if (m_frame && m_params)
        m_params->tab = m_frame->GetTabs().GetSelected();
    return row;
}

// The tabs are released while the frame holding them still exists. The drawer goes last because
// the list box has a bare pointer to it.
void CSelectShipView::Close()
{
    if (m_frame)
        m_frame->GetTabs().Release();
    m_frame = nullptr;
    CSelectObjectView::Close();
    m_drawer.reset();
}

namespace {

int RunShipList(SSelectShipParams& params, int choose)
{
    // Returning before the push keeps PushScreen and PopScreen paired.
    if (!params.ships || params.count <= 0)
        return -1;
    g_displayManager.PushScreen(nullptr);
    int row = -1;
    {
        // The inner block destroys the picker before its screen is popped. Close also runs after a
        // failed Create, to clear what was half made.
        CSelectShipView picker;
        if (picker.Create(params, choose, 401))
            row = picker.Run();
        picker.Close();
    }
    g_displayManager.PopScreen();
    return row;
}

} // namespace

int SelectShip(SSelectShipParams& params) { return RunShipList(params, 1); }

void BrowseShips(SSelectShipParams& params) { RunShipList(params, 0); }

int SelectFleetShip(int firstTab, int skipFlagship)
{
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    int ships[kFleetShipPlaces];
    // Without a fleet the count is 0, and the list does not open.
    int count = fleet ? fleet->ListShipIndexes(ships, skipFlagship, 1) : 0;
    if (count == 0)
        return kNoShip;
    SSelectShipParams params;
    params.ships = ships;
    params.count = count;
    params.tab = firstTab;
    int row = SelectShip(params);
    // The row counts entries of `ships`, not places in the fleet, so it must be looked up here. A
    // closed list gives -1, which fails the range test and becomes kNoShip.
    return row >= 0 && row < count ? ships[row] : kNoShip;
}
