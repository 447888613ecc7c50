/*
 * Covers the screen with seven portrait buttons and a cancel button, and turns the one pressed
 * into a result. The child keys carry the answer, 0 to 6 for a hero and 7 for cancel: the trigger
 * handler ends the modal loop with the key, and Run maps it to what callers see. Both variants
 * share Build and differ in the balloons and in which heroes are enabled.
 */
#include "game/CScenarioSelectView.h"

#include "engine/CDisplayManager.h"
#include "game/CScenarioButton.h"
#include "game/ScreenCancel.h"
#include "ui/CStandardGraphicalButton.h"

namespace {

// The index is the hero, not the place in the row: from the left, the lower row reads 0, 2, 1, 3
// and the upper one 5, 6, 4.
constexpr POINT kButtonAt[CScenarioSelectView::kHeroCount] = {
    {48, 256}, {328, 256}, {184, 256}, {464, 256}, {392, 64}, {120, 64}, {256, 64},
};
constexpr RECT kCancelRect{288, 440, 352, 456};
constexpr const char* kCancelArchive = "infobox.tv4";
constexpr int kCancelImage = 0;
constexpr uint32_t kButtonOrder = 101;

} // namespace

CScenarioSelectView::~CScenarioSelectView() { Release(); }

POINT CScenarioSelectView::GetButtonPosition(int hero)
{
    return hero >= 0 && hero < kHeroCount ? kButtonAt[hero] : POINT{0, 0};
}

int CScenarioSelectView::Create()
{
    const int all[kHeroCount] = {1, 1, 1, 1, 1, 1, 1};
    return Build(1, all);
}

int CScenarioMenuView::Create(const int* flags)
{
    int enabled[kHeroCount] = {};
    // A null `flags` skips the loop and leaves every hero disabled, so cancel is the one choice
    // left.
    for (int h = 0; flags && h < kHeroCount; ++h)
        enabled[h] = flags[h] ? 1 : 0;
    return Build(0, enabled);
}

int CScenarioSelectView::Build(int balloon, const int* enabled)
{
    RECT screen{0, 0, g_displayManager.GetScreenWidth(), g_displayManager.GetScreenHeight()};
    if (!CRectView::Create(screen, -1, nullptr))
        return 0;
    for (int h = 0; h < kHeroCount; ++h) {
        auto* button = new CScenarioButton;
        // A button that fails is deleted here and the screen goes on without that hero; the others
        // are children of this view, which Release deletes.
        if (!button->Create(h, balloon, kButtonAt[h], this, enabled[h])) {
            delete button;
            continue;
        }
        button->Show();
    }
    // Made last, the cancel button is the default focus, which the cancel
    // key presses.
    auto* cancel = new CStandardGraphicalButton;
    if (cancel->Create(kButtonOrder, kCancelRect, kCancelKey, this, kCancelArchive, kCancelImage, -1, 0, 1))
        cancel->Show();
    else
        delete cancel;
    return 1;
}

int CScenarioSelectView::Release()
{
    DeleteChildren();
    return Detach();
}

CScenarioButton* CScenarioSelectView::GetButton(int hero)
{
    // The cast gives null for key 7, whose child is the cancel button and not a portrait.
    return dynamic_cast<CScenarioButton*>(FindChild(hero));
}

void CScenarioSelectView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    if (key >= 0 && key <= kCancelKey)
        EndModal(key);
}

CView* CScenarioSelectView::GetCancelTarget() { return FindCancelButton(this, kCancelKey); }

int CScenarioSelectView::OnCancel() { return CancelScreen(*this, kCancelKey); }

int CScenarioSelectView::Run()
{
    Show();
    int key = RunModal(kCancelled);
    Hide();
    // Key 7 and anything else outside 0 to 6 become 8, so callers have one value to test for.
    return key >= 0 && key < kHeroCount ? key : kCancelled;
}

int RunHeroChoice()
{
    CScenarioSelectView view;
    int hero = view.Create() ? view.Run() : CScenarioSelectView::kCancelled;
    view.Release();
    return hero;
}

int RunHeroGallery(const int* flags)
{
    CScenarioMenuView view;
    int hero = view.Create(flags) ? view.Run() : CScenarioSelectView::kCancelled;
    view.Release();
    return hero;
}
