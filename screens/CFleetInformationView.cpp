/*
 * Shows one fleet on a modal card and lets the player open further panels from it.
 * ShowFleetInformation builds the card with Create, drives it with Run and takes it down with
 * Detach. While Run's modal loop lasts, button keys arrive in OnChildTrigger, which opens another
 * panel or ends the loop. The card keeps only the fleet's index, so Draw and OnChildTrigger look
 * the fleet up afresh.
 */
#include "screens/CFleetInformationView.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "game/CGameScreens.h"
#include "screens/CPersonInformationView.h"
#include "screens/CScreenSea.h"
#include "screens/CSelectShipView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/PadParts.h"
#include "world/CFleetElement.h"
#include "world/CPerson.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"

#include <cstdlib>

namespace {

constexpr const char* kCardArchive = "infobox2.tv4";
constexpr int kCardPicture = 30;
constexpr int kReportPicture = 31;
constexpr int kCommanderPicture = 68;
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr int kClosePicture = 1;

constexpr POINT kNameAt{18, 18};
constexpr POINT kAdmiralAt{18, 42};
constexpr POINT kFirstShipAt{18, 66};
constexpr int kShipLine = 24;
constexpr POINT kPurposeAt{148, 106};
constexpr POINT kMissionAt{148, 130};
constexpr POINT kTargetAt{196, 130};

constexpr RECT kCommanderRect{240, 72, 304, 88};
constexpr RECT kOrdersRect{240, 96, 304, 112};
constexpr RECT kShipsRect{160, 160, 224, 176};
constexpr RECT kCloseRect{256, 160, 304, 176};

// This month's three amounts, in this order down the panel.
constexpr POINT kSalesAt{76, 20};
constexpr POINT kExpensesAt{76, 44};
constexpr POINT kPurchasesAt{76, 68};
constexpr int kSlideStep = 8;
constexpr uint32_t kWhite = MakeColourRef(255, 255, 255);

// The ships the card lists: those still fighting.
int ListCardShips(const CFleet& fleet, int* out) { return fleet.ListShipIndexes(out, 0, 1); }

void WriteAt(CSurfaceTextArea& area, POINT at, const char* text)
{
    area.SetCursor(at.x, at.y);
    area.Write(text);
}

} // namespace

// ---- the report panel

int CProxyFleetReportSurfaceSprite::Create(int fleet, int centreX, int top, uint32_t layer)
{
    const CFleet* f = GetFleetElement()->GetFleet(fleet);
    const SProxyFleetReport* report = f ? f->GetProxyReport() : nullptr;
    std::unique_ptr<CSurface> picture = LoadPadPicture(kCardArchive, kReportPicture);
    // A fleet without a report is an ordinary case: the 0 makes the card go without a panel. The
    // surface takes the picture's size, so the picture has to be loaded first.
    if (!report || !picture || !CSurface::Create(SIZE{picture->GetWidth(), picture->GetHeight()}))
        return 0;
    RECT whole{0, 0, GetWidth(), GetHeight()};
    POINT origin{0, 0};
    BltFastFrom(picture->GetSurface(), 0, &origin, &whole);
    CSurfaceTextArea area(this);
    area.SetTextColour(kWhite);
    area.BeginDraw();
    // The third line, at kPurchasesAt, shows the report's investments field.
    const struct {
        POINT at;
        int32_t amount;
    } lines[] = {{kSalesAt, report->sales}, {kExpensesAt, report->expenses}, {kPurchasesAt, report->investments}};
    for (const auto& l : lines) {
        area.SetCursor(l.at.x, l.at.y);
        // Padded on the left to 16 bytes, so that the three amounts end in the same column.
        area.Printf("%16s", FormatFullWidthNumber(l.amount));
    }
    area.EndDraw();
    const int left = centreX - GetWidth() / 2;
    Show(RECT{left, top, left + GetWidth(), top + GetHeight()}, layer, nullptr);
    return 1;
}

void CProxyFleetReportSurfaceSprite::Remove()
{
    Hide();
    CSurface::Release();
}

// Moves the panel by dy pixels and runs the frames itself, so it returns only when the panel has
// arrived or the game quits.
void CProxyFleetReportSurfaceSprite::Slide(int dy)
{
    g_viewManager.SuspendInput(1);
    const int step = dy < 0 ? -kSlideStep : kSlideStep;
    for (int moved = 0; moved != dy && g_gameState != kGameQuit;) {
        // The last step is cut to what is left, so that moved lands exactly on dy and the != test
        // ends the loop. For dy = -20 the steps are -8, -8 and -4; a dy of 0 moves nothing.
        int d = std::abs(dy - moved) < kSlideStep ? dy - moved : step;
        const RECT& r = GetDestRect();
        MoveTo(POINT{r.left, r.top + d});
        moved += d;
        g_viewManager.RunFrame();
    }
    g_viewManager.SuspendInput(0);
}

// The panel starts level with the card's top, so after moving up by its own height its bottom edge
// rests there. SlideIn undoes exactly this move.
void CProxyFleetReportSurfaceSprite::SlideOut() { Slide(-GetHeight()); }
void CProxyFleetReportSurfaceSprite::SlideIn() { Slide(GetHeight()); }

// ---- the card

CFleetInformationView::~CFleetInformationView()
{
    DeleteChildren();
    if (m_report)
        m_report->Remove();
}

int CFleetInformationView::Create(int fleet, int allowOrders, const POINT* topLeft, uint32_t layer)
{
    CFleet* f = GetFleetElement()->GetFleet(fleet);
    if (!f)
        return 0;
    m_fleet = fleet;
    m_layer = layer;
    // Without a point the card is centred: on a 640 by 480 screen it goes to (152, 144).
    POINT at = topLeft ? *topLeft
                       : POINT{(g_displayManager.GetScreenWidth() - kWidth) / 2,
                               (g_displayManager.GetScreenHeight() - kHeight) / 2};
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + kWidth, at.y + kHeight}, -1, nullptr))
        return 0;
    // Kept with the card, since Draw paints the background again after the order menu.
    m_picture = LoadPadPicture(kCardArchive, kCardPicture);
    Draw();

    // A button that cannot be created is deleted here and the card goes without it; the others are
    // left to DeleteChildren.
    auto addPicture = [&](const RECT& rect, int key, const char* archive, int picture) {
        auto* button = new CStandardGraphicalButton;
        if (button->Create(layer, rect, key, this, archive, picture, -1, 0, 1))
            button->Show();
        else
            delete button;
    };
    auto addText = [&](const RECT& rect, int key, const char* label) {
        auto* button = new CSurfaceSpriteStringButton;
        if (button->Create(layer, rect, key, this, Cp949(label), 1))
            button->Show();
        else
            delete button;
    };
    if (f->GetCommander())
        addPicture(kCommanderRect, kCommanderKey, kCardArchive, kCommanderPicture);
    const int own = f->IsPlayerFleet(), force = f->IsPlayerForceFleet();
    // With orders allowed, a vassal's fleet gets the orders button, the player's own fleet the
    // ship list, and the other fleets of his force both.
    if (allowOrders && (force || f->IsPlayerVassalFleet())) {
        if (!own)
            addText(kOrdersRect, kOrdersKey, "명령 변경");
        if (force)
            addText(kShipsRect, kShipsKey, "배 정보");
    }
    addPicture(kCloseRect, kCloseKey, kButtonArchive, kClosePicture);

    auto report = std::make_unique<CProxyFleetReportSurfaceSprite>();
    // Handed over only on success, so a null m_report means there is no panel; Run, Detach and the
    // destructor test for that.
    if (report->Create(fleet, at.x + kWidth / 2, at.y, layer - 1))
        m_report = std::move(report);
    return 1;
}

void CFleetInformationView::Draw()
{
    CFleet* f = GetFleetElement()->GetFleet(m_fleet);
    if (!f)
        return;
    // The background goes down first and covers the old texts, so Draw can be called again on a
    // card already painted.
    PaintPadBackground(*this, m_picture.get());
    CSurfaceTextArea area(this);
    area.SetTextColour(kWhite);
    area.BeginDraw();
    WriteAt(area, kNameAt, f->GetName());
    if (const CPerson* admiral = f->GetCommander())
        WriteAt(area, kAdmiralAt, g_ringStringBuffer.Format(Cp949("%s제독"), admiral->GetFirstAndFamilyName()));
    int ships[kFleetShipPlaces];
    const int n = ListCardShips(*f, ships);
    // The line follows k, so a ship that is not found leaves a gap instead of moving the others
    // up. The third ship stands at y = 66 + 2 * 24 = 114.
    for (int k = 0; k < n; ++k)
        if (const CShip* ship = GetShipElement()->GetShip(ships[k]))
            WriteAt(area, POINT{kFirstShipAt.x, kFirstShipAt.y + kShipLine * k}, ship->GetName());
    WriteAt(area, kPurposeAt, Cp949("목적"));
    // The player's own fleet sails where he steers it: no mission line.
    if (!f->IsPlayerFleet()) {
        WriteAt(area, kMissionAt, f->GetMissionName());
        if (const CTown* target = GetTownElement()->GetTown(f->GetMissionTarget()))
            WriteAt(area, kTargetAt, target->GetName());
    }
    area.EndDraw();
    Invalidate();
}

void CFleetInformationView::Run()
{
    Show();
    if (m_report)
        m_report->SlideOut();
    RunModal(-1);
    if (m_report)
        m_report->SlideIn();
    Hide();
}

void CFleetInformationView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    CFleet* f = GetFleetElement()->GetFleet(m_fleet);
    switch (key) {
    case kCommanderKey:
        if (f && f->GetCommander())
            ShowPersonInformation(f->GetCommanderIndex(), 0, m_layer);
        break;
    case kShipsKey:
        if (f) {
            int ships[kFleetShipPlaces];
            SSelectShipParams params;
            params.ships = ships;
            params.count = ListCardShips(*f, ships);
            BrowseShips(params);
        }
        break;
    case kOrdersKey:
        GetScreenSea().RunFleetOrderMenu(m_fleet, 1);
        // The menu may have changed the mission and its target, so the card is painted again.
        Draw();
        break;
    // None of the card's buttons has key 1; it is ignored and the card stays open.
    case 1:
        break;
    default:
        EndModal(key);
        break;
    }
}

int CFleetInformationView::Detach()
{
    // The children go before the surface they stand on. Resetting m_report also leaves the
    // destructor nothing to remove later.
    DeleteChildren();
    if (m_report) {
        m_report->Remove();
        m_report.reset();
    }
    m_picture.reset();
    return CSurfaceSpriteView::Detach();
}

void ShowFleetInformation(int fleet, int allowOrders, const POINT* topLeft, uint32_t layer)
{
    CFleetInformationView card;
    if (card.Create(fleet, allowOrders, topLeft, layer))
        card.Run();
    // Runs after a failed Create too, so Detach must cope with a card that has no buttons, picture
    // or panel.
    card.Detach();
    WaitForInputRelease();
}
