/*
 * Lets the player pick a multiple of a step by clicking one of a grid of lamp buttons. Create
 * works out the largest index allowed, Select limits each choice to it and redraws, and
 * AskInvestmentAmount runs the pad and reads the result.
 */
#include "ui/CInvestmentPadView.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "ui/CLampButton.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CViewManager.h"
#include "ui/PadParts.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr int kBackgroundImage = 32;
constexpr int kLitImage = 38;
constexpr int kAcceptImage = 5;
constexpr int kCancelImage = 0;
constexpr SIZE kDefaultSize{224, 240};
constexpr RECT kAmountRect{114, 18, 190, 30};
constexpr RECT kAcceptRect{64, 208, 128, 224};
constexpr RECT kCancelRect{144, 208, 208, 224};

RECT StepRect(int j)
{
    // Button 7 is in column 2 of row 1: x = 16 + 80 = 96, y = 48 + 40 = 88.
    int x = 16 + 40 * (j % 5), y = 48 + 40 * (j / 5);
    return RECT{x, y, x + 32, y + 32};
}

} // namespace

CInvestmentPadView::~CInvestmentPadView() { Release(); }

int CInvestmentPadView::Create(uint32_t step, uint32_t maximum, uint32_t layer, const POINT* topLeft)
{
    m_step = step;
    m_chosen = -1;
    // A maximum of 1050 in steps of 100 gives 10 - 1 = 9. A maximum below one step gives -1, no
    // choice at all; the cap keeps the quotient within int32_t.
    m_largest = step ? int32_t(std::min<uint32_t>(maximum / step, INT32_MAX)) - 1 : -1;
    // Loaded before the view: creating the view's surface releases what the
    // view held.
    std::unique_ptr<CSurface> background = LoadPadPicture(kArchive, kBackgroundImage);
    std::unique_ptr<CSurface> lit = LoadPadPicture(kArchive, kLitImage);
    SIZE size = background ? background->GetSize() : kDefaultSize;
    POINT at = topLeft ? *topLeft : POINT{(g_displayManager.GetScreenWidth() - size.cx) / 2, 16};
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, -1, nullptr))
        return 0;
    PaintPadBackground(*this, background.get());
    // Owned by the pad before the lamp buttons receive the plain pointer.
    m_litPicture = std::move(lit);
    AddLampButtons(this, layer, kStepCount, kFirstStepKey, StepRect, m_litPicture.get());
    const SPadButton buttons[] = {{kCancelRect, kCancelKey, kButtonArchive, kCancelImage},
                                  {kAcceptRect, kAcceptKey, kButtonArchive, kAcceptImage}};
    AddPadButtons(this, layer, buttons, 2);
    // Comes after the buttons are added, since it also sets their lamps.
    Select(0);
    return 1;
}

CLampButton* CInvestmentPadView::GetStepButton(int index)
{
    return dynamic_cast<CLampButton*>(FindChild(kFirstStepKey + index));
}

uint32_t CInvestmentPadView::GetAmount() const { return m_chosen < 0 ? 0 : uint32_t(m_chosen + 1) * m_step; }

void CInvestmentPadView::Select(int index)
{
    // With a largest index of 9, button 14 selects 9. A largest index of -1 equals the value set
    // in Create, so the next test returns and the amount stays 0.
    index = std::min(index, m_largest);
    if (index == m_chosen)
        return;
    m_chosen = index;
    // Clears the old number before the new one is written over it.
    FillRect(&kAmountRect, MakePixel(MakeColourRef(0, 0, 0)));
    CSurfaceTextArea area(this);
    area.SetRect(&kAmountRect);
    area.Write(FormatFullWidthNumber(GetAmount()));
    for (int j = 0; j < kStepCount; ++j) {
        if (CLampButton* b = GetStepButton(j))
            b->SetLit(j <= m_chosen);
    }
    Invalidate();
}

int CInvestmentPadView::Release()
{
    // The buttons go first because they were given a pointer to the lit picture.
    DeleteChildren();
    m_litPicture.reset();
    return CSurfaceSpriteView::Release();
}

void CInvestmentPadView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    // Accept and cancel end the modal loop with their key as its result; keys 2 to 21 stand for
    // buttons 0 to 19.
    if (key == kAcceptKey || key == kCancelKey)
        EndModal(key);
    else if (key >= kFirstStepKey && key < kFirstStepKey + kStepCount)
        Select(key - kFirstStepKey);
}

uint32_t AskInvestmentAmount(uint32_t step, uint32_t maximum, uint32_t layer)
{
    if (step == 0)
        return 0;
    uint32_t amount = 0;
    CInvestmentPadView pad;
    if (pad.Create(step, maximum, layer, nullptr)) {
        pad.Show();
        int result = pad.RunModal(-1);
        pad.Hide();
        // The amount is read before the pad is released, and any result but accept leaves 0.
        if (result == CInvestmentPadView::kAcceptKey)
            amount = pad.GetAmount();
    }
    pad.Release();
    return amount;
}
