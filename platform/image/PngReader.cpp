/*
 * Moves 8-bit RGB pictures between PNG files and memory through libpng's png_image interface. Both
 * readers start with BeginRead, which checks the header's size before any pixel buffer is
 * allocated. The writer encodes the whole picture in memory and then hands the finished bytes to
 * WriteFileAtomically.
 */
#include "platform/image/PngReader.h"

#include "platform/AtomicFile.h"

#include <png.h>

namespace plat {

namespace {

// The header of the picture at `path` read into `image`, its size checked.
bool BeginRead(const std::string& path, png_image* image)
{
    *image = png_image{};
    image->version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(image, path.c_str()))
        return false;
    if (image->width == 0 || image->height == 0 || image->width > kMaxPngSide || image->height > kMaxPngSide) {
        png_image_free(image);
        return false;
    }
    return true;
}

} // namespace

bool ReadPngSize(const std::string& path, int* width, int* height)
{
    png_image image;
    if (!BeginRead(path, &image))
        return false;
    *width = int(image.width);
    *height = int(image.height);
    // The pixels are not read here, so the read that BeginRead left open must be released.
    png_image_free(&image);
    return true;
}

bool ReadPngRgb(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgb)
{
    png_image image;
    if (!BeginRead(path, &image))
        return false;
    image.format = PNG_FORMAT_RGB;
    // Zero-filled, so a picture with transparency is composited onto black. Being local, it leaves
    // the caller's vector untouched on failure.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    *width = int(image.width);
    *height = int(image.height);
    rgb->swap(pixels);
    return true;
}

bool WritePngRgb(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb)
{
    if (width <= 0 || height <= 0 || rgb.size() != size_t(width) * size_t(height) * 3)
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // This call only measures the encoded size; the one below fills a buffer of that size.
    if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr))
        return false;
    std::vector<uint8_t> data(size);
    if (!png_image_write_to_memory(&image, data.data(), &size, 0, rgb.data(), 0, nullptr))
        return false;
    return WriteFileAtomically(path.c_str(), data.data(), size);
}

} // namespace plat
