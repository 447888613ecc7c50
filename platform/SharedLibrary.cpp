#include "platform/SharedLibrary.h"

#include "platform/ProgramFolder.h"

#include <dlfcn.h>

#include <climits>

namespace plat {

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
