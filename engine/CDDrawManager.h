#pragma once
// The lowest layer of the display: the primary surface (what the window
// shows) and the back buffer that frames are composed in, the presentation,
// and the back-up and restore of every registered surface around the times
// the display is taken away (minimised, deactivated).
#include "engine/CPixelInformation.h"
#include "engine/CSurfaceBaseManager.h"
#include "platform/Types.h"
#include "platform/VideoDriver.h"
#include "platform/image/PixelSurface.h"

#include <cstdint>
#include <memory>
#include <vector>

class CMainWindow;

// The cooperative level, as recorded at start.
enum CooperativeFlags : uint32_t {
    kCoopFullScreen = 1,
    kCoopAllowReboot = 2,
    kCoopExclusive = 4,
    kCoopNormal = 8,
    kCoopFpuSetup = 16,
};

class CDDrawManager : public CSurfaceBaseManager {
public:
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 480;
    static constexpr int kScreenDepth = 16;

    CDDrawManager() = default;
    ~CDDrawManager() override;

    // Builds the display on the window: 1 on success, 0 on failure (after a
    // message box for the failures that have one). A started display is
    // stopped first. From then on every surface registers with this manager.
    virtual int Start(CMainWindow* window, int fullScreen);
    // Releases the surfaces and returns to the stopped defaults.
    virtual int Stop();
    // Asks every registered surface to save what a display loss would take
    // (only with surfaces in video memory).
    virtual int BackupSurfaces(CMainWindow* window);
    // Gets the lost surfaces back and has every registered surface reload
    // its pixels; nothing while minimised, inactive or already restoring.
    virtual int RestoreSurfaces(CMainWindow* window);
    virtual int IsReady() const { return m_ready; }
    virtual void SetMinimised(int flag);
    virtual void SetInactive(int flag);

    // Shows the back buffer in the window; 1 when it was shown.
    int Present();
    // Every drawing into the back buffer notes its area here (null: all of
    // it), so that showing a frame and copying the frame on screen back only
    // move what differs between the two.
    void NoteBackBufferChange(const RECT* area);
    // The frame on screen back into the back buffer; 1 on success.
    int CopyFrontToBack();
    // Hands the screen back to the desktop's own drawing (full screen only).
    void FlipToGDI(int redrawMenu);
    // 1 while the display is ours to draw on (the window exists).
    int TestCooperativeLevel() const;

    const CPixelInformation& GetDisplayPixelFormat() const override { return m_pixelFormat; }
    std::shared_ptr<plat::PixelSurface> CreateOffscreenSurface(SIZE size, int* inVideoMemory,
                                                               int forceSystemMemory) override;

    int IsMinimised() const { return m_minimised; }
    int IsInactive() const { return m_inactive; }
    int IsFullScreenMode() const { return (m_cooperativeFlags & kCoopFullScreen) != 0; }
    uint32_t GetCooperativeFlags() const { return m_cooperativeFlags; }
    int GetScreenWidth() const { return m_width; }
    int GetScreenHeight() const { return m_height; }
    int GetScreenDepth() const { return m_depth; }
    plat::PixelSurface* GetPrimarySurface() const { return m_primary.get(); }
    // Read it freely; draw into it through the render target, or note the
    // area drawn (NoteBackBufferChange).
    plat::PixelSurface* GetBackBuffer() const { return m_backBuffer.get(); }

protected:
    CMainWindow* GetWindow() const { return m_window; }
    // The back buffer as the 3D device holds it.
    const std::shared_ptr<plat::PixelSurface>& ShareBackBuffer() const { return m_backBuffer; }

private:
    int m_ready = 0;
    int m_minimised = 0;
    int m_inactive = 0;
    uint32_t m_cooperativeFlags = 0;
    int m_width = kScreenWidth;
    int m_height = kScreenHeight;
    int m_depth = kScreenDepth;
    plat::VideoDriver* m_video = nullptr; // the display service while started
    std::shared_ptr<plat::PixelSurface> m_primary;
    std::shared_ptr<plat::PixelSurface> m_backBuffer;
    CPixelInformation m_pixelFormat{plat::Format565()};
    CMainWindow* m_window = nullptr;
    int m_restoring = 0;
    // Where the back buffer differs from the frame on screen.
    std::vector<RECT> m_changed;
    int m_changedAll = 1;
};
