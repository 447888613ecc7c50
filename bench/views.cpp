// The frame pump's own cost: RunFrame over a tree of 200 views (a modal
// screen with 199 buttons in a grid), headless, without a display (its
// UpdateFrame returns at once) and on the virtual clock (the 34 ms wait
// costs nothing). Each frame the pointer moves to another button, so the
// hit test walks the grid and the hover moves; with a direction key held
// the focus also moves through the grid at the key repeat's pace.
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "platform/Driver.h"
#include "platform/headless/Headless.h"
#include "ui/CPushButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class Screen : public CRectView {
public:
    int IsModal() const override { return 1; }
};

constexpr int kColumns = 20;
constexpr int kButtons = 199;

struct Tree {
    Screen screen;
    std::vector<std::unique_ptr<CPushButton>> buttons;

    Tree()
    {
        plat::StartDriver(plat::BackendKind::Headless);
        g_gameState = kGameTitle;
        g_mainWindow.Create(0, 0);
        g_inputManager.Start(&g_mainWindow, 0);
        g_viewManager.Start();
        screen.Create(RECT{0, 0, 640, 480}, 0, nullptr);
        for (int i = 0; i < kButtons; ++i) {
            auto b = std::make_unique<CPushButton>();
            int x = 8 + (i % kColumns) * 31, y = 8 + (i / kColumns) * 46;
            b->Create(RECT{x, y, x + 28, y + 40}, i, &screen);
            b->Show();
            buttons.push_back(std::move(b));
        }
        screen.Show();
    }
    ~Tree()
    {
        screen.Hide();
        buttons.clear();
        screen.Detach();
        g_viewManager.Stop();
        g_inputManager.Stop();
        g_mainWindow.Destroy();
    }
};

void RunFrames(benchmark::State& state, bool keyHeld)
{
    Tree tree;
    plat::headless::HeadlessInput* input = plat::headless::GetInput();
    if (keyHeld)
        input->Inject(plat::InputEventKind::KeyDown, plat::kKeyNumpad0 + 6);
    int i = 0;
    for (auto _ : state) {
        // Over button i (the grid's buttons in turn).
        int b = (i * 37) % kButtons;
        input->Inject(plat::InputEventKind::Move, 20 + (b % kColumns) * 31, 20 + (b / kColumns) * 46);
        benchmark::DoNotOptimize(g_viewManager.RunFrame());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RunFrame_200Views_MouseMoving(benchmark::State& state) { RunFrames(state, false); }
void BM_RunFrame_200Views_MouseMovingAndKeyHeld(benchmark::State& state) { RunFrames(state, true); }

} // namespace

BENCHMARK(BM_RunFrame_200Views_MouseMoving);
BENCHMARK(BM_RunFrame_200Views_MouseMovingAndKeyHeld);
