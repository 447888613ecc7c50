#include "platform/raster/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plat::raster {
namespace {

constexpr int64_t kSub = 16; // sub-pixel steps per pixel
// Farther out than this a corner is taken as broken and its primitive is
// not drawn; it keeps every product of the exact edge arithmetic in 64 bits.
constexpr double kFarthest = 4194304.0;

int64_t FloorDiv(int64_t n, int64_t d) // d > 0
{
    // On the screen the numbers fit 32 bits, whose division is quicker.
    if (n == int32_t(n) && d == int32_t(d)) {
        int32_t q = int32_t(n) / int32_t(d);
        return (q * int32_t(d) != int32_t(n) && n < 0) ? q - 1 : q;
    }
    int64_t q = n / d;
    return (q * d != n && n < 0) ? q - 1 : q;
}

// To the nearest whole number, halves away from zero (as llround, inline).
int64_t Round(double v) { return int64_t(v + (v >= 0 ? 0.5 : -0.5)); }

int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); } // d > 0

bool Snap(const TLVertex& v, int64_t* x, int64_t* y)
{
    double sx = v.sx, sy = v.sy;
    if (!(std::fabs(sx) <= kFarthest) || !(std::fabs(sy) <= kFarthest)) // NaN fails too
        return false;
    *x = Round(sx * kSub);
    *y = Round(sy * kSub);
    return true;
}

// A 16.16 number from a real one, saturated (the planes of very thin
// triangles are steep) and 0 for NaN. The bounds keep a plane's value at any
// pixel within 64 bits.
int64_t ToFixed(double v)
{
    v *= 65536.0;
    if (!(v == v))
        return 0;
    return Round(std::clamp(v, -1.0e18, 1.0e18));
}

int32_t ToStep(double v) { return int32_t(std::clamp<int64_t>(ToFixed(v), INT32_MIN, INT32_MAX)); }

// What one vertex gives the interpolants, in their own units.
void VertexValues(const DrawSetup& s, const TLVertex& v, double* out)
{
    uint32_t c = s.whiteDiffuse ? 0xFFFFFFFFu : v.diffuse;
    out[kRed] = double((c >> 16) & 0xFF);
    out[kGreen] = double((c >> 8) & 0xFF);
    out[kBlue] = double(c & 0xFF);
    out[kAlpha] = double(c >> 24);
    out[kTexU] = double(v.tu) * s.texWidth;
    out[kTexV] = double(v.tv) * s.texHeight;
}

void FlatValues(const DrawSetup& s, uint32_t flat, int32_t* out)
{
    uint32_t c = s.whiteDiffuse ? 0xFFFFFFFFu : flat;
    out[kRed] = int32_t(((c >> 16) & 0xFF) << 16);
    out[kGreen] = int32_t(((c >> 8) & 0xFF) << 16);
    out[kBlue] = int32_t((c & 0xFF) << 16);
    out[kAlpha] = int32_t((c >> 24) << 16);
}

// The column where an edge enters each row: ceil(x / 16) of the edge's x at
// the row's centre, kept exactly as a quotient and a remainder.
struct Edge {
    int64_t column = 0;
    int64_t excess = 0; // column × den − numerator, 0 ≤ excess < den
    int64_t den = 1;
    int64_t stepColumns = 0;
    int64_t stepExcess = 0;

    // From (xa, ya) down to (xb, yb), yb > ya, at pixel row `row`.
    void Start(int64_t xa, int64_t ya, int64_t xb, int64_t yb, int64_t row)
    {
        int64_t dy = yb - ya, dx = xb - xa;
        den = kSub * dy;
        int64_t num = xa * dy + (kSub * row - ya) * dx;
        column = CeilDiv(num, den);
        excess = column * den - num;
        int64_t step = kSub * dx;
        stepColumns = FloorDiv(step, den);
        stepExcess = step - stepColumns * den;
    }

    void Step()
    {
        column += stepColumns;
        excess -= stepExcess;
        if (excess < 0) {
            excess += den;
            ++column;
        }
    }
};

// One interpolant over the triangle: its 16.16 value at the anchor pixel
// and its change per pixel across and down.
struct Plane {
    int64_t base = 0;
    int32_t dx = 0;
    int32_t dy = 0;
};

} // namespace

uint32_t Rasterizer::SpanFeatures(bool gouraud, uint32_t flat) const
{
    uint32_t f = m_setup.features | (gouraud ? uint32_t(kSpanGouraud) : 0u);
    // Modulating by white changes nothing: leave it out.
    if (!gouraud && (m_setup.whiteDiffuse || (flat & 0xFFFFFF) == 0xFFFFFF))
        f &= ~uint32_t(kSpanModulate);
    // The colour does not matter to an unmodulated texture.
    if ((f & kSpanTextured) && !(f & kSpanModulate))
        f &= ~uint32_t(kSpanGouraud);
    return f;
}

void Rasterizer::Triangle(const TLVertex& a, const TLVertex& b, const TLVertex& c, uint32_t flat)
{
    const TLVertex* v[3] = {&a, &b, &c};
    int64_t X[3], Y[3];
    for (int k = 0; k < 3; ++k) {
        if (!Snap(*v[k], &X[k], &Y[k]))
            return;
    }
    // Positive: clockwise on the screen.
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
    if (area == 0 || (m_setup.cull == kCullClockwise && area > 0) ||
        (m_setup.cull == kCullCounterClockwise && area < 0))
        return;

    int top = 0, mid = 1, bottom = 2;
    if (Y[mid] < Y[top])
        std::swap(mid, top);
    if (Y[bottom] < Y[mid])
        std::swap(bottom, mid);
    if (Y[mid] < Y[top])
        std::swap(mid, top);
    const RECT& clip = m_setup.clip;
    int64_t rowTop = CeilDiv(Y[top], kSub), rowMid = CeilDiv(Y[mid], kSub), rowEnd = CeilDiv(Y[bottom], kSub);
    int64_t first = std::max<int64_t>(rowTop, clip.top), end = std::min<int64_t>(rowEnd, clip.bottom);
    if (first >= end)
        return;

    // Whether every corner has the same colour: then flat spans do.
    bool gouraud = m_setup.gouraud && !m_setup.whiteDiffuse &&
                   !((a.diffuse & 0xFFFFFF) == (b.diffuse & 0xFFFFFF) && (a.diffuse & 0xFFFFFF) == (c.diffuse & 0xFFFFFF));
    if (m_setup.gouraud && !gouraud)
        flat = a.diffuse;
    uint32_t features = SpanFeatures(gouraud, flat);
    SpanFunction span = GetSpanFunction(features, m_setup.span);

    // Planes through the corners, anchored at the first row.
    const int64_t anchorX = FloorDiv(X[top], kSub), anchorY = first;
    Plane planes[kInterpolantCount];
    bool used[kInterpolantCount] = {};
    int32_t start[kInterpolantCount] = {};
    int32_t step[kInterpolantCount] = {};
    FlatValues(m_setup, flat, start);
    bool textured = (features & kSpanTextured) != 0;
    if (gouraud || textured) {
        double values[3][kInterpolantCount];
        for (int k = 0; k < 3; ++k)
            VertexValues(m_setup, *v[k], values[k]);
        double x0 = double(X[0]) / kSub, y0 = double(Y[0]) / kSub;
        double x1 = double(X[1]) / kSub - x0, y1 = double(Y[1]) / kSub - y0;
        double x2 = double(X[2]) / kSub - x0, y2 = double(Y[2]) / kSub - y0;
        double det = x1 * y2 - x2 * y1;
        for (int k = 0; k < kInterpolantCount; ++k) {
            used[k] = (k <= kAlpha) ? gouraud : textured;
            if (!used[k])
                continue;
            double a1 = values[1][k] - values[0][k], a2 = values[2][k] - values[0][k];
            double ddx = (a1 * y2 - a2 * y1) / det;
            double ddy = (a2 * x1 - a1 * x2) / det;
            planes[k].base = ToFixed(values[0][k] + ddx * (double(anchorX) - x0) + ddy * (double(anchorY) - y0));
            planes[k].dx = ToStep(ddx);
            planes[k].dy = ToStep(ddy);
            step[k] = planes[k].dx;
        }
    }

    // The long edge runs from top to bottom; the middle corner is on its
    // right when the sorted corners turn clockwise.
    bool longIsLeft = (X[mid] - X[top]) * (Y[bottom] - Y[top]) - (X[bottom] - X[top]) * (Y[mid] - Y[top]) > 0;
    Edge longEdge, shortEdge;
    longEdge.Start(X[top], Y[top], X[bottom], Y[bottom], first);
    bool upper = first < rowMid;
    if (upper)
        shortEdge.Start(X[top], Y[top], X[mid], Y[mid], first);
    else
        shortEdge.Start(X[mid], Y[mid], X[bottom], Y[bottom], first);

    // The interpolants' values at the anchor's column on the current row
    // (base + row × dy, stepped a row at a time). Those that do not change
    // keep their start on planes of slope 0, so that every row runs the
    // same short loop.
    int64_t rowValue[kInterpolantCount];
    for (int k = 0; k < kInterpolantCount; ++k)
        rowValue[k] = used[k] ? planes[k].base : start[k];

    uint8_t* rowBits = reinterpret_cast<uint8_t*>(m_setup.bits) + first * int64_t(m_setup.pitch);
    for (int64_t row = first; row < end; ++row, rowBits += m_setup.pitch) {
        if (upper && row == rowMid) {
            upper = false;
            shortEdge.Start(X[mid], Y[mid], X[bottom], Y[bottom], row);
        }
        int64_t left = longIsLeft ? longEdge.column : shortEdge.column;
        int64_t right = longIsLeft ? shortEdge.column : longEdge.column;
        left = std::max<int64_t>(left, clip.left);
        right = std::min<int64_t>(right, clip.right);
        if (left < right) {
            for (int k = 0; k < kInterpolantCount; ++k)
                start[k] = int32_t(uint32_t(uint64_t(rowValue[k] + (left - anchorX) * planes[k].dx)));
            span(m_setup.span, reinterpret_cast<uint16_t*>(rowBits) + left, int(right - left), start, step);
        }
        for (int k = 0; k < kInterpolantCount; ++k)
            rowValue[k] += planes[k].dy;
        longEdge.Step();
        shortEdge.Step();
    }
}

void Rasterizer::Line(const TLVertex& a, const TLVertex& b, bool lastPixel, uint32_t flat)
{
    int64_t xa, ya, xb, yb;
    if (!Snap(a, &xa, &ya) || !Snap(b, &xb, &yb))
        return;
    // Along the longer axis one pixel per column (or row); across it the
    // pixel whose centre is nearest the line.
    bool alongX = std::llabs(xb - xa) >= std::llabs(yb - ya);
    int64_t m0 = alongX ? xa : ya, m1 = alongX ? xb : yb;
    int64_t n0 = alongX ? ya : xa, n1 = alongX ? yb : xb;
    int64_t dm = m1 - m0, dn = n1 - n0;
    int64_t c0 = FloorDiv(m0 + kSub / 2, kSub), c1 = FloorDiv(m1 + kSub / 2, kSub);
    int64_t dir = c1 >= c0 ? 1 : -1;
    int64_t count = (c1 - c0) * dir + (lastPixel ? 1 : 0);
    const RECT& clip = m_setup.clip;
    int64_t lo = alongX ? clip.left : clip.top, hi = alongX ? clip.right : clip.bottom;
    int64_t kFirst = dir > 0 ? lo - c0 : c0 - hi + 1, kEnd = dir > 0 ? hi - c0 : c0 - lo + 1;
    kFirst = std::max<int64_t>(kFirst, 0);
    kEnd = std::min(kEnd, count);

    double va[kInterpolantCount], vb[kInterpolantCount];
    VertexValues(m_setup, a, va);
    VertexValues(m_setup, b, vb);
    int32_t values[kInterpolantCount] = {};
    FlatValues(m_setup, flat, values);
    bool gouraud = m_setup.gouraud && !m_setup.whiteDiffuse;
    uint32_t features = SpanFeatures(gouraud, flat);
    bool textured = (features & kSpanTextured) != 0;
    SpanFunction span = GetSpanFunction(features, m_setup.span);
    static const int32_t kNoStep[kInterpolantCount] = {};
    // Positive denominator for the rounding below.
    int64_t sign = dm < 0 ? -1 : 1;
    for (int64_t k = kFirst; k < kEnd; ++k) {
        int64_t c = c0 + k * dir;
        int64_t across = dm == 0 ? FloorDiv(n0 + kSub / 2, kSub)
                                 : FloorDiv(sign * (n0 * dm + (kSub * c - m0) * dn + kSub / 2 * dm), kSub * dm * sign);
        int64_t x = alongX ? c : across, y = alongX ? across : c;
        if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom)
            continue;
        double t = dm == 0 ? 0.0 : std::clamp(double(kSub * c - m0) / double(dm), 0.0, 1.0);
        for (int i = 0; i < kInterpolantCount; ++i) {
            bool used = (i <= kAlpha) ? gouraud : textured;
            if (used)
                values[i] = int32_t(ToFixed(va[i] + (vb[i] - va[i]) * t));
        }
        uint16_t* at = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(m_setup.bits) + y * m_setup.pitch) + x;
        span(m_setup.span, at, 1, values, kNoStep);
    }
}

} // namespace plat::raster
