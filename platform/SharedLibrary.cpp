#include "platform/SharedLibrary.h"

#include "platform/NativeFile.h"
#include "platform/ProgramFolder.h"

#include <dlfcn.h>
#include <elf.h>

#include <climits>
#include <cstring>
#include <vector>

namespace plat {
namespace {

// Far above any library of the program's: a file larger than this is not
// read at all.
constexpr int64_t kMaxLibrarySize = 64 << 20;

// The whole file, its size looked at first: a link to an endless device or a
// FIFO is refused before anything is read.
bool ReadLibraryFile(const std::string& path, std::vector<uint8_t>* out, std::string* error)
{
    NativeFile file;
    if (!file.Open(path.c_str(), FileMode::Read)) {
        *error = path + ": " + NativeFile::DescribeError(file.GetOpenError());
        return false;
    }
    int64_t size = file.GetSize();
    if (size < 0 || size > kMaxLibrarySize) {
        *error = path + ": " + std::to_string(size) + " bytes is too large for a library";
        return false;
    }
    out->resize(size_t(size));
    size_t done = 0;
    if (!file.Read(out->data(), out->size(), &done) || done != out->size()) {
        *error = path + ": the file cannot be read whole";
        return false;
    }
    return true;
}

} // namespace

// The loader maps a library's segments straight from the file: a file cut
// short maps pages that have no bytes behind them, and touching them kills
// the program. A 64-bit library is taken only when its header, its segment
// table and every segment lie within the file.
bool SharedLibrary::CheckImage(const uint8_t* bytes, size_t size, std::string* error)
{
    Elf64_Ehdr header;
    if (size < sizeof header || std::memcmp(bytes, ELFMAG, SELFMAG) != 0) {
        *error = "not a library";
        return false;
    }
    if (bytes[EI_CLASS] != ELFCLASS64)
        return true; // the loader refuses it by itself
    std::memcpy(&header, bytes, sizeof header);
    auto within = [&](uint64_t offset, uint64_t length) { return offset <= size && length <= size - offset; };
    if (header.e_phentsize != sizeof(Elf64_Phdr) || !within(header.e_phoff, uint64_t(header.e_phnum) * sizeof(Elf64_Phdr)) ||
        (header.e_shnum && !within(header.e_shoff, uint64_t(header.e_shnum) * header.e_shentsize))) {
        *error = "the library is cut short or damaged";
        return false;
    }
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, bytes + header.e_phoff + uint64_t(i) * sizeof segment, sizeof segment);
        if (!within(segment.p_offset, segment.p_filesz)) {
            *error = "the library is cut short or damaged";
            return false;
        }
    }
    return true;
}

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
    std::vector<uint8_t> bytes;
    if (!ReadLibraryFile(full, &bytes, &m_error))
        return false;
    if (!CheckImage(bytes.data(), bytes.size(), &m_error)) {
        m_error = full + ": " + m_error;
        return false;
    }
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
