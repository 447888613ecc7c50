#pragma once
// The view manager started over a fresh headless display and input for each
// test, with the sounds it plays recorded, its frames kept by the test, and
// a few views that record what reaches them. Input comes from scripts of
// the headless input driver: a script loaded after the set-up has its
// frame 0 taken by the first RunFrame.
#include "tests/engine/DisplayFixture.h"
#include "ui/CPushButton.h"
#include "ui/CRepeatButton.h"
#include "ui/CSlideButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

#include <string>
#include <vector>

namespace viewtest {

inline std::vector<int>& Sounds()
{
    static std::vector<int> sounds;
    return sounds;
}

class ViewTest : public displaytest::DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        g_gameState = kGameTitle;
        ASSERT_EQ(g_inputManager.Start(&g_mainWindow, 0), 1);
        Sounds().clear();
        SViewManagerHooks hooks;
        hooks.playSound = [](int effect) { Sounds().push_back(effect); };
        hooks.frames = &m_frames;
        g_viewManager.SetHooks(hooks);
        g_viewManager.Start();
    }
    void TearDown() override
    {
        g_viewManager.Stop();
        g_viewManager.SetHooks(SViewManagerHooks{});
        g_gameState = kGameTitle;
        EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr) << "a test left a view in the tree";
        DisplayTest::TearDown();
    }

    void Script(const std::string& text)
    {
        std::string error;
        ASSERT_TRUE(plat::headless::GetInput()->LoadScript(text, &error)) << error;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            g_viewManager.RunFrame();
    }
    uint32_t Now() const { return plat::GetTicks(); }

    CViewFrames m_frames;
};

// A screen that can be modal and records the triggers of its children.
class Screen : public CRectView {
public:
    explicit Screen(int modal = 1, CView* parent = nullptr, RECT rect = RECT{0, 0, 640, 480}) : m_modal(modal)
    {
        Create(rect, 100, parent);
    }
    int IsModal() const override { return m_modal; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override
    {
        keys.push_back(key);
        triggers.push_back(trigger);
        CView::OnChildTrigger(child, key, trigger);
    }
    int OnWheel(int steps) override
    {
        wheel += steps;
        return takesWheel;
    }

    std::vector<int> keys;
    std::vector<STriggerState> triggers;
    int wheel = 0;
    int takesWheel = 0;
    int m_modal;
};

// A push button at a rectangle of its parent that records its looks.
class Button : public CPushButton {
public:
    Button(CView* parent, int key, RECT rect, bool show = true)
    {
        Create(rect, key, parent);
        if (show)
            Show();
    }
    void SetPressed(int on) override { looks.push_back(on); }
    void OnHover(int on) override
    {
        hovers.push_back(on);
        CPushButton::OnHover(on);
    }

    std::vector<int> looks;
    std::vector<int> hovers;
};

inline RECT At(int x, int y, int w = 40, int h = 20) { return RECT{x, y, x + w, y + h}; }

} // namespace viewtest
