/*
 * Finds a volume's root by comparing the labels of mounted devices, with a folder of the same name
 * as second choice. FindMovieRoot asks FindMountedVolume first, which walks the mount table and
 * stops at the first match. Roots are returned with a trailing '/', and an empty string means
 * nothing was found.
 */
#include "platform/MovieDisc.h"

#include "platform/ProgramFolder.h"

#include <blkid/blkid.h>
#include <mntent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

constexpr const char* kMountTable = "/proc/self/mounts";

bool IsFolder(const std::string& path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string WithSlash(std::string path)
{
    // "/media/disc" becomes "/media/disc/", while "/" stays as it is.
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

} // namespace

std::string ReadVolumeLabel(const char* device)
{
    if (!device)
        return {};
    blkid_cache cache = nullptr;
    if (blkid_get_cache(&cache, nullptr) < 0)
        cache = nullptr;
    char* value = blkid_get_tag_value(cache, "LABEL", device);
    std::string label = value ? value : "";
    // The library allocates the value and the caller frees it, after the copy into `label`;
    // freeing null does nothing.
    std::free(value);
    if (cache)
        blkid_put_cache(cache);
    return label;
}

std::string FindMountedVolume(const char* label, const char* mountTable, std::string (*labelOf)(const char* device))
{
    if (!label || !*label)
        return {};
    FILE* table = setmntent(mountTable ? mountTable : kMountTable, "r");
    if (!table)
        return {};
    std::string found;
    while (mntent* m = getmntent(table)) {
        // Only file systems on a device have a label to read.
        if (!m->mnt_fsname || std::strncmp(m->mnt_fsname, "/dev/", 5) != 0 || !m->mnt_dir)
            continue;
        if ((labelOf ? labelOf : &ReadVolumeLabel)(m->mnt_fsname) == label) {
            // Copied at once, since the entry lies in storage that getmntent reuses. Leaving by
            // break lets endmntent still close the table.
            found = WithSlash(m->mnt_dir);
            break;
        }
    }
    endmntent(table);
    return found;
}

std::string FindMovieRoot(const char* label)
{
    std::string root = FindMountedVolume(label);
    if (!root.empty())
        return root;
    char folder[4096];
    if (ResolveProgramPath(label, folder, sizeof folder) && IsFolder(folder))
        return WithSlash(folder);
    return {};
}

} // namespace plat
