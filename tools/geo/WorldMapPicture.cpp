/*
 * Paints the world into a pixel buffer in memory, one pixel a map cell, and then saves it as a
 * PNG. WriteWorldMapPicture lays down the terrain first and then area outlines, routes, junctions,
 * villages and towns, so later marks cover earlier ones. World positions are divided by the cell
 * size to reach pixels, while the terrain loop uses cell indices directly.
 */
#include "tools/geo/WorldMapPicture.h"

#include "tools/geo/GeoSource.h"
#include "world/CVillageElement.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace geo {

namespace {

struct Rgb {
    uint8_t r, g, b;
};

class Canvas {
public:
    Canvas() : m_pixels(size_t(kMapColumns) * kMapRows) {}

    void Set(int x, int y, Rgb c)
    {
        // The world wraps east to west, so column -1 lands on the last one; the second modulo is
        // needed because % keeps the sign. Rows don't wrap, and those outside the map are dropped.
        x = (x % kMapColumns + kMapColumns) % kMapColumns;
        if (y >= 0 && y < kMapRows)
            m_pixels[size_t(y) * kMapColumns + size_t(x)] = c;
    }
    void Box(int x, int y, int half, Rgb c)
    {
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx)
                Set(x + dx, y + dy, c);
    }
    // A line in map units, the short way round.
    void Line(const SWorldPos& a, const SWorldPos& b, Rgb c)
    {
        SWorldPos d = GetDelta(a, b);
        // Samples lie at most eight map units apart on the longer axis; the added 1 keeps the
        // division below valid when both ends coincide.
        int steps = std::max(std::abs(d.x), std::abs(d.y)) / 8 + 1;
        for (int k = 0; k <= steps; ++k)
            Set((a.x + int(int64_t(d.x) * k / steps)) / kMapCellSize,
                (a.y + int(int64_t(d.y) * k / steps)) / kMapCellSize, c);
    }
    bool Write(const std::string& path, std::string* error) const;

private:
    std::vector<Rgb> m_pixels;
};

bool Canvas::Write(const std::string& path, std::string* error) const
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        *error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // With no error handlers given, a libpng error jumps back to this setjmp, which makes ok false
    // and leads on to the cleanup.
    bool ok = png && info && !setjmp(png_jmpbuf(png));
    if (ok) {
        png_init_io(png, f);
        png_set_IHDR(png, info, kMapColumns, kMapRows, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < kMapRows; ++y)
            png_write_row(png, reinterpret_cast<png_const_bytep>(&m_pixels[size_t(y) * kMapColumns]));
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    // fclose stands first so that the file is closed even after a PNG error; its result counts
    // because buffered bytes may fail to reach the disk only now.
    ok = std::fclose(f) == 0 && ok;
    if (!ok)
        *error = "cannot write " + path;
    return ok;
}

} // namespace

bool WriteWorldMapPicture(const SGeography& g, const std::string& path, std::string* error)
{
    // Canvas::Write hands rows of Rgb to libpng as plain bytes, so the struct may have no padding.
    static_assert(sizeof(Rgb) == 3);
    Canvas canvas;
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c) {
            MapCellClass k = g.grid.GetClass(c, r);
            canvas.Set(c, r, k == kSeaCell ? Rgb{24, 58, 112} : k == kCoastCell ? Rgb{70, 120, 176} : Rgb{96, 140, 72});
        }
    for (int a = 0; a < 7; ++a) {
        // An area's right and bottom edges lie just outside it, hence the - 1.
        const SAreaRect& rect = GetSeaAreaRect(a);
        Rgb grey{150, 150, 170};
        canvas.Line({rect.left, rect.top}, {rect.right - 1, rect.top}, grey);
        canvas.Line({rect.left, rect.bottom - 1}, {rect.right - 1, rect.bottom - 1}, grey);
        canvas.Line({rect.left, rect.top}, {rect.left, rect.bottom - 1}, grey);
        canvas.Line({rect.right - 1, rect.top}, {rect.right - 1, rect.bottom - 1}, grey);
    }
    for (int route = 0; route < kRouteCount; ++route) {
        std::vector<SWorldPos> pts = GetRoutePoints(g, route);
        // Writing k + 1 < size, not k < size - 1, avoids unsigned wraparound for an empty route.
        for (size_t k = 0; k + 1 < pts.size(); ++k)
            canvas.Line(pts[k], pts[k + 1], Rgb{236, 204, 72});
    }
    for (const SWorldPos& j : g.junctions)
        canvas.Box(j.x / kMapCellSize, j.y / kMapCellSize, 1, Rgb{255, 255, 255});
    for (const SVillageRow& v : g_villageTable)
        canvas.Box(v.x / kMapCellSize, v.y / kMapCellSize, 2, Rgb{255, 140, 0});
    for (const SPlacedTown& t : g.towns) {
        canvas.Box(t.position.x / kMapCellSize, t.position.y / kMapCellSize, 2, Rgb{220, 30, 30});
        // Set after its own town's box, so the single pixel shows even where the two overlap.
        canvas.Set(t.anchorage.x / kMapCellSize, t.anchorage.y / kMapCellSize, Rgb{255, 0, 255});
    }
    return canvas.Write(path, error);
}

} // namespace geo
