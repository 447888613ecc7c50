// How a frame's input reaches the views: the keys along the focus chain
// (outermost first, a release once), then the wheel, then the mouse to the
// deepest view under it or to the one holding the capture; hit order and
// modal views; key repeat on the frames; cancel, function keys and decide;
// modal runs inside modal runs.
#include "tests/ui/ViewFixture.h"

#include <memory>
#include <string>

using namespace viewtest;

namespace {

std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// A rectangle that logs what reaches it and takes what it is told to.
class Logger : public CRectView {
public:
    Logger(const char* name, CView* parent, RECT rect, int modal = 0) : m_name(name), m_modal(modal)
    {
        Create(rect, 0, parent);
    }
    int IsModal() const override { return m_modal; }
    int OnInput(uint32_t input) override
    {
        Log().push_back(m_name + " input " + std::to_string(input));
        return input ? takeInput : 0;
    }
    int OnWheel(int steps) override
    {
        Log().push_back(m_name + " wheel " + std::to_string(steps));
        return takeWheel;
    }
    void OnHover(int on) override { Log().push_back(m_name + " hover " + std::to_string(on)); }
    int OnMouseDown(POINT p) override
    {
        Log().push_back(m_name + " down " + std::to_string(p.x) + "," + std::to_string(p.y));
        return 1;
    }

    std::string m_name;
    int m_modal;
    int takeInput = 0;
    int takeWheel = 0;
};

class Dispatch : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        g_environment.useWheel = 1;
        Log().clear();
    }
};

} // namespace

TEST_F(Dispatch, KeysGoDownTheFocusChainFirstThenTheWheelThenTheMouse)
{
    Logger outer("outer", nullptr, At(0, 0, 640, 480));
    Logger inner("inner", &outer, At(100, 100, 200, 200));
    inner.Show();
    outer.Show();
    ASSERT_EQ(outer.GetFocus(), &inner);

    // Nobody takes anything: the keys outermost first, the wheel in list
    // order, then the mouse to the deepest view, in its co-ordinates.
    Script("0 move 150 120\n1 key down up\n1 wheel 2\n1 button down left\n2 key up up\n2 button up left\n");
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"inner hover 1"}));
    Log().clear();
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"outer input 16", "inner input 16", "outer wheel 2", "inner wheel 2",
                                               "inner down 50,20"}));
    // The release reaches the chain once, as a word of 0.
    Log().clear();
    Frames(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"outer input 0", "inner input 0"}));

    // A taken key ends the frame's dispatch; so does a taken wheel.
    Log().clear();
    inner.takeInput = 1;
    outer.takeWheel = 1;
    Script("0 key down space\n0 wheel -1\n0 button down left\n1 key up space\n1 wheel 1\n");
    Frames(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"outer input 1", "inner input 1", "outer input 0", "inner input 0",
                                               "outer wheel 1"}));
    inner.Detach();
    outer.Detach();
}

TEST_F(Dispatch, TheNewestViewIsHitFirstAndAModalViewHidesTheOlderOnes)
{
    Logger older("older", nullptr, At(0, 0, 300, 300));
    Logger newer("newer", nullptr, At(200, 200, 300, 200), 1);
    older.Show();
    newer.Show();
    EXPECT_EQ(g_viewManager.GetFocus(), &newer) << "the newest shown screen takes the keyboard";

    Script("0 move 250 250\n1 move 50 50\n2 move 450 300\n");
    Frames(3);
    // Over both: the newer. Over the older only: the modal newer hides it.
    // Over the newer only: the newer.
    EXPECT_EQ(Log(), (std::vector<std::string>{"newer hover 1", "newer hover 0", "newer hover 1"}));

    // The wheel, too, stops at the modal view.
    Log().clear();
    Script("0 wheel 1\n");
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"newer wheel 1"}));

    // Hidden, the modal view hides nothing any more; the older one has the keyboard.
    Log().clear();
    newer.Hide();
    EXPECT_EQ(g_viewManager.GetFocus(), &older);
    EXPECT_EQ(Log(), (std::vector<std::string>{"newer hover 0"}));
    Script("0 move 50 50\n");
    Frames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"newer hover 0", "older hover 1"}));
    newer.Detach();
    older.Detach();
}

TEST_F(Dispatch, AHeldDirectionMovesAtOnceThenAfter450ThenEvery200Milliseconds)
{
    Screen screen;
    Button a(&screen, 1, At(100, 100)), b(&screen, 2, At(200, 100)), c(&screen, 3, At(300, 100));
    screen.Show();
    screen.SetFocus(&a);
    Sounds().clear();

    // Held from frame 0 to frame 40: moves on the first frame, then on the
    // first frame 450 ms after it (14 frames of 34 ms), then every 6 frames
    // (204 ms), wrapping round the row.
    Script("0 key down numpad6\n40 key up numpad6\n41 key down numpad4\n42 key up numpad4\n");
    std::vector<int> moves;
    CView* focused = screen.GetFocus();
    for (int f = 0; f < 43; ++f) {
        Frames(1);
        if (screen.GetFocus() != focused) {
            moves.push_back(f);
            focused = screen.GetFocus();
        }
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 14, 20, 26, 32, 38, 41}));
    EXPECT_EQ(Sounds(), std::vector<int>(7, kSoundFocusMove));
    EXPECT_EQ(screen.GetFocus(), &c) << "6 moves right round a row of 3, then left wraps to the far end";

    struct Combo {
        const char* name;
        const char* script;
        CView* from;
        CView* expected;
    };
    Button up(&screen, 4, At(200, 50));
    const Combo combos[] = {
        {"up beats the Left arrow key", "0 key down up\n0 key down left\n1 key up up\n1 key up left\n", &b, &up},
        {"the Left arrow key beats right", "0 key down left\n0 key down numpad6\n1 key up left\n1 key up numpad6\n", &b, &a},
        {"the Right arrow key moves right", "0 key down right\n1 key up right\n", &b, &c},
    };
    for (const Combo& k : combos) {
        SCOPED_TRACE(k.name);
        screen.SetFocus(k.from);
        Script(k.script);
        Frames(2);
        EXPECT_EQ(screen.GetFocus(), k.expected);
    }
    screen.Detach();
}

TEST_F(Dispatch, DecideCancelAndFunctionKeysReachTheFocusedView)
{
    class Dialog : public Screen {
    public:
        CView* GetFunctionKeyChild(int i) override { return i == 1 ? f2 : nullptr; }
        CView* f2 = nullptr;
    };
    Dialog dialog;
    Button ok(&dialog, 1, At(100, 100)), other(&dialog, 3, At(300, 100)), cancel(&dialog, 2, At(200, 100));
    Button hiddenNewest(&dialog, 7, At(400, 100), false);
    dialog.f2 = &ok;
    dialog.Show();
    ASSERT_EQ(dialog.GetFocus(), &cancel) << "the newest shown button";

    struct Case {
        const char* name;
        const char* script;
        int expected;
        int sound;
        int frames; // until the run ended
    };
    // Decide presses the focused button once every key is up; cancel and F2
    // go to their targets (cancel: the default focus, the newest shown button).
    const Case cases[] = {
        {"decide", "1 key down return\n3 key up return\n", 3, kSoundDecide, 4},
        {"cancel", "0 key down escape\n1 key up escape\n", 2, kSoundCancel, 2},
        {"the right mouse button cancels too", "0 move 5 5\n0 button down right\n2 button up right\n", 2, kSoundCancel, 3},
        {"F2", "0 key down f2\n1 key up f2\n", 1, kSoundDecide, 2},
        {"F1 has no child: nothing", "0 key down f1\n1 key up f1\n5 key down space\n6 key up space\n", 3, kSoundDecide, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.SetFocus(&other);
        Sounds().clear();
        Script(c.script);
        uint32_t start = Now();
        EXPECT_EQ(dialog.RunModal(-1), c.expected);
        EXPECT_EQ(Now() - start, uint32_t(34 * c.frames));
        EXPECT_EQ(Sounds(), std::vector<int>{c.sound});
    }

    // Not modal: cancel has no target and the direction handling runs.
    dialog.m_modal = 0;
    dialog.SetFocus(&cancel);
    Script("0 key down escape\n0 key down numpad4\n1 key up escape\n1 key up numpad4\n");
    Frames(2);
    EXPECT_EQ(dialog.GetFocus(), &ok);
    EXPECT_TRUE(dialog.IsRunning() == 0);
    dialog.Detach();
}

TEST_F(Dispatch, ModalRunsNest)
{
    // The first screen's button opens a second screen modally; its button
    // ends it, the first screen has the keyboard again and goes on.
    class Outer : public Screen {
    public:
        void OnChildTrigger(CView* child, int key, const STriggerState& t) override
        {
            if (key != 1)
                return Screen::OnChildTrigger(child, key, t);
            Screen inner;
            Button done(&inner, 9, At(100, 100));
            inner.Show();
            if (quitInside)
                plat::headless::GetVideo()->InjectEvent(plat::WindowEvent{plat::WindowEventKind::CloseRequest});
            EXPECT_EQ(g_viewManager.GetFocus(), &inner);
            innerResult = inner.RunModal(-1);
            stateAfterInner = g_gameState;
            inner.Hide();
            EXPECT_EQ(g_viewManager.GetFocus(), this);
            inner.Detach();
        }
        int innerResult = 0;
        int stateAfterInner = 0;
        bool quitInside = false;
    };
    Outer outer;
    Button open(&outer, 1, At(100, 100)), close(&outer, 2, At(200, 100));
    outer.Show();
    outer.SetFocus(&open);
    // Return opens, Return closes the inner screen, right then Return ends.
    Script("0 key down return\n1 key up return\n3 key down return\n4 key up return\n"
           "6 key down numpad6\n7 key up numpad6\n8 key down return\n9 key up return\n");
    EXPECT_EQ(outer.RunModal(-1), 2);
    EXPECT_EQ(outer.innerResult, 9);

    // A quit inside the inner run ends both runs at once.
    outer.SetFocus(&open);
    outer.quitInside = true;
    Script("0 key down return\n1 key up return\n");
    uint32_t start = Now();
    EXPECT_EQ(outer.RunModal(-5), -5);
    EXPECT_EQ(outer.innerResult, -1);
    EXPECT_EQ(outer.stateAfterInner, kGameQuit);
    EXPECT_EQ(Now() - start, 2u * 34u);
    outer.Detach();
}

// ---- views that go away while input reaches them ----

TEST_F(Dispatch, AViewDestroyedByItsOwnHandlerIsNotTouchedAgain)
{
    // Deleted by its mouse-move handler, on the frame that also presses the
    // mouse button over it.
    class Vanishing : public CRectView {
    public:
        void OnMouseMove(POINT p) override { delete this; }
        int OnMouseDown(POINT p) override
        {
            ADD_FAILURE() << "a destroyed view was handed the press";
            return 1;
        }
    };
    Screen screen;
    Vanishing* v = new Vanishing;
    v->Create(At(100, 100, 100, 100), 5, &screen);
    v->Show();
    screen.Show();
    Script("0 move 150 150\n0 button down left\n1 button up left\n");
    Frames(2);
    EXPECT_EQ(screen.GetFirstChild(), nullptr);
    EXPECT_EQ(g_viewManager.GetHovered(), &screen);

    // Taken out of the tree by its own key handler: its focused child is not offered the key.
    class Leaving : public CRectView {
    public:
        int OnInput(uint32_t input) override
        {
            Detach();
            return 0;
        }
    };
    Leaving leaving;
    leaving.Create(At(0, 0, 100, 100), 0, &screen);
    Logger child("child", &leaving, At(0, 0, 10, 10));
    child.Show();
    leaving.Show();
    screen.SetFocus(&leaving);
    Log().clear();
    Script("0 key down space\n1 key up space\n");
    Frames(2);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(leaving.GetParent(), nullptr);
    child.Detach();
    screen.Detach();
}

TEST_F(Dispatch, TheManagerForgetsAViewThatHoldsTheCaptureTheHoverOrTheFocus)
{
    Screen screen;
    auto* held = new Button(&screen, 1, At(100, 100));
    screen.Show();
    screen.SetFocus(held);
    Script("0 move 110 110\n1 button down left\n");
    Frames(2);
    ASSERT_EQ(g_viewManager.GetCapture(), held);
    ASSERT_EQ(g_viewManager.GetHovered(), held);
    ASSERT_EQ(m_frames.GetOwner(kFocusFrame), held);
    ASSERT_EQ(m_frames.GetOwner(kHoverFrame), held);
    delete held;
    EXPECT_EQ(g_viewManager.GetCapture(), nullptr);
    EXPECT_EQ(g_viewManager.GetHovered(), nullptr);
    EXPECT_EQ(screen.GetFocus(), nullptr);
    EXPECT_EQ(m_frames.IsShown(kFocusFrame), 0);
    EXPECT_EQ(m_frames.IsShown(kHoverFrame), 0);
    Script("0 move 120 120\n1 button up left\n");
    Frames(3);
    EXPECT_EQ(g_viewManager.GetHovered(), &screen);

    // A hidden view that its hidden parent still names as focused, then destroyed.
    auto* quiet = new Button(&screen, 2, At(100, 100));
    screen.Hide();
    screen.SetFocus(quiet);
    quiet->Hide();
    EXPECT_EQ(screen.GetFocus(), quiet);
    delete quiet;
    EXPECT_EQ(screen.GetFocus(), nullptr);

    // A parent destroyed before its children: they are let go, not left
    // pointing at it.
    auto* parent = new Screen(0, &screen);
    Button orphan(parent, 3, At(0, 0));
    parent->Show();
    delete parent;
    EXPECT_EQ(orphan.GetParent(), nullptr);
    orphan.Create(3, &screen);
    orphan.Detach();

    // A screen destroyed inside its own modal run.
    class Closing : public Screen {
    public:
        void OnChildTrigger(CView* child, int key, const STriggerState& t) override { delete this; }
    };
    auto* closing = new Closing;
    auto* button = new Button(closing, 4, At(100, 100));
    closing->Show();
    Script("0 key down space\n1 key up space\n");
    EXPECT_EQ(closing->RunModal(-3), -3);
    EXPECT_EQ(button->GetParent(), nullptr);
    delete button;
    screen.Detach();
}
