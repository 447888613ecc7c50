/*
 * Charges for and runs a modal window with a town's market prices. ShowPriceInformation takes the
 * fee and creates the view; Create loads the pictures and calls Build, which lays out everything
 * that depends on the displayed town and ends in ShowGoodsKind for the grid. Child buttons report
 * back through OnChildTrigger by key, which either redraws the grid, rebuilds the window for the
 * other town, shows a message or ends the modal run. The prices are painted on the view's own
 * surface, while icons and buttons are child views that must be removed and deleted.
 */
#include "town/CPriceInformationView.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "town/TownPictures.h"
#include "town/TownPlaces.h"
#include "ui/CBalloon.h"
#include "ui/CPushButton.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/MessageFunctions.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"

#include <algorithm>

namespace {

constexpr const char* kWindowArchive = "TradeWin.tv4";
constexpr const char* kButtonArchive = "TButton.tv4";
constexpr int kBackgroundPicture = 2;
constexpr int kCellFrame = 6;
constexpr int kDemandPicture = 8;
constexpr int kFeeShort = 908;
// The description of goods g is message 148 + g, so these messages must stay in goods order.
constexpr int kFirstDescription = 148;
constexpr int kOwnTownFee = 0;
constexpr int kShareFee = 50;
constexpr int kFee = 200;
constexpr int kDemandShown = 20;
constexpr int kCellSize = 48;
constexpr COLORREF kWhite = MakeColourRef(255, 255, 255);
constexpr COLORREF kRed = MakeColourRef(255, 0, 0);
constexpr COLORREF kKey = MakeColourRef(255, 0, 255);
constexpr COLORREF kTipColour = MakeColourRef(0, 0, 0);
constexpr uint32_t kTipOrder = uint32_t(-4);
constexpr SIZE kCell{6, 12};
// The grid has four columns and three rows. kCellX is the left edge of an icon and kRowBottom its
// lower edge, with the two price lines below it.
constexpr int kCellX[4] = {184, 240, 296, 352};
constexpr int kRowBottom[3] = {112, 208, 304};

// Arrival cycles by goods kind: 0 monthly, 1 odd months, 2 even months,
// 3 every third month.
constexpr int kArrivalCycle[kGoodsKindCount] = {0, 0, 1, 1, 1, 0, 3, 2, 0, 2, 3, 1, 2, 3, 1, 2, 2, 0, 2};
constexpr const char* kArrivalNames[4] = {"매달 입하", "홀수 달 입하", "짝수 달 입하", "３，６，９，１２월 입하"};

const CTradingItem* Goods(int goods) { return GetTradingItemElement()->GetTradingItem(goods); }

// A goods of the grid: its icon, a button that tells its description, its
// name as the tooltip.
class CPriceGoodsView : public CSurfaceSpriteView, public CPushButton {
public:
    int Create(POINT at, int goods, CView* parent)
    {
        m_goods = goods;
        if (!CSurfaceSpriteView::Create(CPriceInformationView::kLayer + 1,
                                        RECT{at.x, at.y, at.x + kCellSize, at.y + kCellSize},
                                        CPriceInformationView::kGoodsKey + goods, parent))
            return 0;
        // The key colour is transparent, so the window shows through wherever the icon leaves the
        // cell unpainted.
        FillRect(nullptr, MakePixel(kKey));
        SetColourKey(MakePixel(kKey));
        // The caller owns the created icon, and it is freed once its pixels have been copied into
        // this view.
        std::unique_ptr<CSurface> icon(Goods(goods) ? Goods(goods)->CreateIcon48() : nullptr);
        if (icon) {
            const RECT whole{0, 0, kCellSize, kCellSize};
            Blit(icon.get(), &whole, nullptr);
        }
        Invalidate();
        return 1;
    }
    void OnHover(int on) override
    {
        CPushButton::OnHover(on);
        CBalloon& tip = g_screenEffect.GetBalloon();
        // The balloon is shared by the whole screen, so it has to be hidden when the pointer
        // leaves the icon.
        if (!on || !Goods(m_goods)) {
            tip.Hide();
            return;
        }
        const POINT at = GetScreenOrigin();
        tip.ShowObjectName(*Goods(m_goods), POINT{at.x, at.y + kCellSize}, 2, kTipColour, kTipOrder, nullptr);
    }

private:
    int m_goods = kNoGoods;
};

} // namespace

int GetPriceInformationFee(int town, int currentTown)
{
    // Tested before the share, so the current town is free in every case. A town that cannot be
    // found costs the full 200.
    if (town == currentTown)
        return kOwnTownFee;
    const CTown* t = GetTownElement()->GetTown(town);
    return t && t->GetPlayerShare() > 0 ? kShareFee : kFee;
}

const char* GetArrivalCycleName(int kind)
{
    // The kind picks a cycle and the cycle picks a name: kind 6 has cycle 3 and so gets the last
    // of the four.
    return kind >= 0 && kind < kGoodsKindCount ? Cp949(kArrivalNames[kArrivalCycle[kind]]) : nullptr;
}

int ListMarketGoodsOfKind(int kind, int out[kPriceCells])
{
    int n = 0;
    // The search stops at 12 hits, which is the size of both out and the grid; further goods of
    // the kind are left out.
    for (int g = 0; g < kTradingItemCount && n < kPriceCells; ++g)
        if (const CTradingItem* goods = Goods(g); goods && goods->GetKind() == kind && goods->IsOnMarket())
            out[n++] = g;
    return n;
}

CPriceInformationView::~CPriceInformationView() { DeleteChildren(); }

CView* CPriceInformationView::GetDefaultFocus()
{
    if (CView* close = FindChild(kCloseKey))
        return close;
    return CSurfaceSpriteView::GetDefaultFocus();
}

int CPriceInformationView::Create(int town, int kind, uint32_t layer, int key, CView* parent)
{
    // m_chosen stays the town the view was opened for, while m_displayed switches between it and
    // the town the player is in.
    m_chosen = m_displayed = town;
    m_toggle = 0;
    m_kind = kind;
    if (!CSurfaceSpriteView::Create(layer, RECT{0, 0, kWidth, kHeight}, key, parent))
        return 0;
    SetColourKey(MakePixel(kKey));
    // The top left pixel of each picture is taken as its transparent colour, so that corner must
    // hold background.
    if (m_background.LoadIndexedEntry(kWindowArchive, kBackgroundPicture, 0, 0))
        m_background.SetColourKey(uint32_t(m_background.ReadPixel(POINT{0, 0}, COLORREF(-1))));
    if (m_frame.LoadIndexedEntry(kWindowArchive, kCellFrame, 0, 0))
        m_frame.SetColourKey(uint32_t(m_frame.ReadPixel(POINT{0, 0}, COLORREF(-1))));
    // Build paints with both pictures, so they are loaded before it. It leaves the close button
    // alone, which is why that one is made here, once.
    Build();
    auto* close = new CStandardGraphicalButton;
    if (!close->Create(layer + 2, RECT{352, 352, 400, 368}, kCloseKey, this, "infobox.tv4", 1, -1, 0, 1)) {
        delete close;
        return 0;
    }
    close->Show();
    g_screenEffect.GetBalloon().HideAndPush();
    // Set only after the push, so when Create fails earlier, Detach has nothing to pop.
    m_balloonPushed = 1;
    return 1;
}

int CPriceInformationView::Detach()
{
    if (m_balloonPushed)
        g_screenEffect.GetBalloon().HideAndPop();
    // Cleared so that a second Detach cannot pop a balloon state that this view did not push.
    m_balloonPushed = 0;
    return CSurfaceSpriteView::Detach();
}

void CPriceInformationView::Build()
{
    // Build runs again each time the displayed town changes. The demand buttons belong to the
    // former town, so they go first, and the pointers are cleared because a slot may stay unused
    // this time.
    for (CView*& button : m_demandButtons) {
        if (button) {
            RemoveChild(button);
            delete button;
        }
        button = nullptr;
    }
    if (m_locationButton) {
        RemoveChild(m_locationButton);
        delete m_locationButton;
        m_locationButton = nullptr;
    }
    FillRect(nullptr, MakePixel(kKey));
    if (m_background.GetWidth()) {
        const RECT whole{0, 0, kWidth, kHeight};
        Blit(&m_background, &whole, nullptr);
    }
    const CTown* town = GetTownElement()->GetTown(m_displayed);

    // The displayed town's panel at the screen's right edge.
    const int screenWidth = g_displayManager.GetScreenWidth();
    if (m_panel) {
        RemoveChild(m_panel);
        delete m_panel;
    }
    m_panel = new CSurfaceSpriteView;
    if (m_panel->Create(kLayer, RECT{screenWidth - kTownPanelWidth, 0, screenWidth, kTownPanelHeight}, -1, this)) {
        // The panel keeps its place on the screen wherever the view lies.
        DrawTownInformation(m_panel, town, 1, 0);
        m_panel->Invalidate();
        m_panel->Show();
    } else {
        delete m_panel;
        m_panel = nullptr;
    }

    CSurfaceTextArea area(this);
    area.BeginDraw();
    area.SetFontSize(&kCell);
    area.SetTextColour(kWhite);
    const RECT title{156, 16, 379, 32};
    area.SetRect(&title);
    area.Home();
    area.WriteCentredLine(g_ringStringBuffer.Format(Cp949("%s 시세 정보"), town ? town->GetName() : ""));
    area.ResetArea();
    area.EndDraw();
    for (int k = 0; k < kGoodsKindCount; ++k) {
        // The buttons for the kinds survive a rebuild and only get new text in the loop below. One
        // whose creation failed is tried again at the next Build.
        if (FindChild(k))
            continue;
        auto* button = new CSurfaceSpriteStringButton;
        const char* label = g_ringStringBuffer.Format("%s %3d", GetGoodsKindColumnName(k), town ? town->GetPriceRate(k) : 100);
        if (!button->Create(kLayer + 2, RECT{16, 64 + 16 * k, 112, 80 + 16 * k}, k, this, label, 1)) {
            delete button;
            continue;
        }
        button->Show();
    }
    // The rates follow the displayed town.
    for (int k = 0; k < kGoodsKindCount; ++k)
        if (auto* button = dynamic_cast<CSurfaceSpriteStringButton*>(FindChild(k)))
            button->SetText(g_ringStringBuffer.Format("%s %3d", GetGoodsKindColumnName(k), town ? town->GetPriceRate(k) : 100));

    int made = 0, previous = kNoGoods;
    for (int j = 0; town && j < kTownDemandPairs; ++j) {
        const int goods = town->GetDemandEntry(j)->goods;
        if (goods == kNoGoods || goods == previous)
            continue;
        previous = goods;
        // The position follows the buttons made, but the key follows the demand entry. If entry 0
        // is empty, the button for entry 1 stands at x 16 and still has key 20, so its trigger
        // reads the right entry.
        const int x = made == 0 ? 16 : 72;
        auto* button = new CStandardGraphicalButton;
        if (button->Create(kLayer + 2, RECT{x, 16, x + 40, 32}, kDemandKey + j, this, kButtonArchive, kDemandPicture, -1,
                           0, 1)) {
            button->Show();
            m_demandButtons[made++] = button;
        } else {
            delete button;
        }
    }
    // Must follow the background blit above, which has painted over the whole grid.
    ShowGoodsKind(m_kind);
    // When the view was opened for the player's own town there is no second town to switch to, so
    // no button is made.
    if (GetCurrentTownIndex() != m_chosen) {
        auto* button = new CSurfaceSpriteStringButton;
        if (button->Create(kLayer + 2, RECT{288, 352, 336, 368}, kLocationKey, this,
                           Cp949(m_toggle ? "뒤로" : "현재지"), 1)) {
            button->Show();
            m_locationButton = button;
        } else {
            delete button;
        }
    }
    Invalidate();
}

void CPriceInformationView::RemoveCells()
{
    for (CView*& cell : m_cells) {
        if (cell) {
            RemoveChild(cell);
            delete cell;
        }
        cell = nullptr;
    }
}

void CPriceInformationView::ShowGoodsKind(int kind)
{
    // A kind out of range leaves the present grid untouched.
    if (kind < 0 || kind >= kGoodsKindCount)
        return;
    RemoveCells();
    const RECT area{128, 40, 400, 336};
    // Removing the cells does not erase the old frames, prices and labels, which are painted on
    // this view, so the background is copied back over that area.
    if (m_background.GetWidth())
        Blit(&m_background, &area, &area);
    int goods[kPriceCells];
    const int count = ListMarketGoodsOfKind(kind, goods);
    for (int k = 0; k < count; ++k) {
        // Cell 5 is column 1 of row 1, so x is 240 and y is 208. Its icon starts at (240, 160) and
        // its frame 3 pixels further out, at (237, 157).
        const int x = kCellX[k % 4], y = kRowBottom[k / 4];
        if (m_frame.GetWidth()) {
            const RECT dst{x - 3, y - 51, x - 3 + m_frame.GetWidth(), y - 51 + m_frame.GetHeight()};
            Blit(&m_frame, &dst, nullptr);
        }
        auto* cell = new CPriceGoodsView;
        // A cell that cannot be made leaves its place without prices and its pointer null; the
        // cells after it keep their positions, since k still counts it.
        if (!cell->Create(POINT{x, y - 48}, goods[k], this)) {
            delete cell;
            continue;
        }
        cell->Show();
        m_cells[k] = cell;
        DrawGoodsPrices(goods[k], k);
    }
    CSurfaceTextArea text(this);
    text.BeginDraw();
    text.SetFontSize(&kCell);
    text.SetTextColour(kWhite);
    text.SetCursor(196, 42);
    text.Printf("%s", GetGoodsKindColumnName(kind));
    text.SetCursor(252, 42);
    text.Printf("%s", GetArrivalCycleName(kind));
    // An empty kind still gets one row of labels. The 96 pixel step below is the distance between
    // the rows in kRowBottom.
    const int rows = count <= 4 ? 1 : count <= 8 ? 2 : 3;
    for (int r = 0; r < rows; ++r) {
        text.SetCursor(128, 115 + 96 * r);
        text.Printf("%s", Cp949("판매가"));
        text.SetCursor(128, 131 + 96 * r);
        text.Printf("%s", Cp949("구입가"));
    }
    text.EndDraw();
    Invalidate();
}

void CPriceInformationView::GetCellPrices(int goods, int* selling, int* buying) const
{
    const CTown* town = GetTownElement()->GetTown(m_displayed);
    *selling = -1;
    *buying = 0;
    if (!town)
        return;
    // Where the town sells the goods, both prices use the grade of that slot. Otherwise the
    // selling price stays -1, and only the town's buying price is worked out.
    const int slot = FindSellingSlot(m_displayed, goods);
    if (slot != kNoProductSlot) {
        const int grade = town->GetProductGrade(slot);
        *selling = town->GetPrice(goods, grade);
        *buying = GetSalePrice(m_displayed, goods, grade);
    } else {
        *buying = town->GetCulturePrice(goods, 5);
    }
}

void CPriceInformationView::DrawGoodsPrices(int goods, int cell)
{
    const CTown* town = GetTownElement()->GetTown(m_displayed);
    if (!town || cell < 0 || cell >= kPriceCells)
        return;
    // This is the frame corner used in ShowGoodsKind, so the offsets there and here must change
    // together. For cell 5 it is (237, 157), which puts the selling price at y 211 to 223 and the
    // buying price at 226 to 238.
    const int x = kCellX[cell % 4] - 3, y = kRowBottom[cell / 4] - 51;
    // Demand of 20 or more turns the prices red, but the dash for a missing selling price stays
    // white.
    const COLORREF colour = town->GetDemand(goods) >= kDemandShown ? kRed : kWhite;
    int selling = 0, buying = 0;
    GetCellPrices(goods, &selling, &buying);
    const RECT upper{x + 3, y + 54, x + 51, y + 66}, lower{x + 3, y + 69, x + 51, y + 81};
    CSurfaceTextArea area(this);
    area.BeginDraw();
    area.SetFontSize(&kCell);
    area.SetRect(&upper);
    area.SetTextColour(selling < 0 ? kWhite : colour);
    area.Home();
    area.WriteCentredLine(selling < 0 ? Cp949("－") : g_ringStringBuffer.Format("%d", selling));
    area.SetRect(&lower);
    area.SetTextColour(colour);
    area.Home();
    area.WriteCentredLine(g_ringStringBuffer.Format("%d", buying));
    area.ResetArea();
    area.EndDraw();
}

void CPriceInformationView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    // Kind buttons use the kind itself as their key, so the other keys start at 19. Goods have
    // keys 22 to 126, which leaves room for goods 0 to 104 before the location button at 127.
    if (key >= 0 && key < kGoodsKindCount) {
        m_kind = key;
        ShowGoodsKind(key);
    } else if (key == kDemandKey || key == kDemandKey + 1) {
        // The demanded goods' kind is shown; the kind remembered stays.
        const CTown* town = GetTownElement()->GetTown(m_displayed);
        const STownDemand* pair = town ? town->GetDemandEntry(key - kDemandKey) : nullptr;
        if (pair && Goods(pair->goods))
            ShowGoodsKind(Goods(pair->goods)->GetKind());
    } else if (key == kCloseKey) {
        EndModal(key);
    } else if (key >= kGoodsKey && key < kLocationKey) {
        ShowMessageById(kFirstDescription + key - kGoodsKey);
    } else if (key == kLocationKey) {
        // Both fields change before Build, which reads them for the button's label and the town.
        // The grid then returns to m_kind, even if a demand button had brought up another kind.
        m_toggle = !m_toggle;
        m_displayed = m_toggle ? GetCurrentTownIndex() : m_chosen;
        Build();
    } else {
        CSurfaceSpriteView::OnChildTrigger(child, key, trigger);
    }
}

int ShowPriceInformation(int town, const CPerson* speaker)
{
    const int fee = GetPriceInformationFee(town, GetCurrentTownIndex());
    // Gold equal to the fee is enough, and a refusal costs nothing.
    if (GetPlayerGold() < fee) {
        ShowSpeakerMessageById(speaker, kFeeShort);
        return 0;
    }
    ChangePlayerGold(-fee);
    CPriceInformationView view;
    if (!view.Create(town, 0, CPriceInformationView::kLayer, -1, nullptr))
        return 1;
    view.Show();
    view.RunModal(CPriceInformationView::kCloseKey);
    // The view lives on the stack, so it is taken off the screen before it goes out of scope.
    // Detach also restores the balloon state that Create pushed.
    view.Hide();
    view.DeleteChildren();
    view.Detach();
    return 1;
}
