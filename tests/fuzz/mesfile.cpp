// Any bytes as the message catalogue: messages are fetched from its blocks;
// nothing may read or write outside the cache's buffers, whatever the blocks
// hold. Each block read opens the archive again (as the game does): an
// input asks a sixth of the blocks, which sixth following its size, so that
// inputs stay cheap and every block is read in turn.
#include "platform/headless/Headless.h"
#include "tests/fuzz/FuzzFolder.h"
#include "ui/CMessageCache.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int kParts = 6;
    static const std::string path = FuzzFolder() + "/mesfile.tv4";
    WriteInputFile(path, data, size);
    auto cache = std::make_unique<CMessageCache>();
    // The first, a middle and the last message of each block asked, and the
    // numbers just outside the catalogue; a damaged block is read again at
    // every request, so asking for every message would only repeat that.
    auto fetch = [&](int m) {
        if (std::strlen(cache->GetText(m)) > kMessageBlockMaxSize)
            std::abort();
    };
    fetch(-1);
    fetch(kMessageCount);
    for (int b = int(size % kParts); b < kMessageBlockCount; b += kParts) {
        int first = g_messageBlockTable[b], last = GetMessageBlockEnd(b) - 1;
        fetch(first);
        fetch((first + last) / 2);
        fetch(last);
    }
    // The "ERROR" boxes of oversized blocks are kept by the headless display
    // until taken.
    plat::headless::GetVideo()->TakeMessages();
    return 0;
}
