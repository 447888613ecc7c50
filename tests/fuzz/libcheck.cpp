// Any bytes as a world data library file, as it is checked before the
// system loader sees it: the check reads only within the bytes, and what it
// lets through has its header and every segment inside the file.
#include "platform/SharedLibrary.h"

#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    if (!plat::SharedLibrary::CheckImage(data, size, &error)) {
        if (error.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    if (size < sizeof(Elf64_Ehdr) || std::memcmp(data, ELFMAG, SELFMAG) != 0)
        std::abort();
    if (data[EI_CLASS] != ELFCLASS64)
        return 0;
    Elf64_Ehdr header;
    std::memcpy(&header, data, sizeof header);
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, data + header.e_phoff + size_t(i) * sizeof segment, sizeof segment);
        if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)
            std::abort();
    }
    return 0;
}
