#pragma once
// The translucent white disc that marks the search's reach around the
// fleet while the search runs, laid on the sea through the projection.
#include "engine/CSolidSprite.h"

class C3DMapData;

class CSearchCircleSolidSprite : public CSolidSprite {
public:
    static constexpr uint32_t kOrder = 201;
    static constexpr int kPoints = 64;
    static constexpr uint32_t kColour = 0x7FFFFFFF; // white, half through

    // The disc of `radius` map units about the fleet, one point every four
    // steps of a turn from north clockwise. A point off the part of the
    // square that can be seen (beyond the horizon, past the sides) is
    // brought back to its edge, so that the disc is cut there.
    CSearchCircleSolidSprite(const C3DMapData* projection, int radius);
    ~CSearchCircleSolidSprite() override;

    // The view rectangle with its top on the horizon; at order 201.
    int Create(const RECT& view);
    void Release();
    int DrawSolid(CRenderTarget& target) override;

    int GetVertexCount() const { return m_count; }
    const plat::TLVertex* GetVertices() const { return m_vertices; }

private:
    const C3DMapData* m_projection;
    plat::TLVertex m_vertices[kPoints] = {};
    int m_count = 0;
};
