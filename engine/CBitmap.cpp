/*
 * Turns bitmap files, indexed images and built-in resources into one device-independent image,
 * which can then be stretched into a surface. Each loader empties the object, fetches the whole
 * entry or file into memory and hands it to a decoder, which builds the image in a local and moves
 * it into m_image only after its checks pass. A refusal therefore leaves the object empty, with
 * the reason in m_error for Tell to report. The drawing methods are const and give 0 when there is
 * no image or no surface.
 */
#include "engine/CBitmap.h"

#include "engine/CFile.h"
#include "engine/LW2.h"
#include "engine/PictureEntry.h"
#include "engine/ProgramResources.h"

#include <cstring>
#include <vector>

namespace {

// The bitmap information follows these bytes directly, so both the data pointer and the remaining
// size are moved on by this amount.
constexpr size_t kFileHeaderSize = 14;

// A null rectangle is (0, 0, 0, 0); a side of no extent takes the full size.
RECT Extend(const RECT* r, int width, int height)
{
    RECT out = r ? *r : RECT{0, 0, 0, 0};
    // Only equality is tested, so a reversed rectangle passes through unchanged and can mirror the
    // picture. For a 640 x 480 picture, null becomes (0, 0, 640, 480), and (100, 0, 100, 50)
    // becomes (100, 0, 740, 50).
    if (out.right == out.left)
        out.right = out.left + width;
    if (out.bottom == out.top)
        out.bottom = out.top + height;
    return out;
}

} // namespace

// Gives 1 if there was a picture to drop. It clears the error too, so a message must be set after
// this call, not before it.
int CBitmap::Release()
{
    int had = m_image ? 1 : 0;
    m_image.reset();
    m_error.clear();
    return had;
}

int CBitmap::GetSize(SIZE* out) const
{
    if (!m_image || !out)
        return 0;
    *out = SIZE{m_image->Width(), m_image->Height()};
    return 1;
}

int CBitmap::Fail(const std::string& why)
{
    m_error = why;
    return 0;
}

int CBitmap::DecodeBitmapEntry(const uint8_t* data, size_t size)
{
    Release();
    if (!data || size < kFileHeaderSize)
        return Fail("the bitmap file header is cut short");
    // The size check above guarantees that bytes 10 to 13 exist.
    uint32_t offset = picture::LoadLE32(data + 10);
    auto image = plat::DibImage::FromInfo(data + kFileHeaderSize, size - kFileHeaderSize, &m_error);
    if (!image)
        return 0;
    // The order of the two tests matters: the sizes are unsigned, so with size 1000 and offset
    // 1100 the subtraction would wrap to a huge number and let the copy run past the data.
    if (offset > size || image->BitsSize() > size - offset)
        return Fail("the pixel rows are cut short");
    std::memcpy(image->Bits(), data + offset, image->BitsSize());
    m_image = std::move(image);
    return 1;
}

int CBitmap::DecodeIndexedEntry(const uint8_t* data, size_t size, const CPalette& palette)
{
    Release();
    IndexedEntryHeader h;
    if (!ReadIndexedEntryHeader(data, size, true, &h, &m_error))
        return 0;
    RGBQUAD table[CPalette::kMaxColours];
    palette.ToRGBQuads(table);
    // The negative height asks for a top-down image, matching the order in which the entry stores
    // its rows.
    auto image = plat::DibImage::Create(h.width, -h.height, 8, table, palette.GetCount(), false);
    if (!image)
        return Fail("the picture does not fit a surface");
    // Rows of exactly width bytes into rows of the bitmap's own row size,
    // the padding zero.
    const uint8_t* src = data + h.pixelsAt;
    // For example, a width of 5 in rows of 8 bytes leaves a pad of 3.
    size_t width = size_t(h.width), pad = image->RowSize() - width;
    for (int y = 0; y < h.height; ++y) {
        uint8_t* row = image->Row(y);
        std::memcpy(row, src + size_t(y) * width, width);
        std::memset(row + width, 0, pad);
    }
    m_image = std::move(image);
    return 1;
}

int CBitmap::LoadResource(int id)
{
    Release();
    const ResourcePicture* res = FindBitmapResource(id);
    if (!res)
        return 0;
    RGBQUAD table[CPalette::kMaxColours];
    // Each legend character stands for one colour, and its position is the colour's index, so the
    // legend's length is the size of the table.
    int count = int(std::strlen(res->legend));
    for (int i = 0; i < count; ++i)
        table[i] = RGBQUAD{BlueOf(res->colours[i]), GreenOf(res->colours[i]), RedOf(res->colours[i]), 0};
    auto image = plat::DibImage::Create(res->width, -res->height, 8, table, count);
    if (!image)
        return 0;
    for (int y = 0; y < res->height; ++y)
        for (int x = 0; x < res->width; ++x) {
            // With the legend "ab.", a 'b' gives index 1. A character that is not in the legend
            // gets index 0.
            const char* at = std::strchr(res->legend, res->rows[y][x]);
            image->Row(y)[x] = uint8_t(at ? at - res->legend : 0);
        }
    m_image = std::move(image);
    return 1;
}

int CBitmap::LoadFile(const char* name)
{
    Release();
    int ok = 0;
    CFile file;
    if (!name || !file.Open(name)) {
        int error = file.Native().GetOpenError();
        Fail(error ? std::string("the file cannot be opened: ") + plat::NativeFile::DescribeError(error)
                   : std::string("the name does not resolve in the program folder"));
    } else if (uint32_t size = file.GetSize(); size == 0 || size > LW2::kMaxEntrySize) {
        Fail("the file is empty or too large");
    } else {
        std::vector<uint8_t> data(size);
        uint32_t done = 0;
        // A short read counts as a failure, so the decoder never sees a partly filled buffer.
        if (!file.Read(data.data(), size, &done) || done != size)
            Fail("the file cannot be read");
        else
            ok = DecodeBitmapEntry(data.data(), data.size());
    }
    // Tell gives 0, so the result is 1 or 0 and the message is printed only on failure. The -1
    // stands where an entry number would go, as a plain file has none.
    return ok || Tell(name, -1);
}

int CBitmap::Tell(const char* archive, int entry) const
{
    TellUnreadablePicture(archive, entry, m_error);
    return 0;
}

int CBitmap::LoadBitmapEntry(const char* archive, int entry)
{
    Release();
    std::vector<uint8_t> data;
    return (ReadArchiveEntryWhole(archive, entry, data, &m_error) && DecodeBitmapEntry(data.data(), data.size())) ||
           Tell(archive, entry);
}

int CBitmap::LoadLinkEntry(const char* archive, int entry)
{
    Release();
    std::vector<uint8_t> data;
    return (ReadLinkEntryWhole(archive, entry, data, &m_error) && DecodeBitmapEntry(data.data(), data.size())) ||
           Tell(archive, entry);
}

int CBitmap::LoadIndexedEntryWithPalette(const char* archive, int entry, const CPalette& palette)
{
    Release();
    std::vector<uint8_t> data;
    return (ReadArchiveEntryWhole(archive, entry, data, &m_error) &&
            DecodeIndexedEntry(data.data(), data.size(), palette)) ||
           Tell(archive, entry);
}

int CBitmap::LoadIndexedEntry(const char* archive, int imageEntry, int paletteEntry)
{
    Release();
    CPalette palette;
    if (!palette.LoadEntry(archive, paletteEntry))
        return Fail("its palette (entry " + std::to_string(paletteEntry) + ") cannot be read");
    return LoadIndexedEntryWithPalette(archive, imageEntry, palette);
}

int CBitmap::StretchToSurface(plat::PixelSurface* surface, const RECT* dst, const RECT* src) const
{
    if (!surface || !m_image)
        return 0;
    surface->Restore();
    RECT s = Extend(src, m_image->Width(), m_image->Height());
    RECT d = Extend(dst, surface->Width(), surface->Height());
    return plat::StretchDib(*surface, d, *m_image, s) ? 1 : 0;
}

int CBitmap::BltToSurface(plat::PixelSurface* surface) const
{
    if (!surface || !m_image)
        return 0;
    RECT whole{0, 0, m_image->Width(), m_image->Height()};
    return plat::StretchDib(*surface, whole, *m_image, whole) ? 1 : 0;
}

int CBitmap::SetPaletteEntries(PALETTEENTRY* out) const
{
    if (!m_image || !out || m_image->Colours().empty())
        return 0;
    const auto& colours = m_image->Colours();
    // Entries of `out` past the end of the colour table keep what they held.
    for (size_t i = 0; i < colours.size() && i < size_t(CPalette::kMaxColours); ++i)
        out[i] = PALETTEENTRY{colours[i].red, colours[i].green, colours[i].blue, 0};
    return 1;
}

int DrawBitmapFile(plat::PixelSurface* surface, const char* name)
{
    CBitmap bitmap;
    return bitmap.LoadFile(name) && bitmap.StretchToSurface(surface, nullptr, nullptr);
}
