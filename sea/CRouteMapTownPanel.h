#pragma once
// The panel of a town that the route maps open beside the map when a town
// is clicked: its name, its sea area and who holds shares there, with the
// buttons its owner adds (close; on the sea-area scene the automatic
// voyage), run modally until one is pressed.
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <memory>

class CRouteMapTownPanel : public CSurfaceSpriteView {
public:
    static constexpr RECT kRect{496, 0, 640, 480};
    static constexpr int kCloseKey = 0;
    static constexpr int kAutoMoveKey = 1;

    ~CRouteMapTownPanel() override;
    // The panel of the town on the layer, its close button on layer + 1;
    // with `autoMove` the "자동 이동" button too.
    int Create(int town, uint32_t layer, int autoMove);
    int IsModal() const override { return 1; }
    int Redraw() override;
    void HideAutoMove();
    CSurfaceSpriteStringButton* GetAutoMoveButton() { return m_autoMove.get(); }
    // Runs until a button is pressed; its key (-1 when the game left).
    int Run();
    void Close();

private:
    int m_town = 0;
    std::unique_ptr<CStandardGraphicalButton> m_close;
    std::unique_ptr<CSurfaceSpriteStringButton> m_autoMove;
};
