// Any bytes as an input script, played into a screen of views through the
// frame pump: push and repeat buttons, a slide button in its track, a
// dragged panel, a button that is destroyed when pressed, one that is taken
// out of the tree and put back, one that opens a nested modal screen. The
// pointer anywhere, any key, any joystick: nothing may be touched after it
// went away, and nothing is read outside its table.
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "platform/Driver.h"
#include "platform/InputEvent.h"
#include "platform/headless/Headless.h"
#include "ui/CPushButton.h"
#include "ui/CRepeatButton.h"
#include "ui/CSlideButton.h"
#include "ui/CViewManager.h"
#include "ui/CWaitTriggerView.h"
#include "ui/GameState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFrameLimit = 400;
int g_frames = 0;

// Counted once a frame: past the limit the game quits, which ends every loop.
int CountFrame()
{
    if (++g_frames > kFrameLimit)
        g_gameState = kGameQuit;
    return 1;
}

class Panel : public CRectView {
public:
    int IsDraggable() const override { return 1; }
    int GetDragMode() const override { return mode; }
    int mode = 0;
};

class Track : public CRectView {
public:
    void OnChildTrigger(CView* child, int key, const STriggerState& t) override
    {
        static_cast<CRectView*>(child)->MoveTo(t.position);
    }
};

class Screen : public CRectView {
public:
    explicit Screen(int depth) : m_depth(depth)
    {
        Create(RECT{0, 0, 640, 480}, 0, nullptr);
        for (int i = 0; i < 6; ++i) {
            CButton* b = i == 5 ? static_cast<CButton*>(new CRepeatButton) : new CPushButton;
            b->Create(RECT{40 + (i % 3) * 120, 40 + (i / 3) * 80, 140 + (i % 3) * 120, 100 + (i / 3) * 80}, i, this);
            b->Show();
        }
        m_track.Create(RECT{40, 300, 440, 320}, 10, this);
        m_thumb.Create(RECT{0, 0, 20, 20}, 11, &m_track);
        m_thumb.SetLimits(0, 0, 380, 0);
        m_thumb.Show();
        m_track.Show();
        m_panel.Create(RECT{460, 300, 600, 420}, 12, this);
        m_panel.mode = depth % 3;
        m_panel.Show();
    }
    ~Screen() override
    {
        m_panel.Detach();
        m_track.Detach();
        DeleteChildren();
    }
    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& t) override
    {
        switch (key) {
        case 0:
            EndModal(0);
            break;
        case 1:
            delete child; // gone while its press is being handled
            break;
        case 2:
            child->Detach();
            child->Create(2, this);
            child->Show();
            break;
        case 3:
            if (m_depth < 2) {
                Screen inner(m_depth + 1);
                inner.Show();
                inner.RunModal(-1);
                inner.Hide();
            }
            break;
        case 4:
            Hide();
            Show();
            break;
        default:
            if (m_depth == 0)
                WaitForClick();
            break;
        }
    }

private:
    int m_depth;
    Track m_track;
    CSlideButton m_thumb;
    Panel m_panel;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<plat::InputEvent> events;
    std::string error;
    if (!plat::ParseInputScript(std::string(reinterpret_cast<const char*>(data), size), &events, &error))
        return 0;
    plat::StartDriver(plat::BackendKind::Headless);
    plat::headless::GetInput()->SetScript(events);
    g_gameState = kGameTitle;
    g_frames = 0;
    if (!g_mainWindow.Create(0, 0) || !g_inputManager.Start(&g_mainWindow, 0))
        __builtin_trap();
    SViewManagerHooks hooks;
    hooks.isGameActive = &CountFrame;
    g_viewManager.SetHooks(hooks);
    g_viewManager.Start();
    {
        Screen screen(0);
        screen.Show();
        screen.RunModal(-1);
        screen.Hide();
    }
    if (g_viewManager.GetFirstChild() || g_viewManager.GetCapture() || g_viewManager.GetHovered())
        __builtin_trap();
    g_viewManager.Stop();
    g_viewManager.SetHooks(SViewManagerHooks{});
    g_inputManager.Stop();
    g_mainWindow.Destroy();
    return 0;
}
