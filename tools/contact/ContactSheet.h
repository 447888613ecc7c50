#pragma once
// A contact sheet: many captured frames, each shrunk, in rows on one
// picture, so that a whole scripted run can be looked at at once.
#include <string>
#include <vector>

namespace contact {

struct SSheetLayout {
    int columns = 6;
    // Each frame shrunk by this factor in both directions (a box average).
    int scale = 4;
    // Space around and between the small frames.
    int gap = 4;
};

// Writes the frames, in the order given, to `out` as one PNG. A frame that
// cannot be read stops the sheet with `error` naming it, and nothing is
// written.
bool WriteContactSheet(const std::vector<std::string>& frames, const std::string& out, const SSheetLayout& layout,
                       std::string* error);

// The PNG files of a folder by name, or the path itself when it is a file.
std::vector<std::string> FramesAt(const std::string& path);

} // namespace contact
