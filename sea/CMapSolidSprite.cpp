/*
 * Draws the map square as a textured triangle strip on the 3D device. Compose builds this frame's
 * square in m_texture, refreshes the device copy and invalidates the sprite; DrawSolid then lays
 * that texture over the projection's vertices. The vertices are read from m_projection at drawing
 * time, so the projection has to be up to date by then.
 */
#include "sea/CMapSolidSprite.h"

#include "engine/CRenderTarget.h"
#include "sea/C3DMapData.h"
#include "world/save/SSystemData.h"

namespace {

constexpr int kQualityFirst = 0;
constexpr int kSpeedFirst = 2;
constexpr SIZE kSquare{C3DMapData::kSquareSize, C3DMapData::kSquareSize};

} // namespace

CMapSolidSprite::~CMapSolidSprite() { Release(); }

int CMapSolidSprite::Create(const RECT& view, const COceanMapData* grid)
{
    Release();
    SetBounds(view);
    m_texture = std::make_unique<CTexture>();
    m_land = std::make_unique<CLandTextureSurface>();
    bool ok = m_texture->Create(kSquare) && m_texture->LoadIndexedEntry(kChipArchive, 0, 0);
    if (ok && g_systemData.GetGraphicsMode() != kSpeedFirst) {
        m_sea = std::make_unique<COceanTextureSurface>();
        ok = m_sea->Create(kSeaLayerSize);
    }
    // AddToScreen is last in the chain, so the sprite is not on the screen until its layers and
    // markers are ready.
    ok = ok && m_land->Create(kLandLayerSize, grid) && m_markers.Load() && AddToScreen(kOrder);
    if (!ok) {
        Release();
        return 0;
    }
    return 1;
}

void CMapSolidSprite::Release()
{
    RemoveFromScreen();
    m_markers.Release();
    m_sea.reset();
    m_land.reset();
    m_texture.reset();
}

void CMapSolidSprite::Compose()
{
    if (!m_texture || !m_land)
        return;
    ComposeMapSquare(*m_texture, m_sea.get(), *m_land, m_markers);
    // The device copy is refreshed after the last layer is in; done earlier, it would lack part of
    // this frame's square.
    m_texture->LoadDeviceCopy();
    Invalidate();
}

int CMapSolidSprite::DrawSolid(CRenderTarget& target)
{
    RECT bounds, clip;
    GetRect(&bounds);
    plat::Device3D* device = target.GetDevice();
    if (!m_texture || !device || !target.GetClippedUpdateRect(bounds, &clip))
        return 0;
    // Read once, so that the states switched on before the drawing are the same ones that are
    // switched off after it.
    const bool quality = g_systemData.GetGraphicsMode() == kQualityFirst;
    device->SetRenderState(plat::RenderState::TexturePerspective, 1);
    if (quality) {
        device->SetRenderState(plat::RenderState::SpecularEnable, 1);
        device->SetRenderState(plat::RenderState::ShadeMode, plat::kShadeGouraud);
        device->SetRenderState(plat::RenderState::AlphaBlendEnable, 1);
    }
    target.SetViewportRect(&clip);
    target.SetTexture(m_texture.get(), m_texture->HasColourKey());
    // One strip from the horizon row to the near row; the horizon index is
    // even, so every triangle keeps the winding the device draws.
    int first = m_projection->GetHorizonIndex();
    // Starting at the horizon index leaves out the vertices before it, and the count shrinks by
    // the same number to end at the table's last vertex. The result is kept rather than returned
    // at once, so the texture, viewport and render states are reset even when the drawing fails.
    int drawn = target.DrawPrimitive(int(plat::PrimitiveType::TriangleStrip), kVertexTypeTL,
                                     m_projection->GetVertices() + first, C3DMapData::kVertexCount - first);
    target.ClearTexture();
    target.SetViewportRect(nullptr);
    device->SetRenderState(plat::RenderState::TexturePerspective, 0);
    if (quality) {
        device->SetRenderState(plat::RenderState::SpecularEnable, 0);
        device->SetRenderState(plat::RenderState::ShadeMode, plat::kShadeFlat);
        device->SetRenderState(plat::RenderState::AlphaBlendEnable, 0);
    }
    return drawn;
}
