#include "platform/SharedLibrary.h"

#include "platform/ProgramFolder.h"

#include <dlfcn.h>
#include <elf.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace plat {
namespace {

// The loader maps a library's segments straight from the file: a file cut
// short maps pages that have no bytes behind them, and touching them kills
// the program. A 64-bit library is taken only when its header, its segment
// table and every segment lie within the file.
bool ElfFitsItsFile(const std::string& path, std::string* error)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        *error = "cannot open " + path;
        return false;
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    Elf64_Ehdr header;
    if (bytes.size() < sizeof header || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0) {
        *error = path + ": not a library";
        return false;
    }
    if (bytes[EI_CLASS] != ELFCLASS64)
        return true; // the loader refuses it by itself
    std::memcpy(&header, bytes.data(), sizeof header);
    uint64_t size = bytes.size();
    auto within = [&](uint64_t offset, uint64_t length) { return offset <= size && length <= size - offset; };
    if (header.e_phentsize != sizeof(Elf64_Phdr) || !within(header.e_phoff, uint64_t(header.e_phnum) * sizeof(Elf64_Phdr)) ||
        (header.e_shnum && !within(header.e_shoff, uint64_t(header.e_shnum) * header.e_shentsize))) {
        *error = path + ": the library is cut short or damaged";
        return false;
    }
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, bytes.data() + header.e_phoff + uint64_t(i) * sizeof segment, sizeof segment);
        if (!within(segment.p_offset, segment.p_filesz)) {
            *error = path + ": the library is cut short or damaged";
            return false;
        }
    }
    return true;
}

} // namespace

bool SharedLibrary::Open(const char* name)
{
    Close();
    m_error.clear();
    char path[PATH_MAX];
    if (!name || !ResolveProgramPath(name, path, sizeof path)) {
        m_error = std::string("no such library in the program folder: ") + (name ? name : "");
        return false;
    }
    // A path with a slash is taken as it stands, never searched for.
    std::string full = std::string(path).find('/') == std::string::npos ? std::string("./") + path : path;
    if (!ElfFitsItsFile(full, &m_error))
        return false;
    dlerror();
    m_handle = dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = dlerror();
        m_error = why ? why : "cannot load " + full;
        return false;
    }
    return true;
}

bool SharedLibrary::Close()
{
    if (!m_handle)
        return false;
    dlclose(m_handle);
    m_handle = nullptr;
    return true;
}

void* SharedLibrary::FindSymbol(const char* symbol) const
{
    return m_handle && symbol ? dlsym(m_handle, symbol) : nullptr;
}

} // namespace plat
