#pragma once
// The root of the view tree and the frame pump. RunFrame is the one call of
// the program that advances time by a frame: every modal screen, animation,
// fade, wait and scene loop calls it. Each call handles the window's pending
// events, waits until more than 33 ms have passed since the last frame
// (while the program is inactive it goes on waiting and does not return),
// lets the display compose and show the frame, and hands the frame's input
// to the views: the keys along the focus chain, then the wheel, then the
// mouse (to the view holding the capture, else the deepest view under it).
#include "ui/CView.h"
#include "ui/CViewFrames.h"

class CButtonFramePieces;

#include <cstdint>

// What the pump and the views need from the layers above them; set at
// start-up (the game connects its sound manager and its activity test).
struct SViewManagerHooks {
    // Plays a toolkit sound effect; null: silent.
    void (*playSound)(int effect) = nullptr;
    // Whether the program is active; while it is not, the pump keeps
    // waiting. Null: the display is neither minimised nor inactive.
    int (*isGameActive)() = nullptr;
    // The hover and focus frames; null: the manager's own, kept but not drawn.
    CViewFrames* frames = nullptr;
    // The pieces of the buttons' default frame; null: buttons without
    // pictures draw no frame.
    CButtonFramePieces* framePieces = nullptr;
};

class CViewManager : public CView {
public:
    // More than this many milliseconds lie between two frames.
    static constexpr uint32_t kFrameInterval = 33;

    CViewManager();
    ~CViewManager() override;
    // False before the one manager is built and after it is destroyed (views
    // destroyed at exit then leave it alone).
    static bool IsAlive() { return s_alive; }

    // Bracket the game's main loop: the manager's views receive input only
    // while it is started.
    void Start();
    void Stop();
    int IsStarted() const { return IsShown(); }

    // One frame. 1 when a view took the frame's input, else 0 (0 at quit).
    int RunFrame();
    int DispatchInput();

    // Runs frames, without input for the views, until `ms` milliseconds of
    // tick count have passed.
    void Wait(uint32_t ms);
    // Input dispatch off and on (Wait and the waits below turn it off for
    // their length and on at the end).
    void SuspendInput(int suspended) { m_suspended = suspended ? 1 : 0; }
    int IsInputSuspended() const { return m_suspended; }

    // Capture and hover are released at the next frame.
    void RequestRelease() { m_pendingRelease = 1; }
    void SetCapture(CView* view) { m_captured = view; }
    void ReleaseCapture();
    void ClearHover();
    void ReleaseCaptureAndHover();
    CView* GetCapture() const { return m_captured; }
    CView* GetHovered() const { return m_hovered; }
    CView* GetInnermostFocus() const;
    uint32_t GetFrameClock() const { return m_frameClock; }

    // Called by every view that becomes shown or hidden.
    void OnViewShown(CView* view);
    void OnViewHidden(CView* view);
    // A view left the tree with `root` at the top of what left: capture and
    // hover inside it are released.
    void OnViewRemoved(CView* root);
    // A view is being destroyed: nothing keeps it.
    void ForgetView(CView* view);

    void SetHooks(const SViewManagerHooks& hooks) { m_hooks = hooks; }
    const SViewManagerHooks& GetHooks() const { return m_hooks; }
    // A toolkit sound effect; kSoundNone is silent.
    void PlaySound(int effect);
    CViewFrames& GetFrames() { return m_hooks.frames ? *m_hooks.frames : m_frames; }

private:
    void HandleEventsAndWait();
    int IsActive() const;
    int DispatchToFocusChain(uint32_t input);
    int DispatchWheel(CView* parent, int steps);
    CView* HitTestViews(CView* parent, POINT point, POINT* local);

    CView* m_captured = nullptr;
    CView* m_hovered = nullptr;
    uint32_t m_frameClock = 0;
    int m_suspended = 0;
    int m_pendingRelease = 0;
    SViewManagerHooks m_hooks;
    CViewFrames m_frames;

    static bool s_alive;
};

extern CViewManager g_viewManager;

// Runs frames without input for the views until no input bit is held and
// neither mouse button is down; returns at once when nothing is held.
void WaitForInputRelease();
// Runs frames until wanted input comes or `frames` further frames have
// passed (with more than 960 frames: until any input). `mask` (may be null,
// meaning all) holds the wanted set: 1 left button, 2 right button,
// 4 decide, 8 cancel; it returns what came, 0 on time-out.
void WaitForInput(int frames, int* mask);
