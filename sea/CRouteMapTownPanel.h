#pragma once
// The panel of a town that the route maps open beside the map when a town
// is clicked: the town's facts, drawn by the towns, with the buttons its
// owner adds (close; on the sea-area scene the automatic voyage), run
// modally until one is pressed.
#include "ui/CRectView.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"

#include <memory>

class CRouteMapTownPanel : public CRectView {
public:
    static constexpr RECT kRect{496, 0, 640, 480};
    static constexpr int kCloseKey = 0;
    static constexpr int kAutoMoveKey = 1;

    ~CRouteMapTownPanel() override;
    // The town's facts on the layer, the buttons on layer + 1; with
    // `autoMove` the "자동 이동" button too. 0 when the facts cannot be
    // drawn.
    int Create(int town, uint32_t layer, int autoMove);
    int IsModal() const override { return 1; }
    // Return goes for the voyage while it is offered; cancel closes.
    CView* GetDefaultFocus() override;
    CView* GetCancelTarget() override;
    void HideAutoMove();
    CSurfaceSpriteStringButton* GetAutoMoveButton() { return m_autoMove.get(); }
    CView* GetInformation() { return m_information.get(); }
    // Runs until a button is pressed; its key (-1 when the game left).
    int Run();
    void Close();

private:
    std::unique_ptr<CView> m_information;
    std::unique_ptr<CStandardGraphicalButton> m_close;
    std::unique_ptr<CSurfaceSpriteStringButton> m_autoMove;
};
