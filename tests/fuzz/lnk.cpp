// Any bytes as an offset-table container.
#include "engine/CLnkFile.h"
#include "tests/fuzz/FuzzFolder.h"

#include <cstdlib>
#include <string>
#include <vector>

// Writes the input to a file, opens it as a container and sizes and reads up to 65 indexes,
// starting at -1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteInputFile(FuzzFolder() + "/f.tv4", data, size);
    CLnkFile f;
    if (!f.Open("f.tv4"))
        return 0;
    for (int i = -1; i <= f.GetEntryCount() && i < 64; ++i) {
        // The spare byte keeps the buffer non-empty for a zero size.
        std::vector<uint8_t> out(f.GetEntrySize(i) + 1);
        f.ReadEntry(out.data(), i);
    }
    return 0;
}
