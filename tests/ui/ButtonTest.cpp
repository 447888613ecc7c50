// Buttons pressed by the mouse, by code and (in ViewDispatchTest) by keys:
// the pressed look following the pointer, releases outside, the repeat
// button's timing, the slide button's clamped reports, dragging a view
// within the screen, and the focus and hover frames.
#include "tests/ui/ViewFixture.h"

#include <memory>

using namespace viewtest;

namespace {

class Buttons : public ViewTest {};

class Outside : public Button {
public:
    using Button::Button;
    int TriggersOutside() const override { return 1; }
};

class Repeat : public CRepeatButton {
public:
    Repeat(CView* parent, int key, RECT rect)
    {
        Create(rect, key, parent);
        Show();
    }
};

class Thumb : public CSlideButton {
public:
    Thumb(CView* parent, RECT rect)
    {
        Create(rect, 2, parent);
        Show();
    }
    void SetPressed(int on) override { looks.push_back(on); }
    std::vector<int> looks;
};

class Draggable : public CRectView {
public:
    Draggable(int mode, RECT rect, CView* parent) : m_mode(mode) { Create(rect, 0, parent); }
    int IsDraggable() const override { return 1; }
    int GetDragMode() const override { return m_mode; }
    int m_mode;
};

} // namespace

TEST_F(Buttons, AClickPressesOnlyWhenReleasedOverTheButton)
{
    Screen screen;
    Button push(&screen, 1, At(100, 100));
    Outside outside(&screen, 2, At(300, 100));
    screen.Show();

    struct Case {
        const char* name;
        const char* script;
        Button* button;
        std::vector<int> keys;
        std::vector<int> looks; // SetPressed calls, in order
        int releasedY;          // where the press was, in the button's co-ordinates
    };
    const Case cases[] = {
        {"down and up inside", "0 move 110 110\n1 button down left\n2 button up left\n", &push, {1}, {1, 0}, 10},
        {"out and back in: the look follows", "0 move 110 110\n1 button down left\n2 move 10 10\n3 move 120 105\n"
                                              "4 button up left\n", &push, {1}, {1, 0, 1, 0}, 5},
        {"released outside: no press", "0 move 110 110\n1 button down left\n2 move 10 10\n3 button up left\n", &push, {},
         {1, 0}, 0},
        {"released outside a button that triggers outside", "0 move 310 110\n1 button down left\n2 move 10 10\n"
                                                            "3 button up left\n", &outside, {2}, {1, 0}, -90},
        {"pressed elsewhere and released over it: nothing", "0 move 10 10\n1 button down left\n2 move 110 110\n"
                                                            "3 button up left\n", &push, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.keys.clear();
        c.button->looks.clear();
        Sounds().clear();
        Script(c.script);
        Frames(6);
        EXPECT_EQ(screen.keys, c.keys);
        EXPECT_EQ(c.button->looks, c.looks);
        EXPECT_EQ(Sounds(), std::vector<int>(c.keys.size(), kSoundDecide));
        EXPECT_EQ(g_viewManager.GetCapture(), nullptr);
        if (!c.keys.empty()) {
            EXPECT_EQ(screen.triggers.back().flag, 0) << "a click has a position";
            EXPECT_EQ(screen.triggers.back().position.y, c.releasedY);
        }
    }

    // Pressed by code: a key's trigger, no position; a silent code plays nothing.
    Sounds().clear();
    screen.triggers.clear();
    push.Press(nullptr);
    EXPECT_EQ(screen.triggers.back().flag, 1);
    push.Trigger(STriggerState(1, kSoundNone, POINT{0, 0}));
    EXPECT_EQ(Sounds(), std::vector<int>{kSoundDecide});
    EXPECT_EQ(screen.triggers.size(), 2u);
    screen.Detach();
}

TEST_F(Buttons, ARepeatButtonPressesAtOnceAfter450ThenEvery150Milliseconds)
{
    Screen screen;
    Repeat arrow(&screen, 5, At(100, 100, 16, 16));
    screen.Show();
    // Held from frame 1 to frame 40, the pointer leaving the button midway.
    Script("0 move 105 105\n1 button down left\n20 move 300 300\n40 button up left\n");
    std::vector<int> presses;
    for (int f = 0; f < 50; ++f) {
        size_t before = screen.keys.size();
        Frames(1);
        if (screen.keys.size() != before)
            presses.push_back(f);
    }
    // 450 ms are 14 frames of 34 ms, 150 ms are 5.
    EXPECT_EQ(presses, (std::vector<int>{1, 15, 20, 25, 30, 35}));
    EXPECT_EQ(g_viewManager.GetCapture(), nullptr);
    screen.Detach();
}

TEST_F(Buttons, ASlideButtonReportsItsClampedTopLeftAndLeavesTheMovingToItsParent)
{
    Screen bar(1, nullptr, At(200, 100, 20, 200));
    Thumb thumb(&bar, At(2, 10, 16, 30));
    thumb.SetLimits(2, 10, 2, 160);
    bar.Show();
    Script("0 move 210 120\n1 button down left\n2 move 215 170\n3 move 210 400\n4 move 210 20\n"
           "5 button up left\n");
    Frames(6);
    // Grabbed at (8, 10) of the thumb; wanted top-lefts (7, 60), (2, 290), (2, -90).
    ASSERT_EQ(bar.triggers.size(), 3u);
    const POINT expected[] = {{2, 60}, {2, 160}, {2, 10}};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(bar.triggers[i].position == expected[i]) << i;
    EXPECT_EQ(bar.keys, (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(thumb.GetOrigin() == (POINT{2, 10})) << "the thumb does not move itself";
    EXPECT_EQ(thumb.looks, (std::vector<int>{1, 0}));
    EXPECT_TRUE(Sounds().empty());
    bar.Detach();
}

TEST_F(Buttons, ADraggedViewStaysOnTheScreenAsItsModeSays)
{
    struct Case {
        const char* name;
        int mode;
        RECT rect;      // in a parent at (40, 30)
        POINT dragTo;   // where the grab point goes, screen pixels (the pointer stays on the screen)
        POINT expected; // the view's new top-left on the screen
    };
    const Case cases[] = {
        {"mode 0: inside", kDragOnScreen, At(100, 100, 100, 50), {300, 200}, {290, 155}},
        {"mode 0: held on the screen at the right", kDragOnScreen, At(100, 100, 100, 50), {639, 200}, {540, 155}},
        {"mode 0: and at the top", kDragOnScreen, At(100, 100, 100, 50), {300, 0}, {290, 0}},
        {"mode 1: 16 px kept at the right", kDragKeep16, At(100, 100, 100, 50), {639, 200}, {624, 155}},
        {"mode 1: 16 px kept at the top", kDragKeep16, At(100, 100, 100, 50), {300, 0}, {290, -34}},
        {"mode 1: a view 16 px wide is kept whole", kDragKeep16, At(100, 100, 16, 50), {639, 0}, {624, 0}},
        {"other: anywhere", kDragUnclamped, At(100, 100, 100, 50), {639, 0}, {629, -45}},
    };
    Screen parent(0, nullptr, At(40, 30, 600, 450));
    parent.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draggable view(c.mode, c.rect, &parent);
        view.Show();
        // Grabbed 10 px right of and 45 px below its top-left.
        POINT grab{40 + c.rect.left + 10, 30 + c.rect.top + 45};
        Script("0 move " + std::to_string(grab.x) + " " + std::to_string(grab.y) + "\n1 button down left\n2 move " +
               std::to_string(c.dragTo.x) + " " + std::to_string(c.dragTo.y) + "\n4 button up left\n");
        Frames(5);
        POINT at = view.GetScreenOrigin();
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
        EXPECT_EQ(view.IsDragging(), 0);
        EXPECT_EQ(g_viewManager.GetCapture(), nullptr);
    }
    parent.Detach();
}

TEST_F(Buttons, TheFocusFrameIsRedAndTheHoverFrameYellowBothOrangeTogether)
{
    Screen screen;
    Button a(&screen, 1, At(100, 100)), b(&screen, 2, At(200, 100));
    screen.Show();
    // b is the newest, so it has the focus: the frame goes round it.
    EXPECT_EQ(m_frames.GetOwner(kFocusFrame), &b);
    EXPECT_EQ(m_frames.GetColour(kFocusFrame), kFrameRed);
    EXPECT_TRUE(m_frames.GetRect(kFocusFrame) == At(200, 100));
    EXPECT_EQ(m_frames.GetOrder(kFocusFrame), kFrameOrder);

    Script("0 move 110 110\n1 move 210 110\n");
    Frames(1);
    EXPECT_EQ(m_frames.GetOwner(kHoverFrame), &a);
    EXPECT_EQ(m_frames.GetColour(kHoverFrame), kFrameYellow);
    Frames(1);
    EXPECT_EQ(m_frames.GetOwner(kHoverFrame), &b);
    EXPECT_EQ(m_frames.GetColour(kHoverFrame), kFrameOrange) << "over the focused button";
    // Focus moved onto the hovered button: orange; off it: red.
    screen.SetFocus(&a);
    EXPECT_EQ(m_frames.GetColour(kFocusFrame), kFrameRed);
    screen.SetFocus(&b);
    EXPECT_EQ(m_frames.GetColour(kFocusFrame), kFrameOrange);

    // Frames follow their button when the screen moves.
    screen.MoveTo(POINT{10, 20});
    EXPECT_TRUE(m_frames.GetRect(kFocusFrame) == At(210, 120));
    EXPECT_TRUE(m_frames.GetRect(kHoverFrame) == At(210, 120));

    // Hiding the screen takes both frames away.
    screen.Hide();
    EXPECT_EQ(m_frames.IsShown(kFocusFrame), 0);
    EXPECT_EQ(m_frames.IsShown(kHoverFrame), 1) << "the hover stays until the pointer moves";
    Frames(1);
    EXPECT_EQ(m_frames.IsShown(kHoverFrame), 0);
    screen.Detach();
}
