#pragma once
// The exchange of ships between the player's fleet and the dock of the
// town it lies in; the crew can be shared out on the way.
#include "screens/CShipArrangeView.h"

class CSurfaceSpriteStringButton;

class CShipChangeView : public CShipArrangeView {
public:
    static constexpr int kShipRecords = 100;

    // The screen over the fleet and its town's dock on `layer`; 0 on failure.
    int Create(uint32_t layer) override;

    void MoveCard(CShipMoveButton* card) override;
    void Confirm() override;
    void Cancel() override;
    void ThirdButton() override;


private:
    // The fleet rebuilt from the left column, the ships taken out moored here.
    void ApplyLeft();
    void UpdateButtons();

    int m_start[kRows] = {};
    int m_startFlagship = kNoShipIndex;
    int m_crews[kShipRecords] = {};
    CSurfaceSpriteStringButton* m_crewButton = nullptr;
};

// Runs the exchange for the player's fleet in its town: 1 when the ship in
// place 0 is another than at the start.
int ExchangeShips();
