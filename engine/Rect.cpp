/*
 * Combines, grows, maps, blends and fits rectangles in integer arithmetic. Results that mix
 * several inputs are built in a local before they are stored, which is what lets the output be one
 * of the inputs. Scaling goes through MulDiv and blending through Lerp, and both widen to 64 bits
 * before they multiply.
 */
#include "engine/Rect.h"

#include <algorithm>
#include <cstdint>

namespace {

// Products of screen co-ordinates and sizes stay well inside 64 bits.
int32_t MulDiv(int64_t a, int64_t b, int64_t c) { return int32_t(a * b / c); }

// Step 0 gives v0 and step == steps gives v1 exactly; steps must not be 0, which the callers
// check. From 10 to 20, step 1 of 4 is (20 + 30) / 4 = 12.
int32_t Lerp(int32_t v0, int32_t v1, int step, int steps)
{
    return int32_t((int64_t(v1) * step + int64_t(v0) * (steps - step)) / steps);
}

} // namespace

// An empty result is still written, possibly with right below left; IntersectRectsOrEmpty turns it
// into zeros.
int IntersectRects(const RECT* a, const RECT* b, RECT* out)
{
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    *out = r;
    return IsRectEmpty(r) ? 0 : 1;
}

int ClipRect(const RECT* a, const RECT* b, RECT* out) { return IntersectRects(a, b, out); }

RECT* IntersectRectsOrEmpty(RECT* out, const RECT* a, const RECT* b)
{
    if (!IntersectRects(a, b, out))
        *out = {0, 0, 0, 0};
    return out;
}

// Emptiness is not tested, so an empty (0,0,0,0) still stretches the result to the origin.
RECT* UnionRects(RECT* out, const RECT* a, const RECT* b)
{
    RECT r{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
           std::max(a->bottom, b->bottom)};
    *out = r;
    return out;
}

RECT* InflateRectBy(RECT* rect, SIZE d)
{
    rect->left -= d.cx;
    rect->right += d.cx;
    rect->top -= d.cy;
    rect->bottom += d.cy;
    return rect;
}

RECT* InflateRectAll(RECT* rect, int n) { return InflateRectBy(rect, SIZE{n, n}); }
RECT* InflateRectHorz(RECT* rect, int n) { return InflateRectBy(rect, SIZE{n, 0}); }
RECT* InflateRectVert(RECT* rect, int n) { return InflateRectBy(rect, SIZE{0, n}); }

POINT MapPoint(const RECT* from, POINT p, const RECT* to)
{
    int32_t fw = from->right - from->left, fh = from->bottom - from->top;
    if (fw <= 0 || fh <= 0)
        return POINT{from->left, from->top};
    return POINT{to->left + MulDiv(p.x - from->left, to->right - to->left, fw),
                 to->top + MulDiv(p.y - from->top, to->bottom - to->top, fh)};
}

// With an empty `from` the output is left untouched; an empty mapped result is stored, and also
// returns 0.
int MapRect(const RECT* from, const RECT* r, const RECT* to, RECT* out)
{
    int32_t fw = from->right - from->left, fh = from->bottom - from->top;
    if (fw <= 0 || fh <= 0)
        return 0;
    int32_t tw = to->right - to->left, th = to->bottom - to->top;
    // Right and bottom are measured from the far edges, so a rectangle equal
    // to `from` maps exactly onto `to`.
    RECT m{to->left + MulDiv(r->left - from->left, tw, fw), to->top + MulDiv(r->top - from->top, th, fh),
           to->right + MulDiv(r->right - from->right, tw, fw), to->bottom + MulDiv(r->bottom - from->bottom, th, fh)};
    *out = m;
    return IsRectEmpty(m) ? 0 : 1;
}

POINT InterpolatePoint(POINT p0, POINT p1, int step, int steps)
{
    if (steps <= 0)
        return p1;
    return POINT{Lerp(p0.x, p1.x, step, steps), Lerp(p0.y, p1.y, step, steps)};
}

RECT* InterpolateRect(RECT* out, const RECT* r0, const RECT* r1, int step, int steps)
{
    if (steps <= 0) {
        *out = *r1;
        return out;
    }
    RECT r{Lerp(r0->left, r1->left, step, steps), Lerp(r0->top, r1->top, step, steps),
           Lerp(r0->right, r1->right, step, steps), Lerp(r0->bottom, r1->bottom, step, steps)};
    *out = r;
    return out;
}

RECT* FitRectAspect(RECT* out, SIZE size, const RECT* rect, int precision)
{
    int32_t sx = size.cx, sy = size.cy;
    if (sx <= 0 || sy <= 0) {
        *out = *rect;
        return out;
    }
    int32_t w = rect->right - rect->left, h = rect->bottom - rect->top;
    RECT r;
    // `precision` keeps a fraction through the integer divisions. A 100x50 size in a 200x200
    // rectangle with precision 100 compares 200 with 400, so the width limits: the height becomes
    // 100 and the top moves down by 50.
    if (int64_t(precision) * w / sx < int64_t(precision) * h / sy) {
        int32_t nh = MulDiv(sy, w, sx);
        int32_t top = rect->top + (h - nh) / 2;
        r = {rect->left, top, rect->right, top + nh};
    } else {
        int32_t nw = MulDiv(sx, h, sy);
        int32_t left = rect->left + (w - nw) / 2;
        r = {left, rect->top, left + nw, rect->bottom};
    }
    *out = r;
    return out;
}
