#pragma once
// The 3D layer of the display, on top of the 2D one: the device the 3D
// sprites and the sea view draw with, its viewport and the pixel format of
// textures. A start of the display starts both layers; the display is ready
// only when both are.
#include "engine/CDDrawManager.h"

enum D3DDeviceKind {
    kDeviceHardware = 0,
    kDeviceMmx = 1,
    kDeviceRamp = 2,
    kDeviceRgb = 3,
    kDeviceNone = 5,
};

class CD3DManager : public CDDrawManager {
public:
    CD3DManager() = default;
    ~CD3DManager() override;

    int Start(CMainWindow* window, int fullScreen) override;
    int Stop() override;
    int IsReady() const override { return m_d3dReady; }

    // The area the device draws into (null = the whole screen); 1 on success.
    int SetViewport(const RECT* rect);
    const RECT& GetViewportRect() const { return m_viewport; }
    int GetDeviceKind() const { return m_deviceKind; }
    int IsGouraud() const { return m_gouraud; }

    const CPixelInformation& GetTexturePixelFormat() const override { return m_textureFormat; }
    int IsHardwareDevice() const override { return m_deviceKind == kDeviceHardware; }

private:
    int m_d3dReady = 0;
    int m_deviceKind = kDeviceNone;
    int m_mono = 0;
    int m_gouraud = 0;
    RECT m_viewport{0, 0, kScreenWidth, kScreenHeight};
    CPixelInformation m_textureFormat{plat::Format565()};
};
