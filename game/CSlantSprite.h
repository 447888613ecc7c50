#pragma once
// Two black triangles over the screen that leave a diagonal band open
// between them: the cover of the slanted sweeps.
#include "engine/CSolidSprite.h"

class CSlantSprite : public CSolidSprite {
public:
    static constexpr uint32_t kBlack = 0xFF000000u;

    // Into the top layer at that order; the gap is the band's width.
    void Setup(int gap, uint32_t order);
    // The triangles for an offset a (0 to 1120 + gap) in one of the four
    // placements: 1 the band from the top-left corner to the bottom-right,
    // 2 from the bottom-right to the top-left, 3 from the bottom-left to the
    // top-right, 4 from the top-right to the bottom-left.
    void Place(int placement, int a);
    // Draws each triangle whose first two corners differ.
    int DrawSolid(CRenderTarget& target) override;
    // Off the screen, its area dirty.
    void Remove();

    const POINT* GetCorners() const { return m_corners; }

private:
    void SetSlantVertex(int index, POINT point);

    plat::TLVertex m_vertices[6]{};
    POINT m_corners[6]{};
    int m_gap = 0;
};
