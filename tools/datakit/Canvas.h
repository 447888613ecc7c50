#pragma once
// A small RGB drawing kit for the sample data generators: a canvas with
// fills, rectangles, lines, circles and polygons, every shape clipped to the
// canvas. Pictures drawn here are written as picture entries by
// PictureWriter.h.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace datakit {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour between a and b, t of 256 of the way to b.
Rgb Mix(Rgb a, Rgb b, int t);

class Canvas {
public:
    Canvas(int width, int height, Rgb fill = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rgb At(int x, int y) const { return m_pixels[size_t(y) * size_t(m_width) + size_t(x)]; }
    const std::vector<Rgb>& Pixels() const { return m_pixels; }

    void Fill(Rgb c);
    // Does nothing outside the canvas.
    void Plot(int x, int y, Rgb c);
    // Right and bottom exclusive.
    void FillRect(int left, int top, int right, int bottom, Rgb c);
    void FrameRect(int left, int top, int right, int bottom, Rgb c, int thickness = 1);
    // Both end points included.
    void Line(int x0, int y0, int x1, int y1, Rgb c);
    // Every pixel whose centre lies within r of (cx, cy).
    void FillCircle(int cx, int cy, int r, Rgb c);
    void Circle(int cx, int cy, int r, Rgb c);
    // The pixels whose centres lie inside the polygon (even-odd rule).
    void FillPolygon(const std::vector<std::pair<int, int>>& points, Rgb c);
    // The same with corners between pixel centres.
    void FillPolygonExact(const std::vector<std::pair<double, double>>& points, Rgb c);
    // Top-to-bottom blend from `top` to `bottom` over the rows [y0, y1).
    void VerticalGradient(int y0, int y1, Rgb top, Rgb bottom);

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

} // namespace datakit
