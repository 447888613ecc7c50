/*
 * Draws the wheel or the anchor on the ocean panel and turns clicks there into a course. The
 * sprite holds both textures and a heading, and its setters only store a value and ask for a
 * redraw; DrawSolid then chooses the picture and builds its quad. The view does not touch the
 * sprite: it hands the new heading to the ocean controls.
 */
#include "sea/CWheelSprite.h"

#include "engine/CTexture.h"
#include "sea/CFrameSprite.h"
#include "sea/COceanControls.h"
#include "world/CFleetElement.h"
#include "world/CPlayerFleetData.h"

#include <utility>

void MakeRotatedQuad(plat::TLVertex out[4], POINT centre, SAngle angle, const RECT& source, int textureSize,
                     bool mirror)
{
    const int w = source.right - source.left, h = source.bottom - source.top;
    const int left = centre.x - w / 2, top = centre.y - h / 2;
    // Top left, top right, bottom left, bottom right: the strip needs this order, and the index
    // bits below rely on it. Corner 2 takes u[0] and v[1], the left and bottom edges.
    const SWorldPos corners[4] = {{left, top}, {left + w, top}, {left, top + h}, {left + w, top + h}};
    const float size = float(textureSize);
    float u[2] = {float(source.left) / size, float(source.right) / size};
    if (mirror)
        std::swap(u[0], u[1]);
    const float v[2] = {float(source.top) / size, float(source.bottom) / size};
    for (int i = 0; i < 4; ++i) {
        SWorldPos p = angle.value ? RotatePoint(corners[i], SWorldPos{centre.x, centre.y}, angle) : corners[i];
        out[i] = CSolidSprite::MakeVertex(POINT{p.x, p.y}, 0xFFFFFFFF, u[i & 1], v[i >> 1]);
        out[i].sz = 1.0f;
    }
}

std::unique_ptr<CTexture> LoadOceanFrameTexture(int entry, int size)
{
    auto texture = std::make_unique<CTexture>();
    if (!texture->Create(SIZE{size, size}) || !texture->LoadIndexedEntry(kOceanFrameArchive, entry, 0))
        return nullptr;
    // The key is read from the loaded picture, so this must follow the loading.
    texture->SetColourKey(uint32_t(texture->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    return texture;
}

CWheelSprite::CWheelSprite() = default;
CWheelSprite::~CWheelSprite() { Release(); }

int CWheelSprite::Create(const RECT& rect)
{
    // Makes a repeated call start clean; a failure further down releases again, so no half-made
    // sprite remains.
    Release();
    m_rect = rect;
    SetBounds(rect);
    m_wheel = LoadOceanFrameTexture(kWheelEntry, kTextureSize);
    m_anchor = LoadOceanFrameTexture(kAnchoredEntry, kTextureSize);
    if (!m_wheel || !m_anchor || !AddToScreen(kOrder)) {
        Release();
        return 0;
    }
    Invalidate();
    return 1;
}

void CWheelSprite::Release()
{
    // Off the screen first, so that the sprite is not left there without its textures.
    RemoveFromScreen();
    m_wheel.reset();
    m_anchor.reset();
}

void CWheelSprite::SetHeading(const SAngle& heading)
{
    if (heading.value == m_heading)
        return;
    m_heading = heading.value;
    Invalidate();
}

void CWheelSprite::SetAnchored(int anchored)
{
    // Reduced to 0 or 1 so that two different nonzero values do not count as a change.
    anchored = anchored ? 1 : 0;
    if (anchored == m_anchored)
        return;
    m_anchored = anchored;
    Invalidate();
}

int CWheelSprite::DrawSolid(CRenderTarget& target)
{
    if (!m_wheel)
        return 0;
    plat::TLVertex quad[4];
    const POINT centre{(m_rect.left + m_rect.right) / 2, (m_rect.top + m_rect.bottom) / 2};
    // The anchor is drawn upright while m_heading keeps the course for the wheel's return. For
    // kRect the centre is (568,384) and the unturned quad spans (536,352)-(600,416).
    MakeRotatedQuad(quad, centre, SAngle(m_anchored ? uint8_t(0) : m_heading), RECT{0, 0, 64, 64}, kTextureSize);
    return DrawClipped(target, plat::PrimitiveType::TriangleStrip, quad, 4,
                       m_anchored ? m_anchor.get() : m_wheel.get());
}

int CWheelView::Create(const RECT& rect, int key, CView* parent)
{
    if (!CRectView::Create(rect, key, parent)) {
        Detach();
        return 0;
    }
    return 1;
}

int CWheelView::OnMouseDown(POINT point)
{
    // At anchor the click is still taken, but the course stays as it is.
    if (GetFleetElement()->GetPlayerFleetData()->TestFlag(CPlayerFleetData::kFlagAtAnchor))
        return 1;
    if (COceanControls* scene = FindOceanControls(this))
        scene->SetTargetHeading(GetVectorHeading(SWorldPos{point.x - GetWidth() / 2, point.y - GetHeight() / 2}));
    // The heading is that of the vector from the view's middle to the click: in an 80 by 80 view,
    // (60,40) gives (20,0).
    return 1;
}
