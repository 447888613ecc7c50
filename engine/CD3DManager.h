#pragma once
// The 3D layer of the display, on top of the 2D one: the device the 3D
// sprites and the sea view draw with, its viewport and the pixel format of
// textures. A start of the display starts both layers; the display is ready
// only when both are. The devices are those of the platform's device list
// (platform/raster/Device3D.h): a device with a hardware description would be taken
// first, unless the 3dOnlyEmulation setting is on; the software device
// stands in the first of the software slots.
#include "engine/CDDrawManager.h"
#include "platform/raster/Device3D.h"

#include <memory>
#include <string>
#include <vector>

enum D3DDeviceKind {
    kDeviceHardware = 0,
    kDeviceMmx = 1,
    kDeviceRamp = 2,
    kDeviceRgb = 3,
    kDeviceNone = 5,
};

// One listed device.
class CD3DDeviceData {
public:
    virtual ~CD3DDeviceData() = default;

    int usable = 0;   // it could be made on the back buffer and has a texture format
    int hardware = 0; // its hardware description was used
    plat::DeviceId id = plat::DeviceId::Software;
    plat::DeviceCaps desc; // the description used
    std::string description;
    std::string name;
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
    int IsMono() const { return m_mono; }
    int IsGouraud() const { return m_gouraud; }
    // The 3D sea view is chosen and the device shades smoothly: what the
    // quality-first graphics and the colour gradients of the screens need.
    int IsShadedRendering() const;
    // Null while stopped.
    plat::Device3D* GetDevice3D() const { return m_device.get(); }
    // The devices found at the last start, in the order they were listed
    // (empty when the 3dOnlyEmulation setting kept the list from being made).
    const std::vector<CD3DDeviceData>& GetDeviceList() const { return m_devices; }
    // The chosen hardware device; null for a software device.
    const CD3DDeviceData* GetChosenDevice() const;
    // The listed record of the device in use, hardware or software; null
    // when it is not in the list.
    const CD3DDeviceData* GetDeviceInUse() const;

    const CPixelInformation& GetTexturePixelFormat() const override { return m_textureFormat; }
    int IsHardwareDevice() const override { return m_deviceKind == kDeviceHardware; }

private:
    // Lists the devices, tries each and returns the first usable hardware
    // one (-1 for none).
    int ChooseHardwareDevice();
    // The texture format for the device; 0 when it has none.
    int ChooseTextureFormat(const plat::Device3D& device, plat::PixelFormat* out) const;
    void SetUpDevice();

    int m_d3dReady = 0;
    std::vector<CD3DDeviceData> m_devices;
    int m_chosen = -1; // index of the chosen hardware device in m_devices
    int m_deviceKind = kDeviceNone;
    int m_mono = 0;
    int m_gouraud = 0;
    std::unique_ptr<plat::Device3D> m_device;
    RECT m_viewport{0, 0, kScreenWidth, kScreenHeight};
    CPixelInformation m_textureFormat{plat::Format565()};
};
