#pragma once
// The catch game: on an 8x8 board seen in perspective the player moves two
// chaser dolls one step at a time, in turn, and the computer moves two
// runaway dolls away from them. A chaser that steps onto a runaway catches
// it and both leave play; with both runaways caught the game is won.
#include "engine/CModelFlatSprite.h"
#include "engine/CSurface.h"
#include "minigames/CMiniGameView.h"
#include "ui/CSurfaceSpriteButton.h"

#include <array>
#include <memory>

// A cell of the board: column 0-7, row 0-7 (row 0 the far edge).
struct SCatchCell {
    int c = 0;
    int r = 0;
    bool operator==(const SCatchCell& o) const { return c == o.c && r == o.r; }
};

// The directions of the markers and of the runaways' moves.
enum CatchDirection : int { kCatchLeft = 0, kCatchRight = 1, kCatchUp = 2, kCatchDown = 3 };

class CDollSprite : public CModelFlatSprite {
public:
    enum Flags : int { kOutOfPlay = 1, kMirrored = 2, kRunaway = 4, kCelebrating = 8 };
    static constexpr int kMoveFrames = 10;

    // Picture `entry` (20-23) and its mirror image, standing on `home`.
    int Create(int entry, SCatchCell home);
    void Release();
    CSurface* GetSurface() override { return m_flags & kMirrored ? &m_mirrored : &m_normal; }
    void Update() override;

    // Put at once on a cell, still.
    void Place(SCatchCell cell);
    // One step onto `cell` (10 frames).
    void MoveToCell(SCatchCell cell);
    // Turning about in place, then the lift of the win.
    void Celebrate();
    // Back to the start: in play, unmirrored, on its home cell.
    void Restart();

    SCatchCell GetCell() const { return m_cell; }
    int IsInPlay() const { return !(m_flags & kOutOfPlay); }
    void SetOutOfPlay() { m_flags |= kOutOfPlay; }
    int IsMoving() const { return m_move.frames >= 0; }
    int GetFlags() const { return m_flags; }

    // The sprite's top-left on a cell point.
    POINT StandAt(POINT cellPoint) const;

private:
    void StartMove(POINT target, int frames);

    SCatchCell m_home;
    SCatchCell m_cell;
    int m_flags = 0;
    int m_celebration = 0;
    SGameMove m_move;
    CSurface m_normal;
    CSurface m_mirrored;
};

// A target marker: the picture of the step it leads to (key its direction).
class CMoveTergetButton : public CSurfaceSpritePushButton {
public:
    int Create(int direction, CView* parent, CSurface* normal, CSurface* pressed);
    // Centred on a cell point.
    void CentreOn(POINT cellPoint);
};

class CCatchGameView : public CMiniGameView {
public:
    static constexpr int kRetryKey = 20;
    static constexpr int kGiveUpKey = 21;
    static constexpr int kStepFrames = 11;
    static constexpr int kCelebrationFrames = 80;

    // The screen point of a cell.
    static POINT CellPoint(SCatchCell cell);
    static bool OnBoard(SCatchCell cell) { return cell.c >= 0 && cell.c < 8 && cell.r >= 0 && cell.r < 8; }
    static SCatchCell Step(SCatchCell cell, int direction);
    // The order in which a runaway on `cell` tries the directions.
    static const std::array<int, 4>& RunawayPreference(SCatchCell cell);

    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int HasCount() const override { return 1; }
    int GetCount() const override { return m_cycle; }

    // Dolls 0-1 the chasers, 2-3 the runaways.
    CDollSprite& GetDoll(int i) { return m_dolls[size_t(i)]; }
    CMoveTergetButton* GetMarker(int direction) const { return m_markers[size_t(direction)]; }
    int GetTurn() const { return m_turn; }
    int GetCycle() const { return m_cycle; }
    int IsWon() const { return m_won; }
    // The player's chaser waits for a marker to be pressed.
    int IsWaiting() const;
    // Where runaway `index` (0-1) goes from its cell (it may stay).
    SCatchCell ChooseRunawayStep(int index) const;
    // The markers round the current chaser standing on `cell`: on the board,
    // not on the other chaser.
    void ShowTargets(SCatchCell cell);

protected:
    int GetBackground() const override { return 19; }
    int CreateParts() override;
    void ReleaseParts() override;
    void OnFrame() override;

private:
    void HideTargets();
    void MoveRunaway(int index);
    void Restart();

    int m_timer = -1;
    int m_turn = 0;
    int m_cycle = 1;
    int m_won = 0;
    std::unique_ptr<CSurface> m_markerPicture;
    std::unique_ptr<CSurface> m_markerPressed;
    std::array<CDollSprite, 4> m_dolls;
    std::array<CMoveTergetButton*, 4> m_markers{};
    CView* m_retry = nullptr;
};
