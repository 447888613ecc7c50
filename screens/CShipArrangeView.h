#pragma once
// The base of the dock's ship screens: the fleet's five places in a column
// of ship cards on the left, a scrolling list of ships on the right, and a
// click on a card that slides its ship across. The exchange with the dock,
// the fleet's formation and a proxy fleet's composition are built on it.
#include "engine/CSurface.h"
#include "ui/CSurfaceSpriteButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>

class CFleet;
class CStandardGraphicalButton;

// A 256 × 64 ship card: the card picture with the ship's side picture, its
// name and its type written over it. Hidden while it shows no ship.
class CShipMoveButton : public CSurfaceSpritePushButton {
public:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 64;

    // Card `number` 0-9 at `at`, hidden; 0 on failure.
    int Create(int number, uint32_t layer, POINT at, CView* parent);
    // The face drawn for the ship, and shown.
    void SetShip(int ship);
    // No ship; hidden.
    void Clear();
    int GetShip() const { return m_ship; }
    int GetNumber() const { return m_number; }
    int Release() override;

private:
    int m_number = 0;
    int m_ship = 208;
    CSurface m_card;
    CSurface m_face;
};

class CShipArrangeView;

// Runs a screen over the player's fleet in a sprite screen of its own while
// the game is played: 1 when the ship in place 0 is another after it.
int RunOverPlayerFleet(CShipArrangeView& view);

class CShipArrangeView : public CSurfaceSpriteView {
public:
    static constexpr int kNoShipIndex = 208;
    static constexpr int kRows = 5;
    static constexpr int kCardCount = 10;
    // Every own ship record can stand in the list, and the five of a fleet
    // moved across on top.
    static constexpr int kListCapacity = 105;

    static constexpr int kConfirmKey = 1;
    static constexpr int kCancelKey = 2;
    static constexpr int kThirdKey = 3;
    static constexpr int kScrollUpKey = 4;
    static constexpr int kScrollDownKey = 5;
    static constexpr int kFirstCardKey = 6;

    static POINT LeftRowAt(int row) { return POINT{80, 48 + 64 * row}; }
    static POINT RightRowAt(int row) { return POINT{360, 48 + 64 * row}; }

    CShipArrangeView() = default;
    ~CShipArrangeView() override;

    static CFleet* PlayerFleet();
    // The cards and buttons deleted, the panel released.
    int Release() override;

    // The panel, the ten cards and the command buttons on `layer`; 0 on failure.
    int CreateBase(uint32_t layer);
    // Shown, run until a command ends it (-1 when the game stops first), hidden.
    int Run();
    // The screen over the player's fleet on `layer` (the exchange, the
    // formation); 0 on failure.
    virtual int Create(uint32_t layer) { return 0; }

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    CView* GetCancelTarget() override;

    virtual void MoveCard(CShipMoveButton* card);
    virtual void Confirm() {}
    virtual void Cancel();
    virtual void ThirdButton() {}

    void ScrollUp();
    void ScrollDown();

    // What the columns hold: the left rows' ships (208 empty), the listed
    // ships from the top of the list, the first listed ship in the window.
    int GetLeftShip(int row) const { return row >= 0 && row < kRows ? m_left[row] : kNoShipIndex; }
    int GetLeftCount() const { return m_leftCount; }
    int GetListedShip(int i) const { return i >= 0 && i < m_rightCount ? m_right[i] : kNoShipIndex; }
    int GetListedCount() const { return m_rightCount; }
    int GetOffset() const { return m_offset; }
    CShipMoveButton* GetLeftCard(int row) const { return m_leftCards[row]; }
    CShipMoveButton* GetRightCard(int row) const { return m_rightCards[row]; }
    CStandardGraphicalButton* GetConfirmButton() const { return m_confirm; }
    CStandardGraphicalButton* GetScrollUpButton() const { return m_scrollUp; }
    CStandardGraphicalButton* GetScrollDownButton() const { return m_scrollDown; }

protected:
    // Shown before a ship other than the starting flagship leads the fleet,
    // and the question that follows it.
    static constexpr int kHeroCommandsMessage = 264;
    static constexpr int kHeroCommandsQuestion = 265;
    static constexpr int kNoCaptain = 244;

    // The question of a new flagship: whether to go on.
    static int AcceptNewFlagship();

    // The left rows set from `ships` (208 empty), each on its card.
    void SetLeft(const int* ships);
    // The list set, the first five on cards.
    void SetList(const int* ships, int count);
    // A right row stands for a ship of its own (the formation), not a window
    // over the list.
    void SetRightRow(int row, int ship);
    // The scroll buttons shown as the window allows.
    void UpdateScrollButtons();
    void EnableConfirm(int on);
    // The label in a font of 8 × 16 cells at `at` on the panel.
    void WriteLabel(POINT at, const char* text);

    struct SSlide {
        CShipMoveButton* card;
        POINT from;
        POINT to;
    };
    // The cards slide together over 8 positions, a frame each, with input held off.
    static void Slide(const SSlide* slides, int count);

    int m_left[kRows] = {kNoShipIndex, kNoShipIndex, kNoShipIndex, kNoShipIndex, kNoShipIndex};
    int m_leftCount = 0;
    int m_right[kListCapacity] = {};
    int m_rightCount = 0;
    int m_offset = 0;
    CShipMoveButton* m_leftCards[kRows] = {};
    CShipMoveButton* m_rightCards[kRows] = {};

private:
    void MoveFromList(int row);
    void MoveToList(int row);

    uint32_t m_layer = 1;
    CShipMoveButton* m_cards[kCardCount] = {};
    CStandardGraphicalButton* m_scrollUp = nullptr;
    CStandardGraphicalButton* m_scrollDown = nullptr;
    CStandardGraphicalButton* m_confirm = nullptr;
    CStandardGraphicalButton* m_cancel = nullptr;
};
