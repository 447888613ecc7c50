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
