// Any bytes as the message catalogue: every message is fetched; nothing may
// read or write outside the cache's buffers, whatever the blocks hold.
#include "platform/ProgramFolder.h"
#include "tools/datakit/Lw2Writer.h"
#include "ui/CMessageCache.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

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
    datakit::WriteWholeFile(Folder() + "/mesfile.tv4", datakit::Bytes(data, data + size));
    auto cache = std::make_unique<CMessageCache>();
    for (int m = -1; m <= kMessageCount; ++m) {
        const char* text = cache->GetText(m);
        if (std::strlen(text) > kMessageBlockMaxSize)
            std::abort();
    }
    return 0;
}
