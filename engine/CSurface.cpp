/*
 * Makes the surface through the current manager and carries its pixels over a loss of the display.
 * Backup copies video memory into m_pixelCopy, Restore writes it back once the memory is regained,
 * and Release drops copy and surface together. Blit chooses between the plain and the stretching
 * path of the base class.
 */
#include "engine/CSurface.h"

#include "engine/CSurfaceBaseManager.h"

#include <cstring>

CSurface::~CSurface() { CSurface::Release(); }

int CSurface::Create(SIZE size)
{
    Release();
    CSurfaceBase::Create(size);
    int inVideo = 0;
    m_surface = CSurfaceBaseManager::Current().CreateOffscreenSurface(size, &inVideo, m_forceSystemMemory);
    m_inVideoMemory = m_surface ? inVideo : 0;
    return m_surface ? 1 : 0;
}

void CSurface::FreeCopy() { m_pixelCopy.reset(); }

int CSurface::Release()
{
    FreeCopy();
    m_inVideoMemory = 0;
    return CSurfaceBase::Release();
}

int CSurface::Backup()
{
    if (!m_surface)
        return 1;
    if (m_surface->IsLost())
        return 0; // too late: what it held is gone
    // Only now is the former copy dropped: a surface already lost has returned above with its copy
    // still there to reload.
    FreeCopy();
    if (!m_inVideoMemory)
        return 1; // system memory is never lost
    plat::LockedPixels lock;
    if (!m_surface->Lock(nullptr, &lock))
        return 0;
    // Whole rows with their padding, so that Restore can put everything back in one copy.
    size_t bytes = size_t(lock.pitch) * size_t(lock.height);
    m_pixelCopy.reset(new uint8_t[bytes]);
    std::memcpy(m_pixelCopy.get(), lock.bits, bytes);
    m_surface->Unlock();
    return 1;
}

int CSurface::Restore()
{
    if (!m_surface)
        return 1;
    if (!m_surface->Restore())
        return 1; // the copy is kept for a later attempt
    if (!m_inVideoMemory || !m_pixelCopy)
        return 1;
    plat::LockedPixels lock;
    if (!m_surface->Lock(nullptr, &lock))
        return 0;
    std::memcpy(lock.bits, m_pixelCopy.get(), size_t(lock.pitch) * size_t(lock.height));
    m_surface->Unlock();
    return 1;
}

uint32_t CSurface::MakePixel(COLORREF colour)
{
    return CSurfaceBaseManager::Current().GetDisplayPixelFormat().ColourToPixel(colour);
}

int CSurface::Blit(const CSurfaceBase* source, const RECT* dst, const RECT* src)
{
    if (!source || !source->GetSurface() || !m_surface)
        return 0;
    const plat::PixelSurface* from = source->GetSurface();
    int keyed = source->HasColourKey();
    RECT d = dst ? *dst : Whole();
    RECT s = src ? *src : RECT{0, 0, source->GetWidth(), source->GetHeight()};
    int64_t dw = int64_t(d.right) - d.left, dh = int64_t(d.bottom) - d.top;
    // A 32 by 32 source drawn to {10, 10, 42, 42} passes; a mirrored source {31, 0, -1, 32} has
    // width -32 and so goes to the stretching blit.
    bool sameSize = dw > 0 && dh > 0 && dw == int64_t(s.right) - s.left && dh == int64_t(s.bottom) - s.top;
    if (sameSize && from->Memory() == m_surface->Memory()) {
        POINT at{d.left, d.top};
        return BltFastFrom(from, keyed, &at, src);
    }
    return BltFrom(from, keyed, dst, src);
}
