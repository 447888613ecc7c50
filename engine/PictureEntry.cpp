#include "engine/PictureEntry.h"

#include "engine/CLnkFile.h"
#include "engine/LW2.h"
#include "platform/image/PixelSurface.h"

bool ReadArchiveEntryWhole(const char* archive, int entry, std::vector<uint8_t>& out)
{
    LW2 lw2;
    if (!archive || !lw2.Open(archive) || !lw2.HasEntry(entry))
        return false;
    uint32_t size = lw2.GetEntrySize(entry);
    if (size == 0)
        return false;
    out.resize(size);
    return lw2.ReadEntry(entry, out.data()) == size;
}

bool ReadLinkEntryWhole(const char* archive, int entry, std::vector<uint8_t>& out)
{
    CLnkFile lnk;
    if (!archive || !lnk.Open(archive) || entry < 0 || entry >= lnk.GetEntryCount())
        return false;
    uint32_t size = lnk.GetEntrySize(entry);
    if (size == 0)
        return false;
    out.resize(size);
    return lnk.ReadEntry(out.data(), entry) != 0;
}

bool ReadIndexedEntryHeader(const uint8_t* data, size_t size, bool image, IndexedEntryHeader* out)
{
    if (!data || size < IndexedEntryHeader::kColoursAt)
        return false;
    IndexedEntryHeader h;
    h.colourCount = int(picture::LoadLE16(data + 2));
    h.width = int32_t(picture::LoadLE32(data + 4));
    h.height = int32_t(picture::LoadLE32(data + 8));
    h.pixelsAt = IndexedEntryHeader::kColoursAt + 3 * size_t(h.colourCount);
    if (h.colourCount > 256 || h.pixelsAt > size)
        return false;
    if (image) {
        if (h.width < 1 || h.height < 1 || h.width > plat::PixelSurface::kMaxSide ||
            h.height > plat::PixelSurface::kMaxSide)
            return false;
        if (uint64_t(h.width) * uint64_t(h.height) > size - h.pixelsAt)
            return false;
    }
    *out = h;
    return true;
}
