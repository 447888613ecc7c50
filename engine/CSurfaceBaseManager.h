#pragma once
// The list of every live surface, which the display backs up before it is
// lost and restores after. It is also where surfaces ask the display for
// what only the display knows: the display's and the textures' pixel
// formats, and new surfaces in the right memory. The display object derives
// from this class and overrides those questions; until one is installed a
// default manager answers them (5-6-5 pixels, every surface in system memory,
// a software 3D device), which is what tests and tools use.
#include "engine/CPixelInformation.h"
#include "engine/CSimpleList.h"
#include "platform/Types.h"
#include "platform/image/PixelSurface.h"

#include <memory>

class CSurfaceBase;

class CSurfaceBaseManager {
public:
    CSurfaceBaseManager();
    virtual ~CSurfaceBaseManager();
    CSurfaceBaseManager(const CSurfaceBaseManager&) = delete;
    CSurfaceBaseManager& operator=(const CSurfaceBaseManager&) = delete;

    // The manager that surfaces register with. Installing one moves every
    // surface registered so far into its list (so a surface made before the
    // display still takes part in back-up and restore); null installs the
    // default manager again. A manager that is destroyed while installed
    // hands its surfaces back to the default one.
    static CSurfaceBaseManager& Current();
    static void Install(CSurfaceBaseManager* manager);

    void AddSurface(CSurfaceBase* surface);
    void RemoveSurface(CSurfaceBase* surface);
    // The registered surfaces, newest first.
    CSurfaceBase* GetFirstSurface() const;
    static CSurfaceBase* GetNextSurface(const CSurfaceBase* surface);

    // Asks every registered surface to back up or restore itself; 1 when
    // every one succeeded.
    int BackupAll();
    int RestoreAll();

    // The pixel format of the display; new off-screen surfaces are made in it.
    virtual const CPixelInformation& GetDisplayPixelFormat() const;
    // An off-screen surface of that size: in video memory when the display
    // allows it and `forceSystemMemory` is 0 (then *inVideoMemory is 1), else
    // in system memory. Null when it cannot be made.
    virtual std::shared_ptr<plat::PixelSurface> CreateOffscreenSurface(SIZE size, int* inVideoMemory,
                                                                       int forceSystemMemory);
    // The pixel format of textures.
    virtual const CPixelInformation& GetTexturePixelFormat() const;
    // A texture surface in the texture format, in video memory only when
    // asked and the 3D device is a hardware device.
    virtual std::shared_ptr<plat::PixelSurface> CreateTextureSurface(SIZE size, int videoMemory);
    // 1 when the 3D device draws from video memory (textures then keep a
    // second copy there); 0 for a software device.
    virtual int IsHardwareDevice() const;

private:
    CSimpleList m_surfaces;
    CPixelInformation m_defaultFormat;
};
