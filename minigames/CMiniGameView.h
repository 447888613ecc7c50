#pragma once
// What the view-based mini-games share: the way a game is entered and left
// (its own sprite screen, set-up, the modal run, the count it leaves in
// event counter 3, the clean-up), the picture archive and the usual pair of
// buttons.
#include "engine/CSurface.h"
#include "ui/CSurfaceSpriteView.h"
#include "ui/MessageFunctions.h"

#include <cstdint>
#include <memory>

class CPerson;
class CSurfaceSpriteStringButton;

// Every game's pictures.
constexpr const char* kMiniGameArchive = "EvItem.tv4";
// The usual pair of buttons.
constexpr RECT kRetryRect{372, 452, 500, 476};
constexpr RECT kGiveUpRect{504, 452, 632, 476};
// The person who explains the coin game and plays nim.
constexpr int kGameHost = 23;
// The sound of a coin taken, a move that ran off the table.
constexpr int kCoinSound = 9;

// A move of a sprite or figure toward a target, one step a frame: each
// co-ordinate goes (n p + target) / (n + 1) while n frames are left.
struct SGameMove {
    int frames = -1;
    POINT target{0, 0};
    // One step from `at`; true when the move ends with it.
    bool Step(POINT& at);
};

// A game's frame timer (-1 idle): above 0 it counts down; at 0 it becomes
// idle and its work is due (true).
inline bool CountDownGameTimer(int& timer)
{
    if (timer > 0) {
        --timer;
        return false;
    }
    if (timer < 0)
        return false;
    timer = -1;
    return true;
}

class CMiniGameView : public CSurfaceSpriteView {
public:
    // The game's sprites, buttons and pictures go with the view.
    int Release() override;

    // The view's 640x480 surface at (0, 0) with the background entry drawn
    // into it, then the game's own sprites and buttons; 0 as soon as one
    // creation fails.
    int Setup();
    // After Show, before the modal run; 0 skips the run (as a failed set-up).
    virtual int BeforeRun() { return 1; }
    // Whether the game leaves a count in counter 3 after its run, and which.
    virtual int HasCount() const { return 0; }
    virtual int GetCount() const { return 0; }

    // Frames until the game finishes: its result word, or -1 when the
    // program quits first. After each frame, OnFrame does the game's timed
    // work (outside the display's pass, so that it may speak).
    int RunGame();
    // The run ends with this result word (1 won, 0 not).
    void Finish(int result)
    {
        m_playing = 0;
        m_result = result;
    }
    int IsPlaying() const { return m_playing; }
    // One frame of the pump and the game's own step after it.
    void RunGameFrame();

protected:
    virtual uint32_t GetLayer() const { return 1; }
    virtual int GetBackground() const = 0;
    virtual int CreateParts() = 0;
    // The game's pictures and sprites that are no views.
    virtual void ReleaseParts() {}
    virtual void OnFrame() {}

private:
    int m_playing = 0;
    int m_result = -1;
};

// Runs a game (made with new) within the frame: its result, 1 won, 0 lost,
// given up or not set up, -1 when the program quits during the run.
int RunMiniGameView(CMiniGameView* view);

// "EvItem.tv4" entry keyed by its own pixel (0, 0); null when it cannot be
// loaded.
std::unique_ptr<CSurface> LoadGamePicture(int entry);
// A string button of the games (shown, enabled, the default cell); null
// when it cannot be made.
CSurfaceSpriteStringButton* CreateGameButton(uint32_t layer, const RECT& rect, int key, CView* parent,
                                             const char* label, int shown = 1);
// The games' speaker of the story.
const CPerson* GetGamePerson(int index);
// The count of a finished game in event counter 3 (16 bits kept).
void StoreGameCount(int count);
// White text in 6 x 12 cells from `at` (`centred`: the line centred from
// there across the surface).
void WriteGameText(CSurfaceBase* surface, POINT at, const char* text, int centred);
// The games' sound, once, played afresh.
void PlayGameSound(int effect);
