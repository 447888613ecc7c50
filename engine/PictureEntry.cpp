/*
 * Loads picture entries whole from two kinds of archive and checks the header of indexed images
 * before their pixels are used. Both readers take the same path: open, check the index, ask for
 * the size, resize the vector, read. Failures go through Refuse, which records the reason and
 * returns false; that reason can then be given to TellUnreadablePicture, which prints it unless
 * the shared quiet flag is set.
 */
#include "engine/PictureEntry.h"

#include "engine/CLnkFile.h"
#include "engine/LW2.h"
#include "platform/image/PixelSurface.h"
#include "platform/NativeFile.h"
#include "platform/ProgramFolder.h"

#include <climits>
#include <cstdio>

namespace {

bool Refuse(std::string* why, const std::string& reason)
{
    if (why)
        *why = reason;
    return false;
}

// Why an archive did not open; asked on the failure path only.
std::string WhyArchiveFails(const char* archive)
{
    // Repeats the resolving and opening step by step to find which one failed. If both succeed
    // here, the contents are taken to be at fault.
    char path[PATH_MAX];
    if (!plat::ResolveProgramPath(archive, path, sizeof path))
        return "the name does not resolve in the program folder";
    plat::NativeFile file;
    if (!file.Open(path, plat::FileMode::Read))
        return std::string("the archive cannot be opened: ") + plat::NativeFile::DescribeError(file.GetOpenError());
    return "not an archive (its header is damaged)";
}

bool s_quiet = false;

} // namespace

bool ReadArchiveEntryWhole(const char* archive, int entry, std::vector<uint8_t>& out, std::string* why)
{
    LW2 lw2;
    if (!archive)
        return Refuse(why, "no archive named");
    if (!lw2.Open(archive))
        return Refuse(why, WhyArchiveFails(archive));
    if (!lw2.HasEntry(entry))
        return Refuse(why, "no such entry (the archive holds " + std::to_string(lw2.GetEntryCount()) + ")");
    uint32_t size = lw2.GetEntrySize(entry);
    // GetEntrySize gives 0 for an empty entry and for a bad record alike, so the message names
    // both.
    if (size == 0)
        return Refuse(why, "the entry is empty or damaged");
    // The vector is resized before the read, so after a failed read it still has the full size;
    // callers must go by the return value.
    out.resize(size);
    return lw2.ReadEntry(entry, out.data()) == size || Refuse(why, "the entry is damaged");
}

bool ReadLinkEntryWhole(const char* archive, int entry, std::vector<uint8_t>& out, std::string* why)
{
    CLnkFile lnk;
    if (!archive)
        return Refuse(why, "no archive named");
    if (!lnk.Open(archive))
        return Refuse(why, WhyArchiveFails(archive));
    if (entry < 0 || entry >= lnk.GetEntryCount())
        return Refuse(why, "no such entry (the archive holds " + std::to_string(lnk.GetEntryCount()) + ")");
    uint32_t size = lnk.GetEntrySize(entry);
    if (size == 0)
        return Refuse(why, "the entry is empty or damaged");
    out.resize(size);
    // This reader takes the buffer before the index, and any nonzero result counts as success.
    return lnk.ReadEntry(out.data(), entry) != 0 || Refuse(why, "the entry is damaged");
}

void TellUnreadablePicture(const char* archive, int entry, const std::string& why)
{
    if (s_quiet)
        return;
    if (entry < 0)
        std::fprintf(stderr, "%s: the picture cannot be read: %s\n", archive ? archive : "", why.c_str());
    else
        std::fprintf(stderr, "%s: picture %d cannot be read: %s\n", archive ? archive : "", entry, why.c_str());
}

void SetUnreadablePicturesQuiet(bool quiet) { s_quiet = quiet; }

bool ReadIndexedEntryHeader(const uint8_t* data, size_t size, bool image, IndexedEntryHeader* out, std::string* why)
{
    if (!data || size < IndexedEntryHeader::kColoursAt)
        return Refuse(why, "the picture header is cut short");
    // Filled locally and copied out only at the end, so a refused header leaves *out untouched.
    IndexedEntryHeader h;
    h.colourCount = int(picture::LoadLE16(data + 2));
    h.width = int32_t(picture::LoadLE32(data + 4));
    h.height = int32_t(picture::LoadLE32(data + 8));
    // Three bytes per colour: 256 colours put the pixels at 12 + 768 = 780.
    h.pixelsAt = IndexedEntryHeader::kColoursAt + 3 * size_t(h.colourCount);
    if (h.colourCount > 256)
        return Refuse(why, std::to_string(h.colourCount) + " colours");
    if (h.pixelsAt > size)
        return Refuse(why, "the colour list is cut short");
    // Without `image`, width and height are passed on unchecked.
    if (image) {
        if (h.width < 1 || h.height < 1 || h.width > plat::PixelSurface::kMaxSide ||
            h.height > plat::PixelSurface::kMaxSide)
            return Refuse(why, "a size of " + std::to_string(h.width) + " x " + std::to_string(h.height) + " pixels");
        // The subtraction cannot wrap, as pixelsAt was checked against size above. Bytes left over
        // after the pixels are accepted.
        if (uint64_t(h.width) * uint64_t(h.height) > size - h.pixelsAt)
            return Refuse(why, "the pixels are cut short");
    }
    *out = h;
    return true;
}
