#include "platform/AtomicFile.h"

#include "platform/NativeFile.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace plat {

bool WriteFileAtomically(const char* path, const void* data, size_t size)
{
    if (!path || !*path)
        return false;
    std::string temp = std::string(path) + ".tmp" + std::to_string(getpid());
    NativeFile file;
    if (!file.Open(temp.c_str(), FileMode::CreateAlways))
        return false;
    size_t done = 0;
    bool ok = file.Write(data, size, &done) && done == size && file.Sync();
    ok = file.Close() && ok;
    if (ok)
        ok = std::rename(temp.c_str(), path) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string dir(path);
    size_t slash = dir.rfind('/');
    dir = slash == std::string::npos ? std::string(".") : dir.substr(0, slash ? slash : 1);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

} // namespace plat
