#pragma once
// The music hall: a small board on which the player browses and plays the
// music tracks and the looping effects by name, and any effect by number.
// What played when the hall opened is played again when it closes.
#include "engine/CSurface.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <memory>

// A text button that tells its parent at once, without the button sound:
// the board's own buttons make the sounds.
class CSilentButton : public CSurfaceSpriteStringButton {
public:
    void Trigger(const STriggerState& trigger) override;
};

class CSoundBoard : public CSurfaceSpriteView {
public:
    // Music items 0-23 are the tracks 2-25, 24-41 the looping effects.
    static constexpr int kTrackItemCount = 24;
    static constexpr int kFirstEffectItem = 24;
    static constexpr int kItemCount = 42;
    static constexpr int kNumberCount = 60;
    static constexpr int kItemNameMessage = 4011;

    enum Key : int {
        kPreviousItemKey = 0,
        kNextItemKey = 1,
        kPlayItemKey = 2,
        kStopKey = 3,
        kPreviousNumberKey = 4,
        kNextNumberKey = 5,
        kPlayNumberKey = 6,
        kCloseKey = 7,
    };

    CSoundBoard() = default;
    ~CSoundBoard() override;

    int Create();
    int Release() override;
    // Stops what plays, then plays the current item.
    void PlayItem();
    // The music stopped and the looping effects faded out.
    void Stop();

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

    int GetItem() const { return m_item; }
    int GetNumber() const { return m_number; }
    int IsPlaying() const { return m_playing; }

    // The effect of a music item 24-41 (79 for any other item), and the
    // effect that number 0-59 plays.
    static int GetItemEffect(int item);
    static int GetNumberEffect(int number);

private:
    void DrawItemName();
    void DrawNumber();
    void UpdateStopButton();

    int m_item = 0;
    int m_number = 0;
    int m_playing = 0;
    std::unique_ptr<CSurface> m_arrows[2];
};

// The whole mode, from the title.
void RunMusicHall();
