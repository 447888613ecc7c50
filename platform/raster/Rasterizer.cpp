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

uint32_t AlphaOf(const DrawSetup& s, uint32_t colour)
{
    uint32_t a = colour >> 24;
    return s.invertAlpha ? 255 - a : a;
}

// What one vertex gives the interpolants, in their own units.
void VertexValues(const DrawSetup& s, const TLVertex& v, double* out)
{
    uint32_t c = s.whiteDiffuse ? 0xFFFFFFFFu : v.diffuse;
    out[kRed] = double((c >> 16) & 0xFF);
    out[kGreen] = double((c >> 8) & 0xFF);
    out[kBlue] = double(c & 0xFF);
    out[kAlpha] = double(AlphaOf(s, c));
    out[kTexU] = double(v.tu) * s.texWidth;
    out[kTexV] = double(v.tv) * s.texHeight;
    out[kSpecRed] = double((v.specular >> 16) & 0xFF);
    out[kSpecGreen] = double((v.specular >> 8) & 0xFF);
    out[kSpecBlue] = double(v.specular & 0xFF);
}

bool Opaque(const DrawSetup& s, const TLVertex& v) { return AlphaOf(s, s.whiteDiffuse ? 0xFFFFFFFFu : v.diffuse) == 255; }

void FlatValues(const DrawSetup& s, const TLVertex& flat, int32_t* out)
{
    uint32_t c = s.whiteDiffuse ? 0xFFFFFFFFu : flat.diffuse;
    out[kRed] = int32_t(((c >> 16) & 0xFF) << 16);
    out[kGreen] = int32_t(((c >> 8) & 0xFF) << 16);
    out[kBlue] = int32_t((c & 0xFF) << 16);
    out[kAlpha] = int32_t(AlphaOf(s, c) << 16);
    out[kSpecRed] = int32_t(((flat.specular >> 16) & 0xFF) << 16);
    out[kSpecGreen] = int32_t(((flat.specular >> 8) & 0xFF) << 16);
    out[kSpecBlue] = int32_t((flat.specular & 0xFF) << 16);
}

// Which interpolants a draw steps: the colours when they are shaded, the
// texture co-ordinates when they are linear on the screen.
bool Stepped(const DrawSetup& s, int k, bool gouraud, bool linearTexture)
{
    if (k <= kAlpha)
        return gouraud;
    if (k <= kTexV)
        return linearTexture;
    return gouraud && (s.features & kSpanSpecular);
}

// Pixels of a span between two exact texture co-ordinates when perspective
// is on: short enough that the straight steps between them stay within a
// fraction of a texel of the true curve.
constexpr int kPerspectiveRun = 16;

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
    // The colour does not matter to an unmodulated texture (unless its
    // alpha or the specular colour does).
    if ((f & kSpanTextured) && !(f & (kSpanModulate | kSpanSpecular | kSpanBlend)))
        f &= ~uint32_t(kSpanGouraud);
    return f;
}

bool Rasterizer::SameColours(const TLVertex& a, const TLVertex& b, const TLVertex& c) const
{
    uint32_t mask = (m_setup.features & kSpanBlend) ? 0xFFFFFFFFu : 0xFFFFFFu;
    bool same = ((a.diffuse ^ b.diffuse) & mask) == 0 && ((a.diffuse ^ c.diffuse) & mask) == 0;
    if (m_setup.features & kSpanSpecular)
        same = same && ((a.specular ^ b.specular) & 0xFFFFFF) == 0 && ((a.specular ^ c.specular) & 0xFFFFFF) == 0;
    return same;
}

void Rasterizer::Triangle(const TLVertex& a, const TLVertex& b, const TLVertex& c, const TLVertex& flatVertex)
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
    bool gouraud = m_setup.gouraud && !m_setup.whiteDiffuse && !SameColours(a, b, c);
    const TLVertex& flat = m_setup.gouraud && !gouraud ? a : flatVertex;
    uint32_t features = SpanFeatures(gouraud, flat.diffuse);
    // An opaque source blends into nothing but itself.
    if ((features & kSpanBlend) && (gouraud ? Opaque(m_setup, a) && Opaque(m_setup, b) && Opaque(m_setup, c)
                                            : Opaque(m_setup, flat)))
        features &= ~uint32_t(kSpanBlend);
    bool textured = (features & kSpanTextured) != 0;
    // Perspective changes nothing where the corners lie at one depth.
    bool perspective = textured && m_setup.perspective && !(a.rhw == b.rhw && a.rhw == c.rhw) &&
                       a.rhw > 0 && b.rhw > 0 && c.rhw > 0 && std::isfinite(a.rhw) && std::isfinite(b.rhw) &&
                       std::isfinite(c.rhw);

    // Planes through the corners, anchored at the first row.
    const int64_t anchorX = FloorDiv(X[top], kSub), anchorY = first;
    Plane planes[kInterpolantCount];
    bool used[kInterpolantCount] = {};
    int32_t start[kInterpolantCount] = {};
    int32_t step[kInterpolantCount] = {};
    FlatValues(m_setup, flat, start);
    // With perspective: 1/w, u/w and v/w over the screen, relative to the
    // anchor (index 0, 1, 2).
    double depth[3][3] = {};
    if (gouraud || textured) {
        double values[3][kInterpolantCount];
        for (int k = 0; k < 3; ++k)
            VertexValues(m_setup, *v[k], values[k]);
        double x0 = double(X[0]) / kSub, y0 = double(Y[0]) / kSub;
        double x1 = double(X[1]) / kSub - x0, y1 = double(Y[1]) / kSub - y0;
        double x2 = double(X[2]) / kSub - x0, y2 = double(Y[2]) / kSub - y0;
        double det = x1 * y2 - x2 * y1;
        auto plane = [&](double f0, double f1, double f2, double* base, double* ddx, double* ddy) {
            double a1 = f1 - f0, a2 = f2 - f0;
            *ddx = (a1 * y2 - a2 * y1) / det;
            *ddy = (a2 * x1 - a1 * x2) / det;
            *base = f0 + *ddx * (double(anchorX) - x0) + *ddy * (double(anchorY) - y0);
        };
        for (int k = 0; k < kInterpolantCount; ++k) {
            used[k] = Stepped(m_setup, k, gouraud, textured && !perspective);
            if (!used[k])
                continue;
            double base, ddx, ddy;
            plane(values[0][k], values[1][k], values[2][k], &base, &ddx, &ddy);
            planes[k].base = ToFixed(base);
            planes[k].dx = ToStep(ddx);
            planes[k].dy = ToStep(ddy);
            step[k] = planes[k].dx;
        }
        if (perspective) {
            double q[3] = {v[0]->rhw, v[1]->rhw, v[2]->rhw};
            plane(q[0], q[1], q[2], &depth[0][0], &depth[0][1], &depth[0][2]);
            plane(values[0][kTexU] * q[0], values[1][kTexU] * q[1], values[2][kTexU] * q[2], &depth[1][0], &depth[1][1],
                  &depth[1][2]);
            plane(values[0][kTexV] * q[0], values[1][kTexV] * q[1], values[2][kTexV] * q[2], &depth[2][0], &depth[2][1],
                  &depth[2][2]);
        }
    }
    // Colours that change only from row to row (a mesh whose rows each have
    // one colour) are flat along every span.
    if (gouraud) {
        bool rowsOnly = true;
        for (int k = 0; k < kInterpolantCount; ++k)
            rowsOnly = rowsOnly && (!used[k] || k == kTexU || k == kTexV || planes[k].dx == 0);
        if (rowsOnly)
            features &= ~uint32_t(kSpanGouraud);
    }
    SpanFunction span = GetSpanFunction(features, m_setup.span);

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
            uint16_t* pixels = reinterpret_cast<uint16_t*>(rowBits);
            if (!perspective) {
                for (int k = 0; k < kInterpolantCount; ++k)
                    start[k] = int32_t(uint32_t(uint64_t(rowValue[k] + (left - anchorX) * planes[k].dx)));
                span(m_setup.span, pixels + left, int(right - left), start, step);
            } else {
                double ry = double(row - anchorY), at[3];
                for (int k = 0; k < 3; ++k)
                    at[k] = depth[k][0] + depth[k][2] * ry;
                // The texture co-ordinates at column x.
                auto texel = [&](int64_t x, double* u, double* w) {
                    double dx = double(x - anchorX);
                    double q = std::max(at[0] + depth[0][1] * dx, 1e-12);
                    *u = (at[1] + depth[1][1] * dx) / q;
                    *w = (at[2] + depth[2][1] * dx) / q;
                };
                // At one depth along the row the co-ordinates run straight:
                // one run; else runs of a few pixels.
                int64_t run = depth[0][1] == 0 ? right - left : kPerspectiveRun;
                double u0, v0;
                texel(left, &u0, &v0);
                for (int64_t x = left; x < right;) {
                    int64_t end = std::min(x + run, right);
                    double u1, v1;
                    if (depth[0][1] == 0) {
                        double q = std::max(at[0], 1e-12);
                        u1 = u0 + depth[1][1] / q * double(end - x);
                        v1 = v0 + depth[2][1] / q * double(end - x);
                    } else {
                        texel(end, &u1, &v1);
                    }
                    for (int k = 0; k < kInterpolantCount; ++k)
                        start[k] = int32_t(uint32_t(uint64_t(rowValue[k] + (x - anchorX) * planes[k].dx)));
                    start[kTexU] = int32_t(ToFixed(u0));
                    start[kTexV] = int32_t(ToFixed(v0));
                    step[kTexU] = ToStep((u1 - u0) / double(end - x));
                    step[kTexV] = ToStep((v1 - v0) / double(end - x));
                    span(m_setup.span, pixels + x, int(end - x), start, step);
                    x = end;
                    u0 = u1;
                    v0 = v1;
                }
            }
        }
        for (int k = 0; k < kInterpolantCount; ++k)
            rowValue[k] += planes[k].dy;
        longEdge.Step();
        shortEdge.Step();
    }
}

void Rasterizer::Line(const TLVertex& a, const TLVertex& b, bool lastPixel, const TLVertex& flat)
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
    uint32_t features = SpanFeatures(gouraud, flat.diffuse);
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
            if (Stepped(m_setup, i, gouraud, textured))
                values[i] = int32_t(ToFixed(va[i] + (vb[i] - va[i]) * t));
        }
        uint16_t* at = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(m_setup.bits) + y * m_setup.pitch) + x;
        span(m_setup.span, at, 1, values, kNoStep);
    }
}

} // namespace plat::raster
