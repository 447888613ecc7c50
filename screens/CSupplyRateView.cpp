/*
 * Runs a modal window in which the player shifts the split of the provision stores between water
 * and food, one point at a time. The buttons report to OnChildTrigger, which changes the window's
 * own rate and redraws the figures; the player's record is written only on confirming. The picture
 * is drawn once on the window, while the figures lie on a separate sprite so that they can be
 * wiped and rewritten alone. RunSupplyRate creates, runs and closes the window in turn.
 */
#include "screens/CSupplyRateView.h"

#include "engine/CSurfaceTextArea.h"
#include "ui/CPushButton.h"
#include "ui/CRepeatButton.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/Hero.h"

#include <algorithm>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr int kPicture = 22;
constexpr POINT kWindowAt{160, 160};
constexpr RECT kRaiseRect{32, 88, 56, 104};
constexpr RECT kLowerRect{216, 88, 240, 104};
constexpr RECT kConfirmRect{112, 224, 176, 240};
constexpr RECT kCancelRect{192, 224, 256, 240};
constexpr POINT kWaterShareAt{84, 90};
constexpr POINT kFoodShareAt{168, 90};
constexpr POINT kWaterAt{200, 130};
constexpr POINT kFoodAt{200, 162};
constexpr POINT kDaysAt{166, 194};
constexpr int kMostDays = 999;
constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);

CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }

} // namespace

// Both shares round down, so together they can fall short of the capacity: rate 45 of 130 gives
// water 58 and food 71, 129 in all. The days come from the present stores, not the rate: the
// scarcer one times ten over the crew, so water 30, food 50 and crew 40 give 7.
SSupplyRateFigures FigureSupplyRate(int rate, int capacity, int water, int food, int crew)
{
    SSupplyRateFigures f;
    f.water = capacity * rate / 100;
    f.food = (100 - rate) * capacity / 100;
    // A crew of one or none is reckoned as one.
    f.days = std::min(std::min(water, food) * 10 / std::max(crew, 1), kMostDays);
    return f;
}

CSupplyRateView::~CSupplyRateView() { Close(); }

int CSupplyRateView::Create(uint32_t layer)
{
    CSurface picture;
    if (!picture.LoadIndexedEntry(kArchive, kPicture, kPicture, 0))
        return 0;
    const int w = picture.GetWidth(), h = picture.GetHeight();
    if (!CSurfaceSpriteView::Create(layer, RECT{kWindowAt.x, kWindowAt.y, kWindowAt.x + w, kWindowAt.y + h}, -1,
                                    nullptr))
        return 0;
    BltFrom(picture.GetSurface(), 0, nullptr, nullptr);
    Invalidate();
    // A rate from an old save outside the window's range is brought into it.
    m_rate = std::clamp(GetPersonElement()->GetPlayerPerson()->GetProvisionShare(), kLowest, kHighest);
    // If this sprite cannot be made, the window still opens, without figures, as DrawTexts then
    // returns at once.
    if (m_texts.Create(SIZE{w, h})) {
        const uint32_t magenta = m_texts.MakePixel(kMagenta);
        m_texts.SetColourKey(magenta);
        m_texts.CModelFlatSprite::Show(RECT{kWindowAt.x, kWindowAt.y, kWindowAt.x + w, kWindowAt.y + h}, layer,
                                       nullptr);
    }
    DrawTexts();
    // The buttons are made with new as children of the window; DeleteChildren in Close disposes of
    // them.
    for (const auto& [rect, key] : {std::pair{kRaiseRect, kRaiseKey}, std::pair{kLowerRect, kLowerKey}}) {
        auto* button = new CRepeatButton;
        button->CRectView::Create(rect, key, this);
        button->Show();
    }
    for (const auto& [rect, key] : {std::pair{kCancelRect, kCancelKey}, std::pair{kConfirmRect, kConfirmKey}}) {
        auto* button = new CPushButton;
        button->CRectView::Create(rect, key, this);
        button->Show();
    }
    return 1;
}

void CSupplyRateView::DrawTexts()
{
    if (!m_texts.IsCreated())
        return;
    // Filling with the key colour wipes the old digits and lets the picture show through around
    // the new ones.
    m_texts.FillRect(nullptr, m_texts.MakePixel(kMagenta));
    const CFleet* fleet = PlayerFleet();
    int held[2] = {0, 0};
    int capacity = 0, crew = 0;
    // Without a fleet the zeros stand, and the window shows no stores and 0 days.
    if (fleet) {
        fleet->GetProvisions(held);
        capacity = fleet->GetProvisionCapacity();
        crew = fleet->GetCrew();
    }
    const SSupplyRateFigures f = FigureSupplyRate(m_rate, capacity, held[0], held[1], crew);
    CSurfaceTextArea area(&m_texts);
    area.BeginDraw();
    auto write = [&](POINT at, const char* format, int value) {
        area.SetCursor(at.x, at.y);
        area.Write(g_ringStringBuffer.Format(format, FormatFullWidthNumber(value)));
    };
    write(kWaterShareAt, "%4s", m_rate);
    write(kFoodShareAt, "%4s", 100 - m_rate);
    write(kWaterAt, "%8s", f.water);
    write(kFoodAt, "%8s", f.food);
    write(kDaysAt, "%6s", f.days);
    area.EndDraw();
    m_texts.Invalidate();
}

void CSupplyRateView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    if (key == kRaiseKey || key == kLowerKey) {
        const int rate = std::clamp(m_rate + (key == kRaiseKey ? 1 : -1), kLowest, kHighest);
        // At 40 or 60 a further step is clamped back to the same rate, so nothing is redrawn.
        if (rate != m_rate) {
            m_rate = rate;
            DrawTexts();
        }
    } else if (key == kConfirmKey) {
        GetPersonElement()->GetPlayerPerson()->SetProvisionShare(m_rate);
        EndModal(kConfirmKey);
    } else if (key == kCancelKey) {
        EndModal(kCancelKey);
    }
}

int CSupplyRateView::Run()
{
    Show();
    const int result = RunModal(kCancelKey);
    Hide();
    return result;
}

// RunSupplyRate calls this itself and the destructor calls it again, also after a failed Create,
// so a window that is not created is left alone. The sprite is hidden before it is released.
void CSupplyRateView::Close()
{
    if (!IsCreated())
        return;
    m_texts.CModelFlatSprite::Hide();
    m_texts.Release();
    DeleteChildren();
    Release();
    WaitForInputRelease();
}

void RunSupplyRate(uint32_t layer)
{
    CSupplyRateView window;
    if (window.Create(layer))
        window.Run();
    window.Close();
}
