/*
 * Turns a 16-bit surface into an RGB PNG with libpng's row interface. EncodePng widens one row at
 * a time into a line buffer and passes it to libpng, whose output reaches the caller's vector
 * through AppendData. WritePng encodes into memory and replaces the file only after the encoding
 * has succeeded.
 */
#include "platform/image/PngWriter.h"

#include "platform/AtomicFile.h"

#include <png.h>

namespace plat {
namespace {

// The io pointer is the vector given to png_set_write_fn, which must outlive the write struct.
void AppendData(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

} // namespace

bool EncodePng(const PixelSurface& surface, std::vector<uint8_t>& out)
{
    if (surface.IsLost())
        return false;
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    int width = surface.Width();
    // Three bytes a pixel without padding: pixel x = 2 fills bytes 6 to 8.
    std::vector<uint8_t> line(size_t(width) * 3);
    // libpng reports failures by jumping back here; nothing below owns
    // anything that the jump would skip past but `line` and `out`, which
    // outlive it.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        // Drops whatever was already appended, so a failed encoding leaves no partial picture.
        out.clear();
        return false;
    }
    png_set_write_fn(png, &out, AppendData, NoFlush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(surface.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const PixelFormat& format = surface.Format();
    for (int y = 0; y < surface.Height(); ++y) {
        const uint16_t* row = surface.Row(y);
        for (int x = 0; x < width; ++x)
            PixelToRgb(format, row[x], &line[3 * size_t(x)], &line[3 * size_t(x) + 1], &line[3 * size_t(x) + 2]);
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool WritePng(const PixelSurface& surface, const std::string& path)
{
    std::vector<uint8_t> data;
    return EncodePng(surface, data) && WriteFileAtomically(path.c_str(), data.data(), data.size());
}

} // namespace plat
