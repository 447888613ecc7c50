/*
 * Makes surfaces in the display's texture format and converts colours to that same format, so
 * filled pixels match the surface.
 */
#include "engine/CTextureSurface.h"

#include "engine/CSurfaceBaseManager.h"

int CTextureSurface::Create(SIZE size)
{
    // A virtual call: for a CTexture it also drops the old device copy.
    Release();
    CSurfaceBase::Create(size);
    m_surface = CSurfaceBaseManager::Current().CreateTextureSurface(size, 0);
    return m_surface ? 1 : 0;
}

int CTextureSurface::Restore() { return 1; }

uint32_t CTextureSurface::MakePixel(COLORREF colour)
{
    return CSurfaceBaseManager::Current().GetTexturePixelFormat().ColourToPixel(colour);
}

int CTextureSurface::FillRect(const RECT* rect, uint32_t pixel)
{
    return m_surface ? CSurfaceBase::FillRect(rect, pixel) : 0;
}

int CTextureSurface::IsCreated() { return m_surface && m_surface->Format().bitCount > 8 ? 1 : 0; }
