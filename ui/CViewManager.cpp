/*
 * Paces the frames and hands each frame's input to the view tree. RunFrame waits out the frame
 * time, updates the display, carries out a pending release and then dispatches keys, wheel and
 * mouse, in that order. Modal runs and the waits call RunFrame again from inside handlers, so the
 * captured and hovered views can change during any handler call. Views report being shown, hidden,
 * removed or destroyed, which keeps those two pointers valid. No view gets input before Start or
 * while input is suspended.
 */
#include "ui/CViewManager.h"

#include "engine/CDisplayManager.h"
#include "engine/CInputManager.h"
#include "engine/CMainWindow.h"
#include "platform/Driver.h"
#include "ui/GameState.h"

CViewManager g_viewManager;

bool CViewManager::s_alive = false;

namespace {

// Every bit of the input word: decide to F5.
constexpr uint32_t kAllInputBits = (1u << (kInputF5 + 1)) - 1;

// How long WaitForInput waits at most; a longer count waits for any input.
constexpr int kLongestTimedWait = 960;

// The input that WaitForInput reports.
enum WaitInput : int { kWaitLeft = 1, kWaitRight = 2, kWaitDecide = 4, kWaitCancel = 8, kWaitAll = 15 };

} // namespace

CViewManager::CViewManager() { s_alive = true; }

CViewManager::~CViewManager()
{
    // Views that outlive the manager at exit must not reach back to it.
    while (CView* child = GetFirstChild())
        RemoveChild(child);
    m_captured = m_hovered = nullptr;
    // With the flag down, the Hide that the CView destructor reaches does nothing.
    SetShownFlag(0);
    // This runs before the CView destructor, whose checks of the flag then keep it from calling
    // back into the manager.
    s_alive = false;
}

void CViewManager::Start()
{
    if (IsShown())
        return;
    m_captured = nullptr;
    m_hovered = nullptr;
    m_frameClock = plat::GetTicks();
    ClearKeyRepeat();
    SetShownFlag(1);
    // What was held or clicked before the start is no input for the views.
    g_inputManager.Poll();
    g_inputManager.ClearButtons();
    g_inputManager.ResetMouse();
    m_suspended = 0;
}

void CViewManager::Stop()
{
    if (!IsShown())
        return;
    ReleaseCaptureAndHover();
    SetShownFlag(0);
    m_suspended = 1;
}

int CViewManager::IsActive() const
{
    // The hook replaces the window test altogether; it is not combined with it.
    if (m_hooks.isGameActive)
        return m_hooks.isGameActive();
    return !g_displayManager.IsMinimised() && !g_displayManager.IsInactive();
}

void CViewManager::HandleEventsAndWait()
{
    for (;;) {
        if (!g_mainWindow.PumpEvents()) {
            // The window is gone: every loop ends.
            g_gameState = kGameQuit;
            g_mainWindow.MarkClosed();
            return;
        }
        uint32_t elapsed = plat::GetTicks() - m_frameClock;
        // The test is strict, which is why the sleep below adds 1: sleeping just up to the
        // interval would not pass it. Since elapsed is at most the interval there, the sleep is at
        // least 1.
        if (elapsed > kFrameInterval || g_gameState == kGameQuit)
            return;
        // The headless clock moves on by exactly this; SDL sleeps.
        plat::Sleep(kFrameInterval + 1 - elapsed);
    }
}

int CViewManager::RunFrame()
{
    // While the program is inactive the pump goes on handling events and
    // looking again every frame's time, and does not return.
    for (;;) {
        if (g_gameState != kGameQuit)
            HandleEventsAndWait();
        // Taken before the display update and the handlers, so the time they use counts towards
        // this frame and shortens the next wait.
        m_frameClock = plat::GetTicks();
        if (g_gameState == kGameQuit || IsActive())
            break;
        plat::GetDriver().input->IdleFrame();
    }
    if (g_gameState == kGameQuit)
        return 0;
    g_displayManager.UpdateFrame();
    if (m_pendingRelease) {
        // Cleared before the release, so a request that a handler makes meanwhile is kept for the
        // next frame.
        m_pendingRelease = 0;
        ReleaseCaptureAndHover();
    }
    return DispatchInput();
}

int CViewManager::DispatchInput()
{
    // The old state must be read before Poll replaces it; presses and releases of the button are
    // found by comparing the two.
    int wasLeft = g_inputManager.IsPrimaryDown();
    uint32_t lastInput = g_inputManager.GetButtons(0);
    g_inputManager.Poll();
    // This test comes after Poll so that the waiting loops, which suspend the dispatch, still see
    // fresh button states.
    if (!IsShown() || m_suspended || !GetFirstChild())
        return 0;

    uint32_t input = g_inputManager.GetButtons(0);
    // While a view holds the capture, neither keys nor the wheel are dispatched.
    if (!m_captured) {
        // A release (input, then none) reaches the chain once as a word of 0.
        if (GetFocus() && (input || lastInput) && DispatchToFocusChain(input))
            return 1;
        if (int steps = g_inputManager.GetWheelNotches(); steps && DispatchWheel(this, steps))
            return 1;
    }

    POINT mouse = g_inputManager.GetMousePosition();
    CView* target;
    POINT point;
    if (m_captured) {
        target = m_captured;
        POINT o = target->GetScreenOrigin();
        // With the mouse at (120, 60) and an origin of (100, 50) the point is (20, 10). It can be
        // negative or lie outside the view, since the capture follows the mouse anywhere.
        point = POINT{mouse.x - o.x, mouse.y - o.y};
    } else {
        target = HitTestViews(this, mouse, &point);
    }
    // Every handler below may take the target out of the tree or destroy it:
    // the dispatch then ends.
    CViewWatch watch(target, 1);
    if (target != m_hovered) {
        CView* old = m_hovered;
        // Stored before the handlers run, so they see the new hover. The old view's OnHover may
        // change it again, hence the second look at m_hovered before the target is told.
        m_hovered = target;
        if (old)
            old->OnHover(0);
        if (watch && m_hovered == target)
            target->OnHover(1);
    }
    // This also ends the dispatch when no view is under the mouse: the watch is then null from the
    // start, and point was not filled in.
    if (!watch)
        return 0;

    POINT moved = g_inputManager.GetMouseMovement();
    if (moved.x || moved.y) {
        target->OnMouseMove(point);
        if (!watch)
            return 0;
    }
    int left = g_inputManager.IsPrimaryDown();
    if (left && !wasLeft) {
        if (target->OnMouseDown(point))
            return 1;
    } else if (!left && wasLeft) {
        if (target->OnMouseUp(point))
            return 1;
    }
    // If OnMouseDown takes the capture and returns 0, OnCapturedMove follows in the same frame.
    if (watch && m_captured)
        target->OnCapturedMove(point, left, g_inputManager.IsSecondaryDown());
    return 0;
}

int CViewManager::DispatchToFocusChain(uint32_t input)
{
    // The outermost view is asked first, and the word goes deeper only while the views return 0.
    for (CView* v = GetFocus(); v && v->IsShown(); v = v->GetFocus()) {
        if (!v->CanFocus())
            break;
        CViewWatch watch(v, 1);
        if (v->OnInput(input))
            return 1;
        // A view that has left the tree cannot lead on to the next one. The 0 lets the wheel and
        // the mouse have their turn.
        if (!watch)
            return 0;
    }
    return 0;
}

int CViewManager::DispatchWheel(CView* parent, int steps)
{
    for (CView* c = parent->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (!c->IsShown())
            continue;
        CViewWatch watch(c, 1);
        // The view itself comes before its children, and the newest branch before the older ones.
        if (c->OnWheel(steps) || (watch && DispatchWheel(c, steps)))
            return 1;
        // Once c is gone its sibling link cannot be followed, so this level ends here.
        if (!watch)
            return 0;
        if (c->IsModal())
            break;
    }
    return 0;
}

CView* CViewManager::HitTestViews(CView* parent, POINT point, POINT* local)
{
    for (CView* c = parent->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (!c->IsShown())
            continue;
        POINT o = c->GetOrigin();
        // The point arrives in the parent's co-ordinates. A mouse at (20, 20) over a view at (10,
        // 10) becomes (10, 10), and for a child at (5, 5) inside it (5, 5).
        POINT p{point.x - o.x, point.y - o.y};
        if (c->HitTest(p)) {
            // Children are searched only where their parent was hit; the deepest hit wins and sets
            // *local.
            if (CView* deeper = HitTestViews(c, p, local))
                return deeper;
            *local = p;
            return c;
        }
        // A modal view that was missed still hides its older siblings, so the hit falls to the
        // parent, or to nothing at the top level.
        if (c->IsModal())
            return nullptr;
    }
    return nullptr;
}

void CViewManager::ReleaseCapture()
{
    if (CView* v = m_captured) {
        // Cleared before the call, so a release asked for inside OnCaptureEnd finds nothing left
        // to do.
        m_captured = nullptr;
        v->OnCaptureEnd();
    }
}

void CViewManager::ClearHover()
{
    if (CView* v = m_hovered) {
        m_hovered = nullptr;
        v->OnHover(0);
    }
}

void CViewManager::ReleaseCaptureAndHover()
{
    ReleaseCapture();
    ClearHover();
}

CView* CViewManager::GetInnermostFocus() const
{
    CView* v = GetFocus();
    if (!v || !v->IsShown())
        return nullptr;
    while (v->GetFocus() && v->GetFocus()->IsShown())
        v = v->GetFocus();
    return v;
}

void CViewManager::OnViewShown(CView* view)
{
    // The newest shown screen takes the keyboard.
    if (view->GetParent() == this && view->CanFocus()) {
        SetFocus(view);
        // The screen below gives up the mouse; the next dispatch finds the hovered view afresh.
        ReleaseCaptureAndHover();
    }
}

void CViewManager::OnViewHidden(CView* view)
{
    if (m_captured == view)
        ReleaseCapture();
    if (m_hovered == view)
        ClearHover();
}

void CViewManager::OnViewRemoved(CView* root)
{
    if (m_captured && root->Contains(m_captured))
        ReleaseCapture();
    if (m_hovered && root->Contains(m_hovered))
        ClearHover();
}

void CViewManager::ForgetView(CView* view)
{
    // The view is being destroyed, so the pointers are dropped without calling OnCaptureEnd or
    // OnHover on it.
    if (m_captured == view)
        m_captured = nullptr;
    if (m_hovered == view)
        m_hovered = nullptr;
    GetFrames().Forget(view);
}

void CViewManager::PlaySound(int effect)
{
    if (effect != kSoundNone && m_hooks.playSound)
        m_hooks.playSound(effect);
}

void CViewManager::Wait(uint32_t ms)
{
    m_suspended = 1;
    uint32_t start = plat::GetTicks();
    // Frames go on being drawn without dispatching input. A wait of 0 runs no frame, and the
    // unsigned difference copes with a wrapping tick counter.
    while (g_gameState != kGameQuit && plat::GetTicks() - start < ms)
        RunFrame();
    m_suspended = 0;
}

void WaitForInputRelease()
{
    g_viewManager.SuspendInput(1);
    // The button states change only through the Poll inside RunFrame. If nothing is down, no frame
    // is run.
    while (g_gameState != kGameQuit && ((g_inputManager.GetButtons(1) & kAllInputBits) || g_inputManager.IsPrimaryDown() ||
                                        g_inputManager.IsSecondaryDown()))
        g_viewManager.RunFrame();
    g_viewManager.SuspendInput(0);
}

void WaitForInput(int frames, int* mask)
{
    g_viewManager.SuspendInput(1);
    // The wanted bits are read before *mask is cleared, so the caller finds 0 after a timeout or a
    // quit.
    int wanted = mask ? *mask : kWaitAll;
    if (mask)
        *mask = 0;
    for (int passed = 0;; ++passed) {
        g_viewManager.RunFrame();
        if (g_gameState == kGameQuit)
            break;
        int got = (g_inputManager.IsPrimaryDown() ? kWaitLeft : 0) | (g_inputManager.IsSecondaryDown() ? kWaitRight : 0) |
                  (g_inputManager.IsButtonDown(kInputDecide, 0) ? kWaitDecide : 0) |
                  (g_inputManager.IsButtonDown(kInputCancel, 0) ? kWaitCancel : 0);
        // Beyond 960 frames there is no timeout, and any of the four inputs ends the wait, wanted
        // or not.
        bool untimed = frames > kLongestTimedWait;
        if ((got & wanted) || (untimed && got)) {
            // Everything that is down is reported, not just what was wanted: waiting for 4 with
            // the left button down as well gives 5.
            if (mask)
                *mask = got;
            break;
        }
        // The frame has already run when this is tested, so a count of 30 gives up after 31 frames
        // and a count of 0 after one.
        if (!untimed && passed >= frames)
            break;
    }
    g_viewManager.SuspendInput(0);
}
