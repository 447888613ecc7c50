#pragma once
// The quads that draw a texture they point to (or none) in a grey that
// modulates it (255 leaves its colours as they are), and the textures that
// are their own quad.
#include "engine/CModelQuadSolidSprite.h"
#include "engine/CTexture.h"

// An opaque ARGB grey.
constexpr uint32_t GreyColour(int grey)
{
    uint32_t g = uint32_t(grey < 0 ? 0 : grey > 255 ? 255 : grey);
    return 0xFF000000u | g << 16 | g << 8 | g;
}

class CQuadSolidSprite : public virtual CModelQuadSolidSprite {
public:
    CTexture* GetTexture() override { return m_texture; }
    // The texture (not owned; null: untextured) is remembered.
    void Show(const POINT points[4], CTexture* texture, uint32_t order, const RECT* textureRect, int grey);
    // Also forgets the texture.
    int Hide();

private:
    CTexture* m_texture = nullptr;
};

class CSquareSolidSprite : public virtual CModelSquareSolidSprite {
public:
    CTexture* GetTexture() override { return m_texture; }
    void Show(const RECT& rect, CTexture* texture, uint32_t order, const RECT* textureRect, int grey);
    int Hide();

private:
    CTexture* m_texture = nullptr;
};

class CQuadTextureSprite : public CTexture, public virtual CModelQuadSolidSprite {
public:
    CTexture* GetTexture() override { return this; }
};

class CSquareTextureSprite : public CTexture, public virtual CModelSquareSolidSprite {
public:
    CTexture* GetTexture() override { return this; }
};
