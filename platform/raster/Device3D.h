#pragma once
// The 3D device the display draws its solid sprites and the sea view with:
// pre-transformed, pre-lit vertices rasterised into the 16-bit back buffer,
// with one texture stage, a viewport that clips, and render states. There is
// no graphics card behind it: both backends draw with the same software
// device (platform/raster/SoftwareDevice.h), which the display finds through
// the device list below as a real 3D layer would be enumerated.
#include "platform/Types.h"
#include "platform/image/PixelFormat.h"
#include "platform/image/PixelSurface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// A vertex already on the screen: position in pixels (pixel centres lie on
// whole numbers), depth, reciprocal of w, colours as ARGB (alpha in the top
// byte) and texture co-ordinates (0..1 across the texture). 32 bytes.
struct TLVertex {
    float sx;
    float sy;
    float sz;
    float rhw;
    uint32_t diffuse;
    uint32_t specular;
    float tu;
    float tv;
};
static_assert(sizeof(TLVertex) == 32, "the vertex layout is 32 bytes");

enum class PrimitiveType : uint32_t {
    PointList = 1, // not drawn by this device
    LineList = 2,
    LineStrip = 3,
    TriangleList = 4,
    TriangleStrip = 5,
    TriangleFan = 6,
};

// The render states. Booleans take 0 or 1. Which of them change what is
// drawn is listed in the software device's header.
enum class RenderState : uint32_t {
    Antialias,
    TexturePerspective,
    ZEnable,
    ShadeMode,          // ShadeMode values
    ZWriteEnable,
    AlphaTestEnable,
    SourceBlend,        // BlendFactor values
    DestBlend,          // BlendFactor values
    CullMode,           // CullMode values
    DitherEnable,
    AlphaBlendEnable,
    FogEnable,
    SpecularEnable,
    StippledAlpha,
    EdgeAntialias,
    ColourKeyEnable,
    ColourKeyBlendEnable,
    StencilEnable,
    DiffuseMaterialSource,  // MaterialSource values
    SpecularMaterialSource, // MaterialSource values
    Count
};

enum ShadeMode : uint32_t { kShadeFlat = 1, kShadeGouraud = 2 };
// Which winding is not drawn; clockwise is as seen on the screen (y down).
enum CullMode : uint32_t { kCullNone = 1, kCullClockwise = 2, kCullCounterClockwise = 3 };
enum BlendFactor : uint32_t {
    kBlendZero = 1,
    kBlendOne,
    kBlendSourceColour,
    kBlendInvSourceColour,
    kBlendSourceAlpha,
    kBlendInvSourceAlpha,
    kBlendDestAlpha,
    kBlendInvDestAlpha,
    kBlendDestColour,
    kBlendInvDestColour,
    kBlendSourceAlphaSat,
    kBlendBothSourceAlpha,    // source × alpha, destination × (1 − alpha)
    kBlendBothInvSourceAlpha, // source × (1 − alpha), destination × alpha
};
enum MaterialSource : uint32_t { kMaterialOwn = 0, kMaterialColour1 = 1, kMaterialColour2 = 2 };

// The states of the texture stage.
enum class StageState : uint32_t { ColourOp, ColourArg1, ColourArg2 };
enum StageOp : uint32_t { kStageDisable = 1, kStageSelectArg1 = 2, kStageSelectArg2 = 3, kStageModulate = 4 };
// Without a texture the texture argument is white.
enum StageArg : uint32_t { kArgDiffuse = 0, kArgCurrent = 1, kArgTexture = 2 };

class Device3D {
public:
    virtual ~Device3D() = default;

    // Draws only between the two; a scene does not nest.
    virtual bool BeginScene() = 0;
    virtual bool EndScene() = 0;
    virtual bool InScene() const = 0;

    // The area of the target that the device draws into; it must lie inside
    // the target and not be empty. At creation: the whole target.
    virtual bool SetViewport(const RECT& area) = 0;
    virtual RECT GetViewport() const = 0;

    // The texture of the (only) stage 0, or null for none. It must be in one
    // of the device's texture formats; its source colour key, if any, is what
    // the colour-key state leaves out. The device holds it while it is set.
    virtual bool SetTexture(int stage, std::shared_ptr<PixelSurface> texture) = 0;
    virtual std::shared_ptr<PixelSurface> GetTexture(int stage) const = 0;

    // False for an unknown state or a value it does not take.
    virtual bool SetRenderState(RenderState state, uint32_t value) = 0;
    virtual uint32_t GetRenderState(RenderState state) const = 0;
    virtual bool SetStageState(int stage, StageState state, uint32_t value) = 0;
    virtual uint32_t GetStageState(int stage, StageState state) const = 0;

    // Draws `count` vertices as primitives of `type`; false outside a scene,
    // for too few vertices, an index outside the vertices, a lost target or
    // texture, or a stage set-up the device cannot draw (nothing is drawn).
    virtual bool DrawPrimitive(PrimitiveType type, const TLVertex* vertices, int count) = 0;
    virtual bool DrawIndexedPrimitive(PrimitiveType type, const TLVertex* vertices, int vertexCount,
                                      const uint16_t* indices, int indexCount) = 0;

    // The pixel formats textures may have on this device.
    virtual std::vector<PixelFormat> ListTextureFormats() const = 0;
    virtual PixelSurface& GetTarget() const = 0;
};

// One description of a device's abilities: the fields flag says which of
// the others are filled in.
enum DeviceDescFields : uint32_t {
    kDescColourModel = 1,
    kDescDeviceCaps = 2,
    kDescTriangleCaps = 4,
};
enum ColourModel : uint32_t { kColourModelMono = 1, kColourModelRgb = 2 };
enum DeviceCapsBits : uint32_t {
    kDevCapsDrawsTLVertex = 1, // draws pre-transformed vertices
};
enum ShadeCapsBits : uint32_t {
    kShadeCapsFlatMono = 1,
    kShadeCapsFlatRgb = 2,
    kShadeCapsGouraudMono = 4,
    kShadeCapsGouraudRgb = 8,
};

struct DeviceCaps {
    uint32_t fields = 0;
    uint32_t colourModel = 0; // 0: this description describes nothing
    uint32_t deviceCaps = 0;
    uint32_t triangleShadeCaps = 0;
};

enum class DeviceId : uint32_t { Software = 1 };

// One device as it is listed: a device with a hardware colour model runs on
// a graphics card, one with only the software description does not.
struct DeviceInfo {
    DeviceId id;
    std::string name;
    std::string description;
    DeviceCaps hardware;
    DeviceCaps software;
};

// The devices there are, in the order a display tries them.
std::vector<DeviceInfo> ListDevices();

// A device drawing into `target` (the back buffer), or null when the id is
// unknown or the target is not a 16-bit surface with channels of at most
// 8 bits.
std::unique_ptr<Device3D> CreateDevice(DeviceId id, std::shared_ptr<PixelSurface> target);

} // namespace plat
