#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <cstring>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace plat {
namespace {

std::string& Folder()
{
    static std::string folder;
    return folder;
}

// The listening socket of the lock this process holds; one per process.
int g_listener = -1;

// A socket of the abstract namespace named after the lock file's path,
// which holds the user's id or runtime folder; false for a path too long.
bool AddressOf(const std::string& path, sockaddr_un* address, socklen_t* length)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    std::string name = path + ".raise";
    if (name.size() + 1 > sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path + 1, name.data(), name.size());
    *length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return true;
}

void Listen(const std::string& path)
{
    sockaddr_un address;
    socklen_t length;
    if (!AddressOf(path, &address, &length))
        return;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return;
    }
    g_listener = fd;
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
    if (g_listener < 0) {
        Listen(path);
        m_listens = g_listener >= 0;
    }
    return kAcquired;
}

bool InstanceLock::RequestRaise(const char* name)
{
    sockaddr_un address;
    socklen_t length;
    if (!AddressOf(PathOf(name), &address, &length))
        return false;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool sent = connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    close(fd);
    return sent;
}

bool InstanceLock::TakeRaiseRequest()
{
    bool asked = false;
    if (g_listener < 0)
        return false;
    // Every waiting connection is one request; nothing is read from it.
    for (int fd; (fd = accept4(g_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        close(fd);
        asked = true;
    }
    return asked;
}

void InstanceLock::Release()
{
    if (m_fd >= 0) {
        flock(m_fd, LOCK_UN);
        close(m_fd);
        if (m_listens) {
            close(g_listener);
            g_listener = -1;
        }
    }
    m_listens = false;
    m_fd = -1;
}

} // namespace plat
