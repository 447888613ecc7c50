#pragma once
// The order of the player's fleet: the ships are clicked across in the
// order they shall sail, the first becoming the flagship.
#include "screens/CShipArrangeView.h"

class CChangeFormationView : public CShipArrangeView {
public:
    // The screen over the player's fleet on `layer`; 0 on failure.
    int Create(uint32_t layer) override;

    void MoveCard(CShipMoveButton* card) override;
    void Confirm() override;


private:
    // The place a ship held at the start, the row it goes back to.
    int StartingPlace(int ship) const;
    void UpdateConfirm();

    int m_start[kRows] = {};
};

// Runs the formation screen for the player's fleet: 1 when the ship in
// place 0 is another than at the start.
int ChangeFormation();
