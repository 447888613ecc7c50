#pragma once
// The sliding-coin game: the row of CCoinRow on a table, four invisible
// buttons over the pairs that may move, arrows for the way a chosen pair
// jumps, and a person who explains it all with a demonstration first.
#include "engine/CModelFlatSprite.h"
#include "engine/CSurfaceSprite.h"
#include "minigames/CCoinRow.h"
#include "minigames/CMiniGameView.h"

#include <array>
#include <memory>

class CPushButton;
class CSurfaceSpriteStringButton;

// One coin, gliding to its slot while the view's move timer runs.
class CCoinSprite : public CModelFlatSprite {
public:
    CCoinSprite(CSurface* picture, const int* timer) : m_picture(picture), m_timer(timer) {}
    CSurface* GetSurface() override { return m_picture; }
    void Update() override;
    // The slot to glide to; `now` puts the coin there at once.
    void SetSlot(int slot, int now);
    POINT GetTarget() const { return m_target; }

private:
    CSurface* m_picture;
    const int* m_timer;
    POINT m_target{0, 0};
};

// The demonstration's "→" plate: 16 frames shown, 16 hidden.
class CBlinkSurfaceSprite : public CSurfaceSprite {
public:
    int Make();
    int Draw(CRenderTarget& target) override;
    void Update() override;

private:
    int m_frames = 0;
};

class CCoinGameView : public CMiniGameView {
public:
    enum Key : int { kRetryKey = 4, kGiveUpKey = 5, kLeftKey = 6, kRightKey = 7, kCancelKey = 8 };
    static constexpr int kMoveFrames = 20;
    static constexpr int kExplainFrames = 10;
    static constexpr int kOffTableMessage = 3503;

    CCoinGameView();
    ~CCoinGameView() override;

    // The demonstration, then the buttons.
    int BeforeRun() override;
    int HasCount() const override { return 1; }
    int GetCount() const override { return m_moves; }

    void Explain();
    int CreateButtons();
    void Reset();
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    CView* GetCancelTarget() override;
    void Update() override;

    const CCoinRow& GetRow() const { return m_row; }
    int GetChosen() const { return m_chosen; }
    int GetTimer() const { return m_timer; }
    // Whether pair button i (or an arrow, "취소") is shown.
    int IsPairShown(int pair) const;
    int IsKeyShown(int key) const;
    // Screen point of the coin at a row position (its slot's place).
    static POINT SlotPoint(int slot) { return POINT{200 + 48 * slot, 216}; }

protected:
    uint32_t GetLayer() const override { return 401; }
    int GetBackground() const override { return 14; }
    int CreateParts() override;
    void ReleaseParts() override;
    void OnFrame() override;

private:
    void Choose(int pair);
    void Slide(int direction);
    void HideChoice();
    void ShowMovablePairs();
    // Every coin's sprite to its slot; `now` without gliding.
    void PlaceCoins(int now);
    // A move of the demonstration: its gliding, and after the message that
    // follows it, the glide completed.
    void Animate();
    void CompleteMoves();
    void ShowFrameAt(int row);

    CCoinRow m_row;
    std::unique_ptr<CSurface> m_faces[2];
    std::array<std::unique_ptr<CCoinSprite>, CCoinRow::kCoins> m_coins; // by start index
    std::array<CPushButton*, CCoinRow::kPairs> m_pairs{};
    CSurfaceSpriteStringButton* m_left = nullptr;
    CSurfaceSpriteStringButton* m_right = nullptr;
    CSurfaceSpriteStringButton* m_cancel = nullptr;
    int m_chosen = -1;
    int m_leftRun = 0, m_rightRun = 0;
    int m_timer = -1;
    int m_hiddenMask = 0;
    int m_moves = 0;
    // The demonstration's sprites.
    std::unique_ptr<CSurfaceSprite> m_frame;
    std::unique_ptr<CBlinkSurfaceSprite> m_blink;
};
