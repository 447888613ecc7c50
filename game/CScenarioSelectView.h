#pragma once
// The hero choice: the seven heroes' portraits and a cancel button over the
// whole screen. The event gallery uses the same screen without the balloons,
// with only the heroes it offers able to be chosen.
#include "ui/CRectView.h"

class CScenarioButton;

class CScenarioSelectView : public CRectView {
public:
    static constexpr int kHeroCount = 7;
    static constexpr int kCancelKey = 7;
    static constexpr int kCancelled = 8;

    CScenarioSelectView() = default;
    ~CScenarioSelectView() override;

    // Every hero choosable, with the balloons.
    int Create();
    int Release();

    int IsModal() const override { return 1; }
    // A portrait or the cancel button ends the run with its key.
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    // The cancel key presses the cancel button; without one it cancels
    // itself.
    CView* GetCancelTarget() override;
    int OnCancel() override;

    CScenarioButton* GetButton(int hero);
    // Shows, runs, hides: the hero 0-6, or 8 for cancel or when the game quits.
    int Run();

    // Where hero h's portrait stands.
    static POINT GetButtonPosition(int hero);

protected:
    // The portraits (balloons on or off, hero h enabled when enabled[h]) and
    // the cancel button.
    int Build(int balloon, const int* enabled);
};

// The event gallery's hero choice: portraits without balloons, hero h
// choosable only when flags[h] is set.
class CScenarioMenuView : public CScenarioSelectView {
public:
    int Create(const int* flags);
};

// The hero of a new game: 0-6, or 8 for cancel.
int RunHeroChoice();
// The hero of the event gallery among those whose flag is set: 0-6, or 8.
int RunHeroGallery(const int* flags);
