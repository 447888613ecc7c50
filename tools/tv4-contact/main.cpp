// tv4-contact: captured frames gathered on one picture.
//   tv4-contact [--columns N] [--scale N] OUT.png FRAME.png|FOLDER...
// A folder stands for its PNG files in name order.
#include "tools/contact/ContactSheet.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns the exit code for a bad command line, 2, so that main can tell it apart from a failed
// sheet, 1.
int Usage()
{
    std::fprintf(stderr, "usage: tv4-contact [--columns N] [--scale N] OUT.png FRAME.png|FOLDER...\n");
    return 2;
}

bool ReadCount(const char* text, int* value)
{
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    // Refuses empty text, trailing characters and counts outside 1 to 64, leaving *value as it
    // was.
    if (!*text || *end || n < 1 || n > 64)
        return false;
    *value = int(n);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    contact::SSheetLayout layout;
    int i = 1;
    // Options come in pairs before the output name. For "--columns 4 out.png a.png" the loop ends
    // with i at 3, on out.png.
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        int* value = !std::strcmp(argv[i], "--columns") ? &layout.columns
                     : !std::strcmp(argv[i], "--scale") ? &layout.scale
                                                         : nullptr;
        if (!value || !ReadCount(argv[i + 1], value))
            return Usage();
    }
    // At least the output and one frame or folder must remain.
    if (argc - i < 2)
        return Usage();
    std::string out = argv[i++];
    std::vector<std::string> frames;
    for (; i < argc; ++i)
        for (std::string& frame : contact::FramesAt(argv[i]))
            frames.push_back(std::move(frame));
    std::string error;
    // An argument may have added several paths or none.
    if (!contact::WriteContactSheet(frames, out, layout, &error)) {
        std::fprintf(stderr, "tv4-contact: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
