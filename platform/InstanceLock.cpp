#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

std::string& Folder()
{
    static std::string folder;
    return folder;
}

} // namespace

InstanceLock::~InstanceLock() { Release(); }

std::string InstanceLock::PathOf(const char* name)
{
    if (!Folder().empty())
        return Folder() + "/" + name;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return std::string(runtime) + "/" + name;
    return "/tmp/" + std::string(name) + "-" + std::to_string(getuid());
}

void InstanceLock::SetFolder(const std::string& folder) { Folder() = folder; }

InstanceLock::Result InstanceLock::Acquire(const char* name)
{
    Release();
    std::string path = PathOf(name);
    // Never follow a link planted in a shared folder.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return kFailed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? kHeldElsewhere : kFailed;
    }
    m_fd = fd;
    return kAcquired;
}

void InstanceLock::Release()
{
    if (m_fd >= 0) {
        flock(m_fd, LOCK_UN);
        close(m_fd);
    }
    m_fd = -1;
}

} // namespace plat
