#pragma once
// A surface in the texture pixel format, in system memory, drawn into with
// the picture loaders and then handed to the 3D device. Texture formats here
// are 16-bit, so no texture needs a palette.
#include "engine/CSurfaceBase.h"

class CTextureSurface : public CSurfaceBase {
public:
    CTextureSurface() = default;
    ~CTextureSurface() override = default;

    // A system-memory surface in the texture format; one already made is
    // released first.
    int Create(SIZE size) override;
    int Restore() override;
    // A raw pixel of the texture format.
    uint32_t MakePixel(COLORREF colour) override;
    // 0 without a surface.
    int FillRect(const RECT* rect, uint32_t pixel) override;
    // The surface exists and its format has more than 8 bits.
    int IsCreated() override;
};
