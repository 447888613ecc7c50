#pragma once
// A surface that is its own sprite: the base of most pictures, buttons and
// views of the game.
#include "engine/CModelFlatSprite.h"
#include "engine/CSurface.h"

class CSurfaceSprite : public CSurface, public virtual CModelFlatSprite {
public:
    CSurface* GetSurface() override { return this; }
    // The pixels themselves, as a surface of the platform.
    plat::PixelSurface* GetPixels() const { return CSurface::GetSurface(); }
};
