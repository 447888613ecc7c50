/*
 * Keeps a drawing surface together with the copy that the device reads. On a software device both
 * pointers share one surface, so comparing them tells LoadDeviceCopy and Restore whether there is
 * anything to copy or rebuild. On a hardware device, drawing reaches the copy only through
 * LoadDeviceCopy.
 */
#include "engine/CTexture.h"

#include "engine/CSurfaceBaseManager.h"
#include "engine/ProgramResources.h"

CTexture::~CTexture() { CTexture::Release(); }

std::shared_ptr<plat::PixelSurface> CTexture::MakeDeviceCopy()
{
    CSurfaceBaseManager& manager = CSurfaceBaseManager::Current();
    if (!manager.IsHardwareDevice())
        return m_surface; // one more reference to the same surface
    return manager.CreateTextureSurface(GetSize(), 1);
}

int CTexture::Create(SIZE size)
{
    if (!CTextureSurface::Create(size))
        return 0;
    // Must follow the base Create, because the copy may be a reference to the m_surface made
    // there.
    m_deviceCopy = MakeDeviceCopy();
    return m_deviceCopy ? 1 : 0;
}

int CTexture::Release()
{
    m_deviceCopy.reset();
    return CTextureSurface::Release();
}

int CTexture::LoadDeviceCopy()
{
    // The null test matters: two null pointers are equal and would otherwise count as loaded.
    if (m_deviceCopy && m_deviceCopy == m_surface)
        return 1;
    if (!m_deviceCopy || !m_surface)
        return 0;
    if (m_deviceCopy->IsLost() && !m_deviceCopy->Restore())
        return 0;
    return plat::CopySurface(*m_deviceCopy, *m_surface) ? 1 : 0;
}

int CTexture::Restore()
{
    if (m_surface && m_surface->IsLost() && !m_surface->Restore())
        return 0;
    if (!m_deviceCopy)
        return 1;
    if (m_deviceCopy != m_surface) {
        m_deviceCopy = CSurfaceBaseManager::Current().CreateTextureSurface(GetSize(), 1);
        if (!m_deviceCopy)
            return 0;
        // The new copy starts without the key set on the old one, so the kept value is applied
        // again.
        if (m_colourKeyed)
            m_deviceCopy->SetColourKey(m_colourKey);
    }
    return LoadDeviceCopy();
}

int CTexture::SetColourKey(uint32_t pixel)
{
    m_colourKey = pixel;
    // The value is stored even when setting it fails, but GetColourKey then returns 0 because the
    // flag is clear.
    m_colourKeyed = m_deviceCopy && m_deviceCopy->SetColourKey(pixel) ? 1 : 0;
    return m_colourKeyed;
}

int CTexture::ClearColourKey()
{
    // Cleared before the possible Restore below, which would otherwise put the old key on the new
    // copy.
    m_colourKeyed = 0;
    if (!m_deviceCopy)
        return 0;
    if (m_deviceCopy->ClearColourKey())
        return 1;
    if (m_deviceCopy->IsLost()) {
        Restore();
        // Restore may have replaced the copy or left it null, so the pointer is tested again.
        return m_deviceCopy && m_deviceCopy->ClearColourKey() ? 1 : 0;
    }
    return 0;
}

int CTexture::GetColourKey(uint32_t* out)
{
    if (!m_colourKeyed || !out)
        return 0;
    *out = m_colourKey;
    return 1;
}

int CTexture::IsCreated() { return CTextureSurface::IsCreated() && m_deviceCopy ? 1 : 0; }

int CTexture::LoadIndexedEntry(const char* archive, int imageEntry, int paletteEntry)
{
    CBitmap bitmap;
    return bitmap.LoadIndexedEntry(archive, imageEntry, paletteEntry) && DrawBitmap(bitmap, nullptr, nullptr);
}

int CTexture::LoadBitmapFileOrResource(const char* name)
{
    return name ? DrawBitmapFile(name) : DrawBitmapResource(kResourceTextureBitmap);
}
