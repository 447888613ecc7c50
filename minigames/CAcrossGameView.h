#pragma once
// The river crossing: a cast of figures that depends on the protagonist is
// ferried from the right bank (side 0) to the left bank (side 1) in a boat
// of two seats. Clicking a figure boards it or lets it off, "ＧＯ" sends the
// boat across. Who may ride together, when the boat may leave and which
// banks are left in a bad state are the protagonist's own rules; a bad bank
// resets the game.
#include "engine/CSurfaceSprite.h"
#include "minigames/CMiniGameView.h"
#include "ui/CCharacterPushButton.h"

#include <array>
#include <vector>

// Kinds of figure, as the tooltip names them.
enum AcrossFigureKind : int { kAcrossMan = 0, kAcrossWoman = 1, kAcrossOldMan = 2 };

class CShipSurfaceSprite : public CSurfaceSprite {
public:
    static constexpr POINT kStart{444, 218};
    void Update() override;
    // Empty, on `side`, still, placed at once.
    void Place(int side);
    // Over to the other side, empty (40 frames).
    void Cross();

    int passengers = 0;
    int side = 0;
    SGameMove move;
};

class CAcrossGameView;

class CAcrossGameCharacterPushButton : public CCharacterPushButton {
public:
    void Update() override;
    void OnHover(int on) override;
    // Toward its bank place or seat (8 frames), facing where it goes.
    void Walk();
    // Its bank place or seat on its side.
    POINT GetPlace() const;
    int IsMoving() const { return m_move.frames >= 0; }
    void Stop() { m_move.frames = -1; }
    // The crossing to the other side's landing point (40 frames).
    void StartCrossing();

    CAcrossGameView* game = nullptr;
    int index = 0;
    int side = 0;
    int seat = -1;
    int crossing = 0;
    int kind = kAcrossMan;
    const char* name = "";

private:
    void StartMove(POINT target, int frames);
    SGameMove m_move;
};

class CAcrossGameView : public CMiniGameView {
public:
    static constexpr int kRetryKey = 20;
    static constexpr int kGiveUpKey = 21;
    static constexpr int kGoKey = 22;
    // The person who says a crossing went wrong.
    static constexpr int kFerryman = 186;
    static constexpr int kFailureMessage = 3504;

    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int HasCount() const override { return 1; }
    int GetCount() const override { return m_crossings; }

    int GetProtagonist() const { return m_protagonist; }
    int GetBankX() const { return m_protagonist == 5 ? 424 : 464; }
    int GetFigureCount() const { return int(m_figures.size()); }
    CAcrossGameCharacterPushButton* GetFigure(int i) const { return m_figures[size_t(i)]; }
    CShipSurfaceSprite& GetBoat() { return m_boat; }
    int GetCrossings() const { return m_crossings; }
    int IsGoShown() const;
    // Neither a timer running nor anything moving: the game waits for a click.
    int IsIdle() const;
    // Whether a bank holding these figures makes the crossing fail.
    static int IsBadBank(int protagonist, int men, int women, int oldMen);

protected:
    int GetBackground() const override { return 16; }
    int CreateParts() override;
    void ReleaseParts() override;
    void OnFrame() override;

private:
    void ClickFigure(CAcrossGameCharacterPushButton* figure);
    void Go();
    void AfterGo();
    void Reset();
    void HideGo();

    int m_protagonist = 0;
    std::vector<CAcrossGameCharacterPushButton*> m_figures;
    CShipSurfaceSprite m_boat;
    CView* m_go = nullptr;
    CView* m_retry = nullptr;
    int m_afterGo = -1;
    int m_afterClick = -1;
    int m_crossings = 0;
};
