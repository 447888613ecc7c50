/*
 * Runs a strip beside the map as a modal dialog, holding a town's information, a close button and
 * optionally a button for automatic movement, and reports which button ended it. Create must
 * succeed before Run, and Close undoes whatever Create built, even when it stopped halfway.
 */
#include "sea/CRouteMapTownPanel.h"

#include "engine/Cp949.h"
#include "sea/CSeaTown.h"
#include "ui/GameState.h"

namespace {

constexpr RECT kCloseButton{88, 448, 136, 464};
constexpr RECT kAutoMoveButton{8, 448, 72, 464};

} // namespace

CRouteMapTownPanel::~CRouteMapTownPanel() { Close(); }

int CRouteMapTownPanel::Create(int town, uint32_t layer, int autoMove)
{
    if (!CRectView::Create(kRect, -1, nullptr))
        return 0;
    m_information = GetSeaTown().CreateTownInformation(town, layer, POINT{0, 0}, this);
    if (!m_information) {
        Close();
        return 0;
    }
    m_information->Show();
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

CView* CRouteMapTownPanel::GetDefaultFocus()
{
    if (m_autoMove && m_autoMove->IsShown())
        return m_autoMove.get();
    return m_close.get();
}

CView* CRouteMapTownPanel::GetCancelTarget()
{
    return m_close && m_close->IsShown() ? m_close.get() : nullptr;
}

void CRouteMapTownPanel::HideAutoMove()
{
    if (m_autoMove) {
        m_autoMove->Hide();
        // The hidden button may hold the focus, so close, the one button left, takes it.
        FocusChildByKey(kCloseKey, 1);
    }
}

int CRouteMapTownPanel::Run()
{
    Show();
    const int key = RunModal(-1);
    // When the modal loop ends because the game state changed, the key means nothing; -1 matches
    // neither button key, 0 or 1.
    return g_gameState == kGamePlaying ? key : -1;
}

// Runs again from the destructor after a failed Create, so each button is tested before it is
// released.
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
    m_information.reset();
    Hide();
    Detach();
}
