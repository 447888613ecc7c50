/*
 * Keeps four ready-made vertices and hands them to DrawClipped when the sprite is drawn. Show
 * builds them complete, while later changes rewrite just the positions or just the texture
 * co-ordinates and mark the area dirty. The square variant turns its rectangle into four corners
 * and passes them to the quad's methods, remembering the rectangle for later moves.
 */
#include "engine/CModelQuadSolidSprite.h"

#include "engine/CTexture.h"

namespace {

// Texture co-ordinates over the whole texture, corner by corner.
constexpr float kWholeU[4] = {0, 1, 1, 0};
constexpr float kWholeV[4] = {0, 0, 1, 1};

} // namespace

// The order has to match kWholeU and kWholeV, since Show pairs corner i with entry i of both.
void CModelQuadSolidSprite::CornersOf(const RECT& r, POINT out[4])
{
    out[0] = POINT{r.left, r.top};
    out[1] = POINT{r.right, r.top};
    out[2] = POINT{r.right, r.bottom};
    out[3] = POINT{r.left, r.bottom};
}

int CModelQuadSolidSprite::DrawSolid(CRenderTarget& target)
{
    CTexture* texture = GetTexture();
    // A texture that is not created counts as none, so the quad is drawn in its plain vertex
    // colours.
    if (texture && !texture->IsCreated())
        texture = nullptr;
    return DrawClipped(target, GetPrimitiveType(), m_vertices, 4, texture);
}

void CModelQuadSolidSprite::Show(const POINT points[4], uint32_t order, const RECT* textureRect, uint32_t colour)
{
    CTexture* texture = GetTexture();
    bool mapped = texture && texture->IsCreated() && textureRect;
    POINT corners[4];
    if (mapped)
        CornersOf(*textureRect, corners);
    for (int i = 0; i < 4; ++i) {
        float u = kWholeU[i], v = kWholeV[i];
        if (mapped) {
            // Texture pixels become fractions of the texture's size: x = 32 in a texture 128 wide
            // gives u = 0.25.
            u = float(corners[i].x) / float(texture->GetWidth());
            v = float(corners[i].y) / float(texture->GetHeight());
        }
        m_vertices[i] = MakeVertex(points[i], colour, u, v);
    }
    SetBoundsFromPoints(points, 4);
    AddToScreen(order);
    m_shown = 1;
    Invalidate();
}

void CModelQuadSolidSprite::SetPoints(const POINT points[4])
{
    // Marks the old bounds while they are still stored; SetBoundsFromPoints then replaces them and
    // marks the new ones. Colour and texture co-ordinates stay as they were.
    Invalidate();
    for (int i = 0; i < 4; ++i) {
        m_vertices[i].sx = float(points[i].x);
        m_vertices[i].sy = float(points[i].y);
    }
    SetBoundsFromPoints(points, 4);
}

void CModelQuadSolidSprite::SetTexturePoints(const POINT points[4])
{
    CTexture* texture = GetTexture();
    // A size below 1 would make the divisions below divide by zero.
    if (!texture || texture->GetWidth() < 1 || texture->GetHeight() < 1)
        return;
    for (int i = 0; i < 4; ++i) {
        m_vertices[i].tu = float(points[i].x) / float(texture->GetWidth());
        m_vertices[i].tv = float(points[i].y) / float(texture->GetHeight());
    }
    Invalidate();
}

int CModelQuadSolidSprite::Hide()
{
    if (!m_shown)
        return 0;
    Invalidate();
    RemoveFromScreen();
    m_shown = 0;
    return 1;
}

void CModelSquareSolidSprite::Show(const RECT& rect, uint32_t order, const RECT* textureRect, uint32_t colour)
{
    m_rect = rect;
    POINT corners[4];
    CornersOf(rect, corners);
    CModelQuadSolidSprite::Show(corners, order, textureRect, colour);
}

void CModelSquareSolidSprite::SetRect(const RECT& rect)
{
    m_rect = rect;
    POINT corners[4];
    CornersOf(rect, corners);
    SetPoints(corners);
}

void CModelSquareSolidSprite::SetTextureRect(const RECT& textureRect)
{
    POINT corners[4];
    CornersOf(textureRect, corners);
    SetTexturePoints(corners);
}

void CModelSquareSolidSprite::MoveTo(POINT corner)
{
    if (m_rect.left == corner.x && m_rect.top == corner.y)
        return;
    Invalidate();
    // Right and bottom are moved by the old width and height: {10, 20, 40, 60} moved to (100, 50)
    // becomes {100, 50, 130, 90}.
    SetRect(RECT{corner.x, corner.y, corner.x + (m_rect.right - m_rect.left), corner.y + (m_rect.bottom - m_rect.top)});
    Invalidate();
}
