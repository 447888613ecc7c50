#pragma once
// The software 3D device: draws pre-transformed, pre-lit vertices into a
// 16-bit surface (the display's back buffer).
//
// What it draws: line lists and strips; triangle lists, strips and fans,
// also from index lists; flat shading (each triangle takes the colour of its
// first vertex: strip triangle k vertex k, fan triangle k vertex k + 1) and
// Gouraud shading; one texture stage (texture, diffuse colour, or texture ×
// diffuse colour per channel), nearest texel, wrapping at the texture's
// edges; colour-keyed texels; culling by winding; the viewport as the clip
// rectangle.
//
// The render states that change what is drawn: ShadeMode, CullMode,
// ColourKeyEnable, TexturePerspective (texture co-ordinates correct for the
// vertices' reciprocal w), SpecularEnable (the specular colour added to each
// pixel, saturating) and AlphaBlendEnable with the blend factors (the source
// by the diffuse alpha over the destination: both-source-alpha, or source
// alpha with inverse source alpha, and their inverses; one and zero draw
// opaque; any other pair is not drawn). The others are kept and read back
// but draw nothing: fog, the depth states (there is no depth buffer), and
// the states that have no meaning for pre-lit vertices or for this device
// (antialiasing, dithering, stippled alpha, alpha test, stencil, colour-key
// blending, material sources).
#include "platform/raster/Device3D.h"
#include "platform/raster/Rasterizer.h"

#include <cstdint>
#include <memory>

namespace plat::raster {

class SoftwareDevice final : public Device3D {
public:
    // Null unless the target is a 16-bit RGB surface whose channels have at
    // most 8 bits each.
    static std::unique_ptr<SoftwareDevice> Create(std::shared_ptr<PixelSurface> target);

    bool BeginScene() override;
    bool EndScene() override;
    bool InScene() const override { return m_inScene; }
    bool SetViewport(const RECT& area) override;
    RECT GetViewport() const override { return m_viewport; }
    bool SetTexture(int stage, std::shared_ptr<PixelSurface> texture) override;
    std::shared_ptr<PixelSurface> GetTexture(int stage) const override;
    bool SetRenderState(RenderState state, uint32_t value) override;
    uint32_t GetRenderState(RenderState state) const override;
    bool SetStageState(int stage, StageState state, uint32_t value) override;
    uint32_t GetStageState(int stage, StageState state) const override;
    bool DrawPrimitive(PrimitiveType type, const TLVertex* vertices, int count) override;
    bool DrawIndexedPrimitive(PrimitiveType type, const TLVertex* vertices, int vertexCount,
                              const uint16_t* indices, int indexCount) override;
    std::vector<PixelFormat> ListTextureFormats() const override;
    PixelSurface& GetTarget() const override { return *m_target; }

private:
    explicit SoftwareDevice(std::shared_ptr<PixelSurface> target);
    bool Prepare(PrimitiveType type, int count, DrawSetup* out) const;
    template <class VertexAt>
    void Assemble(const DrawSetup& setup, PrimitiveType type, int count, const VertexAt& at) const;

    std::shared_ptr<PixelSurface> m_target;
    std::shared_ptr<PixelSurface> m_texture;
    ChannelLayout m_channels[3];
    RECT m_viewport;
    bool m_inScene = false;
    uint32_t m_states[size_t(RenderState::Count)];
    uint32_t m_stage[3]; // indexed by StageState
};

} // namespace plat::raster
