#pragma once
// The ships of a proxy fleet, chosen from the dock of the town the
// player's fleet lies in, for the commander who will lead them.
#include "screens/CShipArrangeView.h"

class CPerson;

class CChangeProxyFleetView : public CShipArrangeView {
public:
    // The screen on `layer` with `ships` (five, 208 none) on the left; the
    // array receives the choice. 0 on failure.
    int Create(const CPerson* commander, int* ships, int mode, uint32_t layer);

    void MoveCard(CShipMoveButton* card) override;
    void Confirm() override;

    int GetMode() const { return m_mode; }

private:
    int* m_ships = nullptr;
    int m_mode = 0;
};

// Runs the composition: 1 when the player confirmed, the chosen ships then
// in `ships` from index 0, 208 after the last; 0 when cancelled.
int ComposeProxyFleet(const CPerson* commander, int ships[5], int mode);
