/*
 * Draws the market's trading window and turns clicks on it into moves on a private copy of the
 * deal, inherited through CTrade. Create makes one child view per ship, load and product, whose
 * key tells what it stands for, and draws the first picture. A click reaches OnChildTrigger, which
 * picks the ship or calls a deal move; the move changes the copied figures and Redraw then paints
 * the whole window from them. No drawing function keeps figures of its own, so the deal must
 * already be loaded when the window is created. The chosen ship, m_place, and the display mode,
 * m_mode, are shared by the drawing, the tips and the moves.
 */
#include "town/CTradingView.h"

#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "ui/CBalloon.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CViewManager.h"
#include "ui/MessageFunctions.h"
#include "town/TownPlaces.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/Hero.h"

#include <algorithm>

namespace {

// The enum values are entry numbers in the window archive and also indexes into m_pictures, so a
// new picture must fit that array of six.
constexpr const char* kWindowArchive = "TradeWin.tv4";
constexpr const char* kButtonArchive = "TButton.tv4";
enum WindowPicture : int { kBackground = 0, kSlotFrame = 3, kProductMark = 4, kShipFrame = 5 };
// An entry picture is 48 pixels square and entries stand 56 apart, so entry 2 of a row starting at
// 16 begins at 128.
constexpr int kEntrySize = 48;
constexpr int kStep = 56;

constexpr COLORREF kWhite = MakeColourRef(255, 255, 255);
constexpr COLORREF kYellow = MakeColourRef(255, 255, 0);
constexpr COLORREF kBoughtColour = MakeColourRef(128, 128, 255);
constexpr COLORREF kPaidColour = MakeColourRef(128, 192, 255);
// Both the window and its entries are cleared to this colour and have it set as their colour key,
// so whatever is not painted over stays transparent.
constexpr COLORREF kKey = MakeColourRef(255, 0, 255);
constexpr COLORREF kSelection = MakeColourRef(0, 255, 0);
constexpr COLORREF kTipColour = MakeColourRef(0, 0, 0);
// As an unsigned number this is 4294967292, which leaves just three higher values.
constexpr uint32_t kTipOrder = uint32_t(-4);
constexpr int kTipSide = 2;
constexpr SIZE kCell{6, 12};

constexpr int kResetQuestion = 893;
constexpr int kResetDone = 894;
constexpr int kResetKept = 895;

const CTradingItem* Goods(int goods) { return GetTradingItemElement()->GetTradingItem(goods); }
int IsFashionTop(int goods, int grade) { return grade == 1 && goods == GetTradingItemElement()->GetGoodsInFashion(); }
// Grade 1 of the goods in fashion shows a star in place of its grade; grade 2 of the same goods
// still shows the number.
const char* GradeText(int goods, int grade)
{
    return IsFashionTop(goods, grade) ? Cp949("★") : g_ringStringBuffer.Format(Cp949("%s등급"), FormatFullWidthNumber(grade));
}
} // namespace

// ---- the entries

int CTradeEntryView::Create(POINT at, int key, CView* parent)
{
    // The layer is 23, one more than the kLayer that RunTradingWindow gives the window itself.
    if (!CSurfaceSpriteView::Create(CTradingView::kLayer + 1, RECT{at.x, at.y, at.x + kEntrySize, at.y + kEntrySize},
                                    key, parent))
        return 0;
    SetColourKey(MakePixel(kKey));
    SetPicture(nullptr);
    return 1;
}

void CTradeEntryView::SetPicture(CSurfaceBase* picture)
{
    // Clearing first removes the previous picture, which would otherwise show through the
    // transparent parts of the new one. With a null picture the clearing is all that happens and
    // the entry turns fully transparent.
    FillRect(nullptr, MakePixel(kKey));
    if (picture) {
        RECT whole{0, 0, kEntrySize, kEntrySize};
        Blit(picture, &whole, nullptr);
    }
    CModelFlatSprite::Invalidate();
}

// Ships, keys 0-4, take the ordinary button path. The other entries skip it and call the parent's
// OnChildTrigger directly, so the deal has already moved and been redrawn when this returns. A
// null point is passed on as state 1 at position 0,0.
void CTradeEntryView::Press(const POINT* point)
{
    if (GetKey() < CTradingView::kCargoKey) {
        CButton::Press(point);
        return;
    }
    if (CView* parent = GetParent())
        parent->OnChildTrigger(this, GetKey(), STriggerState(point ? 0 : 1, kSoundNone, point ? *point : POINT{0, 0}));
}

void CTradeEntryView::OnHover(int on)
{
    CButton::OnHover(on);
    CBalloon& tip = g_screenEffect.GetBalloon();
    // Leaving the entry and entering one without a tip both give null, so either way an older tip
    // is taken down.
    const char* text = on ? m_window.GetTip(GetKey()) : nullptr;
    if (!text) {
        tip.Hide();
        return;
    }
    POINT at = GetScreenOrigin();
    tip.ShowText(text, POINT{at.x, at.y + kEntrySize}, kTipSide, kTipColour, kTipOrder, nullptr);
}

// ---- the window

CTradingView::~CTradingView() { DeleteChildren(); }

CView* CTradingView::GetDefaultFocus()
{
    if (CView* cancel = FindChild(kCancelKey))
        return cancel;
    return CSurfaceSpriteView::GetDefaultFocus();
}

// Null for a key outside 0-19 and also for a place without a view, such as a missing ship or an
// unused product place; callers must check.
CTradeEntryView* CTradingView::Entry(int key) const { return key >= 0 && key < 20 ? m_entries[key] : nullptr; }

int CTradingView::Create(int town, uint32_t layer, POINT topLeft, int key, CView* parent)
{
    // The town comes first because the sale prices and tips below are worked out for it.
    SetTown(town);
    if (!CSurfaceSpriteView::Create(layer, RECT{topLeft.x, topLeft.y, topLeft.x + kWidth, topLeft.y + kHeight}, key,
                                    parent))
        return 0;
    // Set while the pushed balloon waits to be popped. Create pops it at its end and clears the
    // flag, so Detach pops only if that has not happened, and the pushes and pops stay paired.
    m_balloonPushed = 1;
    g_screenEffect.GetBalloon().HideAndPush();
    for (int picture : {kBackground, kSlotFrame, kProductMark, kShipFrame})
        if (m_pictures[picture].LoadIndexedEntry(kWindowArchive, picture, 0, 0))
            m_pictures[picture].SetColourKey(uint32_t(m_pictures[picture].ReadPixel(POINT{0, 0}, COLORREF(-1))));
    SetColourKey(MakePixel(kKey));

    // The entries: ships, cargo and sold loads, products.
    int n = 0;
    // The position counts only the ships found while the key keeps the fleet place: with ships at
    // places 0 and 2, the second stands at x 72 but has key 2. Redraw counts in the same way,
    // which keeps the frames under the views.
    for (int place = 0; place < kFleetShipPlaces; ++place) {
        CShip* ship = GetFleetShip(place);
        if (!ship)
            continue;
        auto* view = new CTradeButtonEntryView(*this);
        if (!view->Create(POINT{16 + kStep * n, 16}, kShipKey + place, this)) {
            delete view;
            return 0;
        }
        // SetPicture copies the pixels into the view, so the ship's picture can be released at the
        // end of the loop step.
        std::unique_ptr<CSurface> picture(ship->CreatePicture());
        view->SetPicture(picture.get());
        view->Show();
        m_entries[kShipKey + place] = view;
        ++n;
    }
    // All ten load views are made whatever the cargo, and are not shown yet. The panels use them
    // without a null check and show those that hold a load.
    for (int i = 0; i < kDealSlots; ++i) {
        auto* cargo = new CTradeButtonEntryView(*this);
        auto* sold = new CTradeButtonEntryView(*this);
        if (!cargo->Create(POINT{16 + kStep * i, 104}, kCargoKey + i, this) ||
            !sold->Create(POINT{304 + kStep * i, 104}, kSoldKey + i, this)) {
            delete cargo;
            delete sold;
            return 0;
        }
        m_entries[kCargoKey + i] = cargo;
        m_entries[kSoldKey + i] = sold;
    }
    // The list is packed, so j is a place in the window and not the town's product slot. Places
    // without goods get no view, and their m_entries stay null.
    for (int j = 0; j < kProductSlots; ++j) {
        const SDealEntry& e = GetEntry(j);
        if (e.goods == kNoGoods)
            continue;
        auto* view = new CSpecialProductView(*this);
        if (!view->Create(POINT{16 + kStep * j, 224}, kProductKey + j, this)) {
            delete view;
            return 0;
        }
        m_entries[kProductKey + j] = view;
        view->Show();
    }

    struct SButton {
        int picture, key;
        RECT rect;
    };
    // Each row gives the picture number in the button archive, the key the button reports and its
    // rectangle in the window.
    const SButton buttons[] = {{0, kSellAllKey, {192, 80, 288, 96}},
                               {1, kResetKey, {512, 240, 576, 256}},
                               {2, kSettleKey, {512, 264, 576, 280}},
                               {3, kCancelKey, {512, 288, 576, 304}},
                               {9, kModeKey, {512, 216, 576, 232}}};
    for (const SButton& b : buttons) {
        // The mode button exists only with a posted accountant. Without one m_modeButton stays
        // null and m_mode stays 0, so loads show their grades.
        if (b.key == kModeKey && !GetAccountant())
            continue;
        auto* button = new CStandardGraphicalButton;
        if (!button->Create(layer + 2, b.rect, b.key, this, kButtonArchive, b.picture, -1, 0, 1)) {
            delete button;
            return 0;
        }
        if (b.key == kModeKey)
            m_modeButton = button;
        button->Show();
    }
    m_mode = 0;
    // Drawing has to wait until the entries exist, since the cargo and sold panels reach for all
    // ten load views at once.
    Redraw();
    g_screenEffect.GetBalloon().HideAndPop();
    m_balloonPushed = 0;
    return 1;
}

int CTradingView::Detach()
{
    if (m_balloonPushed)
        g_screenEffect.GetBalloon().HideAndPop();
    m_balloonPushed = 0;
    g_screenEffect.GetBalloon().Hide();
    return CSurfaceSpriteView::Detach();
}

void CTradingView::DrawFrame(int picture, POINT at)
{
    // A width of 0 means that the picture did not load; its frame is then left out and the window
    // still works.
    if (!m_pictures[picture].GetWidth())
        return;
    RECT dst{at.x, at.y, at.x + m_pictures[picture].GetWidth(), at.y + m_pictures[picture].GetHeight()};
    Blit(&m_pictures[picture], &dst, nullptr);
}

// Takes the same rectangle from the background picture, which is drawn at 0,0, so the patch joins
// its surroundings without a seam. Text drawn over it later does not mix with the old text.
void CTradingView::ClearToBackground(const RECT& r)
{
    if (m_pictures[kBackground].GetWidth())
        Blit(&m_pictures[kBackground], &r, &r);
    else
        FillRect(&r, MakePixel(kKey));
}

// Writes one of the two text lines below an entry's picture. The black fill wipes the old text.
// For a frame at 13,101 the upper line covers 16,155 to 64,168 and the lower one 16,171 to 64,183;
// the width of 48 holds eight cells of 6 pixels.
void CTradingView::DrawLine(POINT frame, int lower, const char* text, COLORREF colour)
{
    const RECT line = lower ? RECT{frame.x + 3, frame.y + 70, frame.x + 51, frame.y + 82}
                            : RECT{frame.x + 3, frame.y + 54, frame.x + 51, frame.y + 67};
    FillRect(&line, MakePixel(MakeColourRef(0, 0, 0)));
    CSurfaceTextArea area(this);
    area.BeginDraw();
    area.SetFontSize(&kCell);
    area.SetRect(&line);
    area.SetTextColour(colour);
    area.Home();
    area.WriteCentredLine(text);
    area.EndDraw();
}

// A load bought in this deal shows its grade in blue over the price paid, in either mode. Other
// loads show the market's price below, and above it the grade in mode 0 or the price paid in mode
// 1. A load carried in at 120 that sells for 200 reads 120 over 200 in mode 1; one with price 0
// shows the word for a prize instead of 0.
void CTradingView::DrawLoadLines(POINT frame, int goods, int grade, int sale, int bought, int pricePaid)
{
    if (bought) {
        DrawLine(frame, 0, GradeText(goods, grade), kBoughtColour);
        DrawLine(frame, 1, g_ringStringBuffer.Format("%d", pricePaid), kWhite);
        return;
    }
    if (m_mode == 1)
        DrawLine(frame, 0, pricePaid ? g_ringStringBuffer.Format("%d", pricePaid) : Cp949("전리품"), kPaidColour);
    else
        DrawLine(frame, 0, GradeText(goods, grade), kWhite);
    DrawLine(frame, 1, g_ringStringBuffer.Format("%d", sale), kWhite);
}

// Repaints from the bottom up: key colour, background, frames, labels, then the panels and totals.
// The background wipes everything drawn before, so the order cannot be changed.
int CTradingView::Redraw()
{
    FillRect(nullptr, MakePixel(kKey));
    DrawFrame(kBackground, POINT{0, 0});
    int n = 0;
    for (int place = 0; place < kFleetShipPlaces; ++place)
        if (GetFleetShip(place)) {
            const int x = 16 + kStep * n++;
            DrawFrame(kShipFrame, POINT{x - 3, 13});
            if (place == m_place) {
                // A border one pixel wide just outside the picture, made of four thin rectangles.
                // For a ship at x 16 it runs from 15,15 to 65,65, so the ship's view does not
                // cover it.
                const RECT r{x - 1, 15, x + kEntrySize + 1, 16 + kEntrySize + 1};
                for (const RECT& edge : {RECT{r.left, r.top, r.right, r.top + 1}, RECT{r.left, r.bottom - 1, r.right, r.bottom},
                                         RECT{r.left, r.top, r.left + 1, r.bottom}, RECT{r.right - 1, r.top, r.right, r.bottom}})
                    FillRect(&edge, MakePixel(kSelection));
            }
        }
    for (int i = 0; i < kDealSlots; ++i)
        DrawFrame(kSlotFrame, POINT{301 + kStep * i, 101});
    CSurfaceTextArea area(this);
    area.BeginDraw();
    area.SetFontSize(&kCell);
    area.SetTextColour(kWhite);
    const struct {
        POINT at;
        const char* text;
    } labels[] = {{{310, 82}, "매각품"}, {{22, 202}, "특산품"}, {{352, 257}, "총수입"}, {{352, 273}, "총지출"},
                  {{352, 290}, "잔  금"}};
    for (const auto& l : labels) {
        area.SetCursor(l.at.x, l.at.y);
        area.Printf("%s", Cp949(l.text));
    }
    area.EndDraw();
    for (int j = 0; j < kProductSlots; ++j)
        if (GetEntry(j).goods != kNoGoods)
            DrawProduct(j);
    DrawCargoPanel();
    DrawSoldPanel();
    DrawTotals();
    Invalidate();
    return 1;
}

void CTradingView::DrawCargoPanel()
{
    // Hiding all five first means that a slot emptied by the last move, or one of the previously
    // chosen ship, can no longer be clicked; only slots with a load are shown again below.
    for (int i = 0; i < kDealSlots; ++i)
        m_entries[kCargoKey + i]->Hide();
    // Before a ship is chosen m_place is 6, which is no fleet place, so nothing more is drawn.
    CShip* ship = GetFleetShip(m_place);
    if (!ship)
        return;
    ClearToBackground(RECT{16, 80, 176, 96});
    {
        CSurfaceTextArea area(this);
        area.BeginDraw();
        area.SetFontSize(&kCell);
        area.SetTextColour(kWhite);
        area.SetCursor(22, 82);
        area.Printf(Cp949("%s호"), ship->GetName());
        area.EndDraw();
    }
    const int holds = CountHolds(m_place);
    for (int i = 0; i < kDealSlots; ++i) {
        const POINT frame{13 + kStep * i, 101};
        // Slots beyond the ship's holds get neither frame nor dashes: with three holds, frames
        // stand at x 13, 69 and 125 and the rest stays background. A hold that is merely empty
        // shows dashes.
        if (i >= holds)
            continue;
        DrawFrame(kSlotFrame, frame);
        const SDealCargo& c = GetCargo(m_place, i);
        if (c.goods == kNoGoods) {
            DrawLine(frame, 0, Cp949("－"), kWhite);
            DrawLine(frame, 1, Cp949("－"), kWhite);
            continue;
        }
        CTradeEntryView* view = m_entries[kCargoKey + i];
        std::unique_ptr<CSurface> icon(Goods(c.goods) ? Goods(c.goods)->CreateIcon48() : nullptr);
        view->SetPicture(icon.get());
        view->Show();
        // The sale price is asked for anew at each drawing, while c.price is what the load cost.
        DrawLoadLines(frame, c.goods, c.grade, GetSalePrice(GetTownIndex(), c.goods, c.grade), c.bought, c.price);
    }
}

// The five frames come from Redraw and do not depend on the number of holds; this adds the lines
// and icons once a ship is chosen.
void CTradingView::DrawSoldPanel()
{
    for (int i = 0; i < kDealSlots; ++i)
        m_entries[kSoldKey + i]->Hide();
    if (!GetFleetShip(m_place))
        return;
    for (int i = 0; i < kDealSlots; ++i) {
        const POINT frame{301 + kStep * i, 101};
        const SDealSold& s = GetSold(m_place, i);
        if (s.goods == kNoGoods) {
            DrawLine(frame, 0, Cp949("－"), kWhite);
            DrawLine(frame, 1, Cp949("－"), kWhite);
            continue;
        }
        CTradeEntryView* view = m_entries[kSoldKey + i];
        std::unique_ptr<CSurface> icon(Goods(s.goods) ? Goods(s.goods)->CreateIcon48() : nullptr);
        view->SetPicture(icon.get());
        view->Show();
        // Bought is passed as 0 because a sold load keeps no such mark, so it follows the display
        // mode even if it was bought in this deal.
        DrawLoadLines(frame, s.goods, s.grade, GetSalePrice(GetTownIndex(), s.goods, s.grade), 0, s.price);
    }
}

// The place j gives the position and the view, while e.slot gives the price and the extra mode. If
// the town offers only slots 1 and 3, they stand at places 0 and 1 but still read products 1 and
// 3.
void CTradingView::DrawProduct(int j)
{
    const SDealEntry& e = GetEntry(j);
    CTradeEntryView* view = Entry(kProductKey + j);
    if (e.goods == kNoGoods || !view)
        return;
    // Yellow marks a slot in extra mode, on both the price and the number of loads left.
    const COLORREF colour = IsExtraMode(e.slot) ? kYellow : kWhite;
    const int x = 16 + kStep * j;
    const POINT frame{x - 3, 221};
    DrawFrame(kSlotFrame, frame);
    DrawLine(frame, 0, GradeText(e.goods, e.grade), kWhite);
    DrawLine(frame, 1, g_ringStringBuffer.Format("%6d", int(GetProduct(e.slot).price)), colour);
    // The icon carries the loads left in a black box over the product mark.
    CSurface icon;
    std::unique_ptr<CSurface> goods(Goods(e.goods) ? Goods(e.goods)->CreateIcon48() : nullptr);
    // The icon is put together on a surface of its own and handed over in one piece, because the
    // view shows its own copy and not what is drawn on the window beneath it.
    if (!icon.Create(SIZE{kEntrySize, kEntrySize}))
        return;
    icon.FillRect(nullptr, icon.MakePixel(kKey));
    const RECT whole{0, 0, kEntrySize, kEntrySize};
    if (goods)
        icon.Blit(goods.get(), &whole, nullptr);
    if (m_pictures[kProductMark].GetWidth()) {
        const RECT mark{26, 28, 26 + m_pictures[kProductMark].GetWidth(), 28 + m_pictures[kProductMark].GetHeight()};
        icon.Blit(&m_pictures[kProductMark], &mark, nullptr);
    }
    const RECT box{28, 30, 46, 46};
    icon.FillRect(&box, icon.MakePixel(MakeColourRef(0, 0, 0)));
    CSurfaceTextArea area(&icon);
    area.BeginDraw();
    area.SetFontSize(&kCell);
    area.SetTextColour(colour);
    area.SetCursor(32, 34);
    area.Printf("%2d", int(e.remaining));
    area.EndDraw();
    view->SetPicture(&icon);
}

void CTradingView::DrawTotals()
{
    ClearToBackground(RECT{408, 256, 528, 304});
    CSurfaceTextArea area(this);
    area.BeginDraw();
    area.SetFontSize(&kCell);
    area.SetTextColour(kWhite);
    area.SetCursor(416, 257);
    area.Printf("%8d", int(GetIncome()));
    area.SetCursor(416, 273);
    area.Printf("%8d", int(GetExpense()));
    area.SetCursor(416, 290);
    // The sum is made in 64 bits so that an expense above gold and income gives a negative number
    // instead of wrapping round. Gold 1000, income 200 and expense 500 show 700.
    area.Printf("%8d", int(GetPlayerGold() + int64_t(GetIncome()) - int64_t(GetExpense())));
    area.EndDraw();
}

// Picks the text by key range, with the same borders as OnChildTrigger. A goods tip gives the
// name, the kind and the town's price rate for that kind, so two goods of one kind show the same
// rate.
const char* CTradingView::GetTip(int key) const
{
    const CTown* town = GetTown();
    auto goodsTip = [town](int goods) -> const char* {
        const CTradingItem* g = Goods(goods);
        if (!g || !town)
            return nullptr;
        return g_ringStringBuffer.Format(Cp949("%s\n%s    %3d％"), g->GetName(), GetGoodsKindName(g->GetKind()),
                                         town->GetPriceRate(g->GetKind()));
    };
    if (key >= kShipKey && key < kCargoKey) {
        // The key serves directly as the fleet place, which holds only while kShipKey is 0.
        const CShip* ship = GetFleetShip(key);
        const CShipType* type = ship ? ship->GetShipType() : nullptr;
        return ship ? g_ringStringBuffer.Format(Cp949("%s호\n%s"), ship->GetName(), type ? type->GetName() : "") : nullptr;
    }
    if (key >= kCargoKey && key < kSoldKey)
        return m_place == kNoDealPlace ? nullptr : goodsTip(GetCargo(m_place, key - kCargoKey).goods);
    if (key >= kSoldKey && key < kProductKey)
        return m_place == kNoDealPlace ? nullptr : goodsTip(GetSold(m_place, key - kSoldKey).goods);
    if (key >= kProductKey && key < kProductKey + kProductSlots)
        return goodsTip(GetEntry(key - kProductKey).goods);
    return nullptr;
}

// Puts the deal back but keeps the chosen ship and the display mode. A closing window skips the
// redraw.
void CTradingView::Reset(int closing)
{
    ResetDeal();
    if (!closing)
        Redraw();
}

void CTradingView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    if (key >= kShipKey && key < kCargoKey) {
        // Choosing a ship leaves the deal alone; it only decides which cargo is shown and which
        // ship the next moves work on. Until then Act ignores every move.
        m_place = key;
        Redraw();
    } else if (key >= kCargoKey && key < kSoldKey) {
        Sell(key - kCargoKey);
    } else if (key >= kSoldKey && key < kProductKey) {
        ReturnSold(key - kSoldKey);
    } else if (key >= kProductKey && key < kProductKey + kProductSlots) {
        Buy(key - kProductKey);
    } else if (key == kModeKey) {
        m_mode = 1 - m_mode;
        if (m_modeButton) {
            // The picture is loaded into a member and so outlives this call. Picture 10 goes with
            // mode 1 and picture 9 with mode 0; if loading fails, the mode still changes and the
            // button keeps its old picture.
            if (m_buttonPictures[m_mode ? 10 : 9].LoadIndexedEntry(kButtonArchive, m_mode ? 10 : 9, 0, 0))
                m_modeButton->SetImages(&m_buttonPictures[m_mode ? 10 : 9], nullptr);
        }
        Redraw();
    } else if (key == kResetKey) {
        const CPerson* speaker = GetPlaceKeeper(kPlaceMarket);
        if (AskSpeakerYesNoById(speaker, kResetQuestion)) {
            ShowSpeakerMessageById(speaker, kResetDone);
            Reset(0);
        } else {
            ShowSpeakerMessageById(speaker, kResetKept);
        }
    } else if (key == kSettleKey) {
        // Any result but 0 keeps the window open with the deal as it stands, so the player can
        // change it and try again.
        if (Settle() == 0)
            EndModal(key);
    } else if (key == kSellAllKey) {
        SellAll();
    } else if (key == kCancelKey) {
        // The copied deal is reset before the modal loop ends, so the window does not close with
        // unsettled moves in it.
        Reset(1);
        EndModal(key);
    } else {
        CSurfaceSpriteView::OnChildTrigger(child, key, trigger);
    }
}

// The view copies the deal, so moves in the window do not touch the caller's object; the haggled
// flag is the one result returned. If the window cannot be created, the caller's own flag comes
// back unchanged.
int RunTradingWindow(CTrade& deal)
{
    CTradingView view(deal);
    if (!view.Create(deal.GetTownIndex(), CTradingView::kLayer, POINT{0, 0}, -1, nullptr))
        return deal.IsHaggled();
    view.Show();
    view.RunModal(CTradingView::kCancelKey);
    view.Hide();
    // The entries go before the window is detached, and the flag is read last, while the view is
    // still in scope.
    view.DeleteChildren();
    view.Detach();
    return view.IsHaggled();
}
