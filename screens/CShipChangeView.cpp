/*
 * Lets the player swap ships between the fleet's five places and the town's dock, and share out
 * the crew before deciding. Create records the fleet's places and the ships' crews, then fills
 * both columns. ApplyLeft carries the left column into the real fleet, on confirming but also
 * before the crew screen opens, so Cancel has to rebuild the fleet from the recorded state.
 * Confirm also settles who captains the ships.
 */
#include "screens/CShipChangeView.h"

#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CShipElement.h"
#include "world/CWorldScreens.h"
#include "world/Hero.h"

#include <algorithm>

namespace {

constexpr uint32_t kCrewLayer = 401;

} // namespace

int CShipChangeView::Create(uint32_t layer)
{
    CFleet* fleet = PlayerFleet();
    if (!fleet || !CreateBase(layer))
        return 0;
    // Crews are kept by ship record, not by place, because ships may have changed places by the
    // time Cancel writes them back.
    for (int s = 0; s < kShipRecords; ++s) {
        const CShip* ship = GetShipElement()->GetShip(s);
        m_crews[s] = ship && ship->IsInUse() ? ship->GetCrew() : 0;
    }
    for (int p = 0; p < kRows; ++p)
        m_start[p] = fleet->GetPlaceShipIndex(p);
    m_startFlagship = m_start[0];
    SetLeft(m_start);
    int docked[kShipRecords];
    SetList(docked, GetShipElement()->ListDockedShips(docked, fleet->GetTown()));

    m_crewButton = new CSurfaceSpriteStringButton;
    if (!m_crewButton->Create(layer, RECT{400, 420, 464, 436}, kThirdKey, this, Cp949("선원 편성"), 1)) {
        delete m_crewButton;
        m_crewButton = nullptr;
    } else {
        m_crewButton->Show();
    }
    WriteLabel(POINT{80, 16}, g_ringStringBuffer.Format(Cp949("%s함대"),
                                                        GetPersonElement()->GetPlayerPerson()->GetFirstName()));
    WriteLabel(POINT{360, 16}, Cp949("도크"));
    UpdateButtons();
    return 1;
}

void CShipChangeView::UpdateButtons()
{
    EnableConfirm(m_leftCount > 0);
    if (m_crewButton)
        m_crewButton->SetEnabled(m_leftCount > 0);
}

void CShipChangeView::MoveCard(CShipMoveButton* card)
{
    CShipArrangeView::MoveCard(card);
    UpdateButtons();
}

// All five places are emptied before the first is filled, so a ship that only changed rows is not
// added while still in its old place.
void CShipChangeView::ApplyLeft()
{
    CFleet* fleet = PlayerFleet();
    const int town = fleet->GetTown();
    for (int p = 0; p < kRows; ++p)
        fleet->RemoveShip(p, town);
    for (int r = 0; r < kRows; ++r)
        if (m_left[r] != kNoShipIndex)
            fleet->AddShip(m_left[r], r);
}

void CShipChangeView::Confirm()
{
    if (m_leftCount == 0)
        return;
    // An empty first row asks too, since packing can bring another ship to the lead. Declining
    // leaves the screen open, with the fleet and captains untouched here.
    if (m_left[0] != m_startFlagship || m_left[0] == kNoShipIndex) {
        if (!AcceptNewFlagship())
            return;
    }
    // Ships that left the fleet lose their captain: with 3 and 7 at the start and only 7 on the
    // left now, ship 3 gets 244 and ship 7 is passed over.
    for (int p = 0; p < kRows; ++p) {
        if (m_start[p] == kNoShipIndex || std::find(m_left, m_left + kRows, m_start[p]) != m_left + kRows)
            continue;
        if (CShip* ship = GetShipElement()->GetShip(m_start[p]))
            ship->SetCaptain(kNoCaptain);
    }
    ApplyLeft();
    CFleet* fleet = PlayerFleet();
    fleet->PackShips();
    const int hero = GetPlayerPersonIndex();
    // This must follow the packing, which settles place 0: the hero takes that ship and is struck
    // from the others, whose own captains stay.
    for (int p = 0; p < kRows; ++p)
        if (CShip* ship = fleet->GetShipPlace(p)->GetShip())
            if (p == 0)
                ship->SetCaptain(hero);
            else if (ship->GetCaptainIndex() == hero)
                ship->SetCaptain(kNoCaptain);
    EndModal(kConfirmKey);
}

void CShipChangeView::Cancel()
{
    CFleet* fleet = PlayerFleet();
    const int town = fleet->GetTown();
    for (int p = 0; p < kRows; ++p)
        fleet->RemoveShip(p, town);
    for (int p = 0; p < kRows; ++p)
        if (m_start[p] != kNoShipIndex)
            fleet->AddShip(m_start[p], p);
    for (int s = 0; s < kShipRecords; ++s)
        if (CShip* ship = GetShipElement()->GetShip(s); ship && ship->IsInUse())
            ship->SetCrew(m_crews[s]);
    CShipArrangeView::Cancel();
}

void CShipChangeView::ThirdButton()
{
    if (m_leftCount == 0)
        return;
    ApplyLeft();
    GetWorldScreens().RunCrewView(0, kCrewLayer);
}

int ExchangeShips()
{
    CShipChangeView view;
    return RunOverPlayerFleet(view);
}
