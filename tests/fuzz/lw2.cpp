// Any bytes as an archive: every entry is sized and read; nothing may touch
// memory outside the buffers.
#include "engine/LW2.h"
#include "platform/ProgramFolder.h"
#include "tools/datakit/Lw2Writer.h"

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
const std::string& Folder()
{
    static std::string folder = [] {
        char tmpl[] = "/tmp/tv4fuzz-XXXXXX";
        std::string f = mkdtemp(tmpl);
        plat::SetProgramFolder(f);
        return f;
    }();
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    datakit::WriteWholeFile(Folder() + "/f.tv4", datakit::Bytes(data, data + size));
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
