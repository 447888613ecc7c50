#pragma once
// The status screen of a new game: the chosen hero's picture on a board, the
// profile beside it, and buttons to rename the hero and the force, to change
// the birthday, to confirm and to go back to the hero choice. The screen
// works on a copy of the seed, which goes back to the caller only when the
// player confirms.
#include "engine/CSurfaceSprite.h"
#include "game/CProfileSurfaceSprite.h"
#include "ui/CRectView.h"
#include "world/SGameSeed.h"

class CPlayerStatusView : public CRectView {
public:
    static constexpr int kCancelKey = 7;
    static constexpr int kNameKey = 8;
    static constexpr int kForceNameKey = 9;
    static constexpr int kBirthdayKey = 10;
    static constexpr int kConfirmKey = 11;
    static constexpr RECT kBoardRect{48, 64, 368, 448};
    static constexpr uint32_t kBoardOrder = 1;
    // Where the pads over the screen go.
    static constexpr uint32_t kPadLayer = 401;

    CPlayerStatusView() = default;
    ~CPlayerStatusView() override;

    // The board, the profile drawn from the seed and the buttons.
    int Create(const SGameSeed& seed);
    int Release();
    // Shows, runs, hides: the key that ended the run (7 or 11; 7 when the
    // game quits).
    int Run();

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    // The cancel key presses the cancel button; without one it cancels
    // itself.
    CView* GetCancelTarget() override;
    int OnCancel() override;

    const SGameSeed& GetSeed() const { return m_seed; }
    CProfileSurfaceSprite& GetProfile() { return m_profile; }
    CSurfaceSprite& GetBoard() { return m_board; }

private:
    int CreateBoard();

    SGameSeed m_seed;
    CProfileSurfaceSprite m_profile;
    CSurfaceSprite m_board;
};

// The status screen over the seed: 1 when the player confirmed (the seed
// then holds the edited profile), 0 when he went back (the seed unchanged).
int RunPlayerStatus(SGameSeed& seed);
