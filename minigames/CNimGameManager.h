#pragma once
// Nim against a person of the story: 10-17 coins scattered on a table, each
// side takes one to three a turn, and whoever must take the last coin loses.
// The person plays the winning line (leaving one more than a multiple of
// four) whenever he can.
#include "engine/CSurface.h"
#include "ui/CSurfaceSpriteButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <array>
#include <memory>

class CPerson;
class CStandardGraphicalButton;

// One coin on the table: a button showing one of the two faces, gliding to
// the trays and back.
class CCoinView : public CSurfaceSpritePushButton {
public:
    enum State : int { kOnTable = 1, kTaken = 2, kRemoved = 3 };

    int Create(POINT place, int key, CView* parent);
    int Release() override;
    void MoveTo(POINT point, int frames);
    void MoveHome(int frames) { MoveTo(m_home, frames); }
    void Update() override;

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    int IsMoving() const { return m_moving; }
    POINT GetHome() const { return m_home; }

private:
    using CSurfaceSpritePushButton::MoveTo;

    int m_state = kOnTable;
    POINT m_home{0, 0};
    int m_moving = 0;
    POINT m_from{0, 0}, m_to{0, 0};
    int m_step = 0, m_frames = 0;
    CSurface m_faces[2];
};

class CNimGameManager : public CSurfaceSpriteView {
public:
    static constexpr int kMaxCoins = 17;
    static constexpr int kEndTurnKey = 18;
    static constexpr int kPlayerFrames = 15, kComputerFrames = 22;
    static constexpr int kTakeMessage = 2863;

    explicit CNimGameManager(const CPerson* opponent) : m_opponent(opponent) {}
    ~CNimGameManager() override;

    int IsModal() const override { return 1; }
    CView* GetCancelTarget() override { return nullptr; }

    int Setup();
    void PlayerTurn();
    void ComputerTurn();
    void EndTurn();
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    // Out of sight, the coins and the button gone, the surface freed.
    int Release() override;

    // How many the person takes from `left` coins (a random 1-3 from a
    // losing count).
    static int ChooseTake(int left);
    // A drawn place corrected so that the coin lies on the table.
    static POINT PlaceOnTable(POINT place);
    // Where the k-th coin taken in a turn goes.
    static POINT TrayPlace(int k, int playersTurn);

    int GetCount() const { return m_count; }
    int CountInState(int state) const;
    CCoinView* GetCoin(int i) const { return m_coins[size_t(i)]; }
    int IsPlayersTurn() const { return m_playersTurn; }
    const CPerson* GetOpponent() const { return m_opponent; }

private:
    // The coins taken this turn, in coin order, to tray places 0, 1, ...
    void CloseTray();

    const CPerson* m_opponent;
    int m_count = 0;
    std::array<CCoinView*, kMaxCoins> m_coins{};
    CStandardGraphicalButton* m_endTurn = nullptr;
    int m_playersTurn = 0;
};

// The whole game: 1 when the player won, 0 when he lost, when the program
// quit or when it could not be set up.
int PlayNimGame();
