#pragma once
// Spot the differences: a picture in which five places differ from its
// twin. The player marks places by clicking them (a second click clears the
// mark) and presses "종료" to be judged: won only with exactly the five
// right places marked and no wrong one. One attempt, no retry.
#include "minigames/CMiniGameView.h"
#include "ui/CIndicateMarker.h"
#include "ui/CPushButton.h"

#include <vector>

// An invisible place of the picture; its key is 0 for a right place, 1 for
// a wrong one. A selected place shows a green outline.
class CSelectPushButton : public CPushButton {
public:
    ~CSelectPushButton() override;
    // Inverts the selection and shows or hides the outline; the new flag.
    int Toggle();
    int IsSelected() const { return m_selected; }
    int IsOutlineShown() { return m_outline.IsShown(); }
    // The outline off the screen with the place.
    int Detach() override;

private:
    int m_selected = 0;
    CIndicateMarker m_outline;
};

class CChurchGameView : public CMiniGameView {
public:
    static constexpr int kJudgeKey = 20;
    static constexpr int kGiveUpKey = 21;
    static constexpr int kPlaces = 17;

    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    void Judge();

    CSelectPushButton* GetPlace(int i) const { return m_places[size_t(i)]; }
    int GetRightMarked() const { return m_right; }
    int GetWrongMarked() const { return m_wrong; }

protected:
    int GetBackground() const override { return 17; }
    int CreateParts() override;
    void ReleaseParts() override { m_places.clear(); }

private:
    std::vector<CSelectPushButton*> m_places;
    int m_right = 0;
    int m_wrong = 0;
};
