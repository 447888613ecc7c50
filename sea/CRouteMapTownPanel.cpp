#include "sea/CRouteMapTownPanel.h"

#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "ui/GameState.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CTownElement.h"
#include "world/SeaArea.h"

namespace {

constexpr RECT kCloseButton{88, 448, 136, 464};
constexpr RECT kAutoMoveButton{8, 448, 72, 464};

} // namespace

CRouteMapTownPanel::~CRouteMapTownPanel() { Close(); }

int CRouteMapTownPanel::Create(int town, uint32_t layer, int autoMove)
{
    m_town = town;
    if (!CSurfaceSpriteView::Create(layer, kRect, -1, nullptr))
        return 0;
    Redraw();
    m_close = std::make_unique<CStandardGraphicalButton>();
    m_close->Create(layer + 1, kCloseButton, kCloseKey, this, "infobox.tv4", 1, -1, 0, 1);
    m_close->Show();
    if (autoMove) {
        m_autoMove = std::make_unique<CSurfaceSpriteStringButton>();
        m_autoMove->Create(layer + 1, kAutoMoveButton, kAutoMoveKey, this, Cp949("자동 이동"), 1);
        m_autoMove->Show();
    }
    return 1;
}

int CRouteMapTownPanel::Redraw()
{
    PaintDarkPanel(this);
    const CTown* town = GetTownElement()->GetTown(m_town);
    if (!town)
        return 0;
    CSurfaceTextArea text(this);
    SIZE cell{6, 12};
    text.SetFontSize(&cell);
    text.SetTextColour(MakeColourRef(255, 255, 255));
    text.SetCursor(8, 16);
    text.Write(town->GetName());
    text.SetTextColour(MakeColourRef(200, 200, 200));
    text.SetCursor(8, 36);
    if (const char* area = GetSeaAreaName(town->GetRegion()))
        text.Write(area);
    text.SetCursor(8, 64);
    text.Write(Cp949("지분"));
    int row = 0;
    for (int i = 0; i < kTownShareSlots; ++i) {
        const STownShare* share = town->GetShareEntry(i);
        const CForce* force = share ? GetForceElement()->GetForce(share->force) : nullptr;
        if (!force || share->share == 0)
            continue;
        text.SetCursor(8, 84 + 18 * row);
        text.Write(force->GetDisplayName());
        text.SetCursor(100, 84 + 18 * row);
        text.Printf("%3s", FormatFullWidthNumber(share->share));
        ++row;
    }
    Invalidate();
    return 1;
}

void CRouteMapTownPanel::HideAutoMove()
{
    if (m_autoMove) {
        m_autoMove->Hide();
        FocusChildByKey(kCloseKey, 1);
    }
}

int CRouteMapTownPanel::Run()
{
    Show();
    const int key = RunModal(-1);
    return g_gameState == kGamePlaying ? key : -1;
}

void CRouteMapTownPanel::Close()
{
    if (m_autoMove) {
        m_autoMove->Release();
        m_autoMove.reset();
    }
    if (m_close) {
        m_close->Release();
        m_close.reset();
    }
    Hide();
    Release();
}
