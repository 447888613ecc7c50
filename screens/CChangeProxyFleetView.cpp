/*
 * Lets the player pick ships from the dock for a commander and writes them into the caller's
 * array. Create keeps the pointer to that array, fills the left column from it and lists the other
 * docked ships; the base class moves the cards; Confirm packs the choice and asks for consent. The
 * array is written before the question is answered, so the return value of ComposeProxyFleet, not
 * the array, tells whether the player agreed.
 */
#include "screens/CChangeProxyFleetView.h"

#include "engine/CDisplayManager.h"
#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CPerson.h"
#include "world/CShipElement.h"
#include "world/Hero.h"

#include <algorithm>

int CChangeProxyFleetView::Create(const CPerson* commander, int* ships, int mode, uint32_t layer)
{
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    m_ships = ships;
    m_mode = mode;
    if (!fleet || !ships || !CreateBase(layer))
        return 0;
    SetLeft(ships);
    // A ship already given on the left is not offered again from the dock.
    int docked[kListCapacity];
    const int all = GetShipElement()->ListDockedShips(docked, fleet->GetTown());
    int count = 0;
    // Filtered in place, once SetLeft has filled m_left. count never runs ahead of i, so no unread
    // entry is overwritten: docked 7, 9, 12 with 9 on the left becomes 7, 12.
    for (int i = 0; i < all; ++i)
        if (std::find(m_left, m_left + kRows, docked[i]) == m_left + kRows)
            docked[count++] = docked[i];
    SetList(docked, count);
    WriteLabel(POINT{80, 16}, g_ringStringBuffer.Format(Cp949("%s함대"), commander ? commander->GetFirstName() : ""));
    WriteLabel(POINT{360, 16}, Cp949("도크"));
    EnableConfirm(m_leftCount > 0);
    return 1;
}

void CChangeProxyFleetView::MoveCard(CShipMoveButton* card)
{
    CShipArrangeView::MoveCard(card);
    EnableConfirm(m_leftCount > 0);
}

void CChangeProxyFleetView::Confirm()
{
    if (m_leftCount == 0)
        return;
    int n = 0;
    for (int r = 0; r < kRows; ++r)
        if (m_left[r] != kNoShipIndex)
            m_ships[n++] = m_left[r];
    std::fill(m_ships + n, m_ships + kRows, kNoShipIndex);
    // The left column compacted to the top rows, as the array holds it.
    int cards = 0;
    CShipMoveButton* used[kRows];
    CShipMoveButton* spare[kRows];
    int spares = 0;
    // Each card lands in one of the two lists, so together they make kRows. With ships in rows 1
    // and 3, used gets those two cards and spare the cards of rows 0, 2 and 4, which then move to
    // rows 2 to 4.
    for (int r = 0; r < kRows; ++r)
        (m_left[r] != kNoShipIndex ? used[cards++] : spare[spares++]) = m_leftCards[r];
    for (int r = 0; r < kRows; ++r) {
        m_leftCards[r] = r < cards ? used[r] : spare[r - cards];
        m_left[r] = m_ships[r];
        m_leftCards[r]->MoveTo(LeftRowAt(r));
        if (m_left[r] != kNoShipIndex)
            m_leftCards[r]->SetShip(m_left[r]);
        else
            m_leftCards[r]->Clear();
    }
    for (CShipMoveButton* card : m_rightCards)
        card->Hide();
    if (AskYesNo(Cp949("이것으로 좋습니까?"))) {
        EndModal(kConfirmKey);
        return;
    }
    for (CShipMoveButton* card : m_rightCards)
        if (card->GetShip() != kNoShipIndex)
            card->Show();
}

int ComposeProxyFleet(const CPerson* commander, int ships[5], int mode)
{
    g_displayManager.PushScreen(nullptr);
    int result = -1;
    {
        // The inner block destroys the view before PopScreen removes the screen pushed for it. If
        // the view does not run, result stays -1 and the caller gets 0, as for a cancel.
        CChangeProxyFleetView view;
        if (view.Create(commander, ships, mode, 1) && g_gameState == kGamePlaying)
            result = view.Run();
    }
    g_displayManager.PopScreen();
    return result == CShipArrangeView::kConfirmKey ? 1 : 0;
}
