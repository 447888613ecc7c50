// Any bytes as an offset-table container.
#include "engine/CLnkFile.h"
#include "platform/ProgramFolder.h"
#include "tools/datakit/Lw2Writer.h"

#include <cstdlib>
#include <string>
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
    CLnkFile f;
    if (!f.Open("f.tv4"))
        return 0;
    for (int i = -1; i <= f.GetEntryCount() && i < 64; ++i) {
        std::vector<uint8_t> out(f.GetEntrySize(i) + 1);
        f.ReadEntry(out.data(), i);
    }
    return 0;
}
