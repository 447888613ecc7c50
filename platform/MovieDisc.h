#pragma once
// The disc that holds the game's movies, found by its volume label among
// the mounted file systems; a folder of that name beside the game stands in
// for it.
#include <string>

namespace plat {

// The label of a block device (such as "/dev/sr0"), read through libblkid;
// empty when it has none or cannot be read.
std::string ReadVolumeLabel(const char* device);

// Where the first mounted file system labelled exactly `label` (case
// counts) is mounted, with a trailing '/'; empty when none is. `mountTable`
// is the table to read (null: the process's own), `labelOf` what reads a
// device's label (null: ReadVolumeLabel).
std::string FindMountedVolume(const char* label, const char* mountTable = nullptr,
                              std::string (*labelOf)(const char* device) = nullptr);

// The mounted volume, else the folder `label` in the program folder; empty
// when there is neither.
std::string FindMovieRoot(const char* label);

} // namespace plat
