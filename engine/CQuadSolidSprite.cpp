/*
 * Adds a remembered texture and a grey level to the quad and square sprites, which do the vertex
 * work and the drawing.
 */
#include "engine/CQuadSolidSprite.h"

void CQuadSolidSprite::Show(const POINT points[4], CTexture* texture, uint32_t order, const RECT* textureRect, int grey)
{
    // Set before the base Show, which calls GetTexture to work out the texture co-ordinates.
    m_texture = texture;
    CModelQuadSolidSprite::Show(points, order, textureRect, GreyColour(grey));
}

int CQuadSolidSprite::Hide()
{
    m_texture = nullptr;
    return CModelQuadSolidSprite::Hide();
}

void CSquareSolidSprite::Show(const RECT& rect, CTexture* texture, uint32_t order, const RECT* textureRect, int grey)
{
    m_texture = texture;
    CModelSquareSolidSprite::Show(rect, order, textureRect, GreyColour(grey));
}

int CSquareSolidSprite::Hide()
{
    m_texture = nullptr;
    return CModelSquareSolidSprite::Hide();
}
