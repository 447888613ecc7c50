#pragma once
// Lines drawn by the 3D device: one line strip through all the vertices,
// its last point included (routes, circles, wheels).
#include "engine/CSolidSprite.h"

#include <vector>

// Shows vertices that it does not own; the caller sets the bounds.
class CModelSolidLineSprite : public CSolidSprite {
public:
    int IsShown() override { return m_shown; }
    int DrawSolid(CRenderTarget& target) override;

    // Nothing for fewer than two vertices; else into the top layer with
    // that order.
    void Show(const plat::TLVertex* vertices, int count, uint32_t order);
    // Out of its layer, its area dirty; the vertices are forgotten always.
    void Hide();

    const plat::TLVertex* GetVertices() const { return m_vertices; }
    int GetVertexCount() const { return m_count; }

private:
    int m_shown = 0;
    int m_count = 0;
    const plat::TLVertex* m_vertices = nullptr;
};

// A line through points of one colour, its vertices its own.
class CSolidLineSprite : public CModelSolidLineSprite {
public:
    ~CSolidLineSprite() override { Hide(); }

    // Nothing for fewer than two points. A line already shown is hidden
    // first, so that where it was is redrawn.
    void Show(const POINT* points, int count, uint32_t order, uint32_t colour);
    void Hide();

    // A line's last point is drawn too: its bounds reach one pixel past the
    // largest x and y, so that a line along one row or column is not empty.
    static RECT LineBounds(const POINT* points, int count);

private:
    std::vector<plat::TLVertex> m_owned;
};
