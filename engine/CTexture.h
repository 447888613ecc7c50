#pragma once
// A texture of the 3D device: the system-memory texture surface that the
// game draws into, and the device copy that the device draws from. With a
// software device the device copy is the surface itself; with a hardware
// device it is a second surface in video memory, loaded from the first.
#include "engine/CTextureSurface.h"

#include <cstdint>
#include <memory>

class CTexture : public CTextureSurface {
public:
    CTexture() = default;
    ~CTexture() override;

    // The texture surface and its device copy; 1 when a device copy exists.
    int Create(SIZE size) override;
    int Release() override;
    // Restores the surface, makes a separate device copy anew (with the
    // kept colour key) and loads it.
    int Restore() override;
    // The colour key lives on the device copy; the value is kept.
    int SetColourKey(uint32_t pixel) override;
    int ClearColourKey() override;
    int GetColourKey(uint32_t* out) override;
    int IsCreated() override;
    // Copies the drawn surface into a separate device copy (1 at once when
    // the device copy is the surface). Callers load after drawing.
    virtual int LoadDeviceCopy();

    using CSurfaceBase::LoadIndexedEntry;
    // Draws an indexed picture over the whole of the already created texture.
    int LoadIndexedEntry(const char* archive, int imageEntry, int paletteEntry);
    // A bitmap file, or with null the program's texture bitmap, over the
    // whole created texture.
    int LoadBitmapFileOrResource(const char* name);

    plat::PixelSurface* GetDeviceCopy() const { return m_deviceCopy.get(); }
    // The device copy as the 3D device holds it while it is set.
    const std::shared_ptr<plat::PixelSurface>& ShareDeviceCopy() const { return m_deviceCopy; }

private:
    std::shared_ptr<plat::PixelSurface> MakeDeviceCopy();

    std::shared_ptr<plat::PixelSurface> m_deviceCopy;
    uint32_t m_colourKey = 0;
};
