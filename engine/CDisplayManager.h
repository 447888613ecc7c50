#pragma once
// The display of the program: the 3D and 2D layers with the list of all
// surfaces, the dirty rectangles, and the render target handed to every
// sprite. It owns the stack of sprite layers, the software mouse pointer and
// the chain of per-frame tasks. Once a frame the frame pump calls
// UpdateFrame, which composes the top layer into the back buffer, redrawing
// only what changed, and shows it.
#include "engine/CD3DManager.h"
#include "engine/CDInputManager.h"
#include "engine/CRenderTarget.h"
#include "engine/CSpriteScreen.h"
#include "engine/CTv4Mouse.h"
#include "engine/CUpdateRectList.h"
#include "engine/CVivizad.h"

#include <cstdint>
#include <memory>

class CSurfaceBase;
class CTexture;

// What the frame-rate text (Ctrl+Shift+F12) needs from the layers around
// the display: whether a key (plat::KeyCode) is held, the keyboard's own by
// default, and the rising text of the screen effects. Without the text no
// text is shown; the rate is measured regardless.
struct SFrameRateHooks {
    int (*isKeyDown)(int key) = &IsKeyDown;
    void (*addRisingText)(const char* text, int x, int y, int rise, uint32_t order) = nullptr;
};

class CDisplayManager : public CD3DManager, public CUpdateRectList, public CRenderTarget {
public:
    CDisplayManager() = default;
    ~CDisplayManager() override;

    // Starts the 3D and 2D layers (0 when that fails), makes the pointer and
    // pushes the first layer with the given state (null: (0, 0, 0)).
    int Start(CMainWindow* window, int fullScreen, const SSpriteScreenState* state);
    int Start(CMainWindow* window, int fullScreen) override { return Start(window, fullScreen, nullptr); }
    // Releases the pointer, empties the task chain, pops every layer.
    int Stop() override;

    // The frame step: the pointer's position, the tasks, the composition,
    // the presentation. 0 when the display is not ready; non-zero without
    // drawing while minimised or inactive; else what the presentation gave.
    int UpdateFrame();
    // Composes the top layer into the back buffer without showing it.
    void ComposeFrame();

    // A new top layer; from then on new sprites go to it and only it is drawn.
    int PushScreen(const SSpriteScreenState* state);
    // The top layer off, its sprites handed to the one below. The first
    // layer is never popped: 0 then.
    int PopScreen();
    void SetForceAllUpdate(int flag);
    void SetMinimised(int flag) override;
    void SetInactive(int flag) override;
    // The area (null: the whole screen) of the frame on screen (front) or of
    // the back buffer, stretched over the whole destination; the pointer is
    // never in the copy. 0 when the copy failed.
    int CopyScreenTo(CSurfaceBase* destination, int front, const RECT* area);

    // Full redraw: ForceAllUpdate, no layer, or a top layer that asks for it.
    int IsFullRedraw() const override;

    int SetTexture(CTexture* texture, int colourKeyed) override;
    int ClearTexture() override;
    plat::Device3D* GetDevice() override { return GetDevice3D(); }
    RECT GetViewport() override { return GetViewportRect(); }
    int DrawPrimitive(int type, uint32_t vertexType, const void* vertices, int count) override;
    int DrawIndexedPrimitive(int type, uint32_t vertexType, const void* vertices, int count, const uint16_t* indices,
                             int indexCount) override;
    int SetColourKeyEnable(int on) override;
    int SetViewportRect(const RECT* rect) override { return SetViewport(rect); }
    int FillRect(const RECT* rect, uint32_t pixel) override;
    int BltFrom(const RECT* dst, const CSurfaceBase* source, const RECT* src, uint32_t flags) override;
    int InvalidateOverlap(const RECT& rect) override;
    int GetClippedUpdateRect(const RECT& rect, RECT* out) override;

    CSpriteScreen* GetTopScreen() const { return m_screens.GetTop(); }
    const CSpriteScreenManager& GetScreens() const { return m_screens; }
    CTv4Mouse* GetMouse() const { return m_mouse.get(); }
    int GetFrameRate() const { return m_frameRate; }
    void SetFrameRateHooks(const SFrameRateHooks& hooks) { m_hooks = hooks; }
    const SFrameRateHooks& GetFrameRateHooks() const { return m_hooks; }
    int GetForceAllUpdate() const { return m_forceAllUpdate; }
    CTexture* GetCurrentTexture() const { return m_texture; }

    // The chain of per-frame tasks (CVivizad::Register and Unregister).
    void RegisterTask(CVivizad* task);
    void UnregisterTask(CVivizad* task);
    int IsTaskLinked(const CVivizad* task) const;
    CVivizad* GetFirstTask() const { return m_tasks; }

private:
    // A walk of the task chain in progress; walks nest when a task runs frames.
    struct TaskWalk {
        CVivizad* next;
        TaskWalk* outer;
    };

    // The part of the back buffer that primitives over these vertices change.
    RECT DrawnArea(const void* vertices, int count) const;
    void RunTasks();
    void EmptyTaskChain();
    void ShowFrameRateText();
    void CountFrame();

    CSpriteScreenManager m_screens;
    std::unique_ptr<CTv4Mouse> m_mouse;
    CVivizad* m_tasks = nullptr;
    int m_forceAllUpdate = 0;
    CTexture* m_texture = nullptr;
    int m_colourKeyState = 0;

    TaskWalk* m_walks = nullptr;
    SFrameRateHooks m_hooks;
    int m_f12WasDown = 0;
    int m_frameRate = 0;
    uint32_t m_framesCounted = 0;
    uint32_t m_rateStart = 0;
};

extern CDisplayManager g_displayManager;
