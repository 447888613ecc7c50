/*
 * Rebuilds the sailing order of the player's fleet by moving ship cards between two columns: the
 * right rows stand for the places held at the start, the left rows for the new order. Create
 * copies the places into m_start, MoveCard keeps the cards, ship indices and counts of both
 * columns in step, and Confirm writes the left column into the fleet. The fleet stays untouched
 * until Confirm, which goes ahead only once the right column is empty.
 */
#include "screens/CChangeFormationView.h"

#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CShipElement.h"
#include "world/Hero.h"

namespace {

constexpr const char* kRowLabels[CShipArrangeView::kRows] = {"기함", "제２함선", "제３함선", "제４함선", "제５함선"};

} // namespace

int CChangeFormationView::Create(uint32_t layer)
{
    const CFleet* fleet = PlayerFleet();
    if (!fleet || !CreateBase(layer))
        return 0;
    for (int p = 0; p < kRows; ++p)
        m_start[p] = fleet->GetPlaceShipIndex(p);
    const int left[kRows] = {m_start[0], kNoShipIndex, kNoShipIndex, kNoShipIndex, kNoShipIndex};
    SetLeft(left);
    // The right rows stand for the places; nothing scrolls.
    m_rightCount = 0;
    // Row k on the right belongs to place k, so an empty place leaves a gap there. Row 0 starts
    // blank because the flagship is already on the left: ships 10, 11, 12 give 10 on the left, 11
    // and 12 in right rows 1 and 2, and a count of 2.
    for (int k = 0; k < kRows; ++k) {
        m_right[k] = k == 0 ? kNoShipIndex : m_start[k];
        m_rightCount += m_right[k] != kNoShipIndex;
        SetRightRow(k, m_right[k]);
    }
    UpdateScrollButtons();
    for (int r = 0; r < kRows; ++r)
        WriteLabel(POINT{16, 72 + 64 * r}, Cp949(kRowLabels[r]));
    WriteLabel(POINT{80, 16}, g_ringStringBuffer.Format(Cp949("%s함대"),
                                                        GetPersonElement()->GetPlayerPerson()->GetFirstName()));
    // A fleet of one ship has nothing left to place and may confirm at once.
    UpdateConfirm();
    return 1;
}

int CChangeFormationView::StartingPlace(int ship) const
{
    for (int p = 0; p < kRows; ++p)
        if (m_start[p] == ship)
            return p;
    return 0;
}

void CChangeFormationView::UpdateConfirm() { EnableConfirm(m_rightCount == 0); }

void CChangeFormationView::MoveCard(CShipMoveButton* card)
{
    for (int r = 0; r < m_leftCount; ++r) {
        if (m_leftCards[r] != card)
            continue;
        const int ship = m_left[r];
        const int place = StartingPlace(ship);
        // The card waiting in the ship's own right row; it changes columns with the clicked one,
        // so each row keeps a card.
        CShipMoveButton* freed = m_rightCards[place];
        SSlide slides[kRows];
        int n = 0;
        slides[n++] = {card, LeftRowAt(r), RightRowAt(place)};
        // The ships below close the gap: with A, B, C on the left and A clicked, B slides to row
        // 0, C to row 1, and the freed card goes to row 2.
        for (int i = r; i + 1 < m_leftCount; ++i) {
            m_left[i] = m_left[i + 1];
            m_leftCards[i] = m_leftCards[i + 1];
            slides[n++] = {m_leftCards[i], LeftRowAt(i + 1), LeftRowAt(i)};
        }
        --m_leftCount;
        m_left[m_leftCount] = kNoShipIndex;
        m_leftCards[m_leftCount] = freed;
        freed->Clear();
        freed->MoveTo(LeftRowAt(m_leftCount));
        m_rightCards[place] = card;
        m_right[place] = ship;
        ++m_rightCount;
        Slide(slides, n);
        UpdateConfirm();
        return;
    }
    for (int k = 0; k < kRows; ++k) {
        if (m_rightCards[k] != card || m_right[k] == kNoShipIndex || m_leftCount >= kRows)
            continue;
        const int row = m_leftCount;
        CShipMoveButton* freed = m_leftCards[row];
        m_left[row] = m_right[k];
        m_leftCards[row] = card;
        ++m_leftCount;
        m_right[k] = kNoShipIndex;
        --m_rightCount;
        m_rightCards[k] = freed;
        freed->Clear();
        freed->MoveTo(RightRowAt(k));
        const SSlide slide{card, RightRowAt(k), LeftRowAt(row)};
        Slide(&slide, 1);
        UpdateConfirm();
        return;
    }
}

void CChangeFormationView::Confirm()
{
    if (m_rightCount != 0 || m_leftCount == 0)
        return;
    if (m_left[0] != m_start[0]) {
        if (!AcceptNewFlagship())
            return;
    }
    CFleet* fleet = PlayerFleet();
    // The captain has to leave the old flagship while it is still in place 0; after the rebuild
    // below that place may hold another ship.
    if (CShip* flagship = fleet->GetShipPlace(0)->GetShip())
        flagship->SetCaptain(kNoCaptain);
    const int town = fleet->GetTown();
    // All places are emptied before the first is filled, so no ship is added to a place another
    // still holds.
    for (int p = 0; p < kRows; ++p)
        fleet->RemoveShip(p, town);
    for (int r = 0; r < kRows; ++r)
        if (m_left[r] != kNoShipIndex)
            fleet->AddShip(m_left[r], r);
    fleet->PackShips();
    if (CShip* flagship = fleet->GetShipPlace(0)->GetShip())
        flagship->SetCaptain(GetPlayerPersonIndex());
    EndModal(kConfirmKey);
}

int ChangeFormation()
{
    CChangeFormationView view;
    return RunOverPlayerFleet(view);
}
