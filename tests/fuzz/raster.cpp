// Any bytes as drawing calls of the software 3D device: a target, a
// texture, states, and vertices whose floats are the bytes themselves
// (NaN, infinities and huge values included). Nothing may be written
// outside the surfaces.
#include "platform/raster/Device3D.h"
#include "platform/raster/Spans.h"

#include <cstring>
#include <vector>

// Builds one scene from the input and draws it both directly and through indices. The first eight
// bytes choose surface sizes, pixel format and device states; the rest is copied as whole
// vertices, a partial one at the end being dropped. States, texture and viewport are set once
// before the scene begins, and every draw call shares them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    using namespace plat;
    const PixelFormat format = data[0] & 1 ? Format555() : Format565();
    // Adding 1 keeps both surfaces non-empty: the target is at most 97 by 61.
    auto target = PixelSurface::Create(1 + data[1] % 97, 1 + data[2] % 61, format);
    auto texture = PixelSurface::Create(1 + data[3] % 70, 1 + data[4] % 33, format);
    for (int y = 0; y < texture->Height(); ++y)
        for (int x = 0; x < texture->Width(); ++x)
            texture->SetPixel(x, y, uint32_t(x * 37 + y * 101));
    // 37 is the value written at x 1, y 0, so a texture wider than one pixel holds the key.
    if (data[5] & 1)
        texture->SetColourKey(37);
    auto device = CreateDevice(DeviceId::Software, target);
    raster::UseVectorSpans(data[5] & 2);
    device->SetRenderState(RenderState::ShadeMode, data[5] & 4 ? kShadeGouraud : kShadeFlat);
    device->SetRenderState(RenderState::CullMode, kCullNone + data[6] % 3);
    device->SetRenderState(RenderState::ColourKeyEnable, (data[5] >> 3) & 1);
    device->SetRenderState(RenderState::TexturePerspective, (data[5] >> 5) & 1);
    device->SetRenderState(RenderState::SpecularEnable, (data[5] >> 6) & 1);
    device->SetRenderState(RenderState::AlphaBlendEnable, (data[5] >> 7) & 1);
    device->SetRenderState(RenderState::SourceBlend, data[7] & 8 ? kBlendBothInvSourceAlpha : kBlendBothSourceAlpha);
    device->SetStageState(0, StageState::ColourOp, kStageDisable + (data[6] >> 2) % 4);
    device->SetTexture(0, data[5] & 16 ? nullptr : texture);
    // The left edge can be 7 on a target 1 wide, which gives an inverted viewport.
    RECT view{data[7] % 8, 0, target->Width(), target->Height()};
    device->SetViewport(view);
    size_t count = (size - 8) / sizeof(TLVertex);
    std::vector<TLVertex> vertices(count);
    if (count)
        std::memcpy(vertices.data(), data + 8, count * sizeof(TLVertex));
    std::vector<uint16_t> indices;
    // Reverse order: three vertices give 2, 1, 0. Above 65536 vertices the cast wraps, still below
    // count.
    for (size_t i = 0; i < count; ++i)
        indices.push_back(uint16_t(count - 1 - i));
    device->BeginScene();
    for (uint32_t type = 2; type <= 6; ++type) {
        device->DrawPrimitive(PrimitiveType(type), vertices.data(), int(count));
        device->DrawIndexedPrimitive(PrimitiveType(type), vertices.data(), int(count), indices.data(), int(count));
    }
    device->EndScene();
    // The span switch is not a device state, so it is turned back on whatever this input chose.
    raster::UseVectorSpans(true);
    return 0;
}
