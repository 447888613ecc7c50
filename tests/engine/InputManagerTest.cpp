// The input word from keys, joystick and mouse, as the tables map them; the
// mouse in a window and full screen; the wheel; the joystick's start check
// and hot-plugging; and a script driving a frame.
#include "engine/CInputManager.h"
#include "tests/engine/DisplayFixture.h"

#include <string>
#include <vector>

using namespace displaytest;
using plat::InputEventKind;

namespace {

// Turns a bit number into its mask, so that the tables can join several inputs with |.
constexpr uint32_t M(int bit) { return InputMask(bit); }

// Starts the global input manager on the display fixture's main window and feeds it through the
// headless driver. Tests inject events, call Poll once for each frame, and then look at the masks,
// the pointer or the wheel.
class Input : public DisplayTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because Start needs an open main window; it returns 0 for a
        // closed one.
        DisplayTest::SetUp();
        ASSERT_EQ(g_inputManager.Start(&g_mainWindow, FullScreen()), 1);
    }
    // A derived fixture overrides this to start in full screen. The virtual call works because it
    // is made from SetUp, when the object is complete, and not from a constructor.
    virtual int FullScreen() const { return 0; }
    plat::headless::HeadlessInput& Driver() { return *plat::headless::GetInput(); }
    // The event shows in the manager's masks only after the next Poll.
    void Key(int key, bool down) { Driver().Inject(down ? InputEventKind::KeyDown : InputEventKind::KeyUp, key); }
};

struct KeyCase {
    const char* name;
    std::vector<int> held;     // down at the poll
    std::vector<int> tapped;   // down and up again between two polls
    // Expected from GetButtons(0): keys down at the poll together with keys pressed since the poll
    // before, even if already released.
    uint32_t heldOrPressed;
    // Expected from GetButtons(1): only keys still down at the poll, so a quick tap leaves it 0.
    uint32_t now;
};

} // namespace

TEST_F(Input, KeysMakeTheInputWordAsTheTableMapsThem)
{
    using namespace plat;
    // Shift changes what Tab means but sets no bit itself, as the row with F6 and letters shows.
    // The up and down arrows share their bits with numpad 8 and 2, while the left and right arrows
    // have bits of their own, apart from numpad 4 and 6. The numpad corners set two direction bits
    // at once.
    const KeyCase cases[] = {
        {"space", {kKeySpace}, {}, M(kInputDecide), M(kInputDecide)},
        {"space tapped between polls", {}, {kKeySpace}, M(kInputDecide), 0},
        {"return", {kKeyReturn}, {}, M(kInputDecide), M(kInputDecide)},
        {"escape", {kKeyEscape}, {}, M(kInputCancel), M(kInputCancel)},
        {"numpad 0", {kKeyNumpad0}, {}, M(kInputCancel), M(kInputCancel)},
        {"tab", {kKeyTab}, {}, M(kInputNext), M(kInputNext)},
        {"shift+tab", {kKeyShift, kKeyTab}, {}, M(kInputPrevious), M(kInputPrevious)},
        {"numpad +", {kKeyAdd}, {}, M(kInputNext), M(kInputNext)},
        {"numpad -", {kKeySubtract}, {}, M(kInputPrevious), M(kInputPrevious)},
        {"up", {kKeyUp}, {}, M(kInputUp), M(kInputUp)},
        {"down", {kKeyDown}, {}, M(kInputDown), M(kInputDown)},
        {"numpad 8", {kKeyNumpad0 + 8}, {}, M(kInputUp), M(kInputUp)},
        {"numpad 6", {kKeyNumpad0 + 6}, {}, M(kInputRight), M(kInputRight)},
        {"numpad 2", {kKeyNumpad0 + 2}, {}, M(kInputDown), M(kInputDown)},
        {"numpad 4", {kKeyNumpad0 + 4}, {}, M(kInputLeft), M(kInputLeft)},
        {"numpad 7", {kKeyNumpad0 + 7}, {}, M(kInputUp) | M(kInputLeft), M(kInputUp) | M(kInputLeft)},
        {"numpad 9", {kKeyNumpad0 + 9}, {}, M(kInputUp) | M(kInputRight), M(kInputUp) | M(kInputRight)},
        {"numpad 3", {kKeyNumpad0 + 3}, {}, M(kInputRight) | M(kInputDown), M(kInputRight) | M(kInputDown)},
        {"numpad 1", {kKeyNumpad0 + 1}, {}, M(kInputDown) | M(kInputLeft), M(kInputDown) | M(kInputLeft)},
        {"numpad 5", {kKeyNumpad0 + 5}, {}, 0, 0},
        {"left arrow is no direction", {kKeyLeft}, {}, M(kInputLeftArrow), M(kInputLeftArrow)},
        {"right arrow is no direction", {kKeyRight}, {}, M(kInputRightArrow), M(kInputRightArrow)},
        {"f1", {kKeyF1}, {}, M(kInputF1), M(kInputF1)},
        {"f5", {kKeyF1 + 4}, {}, M(kInputF5), M(kInputF5)},
        {"f6 and letters give nothing", {kKeyF1 + 5, kKeyA, kKeyShift}, {}, 0, 0},
        {"held and tapped together", {kKeyUp}, {kKeyReturn, kKeyF1 + 2}, M(kInputUp) | M(kInputDecide) | M(kInputF1 + 2),
         M(kInputUp)},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k : c.held)
            Key(k, true);
        // Down and up both arrive before the poll, so the key is already up when it is read, and
        // only the remembered press can report it.
        for (int k : c.tapped) {
            Key(k, true);
            Key(k, false);
        }
        // The result stays 0 even for Escape and numpad 0, which set the cancel bit; the value 2
        // seen in the mouse tests comes from the secondary button.
        EXPECT_EQ(g_inputManager.Poll(), 0);
        EXPECT_EQ(g_inputManager.GetButtons(0), c.heldOrPressed);
        EXPECT_EQ(g_inputManager.GetButtons(1), c.now);
        // IsButtonDown reads one bit of the mask chosen by its second argument and must return
        // exactly 0 or 1, not the masked value.
        for (int bit = 0; bit <= kInputF5; ++bit) {
            EXPECT_EQ(g_inputManager.IsButtonDown(bit, 0), (c.heldOrPressed >> bit) & 1);
            EXPECT_EQ(g_inputManager.IsButtonDown(bit, 1), (c.now >> bit) & 1);
        }
        // Held keys are let go so that the next row starts from an empty word; a key left down
        // would add its bits to every later row.
        for (int k : c.held)
            Key(k, false);
        // Released: the word is empty at the next poll.
        g_inputManager.Poll();
        EXPECT_EQ(g_inputManager.GetButtons(0), 0u);
    }
    // Numbers that name no input give 0. A negative one would not even be a valid shift count in
    // C++.
    EXPECT_EQ(g_inputManager.IsButtonDown(15, 0), 0);
    EXPECT_EQ(g_inputManager.IsButtonDown(-1, 0), 0);
}

TEST_F(Input, AHeldKeyStaysHeldWithoutNewPresses)
{
    // Held over many frames the key is in both masks every frame; it is not
    // pressed anew, and a second physical key with the same code (the
    // keypad's Enter) keeps it held when the first is let go.
    Key(plat::kKeyReturn, true);
    for (int i = 0; i < 5; ++i) {
        g_inputManager.Poll();
        EXPECT_EQ(g_inputManager.GetButtons(1), M(kInputDecide));
        // Poll has already taken the press, so none is left for another reader, and holding the
        // key does not create a new one.
        EXPECT_EQ(plat::GetDriver().input->TakeKeyPress(plat::kKeyReturn), false);
    }
    // Downs and ups are counted for each key code: the count goes from 1 to 2, back to 1, and
    // reaches 0 only with the second release further down.
    Key(plat::kKeyReturn, true);
    Key(plat::kKeyReturn, false);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.GetButtons(1), M(kInputDecide));
    Key(plat::kKeyReturn, false);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.GetButtons(0), 0u);
    EXPECT_EQ(IsKeyDown(plat::kKeyReturn), 0);
}

TEST_F(Input, TheSecondaryButtonIsCancelAndTheSwapIsApplied)
{
    // The pointer is moved inside first, because in a window the buttons are read only while the
    // pointer is over it.
    Driver().Inject(InputEventKind::Move, 200, 150);
    Driver().Inject(InputEventKind::ButtonDown, plat::kMouseRight);
    // Poll returns 2 while the secondary button is down, and the same press also sets the cancel
    // bit in both masks. A caller can use either, but one that handles both would see the same
    // cancel twice.
    EXPECT_EQ(g_inputManager.Poll(), 2);
    EXPECT_EQ(g_inputManager.GetButtons(0), M(kInputCancel));
    EXPECT_EQ(g_inputManager.GetButtons(1), M(kInputCancel));
    EXPECT_EQ(g_inputManager.IsSecondaryDown(), 1);
    EXPECT_EQ(g_inputManager.IsPrimaryDown(), 0);
    Driver().Inject(InputEventKind::ButtonUp, plat::kMouseRight);
    EXPECT_EQ(g_inputManager.Poll(), 0);

    // Left-handed: the physical right button is the primary one.
    Driver().SetMouseButtonsSwapped(true);
    // ResetMouse comes after the swap is set and before new buttons are injected, so the polls
    // below start with the new sides and no old button state.
    g_inputManager.ResetMouse();
    Driver().Inject(InputEventKind::ButtonDown, plat::kMouseRight);
    // The same physical button made Poll return 2 above. As the primary one it returns 0 and shows
    // only in IsPrimaryDown.
    EXPECT_EQ(g_inputManager.Poll(), 0);
    EXPECT_EQ(g_inputManager.IsPrimaryDown(), 1);
    Driver().Inject(InputEventKind::ButtonUp, plat::kMouseRight);
    // The physical left button is now the secondary one, so it is what makes Poll return 2.
    Driver().Inject(InputEventKind::ButtonDown, plat::kMouseLeft);
    EXPECT_EQ(g_inputManager.Poll(), 2);
}

TEST_F(Input, AClickQuickerThanAFrameIsSeenForOnePoll)
{
    Driver().Inject(InputEventKind::Move, 10, 10);
    Driver().Inject(InputEventKind::ButtonDown, plat::kMouseLeft);
    // The button is up again before the poll. The press is kept for exactly one poll, so that a
    // click shorter than a frame is not lost and not seen twice.
    Driver().Inject(InputEventKind::ButtonUp, plat::kMouseLeft);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.IsPrimaryDown(), 1);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.IsPrimaryDown(), 0);
}

TEST_F(Input, InAWindowThePointerOutsideStaysAtTheEdgeAndNeitherClicksNorTurnsTheWheel)
{
    // The wheel has to be on, or the zero notches expected outside the window would prove nothing.
    g_environment.useWheel = 1;
    Driver().Inject(InputEventKind::Move, 600, 100);
    Driver().Inject(InputEventKind::Wheel, 2);
    g_inputManager.Poll();
    EXPECT_TRUE(g_inputManager.GetMousePosition() == (POINT{600, 100}));
    EXPECT_EQ(g_inputManager.GetWheelNotches(), 2);

    // The point lies outside the 640 by 480 picture on two sides. The button press and the wheel
    // turn that follow it must both go unread.
    Driver().Inject(InputEventKind::Move, 700, -5);
    Driver().Inject(InputEventKind::ButtonDown, plat::kMouseLeft);
    Driver().Inject(InputEventKind::Wheel, 1);
    g_inputManager.Poll();
    EXPECT_TRUE(g_inputManager.GetMousePosition() == (POINT{639, 0}));
    // Movement is worked out from the unclamped positions: 700 - 600 = 100 and -5 - 100 = -105.
    // From the clamped point it would be 39 and -100.
    EXPECT_TRUE(g_inputManager.GetMouseMovement() == (POINT{100, -105}));
    EXPECT_EQ(g_inputManager.IsPrimaryDown(), 0);
    EXPECT_EQ(g_inputManager.GetWheelNotches(), 0);
    // The notch turned outside is dropped and not saved up, so the total stays at 2.
    EXPECT_EQ(g_inputManager.GetWheelTotal(), 2);

    // Back inside with the button still held: now it is read. Leaving the
    // window counts as outside wherever the pointer was last seen.
    Driver().Inject(InputEventKind::Move, 320, 240);
    g_inputManager.Poll();
    // No new press was injected. The button is still physically down, and being inside again is
    // enough for it to count.
    EXPECT_EQ(g_inputManager.IsPrimaryDown(), 1);
    Driver().Inject(InputEventKind::Leave);
    // The release happens outside, so it is not read and the primary button stays down in the
    // manager. Outside, the button state is frozen rather than cleared.
    Driver().Inject(InputEventKind::ButtonUp, plat::kMouseLeft);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.IsPrimaryDown(), 1);
    EXPECT_TRUE(g_inputManager.GetMouseMovement() == (POINT{0, 0}));
}

TEST_F(Input, WithUseWheelOffTheWheelGivesNoNotches)
{
    g_environment.useWheel = 0;
    // The pointer is inside, so the setting alone can be what stops the wheel.
    Driver().Inject(InputEventKind::Move, 5, 5);
    Driver().Inject(InputEventKind::Wheel, -3);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.GetWheelNotches(), 0);
    // Turning the setting on does not bring back the earlier three notches: the next poll gives -3
    // + 1 = -2, and the total is -2 and not -5.
    g_environment.useWheel = 1;
    Driver().Inject(InputEventKind::Wheel, -3);
    Driver().Inject(InputEventKind::Wheel, 1);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.GetWheelNotches(), -2);
    // Notches belong to a single poll and fall back to 0, while the total keeps its value.
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.GetWheelNotches(), 0);
    EXPECT_EQ(g_inputManager.GetWheelTotal(), -2);
}

namespace {

// Runs the same set-up with the full-screen flag, so that only the mouse rules differ from Input.
class FullScreenInput : public Input {
protected:
    int FullScreen() const override { return 1; }
};

} // namespace

TEST_F(FullScreenInput, ThePointerIsClampedButAlwaysClicks)
{
    // In a window this point would count as outside and the click would be ignored. In full screen
    // only the position is clamped, to x = 0 and y = 479, and the button is read.
    Driver().Inject(InputEventKind::Move, -20, 900);
    Driver().Inject(InputEventKind::ButtonDown, plat::kMouseLeft);
    g_inputManager.Poll();
    EXPECT_TRUE(g_inputManager.GetMousePosition() == (POINT{0, 479}));
    EXPECT_EQ(g_inputManager.IsPrimaryDown(), 1);
}

TEST_F(Input, JoystickAxesAndButtonsAsTheTableMapsThem)
{
    // Nothing is pressed when the poll meets the new joystick, which is the condition for it to be
    // taken.
    Driver().Inject(InputEventKind::JoyPlug);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.HasJoystick(), 1);
    struct Case {
        InputEventKind kind;
        // For an axis event a is the axis and b its position; for a button event a is the button
        // and b is unused.
        int32_t a, b;
        uint32_t bits;
    };
    // The dead zone ends somewhere between 16000, which gives nothing, and 20000, which gives a
    // direction. Negative values mean left on axis 0 and up on axis 1. Buttons 0 and 5 both map to
    // next, and buttons without an entry, such as 3, 8 and 31, set no bit.
    const Case cases[] = {
        {InputEventKind::JoyAxis, 0, -32768, M(kInputLeft)},
        {InputEventKind::JoyAxis, 0, 32767, M(kInputRight)},
        {InputEventKind::JoyAxis, 1, -20000, M(kInputUp)},
        {InputEventKind::JoyAxis, 1, 20000, M(kInputDown)},
        {InputEventKind::JoyAxis, 0, 16000, 0}, // inside the dead zone
        {InputEventKind::JoyAxis, 1, -16000, 0},
        {InputEventKind::JoyButtonDown, 0, 0, M(kInputNext)},
        {InputEventKind::JoyButtonDown, 1, 0, M(kInputCancel)},
        {InputEventKind::JoyButtonDown, 2, 0, M(kInputDecide)},
        {InputEventKind::JoyButtonDown, 3, 0, 0},
        {InputEventKind::JoyButtonDown, 4, 0, M(kInputPrevious)},
        {InputEventKind::JoyButtonDown, 5, 0, M(kInputNext)},
        {InputEventKind::JoyButtonDown, 6, 0, M(kInputLeftArrow)},
        {InputEventKind::JoyButtonDown, 7, 0, M(kInputRightArrow)},
        {InputEventKind::JoyButtonDown, 8, 0, 0},
        {InputEventKind::JoyButtonDown, 31, 0, 0},
    };
    // Each row is undone before the next: an axis goes back to 0 with the same kind of event, a
    // button with its release. Otherwise the bits of one row would show in the following ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "event " << int(c.kind) << " " << c.a << " " << c.b);
        Driver().Inject(c.kind, c.a, c.b);
        g_inputManager.Poll();
        EXPECT_EQ(g_inputManager.GetButtons(1), c.bits);
        EXPECT_EQ(g_inputManager.GetButtons(0), c.bits);
        // Back to rest.
        Driver().Inject(c.kind == InputEventKind::JoyAxis ? c.kind : InputEventKind::JoyButtonUp, c.a, 0);
        g_inputManager.Poll();
        EXPECT_EQ(g_inputManager.GetButtons(1), 0u);
    }
    // Unplugged: nothing more from it.
    Driver().Inject(InputEventKind::JoyUnplug);
    // Button 2 gave the decide bit while the joystick was plugged in, so an empty word shows that
    // events after the unplugging are ignored.
    Driver().Inject(InputEventKind::JoyButtonDown, 2);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.HasJoystick(), 0);
    EXPECT_EQ(g_inputManager.GetButtons(0), 0u);
}

TEST_F(Input, AJoystickPressedWhenItIsTakenIsNotUsedUntilPluggedInAgain)
{
    Driver().Inject(InputEventKind::JoyPlug);
    // The press arrives before the poll that would take the joystick, so it is found pressed at
    // its start check and turned away, and button 2 gives no decide bit.
    Driver().Inject(InputEventKind::JoyButtonDown, 2);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.HasJoystick(), 0);
    EXPECT_EQ(g_inputManager.GetButtons(0), 0u);
    // Letting go is not enough. The refusal lasts until the next plug event, so button 1 does
    // nothing here.
    Driver().Inject(InputEventKind::JoyButtonUp, 2);
    Driver().Inject(InputEventKind::JoyButtonDown, 1);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.GetButtons(0), 0u);

    // Plugged in again at rest, while running: taken at the next poll.
    Driver().Inject(InputEventKind::JoyPlug);
    // Button 1 was pressed above and never released, yet that does not count against the joystick
    // once it is plugged in anew.
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.HasJoystick(), 1);
    Driver().Inject(InputEventKind::JoyButtonDown, 1);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.GetButtons(0), M(kInputCancel));

    // At start, a joystick that reads as pressed is let go as well.
    g_inputManager.Stop();
    // Poll on a stopped manager returns 0. Button 1 is still down at this point, and that is what
    // the new Start finds.
    EXPECT_EQ(g_inputManager.Poll(), 0);
    ASSERT_EQ(g_inputManager.Start(&g_mainWindow, 0), 1);
    EXPECT_EQ(g_inputManager.HasJoystick(), 0);
    // The driver has let the joystick go as well, so it is not merely ignored by the manager.
    EXPECT_FALSE(plat::GetDriver().input->GetJoystick().attached);
}

TEST_F(Input, NothingIsReadUntilStartedAndStopClearsTheMasks)
{
    Key(plat::kKeySpace, true);
    g_inputManager.Poll();
    EXPECT_EQ(g_inputManager.GetButtons(0), M(kInputDecide));
    g_inputManager.Stop();
    // Space is still held, so the empty word comes from Stop clearing the masks and not from a
    // release.
    EXPECT_EQ(g_inputManager.GetButtons(0), 0u);
    // The driver's own counter shows whether Poll reached it. A stopped manager must leave it
    // alone, or events meant for later frames would be used up.
    uint32_t polls = plat::GetDriver().input->GetPollCount();
    EXPECT_EQ(g_inputManager.Poll(), 0);
    EXPECT_EQ(plat::GetDriver().input->GetPollCount(), polls); // no frame of input passed
    // This window was never opened, and Start refuses it.
    CMainWindow closed;
    EXPECT_EQ(g_inputManager.Start(&closed, 0), 0);
}

TEST_F(Input, AScriptDrivesTheFramesPointer)
{
    // The pointer is drawn where the script put it, frame by frame; a bad
    // line is refused with its number and the script running is kept.
    std::string error;
    // The number at the start of a line is the frame, counted in polls from 0, in which the event
    // happens.
    ASSERT_TRUE(Driver().LoadScript("# a short walk\n"
                                    "0 move 100 80\n"
                                    "2 move 300 200   # two frames later\n"
                                    "2 key down space\n"
                                    "3 key up space\n",
                                    &error))
        << error;
    // The first line of this script is valid, so accepting it piece by piece would move the
    // pointer to (1, 1). The expected (100, 80) in frame 0 shows that none of it was applied.
    EXPECT_FALSE(Driver().LoadScript("0 move 1 1\n1 jump 3\n", &error));
    EXPECT_EQ(error, "line 2: not an input event: 1 jump 3");
    // Frame 1 has no event, so the pointer stays where frame 0 put it.
    const POINT expected[] = {{100, 80}, {100, 80}, {300, 200}, {300, 200}};
    // Space goes down in frame 2 and up in frame 3. The press was already taken in frame 2, so
    // frame 3 reads 0.
    const uint32_t decide[] = {0, 0, M(kInputDecide), 0};
    for (int f = 0; f < 4; ++f) {
        // Poll comes before UpdateFrame, so that the picture is drawn with this frame's pointer;
        // the other way round it would lag one frame behind.
        g_inputManager.Poll();
        EXPECT_EQ(g_inputManager.GetButtons(0), decide[f]);
        ASSERT_EQ(g_displayManager.UpdateFrame(), 1);
        EXPECT_TRUE(g_displayManager.GetMouse()->GetPosition() == expected[f]) << "frame " << f;
        // The pointer's picture is in the frame shown, at that place.
        const plat::PixelSurface* shown = Video().GetLastFrame();
        ASSERT_NE(shown, nullptr);
        // At least one pixel of this 8 by 8 square, with its corner at the pointer, has to differ
        // from black.
        RECT under{expected[f].x, expected[f].y, expected[f].x + 8, expected[f].y + 8};
        EXPECT_GT(CountOther(*shown, under, Pixel(MakeColourRef(0, 0, 0))), 0) << "frame " << f;
    }
    // Four polls cover frames 0 to 3, so no event is left waiting.
    EXPECT_EQ(Driver().GetPendingCount(), 0u);
}
