/*
 * Works out the disc's outline once, in the constructor, and draws it from then on as a triangle
 * fan. The points are kept in screen coordinates, so another radius or a changed projection needs
 * a new sprite. Create puts it on the screen; Release, which the destructor also runs, takes it
 * off.
 */
#include "sea/CSearchCircleSolidSprite.h"

#include "engine/CRenderTarget.h"
#include "sea/C3DMapData.h"
#include "world/math/SAngle.h"

#include <algorithm>

CSearchCircleSolidSprite::CSearchCircleSolidSprite(const C3DMapData* projection, int radius)
    : m_projection(projection)
{
    const float horizon = float(projection->GetHorizonRow());
    const float side = float(C3DMapData::kSquareSize);
    for (int i = 0; i < kPoints; ++i) {
        SAngle a(uint8_t(4 * i));
        // Rows grow southward, so the cosine is subtracted below. Point 16 has heading 64, a
        // quarter turn, and lies east of the fleet.
        int x = radius * a.Sin() / 256 + C3DMapData::kFleetX;
        int y = C3DMapData::kFleetY - radius * a.Cos() / 256;
        float p[2] = {std::clamp(float(x), 0.0f, side), std::clamp(float(y), horizon, side)};
        float depth = 1.0f;
        // A point that cannot be projected is left out and the later ones close up, so m_count may
        // end below kPoints.
        if (!projection->SquareToScreen(p, &depth, nullptr))
            continue;
        m_vertices[m_count++] = plat::TLVertex{p[0], p[1], 1.0f, depth, kColour, 0, 0.0f, 0.0f};
    }
}

CSearchCircleSolidSprite::~CSearchCircleSolidSprite() { Release(); }

int CSearchCircleSolidSprite::Create(const RECT& view)
{
    RECT bounds = view;
    bounds.top = std::max<int32_t>(bounds.top, m_projection->GetHorizonY());
    SetBounds(bounds);
    if (!AddToScreen(kOrder)) {
        Release();
        return 0;
    }
    return 1;
}

void CSearchCircleSolidSprite::Release() { RemoveFromScreen(); }

int CSearchCircleSolidSprite::DrawSolid(CRenderTarget& target)
{
    plat::Device3D* device = target.GetDevice();
    if (!device || m_count < 3)
        return 0;
    // The colour's alpha needs blending; it is switched off again for whatever is drawn next.
    device->SetRenderState(plat::RenderState::AlphaBlendEnable, 1);
    int drawn = DrawClipped(target, plat::PrimitiveType::TriangleFan, m_vertices, m_count, nullptr);
    device->SetRenderState(plat::RenderState::AlphaBlendEnable, 0);
    return drawn;
}
