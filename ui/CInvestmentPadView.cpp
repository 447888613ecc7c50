#include "ui/CInvestmentPadView.h"

#include "engine/CDisplayManager.h"
#include "engine/CPalette.h"
#include "engine/CSurfaceTextArea.h"
#include "ui/CLampButton.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CViewManager.h"

#include <algorithm>
#include <climits>
#include <tuple>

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
    int x = 16 + 40 * (j % 5), y = 48 + 40 * (j / 5);
    return RECT{x, y, x + 32, y + 32};
}

} // namespace

CInvestmentPadView::~CInvestmentPadView() { Release(); }

int CInvestmentPadView::Create(uint32_t step, uint32_t maximum, uint32_t layer, const POINT* topLeft)
{
    m_step = step;
    m_chosen = -1;
    m_largest = step ? int32_t(std::min<uint32_t>(maximum / step, INT32_MAX)) - 1 : -1;
    CPalette palette;
    CSurface background;
    palette.LoadEntry(kArchive, 0);
    bool haveBackground = palette.GetCount() && background.LoadIndexedEntryWithPalette(kArchive, kBackgroundImage, palette, 0);
    SIZE size = haveBackground ? background.GetSize() : kDefaultSize;
    POINT at = topLeft ? *topLeft : POINT{(g_displayManager.GetScreenWidth() - size.cx) / 2, 16};
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, -1, nullptr))
        return 0;
    if (haveBackground)
        BltFrom(background.GetSurface(), 0, nullptr, nullptr);
    else
        FillRect(nullptr, MakePixel(MakeColourRef(0, 0, 0)));
    if (palette.GetCount())
        m_litPicture.LoadIndexedEntryWithPalette(kArchive, kLitImage, palette, 0);
    for (int j = kStepCount - 1; j >= 0; --j) {
        auto* b = new CLampButton;
        if (!b->Create(layer, StepRect(j), kFirstStepKey + j, this, m_litPicture.IsCreated() ? &m_litPicture : nullptr)) {
            delete b;
            continue;
        }
        b->Show();
    }
    for (auto [rect, key, image] : {std::tuple{kCancelRect, kCancelKey, kCancelImage},
                                    std::tuple{kAcceptRect, kAcceptKey, kAcceptImage}}) {
        auto* b = new CStandardGraphicalButton;
        if (!b->Create(layer, rect, key, this, kButtonArchive, image, -1, 0, 1)) {
            delete b;
            continue;
        }
        b->Show();
    }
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
    index = std::min(index, m_largest);
    if (index == m_chosen)
        return;
    m_chosen = index;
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
    DeleteChildren();
    m_litPicture.Release();
    return CSurfaceSpriteView::Release();
}

void CInvestmentPadView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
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
        if (result == CInvestmentPadView::kAcceptKey)
            amount = pad.GetAmount();
    }
    pad.Release();
    return amount;
}
