// Any bytes as an archive: every entry is sized and read; nothing may touch
// memory outside the buffers.
#include "engine/LW2.h"
#include "tests/fuzz/FuzzFolder.h"

#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteInputFile(FuzzFolder() + "/f.tv4", data, size);
    LW2 a;
    if (!a.Open("f.tv4"))
        return 0;
    for (int i = 0; i < a.GetEntryCount() && i < 64; ++i) {
        uint32_t n = a.GetEntrySize(i);
        if (n > (1u << 24))
            continue;
        std::vector<uint8_t> out(n);
        a.ReadEntry(i, out.data());
    }
    return 0;
}
