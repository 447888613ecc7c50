/*
 * Keeps the target, texture, viewport and states, and turns draw calls into lines and triangles
 * for a Rasterizer. Draws work only between BeginScene and EndScene; the setters work at any time
 * and count from the next draw. Both draw calls let Prepare check the states and translate them
 * into a DrawSetup, then Assemble walks the vertices by primitive type. A setter or draw call that
 * returns false has left the device's state and the target's pixels as they were.
 */
#include "platform/raster/SoftwareDevice.h"

#include <bit>

namespace plat::raster {
namespace {

// Each render state's value at creation and the values it takes (any value
// for a boolean, where anything but 0 is on).
struct StateRule {
    uint32_t initial;
    uint32_t lowest;
    uint32_t highest;
};

// As an upper bound beside a lower bound of 0, this makes Takes accept every value.
constexpr uint32_t kAny = UINT32_MAX;

// Indexed by the number of the RenderState, so the rows must stay in the order of that
// enumeration.
constexpr StateRule kStateRules[size_t(RenderState::Count)] = {
    {0, 0, kAny},                                          // Antialias
    {1, 0, kAny},                                          // TexturePerspective
    {0, 0, kAny},                                          // ZEnable
    {kShadeGouraud, kShadeFlat, kShadeGouraud},            // ShadeMode
    {1, 0, kAny},                                          // ZWriteEnable
    {0, 0, kAny},                                          // AlphaTestEnable
    {kBlendOne, kBlendZero, kBlendBothInvSourceAlpha},     // SourceBlend
    {kBlendZero, kBlendZero, kBlendBothInvSourceAlpha},    // DestBlend
    {kCullCounterClockwise, kCullNone, kCullCounterClockwise}, // CullMode
    {0, 0, kAny},                                          // DitherEnable
    {0, 0, kAny},                                          // AlphaBlendEnable
    {0, 0, kAny},                                          // FogEnable
    {0, 0, kAny},                                          // SpecularEnable
    {0, 0, kAny},                                          // StippledAlpha
    {0, 0, kAny},                                          // EdgeAntialias
    {0, 0, kAny},                                          // ColourKeyEnable
    {0, 0, kAny},                                          // ColourKeyBlendEnable
    {0, 0, kAny},                                          // StencilEnable
    {kMaterialColour1, kMaterialOwn, kMaterialColour2},    // DiffuseMaterialSource
    {kMaterialColour2, kMaterialOwn, kMaterialColour2},    // SpecularMaterialSource
};

// Indexed by StageState in the same way; the defaults multiply the texture by the diffuse colour.
constexpr StateRule kStageRules[3] = {
    {kStageModulate, kStageDisable, kStageModulate}, // ColourOp
    {kArgTexture, kArgDiffuse, kArgTexture},         // ColourArg1
    {kArgCurrent, kArgDiffuse, kArgTexture},         // ColourArg2
};

bool Takes(const StateRule& rule, uint32_t value) { return value >= rule.lowest && value <= rule.highest; }

// Turns a channel mask into its lowest bit and width: 0x07E0 gives shift 5 and 6 bits. More than 8
// bits are refused because the span loops shift 0..255 colours right by 8 − bits, which must not
// go negative.
bool ChannelOf(uint32_t mask, ChannelLayout* out)
{
    int bits = std::popcount(mask);
    if (bits < 1 || bits > 8)
        return false;
    *out = ChannelLayout{uint8_t(std::countr_zero(mask)), uint8_t(bits)};
    return true;
}

// The fewest vertices that make one primitive; Prepare refuses a draw with less.
constexpr int MinimumVertices(PrimitiveType type)
{
    return (type == PrimitiveType::LineList || type == PrimitiveType::LineStrip) ? 2 : 3;
}

} // namespace

std::unique_ptr<SoftwareDevice> SoftwareDevice::Create(std::shared_ptr<PixelSurface> target)
{
    if (!target || !IsSurfaceFormat(target->Format()))
        return nullptr;
    ChannelLayout channels[3];
    const PixelFormat& f = target->Format();
    if (!ChannelOf(f.redMask, &channels[0]) || !ChannelOf(f.greenMask, &channels[1]) ||
        !ChannelOf(f.blueMask, &channels[2]))
        return nullptr;
    // The constructor is private, so make_unique could not reach it. The reference f is not used
    // after the target is moved from.
    std::unique_ptr<SoftwareDevice> device(new SoftwareDevice(std::move(target)));
    for (int c = 0; c < 3; ++c)
        device->m_channels[c] = channels[c];
    return device;
}

// The viewport is read through m_target, which is declared first and so already set; the parameter
// is empty by then.
SoftwareDevice::SoftwareDevice(std::shared_ptr<PixelSurface> target)
    : m_target(std::move(target)), m_viewport(m_target->Bounds())
{
    for (size_t i = 0; i < size_t(RenderState::Count); ++i)
        m_states[i] = kStateRules[i].initial;
    for (size_t i = 0; i < 3; ++i)
        m_stage[i] = kStageRules[i].initial;
}

// Scenes do not nest: a second call before EndScene fails and leaves the first scene open.
bool SoftwareDevice::BeginScene()
{
    if (m_inScene)
        return false;
    m_inScene = true;
    return true;
}

bool SoftwareDevice::EndScene()
{
    if (!m_inScene)
        return false;
    m_inScene = false;
    return true;
}

// The area must be non-empty and lie wholly within the target, since Prepare hands it on as the
// clip rectangle without checking it again. Edges may touch the target's own.
bool SoftwareDevice::SetViewport(const RECT& area)
{
    RECT bounds = m_target->Bounds();
    if (area.left >= area.right || area.top >= area.bottom || area.left < bounds.left || area.top < bounds.top ||
        area.right > bounds.right || area.bottom > bounds.bottom)
        return false;
    m_viewport = area;
    return true;
}

// Null unbinds the texture. Any other must share the target's pixel format, because the span loops
// use texels as target pixels without converting them. The device shares ownership while it is
// bound.
bool SoftwareDevice::SetTexture(int stage, std::shared_ptr<PixelSurface> texture)
{
    if (stage != 0 || (texture && !(texture->Format() == m_target->Format())))
        return false;
    m_texture = std::move(texture);
    return true;
}

std::shared_ptr<PixelSurface> SoftwareDevice::GetTexture(int stage) const
{
    return stage == 0 ? m_texture : nullptr;
}

bool SoftwareDevice::SetRenderState(RenderState state, uint32_t value)
{
    size_t i = size_t(state);
    // The index is tested first, so that the rule table is never read past its end.
    if (i >= size_t(RenderState::Count) || !Takes(kStateRules[i], value))
        return false;
    m_states[i] = value;
    return true;
}

// An unknown state reads as 0, which a known one may hold too.
uint32_t SoftwareDevice::GetRenderState(RenderState state) const
{
    size_t i = size_t(state);
    return i < size_t(RenderState::Count) ? m_states[i] : 0;
}

bool SoftwareDevice::SetStageState(int stage, StageState state, uint32_t value)
{
    size_t i = size_t(state);
    if (stage != 0 || i >= 3 || !Takes(kStageRules[i], value))
        return false;
    m_stage[i] = value;
    return true;
}

uint32_t SoftwareDevice::GetStageState(int stage, StageState state) const
{
    size_t i = size_t(state);
    return stage == 0 && i < 3 ? m_stage[i] : 0;
}

std::vector<PixelFormat> SoftwareDevice::ListTextureFormats() const { return {m_target->Format()}; }

// Checks that the draw is possible and fills in the setup. The contents of out count only when
// this returns true: a lost texture is noticed after part of it has been written.
bool SoftwareDevice::Prepare(PrimitiveType type, int count, DrawSetup* out) const
{
    if (!m_inScene || type < PrimitiveType::LineList || type > PrimitiveType::TriangleFan ||
        count < MinimumVertices(type) || m_target->IsLost())
        return false;

    // What the stage makes of its arguments: the texture, the diffuse
    // colour, or their product.
    uint32_t op = m_stage[size_t(StageState::ColourOp)];
    uint32_t args[2] = {m_stage[size_t(StageState::ColourArg1)], m_stage[size_t(StageState::ColourArg2)]};
    // Any argument other than the texture counts as the diffuse colour. Modulating texture by
    // current gives one of each and passes; texture by texture gives two textures and is refused.
    int textures = 0, colours = 0;
    if (op == kStageDisable) {
        colours = 1;
    } else if (op == kStageSelectArg1 || op == kStageSelectArg2) {
        (args[op == kStageSelectArg1 ? 0 : 1] == kArgTexture ? textures : colours) = 1;
    } else {
        for (uint32_t a : args)
            ++(a == kArgTexture ? textures : colours);
    }
    if (textures > 1 || colours > 1)
        return false; // a square of one argument: not something this device draws

    // Blending by the alpha as the pairs of factors give it: the source's
    // weight a (or 1 − a) and the destination's the rest.
    uint32_t features = 0;
    bool invertAlpha = false;
    if (m_states[size_t(RenderState::AlphaBlendEnable)]) {
        uint32_t src = m_states[size_t(RenderState::SourceBlend)], dst = m_states[size_t(RenderState::DestBlend)];
        // A both-factor as the source settles the pair alone, whatever the destination factor is.
        // One with zero adds no feature, so the draw is opaque.
        if (src == kBlendBothSourceAlpha || (src == kBlendSourceAlpha && dst == kBlendInvSourceAlpha))
            features |= kSpanBlend;
        else if (src == kBlendBothInvSourceAlpha || (src == kBlendInvSourceAlpha && dst == kBlendSourceAlpha))
            features |= kSpanBlend, invertAlpha = true;
        else if (!(src == kBlendOne && dst == kBlendZero))
            return false;
    }
    if (m_states[size_t(RenderState::SpecularEnable)])
        features |= kSpanSpecular;

    DrawSetup& s = *out;
    s = DrawSetup{};
    s.features = features;
    s.invertAlpha = invertAlpha;
    s.perspective = m_states[size_t(RenderState::TexturePerspective)] != 0;
    // Fetched anew for each draw, once the target is known not to be lost.
    s.bits = m_target->Row(0);
    s.pitch = m_target->Pitch();
    s.clip = m_viewport;
    for (int c = 0; c < 3; ++c)
        s.span.channels[c] = m_channels[c];
    s.gouraud = m_states[size_t(RenderState::ShadeMode)] == kShadeGouraud;
    s.cull = m_states[size_t(RenderState::CullMode)];
    // Without a texture the texture argument is white.
    s.whiteDiffuse = colours == 0;
    // With no texture bound the textured bits stay off, and modulating leaves just the diffuse
    // colour.
    if (textures && m_texture) {
        const PixelSurface& t = *m_texture;
        if (t.IsLost())
            return false;
        s.features |= kSpanTextured | (colours ? uint32_t(kSpanModulate) : 0u);
        s.span.texels = t.Row(0);
        // From bytes to 16-bit texels: a pitch of 512 bytes is 256 texels, which makes pitchShift
        // 8 below.
        s.span.texPitch = t.Pitch() / 2;
        s.span.texWidth = t.Width();
        s.span.texHeight = t.Height();
        // The masks wrap only sides that are powers of two: at width 64 the mask is 63 and column
        // 70 becomes 6. Other sizes set kSpanAnyWrap, which wraps by remainder instead.
        s.span.uMask = uint32_t(t.Width() - 1);
        s.span.vMask = uint32_t(t.Height() - 1);
        s.texWidth = float(t.Width());
        s.texHeight = float(t.Height());
        // The vector loops find a texel's row by a shift.
        if (!std::has_single_bit(unsigned(t.Width())) || !std::has_single_bit(unsigned(t.Height())) ||
            !std::has_single_bit(unsigned(s.span.texPitch)))
            s.features |= kSpanAnyWrap;
        else
            s.span.pitchShift = uint32_t(std::countr_zero(unsigned(s.span.texPitch)));
        // Keying needs both the render state and a key on the texture itself.
        if (m_states[size_t(RenderState::ColourKeyEnable)] && t.HasColourKey()) {
            s.features |= kSpanColourKey;
            s.span.key = t.GetColourKey();
        }
    }
    return true;
}

// Calls at() with positions from 0 to count − 1 only, so plain and indexed draws share this code.
// Vertices left over at the end of a list are ignored.
template <class VertexAt>
void SoftwareDevice::Assemble(const DrawSetup& setup, PrimitiveType type, int count, const VertexAt& at) const
{
    // The rasterizer keeps a reference to the setup, which therefore has to outlive it.
    Rasterizer r(setup);
    switch (type) {
    case PrimitiveType::LineList:
        for (int i = 0; i + 1 < count; i += 2)
            r.Line(at(i), at(i + 1), true, at(i));
        break;
    case PrimitiveType::LineStrip:
        // Only the final segment draws its end pixel: with 4 vertices that is i = 2.
        for (int i = 0; i + 1 < count; ++i)
            r.Line(at(i), at(i + 1), i + 2 == count, at(i));
        break;
    case PrimitiveType::TriangleList:
        // Five vertices draw one triangle, as i = 3 would need a sixth.
        for (int i = 0; i + 2 < count; i += 3)
            r.Triangle(at(i), at(i + 1), at(i + 2), at(i));
        break;
    case PrimitiveType::TriangleStrip:
        // Every other triangle of a strip turns the other way round: its
        // first two corners are swapped so that all keep one winding.
        for (int i = 0; i + 2 < count; ++i) {
            // Triangle 1 gets corners 2, 1, 3 but still takes its flat colour from vertex 1.
            if (i % 2 == 0)
                r.Triangle(at(i), at(i + 1), at(i + 2), at(i));
            else
                r.Triangle(at(i + 1), at(i), at(i + 2), at(i));
        }
        break;
    case PrimitiveType::TriangleFan:
        // The flat colour comes from vertex i, as the whole fan shares vertex 0.
        for (int i = 1; i + 1 < count; ++i)
            r.Triangle(at(0), at(i), at(i + 1), at(i));
        break;
    default:
        break;
    }
}

bool SoftwareDevice::DrawPrimitive(PrimitiveType type, const TLVertex* vertices, int count)
{
    DrawSetup setup;
    if (!vertices || !Prepare(type, count, &setup))
        return false;
    Assemble(setup, type, count, [vertices](int i) -> const TLVertex& { return vertices[i]; });
    return true;
}

// Here the index count, not the vertex count, decides how many primitives there are.
bool SoftwareDevice::DrawIndexedPrimitive(PrimitiveType type, const TLVertex* vertices, int vertexCount,
                                          const uint16_t* indices, int indexCount)
{
    DrawSetup setup;
    if (!vertices || !indices || !Prepare(type, indexCount, &setup))
        return false;
    // Every index is checked before anything is drawn, so a bad one cannot leave half a mesh
    // behind. With 4 vertices, index 4 fails.
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] >= vertexCount)
            return false;
    }
    Assemble(setup, type, indexCount, [vertices, indices](int i) -> const TLVertex& { return vertices[indices[i]]; });
    return true;
}

} // namespace plat::raster
