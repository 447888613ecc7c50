#pragma once
// What a sprite draws through: the display hands itself to every sprite's
// Draw as this interface. Flat sprites blit and fill into the back buffer;
// the 3D sprites set textures and draw primitives with the device.
#include "platform/Types.h"

#include <cstdint>

class CSurfaceBase;
class CTexture;

namespace plat {
class Device3D;
} // namespace plat

// The vertex type of CRenderTarget::DrawPrimitive: pre-transformed, pre-lit
// vertices (plat::TLVertex).
constexpr uint32_t kVertexTypeTL = 0x1C4;

// Flags of CRenderTarget::BltFrom.
enum BltFlags : uint32_t {
    kBltKeySource = 1, // skip the source's colour-key pixels
    kBltWait = 2,      // wait until the blit can be done (always so here)
};

class CRenderTarget {
public:
    virtual ~CRenderTarget() = default;

    // The texture of the next primitives, with colour keying on or off; a
    // lost texture is restored first. Null only clears the current one.
    virtual int SetTexture(CTexture* texture, int colourKeyed) = 0;
    virtual int ClearTexture() = 0;
    // Null while the display is stopped.
    virtual plat::Device3D* GetDevice() = 0;
    // The area the device draws into now.
    virtual RECT GetViewport() = 0;
    // Primitives of a plat::PrimitiveType over vertices of kVertexTypeTL,
    // inside a scene of the device; 1 on success.
    virtual int DrawPrimitive(int type, uint32_t vertexType, const void* vertices, int count) = 0;
    virtual int DrawIndexedPrimitive(int type, uint32_t vertexType, const void* vertices, int count,
                                     const uint16_t* indices, int indexCount) = 0;
    // Colour keying of the device, the state remembered by SetTexture untouched.
    virtual int SetColourKeyEnable(int on) = 0;
    // The area the device draws into (null = the whole screen).
    virtual int SetViewportRect(const RECT* rect) = 0;
    // A colour fill of the back buffer (null = all) with a raw pixel.
    virtual int FillRect(const RECT* rect, uint32_t pixel) = 0;
    // The source area of a surface onto the back buffer, stretched when the
    // two differ in size (BltFlags).
    virtual int BltFrom(const RECT* dst, const CSurfaceBase* source, const RECT* src, uint32_t flags) = 0;
    // The part of the rectangle that is already to be redrawn becomes one
    // dirty rectangle of its own, so that it is redrawn whole.
    virtual int InvalidateOverlap(const RECT& rect) = 0;
    // Where a rectangle must be redrawn this frame: in full-redraw mode the
    // rectangle on the screen, otherwise the bounding rectangle of its parts
    // inside dirty rectangles. 1 when that is not empty.
    virtual int GetClippedUpdateRect(const RECT& rect, RECT* out) = 0;
};
