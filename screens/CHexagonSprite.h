#pragma once
// The six attributes of a person as a hexagon: a fan of triangles from the
// centre to a corner for each attribute, pulled in toward the centre as the
// attribute falls short of 100, blended over the panel; with smooth shading
// each corner has a colour of its own.
#include "engine/CSolidSprite.h"

class CPerson;

class CHexagonSprite : public CSolidSprite {
public:
    static constexpr int kVertexCount = 8;
    static constexpr POINT kCentre{552, 88};
    static constexpr uint32_t kAlpha = 0xD0u << 24;

    // The whole screen is its rectangle, so that it redraws wherever the
    // panel does.
    CHexagonSprite();

    // The corner of the fan's corner 0-5 (stamina, spirit, intellect, luck,
    // charm, agility) for an attribute value 0-100.
    static POINT GetCorner(int corner, int value);
    // The attribute each corner stands for.
    static int GetCornerAttribute(int corner);

    // The vertices for the person's attributes.
    void Rebuild(const CPerson& person);
    void Show(uint32_t order);
    void Hide();

    const plat::TLVertex* GetVertices() const { return m_vertices; }
    int DrawSolid(CRenderTarget& target) override;

private:
    plat::TLVertex m_vertices[kVertexCount] = {};
};
