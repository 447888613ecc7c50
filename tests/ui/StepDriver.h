#pragma once
// Scripted input played step by step: each step's script is loaded once the
// input before it was taken, two frames went by and the step finds its
// screen ready (the newest view at the top of the tree, null when there is
// none).
#include "tests/ui/WidgetFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace viewtest {

// The scripts of a click at a point, a key pressed and released, and a
// click in the middle of a view's child with the key (nothing when there is
// none); each from frame 1 of its own script.
inline std::string ClickAt(POINT p)
{
    return "1 move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n2 button down left\n3 button up left\n";
}
inline std::string KeyPress(const char* key) { return std::string("1 key down ") + key + "\n2 key up " + key + "\n"; }
inline std::string ClickChild(CView* view, int key)
{
    auto* child = view ? dynamic_cast<CRectView*>(view->FindChild(key)) : nullptr;
    if (!child)
        return "";
    RECT r = child->GetScreenRect();
    return ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// Whether the view at the top is of the class.
template <class T>
bool Is(CView* top)
{
    return dynamic_cast<T*>(top) != nullptr;
}

struct ScriptStep {
    std::function<bool(CView* top)> ready;
    std::function<std::string(CView* top)> act; // an empty script plays nothing
};

class StepDriver {
public:
    explicit StepDriver(std::vector<ScriptStep> steps)
        : m_steps(std::move(steps)), m_watcher([this] {
              if (plat::headless::GetInput()->GetPendingCount() != 0) {
                  m_idle = 0;
                  return;
              }
              if (++m_idle < 3 || played >= m_steps.size())
                  return;
              CView* top = g_viewManager.GetFirstChild();
              if (!m_steps[played].ready(top))
                  return;
              std::string script = m_steps[played++].act(top);
              std::string error;
              if (!script.empty()) {
                  EXPECT_TRUE(plat::headless::GetInput()->LoadScript(script, &error)) << error;
              }
              m_idle = 0;
          })
    {
    }
    // Steps played so far.
    size_t played = 0;
    size_t Count() const { return m_steps.size(); }

private:
    std::vector<ScriptStep> m_steps;
    int m_idle = 0;
    Watcher m_watcher;
};

} // namespace viewtest
