#include "engine/CD3DManager.h"

CD3DManager::~CD3DManager() { CD3DManager::Stop(); }

int CD3DManager::Start(CMainWindow* window, int fullScreen)
{
    if (m_d3dReady)
        CD3DManager::Stop();
    m_d3dReady = 0;
    if (!CDDrawManager::Start(window, fullScreen))
        return 0;
    m_deviceKind = kDeviceNone;
    // Textures take the display's own format.
    m_textureFormat = GetDisplayPixelFormat();
    SetViewport(nullptr);
    m_d3dReady = 1;
    return 1;
}

int CD3DManager::Stop()
{
    m_deviceKind = kDeviceNone;
    m_mono = 0;
    m_gouraud = 0;
    m_d3dReady = 0;
    return CDDrawManager::Stop();
}

int CD3DManager::SetViewport(const RECT* rect)
{
    m_viewport = rect ? *rect : RECT{0, 0, kScreenWidth, kScreenHeight};
    return 1;
}
