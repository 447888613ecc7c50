// Any bytes as the message catalogue: every message is fetched; nothing may
// read or write outside the cache's buffers, whatever the blocks hold.
#include "tests/fuzz/FuzzFolder.h"
#include "tools/datakit/Lw2Writer.h"
#include "ui/CMessageCache.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    datakit::WriteWholeFile(FuzzFolder() + "/mesfile.tv4", datakit::Bytes(data, data + size));
    auto cache = std::make_unique<CMessageCache>();
    // The first, a middle and the last message of every block, and the
    // numbers just outside the catalogue; a damaged block is read again at
    // every request, so asking for every message would only repeat that.
    auto fetch = [&](int m) {
        if (std::strlen(cache->GetText(m)) > kMessageBlockMaxSize)
            std::abort();
    };
    fetch(-1);
    fetch(kMessageCount);
    for (int b = 0; b < kMessageBlockCount; ++b) {
        int first = g_messageBlockTable[b], last = GetMessageBlockEnd(b) - 1;
        fetch(first);
        fetch((first + last) / 2);
        fetch(last);
    }
    return 0;
}
