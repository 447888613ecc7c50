/*
 * Draws into one row-by-row array of pixels that stays the same size for the canvas's life. Plot
 * and FillRect do the clipping, and the other shapes reach the pixels through them, so a shape may
 * lie partly or wholly off the canvas. FillPolygon widens its corners to doubles and leaves the
 * work to FillPolygonExact, which turns each row into spans for FillRect.
 */
#include "tools/datakit/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace datakit {

Rgb Mix(Rgb a, Rgb b, int t)
{
    // Integer division drops the fraction toward zero: 0 to 255 at t = 128 gives 127. At t = 256
    // the result is exactly b.
    auto mix = [t](int x, int y) { return uint8_t(x + (y - x) * t / 256); };
    return Rgb{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(size_t(m_width) * size_t(m_height), fill)
{
}

void Canvas::Fill(Rgb c) { std::fill(m_pixels.begin(), m_pixels.end(), c); }

void Canvas::Plot(int x, int y, Rgb c)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = c;
}

void Canvas::FillRect(int left, int top, int right, int bottom, Rgb c)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_width);
    bottom = std::min(bottom, m_height);
    for (int y = top; y < bottom; ++y)
        std::fill_n(m_pixels.begin() + std::ptrdiff_t(y) * m_width + left, std::max(right - left, 0), c);
}

void Canvas::FrameRect(int left, int top, int right, int bottom, Rgb c, int thickness)
{
    FillRect(left, top, right, top + thickness, c);
    FillRect(left, bottom - thickness, right, bottom, c);
    FillRect(left, top, left + thickness, bottom, c);
    FillRect(right - thickness, top, right, bottom, c);
}

void Canvas::Line(int x0, int y0, int x1, int y1, Rgb c)
{
    // Bresenham's line: dy is kept negative, so err weighs x steps against y steps in whole
    // numbers. Both tests below may pass in one round, which makes a diagonal step.
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Plot(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::FillCircle(int cx, int cy, int r, Rgb c)
{
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r)
                Plot(cx + x, cy + y, c);
}

void Canvas::Circle(int cx, int cy, int r, Rgb c)
{
    // The ring of pixels at distance r, one pixel wide.
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            int d = x * x + y * y;
            // For r = 3 this keeps squared distances 5 to 9, so (2, 1) is drawn and (2, 0) is not.
            if (d <= r * r && d > (r - 1) * (r - 1))
                Plot(cx + x, cy + y, c);
        }
}

void Canvas::FillPolygon(const std::vector<std::pair<int, int>>& points, Rgb c)
{
    std::vector<std::pair<double, double>> exact;
    exact.reserve(points.size());
    for (auto [x, y] : points)
        exact.push_back({double(x), double(y)});
    FillPolygonExact(exact, c);
}

void Canvas::FillPolygonExact(const std::vector<std::pair<double, double>>& points, Rgb c)
{
    if (points.size() < 3)
        return;
    double low = points[0].second, high = low;
    for (const auto& p : points) {
        low = std::min(low, p.second);
        high = std::max(high, p.second);
    }
    std::vector<double> xs;
    for (int y = std::max(0, int(std::floor(low))); y < m_height && y <= int(high); ++y) {
        double cyd = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            auto [ax, ay] = points[i];
            auto [bx, by] = points[(i + 1) % points.size()];
            // The half-open test counts a corner lying on the scan line once, and skips level
            // edges, so by - ay is not zero in the division.
            if ((ay <= cyd) != (by <= cyd))
                xs.push_back(ax + (cyd - ay) * (bx - ax) / (by - ay));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Pixels whose centres lie between the two crossings.
            int from = int(std::ceil(xs[i] - 0.5)), to = int(std::ceil(xs[i + 1] - 0.5));
            FillRect(from, y, to, y + 1, c);
        }
    }
}

void Canvas::VerticalGradient(int y0, int y1, Rgb top, Rgb bottom)
{
    // Dividing by one less than the rows makes the last row exactly `bottom`: five rows get t = 0,
    // 64, 128, 192, 256. The minimum of 1 keeps a single row from dividing by zero.
    int span = std::max(y1 - y0 - 1, 1);
    for (int y = y0; y < y1; ++y)
        FillRect(0, y, m_width, y + 1, Mix(top, bottom, (y - y0) * 256 / span));
}

} // namespace datakit
