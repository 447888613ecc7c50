#pragma once
// Reading a picture entry whole from either archive container, and the
// header of the indexed-image entry form:
//   0  2      not read
//   2  2      colour count n (unsigned)
//   4  4      width (signed)
//   8  4      height (signed)
//   12 3 × n  the colour list: red, green, blue
//   then      width × height palette indexes, top row first
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace picture {
// Little-endian fields of the entries.
inline uint32_t LoadLE16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
inline uint32_t LoadLE32(const uint8_t* p) { return LoadLE16(p) | LoadLE16(p + 2) << 16; }
} // namespace picture

// The whole entry of an LW2 archive (a plain name in the program folder);
// false when the archive does not open, the entry is missing, empty or
// damaged, with the reason in `why`.
bool ReadArchiveEntryWhole(const char* archive, int entry, std::vector<uint8_t>& out, std::string* why = nullptr);
// The same for an entry of the offset-table container.
bool ReadLinkEntryWhole(const char* archive, int entry, std::vector<uint8_t>& out, std::string* why = nullptr);

// A picture the game cannot load is named on stderr with the reason (entry
// -1: a file of its own); the screen goes on without it. Tools that report
// failures themselves turn this off.
void TellUnreadablePicture(const char* archive, int entry, const std::string& why);
void SetUnreadablePicturesQuiet(bool quiet);

struct IndexedEntryHeader {
    static constexpr size_t kColoursAt = 12;
    int colourCount = 0;
    int32_t width = 0;
    int32_t height = 0;
    size_t pixelsAt = 0; // where the indexes begin
};

// The header of an indexed-image entry of `size` bytes. False when the
// colour list runs past the entry or holds more than 256 colours; with
// `image`, also when a side is below 1 or above a surface's limits or the
// indexes run past the entry.
bool ReadIndexedEntryHeader(const uint8_t* data, size_t size, bool image, IndexedEntryHeader* out,
                            std::string* why = nullptr);
