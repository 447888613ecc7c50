/*
 * Covers a 640 by 480 screen with two black triangles whose long edges are parallel diagonals,
 * leaving the band between them open. Setup puts the sprite on the screen, Place computes the six
 * corners for each step of the sweep, and DrawSolid draws from the corners stored last.
 */
#include "game/CSlantSprite.h"

#include <algorithm>

namespace {

constexpr int kW = 640;
constexpr int kH = 480;
constexpr int kSpan = kW + kH;

} // namespace

void CSlantSprite::Setup(int gap, uint32_t order)
{
    m_gap = std::max(gap, 0);
    SetBounds(RECT{0, 0, kW, kH});
    AddToScreen(order);
}

void CSlantSprite::SetSlantVertex(int index, POINT point)
{
    m_corners[index] = point;
    m_vertices[index] = MakeVertex(point, kBlack);
}

void CSlantSprite::Place(int placement, int a)
{
    // The trailing edge follows a by the gap and waits in its corner until a exceeds it. In
    // placement 1 with gap 100 and a = 300, the band lies between x + y = 200 and x + y = 300.
    const int b = std::max(a - m_gap, 0);
    // Corners 0-2 are the part still ahead of the band, 3-5 the part behind it. At a = 0 the first
    // covers the whole screen; at a = 1120 its first two corners meet and it is gone.
    POINT p[6];
    switch (placement) {
    case 1:
        p[0] = {kW, a - kW}, p[1] = {kW, kH}, p[2] = {a - kH, kH};
        p[3] = {b, 0}, p[4] = {0, b}, p[5] = {0, 0};
        break;
    case 2:
        p[0] = {kSpan - a, 0}, p[1] = {0, kSpan - a}, p[2] = {0, 0};
        p[3] = {kW, kH - b}, p[4] = {kW, kH}, p[5] = {kW - b, kH};
        break;
    case 3:
        p[0] = {a - kH, 0}, p[1] = {kW, 0}, p[2] = {kW, kSpan - a};
        p[3] = {b, kH}, p[4] = {0, kH}, p[5] = {0, kH - b};
        break;
    default:
        p[0] = {kSpan - a, kH}, p[1] = {0, kH}, p[2] = {0, a - kW};
        p[3] = {kW - b, 0}, p[4] = {kW, 0}, p[5] = {kW, b};
        break;
    }
    for (int i = 0; i < 6; ++i)
        SetSlantVertex(i, p[i]);
    SetBounds(RECT{0, 0, kW, kH});
}

int CSlantSprite::DrawSolid(CRenderTarget& target)
{
    int drawn = 0;
    for (int t = 0; t < 2; ++t) {
        const POINT* c = m_corners + 3 * t;
        // An empty triangle has equal first two corners in all four placements, so keep that
        // corner order when changing Place.
        if (c[0].x == c[1].x && c[0].y == c[1].y)
            continue;
        plat::TLVertex v[3] = {m_vertices[3 * t], m_vertices[3 * t + 1], m_vertices[3 * t + 2]};
        // The device drops triangles wound the other way: turn them round.
        long long cross = (long long)(c[1].x - c[0].x) * (c[2].y - c[0].y) -
                          (long long)(c[1].y - c[0].y) * (c[2].x - c[0].x);
        if (cross < 0)
            std::swap(v[1], v[2]);
        drawn |= DrawClipped(target, plat::PrimitiveType::TriangleList, v, 3, nullptr);
    }
    return drawn;
}

void CSlantSprite::Remove()
{
    // Marked dirty while the sprite is still on the screen.
    Invalidate();
    RemoveFromScreen();
}
