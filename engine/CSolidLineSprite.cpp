/*
 * Draws line strips from a vertex array that is either borrowed or, in the derived class, owned.
 * The base keeps a bare pointer, so the array must outlive the showing.
 */
#include "engine/CSolidLineSprite.h"

int CModelSolidLineSprite::DrawSolid(CRenderTarget& target)
{
    if (!m_vertices || m_count < 2)
        return 0;
    return DrawClipped(target, plat::PrimitiveType::LineStrip, m_vertices, m_count, nullptr);
}

void CModelSolidLineSprite::Show(const plat::TLVertex* vertices, int count, uint32_t order)
{
    if (!vertices || count < 2)
        return;
    m_vertices = vertices;
    m_count = count;
    AddToScreen(order);
    m_shown = 1;
    Invalidate();
}

void CModelSolidLineSprite::Hide()
{
    if (m_shown) {
        Invalidate();
        RemoveFromScreen();
        m_shown = 0;
    }
    m_vertices = nullptr;
    m_count = 0;
}

RECT CSolidLineSprite::LineBounds(const POINT* points, int count)
{
    RECT r = BoundsOfPoints(points, count);
    // A line from (10, 5) to (50, 5) gets {10, 5, 51, 6}; without the extra pixel its height would
    // be 0 and Invalidate would skip it.
    return RECT{r.left, r.top, r.right + 1, r.bottom + 1};
}

void CSolidLineSprite::Show(const POINT* points, int count, uint32_t order, uint32_t colour)
{
    if (!points || count < 2)
        return;
    // Drops the base's pointer before the resize can move the vertices.
    Hide();
    m_owned.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        m_owned[size_t(i)] = MakeVertex(points[i], colour);
    CModelSolidLineSprite::Show(m_owned.data(), count, order);
    SetBounds(LineBounds(points, count));
}

void CSolidLineSprite::Hide()
{
    CModelSolidLineSprite::Hide();
    m_owned.clear();
    m_owned.shrink_to_fit();
}
