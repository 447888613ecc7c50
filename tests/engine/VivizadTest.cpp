// The chain of per-frame tasks: each runs once a frame, and tasks may leave
// the chain (themselves or others), join it or be deleted while it runs.
#include "tests/engine/DisplayFixture.h"

#include <functional>
#include <memory>
#include <string>

using namespace displaytest;

namespace {

class Task : public CVivizad {
public:
    Task(char name, std::string& log) : m_name(name), m_log(log) {}
    void Run() override
    {
        m_log += m_name;
        if (m_action) {
            auto action = m_action;
            action();
        }
    }
    std::function<void()> m_action;

private:
    char m_name;
    std::string& m_log;
};

// The chain's length, bounded so that a cycle shows as a failure.
int ChainLength()
{
    int n = 0;
    for (CVivizad* t = g_displayManager.GetFirstTask(); t && n < 100; t = t->GetNextTask())
        ++n;
    return n;
}

class Tasks : public DisplayTest {
public:
    // c, b, a registered in that order: the chain runs a, b, c.
    void SetUp() override
    {
        DisplayTest::SetUp();
        c.Register();
        b.Register();
        a.Register();
    }
    std::string Run(int frames)
    {
        log.clear();
        for (int i = 0; i < frames; ++i) {
            Frame();
            log += '|';
        }
        return log;
    }
    std::string log;
    Task a{'a', log}, b{'b', log}, c{'c', log};
};

} // namespace

TEST_F(Tasks, RunOnceAFrameFromTheHead)
{
    EXPECT_EQ(Run(2), "abc|abc|");
    EXPECT_EQ(ChainLength(), 3);
    a.Register(); // already linked: stays where it is, no cycle
    EXPECT_EQ(ChainLength(), 3);
    EXPECT_EQ(Run(1), "abc|");
}

TEST_F(Tasks, RemovalWhileTheChainRunsIsSafe)
{
    struct Case {
        const char* what;
        std::function<void(Tasks&)> arrange;
        const char* expected;
        int length;
    };
    const Case cases[] = {
        {"a leaves", [](Tasks& t) { t.a.m_action = [&t] { t.a.Unregister(); }; }, "abc|bc|", 2},
        {"b leaves", [](Tasks& t) { t.b.m_action = [&t] { t.b.Unregister(); }; }, "abc|ac|", 2},
        {"c leaves", [](Tasks& t) { t.c.m_action = [&t] { t.c.Unregister(); }; }, "abc|ab|", 2},
        {"a takes b out", [](Tasks& t) { t.a.m_action = [&t] { t.b.Unregister(); }; }, "ac|ac|", 2},
        {"c takes a out", [](Tasks& t) { t.c.m_action = [&t] { t.a.Unregister(); }; }, "abc|bc|", 2},
        {"a leaves and joins again",
         [](Tasks& t) {
             t.a.m_action = [&t] {
                 t.a.Unregister();
                 t.a.Register();
             };
         },
         "abc|abc|", 3},
        {"b takes everybody out",
         [](Tasks& t) {
             t.b.m_action = [&t] {
                 t.a.Unregister();
                 t.b.Unregister();
                 t.c.Unregister();
             };
         },
         "ab||", 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.arrange(*this);
        EXPECT_EQ(Run(2), c.expected) << c.what;
        EXPECT_EQ(ChainLength(), c.length) << c.what;
        a.m_action = b.m_action = this->c.m_action = nullptr;
    }
}

TEST_F(Tasks, ATaskDeletedOrAddedWhileTheChainRunsIsHandled)
{
    // The chain a, x, c: a deletes x, which was to run next, and adds n,
    // which runs from the next frame on.
    b.Unregister();
    Task* x = new Task('x', log);
    b.Register();
    b.Unregister();
    c.Unregister();
    a.Unregister();
    c.Register();
    x->Register();
    a.Register();
    Task n('n', log);
    a.m_action = [&] {
        delete x;
        x = nullptr;
        n.Register();
        a.m_action = nullptr;
    };
    EXPECT_EQ(Run(2), "ac|nac|");
    EXPECT_EQ(ChainLength(), 3);
}

TEST_F(Tasks, StopEmptiesTheChainAndTasksJoinTheNextStart)
{
    g_displayManager.Stop();
    EXPECT_EQ(g_displayManager.GetFirstTask(), nullptr);
    EXPECT_EQ(a.GetNextTask(), nullptr);
    ASSERT_TRUE(g_displayManager.Start(&g_mainWindow, 0, nullptr));
    EXPECT_EQ(Run(1), "|");
    b.Register();
    EXPECT_EQ(Run(1), "b|");
}
