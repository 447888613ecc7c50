/*
 * Draws a person's six attributes as one translucent hexagon. Rebuild turns the attributes into a
 * fan of vertices, and DrawSolid sends that fan to the device. The vertices hold colours chosen
 * for the shading mode of the moment, so a change of person or mode needs another Rebuild.
 */
#include "screens/CHexagonSprite.h"

#include "engine/CDisplayManager.h"
#include "engine/CRenderTarget.h"
#include "world/CPerson.h"

namespace {

struct SCorner {
    POINT at; // at the value 100
    int attribute;
    uint32_t colour; // with smooth shading
};
// In order round the hexagon, clockwise from the top left, because the fan joins each corner to
// the next.
constexpr SCorner kCorners[6] = {
    {{528, 48}, kStamina, 0xFF0000},  {{575, 48}, kSpirit, 0xFFC000}, {{591, 88}, kIntellect, 0xFFFF00},
    {{575, 127}, kLuck, 0x0000FF},    {{528, 127}, kCharm, 0x00FF00}, {{512, 88}, kAgility, 0x00FFFF},
};
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kYellow = 0xFFFF00;

} // namespace

CHexagonSprite::CHexagonSprite()
{
    SetBounds(RECT{0, 0, CDDrawManager::kScreenWidth, CDDrawManager::kScreenHeight});
}

POINT CHexagonSprite::GetCorner(int corner, int value)
{
    const POINT at = kCorners[corner].at;
    // At value 50 the first corner lies halfway to the centre: x = (50 * 528 + 552 * 50) / 100 =
    // 540, and y = 68. A value of 0 gives the centre itself.
    return POINT{(value * at.x + kCentre.x * (100 - value)) / 100, (value * at.y + kCentre.y * (100 - value)) / 100};
}

int CHexagonSprite::GetCornerAttribute(int corner) { return kCorners[corner].attribute; }

void CHexagonSprite::Rebuild(const CPerson& person)
{
    const bool shaded = g_displayManager.IsShadedRendering();
    // Flat shading gives each triangle a single colour, so without smooth shading the whole fan is
    // yellow.
    m_vertices[0] = MakeVertex(kCentre, kAlpha | (shaded ? kWhite : kYellow));
    for (int c = 0; c < 6; ++c) {
        POINT at = GetCorner(c, person.GetAttribute(kCorners[c].attribute));
        m_vertices[1 + c] = MakeVertex(at, kAlpha | (shaded ? kCorners[c].colour : kYellow));
    }
    // The first corner again closes the fan.
    m_vertices[7] = m_vertices[1];
    for (plat::TLVertex& v : m_vertices)
        v.sz = 1.0f;
    Invalidate();
}

void CHexagonSprite::Show(uint32_t order)
{
    AddToScreen(order);
    Invalidate();
}

void CHexagonSprite::Hide()
{
    Invalidate();
    RemoveFromScreen();
}

int CHexagonSprite::DrawSolid(CRenderTarget& target)
{
    plat::Device3D* device = target.GetDevice();
    if (!device)
        return 0;
    const bool shaded = g_displayManager.IsShadedRendering();
    if (shaded)
        device->SetRenderState(plat::RenderState::ShadeMode, plat::kShadeGouraud);
    device->SetRenderState(plat::RenderState::AlphaBlendEnable, 1);
    int drawn = DrawClipped(target, plat::PrimitiveType::TriangleFan, m_vertices, kVertexCount, nullptr);
    // Blending and smooth shading are switched off again, so that they do not carry over to what
    // is drawn next.
    device->SetRenderState(plat::RenderState::AlphaBlendEnable, 0);
    if (shaded)
        device->SetRenderState(plat::RenderState::ShadeMode, plat::kShadeFlat);
    return drawn;
}
